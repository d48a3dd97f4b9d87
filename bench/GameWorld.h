#pragma once
// The shipped game scene built headless as the frame benchmarks use it: simulation systems, muted audio, the
// headless renderer (its visibility pass included), and a fresh data folder of its own in the temp folder
// (removed at the end), so that no run reads or writes the user's profile and every run starts alike. The
// wall clock stands still at one moment: what the game seeds from it (weekly tasks, prize rolls) is then the
// same in every run, and so is the play measured.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/physics/Physics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "game/profile/LoadScene.h"
#include "game/profile/SceneSetup.h"
#include "game/run/Autopilot.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/ui/UIScreenController.h"

namespace bench {

struct GameWorld {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("game_world." + std::to_string(::getpid()));
    engine::Scene scene;
    std::unique_ptr<engine::Application> app;
    game::Game* game = nullptr;

    GameWorld() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        std::filesystem::remove_all(data);
        engine::Files::SetDataFolder(data.string());
        engine::WallClock::SetFixed(engine::WallClock::FromCivil({2026, 12, 30, 12, 0, 0, 0, 364, 3}, 0));
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        engine::Services::Reset();
        engine::Input::Reset();
        engine::Application::Devices devices;
        engine::Application::UseSimulationSystems(devices);
        devices.audio = std::make_unique<engine::MutedAudioDevice>();
        devices.renderer = std::make_unique<engine::HeadlessRenderer>();
        app = std::make_unique<engine::Application>(scene, std::move(devices));
        game::WireHooks();
        game::BuildGameScene();
        // What the loading hold does before the first screen shows.
        if (game::UIScreenController* ui = game::UIScreenController::Instance())
            while (!ui->PrebuildNext()) {
            }
        engine::Crypto::Warm();
        game = game::Game::Instance();
    }
    ~GameWorld() {
        scene.Clear();
        engine::Physics::SetInstance(nullptr);
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::Input::Reset();
        game::LoadScene::finished = false;
        engine::Files::SetDataFolder("");
        engine::WallClock::SetFixed(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    bool Running() const { return game->GetCharacterState() == static_cast<game::CharacterState*>(game->GetRunning()); }
    /// Lets the autopilot play from the front screen (it starts every run itself).
    void Autopilot(float misjudgeChance = 0.0f) {
        game::LoadScene::finished = true;
        engine::Input::SetSource(std::make_unique<game::Autopilot>(77, misjudgeChance));
    }
};

inline double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

}  // namespace bench
