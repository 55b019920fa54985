#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QStackedWidget;

namespace PXBase {
class CHttpPostRequest;
}

// A picture downloaded from a URL: a loading page while it comes, a failure
// page when it does not, and the picture, which opens its link when clicked.
// GUI thread only; the download runs on the request's worker thread.
class CNetworkImage : public QWidget
{
    Q_OBJECT

public:
    enum LoadState { Loading = 0, Failed = 1, Shown = 2 };
    // The picture's height in the banner and the message center.
    static constexpr int kPictureHeight = 456;

    explicit CNetworkImage(QWidget* parent = nullptr);

    void StartLoad(const QString& strImageUrl, const QString& strLinkUrl);
    // Aborts a running download, which then ends on the failure page.
    void StopLoad();
    int GetLoadState() const;
    void StartGif(bool start);

Q_SIGNALS:
    void signalStopLoad();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* NewStatePage(QLabel* picture, QLabel* text);
    void ShowFailed();
    void ShowResult(const QByteArray& body, int status);
    void UpdateText();

    QStackedWidget* m_pStack = nullptr;
    QLabel* m_pGifLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QLabel* m_pLoadingText = nullptr;
    QLabel* m_pFailedText = nullptr;
    QLabel* m_pImageLabel = nullptr;
    QString m_strImageUrl;
    QString m_strLinkUrl;
    PXBase::CHttpPostRequest* m_pRequest = nullptr;
};
