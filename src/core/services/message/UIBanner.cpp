#include "services/message/UIBanner.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "services/networkimage/CNetworkImage.h"

namespace {
constexpr int kBannerWidth = 708;
}

UIBanner::UIBanner(QWidget* parent)
    : PXDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pTitleBar = new CDialogTitleBar(this);
    m_pTitleBar->setObjectName(QStringLiteral("titleBar_line"));
    m_pTitleBar->setFixedWidth(kBannerWidth);
    layout->addWidget(m_pTitleBar);
    m_pImage = new CNetworkImage(this);
    m_pImage->setFixedSize(kBannerWidth, CNetworkImage::kPictureHeight);
    layout->addWidget(m_pImage);
}

void UIBanner::LoadBanner(const QString& strImageUrl, const QString& strLinkUrl)
{
    m_pImage->StartLoad(strImageUrl, strLinkUrl);
}

void UIBanner::closeEvent(QCloseEvent* event)
{
    m_pImage->StopLoad();
    PXDialog::closeEvent(event);
}
