#pragma once

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariant>

// One trim export of the editor: the ffmpeg program copies the chosen range
// of the input into the output, blanking the marked areas out with its
// delogo filter, and reports its progress on standard error. GUI thread:
// output and the end arrive through the event loop.
class VideoEditor : public QObject
{
    Q_OBJECT

public:
    // How long StartEdit waits for the program to start; the GUI thread is
    // blocked meanwhile.
    static constexpr int kStartTimeoutMs = 5000;

    explicit VideoEditor(QObject* parent = nullptr);
    // Asks a running program to terminate.
    ~VideoEditor() override;

    // Options: "start_time" and "end_time" ("hh:mm:ss"), "mark_rects" (QRect
    // values in video pixels). False, after SignalEditFinished(false, false),
    // when the program does not start.
    bool StartEdit(const QString& input, const QString& output, const QMap<QString, QVariant>& options);
    // Asks a running program to terminate; its end comes with bDelete true.
    void StopEdit();
    // True while no program runs: before the first start, after a failed
    // start and once the end was reported.
    bool IsEditFinished() const { return m_pProcess == nullptr; }

    // The program's arguments: input and output absolute, the input read
    // through the file protocol only; "-vf" only when an area is usable.
    static QStringList BuildArguments(const QString& input, const QString& output, const QString& startTime,
                                      const QString& endTime, const QVariantList& rects);
    // The delogo filter of one area, shrunk a pixel on every side; empty for
    // an area under 3 pixels wide or high.
    static QString DelogoFilter(const QRect& rect);
    // The first "time=<clock> " of a chunk in ms, -1 without one.
    static qint64 ProgressTimeMs(const QString& chunk);
    qint64 LengthMs() const { return m_nLengthMs; }

Q_SIGNALS:
    void SignalEditFinished(bool bSuccess, bool bDelete);
    void SignalEditProgress(int nProcess);

private Q_SLOTS:
    void SlotHandleFFmpegOutput();
    void SlotHandleFFmpegFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    QProcess* m_pProcess = nullptr;
    qint64 m_nLengthMs = 0;
    bool m_bCancelled = false;
};
