#pragma once

#include <QMargins>

class CClearEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The parts the compressor's and the denoiser's forms have in common: a drop
// page (title, subtitle, a large button to choose a file) and a settings page
// (target file, output name and folder, the start button). Each tool's form
// lays them out with its own measures and adds its own parts between the
// target field and the output settings.
class CToolFileForm
{
public:
    struct HomeLayout
    {
        int spacing;
        QMargins margins;
        int gapAfterSubtitle; // 0: none
        int dropHeight;
    };

    virtual ~CToolFileForm() = default;

    QStackedWidget* stackedWidget = nullptr;

    QLabel* label_title = nullptr;
    QLabel* label_subtitle = nullptr;
    QPushButton* button_tool = nullptr;
    QLabel* label_image = nullptr;
    QLabel* label_choose = nullptr;
    QLabel* label_formats = nullptr;

    QLabel* label_target = nullptr;
    QLineEdit* edit_target = nullptr;
    QPushButton* button_target = nullptr;
    QLabel* label_output = nullptr;
    QLabel* label_name = nullptr;
    CClearEdit* line_edit = nullptr;
    QLabel* label_tip = nullptr;
    QLabel* label_path = nullptr;
    QLineEdit* edit_output = nullptr;
    QPushButton* button_output = nullptr;
    QPushButton* button_ok = nullptr;

protected:
    // The stack with the drop page as page 0.
    void SetupHome(QWidget* window, const HomeLayout& layout);
    // Page 1 down to the target field; the caller goes on in the layout.
    QVBoxLayout* SetupSettingsHead();
    // The output settings and the start button, after a gap.
    void SetupSettingsTail(QVBoxLayout* layout, int gapBefore);

    static QLabel* NewGrayLabel(QWidget* parent);
    static QLabel* NewSectionLabel(QWidget* parent);

private:
    // A read-only path field with its browse button inside, at the right.
    static QLineEdit* NewPathField(QWidget* parent, QPushButton** browse);
};
