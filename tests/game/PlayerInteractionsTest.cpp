// The player's interactions: the ray and its range test, the controls, every item kind taken
// into the hand with its pose, model and delay, the fixtures, and every level hook harmless
// while its level script is absent.
#include <string>

#include "front_end/MissionUI.h"
#include "game_flow/ModalPanel.h"
#include "neighbour_world/Door.h"
#include "platform/core/Reflection.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/ui/UiText.h"

#include "InteractionFixture.h"

namespace ndtest {
namespace {

using Pose = nd::SC_FPSController::HandPose;

// One row per item kind. The three Shown flags are read straight after the press, before any frame
// has run, while throwable and swing are read once the model is in the hand.
struct ItemCase {
    const char* tag;
    // Name that the fixture's model() looks up. The same object must end up in HandObject.
    const char* model;
    Pose pose;
    float delay;  // until the model shows
    bool pickUpShownAfter, throwShown, fireShown;
    bool throwable;  // HandObjectThrow once in the hand
    bool swing;      // isFryPanInHand once in the hand
};

// The odd rows matter most. Medicine alone leaves the pick-up control shown, and it swings like
// the pan. The napkin alone can't be thrown. The three store keys show their model after 0.8 s
// instead of 1 s, and only the three guns and the oil pump bring up the fire control.
const ItemCase kItems[] = {
    {"Apple", "HandApple", Pose::Apple, 1, false, true, false, true, false},
    {"CocaCola", "HandCocaCola", Pose::Apple, 1, false, true, false, true, false},
    {"Powder", "HandPowder", Pose::Torch, 1, false, true, false, true, false},
    {"Plates", "HandPlates", Pose::Apple, 1, false, true, false, true, false},
    {"Torch", "HandTorch", Pose::Torch, 1, false, true, false, true, false},
    {"FryPan", "HandFryPan", Pose::FryPan, 1, false, true, false, true, true},
    {"Medicine", "HandMedicine", Pose::FryPan, 1, true, false, false, true, true},
    {"BubbleGun", "HandBubbleGun", Pose::Gun, 1, false, true, true, true, false},
    {"LaserGun", "HandLaserGun", Pose::Gun, 1, false, true, true, true, false},
    {"OilPump", "HandOilPump", Pose::OilSpray, 1, false, true, true, true, false},
    {"WaterGUn", "HandWaterGun", Pose::Gun, 1, false, true, true, true, false},
    {"StoreKeyWhite", "HandStoreKeyWhite", Pose::FryPan, 0.8f, false, true, false, true, false},
    {"StoreKeyRed", "HandStoreKeyRed", Pose::FryPan, 0.8f, false, true, false, true, false},
    {"StoreKeyGreen", "HandStoreKeyGreen", Pose::FryPan, 0.8f, false, true, false, true, false},
    {"Napkin", "HandNapkin", Pose::Apple, 1, false, false, false, false, false},
    {"Map", "HandMap", Pose::Apple, 1, false, true, false, true, false},
    {"WaterBottle", "HandWaterBottle", Pose::Apple, 1, false, true, false, true, false},
};

// Each row starts the level afresh, so nothing held from the row before can satisfy a check. The
// checks follow the press in time: pose and controls at once, then the model on either side of its
// delay, then the cleared animator flag and the vanished world item.
TEST_F(InteractionFixture, EveryItemKindReachesTheHandWithItsPoseModelAndDelay) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.tag);
        start(7);  // a level no item row has a hook of its own in, bar the medicine's
        nd::GameObject* item = ahead(c.tag);
        // The raw pointer can't be tested once the item is destroyed. The Ref turns false then,
        // which the last check of the row relies on.
        const nd::Ref<nd::GameObject> itemRef(item);
        frames(1);
        EXPECT_TRUE(shown(pi().PickUpButton)) << "in range";
        use();
        EXPECT_EQ(fps().currentHandPose(), c.pose) << "the pose changes at once";
        EXPECT_EQ(shown(pi().PickUpButton), c.pickUpShownAfter);
        EXPECT_EQ(shown(pi().ThrowButton), c.throwShown);
        EXPECT_EQ(shown(pi().FireButton), c.fireShown);
        // Wrapping the tag in std::string compares the text; two plain char pointers would compare
        // addresses. The napkin still gets a pose, a model and HandObject, but HasObjectInHand
        // stays false.
        EXPECT_EQ(pi().HasObjectInHand, std::string(c.tag) != "Napkin") << "the napkin is no Take";
        EXPECT_TRUE(pi().PlayerHandsAnimator->getBool("PickupFront"));

