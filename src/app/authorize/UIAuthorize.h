#pragma once

#include "PXDialog.h"
#include "authorize/UIAuthorizeForm.h"

class QTimer;

// Asks in one place for what recording needs the user to grant outside the
// program: screen recording, camera and microphone permissions and the
// system-sound loopback, one row each. A row's request starts a poll every
// 3 s that turns the row done once the item is granted. Done asks whether
// to restart so the new permissions take effect; the dialog finishes with
// 1 when the user chose "Restart", else 0. While a request may be pending,
// Escape and closing lead to that question instead of closing.
class UIAuthorize : public PXDialog
{
    Q_OBJECT

public:
    // Bits of the permission mask, as the settings store's source mask has
    // them.
    enum { kScreen = 1, kCamera = 2, kMicro = 4, kSoundDriver = 8, kAll = 15 };

    explicit UIAuthorize(QWidget* parent = nullptr);
    ~UIAuthorize() override;

    // The sum of the granted bits.
    static int GetAuthorizeState();
    // Rows of the set bits start done; Done is disabled.
    void SetAuthorizeState(int mask);
    void InitConnect();

    // How often a pending row asks whether its item is granted now.
    static constexpr int kPollMs = 3000;

    Ui_UIAuthorize form;

public slots:
    void reject() override;

private slots:
    void SlotClickedAuthScreen();
    void SlotClickedAuthCamera();
    void SlotClickedAuthMicro();
    void SlotClickedInstall();
    void SlotClickedDone();
    void SlotLinkActivated();

private:
    typedef void (*Request)();
    typedef bool (*GrantTest)();
    // Asks the system, shows the row loading and polls until granted.
    void StartRequest(CLoadButton* button, QTimer*& timer, Request request, GrantTest granted);

    int m_bCanClose = false;
    QTimer* m_pScreenTimer = nullptr;
    QTimer* m_pCameraTimer = nullptr;
    QTimer* m_pMicroTimer = nullptr;
    QTimer* m_pInstallTimer = nullptr;
};
