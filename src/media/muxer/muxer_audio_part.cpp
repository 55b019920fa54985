/*
 * Turns the sound of one or two sources into AAC packets placed on the recording's time line.
 * on_audio_data scales the volume, trims or pads each source's start and feeds the resampler (one
 * source) or the mixer (two). on_filter_data cuts the result into encoder-sized buffers, which
 * place stamps and put_buffer encodes; packets leave through on_packet. build comes first, then
 * start, stop_sources and drain. Source progress is kept in _covered in microseconds of recording
 * time, output progress in _counted and _next_pts in samples.
 */
#include "muxer/muxer_audio_part.h"

#include "encode/encoder_aac.h"
#include "common/error_define.h"
#include "filter/filter_amix.h"
#include "filter/filter_aresample.h"
#include "muxer/pause_clock.h"
#include "capture/record_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace am {

namespace {

int64_t default_mask(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    // The mask field means something only in native channel order. A count without a default
    // layout yields 0.
    const int64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? int64_t(layout.u.mask) : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

FILTER_CTX describe(AVRational time_base, int rate, AVSampleFormat fmt, int channels)
{
    FILTER_CTX ctx{};
    ctx.time_base = time_base;
    ctx.sample_rate = rate;
    ctx.sample_fmt = fmt;
    ctx.nb_channel = channels;
    ctx.channel_layout = default_mask(channels);
    return ctx;
}

} // namespace

// The flags and the clock are borrowed: their owner must keep them alive for as long as this part
// exists.
muxer_audio_part::muxer_audio_part(const std::atomic<bool>* accepting, const std::atomic<bool>* running,
                                   const pause_clock* clock)
    : _accepting(accepting)
    , _running(running)
    , _clock(clock)
{
}

muxer_audio_part::~muxer_audio_part()
{
    // The sources' callbacks hold this object and lead into the filter, so they are detached
    // before anything is deleted.
    release_sources();
    delete _encoder;
    delete _mixer;
    delete _resampler;
}

// Checks every source it will use before touching one, and cuts a count above kMaxSources. After a
// later failure the object is half built; deleting it detaches the sources already taken. A count
// of 0 builds the encoder but no filter.
int muxer_audio_part::build(record_audio** sources, int count, const MUX_SETTING_T& setting)
{
    if (!sources)
        return AE_INVALID_CONTEXT;
    const int n = std::min(count, kMaxSources);
    for (int i = 0; i < n; ++i)
        if (!sources[i])
            return AE_INVALID_CONTEXT;

    _sample_rate = setting.a_sample_rate;
    _channels = setting.a_nb_channel;
    _sample_fmt = AVSampleFormat(setting.a_sample_fmt);
    _bit_rate = setting.a_bit_rate;

    _encoder = new encoder_aac();
    int err = _encoder->init(_channels, _sample_rate, _sample_fmt, _bit_rate);
    if (err != AE_NO)
        return err;
    _encoder->cb_data = [this](AVPacket* packet) {
        if (on_packet)
            on_packet(packet);
    };
    _encoder->cb_error = [this](int e) {
        if (on_error)
            on_error(e);
    };

    for (int i = 0; i < n; ++i) {
        record_audio* source = sources[i];
        _sources.push_back(source);
        _attached.push_back(true);
        source->cb_data = [this](AVFrame* frame, int index) { on_audio_data(frame, index); };
        source->cb_error = [this](int e, int index) { on_audio_error(e, index); };
        // The callbacks hand this number back, and on_audio_data uses it to find the source and
        // its entry in _covered and _started.
        source->index = i;
        source->set_writer_attached(true);
    }

    const FILTER_CTX out = describe(AVRational{1, 1000000}, _sample_rate, _sample_fmt, _channels);
    auto input = [](record_audio* s) {
        return describe(s->get_time_base(), s->sample_rate, AVSampleFormat(s->sample_fmt), s->channel_num);
    };
    // One source needs only conversion to the output format; two are converted and mixed. Either
    // way _filter_tb keeps the unit of the filter's stamps, which on_filter_data needs to read
    // them.
    if (n == 1) {
        _resampler = new filter_aresample();
        err = _resampler->init(input(_sources[0]), _sources[0]->get_filter(), out, 0);
        if (err != AE_NO)
            return err;
        _resampler->cb_data = [this](AVFrame* frame, int index) { on_filter_data(frame, index); };
        _resampler->cb_error = [this](int e, int index) { on_filter_error(e, index); };
        _filter_tb = _resampler->get_time_base();
    } else if (n == 2) {
        _mixer = new filter_amix();
        err = _mixer->init(input(_sources[0]), _sources[0]->get_filter(), input(_sources[1]),
                           _sources[1]->get_filter(), out);
        if (err != AE_NO)
            return err;
        _mixer->cb_data = [this](AVFrame* frame, int index) { on_filter_data(frame, index); };
        _mixer->cb_error = [this](int e, int index) { on_filter_error(e, index); };
        _filter_tb = _mixer->get_time_base();
    }

    _frame_samples = _encoder->get_nb_samples();
    // An alignment of 1 means no padding, so planes lie exactly _frame_samples * bytes per sample
    // apart, as the copying code assumes. 1024 samples of stereo planar float take 1024 * 2 * 4 =
    // 8192 bytes.
    const int bytes = av_samples_get_buffer_size(nullptr, _channels, _frame_samples, _sample_fmt, 1);
    if (bytes <= 0)
        return AE_FFMPEG_ALLOC_FRAME_FAILED;
    _collect.assign(size_t(bytes), 0);
    _fill = 0;
    return AE_NO;
}

void muxer_audio_part::fill_parameters(AVCodecParameters* par) const
{
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->codec_id = AV_CODEC_ID_AAC;
    par->bit_rate = _bit_rate;
    // Releases whatever layout the parameters held before the default one is set.
    av_channel_layout_uninit(&par->ch_layout);
    av_channel_layout_default(&par->ch_layout, _channels);
    par->sample_rate = _sample_rate;
    par->format = _sample_fmt;
    par->frame_size = _frame_samples;
    const int size = _encoder ? _encoder->get_extradata_size() : 0;
    if (size > 0) {
        av_freep(&par->extradata);
        par->extradata = static_cast<uint8_t*>(av_mallocz(size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE));
        // If the allocation fails, extradata_size of a new stream stays 0, which the caller can
        // test for.
        if (par->extradata) {
            memcpy(par->extradata, _encoder->get_extradata(), size_t(size));
            par->extradata_size = size;
        }
    }
}

// Starts from the end of the chain backwards, so each part finds its receiver running. Sources
// that belong to someone else are not started here. On an error the parts already started are
// stopped again and the error is returned.
int muxer_audio_part::start(bool own_sources)
{
    int err = _encoder->start();
    if (err != AE_NO)
        return err;
    if (_mixer)
        err = _mixer->start();
    else if (_resampler)
        err = _resampler->start();
    if (err != AE_NO) {
        _encoder->stop();
        return err;
    }
    if (!own_sources)
        return AE_NO;
    for (size_t i = 0; i < _sources.size(); ++i) {
        err = _sources[i]->start();
        if (err != AE_NO) {
            // Only the sources before the failing one have been started.
            for (size_t j = 0; j < i; ++j)
                _sources[j]->stop();
            if (_mixer)
                _mixer->stop();
            if (_resampler)
                _resampler->stop();
            _encoder->stop();
            return err;
        }
    }
    return AE_NO;
}

// Own sources are stopped but stay attached until release_sources. Foreign ones are not stopped,
// and are detached only when let_go_of_them is set.
void muxer_audio_part::stop_sources(bool own_sources, bool let_go_of_them)
{
    for (size_t i = 0; i < _sources.size(); ++i) {
        if (own_sources)
            _sources[i]->stop();
        else if (let_go_of_them && _attached[i])
            let_go(int(i));
    }
}

void muxer_audio_part::drain()
{
    // The filter hands on what it still holds; then the samples short of
    // a whole frame go out padded with silence, so nothing recorded is
    // cut off; then the encoder flushes.
    if (_mixer)
        _mixer->stop();
    if (_resampler)
        _resampler->stop();
    // Must follow the filter's stop, which can still add samples through on_filter_data, and
    // precede the encoder's stop, which ends its input.
    if (_fill > 0 && _encoder && _running->load()) {
        const int bps = av_get_bytes_per_sample(_sample_fmt);
        if (av_sample_fmt_is_planar(_sample_fmt)) {
            // Each plane has its own tail to clear. With 300 of 1024 float samples filled, bytes
            // 1200 to 4095 of every plane become zero, which is silence in float and signed
            // formats.
            const size_t plane = size_t(_frame_samples) * size_t(bps);
            for (int c = 0; c < _channels; ++c)
                memset(_collect.data() + plane * size_t(c) + size_t(_fill) * size_t(bps), 0,
                       plane - size_t(_fill) * size_t(bps));
        } else {
            // Interleaved samples leave a single tail: 300 samples of 16-bit stereo use 300 * 2 *
            // 2 = 1200 bytes, and the rest is cleared.
            const size_t used = size_t(_fill) * size_t(bps) * size_t(_channels);
            memset(_collect.data() + used, 0, _collect.size() - used);
        }
        put_buffer();
    }
    _fill = 0;
    if (_encoder)
        _encoder->stop();
}

void muxer_audio_part::release_sources()
{
    for (size_t i = 0; i < _sources.size(); ++i)
        if (_attached[i])
            let_go(int(i));
}

void muxer_audio_part::let_go(int i)
{
    record_audio* source = _sources[size_t(i)];
    // Waits for a call in progress: afterwards the source never calls in.
    source->cb_data = nullptr;
    source->cb_error = nullptr;
    source->index = -1;
    source->set_writer_attached(false);
    // Keeps a later release_sources from detaching the source again, when it may already carry
    // another user's callbacks.
    _attached[size_t(i)] = false;
}

// Changes the samples in place. A negative volume counts as 0, a volume within 0.001 of 1 leaves
// the frame untouched, and formats without a case below pass through unscaled.
void muxer_audio_part::scale_volume(AVFrame* frame, float volume)
{
    if (!frame)
        return;
    float v = volume < 0.0f ? 0.0f : volume;
    if (std::fabs(v - 1.0f) < 0.001f || frame->nb_samples <= 0)
        return;
    const int channels = std::max(1, frame->ch_layout.nb_channels);
    const int n = std::max(1, frame->nb_samples * channels);
    switch (frame->format) {
    case AV_SAMPLE_FMT_S16: {
        int16_t* s = reinterpret_cast<int16_t*>(frame->data[0]);
        for (int i = 0; i < n; ++i) {
            // Rounds, then clamps to the 16-bit range so that loud samples do not wrap round:
            // 30000 at volume 1.5 gives 45000 and is stored as 32767.
            const long scaled = std::lround(double(v) * s[i]);
            s[i] = int16_t(std::min(32767L, std::max(-32768L, scaled)));
        }
        break;
    }
    case AV_SAMPLE_FMT_FLT: {
        float* s = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < n; ++i)
            s[i] *= v;
        break;
    }
    case AV_SAMPLE_FMT_FLTP:
        for (int c = 0; c < channels; ++c) {
            float* s = reinterpret_cast<float*>(frame->extended_data[c]);
            if (!s)
                continue;
            for (int i = 0; i < frame->nb_samples; ++i)
                s[i] *= v;
        }
        break;
    default:
        break;
    }
}

