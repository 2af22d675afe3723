#include "platform/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace nd {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::get().info(std::string("no sound device (") + SDL_GetError() + "): playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend);
    SDL_AudioSpec want{}, have{};
    want.freq = SdlSoundBank::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = b.get();
    b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (b->device_ == 0) {
        Log::get().info(std::string("no sound device (") + SDL_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    b->mixer_ = std::make_unique<SdlMixer>(have.freq);
    b->bank_.synthesiseAll();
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
    const int frames = bytes / int(2 * sizeof(float));
    if (!b->mixer_) {
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    b->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::startVoice(const VoiceStart& s) {
    if (!s.clip) return;
    mixer_->start(s.voice, bank_.find(s.clip->name), s.volume, s.loop, s.paused);
}

void SdlAudioBackend::stopVoice(VoiceId voice) { mixer_->stop(voice); }

void SdlAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
    mixer_->setVolume(voice, volume);
}

void SdlAudioBackend::setVoicePaused(VoiceId voice, bool paused) {
    mixer_->setPaused(voice, paused);
}

void SdlAudioBackend::setDevicePaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

}  // namespace nd
