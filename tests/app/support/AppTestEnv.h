#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QEvent;

namespace PxAppTest {

// Gives the process a home and per-user folders of its own under a
// temporary folder, so a test never touches the user's settings or
// recordings (nor those of tests running beside it). Call it at the start
// of main, before any application object exists. Returns the folder.
QString isolateHome();

// Points home, Movies and the application-data folder at a new, empty
// sub-folder of the isolated one: the next settings store starts as on a
// first start. Returns the new home.
QString freshUser();

// The styled message boxes shown now, and closing every one of them.
int visibleMessageBoxes();
void closeMessageBoxes();

// A window stand-in that records the PXEvent commands posted to it.
class CommandSink : public QWidget
{
public:
    QList<int> commands;

protected:
    void customEvent(QEvent* e) override;
};

} // namespace PxAppTest
