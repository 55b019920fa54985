#pragma once

class CDialogTitleBar;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The sound test's widgets: per source a device list, a volume slider, a
// level bar, a settings and a test button; OK below. Object names are the
// skin's shared style names.
class UISoundTest
{
public:
    CDialogTitleBar* titleBar = nullptr;
    QLabel* label_tip = nullptr;
    QComboBox* cmb_speaker = nullptr;
    QSlider* slider_speaker = nullptr;
    QProgressBar* progress_speaker = nullptr;
    QPushButton* button_speaker_setting = nullptr;
    QPushButton* button_speaker_test = nullptr;
    QComboBox* cmb_micro = nullptr;
    QSlider* slider_micro = nullptr;
    QProgressBar* progress_micro = nullptr;
    QPushButton* button_micro_setting = nullptr;
    QPushButton* button_micro_test = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* button_ok = nullptr;

    static constexpr int kMinTitleWidth = 496;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

private:
    void CreateContentLayout(QDialog* dialog, QGridLayout* grid);
};
