#pragma once

#include "engine/BaseHandler.h"

#include <QMap>
#include <QString>
#include <QVariant>

// A handler base for the system sound whose operations do nothing yet; the
// recording operations of the handler base stay for subclasses.
class SpeakerHandler : public BaseHandler
{
    Q_OBJECT

public:
    explicit SpeakerHandler(QObject* parent = nullptr);

    int PauseRecord() override { return 0; }
    int ResumeRecord() override { return 0; }
    virtual int StartRecord(const QMap<QString, QVariant>& option)
    {
        Q_UNUSED(option);
        return 0;
    }
    virtual int StopRecord() { return 0; }
    using BaseHandler::StartRecord;
    using BaseHandler::StopRecord;

protected:
    void run() override {}
};
