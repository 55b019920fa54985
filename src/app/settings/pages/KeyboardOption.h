#pragma once

#include <QVariantMap>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QRadioButton;

// The style of the keystroke overlay (the "Keyboard" group of
// setting.ini): the pressed keys, optionally with mouse clicks, or an
// on-screen keyboard, full or game keys, optionally with a mouse. Only the
// options of the chosen style can be changed; the others keep their state.
class KeyboardOption : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& option);
    QVariantMap GetOption() const;

    QRadioButton* ShowClicks() const { return m_pShowClicks; }
    QRadioButton* ShowKeyboard() const { return m_pShowKeyboard; }
    QCheckBox* MouseClicks() const { return m_pMouseClicks; }
    QCheckBox* ScreenMouse() const { return m_pScreenMouse; }
    QRadioButton* FullKeys() const { return m_pFullKeys; }
    QRadioButton* GameKeys() const { return m_pGameKeys; }

public Q_SLOTS:
    void SlotGroupButtonClicked(QAbstractButton* button);

private:
    void InitView();
    void InitConnect();
    QWidget* CreateKeyboardWidget();
    void EnableStyle(bool pressedKeys);

    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pShowClicks = nullptr;
    QRadioButton* m_pShowKeyboard = nullptr;
    QCheckBox* m_pMouseClicks = nullptr;
    QCheckBox* m_pScreenMouse = nullptr;
    QRadioButton* m_pFullKeys = nullptr;
    QRadioButton* m_pGameKeys = nullptr;
};
