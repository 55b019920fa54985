#include <QSurfaceFormat>

#include "CGaReportManager.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "CBuildSettings.h"
#include "common/RecordingNotices.h"
#include "settings/CSettingManager.h"
#include "shell/mainview/MainView.h"
#include "shell/startup/InterruptedRecordings.h"
#include "shell/startup/RecordCacheLock.h"
#include "shell/startup/CrashReporter.h"
#include "shell/startup/ParserCmd.h"
#include "shell/startup/SingleAppControl.h"
#include "shell/startup/callback_SleepWake.h"
#include "sleepwake/Notif_SleepWake.h"
#include "termination/CTerminationSignals.h"

namespace {
const char kInstanceKey[] = "VornCap";
}

int main(int argc, char* argv[])
{
    // The application-data folder is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("VornCapture"));

    SingleAppControl single{QString::fromLatin1(kInstanceKey)};
    const QStringList args = SingleAppControl::ParseAppCommandLine(argc, argv);
    if (single.m_bAlreadyRunning) {
        // Only the hand-over runs in a second instance: no logger, no
        // windows. The socket needs an event dispatcher.
        QCoreApplication handOver(argc, argv);
        single.SendAppArg(args);
        return 0;
    }

    qputenv("QT_MAC_WANTS_LAYER", "1");
    PXApplication::EnableHighDPISupport(false);
    // Windows that could hold GL content make the platform load the GL
    // driver (tens of MB) at the first window; only the video editor draws
    // with OpenGL, and it asks for such windows when it opens.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    PXApplication app(argc, argv);
    // Power messages need the bus connection of the application object;
    // without a system bus start-up goes on without them.
    g_NtfSleepWake.init_SleepWakeNotifications(callback_SleepWake, nullptr, nullptr);
    // The main view decides when the program ends, not its last window.
    app.setQuitOnLastWindowClosed(false);

    InitCrashReporter();
    const QString version = app.GetAppValue(QStringLiteral("AppVersion"));
    PXBase::LoggerObject::InitLogger("VornCapture.log");
    PXBase::LoggerObject::info(QStringLiteral("AppVersion:%1").arg(version).toUtf8().constData());
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);

    PXBase::LoggerObject::info("Init Skin");
    const bool autorun = args.contains(QStringLiteral("-autorun"));
    app.InitSkin();

    const QString deviceId = app.GetAppValue(QStringLiteral("PCID"));
    PXBase::CGaReportManager* reports = PXBase::CGaReportManager::getInstance();
    reports->InitGaData(ConfigManager::getInstance()->ConfigDirPath() + QStringLiteral("/ga/ga_mac.json"), deviceId,
                        PXBase::CBuildSettings::Value(QStringLiteral("ga4/measurement_id")),
                        PXBase::CBuildSettings::Value(QStringLiteral("ga4/api_secret")));
    // No report server set: no endpoint, and nothing is sent.
    const QString reportHost = app.GetAppValue(QStringLiteral("FormalReport"));
    reports->InitKpData(reportHost.isEmpty() ? QString() : reportHost + QStringLiteral("/log/v1/api/report"), deviceId,
                        app.GetProductID(), version, app.GetAppValue(QStringLiteral("qd")));

    if (ParserCmd(app)) {
        g_NtfSleepWake.remove_SleepWakeNotifications();
        PXBase::LoggerObject::ReleaseLogger();
        return 0;
    }

    // Before the main view lists the output folder: what an earlier run
    // left in the cache (it did not end, or its move failed) is moved there
    // first, and what its conversions left unfinished goes. The lock is held
    // until the program ends; while another live process holds it, the
    // cache is its own.
    RecordCacheLock cacheLock(RecordCacheLock::DefaultPath());
    InterruptedRecordings::Outcome interrupted;
    if (cacheLock.Acquire()) {
        if (cacheLock.LeftByARunThatDidNotEnd())
            PXBase::LoggerObject::info("The last run did not end: its recordings are looked for in the cache");
        InterruptedRecordings::RemoveUnfinishedConversions(CSettingManager::GetRecordCachePath());
        interrupted = InterruptedRecordings::MoveLeftRecordings(CSettingManager::GetRecordCachePath(),
                                                                CSettingManager::getInstance()->GetOutputPath(),
                                                                !cacheLock.LeftByARunThatDidNotEnd());
    }

    auto* view = new MainView(nullptr);
    view->AutoRun(autorun);
    QStringList notices;
    if (!interrupted.IsEmpty())
        notices << InterruptedRecordings::NoticeText(interrupted);
    CSettingManager* settings = CSettingManager::getInstance();
    const QString refusedOutput = settings->TakeRefusedOutputPath();
    if (!refusedOutput.isEmpty())
        notices << RecordingNotices::OutputFolderRefusedText(refusedOutput, settings->GetOutputPath());
    view->TellAtStart(notices.join(QStringLiteral("\n\n")));
    app.m_pMainWindow = view;
    app.installNativeEventFilter(view);
    // A logout, a shut-down or kill ends a recording as a stop does.
    CTerminationSignals* terminations = CTerminationSignals::getInstance();
    QObject::connect(terminations, &CTerminationSignals::SignalTerminationRequested, view,
                     &MainView::SlotQuitOnSignal, Qt::QueuedConnection);
    terminations->Install();
    // A later start asks for the window; the main view decides whether it
    // comes (not into a recording, a countdown or over a tool window).
    single.Listen([view](const QStringList& args) { view->SlotSemaphoreWrite(args); });

    const int rc = app.exec();
    PXBase::LoggerObject::info("App Exit");
    PXBase::LoggerObject::info("Detach Shared");
    single.DetachShared();
    g_NtfSleepWake.remove_SleepWakeNotifications();
    PXBase::LoggerObject::ReleaseLogger();
    app.removeNativeEventFilter(view);
    delete view;
    return rc;
}
