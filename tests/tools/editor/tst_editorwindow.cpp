// The editor window on the test session's X server with real clips, the
// real player (sound to SDL's disk driver) and the real ffmpeg program. The
// window's questions (save path, free space, messages) are answered here.
#include "EditorTestClips.h"
#include "PxCraftedMedia.h"
#include "PxTestDisk.h"
#include "PxChildProcess.h"
#include "common/TimeText.h"
#include "PxTestEnv.h"
#include "entry/PXEditor.h"
#include "PXMessageBox.h"
#include "panel/CExportWidget.h"
#include "panel/CTipWidget.h"
#include "job/VideoEditor.h"
#include "player/VideoPlayer.h"
#include "slider/DoubleHandleSlider.h"
#include "view/RenderView.h"
#include "view/WaterFrame.h"
#include "SelectFrame.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace {

// Replaces five virtual calls of MainWindow with plain fields. A test sets the answers before it
// triggers an action and reads the recorded texts and arguments afterwards, so no dialog waits for
// a user.
class AnsweredWindow : public MainWindow
{
public:
    QString savePath;
    // 2^50 bytes, so the free-space question is answered with plenty unless a test lowers it. The
    // cast comes before the shift because 1 << 50 would overflow an int.
    qint64 freeBytes = qint64(1) << 50;
    int saveAnswer = 2;
    QStringList messages;
    QStringList popups;

protected:
    // Keeps what the window proposed before answering with savePath;
    // full_volume_refuses_the_export compares both recorded values.
    QString ChooseSavePath(const QString& proposed, const QString& filter) override
    {
        proposedName = proposed;
        saveFilter = filter;
        return savePath;
    }
    qint64 FreeBytesFor(const QString& folder) override
    {
        askedFolder = folder;
        return freeBytes;
    }
    void ShowMessage(const QString& text) override { messages << text; }
    void PopupMessage(const QString& text) override { popups << text; }
    int AskSaveChanges() override { return saveAnswer; }

public:
    QString proposedName;
    QString saveFilter;
    QString askedFolder;
};

// The visible push button below root with that text, or null.
QPushButton* visibleButton(QWidget* root, const QString& text)
{
    // The search goes through all descendants. isVisible() is false for a button on a hidden page,
    // so equal texts on other pages are passed over. The text must match exactly, case included:
    // callers ask for "Yes" but "NO".
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == text)
            return b;
    return nullptr;
}

// Joins the QSS files in the resources into one application style sheet. For each of the four
// names the single file comes first, then the files of the folder of that name, sorted by name.
// The order matters: of two equally specific rules the later one wins.
QString skinStyleSheet()
{
    QString sheet;
    auto append = [&sheet](const QString& path) {
        QFile file(path);
        // A file that does not open adds nothing, so a name may have a folder only.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream in(&file);
        in.setCodec("UTF-8");
        // Moves the picture paths to where the resources hold them: url(:/a.png) becomes
        // url(:/res/skin/resoures/a.png).
        sheet += in.readAll().replace("url(:/", "url(:/res/skin/resoures/");
    };
    for (const char* name : {"head", "core", "common", "main"}) {
        append(QString(":/res/skin/qss/%1.qss").arg(name));
        // For a name without a folder the list is empty and the inner loop does nothing.
        // entryList() gives bare file names, hence filePath() below.
        const QDir features(QString(":/res/skin/qss/%1").arg(name), "*.qss", QDir::Name, QDir::Files);
        for (const QString& f : features.entryList())
            append(features.filePath(f));
    }
    return sheet;
}

} // namespace

// Qt Test runs the private slots in the order declared: initTestCase once, then each test with
// cleanup after every test or data row. A slot ending in _data supplies the rows for the test it
// is named after. Tests share m_dir, so a file left by one is seen by the later ones; big.mkv is
// reused that way.
class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void entry_centres_reports_once_and_keeps_the_home_page();
    void unsupported_file_is_refused_with_a_message();
    void drop_opens_a_clip_on_the_home_page_only();
    void sub_second_range_is_refused();
    void full_volume_refuses_the_export();
    void cancel_removes_the_output();
    void export_that_finishes_behind_the_prompt_is_reported_finished_data();
    void export_that_finishes_behind_the_prompt_is_reported_finished();
    void prompt_holds_the_export_over_an_older_file();
    void failed_export_names_its_cause_and_leaves_no_file_data();
    void failed_export_names_its_cause_and_leaves_no_file();
    void files_that_are_no_media_are_refused_data();
    void files_that_are_no_media_are_refused();
    void export_with_a_blank_out_area_and_gallery();
    void volume_slider_mutes_and_unmutes();
    void closing_with_changes_asks_to_save();
    void screenshot_is_saved_with_a_tip();
    void reopening_a_playing_file_settles();
    void released_trim_handle_shows_its_own_frame();
    void click_on_the_timeline_seeks_and_reads_the_pictures_second();

