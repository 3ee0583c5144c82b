#pragma once

// Opening the SDL output device of Player: signed 16-bit samples, the wanted channel count and
// rate, falling back to fewer channels and then to lower standard rates. Called on the GUI
// thread; the callback then runs on SDL's audio thread.

#include "media/videostate.h"

#include <SDL_audio.h>

#include <functional>

// Opens a device for wanted and fills obtained; 0 on failure (the error text is SDL_GetError()).
using AudioDeviceOpener = std::function<SDL_AudioDeviceID(const SDL_AudioSpec &wanted, SDL_AudioSpec *obtained)>;

// The default output device through SDL_OpenAudioDevice (frequency and channel changes allowed).
AudioDeviceOpener sdlAudioDeviceOpener();

struct AudioDeviceRequest {
    uint64_t layout = 0; // wanted native channel mask; 0 for the default of channels
    int channels = 0;
    int rate = 0;
    SDL_AudioCallback callback = nullptr;
    void *userData = nullptr;
};

struct OpenedAudioDevice {
    SDL_AudioDeviceID device = 0;
    int bufferSize = -1; // bytes; -1 when no device opened
    AudioParams params;
};

// "SDL_AUDIO_CHANNELS", when set, overrides the wanted channel count.
OpenedAudioDevice openAudioDevice(const AudioDeviceRequest &request, const AudioDeviceOpener &open);
