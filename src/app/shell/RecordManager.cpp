/*
 * Lists cameras, finds their sizes and rates, and remembers the chosen devices for the whole
 * process. Callers refer to a camera by name, and CameraId turns that into the id CCameraList asks
 * for, an empty id meaning not found. InitDefaultDevice fills selections that are still empty from
 * the device lists, while the Select methods replace them outright.
 */
#include "shell/RecordManager.h"

#include "cameras/CCameraList.h"

namespace {

// An empty map means that no device is flagged, which InitDefaultDevice stores as no selection.
QMap<QString, QVariant> FirstDefault(const QList<QMap<QString, QVariant> >& list)
{
    for (const QMap<QString, QVariant>& device : list)
        if (device.value(QStringLiteral("is_default")).toBool())
            return device;
    return QMap<QString, QVariant>();
}

} // namespace

RecordManager* RecordManager::getInstance(QObject* parent)
{
    Q_UNUSED(parent);
    static RecordManager instance;
    return &instance;
}

RecordManager::RecordManager(QObject* parent)
    : MediaManager(parent)
{
}

RecordManager::~RecordManager() = default;

int RecordManager::GetWebcamDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    list.clear();
    // The system's default camera is the first it lists.
    const QList<CameraDevice> devices = CCameraList::Devices();
    for (const CameraDevice& device : devices) {
        QMap<QString, QVariant> map;
        // The list is empty only for the first camera, since each map is appended at the end of
        // its pass. With no camera at all, def keeps what the caller passed in.
        map.insert(QStringLiteral("is_default"), list.isEmpty());
        map.insert(QStringLiteral("id"), device.id);
        map.insert(QStringLiteral("name"), device.name);
        if (map.value(QStringLiteral("is_default")).toBool())
            def = map;
        list.append(map);
    }
    return list.size();
}

// Two cameras of the same name both resolve to the first one listed.
QString RecordManager::CameraId(const QString& name) const
{
    for (const CameraDevice& device : CCameraList::Devices())
        if (device.name == name)
            return device.id;
    return QString();
}

QList<QSize> RecordManager::GetWebcamResolutions(const QString& name)
{
    const QString id = CameraId(name);
    QList<QSize> sizes;
    if (id.isEmpty())
        return sizes;
    // The listed order is kept; GetWebcamResolution and GetSelectedWebcamResolution pick by
    // position in it.
    for (const QSize& size : CCameraList::Resolutions(id))
        if (size.width() <= kMaxWebcamWidth)
            sizes.append(size);
    return sizes;
}

QList<int> RecordManager::GetWebcamFrameRates(const QString& name)
{
    const QString id = CameraId(name);
    return id.isEmpty() ? QList<int>() : CCameraList::FrameRates(id);
}

// Prefers 60, then 30, then the last rate listed: 15 and 25 give 25. An unknown camera, or one
// without rates, gets 30.
int RecordManager::GetWebcamFrameRate(const QString& name)
{
    const QList<int> rates = GetWebcamFrameRates(name);
    if (rates.isEmpty())
        return 30;
    if (rates.contains(60))
        return 60;
    if (rates.contains(30))
        return 30;
    return rates.last();
}

QSize RecordManager::GetWebcamResolution(const QString& name)
{
    for (const QSize& size : GetWebcamResolutions(name))
        if (size.width() >= kMinWebcamWidth)
            return size;
    return QSize(0, 0);
}

QSize RecordManager::GetSelectedWebcamResolution(const QString& name)
{
    const QList<QSize> sizes = GetWebcamResolutions(name);
    const auto it = m_mapResolution.constFind(name);
    // A remembered size counts only while the camera still offers it within the width limit;
    // otherwise the last listed size is used.
    if (it != m_mapResolution.constEnd() && sizes.contains(it.value().toSize()))
        return it.value().toSize();
    if (!sizes.isEmpty())
        return sizes.last();
    return QSize(0, 0);
}

void RecordManager::SelectWebcamResolution(const QString& name, const QSize& size)
{
    m_mapResolution.insert(name, size);
}

void RecordManager::SelectWebcam(const QMap<QString, QVariant>& device)
{
    m_mapWebcam = device;
}

void RecordManager::SelectMicro(const QMap<QString, QVariant>& device)
{
    m_mapMicro = device;
}

void RecordManager::SelectSpeaker(const QMap<QString, QVariant>& device)
{
    m_mapSpeaker = device;
}

// Selections already made stay. Where no default is found the map stays empty, so a later call
// tries again.
void RecordManager::InitDefaultDevice()
{
    QList<QMap<QString, QVariant> > list;
    QMap<QString, QVariant> def;
    GetWebcamDevices(list, def);
    if (m_mapWebcam.isEmpty())
        m_mapWebcam = FirstDefault(list);

    list.clear();
    def.clear();
    GetMicroDevices(list, def);
    if (m_mapMicro.isEmpty())
        m_mapMicro = FirstDefault(list);

    list.clear();
    def.clear();
    GetSpeakerDevices(list, def);
    if (m_mapSpeaker.isEmpty())
        m_mapSpeaker = FirstDefault(list);
}