private:
    std::unique_ptr<AnsweredWindow> openWindow(const QString& clip);
    void setRange(AnsweredWindow* w, qint64 start, qint64 end);
    void saveShot(QWidget* w, const QString& name);

    // Holds the clips, exports, screenshots and the sound dump, and is removed with the test
    // object.
    QTemporaryDir m_dir;
    // The six-second 640 x 360 clip most tests open; the durations, ranges and picture sizes they
    // expect rest on these numbers.
    QString m_clip;
    // Lies outside m_dir, so the pictures outlast the run.
    QString m_gallery;
};

void TestEditorWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both variables must be set before a player opens its sound device, since SDL reads them
    // then. The disk driver writes the samples to the named file, so no sound card is needed.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_dir.filePath("sdl-out.raw").toLocal8Bit());
    qApp->setStyleSheet(skinStyleSheet());
    m_clip = m_dir.filePath("clip.mp4");
    QVERIFY(EditorTest::makeClip(m_clip, 640, 360, 6.0, true));
    m_gallery = QDir(PX_TREE_DIR).absoluteFilePath("../gallery");
    QDir().mkpath(m_gallery);
}

// Mute and volume are static members of VideoPlayer and outlive each window. Without the reset,
// the 40 left by the volume test would be the starting volume of the next window.
void TestEditorWindow::cleanup()
{
    VideoPlayer::mIsMute = false;
    VideoPlayer::mVolume = 1.0f;
}

// The wait runs the event loop, so pending layout and painting are done before the grab. The
// pictures are for looking at; no test compares them.
void TestEditorWindow::saveShot(QWidget* w, const QString& name)
{
    QTest::qWait(300);
    w->grab().save(QDir(m_gallery).filePath(name));
}

// Returns a shown window, with the clip loaded and paused if one is given, or null on a time-out.
// It reports by return value because QVERIFY contains a bare return and cannot be used in a
// function that returns something; callers check the pointer.
std::unique_ptr<AnsweredWindow> TestEditorWindow::openWindow(const QString& clip)
{
    auto w = std::make_unique<AnsweredWindow>();
    // The unique_ptr owns the window. With the attribute set, close() would delete it as well, and
    // a test could not show it again after closing.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->SetVariantMap({{"output_path", m_dir.path()}});
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    if (!clip.isEmpty()) {
        w->OpenTargetFile(clip);
        // Open, then the first picture at the range start.
        if (!QTest::qWaitFor([&]() { return w->Player()->state() == Paused && w->Ui().button_play->isEnabled(); }, 20000))
            return nullptr;
    }
    return w;
}

// Sets the export range in microseconds: 1200000 and 4600000 mean 1.2 s and 4.6 s. SetSliderMinMax
// takes a value but no handle, so each call is put between a press and a release on the handle it
// is meant for. sendEvent delivers at once, so the range is in place on return.
void TestEditorWindow::setRange(AnsweredWindow* w, qint64 start, qint64 end)
{
    DoubleHandleSlider* slider = w->Ui().slider_range;
    for (auto [name, value] : {std::make_pair("label_min", start), std::make_pair("label_max", end)}) {
        QLabel* handle = slider->findChild<QLabel*>(name);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        slider->SetSliderMinMax(value);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
    }
    slider->update();
}

