#pragma once

#include "job/CompressLevel.h"
#include "window/CToolFileWindow.h"
#include "window/CompWindowForm.h"

class VideoCompressor;

// The video compressor's window (640 x 524): choose a video, pick one of
// three levels, name the output and compress it. GUI thread only.
class CompWindow : public CToolFileWindow
{
    Q_OBJECT

public:
    static constexpr int ToolId = 60302;

    explicit CompWindow(QWidget* parent = nullptr);

    // The start procedure behind "Compress": true when a job started.
    bool StartCompressVideo();
    CompressLevel SelectedLevel() const;
    VideoCompressor* Compressor() const { return m_pCompressor; }

protected:
    QString DefaultName(const QString& inputPath) const override;
    // A file without a picture has nothing to compress: the program would
    // copy its sound and report a success.
    QString ToolRefusal(const MediaProbeInfo& info) const override;
    bool IsJobFinished() const override;
    void StopRunningJob() override;
    bool StartJob() override;
    void StartPressed() override;
    void UpdateText() override;
    void ResetWidget() override;
    // What the chosen level writes, with the spare; never more than the
    // input's size and the spare.
    qint64 NeededBytes(const QFileInfo& input, const MediaProbeInfo& info) const override;

private Q_SLOTS:
    void SlotClickedCompress();
    void SlotLevelChanged();
    void SlotCancelCompress();
    void SlotCompressFinished(bool bSuccess, bool bDelete);
    void SlotCompressProgress(int nProcess);

private:
    Ui_CompWindow m_ui;
    VideoCompressor* m_pCompressor = nullptr;
};
