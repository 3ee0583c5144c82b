/*
 * Opens an SDL output device for a wanted layout, channel count and rate, and reports what was
 * really obtained. openAudioDevice() first makes layout and channel count agree, then retries
 * through the opener with fewer channels and other rates, and finally checks the obtained format
 * before filling the result. The opener is passed in, so the fallback logic does not depend on a
 * real device.
 */
#include "media/audiodevice.h"

#include "media/medialog.h"
#include "media/playerrules.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/common.h>
#include <libavutil/samplefmt.h>
}

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr Uint16 DeviceFormat = AUDIO_S16SYS; // 0x8010 on little-endian machines

// Gives 0 for a channel count that has no native default layout; the callers use that as their
// sign of an unsupported count.
uint64_t defaultLayout(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    const uint64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

int layoutChannels(uint64_t mask)
{
    return av_popcount64(mask);
}

} // namespace

AudioDeviceOpener sdlAudioDeviceOpener()
{
    return [](const SDL_AudioSpec &wanted, SDL_AudioSpec *obtained) {
        // Format changes are not among the allowed ones, so SDL converts from signed 16-bit itself
        // if the hardware wants something else.
        return SDL_OpenAudioDevice(nullptr, 0, &wanted, obtained,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    };
}

OpenedAudioDevice openAudioDevice(const AudioDeviceRequest &request, const AudioDeviceOpener &open)
{
    OpenedAudioDevice result;
    uint64_t layout = request.layout;
    int channels = request.channels;
    if (const char *env = std::getenv("SDL_AUDIO_CHANNELS")) {
        channels = std::atoi(env);
        // The layout is replaced along with the count, so the override doesn't leave a mask for a
        // different number of channels.
        layout = defaultLayout(channels);
    }
    // The mask must have one bit per channel. A stereo mask, 0x3, requested with 6 channels has
    // two bits, so it gives way to the default for 6. If no default exists, the mask and then the
    // count become 0 and the check below refuses the request.
    if (!layout || layoutChannels(layout) != channels) {
        layout = defaultLayout(channels) & ~uint64_t(AV_CH_STEREO_LEFT | AV_CH_STEREO_RIGHT);
        channels = layoutChannels(layout);
    }
    if (request.rate <= 0 || channels <= 0) {
        qCWarning(lcMedia, "Invalid sample rate or channel count!\n");
        return result;
    }
    int rateIndex = PlayerRules::firstLowerRateIndex(request.rate);
    SDL_AudioSpec wanted {};
    wanted.channels = Uint8(channels);
    wanted.freq = request.rate;
    wanted.format = DeviceFormat;
    wanted.silence = 0;
    wanted.samples = Uint16(PlayerRules::audioBufferSamples(wanted.freq));
    wanted.callback = request.callback;
    wanted.userdata = request.userData;
    SDL_AudioSpec obtained {};
    SDL_AudioDeviceID device = 0;
    while (!(device = open(wanted, &obtained))) {
        qCWarning(lcMedia, "SDL_OpenAudio (%d channels, %d Hz): %s\n", wanted.channels, wanted.freq, SDL_GetError());
        // For each rate the channel counts are tried first. When nextChannelCount() returns 0, the
        // next rate is taken and the count goes back to the original one; a rate of 0 ends the
        // search.
        wanted.channels = Uint8(PlayerRules::nextChannelCount(wanted.channels));
        if (!wanted.channels) {
            wanted.freq = PlayerRules::standardRate(rateIndex--);
            wanted.channels = Uint8(channels);
            if (!wanted.freq) {
                qCWarning(lcMedia, "No more combinations to try, audio open failed\n");
                return result;
            }
        }
        // Keeps the layout in step with the count about to be tried.
        layout = defaultLayout(wanted.channels);
    }
    if (obtained.format != DeviceFormat) {
        qCWarning(lcMedia, "SDL advised audio format %d is not supported!\n", obtained.format);
        SDL_CloseAudioDevice(device);
        return result;
    }
    // The device may open with another channel count than asked for, so the layout has to follow:
    // 6 wanted and 2 obtained gives the stereo mask.
    if (obtained.channels != wanted.channels) {
        layout = defaultLayout(obtained.channels);
        if (!layout) {
            qCWarning(lcMedia, "SDL advised channel count %d is not supported!\n", obtained.channels);
            SDL_CloseAudioDevice(device);
            return result;
        }
    }
    AudioParams &params = result.params;
    params.format = AV_SAMPLE_FMT_S16;
    params.frequency = obtained.freq;
    params.channelLayout = layout;
    params.channels = obtained.channels;
    // Alignment 1 means no padding, so this is the size of one sample across all channels: 4 bytes
    // for stereo, and 192000 bytes per second at 48000 Hz.
    params.frameSize = av_samples_get_buffer_size(nullptr, params.channels, 1, AV_SAMPLE_FMT_S16, 1);
    params.bytesPerSecond
        = av_samples_get_buffer_size(nullptr, params.channels, params.frequency, AV_SAMPLE_FMT_S16, 1);
    if (params.bytesPerSecond <= 0 || params.frameSize <= 0) {
        qCWarning(lcMedia, "av_samples_get_buffer_size failed\n");
        SDL_CloseAudioDevice(device);
        return result;
    }
    // Set only once every check has passed; the failure paths above close the device themselves
    // and return 0. From here the caller owns the device, which SDL opens paused.
    result.device = device;
    result.bufferSize = int(obtained.size);
    return result;
}
