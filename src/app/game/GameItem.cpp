#include "game/GameItem.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "CElidedLabel.h"
#include "CPublicFunction.h"
#include "windowlist/CWindowList.h"

GameItem::GameItem(QWidget* parent)
    : QPushButton(parent)
{
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    m_pLabelImage = new QLabel(this);
    m_pLabelImage->setObjectName(QStringLiteral("label_image"));
    m_pLabelImage->setFixedSize(kImageWidth, kImageHeight);
    m_pLabelImage->setAlignment(Qt::AlignCenter);
    m_pLabelText = new CElidedLabel(QStringLiteral("MINECRAFT"), this);
    m_pLabelText->setObjectName(QStringLiteral("label_text"));
    m_pLabelText->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabelImage, 0, Qt::AlignCenter);
    layout->addWidget(m_pLabelText);
    // The labels lie over the button: their double-clicks must reach it too.
    installEventFilter(this);
    m_pLabelImage->installEventFilter(this);
    m_pLabelText->installEventFilter(this);
}

void GameItem::SetItemWId(unsigned long long id)
{
    m_nWId = WId(id);
    SetItemText(CWindowList::windowTitle(m_nWId));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPixmap grab = screen->grabWindow(m_nWId, 0, 0, -1, -1);
    if (grab.isNull())
        return;
    const double scale = PXBase::CPublicFunction::GetDpiScale();
    const QPixmap thumb = grab.height() < grab.width()
        ? grab.scaledToWidth(int(scale * m_pLabelImage->width()), Qt::SmoothTransformation)
        : grab.scaledToHeight(int(scale * m_pLabelImage->height()), Qt::SmoothTransformation);
    m_pLabelImage->setPixmap(thumb);
}

void GameItem::SetItemText(const QString& text)
{
    m_pLabelText->setText(text);
    m_pLabelText->setToolTip(text);
}

void GameItem::SetItemImage(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull()) {
        m_pLabelImage->clear();
        return;
    }
    m_pLabelImage->setPixmap(picture.scaled(m_pLabelImage->size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
}

QString GameItem::GetItemTitle() const
{
    return m_pLabelText->text();
}

bool GameItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit SignalItemDoubleClicked();
        return true;
    }
    return QPushButton::eventFilter(watched, event);
}
