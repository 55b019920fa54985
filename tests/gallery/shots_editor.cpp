// Windows of the video editor (the player page needs a clip: the editor's
// window test saves that one, tests/tools/editor/tst_editorwindow.cpp). The
// export panel is reached through the window only: the compressor's panel
// has the same class name, and the gallery links both.
#include "GalleryRegistry.h"
#include "window/MainWindow.h"

PX_GALLERY_SHOT(QStringLiteral("editor_home"), [] { return static_cast<QWidget*>(new MainWindow(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("editor_export_panel"), [] {
    auto* window = new MainWindow(nullptr);
    window->OpenExportWidget();
    return static_cast<QWidget*>(window);
});
