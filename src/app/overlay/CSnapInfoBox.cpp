#include "overlay/CSnapInfoBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include "overlay/CMagnifier.h"

namespace {
constexpr int kSizeHeight = 20;
}

CSnapInfoBox::CSnapInfoBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widget_info"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("label_preview"));
    m_pPreview->setFixedSize(Magnifier::kShownSide, Magnifier::kShownSide);
    m_pSize = new QLabel(this);
    m_pSize->setObjectName(QStringLiteral("label_size"));
    m_pSize->setFixedHeight(kSizeHeight);
    m_pSize->setAlignment(Qt::AlignCenter);
    m_pSize->setText(QStringLiteral("333 x 330"));
    layout->addWidget(m_pPreview);
    layout->addWidget(m_pSize);
    adjustSize();
    hide();
}

void CSnapInfoBox::ShowAt(const QPoint& pt, const QString& sizeText, const QPixmap& screen, double scale)
{
    if (pt.isNull()) {
        hide();
        return;
    }
    const QSize area = parentWidget() ? parentWidget()->size() : QSize();
    move(Magnifier::BoxPosition(pt, size(), area));
    show();
    raise();
    m_pSize->setText(sizeText);
    m_pPreview->setPixmap(Magnifier::Render(screen, pt, scale));
}