void TestEditorWindow::entry_centres_reports_once_and_keeps_the_home_page()
{
    QList<int> closed;
    // The file named here does not exist; the window must still open and stay on page 0.
    QPointer<MainWindow> w = PXEditor::OpenEditor(QIcon(), m_dir.filePath("missing.mp4"), {{"output_path", m_dir.path()}},
                                                  [&closed](int id) { closed << id; }, -1);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    QCOMPARE(w->Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(w->property("process").toBool(), false);
    QTest::qWait(100);
    // The window is expected in the middle of the first screen; the 20 pixels leave room for frame
    // and rounding.
    const QRect screen = QGuiApplication::screens().first()->geometry();
    QVERIFY2(qAbs(w->frameGeometry().center().x() - screen.center().x()) < 20,
             qPrintable(QString::number(w->frameGeometry().center().x())));
    // 800 x 590, or taller where the home page's fonts need it.
    QCOMPARE(w->width(), 800);
    QVERIFY(w->height() >= 590);
    saveShot(w, "editor-home.png");
    QVERIFY(w->close());
    // This window was not made by openWindow and deletes itself on closing. That can take a turn
    // of the event loop, hence the retry; the QPointer turns null when the object is gone.
    QTRY_VERIFY(w.isNull());
    // Comparing the whole list checks the id and also that the callback ran just once.
    QCOMPARE(closed, QList<int>{60301});

    // An empty callback is allowed.
    QPointer<MainWindow> second = PXEditor::OpenEditor(QIcon(), QString(), {}, {}, 99);
    QVERIFY(second);
    QVERIFY(second->close());
    QTRY_VERIFY(second.isNull());
    // Still one entry: closing the second window did not reach the first one's callback.
    QCOMPARE(closed.size(), 1);
}

void TestEditorWindow::unsupported_file_is_refused_with_a_message()
{
    const QString notes = m_dir.filePath("notes.txt");
    QFile f(notes);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("notes");
    // Closed before the window opens it, so the text is on disk and the refusal is about a real,
    // readable file.
    f.close();
    auto w = openWindow(QString());
    QVERIFY(w);
    w->OpenTargetFile(notes);
    QCOMPARE(w->messages, QStringList{"Unsupported file format."});
    QVERIFY(w->FilePath().isEmpty());
    QCOMPARE(w->Ui().stackedWidget->currentIndex(), 0);
}

void TestEditorWindow::drop_opens_a_clip_on_the_home_page_only()
{
    auto w = openWindow(QString());
    QVERIFY(w);
    // Sends the enter event and then the drop straight to the window, and returns whether the
    // enter event was accepted. The drop is sent even after a refusal, so the drop handler is
    // tested on its own too. The mime data can live on the stack because sendEvent returns only
    // after delivery.
    auto dropFile = [&](const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &drop);
        return accepted;
    };
    QVERIFY(dropFile(m_clip));
    QCOMPARE(w->FilePath(), m_clip);
    // FilePath() is set at once, but the change to the player page comes later, so it is waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(w->Ui().stackedWidget->currentIndex(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w->Player()->state() == Paused && w->Ui().button_play->isEnabled(), 20000);
    QVERIFY(w->Ui().button_shot->isVisible());

    const QString other = m_dir.filePath("other.mkv");
    // A real clip, so that the unchanged FilePath() below is due to the page the window is on and
    // not to a bad file.
    QVERIFY(EditorTest::makeClip(other, 320, 240, 1.0, false));
    dropFile(other);
    QCOMPARE(w->FilePath(), m_clip);
}

void TestEditorWindow::sub_second_range_is_refused()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    // A path is ready, so the refusal cannot come from an unanswered save question.
    w->savePath = m_dir.filePath("never.mp4");
    // 1.2 s rounds up to 2 s and 1.8 s down to 1 s, so no whole second is left.
    setRange(w.get(), 1200000, 1800000);
    w->Ui().button_ok->click();
    QCOMPARE(w->messages, QStringList{"The range to export must span at least one whole second."});
    QVERIFY(!w->Editor());
    QCOMPARE(w->property("process").toBool(), false);

    // 1.2 s to 2.8 s keeps the whole second 2 to 2: still nothing to export.
    setRange(w.get(), 1200000, 2800000);
    w->Ui().button_ok->click();
    QCOMPARE(w->messages.size(), 2);
}

void TestEditorWindow::full_volume_refuses_the_export()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    const QString out = m_dir.filePath("out/full.mp4");
    // A folder other than the window's output_path, so that askedFolder below shows which of the
    // two was asked about.
    QDir().mkpath(m_dir.filePath("out"));
    w->savePath = out;
    // The whole clip is exported: its size and room for the index.
    w->freeBytes = QFileInfo(m_clip).size();
    w->Ui().button_ok->click();
    QCOMPARE(w->messages.size(), 1);
    // Only the start is compared, since the size that follows depends on the encoded clip.
    QVERIFY2(w->messages.first().startsWith("There is not enough space available on the disk.\nThe file needs about "),
             qPrintable(w->messages.first()));
    // The output's own volume is asked, not the root.
    QCOMPARE(w->askedFolder, m_dir.filePath("out"));
    QCOMPARE(w->proposedName, m_dir.filePath("Edit_clip.mp4"));
    QCOMPARE(w->saveFilter, QString("Export File (*.mp4)"));
    QVERIFY(!w->Editor());
    QVERIFY(!QFile::exists(out));
}

