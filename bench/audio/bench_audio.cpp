// What the sound device's thread pays per buffer, and what start-up pays to make the sounds.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/GameSounds.h"

namespace {

constexpr int kFrames = 1024;  // one device buffer, about 23 ms at 44.1 kHz

void BM_MixBuffer(benchmark::State& state) {
    const int voices = int(state.range(0));
    nd::AudioMixer mixer;
    nd::AudioClip clip;
    clip.name = "music";
    clip.samples = std::make_shared<const nd::SampleBuffer>(nd::GameSounds::synthesise("music"));
    for (int i = 0; i < voices; ++i)
        mixer.startVoice({nd::VoiceId(i + 1), &clip, 0.5f, true, false, false});
    std::vector<float> out(2 * kFrames);
    for (auto _ : state) {
        mixer.mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view name : nd::GameSounds::names())
            benchmark::DoNotOptimize(nd::GameSounds::synthesise(name).samples.data());
}

}  // namespace

BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);
