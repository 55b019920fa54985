#include "export/ExportPanelTexts.h"

#include <QObject>

const ExportPanelTexts& ToolExportPanelTexts()
{
    static const ExportPanelTexts texts{
        QT_TRANSLATE_NOOP("QObject", "Compress"),
        QT_TRANSLATE_NOOP("QObject", "Compressing, please wait..."),
        QT_TRANSLATE_NOOP("QObject", "Compression failed, please try again."),
        QT_TRANSLATE_NOOP("QObject", "Compressed successfully!"),
    };
    return texts;
}
