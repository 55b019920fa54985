#pragma once

#include <QLabel>
#include <QMap>
#include <QString>
#include <QVariant>

#include "PXDialog.h"

class CAboutPrivate;
class CDialogTitleBar;

// The About box: logo, title, version, the maker's introduction, links to
// the maker's and the product's pages, and the copyright line. GUI thread.
class UIAbout : public PXDialog
{
    Q_OBJECT

public:
    explicit UIAbout(QWidget* parent);
    ~UIAbout() override;

    void SetProductInfo(const QMap<QString, QVariant>& info, const QString& slogan);
    void SetCurrentLanguage(const QString& language);
    void UpdateText();
    void InitConnect() {}

    // "3" as 3.0.0, "2.1.5.7" as 2.1.5.
    static QString ThreePartVersion(const QString& version);

private Q_SLOTS:
    void SlotClickLink(QString strLink);

private:
    CAboutPrivate* d = nullptr;
    CDialogTitleBar* m_pTitleBar = nullptr;
    QLabel* m_pLogo = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pVersion = nullptr;
    QLabel* m_pIntroduction = nullptr;
    QLabel* m_pLink = nullptr;
    QLabel* m_pCopyright = nullptr;
};
