/*
 * Turns each backend call into an AudioEvent, which record() stamps with the time and clip name
 * and appends to the log. Only startVoice() is told the clip, so clips_ carries the name to the
 * voice's later events.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include "platform/core/Engine.h"

namespace nd {

void RecordingAudioBackend::record(AudioEvent e) {
    Engine* engine = Engine::currentOrNull();
    e.time = engine ? engine->time().time : 0.0;
    if (auto it = clips_.find(e.voice); it != clips_.end()) e.clip = it->second;
    // Drops the oldest 2048 events in one go, so the costly shift of the rest happens rarely and
    // not on each new event.
    if (events_.size() >= kMaxEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back(std::move(e));
}

void RecordingAudioBackend::startVoice(const VoiceStart& start) {
    AudioEvent e;
    e.kind = start.oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play;
    e.voice = start.voice;
    // Stored before record(), which looks the name up here.
    clips_[start.voice] = start.clip ? start.clip->name : std::string();
    e.volume = start.volume;
    e.loop = start.loop;
    e.paused = start.paused;
    record(std::move(e));
}

void RecordingAudioBackend::stopVoice(VoiceId voice) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::Stop;
    e.voice = voice;
    record(std::move(e));
    // Erased only after record(), so the Stop event still carries its clip name.
    clips_.erase(voice);
}

void RecordingAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::Volume;
    e.voice = voice;
    e.volume = volume;
    record(std::move(e));
}

void RecordingAudioBackend::setVoicePaused(VoiceId voice, bool paused) {
    AudioEvent e;
    e.kind = paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume;
    e.voice = voice;
    record(std::move(e));
}

}  // namespace nd
