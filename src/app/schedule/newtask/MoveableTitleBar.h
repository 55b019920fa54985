#pragma once

#include <QWidget>

// The new-task window's title strip: a title label and a close button that
// closes the widget given at construction. It does not move the window.
class MoveableTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit MoveableTitleBar(QWidget* parent = nullptr);

    // Sets the label "label_title_" (and its tool tip with toolTip); nothing
    // when the label is missing.
    void SetTitle(const QString& text, bool toolTip);
};
