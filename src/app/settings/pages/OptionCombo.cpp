#include "settings/pages/OptionCombo.h"

#include <QComboBox>
#include <QEvent>

#include "CStyledItemDelegate.h"

QComboBox* CreateOptionCombo(QWidget* page, const QStringList& entries)
{
    auto* combo = new QComboBox(page);
    combo->setItemDelegate(new CStyledItemDelegate(combo));
    combo->setFixedSize(160, 28);
    combo->addItems(entries);
    combo->installEventFilter(page);
    return combo;
}

bool IsWheelOnCombo(QObject* watched, QEvent* event, const QList<QComboBox*>& combos)
{
    if (event->type() != QEvent::Wheel)
        return false;
    for (QComboBox* combo : combos) {
        if (combo == watched)
            return true;
    }
    return false;
}

int QStringToNum(const QString& text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    bool ok = false;
    const int number = (blank < 0 ? text : text.left(blank)).toInt(&ok, 10);
    return ok ? number : 0;
}

void SelectComboText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}
