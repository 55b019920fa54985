// The main view's tool windows and full-screen screenshot.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <type_traits>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "LoggerObject.h"
#include "PXMessageBox.h"
#include "entry/PXCompressor.h"
#include "entry/PXDenoiser.h"
#include "entry/PXEditor.h"
#include "window/CompWindow.h"
#include "window/MainWindow.h"
#include "window/DenoiseWindow.h"
#include "overlay/SelectAreaWidget.h"
#include "record/ScreenRecordPanel.h"
#include "recordings/CRecordScan.h"
#include "recordings/RecordListPanel.h"
#include "screensettle/CScreenSettle.h"
#include "settings/CSettingManager.h"
#include "shell/mainview/MainView.h"
#include "widgets/ImageWidget.h"

namespace {
constexpr int kEditorId = 60301;
constexpr int kCompressorId = 60302;
constexpr int kDenoiserId = 60303;
// The toast's picture fits into this square.
constexpr int kToastPicture = 300;
constexpr int kMessageMinWidth = 380;
// Long enough for the programs under a hidden window to paint what it
// uncovered, short enough to feel like the key's own answer.
constexpr int kUncoveredRepaintMs = 100;

void logInfo(const QString& text)
{
    PXBase::LoggerObject::info(text.toUtf8().constData());
}
}

void PopupMessageBox(QWidget* parent, const QString& text)
{
    auto* box = new PXMessageBox(parent, text, QString(), QObject::tr("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setMinimumWidth(kMessageMinWidth);
    box->ShowMask(parent);
    box->setModal(true);
    box->show();
}

int MainView::IndexOfScreen() const
{
    const QRect g = geometry();
    QScreen* screen = QGuiApplication::screenAt(QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2));
    const int index = QGuiApplication::screens().indexOf(screen);
    return index < 0 ? 0 : index;
}

QWidget* MainView::ToolWindow(int id) const
{
    switch (id) {
    case kEditorId: return m_pEditor;
    case kCompressorId: return m_pCompressor;
    case kDenoiserId: return m_pDenoiser;
    default: return nullptr;
    }
}

void MainView::PrepareForTool(const char* usageEvent)
{
    if (usageEvent)
        PXBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(usageEvent), QString());
    SetRegionVisibleOfMode(ModeScreen, false);
    SetRegionVisibleOfMode(ModeStream, false);
    SwitchWebcamsOff();
    hide();
}

bool MainView::BringForward(QWidget* window)
{
    if (!window)
        return false;
    window->activateWindow();
    window->show();
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    return true;
}

template <typename Entry>
void MainView::OpenTool(QPointer<QWidget>& window, const char* usageEvent, Entry entry, const QString& file)
{
    PrepareForTool(usageEvent);
    if (BringForward(window))
        return;
    const QMap<QString, QVariant> options{{QStringLiteral("output_path"), m_pSettingManager->GetOutputPath()}};
    // The window owns itself and may outlive this view at exit.
    auto closed = [view = QPointer<MainView>(this)](int id) {
        if (view)
            view->on_window_closed(id);
    };
    auto* opened = entry(windowIcon(), file, options, closed, IndexOfScreen());
    using Window = std::remove_pointer_t<decltype(opened)>;
    connect(opened, &Window::SignalFileSaved, this, &MainView::SlotToolFileSaved);
    window = opened;
}

void MainView::OpenEditor(const QString& file)
{
    OpenTool(m_pEditor, "Edit_Media", &PXEditor::OpenEditor, file);
}

void MainView::OpenCompressor(const QString& file)
{
    OpenTool(m_pCompressor, nullptr, &PXCompressor::OpenCompressor, file);
}

void MainView::OpenDenoiser(const QString& file)
{
    OpenTool(m_pDenoiser, "Denoise_Media", &PXDenoiser::OpenDenoiser, file);
}

void MainView::on_window_closed(int id)
{
    show();
    activateWindow();
    // The window is being destroyed: the guarded pointers forget it too,
    // but only once its destructor is through.
    if (id == kEditorId)
        m_pEditor = nullptr;
    else if (id == kCompressorId)
        m_pCompressor = nullptr;
    else if (id == kDenoiserId)
        m_pDenoiser = nullptr;
    SetRegionVisibleOfMode(m_nCurrentMode, true);
}

void MainView::SlotEditItem(QString strFile)
{
    OpenEditor(strFile);
}

void MainView::SlotCompressItem(QString strFile)
{
    OpenCompressor(strFile);
}

void MainView::SlotDenoiseItem(QString strFile)
{
    OpenDenoiser(strFile);
}

