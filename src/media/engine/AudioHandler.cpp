#include "engine/AudioHandler.h"

#include "engine/RecordOptionKeys.h"
#include "engine/RecordOptions.h"
#include "jobs/FFmpegTool.h"
#include "capture/device_audios.h"
#include "filter/filter_aresample.h"
#include "common/headers_ffmpeg.h"
#include "muxer/mux_define.h"
#include "muxer/muxer_audio_ffmpeg.h"
#include "capture/record_audio.h"

#include <QFile>

#include <cmath>
#include <cstring>

namespace {

int frameChannels(const AVFrame* frame)
{
    const int n = frame->ch_layout.nb_channels;
    return n < 1 ? 1 : n;
}

int64_t defaultLayout(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    const int64_t mask = int64_t(layout.u.mask);
    av_channel_layout_uninit(&layout);
    return mask;
}

int fillDevices(bool input, QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    std::list<am::DEVICE_AUDIOS> devices;
    const int err = input ? am::device_audios::get_input_devices(devices)
                          : am::device_audios::get_output_devices(devices);
    if (err != 0)
        return -err;
    for (const am::DEVICE_AUDIOS& device : devices) {
        if (device.id == "Default")
            continue;
        QMap<QString, QVariant> entry;
        entry.insert(QStringLiteral("id"), QString::fromStdString(device.id));
        entry.insert(QStringLiteral("name"), QString::fromStdString(device.name));
        entry.insert(QStringLiteral("is_default"), device.is_default ? 1 : 0);
        entry.insert(QStringLiteral("volume"), 1);
        list.append(entry);
        if (device.is_default)
            def = entry;
    }
    return list.size();
}

} // namespace

int AudioHandler::GetMicroDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    return fillDevices(true, list, def);
}

int AudioHandler::GetSpeakerDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    return fillDevices(false, list, def);
}

AudioHandler::AudioHandler(QObject* parent)
    : BaseHandler(parent)
    , m_strRecordSuffix(QStringLiteral("aac"))
{
}

AudioHandler::~AudioHandler()
{
    ReleaseWriter();
    StopSampleMicro();
    StopSampleSpeaker();
    endPostProcessing();
}

float AudioHandler::MeasureLevel(const float* samples, int count, int channels)
{
    if (!samples || count <= 0)
        return 0.0f;
    if (channels < 1)
        channels = 1;
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += std::fabs(samples[size_t(i) * size_t(channels)]);
    const float mean = float(sum / count);
    if (!(mean > 0.0f))
        return 0.0f;
    float level = float(20.0 * std::log10(mean)) / 60.0f + 1.0f;
    if (level < 0.0f)
        level = 0.0f;
    if (level > 1.0f)
        level = 1.0f;
    return level;
}

// ---- sampling ----

int AudioHandler::StartSampleMicro(const QString& name, const QString& id)
{
    if (m_pMicro)
        return 0;
    m_bResampleMicro = false;
    // Through the sound server's own client, as the system sound: its
    // blocks grow while only the meters read it, and shrink for a
    // recording without a restart.
    am::record_audio* source = nullptr;
    if (record_audio_new(AT_AUDIO_COREAUDIO, &source) != 0)
        return 0;

    std::string deviceName = name.toStdString();
    std::string deviceId = id.toStdString();
    if (name.isEmpty())
        am::device_audios::get_default_input_device(deviceId, deviceName);
    if (source->init(deviceName, deviceId, true) != 0) {
        delete source;
        return 0;
    }

    auto* resample = new am::filter_aresample();
    am::FILTER_CTX in{};
    in.time_base = source->get_time_base();
    in.sample_rate = source->sample_rate;
    in.sample_fmt = AVSampleFormat(source->sample_fmt);
    in.nb_channel = source->channel_num;
    in.channel_layout = defaultLayout(source->channel_num);
    am::FILTER_CTX out{};
    out.time_base = AVRational{1, 1000000};
    out.sample_rate = 44100;
    out.sample_fmt = AV_SAMPLE_FMT_S16;
    out.nb_channel = 2;
    out.channel_layout = int64_t(AV_CH_LAYOUT_STEREO);
    if (resample->init(in, 0, out, 0) == 0) {
        resample->cb_data = [this](AVFrame* frame, int index) { on_micro_filter_aresample_data(frame, index); };
        resample->cb_error = [this](int error, int index) { on_micro_filter_aresample_error(error, index); };
        resample->start();
    } else {
        // Without the filter the sound test has no copy; the meters still work.
        delete resample;
        resample = nullptr;
    }

    m_pResample = resample;
    m_spMicro.reset(source);
    m_pMicro = source;
    source->cb_sample_data = [this](AVFrame* frame, int index) { on_micro_data(frame, index); };
    source->cb_sample_error = [this](int error, int index) { on_micro_error(error, index); };
    return reported("StartSampleMicro", source->start());
}

