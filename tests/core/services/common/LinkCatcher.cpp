#include "LinkCatcher.h"

#include <QDesktopServices>

namespace {
const char* const kSchemes[] = {"https", "http", "file", "mailto", "javascript", "ftp"};
}

LinkCatcher::LinkCatcher()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

LinkCatcher::~LinkCatcher()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}
