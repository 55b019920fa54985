// The denoiser's window: the files it takes, its names, the export panel with
// the denoiser's texts (against the stand-in ffmpeg, in a relocated copy of
// this test), and its entry.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "CClearEdit.h"
#include "PXApplication.h"
#include "PxFakeFFmpeg.h"
#include "ToolWindowTest.h"
#include "entry/PXDenoiser.h"
#include "export/CExportWidget.h"
#include "job/VideoDenoiser.h"
#include "window/DenoiseWindow.h"

using namespace ToolWindowTest;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

QStackedWidget* stack(QWidget* w)
{
    return w->findChild<QStackedWidget*>("main_widget");
}

CClearEdit* nameField(QWidget* w)
{
    return w->findChild<CClearEdit*>("line_edit");
}

QPushButton* startButton(QWidget* w)
{
    return w->findChild<QPushButton*>("button_ok");
}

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
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_dir.filePath("calls.log")));
    }

    void cancelHandsTheFocusToTheTip()
    {
        qputenv("FAKE_FFMPEG_MODE", "slow");
        const QString in = m_dir.filePath("talk.mp3");
        touch(in);
        DenoiseWindow w;
        w.show();
        w.OpenTargetFile(in);
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel->isVisible());
        QCOMPARE(w.property("process").toBool(), true);
        QCOMPARE(panel->findChild<QLabel*>("label_title")->text(), QString("Denoise"));
        QVERIFY(panelText(panel, "").contains("Denosing, please wait..."));
        saveShot(&w, "denoiser_running");
        QVERIFY(!w.close());
        QCOMPARE(takeChildBox(&w), QString("Please stop your current process first!"));
        const QString output = w.OutputPath();
        QCOMPARE(output, m_dir.filePath("talk_Denoised.mp3"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(output), 20000);
        QTest::mouseClick(visibleButton(panel, "Cancel"), Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(w.focusWidget(), w.findChild<QLabel*>("label_tip"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(output), 20000);
        QCOMPARE(w.property("process").toBool(), false);
    }

    void success()
    {
        qputenv("FAKE_FFMPEG_MODE", "ok");
        const QString in = m_dir.filePath("clip.mov");
        touch(in);
        DenoiseWindow w;
        w.show();
        w.OpenTargetFile(in);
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
    QTemporaryDir m_dir;

private Q_SLOTS:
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

    void emptyNameStartsNothing()
    {
        const QString path = m_dir.filePath("talk.mp3");
        touch(path);
        DenoiseWindow w;
        w.show();
        w.OpenTargetFile(path);
        nameField(&w)->clear();
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        QCOMPARE(w.findChild<QLabel*>("label_tip")->text(), QString("The input field cannot be empty"));
        QVERIFY(!w.Denoiser() && !w.ExportWidget());
    }

    void formatsKeepBothLines()
    {
        DenoiseWindow w;
        QLabel* formats = nullptr;
        for (QLabel* label : w.findChildren<QLabel*>("label_gray")) {
            if (label->text().contains("MP3"))
                formats = label;
        }
        QVERIFY(formats);
        const QString english = "Supported Video Format: MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS\n"
                                "Supported Audio Format: MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3";
        QCOMPARE(formats->text(), english);
        PXApplication::s_instance->SetCurrentLanguage("German");
        const auto restore = qScopeGuard([] { PXApplication::s_instance->SetCurrentLanguage("English"); });
        QTRY_COMPARE(formats->text(), QString("Unterstützte Videoformate: MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS\n"
                                          "Unterstützte Audioformate: MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3"));
        PXApplication::s_instance->SetCurrentLanguage("English");
        QTRY_COMPARE(formats->text(), english);
    }

    void missingProgramShowsTheFailurePage()
    {
        const QString path = m_dir.filePath("talk.mp3");
        touch(path);
        QTemporaryDir empty;
        const QByteArray searchPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        DenoiseWindow w;
        w.show();
        w.OpenTargetFile(path);
        QTest::mouseClick(startButton(&w), Qt::LeftButton);
        qputenv("PATH", searchPath);
        CExportWidget* panel = w.ExportWidget();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->CurrentPage(), int(CExportWidget::FailurePage));
        QVERIFY(panelText(panel, "label_message").contains("Failed to denoise, please try again."));
        QCOMPARE(w.property("process").toBool(), false);
    }

    void entryOpensAndReportsTheEndOnce()
    {
        const QString path = m_dir.filePath("voice.wav");
        touch(path);
        QList<int> ends;
        QPointer<DenoiseWindow> w = PXDenoiser::OpenDenoiser(
            QIcon(), path, {{"output_path", m_dir.path()}}, [&ends](int id) { ends << id; }, 99);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->size(), QSize(640, 384));
        QTRY_COMPARE(w->size(), QSize(640, 385));
        QCOMPARE(stack(w)->currentIndex(), 1);
        w->close();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(ends, QList<int>({60303}));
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
        PXApplication::s_instance->SetCurrentLanguage(language);
        const auto restore = qScopeGuard([] { PXApplication::s_instance->SetCurrentLanguage("English"); });
        const QString suffix = QStringLiteral("_") + language;
        const QString path = m_dir.filePath("Interview with the mayor.m4a");
        touch(path);
        DenoiseWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveShot(&w, "denoiser_drop" + suffix);
        w.OpenTargetFile(path);
        saveShot(&w, "denoiser_settings" + suffix);
        auto* panel = new CExportWidget(&w);
        panel->setProperty("margin", false);
        panel->setGeometry(w.rect());
        panel->show();
        panel->SetExportStart();
        panel->SetExportProcess(67);
        saveShot(&w, "denoiser_progress" + suffix);
        panel->SetExportFailed();
        saveShot(&w, "denoiser_failure" + suffix);
        panel->SetExportSucess();
        saveShot(&w, "denoiser_success" + suffix);
    }

    void againstTheStandIn()
    {
        const PxTest::ProgramResult child = PxTest::runBesideFakeFFmpeg();
        QVERIFY2(child.finished && child.exitCode == 0, child.out.constData());
        QVERIFY2(child.out.contains("Totals:") && child.out.contains(" 0 failed"), child.out.constData());
    }
};

int main(int argc, char** argv)
{
    isolateUserData();
    PXApplication app(argc, argv);
    app.InitSkin();
    if (PxTest::isBesideFakeFFmpeg()) {
        FakeDenoiseWindow fake;
        return QTest::qExec(&fake, argc, argv);
    }
    tst_DenoiseWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_denoisewindow.moc"
