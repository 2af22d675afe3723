#pragma once
// The sound of one run: the game's clips, the sound device (or, when none opens or none is
// wanted, a silent recording backend) and the AudioSystem the sources play through.
//
//   GameAudio audio(GameAudio::Output::Device);   // the window; silent when no device opens
//   engine.addSystem(&audio.system());
//   ...
//   engine.removeSystem(&audio.system());          // before audio goes away
//
// With Output::Silent (headless runs, tests) no device is tried and no samples are made.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioSystem.h"

namespace nd {

class RecordingAudioBackend;
class SdlAudioBackend;

class GameAudio {
public:
    enum class Output { Device, Silent };

    explicit GameAudio(Output output);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    AudioSystem& system() { return *system_; }
    // Whether a sound device is playing the voices.
    bool hasDevice() const { return device_ != nullptr; }
    // The device, or nullptr when silent.
    SdlAudioBackend* device() { return device_.get(); }
    // The silent backend, or nullptr when a device plays.
    RecordingAudioBackend* recording() { return recording_.get(); }
    // Holds the output while the window is in the background; no voice is touched.
    void setDevicePaused(bool paused);
    // SDL's audio device events: the output went away, or one came (see SdlAudioBackend). A
    // run that started silent stays silent.
    void outputRemoved(std::uint32_t device);
    void outputAdded();

private:
    std::unique_ptr<SdlAudioBackend> device_;
    std::unique_ptr<RecordingAudioBackend> recording_;
    std::unique_ptr<AudioSystem> system_;
};

}  // namespace nd
