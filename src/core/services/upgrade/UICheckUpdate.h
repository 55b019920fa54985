#pragma once

#include <QLabel>
#include <QMap>
#include <QString>
#include <QVariant>

#include "PXDialog.h"

class CDialogTitleBar;
class CErrorWidget;
class QMovie;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;

namespace PXBase {
class QtCurlDownloader;
}

// The "Check for Updates" dialog: checking, latest version, an update with
// its notes and an "Update" button that opens the package's page, or a
// failure. A required update (type 4 with an update offered) makes leaving
// the dialog quit the program through the main window. GUI thread only.
class UICheckUpdate : public PXDialog
{
    Q_OBJECT

public:
    enum UpdateState { Checking = 0, Latest = 1, UpdateAvailable = 2, CheckFailed = 3, NotInThisBuild = 4 };
    // The update type with which the update must be installed to go on.
    static constexpr int kRequiredUpdate = 4;

    explicit UICheckUpdate(QWidget* parent);
    ~UICheckUpdate() override;

    void SetProductInfo(const QMap<QString, QVariant>& info, const QString& slogan);
    void StartCheckUpdate();
    void SetUpdateState(UpdateState state);
    void UpdateHereLink();
    void ShowErrWidget(QString text);

    int CurrentState() const { return m_nState; }
    bool IsUpdateRequired() const { return m_bRequired; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void SlotCheckResult(int nResult);
    void SlotClickedUpdate();
    void SlotClickLink(QString strLink);
    void SlotUpdateProgress(qlonglong bytesReceived, qlonglong bytesTotal, QString strSpeed);
    void SlotDownloadFinished(bool bSuccess, QString strFile);

private:
    void BuildForm();
    void QuitProgram();

    CDialogTitleBar* m_pTitleBar = nullptr;
    QLabel* m_pLogo = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pSlogan = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QLabel* m_pGif = nullptr;
    QMovie* m_pMovie = nullptr;
    QLabel* m_pChecking = nullptr;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pLatest = nullptr;
    QTextEdit* m_pNotes = nullptr;
    QLabel* m_pDownload = nullptr;
    QStackedWidget* m_pButtons = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pUpdate = nullptr;
    QLabel* m_pPercent = nullptr;
    QProgressBar* m_pProgress = nullptr;
    PXBase::QtCurlDownloader* m_pDownloader = nullptr;
    CErrorWidget* m_pErrorWidget = nullptr;
    int m_nUpdateType = 0;
    bool m_bRequired = false;
    bool m_bQuitting = false;
    int m_nState = Checking;
};

// The update's version and notes as the dialog's rich text; both come from
// the server and are escaped.
QString formatContent(const QString& version, const QString& notes);
