#pragma once

#include <QVariantMap>
#include <QWidget>

class MousePreview;
class QCheckBox;
class QPushButton;

// The mouse page: whether screen recordings draw mouse clicks ("Click_Effect"
// of the "Mouse" group). The colour slots serve highlight and click-colour
// buttons and a preview that this page does not build; each does nothing
// while its button or the preview is absent.
class MouseOption : public QWidget
{
    Q_OBJECT

public:
    explicit MouseOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& option);
    // Only "Click_Effect": the group's colours are not this page's.
    QVariantMap GetOption() const;
    // The dialog's mouse presses (1 left, 2 right) and releases (0).
    void MouseClicked(int state);

    QCheckBox* ClickEffect() const { return m_pClickEffect; }

    // The style of a colour button: filled, with a frame on hover.
    static QString ColorToStyleSheet(const QString& color);

public Q_SLOTS:
    void SlotClickedColor();
    void SlotClickedLeft();
    void SlotClickedRight();
    void SlotClickSettings();
    void SlotHighlightToggled(bool on);
    void SlotClickToggled(bool on);

private:
    void InitView();
    void InitConnect();
    // Lets the user pick a colour for a button; the chosen one, or an
    // invalid colour when there is no button or the dialog was cancelled.
    QColor PickColor(QPushButton* button);

    QCheckBox* m_pClickEffect = nullptr;
    QPushButton* m_pHighlightColor = nullptr;
    QPushButton* m_pLeftColor = nullptr;
    QPushButton* m_pRightColor = nullptr;
    MousePreview* m_pPreview = nullptr;
};
