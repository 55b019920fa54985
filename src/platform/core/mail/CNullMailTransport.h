#pragma once

#include "mail/IMailTransport.h"

// A transport that reaches no server: every send fails at the connection.
class CNullMailTransport : public IMailTransport
{
public:
    MailResult Send(const MailAccount&, const MailMessage&) override { return MailResult::ConnectionFailed; }
};
