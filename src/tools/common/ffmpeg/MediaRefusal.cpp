/*
 * Probes a file and words the refusal for the user, with the measured size and the limit when the
 * picture is too large.
 */
#include "ffmpeg/MediaRefusal.h"

#include <QObject>

#include "jobs/MediaProbe.h"

QString MediaRefusalText(const QString& path, MediaProbeInfo* probed)
{
    MediaProbeInfo info;
    const int result = MediaProbe::Probe(path, info);
    // Copied before the result is judged, so the caller gets it for a refused file too.
    if (probed)
        *probed = info;
    switch (result) {
    case MediaProbe::kOk:
        return QString();
    case MediaProbe::kPictureTooLarge:
        return QObject::tr("The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.")
            .arg(info.width)
            .arg(info.height)
            .arg(MediaProbe::kMaxPictureSide);
    default:
        return QObject::tr("This file is not a video or audio file that can be opened.");
    }
}
