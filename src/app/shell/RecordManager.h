#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVariant>

#include "engine/MediaManager.h"

// The recorder's one media engine: the engine's operations, and which
// capture devices the recording panels use. It lists the webcams with the
// sizes and rates they offer and holds the selected webcam, microphone and
// system-sound source, and the size chosen per webcam. Nothing is stored:
// every start begins with the default devices. GUI thread only.
class RecordManager : public MediaManager
{
    Q_OBJECT

public:
    // The process-wide instance, made by the first call with no parent (the
    // argument is ignored).
    static RecordManager* getInstance(QObject* parent = nullptr);

    // Tests make managers of their own; the program uses getInstance.
    explicit RecordManager(QObject* parent = nullptr);
    ~RecordManager() override;

    // Empties list and fills it with one map per camera ("is_default",
    // "id", "name"); def takes the default camera's map and is left alone
    // when none is the default. The number of cameras listed.
    int GetWebcamDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def);
    // By the camera's name, compared exactly; empty for an unknown name.
    QList<QSize> GetWebcamResolutions(const QString& name);
    QList<int> GetWebcamFrameRates(const QString& name);
    // 60 when offered, else 30 when offered, else the last rate offered;
    // 30 for a camera that reports none.
    int GetWebcamFrameRate(const QString& name);
    // The first size at least 640 wide, else 0 x 0.
    QSize GetWebcamResolution(const QString& name);
    // The size selected for the camera while it still offers it, else the
    // largest it offers, else 0 x 0.
    QSize GetSelectedWebcamResolution(const QString& name);
    void SelectWebcamResolution(const QString& name, const QSize& size);

    void SelectWebcam(const QMap<QString, QVariant>& device);
    void SelectMicro(const QMap<QString, QVariant>& device);
    void SelectSpeaker(const QMap<QString, QVariant>& device);
    // Fills every selection still empty with that kind's default device; a
    // selection made is kept even when its device has gone.
    void InitDefaultDevice();

    // Widest webcam mode offered. Wider modes cost more to convert and
    // encode than an overlay in a corner needs, while 1920 keeps the full
    // HD modes that USB cameras commonly offer.
    static constexpr int kMaxWebcamWidth = 1920;
    // Smallest width GetWebcamResolution answers.
    static constexpr int kMinWebcamWidth = 640;

    QMap<QString, QVariant> m_mapWebcam;
    QMap<QString, QVariant> m_mapMicro;
    QMap<QString, QVariant> m_mapSpeaker;
    // Camera name to a QVariant holding its QSize.
    QMap<QString, QVariant> m_mapResolution;

private:
    // The id of the first camera of that name; empty when none has it.
    QString CameraId(const QString& name) const;
};
