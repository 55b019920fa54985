// The denoiser's window: the files it takes, its names, the export panel with
// the denoiser's texts (against the stand-in ffmpeg, in a relocated copy of
// this test), and its entry.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "CClearEdit.h"
#include "PXApplication.h"
#include "PxFakeFFmpeg.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "ToolWindowTest.h"
#include "entry/PXDenoiser.h"
#include "export/CExportWidget.h"
#include "job/VideoDenoiser.h"
#include "window/DenoiseWindow.h"

using namespace ToolWindowTest;

namespace {

// Page 0 is where the window stands before a file is taken, after a refused one and after a reset;
// page 1 is where an accepted file leads.
QStackedWidget* stack(QWidget* w)
{
    return w->findChild<QStackedWidget*>("main_widget");
}

// The field holds the output's name without its suffix, as in "talk_Denoised" for talk.mp3.
CClearEdit* nameField(QWidget* w)
{
    return w->findChild<CClearEdit*>("line_edit");
}

QPushButton* startButton(QWidget* w)
{
    return w->findChild<QPushButton*>("button_ok");
}

// The texts of all labels that share the name are joined with '|', so a caller can search them at
// once without knowing which label carries the message.
QString panelText(QWidget* panel, const char* name)
{
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>(name))
        texts << label->text();
    return texts.join('|');
}

} // namespace

