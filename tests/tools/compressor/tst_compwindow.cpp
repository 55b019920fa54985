// The compressor's window: opening files, names and levels, the start
// checks, the export panel over a job (against the stand-in ffmpeg, in a
// relocated copy of this test), closing, and its entry.
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "CClearEdit.h"
#include "filemanager/CFileManager.h"
#include "PXApplication.h"
#include "PxCraftedMedia.h"
#include "PxFakeFFmpeg.h"
#include "PxTestEnv.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "ToolWindowTest.h"
#include "entry/PXCompressor.h"
#include "export/CExportWidget.h"
#include "job/CompressLevel.h"
#include "job/VideoCompressor.h"
#include "window/CompWindow.h"

using namespace ToolWindowTest;

namespace {

struct Parts
{
    // Index 0 is the page that takes dropped files, index 1 the one with name, folder and levels.
    QStackedWidget* stack;
    // Shows the bare file name of the input, without its folder.
    QLineEdit* target;
    // Holds the output folder. Tests write to it directly to send a job to another volume.
    QLineEdit* output;
    // The output's name without its suffix: "clip_Compress_M" becomes clip_Compress_M.mp4 on disk.
    CClearEdit* name;
    // Carries the complaint about a bad name and is empty while the name is good.
    QLabel* tip;
    QPushButton* ok;
    QRadioButton* high;
    QRadioButton* medium;
    QRadioButton* low;
};

// Takes what the window would show in the file manager.
class FileManagerSink : public PXBase::IFileManager
{
public:
    // Paths in the order of the calls, so a test can check the number of calls as well as the
    // path.
    QStringList shown;
    bool ShowItem(const QString& path) override
    {
        shown << path;
        return true;
    }
};

// Finds the widgets by object name; the window keeps ownership, so the pointers are good only
// while it lives. The returned list fills Parts by position, so its order has to match the order
// of the fields.
Parts parts(CompWindow* w)
{
    // Both edits carry the same object name, so only their order tells input from output. value()
    // gives a null pointer for a missing one, where indexing would run past the list.
    const QList<QLineEdit*> paths = w->findChildren<QLineEdit*>("edit_path");
    return {w->findChild<QStackedWidget*>("main_widget"),
            paths.value(0),
            paths.value(1),
            w->findChild<CClearEdit*>("line_edit"),
            w->findChild<QLabel*>("label_tip"),
            w->findChild<QPushButton*>("button_ok"),
            w->findChild<QRadioButton*>("radio_high"),
            w->findChild<QRadioButton*>("radio_medium"),
            w->findChild<QRadioButton*>("radio_low")};
}

} // namespace

// Runs beside the stand-in: jobs that start.
class FakeCompWindow : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of this class and removed with the test object. Outputs of earlier tests
    // stay in it, which matters for the names that later ones expect.
    QTemporaryDir m_dir;
    QString m_in;

