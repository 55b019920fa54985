#pragma once

#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QLabel;

// The video page: the "Video" group of setting.ini as six lists. Size,
// frame-rate mode and codec are hidden but still carried, so their stored
// values survive Apply.
class VideoOption : public QWidget
{
public:
    explicit VideoOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& option);
    QVariantMap GetOption() const;

    QComboBox* Combo(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitView();

    QComboBox* m_pSize = nullptr;
    QComboBox* m_pFormat = nullptr;
    QComboBox* m_pFrameRate = nullptr;
    QComboBox* m_pFrameRateMode = nullptr;
    QComboBox* m_pQuality = nullptr;
    QComboBox* m_pCodec = nullptr;
};
