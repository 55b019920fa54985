#pragma once

class QWidget;

// The notice after a platform is chosen on a machine with several screens:
// the recording region must lie on the screen the platform plays on. Runs
// modally over the main window, dimmed. True when the user ticked "Don't
// show again" and confirmed; the caller then stores that it is not to be
// shown again.
bool ShowMultiScreenTip(QWidget* mainWindow);
