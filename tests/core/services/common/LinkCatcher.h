#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the browser while it lives: every link the program hands
// to QDesktopServices for these schemes lands in opened.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher();
    ~LinkCatcher() override;
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};
