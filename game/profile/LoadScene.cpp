#include "game/profile/LoadScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/SoundCatalogue.h"

namespace game {

float LoadScene::BarValue(float p) { return p > 0.6f ? p * 0.5f + (p - 0.6f) * 3.0f : p * 0.5f; }

void LoadScene::Awake() { slider = 0; }

void LoadScene::LateUpdate() {
    // The sounds are rendered during the hold, a few milliseconds a frame, instead of all in the load.
    if (ao && ao->isDone && !finished && !soundsRendered_) soundsRendered_ = SoundCatalogue::RenderSome(kSoundBudgetSeconds);
    // The loading bar along the bottom of the screen; values above 1 show a full bar.
    const float w = static_cast<float>(engine::Screen::width()) - 40;
    engine::Overlay::DrawQuad(20, 40, w, 16, engine::Vec4(0.15f, 0.15f, 0.2f, 0.9f));
    engine::Overlay::DrawQuad(20, 40, w * std::clamp(slider, 0.0f, 1.0f), 16, engine::Vec4(0.95f, 0.8f, 0.2f, 1));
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
    co_await engine::WaitSeconds{kHoldSeconds};
    soundsRendered_ = SoundCatalogue::RenderSome(1e9);
    finished = true;
    engine::Log::Info("Boot: loading finished");
    co_yield 0;
    background.clear();
    engine::Scene::Current().Destroy(gameObject());
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