void TestEditorWindow::cancel_removes_the_output()
{
    const QString big = m_dir.filePath("big.mkv");
    // 20 s at 30 frames a second are 600 Full HD frames in a lossless codec, enough work for the
    // export to be still running when it is cancelled.
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "20", "-c:v", "ffv1", big}));
    auto w = openWindow(big);
    QVERIFY(w);
    const QString out = m_dir.filePath("cancelled.mkv");
    w->savePath = out;
    w->Ui().button_ok->click();
    QVERIFY(w->Editor());
    QCOMPARE(w->property("process").toBool(), true);
    QVERIFY(!w->isCloseBtnEnabled());
    // The export writes to a work file beside the output. Waiting until it holds bytes makes sure
    // the cancel meets a program that is already writing.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(PxTest::workFileBeside(out)).size() > 0, 30000);

    // Closing while it runs is refused.
    QVERIFY(!w->close());
    QCOMPARE(w->popups, QStringList{"Please stop your current process first!"});

    CExportWidget* panel = w->ExportWidget();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->CurrentPage(), int(CExportWidget::PageProgress));
    // Emits the panel's own signal in place of a click on "Yes", so the confirm page is never
    // opened here. The next test but one goes through the real buttons.
    Q_EMIT panel->SignalClickedYes();
    QTRY_VERIFY_WITH_TIMEOUT(w->Editor()->IsEditFinished(), 30000);
    // An empty path means no work file is left; the check after it covers the output's final name.
    QTRY_VERIFY(PxTest::workFileBeside(out).isEmpty());
    QVERIFY(!QFile::exists(out));
    QTRY_COMPARE(w->property("process").toBool(), false);
    QVERIFY(!panel->isVisible());
    QVERIFY(w->isCloseBtnEnabled());
}

void TestEditorWindow::export_that_finishes_behind_the_prompt_is_reported_finished_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("then Yes") << true;
    QTest::newRow("then NO") << false;
}

// The user asks to stop just as the export ends, before the window hears of
// it: the question keeps its place under the pointer until it is answered,
// then the window says the file is complete, whatever the answer.
void TestEditorWindow::export_that_finishes_behind_the_prompt_is_reported_finished()
{
    QFETCH(bool, yes);
    auto w = openWindow(m_clip);
    QVERIFY(w);
    const QString out = m_dir.filePath(yes ? "finished-behind-yes.mp4" : "finished-behind-no.mp4");
    w->savePath = out;
    w->Ui().button_ok->click();
    QVERIFY(w->Editor());
    CExportWidget* panel = w->ExportWidget();
    QPushButton* cancel = nullptr;
    // More than one page may hold a button of this name; only the one on the page now shown can be
    // the user's.
    for (QPushButton* b : panel->findChildren<QPushButton*>("button_cancel"))
        if (b->isVisible())
            cancel = b;
    QVERIFY(cancel);
    // "Cancel" at the moment the program ends.
    connect(w->Editor(), &VideoEditor::SignalEditFinished, cancel, [cancel]() { cancel->click(); },
            Qt::DirectConnection);
    QTRY_COMPARE_WITH_TIMEOUT(w->property("process").toBool(), false, 60000);
    // The export is over, yet the confirm page is still up: the result page must wait for the
    // answer.
    QCOMPARE(panel->CurrentPage(), int(CExportWidget::PageConfirm));
    QVERIFY(QFile::exists(out));
    QPushButton* answer = visibleButton(panel, yes ? "Yes" : "NO");
    QVERIFY(answer);
    QTest::mouseClick(answer, Qt::LeftButton);
    QTRY_COMPARE(panel->CurrentPage(), int(CExportWidget::PageSuccess));
    QVERIFY(panel->isVisible());
    QVERIFY(QFile::exists(out));
    // The whole six-second clip was exported; more than 5 s shows that the file is complete and
    // readable.
    QVERIFY(PxTest::probeDuration(PxTest::probe(out)) > 5.0);
}

