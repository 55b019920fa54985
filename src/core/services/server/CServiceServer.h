#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

// Where the product services talk to the maker's API server, and which of
// its replies they accept. The addresses are settings of the build
// ("product/FormalServer", "product/TestServer"), empty by default: with none
// set nothing is requested.
class CServiceServer
{
public:
    // Larger replies are not messages, pictures or update notes: a failure.
    static constexpr int kMaxReplyBytes = 10 * 1024 * 1024;

    // The test server when "dev.data" lies beside the executable and test
    // servers are allowed (a development build, or "product/allow_dev_data"
    // set to true), else the formal server. Empty when that one is not set.
    static QString BaseUrl();
    // The base followed by the path; an invalid URL when there is no base.
    static QUrl ApiUrl(const QString& path);
    // The update server ("update/FormalServer", "update/TestServer"), by the
    // same choice.
    static QString UpdateBaseUrl();
    // The key rating submissions are signed with for the chosen API server
    // ("review/FormalSignKey", "review/TestSignKey"); empty when not set.
    static QString ReviewSigningKey();
    // Whether the test servers are the ones to talk to.
    static bool UseTestServer();
    // A reply the services read: HTTP 2xx with a body no larger than the limit.
    static bool IsAcceptableReply(const QByteArray& body, int status);
    // The reply's top-level object; false for a body that is not JSON, an
    // array, or an empty object.
    static bool ParseReplyObject(const QByteArray& body, QJsonObject& object);
};
