#include "job/VideoEditor.h"

#include <QDebug>
#include <QTime>

#include "ffmpeg/OutputColours.h"

VideoEditor::VideoEditor(QObject* parent)
    : CFFmpegJob(parent)
{
    connect(this, &CFFmpegJob::SignalJobFinished, this, &VideoEditor::SignalEditFinished);
    connect(this, &CFFmpegJob::SignalJobProgress, this, &VideoEditor::SignalEditProgress);
}

QString VideoEditor::DelogoFilter(const QRect& rect)
{
    const int left = rect.left() + 1;
    const int top = rect.top() + 1;
    const int right = rect.right() - 1;
    const int bottom = rect.bottom() - 1;
    if (left > right || top > bottom)
        return QString();
    return QString("delogo=x=%1:y=%2:w=%3:h=%4:show=0").arg(left).arg(top).arg(right - left).arg(bottom - top);
}

QStringList VideoEditor::EditArguments(const QString& input, const QString& output, const QString& startTime,
                                       const QString& endTime, const QVariantList& rects)
{
    QStringList filters;
    for (const QVariant& v : rects) {
        const QString filter = DelogoFilter(v.toRect());
        if (!filter.isEmpty())
            filters << filter;
    }
    const QString colours = OutputColourFilter(input, output);
    if (!colours.isEmpty())
        filters << colours;
    // Output options: the whole input is read, only the range written.
    QStringList options{"-ss", startTime, "-to", endTime};
    if (!filters.isEmpty())
        options << "-vf" << filters.join(",");
    return BuildArguments(input, options, output);
}

bool VideoEditor::StartEdit(const QString& input, const QString& output, const QMap<QString, QVariant>& options)
{
    const QString start = options.value("start_time").toString();
    const QString end = options.value("end_time").toString();
    const QTime startTime = QTime::fromString(start, "hh:mm:ss");
    m_nLengthMs = startTime.msecsTo(QTime::fromString(end, "hh:mm:ss"));
    return StartJob(EditArguments(input, output, start, end, options.value("mark_rects").toList()),
                    "StartEdit failed:", m_nLengthMs, startTime.isValid() ? startTime.msecsSinceStartOfDay() : 0);
}

void VideoEditor::StopEdit()
{
    if (StopJob())
        qDebug() << "Compress Stoped.";
}

bool VideoEditor::IsEditFinished() const
{
    return IsJobFinished();
}
