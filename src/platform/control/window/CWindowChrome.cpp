#include "window/CWindowChrome.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "window/CNativeWindowState.h"
#include "window/CWindowButton.h"

namespace {
const char* const kChromeName = "px_window_chrome";
}

CWindowChrome::CWindowChrome(QWidget* window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QLatin1String(kChromeName));
    setAttribute(Qt::WA_NoMousePropagation);
    for (int i = 0; i < 3; ++i)
        m_buttons[i] = new CWindowButton(CNativeWindowLayer::WindowButton(i), this);
    // The desktop's own actions until the window's owner retargets them.
    m_buttons[CNativeWindowLayer::CloseButton]->setAction([this]() {
        if (m_window)
            m_window->close();
    });
    m_buttons[CNativeWindowLayer::MinimizeButton]->setAction([this]() {
        if (m_window)
            m_window->showMinimized();
    });
    m_buttons[CNativeWindowLayer::ZoomButton]->setAction([this]() {
        if (!m_window)
            return;
        if (m_window->isMaximized())
            m_window->showNormal();
        else
            m_window->showMaximized();
    });
    window->installEventFilter(this);
    relayout();
    show();
}

CWindowChrome::~CWindowChrome() = default;

void CWindowChrome::detach()
{
    if (m_window && m_stripShown) {
        QMargins m = m_window->contentsMargins();
        m.setTop(qMax(0, m.top() - StripHeight));
        m_window->setContentsMargins(m);
    }
    m_stripShown = false;
}

CWindowChrome* CWindowChrome::of(QWidget* window)
{
    if (!window)
        return nullptr;
    return window->findChild<CWindowChrome*>(QLatin1String(kChromeName), Qt::FindDirectChildrenOnly);
}

void CWindowChrome::relayout()
{
    if (!m_window)
        return;
    const CNativeWindowState* state = CNativeWindowState::of(m_window, false);
    const int mask = state ? state->styleMask : 0;
    const int top = (state && state->buttonsTop >= 0) ? state->buttonsTop : DefaultButtonsTop;
    const bool strip = !(mask & CNativeWindowLayer::StyleFullSizeContentView);
    if (strip != m_stripShown) {
        QMargins m = m_window->contentsMargins();
        m.setTop(strip ? m.top() + StripHeight : qMax(0, m.top() - StripHeight));
        m_stripShown = strip;
        m_window->setContentsMargins(m);
    }
    if (strip) {
        setGeometry(0, 0, m_window->width(), qMax(StripHeight, top + CWindowButton::Size));
        for (int i = 0; i < 3; ++i)
            m_buttons[i]->move(ButtonsLeft + i * ButtonSpacing, top);
    } else {
        // Only the buttons' own box, so the content around them keeps its clicks.
        setGeometry(ButtonsLeft, top, 2 * ButtonSpacing + CWindowButton::Size, CWindowButton::Size);
        for (int i = 0; i < 3; ++i)
            m_buttons[i]->move(i * ButtonSpacing, 0);
    }
    raise();
    update();
}

void CWindowChrome::applyMaskChange(int oldMask, int newMask)
{
    static const int bits[] = { CNativeWindowLayer::StyleClosable, CNativeWindowLayer::StyleMiniaturizable,
                                CNativeWindowLayer::StyleResizable };
    for (int i = 0; i < 3; ++i) {
        if ((oldMask ^ newMask) & bits[i])
            m_buttons[i]->setEnabled(newMask & bits[i]);
    }
}

bool CWindowChrome::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            relayout();
            break;
        case QEvent::ChildAdded:
            // Content added later must not cover the buttons.
            QMetaObject::invokeMethod(this, "raise", Qt::QueuedConnection);
            break;
        case QEvent::WindowTitleChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CWindowChrome::paintEvent(QPaintEvent*)
{
    if (!m_stripShown || !m_window)
        return;
    const CNativeWindowState* state = CNativeWindowState::of(m_window, false);
    QPainter p(this);
    QColor fill = palette().color(QPalette::Window).darker(115);
    if (state && state->titlebarTransparent) {
        fill = state->backgroundColor.isValid() ? state->backgroundColor : palette().color(QPalette::Window);
    }
    if (!(state && !state->opaque && fill.alpha() == 0))
        p.fillRect(rect(), fill);
    if (state && state->titleHidden)
        return;
    p.setPen(fill.lightness() < 128 ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x20, 0x20, 0x20));
    const int left = ButtonsLeft + 2 * ButtonSpacing + CWindowButton::Size + 8;
    p.drawText(rect().adjusted(left, 0, -left, 0), Qt::AlignCenter,
               fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, qMax(0, width() - 2 * left)));
}

void CWindowChrome::mousePressEvent(QMouseEvent* event)
{
    const CNativeWindowState* state = CNativeWindowState::of(m_window, false);
    if (m_stripShown && state && state->movable && event->button() == Qt::LeftButton
        && !m_window->isFullScreen()) {
        CNativeWindowLayer::instance()->performWindowDrag(m_window, event->globalPos());
    }
    QWidget::mousePressEvent(event);
}

void CWindowChrome::enterEvent(QEvent* event)
{
    setSymbolsShown(true);
    QWidget::enterEvent(event);
}

void CWindowChrome::leaveEvent(QEvent* event)
{
    setSymbolsShown(false);
    QWidget::leaveEvent(event);
}

void CWindowChrome::setSymbolsShown(bool shown)
{
    for (CWindowButton* b : m_buttons)
        b->setSymbolsShown(shown);
}
