#pragma once

class FlowLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSize;
class QString;
class QWidget;

// Pieces the window and platform pickers are both built from.
namespace PickerParts {

// A push button laid out by its widget rectangle, 28 high.
QPushButton* Button(QWidget* parent, const char* name, int minWidth);
// A grey label, left and vertically centred.
QLabel* GrayLabel(QWidget* parent);
// A resizable scroll area whose content widget "widget_content" carries the
// tiles in a flow layout (margin 16, spacing 13 across and 16 down).
QScrollArea* TileArea(QWidget* parent, FlowLayout*& layout);

// Keeps the vertical scroll bar off while the tiles fit the viewport the
// area has without it: once shown, it would narrow the rows by a tile and
// then be needed for the extra row.
void FitScrollBar(QScrollArea* area, FlowLayout* layout, const QSize& viewport);

} // namespace PickerParts
