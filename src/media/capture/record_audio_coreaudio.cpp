/*
 * Takes interleaved float sound from a loopback capture and hands it on in frames of 1024 samples
 * per channel. init opens the device and registers render_and_queue as the capture's sink; start
 * runs deliver_loop on a thread of its own, which sleeps until sound is queued and then cuts
 * blocks off the front. _lock guards the queue, its head, its end time and the flags both threads
 * use, and no callback runs while it is held. init must succeed before start.
 */
#include "capture/record_audio_coreaudio.h"

#include "common/error_define.h"
#include "loopback/LoopbackCapture.h"

#include <cstring>

namespace am {

namespace {

// A device that reports no usable rate is captured at this one.
constexpr int kFallbackRate = 48000;
// Delivered bytes are cut off the queue's front once this many gather:
// rarer cuts move less memory, later ones keep more dead bytes.
constexpr size_t kCompactBytes = 64 * 1024;

} // namespace

record_audio_coreaudio::record_audio_coreaudio() = default;

// A back-end handed in outlives a failed init: release_capture closes it but keeps the pointer, so
// the next init opens the same one.
record_audio_coreaudio::record_audio_coreaudio(std::unique_ptr<LoopbackCapture> capture)
    : _capture(std::move(capture))
    , _own_backend(false)
{
}

record_audio_coreaudio::~record_audio_coreaudio()
{
    // The delivery thread uses this object's members and the capture calls back into it, so both
    // are stopped before anything is closed or destroyed.
    stop();
    if (_capture)
        _capture->close();
}

int record_audio_coreaudio::init(const std::string& name, const std::string& id, bool input)
{
    if (inited.load())
        return AE_NO;
    is_input = input;
    device_name = name;
    device_id = id;
    if (!_capture)
        _capture = LoopbackCapture::create();

    const std::string loopback = LoopbackCapture::kLoopbackDeviceName;
    // The identifier wins; the name counts only when the identifier is empty.
    const std::string wanted = !device_id.empty() ? device_id : device_name;
    bool found = _capture->open(wanted);
    // A microphone that is gone must not record what the machine plays.
    if (!found && wanted != loopback && !is_input)
        found = _capture->open(loopback);
    if (!found) {
        release_capture();
        return AE_FFMPEG_OPEN_INPUT_FAILED;
    }

    int device_rate = 0;
    int device_channels = 0;
    if (!_capture->readFormat(device_rate, device_channels) || device_channels <= 0) {
        release_capture();
        return AE_FFMPEG_FIND_INFO_FAILED;
    }
    const int rate = device_rate > 0 ? device_rate : kFallbackRate;
    // Only mono and stereo are asked for: a device with 6 channels is captured as 2.
    const int channels = device_channels < 2 ? 1 : 2;
    if (!_capture->prepare(rate, channels, [this](const uint8_t* data, size_t bytes) { render_and_queue(data, bytes); })) {
        release_capture();
        return AE_FFMPEG_OPEN_CODEC_FAILED;
    }
    // Without a capture, set_writer_attached and set_live_listener could only store their flags;
    // this puts the stored choice into effect.
    apply_fragment();
    // The handler only sets flags and wakes the delivery thread, so the error callbacks run there
    // and not on the capture's thread.
    _capture->setLostHandler([this] {
        {
            std::lock_guard<std::mutex> guard(_lock);
            _lost = true;
            _data_ready = true;
        }
        _wake.notify_all();
    });

    sample_rate = rate;
    channel_num = channels;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    channel_layout = int64_t(layout.u.mask);
    av_channel_layout_uninit(&layout);
    bits_per_sample = 32;
    sample_fmt = AV_SAMPLE_FMT_FLT;
    bit_rate = sample_rate * channel_num * 32;
    // Four bytes per float sample: 8 for stereo, 4 for mono.
    _bytes_per_frame = 4 * channels;
    _capacity = size_t(_bytes_per_frame) * LoopbackCapture::kMaxRenderFrames;
    // From here on device_name tells what was opened, which after a fallback differs from what was
    // asked for.
    device_name = "pulse:" + _capture->deviceName();
    inited.exchange(true);
    return AE_NO;
}

void record_audio_coreaudio::release_capture()
{
    if (!_capture)
        return;
    _capture->close();
    // A back-end of our own making is made afresh by the next init: the
    // sound server may have come up in between.
    if (_own_backend)
        _capture.reset();
}

int record_audio_coreaudio::start()
{
    if (running.load())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
    // A run that ended by itself leaves a finished thread still joinable, and assigning a new
    // std::thread over a joinable one terminates the program.
    join_worker();
    {
        // Sound queued before an earlier stop belongs to that run.
        std::lock_guard<std::mutex> guard(_lock);
        _queue.clear();
        _queue_head = 0;
        _data_ready = false;
        _lost = false;
    }
    _start_time = av_gettime_relative();
    paused.exchange(false);
    // Set before the capture starts, because render_and_queue throws away whatever comes while
    // running is false; deliver_loop would also end at once.
    running.exchange(true);
    worker = std::thread(&record_audio_coreaudio::deliver_loop, this);
    if (!_capture->start()) {
        // The delivery thread is already waiting, so a failed start has to wake and join it just
        // as stop does.
        running.exchange(false);
        {
            std::lock_guard<std::mutex> guard(_lock);
            _data_ready = true;
        }
        _wake.notify_all();
        join_worker();
        return AE_FFMPEG_READ_FRAME_FAILED;
    }
    return AE_NO;
}

int record_audio_coreaudio::pause()
{
    paused.exchange(true);
    return AE_NO;
}

int record_audio_coreaudio::resume()
{
    paused.exchange(false);
    return AE_NO;
}

int record_audio_coreaudio::stop()
{
    // Cleared before the lock is taken and the thread woken: the waiting thread either sees the
    // change in its check or is already asleep when the notice comes, so the wake-up cannot be
    // missed.
    running.exchange(false);
    {
        std::lock_guard<std::mutex> guard(_lock);
        _data_ready = true;
    }
    _wake.notify_all();
    if (_capture)
        _capture->stop();
    join_worker();
    return AE_NO;
}

AVRational record_audio_coreaudio::get_time_base()
{
    return AVRational{1, 1000000};
}

int64_t record_audio_coreaudio::get_start_time()
{
    return _start_time;
}

void record_audio_coreaudio::set_writer_attached(bool attached)
{
    _writer_attached = attached;
    apply_fragment();
}

void record_audio_coreaudio::set_live_listener(bool listening)
{
    _live_listener = listening;
    apply_fragment();
}

void record_audio_coreaudio::apply_fragment()
{
    // Either flag alone is enough for the short blocks; the long ones need both to be off.
    if (_capture)
        _capture->setFragmentMs(_writer_attached.load() || _live_listener.load() ? kRecordFragmentMs : kMeterFragmentMs);
}

void record_audio_coreaudio::render_and_queue(const uint8_t* data, size_t bytes)
{
    if (!running.load() || paused.load() || !data)
        return;
    // A block over the largest render request is dropped whole, not cut.
    if (bytes == 0 || bytes > _capacity)
        return;
    const size_t one_second = size_t(sample_rate) * size_t(_bytes_per_frame);
    {
        std::lock_guard<std::mutex> guard(_lock);
        // One second of 48 kHz stereo is 384000 bytes. When the new block would pass that, the
        // whole backlog goes, not just the excess, and the queue starts again with this block.
        if (_queue.size() - _queue_head + bytes > one_second) {
            _queue.clear();
            _queue_head = 0;
        }
        _queue.insert(_queue.end(), data, data + bytes);
        // One time stamp serves the whole queue: deliver_loop counts back from it to date each
        // block, so it must change together with the contents, under the same lock.
        _queue_end_us = av_gettime_relative();
        _data_ready = true;
    }
    _wake.notify_one();
}

void record_audio_coreaudio::deliver_loop()
{
    AVFrame* frame = av_frame_alloc();
    const size_t block_bytes = size_t(kBlockFrames) * size_t(_bytes_per_frame);
    std::vector<uint8_t> block(block_bytes);
    std::unique_lock<std::mutex> lock(_lock);
    bool lost = false;
    while (running.load()) {
        // Woken by sound, by stop() and by a lost capture alike: no round
        // of its own while nothing comes.
        _wake.wait(lock, [this] { return _data_ready || !running.load(); });
        if (!running.load())
            break;
        if (_lost) {
            lost = true;
            break;
        }
        // A rest shorter than a block waits for more sound: 40 ms at 48 kHz is 1920 sample frames,
        // of which 1024 go out and 896 stay.
        while (_queue.size() - _queue_head >= block_bytes) {
            memcpy(block.data(), _queue.data() + _queue_head, block_bytes);
            // Stamped with when its first sample came, as every source
            // stamps: the sound queued behind it came after it, and a block
            // of the server's holds several of ours, all arriving at once.
            const int64_t from_start = int64_t((_queue.size() - _queue_head) / size_t(_bytes_per_frame));
            // With 1920 sample frames queued at 48 kHz, the block's first sample came 40000 µs
            // before _queue_end_us. It must be worked out before _queue_head moves on.
            const int64_t first_us = _queue_end_us - av_rescale(from_start, 1000000, sample_rate > 0 ? sample_rate : 48000);
            _queue_head += block_bytes;
            if (_queue_head == _queue.size() || _queue_head >= kCompactBytes) {
                _queue.erase(_queue.begin(), _queue.begin() + long(_queue_head));
                _queue_head = 0;
            }
            // The block was copied out, so the capture's thread may append to or clear the queue
            // during the callbacks. The loop condition reads size and head afresh once the lock is
            // held again.
            lock.unlock();
            if (frame) {
                // Each block gets a new buffer, so a callback that kept a reference to the last
                // frame does not see its samples overwritten. If the buffer cannot be had, this
                // block is skipped and the loop goes on.
                av_frame_unref(frame);
                frame->format = sample_fmt;
                av_channel_layout_default(&frame->ch_layout, channel_num);
                frame->sample_rate = sample_rate;
                frame->nb_samples = kBlockFrames;
                if (av_frame_get_buffer(frame, 0) == 0) {
                    memcpy(frame->data[0], block.data(), block_bytes);
                    frame->pts = first_us;
                    frame->pkt_dts = frame->pts;
                    deliver_frame(frame);
                }
            }
            lock.lock();
        }
        _data_ready = false;
    }
    lock.unlock();
    av_frame_free(&frame);
    if (lost) {
        // Turned off before the report, so an error callback that looks at running finds the
        // source stopped.
        running.exchange(false);
        deliver_error(AE_FFMPEG_READ_FRAME_FAILED);
    }
}

} // namespace am
