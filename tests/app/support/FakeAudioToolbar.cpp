#include "FakeAudioToolbar.h"

FakeAudioToolbar::FakeAudioToolbar()
{
    resize(300, 40);
}

void FakeAudioToolbar::PauseOrResumeRecord()
{
    m_paused = !m_paused;
    emit SignalRecordStart(m_paused);
}

void FakeAudioToolbar::InterruptRecord(bool interrupt)
{
    if (!interrupt || m_paused)
        return;
    m_interrupted = m_paused = true;
    emit SignalRecordStart(true);
}

void FakeAudioToolbar::ResumeInterrupt(bool silent)
{
    if (!m_interrupted)
        return;
    m_interrupted = m_paused = false;
    if (!silent)
        emit SignalRecordStart(false);
}
