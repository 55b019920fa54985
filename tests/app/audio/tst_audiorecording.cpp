// A recording from the main view's audio mode on the real engine: a tone
// into the system-sound sink and another into the microphone feed, mixed
// into one file in the output folder, at the bit rate the audio settings
// choose.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestMain.h"
#include "FakeAudioToolbar.h"
#include "PxTestAudio.h"
#include "PxTestEnv.h"
#include "audio/AudioRecordPanel.h"
#include "audio/AudioToolbar.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "shell/mainview/MainView.h"
#include "widgets/CountDownWidget.h"

namespace {
// Finishing converts to MP3 on a thread of its own; a loaded machine is slow.
constexpr int kFinishWaitMs = 90000;
constexpr int kRecordMs = 3000;

// The loudest sample of the file in a narrow band around frequency, in dB;
// -91 for none.
double bandPeak(const QString& path, int frequency)
{
    const PxTest::ProgramResult r = PxTest::runProgram(
        QStringLiteral("ffmpeg"),
        {"-nostdin", "-hide_banner", "-i", path, "-af",
         QStringLiteral("bandpass=f=%1:width_type=h:w=60,bandpass=f=%1:width_type=h:w=60,volumedetect").arg(frequency),
         "-f", "null", "-"},
        60000);
    const QString text = QString::fromUtf8(r.err);
    const int at = text.indexOf(QStringLiteral("max_volume:"));
    return at < 0 ? -91.0 : text.mid(at + 11).section(QStringLiteral(" dB"), 0, 0).trimmed().toDouble();
}
}

class tst_AudioRecording : public QObject
{
    Q_OBJECT

private slots:
    void recordsBothSourcesMixedIntoTheOutputFolder()
    {
        QVERIFY(PxTest::hasPulse());
        QTemporaryDir dir;
        const QString speakerTone = dir.filePath("speaker.wav");
        const QString microTone = dir.filePath("micro.wav");
        QVERIFY(PxTest::makeTone(speakerTone, 440, 0.5, 30));
        QVERIFY(PxTest::makeTone(microTone, 1500, 0.5, 30));

        CSettingManager* settings = CSettingManager::getInstance();
        // Not the MP3 encoder's own 128 kbps.
        settings->m_audioMap.insert("Bit_Rate", 192000);
        settings->SwitchMicroOn(true);
        settings->SwitchSpeakerOn(true);
        AudioToolbar::SetFactoryForTests([] { return new FakeAudioToolbar(); });

        MainView view;
        PXApplication::s_instance->m_pMainWindow = &view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The view selects the screen mode by a delayed click of its own.
        QTRY_COMPARE(view.CurrentMode(), int(MainView::ModeScreen));
        QTest::qWait(300);
        view.Form().radio_audio->click();
        QCOMPARE(view.CurrentMode(), int(MainView::ModeAudio));
        AudioRecordPanel* panel = view.AudioPanel();
        QVERIFY(panel);
        // The main view moves the file as the engine announces it.
        QSignalSpy ready(RecordManager::getInstance(), &MediaManager::SignalAudioOperateFinished);

        PxTest::TonePlayer speaker, micro;
        QVERIFY(speaker.play("system_sound", speakerTone));
        QVERIFY(micro.play("mic_feed", microTone));
        // Both columns sample once their first refresh has run: both meters
        // move before the recording starts.
        QTRY_VERIFY_WITH_TIMEOUT(panel->Form().progress_speaker->value() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(panel->Form().progress_micro->value() > 0, 20000);

        panel->StartRecord();
        // The countdown runs in the main view; the recording starts after it.
        QTRY_VERIFY_WITH_TIMEOUT(panel->IsRecording(), 20000);
        QVERIFY(!CountDownWidget::m_bOpen);
        QVERIFY(!view.isVisible());
        QTest::qWait(kRecordMs);
        view.SlotShortcutsStop();
        QTRY_VERIFY(!panel->IsRecording());
        QTRY_VERIFY_WITH_TIMEOUT(ready.size() == 1, kFinishWaitMs);
        QVERIFY(view.isVisible());

        const QString file = settings->GetOutputPath() + "/audio/" + QFileInfo(ready.first().first().toString()).fileName();
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(QFileInfo(file).suffix(), QStringLiteral("mp3"));
        // Nothing stays behind in the record cache.
        QVERIFY(QDir(CSettingManager::GetRecordCachePath() + "/audio").entryList(QDir::Files).isEmpty());
        const QJsonObject probe = PxTest::probe(file);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList{"mp3"});
        QCOMPARE(probe.value("streams").toArray().first().toObject().value("bit_rate").toString(), QString("192000"));
        QVERIFY(PxTest::probeDuration(probe) > 1.5);
        // Both tones are in the one file, well above what leaks between bands.
        const double speakerPeak = bandPeak(file, 440);
        const double microPeak = bandPeak(file, 1500);
        const double quiet = bandPeak(file, 4000);
        qInfo("band peaks: 440 Hz %.1f dB, 1500 Hz %.1f dB, 4 kHz %.1f dB", speakerPeak, microPeak, quiet);
        QVERIFY2(speakerPeak > -30 && microPeak > -30,
                 qPrintable(QStringLiteral("440 Hz %1 dB, 1500 Hz %2 dB").arg(speakerPeak).arg(microPeak)));
        QVERIFY2(quiet < speakerPeak - 20 && quiet < microPeak - 20, qPrintable(QStringLiteral("4 kHz %1 dB").arg(quiet)));
        AudioToolbar::SetFactoryForTests(nullptr);
        PXApplication::s_instance->m_pMainWindow = nullptr;
    }
};

PX_APP_TEST_MAIN(tst_AudioRecording, "tst_audiorecording")
#include "tst_audiorecording.moc"
