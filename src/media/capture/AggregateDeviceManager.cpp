#include "capture/AggregateDeviceManager.h"

#include "outputdevices/OutputDeviceDirectory.h"

#include <QDebug>

AggregateDeviceManager::AggregateDeviceManager(QObject* parent)
    : QObject(parent)
{
}

AggregateDeviceManager::~AggregateDeviceManager()
{
    releaseAggregateDevice();
}

bool AggregateDeviceManager::createAggregateDevice(const QString& name)
{
    if (m_aggregateDeviceId != 0)
        return selectAggregateDevice(m_aggregateDeviceId);
    unsigned int id = 0;
    QString outputName;
    QString uid;
    if (getDefaultSystemOutputDevice(id, outputName, uid))
        m_aggregateDeviceId = id;
    qDebug() << "status:" << 0 << name << "follows" << outputName;
    return true;
}

bool AggregateDeviceManager::selectAggregateDevice(const unsigned int& id)
{
    return id != 0;
}

bool AggregateDeviceManager::releaseAggregateDevice()
{
    m_aggregateDeviceId = 0;
    return true;
}

bool AggregateDeviceManager::releaseAggregateDevice(const QString&)
{
    return true;
}

bool getDefaultSystemOutputDevice(unsigned int& id, QString& name, QString& uid)
{
    am::OutputDevice device;
    if (!am::OutputDeviceDirectory::create()->defaultOutput(device)) {
        qDebug() << "Error getting output device list";
        return false;
    }
    id = device.id;
    name = QString::fromStdString(device.name);
    uid = QString::fromStdString(device.uid);
    qDebug() << "deviceName:" << name;
    qDebug() << "deviceUID:" << uid;
    return true;
}

int getSelectOutputDevice(const QString& name, unsigned int& id, QString& uid)
{
    am::OutputDevice device;
    if (am::OutputDeviceDirectory::create()->findByName(name.toStdString(), device)) {
        qDebug() << "deviceName:" << name;
        id = device.id;
        uid = QString::fromStdString(device.uid);
        qDebug() << "deviceUID:" << uid;
    }
    return 0;
}

int setOutputDeviceVolume(const QString&, float)
{
    return 0;
}

void alignLoopbackSampleRates(unsigned int, unsigned int, unsigned int)
{
}

void setDeviceNominalSampleRate(unsigned int, double)
{
}
