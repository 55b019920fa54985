/*
 * Holds what the sound sources share: stored settings, delivery to both callback pairs and the
 * joining of the worker thread.
 */
#include "capture/record_audio.h"

namespace am {

namespace {

int64_t default_layout_mask(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    // Other channel orders carry no mask in the union and give 0; stereo gives 3.
    const int64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? int64_t(layout.u.mask) : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

} // namespace

record_audio::record_audio()
    : channel_layout(default_layout_mask(2))
    , bits_per_sample(bit_rate / sample_rate / channel_num)
{
}

record_audio::~record_audio() = default;

int record_audio::set_volume(float vol)
{
    volume.store(vol);
    return 0;
}

float record_audio::get_volume()
{
    return volume.load();
}

int record_audio::set_filter(int flags)
{
    filter.store(flags);
    return 0;
}

int record_audio::get_filter()
{
    return filter.load();
}

void record_audio::deliver_frame(AVFrame* frame)
{
    // Read once, so both callbacks get the same index even if it changes meanwhile.
    const int i = index.load();
    cb_sample_data(frame, i);
    cb_data(frame, i);
}

void record_audio::deliver_error(int error)
{
    const int i = index.load();
    cb_sample_error(error, i);
    cb_error(error, i);
}

void record_audio::join_worker()
{
    // A thread cannot join itself; after a join, joinable() is false, so repeated calls do
    // nothing.
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id())
        worker.join();
}

} // namespace am