// While "Are you sure to terminate the export process?" is open the export
// is held and writes nothing; "NO" lets it go on, "Yes" stops it. An older
// file of the output's name outlives the stopped export.
void TestEditorWindow::prompt_holds_the_export_over_an_older_file()
{
    const QString big = m_dir.filePath("big.mkv");
    // Left over from cancel_removes_the_output in a full run; made here when this test runs alone.
    if (!QFile::exists(big))
        QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "20", "-c:v",
                                    "ffv1", big}));
    auto w = openWindow(big);
    QVERIFY(w);
    QVERIFY(w->Ui().videoView->AddWaterMarkerFrame());
    const QString out = m_dir.filePath("Edit_big.mkv");
    // Stands under the very name the export is to get, with content that can be told from any
    // video.
    QFile older(out);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("an earlier export");
    older.close();
    w->savePath = out;
    w->Ui().button_ok->click();
    QVERIFY(w->Editor());
    const QString work = PxTest::workFileBeside(out);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work).size() > 0, 30000);
    CExportWidget* panel = w->ExportWidget();
    // The first round answers "NO" and checks that writing goes on. The second stops with the
    // prompt still open, so that "Yes" below meets a held export.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(visibleButton(panel, "Cancel"), Qt::LeftButton);
        QCOMPARE(panel->CurrentPage(), int(CExportWidget::PageConfirm));
        // 'T' is the Linux state letter of a stopped process. The stop takes effect a little after
        // the click, hence the retry, and the size is read only once it has.
        QTRY_COMPARE_WITH_TIMEOUT(PxTest::childProcessState("ffmpeg"), 'T', 10000);
        const qint64 size = QFileInfo(work).size();
        QTest::qWait(1500);
        QCOMPARE(QFileInfo(work).size(), size);
        QCOMPARE(w->property("process").toBool(), true);
        if (round == 0) {
            QTest::mouseClick(visibleButton(panel, "NO"), Qt::LeftButton);
            QCOMPARE(panel->CurrentPage(), int(CExportWidget::PageProgress));
            // Growth past the size measured during the hold proves that the program was resumed.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work).size() > size, 30000);
        }
    }
    QTest::mouseClick(visibleButton(panel, "Yes"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Editor()->IsEditFinished(), 30000);
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(!QFile::exists(work));
    QVERIFY(older.open(QIODevice::ReadOnly));
    // The finished export would have replaced this file, but a stopped one must leave its bytes as
    // they were.
    QCOMPARE(older.readAll(), QByteArray("an earlier export"));
    // No state letter: no ffmpeg child is left, not even a stopped one.
    QCOMPARE(PxTest::childProcessState("ffmpeg"), char(0));
}

void TestEditorWindow::failed_export_names_its_cause_and_leaves_no_file_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("cause");
    // In both rows the export starts and fails while running; the cause is the second line of the
    // message the panel shows.
    QTest::newRow("disk fills") << false << "There is no space left on the disk.";
    QTest::newRow("read-only folder") << true << "The folder cannot be written to.";
}

void TestEditorWindow::failed_export_names_its_cause_and_leaves_no_file()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, cause);
    // Smaller than the export of the clip (the room asked for up front is
    // answered by the test).
    PxTest::ScopedTmpfs volume(64 * 1024, readOnly ? PxTest::ScopedTmpfs::Access::ReadOnly
                                                   : PxTest::ScopedTmpfs::Access::ReadWrite);
    // Mounting needs rights that not every machine gives, so the row is skipped there and does not
    // fail.
    if (!volume.ok())
        QSKIP("No tmpfs can be mounted here.");
    // Declared after volume and so destroyed before it: the window is gone when the file system is
    // given up.
    auto w = openWindow(m_clip);
    QVERIFY(w);
    w->savePath = volume.path() + "/out.mp4";
    w->Ui().button_ok->click();
    QVERIFY(w->Editor());
    CExportWidget* panel = w->ExportWidget();
    QTRY_COMPARE_WITH_TIMEOUT(panel->CurrentPage(), int(CExportWidget::PageFailed), 60000);
    QCOMPARE(panel->FailureMessage(), "Failed to export, please try again.\n" + cause);
    QVERIFY(QDir(volume.path()).entryList(QDir::Files).isEmpty());
}

void TestEditorWindow::files_that_are_no_media_are_refused_data()
{
    // The rows must fill the columns file, content and message, which the test below fetches by
    // name and type.
    PxTest::addUnopenableFileRows();
}

