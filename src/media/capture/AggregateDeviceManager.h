#pragma once

#include <QObject>
#include <QString>

// Makes what the user hears reach the system-sound capture. Elsewhere that
// takes a multi-output device stacking the real output and the loopback
// driver; here the capture reads the default output's monitor, which
// already carries exactly what is played, so there is nothing to route:
// every call succeeds and the system's outputs stay as they are. The
// manager only remembers the output the capture follows. GUI thread.
class AggregateDeviceManager : public QObject
{
    Q_OBJECT

public:
    explicit AggregateDeviceManager(QObject* parent = nullptr);
    ~AggregateDeviceManager() override;

    // True. A second call keeps the output already held.
    bool createAggregateDevice(const QString& name);
    // True for any id but 0; changes nothing.
    bool selectAggregateDevice(const unsigned int& id);
    // Forget the held output; always true.
    bool releaseAggregateDevice();
    bool releaseAggregateDevice(const QString& name);

    // The output the capture follows (0 before create, or with no sound
    // server).
    unsigned int aggregateDeviceId() const { return m_aggregateDeviceId; }

    static constexpr const char* kAggregateUid = "audio.elk.vornsoft.aggregate";

private:
    unsigned int m_aggregateDeviceId = 0;
};

// The system's default output: its id (0 none), shown name and identifier.
bool getDefaultSystemOutputDevice(unsigned int& id, QString& name, QString& uid);
// The first output whose shown name equals name; id and uid stay as they
// were when none does. Always 0.
int getSelectOutputDevice(const QString& name, unsigned int& id, QString& uid);
// Nothing to do here: output volumes are the user's. Always 0.
int setOutputDeviceVolume(const QString& name, float volume);
// Nothing to align: the monitor runs at its output's own rate.
void alignLoopbackSampleRates(unsigned int output, unsigned int loopback, unsigned int aggregate);
void setDeviceNominalSampleRate(unsigned int id, double rate);
