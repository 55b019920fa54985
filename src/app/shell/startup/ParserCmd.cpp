#include "shell/startup/ParserCmd.h"

#include <QApplication>
#include <QCommandLineParser>

#include "CGaReportManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"

namespace {
// The installer calls "install" with this value once the files are in place.
constexpr int kInstallFinished = 3;
}

bool ParserCmd(const QApplication& app)
{
    return ParserCmd(app.arguments());
}

bool ParserCmd(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption install(QStringLiteral("install"), QStringLiteral("install mode"),
                                     QStringLiteral("install value"));
    const QCommandLineOption uninstall(QStringLiteral("uninstall"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("language mode"),
                                      QStringLiteral("language value"));
    parser.addOption(install);
    parser.addOption(uninstall);
    parser.addOption(language);
    // parse(), not process(): a wrong option must never end the recorder.
    parser.parse(arguments);

    if (parser.isSet(language)) {
        PXBase::LoggerObject::info("language option");
        if (auto* pxApp = qobject_cast<PXApplication*>(QCoreApplication::instance()))
            pxApp->SetCurrentLanguage(parser.value(language));
    }
    if (parser.isSet(install)) {
        const int value = parser.value(install).toInt();
        PXBase::LoggerObject::info(QStringLiteral("install option :%1").arg(value).toUtf8().constData());
        if (value == kInstallFinished)
            PXBase::CGaReportManager::getInstance()->SendKpReport(QStringLiteral("install"),
                                                                  QStringLiteral("end"), true);
        return true;
    }
    if (parser.isSet(uninstall)) {
        PXBase::CGaReportManager::getInstance()->SendKpReport(QStringLiteral("uninstall"),
                                                              QStringLiteral("none"), true);
        PXBase::LoggerObject::info("uninstall option");
        return true;
    }
    return false;
}
