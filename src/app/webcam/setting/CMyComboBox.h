#pragma once

#include <QComboBox>

// A list that tells its owner just before it opens, so the owner can refill
// it with the devices present at that moment.
class CMyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CMyComboBox(QWidget* parent = nullptr);

    void showPopup() override;

Q_SIGNALS:
    void aboutToShowPopup();
};
