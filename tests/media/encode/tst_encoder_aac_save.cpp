#include "encode/encoder_aac_save.h"

#include "common/error_define.h"

#include "PxTestEnv.h"
#include "SineFrames.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

class TestEncoderAacSave : public QObject
{
    Q_OBJECT

private slots:
    void writesAFileThatProbes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("adts") << "out.aac" << "aac";
        QTest::newRow("mp4 with its trailer") << "out.m4a" << "mov,mp4,m4a,3gp,3g2,mj2";
    }

    void writesAFileThatProbes()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        am::encoder_aac_save saver;
        std::atomic<int> packets{0};
        saver.cb_data = [&](AVPacket*) { packets.fetch_add(1); };
        QCOMPARE(saver.start(), int(am::AE_NEED_INIT));
        QCOMPARE(saver.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000, path.toUtf8().constData()), 0);
        QCOMPARE(saver.get_codec_id(), AV_CODEC_ID_AAC);
        QCOMPARE(saver.get_nb_samples(), 1024);
        QCOMPARE(saver.start(), 0);
        SineFrames tone(AV_SAMPLE_FMT_FLTP, 44100, 2, 440, 0.5);
        // Two seconds in encoder frames, stamped in samples.
        for (int i = 0; i < 86; ++i) {
            AVFrame* f = tone.next(1024);
            std::vector<uint8_t> chunk(1024 * 4 * 2);
            memcpy(chunk.data(), f->data[0], 1024 * 4);
            memcpy(chunk.data() + 1024 * 4, f->data[1], 1024 * 4);
            AVFrame stamps;
            memset(&stamps, 0, sizeof(stamps));
            stamps.pts = int64_t(i) * 1024;
            QCOMPARE(saver.put(chunk.data(), int(chunk.size()), &stamps), 0);
            av_frame_free(&f);
        }
        saver.stop();
        QVERIFY(packets.load() >= 86);

        const QJsonObject probe = PxTest::probe(path);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList{"aac"});
        QCOMPARE(probe.value("format").toObject().value("format_name").toString(), format);
        const QJsonObject stream = probe.value("streams").toArray().first().toObject();
        QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
        QCOMPARE(stream.value("channels").toInt(), 2);
        QVERIFY2(std::fabs(PxTest::probeDuration(probe) - 2.0) < 0.15, qPrintable(QString::number(PxTest::probeDuration(probe))));
    }

    void neverStartedLeavesAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("idle.aac");
        {
            am::encoder_aac_save saver;
            QCOMPARE(saver.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000, path.toUtf8().constData()), 0);
            QVERIFY(QFileInfo::exists(path));
        }
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }

    void initErrors()
    {
        QTemporaryDir dir;
        am::encoder_aac_save saver;
        QCOMPARE(saver.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000, dir.filePath("no/such/folder/x.aac").toUtf8().constData()),
                 int(am::AE_FFMPEG_OPEN_IO_FAILED));
        QCOMPARE(saver.init(2, 44100, AV_SAMPLE_FMT_S16, 128000, dir.filePath("x.aac").toUtf8().constData()),
                 int(am::AE_FFMPEG_OPEN_CODEC_FAILED));
        QVERIFY(!QFileInfo::exists(dir.filePath("x.aac")));
        QCOMPARE(saver.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000, dir.filePath("x.unknownext").toUtf8().constData()),
                 int(am::AE_FFMPEG_ALLOC_CONTEXT_FAILED));
    }
};

QTEST_GUILESS_MAIN(TestEncoderAacSave)
#include "tst_encoder_aac_save.moc"
