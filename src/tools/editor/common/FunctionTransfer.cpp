#include "common/FunctionTransfer.h"

#include <QDebug>
#include <QMetaType>
#include <QThread>
#include <QTimer>

#include <atomic>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

std::atomic<Qt::HANDLE> s_mainThreadId{nullptr};
std::atomic<FunctionTransfer*> s_transfer{nullptr};

} // namespace

FunctionTransfer::FunctionTransfer(QObject* parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<std::function<void()>>("std::function<void()>");
    Q_UNUSED(registered);

    m_pTimer = new QTimer;
    connect(m_pTimer, SIGNAL(timeout()), this, SLOT(slotTimerTimeOut()));
    connect(this, SIGNAL(comming(std::function<void()>)), this, SLOT(slotExec(std::function<void()>)),
            Qt::BlockingQueuedConnection);
    connect(this, SIGNAL(comming_noBlock(std::function<void()>)), this, SLOT(slotExec(std::function<void()>)),
            Qt::QueuedConnection);
}

FunctionTransfer::~FunctionTransfer()
{
    delete m_pTimer;
}

void FunctionTransfer::init()
{
    init(QThread::currentThreadId());
}

void FunctionTransfer::init(void* threadId)
{
    s_mainThreadId = static_cast<Qt::HANDLE>(threadId);
    // Deliberately never deleted: callables queued to an earlier object must
    // still find it alive.
    s_transfer = new FunctionTransfer;
}

bool FunctionTransfer::isMainThread()
{
    const Qt::HANDLE mainId = s_mainThreadId;
    if (!mainId) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "the main thread id is not set!";
        return false;
    }
    return QThread::currentThreadId() == mainId;
}

void FunctionTransfer::runInMainThread(std::function<void()> func, bool bBlock)
{
    runInMainThread(s_transfer, std::move(func), bBlock);
}

void FunctionTransfer::runInMainThread(FunctionTransfer* target, std::function<void()> func, bool bBlock)
{
    if (isMainThread()) {
        func();
        return;
    }
    if (!target)
        target = s_transfer;
    if (!target) {
        qWarning() << "FunctionTransfer: runInMainThread before init, call dropped";
        return;
    }
    if (bBlock)
        Q_EMIT target->comming(std::move(func));
    else
        Q_EMIT target->comming_noBlock(std::move(func));
}

void FunctionTransfer::runOnece(std::function<void()> func, const int& msec)
{
    runOnece(s_transfer, std::move(func), msec);
}

void FunctionTransfer::runOnece(FunctionTransfer* target, std::function<void()> func, const int& msec)
{
    if (msec < 0)
        return;
    if (!target)
        target = s_transfer;
    if (!target)
        return;
    const int delay = msec;
    runInMainThread(target, [target, func, delay]() {
        target->m_pendingFunc = func;
        target->m_pTimer->stop();
        target->m_pTimer->start(delay);
    }, false);
}

void FunctionTransfer::slotExec(std::function<void()> func)
{
    func();
}

void FunctionTransfer::slotTimerTimeOut()
{
    if (sender() != m_pTimer)
        return;
    m_pTimer->stop();
    m_pendingFunc();
}
