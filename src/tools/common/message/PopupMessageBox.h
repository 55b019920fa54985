#pragma once

class QString;
class QWidget;

// A message with an OK button over the parent, which it dims; modal, but the
// call returns at once and the box deletes itself when closed. GUI thread.
void PopupMessageBox(QWidget* parent, const QString& text);
