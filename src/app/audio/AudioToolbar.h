#pragma once

#include <functional>

class QWidget;

// What the audio page needs of the floating recording toolbar, so the page
// does not depend on how the toolbar is made. Widget() is the toolbar's
// window; it emits SignalScreenShot(), SignalRecordStart(bool),
// SignalRecordReRecord(), SignalRecordStop() and SignalRecordClose(), which
// the page connects by signature, and it owns this object: deleting the
// widget ends both. GUI thread only.
class AudioToolbar
{
public:
    virtual ~AudioToolbar() = default;

    virtual QWidget* Widget() = 0;
    // Animated clicks on the stop, close and pause buttons.
    virtual void StopRecord() = 0;
    virtual void CloseRecord() = 0;
    virtual void PauseOrResumeRecord() = 0;
    virtual void SetDuration(int seconds) = 0;
    virtual int GetDuration() const = 0;
    virtual void SetNoteState(int state) = 0;
    // Pauses for a question, and undoes that pause (silently when true).
    virtual void InterruptRecord(bool interrupt) = 0;
    virtual void ResumeInterrupt(bool silent) = 0;

    using Factory = std::function<AudioToolbar*()>;
    // A new on-top recording toolbar without parent (null only from a
    // test's factory).
    static AudioToolbar* Create();
    // Replaces how toolbars are made (tests); an empty factory restores it.
    static void SetFactoryForTests(Factory factory);
};
