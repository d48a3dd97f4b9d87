#include "game/profile/GameMain.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/LoadScene.h"
#include "game/profile/SceneSetup.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"

namespace game {

const char* LaunchUsage() {
    return "usage: lanerunner [--headless] [--frames N] [--seed S] [--data-dir DIR] [--input FILE]\n"
           "                  [--screenshot FILE]\n";
}

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& o, std::string& error) {
    auto value = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    auto number = [&](const char* text, std::int64_t& out, const char* flag) {
        char* end = nullptr;
        long long v = std::strtoll(text, &end, 10);
        if (!end || *end != '\0' || v < 0) {
            error = std::string(flag) + " needs a whole number, not '" + text + "'";
            return false;
        }
        out = v;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        std::int64_t n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!(v = value(i, "--frames")) || !number(v, o.frames, "--frames")) return false;
        } else if (a == "--seed") {
            if (!(v = value(i, "--seed")) || !number(v, n, "--seed")) return false;
            o.seed = static_cast<std::uint32_t>(n);
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!(v = value(i, "--data-dir"))) return false;
            o.dataDir = v;
        } else if (a == "--input") {
            if (!(v = value(i, "--input"))) return false;
            o.inputScript = v;
        } else if (a == "--screenshot") {
            if (!(v = value(i, "--screenshot"))) return false;
            o.screenshotPath = v;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

int RunGame(const LaunchOptions& options) {
    if (!options.dataDir.empty()) engine::Files::SetDataFolder(options.dataDir);
    engine::Files::CreateFolder(engine::Files::DataFolder());
    engine::Log::OpenFile(engine::Files::DataFolder() + "/lanerunner.log");
    engine::KeyValueStore::Install(
        std::make_unique<engine::SqliteKeyValueStore>(engine::Files::DataFolder() + "/settings.db"));
    engine::Random::InitState(options.seed);

    std::int64_t frames = options.frames;
    engine::Time::SetFixedStep(options.headless);
    if (!options.inputScript.empty()) {
        std::string error;
        auto script = engine::ScriptedInput::Load(options.inputScript, &error);
        if (!script) {
            engine::Log::Error("Input script " + options.inputScript + ": " + error);
            return 2;
        }
        if (frames == 0) frames = script->lastFrame() + 60;
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
    }
    if (options.headless && frames == 0) frames = 600;

    engine::Scene& scene = engine::Scene::Current();
    engine::Application app(scene);
    RegisterScenes();
    // Started straight in the game scene: nothing to wait for before the front screen.
    LoadScene::finished = true;
    engine::SceneManager::LoadScene(1);

    int runsStarted = 0;
    engine::Connection started = Game::OnGameStarted.Add([&] { ++runsStarted; });
    app.Run(frames);

    Game* game = Game::Instance();
    std::printf("lanerunner: %lld frames, state %s, runs started %d, meters %.0f, errors %d\n",
                static_cast<long long>(engine::Time::frameCount()),
                game ? game->currentThreadName().c_str() : "none", runsStarted, GameStats::Instance().meters,
                engine::Log::ErrorCount());
    scene.BroadcastApplicationQuit();
    engine::KeyValueStore::Instance().Save();
    scene.Clear();
    return 0;
}

}  // namespace game
