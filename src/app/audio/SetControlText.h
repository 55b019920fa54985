#pragma once

class QPushButton;
class QString;

// Puts a device name on a button: cut at the right to the button's width
// less 20 pixels (room for the menu arrow), the whole name, trimmed, as the
// tool tip.
void SetControlText(QPushButton* button, const QString& text);