        // Brackets the delay at 60 frames a second. A delay of 1 s is checked at frame 58 (hidden)
        // and frame 61 (shown), and a key's 0.8 s at frames 46 and 49. Even 49 frames is past the
        // half second after which the world item is gone, so the checks below hold for every row.
        frames(int(c.delay * 60) - 2);
        EXPECT_FALSE(model(c.model).activeSelf()) << "not yet in the hand";
        frames(3);
        EXPECT_TRUE(model(c.model).activeSelf());
        EXPECT_EQ(pi().HandObject.tryGet(), &model(c.model));
        EXPECT_EQ(fps().HandObjectThrow, c.throwable);
        EXPECT_EQ(fps().isFryPanInHand, c.swing);
        EXPECT_FALSE(pi().PlayerHandsAnimator->getBool("PickupFront")) << "0.3 s after the press";
        EXPECT_FALSE(itemRef) << "removed 0.5 s after the press";
    }
}

// Brackets the removal at 27 and 32 frames, either side of the 30 that make half a second. The
// white key's flag is read at frame 62, after its 0.8 s delay, and taking the red key must clear
// it again.
TEST_F(InteractionFixture, TheWorldItemGoesHalfASecondAfterThePressAndTheKeysSayWhichKey) {
    start(7);
    const nd::Ref<nd::GameObject> key(ahead("StoreKeyWhite"));
    frames(1);
    use();
    frames(27);  // 0.45 s after the press
    EXPECT_TRUE(key);
    frames(5);
    EXPECT_FALSE(key);
    frames(30);
    EXPECT_TRUE(pi().IsWhiteKeyinHand);
    ahead("StoreKeyRed");
    frames(1);
    use();
    frames(60);
    EXPECT_FALSE(pi().IsWhiteKeyinHand);
}

// The same kind of item is out of range 3 m away along x, yet in range 6 m away along z. A change
// that measures the full distance would break the second half.
TEST_F(InteractionFixture, RangeCountsOnlyXAndY) {
    start(7);
    nd::GameObject* far = ahead("Apple", 3.0f);  // along +x: x and y put it out of range
    frames(1);
    EXPECT_FALSE(shown(pi().PickUpButton));
    // Pressed although the control is hidden, because the key must apply the range test itself and
    // not rely on the button being out of sight.
    use();
    EXPECT_FALSE(pi().HasObjectInHand) << "out of range: the key does nothing";
    engine.world().destroyImmediate(far);

    // Facing +z the same distance and more counts as in range: z is not measured.
    player().transform().setEulerAngles({0, 0, 0});
    fps().face(0, 0);
    ahead("Apple", 6.0f);
    frames(1);
    EXPECT_TRUE(shown(pi().PickUpButton));
    use();
    EXPECT_TRUE(pi().HasObjectInHand);
}

// Separates two cases that are easy to merge: hitting something untagged hides the controls, while
// hitting nothing leaves them as they were. The drawer stands at 5 m, farther than the 3 m at
// which an apple is refused.
TEST_F(InteractionFixture, UntaggedTargetsHideTheControlsAndTheSkyLeavesThem) {
    start(7);
    nd::GameObject* drawer = ahead("Drawl", 5.0f);
    frames(1);
    EXPECT_TRUE(shown(pi().DrawlBtn)) << "a drawer needs no range test";
    EXPECT_EQ(pi().DrawlObj.tryGet(), drawer);
    // Switched on by hand, since aiming at a drawer is not what shows it. Both controls are then
    // visible, so the sky must keep both and the untagged hit must hide both.
    pi().PickUpButton->setActive(true);

    fps().face(90, -45);  // up into the open sky: nothing hit, nothing changes
    frames(2);
    EXPECT_FALSE(pi().hit);
    EXPECT_TRUE(shown(pi().DrawlBtn));
    EXPECT_TRUE(shown(pi().PickUpButton));

    fps().face(90, 0);
    drawer->setTag("Untagged");
    frames(1);
    EXPECT_FALSE(shown(pi().DrawlBtn));
    EXPECT_FALSE(shown(pi().PickUpButton));
}

