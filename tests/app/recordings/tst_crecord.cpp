#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "PxCraftedMedia.h"
#include "RecordingFixtures.h"
#include "recordings/CRecord.h"

using namespace RecordingFixtures;

class tst_CRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileSize_data();
    void fileSize();
    void duration_data();
    void duration();
    void pictureThumbnail_data();
    void pictureThumbnail();
    void videoAndAudio();
    void unusableFilesFail();
    void oversizedPicturesAreRefused_data();
    void oversizedPicturesAreRefused();
    void validityAndRename();

private:
    QTemporaryDir m_dir;
};

void tst_CRecord::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_CRecord::fileSize_data()
{
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "0.00 B";
    QTest::newRow("negative") << -5LL << "-5.00 B";
    QTest::newRow("below KB") << 1023LL << "1023.00 B";
    QTest::newRow("KB") << 1024LL << "1.00 KB";
    QTest::newRow("KB and a half") << 1536LL << "1.50 KB";
    QTest::newRow("just below MB") << 1048575LL << "1024.00 KB";
    QTest::newRow("MB") << 1048576LL << "1.00 MB";
    QTest::newRow("GB") << 5LL * 1024 * 1024 * 1024 << "5.00 GB";
    QTest::newRow("beyond TB") << (1LL << 50) << "1024.00 TB";
}

void tst_CRecord::fileSize()
{
    QFETCH(qlonglong, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatFileSize(bytes), text);
}

void tst_CRecord::duration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("59") << 59 << "00:00:59";
    QTest::newRow("61") << 61 << "00:01:01";
    QTest::newRow("hour") << 3600 << "01:00:00";
    QTest::newRow("day less one") << 86399 << "23:59:59";
    QTest::newRow("100 hours") << 360000 << "100:00:00";
}

void tst_CRecord::duration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatTimeDuration(seconds), text);
}

void tst_CRecord::pictureThumbnail_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("fits") << QSize(64, 20) << QSize(64, 20);
    QTest::newRow("landscape") << QSize(1920, 1080) << QSize(64, 36);
    QTest::newRow("portrait") << QSize(1080, 1920) << QSize(22, 40);
}

void tst_CRecord::pictureThumbnail()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    const QString path = m_dir.filePath(QStringLiteral("shot_%1x%2.png").arg(picture.width()).arg(picture.height()));
    QVERIFY(makePicture(path, picture));
    CRecord record;
    QVERIFY(record.ParseRecordFile(path, CRecord::Image));
    QCOMPARE(record.m_imgThumbnail.size(), thumbnail);
    QCOMPARE(record.m_sizePicture, picture);
    QCOMPARE(record.GetImageSize(), QStringLiteral("%1*%2").arg(picture.width()).arg(picture.height()));
    QCOMPARE(record.m_enType, CRecord::Image);
    QCOMPARE(record.m_llDuration, 0LL);
    QCOMPARE(record.m_llSize, QFileInfo(path).size());
    QCOMPARE(record.m_strName, QFileInfo(path).fileName());
    QCOMPARE(record.m_strFolder, m_dir.path());
    QVERIFY(record.m_dtBirthTime.isValid());
}

void tst_CRecord::videoAndAudio()
{
    const QString video = m_dir.filePath("clip.mp4");
    QVERIFY(makeVideo(video, 0, 2.5, "640x360"));
    CRecord clip;
    QVERIFY(clip.ParseRecordFile(video, CRecord::Video));
    QCOMPARE(clip.m_llDuration, 2LL);
    QCOMPARE(clip.GetRecordDuration(), QStringLiteral("00:00:02"));
    QCOMPARE(clip.GetImageSize(), QStringLiteral("640*360"));
    QCOMPARE(clip.m_imgThumbnail.size(), QSize(64, 36));

    // Under a second still reads one second.
    const QString shortClip = m_dir.filePath("short.mp4");
    QVERIFY(makeVideo(shortClip, 15));
    CRecord brief;
    QVERIFY(brief.ParseRecordFile(shortClip, CRecord::Video));
    QCOMPARE(brief.m_llDuration, 1LL);

    const QString audio = m_dir.filePath("tone.wav");
    QVERIFY(makeAudio(audio, 3.2));
    CRecord tone;
    QVERIFY(tone.ParseRecordFile(audio, CRecord::Audio));
    QCOMPARE(tone.m_llDuration, 3LL);
    QVERIFY(tone.m_imgThumbnail.isNull());
    QCOMPARE(tone.GetImageSize(), QStringLiteral("-1*-1"));
}

