// Mixer cost: 32 looping voices (mono and stereo clips, resampled pitches, half of them placed in 3D)
// rendered at 48 kHz in 1024-frame blocks. Budget: 2% of one core, i.e. one second of audio mixed in at
// most 20 ms. The counters report milliseconds per second of audio and the share of a core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kVoices = 32;
constexpr int kBlock = 1024;

void Populate(engine::Scene& scene, bool filtered) {
    scene.CreateObject("ears").AddComponent<engine::AudioListener>();
    const auto mono = engine::AudioClip::Synthesize("pad", engine::SynthRecipe::Chord(220, {0, 4, 7}, 2.0f));
    std::vector<float> stereoData(44100 * 2);
    for (std::size_t i = 0; i < stereoData.size(); ++i) stereoData[i] = mono->data()[i % mono->data().size()];
    const auto stereo = engine::AudioClip::Create("music", 2, 44100, std::move(stereoData));
    for (int i = 0; i < kVoices; ++i) {
        auto& o = scene.CreateObject("voice");
        o.transform().SetPosition(engine::Vec3(static_cast<float>(i % 7) - 3.0f, 0.0f, static_cast<float>(i)));
        auto& s = o.AddComponent<engine::AudioSource>();
        s.clip = i % 4 == 0 ? stereo : mono;
        s.loop = true;
        s.pitch = 0.8f + 0.02f * static_cast<float>(i);
        s.volume = 0.5f;
        s.spatialBlend = i % 2 == 0 ? 1.0f : 0.0f;
        s.rolloffMode = i % 3 == 0 ? engine::AudioRolloffMode::Linear : engine::AudioRolloffMode::Logarithmic;
        s.maxDistance = 60.0f;
        if (filtered) o.AddComponent<engine::AudioLowPassFilter>().cutoffFrequency = 1500.0f;
        s.Play();
    }
}

void MixOneSecond(benchmark::State& state, bool filtered) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    Populate(scene, filtered);
    engine::Mixer mixer;
    std::vector<float> out(kBlock * engine::Mixer::kChannels);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int left = engine::Mixer::kSampleRate; left > 0; left -= kBlock) {
            mixer.Render(out.data(), std::min(left, kBlock));
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // One iteration mixes one second of audio.
    const double msPerAudioSecond = 1e3 * seconds / static_cast<double>(state.iterations());
    state.counters["ms_per_audio_s"] = msPerAudioSecond;
    state.counters["core_percent"] = msPerAudioSecond / 10.0;
    state.counters["within_budget"] = msPerAudioSecond <= 20.0 ? 1 : 0;
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

void BM_Mix32Voices(benchmark::State& state) { MixOneSecond(state, false); }
void BM_Mix32VoicesLowPass(benchmark::State& state) { MixOneSecond(state, true); }

BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesLowPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
