#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>

#include "PXDialog.h"

class CDialogTitleBar;
class FlowLayout;
class GameItem;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;

// The modal picker of the streaming platform a stream recording plays:
// one tile per entry of the compiled-in platform table.
class StreamSelectBox : public PXDialog
{
    Q_OBJECT

public:
    // The stored choice is preselected; "None" (nothing chosen yet)
    // preselects the first platform.
    StreamSelectBox(const QString& stored, QWidget* parent = nullptr);

    // The "Name" of the checked tile; empty when none is checked.
    QString GetSelectedItem() const;
    QList<GameItem*> Items() const;
    QPushButton* SelectButton() const { return m_pButtonOk; }

    // The logo's path and the start page of a platform. The table is read
    // on first need (and again while it could not be read). A name not in
    // the table leaves both outputs as they were. Always true.
    static bool GetItemInfo(const QString& name, QString& picture, QString& url);
    // Opens the platform's start page in the default browser. Only the
    // table's own https addresses are opened; false when there is none.
    static bool OpenStreamPage(const QString& name);
    // The table file (the same for every interface language).
    static QString TablePath();
    // Forgets the table and reads the next one from path (empty: the
    // compiled-in table).
    static void ResetTableForTests(const QString& path = QString());

public slots:
    void SlotItemDoubleClicked();

private:
    void InitView(QWidget* parent);
    void InitSteamItems(const QString& stored);
    void AddStreamItem(const QString& stored, const QJsonValue& entry);
    void InitConnect();
    void UpdateSelectEnabled();

    static QJsonArray s_arrStream;

    CDialogTitleBar* m_pTitleBar = nullptr;
    QLabel* m_pLabelTip = nullptr;
    QLabel* m_pLabelNote = nullptr;
    FlowLayout* m_pFlowLayout = nullptr;
    QScrollArea* m_pArea = nullptr;
    QPushButton* m_pButtonOk = nullptr;
    QButtonGroup* m_pGroup = nullptr;
};
