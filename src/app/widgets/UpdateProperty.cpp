#include "widgets/UpdateProperty.h"

#include <QStyle>
#include <QWidget>

void UpdateProperty(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
