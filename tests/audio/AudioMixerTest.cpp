/*
 * Checks the samples that AudioSource calls end up as. A test sets up sources on engine objects,
 * runs an engine frame where changed fields must be noticed, then pulls frames from the mixer by
 * hand as a device would from its thread. Pulling moves the voices on, so the length of one pull
 * decides where in a clip the next begins. The clips are constants or simple slopes, so the
 * expected output can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

constexpr int kRate = 44100;

std::shared_ptr<const SampleBuffer> constant(float value, int count, int rate = kRate) {
    auto b = std::make_shared<SampleBuffer>();
    b->rate = rate;
    b->samples.assign(std::size_t(count), value);
    return b;
}

// sample i = i / kRate: the value heard tells where in the clip the voice is.
std::shared_ptr<const SampleBuffer> ramp(int count) {
    // The rate is left at SampleBuffer's default, which has to equal kRate or 100 pulled frames
    // would not end at sample 100.
    auto b = std::make_shared<SampleBuffer>();
    for (int i = 0; i < count; ++i) b->samples.push_back(float(i) / kRate);
    return b;
}

// The whole chain the device thread pulls from: sources, the AudioSystem, our mixer.
struct MixerTest : ::testing::Test, ndtest::EngineFixture {
    // Declared before `audio`, which keeps its address: members are built in this order and
    // destroyed in reverse.
    AudioMixer mixer{kRate};
    AudioSystem audio{&mixer};
    GameObject* radio = world.createObject("Radio");

    void SetUp() override {
        engine.addSystem(&audio);
        AudioClipRegistry& clips = AudioClipRegistry::get();
        clips.add("tone", constant(0.5f, kRate));
        clips.add("blip", constant(0.25f, 441));  // 10 ms
        clips.add("ramp", ramp(kRate));
    }
    // The engine belongs to a base class and outlives `audio`, so it must let go of the system
    // first.
    void TearDown() override { engine.removeSystem(&audio); }

    AudioSource* source(const char* clip, float volume = 1) {
        auto* s = radio->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        s->volume = volume;
        return s;
    }
    // The left channel of the next `frames` frames (the right is checked to be the same).
    std::vector<float> pull(int frames) {
        // Interleaved stereo: frame i has its left sample at 2i and its right at 2i + 1.
        std::vector<float> out(std::size_t(2 * frames));
        mixer.mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(out[std::size_t(2 * i)], out[std::size_t(2 * i + 1)]);
            left.push_back(out[std::size_t(2 * i)]);
        }
        return left;
    }
    // Moves the voices on by `frames`, which must be at least 1 because back() needs an element.
    float last(int frames) { return pull(frames).back(); }
};

TEST_F(MixerTest, VolumeOfTheSourceTheMasterAndMuteScaleTheOutput) {
    struct Case {
        float volume, master;
        bool mute;
        float heard;
    };
    // Heard is the clip's 0.5 times volume times master, or 0 when muted: 0.5 x 0.5 x 0.5 = 0.125.
    const Case cases[] = {{1, 1, false, 0.5f},   {0.5f, 1, false, 0.25f}, {1, 0.5f, false, 0.25f},
                          {0.5f, 0.5f, false, 0.125f}, {1, 1, true, 0}, {0, 1, false, 0}};
    AudioSource* s = source("tone");
    s->loop = true;
    s->play();
    EXPECT_FLOAT_EQ(pull(1)[0], 0.5f) << "a voice starts at its volume at once";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " x master " << c.master << " mute "
                                        << c.mute);
        s->volume = c.volume;
        s->mute = c.mute;
        audio.setMasterVolume(c.master);
        // Volume and mute are plain fields, so a frame has to run for the audio system to pass
        // them to the mixer.
        frames(1);
        // At the steepest slope allowed below, a swing of 0.5 takes 220 samples (about 5 ms), so
        // 300 frames leave room to settle.
        const std::vector<float> glide = pull(300);
        for (std::size_t i = 1; i < glide.size(); ++i)
            EXPECT_LE(std::fabs(glide[i] - glide[i - 1]), 0.5f / 220 + 1e-6f) << "no click";
        EXPECT_NEAR(glide.back(), c.heard, 1e-6f);
    }
}

TEST_F(MixerTest, OneShotsOverlapTheMainClipAndEndOnTheirOwn) {
    AudioSource* s = source("tone", 0.5f);
    s->loop = true;
    s->play();
    s->playOneShot("blip");
    s->playOneShot("blip", 0.5f);
    EXPECT_EQ(mixer.voiceCount(), 3u);
    // The source's volume of 0.5 scales one-shots too: 0.5 x 0.5 for the tone, 0.25 x 0.5 for the
    // first blip, 0.25 x 0.5 x 0.5 for the second.
    EXPECT_FLOAT_EQ(pull(1)[0], 0.25f + 0.125f + 0.0625f);
    // One frame is already pulled, so this ends on sample 441, the blips' last.
    EXPECT_FLOAT_EQ(last(440), 0.4375f);
    EXPECT_FLOAT_EQ(last(1), 0.25f) << "both blips ran out after their 441 samples";
    EXPECT_EQ(mixer.voiceCount(), 1u);

    // Loud overlaps bend under the limiter instead of wrapping round.
    for (int i = 0; i < 4; ++i) s->playOneShot("tone", 2);
    // Unlimited, the sum would be 2.25: four tones at 0.5 x 2 x 0.5 plus the loop's 0.25.
    const float loud = last(1);
    EXPECT_GT(loud, AudioMixer::kLimiterKnee);
    EXPECT_LT(loud, 1.0f);
}

TEST_F(MixerTest, PauseAllHoldsVoicesWhereTheyAreExceptThoseThatIgnoreIt) {
    AudioSource* music = source("ramp");
    GameObject* menu = world.createObject("PauseMenu");
    auto* click = menu->addComponent<AudioSource>();
    click->playOnAwake = false;
    click->ignoreListenerPause = true;
    click->clip = "tone";
    music->play();
    // Leaves the music at sample 100; the 1000 frames pulled during the pause must not move it.
    pull(100);
    audio.pauseAll(true);
    click->play();
    const std::vector<float> paused = pull(1000);
    for (float v : paused) ASSERT_FLOAT_EQ(v, 0.5f) << "only the menu's voice sounds";
    click->stop();
    EXPECT_FLOAT_EQ(last(1), 0) << "nothing else sounds while paused";
    audio.pauseAll(false);
    EXPECT_NEAR(pull(1)[0], 100.0f / kRate, 1e-7f) << "the music goes on from where it was held";
}

TEST_F(MixerTest, ClipsAtAnotherRateAreResampledAndLoopsWrap) {
    auto half = std::make_shared<SampleBuffer>();
    half->rate = kRate / 2;
    half->samples = {0, 0.2f, 0.4f, 0.2f};
    AudioClipRegistry::get().add("slow", half);
    AudioSource* s = source("slow");
    s->loop = true;
    s->play();
    const std::vector<float> heard = pull(10);
    // At half the rate each sample spans two frames, with midpoints interpolated. Frame 7 lies
    // between the last sample, 0.2, and the first, 0, hence 0.1; frame 8 starts the loop again.
    const std::vector<float> expected = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0.1f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-6f) << i;
}

}  // namespace
