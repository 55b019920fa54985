// Both tools in one process, as the recorder loads them: each window's
// export panel shows its own tool's texts, whichever library the process
// loaded first.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "PXApplication.h"
#include "ToolWindowTest.h"
#include "export/CExportWidget.h"
#include "window/CompWindow.h"
#include "window/DenoiseWindow.h"

namespace {

// The panel of a window whose job could not start (no ffmpeg anywhere).
QWidget* failedPanel(CToolFileWindow* w, const QString& file)
{
    ToolWindowTest::openShown(w, file);
    ToolWindowTest::clickWithoutFFmpeg(w->findChild<QPushButton*>("button_ok"));
    return w->ExportWidget();
}

QString panelTexts(QWidget* panel)
{
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>())
        texts << label->text();
    return texts.join('|');
}

} // namespace

class tst_BothTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachPanelHasItsToolsTexts()
    {
        QTemporaryDir dir;
        CompWindow compressor;
        DenoiseWindow denoiser;
        QWidget* compressPanel = failedPanel(&compressor, dir.filePath("clip.mp4"));
        QWidget* denoisePanel = failedPanel(&denoiser, dir.filePath("talk.mp3"));
        QVERIFY(compressPanel && denoisePanel);
        const QString compress = panelTexts(compressPanel);
        const QString denoise = panelTexts(denoisePanel);
        QVERIFY2(compress.contains("Compression failed, please try again.") && !compress.contains("denoise"),
                 qPrintable(compress));
        QVERIFY2(denoise.contains("Failed to denoise, please try again.") && !denoise.contains("Compress"),
                 qPrintable(denoise));
    }
};

int main(int argc, char** argv)
{
    ToolWindowTest::isolateUserData();
    PXApplication app(argc, argv);
    tst_BothTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bothtools.moc"
