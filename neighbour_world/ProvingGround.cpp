/*
 * Keeps the saved level equal to this scene's own and offers the scene's controls as operations
 * callable by name. Equip remembers the shown hand in held_, and Throw acts on that hand, so it
 * does nothing before the first successful Equip.
 */
#include "neighbour_world/ProvingGround.h"

#include "game_flow/Preferences.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "player/Firing.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"
#include "player/ThrowEventCall.h"

namespace nd {

void ProvingGround::update() {
    Preferences* prefs = Preferences::Instance.tryGet();
    // Checked every frame, so a change made elsewhere is overwritten, but written only when the
    // value differs.
    if (prefs && prefs->Level() != level) prefs->setLevel(level);
}

void ProvingGround::SetLevel(int number) {
    // Numbers outside 1 to 25 leave the level as it was.
    if (number >= 1 && number <= 25) level = number;
}

void ProvingGround::Equip(int hand) {
    if (hand < 0 || hand >= int(Hands.size())) return;
    // All hands are hidden first, so at most one of them shows.
    for (const Ref<GameObject>& h : Hands)
        if (GameObject* o = h.tryGet()) o->setActive(false);
    GameObject* shown = Hands[std::size_t(hand)].tryGet();
    if (!shown) return;
    shown->setActive(true);
    held_.reset(shown);
    if (auto* gun = shown->getComponent<Firing>()) gun->isGunInHand = true;
    if (auto* player = PlayerInteractions::instance.tryGet()) player->HasObjectInHand = true;
    if (auto* controller = SC_FPSController::instance.tryGet()) controller->HandObjectThrow = true;
}

void ProvingGround::Throw() {
    // Only raises a flag on the held object's ThrowEventCall; a hand without one ignores the call.
    if (GameObject* hand = held_.tryGet())
        if (auto* thrower = hand->getComponent<ThrowEventCall>()) thrower->isSimpleThrow = true;
}

namespace {
// Goes down through all the children and disables just the Light components, so the lamp objects
// themselves stay active.
void putOut(GameObject& o) {
    for (Light* l : o.getComponents<Light>()) l->setEnabled(false);
    for (GameObject* child : o.children()) putOut(*child);
}
}  // namespace

void ProvingGround::LightsOut() {
    for (const Ref<GameObject>& r : DarkLights)
        if (GameObject* o = r.tryGet()) putOut(*o);
    RenderSettings::setAmbientSkyColor(DarkAmbient);
}

ND_COMPONENT(ProvingGround) {
    r.field("level", &ProvingGround::level)
        .field("Hands", &ProvingGround::Hands)
        .field("DarkLights", &ProvingGround::DarkLights)
        .field("DarkAmbient", &ProvingGround::DarkAmbient)
        .op("SetLevel", &ProvingGround::SetLevel)
        .op("Equip", &ProvingGround::Equip)
        .op("Throw", &ProvingGround::Throw)
        .op("LightsOut", &ProvingGround::LightsOut);
}

}  // namespace nd
