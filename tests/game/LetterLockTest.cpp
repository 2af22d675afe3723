// The letter locker's check, frame by frame: what the field holds on each frame of the check,
// and where the lock stands after them.
#include "levels/LetterLock.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "neighbour_world/LockOpenningScript.h"
#include "platform/core/Engine.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "platform/ui/UiInputField.h"

namespace {

// A level script that holds the lock, as levels 12 and 24 do.
class LockProbeLevel : public nd::Component, public nd::LetterLock {};

}  // namespace

// The lock is mixed in beside Component, so the level class that holds it passes its own reflector
// on; the probe adds no fields of its own.
ND_COMPONENT(LockProbeLevel) { nd::LetterLock::reflect(r); }

namespace {

// The members are built in the order they are declared, and most initializers call object(), which
// uses world. Keep engine and world first, or objects would be created through a reference not yet
// bound.
struct LockScene {
    nd::Engine engine;
    nd::World& world = engine.world();
    LockProbeLevel* level = world.createObject("Level")->addComponent<LockProbeLevel>();
    nd::UiInputField* field = object("LevelUnlockInputField")->addComponent<nd::UiInputField>();
    nd::Animator* hands = object("Hands")->addComponent<nd::Animator>();
    nd::Animator* lock = object("Lock")->addComponent<nd::Animator>();
    std::vector<nd::GameObject*> prompts;
    // Starts hidden, so that finding it active later proves the check showed it.
    nd::GameObject* enter = object("Enter", false);

    nd::GameObject* object(const char* name, bool active = true) {
        nd::GameObject* o = world.createObject(name);
        o->setActive(active);
        return o;
    }
    // Fills the lock's fields by hand, as no scene file is loaded here. The default combination
    // has five different letters, so each animator bool stands for one step.
    explicit LockScene(std::string combination = "QMTRK") {
        nd::LetterLock& l = *level;
        l.Combination = std::move(combination);
        l.LevelUnlockInputField = &field->gameObject();
        l.HandAnimator = hands;
        l.LockAnimator = lock;
        l.LevelUnlockInputFieldEnter = enter;
        l.PasswordComplete = object("PasswordComplete", false);
        // Each prompt field gets a hidden object of its own, which is also kept in prompts for
        // counting.
        for (auto* p : {&l.LetterPrompt2, &l.LetterPrompt3, &l.LetterPrompt4, &l.LetterPrompt5}) {
            prompts.push_back(object("Prompt", false));
            *p = prompts.back();
        }
        // Set before the first check, so that a case can tell "still idle" from "cleared by the
        // first letter taken".
        hands->setBool("UnlockLocker", true);
    }
    // One frame of the check per text.
    void frames(const std::vector<std::string>& texts) {
        // The check is called directly and the engine is not stepped, so only the sequence of
        // texts drives the lock, not time.
        for (const std::string& t : texts) {
            field->text = t;
            level->checkLetters(*level, "update");
        }
    }
    int promptsShown() const {
        int n = 0;
        for (auto* p : prompts) n += p->activeSelf();
        return n;
    }
};

struct LockCase {
    const char* name;
    std::string combination;
    std::vector<std::string> texts;  // the field's text on each frame of the check
    // Steps count from 1: a 3 means two letters are in and the third is awaited.
    int waiting;                     // the step still waiting, 0 once all five are in
    const char* lettersTurned;       // the letters set true on both animators
};

class LetterLockCases : public ::testing::TestWithParam<LockCase> {};

// Password must equal the last text even when no letter was taken or the lock is already open, so
// a case needs at least one text for back().
TEST_P(LetterLockCases, TakesTheLettersOneAtATime) {
    const LockCase& c = GetParam();
    LockScene s(c.combination);
    s.frames(c.texts);
    EXPECT_EQ(s.level->waitingStep(), c.waiting);
    EXPECT_EQ(s.level->Password, c.texts.back());
    EXPECT_TRUE(s.level->PasswordComplete->activeSelf());
    const std::string turned = c.lettersTurned;
    // These five letters cover both five-letter combinations, since KRTMQ is QMTRK reversed. With
    // "KRT" expected, K, R and T must be on and Q and M off, on both animators.
    for (const char* letter : {"Q", "M", "T", "R", "K"}) {
        const bool on = turned.find(letter) != std::string::npos;
        EXPECT_EQ(s.hands->getBool(letter), on) << letter;
        EXPECT_EQ(s.lock->getBool(letter), on) << letter;
    }
    EXPECT_EQ(s.hands->getBool("UnlockLocker"), turned.empty()) << "the hands leave the idle pose";
    // Four prompts serve letters two to five, so the count stops at 4: waiting 3 gives 2 taken and
    // 2 prompts, while waiting 0 gives 5 taken but still 4 prompts.
    const int taken = c.waiting == 0 ? 5 : c.waiting - 1;
    EXPECT_EQ(s.promptsShown(), std::max(0, std::min(taken, 4)));
    EXPECT_EQ(s.enter->activeSelf(), c.waiting == 0);
}

// A step counts only when the field holds exactly the letters up to it: "QM" on the first frame
// leaves step 1 waiting, while "Q", "", "QM" ends at step 3. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lock, LetterLockCases,
    ::testing::Values(
        LockCase{"NothingTyped", "QMTRK", {""}, 1, ""},
        LockCase{"PastedWhole", "QMTRK", {"QMTRK", "QMTRK"}, 1, ""},
        LockCase{"LowerCase", "QMTRK", {"q", "qm"}, 1, ""},
        LockCase{"WrongSecondLetter", "QMTRK", {"Q", "QX", "QXT"}, 2, "Q"},
        LockCase{"SecondLetterBeforeTheFirstCounted", "QMTRK", {"QM"}, 1, ""},
        LockCase{"OneByOne", "QMTRK", {"Q", "QM", "QMT", "QMTR", "QMTRK"}, 0, "QMTRK"},
        LockCase{"ErasedAfterAMatchIsNotUndone", "QMTRK", {"Q", "", "QM"}, 3, "QM"},
        LockCase{"ChangedFreelyOnceOpen", "QMTRK",
                 {"Q", "QM", "QMT", "QMTR", "QMTRK", "", "ZZ", "Q"}, 0, "QMTRK"},
        LockCase{"AnotherCombinationFromTheScene", "KRTMQ", {"K", "KR", "KRT"}, 4, "KRT"},
        LockCase{"TooShortACombinationNeverOpens", "QM", {"", "Q", "QM"}, 1, ""}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return std::string(p.param.name); });

