#include "audio/SetControlText.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {
// The menu indicator's share of the button.
constexpr int kIndicatorRoom = 20;
}

void SetControlText(QPushButton* button, const QString& text)
{
    if (!button)
        return;
    // The style sheet's font, also before the button is first shown.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    button->setText(metrics.elidedText(text, Qt::ElideRight, button->width() - kIndicatorRoom));
    button->setToolTip(text.trimmed());
}
