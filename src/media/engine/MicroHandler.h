#pragma once

#include "engine/BaseHandler.h"

#include <QMap>
#include <QString>
#include <QVariant>

struct AVFrame;

namespace am {
class muxer_file;
class record_audio;
} // namespace am

// A handler base of its own for a sound recording: it opens the system
// sound and the microphone, samples the system sound into 240 level points
// for a spectrum, and starts, pauses and stops a writer given to it. The
// recording operations of the handler base stay for subclasses.
class MicroHandler : public BaseHandler
{
    Q_OBJECT

public:
    explicit MicroHandler(QObject* parent = nullptr);
    ~MicroHandler() override;

    // Opens the default microphone and the system sound and starts the
    // system sound's sampling; the name is not used. Once only while no
    // writer exists. GUI thread.
    void SetAudioDevice(const QString& name);

    int PauseRecord() override;
    int ResumeRecord() override;
    virtual int StartRecord(const QMap<QString, QVariant>& option);
    virtual int StopRecord();
    using BaseHandler::StartRecord;
    using BaseHandler::StopRecord;

    // The system sound's writer-side data callback: every tenth block is
    // turned into kPoints level points. The source's thread.
    void on_audio_data(AVFrame* frame, int index);
    void on_audio_error(int error, int index);

    // Points of one spectrum, and the share of blocks measured (one in ten
    // keeps the signal rate far below the block rate).
    static constexpr int kPoints = 240;
    static constexpr int kMeasureEvery = 10;

signals:
    // data: kPoints level points, valid during the emission only; the
    // source's thread.
    void SignalAudioData(const float* data, int size, float nDB);

protected:
    void run() override {}

private:
    am::muxer_file* m_pMuxer = nullptr;
    am::record_audio* m_pMicro = nullptr;
    am::record_audio* m_pSpeaker = nullptr;
    float* m_pData = nullptr;
    int m_nCount = 0;
};