void tst_CRecord::unusableFilesFail()
{
    // Five frames give no eleventh frame for the thumbnail.
    const QString fewFrames = m_dir.filePath("five.mp4");
    QVERIFY(makeVideo(fewFrames, 5));
    CRecord clip;
    QVERIFY(!clip.ParseRecordFile(fewFrames, CRecord::Video));
    // The file-system fields are read all the same.
    QCOMPARE(clip.m_strName, QStringLiteral("five.mp4"));

    const QString damaged = m_dir.filePath("damaged.png");
    QVERIFY(makeDamagedPicture(damaged));
    CRecord picture;
    QVERIFY(!picture.ParseRecordFile(damaged, CRecord::Image));

    const QString silent = m_dir.filePath("silent.mp4");
    QVERIFY(makeVideo(silent, 30));
    CRecord noSound;
    QVERIFY(!noSound.ParseRecordFile(silent, CRecord::Audio));

    CRecord missing;
    QVERIFY(!missing.ParseRecordFile(m_dir.filePath("missing.png"), CRecord::Image));
    QVERIFY(!missing.IsValid());
    CRecord untyped;
    QVERIFY(!untyped.ParseRecordFile(silent, CRecord::None));
}

void tst_CRecord::oversizedPicturesAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("usable");
    QTest::newRow("picture at the bound") << int(CRecord::Image) << "wide.png" << QSize(8192, 8) << true;
    QTest::newRow("picture of 20000 square") << int(CRecord::Image) << "huge.png" << QSize(20000, 20000) << false;
    QTest::newRow("video of 16000 square") << int(CRecord::Video) << "huge.mp4" << QSize(16000, 16000) << false;
}

void tst_CRecord::oversizedPicturesAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QSize, declared);
    QFETCH(bool, usable);
    const QString path = m_dir.filePath(name);
    if (type == CRecord::Video) {
        QVERIFY(ffmpeg({ "-f", "lavfi", "-i", "testsrc=size=160x160:rate=25", "-t", "1", "-c:v", "libx264", path }));
        QVERIFY(PxTest::declareMp4PictureSize(path, declared.width(), declared.height()));
    } else if (usable) {
        QVERIFY(makePicture(path, declared));
    } else {
        QVERIFY(PxTest::writePngHeader(path, declared.width(), declared.height()));
    }
    // Refused on the header's word, before a decoder takes gigabytes.
    if (!usable)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Refused a picture of %1 x %2").arg(declared.width()).arg(declared.height())));
    CRecord record;
    QCOMPARE(record.ParseRecordFile(path, CRecord::RecordType(type)), usable);
    if (usable)
        QCOMPARE(record.m_sizePicture, declared);
}

void tst_CRecord::validityAndRename()
{
    const QString path = m_dir.filePath("first.png");
    QVERIFY(makePicture(path, QSize(100, 50)));
    CRecord record;
    QVERIFY(record.ParseRecordFile(path, CRecord::Image));
    QVERIFY(record.IsValid());

    const QString moved = m_dir.filePath("second.png");
    QVERIFY(QFile::rename(path, moved));
    QVERIFY(!record.IsValid());
    QVERIFY(record.RenameRecordFile(moved));
    QCOMPARE(record.m_strName, QStringLiteral("second.png"));
    QCOMPARE(record.m_strPath, moved);
    QVERIFY(record.IsValid());

    // A rename to a vanished file keeps the record as it was.
    QVERIFY(!record.RenameRecordFile(m_dir.filePath("gone.png")));
    QCOMPARE(record.m_strPath, moved);

    // Older records sort first.
    nextStamp();
    const QString later = m_dir.filePath("third.png");
    QVERIFY(makePicture(later, QSize(10, 10)));
    CRecord newer;
    QVERIFY(newer.ParseRecordFile(later, CRecord::Image));
    QVERIFY(record < newer);
    QVERIFY(!(newer < record));
    QCOMPARE(newer.GetRecordDateTime(), newer.m_dtBirthTime.toLocalTime().toString("MM-dd-yyyy hh:mm:ss"));
}

QTEST_GUILESS_MAIN(tst_CRecord)

#include "tst_crecord.moc"
