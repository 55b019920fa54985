#pragma once

#include <QPushButton>
#include <QStringList>

#include "services/message/STMessageInfo.h"

class CElidedLabel;
class CNetworkImage;
class CRedDotLabel;
class QLabel;

// One entry of the message center's list: the icon with an unread dot, the
// title, the description and the start date. Checkable: the checked entry
// is the selected one. GUI thread only.
class MessageItem : public QPushButton
{
    Q_OBJECT

public:
    explicit MessageItem(QWidget* parent = nullptr);

    void SetMessageItemData(const STMessageInfo& info);
    const STMessageInfo& MessageInfo() const { return m_info; }
    void LoadHeadIcon(const QString& url);
    void MarkAsRead(bool read);
    bool IsMarkAsRead() const { return m_bRead; }
    // The entry's picture view, made with that parent on the first call.
    CNetworkImage* GetNetworkImage(QWidget* parent);
    // Loads the picture unless it is loading or shown.
    void LoadNetworkImage();
    void StopLoadNetworResource();
    void AddLangAndVip(const QString& strLang, const QString& strVip);
    bool IsContainLangAndVip(const QString& strLang, const QString& strVip) const;
    void InitConnect() {}

Q_SIGNALS:
    void SignalStopLoadResource();

private:
    void ShowIcon(const QPixmap& picture);

    STMessageInfo m_info;
    bool m_bRead = false;
    CNetworkImage* m_pImage = nullptr;
    QStringList m_listLang;
    QStringList m_listVip;
    CRedDotLabel* m_pHead = nullptr;
    CElidedLabel* m_pTitle = nullptr;
    CElidedLabel* m_pText = nullptr;
    QLabel* m_pDate = nullptr;
};
