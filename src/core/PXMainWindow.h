#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "CStyleWindow.h"

class CErrorWidget;
class CRedDotButton;
class QPushButton;
class QSettings;
class QStackedWidget;

// The base of the recorder's main view: a styled window with a 40 px title
// bar (the product title, the message button with its unread dot), a page
// stack, the dispatch of PXEvent commands to virtual slots, and the wiring
// of the product services (messages, update check, rating, feedback,
// About). GUI thread only; other threads reach it by posted PXEvents.
//
// A subclass overrides the virtual slots to receive the commands:
// SlotSettings (60001), SlotApplicationQuit (60004, 60007),
// SlotApplicationActivate (60006), SlotMacSystemWillSleep (60009),
// SlotMacSystemHasPoweredOn (60010), SlotFirstOpenApp (the first start),
// SlotClickedFeedback (60005), SlotClickedMessageCenter, UpdateText and
// PopupSettingsBox (its own settings dialog in place of the language one).
// It calls ShowReview("unknown") when it closes to quit.
class PXMainWindow : public CStyleWindow
{
    Q_OBJECT

public:
    // The message audience this window asks the message service for.
    static const QString kMessageVip;
    // Delays after construction: the first-run page, then the first message
    // request (the update manager keeps its own delay).
    static constexpr int kFirstRunDelayMs = 1000;
    static constexpr int kFirstMessageDelayMs = 3000;
    static constexpr int kTitleBarHeight = 40;
    static constexpr int kToastTop = 100;

    explicit PXMainWindow(QWidget* parent = nullptr);
    ~PXMainWindow() override;

    CStyleTitleBar* NewTitleBar(QWidget* parent) override;
    QWidget* NewMainWidget(QWidget* parent) override;

    void AddPage(QWidget* page);
    void SetCurrentPage(int index);
    int CurrentPage() const;
    void RemovePage(int index);

    void HandleMenuEvent(int command);
    void ShowAbout();
    void ShowFeedback(const QString& remark);
    void ShowReview(const QString& device);

    CRedDotButton* MessageButton() const { return m_pMessageButton; }
    CErrorWidget* ErrorToast() const { return m_pErrorWidget; }
    QPushButton* MenuButton() const { return m_pMenuButton; }

    // The first-run record: an INI file in the user's data folder (the
    // program's own folder is not writable once it is installed).
    static QString FirstRunFilePath();

protected Q_SLOTS:
    virtual void SlotClickedMessageCenter();
    virtual void SlotClickedFeedback();
    virtual void SlotSettings(int nIndex);
    virtual void SlotApplicationActivate();
    virtual void SlotApplicationQuit();
    virtual void SlotFirstOpenApp();
    virtual void SlotMacSystemWillSleep();
    virtual void SlotMacSystemHasPoweredOn();

    void SlotClickedMenu();
    void SlotLanguageSet();
    void SlotRestartProgram();
    void SlotShowErrWidget(QString strErr);
    void SlotCheckUpdate();
    void SlotMessageCenter();
    void OpenInstallUrl();

protected:
    virtual void UpdateText();
    // Runs the language dialog; returns the chosen language, or "" when the
    // user cancelled. The page is for a subclass's settings dialog.
    virtual QString PopupSettingsBox(const QString& current, QMap<QString, QVariant>& languages, int page);

    void customEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    void InitUpdateManager();
    void InitMessageCenter();

private:
    void ApplySettings(int page);

    QStackedWidget* m_pStackedWidget = nullptr;
    CErrorWidget* m_pErrorWidget = nullptr;
    CRedDotButton* m_pMessageButton = nullptr;
    QPushButton* m_pMenuButton = nullptr;
};
