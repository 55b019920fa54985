#pragma once

#include <QObject>

// The owner of the global keyboard and mouse hooks that feed the keystroke
// and click overlays and the click rings while a recording runs. The mouse
// hook reports every press (its button's bit) and release (0) of the
// desktop, one signal each on the GUI thread; installing it twice keeps
// one hook. This desktop offers no global key hook: the keyboard calls do
// nothing and SignalKeyboardClicked is never emitted.
class CHKMgr : public QObject
{
    Q_OBJECT

public:
    // The process-wide instance, made by the first call with no parent (the
    // argument is ignored).
    static CHKMgr* getInstance(QObject* parent = nullptr);

    void InstallMouseHook();
    void UnInstallMouseHook();
    void InstallKeyboardHook();
    void UnInstallKeyboardHook();

signals:
    void SignalMouseClicked(uint mouse_button_click);
    void SignalKeyboardClicked(bool keyDown, ulong keyCode);

private:
    CHKMgr() = default;
};