void TestEditorWindow::files_that_are_no_media_are_refused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(file);
    QVERIFY(PxTest::writeUnopenableFile(path, content));
    auto w = openWindow(QString());
    QVERIFY(w);
    w->OpenTargetFile(path);
    // Comparing the whole list also rules out a second message for the same file.
    QCOMPARE(w->messages, QStringList{message});
    QVERIFY(w->FilePath().isEmpty());
    QCOMPARE(w->Ui().stackedWidget->currentIndex(), 0);
}

void TestEditorWindow::export_with_a_blank_out_area_and_gallery()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    setRange(w.get(), 1200000, 4600000);
    // The picture's size must be known before a blank-out frame is laid over it.
    QTRY_VERIFY(!w->Ui().videoView->VideoSize().isEmpty());
    QVERIFY(w->Ui().videoView->AddWaterMarkerFrame());
    saveShot(w.get(), "editor-player.png");
    const QList<QVariant> areas = w->Ui().videoView->GetWaterMarkerRects();
    QCOMPARE(areas.size(), 1);
    QVERIFY(areas.first().toRect().width() > 100);

    const QString out = m_dir.filePath("exported.mp4");
    w->savePath = out;
    w->Ui().button_ok->click();
    QVERIFY(w->Editor());
    saveShot(w.get(), "editor-export-progress.png");
    QTRY_COMPARE_WITH_TIMEOUT(w->ExportWidget()->CurrentPage(), int(CExportWidget::PageSuccess), 60000);
    QCOMPARE(w->property("process").toBool(), false);
    QVERIFY(!w->IsModified());
    saveShot(w.get(), "editor-export-done.png");
    // 1.2 s rounds up to 2 s, 4.6 s down to 4 s.
    QVERIFY(qAbs(PxTest::probeDuration(PxTest::probe(out)) - 2.0) < 0.3);

    // The same window in German.
    QTranslator german;
    QVERIFY(german.load(":/res/conf/qm/editor/German.qm"));
    // Installing a translator sends language-change events to the widgets, so the new texts are
    // waited for. It must stay alive while installed; it is removed again before the end of the
    // test.
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(w->Ui().button_ok->text(), QString("Exportieren"));
    // The blank-out frame put up in English follows.
    QTRY_COMPARE(w->Ui().videoView->waterFrame()->Frames().first()->m_strText,
                 QObject::tr("Overlay onto the watermark to remove"));
    w->ExportWidget()->hide();
    saveShot(w.get(), "editor-player-de.png");
    // No export runs from here on. The panel is put on its pages directly, to get their pictures.
    w->OpenExportWidget();
    saveShot(w.get(), "editor-export-progress-de.png");
    w->ExportWidget()->SetFailureCause(JobFailure::NoSpace);
    w->ExportWidget()->SetExportFailed();
    saveShot(w.get(), "editor-export-failed-de.png");
    // The longest cause: a range past what the file holds.
    w->ExportWidget()->SetFailureCause(JobFailure::NothingInRange);
    saveShot(w.get(), "editor-export-failed-range-de.png");
    QCoreApplication::removeTranslator(&german);
    // Set again once the translator is gone, for the same message in English.
    w->ExportWidget()->SetFailureCause(JobFailure::NothingInRange);
    saveShot(w.get(), "editor-export-failed-range.png");
}

void TestEditorWindow::volume_slider_mutes_and_unmutes()
{
    auto w = openWindow(QString());
    QVERIFY(w);
    QCOMPARE(w->Ui().slider_volume->maximum(), 100);
    w->Ui().slider_volume->setValue(0);
    QVERIFY(w->Ui().button_sound->isChecked());
    QVERIFY(VideoPlayer::mIsMute);
    // The tip names what a click would do next, so it reads "Unmute" while the sound is off.
    QCOMPARE(w->Ui().button_sound->toolTip(), QString("Unmute"));
    w->Ui().slider_volume->setValue(40);
    QVERIFY(!w->Ui().button_sound->isChecked());
    QVERIFY(!VideoPlayer::mIsMute);
    // The slider runs from 0 to 100 and the volume from 0 to 1: 40 becomes 0.4. Leaving 0 also
    // ends the mute.
    QCOMPARE(VideoPlayer::mVolume.load(), 0.4f);
    // A new window starts with the process-wide volume.
    auto second = openWindow(QString());
    QCOMPARE(second->Ui().slider_volume->value(), 40);
}

