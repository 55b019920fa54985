#include "record/toolbar/WebcamToolButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include "engine/MediaManager.h"
#include "webcam/setting/WebcamSetting.h"

void WebcamToolButtons::Init(QObject* owner, QAbstractButton* shape, QAbstractButton* flipx,
                             QAbstractButton* flipy, QAbstractButton* ai, QAbstractButton* green)
{
    m_pShape = shape;
    m_pFlipX = flipx;
    m_pFlipY = flipy;
    m_pAi = ai;
    m_pGreen = green;
    m_nRecCode = 0;
    if (!m_pGroup)
        m_pGroup = new QButtonGroup(owner);
    m_pGroup->setExclusive(true);
    if (!m_pGroup->button(1))
        m_pGroup->addButton(ai, 1);
    if (!m_pGroup->button(2))
        m_pGroup->addButton(green, 2);
}

int WebcamToolButtons::FlipCode() const
{
    const bool x = m_pFlipX->isChecked();
    const bool y = m_pFlipY->isChecked();
    if (x && y)
        return -1;
    if (x)
        return 1;
    if (y)
        return 0;
    return 2;
}

int WebcamToolButtons::ShapeCode() const
{
    return m_pShape->isChecked() ? 1 : 0;
}

void WebcamToolButtons::InitSetting(const QMap<QString, QVariant>& map)
{
    m_pShape->setChecked(map.value(QStringLiteral("Shape")).toInt() != 0);
    // A missing flip reads as 0, vertical: that is what the stored value means.
    const int flip = map.value(QStringLiteral("Flip")).toInt();
    m_pFlipX->setChecked(flip == 1 || flip == -1);
    m_pFlipY->setChecked(flip == 0 || flip == -1);
    int code = 0;
    if (map.value(QStringLiteral("Recognize_Switch")).toBool())
        code = map.value(QStringLiteral("Recognize")).toInt();
    // Stored matting that cannot run matts nothing: nothing is shown lit.
    if (code == kPersonMatting && !MediaManager::IsPersonMattingAvailable())
        code = 0;
    SetRecognize(code);
}

void WebcamToolButtons::SetRecognize(int code)
{
    m_pGroup->setExclusive(false);
    m_pAi->setChecked(false);
    m_pGreen->setChecked(false);
    m_nRecCode = code;
    if (code == 1)
        m_pAi->setChecked(true);
    else if (code == 2)
        m_pGreen->setChecked(true);
    m_pGroup->setExclusive(true);
}

int WebcamToolButtons::RecognizeClicked(QAbstractButton* button)
{
    const int id = m_pGroup->id(button);
    // A choice that cannot work is not taken: the buttons show what ran
    // before, and the user is told why.
    if (id == kPersonMatting && id != m_nRecCode && WebcamSetting::PopupAiUnavailable(button->window())) {
        SetRecognize(m_nRecCode);
        return kRefused;
    }
    int code = id;
    if (id == m_nRecCode) {
        m_pGroup->setExclusive(false);
        button->setChecked(false);
        m_pGroup->setExclusive(true);
        code = 0;
    }
    m_nRecCode = code;
    return code;
}

void WebcamToolButtons::UpdateText(QAbstractButton* background)
{
    m_pShape->setToolTip(QObject::tr("Circle"));
    m_pFlipX->setToolTip(QObject::tr("Flip Horizontal"));
    m_pFlipY->setToolTip(QObject::tr("Flip Vertical"));
    m_pAi->setToolTip(QObject::tr("AI Background Recognition"));
    m_pGreen->setToolTip(QObject::tr("Green screen recognition, recognize the green screen in the webcam"));
    background->setToolTip(QObject::tr("Change Background"));
}
