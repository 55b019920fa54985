#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's sound settings: PulseAudio's volume control where it is
// installed, else nothing (no desktop-neutral pane exists). The program is
// started detached with an argument list.
class CSoundSettingsPane
{
public:
    using Runner = std::function<bool(const QString& program, const QStringList& args)>;

    // True when a program was started. GUI thread.
    static bool Open();
    // The program Open starts, empty when none is installed.
    static QString Program();

    // Tests take the start of the program: it never opens a real window.
    // An empty runner goes back to starting it.
    static void setForTests(Runner runner);
};
