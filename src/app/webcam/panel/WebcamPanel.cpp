#include "webcam/panel/WebcamPanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QResizeEvent>
#include <QTimer>

#include "record/toolbar/WebcamToolbar.h"
#include "windowlist/CWindowList.h"
#include "webcam/YuvWidgetMac.h"
#include "webcam/background/PopupWidget.h"

WebcamPanel::WebcamPanel(bool onTop, QWidget* parent)
    : RatioWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // Shown over the user's work while it goes on: never the window the
    // keys go to (a window manager focuses what maps, and our windows
    // offer nothing to type into).
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (onTop)
        SetWidgetStaysOnTop(false);
    SetHasShadow(false);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &RatioWidget::SignalWindowMoved, this, &WebcamPanel::SlotWindowMoved);
    m_pToolbar = new WebcamToolbar(nullptr);
    connect(m_pToolbar, &WebcamToolbar::SignalClickedClose, this, &WebcamPanel::SlotClickedClose);
    connect(m_pToolbar, &WebcamToolbar::SignalShapeChanged, this, &WebcamPanel::SignalShapeChanged);
    connect(m_pToolbar, &WebcamToolbar::SignalFlipChanged, this, &WebcamPanel::SignalFlipChanged);
    connect(m_pToolbar, &WebcamToolbar::SignalRecognizeChanged, this, &WebcamPanel::SignalRecognizeChanged);
    connect(m_pToolbar, &WebcamToolbar::SignalClickedBk, this, &WebcamPanel::SignalClickedBk);
}

WebcamPanel::~WebcamPanel()
{
    StopDrawYUVData();
    delete m_pToolbar;
}

void WebcamPanel::StartDrawYUVData()
{
    QMutexLocker lock(&m_mutex);
    if (m_pYuvWidget)
        return;
    m_pYuvWidget = new YuvWidgetMac(this);
    m_pYuvWidget->lower();
    m_pYuvWidget->show();
    m_pYuvWidget->resize(size());
}

void WebcamPanel::StopDrawYUVData()
{
    QMutexLocker lock(&m_mutex);
    delete m_pYuvWidget;
    m_pYuvWidget = nullptr;
}

bool WebcamPanel::HasFrameView()
{
    QMutexLocker lock(&m_mutex);
    return m_pYuvWidget != nullptr;
}

void WebcamPanel::DrawYUVData(const uint8_t* data, const uint8_t* mask, int, int width, int height, int)
{
    QMutexLocker lock(&m_mutex);
    if (m_pYuvWidget)
        m_pYuvWidget->slotShowYuv(const_cast<uchar*>(data), const_cast<uchar*>(mask), uint(width), uint(height));
}

void WebcamPanel::InitSetting(const QMap<QString, QVariant>& webcamSettings)
{
    m_pToolbar->InitSetting(webcamSettings);
    InitSelectBox(webcamSettings.value(QStringLiteral("Background")).toString());
}

void WebcamPanel::InitSelectBox(const QString& background)
{
    if (m_pSelectBox)
        return;
    m_pSelectBox = new PopupWidget(this);
    m_pSelectBox->SelectBk(background);
    connect(m_pSelectBox, &PopupWidget::SignalPopupClose, this, &WebcamPanel::SlotSelectBoxClose);
    connect(m_pSelectBox, &PopupWidget::SignalSelectBk, this, &WebcamPanel::SignalSelectBk);
}

void WebcamPanel::PopupSelectBox()
{
    if (!m_pSelectBox || !m_pToolbar)
        return;
    m_pSelectBox->show();
    const QPoint centre = m_pToolbar->geometry().center();
    m_pSelectBox->move(centre.x() - m_pSelectBox->width() / 2, centre.y() + 24);
    m_pToolbar->m_bAutoHide = false;
}

void WebcamPanel::SlotSelectBoxClose()
{
    m_pToolbar->m_bAutoHide = true;
    m_pToolbar->StartTimer(WebcamToolbar::kHideDelayMs);
}

