// The annotation canvas with a mark of every tool and the palette beside
// it; the palette in its three modes; the webcam background popup.
#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "GalleryRegistry.h"
#include "canvas/CCanvasWorkPlace.h"
#include "graphics/ImageView.h"
#include "palette/CPaletteWidget.h"
#include "webcam/background/BackgroundSelectBox.h"
#include "webcam/background/PopupWidget.h"

namespace {

void send(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void drag(QWidget* viewport, const QPoint& from, const QPoint& to)
{
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        send(viewport, QEvent::MouseMove, from + (to - from) * step / 10 + QPoint(0, (step % 3) * 4), Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

QWidget* annotatedCanvas()
{
    auto* host = new QWidget;
    host->resize(640, 360);
    auto* canvas = new CCanvasWorkPlace(host);
    canvas->setGeometry(0, 0, 640, 360);
    QPixmap picture(QApplication::applicationDirPath() + QStringLiteral("/../Resources/conf/webcam/bg_office.jpg"));
    canvas->SetBackgroundPixmap(picture.scaled(1280, 720), 2.0);
    auto* palette = new CPaletteWidget(host);
    palette->move(380, 290);
    QObject::connect(canvas, &CCanvasWorkPlace::SignalGetPenStyle, palette, [palette](QPen& pen) { pen = palette->GetPalettePen(); });
    QObject::connect(canvas, &CCanvasWorkPlace::SignalGetTextStyle, palette,
                     [palette](QFont& font, QColor& color) { palette->GetTextStyle(font, color); });
    // The marks are drawn once the window is on screen, as a user would.
    QTimer::singleShot(100, canvas, [canvas] {
        QWidget* viewport = canvas->View()->viewport();
        const struct
        {
            CCanvasWorkPlace::ShapeType tool;
            QPoint from, to;
        } marks[] = {{CCanvasWorkPlace::Pencil, {30, 40}, {150, 80}},   {CCanvasWorkPlace::Rectangle, {180, 30}, {300, 110}},
                     {CCanvasWorkPlace::Ellipse, {330, 30}, {460, 120}}, {CCanvasWorkPlace::Arrow, {40, 260}, {200, 160}},
                     {CCanvasWorkPlace::Line, {240, 250}, {360, 180}}};
        for (const auto& mark : marks) {
            canvas->SetShapeType(mark.tool);
            drag(viewport, mark.from, mark.to);
        }
        canvas->SetShapeType(CCanvasWorkPlace::Text);
        send(viewport, QEvent::MouseButtonPress, {60, 300}, Qt::LeftButton);
        send(viewport, QEvent::MouseButtonRelease, {60, 300}, Qt::NoButton);
        for (const QChar c : QStringLiteral("Note 1")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(viewport, &key);
        }
    });
    return host;
}

QWidget* paletteIn(int mode)
{
    auto* palette = new CPaletteWidget(nullptr);
    palette->SetPaletteMode(mode);
    return palette;
}

// The pen palette with another size chosen; the palettes of later shots
// start from the middle size again, as this process's first one did.
QWidget* penPaletteWith(const char* size)
{
    auto* palette = new CPaletteWidget(nullptr);
    palette->SetPaletteMode(1);
    if (auto* dot = palette->findChild<QAbstractButton*>(QLatin1String(size)))
        dot->click();
    QObject::connect(palette, &QObject::destroyed, [] {
        CPaletteWidget reset(nullptr);
        if (auto* middle = reset.findChild<QAbstractButton*>(QStringLiteral("button_middle")))
            middle->click();
    });
    return palette;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("annotation_canvas"), annotatedCanvas, 800);
PX_GALLERY_SHOT(QStringLiteral("annotation_palette_font"), [] { return paletteIn(0); });
PX_GALLERY_SHOT(QStringLiteral("annotation_palette_pen"), [] { return paletteIn(1); });
PX_GALLERY_SHOT(QStringLiteral("annotation_palette_colours"), [] { return paletteIn(2); });
PX_GALLERY_SHOT(QStringLiteral("annotation_palette_pen_small"), [] { return penPaletteWith("button_small"); });
PX_GALLERY_SHOT(QStringLiteral("annotation_palette_pen_large"), [] { return penPaletteWith("button_larg"); });
PX_GALLERY_SHOT(QStringLiteral("webcam_background_popup"), [] {
    auto* popup = new PopupWidget(nullptr);
    popup->SelectBk(QLatin1String(BackgroundSelectBox::kBlurPath));
    return static_cast<QWidget*>(popup);
});
