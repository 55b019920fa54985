#pragma once

class CAudioChart;
class CPanelWidget;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The audio page's widgets: the two spectrum charts on the left, a column
// each for the system sound and the microphone (switch, stars, meter, test
// button, device button), the record button on the right. Object names are
// what the style sheet keys on.
class UIAudioRecordPanel
{
public:
    QHBoxLayout* layout_main = nullptr;
    QLabel* label_chart_speaker = nullptr;
    CAudioChart* chart_speaker = nullptr;
    QLabel* label_chart_micro = nullptr;
    CAudioChart* chart_micro = nullptr;

    CPanelWidget* panel_speaker = nullptr;
    QPushButton* button_speaker = nullptr;
    QLabel* star_speaker_gain = nullptr;
    QLabel* label_speaker = nullptr;
    QProgressBar* progress_speaker_back = nullptr;
    QProgressBar* progress_speaker = nullptr;
    QPushButton* button_speaker_test = nullptr;
    QPushButton* button_speaker_select = nullptr;

    CPanelWidget* panel_micro = nullptr;
    QPushButton* button_micro = nullptr;
    QLabel* star_micro_gain = nullptr;
    QLabel* star_micro_denoise = nullptr;
    QLabel* label_micro = nullptr;
    QProgressBar* progress_micro_back = nullptr;
    QProgressBar* progress_micro = nullptr;
    QPushButton* button_micro_test = nullptr;
    QPushButton* button_micro_select = nullptr;

    QPushButton* button_rec = nullptr;

    static constexpr int kChartWidth = 328;
    static constexpr int kChartHeight = 44;
    static constexpr int kColumnWidth = 104;
    static constexpr int kRecordSize = 120;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

private:
    // One source column; the pointers of that column are filled in.
    QVBoxLayout* CreateColumn(QWidget* page, CPanelWidget*& panel, QPushButton*& sw, QLabel*& name,
                              QProgressBar*& back, QProgressBar*& meter, QPushButton*& test,
                              QPushButton*& select);
    QVBoxLayout* CreateSpeakerLayout(QWidget* page);
    QVBoxLayout* CreateMicrophoneLayout(QWidget* page);
};