// A part of a fixture (an untagged child with its own collider, the alarm's backplate) answers
// for the fixture, and what the control would use is outlined while it is aimed at; the outline
// goes when the aim moves on, but one a hint had switched on stays.
TEST_F(InteractionFixture, TheWholeFixtureAnswersAndItsTargetIsOutlined) {
    start(1);
    // The alarm's own collider is only 5 cm wide and is lifted half a metre off the line of aim.
    // The backplate, lowered by the same half metre, takes its place there, so the ray can only
    // meet the untagged child.
    nd::GameObject* alarm = ahead("FireAlaram", 1.0f, {0.05f, 0.05f, 0.05f});
    alarm->transform().setPosition(alarm->transform().position() + nd::Vec3(0, 0.5f, 0));
    nd::GameObject* plate = engine.world().createObject("Backplate", alarm);
    plate->transform().setLocalPosition({0, -0.5f, 0});
    plate->addComponent<nd::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    frames(1);
    // An ASSERT, because the checks below prove nothing about parts of a fixture unless the ray
    // really struck the plate and not the alarm.
    ASSERT_EQ(pi().hit->object, plate);
    EXPECT_TRUE(shown(pi().PickUpButton));
    EXPECT_EQ(pi().aimOutlined(), alarm);
    EXPECT_TRUE(alarm->getComponent<nd::OutlineHighlight>()->enabled());

    // Moving the plate 5 m up takes the whole fixture out of the aim. The wall gives the ray
    // something untagged to hit, as a miss would leave the controls unchanged.
    plate->transform().setLocalPosition({0, 5, 0});
    nd::GameObject* wall = ahead("Untagged", 2.0f, {0.2f, 2, 2});
    frames(1);
    EXPECT_FALSE(shown(pi().PickUpButton));
    EXPECT_EQ(pi().aimOutlined(), nullptr);
    EXPECT_FALSE(alarm->getComponent<nd::OutlineHighlight>()->enabled());

    nd::GameObject* apple = ahead("Apple", 1.0f);
    // Added before the frame runs, so the apple is already outlined when the aim first reaches it.
    // aimOutlined() stays null, meaning the interactions don't own this outline and must not
    // switch it off when the apple loses its tag.
    auto* hinted = apple->addComponent<nd::OutlineHighlight>();
    frames(1);
    EXPECT_TRUE(shown(pi().PickUpButton));
    EXPECT_EQ(pi().aimOutlined(), nullptr) << "already outlined by the hint";
    apple->setTag("Untagged");
    frames(1);
    EXPECT_TRUE(hinted->enabled());
    engine.world().destroyImmediate(wall);
}

// A taken battery stands in the world for another half second. Its tag is cleared on the press, so
// neither a second press at once nor one after a new aim can count it again. A double count would
// make two batteries and light the torch.
TEST_F(InteractionFixture, ATakenItemIsNoTargetWhileItWaitsToGo) {
    start(5);
    ahead("Torch");
    frames(1);
    use();
    frames(60);
    answerPanels();  // the torch's dialog holds the player until its OK
    nd::GameObject* battery = ahead("Battery");
    frames(1);
    use();
    EXPECT_EQ(pi().batterycount, 1);
    use();  // again within the half second: the same battery is not counted twice
    EXPECT_EQ(pi().batterycount, 1);
    frames(5);
    use();
    EXPECT_EQ(pi().batterycount, 1);
    EXPECT_FALSE(shown(pi().TorchLight)) << "one battery is not two";
    EXPECT_FALSE(shown(pi().PickUpButton)) << "aiming at it now is aiming at nothing to take";
    // The raw pointer is still good here: only five frames have passed since the press, well short
    // of the 30 before removal.
    EXPECT_EQ(battery->tag(), "Untagged");
}

