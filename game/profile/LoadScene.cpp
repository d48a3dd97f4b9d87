#include "game/profile/LoadScene.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

float LoadScene::BarValue(float p) { return p > 0.6f ? p * 0.5f + (p - 0.6f) * 3.0f : p * 0.5f; }

void LoadScene::Awake() { slider = 0; }

void LoadScene::Start() {
    engine::Log::Info("Boot: loading the game scene");
    ao = engine::SceneManager::LoadSceneAsync(kGameSceneIndex, true);
    StartRoutine(FollowLoad(), "LoadProgress");
}

engine::Routine LoadScene::FollowLoad() {
    while (!ao || !ao->isDone) {
        progress = ao ? ao->progress : 0;
        slider = Progress();
        co_yield 0;
    }
    progress = ao->progress;
    slider = Progress();
    engine::Log::Info("Boot: game scene loaded; holding the loading screen");
    co_await engine::WaitSeconds{kHoldSeconds};
    finished = true;
    engine::Log::Info("Boot: loading finished");
    co_yield 0;
    background.clear();
    engine::Scene::Current().Destroy(gameObject());
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
