#include "platform/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/audio/GameSounds.h"
#include "platform/core/Log.h"

namespace nd {

namespace {
// Without a device the clips are still known by their lengths, so sources end on time.
void goSilent() {
    Log::get().info(std::string("no sound device (") + SDL_GetError() + "): playing silently");
    GameSounds::registerAll(false);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        goSilent();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend);
    // The mixer exists before the device can call back into it; its rate is fixed below.
    b->mixer_ = std::make_unique<AudioMixer>(GameSounds::kRate);
    SDL_AudioSpec want{}, have{};
    want.freq = GameSounds::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = b.get();
    b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (b->device_ == 0) {
        goSilent();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Made while the device is still paused, so it starts with every sound ready.
    GameSounds::registerAll(true);
    // Opened paused: nothing mixes until the rate is the device's.
    if (have.freq != GameSounds::kRate) b->mixer_ = std::make_unique<AudioMixer>(have.freq);
    Log::get().info(std::string("sound: ") + SDL_GetCurrentAudioDriver() + " at " +
                    std::to_string(have.freq) + " Hz");
    SDL_PauseAudioDevice(b->device_, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    b->mixer_->mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void SdlAudioBackend::setDevicePaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

}  // namespace nd
