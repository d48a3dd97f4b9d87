#include "game/profile/GameMain.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include <unistd.h>

#include "engine/ads/AdNetwork.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/app/StopSignals.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screenshot.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/physics/Physics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/Globals.h"
#include "game/profile/LoadScene.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/run/Autopilot.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/powerups/Pickups.h"
#include "game/run/Revive.h"
#include "game/ui/AnimationToolsOverlay.h"
#include "game/ui/StateLabel.h"
#include "game/ui/UIScreenController.h"

namespace game {

const char* LaunchUsage() {
    return "usage: lanerunner [--headless] [--frames N] [--seed S] [--data-dir DIR] [--content-dir DIR]\n"
           "                  [--input FILE | --autopilot] [--screenshot FILE] [--fixed-step]\n"
           "                  [--ads none|local|local-closed] [--daily-server URL]\n"
           "                  [--clock YYYY-MM-DDTHH:MM:SS] [--help]\n"
           "Headless, a run lasts --frames frames: by default a script's last frame + 60, else 600.\n"
           "A window runs until it is closed, or for --frames frames when given.\n";
}

namespace {

// The data folder, made on first start; a path that is a file or cannot be written is refused, since every
// save would fail. Empty when it is usable, else the reason.
std::string CheckDataFolder(const std::string& folder) {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return "The data folder " + folder + " is not a folder";
    if (!engine::Files::CreateFolder(folder)) return "The data folder " + folder + " cannot be made";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "The data folder " + folder + " cannot be written";
    return {};
}

// A whole number in [0, max]; anything else (a sign, blanks, a fraction, more digits than fit) is refused.
bool ParseWhole(std::string_view text, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& o, std::string& error) {
    // The value after a flag; an empty one is refused, as it would quietly mean "none".
    auto value = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        const char* v = argv[++i];
        if (*v == '\0') {
            error = std::string(flag) + " needs a value, not an empty one";
            return nullptr;
        }
        return v;
    };
    auto number = [&](int& i, const char* flag, std::uint64_t max, const char* range, std::uint64_t& out) {
        const char* v = value(i, flag);
        if (!v) return false;
        if (ParseWhole(v, max, out)) return true;
        error = std::string(flag) + " needs a whole number from 0 to " + range + ", not '" + v + "'";
        return false;
    };
    // A value that must pass a check; `need` says what it must be.
    auto checked = [&](int& i, const char* flag, bool (*ok)(std::string_view), const char* need, std::string& out) {
        const char* v = value(i, flag);
        if (!v) return false;
        if (!ok(v)) {
            error = std::string(flag) + " needs " + need + ", not '" + v + "'";
            return false;
        }
        out = v;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = nullptr;
        std::uint64_t n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!number(i, "--frames", std::numeric_limits<std::int64_t>::max(), "9223372036854775807", n))
                return false;
            o.frames = static_cast<std::int64_t>(n);
        } else if (a == "--seed") {
            if (!number(i, "--seed", std::numeric_limits<std::uint32_t>::max(), "4294967295", n)) return false;
            o.seed = static_cast<std::uint32_t>(n);
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!(v = value(i, "--data-dir"))) return false;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            if (!(v = value(i, "--content-dir"))) return false;
            o.contentDir = v;
        } else if (a == "--ads") {
            if (!(v = value(i, "--ads"))) return false;
            if (std::string_view(v) != "none" && std::string_view(v) != "local" && std::string_view(v) != "local-closed") {
                error = std::string("--ads needs none, local or local-closed, not '") + v + "'";
                return false;
            }
            o.ads = v;
        } else if (a == "--daily-server") {
            if (!checked(i, "--daily-server", engine::HttpClient::IsWebAddress, "an http:// or https:// address",
                         o.dailyServer))
                return false;
        } else if (a == "--clock") {
            const auto isLocalTime = [](std::string_view t) { return engine::WallClock::ParseLocal(t).has_value(); };
            if (!checked(i, "--clock", isLocalTime, "a local date and time YYYY-MM-DDTHH:MM:SS", o.clock)) return false;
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
    // Both would drive the one input source, and the script would silently win.
    if (o.autopilot && !o.inputScript.empty()) {
        error = "--input and --autopilot cannot be used together";
        return false;
    }
    return true;
}