// Accepts a packet only if both stamps are set and lie strictly within kPlausibleUs either side of
// zero, with the limit converted to the packet's time base.
bool muxer_audio_part::plausible(const AVPacket* packet, AVRational time_base)
{
    if (packet->pts == AV_NOPTS_VALUE || packet->dts == AV_NOPTS_VALUE)
        return false;
    const int64_t limit = av_rescale_q(kPlausibleUs, AVRational{1, 1000000}, time_base);
    return packet->pts > -limit && packet->pts < limit && packet->dts > -limit && packet->dts < limit;
}

// Returns a new frame with the samples after the first skip ones, which the caller frees, or null
// when memory runs out. skip must be below nb_samples. The pts is not copied; the caller sets it.
AVFrame* muxer_audio_part::tail_of(const AVFrame* frame, int skip)
{
    AVFrame* tail = av_frame_alloc();
    if (!tail)
        return nullptr;
    tail->format = frame->format;
    tail->sample_rate = frame->sample_rate;
    tail->nb_samples = frame->nb_samples - skip;
    if (av_channel_layout_copy(&tail->ch_layout, &frame->ch_layout) < 0 || av_frame_get_buffer(tail, 0) < 0) {
        av_frame_free(&tail);
        return nullptr;
    }
    av_samples_copy(tail->extended_data, frame->extended_data, 0, skip, tail->nb_samples,
                    frame->ch_layout.nb_channels, AVSampleFormat(frame->format));
    return tail;
}