// Presses a battery before the torch is held, which must count nothing, then takes the torch and
// two more. The 40 frames after each press outlast the 30-frame removal, so a taken item is out of
// the way before the next is placed.
TEST_F(InteractionFixture, BatteriesCountOnlyAfterTheTorchAndTheSecondLightsIt) {
    start(7);
    ahead("Battery");
    frames(1);
    EXPECT_TRUE(shown(pi().PickUpButton)) << "shown, but the key does nothing";
    use();
    EXPECT_EQ(pi().batterycount, 0);
    frames(40);
    ahead("Torch", 1.2f);
    frames(1);
    use();
    frames(40);
    answerPanels();  // the torch's dialog holds the player until its OK
    for (int i = 0; i < 2; ++i) {
        ahead("Battery", 1.1f);
        frames(1);
        use();
        frames(40);
    }
    // The count runs 0, 1, then back to 0 as the second battery lights the torch. Zero alone would
    // also fit batteries that were never counted, so the light is checked with it.
    EXPECT_EQ(pi().batterycount, 0) << "the light came on and the count starts again";
    EXPECT_TRUE(shown(pi().TorchLight));
}

// The apple is taken without throwing the pan first. The pose switches on the press, while
// HandObject is read after 70 frames, past the 1 s model delay. A throw then empties the hand but
// leaves HandObject pointing at the hidden model.
TEST_F(InteractionFixture, TakingAnotherItemKeepsTheHandFullAndTheNewPose) {
    start(7);
    ahead("FryPan");
    frames(1);
    use();
    frames(70);
    ahead("Apple", 1.2f);
    frames(1);
    use();
    EXPECT_EQ(fps().currentHandPose(), Pose::Apple);
    EXPECT_TRUE(pi().HasObjectInHand);
    frames(70);
    EXPECT_EQ(pi().HandObject.tryGet(), &model("HandApple"));
    pi().ThrowObject();
    EXPECT_FALSE(pi().HasObjectInHand);
    EXPECT_FALSE(model("HandApple").activeSelf());
    EXPECT_EQ(fps().currentHandPose(), Pose::NoItem);
    EXPECT_EQ(pi().HandObject.tryGet(), &model("HandApple")) << "kept after the throw";
}

// Odd levels get the cola and even ones the apple, so both kinds are tried: 21 must win with the
// cola, while 1 and 9 must not. The win is bracketed at 115 and 125 frames, around 2 s.
TEST_F(InteractionFixture, AppleOrColaWinsOnlyTheLevelsThatSaySo) {
    for (int level : {6, 8, 16, 21, 22, 1, 9}) {
        SCOPED_TRACE(level);
        start(level);
        ahead(level % 2 ? "CocaCola" : "Apple");
        frames(1);
        use();
        frames(115);
        EXPECT_FALSE(gm().isCompleted);
        frames(10);
        const bool wins = level != 1 && level != 9;
        EXPECT_EQ(gm().isCompleted, wins);
    }
}

TEST_F(InteractionFixture, TheNapkinWinsTwoSecondsAfterThePress) {
    start(4);
    ahead("Napkin");
    frames(1);
    use();
    frames(115);
    EXPECT_FALSE(gm().isCompleted);
    frames(10);
    EXPECT_TRUE(gm().isCompleted);
}

// ---- fixtures -------------------------------------------------------------------------------

struct KeyDoor : InteractionFixture {
    // Both stay null until placeDoor() runs, so a test must call it before touching either.
    nd::GameObject* door = nullptr;
    nd::Animator* doorAnim = nullptr;
    // The closing frame lets the aim find the door, so callers may press the key straight away.
    void placeDoor(float distance = 1.4f) {
        door = ahead("DoorWithKey", distance, {0.2f, 2, 1});
        doorAnim = door->addComponent<nd::Animator>();
        frames(1);
    }
    // Sixty frames cover both the key's 0.8 s model delay and its half-second removal. The key is
    // then in the hand and no longer stands in front of a door placed at 1.4 m.
    void takeKey(const char* tag) {
        ahead(tag, 1.2f);
        frames(1);
        use();
        frames(60);
    }
};