void MainView::SlotClickedTool(int nEvent)
{
    if (nEvent == kEditorId)
        OpenEditor(QString());
    else if (nEvent == kCompressorId)
        OpenCompressor(QString());
    else if (nEvent == kDenoiserId)
        OpenDenoiser(QString());
}

bool MainView::CheckToolsProcess()
{
    for (QWidget* tool : {m_pEditor.data(), m_pCompressor.data(), m_pDenoiser.data()}) {
        if (!tool || !tool->property("process").toBool())
            continue;
        BringForward(tool);
        PopupMessageBox(tool, QObject::tr("Please stop your current process first!"));
        return true;
    }
    return false;
}

void MainView::CloseToolsWidget()
{
    for (QWidget* tool : {m_pCompressor.data(), m_pEditor.data(), m_pDenoiser.data()})
        if (tool)
            tool->close();
}

void MainView::SlotScreenShot()
{
    TakeScreenShot();
}

void MainView::SlotAddImageItem(const QString& path)
{
    // A picture is listed without switching the list's filter.
    if (m_pRecordListPanel)
        m_pRecordListPanel->AddRecordItem(path, CRecord::Image, false);
}

void MainView::SlotToolFileSaved(const QString& path)
{
    if (!m_pRecordListPanel)
        return;
    const QString folder = QFileInfo(path).absolutePath();
    const QString output = m_pSettingManager->GetOutputPath();
    for (CRecord::RecordType type : {CRecord::Video, CRecord::Audio, CRecord::Image}) {
        // Only where a scan would find it: a file saved elsewhere would be
        // listed now and gone at the next refresh.
        if (QDir(folder) == QDir(output + CRecordScan::SubFolder(type))) {
            m_pRecordListPanel->AddRecordItem(path, type, false);
            return;
        }
    }
}

QRect MainView::FullScreenShotToastGeometry(const QSize& screen, const QRect& available)
{
    const QSize picture = screen.scaled(kToastPicture, kToastPicture, Qt::KeepAspectRatio);
    const QPoint bottomRight = available.bottomRight();
    return QRect(QPoint(bottomRight.x() - picture.width() - 16, bottomRight.y() - picture.height() - 40),
                 QPoint(bottomRight.x() - 1, bottomRight.y() - 1));
}

QString MainView::ScreenShotPath(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + QLatin1Char('/') + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                         QStringLiteral("_screenshot");
    QString path = stem + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.png").arg(n);
    return path;
}

void MainView::TakeFullScreenShot()
{
    if (!PXBase::CPublicFunction::IsScreenRecordAuthorized()) {
        SlotPopupAuthorize();
        return;
    }
    PXBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Take_Screenshot"), QString());
    // The page's region overlay is ours, not the user's screen: it is out
    // of the picture, and back as it was once the picture is taken.
    ScreenRecordPanel* panel = ScreenPanelOfMode(m_nCurrentMode);
    QPointer<QWidget> overlay = panel ? panel->SelectArea() : nullptr;
    if (!overlay || !overlay->isVisible()) {
        SaveFullScreenShot();
        return;
    }
    overlay->hide();
    CScreenSettle::Settle();
    // Without a compositing manager the programs under the overlay paint
    // what it uncovered themselves, in their own time: the server leaves
    // the old pixels there until they do.
    QTimer::singleShot(kUncoveredRepaintMs, this, [this, overlay]() {
        SaveFullScreenShot();
        if (overlay) {
            overlay->show();
            if (isVisible())
                raise();
        }
    });
}

void MainView::SaveFullScreenShot()
{
    // The screen the user works on, where the main view is: with two
    // monitors the primary one may be the other.
    QScreen* screen = QGuiApplication::screens().value(IndexOfScreen(), QGuiApplication::primaryScreen());
    if (!screen)
        return;
    const QPixmap picture = screen->grabWindow(0);
    const QString folder = m_pSettingManager->GetOutputPath() + QStringLiteral("/screenshot");
    QDir().mkpath(folder);
    const QString path = ScreenShotPath(folder, QDateTime::currentDateTime());
    // Only a picture that was saved is listed and shown: a toast for a file
    // that does not exist would open nothing when clicked.
    if (picture.isNull() || !picture.save(path)) {
        PXBase::LoggerObject::warn("full-screen screenshot not saved ##:TakeFullScreenShot##");
        SlotShowErrWidget(QObject::tr("The screenshot could not be saved."));
        return;
    }
    SlotAddImageItem(path);
    auto* toast = new ImageWidget(nullptr);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    connect(toast, &ImageWidget::SignalMouseClicked, toast,
            [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    toast->setCursor(Qt::PointingHandCursor);
    toast->setImage(picture);
    toast->setGeometry(FullScreenShotToastGeometry(screen->size(), screen->availableGeometry()));
    toast->show();
    toast->StartShowAnimation();
}
