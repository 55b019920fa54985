#include "job/CompressLevel.h"

#include <QFileInfo>
#include <QObject>

#include "output/OutputName.h"

namespace {

struct LevelRow
{
    const char* tag;
    int crf;
    const char* text;
};

const LevelRow kLevels[] = {
    {"_Compress_H", 38, QT_TRANSLATE_NOOP("QObject", "High: highest file size reduction")},
    {"_Compress_M", 31, QT_TRANSLATE_NOOP("QObject", "Medium: medium file size reduction")},
    {"_Compress_L", 26, QT_TRANSLATE_NOOP("QObject", "Low: Less file size reduction")},
};

const LevelRow& row(CompressLevel level)
{
    return kLevels[int(level)];
}

} // namespace

QString CompressLevelTag(CompressLevel level)
{
    return QLatin1String(row(level).tag);
}

int CompressLevelCrf(CompressLevel level)
{
    return row(level).crf;
}

const char* CompressLevelText(CompressLevel level)
{
    return row(level).text;
}

QString CompressDefaultName(const QString& inputPath, CompressLevel level)
{
    const QFileInfo info(inputPath);
    const QString tag = CompressLevelTag(level);
    return FitNameStem(info.completeBaseName(), tag + QLatin1Char('.') + info.suffix()) + tag;
}

QString CompressRetagName(const QString& name, CompressLevel level)
{
    const QString trimmed = name.trimmed();
    if (trimmed.size() > kCompressTagLength
        && trimmed.right(kCompressTagLength).contains(QLatin1String("_compress_"), Qt::CaseInsensitive))
        return trimmed.left(trimmed.size() - kCompressTagLength) + CompressLevelTag(level);
    return name;
}
