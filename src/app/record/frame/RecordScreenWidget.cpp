#include "record/frame/RecordScreenWidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QX11Info>

#include "CPublicFunction.h"
#include "PXMessageBox.h"
#include "record/toolbar/RecordToolbar.h"

namespace {

// The frame keeps the toolbar this far above the bottom of the covered area.
constexpr int kBottomBand = 40;
constexpr int kResumeDelayMs = 100;
constexpr int kBoxWidth = 380;

int ClampScreen(int screen)
{
    const int count = QGuiApplication::screens().size();
    return screen < 0 || screen >= count ? 0 : screen;
}

} // namespace

RecordScreenWidget::RecordScreenWidget(bool onTop, QWidget* parent)
    : TransparentWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Before the native window exists: its visual is chosen at creation.
    setAttribute(Qt::WA_TranslucentBackground);
    SetWidgetStaysOnTop(false);
    SetHasShadow(false);
    SetWidgetIgnoresMouseEvents(true);

    m_pToolbar = new RecordToolbar(onTop, nullptr);
    connect(m_pToolbar, &RecordToolbar::SignalScreenShot, this, &RecordScreenWidget::SignalScreenShot);
    connect(m_pToolbar, &RecordToolbar::SignalRecordStart, this, [this](bool pause) {
        if (pause)
            emit SignalPauseRecordScreen();
        else
            emit SignalResumeRecordScreen();
    });
    connect(m_pToolbar, &RecordToolbar::SignalRecordStop, this, [this]() { emit SignalStopRecordScreen(false); });
    connect(m_pToolbar, &RecordToolbar::SignalRecordReRecord, this, [this]() {
        Confirm(QObject::tr("Are you sure to delete your current recording and start a new one?"),
                &RecordScreenWidget::SignalReRecordScreen);
    });
    connect(m_pToolbar, &RecordToolbar::SignalRecordClose, this, [this]() {
        Confirm(QObject::tr("Are you sure you want to exit? The recording won't be saved if you select Yes."),
                &RecordScreenWidget::SignalQuitRecordScreen);
    });
    connect(m_pToolbar, &RecordToolbar::SignalShapeChanged, this, &RecordScreenWidget::SignalShapeChanged);
    connect(m_pToolbar, &RecordToolbar::SignalFlipChanged, this, &RecordScreenWidget::SignalFlipChanged);
    connect(m_pToolbar, &RecordToolbar::SignalRecognizeChanged, this, &RecordScreenWidget::SignalRecognizeChanged);
    connect(m_pToolbar, &RecordToolbar::SignalClickedBk, this, &RecordScreenWidget::SignalClickedBk);
    connect(m_pToolbar, &RecordToolbar::SignalWindowStateChange, this,
            &RecordScreenWidget::SignalToolbarStateChange);
    connect(m_pToolbar, &RecordToolbar::SignalShowNoteCanvas, this, [this]() {
        if (m_pToolbar->NoteStateValue() != RecordToolbar::NoteAnnotation)
            emit SignalAdjustWebcamToolBar();
    });
}

RecordScreenWidget::~RecordScreenWidget()
{
    delete m_pToolbar;
}

void RecordScreenWidget::SetRECRegion(const QRect& region, bool full, int screen)
{
    m_bFull = full;
    m_nScreen = screen;
    m_pToolbar->show();
    m_rectRegion = region;
    const QRect covered = screen < 0 ? PXBase::CPublicFunction::GetAllScreenGeometry(false)
                                     : PXBase::CPublicFunction::GetScreenGeometry(screen, false);
    move(covered.topLeft());
    setFixedSize(covered.size());
    PlaceToolbar();
    m_pToolbar->ResetToolbar();
    ApplyMask();
    update();
}

