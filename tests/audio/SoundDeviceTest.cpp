#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GameAudio.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// The base classes are constructed before the members, so `world` from EngineFixture is ready when
// `speaker` is created in it.
struct DeviceTest : ::testing::Test, ndtest::EngineFixture {
    GameObject* speaker = world.createObject("Speaker");

    AudioSource* source(const char* clip) {
        auto* s = speaker->addComponent<AudioSource>();
        // Off, so that a sound starts only where a test calls play().
        s->playOnAwake = false;
        s->clip = clip;
        return s;
    }
    // The variables are process-wide: left set, they would choose the driver for later tests too.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

TEST_F(DeviceTest, TheGameGoesOnSilentlyWhenNoDeviceOpens) {
    struct Case {
        const char* driver;
        GameAudio::Output output;
        bool device;
    };
    // The third case names a driver that would open, so the missing device there comes from
    // Output::Silent alone.
    const Case cases[] = {{"dummy", GameAudio::Output::Device, true},
                          {"no-such-driver", GameAudio::Output::Device, false},
                          {"dummy", GameAudio::Output::Silent, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        // Set before GameAudio is built, because SDL reads the driver's name when its audio
        // starts.
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        GameAudio audio(c.output);
        engine.addSystem(&audio.system());
        EXPECT_EQ(audio.hasDevice(), c.device);
        EXPECT_EQ(audio.recording() != nullptr, !c.device);
        const AudioClip* music = AudioClipRegistry::get().find("music");
        ASSERT_NE(music, nullptr);
        EXPECT_FLOAT_EQ(music->length, 16);
        EXPECT_EQ(music->samples != nullptr, c.device) << "samples only for a device";

        AudioSource* s = source("pickup");
        s->play();
        // The two counts lie on either side of the clip's 0.25 s: after 6 frames it still plays,
        // after 18 in all it has ended.
        frames(6);
        EXPECT_TRUE(s->isPlaying());
        frames(12);
        EXPECT_FALSE(s->isPlaying()) << "ends after its 0.25 s, heard or not";
        if (c.device) {
            s->play();
            // One voice, not two: the play that ended above has left none in the mixer.
            EXPECT_EQ(audio.device()->mixer().voiceCount(), 1u);
        }
        engine.removeSystem(&audio.system());
        // The speaker is shared by all the cases, so each one takes its source away again.
        speaker->removeComponent(s);
    }
}

// SDL's disk driver writes what the device was given: the chime must really come out.
TEST_F(DeviceTest, WhatIsPlayedReachesTheDevice) {
    // The process id keeps test runs going on at the same time from writing to one file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("nd-sound-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::vector<float> written;
    {
        GameAudio audio(GameAudio::Output::Device);
        ASSERT_TRUE(audio.hasDevice());
        engine.addSystem(&audio.system());
        AudioSource* s = source("chime");
        s->play();
        // A fifth of a second of stereo floats past what was written before the play.
        const auto enough = std::filesystem::file_size(file) + 2 * 44100 / 5 * sizeof(float);
        // The wait is for 17640 more floats, 70560 bytes. The device writes in real time and no
        // engine frames run here, so a deadline ends the loop if nothing arrives.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::filesystem::file_size(file) < enough &&
               std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine.removeSystem(&audio.system());
    }
    // Read only after the block above has destroyed the GameAudio, so the device is no longer
    // writing.
    std::ifstream in(file, std::ios::binary);
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) written.push_back(v);
    std::filesystem::remove(file);
    ASSERT_GE(written.size(), std::size_t(2 * 44100 / 5));
    // The peak is taken over the whole file, so silence written before the play does no harm.
    float loudest = 0;
    for (float x : written) loudest = std::max(loudest, std::fabs(x));
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LE(loudest, 1.0f);
}

// The output goes away (SDL's device-removed event) and an output comes back: the voices wait
// in the mixer and sound again; another device's removal is not ours.
TEST_F(DeviceTest, AnOutputThatGoesAwayAndComesBackResumesTheSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameAudio audio(GameAudio::Output::Device);
    ASSERT_TRUE(audio.hasDevice());
    engine.addSystem(&audio.system());
    AudioSource* s = source("music");
    // Looped, so the source cannot end by itself while the output is away.
    s->loop = true;
    s->play();
    SdlAudioBackend& device = *audio.device();
    const std::uint32_t id = device.deviceId();
    // Any id but our own stands for another device.
    audio.outputRemoved(id + 1);
    EXPECT_TRUE(device.playing());
    audio.outputRemoved(id);
    EXPECT_FALSE(device.playing());
    audio.setDevicePaused(true);  // the window in the background meanwhile
    frames(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(device.mixer().voiceCount(), 1u) << "the voice waits for an output";
    audio.outputAdded();
    // The pause set above is still on here; it is lifted only on the next line.
    EXPECT_TRUE(device.playing());
    audio.setDevicePaused(false);
    EXPECT_EQ(device.mixer().voiceCount(), 1u);
    audio.outputAdded();  // a second output changes nothing
    EXPECT_EQ(device.deviceId() != 0, true);
    engine.removeSystem(&audio.system());
}

TEST(GameSoundsTest, EverySoundIsMadeAudibleWithinRangeAndTheSameEachTime) {
    for (std::string_view name : GameSounds::names()) {
        SCOPED_TRACE(std::string(name));
        const SampleBuffer a = GameSounds::synthesise(name);
        ASSERT_FALSE(a.samples.empty());
        float loudest = 0;
        for (float x : a.samples) loudest = std::max(loudest, std::fabs(x));
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LE(loudest, 1.0f);
        // Synthesised a second time and compared sample for sample, with no tolerance.
        EXPECT_EQ(a.samples, GameSounds::synthesise(name).samples);
        // With both ends within 0.001 of zero, the step from the last sample back to the first is
        // under 0.002.
        EXPECT_LT(std::fabs(a.samples.front()), 1e-3f) << "a looped clip has no seam";
        EXPECT_LT(std::fabs(a.samples.back()), 1e-3f);
    }
    // Notes and chords of the music start and stop without a jump (a click).
    const std::vector<float> music = GameSounds::synthesise("music").samples;
    // The largest step between neighbouring samples. At 44100 samples a second a 440 Hz sine of
    // height 0.5 moves by about 0.031 at most, while a note cut off at 0.5 would jump by 0.5.
    float steepest = 0;
    for (std::size_t i = 1; i < music.size(); ++i)
        steepest = std::max(steepest, std::fabs(music[i] - music[i - 1]));
    EXPECT_LT(steepest, 0.04f);
    // An unknown name gives an empty buffer, not an error.
    EXPECT_TRUE(GameSounds::synthesise("notOurs").samples.empty());
}

}  // namespace
