// Shows every registered window under the current display, one after the
// other, and saves a PNG of each as the screen shows it (a compositor
// running makes translucent windows look as users see them).
//
//   px_gallery --out DIR [--language German] [--only NAME[,NAME...]]
//              [--suffix TEXT] [--backdrop] [--screen NAME]
//
// --screen grabs the whole screen instead (for a program started beside).
// --backdrop lays a patterned desktop under every window, so that a window
// that hides or blackens the desktop shows it; --suffix ends each file name
// (a second pass without a compositor keeps the first pass's pictures).
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "GalleryRegistry.h"
#include "PXApplication.h"

std::vector<GalleryShot>& galleryShots()
{
    static std::vector<GalleryShot> shots;
    return shots;
}

namespace {
// A desktop of squares in changing colours, nothing black.
class Backdrop : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        constexpr int kSquare = 60;
        for (int y = 0; y < height(); y += kSquare)
            for (int x = 0; x < width(); x += kSquare)
                painter.fillRect(x, y, kSquare, kSquare,
                                 QColor::fromHsv((x + y) / kSquare * 23 % 360, 90, (x / kSquare + y / kSquare) % 2 ? 200 : 160));
    }
};

bool save(const QPixmap& picture, const QString& path)
{
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "gallery: could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
}

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("VornCapture"));
    PXApplication::EnableHighDPISupport(false);
    PXApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("folder"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("name"));
    const QCommandLineOption only(QStringLiteral("only"), QString(), QStringLiteral("name"));
    const QCommandLineOption screen(QStringLiteral("screen"), QString(), QStringLiteral("name"));
    const QCommandLineOption suffix(QStringLiteral("suffix"), QString(), QStringLiteral("text"));
    const QCommandLineOption backdrop(QStringLiteral("backdrop"));
    parser.addOptions({out, language, only, screen, suffix, backdrop});
    parser.process(app);
    const QString folder = parser.value(out).isEmpty() ? QStringLiteral("gallery") : parser.value(out);
    QDir().mkpath(folder);
    if (parser.isSet(language))
        app.SetCurrentLanguage(parser.value(language));
    app.InitSkin();
    const QString lang = app.CurrentLanguage();

    if (parser.isSet(screen))
        return save(QGuiApplication::primaryScreen()->grabWindow(0),
                    QDir(folder).filePath(parser.value(screen) + QStringLiteral(".png"))) ? 0 : 1;

    std::unique_ptr<Backdrop> desktop;
    if (parser.isSet(backdrop)) {
        desktop = std::make_unique<Backdrop>();
        desktop->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        desktop->setGeometry(QGuiApplication::primaryScreen()->geometry());
        desktop->show();
        QTest::qWaitForWindowExposed(desktop.get(), 5000);
    }
    const QStringList wanted = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
    int failures = 0;
    for (const GalleryShot& shot : galleryShots()) {
        if (!wanted.isEmpty()
            && std::none_of(wanted.begin(), wanted.end(), [&](const QString& w) { return shot.name.startsWith(w); }))
            continue;
        QWidget* window = shot.make();
        if (!window) {
            ++failures;
            continue;
        }
        window->show();
        QTest::qWaitForWindowExposed(window, 5000);
        QTest::qWait(shot.settleMs);
        const QRect frame = window->frameGeometry();
        QScreen* where = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QPixmap picture = where->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (!save(picture, QDir(folder).filePath(shot.name + QLatin1Char('_') + lang + parser.value(suffix) + QStringLiteral(".png"))))
            ++failures;
        delete window;
        QTest::qWait(100);
    }
    return failures == 0 ? 0 : 1;
}
