#pragma once

#include "ffmpeg/CFFmpegJob.h"

#include <QMap>
#include <QRect>
#include <QVariant>

// One trim export of the editor: the ffmpeg program copies the chosen range
// of the input into the output, blanking the marked areas out with its
// delogo filter. Progress is measured against the range's own length. Owned
// by its window; GUI thread only.
class VideoEditor : public CFFmpegJob
{
    Q_OBJECT

public:
    explicit VideoEditor(QObject* parent = nullptr);

    // Options: "start_time" and "end_time" ("hh:mm:ss"), "mark_rects" (QRect
    // values in video pixels). True when the program started; a failed start
    // is also reported by SignalEditFinished(false, false) before this
    // returns.
    bool StartEdit(const QString& input, const QString& output, const QMap<QString, QVariant>& options);
    // Asks a running program to terminate; its end comes with bDelete true.
    void StopEdit();
    bool IsEditFinished() const;

    // The program's arguments; "-vf" only when an area is usable.
    static QStringList EditArguments(const QString& input, const QString& output, const QString& startTime,
                                     const QString& endTime, const QVariantList& rects);
    // The delogo filter of one area, shrunk a pixel on every side; empty for
    // an area under 3 pixels wide or high.
    static QString DelogoFilter(const QRect& rect);
    qint64 LengthMs() const { return m_nLengthMs; }

Q_SIGNALS:
    // bDelete: the user stopped the export; the receiver removes the output.
    void SignalEditFinished(bool bSuccess, bool bDelete);
    // Whole percent of the range, not limited to 100.
    void SignalEditProgress(int nProcess);

private:
    qint64 m_nLengthMs = 0;
};
