#include "settings/SettingChoices.h"

#include <QRegularExpression>

namespace {

// The index choices of the video page: the number of entries of each list.
constexpr int kSizeChoices = 5;
constexpr int kFrameRateModeChoices = 2;
constexpr int kQualityChoices = 3;
constexpr int kCodecChoices = 2;
// The volume sliders' range.
constexpr int kMaxVolume = 100;

bool isTruth(const QVariant& value)
{
    if (value.type() == QVariant::Bool)
        return true;
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("false");
}

// A whole decimal number, not "60abc" nor "1e3".
bool toWholeNumber(const QVariant& value, int& number)
{
    if (value.type() == QVariant::Int) {
        number = value.toInt();
        return true;
    }
    bool ok = false;
    number = value.toString().toInt(&ok);
    return ok;
}

bool isVolume(const QVariant& value)
{
    int volume = -1;
    return toWholeNumber(value, volume) && volume >= 0 && volume <= kMaxVolume;
}

bool isIndexBelow(const QVariant& value, int count)
{
    int index = -1;
    return toWholeNumber(value, index) && index >= 0 && index < count;
}

bool isOneOf(const QVariant& value, const QList<int>& choices)
{
    int number = 0;
    return toWholeNumber(value, number) && choices.contains(number);
}

bool isColourName(const QVariant& value)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return hex.match(value.toString()).hasMatch();
}

} // namespace

namespace SettingChoices {

const QStringList& VideoFormats()
{
    static const QStringList formats = { QStringLiteral("MP4"), QStringLiteral("WMV"), QStringLiteral("AVI"),
        QStringLiteral("MKV"), QStringLiteral("MOV"), QStringLiteral("FLV"), QStringLiteral("MPEG"),
        QStringLiteral("ASF"), QStringLiteral("TS") };
    return formats;
}

const QList<int>& FrameRates()
{
    static const QList<int> rates = { 15, 24, 25, 30, 50, 60, 120 };
    return rates;
}

const QStringList& AudioFormats()
{
    static const QStringList formats = { QStringLiteral("MP3"), QStringLiteral("WAV"), QStringLiteral("AAC"),
        QStringLiteral("WMA"), QStringLiteral("FLAC"), QStringLiteral("OGG"), QStringLiteral("MP2"),
        QStringLiteral("M4A"), QStringLiteral("AC3") };
    return formats;
}

const QList<int>& SampleRates()
{
    static const QList<int> rates = { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 };
    return rates;
}

const QList<int>& AudioBitRatesKbps()
{
    static const QList<int> rates = { 8, 16, 24, 32, 64, 80, 96, 128, 144, 160, 192, 224, 256, 320 };
    return rates;
}

bool IsAllowed(const QString& group, const QString& key, const QVariant& value, const QVariant& fallback)
{
    if (group == QLatin1String("Video")) {
        if (key == QLatin1String("Size"))
            return isIndexBelow(value, kSizeChoices);
        if (key == QLatin1String("Output_Format"))
            return VideoFormats().contains(value.toString());
        if (key == QLatin1String("Frame_Rate"))
            return isOneOf(value, FrameRates());
        if (key == QLatin1String("Frame_Rate_Mode"))
            return isIndexBelow(value, kFrameRateModeChoices);
        if (key == QLatin1String("Quality"))
            return isIndexBelow(value, kQualityChoices);
        if (key == QLatin1String("Codec"))
            return isIndexBelow(value, kCodecChoices);
    } else if (group == QLatin1String("Audio")) {
        if (key == QLatin1String("Output_Format"))
            return AudioFormats().contains(value.toString());
        if (key == QLatin1String("Sample_Rate"))
            return isOneOf(value, SampleRates());
        if (key == QLatin1String("Bit_Rate")) {
            int bits = 0;
            return toWholeNumber(value, bits) && bits % kBitsPerKbit == 0
                && AudioBitRatesKbps().contains(bits / kBitsPerKbit);
        }
    } else if (group == QLatin1String("Mouse") && key.endsWith(QLatin1String("_Color"))) {
        return isColourName(value);
    }
    if (isTruth(fallback))
        return isTruth(value);
    return true;
}

bool IsAllowedRecordValue(const QString& entry, const QVariant& value, const QVariant& fallback)
{
    if (entry.endsWith(QLatin1String("_Volume")))
        return isVolume(value);
    if (isTruth(fallback))
        return isTruth(value);
    return true;
}

} // namespace SettingChoices
