#pragma once

#include <QObject>

// The owner of the global keyboard and mouse hooks that feed the keystroke
// and click overlays while a recording runs. This desktop offers the
// recorder no global input hooks, so installing and removing them does
// nothing and the two signals are never emitted; callers and the main
// view's wiring use the class all the same. Were hooks added, each click
// and each key change would come as one signal on the GUI thread.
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
