#include "engine/BaseHandler.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"
#include "capture/record_audio.h"
#include "jobs/FFmpegTool.h"
#include "muxer/muxer_file.h"

#include <QDebug>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <thread>

BaseHandler::BaseHandler(QObject* parent)
    : QThread(parent)
{
    // Every pipeline a handler builds logs FFmpeg's warnings through Qt.
    am::ffmpeg_register_all();
}

int BaseHandler::reported(const char* operation, int code) const
{
    if (code != am::AE_NO)
        qWarning().noquote() << metaObject()->className() << operation << "failed:" << am::error_name(code) << code;
    return code;
}

void BaseHandler::reportRunningError(bool video, int code) const
{
    qWarning().noquote() << metaObject()->className() << (video ? "video" : "sound") << "pipeline error:"
                         << am::error_name(code) << code;
}

BaseHandler::~BaseHandler() = default;

void BaseHandler::SetAudioHandle(am::record_audio* micro, am::record_audio* speaker)
{
    m_pMicro = micro;
    m_pSpeaker = speaker;
}

QString BaseHandler::GetOutputFilePath()
{
    return QStringLiteral("%1.%2").arg(m_strOutputName, m_strOutputSuffix);
}

bool BaseHandler::WaitPostProcessing(int ms)
{
    return m_post.WaitForAll(ms);
}

int BaseHandler::holdRunningSources(am::record_audio** sources, SourceHold& hold) const
{
    int count = 0;
    for (am::record_audio* source : {m_pMicro, m_pSpeaker}) {
        if (!source || !source->running)
            continue;
        sources[count++] = source;
        if (std::shared_ptr<am::record_audio> shared = source->weak_from_this().lock())
            hold.push_back(std::move(shared));
    }
    return count;
}

void BaseHandler::setSourceFilters(int microFilter, int speakerFilter) const
{
    if (m_pMicro)
        m_pMicro->set_filter(microFilter);
    if (m_pSpeaker)
        m_pSpeaker->set_filter(speakerFilter);
}

void BaseHandler::pauseWriters(std::initializer_list<am::muxer_file*> writers)
{
    for (am::muxer_file* writer : writers) {
        if (writer)
            writer->pause();
    }
}

void BaseHandler::resumeWriters(std::initializer_list<am::muxer_file*> writers)
{
    for (am::muxer_file* writer : writers) {
        if (writer)
            writer->resume();
    }
}

bool BaseHandler::convertVideo(const QString& outputSuffix, const QString& input, const QString& output, bool asfJob,
                               int audioBitRate)
{
    if (outputSuffix == QLatin1String("mpeg"))
        return FFmpegTool::VideoToMPEG(input, output, audioBitRate);
    if (outputSuffix == QLatin1String("avi"))
        return FFmpegTool::VideoToAVI(input, output);
    if (asfJob && (outputSuffix == QLatin1String("asf") || outputSuffix == QLatin1String("wmv")))
        return FFmpegTool::VideoToASF(input, output, audioBitRate);
    return FFmpegTool::VideoChangeFormat(input, output);
}

QString BaseHandler::recordFilePath(const QString& recordSuffix) const
{
    return QStringLiteral("%1.%2").arg(m_strOutputName, recordSuffix);
}

int BaseHandler::startWriter(am::muxer_file* writer, const std::function<void()>& release, const char* operation)
{
    if (!writer)
        return reported(operation, -1);
    const int err = writer->start();
    if (err != am::AE_NO)
        release();
    return reported(operation, err);
}

void BaseHandler::discardWriter(am::muxer_file* writer, const std::function<void()>& release,
                                const QString& recordSuffix)
{
    if (!writer)
        return;
    // Named before the release: it waits with the event loop running, and a
    // recording set up meanwhile has a file of its own that must stay.
    const QString file = recordFilePath(recordSuffix);
    release();
    QFile::remove(file);
}

BaseHandler::RecordingFiles BaseHandler::recordingFiles(const QString& recordSuffix) const
{
    return RecordingFiles{recordFilePath(recordSuffix), QStringLiteral("%1.%2").arg(m_strOutputName, m_strOutputSuffix),
                          recordSuffix, m_strOutputSuffix};
}

void BaseHandler::finishStoppedRecording(const RecordingFiles& files, int cutSeconds, bool discard,
                                         std::function<bool(const QString&, const QString&)> convert,
                                         std::function<void(const QString&)> done, std::function<void()> release)
{
    if (!release && discard) {
        QFile::remove(files.recordFile);
        return;
    }
    std::shared_ptr<Releases> releases = m_releases;
    if (release) {
        std::lock_guard<std::mutex> guard(releases->lock);
        ++releases->pending;
    }
    m_post.Run(
        [=]() {
            if (release) {
                release();
                std::lock_guard<std::mutex> guard(releases->lock);
                --releases->pending;
                releases->done.notify_all();
            }
            if (discard) {
                QFile::remove(files.recordFile);
                return QString();
            }
            return FinishRecordedFile(files.recordFile, files.finalFile, files.recordSuffix, files.outputSuffix,
                                      cutSeconds, convert);
        },
        discard ? std::function<void(const QString&)>() : std::move(done));
}

void BaseHandler::waitForReleases()
{
    std::shared_ptr<Releases> releases = m_releases;
    {
        std::lock_guard<std::mutex> guard(releases->lock);
        if (releases->pending == 0)
            return;
    }
    runOffGuiThread([releases] {
        std::unique_lock<std::mutex> guard(releases->lock);
        releases->done.wait(guard, [&] { return releases->pending == 0; });
    });
}

void BaseHandler::endPostProcessing()
{
    m_post.WaitForAll(kExitWaitMs);
    m_post.Release();
}

int BaseHandler::recordAgain(const QMap<QString, QVariant>& option)
{
    const int err = InitRecord(option);
    if (err != am::AE_NO)
        return err;
    return StartRecord();
}

void BaseHandler::runOffGuiThread(const std::function<void()>& work)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done.exchange(true);
        // Queued: a quit posted before the loop runs still ends it.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    if (!done.load())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
}

void BaseHandler::sleepMsec(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BaseHandler::run()
{
}

QString BaseHandler::CutFileName(const QString& recordFile, const QString& recordSuffix)
{
    const int dot = recordFile.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral("%1.%2").arg(recordFile.left(dot < 0 ? recordFile.size() : dot) + QLatin1Char('_'),
                                      recordSuffix);
}

QString BaseHandler::FinishRecordedFile(const QString& recordFile, const QString& finalFile,
                                        const QString& recordSuffix, const QString& outputSuffix, int cutSeconds,
                                        const std::function<bool(const QString&, const QString&)>& convert)
{
    QString current = recordFile;
    if (cutSeconds > 0) {
        const QString cutFile = CutFileName(recordFile, recordSuffix);
        if (FFmpegTool::CutMediaFile(current, cutFile, cutSeconds)) {
            QFile::remove(recordFile);
            current = cutFile;
        } else {
            // What a failed cut left is no recording: the whole one stays.
            QFile::remove(cutFile);
        }
    }

    const int dot = current.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : current.mid(dot + 1);
    if (suffix == outputSuffix) {
        if (current == finalFile || QFile::rename(current, finalFile))
            return finalFile;
        return current;
    }
    if (convert && convert(current, finalFile)) {
        QFile::remove(current);
        return finalFile;
    }
    // A failed conversion may leave a partial file under the final name.
    if (QFileInfo::exists(current))
        QFile::remove(finalFile);
    return current;
}