void TestEditorWindow::closing_with_changes_asks_to_save()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    QVERIFY(w->close());  // nothing changed: closes without asking
    w->show();
    QTRY_VERIFY(w->isVisible());
    QTRY_VERIFY(!w->Ui().videoView->VideoSize().isEmpty());
    QVERIFY(w->Ui().videoView->AddWaterMarkerFrame());
    QVERIFY(w->IsModified());

    // Cancel and closing the question box both count as no decision, so the window stays open.
    w->saveAnswer = PXMessageBox::ResultFirst;  // Cancel
    QVERIFY(!w->close());
    w->saveAnswer = PXMessageBox::ResultClosed;
    QVERIFY(!w->close());

    // Save: the export runs, and the window closes once it succeeded.
    w->saveAnswer = PXMessageBox::ResultThird;
    w->savePath = m_dir.filePath("saved-on-close.mp4");
    // Refused at first, because the export has only been started. The window hides by itself
    // later, which the wait below looks for.
    QVERIFY(!w->close());
    QVERIFY(w->Editor());
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 60000);
    QVERIFY(QFile::exists(w->savePath));
    QVERIFY(!w->IsModified());

    // Don't Save closes at once.
    w->show();
    QTRY_VERIFY(w->isVisible());
    // The save cleared the modified state. A new frame sets it again; otherwise the window would
    // close without asking and the answer would not be tested.
    QVERIFY(w->Ui().videoView->AddWaterMarkerFrame());
    w->saveAnswer = PXMessageBox::ResultSecond;
    QVERIFY(w->close());
}

void TestEditorWindow::screenshot_is_saved_with_a_tip()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    QTRY_VERIFY(!w->Ui().videoView->VideoSize().isEmpty());
    w->Ui().button_shot->click();
    const QDir folder(m_dir.filePath("screenshot"));
    QTRY_COMPARE(folder.entryList({"*_screenshot.png"}).size(), 1);
    const QImage shot(folder.filePath(folder.entryList({"*_screenshot.png"}).first()));
    // The size of the clip's picture, not that of the view it is shown in.
    QCOMPARE(shot.size(), QSize(640, 360));
    auto* tip = w->Ui().stackedWidget->findChild<CTipWidget*>();
    QVERIFY(tip);
    saveShot(w.get(), "editor-screenshot-tip.png");
}

// The Stopped report of the playback that a new start ends is not taken for
// the end of the new one, which would open the file again every second.
void TestEditorWindow::reopening_a_playing_file_settles()
{
    auto w = openWindow(m_clip);
    QVERIFY(w);
    w->Ui().button_play->click();
    QTRY_COMPARE_WITH_TIMEOUT(w->Player()->state(), Playing, 10000);
    // Called while the first playback still runs, with no pause before it, so that the old
    // playback ends during the new start.
    w->PlayVideoFile(m_clip);
    QTRY_VERIFY_WITH_TIMEOUT(w->Player()->state() == Paused && w->Ui().button_play->isEnabled(), 10000);
    // 25 checks 100 ms apart cover 2.5 s, long enough to catch a reopening that comes every
    // second.
    for (int i = 0; i < 25; ++i) {
        QTest::qWait(100);
        QCOMPARE(w->Player()->state(), Paused);
    }
}

