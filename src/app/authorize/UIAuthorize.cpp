#include "authorize/UIAuthorize.h"

#include "CBuildSettings.h"
#include "CPublicFunction.h"
#include "PXMessageBox.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using PXBase::CPublicFunction;

UIAuthorize::UIAuthorize(QWidget* parent)
    : PXDialog(parent)
{
    m_bCanClose = false;
    form.setupUi(this);
    InitConnect();
    m_bCanClose = true;
    form.button_ok->setEnabled(false);
}

UIAuthorize::~UIAuthorize() = default;

int UIAuthorize::GetAuthorizeState()
{
    int mask = 0;
    if (CPublicFunction::IsScreenRecordAuthorized())
        mask |= kScreen;
    if (CPublicFunction::IsWebcamAuthorized())
        mask |= kCamera;
    if (CPublicFunction::IsMicroAuthorized())
        mask |= kMicro;
    if (CPublicFunction::IsSoundDriverInstalled())
        mask |= kSoundDriver;
    return mask;
}

void UIAuthorize::SetAuthorizeState(int mask)
{
    if (mask & kScreen)
        form.button_screen->SetButtonState(true);
    if (mask & kCamera)
        form.button_camera->SetButtonState(true);
    if (mask & kMicro)
        form.button_micro->SetButtonState(true);
    if (mask & kSoundDriver)
        form.button_install->SetButtonState(true);
    form.button_ok->setEnabled(false);
}

void UIAuthorize::InitConnect()
{
    connect(form.button_screen, SIGNAL(clicked()), this, SLOT(SlotClickedAuthScreen()));
    connect(form.button_camera, SIGNAL(clicked()), this, SLOT(SlotClickedAuthCamera()));
    connect(form.button_micro, SIGNAL(clicked()), this, SLOT(SlotClickedAuthMicro()));
    connect(form.button_install, SIGNAL(clicked()), this, SLOT(SlotClickedInstall()));
    connect(form.button_ok, SIGNAL(clicked()), this, SLOT(SlotClickedDone()));
    connect(form.label_link, &QLabel::linkActivated, this, &UIAuthorize::SlotLinkActivated);
}

void UIAuthorize::StartRequest(CLoadButton* button, QTimer*& timer, Request request, GrantTest granted)
{
    m_bCanClose = false;
    form.button_ok->setEnabled(true);
    request();
    button->StartLoad();
    if (timer)
        return;
    timer = new QTimer(this);
    QTimer* poll = timer;
    connect(poll, &QTimer::timeout, this, [button, poll, granted] {
        if (!granted())
            return;
        button->StopLoad(true);
        poll->stop();
    });
    poll->start(kPollMs);
}

void UIAuthorize::SlotClickedAuthScreen()
{
    StartRequest(form.button_screen, m_pScreenTimer, &CPublicFunction::RequestScreenRecordAccess,
                 &CPublicFunction::IsScreenRecordAuthorized);
}

void UIAuthorize::SlotClickedAuthCamera()
{
    StartRequest(form.button_camera, m_pCameraTimer, [] { CPublicFunction::RequestWebcamAccess(); },
                 &CPublicFunction::IsWebcamAuthorized);
}

void UIAuthorize::SlotClickedAuthMicro()
{
    StartRequest(form.button_micro, m_pMicroTimer, [] { CPublicFunction::RequestMicroAccess(); },
                 &CPublicFunction::IsMicroAuthorized);
}

void UIAuthorize::SlotClickedInstall()
{
    StartRequest(form.button_install, m_pInstallTimer, [] { CPublicFunction::InstallSoundDriver(); },
                 &CPublicFunction::IsSoundDriverInstalled);
}

void UIAuthorize::SlotClickedDone()
{
    m_bCanClose = true;
    auto* box = new PXMessageBox(this, QObject::tr("Please restart the program to ensure that the permission settings take effect."),
                                 QObject::tr("Later"), QObject::tr("Restart"));
    box->setObjectName(QStringLiteral("box_restart"));
    connect(box, &QDialog::finished, this, [this, box](int result) {
        box->deleteLater();
        if (result == PXMessageBox::ResultThird)
            accept();
        else
            reject();
    });
    box->open();
}

void UIAuthorize::reject()
{
    if (m_bCanClose)
        QDialog::reject();
    else
        form.button_ok->animateClick(100);
}

void UIAuthorize::SlotLinkActivated()
{
    // The FAQ's host is a setting of the build; without one there is no
    // page to open.
    const QString host = PXBase::CBuildSettings::Value(QStringLiteral("product/faq_host")).trimmed();
    if (host.isEmpty())
        return;
    QUrl url(host);
    url.setPath(QStringLiteral("/faqs"));
    QUrlQuery query;
    const QString product = PXApplication::s_instance
        ? PXApplication::s_instance->GetAppValue(QStringLiteral("ProductName")) : QString();
    query.addQueryItem(QStringLiteral("tag"), product);
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}