// Runs beside the stand-in: jobs that start.
class FakeDenoiseWindow : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of the class and what they leave stays until the object goes, so
    // each test here uses an input name of its own.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Runs once before the tests. The log's path travels through the environment, so it has to be
    // set before a job starts its program.
    void initTestCase()
    {
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_dir.filePath("calls.log")));
    }

    // Walks one job from start to cancel: the panel appears, closing is refused, a work file
    // grows, and the cancel removes it without leaving an output. The "slow" mode gives the checks
    // in between a job that is still running.
    void cancelHandsTheFocusToTheTip()
    {
        qputenv("FAKE_FFMPEG_MODE", "slow");
        const QString in = m_dir.filePath("talk.mp3");
        DenoiseWindow w;
        openShown(&w, in);
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel->isVisible());
        // The window's "process" property marks a running job: true from the start on, false again
        // once the cancel is through.
        QCOMPARE(w.property("process").toBool(), true);
        QCOMPARE(panel->findChild<QLabel*>("label_title")->text(), QString("Denoise"));
        QVERIFY(panelText(panel, "").contains("Denosing, please wait..."));
        saveShot(&w, "denoiser_running");
        // A refused close returns false and leaves the window open; the reason comes in a message
        // box, which has to be taken away before the test can go on clicking.
        QVERIFY(!w.close());
        QCOMPARE(takeChildBox(&w), QString("Please stop your current process first!"));
        const QString output = w.OutputPath();
        QCOMPARE(output, m_dir.filePath("talk_Denoised.mp3"));
        // Cancelling only after the work file has bytes makes the later check mean something:
        // before that, no work file would be found even if the cancel never removed one.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(PxTest::workFileBeside(output)).size() > 0, 20000);
        QTest::mouseClick(visibleButton(panel, "Cancel"), Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(w.focusWidget(), w.findChild<QLabel*>("label_tip"));
        // The panel may be hidden before the work file is gone, so the file gets its own, longer
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(PxTest::workFileBeside(output).isEmpty(), 20000);
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(w.property("process").toBool(), false);
    }

    // The job runs beside the event loop, so the page is polled for. The output keeps the input's
    // suffix: clip.mov becomes clip_Denoised.mov.
    void success()
    {
        qputenv("FAKE_FFMPEG_MODE", "ok");
        const QString in = m_dir.filePath("clip.mov");
        DenoiseWindow w;
        openShown(&w, in);
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        QTRY_VERIFY_WITH_TIMEOUT(panel->CurrentPage() == CExportWidget::SuccessPage, 20000);
        QVERIFY(panelText(panel, "label_message").contains("Denoised successfully!"));
        QCOMPARE(w.OutputPath(), m_dir.filePath("clip_Denoised.mov"));
        // Closing the panel on its success page resets the window.
        QTest::mouseClick(panel->findChild<QPushButton*>("close_button"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(stack(&w)->currentIndex(), 0);
    }
};

// Runs in the tree.
class tst_DenoiseWindow : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and data rows of the class, which lets a later row reuse a clip that an
    // earlier one made.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // An empty expected name marks a file that must be refused. The row with "WAV" shows that the
    // case of the suffix does not matter.
    void openFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("audio, upper-case suffix") << "voice.WAV" << "voice_Denoised";
        QTest::newRow("mp3") << "talk.mp3" << "talk_Denoised";
        QTest::newRow("video") << "clip.mov" << "clip_Denoised";
        QTest::newRow("mpg") << "old.mpg" << "old_Denoised";
        QTest::newRow("unsupported") << "notes.txt" << "";
    }

    void openFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QString path = m_dir.filePath(file);
        touch(path);
        DenoiseWindow w;
        w.show();
        // The answer to the box is arranged before the file is opened, because the box's text is
        // compared right after OpenTargetFile returns.
        std::shared_ptr<QString> box = answerNextBox();
        w.OpenTargetFile(path);
        if (name.isEmpty()) {
            QCOMPARE(stack(&w)->currentIndex(), 0);
            QCOMPARE(*box, QString("Unsupported file format."));
            return;
        }
        QCOMPARE(stack(&w)->currentIndex(), 1);
        QCOMPARE(nameField(&w)->text(), name);
        QCOMPARE(w.InputPath(), path);
    }

    // The name is checked before anything is created: afterwards there is neither a job object nor
    // a panel, and the message stands in the tip label, not in a box.
    void emptyNameStartsNothing()
    {
        const QString path = m_dir.filePath("talk.mp3");
        DenoiseWindow w;
        openShown(&w, path);
        nameField(&w)->clear();
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        QCOMPARE(w.findChild<QLabel*>("label_tip")->text(), QString("The input field cannot be empty"));
        QVERIFY(!w.Denoiser() && !w.ExportWidget());
    }

    void formatsKeepBothLines()
    {
        DenoiseWindow w;
        QLabel* formats = nullptr;
        // Several labels can carry this object name, so the right one is picked by its text. The
        // pointer is kept, and the same label must then change its language in place.
        for (QLabel* label : w.findChildren<QLabel*>("label_gray")) {
            if (label->text().contains("MP3"))
                formats = label;
        }
        QVERIFY(formats);
        const QString english = "Supported Video Format: MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS\n"
                                "Supported Audio Format: MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3";
        QCOMPARE(formats->text(), english);
        LanguageGuard guard("German");
        // The label is polled because it need not have its new text when the language switch
        // returns. Both lines are compared whole, so a translation that lost the line break would
        // fail.
        QTRY_COMPARE(formats->text(), QString("Unterstützte Videoformate: MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS\n"
                                          "Unterstützte Audioformate: MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3"));
        PXApplication::s_instance->SetCurrentLanguage("English");
        QTRY_COMPARE(formats->text(), english);
    }

    void missingProgramShowsTheFailurePage()
    {
        DenoiseWindow w;
        openShown(&w, m_dir.filePath("talk.mp3"));
        // The failure is checked without waiting: the panel must already stand on its failure page
        // when this call returns, with "process" back at false.
        clickWithoutFFmpeg(startButton(&w));
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->CurrentPage(), int(CExportWidget::FailurePage));
        QVERIFY(panelText(panel, "label_message").contains("Failed to denoise, please try again."));
        QCOMPARE(w.property("process").toBool(), false);
    }

    // A video without sound has nothing to denoise: it is refused on open,
    // as files that are no media are, instead of a "success" that copies it.
    void videoWithoutSoundIsRefused()
    {
        const QString path = m_dir.filePath("silent film.mp4");
        QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                                               "testsrc2=size=320x240:rate=25", "-t", "1", "-an", path})
                     .exitCode,
                 0);
        DenoiseWindow w;
        w.show();
        std::shared_ptr<QString> box = answerNextBox();
        w.OpenTargetFile(path);
        QCOMPARE(*box, QString("This video has no sound track to denoise."));
        // A refusal must leave the window as it was: still on the first page and with no input
        // path kept.
        QCOMPARE(stack(&w)->currentIndex(), 0);
        QVERIFY(w.InputPath().isEmpty());
    }

    // The room asked for on the output's volume is what the output takes:
    // for a video the input's size and a spare, for sound what its encoder
    // writes (a WAV's is its own size, not 4 MiB more). On a volume without
    // it nothing starts, on one with it the job runs to its end.
    void spaceIsCheckedOnTheOutputsVolume_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<qint64>("volumeBytes");
        QTest::addColumn<bool>("starts");
        // 3 MiB is less than the 4 MiB spare alone, so this is refused however small the video is.
        // With 8 MiB the small input and the spare both fit.
        QTest::newRow("a video, less than the spare") << "hum.mp4" << qint64(3 * 1024 * 1024) << false;
        QTest::newRow("a video, the input and the spare") << "hum.mp4" << qint64(8 * 1024 * 1024) << true;
        // With the video's spare added this would need 1.37 + 4 = 5.37 MiB and be refused; it
        // starts because a WAV is counted at its own size. The last row's 1 MiB is below even
        // that.
        QTest::newRow("a 1.37 MiB WAV, 3 MiB free") << "talk.wav" << qint64(3 * 1024 * 1024) << true;
        QTest::newRow("a 1.37 MiB WAV, 1 MiB free") << "talk.wav" << qint64(1024 * 1024) << false;
    }

    void spaceIsCheckedOnTheOutputsVolume()
    {
        QFETCH(QString, input);
        QFETCH(qint64, volumeBytes);
        QFETCH(bool, starts);
        // Declared before the window, so it is destroyed after it, when the window and its job no
        // longer use the volume.
        PxTest::ScopedTmpfs volume(volumeBytes);
        if (!volume.ok())
            QSKIP(qPrintable("No tmpfs can be mounted here: " + volume.error()));
        const QString in = m_dir.filePath(input);
        if (input.endsWith(".wav")) {
            // 7.5 s of 48 kHz stereo PCM.
            if (!QFileInfo::exists(in))
                QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                                       "anoisesrc=d=7.5:r=48000:a=0.1,aformat=channel_layouts=stereo",
                                                       "-c:a", "pcm_s16le", in})
                             .exitCode,
                         0);
            // 7.5 s * 48000 samples * 2 channels * 2 bytes = 1,440,000 bytes, about 1.37 MiB. The
            // rows' limits depend on this size; the 20 KiB of tolerance covers the rounding and
            // the header.
            QVERIFY(qAbs(QFileInfo(in).size() - qint64(1.37 * 1024 * 1024)) < 20 * 1024);
        } else {
            touch(in);
            // Guards the 8 MiB row: should the clip grow to 4 MiB or more, that row would no
            // longer prove that input and spare fit.
            QVERIFY(QFileInfo(in).size() + 4 * 1024 * 1024 < 8 * 1024 * 1024);
        }
        DenoiseWindow w;
        openShown(&w, in);
        // Two fields share this name; the one at index 1 takes the output's folder. Input and
        // output thus lie on different volumes, and only the small one can run short.
        w.findChildren<QLineEdit*>("edit_path").value(1)->setText(volume.path());
        std::shared_ptr<QString> box = answerNextBox();
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        if (!starts) {
            // Only the start is compared, since the figure that follows depends on the input.
            QVERIFY2(box->startsWith("There is not enough space available on the disk.\nThe file needs about "),
                     qPrintable(*box));
            QVERIFY(!w.ExportWidget());
            QCOMPARE(PxTest::allFilesIn(volume.path()), QStringList());
            return;
        }
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel);
        QTRY_COMPARE_WITH_TIMEOUT(panel->CurrentPage(), int(CExportWidget::SuccessPage), 60000);
        // The list must match exactly, so a work file left beside hum_Denoised.mp4 would fail the
        // test too.
        QCOMPARE(PxTest::allFilesIn(volume.path()), QStringList{QFileInfo(in).completeBaseName() + "_Denoised."
                                                                + QFileInfo(in).suffix()});
        QVERIFY(box->isEmpty());
    }

    void entryOpensAndReportsTheEndOnce()
    {
        const QString path = m_dir.filePath("voice.wav");
        touch(path);
        // The callback writes to this list by reference, so it is declared before the window that
        // may call it.
        QList<int> ends;
        QPointer<DenoiseWindow> w = PXDenoiser::OpenDenoiser(
            QIcon(), path, {{"output_path", m_dir.path()}}, [&ends](int id) { ends << id; }, 99);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->size(), QSize(640, 384));
        // The window opens 384 high and settles at 385 a little later, hence one direct check and
        // one polled.
        QTRY_COMPARE(w->size(), QSize(640, 385));
        // In the middle of the first screen as the X server has it, its
        // settled size included.
        const QPoint middle = QGuiApplication::screens().first()->geometry().center();
        // The distance is |dx| + |dy|: 2 pixels off each way still pass, 3 and 2 do not. The
        // server learns of moves late, so its answer is polled.
        QTRY_VERIFY2_WITH_TIMEOUT((PxTest::windowOnServer(w->winId()).center() - middle).manhattanLength() <= 4,
                                  qPrintable(QString("window at %1,%2").arg(PxTest::windowOnServer(w->winId()).x())
                                                 .arg(PxTest::windowOnServer(w->winId()).y())), 20000);
        QCOMPARE(stack(w)->currentIndex(), 1);
        w->close();
        // The window deletes itself after closing, once the event loop runs; the guarded pointer
        // then turns null. Comparing the whole list afterwards also catches a second report.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(ends, QList<int>({60303}));
    }

    void gallery_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
    }

    // Saves pictures for each language and compares none of them. The language is set before the
    // window is built, so its first texts are already in it.
    void gallery()
    {
        QFETCH(QString, language);
        LanguageGuard guard(language);
        const QString suffix = QStringLiteral("_") + language;
        DenoiseWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveShot(&w, "denoiser_drop" + suffix);
        openShown(&w, m_dir.filePath("Interview with the mayor.m4a"));
        saveShot(&w, "denoiser_settings" + suffix);
        savePanelShots(&w, "denoiser", suffix, 67);
    }

    // Brings the results of FakeDenoiseWindow, run in the relocated copy, into this run; an empty
    // text means that nothing failed there.
    void againstTheStandIn()
    {
        const QByteArray failures = PxTest::failuresBesideFakeFFmpeg();
        QVERIFY2(failures.isEmpty(), failures.constData());
    }
};

// User data is isolated before the application exists, so nothing it does from its construction on
// touches the real settings. The skin is loaded before any window is made. The same program then
// runs one of the two classes, depending on whether it is the relocated copy.
int main(int argc, char** argv)
{
    isolateUserData();
    PXApplication app(argc, argv);
    app.InitSkin();
    return PxTest::execBesideOrInTree<FakeDenoiseWindow, tst_DenoiseWindow>(argc, argv);
}

#include "tst_denoisewindow.moc"
