#pragma once

// The four texts by which the compressor's and the denoiser's export panels
// differ (untranslated sources). Each library defines its own set; the
// definition stays inside the library, so a process that loads both tools
// still shows each panel with its own texts.
struct ExportPanelTexts
{
    const char* title;
    const char* progress;
    const char* failure;
    const char* success;
};

#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
const ExportPanelTexts& ToolExportPanelTexts();
