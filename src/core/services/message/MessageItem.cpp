#include "services/message/MessageItem.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>

#include "CElidedLabel.h"
#include "CHttpPostRequest.h"
#include "CRedDotLabel.h"
#include "ConfigManager.h"
#include "services/networkimage/CNetworkImage.h"
#include "services/server/CServiceServer.h"

namespace {
// Room left around the icon inside its 48 x 48 head.
constexpr int kIconInset = 12;
// The button's own size hint knows nothing of its layout: this keeps room
// for the 48 px head and three lines of text.
constexpr int kItemHeight = 76;

// Tool tips guess rich text from a leading tag: wrapping the escaped text in
// one makes server text show as the characters it holds.
QString PlainToolTip(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped());
}
} // namespace

MessageItem::MessageItem(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setMinimumHeight(kItemHeight);
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    layout->setHorizontalSpacing(8);
    layout->setContentsMargins(8, 10, 8, 10);

    m_pHead = new CRedDotLabel(this);
    m_pHead->setObjectName(QStringLiteral("label_head"));
    m_pHead->setFixedSize(48, 48);
    m_pHead->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pHead, 0, 0, 3, 1, Qt::AlignVCenter);

    // Server text is shown as it stands, never as markup.
    m_pTitle = new CElidedLabel(this);
    m_pTitle->setObjectName(QStringLiteral("label_title"));
    m_pTitle->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pTitle, 0, 1, Qt::AlignVCenter);
    m_pText = new CElidedLabel(this);
    m_pText->setObjectName(QStringLiteral("label_text"));
    m_pText->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pText, 1, 1, Qt::AlignVCenter);
    m_pDate = new QLabel(this);
    m_pDate->setObjectName(QStringLiteral("label_date"));
    m_pDate->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pDate, 2, 1, Qt::AlignVCenter);

    ShowIcon(QPixmap::fromImage(QImage(ConfigManager::getInstance()->m_strSkinPath
                                       + QStringLiteral("/resoures/messagecenter/default_icon.svg"))));
}

void MessageItem::ShowIcon(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    m_pHead->setPixmap(picture.scaled(m_pHead->width() - kIconInset, m_pHead->height() - kIconInset,
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MessageItem::SetMessageItemData(const STMessageInfo& info)
{
    m_info = info;
    m_bRead = info.bRead;
    LoadHeadIcon(info.strIcon);
    m_pHead->SetRedDotVisible(!m_bRead);
    m_pTitle->setText(info.strTitle);
    m_pTitle->setToolTip(PlainToolTip(info.strTitle));
    m_pText->setText(info.strDescription);
    m_pText->setToolTip(PlainToolTip(info.strDescription));
    m_pDate->setText(info.strStartTime);
}

void MessageItem::LoadHeadIcon(const QString& url)
{
    auto* request = new PXBase::CHttpPostRequest(this);
    connect(this, &MessageItem::SignalStopLoadResource, request, &PXBase::CHttpPostRequest::SignalStopRequest);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestTimeout, request, &QObject::deleteLater);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestCancel, request, &QObject::deleteLater);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestResult, this,
            [this, request](QByteArray body, int status) {
                request->deleteLater();
                if (body.isEmpty() || !CServiceServer::IsAcceptableReply(body, status))
                    return;
                QImage icon;
                if (icon.loadFromData(body))
                    ShowIcon(QPixmap::fromImage(icon));
            });
    request->StartGetRequestAsync(QUrl(url));
}

void MessageItem::MarkAsRead(bool read)
{
    m_bRead = read;
    m_pHead->SetRedDotVisible(!m_bRead);
}

CNetworkImage* MessageItem::GetNetworkImage(QWidget* parent)
{
    if (!m_pImage)
        m_pImage = new CNetworkImage(parent);
    return m_pImage;
}

void MessageItem::LoadNetworkImage()
{
    if (m_pImage && m_pImage->GetLoadState() == CNetworkImage::Failed)
        m_pImage->StartLoad(m_info.strPic, m_info.strUrl);
}

void MessageItem::StopLoadNetworResource()
{
    if (!m_pImage)
        return;
    Q_EMIT SignalStopLoadResource();
    if (m_pImage->GetLoadState() == CNetworkImage::Loading)
        m_pImage->StopLoad();
}

void MessageItem::AddLangAndVip(const QString& strLang, const QString& strVip)
{
    if (!m_listLang.contains(strLang))
        m_listLang.append(strLang);
    if (!m_listVip.contains(strVip))
        m_listVip.append(strVip);
}

bool MessageItem::IsContainLangAndVip(const QString& strLang, const QString& strVip) const
{
    return m_listLang.contains(strLang) && m_listVip.contains(strVip);
}
