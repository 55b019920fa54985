#pragma once

#include <QWidget>

#include "ffmpeg/JobFailure.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The panel a tool window lays over itself while its job runs and after it
// ends: a small title bar above a progress, a failure and a success page. It
// shows what its owner tells it and reports clicks by signals. GUI thread.
class CExportWidget : public QWidget
{
    Q_OBJECT

public:
    enum Page { ProgressPage = 0, FailurePage = 1, SuccessPage = 2 };

    explicit CExportWidget(QWidget* parent = nullptr);

    // Page 0 at (0%) with the minimise button.
    void SetExportStart();
    // Beyond 100 the bar stays where it was; the label shows the number.
    void SetExportProcess(int n);
    // The failure page; a known cause is named on a second line.
    void SetExportFailed(JobFailure cause = JobFailure::None);
    void SetExportSucess();
    void UpdateText();

    int CurrentPage() const;
    QString FailureMessage() const;

Q_SIGNALS:
    void SignalClickedCancel();
    void SignalClickedMin();
    void SignalClickedOpenFolder();
    void SignalClickedOpenFile();
    void SignalClickedRetry();
    void SignalClickedClose();

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void SlotClickedClose();

private:
    QWidget* NewProgressPage();
    void UpdateFailureText();
    QWidget* NewResultPage(const char* iconName, QLabel** message, QPushButton** left, QPushButton** right);

    QLabel* m_pTitle = nullptr;
    QPushButton* m_pMinButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QLabel* m_pProgressMessage = nullptr;
    QLabel* m_pPercent = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pProgressCancel = nullptr;
    QLabel* m_pFailureMessage = nullptr;
    QPushButton* m_pFailureCancel = nullptr;
    QPushButton* m_pRetry = nullptr;
    QLabel* m_pSuccessMessage = nullptr;
    QPushButton* m_pOpenFolder = nullptr;
    QPushButton* m_pOpenFile = nullptr;
    JobFailure m_enFailure = JobFailure::None;
};
