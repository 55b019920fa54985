#pragma once

class CPanelWidget;
class QLabel;
class QProgressBar;
class QPushButton;
class QLayout;
class QWidget;

// The recording panel's widget tree for one mode (0 screen, 1 game,
// 2 stream): the screen or game column, the webcam, system-sound and
// microphone rows, the cursor and keyboard tiles and REC. Object names are
// the style sheet's keys; several rows reuse the same names, so the panel
// reaches each widget through the pointers here.
class UIScreenRecordPanel
{
public:
    // How long the test and settings buttons linger after the pointer left
    // their tile (the webcam preview button goes at once).
    static constexpr int kHoverLingerMs = 100;

    void setupUi(QWidget* panel, int mode);

    QWidget* widget_screen = nullptr;
    QPushButton* button_screen = nullptr;   // mode 0
    QPushButton* button_stream = nullptr;   // mode 2
    QPushButton* button_select_screen = nullptr;
    QPushButton* button_reselect = nullptr;

    QWidget* widget_game = nullptr;
    QPushButton* button_game = nullptr;
    QPushButton* button_select_game = nullptr;

    CPanelWidget* widget_webcam = nullptr;
    QPushButton* button_webcam = nullptr;
    QPushButton* button_select_webcam = nullptr;
    QLabel* label_webcam = nullptr;
    QPushButton* button_test_webcam = nullptr;

    CPanelWidget* widget_speaker = nullptr;
    QPushButton* button_speaker = nullptr;
    QLabel* icon_speaker_gain = nullptr;
    QPushButton* button_select_speaker = nullptr;
    QProgressBar* progress_speaker_back = nullptr;
    QProgressBar* progress_speaker = nullptr;
    QLabel* label_speaker = nullptr;
    QPushButton* button_test_speaker = nullptr;

    CPanelWidget* widget_micro = nullptr;
    QPushButton* button_micro = nullptr;
    QLabel* icon_micro_gain = nullptr;
    QLabel* icon_micro_denoise = nullptr;
    QPushButton* button_select_micro = nullptr;
    QProgressBar* progress_micro_back = nullptr;
    QProgressBar* progress_micro = nullptr;
    QLabel* label_micro = nullptr;
    QPushButton* button_test_micro = nullptr;

    CPanelWidget* widget_mouse = nullptr;
    QPushButton* button_mouse = nullptr;
    QPushButton* button_set_mouse = nullptr;
    CPanelWidget* widget_keyboard = nullptr;
    QPushButton* button_keyboard = nullptr;
    QPushButton* button_set_keyboard = nullptr;

    QPushButton* button_rec = nullptr;

private:
    void CreateScreenWidget(QWidget* panel, int mode);
    void CreateGameWidget(QWidget* panel, int mode);
    QLayout* CreateWebcamLayout(QWidget* panel);
    QLayout* CreateSpeakerLayout(QWidget* panel);
    QLayout* CreateMicrophoneLayout(QWidget* panel);
    void CreateMouseWidget(QWidget* panel);
    void CreateKeyboardWidget(QWidget* panel);
    void ConnectHover(QWidget* panel);
};