private Q_SLOTS:
    // Qt Test runs this once, before the first test.
    void initTestCase()
    {
        // Set in this process's environment, which the programs it starts inherit. encodeName
        // turns the path into the bytes the file system uses.
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_dir.filePath("calls.log")));
        m_in = m_dir.filePath("clip.mp4");
        touch(m_in);
    }

    // Follows one job through refusal to close, cancel and final close. The mode is set before the
    // start because the child gets its environment when it is launched.
    void runningJobHoldsTheWindow()
    {
        qputenv("FAKE_FFMPEG_MODE", "slow");
        // On the heap because the window deletes itself on close; a window on the stack would be
        // destroyed twice. The QPointer turns null at that moment, which the last check waits for.
        QPointer<CompWindow> w = new CompWindow;
        openShown(w, m_in);
        Parts p = parts(w);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        CExportWidget* panel = w->ExportWidget();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->CurrentPage(), int(CExportWidget::ProgressPage));
        // The panel is a child laid over the whole window, so its geometry is in the window's
        // coordinates and equals rect().
        QCOMPARE(panel->geometry(), w->rect());
        QCOMPARE(w->property("process").toBool(), true);
        // Kept in a variable, as the path is needed again after the cancel.
        const QString output = w->OutputPath();
        QCOMPARE(output, m_dir.filePath("clip_Compress_M.mp4"));
        // The job writes to a work file beside the final name. Waiting until it has bytes makes
        // sure that the cancel below has a partial output to remove; an earlier cancel would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(PxTest::workFileBeside(output)).size() > 0, 20000);

        // Closing is refused, with a message over the window.
        QVERIFY(!w->close());
        // The refused close leaves the window on screen. The message is read after close() has
        // returned, so it does not hold up the call.
        QVERIFY(w->isVisible());
        QCOMPARE(takeChildBox(w), QString("Please stop your current process first!"));

        // Cancel: the panel goes at once, the partial output once the
        // program has ended.
        QTest::mouseClick(visibleButton(panel, "Cancel"), Qt::LeftButton);
        // The panel hides first, while the program may still be ending. Only when "process" drops
        // to false is the job over, so the checks on files come after that wait.
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w->property("process").toBool() == false, 20000);
        QTRY_VERIFY(PxTest::workFileBeside(output).isEmpty());
        QVERIFY(!QFileInfo::exists(output));
        // Back on the settings page with the name kept, so the user can start again without
        // opening the file anew.
        QCOMPARE(p.stack->currentIndex(), 1);
        QCOMPARE(p.name->text(), QString("clip_Compress_M"));

        // Now it closes, and deletes itself.
        QVERIFY(w->close());
        // Deletion on close is deferred to the event loop, so the pointer is not yet null when
        // close() returns.
        QTRY_VERIFY(w.isNull());
    }

    void successThenOpenFile()
    {
        qputenv("FAKE_FFMPEG_MODE", "ok");
        // Has to be in place before "Open File" is clicked, as it collects the address the click
        // opens.
        UrlSink sink;
        CompWindow w;
        openShown(&w, m_in);
        Parts p = parts(&w);
        // Switching from the preset Medium to Low changes the tag at once, from _M to _L.
        p.low->click();
        QCOMPARE(p.name->text(), QString("clip_Compress_L"));
        QTest::mouseClick(p.ok, Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        // The mode "ok" still means a separate process, so the page changes only after the event
        // loop has run.
        QTRY_VERIFY_WITH_TIMEOUT(panel->CurrentPage() == CExportWidget::SuccessPage, 20000);
        QCOMPARE(w.property("process").toBool(), false);
        QCOMPARE(panel->findChild<QProgressBar*>()->value(), 100);
        QVERIFY(!panel->findChild<QPushButton*>("min_button")->isVisible());
        saveShot(&w, "compressor_success");

        const QString output = m_dir.filePath("clip_Compress_L.mp4");
        QTest::mouseClick(visibleButton(panel, "Open File"), Qt::LeftButton);
        QCOMPARE(sink.opened, QList<QUrl>({QUrl::fromLocalFile(output)}));
        // The window is reset behind the panel, which stays until closed.
        QCOMPARE(p.stack->currentIndex(), 0);
        // A reset checks High, while opening a file checks Medium, as openFile() verifies.
        QVERIFY(p.high->isChecked());
        QVERIFY(p.name->text().isEmpty() && p.output->text().isEmpty() && p.target->text().isEmpty());
        QVERIFY(panel->isVisible());
        // "Open Folder" shows the output in the file manager, and resets too.
        auto files = std::make_shared<FileManagerSink>();
        // This function keeps its own share of the sink, so the recorded paths can still be read
        // after the sink is taken out again.
        PXBase::CFileManager::setForTests(files);
        // "Open File" has already emptied the name. New text gives the second reset something to
        // clear.
        p.name->setText("typed");
        QTest::mouseClick(visibleButton(panel, "Open Folder"), Qt::LeftButton);
        // Taken out before the comparisons: a failing QCOMPARE returns from the test at once and
        // would leave the sink in place for later tests.
        PXBase::CFileManager::setForTests(nullptr);
        QCOMPARE(files->shown, QStringList({output}));
        QVERIFY(p.name->text().isEmpty());
        QTest::mouseClick(panel->findChild<QPushButton*>("close_button"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }

    // Runs the same window twice, first into the failure page and then, through Retry, to success.
    void failureThenRetry()
    {
        qputenv("FAKE_FFMPEG_MODE", "fail");
        CompWindow w;
        openShown(&w, m_in);
        QTest::mouseClick(parts(&w).ok, Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        QTRY_VERIFY_WITH_TIMEOUT(panel->CurrentPage() == CExportWidget::FailurePage, 20000);
        QCOMPARE(w.property("process").toBool(), false);
        // Changed between the two runs. Retry launches a new process, which inherits the new
        // value.
        qputenv("FAKE_FFMPEG_MODE", "ok");
        QTest::mouseClick(visibleButton(panel, "Retry"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel->CurrentPage() == CExportWidget::SuccessPage, 20000);
        // The name carries no number. The cancelled job removed its output, and the other
        // successful job wrote the _L name, so _M is still free.
        QCOMPARE(w.OutputPath(), m_dir.filePath("clip_Compress_M.mp4"));
        QVERIFY(QFileInfo::exists(w.OutputPath()));
    }
};

// Runs in the tree.
class tst_CompWindow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, across all tests and data rows, which lets one row reuse a
    // file that an earlier one made.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // An empty "file" stands for a path that does not exist, and an empty "name" for a file that
    // must not open.
    void openFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper-case suffix") << "CLIP.MP4" << "CLIP_Compress_M";
        QTest::newRow("mpg") << "old.mpg" << "old_Compress_M";
        // Only the part after the last dot is cut: "a.b.mp4" gives the stem "a.b", then the tag.
        QTest::newRow("last suffix only") << "a.b.mp4" << "a.b_Compress_M";
        QTest::newRow("not there") << "" << "";
        QTest::newRow("unsupported") << "notes.txt" << "";
    }

    void openFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QString path = file.isEmpty() ? m_dir.filePath("missing.mp4") : m_dir.filePath(file);
        if (!file.isEmpty())
            touch(path);
        CompWindow w;
        w.show();
        Parts p = parts(&w);
        // Only the unsupported file brings up a message, so only that row arms an answer. The
        // others get an empty string, which lets the check below also cover the missing file,
        // refused without a word.
        std::shared_ptr<QString> box = file == "notes.txt" ? answerNextBox() : std::make_shared<QString>();
        w.OpenTargetFile(path);
        if (name.isEmpty()) {
            QCOMPARE(p.stack->currentIndex(), 0);
            QVERIFY(w.InputPath().isEmpty());
            QCOMPARE(*box, file == "notes.txt" ? QString("Unsupported file format.") : QString());
            return;
        }
        QCOMPARE(p.stack->currentIndex(), 1);
        // The path is split for display: the name goes to the first edit, the folder to the
        // second. InputPath() keeps the whole.
        QCOMPARE(p.target->text(), file);
        QCOMPARE(p.output->text(), m_dir.path());
        QCOMPARE(p.name->text(), name);
        QCOMPARE(w.InputPath(), path);
        QVERIFY(p.medium->isChecked());
    }

    // The rows come from the shared helper and must offer the columns file, content and message
    // read below.
    void filesThatAreNoMediaAreRefused_data() { PxTest::addUnopenableFileRows(); }

    void filesThatAreNoMediaAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(file);
        QVERIFY(PxTest::writeUnopenableFile(path, content));
        CompWindow w;
        w.show();
        // Armed before the open, because the message is answered while OpenTargetFile() runs and
        // its text is compared right after.
        std::shared_ptr<QString> box = answerNextBox();
        w.OpenTargetFile(path);
        QCOMPARE(*box, message);
        QCOMPARE(parts(&w).stack->currentIndex(), 0);
        QVERIFY(w.InputPath().isEmpty());
    }

    // Sound alone under a video's name has no picture to compress: it is
    // refused on open, instead of a "success" that copies the sound into a
    // larger file.
    void soundAloneIsRefused()
    {
        const QString path = m_dir.filePath("interview.mp4");
        // Makes one second of a sine tone as AAC in an MP4 container, with no video stream.
        // -nostdin keeps ffmpeg from reading the terminal.
        QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i", "sine", "-t", "1",
                                               "-c:a", "aac", path})
                     .exitCode,
                 0);
        CompWindow w;
        w.show();
        std::shared_ptr<QString> box = answerNextBox();
        w.OpenTargetFile(path);
        QCOMPARE(*box, QString("This file has no video to compress."));
        QCOMPARE(parts(&w).stack->currentIndex(), 0);
        QVERIFY(w.InputPath().isEmpty());
    }

    // The disk fills while the real program writes (another program took
    // the room after the window's check): the user learns why, and no
    // partial file stays.
    void fullDiskFailsAndLeavesNoFile()
    {
        // Declared before the window, so it is destroyed after it.
        PxTest::ScopedTmpfs volume(8 * 1024 * 1024);
        if (!volume.ok())
            QSKIP("No tmpfs can be mounted here.");
        const QString in = m_dir.filePath("noise.mp4");
        // Noise compresses badly, so the job has plenty to write, while -crf 51, the coarsest
        // setting of 8-bit x264, holds the input down.
        QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                                               "testsrc2=size=640x360:rate=25", "-vf", "noise=alls=60:allf=t", "-t",
                                               "8", "-c:v", "libx264", "-preset", "ultrafast", "-crf", "51", in})
                     .exitCode,
                 0);
        CompWindow w;
        openShown(&w, in);
        Parts p = parts(&w);
        // Set after opening, since opening a file fills in the input's own folder.
        p.output->setText(volume.path());
        QTest::mouseClick(p.ok, Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        // A compressor exists, so the window's checks have passed. Only now may the volume be
        // filled; doing so earlier would test the refusal instead.
        QVERIFY(panel && w.Compressor());
        QFile filler(volume.path() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'f');
        // Writes 64 KiB blocks until one fails. The flush is needed because QFile buffers: without
        // it a write could succeed although the volume is already full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QTRY_COMPARE_WITH_TIMEOUT(panel->CurrentPage(), int(CExportWidget::FailurePage), 60000);
        QCOMPARE(panel->FailureMessage(),
                 QString("Compression failed, please try again.\nThere is no space left on the disk."));
        // The filler is the only file left, so neither the work file nor a finished output
        // remains.
        QCOMPARE(PxTest::allFilesIn(volume.path()), QStringList{"filler"});
        saveShot(&w, "compressor-failed-no-space");
    }

    // The room asked for is what the chosen level writes, not the input's
    // size: a job that fits starts on a volume smaller than its input and
    // runs to its end; a volume without room for it is refused with both
    // figures.
    void spaceIsAskedForWhatTheLevelWrites_data()
    {
        // 3 MiB is too little for the job to start. 8 MiB is enough, though still less than the
        // input, so a check against the input's size would wrongly refuse the second row.
        QTest::addColumn<qint64>("volumeBytes");
        QTest::addColumn<bool>("starts");
        QTest::newRow("less than the spare") << qint64(3 * 1024 * 1024) << false;
        QTest::newRow("smaller than the input") << qint64(8 * 1024 * 1024) << true;
    }

    void spaceIsAskedForWhatTheLevelWrites()
    {
        QFETCH(qint64, volumeBytes);
        QFETCH(bool, starts);
        PxTest::ScopedTmpfs volume(volumeBytes);
        if (!volume.ok())
            QSKIP(qPrintable("No tmpfs can be mounted here: " + volume.error()));
        // A picture kept without loss: many times what High makes of it.
        const QString in = m_dir.filePath("lossless.mkv");
        // The first row makes the clip and the second reuses it, as the folder outlives both. -qp
        // 0 is x264's lossless mode.
        if (!QFile::exists(in))
            QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                                                   "testsrc2=size=1280x720:rate=25", "-t", "6", "-c:v", "libx264",
                                                   "-preset", "ultrafast", "-qp", "0", in})
                         .exitCode,
                     0);
        // Guards the premise of the second row: the input has to be larger than the 8 MiB volume.
        // On failure the real size is printed.
        QVERIFY2(QFileInfo(in).size() > 8 * 1024 * 1024, qPrintable(QString::number(QFileInfo(in).size())));
        CompWindow w;
        openShown(&w, in);
        Parts p = parts(&w);
        p.high->click();
        p.output->setText(volume.path());
        // Armed in both rows: the refused one reads its message here, and the other checks at the
        // end that none came.
        std::shared_ptr<QString> box = answerNextBox();
        QTest::mouseClick(p.ok, Qt::LeftButton);
        if (!starts) {
            QVERIFY2(box->startsWith("There is not enough space available on the disk.\nThe file needs about "),
                     qPrintable(*box));
            // A refusal comes before any compressor is made.
            QVERIFY(!w.Compressor());
            return;
        }
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel && w.Compressor());
        QTRY_COMPARE_WITH_TIMEOUT(panel->CurrentPage(), int(CExportWidget::SuccessPage), 120000);
        QVERIFY(box->isEmpty());
        QCOMPARE(PxTest::allFilesIn(volume.path()), QStringList{"lossless_Compress_H.mkv"});
        // Compares the length with the six seconds of the input, so an output cut short does not
        // pass as a success.
        const double seconds = PxTest::probeDuration(PxTest::probe(volume.filePath("lossless_Compress_H.mkv")));
        QVERIFY2(qAbs(seconds - 6.0) < 0.5, qPrintable(QString::number(seconds)));
    }

    // The stem has 240 bytes in UTF-8. With "_Compress_M" (11) and ".mp4" (4) it comes to exactly
    // 255, the usual limit for a file name, but a number such as "(99)" would make 259. At least
    // two characters have to go: 78 of them give 234 + 11 + 8 = 253.
    void longNamesAreShortenedToFit()
    {
        // 80 three-byte characters: 240 bytes before the tag and suffix.
        const QString stem = QString(80, QChar(0x8def));
        const QString path = m_dir.filePath(stem + ".mp4");
        touch(path);
        CompWindow w;
        openShown(&w, path);
        const QString name = parts(&w).name->text();
        QVERIFY(name.endsWith("_Compress_M"));
        // What stands before the tag has to be the beginning of the stem, so it was cut at its end
        // and no character was split.
        QVERIFY(stem.startsWith(name.left(name.size() - kCompressTagLength)));
        // Counted in UTF-8 bytes, not characters, because the file system's limit is in bytes.
        QVERIFY2((name + "(99).mp4").toUtf8().size() <= 255, qPrintable(QString::number(name.toUtf8().size())));
        // The real program writes it.
        QTest::mouseClick(parts(&w).ok, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.ExportWidget()->CurrentPage(), int(CExportWidget::SuccessPage), 60000);
        QVERIFY(QFile::exists(m_dir.filePath(name + ".mp4")));
    }

    void dropsOnTheDropPageOnly()
    {
        const QString first = m_dir.filePath("first.mov");
        const QString second = m_dir.filePath("second.mkv");
        touch(first);
        touch(second);
        CompWindow w;
        w.show();
        // Sends the two events of a drop straight to the window, without a real drag. The mime
        // data is only pointed to by the events, so it has to live until both are delivered. A
        // failing QVERIFY in here leaves only the lambda, not the test.
        const auto drop = [&w](const QString& path) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &dropped);
        };
        drop(first);
        QCOMPARE(w.InputPath(), first);
        QCOMPARE(parts(&w).stack->currentIndex(), 1);
        // The enter event is accepted on the settings page too; it is the drop itself that changes
        // nothing there.
        drop(second);
        QCOMPARE(w.InputPath(), first);
        QCOMPARE(parts(&w).name->text(), QString("first_Compress_M"));
    }

    // A level replaces the tag the window has added and leaves a name of the user's own alone.
    void levelsRetagTheName()
    {
        const QString path = m_dir.filePath("clip.mp4");
        CompWindow w;
        openShown(&w, path);
        Parts p = parts(&w);
        p.high->click();
        QCOMPARE(p.name->text(), QString("clip_Compress_H"));
        // Contains "_compress_" in lower case and away from the end, so a loose search for the tag
        // would damage it.
        p.name->setText("my_compress_video");
        p.low->click();
        QCOMPARE(p.name->text(), QString("my_compress_video"));
    }

    void badNamesStartNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        // Blanks and line breaks alone count as empty.
        QTest::newRow("empty") << "  \n " << "The input field cannot be empty";
        QTest::newRow("slash") << "a/b"
                               << "The name cannot contain the following characters: \\ / : * ? \" < > |";
    }

    void badNamesStartNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        const QString path = m_dir.filePath("clip.mp4");
        CompWindow w;
        openShown(&w, path);
        Parts p = parts(&w);
        p.name->setText(name);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QCOMPARE(p.tip->text(), tip);
        QCOMPARE(p.name->property("error").toBool(), true);
        // The name is checked before anything is made: neither a compressor nor a panel exists
        // after the click.
        QVERIFY(!w.Compressor() && !w.ExportWidget());
        // A good name clears the error.
        p.name->setText("fine");
        // CheckFileName() both judges and shows: it returns true and clears the tip and the
        // "error" property.
        QVERIFY(w.CheckFileName());
        QVERIFY(p.tip->text().isEmpty());
        QCOMPARE(p.name->property("error").toBool(), false);
    }

    void folderNotWritable()
    {
        const QString path = m_dir.filePath("clip.mp4");
        CompWindow w;
        openShown(&w, path);
        Parts p = parts(&w);
        // A folder that exists but in which not even root can create files, so the result does not
        // depend on who runs the tests.
        p.output->setText("/proc");
        std::shared_ptr<QString> box = answerNextBox();
        // Called directly instead of through the button, because its return value tells whether a
        // job was started.
        QVERIFY(!w.StartCompressVideo());
        QVERIFY(box->startsWith("You don't have permission to save in this location."));
        QCOMPARE(w.property("process").toBool(), false);
        QVERIFY(!w.Compressor());
    }

    void missingProgramShowsTheFailurePage()
    {
        CompWindow w;
        openShown(&w, m_dir.filePath("clip.mp4"));
        clickWithoutFFmpeg(parts(&w).ok);
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel && panel->isVisible());
        // Compared without waiting: a program that cannot be started leads to the failure page
        // within the click.
        QCOMPARE(panel->CurrentPage(), int(CExportWidget::FailurePage));
        QCOMPARE(w.property("process").toBool(), false);
        // The compressor object exists although nothing ran, and it has to count as finished, or
        // the window would seem busy.
        QVERIFY(w.Compressor()->IsCompressFinished());
        // The failure page's Cancel only hides the panel.
        QTest::mouseClick(visibleButton(panel, "Cancel"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(parts(&w).stack->currentIndex(), 1);
    }

    void entryOpensAndReportsTheEndOnce()
    {
        const QString path = m_dir.filePath("clip.mp4");
        touch(path);
        QList<int> ends;
        // The callback gets an id when the window ends. The index -1 names no screen.
        QPointer<CompWindow> w = PXCompressor::OpenCompressor(
            QIcon(), path, {{"output_path", m_dir.path()}}, [&ends](int id) { ends << id; }, -1);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        // An index out of range means the first screen.
        const QRect screen = QGuiApplication::screens().first()->geometry();
        // Centred for a height of 524: on a 1920 x 1080 screen the corner would be at 640, 278.
        QCOMPARE(w->frameGeometry().topLeft(),
                 screen.topLeft() + QPoint((screen.width() - 640) / 2, (screen.height() - 524) / 2));
        QCOMPARE(w->size(), QSize(640, 524));
        // The window grows by one pixel after it is shown, so the final size has to be waited for.
        QTRY_COMPARE(w->size(), QSize(640, 525));
        QCOMPARE(parts(w).stack->currentIndex(), 1);
        QCOMPARE(w->property("process").toBool(), false);
        w->close();
        QTRY_VERIFY(w.isNull());
        // The whole list is compared, so a second report would fail as well as a missing one.
        QCOMPARE(ends, QList<int>({60302}));

        // Without a callback and without a file.
        w = PXCompressor::OpenCompressor(QIcon(), QString(), {}, nullptr, 7);
        QCOMPARE(parts(w).stack->currentIndex(), 0);
        w->close();
        QTRY_VERIFY(w.isNull());
    }

    // Where the user sees them, as the X server has them: the window in the
    // middle of its screen once its size has settled, the folder picker in
    // the middle of the window.
    void windowAndFolderPickerSitWhereTheyBelong()
    {
        const QString path = m_dir.filePath("placed.mp4");
        touch(path);
        QPointer<CompWindow> w = PXCompressor::OpenCompressor(QIcon(), path, {{"output_path", m_dir.path()}}, nullptr, 0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The position is judged only at the final size, as the centre moves with it.
        QTRY_COMPARE(w->size(), QSize(640, 525));
        const QPoint middle = QGuiApplication::screens().first()->geometry().center();
        // Allows four pixels in all, across and down together, for halves lost in rounding.
        auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 4; };
        QTRY_VERIFY2_WITH_TIMEOUT(near(PxTest::windowOnServer(w->winId()).center(), middle),
                                  qPrintable(QString("window at %1,%2").arg(PxTest::windowOnServer(w->winId()).x())
                                                 .arg(PxTest::windowOnServer(w->winId()).y())), 20000);
        QRect picker;
        // Queued before the click, because browse->click() stays in the dialog's own event loop
        // until it closes. The lambda runs inside that loop, notes where the picker is and rejects
        // it, which lets the click return.
        QTimer::singleShot(0, [&picker]() {
            QWidget* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 20000);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // The server may not know the dialog's place yet, so it is asked until the rectangle
            // is not null.
            QTRY_VERIFY_WITH_TIMEOUT(!(picker = PxTest::windowOnServer(dialog->winId())).isNull(), 20000);
            static_cast<QFileDialog*>(dialog)->reject();
        });
        // The button is told apart by its tooltip alone.
        QPushButton* browse = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->toolTip() == "Browse")
                browse = b;
        QVERIFY(browse);
        browse->click();
        const QPoint owner = PxTest::windowOnServer(w->winId()).center();
        // The picker may wear the manager's frame, which Qt leaves room for.
        QVERIFY2((picker.center() - owner).manhattanLength() <= 60,
                 qPrintable(QString("picker at %1,%2 %3x%4, window centre %5,%6").arg(picker.x()).arg(picker.y())
                                .arg(picker.width()).arg(picker.height()).arg(owner.x()).arg(owner.y())));
        w->close();
        QTRY_VERIFY(w.isNull());
    }

    void gallery_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
    }

    void gallery()
    {
        QFETCH(QString, language);
        // Set before the window is built, so its texts are made in that language, and destroyed
        // after it.
        LanguageGuard guard(language);
        const QString suffix = QStringLiteral("_") + language;
        CompWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.findChild<QLabel*>("label_title")->text(),
                 language == "German" ? QString("Videokompressor") : QString("Video Compressor"));
        saveShot(&w, "compressor_drop" + suffix);
        openShown(&w, m_dir.filePath("Holiday in the mountains.mp4"));
        saveShot(&w, "compressor_settings" + suffix);
        // The colon is one of the forbidden characters, so the next picture shows the error. This
        // comes after the settings picture, which needs a good name.
        parts(&w).name->setText("a:b");
        w.CheckFileName();
        saveShot(&w, "compressor_name_error" + suffix);
        savePanelShots(&w, "compressor", suffix, 42);
    }

    void againstTheStandIn()
    {
        // Empty means that the other class passed; otherwise the text becomes this test's failure
        // message.
        const QByteArray failures = PxTest::failuresBesideFakeFFmpeg();
        QVERIFY2(failures.isEmpty(), failures.constData());
    }
};

int main(int argc, char** argv)
{
    // Comes before the application object, so that nothing read while it starts comes from the
    // user's own data.
    isolateUserData();
    PXApplication app(argc, argv);
    // The skin has to be in place before the tests make their windows, which are measured and
    // photographed.
    app.InitSkin();
    return PxTest::execBesideOrInTree<FakeCompWindow, tst_CompWindow>(argc, argv);
}

#include "tst_compwindow.moc"
