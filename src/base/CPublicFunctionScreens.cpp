#include "CPublicFunction.h"
#include "CScreenSpace.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace PXBase {

namespace {

QVector<QRect> screenRects(bool available)
{
    QVector<QRect> rects;
    for (QScreen* screen : QGuiApplication::screens())
        rects << (available ? screen->availableGeometry() : screen->geometry());
    return rects;
}

// The picture of one screen. The place a grab of the desktop (window 0)
// is given is counted from the screen's own top left, not the desktop's:
// a screen right of the first one grabbed at its desktop place would be
// read from beyond the desktop's edge, all black.
QPixmap GrabWholeScreen(QScreen* screen)
{
    const QRect g = screen->geometry();
    return screen->grabWindow(0, 0, 0, g.width(), g.height());
}

} // namespace

double CPublicFunction::GetDpiScale()
{
    static const double dpiScale = [] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary ? primary->devicePixelRatio() : 1.0;
    }();
    return dpiScale;
}

QRect CPublicFunction::ScaledRect(const QRect& rect, double factor)
{
    return CScreenSpace::Scaled(rect, factor);
}

QRect CPublicFunction::GetScreenGeometry(int index, bool available)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QRect();
    return available ? screens[index]->availableGeometry() : screens[index]->geometry();
}

QRect CPublicFunction::GetAllScreenGeometry(bool available)
{
    return CScreenSpace::Union(screenRects(available), GetDpiScale());
}

QPoint CPublicFunction::MapToGlobal(const QPoint& point, bool& found)
{
    return CScreenSpace::ToGlobal(screenRects(false), GetDpiScale(), point, found);
}

QPoint CPublicFunction::MapToParent(const QPoint& point)
{
    return CScreenSpace::ToSpace(screenRects(false), GetDpiScale(), point);
}

QPixmap CPublicFunction::GrabScreenPixMap(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QPixmap();
    const double scale = GetDpiScale();
    QScreen* screen = screens[index];
    const QRect g = screen->geometry();
    QPixmap result(qRound(g.width() * scale), qRound(g.height() * scale));
    result.fill(Qt::transparent);
    const QPixmap capture = GrabWholeScreen(screen);
    QPainter painter(&result);
    painter.drawPixmap(QRect(0, 0, result.width(), result.height()), capture);
    painter.end();
    return result;
}

QPixmap CPublicFunction::GrabAllScreenPixMap()
{
    const double scale = GetDpiScale();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<QRect> physical;
    QRect all;
    for (QScreen* screen : screens) {
        physical << CScreenSpace::Scaled(screen->geometry(), scale);
        all |= physical.last();
    }
    QPixmap result(all.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& p = physical[i];
        const QPixmap capture = GrabWholeScreen(screens[i]);
        painter.drawPixmap(QRect(p.left() - all.left(), p.top() - all.top(), p.width(), p.height()), capture);
    }
    painter.end();
    return result;
}

void CPublicFunction::RefreshStyle(QWidget* widget, const char* name, QVariant value)
{
    if (!widget)
        return;
    widget->setProperty(name, value);
    // The widget's own style: the application's, unless a style sheet of the
    // widget or of a parent gives it one of its own, which alone re-reads
    // that sheet.
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

QString CPublicFunction::ToolTipWrap(QString text, int width)
{
    const QFontMetrics metrics(QToolTip::font());
    QString result;
    QString rest = text;
    for (;;) {
        int cut = -1; // length of the line cut in this scan
        for (int i = 0; i < rest.length(); ++i) {
            if (metrics.horizontalAdvance(rest.left(i + 2)) <= width)
                continue;
            const int k = i + 1;
            const int blank = rest.lastIndexOf(QLatin1Char(' '), k);
            if (blank > 0) {
                result += rest.left(blank) + QLatin1Char('\n');
                rest = rest.mid(blank + 1);
                cut = blank;
            } else {
                result += rest.left(k) + QLatin1Char('\n');
                rest = rest.mid(k);
                cut = k;
            }
            break;
        }
        if (cut < 0 || cut >= rest.length())
            break;
    }
    return result + rest;
}

} // namespace PXBase
