/*
 * Keeps the list of voices and tells the backend only what changes. Volume and pause are worked
 * out afresh from the source's fields, the master volume and the global pause, and sync() compares
 * them with what was last sent. lateUpdate() syncs the voices, ages those that are not held and
 * stops those that have ended. The end comes from the clip's length, not from the backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nd {

namespace {
AudioSystem* gCurrent = nullptr;
}

AudioSystem::AudioSystem(AudioBackend* backend) : previous_(gCurrent) {
    if (!backend) {
        ownBackend_ = std::make_unique<RecordingAudioBackend>();
        backend = ownBackend_.get();
    }
    backend_ = backend;
    gCurrent = this;
}

AudioSystem::~AudioSystem() {
    // The backend may live on, so it must not be left playing voices that nobody tracks.
    for (const Voice& v : voices_) backend_->stopVoice(v.id);
    if (gCurrent == this) gCurrent = previous_;
}

AudioSystem* AudioSystem::current() { return gCurrent; }

void AudioSystem::setPaused(bool paused) {
    if (gCurrent) gCurrent->pauseAll(paused);
}

bool AudioSystem::isPaused() { return gCurrent && gCurrent->allPaused(); }

void AudioSystem::pauseAll(bool paused) {
    paused_ = paused;
    for (Voice& v : voices_) sync(v);
}

void AudioSystem::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& v : voices_) sync(v);
}

float AudioSystem::volumeOf(const Voice& v) const {
    const AudioSource* s = v.source.tryGet();
    if (!s || s->mute) return 0;
    // Clamped before the master is applied, so the master still lowers a boosted voice: 0.8 * 1.5
    // is cut to 1, and a master of 0.5 gives 0.5.
    return std::clamp(s->volume * v.volumeScale, 0.0f, 1.0f) * master_;
}

bool AudioSystem::pausedOf(const Voice& v) const {
    const AudioSource* s = v.source.tryGet();
    // A voice whose source is gone counts as held, until lateUpdate() stops it.
    if (!s) return true;
    return s->isPaused() || (paused_ && !s->ignoreListenerPause);
}

void AudioSystem::sync(Voice& v) {
    if (const float volume = volumeOf(v); volume != v.sentVolume) {
        v.sentVolume = volume;
        backend_->setVoiceVolume(v.id, volume);
    }
    if (const bool paused = pausedOf(v); paused != v.sentPaused) {
        v.sentPaused = paused;
        backend_->setVoicePaused(v.id, paused);
    }
}

void AudioSystem::warnUnknown(std::string_view clip) {
    if (std::find(warned_.begin(), warned_.end(), clip) != warned_.end()) return;
    warned_.emplace_back(clip);
    Log::get().warning("no audio clip '" + std::string(clip) + "': it plays as silence");
}

VoiceId AudioSystem::play(AudioSource& source, std::string_view clipName, float volumeScale,
                          bool loop, bool oneShot) {
    if (clipName.empty()) return 0;
    AudioClip clip;
    if (const AudioClip* known = AudioClipRegistry::get().find(clipName)) {
        clip = *known;
    } else {
        warnUnknown(clipName);
        // An unknown clip still gets a voice, and the backend gets the name that was asked for.
        clip.name = clipName;
    }
    Voice v;
    v.id = nextId_++;
    // 0 means "no voice" to callers, so the counter skips it.
    if (nextId_ == 0) nextId_ = 1;
    v.source.reset(&source);
    // Only compared as an address, never followed; the Ref beside it tells whether the source
    // still exists.
    v.owner = &source;
    v.length = clip.length;
    v.volumeScale = volumeScale;
    v.loop = loop;
    // Needs the source and scale set above. Storing what startVoice() is given means the next
    // sync() sends nothing unless something changed.
    v.sentVolume = volumeOf(v);
    v.sentPaused = pausedOf(v);
    // The clip is a local copy, so the backend must take what it needs from it during this call.
    backend_->startVoice({v.id, &clip, v.sentVolume, loop, oneShot, v.sentPaused});
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    voices_.erase(it);
    backend_->stopVoice(voice);
}

void AudioSystem::stopAll(const AudioSource& source) {
    // Ids are gathered first because stop() erases from voices_, which would upset a loop over it.
    std::vector<VoiceId> ids;
    for (const Voice& v : voices_)
        if (v.owner == &source) ids.push_back(v.id);
    for (VoiceId id : ids) stop(id);
}

bool AudioSystem::hasVoices(const AudioSource& source) const {
    // The Ref is checked too, as a new source could sit at the address of a destroyed one.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &source && v.source; });
}

bool AudioSystem::isVoicePlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && !pausedOf(v); });
}

void AudioSystem::refresh(const AudioSource& source) {
    for (Voice& v : voices_)
        if (v.owner == &source) sync(v);
}

void AudioSystem::lateUpdate(float dt) {
    Engine* engine = Engine::currentOrNull();
    const double step = engine ? engine->time().unscaledDeltaTime : dt;
    std::vector<VoiceId> ended;
    for (Voice& v : voices_) {
        if (!v.source) {
            ended.push_back(v.id);
            continue;
        }
        sync(v);
        // Held voices do not age, so a paused clip still has its remaining time when it resumes.
        if (v.sentPaused) continue;
        v.elapsed += step;
        if (!v.loop && v.elapsed >= v.length) ended.push_back(v.id);
    }
    for (VoiceId id : ended) stop(id);
}

}  // namespace nd
