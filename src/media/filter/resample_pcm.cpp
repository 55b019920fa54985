/*
 * Wraps a libswresample context for buffers of fixed length. init copies both settings, opens the
 * converter and reports the output size; convert then relies on those copies for its sample
 * counts. A new init or cleanup releases the lot.
 */
#include "filter/resample_pcm.h"

#include "common/error_define.h"

namespace am {

namespace {

// Uses the given mask only if it is valid and matches nb_channels, otherwise the default layout
// for that count.
void layout_of(const SAMPLE_SETTING& s, AVChannelLayout& layout)
{
    if (s.channel_layout == 0 || av_channel_layout_from_mask(&layout, uint64_t(s.channel_layout)) < 0
        || layout.nb_channels != s.nb_channels)
        av_channel_layout_default(&layout, s.nb_channels);
}

} // namespace

resample_pcm::resample_pcm() = default;

resample_pcm::~resample_pcm()
{
    cleanup();
}

int resample_pcm::init(const SAMPLE_SETTING* sample_in, const SAMPLE_SETTING* sample_out, int* out_size)
{
    // Lets init be called again, and even a failing call discards the previous converter.
    cleanup();
    if (!sample_in || !sample_out)
        return AE_RESAMPLE_INIT_FAILED;
    _sample_in = new SAMPLE_SETTING(*sample_in);
    _sample_out = new SAMPLE_SETTING(*sample_out);

    AVChannelLayout in_layout;
    AVChannelLayout out_layout;
    layout_of(*_sample_in, in_layout);
    layout_of(*_sample_out, out_layout);
    int ret = swr_alloc_set_opts2(&_ctx, &out_layout, _sample_out->sample_fmt, _sample_out->sample_rate,
                                  &in_layout, _sample_in->sample_fmt, _sample_in->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in_layout);
    av_channel_layout_uninit(&out_layout);
    if (ret >= 0)
        ret = swr_init(_ctx);
    // Alignment 1 means no padding: 1024 samples, 2 channels and 4-byte floats give 1024 * 2 * 4 =
    // 8192 bytes.
    const int size = ret >= 0 ? av_samples_get_buffer_size(nullptr, _sample_out->nb_channels, _sample_out->nb_samples,
                                                           _sample_out->sample_fmt, 1)
                              : -1;
    if (ret < 0 || size <= 0) {
        cleanup();
        return AE_RESAMPLE_INIT_FAILED;
    }
    if (out_size)
        *out_size = size;
    return AE_NO;
}

int resample_pcm::convert(const uint8_t* data, int, uint8_t* out, int out_len)
{
    if (!_ctx || !data || !out)
        return AVERROR(EINVAL);
    // The second plane starts halfway: with out_len 8192 at out + 4096. out_len must therefore
    // match the size from init for the planes to hold nb_samples each.
    uint8_t* planes[2] = {out, out + out_len / 2};
    const uint8_t* in[1] = {data};
    return swr_convert(_ctx, planes, _sample_out->nb_samples, in, _sample_in->nb_samples);
}

void resample_pcm::cleanup()
{
    if (_ctx)
        swr_free(&_ctx);
    // Deleting null is harmless and the pointers are reset, so cleanup may run repeatedly or
    // before any init.
    delete _sample_in;
    delete _sample_out;
    _sample_in = nullptr;
    _sample_out = nullptr;
}

} // namespace am
