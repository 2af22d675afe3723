#pragma once
// A silent backend that writes down what it is told, with the game time, for tests and for
// running without a sound device. It keeps the most recent kMaxEvents events.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace nd {

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Volume, Pause, Resume };
    Kind kind = Kind::Play;
    double time = 0;
    VoiceId voice = 0;
    std::string clip;
    float volume = 0;  // for Play, OneShot and Volume
    bool loop = false;
    bool paused = false;  // a Play or OneShot that starts held
};

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kMaxEvents = 4096;

    void startVoice(const VoiceStart& start) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setVoicePaused(VoiceId voice, bool paused) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    void record(AudioEvent e);
    std::vector<AudioEvent> events_;
    std::map<VoiceId, std::string> clips_;  // of the voices started and not yet stopped
};

}  // namespace nd
