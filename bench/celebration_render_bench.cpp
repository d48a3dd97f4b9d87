// The celebration popup as the window draws it at 540 x 960 with the GL renderer (SDL_VIDEODRIVER=
// offscreen where there is no display): over the front screen, its backdrop with the turning rays, and
// either an opened mystery box with its prize, glow and text, or a character unlock with the 3D model
// idling among the ring of stripes; the front screen alone (shows:2) for comparison. The counter "median_fps" is the figure to compare with the 60 fps
// target.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GlBench.h"
#include "engine/app/Application.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/CelebrationPopup.h"
#include "game/progression/CelebrationReward.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "game/ui/UIScreenController.h"

namespace {

void BM_CelebrationFrame(benchmark::State& state) {
    // 0: a box, 1: a character unlock, 2: the front screen alone, for comparison on the same machine.
    const bool unlock = state.range(0) == 1;
    const bool none = state.range(0) == 2;
    engine::Application::Devices devices;
    engine::GlRenderer* gl = bench::OpenGlWindow(state, devices);
    if (!gl) return;
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::Time::SetFixedStep(true);
    engine::Time::Reset();
    engine::Services::Reset();
    engine::Input::Reset();
    engine::Application::UseSimulationSystems(devices);
    devices.audio = std::make_unique<engine::MutedAudioDevice>();
    game::Characters::LoadFile();
    game::CharacterThemes::LoadFile();
    game::Upgrades::LoadFile();
    game::TasksData::LoadFiles();
    game::PlayerInfo::ConnectServices();
    {
        engine::Application app(scene, std::move(devices));
        game::WireHooks();
        game::BuildGameScene();
        game::LoadScene::finished = true;
        for (int i = 0; i < 120; ++i) app.RunFrame();
        game::UIScreenController* ui = game::UIScreenController::Instance();
        if (none) {
        } else if (unlock) {
            ui->ShowUnlockAnimationForCharacter(game::Characters::CharacterType::tricky, 1);
        } else {
            game::CelebrationReward box;
            box.CelebrationRewardOrigin = game::CelebrationRewardOrigin::Chest;
            box.rewardType = game::CelebrationRewardType::coins;
            box.amount = 2500;
            game::RewardManager::AddRewardToUnlock(box, true);
            ui->QueuePopup("CelebrationPopup");
            app.RunFrame();
            if (auto* c = dynamic_cast<game::CelebrationPopup*>(ui->GetScreenFromCache("CelebrationPopup"))) {
                c->OnPressed();
                c->OnReleased();
            }
        }
        // Until the prize (or the model) stands with its text and the prompt waits for a tap.
        for (int i = 0; i < 240; ++i) app.RunFrame();
        gl->Finish();
        bench::TimeFrames(state, app, *gl);
        scene.Clear();
    }
    game::LoadScene::finished = false;
    game::RewardManager::pending = {};
    engine::Physics::SetInstance(nullptr);
    engine::Scene::SetCurrent(nullptr);
    engine::Services::Reset();
    engine::Input::Reset();
}
BENCHMARK(BM_CelebrationFrame)->Arg(0)->Arg(1)->Arg(2)->ArgName("shows")->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
