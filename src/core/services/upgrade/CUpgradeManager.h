#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Starts the automatic update check 3 s after InitData, turns a positive
// answer into SignalNeedUpdate, and runs the update dialog, one at a time.
// Process-wide, GUI thread only.
class CUpgradeManager : public QObject
{
    Q_OBJECT

public:
    // The delay of the automatic check after the main window is built.
    static constexpr int kAutomaticCheckDelayMs = 3000;

    static CUpgradeManager* getInstance();

    void InitData();
    void InitConnect();
    // Runs the update dialog modally over the parent; does nothing while one
    // is open.
    void ShowUpgradeWindow(QWidget* parent);
    void SetCurrentLanguage(const QString&) {}
    bool IsWindowOpen() const { return m_bOpen; }

Q_SIGNALS:
    void SignalNeedUpdate();

private Q_SLOTS:
    void SlotCheckResult(int nResult);

private:
    CUpgradeManager() = default;

    bool m_bOpen = false;
};
