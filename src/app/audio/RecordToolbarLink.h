#pragma once

#include <QObject>

#include "audio/AudioToolbar.h"

class RecordToolbar;

// The recording toolbar as the audio page drives it. A child of the
// toolbar, so it goes with it.
class RecordToolbarLink : public QObject, public AudioToolbar
{
    Q_OBJECT

public:
    explicit RecordToolbarLink(RecordToolbar* toolbar);

    QWidget* Widget() override;
    void StopRecord() override;
    void CloseRecord() override;
    void PauseOrResumeRecord() override;
    void SetDuration(int seconds) override;
    int GetDuration() const override;
    void SetNoteState(int state) override;
    void InterruptRecord(bool interrupt) override;
    void ResumeInterrupt(bool silent) override;

private:
    RecordToolbar* m_pToolbar;
};
