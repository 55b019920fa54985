#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>

// The screenshot files of the recorder: PNG pictures in the output folder's
// "screenshot" sub-folder, named by the local time. Saving is checked: only a
// file that was written may be announced, and a failure is logged and shown
// to the user in a toast. GUI thread.
namespace ScreenshotFile {

// The output folder followed by "/screenshot/".
QString Folder();

// folder + "yyyyMMdd_HHmmss_screenshot.png" for that time; when a file of
// that name exists, "_1", "_2" ... before the suffix, the first free one.
QString UniqueName(const QString& folder, const QDateTime& when);

// Writes the picture (format from the suffix); false, logged and shown in
// a toast when nothing was written.
bool Save(const QPixmap& picture, const QString& path);

// Whether the file lies directly in the screenshot folder.
bool IsInFolder(const QString& path);

// The toast of a failed save, over the screen of that index in Qt's
// order (-1: the screen the main view is on); hides itself.
void ShowFailure(int screen = -1);
// The toast that says the picture went to the clipboard, placed as above;
// hides itself.
void ShowCopied(int screen = -1);

} // namespace ScreenshotFile