TEST_F(KeyDoor, EmptyHandedItAsksForTheKey) {
    start(1);
    placeDoor();
    use();
    EXPECT_TRUE(shown(hints().PickKeyMsg));
    EXPECT_FALSE(shown(hints().WrongKeyMsg));
    EXPECT_FALSE(doorAnim->getBool("OpenDoor"));
}

// The door's message goes after its few seconds when the player keeps looking at the door, at
// once when they look away, and gives way to the next message.
TEST_F(KeyDoor, ItsMessageGoesAfterAFewSecondsOrWhenTheAimLeaves) {
    start(1);
    placeDoor();
    use();
    EXPECT_EQ(pi().message(), hints().PickKeyMsg.get());
    EXPECT_EQ(pi().messageAbout(), door);
    // Derived from the constant, so changing the message time needs no edit here. The message must
    // still show five frames before its end and be gone one frame after it.
    const int messageFrames = int(nd::PlayerInteractions::kMessageTime * 60);
    frames(messageFrames - 5);
    EXPECT_TRUE(shown(hints().PickKeyMsg));
    frames(6);
    EXPECT_FALSE(shown(hints().PickKeyMsg));

    use();
    EXPECT_TRUE(shown(hints().PickKeyMsg));
    fps().face(270, 0);
    frames(1);
    EXPECT_FALSE(shown(hints().PickKeyMsg));

    fps().face(90, 0);
    frames(1);
    use();
    // Puts a wrong key in the hand directly, skipping the pick-up. No frame runs between the two
    // presses, so it is the second press itself that replaces the first message.
    pi().HandObject = &model("HandStoreKeyRed");
    use();
    EXPECT_FALSE(shown(hints().PickKeyMsg));
    EXPECT_TRUE(shown(hints().WrongKeyMsg));
    EXPECT_EQ(pi().message(), hints().WrongKeyMsg.get());
}

TEST_F(KeyDoor, TheRedKeyAfterTheWhiteIsTheWrongKey) {
    start(1);
    takeKey("StoreKeyWhite");
    takeKey("StoreKeyRed");
    placeDoor();
    use();
    EXPECT_TRUE(logged("Wrong Key"));
    EXPECT_TRUE(shown(hints().WrongKeyMsg));
    EXPECT_FALSE(model("HandStoreKeyRed").activeSelf());
    EXPECT_TRUE(fps().NoItemPose);
    EXPECT_FALSE(shown(pi().PickUpButton));
    EXPECT_FALSE(shown(pi().ThrowButton));
    EXPECT_FALSE(doorAnim->getBool("OpenDoor"));
    // The right key wins 0.7 s after the press, about 42 frames, so 60 frames are enough to show
    // that the wrong key never starts that win.
    frames(60);
    EXPECT_FALSE(gm().isCompleted);
}

// The door goes by what the throw leaves behind, not by HasObjectInHand, which is false by now.
// Clearing the remembered key in ThrowObject() would break this test.
TEST_F(KeyDoor, TheWhiteKeyThrownStillOpensTheDoorAndWins) {
    start(1);
    takeKey("StoreKeyWhite");
    pi().ThrowObject();  // what the throw leaves behind
    placeDoor();
    use();
    EXPECT_TRUE(logged("Level 1 right key"));
    EXPECT_TRUE(doorAnim->getBool("OpenDoor"));
    EXPECT_TRUE(shown(pi().ThrowButton));
    frames(40);
    EXPECT_FALSE(gm().isCompleted);
    frames(5);
    EXPECT_TRUE(gm().isCompleted) << "0.7 s after the press";
}

TEST_F(InteractionFixture, TheFireAlarmAnswersOnce) {
    start(7);
    nd::GameObject* alarm = ahead("FireAlaram");
    frames(1);
    EXPECT_TRUE(shown(pi().PickUpButton));
    use();
    // The press clears the tag at once, but the control is hidden only when the next frame aims
    // again.
    EXPECT_EQ(alarm->tag(), "Untagged");
    frames(1);
    EXPECT_FALSE(shown(pi().PickUpButton)) << "now it is nothing to use";
}

