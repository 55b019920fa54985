#pragma once

class QLabel;
class QPushButton;
class QString;
class QToolBar;
class QWidget;

// The small dark toolbar of the region overlay and the screenshot window:
// 40 px high, the selection's size on its left, 24 px buttons after it.
namespace SnapToolBar {

constexpr int kHeight = 40;
constexpr int kButtonSide = 24;

// A hidden toolbar on the owner with the size label and a separator.
QToolBar* Create(QWidget* owner, const QString& name, int sizeLabelWidth, QLabel*& sizeLabel);
// A button of the toolbar, added at its end.
QPushButton* AddButton(QToolBar* bar, const char* name, bool checkable);

} // namespace SnapToolBar
