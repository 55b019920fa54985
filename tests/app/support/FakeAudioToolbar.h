#pragma once

#include <QWidget>

#include "audio/AudioToolbar.h"

// A recording toolbar for the audio page's tests: the buttons' signals, a
// pause that a question can interrupt, and what the page set on it.
class FakeAudioToolbar : public QWidget, public AudioToolbar
{
    Q_OBJECT

public:
    FakeAudioToolbar();

    QWidget* Widget() override { return this; }
    void StopRecord() override { emit SignalRecordStop(); }
    void CloseRecord() override { emit SignalRecordClose(); }
    void PauseOrResumeRecord() override;
    void SetDuration(int seconds) override { m_seconds = seconds; }
    int GetDuration() const override { return m_seconds; }
    void SetNoteState(int state) override { noteState = state; }
    void InterruptRecord(bool interrupt) override;
    void ResumeInterrupt(bool silent) override;

    int noteState = -1;

signals:
    void SignalScreenShot();
    void SignalRecordStart(bool bStart);
    void SignalRecordReRecord();
    void SignalRecordStop();
    void SignalRecordClose();

private:
    int m_seconds = 0;
    bool m_paused = false;
    bool m_interrupted = false;
};
