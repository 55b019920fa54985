#include "widgets/FrameParts.h"

#include <QLabel>

namespace {

const int kPointSize = 24;
const int kLineWidth = 2;

QLabel* CreatePart(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

QLabel* CreatePoint(QWidget* parent, const QString& name)
{
    QLabel* label = CreatePart(parent, name);
    label->setFixedSize(kPointSize, kPointSize);
    return label;
}

QLabel* CreateVLine(QWidget* parent)
{
    QLabel* label = CreatePart(parent, QStringLiteral("label_line"));
    label->setFixedWidth(kLineWidth);
    label->setMinimumHeight(1);
    return label;
}

QLabel* CreateHLine(QWidget* parent)
{
    QLabel* label = CreatePart(parent, QStringLiteral("label_line"));
    label->setFixedHeight(kLineWidth);
    label->setMinimumWidth(1);
    return label;
}
