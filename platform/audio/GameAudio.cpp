#include "platform/audio/GameAudio.h"

#include "platform/audio/GameSounds.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"

namespace nd {

GameAudio::GameAudio(Output output) {
    if (output == Output::Device)
        device_ = SdlAudioBackend::open();  // registers the sounds either way
    else
        GameSounds::registerAll(false);
    AudioBackend* backend = device_.get();
    if (!backend) {
        recording_ = std::make_unique<RecordingAudioBackend>();
        backend = recording_.get();
    }
    system_ = std::make_unique<AudioSystem>(backend);
}

GameAudio::~GameAudio() {
    // The system stops its voices on the backend, so it goes first.
    system_.reset();
}

void GameAudio::setDevicePaused(bool paused) {
    if (device_) device_->setDevicePaused(paused);
}

void GameAudio::outputRemoved(std::uint32_t device) {
    if (device_) device_->deviceRemoved(device);
}

void GameAudio::outputAdded() {
    if (device_) device_->deviceAdded();
}

}  // namespace nd
