#pragma once

#include "PXDialog.h"

#include <functional>

class QLabel;
class QMovie;

// Shown while the program waits at quit for a stopped recording that is
// still being cut or converted: without it the program would seem to hang
// on the way out, and a user who killed it then would lose the recording.
class FinishingNotice : public PXDialog
{
    Q_OBJECT

public:
    explicit FinishingNotice(QWidget* parent = nullptr);
    ~FinishingNotice() override;

    // Shows the notice and runs the event loop until busy() answers false
    // or boundMs has passed; true when the work ended in time. The loop
    // lets the finished recording reach the output folder before the
    // program goes. GUI thread.
    static bool WaitWhile(const std::function<bool()>& busy, int boundMs, QWidget* parent = nullptr);

    // How often the wait asks whether the work has ended. Shorter ends the
    // wait sooner after the file is done; longer wakes the loop less.
    static constexpr int kPollMs = 50;

private:
    void InitView();

    QLabel* m_pLabelText = nullptr;
    QLabel* m_pLabelSpinner = nullptr;
    QMovie* m_pMovie = nullptr;
};