void muxer_audio_part::on_audio_data(AVFrame* frame, int index)
{
    if (!_accepting->load() || index < 0 || index >= int(_sources.size()))
        return;
    // build attaches the sources before it creates the filter, so a frame may find none yet.
    if (!_resampler && !_mixer)
        return;
    record_audio* source = _sources[size_t(index)];
    scale_volume(frame, source->get_volume());
    // A frame from one source can also advance the other's _covered and feed the mixer on its
    // behalf, so both inputs share this lock.
    std::lock_guard<std::mutex> guard(_fill_lock);
    const int rate = source->sample_rate > 0 ? source->sample_rate : 48000;
    const AVRational us{1, 1000000};
    int64_t captured = -1;
    int64_t length = av_rescale(frame->nb_samples, 1000000, rate);
    // For a frame without a stamp the sound is taken to continue where the source left off; 480
    // samples at 48000 Hz add 10000 microseconds.
    int64_t end = _covered[index] + length;
    AVFrame* tail = nullptr;
    if (frame->pts != AV_NOPTS_VALUE) {
        int64_t first = av_rescale_q(frame->pts, source->get_time_base(), us);
        const int64_t at = _clock->recording_time(first);
        if (!_started[index]) {
            // The mix lays its inputs side by side sample by sample, from
            // the first sound of the one that starts first: each input must
            // start where its time line has got to, or it plays early or
            // late against the other input and the picture. A source hands
            // over what it holds when the recording starts, some of it
            // heard before: that part stays out. A source that starts late
            // starts with silence.
            if (!_mix_started) {
                _mix_started = true;
                // Both inputs get the same starting point, and sound from before the recording
                // counts as starting at 0.
                _covered[0] = _covered[1] = std::max<int64_t>(0, at);
            }
            // A lone source has no other input to line up with, so only what precedes the
            // recording is cut.
            const int64_t from = _mixer ? _covered[index] : 0;
            if (at < from) {
                // For example, a frame that starts 3000 microseconds too early at 48000 Hz loses
                // 144 samples.
                const int skip = int(av_rescale(from - at, rate, 1000000));
                // The whole frame is too early. _started stays false, so the next frame is
                // measured again.
                if (skip >= frame->nb_samples)
                    return;
                tail = tail_of(frame, skip);
                if (!tail)
                    return;
                // The stamp moves forward by the samples cut, so that it still names the first
                // sample kept. From here on frame means the copy, and it is freed once the filter
                // has been fed.
                tail->pts = av_rescale_q(first + av_rescale(skip, 1000000, rate), us, source->get_time_base());
                frame = tail;
                first = av_rescale_q(tail->pts, source->get_time_base(), us);
                length = av_rescale(frame->nb_samples, 1000000, rate);
            } else if (_mixer && at - from > kLateStartUs) {
                fill_silence(index, at - from, first);
            }
        }
        captured = first + length;
        end = _clock->recording_time(captured);
    }
    _started[index] = true;
    if (_resampler) {
        _resampler->add_frame(frame);
        av_frame_free(&tail);
        return;
    }
    // Progress does not move back when a stamp jitters or overlaps sound already counted.
    _covered[index] = std::max(_covered[index], end);
    _mixer->add_frame(frame, index);
    av_frame_free(&tail);
    const int other = 1 - index;
    // The mix cannot get past an input that delivers nothing, so a source that falls too far
    // behind is given silence. It is filled up to half of kSilenceAfterUs short of the other: a
    // lag of 1.5 times the limit gets one limit's worth, and the remaining half spares a new fill
    // at each frame.
    const int64_t lag = _covered[index] - _covered[other];
    if (lag > kSilenceAfterUs)
        fill_silence(other, lag - kSilenceAfterUs / 2, captured >= 0 ? captured - kSilenceAfterUs / 2 : -1);
}

