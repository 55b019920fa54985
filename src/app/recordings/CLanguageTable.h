#pragma once

#include <QString>
#include <QWidget>

// Where the per-language tables of the recordings and tools pages lie and
// which window their dialogs open over.
class CLanguageTable
{
public:
    // ":/res/conf/<folder>/<Language>.json" for the current language
    // ("English" while no application object tells one).
    static QString FilePath(const QString& folder);
    // The skin's picture folder followed by the sub-folder, with a
    // trailing "/".
    static QString PictureFolder(const QString& subFolder);
    // The application's main window, else the fallback's own window.
    static QWidget* DialogParent(QWidget* fallback);
    // Opens a web address from a table or an event in the browser; only
    // https addresses are opened, so a table can never start a local
    // program or file. Returns whether it was handed on.
    static bool OpenWebLink(const QString& url);
};
