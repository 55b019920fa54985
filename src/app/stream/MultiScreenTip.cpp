/*
 * Runs a check-box message modally and folds its answer and its tick into one result.
 */
#include "stream/MultiScreenTip.h"

#include "PXApplication.h"
#include "PXCheckBox.h"

bool ShowMultiScreenTip(QWidget* mainWindow)
{
    // Without an application object the notice still appears, with an empty title.
    const QString title = PXApplication::s_instance
        ? PXApplication::s_instance->GetAppValue(QStringLiteral("Title")) : QString();
    PXCheckBox tip(mainWindow, title,
                   QObject::tr("Multiple monitors detected. Please ensure the recording area matches the "
                               "streaming platform screen before clicking REC."),
                   QObject::tr("Don't show again"), QObject::tr("Got It"));
    tip.ShowMask(mainWindow);
    const int answer = tip.exec();
    // A tick counts only together with answer 1; any other answer gives false.
    return answer == 1 && tip.IsChecked();
}
