// Shows every registered window under the current display, one after the
// other, and saves a PNG of each as the screen shows it (a compositor
// running makes translucent windows look as users see them).
//
//   px_gallery --out DIR [--language German] [--only NAME] [--screen NAME]
//
// --screen grabs the whole screen instead (for a program started beside).
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>

#include "GalleryRegistry.h"
#include "PXApplication.h"

std::vector<GalleryShot>& galleryShots()
{
    static std::vector<GalleryShot> shots;
    return shots;
}

namespace {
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
    parser.addOptions({out, language, only, screen});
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

    int failures = 0;
    for (const GalleryShot& shot : galleryShots()) {
        if (parser.isSet(only) && !shot.name.startsWith(parser.value(only)))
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
        if (!save(picture, QDir(folder).filePath(shot.name + QLatin1Char('_') + lang + QStringLiteral(".png"))))
            ++failures;
        delete window;
        QTest::qWait(100);
    }
    return failures == 0 ? 0 : 1;
}
