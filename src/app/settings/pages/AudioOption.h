#pragma once

#include <QVariantMap>
#include <QWidget>

class QComboBox;

// The audio page: format, sample rate and bit rate of the "Audio" group of
// setting.ini. Bit rates are stored in bits per second and shown in Kbps.
class AudioOption : public QWidget
{
public:
    explicit AudioOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& option);
    QVariantMap GetOption() const;

    QComboBox* Combo(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitView();

    QComboBox* m_pFormat = nullptr;
    QComboBox* m_pSampleRate = nullptr;
    QComboBox* m_pBitRate = nullptr;
};
