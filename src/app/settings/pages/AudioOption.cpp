#include "settings/pages/AudioOption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "settings/SettingChoices.h"
#include "settings/pages/OptionCombo.h"

namespace {

const QString kFormat = QStringLiteral("Output_Format");
const QString kSampleRate = QStringLiteral("Sample_Rate");
const QString kBitRate = QStringLiteral("Bit_Rate");

using SettingChoices::kBitsPerKbit;

} // namespace

AudioOption::AudioOption(QWidget* parent)
    : QWidget(parent)
{
    InitView();
}

void AudioOption::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);

    m_pFormat = CreateOptionCombo(this, SettingChoices::AudioFormats());
    QStringList rates;
    for (int rate : SettingChoices::SampleRates())
        rates << QStringLiteral("%1 Hz").arg(rate);
    m_pSampleRate = CreateOptionCombo(this, rates);
    QStringList bitRates;
    for (int kbps : SettingChoices::AudioBitRatesKbps())
        bitRates << QStringLiteral("%1 Kbps").arg(kbps);
    m_pBitRate = CreateOptionCombo(this, bitRates);

    grid->addWidget(new QLabel(QObject::tr("Output Format"), this), 0, 0);
    grid->addWidget(m_pFormat, 0, 1);
    grid->addWidget(new QLabel(QObject::tr("Sample Rate"), this), 1, 0);
    grid->addWidget(m_pSampleRate, 1, 1);
    grid->addWidget(new QLabel(QObject::tr("Bitrate"), this), 2, 0);
    grid->addWidget(m_pBitRate, 2, 1);
}

void AudioOption::SetOption(const QVariantMap& option)
{
    SelectComboText(m_pFormat, option.value(kFormat).toString());
    SelectComboText(m_pSampleRate, QStringLiteral("%1 Hz").arg(option.value(kSampleRate).toInt()));
    SelectComboText(m_pBitRate, QStringLiteral("%1 Kbps").arg(option.value(kBitRate).toInt() / kBitsPerKbit));
}

QVariantMap AudioOption::GetOption() const
{
    QVariantMap option;
    option.insert(kFormat, m_pFormat->currentText());
    option.insert(kSampleRate, QStringToNum(m_pSampleRate->currentText()));
    option.insert(kBitRate, QStringToNum(m_pBitRate->currentText()) * kBitsPerKbit);
    return option;
}

QComboBox* AudioOption::Combo(const QString& key) const
{
    if (key == kFormat)
        return m_pFormat;
    if (key == kSampleRate)
        return m_pSampleRate;
    if (key == kBitRate)
        return m_pBitRate;
    return nullptr;
}

bool AudioOption::eventFilter(QObject* watched, QEvent* event)
{
    if (IsWheelOnCombo(watched, event, { m_pFormat, m_pSampleRate, m_pBitRate }))
        return true;
    return QWidget::eventFilter(watched, event);
}
