#include "audio/RecordToolbarLink.h"

#include "record/toolbar/RecordToolbar.h"

RecordToolbarLink::RecordToolbarLink(RecordToolbar* toolbar) : QObject(toolbar), m_pToolbar(toolbar) {}

QWidget* RecordToolbarLink::Widget()
{
    return m_pToolbar;
}

void RecordToolbarLink::StopRecord()
{
    m_pToolbar->StopRecord();
}

void RecordToolbarLink::CloseRecord()
{
    m_pToolbar->CloseRecord();
}

void RecordToolbarLink::PauseOrResumeRecord()
{
    m_pToolbar->PauseOrResumeRecord();
}

void RecordToolbarLink::SetDuration(int seconds)
{
    m_pToolbar->SetDuration(seconds);
}

int RecordToolbarLink::GetDuration() const
{
    return m_pToolbar->GetDuration();
}

void RecordToolbarLink::SetNoteState(int state)
{
    m_pToolbar->SetNoteState(state);
}

void RecordToolbarLink::InterruptRecord(bool interrupt)
{
    m_pToolbar->InterruptRecord(interrupt);
}

void RecordToolbarLink::ResumeInterrupt(bool silent)
{
    m_pToolbar->ResumeInterrupt(silent);
}