// Every move of a trim handle seeks; decoding up to each position takes a
// while (one key frame in the whole clip), so seeks overtake each other. The
// picture left after the release is the handle's, and the time label says
// the picture's time.
void TestEditorWindow::released_trim_handle_shows_its_own_frame()
{
    const QString clip = m_dir.filePath("one-key-frame.mp4");
    QVERIFY(EditorTest::makeClip(clip, 640, 360, 10.0, true));
    auto w = openWindow(clip);
    QVERIFY(w);
    RenderView* view = w->Ui().videoView;
    // A negative time means that no picture is shown yet.
    QTRY_VERIFY_WITH_TIMEOUT(view->PictureTimeUs() >= 0, 10000);
    DoubleHandleSlider* slider = w->Ui().slider_range;
    QLabel* handle = slider->findChild<QLabel*>("label_min");
    // One frame at 25 frames a second: 40000 us.
    const qint64 frameUs = 1000000 / 25;
    const int y = DoubleHandleSlider::kTrackTop + 4;
    // Declared outside the loop, so each drag goes on from where the last one ended.
    int x = handle->x() + DoubleHandleSlider::kHandleWidth / 2;
    // Right, left, then right again, so that seeks overtake each other in both directions.
    for (const double to : {0.8, 0.3, 0.55}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        const int target = int(slider->width() * to);
        const int step = target > x ? 6 : -6;
        // Steps of 6 pixels towards the target; the last move falls less than 6 pixels short of
        // it. The moves go to the slider, while press and release go to the handle.
        for (; (step > 0 && x < target) || (step < 0 && x > target); x += step) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            // A hand's pace: the player gets each seek while the last decodes.
            QTest::qWait(8);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
        qint64 start = 0;
        qint64 end = 0;
        slider->GetSliderMinMax(start, end);
        // On this 10 s clip 0.55 of the width is about 5500000 us. The wide second of tolerance
        // allows for step and handle width; the exact check is on the picture, against the start
        // read back here.
        QVERIFY2(qAbs(start - qint64(to * 10000000)) < 1000000, qPrintable(QString::number(start)));
        auto shown = [&]() {
            const qint64 t = view->PictureTimeUs();
            // The picture must be the one lying at the handle: for a start of 5500000 us, times
            // from 5499000 to 5539999 pass. The 1000 us below allow for rounded timestamps.
            return t >= start - 1000 && t < start + frameUs;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shown(), qPrintable(QString("handle at %1 us, picture at %2 us")
                                                          .arg(start).arg(view->PictureTimeUs())),
                                  10000);
        QTRY_COMPARE(w->Ui().label_current->text(), formatPlayTime(view->PictureTimeUs()));
        // No picture of an earlier seek comes after it.
        QTest::qWait(500);
        QVERIFY2(shown(), qPrintable(QString("handle at %1 us, picture at %2 us").arg(start).arg(view->PictureTimeUs())));
        QCOMPARE(w->Player()->state(), Paused);
    }
}

// A click on the bare track, through the X server as a user gives it: the
// marker goes there, the picture of that time shows, and the clock reads
// the second that picture lies in (4.3 s is 00:00:04, not 00:00:05).
void TestEditorWindow::click_on_the_timeline_seeks_and_reads_the_pictures_second()
{
    QCOMPARE(formatPlayTime(4133000), QString("00:00:04"));
    QCOMPARE(formatPlayTime(9433000), QString("00:00:09"));
    QCOMPARE(formatPlayTime(999999), QString("00:00:00"));
    auto w = openWindow(m_clip);
    QVERIFY(w);
    w->activateWindow();
    // The click goes to whatever lies at that point of the screen, so the window has to be in
    // front first.
    QVERIFY(QTest::qWaitForWindowActive(w.get(), 20000));
    RenderView* view = w->Ui().videoView;
    DoubleHandleSlider* slider = w->Ui().slider_range;
    // The maximum is the clip's length in microseconds once it is loaded; 6 s lies above this
    // limit.
    QTRY_VERIFY_WITH_TIMEOUT(slider->MaxValue() > 5000000, 10000);
    const double fraction = 0.72;
    // The usable track is the width less the marker, and it begins one handle width from the left
    // edge.
    const int x = DoubleHandleSlider::kHandleWidth + int((slider->width() - DoubleHandleSlider::kMarkerWidth) * fraction);
    // xdotool takes screen coordinates, not those of the widget.
    const QPoint at = slider->mapToGlobal(QPoint(x, DoubleHandleSlider::kTrackTop + 14));
    QVERIFY(PxTest::runProgram("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"},
                               20000).exitCode == 0);
    qint64 marker = 0;
    // The comma expression reads the position anew on each try before testing it.
    QTRY_VERIFY_WITH_TIMEOUT((slider->GetSliderPos(marker), marker > 0), 10000);
    const qint64 expected = qint64(fraction * double(slider->MaxValue()));
    // 0.72 of 6000000 us is 4320000 us; one per cent, 60000 us, covers the rounding to whole
    // pixels.
    QVERIFY2(qAbs(marker - expected) < slider->MaxValue() / 100, qPrintable(QString::number(marker)));
    const qint64 frameUs = 1000000 / 25;
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(view->PictureTimeUs() - marker) <= frameUs,
                              qPrintable(QString("marker %1 us, picture %2 us").arg(marker).arg(view->PictureTimeUs())),
                              10000);
    QTRY_COMPARE(w->Ui().label_current->text(), formatPlayTime(view->PictureTimeUs()));
    // Checks the label without formatPlayTime: 4320000 / 1000000 is 4 in whole numbers, giving
    // 00:00:04. The single digit is enough because the clip is shorter than 10 s.
    QCOMPARE(w->Ui().label_current->text(), QString("00:00:0%1").arg(view->PictureTimeUs() / 1000000));
    QCOMPARE(w->Player()->state(), Paused);
}

// Makes the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
