#pragma once
// The game's voices: what each AudioSource plays, at which volume, paused or not, and when a
// clip has played to its end. The backend only carries this out. Voices advance on unscaled
// time (sound goes on in slow motion and behind a frozen game) unless paused.
//
// The global pause holds every voice except those of sources with ignoreListenerPause (the
// pause menu's own sounds); voices started during it start held.
//
// The app (or a test) creates one and adds it to the engine; sources reach it through current().
// Without one, sources are silent and never playing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"

namespace nd {

class AudioSource;
class RecordingAudioBackend;

class AudioSystem : public System {
public:
    // Without a backend it makes a silent RecordingAudioBackend of its own; a given backend must
    // outlive the system.
    explicit AudioSystem(AudioBackend* backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently created system still alive, or nullptr.
    static AudioSystem* current();
    AudioBackend& backend() { return *backend_; }

    // The global pause of the current system (nothing without one).
    static void setPaused(bool paused);
    static bool isPaused();
    void pauseAll(bool paused);
    bool allPaused() const { return paused_; }

    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

    // Voices of a source; 0 when nothing was started.
    VoiceId play(AudioSource& source, std::string_view clip, float volumeScale, bool loop,
                 bool oneShot);
    void stop(VoiceId voice);
    void stopAll(const AudioSource& source);
    bool hasVoices(const AudioSource& source) const;
    bool isVoicePlaying(VoiceId voice) const;
    std::size_t voiceCount() const { return voices_.size(); }
    // Volumes and pauses of the source's voices follow its fields now, not at the next frame.
    void refresh(const AudioSource& source);

    void lateUpdate(float dt) override;

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        const AudioSource* owner = nullptr;
        float length = 0;
        double elapsed = 0;
        float volumeScale = 1;
        bool loop = false;
        float sentVolume = 0;
        bool sentPaused = false;
    };

    float volumeOf(const Voice& v) const;
    bool pausedOf(const Voice& v) const;
    void sync(Voice& v);
    void warnUnknown(std::string_view clip);

    std::unique_ptr<RecordingAudioBackend> ownBackend_;
    AudioBackend* backend_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<std::string> warned_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    float master_ = 1;
    AudioSystem* previous_ = nullptr;
};

}  // namespace nd
