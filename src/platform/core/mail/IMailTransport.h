#pragma once

#include "mail/MailMessage.h"

// Sends one mail over SMTP with implicit TLS, blocking the calling thread:
// never call it on the GUI thread. The server's certificate chain and host
// name are verified, and the login only happens inside TLS.
class IMailTransport
{
public:
    virtual ~IMailTransport() = default;
    virtual MailResult Send(const MailAccount& account, const MailMessage& message) = 0;
};
