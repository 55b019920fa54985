#pragma once

#include <QObject>

// Where the desktop offers no file dialog of its own, Qt shows its widget
// dialog, whose detail columns keep the widths of its first, smaller size:
// the name column then takes the room the style sheet gives the dialog,
// and the others fit their contents. Installed on the application; it looks
// only at the show of a file dialog. GUI thread.
class CFileDialogLook : public QObject
{
    Q_OBJECT

public:
    explicit CFileDialogLook(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
