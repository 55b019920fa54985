#pragma once

#include <QList>
#include <QWindow>

#include "PXDialog.h"
#include "game/UIGameSelectBox.h"

class GameItem;
class QButtonGroup;

// True the first time it is asked in this cache folder ("ShowBox" of
// record/game.ini, written then).
bool IsNeedShowGameTip();

// The modal picker of the window a game recording takes: one tile per
// desktop window with its thumbnail and title.
class GameSelectBox : public PXDialog
{
    Q_OBJECT

public:
    // The listing waits this long, so the picker is on screen first.
    static constexpr int kListDelayMs = 100;

    explicit GameSelectBox(QWidget* parent = nullptr);

    // A window never listed (the main window).
    void AddIgnorWId(unsigned long long id);
    WId GetSelectedWindow() const;
    QString GetSelectedTitle() const;

    const UIGameSelectBox& Form() const { return ui; }
    QList<GameItem*> Items() const;

signals:
    void SignalShowFeedback();

public slots:
    void SlotUpdateGameList();
    void SlotClickedQuestion();
    void SlotClickLink(const QString& link);
    void SlotItemDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitConnect();
    void ListGameItems();
    void ClearGameList();
    void AddGameItem(unsigned long long id);

    UIGameSelectBox ui;
    QList<WId> m_listIgnore;
    QButtonGroup* m_pGroup = nullptr;
};
