#pragma once

#include <QStringList>

#include "window/CToolFileWindow.h"
#include "window/DenoiseWindowForm.h"

class VideoDenoiser;

// The denoiser's window (640 x 384): choose a video or audio file, name the
// output and remove the noise from its sound. GUI thread only.
class DenoiseWindow : public CToolFileWindow
{
    Q_OBJECT

public:
    static constexpr int ToolId = 60303;
    static const QStringList s_videoFilters;
    static const QStringList s_audioFilters;

    explicit DenoiseWindow(QWidget* parent = nullptr);

    // The start procedure behind "Denoise": true when a job started.
    bool StartDenoiseFile();
    VideoDenoiser* Denoiser() const { return m_pDenoiser; }

protected:
    QString DefaultName(const QString& inputPath) const override;
    // A file without sound has nothing to denoise: the job would copy it and
    // report a success.
    QString ToolRefusal(const MediaProbeInfo& info) const override;
    // A sound file is encoded again at the encoder's own rate: what that
    // writes, not the input's size (a WAV's is all sound). A video is taken
    // at most as dense as it is.
    qint64 NeededBytes(const QFileInfo& input, const MediaProbeInfo& info) const override;
    bool IsJobFinished() const override;
    void StopRunningJob() override;
    bool StartJob() override;
    void UpdateText() override;
    void AfterCancel() override;

private Q_SLOTS:
    void SlotClickedDenoise();
    void SlotCancelDenoise();
    void SlotDenoiseFinished(bool bSuccess, bool bDelete);
    void SlotDenoiseProgress(int nProcess);

private:
    Ui_DenoiseWindow m_ui;
    VideoDenoiser* m_pDenoiser = nullptr;
};