// The action control names what it will do to what is aimed at.
TEST_F(InteractionFixture, TheActionControlNamesTheAction) {
    const std::pair<const char*, const char*> cases[] = {
        {"Apple", "Take"},        {"StoreKeyWhite", "Take"}, {"Battery", "Take"},
        {"FireAlaram", "Press"},  {"Switch", "Press"},       {"SimpleDoor", "Open"},
        {"StoreRoomDoor", "Open"}, {"LowerDoor", "Open"},    {"DoorWithKey", "Open"},
    };
    start(7);
    // The interactions write into a text component on a child of the button. It starts as Take, so
    // the first three rows need that word to hold and the Press and Open rows need it rewritten.
    nd::GameObject* caption = FlowScenes::child(engine.world(), pi().PickUpButton.get(), "Caption");
    auto* text = caption->addComponent<nd::UiText>();
    text->text = "Take";
    for (const auto& [tag, action] : cases) {
        SCOPED_TRACE(tag);
        nd::GameObject* target = ahead(tag);
        frames(1);
        ASSERT_TRUE(shown(pi().PickUpButton));
        EXPECT_EQ(text->text, action);
        // Removed at once so that the next row's target is the one the ray meets.
        engine.world().destroyImmediate(target);
    }
}

// Three fixtures treat the hand differently. The simple door hides the model but keeps the pose
// and HasObjectInHand, and the store-room door drops the pose but keeps the model. The switch is
// checked for its own animation and its dialog.
TEST_F(InteractionFixture, DoorsAndTheSwitch) {
    start(4);
    // The simple door at level 4 hides the held apple and keeps its pose.
    ahead("Apple");
    frames(1);
    use();
    frames(70);
    nd::GameObject* door = ahead("SimpleDoor", 1.3f);
    auto* doorAnim = door->addComponent<nd::Animator>();
    frames(1);
    use();
    EXPECT_TRUE(doorAnim->getBool("OpenDoor"));
    EXPECT_FALSE(model("HandApple").activeSelf());
    EXPECT_EQ(fps().currentHandPose(), Pose::Apple);
    EXPECT_TRUE(pi().HasObjectInHand);
    engine.world().destroyImmediate(door);

    // The store-room door empties the pose but leaves the model (here: the new pan) shown.
    ahead("FryPan", 1.2f);
    frames(1);
    use();
    frames(70);
    nd::GameObject* store = ahead("StoreRoomDoor", 1.1f);
    store->addComponent<nd::Animator>();
    frames(1);
    use();
    EXPECT_TRUE(fps().NoItemPose);
    EXPECT_TRUE(model("HandFryPan").activeSelf());
    engine.world().destroyImmediate(store);

    nd::GameObject* sw = ahead("Switch", 1.0f);
    auto* swAnim = sw->addComponent<nd::Animator>();
    frames(1);
    use();
    EXPECT_TRUE(swAnim->getBool("SwitchOff"));
    EXPECT_TRUE(shown(dialogs().Dialouge2));
}

TEST_F(InteractionFixture, TheSimpleDoorOfLevel2WinsOnce) {
    start(2);
    nd::GameObject* door = ahead("SimpleDoor");
    door->addComponent<nd::Animator>();
    frames(1);
    use();
    EXPECT_FALSE(pi().IsLevel7DoorClosed);
    EXPECT_TRUE(logged("Level2 Implement"));
    // The win comes at 1.5 s, or 90 frames, so it is checked at 85 and 95.
    frames(85);
    EXPECT_FALSE(gm().isCompleted);
    frames(10);
    EXPECT_TRUE(gm().isCompleted) << "1.5 s after the press";
}