// The enter control and the seconds after it: the lock opens in the close-up, the trigger goes,
// the neighbour comes back; then the close-up goes and the house turns dark.
TEST(LetterLock, OpeningThenLeavingTheLockDarkensTheHouse) {
    LockScene s;
    nd::LetterLock& l = *s.level;
    nd::GameObject* trigger = s.object("LockOpenningObject");
    auto* lockView = trigger->addComponent<nd::LockOpenningScript>();
    lockView->HandLock = s.object("HandLock");
    lockView->DoorLock = s.object("DoorLock");
    // The two views are filled in before this frame, so the script already has them when it first
    // runs.
    s.engine.frame(1.0f / 60);
    l.LockOpenningObject = trigger;
    l.PlayerThinhgs = s.object("PlayerThinhgs", false);
    nd::GameObject* enemy = s.object("Enemy", false);
    l.KitchenOpenRoomDoor2 = s.object("KitchenOpenRoomDoor2", false);
    l.KitchenClosedRoomDoor = s.object("KitchenClosedRoomDoor");
    nd::GameObject* sun = s.object("Sun");
    sun->addComponent<nd::Light>()->type = nd::LightType::Directional;
    l.DirectionalLight = sun;
    nd::GameObject* lamp = s.object("Lamp");
    // The light sits on a child of the lamp, so the check on it proves that darkening reaches
    // below the objects listed in HouseLamps.
    auto* bulb = s.world.createObject("Bulb", lamp)->addComponent<nd::Light>();
    l.HouseLamps = {lamp};

    nd::Ref<nd::GameObject> enemyRef(enemy);
    // The enemy is handed over as an argument, not through a field of the lock. The results are
    // read at once, with no frame between.
    l.openLock(*s.level, "OpenLock", enemyRef);
    EXPECT_TRUE(s.hands->getBool("OpenLock"));
    EXPECT_TRUE(s.lock->getBool("OpenLock"));
    EXPECT_FALSE(lockView->enabled());
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_TRUE(l.PlayerThinhgs->activeSelf());
    EXPECT_TRUE(enemy->activeSelf());

    // Called directly, without letting the seconds pass, so the test covers the outcome and not
    // the timing.
    l.leaveLock(*s.level, "offHandObjects");
    EXPECT_TRUE(l.KitchenOpenRoomDoor2->activeSelf());
    EXPECT_FALSE(l.KitchenClosedRoomDoor->activeSelf());
    EXPECT_FALSE(s.field->gameObject().activeSelf());
    EXPECT_FALSE(lockView->HandLock->activeSelf());
    EXPECT_FALSE(lockView->DoorLock->activeSelf());
    EXPECT_FALSE(l.PasswordComplete->activeSelf());
    EXPECT_EQ(sun->getComponent<nd::Light>()->color, (nd::Color{0, 0, 0, 1}));
    EXPECT_FALSE(bulb->enabled());
    EXPECT_EQ(nd::RenderSettings::ambientSkyColor(), l.DarkAmbient);
    // The ambient colour is static and outlives this scene's engine; without the reset, later
    // tests in the same process would start dark.
    nd::RenderSettings::reset();
}

}  // namespace