void AudioHandler::RetireSource(am::record_audio*& source, std::shared_ptr<am::record_audio>& owner)
{
    if (!source)
        return;
    // A recording's sources are fixed at its start: one a writer holds keeps
    // running for it, without the meters, and stops when the last writer
    // lets go of it.
    if (owner.use_count() <= 1)
        source->stop();
    source->cb_sample_data = nullptr;
    source->cb_sample_error = nullptr;
    source = nullptr;
    owner.reset();
}

int AudioHandler::StopSampleMicro()
{
    // The source no longer feeds the filter once its sampling callbacks are
    // gone; a source still running waits for the callback under way.
    RetireSource(m_pMicro, m_spMicro);
    delete m_pResample;
    m_pResample = nullptr;
    return 0;
}

int AudioHandler::PauseSampleMicro()
{
    if (m_pMicro)
        m_pMicro->pause();
    return 0;
}

int AudioHandler::ResumeSampleMicro()
{
    if (m_pMicro)
        m_pMicro->resume();
    return 0;
}

void AudioHandler::SetSampleMicroVolume(int volume)
{
    if (m_pMicro)
        m_pMicro->set_volume(volume / 100.0f);
}

int AudioHandler::StartSampleSpeaker(const QString& name, const QString& id)
{
    if (m_pSpeaker)
        return 0;
    am::record_audio* source = nullptr;
    if (record_audio_new(AT_AUDIO_COREAUDIO, &source) != 0)
        return 0;
    std::string deviceName = name.toStdString();
    std::string deviceId = id.toStdString();
    if (name.isEmpty())
        am::device_audios::get_default_ouput_device(deviceId, deviceName);
    if (source->init(deviceName, deviceId, false) != 0) {
        delete source;
        return 0;
    }
    m_spSpeaker.reset(source);
    m_pSpeaker = source;
    source->cb_sample_data = [this](AVFrame* frame, int index) { on_speaker_data(frame, index); };
    source->cb_sample_error = [this](int error, int index) { on_speaker_error(error, index); };
    return reported("StartSampleSpeaker", source->start());
}

int AudioHandler::StopSampleSpeaker()
{
    RetireSource(m_pSpeaker, m_spSpeaker);
    return 0;
}

int AudioHandler::PauseSampleSpeaker()
{
    if (m_pSpeaker)
        m_pSpeaker->pause();
    return 0;
}

int AudioHandler::ResumeSampleSpeaker()
{
    if (m_pSpeaker)
        m_pSpeaker->resume();
    return 0;
}

void AudioHandler::SetSampleSpeakerVolume(int volume)
{
    if (m_pSpeaker)
        m_pSpeaker->set_volume(volume / 100.0f);
}

void AudioHandler::EnableResampleMicro(bool enable)
{
    m_bResampleMicro = enable;
    // The copy is played as it comes: the microphone's short blocks.
    if (m_pMicro)
        m_pMicro->set_live_listener(enable);
}

bool AudioHandler::measure(AVFrame* frame, QByteArray& store, float& level, uint& count, int& channels)
{
    if (!frame || frame->nb_samples <= 0 || !frame->data[0])
        return false;
    channels = frameChannels(frame);
    count = uint(frame->nb_samples);
    const int bytes = int(count) * channels * int(sizeof(float));
    // Written in place while no queued receiver still holds the last copy;
    // otherwise the receiver keeps that one and this block gets its own.
    store.resize(bytes);
    std::memcpy(store.data(), frame->data[0], size_t(bytes));
    level = MeasureLevel(reinterpret_cast<const float*>(store.constData()), int(count), channels);
    return true;
}

void AudioHandler::on_micro_data(AVFrame* frame, int)
{
    if (m_bResampleMicro && m_pResample)
        m_pResample->add_frame(frame);
    if (++m_nMicroCount < kMeasureEvery)
        return;
    m_nMicroCount = 0;
    float level = 0.0f;
    uint count = 0;
    int channels = 1;
    if (!measure(frame, m_arrMicroData, level, count, channels))
        return;
    emit SignalMicroData(reinterpret_cast<const uint8_t*>(m_arrMicroData.constData()), count, channels, level);
    emit SignalMicroBlock(m_arrMicroData, count, channels, level);
}

