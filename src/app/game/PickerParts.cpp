#include "game/PickerParts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "FlowLayout.h"

namespace PickerParts {

QPushButton* Button(QWidget* parent, const char* name, int minWidth)
{
    auto* push = new QPushButton(parent);
    push->setObjectName(QLatin1String(name));
    push->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    if (minWidth > 0)
        push->setMinimumSize(minWidth, 28);
    push->setFixedHeight(28);
    return push;
}

QLabel* GrayLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_gray"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QScrollArea* TileArea(QWidget* parent, FlowLayout*& layout)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(area);
    content->setObjectName(QStringLiteral("widget_content"));
    layout = new FlowLayout(content, 16, 13, 16);
    area->setWidget(content);
    return area;
}

void FitScrollBar(QScrollArea* area, FlowLayout* layout, const QSize& viewport)
{
    const bool fits = layout->heightForWidth(viewport.width()) <= viewport.height();
    area->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

} // namespace PickerParts