void WebcamPanel::EnableToolbar(bool enable)
{
    m_bToolbarEnabled = enable;
    m_pToolbar->setVisible(enable);
    if (enable)
        AdjustToolBar();
}

void WebcamPanel::SlotClickedClose()
{
    m_bToolbarEnabled = false;
    m_pToolbar->hide();
}

void WebcamPanel::SetRecognize(int code)
{
    m_pToolbar->SetRecognize(code);
}

void WebcamPanel::AdjustToolBar()
{
    if (!m_pToolbar || !m_pToolbar->isVisible())
        return;
    const QRect window = geometry();
    m_pToolbar->move(window.left() + (window.width() - m_pToolbar->width()) / 2, window.bottom() + 2);
}

void WebcamPanel::SlotWindowMoved(bool bCenter)
{
    if (bCenter)
        AdjustToolBar();
}

bool WebcamPanel::TakeScreenShot(const QString& path)
{
    bool saved = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pYuvWidget)
            return false;
        hide();
        saved = m_pYuvWidget->SaveAs(path);
    }
    QTimer::singleShot(kScreenShotHideMs, this, &QWidget::show);
    if (saved)
        emit SignalScreenShotFinished(path);
    return saved;
}

void WebcamPanel::resizeEvent(QResizeEvent* event)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pYuvWidget) {
            RatioWidget::resizeEvent(event);
            return;
        }
        m_pYuvWidget->resize(event->size());
    }
    AdjustToolBar();
    RatioWidget::resizeEvent(event);
}

void WebcamPanel::enterEvent(QEvent* event)
{
    SetFrameVisible(true);
    if (m_bToolbarEnabled && m_pToolbar) {
        m_pToolbar->StopTimer();
        m_pToolbar->show();
        AdjustToolBar();
    }
    emit SignalActivateWindow();
    activateWindow();
    RatioWidget::enterEvent(event);
}

void WebcamPanel::leaveEvent(QEvent* event)
{
    SetFrameVisible(false);
    if (m_bToolbarEnabled && m_pToolbar)
        m_pToolbar->StartTimer(WebcamToolbar::kHideDelayMs);
    RatioWidget::leaveEvent(event);
}

void WebcamPanel::showEvent(QShowEvent* event)
{
    m_bVisible.storeRelease(1);
    RatioWidget::showEvent(event);
}

void WebcamPanel::hideEvent(QHideEvent* event)
{
    m_bVisible.storeRelease(0);
    RatioWidget::hideEvent(event);
}

qint64 WebcamPanel::I420Size(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return qint64(width) * height + 2 * qint64(width / 2) * (height / 2);
}

QImage WebcamPanel::yuv420pToImage(const uchar* data, int width, int height, QString path, qint64 size)
{
    if (!data || width <= 0 || height <= 0)
        return QImage();
    if (size >= 0 && size < I420Size(width, height))
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return QImage();
    const int cw = width / 2;
    const int ch = height / 2;
    const uchar* yPlane = data;
    const uchar* uPlane = data + qint64(width) * height;
    const uchar* vPlane = uPlane + qint64(cw) * ch;
    // An odd last row or column has no chroma sample of its own; it borrows
    // the one before it rather than read past the planes.
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    for (int y = 0; y < height; ++y) {
        uchar* out = image.scanLine(y);
        const int cy = qMin(y / 2, qMax(ch - 1, 0));
        for (int x = 0; x < width; ++x) {
            const int cx = qMin(x / 2, qMax(cw - 1, 0));
            const int c = int(yPlane[qint64(y) * width + x]) - 16;
            const int d = (cw > 0 && ch > 0 ? int(uPlane[qint64(cy) * cw + cx]) : 128) - 128;
            const int e = (cw > 0 && ch > 0 ? int(vPlane[qint64(cy) * cw + cx]) : 128) - 128;
            out[3 * x] = uchar(clamp((298 * c + 409 * e + 128) >> 8));
            out[3 * x + 1] = uchar(clamp((298 * c - 100 * d - 208 * e + 128) >> 8));
            out[3 * x + 2] = uchar(clamp((298 * c + 516 * d + 128) >> 8));
        }
    }
    if (!path.isEmpty())
        image.save(path);
    return image;
}

