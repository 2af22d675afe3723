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
    int rate = 0;
    b->held_ = true;  // opened paused: nothing mixes until the rate is the device's
    b->device_ = b->openOutput(0, &rate);
    if (b->device_ == 0) {
        goSilent();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Made while the device is still paused, so it starts with every sound ready.
    GameSounds::registerAll(true);
    if (rate != GameSounds::kRate) b->mixer_ = std::make_unique<AudioMixer>(rate);
    Log::get().info(std::string("sound: ") + SDL_GetCurrentAudioDriver() + " at " +
                    std::to_string(rate) + " Hz");
    b->ownsAudio_ = true;
    b->setDevicePaused(false);
    return b;
}

// rate 0: the game's own rate, or whatever the device prefers; otherwise exactly `rate` (SDL
// converts), so a mixer already playing keeps its voices.
std::uint32_t SdlAudioBackend::openOutput(int rate, int* obtainedRate) {
    SDL_AudioSpec want{}, have{};
    want.freq = rate ? rate : GameSounds::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = this;
    const std::uint32_t id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, rate ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id != 0 && !held_) SDL_PauseAudioDevice(id, 0);
    if (obtainedRate) *obtainedRate = have.freq;
    return id;
}

void SdlAudioBackend::deviceRemoved(std::uint32_t device) {
    if (device == 0 || device != device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    Log::get().info("sound: the output went away; the sound waits for it");
}

bool SdlAudioBackend::deviceAdded() {
    if (device_ != 0) return true;
    device_ = openOutput(mixer_->outputRate(), nullptr);
    if (device_ != 0) Log::get().info("sound: an output is back; the sound goes on");
    return device_ != 0;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Ours since open() succeeded, even while the output is away.
    if (!ownsAudio_) return;
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    b->mixer_->mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void SdlAudioBackend::setDevicePaused(bool paused) {
    held_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace nd
