#include "engine/SpeakerHandler.h"

SpeakerHandler::SpeakerHandler(QObject* parent)
    : BaseHandler(parent)
{
}
