#pragma once

#include <memory>

#include "mail/IMailTransport.h"

// The process's mail transport: libcurl's smtps, or what a test set.
class CMailTransport
{
public:
    static IMailTransport& Get();
    // Replaces the transport (null restores the real one). Tests only.
    static void setForTests(std::shared_ptr<IMailTransport> transport);
    // Each step's limit: the greeting, the login and the transfer.
    static constexpr int kStepTimeoutSeconds = 30;
};
