#pragma once

#include <QString>

class QMimeData;

// What a row does to its file on disk: moving it to the output folder's
// "bin", deleting it, and the clipboard form of it.
class CRecordFiles
{
public:
    enum Outcome { Done = 0, Gone = 1, Failed = 2 };

    // Moves the file into "<folder>/../bin" (made when missing). A name the
    // bin already holds gets the first free "name(n).ext", so nothing is
    // overwritten. The new path goes to movedTo on success.
    static Outcome MoveToBin(const QString& path, QString* movedTo = nullptr);
    static Outcome Delete(const QString& path);
    // The first "<folder>/<base>(n).<ext>" (n from 1) that does not exist;
    // the path itself when free.
    static QString UniquePath(const QString& path);
    // The file for pasting: its URL (text/uri-list), the GNOME file
    // managers' "x-special/gnome-copied-files" form and the URL as text.
    // Null for an empty path. The caller owns the data.
    static QMimeData* ClipboardData(const QString& path);
};
