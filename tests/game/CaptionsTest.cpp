// Captions: a moment's caption timed from its object coming on, with its own sound; a sound's
// caption each time that source starts; the player's switch.
#include "FrontEndFixture.h"
#include "front_end/Caption.h"
#include "front_end/CaptionStrip.h"

namespace ndtest {

struct CaptionsTest : FrontEndFixture {
    nd::CaptionStrip* strip = nullptr;
    nd::GameObject* cutscene = nullptr;  // off until a test shows it
    nd::Caption* moment = nullptr;       // 1 s into the cutscene, for 2 s, with the door sound
    nd::AudioSource* momentSound = nullptr;
    nd::AudioSource* alarm = nullptr;

    CaptionsTest() {
        nd::AudioClipRegistry::get().add("door", 1.2f);
        nd::AudioClipRegistry::get().add("alarm", 1.0f);
        screens.extra = [this](std::string_view scene, nd::World& w) {
            if (scene != "MainMenu") return;
            nd::GameObject* root = w.createObject("Captions", nullptr, false);
            strip = root->addComponent<nd::CaptionStrip>();
            strip->strip = FlowScenes::child(w, root, "Strip", false);
            strip->line = FlowScenes::child(w, strip->strip.get(), "Line")->addComponent<nd::UiText>();

            cutscene = w.createObject("Cutscene", nullptr, false);
            cutscene->setActive(false);
            nd::GameObject* cue = FlowScenes::child(w, cutscene, "Door");
            momentSound = cue->addComponent<nd::AudioSource>();
            momentSound->clip = "door";
            momentSound->playOnAwake = false;
            moment = cue->addComponent<nd::Caption>();
            moment->text = "[A door bangs]";
            moment->at = 1;
            moment->seconds = 2;

            nd::GameObject* fixture = w.createObject("Alarm", nullptr, false);
            alarm = fixture->addComponent<nd::AudioSource>();
            alarm->clip = "alarm";
            alarm->playOnAwake = false;
            auto* rings = w.createObject("AlarmCaption", nullptr, false)
                              ->addComponent<nd::Caption>();
            rings->text = "[The alarm rings]";
            rings->sound = alarm;
        };
        boot();
        load("MainMenu");
    }
    bool showing() const { return strip->strip->activeSelf(); }
    std::string line() const { return strip->line->text; }
};

TEST_F(CaptionsTest, AMomentShowsOnItsSecondWithItsSoundAndGoesWithItsObject) {
    EXPECT_FALSE(showing());
    cutscene->setActive(true);
    seconds(0.9f);
    EXPECT_FALSE(showing());
    EXPECT_FALSE(momentSound->isPlaying());
    seconds(0.2f);
    EXPECT_TRUE(showing());
    EXPECT_EQ(line(), "[A door bangs]");
    EXPECT_TRUE(momentSound->isPlaying());
    // Counted in game time: it waits behind a paused game.
    engine.time().timeScale = 0;
    seconds(5);
    EXPECT_TRUE(showing());
    engine.time().timeScale = 1;
    seconds(2.1f);
    EXPECT_FALSE(showing());

    // Shown again from the start, and taken back when the cutscene ends early.
    cutscene->setActive(false);
    cutscene->setActive(true);
    seconds(1.1f);
    EXPECT_TRUE(showing());
    cutscene->setActive(false);
    EXPECT_FALSE(showing());
    // A cutscene cut short before its moment shows nothing later.
    cutscene->setActive(true);
    seconds(0.5f);
    cutscene->setActive(false);
    seconds(2);
    EXPECT_FALSE(showing());
}

TEST_F(CaptionsTest, ASoundsCaptionShowsEachTimeItStarts) {
    alarm->play();
    frames(1);
    EXPECT_TRUE(showing());
    EXPECT_EQ(line(), "[The alarm rings]");
    seconds(3.1f);
    EXPECT_FALSE(showing());  // the alarm ended long ago; nothing new started
    alarm->play();
    frames(1);
    EXPECT_TRUE(showing());
}

TEST_F(CaptionsTest, SwitchedOffNothingShowsAndWhatShowsGoes) {
    alarm->play();
    frames(1);
    ASSERT_TRUE(showing());
    nd::StoredKeys::captions.write(0);
    frames(1);
    EXPECT_FALSE(showing());
    cutscene->setActive(true);
    seconds(1.5f);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(momentSound->isPlaying());  // the sound plays all the same
    nd::StoredKeys::captions.write(1);
    alarm->stop();
    alarm->play();
    frames(1);
    EXPECT_TRUE(showing());
}

}  // namespace ndtest
