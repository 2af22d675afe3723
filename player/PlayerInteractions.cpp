/*
 * Turns what the player looks at into actions. Each frame update casts a ray from the camera,
 * climbs from the object hit to the nearest one with a known tag, sets the outline and controls
 * for it, and on the use key passes it to act. Taking an item starts a timed sequence, handItemOn,
 * which later puts the model in the hand and records it in HandObject. The doors, take and the
 * throw methods work on that same HandObject, while the level hears of each stage through
 * tellLevel. HasObjectInHand is set at the press, before the model appears.
 */
#include "player/PlayerInteractions.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "game_flow/GameManager.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "front_end/HintPanelManager.h"
#include "front_end/HintsManager.h"
#include "front_end/dialoges.h"
#include "game_flow/ModalPanel.h"
#include "neighbour_world/Door.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/core/Time.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/graphics/Camera.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiText.h"
#include "player/Firing.h"
#include "player/SC_FPSController.h"
#include "player/ThrowEventCall.h"

namespace nd {

// The strings are the names the members are registered under, so renaming a C++ member should
// leave its string as it is, or whatever looks it up by name will miss it.
ND_COMPONENT(PlayerInteractions) {
    r.field("Raycastrange", &PlayerInteractions::Raycastrange)
        .field("DetectedRange", &PlayerInteractions::DetectedRange)
        .field("HandApple", &PlayerInteractions::HandApple)
        .field("HandCocaCola", &PlayerInteractions::HandCocaCola)
        .field("HandBubbleGun", &PlayerInteractions::HandBubbleGun)
        .field("HandLaserGun", &PlayerInteractions::HandLaserGun)
        .field("HandWaterGun", &PlayerInteractions::HandWaterGun)
        .field("HandFryPan", &PlayerInteractions::HandFryPan)
        .field("HandNapkin", &PlayerInteractions::HandNapkin)
        .field("HandMap", &PlayerInteractions::HandMap)
        .field("HandTorch", &PlayerInteractions::HandTorch)
        .field("HandPlates", &PlayerInteractions::HandPlates)
        .field("HandWaterBottle", &PlayerInteractions::HandWaterBottle)
        .field("HandMedicine", &PlayerInteractions::HandMedicine)
        .field("HandOilPump", &PlayerInteractions::HandOilPump)
        .field("HandStoreKeyWhite", &PlayerInteractions::HandStoreKeyWhite)
        .field("HandStoreKeyRed", &PlayerInteractions::HandStoreKeyRed)
        .field("HandStoreKeyGreen", &PlayerInteractions::HandStoreKeyGreen)
        .field("HandPowder", &PlayerInteractions::HandPowder)
        .field("TVSound", &PlayerInteractions::TVSound)
        .field("PlayerHandsAnimator", &PlayerInteractions::PlayerHandsAnimator)
        .field("HasObjectInHand", &PlayerInteractions::HasObjectInHand)
        .field("SecondChanceLvl3", &PlayerInteractions::SecondChanceLvl3)
        .field("HandObject", &PlayerInteractions::HandObject)
        .field("DrawlBtn", &PlayerInteractions::DrawlBtn)
        .field("DrawlObj", &PlayerInteractions::DrawlObj)
        .field("PickUpButton", &PlayerInteractions::PickUpButton)
        .field("ThrowButton", &PlayerInteractions::ThrowButton)
        .field("FireButton", &PlayerInteractions::FireButton)
        .field("TorchLight", &PlayerInteractions::TorchLight)
        .field("KeyTakenMsg", &PlayerInteractions::KeyTakenMsg)
        .field("IsWhiteKeyinHand", &PlayerInteractions::IsWhiteKeyinHand)
        .field("IsTorchInHand", &PlayerInteractions::IsTorchInHand)
        .field("batterycount", &PlayerInteractions::batterycount)
        .field("IsLevel7DoorClosed", &PlayerInteractions::IsLevel7DoorClosed)
        .field("IsLevel10DoorClosed", &PlayerInteractions::IsLevel10DoorClosed)
        .op("ObjectsPoseTrue", &PlayerInteractions::ObjectsPoseTrue)
        .op("GunPoseTrue", &PlayerInteractions::GunPoseTrue)
        .op("FryPanTrue", &PlayerInteractions::FryPanTrue)
        .op("TorchPoseTrue", &PlayerInteractions::TorchPoseTrue)
        .op("OilSprayPose", &PlayerInteractions::OilSprayPose)
        .op("AppleIdlePoseFalse", &PlayerInteractions::AppleIdlePoseFalse)
        .op("PickupFrontTrue", &PlayerInteractions::PickupFrontTrue)
        .op("PickupFrontFalse", &PlayerInteractions::PickupFrontFalse)
        .op("PickupFrontFalsee", &PlayerInteractions::PickupFrontFalsee)
        .op("AppleOn", &PlayerInteractions::AppleOn)
        .op("CocaColaOn", &PlayerInteractions::CocaColaOn)
        .op("PlatesOn", &PlayerInteractions::PlatesOn)
        .op("PowderOn", &PlayerInteractions::PowderOn)
        .op("MapOn", &PlayerInteractions::MapOn)
        .op("WaterBottleOn", &PlayerInteractions::WaterBottleOn)
        .op("TorchOn", &PlayerInteractions::TorchOn)
        .op("OilPumpOn", &PlayerInteractions::OilPumpOn)
        .op("FryPanOn", &PlayerInteractions::FryPanOn)
        .op("MedicineOn", &PlayerInteractions::MedicineOn)
        .op("BubbleGunOn", &PlayerInteractions::BubbleGunOn)
        .op("LaserGunOn", &PlayerInteractions::LaserGunOn)
        .op("WaterGunOn", &PlayerInteractions::WaterGunOn)
        .op("WhiteKeyOn", &PlayerInteractions::WhiteKeyOn)
        .op("RedKeyOn", &PlayerInteractions::RedKeyOn)
        .op("GreenKeyOn", &PlayerInteractions::GreenKeyOn)
        .op("NapkinOn", &PlayerInteractions::NapkinOn)
        .op("LevelComp", &PlayerInteractions::LevelComp)
        .op("ThrowObject", &PlayerInteractions::ThrowObject)
        .op("ThrowObjects", &PlayerInteractions::ThrowObjects)
        .op("DrawlBtnFunc", &PlayerInteractions::DrawlBtnFunc)
        .op("WaitForOpenDoor", &PlayerInteractions::WaitForOpenDoor)
        .op("OpentoClosedDoor", &PlayerInteractions::OpentoClosedDoor);
}

// The rows of the decision table, one per tag.
enum class PlayerInteractions::Row {
    // The order has no meaning here: rows are found by tag and told apart by equality or a switch.
    // A new row needs an entry in rowsByTag and a case in act, and actionOf calls it Take unless
    // told otherwise.
    Apple, CocaCola, Powder, Plates, Torch, Battery, FryPan, Medicine, BubbleGun, LaserGun,
    OilPump, WaterGun, StoreKeyWhite, StoreKeyRed, StoreKeyGreen, DoorWithKey, Switch,
    SimpleDoor, Drawl, StoreRoomDoor, LowerDoor, FireAlarm, Napkin, Map, WaterBottle
};

// One hand-item sequence: the model it shows, after how long, and what else it does then.
struct PlayerInteractions::HandItem {
    // Hint turns a hint page, Swing marks a swung item, Gun arms the model's own Firing, and
    // OilPump turns a hint page and arms the laser gun. WhiteKey and OtherKey set and clear
    // IsWhiteKeyinHand. Napkin completes the level.
    enum class Extra { None, Hint, Swing, Gun, OilPump, WhiteKey, OtherKey, Napkin };
    // A pointer to a member, not an object, so one constant table serves any player; handItemOn
    // resolves it against its own instance when the wait is over.
    Ref<GameObject> PlayerInteractions::*model;
    float wait;
    Extra extra;
    const char* tag;  // the item's tag, as the level is told
};

namespace {

using Row = PlayerInteractions::Row;

// Tags as the game spells them, typos included.
const std::map<std::string, Row, std::less<>>& rowsByTag() {
    // Built once, on the first call. The transparent std::less<> lets a string_view be looked up
    // without making a std::string first.
    static const std::map<std::string, Row, std::less<>> rows{
        {"Apple", Row::Apple},           {"CocaCola", Row::CocaCola},
        {"Powder", Row::Powder},         {"Plates", Row::Plates},
        {"Torch", Row::Torch},           {"Battery", Row::Battery},
        {"FryPan", Row::FryPan},         {"Medicine", Row::Medicine},
        {"BubbleGun", Row::BubbleGun},   {"LaserGun", Row::LaserGun},
        {"OilPump", Row::OilPump},       {"WaterGUn", Row::WaterGun},
        {"StoreKeyWhite", Row::StoreKeyWhite}, {"StoreKeyRed", Row::StoreKeyRed},
        {"StoreKeyGreen", Row::StoreKeyGreen}, {"DoorWithKey", Row::DoorWithKey},
        {"Switch", Row::Switch},         {"SimpleDoor", Row::SimpleDoor},
        {"Drawl", Row::Drawl},           {"StoreRoomDoor", Row::StoreRoomDoor},
        {"LowerDoor", Row::LowerDoor},   {"FireAlaram", Row::FireAlarm},
        {"Napkin", Row::Napkin},         {"Map", Row::Map},
        {"WaterBottle", Row::WaterBottle},
    };
    return rows;
}

// What the action control says for a row: the action it does.
const char* actionOf(PlayerInteractions::Row row) {
    using R = PlayerInteractions::Row;
    // Drawl never gets this far, because update handles drawers and returns before it names the
    // action.
    switch (row) {
        case R::DoorWithKey:
        case R::SimpleDoor:
        case R::StoreRoomDoor:
        case R::LowerDoor: return "Open";
        case R::Switch:
        case R::FireAlarm: return "Press";
        default: return "Take";
    }
}

using Item = PlayerInteractions::HandItem;
using Extra = Item::Extra;
using PI = PlayerInteractions;

// handItemOn takes its item by reference and reads it again after its waits, so these must outlive
// the sequence. Namespace scope gives them that; a temporary would be gone by the first
// resumption.
const Item kApple{&PI::HandApple, 1, Extra::None, "Apple"};
const Item kCocaCola{&PI::HandCocaCola, 1, Extra::None, "CocaCola"};
const Item kPlates{&PI::HandPlates, 1, Extra::None, "Plates"};
const Item kPowder{&PI::HandPowder, 1, Extra::None, "Powder"};
const Item kMap{&PI::HandMap, 1, Extra::None, "Map"};
const Item kWaterBottle{&PI::HandWaterBottle, 1, Extra::None, "WaterBottle"};
const Item kTorch{&PI::HandTorch, 1, Extra::Hint, "Torch"};
const Item kOilPump{&PI::HandOilPump, 1, Extra::OilPump, "OilPump"};
const Item kFryPan{&PI::HandFryPan, 1, Extra::Swing, "FryPan"};
const Item kMedicine{&PI::HandMedicine, 1, Extra::Swing, "Medicine"};
const Item kBubbleGun{&PI::HandBubbleGun, 1, Extra::Gun, "BubbleGun"};
const Item kLaserGun{&PI::HandLaserGun, 1, Extra::Gun, "LaserGun"};
const Item kWaterGun{&PI::HandWaterGun, 1, Extra::Gun, "WaterGUn"};
const Item kWhiteKey{&PI::HandStoreKeyWhite, 0.8f, Extra::WhiteKey, "StoreKeyWhite"};
const Item kRedKey{&PI::HandStoreKeyRed, 0.8f, Extra::OtherKey, "StoreKeyRed"};
const Item kGreenKey{&PI::HandStoreKeyGreen, 0.8f, Extra::OtherKey, "StoreKeyGreen"};
const Item kNapkin{&PI::HandNapkin, 1, Extra::Napkin, "Napkin"};

constexpr float kTakenItemLifetime = 0.5f;

void Dialoge2On() {
    if (dialoges* d = dialoges::instance.tryGet()) d->Dialoge2On();
}

void Dialoge3On() {
    if (dialoges* d = dialoges::instance.tryGet()) d->Dialoge3On();
}

// The component on the object hit, or on the object it is part of.
template <class T>
T* onTarget(GameObject& target) {
    return target.getComponentInParent<T>();
}

void playSound(GameObject& target) {
    if (auto* s = onTarget<AudioSource>(target)) s->play();
}

void openFixture(GameObject& door) {
    if (auto* a = onTarget<Animator>(door)) a->setBool("OpenDoor", true);
}

void completeLevel() {
    if (GameManager* gm = GameManager::instance.tryGet()) gm->LevelComplete();
}

template <class T>
T* componentOf(const Ref<GameObject>& object) {
    GameObject* o = object.tryGet();
    return o ? o->getComponent<T>() : nullptr;
}

// Firing::update does nothing while isGunInHand is false, so this flag alone decides whether a gun
// answers the fire button. An empty reference or an object without Firing is passed over.
void armGun(const Ref<GameObject>& gun, bool armed) {
    if (auto* firing = componentOf<Firing>(gun)) firing->isGunInHand = armed;
}

}  // namespace

// Asks the same table that targetOf uses, so the answer always agrees with what the aim can pick
// out.
bool PlayerInteractions::reactsTo(std::string_view tag) {
    return rowsByTag().contains(tag);
}

void PlayerInteractions::start() {
    // The latest player started becomes the instance. The call after it is made for its side
    // effect, filling the cached camera.
    instance = this;
    rayCamera();
}

void PlayerInteractions::onDestroy() {
    // Cleared only while it still names this object; if another player has started since, its
    // registration must survive this one's removal.
    if (instance.tryGet() == this) instance.reset();
}

SC_FPSController* PlayerInteractions::controller() const {
    // The registered controller wins; the component on this same object serves only when none is
    // registered.
    if (SC_FPSController* c = SC_FPSController::instance.tryGet()) return c;
    return gameObject().getComponent<SC_FPSController>();
}

// The main camera: the controller's, else the player's camera tagged so, else the scene's.
Camera* PlayerInteractions::rayCamera() const {
    // The search below runs only while the cache is empty, which includes the case of a cached
    // camera that has since been destroyed.
    if (Camera* c = camera_.tryGet()) return c;
    // The method is const for its callers, yet it stores what it finds in camera_, hence the cast.
    auto& self = const_cast<PlayerInteractions&>(*this);
    if (SC_FPSController* fps = gameObject().getComponent<SC_FPSController>())
        self.camera_ = fps->playerCamera.tryGet();
    if (!camera_) {
        // Goes depth first through the children: a child is tested before its own subtree, and
        // that subtree before the next sibling. A tagged child without a Camera does not end the
        // search. It is a std::function because the lambda has to call itself.
        std::function<Camera*(const GameObject&)> tagged = [&](const GameObject& o) -> Camera* {
            for (GameObject* child : o.children()) {
                if (child->compareTag("MainCamera"))
                    if (Camera* c = child->getComponent<Camera>()) return c;
                if (Camera* c = tagged(*child)) return c;
            }
            return nullptr;
        };
        self.camera_ = tagged(gameObject());
    }
    if (!camera_) self.camera_ = Camera::active(gameObject().world());
    return camera_.tryGet();
}

void PlayerInteractions::setShown(const Ref<GameObject>& object, bool shown) const {
    if (GameObject* o = object.tryGet()) o->setActive(shown);
}

// Reads the level from the level manager and falls back to currentLevel() when there is no manager
// to ask. The simple door and the water bottle go by this number; the other events use
// currentLevel() or the default.
int PlayerInteractions::managerLevel() const {
    if (GameManager* gm = GameManager::instance.tryGet())
        if (LevelManager* lm = gm->levelManager.tryGet()) return lm->curLevel;
    return currentLevel();
}

// ---- the frame procedure ------------------------------------------------------------------

void PlayerInteractions::update() {
    // Comes before the early returns, so a charged torch lights up even in a frame without physics
    // or a camera.
    batteryCheck();
    const PhysicsWorld* physics = PhysicsWorld::currentOrNull();
    const Camera* camera = rayCamera();
    if (!physics || !camera) return;
    const Transform& eye = camera->transform();
    hit = physics->raycast(eye.position(), eye.forward(), Raycastrange);
    GameObject* aimed = hit && hit->object ? targetOf(*hit->object) : nullptr;
    // Called before the return for an empty ray, so that a message still runs out, and a fixture's
    // message still goes, when the player looks at nothing.
    keepMessage(aimed);
    if (!hit || !hit->object) return;

    setShown(DrawlBtn, false);
    const auto& rows = rowsByTag();
    if (!aimed) {
        outlineAimed(nullptr);
        setShown(DrawlBtn, false);
        setShown(PickUpButton, false);
        return;
    }
    GameObject& target = *aimed;
    // The find cannot miss, because targetOf returns only objects whose tag is in this table.
    const Row row = rows.find(target.tag())->second;
    if (row == Row::Drawl) {
        setShown(DrawlBtn, true);
        outlineAimed(&target);
        // Must be set before DrawlBtnFunc runs, as that is where it learns which drawer to move. A
        // drawer answers anywhere within the ray's reach, since this branch returns before the
        // DetectedRange test.
        DrawlObj = &target;
        // The use key opens and shuts it as the drawer control does (a captured mouse's player
        // cannot click the control).
        if (TouchControls::instance().getKeyDown(kUseKey)) DrawlBtnFunc();
        return;
    }
    // Over x and y only, as the game measures it.
    const Vec3 a = transform().position(), b = target.transform().position();
    // Offsets of 3 and 4 give a distance of 5, which is in reach for a range of 5.5 but not for a
    // range of exactly 5. Written as a negated less-than, the test also treats a NaN distance as
    // out of reach.
    if (!(std::hypot(a.x - b.x, a.y - b.y) < DetectedRange)) {
        outlineAimed(nullptr);
        return;
    }
    setShown(PickUpButton, true);
    outlineAimed(&target);
    nameAction(actionOf(row));
    // Nothing is taken or used under a panel that waits for an answer.
    if (TouchControls::instance().getKeyDown(kUseKey) && !ModalPanel::anyOpen()) act(row, target);
}

// The action control's caption (its child "Caption"), when it has one.
void PlayerInteractions::nameAction(const char* action) {
    // Called in each frame with a target in reach, so the text is compared first and written only
    // when the action changes, as when the aim moves from an apple to a door.
    GameObject* control = PickUpButton.tryGet();
    GameObject* caption = control ? control->findChild("Caption") : nullptr;
    if (UiText* text = caption ? caption->getComponent<UiText>() : nullptr)
        if (text->text != action) text->text = action;
}

// Lets a collider on a part stand for the whole: a hit on an untagged handle under an object
// tagged SimpleDoor gives the door. The nearest match wins, starting with the object hit itself,
// and null means that nothing up the chain has a row.
GameObject* PlayerInteractions::targetOf(GameObject& hitObject) {
    const auto& rows = rowsByTag();
    for (GameObject* o = &hitObject; o; o = o->parent())
        if (rows.contains(o->tag())) return o;
    return nullptr;
}

// ---- messages and the aimed outline ---------------------------------------------------------

GameObject* PlayerInteractions::message() const {
    // A message that something else has switched off counts as gone, even though message_ still
    // points at it.
    GameObject* m = message_.tryGet();
    return m && m->activeSelf() ? m : nullptr;
}

// Keeps at most one message up. Showing the same one again does not switch it off and on, but it
// restarts the clock and renews the fixture it is tied to. An empty reference just takes down the
// current message. With a null `about`, only time or another message ends it.
void PlayerInteractions::showMessage(const Ref<GameObject>& message, GameObject* about) {
    GameObject* next = message.tryGet();
    if (GameObject* shown = this->message(); shown && shown != next) shown->setActive(false);
    message_ = next;
    messageAbout_ = about;
    messageShownAt_ = gameObject().world().time().time;
    if (next) next->setActive(true);
}

// A message goes after its time, and a fixture's message as soon as the aim leaves the fixture.
void PlayerInteractions::keepMessage(GameObject* aimed) {
    GameObject* shown = message();
    if (!shown) return;
    const bool expired = gameObject().world().time().time - messageShownAt_ >= kMessageTime;
    // If the fixture has been destroyed this is null, and the message then stays until its time is
    // up.
    GameObject* about = messageAbout_.tryGet();
    if (expired || (about && aimed != about)) {
        shown->setActive(false);
        message_.reset();
        messageAbout_.reset();
    }
}

// The outline the aim switched on goes when the aim moves on; one switched on by something
// else (a hint) is left as it is.
void PlayerInteractions::outlineAimed(GameObject* target) {
    // The usual case while the aim rests on one object, which makes calling this every frame
    // cheap.
    if (target == aimOutlined_.tryGet()) return;
    if (GameObject* before = aimOutlined_.tryGet())
        if (auto* h = before->getComponent<OutlineHighlight>()) h->setEnabled(false);
    aimOutlined_.reset();
    if (!target) return;
    auto* h = target->getComponent<OutlineHighlight>();
    if (!h) {
        h = target->addComponent<OutlineHighlight>();
        h->color = {1, 1, 1, 1};
        // A fresh highlight must be off here, because the check below takes an enabled one to
        // belong to something else and would leave it alone.
        h->setEnabled(false);
    }
    // aimOutlined_ stays empty in this case, so moving the aim away will not switch off an outline
    // that the aim did not switch on.
    if (h->enabled()) return;
    h->setEnabled(true);
    aimOutlined_ = target;
}

void PlayerInteractions::batteryCheck() {
    // The exact comparison is enough: act adds one battery per press, at most one press is handled
    // per frame, and this runs at the start of the next. Going back to 0 makes the event fire once
    // per pair.
    if (batterycount != 2) return;
    tellLevel(LevelEvent::TorchCharged, {}, this);
    setShown(TorchLight, true);
    batterycount = 0;
}

// ---- taking ---------------------------------------------------------------------------------

void PlayerInteractions::take() {
    // HandObject still names the old item at this point, since the new one replaces it only after
    // the wait in handItemOn. That is why the drop can be asked for here, and why HasObjectInHand
    // simply stays true through a swap.
    if (HasObjectInHand) {
        // The item in the hand drops on its next frame. Before the first model of the level has
        // reached the hand there is nothing to drop.
        if (auto* thrower = componentOf<ThrowEventCall>(HandObject)) thrower->isAutoThrow = true;
    } else {
        HasObjectInHand = true;
    }
}

// The common opening of a take. Rows that must tell the level in between, or that leave the
// controls alone, spell these steps out themselves.
void PlayerInteractions::takeWithControls(GameObject& target) {
    take();
    playSound(target);
    setShown(PickUpButton, false);
    setShown(ThrowButton, true);
}

// The world object goes half a second after the press; until then it is nothing to aim at, so
// a second press cannot take it again.
void PlayerInteractions::removeTaken(GameObject& target) {
    // Once this is done the tag no longer says what the item was, which is why act copies it
    // beforehand.
    target.setTag("Untagged");
    gameObject().world().destroy(&target, kTakenItemLifetime);
}

// Tells the level which item was taken; true when it answered.
bool PlayerInteractions::taken(std::string_view tag, GameObject& item, int level) {
    LevelEventInfo e{LevelEvent::ItemTaken, tag, this, &item};
    return tellLevel(level, e);
}

bool PlayerInteractions::taken(std::string_view tag, GameObject& item) {
    return taken(tag, item, currentLevel());
}

// The level's reply is not passed back. simpleDoor builds its own event instead, because it has to
// read that reply.
void PlayerInteractions::used(std::string_view tag, GameObject& fixture) {
    LevelEventInfo e{LevelEvent::FixtureUsed, tag, this, &fixture};
    tellLevel(e);
}

// Runs one row's steps after a press of the use key. The hand model is not shown here: the
// sequence started for it does that about a second later. In the taking rows removeTaken comes
// after the last use of the target, and the sequences never receive the target, so they may
// outlive it.
void PlayerInteractions::act(Row row, GameObject& target) {
    // The row's tag, read before the item is retagged.
    const std::string tag = target.tag();
    switch (row) {
        case Row::Apple:
        case Row::CocaCola:
            takeWithControls(target);
            ObjectsPoseTrue();
            PickupFrontTrue();
            startSequence(row == Row::Apple ? AppleOn() : CocaColaOn());
            // Runs beside the hand sequence: the model appears after 1 second, and the level hears
            // at 2 seconds that the item was kept.
            startSequence(LevelComp());
            removeTaken(target);
            break;
        case Row::Powder:
            takeWithControls(target);
            TorchPoseTrue();
            PickupFrontTrue();
            taken(tag, target);
            Dialoge2On();
            startSequence(PowderOn());
            removeTaken(target);
            break;
        case Row::Plates:
            takeWithControls(target);
            ObjectsPoseTrue();
            PickupFrontTrue();
            startSequence(PlatesOn());
            removeTaken(target);
            break;
        case Row::Torch:
            take();
            // The dialogue opens only when the level gives no answer of its own to the torch.
            if (!taken(tag, target)) Dialoge2On();
            IsTorchInHand = true;
            playSound(target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            TorchPoseTrue();
            PickupFrontTrue();
            startSequence(TorchOn());
            removeTaken(target);
            break;
        case Row::Battery:
            // Until a torch has been taken the battery stays in the world and the press changes
            // nothing.
            if (!IsTorchInHand) break;
            // There is no take() here, so a battery does not displace the item in the hand. The
            // count is acted on by batteryCheck in a later frame.
            ++batterycount;
            playSound(target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            PickupFrontTrue();
            startSequence(PickupFrontFalsee());
            removeTaken(target);
            break;
        case Row::FryPan:
            takeWithControls(target);
            FryPanTrue();
            PickupFrontTrue();
            startSequence(FryPanOn());
            removeTaken(target);
            break;
        case Row::Medicine:
            take();
            playSound(target);
            FryPanTrue();
            PickupFrontTrue();
            taken(tag, target);
            startSequence(MedicineOn());
            Dialoge2On();
            removeTaken(target);
            break;
        case Row::BubbleGun:
        case Row::LaserGun:
            takeWithControls(target);
            setShown(FireButton, true);
            GunPoseTrue();
            PickupFrontTrue();
            startSequence(row == Row::BubbleGun ? BubbleGunOn() : LaserGunOn());
            if (row == Row::LaserGun) Dialoge2On();
            removeTaken(target);
            break;
        case Row::OilPump:
            take();
            // The level is told during the press itself; a second event, ItemInHand, follows from
            // the sequence once the model is up.
            taken(tag, target);
            playSound(target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            setShown(FireButton, true);
            OilSprayPose();
            PickupFrontTrue();
            startSequence(OilPumpOn());
            removeTaken(target);
            break;
        case Row::WaterGun:
            take();
            taken(tag, target);
            playSound(target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            setShown(FireButton, true);
            GunPoseTrue();
            PickupFrontTrue();
            startSequence(WaterGunOn());
            Dialoge3On();
            removeTaken(target);
            break;
        case Row::StoreKeyWhite:
        case Row::StoreKeyRed:
        case Row::StoreKeyGreen:
            PickupFrontTrue();
            // Starting this before take() does no harm to the old item: the sequence waits 0.8
            // seconds before it replaces HandObject, so the drop still reaches the item held now.
            startSequence(row == Row::StoreKeyWhite ? WhiteKeyOn()
                          : row == Row::StoreKeyRed ? RedKeyOn()
                                                    : GreenKeyOn());
            takeWithControls(target);
            FryPanTrue();
            removeTaken(target);
            // Tied to no object, as the key itself is about to be removed, so the message stays
            // for its full time.
            if (row == Row::StoreKeyWhite) showMessage(KeyTakenMsg, nullptr);
            break;
        case Row::Napkin: {
            // The napkin skips take(), so it neither drops the current item nor sets
            // HasObjectInHand. Its sequence completes the level one second after the model
            // appears.
            taken(tag, target);
            setShown(PickUpButton, false);
            ObjectsPoseTrue();
            PickupFrontTrue();
            startSequence(NapkinOn());
            removeTaken(target);
            break;
        }
        case Row::Map: {
            take();
            playSound(target);
            taken(tag, target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            ObjectsPoseTrue();
            PickupFrontTrue();
            startSequence(MapOn());
            Dialoge2On();
            removeTaken(target);
            break;
        }
        case Row::WaterBottle:
            take();
            // Told by the level manager's level, as the game has it.
            taken(tag, target, managerLevel());
            playSound(target);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            ObjectsPoseTrue();
            PickupFrontTrue();
            startSequence(WaterBottleOn());
            Dialoge3On();
            removeTaken(target);
            break;
        case Row::DoorWithKey: keyDoor(target); break;
        case Row::Switch:
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
            if (AudioSource* tv = TVSound.tryGet()) tv->stop();
            used(tag, target);
            Dialoge2On();
            // The animator may sit on the switch or on an ancestor. The switch keeps its tag,
            // unlike the fire alarm below, so it can be pressed again.
            if (auto* a = onTarget<Animator>(target)) a->setBool("SwitchOff", true);
            break;
        case Row::SimpleDoor: simpleDoor(target); break;
        case Row::Drawl: break;  // shown by aiming alone
        case Row::StoreRoomDoor:
            fixtureDoor(target);
            used(tag, target);
            break;
        case Row::LowerDoor:
            fixtureDoor(target);
            used(tag, target);
            break;
        case Row::FireAlarm:
            playSound(target);
            // It answers once: from now on it matches no row.
            target.setTag("Untagged");
            used(tag, target);
            break;
    }
}

// ---- fixtures -------------------------------------------------------------------------------

void PlayerInteractions::keyDoor(GameObject& door) {
    // Without a hints manager no message appears, but the rest of each branch still happens.
    HintsManager* hints = HintsManager::Instance.tryGet();
    SC_FPSController* fps = controller();
    // The flag decides, not the model. It is set 0.8 seconds after the white key is taken,
    // together with the model, so a press before that falls to the branches below.
    if (IsWhiteKeyinHand) {
        Log::get().error("Level 1 right key");
        if (auto* h = onTarget<OutlineHighlight>(door)) h->setEnabled(false);
        setShown(HandObject, false);
        if (fps) fps->NoItemPose = true;
        setShown(PickUpButton, false);
        setShown(ThrowButton, true);
        playSound(door);
        openFixture(door);
        // The level completes 0.7 seconds later, after the door has been told to open.
        startSequence(WaitForOpenDoor());
    } else if (HandObject) {
        Log::get().error("Wrong Key");
        setShown(HandObject, false);
        if (fps) fps->NoItemPose = true;
        setShown(PickUpButton, false);
        setShown(ThrowButton, false);
        // Tied to the door, so it disappears as soon as the player aims elsewhere.
        if (hints) showMessage(hints->WrongKeyMsg, &door);
    } else {
        if (hints) showMessage(hints->PickKeyMsg, &door);
    }
}

// What stays in the hand is the level's answer (told by the level manager's level, as the game
// has it): reply 1 keeps the item shown with its pose, 2 hides the model but keeps the pose; in
// any other level the item is hidden and the hands go empty.
void PlayerInteractions::simpleDoor(GameObject& door) {
    const int level = managerLevel();
    LevelEventInfo e{LevelEvent::FixtureUsed, "SimpleDoor", this, &door};
    // The level writes its reply into e, so this has to come before any of the tests on e.reply.
    // With reply 2 only the block below acts, with reply 0 both blocks do, and with reply 1
    // neither hides anything.
    tellLevel(level, e);
    if (HandObject) {
        Log::get().error(std::to_string(level));
        if (e.reply != 1) {
            setShown(HandObject, false);
            setShown(PickUpButton, false);
            setShown(ThrowButton, true);
        }
    }
    playSound(door);
    openFixture(door);
    if (e.reply == 0) {
        setShown(HandObject, false);
        if (SC_FPSController* fps = controller()) fps->NoItemPose = true;
    }
}

// The store-room and lower doors: empty-handed pose (the item stays shown), sound, open.
void PlayerInteractions::fixtureDoor(GameObject& door) {
    if (SC_FPSController* fps = controller()) fps->NoItemPose = true;
    playSound(door);
    openFixture(door);
}

void PlayerInteractions::DrawlBtnFunc() {
    // The panel check sits here because the use key and the on-screen control both end in this
    // method, and update does not check for drawers.
    if (ModalPanel::anyOpen()) return;
    // update shows the control again in the next frame that still aims at a drawer.
    setShown(DrawlBtn, false);
    GameObject* drawer = DrawlObj.tryGet();
    // The Door may be on the drawer itself or on an ancestor. Its own isOpen decides the
    // direction, so this class keeps no state for drawers.
    Door* door = drawer ? drawer->getComponentInParent<Door>() : nullptr;
    if (!door) return;
    if (!door->isOpen)
        door->OpenDoor();
    else
        door->CloseDoor();
}

Sequence PlayerInteractions::WaitForOpenDoor() {
    co_await wait(0.7);
    completeLevel();
}

Sequence PlayerInteractions::OpentoClosedDoor() {
    co_await wait(1.5);
    completeLevel();
}

// ---- poses and the hands --------------------------------------------------------------------

void PlayerInteractions::ObjectsPoseTrue() {
    // One pose serves the small items: apple, cola, plates, napkin, map and water bottle.
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::Apple);
}
void PlayerInteractions::GunPoseTrue() {
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::Gun);
}
// Also the pose for the medicine and the three store keys.
void PlayerInteractions::FryPanTrue() {
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::FryPan);
}
// Also the pose for the powder.
void PlayerInteractions::TorchPoseTrue() {
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::Torch);
}
void PlayerInteractions::OilSprayPose() {
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::OilSpray);
}
void PlayerInteractions::AppleIdlePoseFalse() {
    if (auto* c = controller()) c->setHandPose(SC_FPSController::HandPose::NoItem);
}

void PlayerInteractions::PickupFrontTrue() {
    if (Animator* a = PlayerHandsAnimator.tryGet()) {
        // Idle is switched off together with the reach; PickupFrontFalse later clears only the
        // reach.
        a->setBool("Idle", false);
        a->setBool("PickupFront", true);
    }
}

void PlayerInteractions::PickupFrontFalse() {
    if (Animator* a = PlayerHandsAnimator.tryGet()) a->setBool("PickupFront", false);
}

Sequence PlayerInteractions::PickupFrontFalsee() {
    // The reach flag is up for 0.3 seconds, which ends before any hand model appears, the earliest
    // being the keys at 0.8 seconds.
    co_await wait(0.3);
    PickupFrontFalse();
}

void PlayerInteractions::advanceHint() {
    if (HintPanelManager* panel = HintPanelManager::Instance.tryGet()) panel->nextPage();
}

// The shared course of all hand items. For an apple, the reach flag clears at 0.3 seconds, and at
// 1 second the model is shown, becomes HandObject and is reported to the level. Flags and guns are
// set only after the wait, so until then the hand still belongs to the previous item.
Sequence PlayerInteractions::handItemOn(const HandItem& item) {
    if (item.extra == Extra::Hint || item.extra == Extra::OilPump) advanceHint();
    // Started as a sequence of its own rather than awaited, so its 0.3 seconds run inside the wait
    // below and do not add to it.
    startSequence(PickupFrontFalsee());
    co_await wait(item.wait);
    if (item.extra == Extra::WhiteKey) {
        IsWhiteKeyinHand = true;
    } else if (item.extra == Extra::OtherKey) {
        IsWhiteKeyinHand = false;
    }
    // The model may be unset. HandObject then becomes empty, the steps below pass over it, and the
    // level receives a null model.
    GameObject* model = (this->*item.model).tryGet();
    if (model) model->setActive(true);
    HandObject = model;
    SC_FPSController* fps = controller();
    // The napkin is the one item not marked as throwable, since the level ends with it.
    if (fps && item.extra != Extra::Napkin) fps->HandObjectThrow = true;
    if (fps && item.extra == Extra::Swing) fps->isFryPanInHand = true;
    if (item.extra == Extra::Gun) armGun(HandObject, true);
    // As the game has it, the oil pump arms the laser gun, which does nothing while hidden.
    if (item.extra == Extra::OilPump) armGun(HandLaserGun, true);
    // Comes after HandObject and the flags are set, so a level that answers finds the hand in its
    // finished state.
    tellLevel(LevelEvent::ItemInHand, item.tag, this, model);
    if (item.extra == Extra::Napkin) {
        co_await wait(1);
        completeLevel();
    }
}

// Each item has a member of its own so that it can be registered by name as an op; the difference
// between them lies wholly in the table entry.
Sequence PlayerInteractions::AppleOn() { return handItemOn(kApple); }
Sequence PlayerInteractions::CocaColaOn() { return handItemOn(kCocaCola); }
Sequence PlayerInteractions::PlatesOn() { return handItemOn(kPlates); }
Sequence PlayerInteractions::PowderOn() { return handItemOn(kPowder); }
Sequence PlayerInteractions::MapOn() { return handItemOn(kMap); }
Sequence PlayerInteractions::WaterBottleOn() { return handItemOn(kWaterBottle); }
Sequence PlayerInteractions::TorchOn() { return handItemOn(kTorch); }
Sequence PlayerInteractions::OilPumpOn() { return handItemOn(kOilPump); }
Sequence PlayerInteractions::FryPanOn() { return handItemOn(kFryPan); }
Sequence PlayerInteractions::MedicineOn() { return handItemOn(kMedicine); }
Sequence PlayerInteractions::BubbleGunOn() { return handItemOn(kBubbleGun); }
Sequence PlayerInteractions::LaserGunOn() { return handItemOn(kLaserGun); }
Sequence PlayerInteractions::WaterGunOn() { return handItemOn(kWaterGun); }
Sequence PlayerInteractions::WhiteKeyOn() { return handItemOn(kWhiteKey); }
Sequence PlayerInteractions::RedKeyOn() { return handItemOn(kRedKey); }
Sequence PlayerInteractions::GreenKeyOn() { return handItemOn(kGreenKey); }
Sequence PlayerInteractions::NapkinOn() { return handItemOn(kNapkin); }

// Completes nothing itself: it reports ItemKept and leaves the outcome to the level. act starts it
// for the apple and the cola.
Sequence PlayerInteractions::LevelComp() {
    co_await wait(2);
    tellLevel(LevelEvent::ItemKept, {}, this);
}

// ---- emptying the hand ----------------------------------------------------------------------

void PlayerInteractions::ThrowObjects() {
    // Hides and disarms what is held but leaves HasObjectInHand and the pose as they are;
    // ThrowObject is the one that also resets those.
    if (!HasObjectInHand) return;
    setShown(HandObject, false);
    armGun(HandBubbleGun, false);
    armGun(HandLaserGun, false);
    if (SC_FPSController* fps = controller()) fps->isFryPanInHand = false;
    // HandObject still names the item after it is hidden, which is how its ThrowEventCall can be
    // reached here.
    if (auto* thrower = componentOf<ThrowEventCall>(HandObject)) thrower->isSimpleThrow = false;
}

void PlayerInteractions::ThrowObject() {
    if (!HasObjectInHand) return;
    AppleIdlePoseFalse();
    ThrowObjects();
    // Has to come last, because ThrowObjects returns at once when this flag is already false.
    HasObjectInHand = false;
}

}  // namespace nd
