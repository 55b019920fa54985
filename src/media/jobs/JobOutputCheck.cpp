#include "jobs/JobOutputCheck.h"

#include <algorithm>

#include "jobs/MediaContent.h"

namespace {

// How much shorter than its part an output may be and still hold it all:
// containers round their lengths and encoders pad or trim a frame or two.
// More lets a file cut short by a few seconds pass; less fails sound-only
// conversions whose packet lengths round differently.
const qint64 kSlackUs = 1000000;
// Of a short part no more than this share may be missing: a second of a
// two-second clip is half of it. A fifth still covers a frame or two of a
// clip of a few frames.
const int kShortSlackDivisor = 5;

QString seconds(qint64 us)
{
    return QString::number(us / 1000000.0, 'f', 1) + QStringLiteral(" s");
}

qint64 partOf(qint64 inputUs, const JobOutputExpectation& e)
{
    const qint64 rest = inputUs - e.startUs;
    return e.lengthUs >= 0 ? std::min(rest, e.lengthUs) : rest;
}

// What the output lacks of a part of wantUs whose kinds the input has.
JobOutputFault judge(const MediaContent& out, bool opened, qint64 gotUs, bool video, bool audio, qint64 wantUs)
{
    if (wantUs <= 0)
        return JobOutputFault::NothingInRange;
    if (!opened)
        return JobOutputFault::NotMedia;
    if (video && !out.videoPackets)
        return JobOutputFault::NoPicture;
    if (audio && !out.audioPackets)
        return JobOutputFault::NoSound;
    if (gotUs + std::min(kSlackUs, wantUs / kShortSlackDivisor) < wantUs)
        return JobOutputFault::Short;
    return JobOutputFault::None;
}

} // namespace

QString JobOutputVerdict::Describe() const
{
    switch (fault) {
    case JobOutputFault::None:
        return QString();
    case JobOutputFault::NothingInRange:
        return QStringLiteral("the input holds no picture or sound in the part asked for");
    case JobOutputFault::NotMedia:
        return QStringLiteral("the output does not open as a media file");
    case JobOutputFault::NoPicture:
        return QStringLiteral("the output holds no picture");
    case JobOutputFault::NoSound:
        return QStringLiteral("the output holds no sound");
    case JobOutputFault::Short:
        return QStringLiteral("the output holds %1 of %2").arg(seconds(gotUs), seconds(wantUs));
    }
    return QString();
}

JobOutputVerdict CheckJobOutput(const QString& output, const JobOutputExpectation& expected)
{
    JobOutputVerdict verdict;
    MediaContent in;
    if (expected.input.isEmpty() || !MediaContent::Read(expected.input, MediaContent::Header, in))
        return verdict;
    MediaContent out;
    const bool opened = MediaContent::Read(output, MediaContent::FirstPackets, out);

    // The containers' word first; packets are read only where a file falls
    // short of it (or it has none), as reading a long file takes a while.
    // Some guess their length from the first and last time they hold (an
    // MPEG stream's may be short by a third).
    bool inputRead = false;
    bool outputRead = false;
    const auto readInput = [&] { inputRead = MediaContent::Read(expected.input, MediaContent::AllPackets, in); };
    const auto readOutput = [&] { outputRead = MediaContent::Read(output, MediaContent::AllPackets, out); };
    const auto judgeNow = [&] {
        verdict.wantUs = partOf(inputRead ? in.EndUs() : in.claimedUs, expected);
        // Read from its packets, only a kind the input holds in the part
        // is asked of the output.
        const auto inPart = [&](bool packets, qint64 endUs) { return packets && (endUs < 0 || endUs > expected.startUs); };
        const bool video = inputRead ? inPart(in.videoPackets, in.videoEndUs) : in.video;
        const bool audio = inputRead ? inPart(in.audioPackets, in.audioEndUs) : in.audio;
        verdict.gotUs = !opened ? -1 : outputRead ? std::max(out.claimedUs, out.EndUs()) : out.claimedUs;
        verdict.fault = judge(out, opened, verdict.gotUs, video || expected.needPicture, audio, verdict.wantUs);
    };
    if (in.claimedUs < 0)
        readInput();
    if (opened && out.claimedUs < 0)
        readOutput();
    judgeNow();
    while (verdict.fault != JobOutputFault::None) {
        if (verdict.fault == JobOutputFault::Short && opened && !outputRead)
            readOutput();
        else if (!inputRead)
            readInput();
        else
            break;
        judgeNow();
    }
    return verdict;
}
