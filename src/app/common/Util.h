#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

// Small text and window helpers of the recorder.
class Util
{
public:
    Util();

    // Fills the placeholders of a template: a name in angle brackets is
    // replaced by its value in the hash (nothing for an absent name). A ">"
    // outside a placeholder stands for the empty name; a "<" inside an open
    // placeholder ends the text there.
    static QString transformTemplateStr(QString text, QHash<QString, QString> values);
    // The rectangles of a window's children inside an area: none on this
    // platform.
    static QList<QRect> getAllChildWindowRect(quint64 window, const QRect& area);
    // A name the user typed, made one file-name component that cannot leave
    // its folder: path separators, the characters file systems refuse
    // (: * ? " < > |) and control characters become "_", leading dots and
    // surrounding blanks go (no hidden files), and it is cut to
    // kMaxFileNameComponentBytes of UTF-8 on a character boundary.
    static QString toFileNameComponent(const QString& name);

    // Room left in a 255-byte file name for the time stamp and the suffix
    // that follow the component.
    static constexpr int kMaxFileNameComponentBytes = 200;
};
