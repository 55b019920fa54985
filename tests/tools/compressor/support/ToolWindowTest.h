#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class CToolFileWindow;
class QPushButton;
class QWidget;

// Helpers for the tests of the file tools' windows (the compressor's and the
// denoiser's).
namespace ToolWindowTest {

// Points the per-user folders at a fresh temporary folder; call it first in
// main, before the application object exists.
void isolateUserData();

// Creates the file when it is not there, shows the window and opens the
// file in it.
void openShown(CToolFileWindow* window, const QString& path);
// A one-second clip (sound, and a picture for video suffixes) under a media
// name, one byte under any other.
void touch(const QString& path);

// Clicks the button while no ffmpeg program can be found: the search path
// points at an empty folder meanwhile (and the tree has none beside the
// test programs).
void clickWithoutFFmpeg(QPushButton* button);

// Lays an export panel over the window and saves a picture of each of its
// pages (the progress page at that percentage).
void savePanelShots(CToolFileWindow* window, const QString& prefix, const QString& suffix, int percent);

// Sets the language until the guard goes, then English again.
class LanguageGuard
{
public:
    explicit LanguageGuard(const QString& language);
    ~LanguageGuard();
};

// The text of the next modal message box, filled once the box has opened;
// the box is then closed with its OK button.
std::shared_ptr<QString> answerNextBox();

// The visible push button below root with that text, or null.
QPushButton* visibleButton(QWidget* root, const QString& text);

// The text of the first visible message box that is a child of the window,
// which is then closed; empty when there is none.
QString takeChildBox(QWidget* window);

// Saves a picture of the window as <name>.png into $PX_GALLERY_DIR when it
// is set; without it nothing is saved.
void saveShot(QWidget* window, const QString& name);

// Receives the links the desktop would open ("file" links), so that no test
// starts another program.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    UrlSink();
    ~UrlSink() override;
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url);
};

} // namespace ToolWindowTest