// Feeds us microseconds of silence to one mixer input, ending at end_captured on the capture
// clock, or unstamped if that is negative. It needs _mixer, and both calls come from on_audio_data
// with _fill_lock held.
void muxer_audio_part::fill_silence(int index, int64_t us, int64_t end_captured)
{
    // Stamped like the source's own frames (when their first sample came
    // in), so the mix keeps its time line through them.
    record_audio* source = _sources[size_t(index)];
    const int rate = source->sample_rate > 0 ? source->sample_rate : 48000;
    const AVRational tb = source->get_time_base();
    // 100000 microseconds at 48000 Hz make 4800 samples, sent as frames of 4096 and 704.
    const int64_t total = av_rescale(us, rate, 1000000);
    int64_t samples = total;
    const int kChunk = 4096;
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return;
    while (samples > 0) {
        const int n = int(std::min<int64_t>(samples, kChunk));
        frame->format = source->sample_fmt;
        frame->sample_rate = rate;
        frame->nb_samples = n;
        av_channel_layout_default(&frame->ch_layout, std::max(1, source->channel_num));
        if (av_frame_get_buffer(frame, 0) < 0)
            break;
        // av_frame_get_buffer does not clear the memory it allocates.
        av_samples_set_silence(frame->extended_data, 0, n, frame->ch_layout.nb_channels,
                               AVSampleFormat(frame->format));
        frame->pts = AV_NOPTS_VALUE;
        // Counts back from the end by the samples still to send. In the example above the first
        // frame is stamped 100000 microseconds before the end and the second about 14667.
        if (end_captured >= 0)
            frame->pts = av_rescale_q(end_captured - av_rescale(samples, 1000000, rate), AVRational{1, 1000000}, tb);
        samples -= n;
        _mixer->add_frame(frame, index);
        // Lets go of the buffer so the frame can be used again. This also resets its fields, which
        // is why the loop sets them each time.
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    _covered[index] += us;
}

void muxer_audio_part::on_audio_error(int error, int)
{
    if (on_error)
        on_error(error);
}

void muxer_audio_part::on_filter_error(int error, int)
{
    if (on_error)
        on_error(error);
}

// Gives a buffer its pts from the smallest offset between time line and sample count seen within
// kWindowUs, so stamps that arrive late for a moment do not shake the output. With _counted at
// 2048, a stamp of 2100 has offset 52; if 10 is still in the window, the pts is 2058. A lasting
// shift takes effect once the older, smaller offsets have expired.
int64_t muxer_audio_part::place(int64_t stamp)
{
    const int64_t offset = stamp - _counted;
    // Entries no smaller than the new one can no longer become the minimum. Dropping them keeps
    // offsets rising from front to back, so the front is the minimum.
    while (!_offsets.empty() && _offsets.back().second >= offset)
        _offsets.pop_back();
    _offsets.emplace_back(_counted, offset);
    const int64_t window = av_rescale(kWindowUs, _sample_rate, 1000000);
    // The entry just added lies at _counted itself, inside the window, so the queue cannot run
    // empty here.
    while (_offsets.front().first < _counted - window)
        _offsets.pop_front();
    int64_t pts = _offsets.front().second + _counted;
    // Never back over what was already written.
    if (_have_pts && pts < _next_pts)
        pts = _next_pts;
    _have_pts = true;
    return pts;
}

void muxer_audio_part::on_filter_data(AVFrame* frame, int)
{
    if (!_running->load() || !_encoder || _collect.empty())
        return;
    const AVSampleFormat fmt = AVSampleFormat(frame->format);
    const int bps = av_get_bytes_per_sample(fmt);
    if (bps <= 0 || frame->nb_samples <= 0)
        return;

    // Recording time of the frame's first sample, in samples.
    int64_t stamp = _have_pts ? _next_pts + _fill : 0;
    // Without a usable stamp the frame is taken to follow directly on the samples already
    // collected.
    if (frame->pts != AV_NOPTS_VALUE && _filter_tb.num > 0 && _filter_tb.den > 0) {
        const int64_t us = av_rescale_q(frame->pts, _filter_tb, AVRational{1, 1000000});
        const int64_t at = _clock->recording_time(us);
        // A stamp a filter made up from no stamp at all is not followed.
        if (at > -kPlausibleUs && at < kPlausibleUs)
            stamp = av_rescale(at, _sample_rate, 1000000);
    }

    const bool planar = av_sample_fmt_is_planar(fmt);
    // Neither reads a plane the frame lacks nor writes beyond the planes _collect has.
    const int channels = std::min(_channels, std::max(1, frame->ch_layout.nb_channels));
    int done = 0;
    while (done < frame->nb_samples) {
        // A buffer is stamped by its first sample, which may lie inside the frame. With 800 of
        // 1024 samples collected, a frame of 1000 gives 224 to finish that buffer, and the next
        // one starts at stamp + 224.
        if (_fill == 0)
            _collect_pts = place(stamp + done);
        const int piece = std::min(frame->nb_samples - done, _frame_samples - _fill);
        if (planar) {
            const size_t plane = size_t(_frame_samples) * size_t(bps);
            for (int c = 0; c < channels; ++c)
                memcpy(_collect.data() + plane * size_t(c) + size_t(_fill) * size_t(bps),
                       frame->extended_data[c] + size_t(done) * size_t(bps), size_t(piece) * size_t(bps));
        } else {
            // Interleaved frames are expected to have _channels channels, as the filter's output
            // was set up in build.
            const size_t stride = size_t(bps) * size_t(_channels);
            memcpy(_collect.data() + size_t(_fill) * stride, frame->data[0] + size_t(done) * stride,
                   size_t(piece) * stride);
        }
        _fill += piece;
        done += piece;
        if (_fill == _frame_samples) {
            put_buffer();
            _fill = 0;
        }
    }
}

// Expects _collect to be full, with real samples or drain's silence, and _collect_pts to be set by
// place.
void muxer_audio_part::put_buffer()
{
    // Serves only to carry the stamps; the samples go separately, and it owns no memory.
    AVFrame record;
    memset(&record, 0, sizeof(record));
    record.pts = _collect_pts;
    record.pkt_dts = _collect_pts;
    _encoder->put(_collect.data(), int(_collect.size()), &record);
    // The earliest pts the next buffer may have. _counted grows by samples alone, so the two drift
    // apart when the time line runs ahead of the sound received.
    _next_pts = _collect_pts + _frame_samples;
    _counted += _frame_samples;
}

} // namespace am
