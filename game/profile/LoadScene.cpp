#include "game/profile/LoadScene.h"

#include <algorithm>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/routine/RoutineFrames.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/ui/UIScreenController.h"

namespace game {

namespace {
// Frames of every size up to 1 KiB, a few of each: what the pickups, tweens and sound releases of the
// first seconds of a run hold at once (about 70 KiB).
constexpr std::size_t kWarmRoutineFrames = 8;
constexpr std::size_t kWarmRoutineFrameBytes = 1024;
constexpr const char* kTitle = "LANE RUNNER";
constexpr const char* kLoading = "Loading";
}  // namespace

float LoadScene::BarValue(float p) { return p > 0.6f ? p * 0.5f + (p - 0.6f) * 3.0f : p * 0.5f; }

void LoadScene::Awake() {
    slider = 0;
    // A new boot (a second start of the game in one process): the front screen waits for this load again.
    finished = false;
}

void LoadScene::LateUpdate() {
    // The sounds are rendered during the hold, a few milliseconds a frame, instead of all in the load.
    if (ao && ao->isDone && !finished && !soundsRendered_)
        soundsRendered_ = RenderSounds(kSoundBudgetSeconds);
    // Then the screens every session shows, one a frame, so that none is built the first time it shows.
    else if (ao && ao->isDone && !finished && !screensBuilt_)
        screensBuilt_ = BuildScreens(false);
    // The loading picture covers the whole screen from the first frame to the front screen, so the game
    // scene and its interface never show half built behind it: a backdrop, the title, the bar along the
    // bottom (values above 1 show a full bar).
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    engine::Overlay::DrawQuad(0, 0, width, height, engine::Vec4(0.07f, 0.11f, 0.22f, 1));
    engine::Overlay::DrawQuad(0, 0, width, height * 0.45f, engine::Vec4(0.1f, 0.17f, 0.32f, 1));
    const float titleSize = std::min(height * 0.065f, width * 0.11f);
    // The words stay the same while the bar fills: measured again only for another screen size.
    if (measuredFor_ != engine::Vec2(width, height)) {
        measuredFor_ = engine::Vec2(width, height);
        titleWidth_ = engine::Overlay::MeasureText(kTitle, titleSize).x;
        loadingWidth_ = engine::Overlay::MeasureText(kLoading, titleSize * 0.45f).x;
    }
    engine::Overlay::DrawText(kTitle, (width - titleWidth_) * 0.5f, height * 0.58f, titleSize,
                              engine::Vec4(1.0f, 0.886f, 0.43f, 1));
    engine::Overlay::DrawText(kLoading, (width - loadingWidth_) * 0.5f, height * 0.58f - titleSize * 1.1f,
                              titleSize * 0.45f, engine::Vec4(1, 1, 1, 0.85f));
    const float w = width - 40;
    engine::Overlay::DrawQuad(20, 40, w, 16, engine::Vec4(0.2f, 0.24f, 0.36f, 1));
    engine::Overlay::DrawQuad(20, 40, w * std::clamp(slider, 0.0f, 1.0f), 16, engine::Vec4(0.95f, 0.8f, 0.2f, 1));
}

bool LoadScene::RenderSounds(double budgetSeconds) {
    if (!engine::Mixer::AnyHeard()) return true;
    return SoundCatalogue::RenderSome(budgetSeconds) && engine::ClipLibrary::RenderSome(budgetSeconds);
}

bool LoadScene::BuildScreens(bool all) {
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) return true;
    bool done = ui->PrebuildNext();
    while (all && !done) done = ui->PrebuildNext();
    return done;
}

void LoadScene::Start() {
    engine::Log::Info("Boot: loading the game scene");
    ao = engine::SceneManager::LoadSceneAsync(kGameSceneIndex, true);
    StartRoutine(FollowLoad(), "LoadProgress");
}

engine::Routine LoadScene::FollowLoad() {
    float shown = -1;
    auto report = [&] {
        slider = Progress();
        if (slider != shown) {
            shown = slider;
            engine::Log::Info("Boot: loading " + std::to_string(static_cast<int>(std::min(slider, 1.0f) * 100)) + "%");
        }
    };
    while (!ao || !ao->isDone) {
        progress = ao ? ao->progress : 0;
        report();
        co_yield 0;
    }
    progress = ao->progress;
    report();
    engine::Log::Info("Boot: game scene loaded; holding the loading screen");
    // The first pickups of the run then find their routine frames ready.
    engine::WarmRoutineFrames(kWarmRoutineFrames, kWarmRoutineFrameBytes);
    co_await engine::WaitSeconds{kHoldSeconds};
    soundsRendered_ = RenderSounds(1e9);
    screensBuilt_ = BuildScreens(true);
    // The first save of a session would otherwise pay for setting up the cipher library in its frame.
    engine::Crypto::Warm();
    finished = true;
    engine::Log::Info("Boot: loading finished");
    co_yield 0;
    background.clear();
    engine::Scene::Current().Destroy(gameObject());
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
