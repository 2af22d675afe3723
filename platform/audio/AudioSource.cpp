/*
 * Turns a source's controls into calls on the current AudioSystem, which holds the voices. The
 * source keeps only its main voice's id and a paused flag, and the system reads that flag back
 * through isPaused().
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(AudioSource) {
    r.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

void AudioSource::play() {
    AudioSystem* system = AudioSystem::current();
    if (!system || !isActiveAndEnabled()) return;
    // The old clip goes before unPause(), or a held one would resume for a moment. The flag must
    // be clear before the new voice starts, since the system reads it to decide whether that voice
    // starts held.
    if (main_) system->stop(main_);
    main_ = 0;
    unPause();
    main_ = system->play(*this, clip, 1, loop, false);
}

void AudioSource::stop() {
    paused_ = false;
    main_ = 0;
    if (AudioSystem* system = AudioSystem::current()) system->stopAll(*this);
}

void AudioSource::pause() {
    if (paused_) return;
    // Set before refresh(), which works out the voices' state from this flag.
    paused_ = true;
    if (AudioSystem* system = AudioSystem::current()) system->refresh(*this);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* system = AudioSystem::current()) system->refresh(*this);
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
    AudioSystem* system = AudioSystem::current();
    if (!system || !isActiveAndEnabled()) return;
    // The id is not kept, so a later play() leaves the one-shot sounding.
    system->play(*this, clipName, volumeScale, false, true);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = AudioSystem::current();
    return system && !paused_ && system->hasVoices(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace nd