QRect WebcamPanel::PlacePreview(bool bCenter, const QSize& frame, const QRect& region, int screen, int location)
{
    constexpr int kSmallest = 120;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (bCenter) {
        const QSize p = frame.scaled(kCentredMaxSide, kCentredMaxSide, Qt::KeepAspectRatio);
        QScreen* shown = screen >= 0 && screen < screens.size() ? screens.at(screen) : QGuiApplication::primaryScreen();
        const QPoint centre = shown ? shown->availableGeometry().center() : QPoint(0, 0);
        return QRect(centre - QPoint(p.width() / 2, p.height() / 2), p);
    }
    const QSize quarter(region.width() / 4, region.height() / 4);
    QSize p = frame.scaled(quarter, Qt::KeepAspectRatio);
    if (frame.width() < p.width())
        p = frame;
    if (p.width() < kSmallest || p.height() < kSmallest)
        p = p.isEmpty() ? QSize(kSmallest, kSmallest) : p.scaled(kSmallest, kSmallest, Qt::KeepAspectRatio);
    if (screen < 0 || screen >= screens.size())
        screen = 0;
    const QRect area = screen < screens.size()
        ? CornerArea(region, p, screens.at(screen)->geometry(),
                     FreeArea(screens.at(screen)->geometry(), screens.at(screen)->availableGeometry(),
                              CWindowList::docks()))
        : region;
    const int right = area.left() + area.width() - 1;
    const int bottom = area.top() + area.height() - 1;
    QPoint at;
    switch (location) {
    case 0: at = area.topLeft(); break;
    case 1: at = QPoint(right - p.width(), area.top()); break;
    case 2: at = QPoint(area.left(), bottom - p.height()); break;
    case 3: at = QPoint(right - p.width(), bottom - p.height()); break;
    default: at = QPoint(0, 0); break;
    }
    if (screen < screens.size())
        at += screens.at(screen)->geometry().topLeft();
    return QRect(at, p);
}

QRect WebcamPanel::FreeArea(const QRect& screen, const QRect& available, const QList<QRect>& docks)
{
    QRect free = available;
    for (const QRect& dock : docks) {
        const QRect on = dock.intersected(screen);
        if (on.isEmpty())
            continue;
        // A dock lies along the edge it touches with its long side: a tray
        // or panel across the top takes the band of its height there, one
        // down a side the column of its width. One touching no edge floats
        // over the desktop and keeps no band.
        if (on.width() >= on.height()) {
            if (on.top() <= screen.top())
                free.setTop(qMax(free.top(), on.bottom() + 1));
            else if (on.bottom() >= screen.bottom())
                free.setBottom(qMin(free.bottom(), on.top() - 1));
        } else if (on.left() <= screen.left()) {
            free.setLeft(qMax(free.left(), on.right() + 1));
        } else if (on.right() >= screen.right()) {
            free.setRight(qMin(free.right(), on.left() - 1));
        }
    }
    return free;
}

QRect WebcamPanel::CornerArea(const QRect& region, const QSize& preview, const QRect& screen,
                              const QRect& available)
{
    // Only the edges where the desktop keeps a band pull the corner in: a
    // region reaching past an edge without one keeps its own corner there.
    const QRect usable = available.translated(-screen.topLeft());
    QRect area = region;
    if (usable.left() > 0)
        area.setLeft(qMax(area.left(), usable.left()));
    if (usable.top() > 0)
        area.setTop(qMax(area.top(), usable.top()));
    if (usable.right() < screen.width() - 1)
        area.setRight(qMin(area.right(), usable.right()));
    if (usable.bottom() < screen.height() - 1)
        area.setBottom(qMin(area.bottom(), usable.bottom()));
    return area.width() >= preview.width() && area.height() >= preview.height() ? area : region;
}
