#pragma once

#include <QIcon>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class MainWindow;

namespace PXEditor {

// Opens the video editor with the file (may be empty) on the screen of that
// index (the first for one out of range) and returns the shown window. The
// window owns itself; onClosed is called once, with 60301, when it is gone.
// GUI thread.
MainWindow* OpenEditor(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                       std::function<void(int)> onClosed, int screenIndex);

} // namespace PXEditor
