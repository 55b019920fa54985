#include "authorize/CLoadButton.h"

#include "ConfigManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

const char* const CLoadButton::kMoviePath = "/resoures/authorize/loading.gif";

namespace {

const int kMarkSize = 16;

} // namespace

CLoadButton::CLoadButton(QWidget* parent)
    : QPushButton(parent)
{
    InitView();
}

void CLoadButton::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabelOk = new QLabel(this);
    m_pLabelOk->setObjectName(QStringLiteral("label_ok"));
    m_pLabelOk->setFixedSize(kMarkSize, kMarkSize);
    m_pLabelOk->hide();
    m_pLabelLoading = new QLabel(this);
    m_pLabelLoading->setFixedSize(kMarkSize, kMarkSize);
    m_pLabelLoading->hide();
    m_pMovie = new QMovie(ConfigManager::getInstance()->m_strSkinPath + QLatin1String(kMoviePath), QByteArray(), this);
    m_pMovie->setScaledSize(QSize(kMarkSize, kMarkSize));
    m_pLabelLoading->setMovie(m_pMovie);
    layout->addWidget(m_pLabelOk, 0, Qt::AlignCenter);
    layout->addWidget(m_pLabelLoading, 0, Qt::AlignCenter);
}

void CLoadButton::SetButtonState(bool done)
{
    if (done) {
        setText(QString());
        setEnabled(false);
        m_pLabelOk->show();
    } else {
        setEnabled(true);
        m_pLabelOk->hide();
        m_pLabelLoading->hide();
    }
}

void CLoadButton::StartLoad()
{
    setText(QString());
    setEnabled(false);
    m_pLabelOk->hide();
    m_pLabelLoading->show();
    m_pMovie->start();
}

void CLoadButton::StopLoad(bool done)
{
    m_pLabelOk->setVisible(done);
    m_pLabelLoading->hide();
    m_pMovie->stop();
}
