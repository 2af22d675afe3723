#include "front_end/CaptionStrip.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiText.h"

namespace nd {

ND_COMPONENT(CaptionStrip) {
    r.field("strip", &CaptionStrip::strip).required().field("line", &CaptionStrip::line).required();
}

namespace {
double gameTime() { return Engine::current().time().time; }
}  // namespace

void CaptionStrip::awake() { instance = this; }

void CaptionStrip::start() {
    if (!owner_) hide();
}

bool CaptionStrip::wanted() { return StoredKeys::captions.read() != 0; }

void CaptionStrip::show(const std::string& text, float seconds, Component& owner) {
    if (!wanted()) return;
    owner_ = &owner;
    until_ = gameTime() + seconds;
    line->text = text;
    strip->setActive(true);
}

void CaptionStrip::takeBack(const Component& owner) {
    if (owner_.tryGet() == &owner) hide();
}

void CaptionStrip::hide() {
    owner_ = {};
    if (GameObject* s = strip.tryGet()) s->setActive(false);
}

// Counted in game time, so a caption waits behind the pause panel instead of running out
// unread; switched off in the settings meanwhile, it goes at once.
void CaptionStrip::update() {
    if (!strip->activeSelf()) return;
    if (gameTime() >= until_ || !wanted()) hide();
}

}  // namespace nd
