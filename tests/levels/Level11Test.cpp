// Level 11's computer: what the password field holds is kept while the field
// shows, and the enter control opens the house only for the level's password,
// whole and with its capitals.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level11.h"
#include "platform/ui/UiInputField.h"

#include "LevelScreenFixture.h"

namespace ndtest {

// Sets up level 11's root with its doors, cutscene objects and a real input field, then plays the
// player's part: text goes into the field, the script copies it to its `Password` during a frame,
// and Check_Password judges that copy. Because the copy outlives the field, the tests hide the
// field before they press enter. `script` and `field` are set by the builder in `more`, so both
// are usable only after play.
struct Level11Test : LevelScreenFixture {
    nd::Level11* script = nullptr;
    nd::UiInputField* field = nullptr;

    Level11Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[10];
            script = root->addComponent<nd::Level11>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            // The password the second test types; the first test overwrites it for its own cases.
            script->ComputerPassword = "Greet 482 Occupant";
            // Closed doors and the neighbour start active and the later cutscenes start hidden, so
            // a right password shows up as a change of state.
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Enemy, "Enemy", true},
                  {&script->StoreRoomInterior, "StoreRoomInterior", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->Cutscene2, "Cutscene2", false},
                  {&script->Cutscene3, "Cutscene3", false},
                  {&script->Cutscene4, "Cutscene4", false},
                  {&script->Cutscene5, "Cutscene5", false},
                  {&script->Cutscene6, "Cutscene6", false},
                  {&script->ClosedLowerRoomDoor, "ClosedLowerRoomDoor", true},
                  {&script->ClosedMainDoor, "ClosedMainDoor", true},
                  {&script->ClosedLeftUpperRoomDoor, "ClosedLeftUpperRoomDoor", true},
                  {&script->ClosedUpperRightRoomDoor, "ClosedUpperRightRoomDoor", true},
                  {&script->ClosedUpperMostRightRoomDoor, "ClosedUpperMostRightRoomDoor", true},
                  {&script->Computer, "Computer", false},
                  {&script->MagicEuraLight, "MagicEuraLight", false},
                  {&script->PasswordText, "PasswordText", false},
                  {&script->LevelUnlockInputField, "LevelUnlockInputField", false}})
                *ref = FlowScenes::child(w, root, name, on);
            field = script->LevelUnlockInputField->addComponent<nd::UiInputField>();
        };
    }

    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    // The field shown, `text` in it, a frame for the script to read it, the field
    // hidden again.
    void typeInField(const std::string& text) {
        // The order matters: the script takes the text only while the field is active, so the
        // frame has to run between setting the text and hiding the field.
        script->LevelUnlockInputField->setActive(true);
        field->setText(text);
        frames(1);
        script->LevelUnlockInputField->setActive(false);
    }
};

TEST_F(Level11Test, OnlyThePasswordAsTheLevelGivesItOpensTheHouse) {
    struct Case {
        const char* what;
        const char* typed;  // nullptr: the field was never shown
        const char* password;
        bool opens;
    };
    // The last two cases guard against shortcuts: the password must come from the level and not be
    // fixed in the script, and an empty password must not count as matched by an empty entry.
    const Case cases[] = {
        {"exactly", "Greet 482 Occupant", "Greet 482 Occupant", true},
        {"other capitals", "greet 482 occupant", "Greet 482 Occupant", false},
        {"all capitals", "GREET 482 OCCUPANT", "Greet 482 Occupant", false},
        {"a trailing space", "Greet 482 Occupant ", "Greet 482 Occupant", false},
        {"a leading space", " Greet 482 Occupant", "Greet 482 Occupant", false},
        {"a part of it", "Greet 482", "Greet 482 Occupant", false},
        {"the field never shown", nullptr, "Greet 482 Occupant", false},
        {"the level's own password", "open sesame", "open sesame", true},
        {"no password in the level, nothing typed", nullptr, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a fresh level, since the retry at the end of a failed case may have
        // opened the doors.
        play(11);
        // Set after play, because the builder has just written the default password into the new
        // script.
        script->ComputerPassword = c.password;
        seconds(1.1f);
        // A null `typed` must skip the call, as a std::string cannot be made from a null pointer.
        if (c.typed) typeInField(c.typed);
        script->Check_Password();
        EXPECT_EQ(!on(script->ClosedMainDoor), c.opens);
        EXPECT_EQ(!on(script->Enemy), c.opens);
        // Cutscene 2 starts 1.5 s after a right password, so at 1.6 s it is on, and still off
        // after a wrong one.
        seconds(1.6f);
        EXPECT_EQ(on(script->Cutscene2), c.opens);
        // Wrong ones are ignored: the next try is as good as the first.
        if (!c.opens) {
            // The retry uses the level's own password and must open the main door, except in the
            // case with the empty password, where the door stays shut again.
            typeInField(c.password);
            script->Check_Password();
            EXPECT_EQ(!on(script->ClosedMainDoor), !std::string(c.password).empty());
        }
    }
}

TEST_F(Level11Test, TheTextIsKeptWhenTheFieldGoesAndTheRightOneEndsInTheWin) {
    play(11);
    EXPECT_FALSE(on(script->StoreRoomInterior));
    seconds(1.1f);
    EXPECT_TRUE(on(script->Computer));
    EXPECT_TRUE(on(script->MagicEuraLight));
    EXPECT_TRUE(on(script->Enemy));

    typeInField("Greet 482 Occupant");
    // The field is hidden by now, so this text must not replace the copy the script already holds.
    field->setText("typed while hidden");
    frames(2);
    EXPECT_EQ(script->Password, "Greet 482 Occupant");

    // The doors go at once, with no time passed; the player stays until the cutscene starts 1.5 s
    // later.
    script->Check_Password();
    for (const auto* door :
         {&script->ClosedLowerRoomDoor, &script->ClosedMainDoor, &script->ClosedLeftUpperRoomDoor,
          &script->ClosedUpperRightRoomDoor, &script->ClosedUpperMostRightRoomDoor})
        EXPECT_FALSE(on(*door));
    seconds(1.4f);
    EXPECT_TRUE(on(script->Player));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Player));
    EXPECT_TRUE(on(script->Cutscene2));
    // The chain: each cutscene for its own time, the last still on when the level
    // is won.
    const std::pair<nd::Ref<nd::GameObject>*, float> chain[] = {
        {&script->Cutscene2, script->Cutscene2Offtime},
        {&script->Cutscene3, script->Cutscene3Offtime},
        {&script->Cutscene4, script->Cutscene4Offtime},
        {&script->Cutscene5, script->Cutscene5Offtime}};
    // The clock stands 0.1 s into cutscene 2, and waiting exactly one cutscene's time per turn
    // keeps that lead, so each check falls 0.1 s after that cutscene's end. The times are the
    // script's own defaults, as the builder sets only the first.
    for (const auto& [cut, time] : chain) {
        seconds(time);
        EXPECT_FALSE(on(*cut));
    }
    EXPECT_TRUE(on(script->Cutscene6));
    EXPECT_FALSE(on(script->PasswordText));
    EXPECT_FALSE(gm().isCompleted);
    // Cutscene 6 has already run for 0.1 s, so this ends 0.2 s after its time is up.
    seconds(script->Cutscene6Offtime + 0.1f);
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(on(script->Cutscene6));
}

}  // namespace ndtest
