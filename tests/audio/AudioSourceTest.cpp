/*
 * Checks which events AudioSource and AudioSystem send to a backend, and when, using one that
 * records them instead of making sound. Time passes only as the tests run engine frames, so clip
 * ends, pauses and volume changes fall on known frames. The radio starts out not yet alive, which
 * lets a test set the source's fields before calling live(). The recorded order is part of what is
 * checked, so moving a call or a frame changes the expected lists.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

using Kind = AudioEvent::Kind;
// A power of two, so sums of frame times are exact in binary and event times can be compared as
// exact values.
constexpr float kDt = 1.0f / 64;

struct AudioTest : ::testing::Test, ndtest::EngineFixture {
    RecordingAudioBackend backend;
    AudioSystem audio{&backend};
    GameObject* radio = world.createObject("Radio", nullptr, false);
    AudioSource* source = radio->addComponent<AudioSource>();

    void SetUp() override {
        engine.addSystem(&audio);
        AudioClipRegistry::get().add("music", 2);
        AudioClipRegistry::get().add("step", 0.25f);
        AudioClipRegistry::get().add("click", 0.125f);
        source->clip = "music";
        source->volume = 0.5f;
        source->playOnAwake = false;
    }
    void live() { world.bringToLife(radio); }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.25 s is 16 frames.
    void seconds(float s) { frames(int(s / kDt + 0.5f), kDt); }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const AudioEvent& e : backend.events()) out.push_back(e.kind);
        return out;
    }
};

TEST_F(AudioTest, PlayStopAndOneShotsAreRecordedWithTimeClipAndVolume) {
    live();
    seconds(0.5f);
    source->play();
    seconds(0.25f);
    source->playOneShot("step", 0.5f);
    seconds(0.25f);
    source->stop();
    const auto& e = backend.events();
    ASSERT_EQ(e.size(), 4u);
    struct Expected {
        Kind kind;
        double time;
        const char* clip;
        float volume;
    };
    // The one-shot's volume is its scale times the source's, 0.5 x 0.5 = 0.25. The step starts at
    // 0.75 and lasts 0.25 s, so it ends in the last frame run before stop() is called, and its
    // Stop comes ahead of the music's.
    const Expected expected[] = {{Kind::Play, 0.5, "music", 0.5f},
                                 {Kind::OneShot, 0.75, "step", 0.25f},
                                 {Kind::Stop, 1.0, "step", 0},  // ended by itself
                                 {Kind::Stop, 1.0, "music", 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].kind, expected[i].kind);
        EXPECT_DOUBLE_EQ(e[i].time, expected[i].time);
        EXPECT_EQ(e[i].clip, expected[i].clip);
        // A 0 in the table means the volume of that event is not compared.
        if (expected[i].volume > 0) {
            EXPECT_FLOAT_EQ(e[i].volume, expected[i].volume);
        }
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(AudioTest, AClipEndsAfterItsLengthUnlessItLoops) {
    live();
    source->play();
    // 127 of the clip's 128 frames; the next one must end it.
    seconds(2 - kDt);
    EXPECT_TRUE(source->isPlaying());
    seconds(kDt);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    engine.time().timeScale = 0;  // sound goes on behind a frozen game
    source->play();
    seconds(5);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ASwitchedOffSourcePlaysNothingAndSwitchingOffStopsIt) {
    source->playOnAwake = true;
    source->setEnabled(false);
    live();
    // Calls on a switched-off source are dropped, not kept for later: only the Play from
    // playOnAwake appears once it is enabled.
    source->play();
    source->playOneShot("step");
    EXPECT_TRUE(backend.events().empty());
    EXPECT_FALSE(source->isPlaying());

    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on being switched on";
    source->playOneShot("step");
    // Switching off the object, not the component, must also end the one-shot, hence two Stops.
    radio->setActive(false);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::Stop, Kind::Stop}));
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(AudioTest, TheGlobalPauseHoldsEveryVoiceButThoseThatIgnoreIt) {
    GameObject* menu = world.createObject("PauseMenu");
    auto* button = menu->addComponent<AudioSource>();
    button->playOnAwake = false;
    button->ignoreListenerPause = true;
    live();
    source->play();
    // Half of the 2 s clip is played here, so exactly 1 s must be left after the pause.
    seconds(1);
    AudioSystem::setPaused(true);
    EXPECT_TRUE(AudioSystem::isPaused());
    button->playOneShot("click");
    // Started while paused, the step uses up none of its 0.25 s until the pause ends.
    source->playOneShot("step");
    seconds(5);
    EXPECT_TRUE(source->isPlaying()) << "held, not ended";
    EXPECT_FALSE(button->isPlaying()) << "the menu's click played through";
    AudioSystem::setPaused(false);
    seconds(1 - kDt);
    EXPECT_TRUE(source->isPlaying());
    seconds(kDt);
    EXPECT_FALSE(source->isPlaying()) << "the music and the step ended after their own lengths";

    std::vector<Kind> seen = kinds();
    // The first Stop is the click ending during the pause. The two Resumes are for the music and
    // the step, and the step, being shorter, stops before the music.
    const std::vector<Kind> expected = {Kind::Play,  Kind::Pause,  Kind::OneShot, Kind::OneShot,
                                        Kind::Stop,  Kind::Resume, Kind::Resume,  Kind::Stop,
                                        Kind::Stop};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(backend.events()[3].paused) << "a voice started during the pause starts held";
}

TEST_F(AudioTest, PauseMuteAndVolumeOfOneSource) {
    live();
    source->play();
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole 2 s clip, so a voice that kept counting while paused would have ended
    // by now.
    seconds(3);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    source->mute = true;
    frames(1, kDt);
    source->mute = false;
    source->volume = 0.25f;
    audio.setMasterVolume(0.5f);
    frames(1, kDt);
    std::vector<float> volumes;
    for (const AudioEvent& e : backend.events())
        if (e.kind == Kind::Volume) volumes.push_back(e.volume);
    // Muting gives 0. The source's volume and the master change before the same frame, so they
    // arrive as one event of 0.25 x 0.5 = 0.125.
    EXPECT_EQ(volumes, (std::vector<float>{0, 0.125f}));
    EXPECT_EQ(kinds()[1], Kind::Pause);
    EXPECT_EQ(kinds()[2], Kind::Resume);
}

TEST_F(AudioTest, AnUnknownClipPlaysAsSilenceAndEndsAtOnce) {
    // The log is shared by the whole process, so errors left by earlier tests would fail the last
    // check.
    Log::get().clearErrors();
    live();
    source->clip = "notImported";
    source->play();
    frames(1, kDt);
    source->play();
    frames(1, kDt);
    EXPECT_FALSE(source->isPlaying());
    // The voice ends in the frame after play(), and a second play() gets its own pair rather than
    // being ignored.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
    EXPECT_TRUE(Log::get().errors().empty()) << "a warning, not an error";
}

}  // namespace
