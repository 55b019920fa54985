#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "recordings/CRecord.h"
#include "recordings/CRecordFiles.h"
#include "recordings/UIRecordItem.h"

// One row of the recordings page: a recording's thumbnail and texts, hover
// buttons and a context menu for its actions. Menu entries post PXEvents to
// the row, carried out in customEvent after the menu has closed. What
// concerns the list or another window goes out by signal; the row never
// touches itself after emitting SignalRemoveItem (the page may delete it).
// GUI thread.
class RecordItem : public QWidget
{
    Q_OBJECT

public:
    explicit RecordItem(QWidget* parent = nullptr);

    void SetRecordData(const CRecord& record);
    CRecord::RecordType GetRecordType() const { return m_record.m_enType; }
    const CRecord& GetRecord() const { return m_record; }
    // true deletes the file, false moves it to the output folder's "bin".
    // The page calls it and keeps the row when it fails.
    CRecordFiles::Outcome RemoveItemFile(bool bDelete);

    // Shows the menu at a global position (nothing when the table is
    // missing). Public for the page's keyboard use and for tests.
    void ShowMenu(const QPoint& globalPos);
    // The menu this row would show, built anew; the caller owns it.
    class CStyleMenu* BuildMenu();

    void UpdateButton(bool hover);
    void SetNewFlagVisible(bool visible);

Q_SIGNALS:
    void SignalRemoveItem(bool bDelete);
    void SignalEditItem(const QString& strFile);
    void SignalCompressItem(const QString& strFile);
    void SignaDenoiseItem(const QString& strFile);

private Q_SLOTS:
    void SlotCustomContextMenuRequested(const QPoint& pos);
    void SlotClickedMore();
    void SlotClickedPlay();
    void SlotClickedEdit();
    void SlotClickedCompress();
    void SlotClickedRename();
    void SlotClickedFolder();
    void SlotClickedRemove();
    void SlotClickedDelete();
    void SlotClickedCopy();
    void SlotClickedDenoise();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitConnect();
    void LoadDefaultImage();
    // Whether the file is still there; if not, tells the user and asks the
    // page to take the row away.
    bool CheckItemValid();
    void UpdateText();
    void HideButtons();
    void SetHover(bool hover);

    UIRecordItem ui;
    CRecord m_record;
    QPixmap m_pixAudio;
};