void AudioHandler::on_speaker_data(AVFrame* frame, int)
{
    if (++m_nSpeakerCount < kMeasureEvery)
        return;
    m_nSpeakerCount = 0;
    float level = 0.0f;
    uint count = 0;
    int channels = 1;
    if (!measure(frame, m_arrSpeakerData, level, count, channels))
        return;
    emit SignalSpeakerData(reinterpret_cast<const uint8_t*>(m_arrSpeakerData.constData()), count, channels, level);
    emit SignalSpeakerBlock(m_arrSpeakerData, count, channels, level);
}

void AudioHandler::on_micro_filter_aresample_data(AVFrame* frame, int)
{
    if (!frame || frame->nb_samples <= 0 || !frame->data[0])
        return;
    const int channels = frameChannels(frame);
    const uint count = uint(frame->nb_samples);
    emit SignalMicroResampleData(frame->data[0], count, channels);
    const QByteArray copy(reinterpret_cast<const char*>(frame->data[0]), int(count) * channels * 2);
    emit SignalMicroResampleBlock(copy, count, channels);
}

void AudioHandler::on_micro_error(int error, int)
{
    emit SignalSampleMicroError(error);
}

void AudioHandler::on_micro_filter_aresample_error(int error, int)
{
    emit SignalSampleMicroError(error);
}

void AudioHandler::on_speaker_error(int error, int)
{
    emit SignalSampleSpeakerError(error);
}

// ---- recording ----

int AudioHandler::InitRecord(const QMap<QString, QVariant>& option)
{
    m_mapOption = option;
    if (m_pMuxer)
        return 0;
    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);
    if (count == 0)
        return reported("InitRecord", -1);
    EnableResampleMicro(false);

    namespace k = RecordOptionKey;
    const RecordOptions o = RecordOptions::parse(
        option, "AudioHandler",
        {k::sample_rate, k::a_bit_rate, k::a_filter_input, k::a_filter_output, k::output_name, k::output_suffix});
    am::MUX_SETTING_T setting;
    o.fillAudio(setting);
    setSourceFilters(setting.a_filter_input, setting.a_filter_output);

    const QString outputName = o.output_name;
    const QByteArray path = QStringLiteral("%1.%2").arg(outputName, m_strRecordSuffix).toUtf8();
    m_pMuxer = new am::muxer_audio_ffmpeg();
    const int err = m_pMuxer->init(path.constData(), nullptr, sources, count, setting);
    if (err != 0) {
        delete m_pMuxer;
        m_pMuxer = nullptr;
        return reported("InitRecord", err);
    }
    m_pMuxer->registe_cb_error([this](bool video, int error) { on_record_error(video, error); });
    m_pMuxer->registe_duration([this](long long seconds) { on_duration(seconds); });
    m_pMuxer->own_sources = false;
    m_vecBorrowed = std::move(hold);
    m_strOutputName = outputName;
    m_strOutputSuffix = o.output_suffix;
    return 0;
}

void AudioHandler::ReleaseWriter()
{
    // Deleting the writer stops it and completes the file; the sources keep
    // sampling.
    delete m_pMuxer;
    m_pMuxer = nullptr;
    m_vecBorrowed.clear();
}

int AudioHandler::StartRecord()
{
    return startWriter(m_pMuxer, [this] { ReleaseWriter(); });
}

int AudioHandler::PauseRecord()
{
    pauseWriters({m_pMuxer});
    return 0;
}

int AudioHandler::ResumeRecord()
{
    resumeWriters({m_pMuxer});
    return 0;
}

int AudioHandler::CancelRecord()
{
    discardWriter(m_pMuxer, [this] { ReleaseWriter(); }, m_strRecordSuffix);
    return 0;
}

int AudioHandler::StopRecord(int cutSeconds, const QString&, bool discard)
{
    if (!m_pMuxer)
        return 0;
    const RecordingFiles files = recordingFiles(m_strRecordSuffix);
    ReleaseWriter();
    finishStoppedRecording(files, cutSeconds, discard,
                           [rate = m_mapOption.value(RecordOptionKey::a_bit_rate).toInt()](const QString& in,
                                                                                           const QString& out) {
                               return FFmpegTool::AudioChangeFormat(in, out, rate);
                           },
                           [this, target = files.finalFile](const QString& result) {
                               emit SignalOperateFinished(result, target);
                           });
    return 0;
}

int AudioHandler::ReRecord()
{
    discardWriter(m_pMuxer,
                  [this] {
                      m_pMuxer->stop();
                      static_cast<am::muxer_audio_ffmpeg*>(m_pMuxer)->cleanup();
                      ReleaseWriter();
                  },
                  m_strRecordSuffix);
    return recordAgain(m_mapOption);
}

void AudioHandler::on_record_error(bool, int error)
{
    reportRunningError(false, error);
    emit SignalRecordError(error);
}

void AudioHandler::on_duration(long long seconds)
{
    emit SignalAudioRecordDuration(int(seconds));
}
