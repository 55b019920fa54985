#include "audio/SetControlText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QVariant>

namespace {
// The menu indicator's share of the button.
constexpr int kIndicatorRoom = 20;
// The whole text, kept on the button so it can be cut anew, and the cut
// text shown: a text set on the button by other means is left alone.
constexpr char kFullTextProperty[] = "px_full_text";
constexpr char kShownTextProperty[] = "px_shown_text";

void Elide(QPushButton* button)
{
    const QString text = button->property(kFullTextProperty).toString();
    // The style sheet's font, also before the button is first shown.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, button->width() - kIndicatorRoom);
    button->setText(shown);
    button->setProperty(kShownTextProperty, shown);
}

// A text set before the layout gave the button its width was cut to the
// width of the moment: each resize cuts the whole text again.
class ElideOnResize : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            if (auto* button = qobject_cast<QPushButton*>(watched))
                if (button->text() == button->property(kShownTextProperty).toString())
                    Elide(button);
        return false;
    }
};
}

void SetControlText(QPushButton* button, const QString& text)
{
    if (!button)
        return;
    if (!button->findChild<ElideOnResize*>(QString(), Qt::FindDirectChildrenOnly))
        button->installEventFilter(new ElideOnResize(button));
    button->setProperty(kFullTextProperty, text);
    Elide(button);
    button->setToolTip(text.trimmed());
}
