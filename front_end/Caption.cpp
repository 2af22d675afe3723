/*
 * Puts its text on the strip by one of two routes: a timed sequence started on enable when no
 * source is assigned, or a per-frame watch on the assigned source.
 */
#include "front_end/Caption.h"

#include "front_end/CaptionStrip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Caption) {
    r.field("text", &Caption::text)
        .field("at", &Caption::at)
        .within(0, 3600)
        .field("seconds", &Caption::seconds)
        .within(0.5, 60)
        .field("sound", &Caption::sound);
}

void Caption::onEnable() {
    wasPlaying_ = false;
    if (!sound) startSequence(cue());
}

Sequence Caption::cue() {
    if (at > 0) co_await wait(at);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->play();
    showNow();
}

void Caption::showNow() {
    if (CaptionStrip* strip = CaptionStrip::instance.tryGet()) strip->show(text, seconds, *this);
}

void Caption::update() {
    AudioSource* source = sound.tryGet();
    if (!source) return;
    const bool playing = source->isPlaying();
    // Only the change from silent to playing counts, so a long sound shows its caption once;
    // onEnable clears the flag, so re-enabling during playback shows it again.
    if (playing && !wasPlaying_) showNow();
    wasPlaying_ = playing;
}

void Caption::onDisable() {
    if (CaptionStrip* strip = CaptionStrip::instance.tryGet()) strip->takeBack(*this);
}

}  // namespace nd