TEST_F(InteractionFixture, TheDrawerControlOpensAndClosesTheDrawer) {
    start(7);
    nd::GameObject* drawer = ahead("Drawl", 4.0f);
    auto* door = drawer->addComponent<nd::Door>();
    door->_DoorActionType = nd::Door::DoorActionType::LerpPosition;
    // A slide of 0.2 s takes 12 frames, so the 30 frames between the two calls let the drawer
    // finish opening before it is told to close.
    door->LerpDuration = 0.2f;
    frames(1);
    ASSERT_TRUE(shown(pi().DrawlBtn));
    pi().DrawlBtnFunc();
    EXPECT_FALSE(shown(pi().DrawlBtn));
    EXPECT_TRUE(door->isOpen);
    frames(30);
    pi().DrawlBtnFunc();
    EXPECT_FALSE(door->isOpen);
}

// The mission read again from its button holds the player's hands as well as the neighbour:
// neither the use key nor the drawer control does anything until its OK.
TEST_F(InteractionFixture, UnderTheMissionReadAgainNothingIsTakenOrOpened) {
    start(7);
    const nd::Ref<nd::GameObject> key(ahead("StoreKeyWhite"));
    nd::GameObject* drawer = ahead("Drawl", 4.0f);
    // Raised and placed far behind, so the aim stays on the key and not on the drawer.
    drawer->transform().translate({0, 0.6f, 0});
    auto* door = drawer->addComponent<nd::Door>();
    door->_DoorActionType = nd::Door::DoorActionType::LerpPosition;
    frames(1);
    auto* mission = engine.world().findObjectOfType<nd::MissionUI>();
    mission->btnOpenBriefing();
    ASSERT_TRUE(nd::ModalPanel::anyOpen());
    use();
    frames(60);
    EXPECT_TRUE(key) << "taken under the panel";
    EXPECT_FALSE(pi().IsWhiteKeyinHand);
    // Set by hand because the aim is on the key. With a valid drawer as target, only the open
    // panel can be the reason it stays shut.
    pi().DrawlObj = drawer;
    pi().DrawlBtnFunc();
    EXPECT_FALSE(door->isOpen) << "opened under the panel";

    mission->btnCloseBriefing();
    frames(1);
    // The same key, with the aim unchanged, is taken now. This shows that the earlier press failed
    // because of the panel and not because the key was out of reach.
    use();
    frames(60);
    EXPECT_FALSE(key);
    EXPECT_TRUE(pi().IsWhiteKeyinHand);
}

// ---- level hooks ----------------------------------------------------------------------------

// Every row in every level with no level script present: nothing but the game's own lines.
TEST_F(InteractionFixture, EveryHookIsHarmlessWithoutItsScript) {
    const char* tags[] = {"Apple", "CocaCola", "Powder", "Plates", "Torch", "Battery", "Battery",
                          "FryPan", "Medicine", "BubbleGun", "LaserGun", "OilPump", "WaterGUn",
                          "StoreKeyWhite", "StoreKeyRed", "StoreKeyGreen", "DoorWithKey",
                          "Switch", "SimpleDoor", "StoreRoomDoor", "LowerDoor", "FireAlaram",
                          "Napkin", "Map", "WaterBottle"};
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        start(level);
        // Drops whatever loading the level logged, so only errors from the presses and what
        // follows them are judged.
        nd::Log::get().clearErrors();
        for (const char* tag : tags) {
            nd::GameObject* o = ahead(tag);
            frames(1);
            use();
            frames(1);
            // Some targets may already be gone after the press. Destroying the rest early also
            // means that delayed work, such as the half-second removal, must cope with an item
            // that no longer exists.
            if (o->alive()) engine.world().destroyImmediate(o);
        }
        // At 2.5 s this outlasts the longest delay tested here, the 2 s wins, so errors from
        // delayed hooks are logged before the list is read.
        frames(150);
        // Only errors containing one of these three texts fail the test; other logged lines are
        // let through.
        for (const std::string& e : nd::Log::get().errors()) {
            EXPECT_EQ(e.find("PlayerInteractions"), std::string::npos) << e;
            EXPECT_EQ(e.find("level hook"), std::string::npos) << e;
            EXPECT_EQ(e.find("missing reference"), std::string::npos) << e;
        }
    }
}

}  // namespace
}  // namespace ndtest
