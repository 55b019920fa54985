#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QRadioButton;

// The corner of the webcam overlay ("Position" of webcam.ini): four
// picture radio buttons, ids 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right; the label names the chosen corner.
class WebcamOption : public QWidget
{
    Q_OBJECT

public:
    explicit WebcamOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& option);
    QVariantMap GetOption() const;

    QLabel* PositionLabel() const { return m_pLabel; }
    QAbstractButton* Button(int id) const;

public Q_SLOTS:
    void SlotPosClicked(QAbstractButton* button);

private:
    void ShowCorner(int id);

    QButtonGroup* m_pGroup = nullptr;
    QLabel* m_pLabel = nullptr;
    QRadioButton* m_pButtons[4] = {};
    QStringList m_corners;
};
