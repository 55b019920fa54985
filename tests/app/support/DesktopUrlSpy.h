#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop's browser and file opener, so a test sees
// what would have been opened and nothing opens.
class DesktopUrlSpy : public QObject
{
    Q_OBJECT

public:
    DesktopUrlSpy()
    {
        for (const char* scheme : { "https", "http", "file" })
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopUrlSpy() override
    {
        for (const char* scheme : { "https", "http", "file" })
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};
