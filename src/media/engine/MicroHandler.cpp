/*
 * Measures the system sound and steers a writer. SetAudioDevice opens both sources and gives the
 * speaker source a callback into on_audio_data, which thins the blocks, fills the one buffer
 * m_pData and emits it on the source's thread. The next measured block overwrites that buffer.
 * Without a writer the recording calls do nothing and return 0.
 */
#include "engine/MicroHandler.h"

#include "capture/device_audios.h"
#include "common/headers_ffmpeg.h"
#include "muxer/muxer_audio_ffmpeg.h"
#include "capture/record_audio.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace {

// Level in 0..1 (from -60 dB to 0 dB) of one absolute sample value; silence
// counts as -60 dB.
float levelOf(float magnitude)
{
    // A magnitude of 1 gives 0 dB and level 1, 0.1 gives -20 dB and about 0.67, 0.001 gives 0.
    // Zero is set apart because its logarithm is minus infinity.
    const float db = magnitude > 0.0f ? 20.0f * std::log10(magnitude) : -60.0f;
    return db / 60.0f + 1.0f;
}

} // namespace

MicroHandler::MicroHandler(QObject* parent)
    : BaseHandler(parent)
    , m_pData(new float[kPoints]())
{
}

MicroHandler::~MicroHandler()
{
    if (m_pSpeaker) {
        m_pSpeaker->cb_data = nullptr;
        m_pSpeaker->cb_error = nullptr;
    }
    record_audio_destroy(&m_pSpeaker);
    record_audio_destroy(&m_pMicro);
    delete m_pMuxer;
    // Freed after the sources are destroyed, since on_audio_data writes into it.
    delete[] m_pData;
}

void MicroHandler::SetAudioDevice(const QString& name)
{
    Q_UNUSED(name);
    // One open source is enough to make a later call return here; if both failed to open, it tries
    // again.
    if (m_pMuxer || m_pSpeaker || m_pMicro)
        return;
    std::string inputId, inputName, outputId, outputName;
    am::device_audios::get_default_input_device(inputId, inputName);
    am::device_audios::get_default_ouput_device(outputId, outputName);

    if (record_audio_new(AT_AUDIO_COREAUDIO, &m_pSpeaker) == 0) {
        // The test of m_pSpeaker further down relies on the destroy call to null the pointer.
        if (m_pSpeaker->init(outputName, outputId, false) != 0)
            record_audio_destroy(&m_pSpeaker);
    }
    if (record_audio_new(AT_AUDIO_COREAUDIO, &m_pMicro) == 0) {
        if (m_pMicro->init(inputName, inputId, true) != 0)
            record_audio_destroy(&m_pMicro);
    }
    if (m_pSpeaker) {
        m_pSpeaker->index = 0;
        m_pSpeaker->cb_data = [this](AVFrame* frame, int index) { on_audio_data(frame, index); };
        m_pSpeaker->cb_error = [this](int error, int index) { on_audio_error(error, index); };
        m_pSpeaker->start();
    }
}

void MicroHandler::on_audio_data(AVFrame* frame, int index)
{
    Q_UNUSED(index);
    if (++m_nCount < kMeasureEvery)
        return;
    // Reset before the null test, so a missing frame uses up its turn.
    m_nCount = 0;
    if (!frame)
        return;

    const int channels = std::max(1, frame->ch_layout.nb_channels);
    // The line may be padded past the last sample: only samples count.
    const int bytes = std::min(frame->linesize[0], frame->nb_samples * channels * 4);
    float level = 0.0f;
    if (bytes > 0 && frame->data[0]) {
        const float* samples = reinterpret_cast<const float*>(frame->data[0]);
        const int total = bytes / 4;
        const int perChannel = total / channels;
        // A multiple of the channel count, so the points all come from the first channel. For 1024
        // stereo samples the step is 1024 / 240 * 2 = 8, and the offsets run from 0 to 1912 of
        // 2048.
        const int step = (perChannel / kPoints) * channels;
        double sum = 0.0;
        int taken = 0;
        for (int i = 0; i < kPoints; ++i) {
            const int offset = i * step;
            if (offset >= total)
                break;
            // Samples swing below zero: the level is of their magnitude.
            const float x = std::fabs(samples[offset]);
            m_pData[i] = levelOf(x);
            sum += x;
            ++taken;
        }
        // The level is taken from the mean magnitude, not averaged from the point levels. A mean
        // below 0.001 would give a negative level and is raised to 0.
        const double average = taken > 0 ? sum / taken : 0.0;
        level = average > 0.0 ? std::max(0.0f, levelOf(float(average))) : 0.0f;
    }
    emit SignalAudioData(m_pData, kPoints, level);
}

void MicroHandler::on_audio_error(int error, int index)
{
    Q_UNUSED(error);
    Q_UNUSED(index);
}

int MicroHandler::StartRecord(const QMap<QString, QVariant>& option)
{
    Q_UNUSED(option);
    if (m_pMuxer)
        m_pMuxer->start();
    return 0;
}

int MicroHandler::StopRecord()
{
    if (m_pMuxer) {
        m_pMuxer->stop();
        if (auto* audio = dynamic_cast<am::muxer_audio_ffmpeg*>(m_pMuxer))
            audio->cleanup();
    }
    return 0;
}

int MicroHandler::PauseRecord()
{
    if (m_pMuxer)
        m_pMuxer->pause();
    return 0;
}

int MicroHandler::ResumeRecord()
{
    if (m_pMuxer)
        m_pMuxer->resume();
    return 0;
}
