#pragma once

#include <QLabel>

#include "PXDialog.h"

class CNetworkImage;
class CDialogTitleBar;

// The start-up popup of one message: its picture, which opens the message's
// link when clicked. Run modally by the message manager. GUI thread only.
class UIBanner : public PXDialog
{
    Q_OBJECT

public:
    explicit UIBanner(QWidget* parent);

    void LoadBanner(const QString& strImageUrl, const QString& strLinkUrl);
    CNetworkImage* Picture() const { return m_pImage; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDialogTitleBar* m_pTitleBar = nullptr;
    CNetworkImage* m_pImage = nullptr;
};
