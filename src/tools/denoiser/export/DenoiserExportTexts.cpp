#include "export/ExportPanelTexts.h"

#include <QObject>

const ExportPanelTexts& ToolExportPanelTexts()
{
    static const ExportPanelTexts texts{
        QT_TRANSLATE_NOOP("QObject", "Denoise"),
        QT_TRANSLATE_NOOP("QObject", "Denoising, please wait..."),
        QT_TRANSLATE_NOOP("QObject", "Failed to denoise, please try again."),
        QT_TRANSLATE_NOOP("QObject", "Denoised successfully!"),
    };
    return texts;
}
