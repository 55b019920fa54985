#pragma once

#include "mail/IMailTransport.h"

// SMTP over implicit TLS through libcurl, with the message built by curl_mime.
class CCurlMailTransport : public IMailTransport
{
public:
    MailResult Send(const MailAccount& account, const MailMessage& message) override;
};
