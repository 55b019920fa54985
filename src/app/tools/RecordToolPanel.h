#pragma once

#include <QList>
#include <QWidget>

#include "tools/UIRecordToolPanel.h"

class ToolItem;

// The page offering the media tools as tiles, one per entry of the
// tool-item table of the current language, in a wrapping flow. A click
// opens the entry's web address or reports its command id (60301 editor,
// 60302 compressor, 60303 denoiser) for the main view. GUI thread.
class RecordToolPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecordToolPanel(QWidget* parent = nullptr);
    ~RecordToolPanel() override;

    // Creates the tiles the first time, then only updates their entries.
    void InitToolItem();
    void ClearAll();
    const QList<ToolItem*>& Tiles() const { return m_listItems; }

Q_SIGNALS:
    void SignalClickedTool(int nEvent);

protected Q_SLOTS:
    void SlotItemClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    UIRecordToolPanel ui;
    QList<ToolItem*> m_listItems;
};
