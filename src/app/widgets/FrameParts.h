#pragma once

#include <QString>

class QLabel;
class QWidget;

// The corner handles and border lines of a resizable overlay's frame. Each
// is created hidden and lets the mouse through to the window under it; the
// style sheet draws them by their object names.

// A 24 x 24 corner named name.
QLabel* CreatePoint(QWidget* parent, const QString& name);
// "label_line", 2 wide.
QLabel* CreateVLine(QWidget* parent);
// "label_line", 2 high.
QLabel* CreateHLine(QWidget* parent);
