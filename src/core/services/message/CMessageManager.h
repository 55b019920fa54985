#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "services/message/UIMessageCenter.h"

class QWidget;

// The one entry point for in-app messages: it owns the hidden message
// center, relays its unread state, and turns the first message result of
// the process into the unread mark and at most one start-up banner.
// Process-wide, GUI thread only.
class CMessageManager : public QObject
{
    Q_OBJECT

public:
    static CMessageManager* getInstance();

    // By the main window while it is built, with itself as parent; does
    // nothing while the message center of an earlier call still exists.
    void InitData(QWidget* parent);
    void ShowMessageCenter(QWidget* parent);
    // Requests page 1 for that vip text.
    void AccountStateChanged(const QString& strVip);
    // Runs the banner modally, then saves the message records.
    void ShowPopupMessage(QWidget* parent, const QString& strImageUrl, const QString& strLinkUrl);
    UIMessageCenter* MessageCenter() const { return m_pMessageCenter; }
    void InitConnect() {}

    // Lets a test examine another "first" result.
    void ResetFirstResultForTests() { m_bFirstResultSeen = false; }

Q_SIGNALS:
    void SignalNeedPopup(QString strImageUrl, QString strLinkUrl);
    void SignalContainUnReadMessage(bool bContain);

private Q_SLOTS:
    void SlotRequestMessageResult(int nResult, QString strLang, QString strVip);

private:
    CMessageManager() = default;

    // Owned by its parent widget, which may go first.
    QPointer<UIMessageCenter> m_pMessageCenter;
    bool m_bFirstResultSeen = false;
};
