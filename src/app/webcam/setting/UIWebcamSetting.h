#pragma once

class BackgroundSelectBox;
class CDialogTitleBar;
class CGifButton;
class CMyComboBox;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class WebcamSetting;

// The widgets of the webcam settings dialog, built in code. The mode decides
// what is shown: true the webcam-only recording ("Record Webcam"), false the
// settings ("Advanced Settings"). The dialog owns every widget.
class UIWebcamSetting
{
public:
    void setupUi(bool bRecord, WebcamSetting* dialog);
    void retranslateUi(bool bRecord, WebcamSetting* dialog);

    CDialogTitleBar* titleBar = nullptr;
    QPushButton* button_general = nullptr;
    QPushButton* button_bkg = nullptr;
    QStackedWidget* stack_webcam = nullptr;
    CGifButton* button_retry = nullptr;
    QPushButton* button_refresh = nullptr;
    QPushButton* button_screenshot = nullptr;
    QWidget* webcam_black = nullptr;
    QStackedWidget* stack_page = nullptr;
    CMyComboBox* combo_webcam = nullptr;
    QComboBox* combo_resolution = nullptr;
    QPushButton* button_lt = nullptr;
    QPushButton* button_rt = nullptr;
    QPushButton* button_lb = nullptr;
    QPushButton* button_rb = nullptr;
    QLabel* label_position = nullptr;
    QPushButton* button_rect = nullptr;
    QPushButton* button_circle = nullptr;
    QPushButton* button_flipx = nullptr;
    QPushButton* button_flipy = nullptr;
    CMyComboBox* combo_speaker = nullptr;
    CMyComboBox* combo_micro = nullptr;
    QCheckBox* chk_switch = nullptr;
    QRadioButton* radio_ai = nullptr;
    QRadioButton* radio_green = nullptr;
    QLabel* icon_tip = nullptr;
    QPushButton* button_use = nullptr;
    BackgroundSelectBox* select_box = nullptr;
    QPushButton* button_ok = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* rec_button = nullptr;

    // The rows of the General page, for the owner and its tests.
    QWidget* row_webcam = nullptr;
    QWidget* row_resolution = nullptr;
    QWidget* row_position = nullptr;
    QWidget* row_shape = nullptr;
    QWidget* row_flip = nullptr;
    QWidget* row_speaker = nullptr;
    QWidget* row_micro = nullptr;

    static const char* const s_strGif;
    // The preview area; the dialog fits the picture into it.
    static constexpr int kPreviewWidth = 496;
    static constexpr int kPreviewHeight = 256;

private:
    QWidget* NewEmptyWebcam(WebcamSetting* dialog);
    QWidget* NewFailedWebcam(WebcamSetting* dialog);
    QWidget* NewNoneWebcam(WebcamSetting* dialog);
    QWidget* NewGeneralWidget(bool bRecord, WebcamSetting* dialog);
    QWidget* NewBkgWidget(WebcamSetting* dialog);

    QLabel* label_webcam = nullptr;
    QLabel* label_resolution = nullptr;
    QLabel* label_shape = nullptr;
    QLabel* label_flip = nullptr;
    QLabel* label_speaker = nullptr;
    QLabel* label_micro = nullptr;
    QLabel* label_failed = nullptr;
    QLabel* label_none = nullptr;
    QLabel* label_recognition = nullptr;
    QLabel* label_select = nullptr;
};
