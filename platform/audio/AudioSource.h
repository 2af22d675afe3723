#pragma once
// Plays clips by name through the AudioSystem. A source that is switched off (or whose object is)
// plays nothing, and switching it off stops what it was playing. With playOnAwake it plays its
// clip each time it is switched on.
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace nd {

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;

    // Plays `clip` from its start (the one playing stops); resumes a paused source.
    void play();
    // Stops everything the source plays, one-shots included.
    void stop();
    // Holds everything the source plays until unPause(), play() or stop().
    void pause();
    void unPause();
    // Another clip over the main one, at volume × volumeScale; stop() ends it too.
    void playOneShot(std::string_view clipName, float volumeScale = 1);

    // Something of this source is playing: not paused by pause(), not ended. The global pause
    // leaves it true.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void onEnable() override;
    void onDisable() override;

private:
    VoiceId main_ = 0;
    bool paused_ = false;
};

}  // namespace nd
