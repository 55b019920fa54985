#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "PXDialog.h"
#include "services/message/STMessageInfo.h"
#include "services/message/UIMessageCenterForm.h"

class MessageItem;
class QAbstractButton;
class QButtonGroup;

// The message center: the messages of the current language, newest first,
// with the selected one's picture beside them. Made once, hidden, by the
// message manager; it takes every message result, shown or hidden, and
// reports whether unread messages remain. GUI thread only.
class UIMessageCenter : public PXDialog
{
    Q_OBJECT

public:
    explicit UIMessageCenter(QWidget* parent);

    void StartLoadMessage();
    void StartLoading(bool start);
    void AddMessageItem(const STMessageInfo& info, const QString& strLang, const QString& strVip);
    void ParseRequestResult(const QList<QVariant>& items, const QString& strLang, const QString& strVip);
    // Shows the entries of that language and vip text; returns how many.
    int RefreshMessageItem(const QString& strLang, const QString& strVip);
    void CheckUnReadMessage();
    void SelectUnReadItem(const QString& strLang, const QString& strVip);

    // The entries in list order, hidden ones included.
    QList<MessageItem*> Items() const;
    int CurrentPage() const { return ui.stackedWidget->currentIndex(); }

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    void SignalContainUnReadMessage(bool bContain);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void SlotRequestMessageResult(int nResult, QString strLang, QString strVip);
    void SlotGroupButtonClicked(QAbstractButton* button);
    void SlotClickLink(QString link);
    void SlotSliderChanged(int value);

private:
    void UpdateText();

    Ui_UIMessageCenter ui;
    QButtonGroup* m_pGroup = nullptr;
    QString m_strLang = QStringLiteral("en");
    QString m_strVip = QStringLiteral("1");
};
