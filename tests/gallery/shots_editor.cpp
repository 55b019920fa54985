// Windows of the video editor (the player page needs a clip: the editor's
// window test saves that one, tests/tools/editor/tst_editorwindow.cpp).
#include "GalleryRegistry.h"
#include "export/CExportWidget.h"
#include "window/MainWindow.h"

PX_GALLERY_SHOT(QStringLiteral("editor_home"), [] { return static_cast<QWidget*>(new MainWindow(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("editor_export_panel"), [] {
    auto* window = new MainWindow(nullptr);
    window->OpenExportWidget();
    window->ExportWidget()->SetExportProcess(37);
    return static_cast<QWidget*>(window);
});