void RecordScreenWidget::ApplyMask()
{
    // Without a compositing manager a translucent window is drawn opaque
    // and would be recorded over the screen it frames: the window is then
    // cut down to its dashed line, or to nothing on a whole screen.
    if (QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning()) {
        clearMask();
        return;
    }
    if (m_bFull || m_rectRegion.left() > m_rectRegion.right() || m_rectRegion.top() > m_rectRegion.bottom()) {
        // An empty mask would mean no mask: one pixel outside the window
        // leaves nothing of it to draw.
        setMask(QRegion(-2, -2, 1, 1));
        return;
    }
    const QRegion outer(m_rectRegion.adjusted(-1, -1, 1, 1));
    setMask(outer.subtracted(QRegion(m_rectRegion.adjusted(2, 2, -2, -2))));
}

QPoint RecordScreenWidget::ToolbarPosInRegion(const QRect& region, const QSize& tb, const QSize& frame)
{
    const int x = region.right() - tb.width() > 0 ? region.right() - tb.width() : 0;
    int y = frame.height() - kBottomBand - tb.height();
    if (region.bottom() + tb.height() <= frame.height() - kBottomBand)
        y = region.bottom() + 2;
    else if (region.top() > tb.height())
        y = region.top() - tb.height();
    return QPoint(x, y);
}

void RecordScreenWidget::PlaceToolbar()
{
    const int screen = ClampScreen(m_nScreen);
    const QSize tb = m_pToolbar->size();
    if (m_bFull) {
        const QRect avail = PXBase::CPublicFunction::GetScreenGeometry(screen, true);
        m_pToolbar->move(avail.right() - tb.width(), avail.bottom() - tb.height());
        return;
    }
    const QPoint origin = PXBase::CPublicFunction::GetScreenGeometry(screen, false).topLeft();
    m_pToolbar->move(ToolbarPosInRegion(m_rectRegion, tb, size()) + origin);
    m_pToolbar->SetNoteState(RecordToolbar::NoteAnnotation);
}

void RecordScreenWidget::StopRecord()
{
    m_pToolbar->StopRecord();
}

void RecordScreenWidget::PauseOrResumeRecord()
{
    m_pToolbar->PauseOrResumeRecord();
}

void RecordScreenWidget::CloseRecord()
{
    m_pToolbar->CloseRecord();
}

void RecordScreenWidget::SetRecordDuration(int seconds)
{
    m_pToolbar->SetDuration(seconds);
}

int RecordScreenWidget::GetRecordDuration() const
{
    return m_pToolbar->GetDuration();
}

void RecordScreenWidget::InterruptRecord(bool interrupt)
{
    m_pToolbar->InterruptRecord(interrupt);
}

void RecordScreenWidget::ResumeInterrupt(bool silent)
{
    m_pToolbar->ResumeInterrupt(silent);
}

void RecordScreenWidget::SetToolBarVisible(bool visible)
{
    m_pToolbar->setVisible(visible);
}

void RecordScreenWidget::ActivateToolbar()
{
    if (m_pToolbar->isVisible())
        m_pToolbar->raise();
}

void RecordScreenWidget::Confirm(const QString& text, void (RecordScreenWidget::*accepted)())
{
    m_pToolbar->InterruptRecord(true);
    auto* box = new PXMessageBox(this, QString(), text, QMessageBox::Yes | QMessageBox::Cancel);
    box->SetBoxWidth(kBoxWidth);
    box->setWindowModality(Qt::ApplicationModal);
    QPointer<RecordScreenWidget> self(this);
    connect(box, &QDialog::finished, this, [this, self, box, accepted](int result) {
        box->deleteLater();
        if (!self)
            return;
        if (result == 4) {
            m_pToolbar->ResumeInterrupt(true);
            emit(this->*accepted)();
        } else {
            QTimer::singleShot(kResumeDelayMs, this, [this]() { m_pToolbar->ResumeInterrupt(false); });
        }
    });
    box->show();
}

bool RecordScreenWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_pToolbar->raise();
    return TransparentWidget::event(event);
}

void RecordScreenWidget::paintEvent(QPaintEvent* event)
{
    TransparentWidget::paintEvent(event);
    if (m_bFull || m_rectRegion.left() > m_rectRegion.right() || m_rectRegion.top() > m_rectRegion.bottom())
        return;
    QPainter painter(this);
    painter.save();
    QPen pen(QBrush(QColor(QStringLiteral("#0EEDAF"))), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(m_rectRegion);
    painter.restore();
}
