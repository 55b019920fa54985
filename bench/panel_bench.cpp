// A screen recording driven through the recording page and its toolbar (the
// page shown, the recording frame and toolbar up, the toolbar's time
// ticking) against the same recording through the engine alone, in one
// run: 1920x1080 at 30 and 60 fps, the same options map, the same animated
// screen. Printed for both: CPU seconds per delivered frame (the whole
// process), frames delivered of frames due, and the page's extra CPU per
// frame in percent. Needs an X display (the test session will do). Run by
// hand:
//   build/tree/bench/panel_bench [seconds] [fps,fps...]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "PXApplication.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"

namespace {

struct Figures
{
    double cpu = 0;
    int delivered = 0;
    int due = 0;
};

double CpuSeconds()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6;
}

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

int CountFrames(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), { "-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                                         "stream=nb_read_packets", "-of", "csv=p=0", file });
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toInt();
}

// Something for the encoder to do: a full-screen picture that changes on
// every frame, the same in both runs.
class Animation : public QWidget
{
public:
    Animation()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            ++m_step;
            update();
        });
        m_timer.start(16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromHsv(m_step % 360, 120, 90));
        for (int i = 0; i < 12; ++i)
            p.fillRect((m_step * (i + 3) * 7) % width(), (i * 90 + m_step * 3) % height(), 160, 90,
                       QColor::fromHsv((m_step + i * 30) % 360, 255, 255));
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

// The figures of one recording once its file has been announced.
void Finish(Figures& f, const QMetaObject::Connection& c, const QString& file, double cpu0, double elapsed, int fps)
{
    f.cpu = CpuSeconds() - cpu0;
    WaitFor([&file]() { return !file.isEmpty(); }, 60000);
    QObject::disconnect(c);
    f.delivered = CountFrames(file);
    f.due = int(elapsed * fps);
}

QMap<QString, QVariant> Options(int fps, const QString& name)
{
    QMap<QString, QVariant> o;
    CSettingManager::getInstance()->GetVideoRecordOption(o);
    o.insert(QStringLiteral("frame_rate"), fps);
    o.insert(QStringLiteral("screen_index"), 0);
    o.insert(QStringLiteral("is_desktop"), true);
    o.insert(QStringLiteral("output_name"), name);
    o.insert(QStringLiteral("rec_rect"), QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
    return o;
}

Figures EngineAlone(RecordManager& m, int fps, int seconds, const QString& dir)
{
    Figures f;
    QString file;
    auto c = QObject::connect(&m, &MediaManager::SignalVideoOperateFinished, [&file](QString path) { file = path; });
    const double cpu0 = CpuSeconds();
    QElapsedTimer clock;
    if (m.InitRecordScreen(Options(fps, dir + QStringLiteral("/engine_%1").arg(fps))) != 0 || m.StartRecordScreen() != 0) {
        std::fprintf(stderr, "engine start failed\n");
        return f;
    }
    clock.start();
    Wait(seconds * 1000);
    m.StopRecordScreen(-1, QString(), false);
    const double elapsed = clock.elapsed() / 1000.0;
    Finish(f, c, file, cpu0, elapsed, fps);
    return f;
}

Figures ThroughPanel(RecordManager& m, ScreenRecordPanel& panel, int fps, int seconds)
{
    Figures f;
    QString file;
    auto c = QObject::connect(&m, &MediaManager::SignalVideoOperateFinished, [&file](QString path) { file = path; });
    CSettingManager::getInstance()->m_videoMap.insert(QStringLiteral("Frame_Rate"), fps);
    const double cpu0 = CpuSeconds();
    QElapsedTimer clock;
    panel.findChild<QPushButton*>(QStringLiteral("button_rec"))->click();
    if (!panel.RecordWidget()) {
        std::fprintf(stderr, "panel start failed\n");
        return f;
    }
    clock.start();
    Wait(seconds * 1000);
    const int shown = panel.RecordWidget()->Toolbar()->GetDuration();
    panel.StopRecord();
    WaitFor([&panel]() { return !panel.RecordWidget(); }, 10000);
    const double elapsed = clock.elapsed() / 1000.0;
    Finish(f, c, file, cpu0, elapsed, fps);
    if (shown < seconds - 1)
        std::fprintf(stderr, "toolbar showed %d s of %d\n", shown, seconds);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("panel_bench"));
    PXApplication app(argc, argv);
    app.InitSkin();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QList<int> rates{ 30, 60 };
    if (argc > 2) {
        rates.clear();
        for (const QString& r : QString::fromLatin1(argv[2]).split(QLatin1Char(',')))
            rates << r.toInt();
    }

    Animation animation;
    animation.setGeometry(QGuiApplication::primaryScreen()->geometry());
    animation.show();
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    // The microphone shows as on, so REC asks nothing about sound; no level
    // sampling runs, so neither road records sound.
    panel.findChild<QPushButton*>(QStringLiteral("button_micro"))->setChecked(false);
    panel.resize(900, 240);
    panel.show();
    Wait(1000);

    std::printf("%-6s %-8s %14s %12s %10s\n", "fps", "road", "cpu_ms/frame", "frames", "due");
    // Each road twice, in the order engine, page, page, engine, so that a
    // machine growing busier or quieter weighs on both alike.
    auto add = [](Figures& sum, const Figures& one) {
        sum.cpu += one.cpu;
        sum.delivered += one.delivered;
        sum.due += one.due;
    };
    for (int fps : rates) {
        Figures engine, ui;
        add(engine, EngineAlone(manager, fps, seconds, home.path()));
        Wait(1500);
        add(ui, ThroughPanel(manager, panel, fps, seconds));
        Wait(1500);
        add(ui, ThroughPanel(manager, panel, fps, seconds));
        Wait(1500);
        add(engine, EngineAlone(manager, fps, seconds, home.path()));
        Wait(1500);
        const double e = engine.delivered ? engine.cpu * 1000 / engine.delivered : 0;
        const double u = ui.delivered ? ui.cpu * 1000 / ui.delivered : 0;
        std::printf("%-6d %-8s %14.2f %12d %10d\n", fps, "engine", e, engine.delivered, engine.due);
        std::printf("%-6d %-8s %14.2f %12d %10d\n", fps, "panel", u, ui.delivered, ui.due);
        std::printf("%-6d extra CPU per frame through the page: %+.1f %%\n", fps, e > 0 ? (u / e - 1) * 100 : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
