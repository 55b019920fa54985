#pragma once

#include <QObject>

#include <functional>

class QTimer;

// Runs callables on the UI thread from any thread: the player's threads
// reach widgets only through it. The forwarding object lives on the thread
// that called init(), so its queued connections deliver on that thread.
class FunctionTransfer : public QObject
{
    Q_OBJECT

public:
    explicit FunctionTransfer(QObject* parent = nullptr);
    ~FunctionTransfer() override;

    // Makes the calling thread (or the given native thread id) the UI thread
    // and creates a new process-wide forwarding object on the calling
    // thread. Earlier objects stay alive, so callables queued to them still
    // run. UI thread.
    static void init();
    static void init(void* threadId);

    // Any thread.
    static bool isMainThread();

    // On the UI thread the callable runs at once; on any other thread it is
    // queued to the forwarding object, and with bBlock the call returns only
    // after the UI thread has run it. Any thread.
    static void runInMainThread(std::function<void()> func, bool bBlock = false);
    static void runInMainThread(FunctionTransfer* target, std::function<void()> func, bool bBlock = false);

    // Runs the callable once on the UI thread after msec milliseconds; a
    // later call within the interval replaces the pending callable. A
    // negative delay does nothing. Any thread.
    static void runOnece(std::function<void()> func, const int& msec);
    static void runOnece(FunctionTransfer* target, std::function<void()> func, const int& msec);

Q_SIGNALS:
    void comming(std::function<void()> func);
    void comming_noBlock(std::function<void()> func);

private Q_SLOTS:
    void slotExec(std::function<void()> func);
    void slotTimerTimeOut();

private:
    QTimer* m_pTimer = nullptr;
    std::function<void()> m_pendingFunc;
};