int RunGame(const LaunchOptions& options, const AfterFrame& afterFrame) {
    // Before SDL starts, which then leaves these signals to the game: they quit as the window's close does.
    engine::StopSignals::Install();
    // The option and the variable are checked alike (the option wins): a bad folder stops the start.
    if (!options.dataDir.empty()) engine::Files::SetDataFolder(options.dataDir);
    if (const std::string problem = CheckDataFolder(engine::Files::DataFolder()); !problem.empty()) {
        engine::Log::Error(problem);
        return 2;
    }
    std::string contentDir = options.contentDir;
    if (contentDir.empty())
        if (const char* env = std::getenv("LANERUNNER_CONTENT_DIR"); env && *env) contentDir = env;
    if (!contentDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(contentDir, ec)) {
            engine::Log::Error("The content folder " + contentDir + " does not exist");
            return 2;
        }
        engine::Resources::SetContentRoot(contentDir);
    }
    const std::string folders =
        "Data folder " + engine::Files::DataFolder() + ", content folder " + engine::Resources::ContentRoot();
    engine::Log::OpenFile(engine::Files::DataFolder() + "/lanerunner.log", engine::Log::kDefaultMaxFileBytes, folders);
    engine::Log::Info(folders);
    engine::KeyValueStore::Install(
        std::make_unique<engine::SqliteKeyValueStore>(engine::Files::DataFolder() + "/settings.db"));
    engine::Random::InitState(options.seed);
    if (!options.clock.empty()) {
        engine::WallClock::StartAt(engine::WallClock::ParseLocal(options.clock));
        engine::Log::Info("Clock: starts at " + options.clock + " local time");
    }
    // The prize rolls start afresh at each start of the game, not where an earlier start left them: from the
    // clock, or from the seed a start is given, so that a seeded game replays whole.
    Globals::drawSeed = options.seedGiven ? std::optional<std::uint32_t>(options.seed) : std::nullopt;
    Chest::SeedDice(Globals::DrawSeedOr(static_cast<std::uint32_t>(engine::WallClock::UnixSeconds())));
    std::string dailyServer = options.dailyServer;
    if (dailyServer.empty())
        if (const char* env = std::getenv("LANERUNNER_DAILY_SERVER"); env && *env) {
            if (engine::HttpClient::IsWebAddress(env))
                dailyServer = env;
            else
                engine::Log::Warning("LANERUNNER_DAILY_SERVER is not an http:// or https:// address: no daily word");
        }
    DailyWord::SetServerAddress(dailyServer);
    // The game's one use of the network: without a server to ask, the null form stands in.
    if (dailyServer.empty()) {
        engine::HttpClient::Install(nullptr);
    } else {
        engine::HttpClient::Install(std::make_unique<engine::CurlHttpClient>());
        engine::Log::Info("Daily word: asked of " + dailyServer);
    }
    std::string ads = options.ads;
    if (ads.empty())
        if (const char* env = std::getenv("LANERUNNER_ADS")) ads = env;
    if (ads == "local" || ads == "local-closed") {
        const bool finishes = ads == "local";
        engine::AdNetwork::Install(std::make_unique<engine::LocalAdNetwork>(2.0f, finishes));
        engine::Log::Info(std::string("Ads: the local stand-in plays placeholder videos, ") +
                          (finishes ? "watched to their end" : "closed before their reward"));
    } else {
        if (!ads.empty() && ads != "none")
            engine::Log::Warning("LANERUNNER_ADS=" + ads + " is none of none, local, local-closed: no advertising");
        engine::AdNetwork::Install(nullptr);
    }

    std::int64_t frames = options.frames;
    std::unique_ptr<engine::InputSource> input;
    if (!options.inputScript.empty()) {
        std::string error;
        auto script = engine::ScriptedInput::Load(options.inputScript, &error);
        if (!script) {
            engine::Log::Error("Input script " + options.inputScript + ": " + error);
            return 2;
        }
        if (frames == 0 && options.headless) frames = script->lastFrame() + 60;
        input = std::make_unique<engine::ScriptedInput>(std::move(*script));
    } else if (options.autopilot) {
        input = std::make_unique<Autopilot>(options.seed);
    }

    engine::Application::Devices devices;
    engine::PlatformOptions platform;
    platform.headless = options.headless;
    platform.screenshotPath = options.screenshotPath;
    // The fixed step runs as fast as the window draws.
    platform.vsync = !options.fixedStep;
    std::unique_ptr<engine::InputSource> deviceInput;
    const bool windowed = engine::CreatePlatform(platform, devices, deviceInput) && !options.headless;
    // A script drives the game in place of the devices, in a window too.
    if (!input) input = std::move(deviceInput);
    if (!options.headless && !windowed) engine::Log::Warning("No window could be opened: running headless");
    // The simulation steps by real frames in a window and by the fixed 1/60 s step headless.
    engine::Time::SetFixedStep(!windowed || options.fixedStep);
    // Every start of the game begins at frame 0 and time 0, a second one in the same process too.
    engine::Time::Reset();
    if (!windowed && frames == 0) frames = 600;
    engine::Input::SetSource(std::move(input));

    // The world must be in place before the scenes create their colliders.
    engine::Application::UseSimulationSystems(devices);
    if (windowed) {
        devices.audio = std::make_unique<engine::SdlAudioDevice>();
    } else {
        // Headless runs still advance the sources, so a played clip ends as it would with sound.
        devices.audio = std::make_unique<engine::MutedAudioDevice>();
    }
    if (!options.screenshotPath.empty()) engine::Screenshot::Request(options.screenshotPath, frames);

    engine::Scene& scene = engine::Scene::Current();
    engine::Application app(scene, std::move(devices));
    RegisterScenes();
    // The boot scene loads the catalogues and brings in the game scene behind the loading screen, which
    // raises `LoadScene::finished` for the front screen.
    engine::SceneManager::LoadScene(0);

    if (windowed) {
        engine::GameObject& label = scene.CreateObject("StateLabel");
        scene.DontDestroyOnLoad(label);
        label.AddComponent<StateLabel>();
        label.AddComponent<AnimationToolsOverlay>();
    }

    int runsStarted = 0, deaths = 0;
    const int revivesBefore = Revive::RevivesCarriedOut();
    const int powerupsBefore = PowerupPickups::Taken();
    engine::Connection started = Game::OnGameStarted.Add([&] { ++runsStarted; });
    engine::Connection ended = Game::OnGameEnded.Add([&] { ++deaths; });
    if (afterFrame) {
        for (std::int64_t n = 0; !app.quitting() && (frames <= 0 || n < frames); ++n) {
            app.Run(1);
            if (!afterFrame()) break;
        }
    } else {
        app.Run(frames);
    }

    Game* game = Game::Instance();
    UIScreenController* ui = UIScreenController::isInstanced() ? UIScreenController::Instance() : nullptr;
    const GameStats& stats = GameStats::Instance();
    std::printf("lanerunner: %lld frames, state %s, screen %s, runs started %d, meters %.0f, deaths %d, revives %d, "
                "score %d, coins %d, power-ups %d, errors %d\n",
                static_cast<long long>(engine::Time::frameCount()),
                game ? game->currentThreadName().c_str() : "none",
                ui && !ui->GetTopScreenName().empty() ? ui->GetTopScreenName().c_str() : "none", runsStarted,
                stats.meters, deaths, Revive::RevivesCarriedOut() - revivesBefore, stats.score(), stats.coins(),
                PowerupPickups::Taken() - powerupsBefore, engine::Log::ErrorCount());
    // Frames ran out rather than the player quitting: the components still hear of the end.
    app.Quit();
    app.Run(0);
    engine::KeyValueStore::Instance().Save();
    scene.Clear();
    engine::Physics::SetInstance(nullptr);
    // Transfers still in flight end here, before the libraries under the client shut down at exit.
    engine::HttpClient::Install(nullptr);
    if (!options.screenshotPath.empty() && engine::Screenshot::lastWritten() != options.screenshotPath) {
        engine::Log::Error("The screenshot " + options.screenshotPath + " was not written");
        return 1;
    }
    // Stopped by a signal: saved as on a quit, and the exit status says what stopped it, as shells expect.
    if (const int signal = engine::StopSignals::Received(); signal != 0) {
        engine::Log::Info("Stopped by signal " + std::to_string(signal));
        return 128 + signal;
    }
    return 0;
}

}  // namespace game
