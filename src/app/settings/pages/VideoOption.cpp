/*
 * Builds six combo boxes and moves their choices to and from a QVariantMap. InitView makes them
 * all in the constructor, before SetOption or GetOption can touch them, and shows just the rows
 * flagged as shown. Size, frame-rate mode, quality and codec travel as list indexes, format as
 * text and frame rate through its number. The same key constants serve both directions and Combo,
 * so SetOption looks up what GetOption writes.
 */
#include "settings/pages/VideoOption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "settings/SettingChoices.h"
#include "settings/pages/OptionCombo.h"

namespace {

const QString kSize = QStringLiteral("Size");
const QString kFormat = QStringLiteral("Output_Format");
const QString kFrameRate = QStringLiteral("Frame_Rate");
const QString kFrameRateMode = QStringLiteral("Frame_Rate_Mode");
const QString kQuality = QStringLiteral("Quality");
const QString kCodec = QStringLiteral("Codec");

// An index that names no entry leaves the list as it is: a damaged file
// must not blank the list and store -1 on Apply.
void selectIndex(QComboBox* combo, const QVariant& value)
{
    bool ok = false;
    const int index = value.toInt(&ok);
    // A missing value is tested first, because toInt() sets ok to false for it too; it selects the
    // first entry. In a list of three, 2 is taken, while 3, -1 or "abc" changes nothing.
    if (!value.isValid())
        combo->setCurrentIndex(0);
    else if (ok && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace

VideoOption::VideoOption(QWidget* parent)
    : QWidget(parent)
{
    InitView();
}

void VideoOption::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);

    // The entry order is part of the stored format: the index is what is carried, so 1 has to go
    // on meaning 3840*2160. Inserting or moving an entry changes what existing settings select.
    m_pSize = CreateOptionCombo(this, { QStringLiteral("Original"), QStringLiteral("3840*2160 (4K)"),
        QStringLiteral("1920*1080 (FHD)"), QStringLiteral("1280*720 (HD)"), QStringLiteral("640*360 (SD)") });
    m_pFormat = CreateOptionCombo(this, SettingChoices::VideoFormats());
    QStringList rates;
    for (int rate : SettingChoices::FrameRates())
        rates << QStringLiteral("%1 fps").arg(rate);
    m_pFrameRate = CreateOptionCombo(this, rates);
    m_pFrameRateMode = CreateOptionCombo(this, { QObject::tr("Constant"), QObject::tr("Variable") });
    // These texts are translated, so the index is carried: 1 stays High whatever language the list
    // is shown in.
    m_pQuality = CreateOptionCombo(this, { QObject::tr("Standard"), QObject::tr("High"), QObject::tr("Original") });
    m_pCodec = CreateOptionCombo(this, { QStringLiteral("H264"), QStringLiteral("MPEG4") });

    struct Row
    {
        QString label;
        QComboBox* combo;
        bool shown;
    };
    const Row rows[] = {
        { QObject::tr("Size"), m_pSize, false },
        { QObject::tr("Output Format"), m_pFormat, true },
        { QObject::tr("Frame Rate"), m_pFrameRate, true },
        { QObject::tr("Frame Rate Mode"), m_pFrameRateMode, false },
        { QObject::tr("Quality"), m_pQuality, true },
        { QObject::tr("Codec"), m_pCodec, false },
    };
    // A hidden row keeps its grid number; with both its widgets hidden it takes no height.
    int r = 0;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label, this);
        grid->addWidget(label, r, 0);
        grid->addWidget(row.combo, r, 1);
        label->setVisible(row.shown);
        row.combo->setVisible(row.shown);
        ++r;
    }
}

void VideoOption::SetOption(const QVariantMap& option)
{
    selectIndex(m_pSize, option.value(kSize));
    SelectComboText(m_pFormat, option.value(kFormat).toString());
    // The wording must match the entries InitView builds: 30 becomes "30 fps". A missing rate
    // reads as 0 and looks for "0 fps".
    SelectComboText(m_pFrameRate, QStringLiteral("%1 fps").arg(option.value(kFrameRate).toInt()));
    selectIndex(m_pFrameRateMode, option.value(kFrameRateMode));
    selectIndex(m_pQuality, option.value(kQuality));
    selectIndex(m_pCodec, option.value(kCodec));
}

QVariantMap VideoOption::GetOption() const
{
    QVariantMap option;
    option.insert(kSize, m_pSize->currentIndex());
    option.insert(kFormat, m_pFormat->currentText());
    option.insert(kFrameRate, QStringToNum(m_pFrameRate->currentText()));
    option.insert(kFrameRateMode, m_pFrameRateMode->currentIndex());
    option.insert(kQuality, m_pQuality->currentIndex());
    option.insert(kCodec, m_pCodec->currentIndex());
    return option;
}

// Takes the same keys as the option maps, compared case-sensitively; an unknown key gives null.
QComboBox* VideoOption::Combo(const QString& key) const
{
    if (key == kSize)
        return m_pSize;
    if (key == kFormat)
        return m_pFormat;
    if (key == kFrameRate)
        return m_pFrameRate;
    if (key == kFrameRateMode)
        return m_pFrameRateMode;
    if (key == kQuality)
        return m_pQuality;
    if (key == kCodec)
        return m_pCodec;
    return nullptr;
}

bool VideoOption::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event's delivery to the watched object; everything else goes on to
    // the base class.
    if (IsWheelOnCombo(watched, event, { m_pSize, m_pFormat, m_pFrameRate, m_pFrameRateMode, m_pQuality, m_pCodec }))
        return true;
    return QWidget::eventFilter(watched, event);
}
