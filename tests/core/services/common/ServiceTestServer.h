#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "CoreTestEnv.h"
#include "PXApplication.h"

// The maker's API server for the product-service tests: an HTTPS server
// (data/service_server.py) on 127.0.0.1 with a certificate of a test
// authority that the test trusts, started by the test, stopped by its pid.
//
// The framework reads the server address from the settings of the build
// when the application object is made, so main() calls PrepareBuildSettings
// first and Start once the application exists.
class ServiceTestServer
{
public:
    ServiceTestServer();
    ~ServiceTestServer();

    // Picks the port, writes a settings file naming "https://127.0.0.1:port"
    // as the formal server (plus the extra "group/key=value" lines) and
    // points PX_BUILD_SETTINGS at it. Before the application object.
    void PrepareBuildSettings(const QStringList& extraLines = QStringList());
    // Rewrites the settings file with other extra lines; the services read
    // it afresh at every use.
    void WriteBuildSettings(const QStringList& extraLines);
    // Makes the certificates, trusts the authority and starts the server.
    bool Start();

    QString BaseUrl() const;
    QUrl Url(const QString& path) const { return QUrl(BaseUrl() + path); }

    // Answers for a path (the query is not matched).
    void Route(const QString& path, int status, const QByteArray& body,
               const QString& contentType = QStringLiteral("application/json"), int delayMs = 0);
    void RouteFile(const QString& path, const QString& file, const QString& contentType);
    void RouteBytes(const QString& path, int bytes);
    void RemoveRoute(const QString& path);

    // The requests received so far, oldest first: method, path, headers, body.
    QList<QJsonObject> Requests() const;
    QList<QJsonObject> RequestsTo(const QString& path) const;
    void ClearRequests();

    QString Folder() const { return m_dir.path(); }
    // The certificates Start made: the authority, the server's and its key.
    QString CaFile() const { return m_dir.filePath("ca.pem"); }
    QString CertFile() const { return m_dir.filePath("server.pem"); }
    QString KeyFile() const { return m_dir.filePath("server.key"); }

private:
    void WriteRoutes();

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QJsonObject m_routes;
};

// Starts a test server script with the system's python and reads the
// "PORT <n>" line it prints once it listens; 0 when it did not come up.
int StartScriptServer(QProcess& process, const QString& script, const QStringList& args);

// Makes the application object with a test server that the build settings
// name, runs the test object and stops the server. extraLines go into the
// build settings; the server is reachable through *server while it runs.
// "{server}" in a line stands for the server's base URL.
template <typename Test>
int RunWithServer(int argc, char** argv, ServiceTestServer*& server, const QStringList& extraLines = QStringList())
{
    PxCoreTest::isolateUserData();
    ServiceTestServer local;
    local.PrepareBuildSettings();
    QStringList lines = extraLines;
    lines.replaceInStrings(QStringLiteral("{server}"), local.BaseUrl());
    local.WriteBuildSettings(lines);
    PXApplication app(argc, argv);
    app.InitSkin();
    if (!local.Start())
        qFatal("the test server did not start");
    server = &local;
    Test tc;
    const int result = QTest::qExec(&tc, argc, argv);
    server = nullptr;
    return result;
}

// Saves a picture of the widget into $PX_GALLERY_DIR as <name>.png when the
// variable is set, so the windows can be looked at after a run.
void SaveToGallery(class QWidget* widget, const QString& name);
