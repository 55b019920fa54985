#include "mail/CCurlMailTransport.h"

#include <QFileInfo>

#include <curl/curl.h>

#include "mail/CMailTransport.h"

namespace {

// A header value with a display name: RFC 2047 words where it is not ASCII.
QByteArray HeaderAddress(const MailAddress& address)
{
    QByteArray name = address.name.toUtf8();
    bool ascii = true;
    for (char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80 && c != '"' && c != '\\' && c != '\r' && c != '\n';
    if (name.isEmpty())
        return "<" + address.address.toUtf8() + ">";
    const QByteArray shown = ascii ? "\"" + name + "\"" : "=?UTF-8?B?" + name.toBase64() + "?=";
    return shown + " <" + address.address.toUtf8() + ">";
}

bool IsSafeHeaderText(const QString& text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

MailResult ResultOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return MailResult::Sent;
    case CURLE_LOGIN_DENIED:
        return MailResult::AuthenticationFailed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_GOT_NOTHING:
        return MailResult::ConnectionFailed;
    default:
        return MailResult::SendingFailed;
    }
}

} // namespace

MailResult CCurlMailTransport::Send(const MailAccount& account, const MailMessage& message)
{
    if (account.host.isEmpty() || account.port <= 0 || message.recipients.isEmpty())
        return MailResult::ConnectionFailed;
    for (const QString& text : {message.subject, message.sender.address, message.sender.name})
        if (!IsSafeHeaderText(text))
            return MailResult::SendingFailed;

    CURL* curl = curl_easy_init();
    if (!curl)
        return MailResult::ConnectionFailed;
    const QByteArray url = QStringLiteral("smtps://%1:%2").arg(account.host).arg(account.port).toUtf8();
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray from = "<" + message.sender.address.toUtf8() + ">";
    const QByteArray caFile = account.caFile.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(CMailTransport::kStepTimeoutSeconds));
    // Each of the three steps may take its own limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(3 * CMailTransport::kStepTimeoutSeconds));

    curl_slist* recipients = nullptr;
    QByteArray to;
    for (const MailAddress& recipient : message.recipients) {
        recipients = curl_slist_append(recipients, ("<" + recipient.address.toUtf8() + ">").constData());
        to += (to.isEmpty() ? "" : ", ") + HeaderAddress(recipient);
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("From: " + HeaderAddress(message.sender)).constData());
    headers = curl_slist_append(headers, ("To: " + to).constData());
    headers = curl_slist_append(headers, ("Subject: =?UTF-8?B?" + message.subject.toUtf8().toBase64() + "?=").constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime);
    const QByteArray body = message.text.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const QString& path : message.attachments) {
        if (!QFileInfo::exists(path))
            continue;
        curl_mimepart* file = curl_mime_addpart(mime);
        curl_mime_filedata(file, QFile::encodeName(path).constData());
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode code = curl_easy_perform(curl);
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return ResultOf(code);
}
