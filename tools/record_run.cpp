// Records an input script of a steered run: plays a seeded headless run from a fresh profile, lets the
// autopilot take every corner and fork through the input (arrow keys for corners, tilt to pick a curved
// fork's side and to steer back to the middle), and writes every command it gave. The script replays the
// same run in a window with `lanerunner --fixed-step --input FILE` (same seed, fresh data folder).
//
//   tool_record_run --out FILE [--seed S] [--pilot-seed P] [--metres M] [--before-transition UNITS]
//
// It stops after M metres, or, with --before-transition, once the start of the first environment
// transition is at most UNITS ahead of the runner; it prints that frame (the one to capture).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/profile/GameMain.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/TrackPiece.h"
#include "tests/support/RunnerAutopilot.h"

namespace {

constexpr const char* kUsage =
    "usage: tool_record_run --out FILE [--seed S] [--pilot-seed P] [--metres M] [--before-transition UNITS]\n";
/// The front screen's start button, clicked once the loading screen's hold is over.
constexpr const char* kStartTap = "451 press StartButton";

struct Options {
    std::string out;
    std::uint32_t seed = 1;
    std::uint32_t pilotSeed = 77;
    float metres = 0;
    float beforeTransition = -1;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        char* end = nullptr;
        const double n = std::strtod(v, &end);
        const bool number = end && *end == '\0' && n >= 0;
        if (a == "--out") o.out = v;
        else if (a == "--seed" && number) o.seed = static_cast<std::uint32_t>(n);
        else if (a == "--pilot-seed" && number) o.pilotSeed = static_cast<std::uint32_t>(n);
        else if (a == "--metres" && number) o.metres = static_cast<float>(n);
        else if (a == "--before-transition" && number) o.beforeTransition = static_cast<float>(n);
        else return false;
    }
    return !o.out.empty() && (o.metres > 0 || o.beforeTransition >= 0);
}

/// The next piece along the route the runner is on.
const game::TrackPiece* RouteNext(const game::TrackPiece& p) {
    if (p.UseAlternaterGeneratedPath && p.Alternate_NextTrackPiece) return p.Alternate_NextTrackPiece;
    return p.NextTrackPiece ? p.NextTrackPiece : p.Alternate_NextTrackPiece;
}

/// Track units from the runner to the start of the first transition laid on its route; negative if none.
float TransitionAhead(const game::Character& runner) {
    for (const game::TrackPiece* p = runner.OnTrackPiece(); p; p = RouteNext(*p))
        if (p->IsEnvironmentEndToStart()) return p->StartZ() - runner.z;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::ofstream out(o.out);
    out << "# Recorded by tool_record_run --seed " << o.seed << " --pilot-seed " << o.pilotSeed
        << ": replay with lanerunner --seed " << o.seed << " on a fresh data folder.\n"
        << kStartTap << "\n";
    out.flush();
    if (!out) {
        std::fprintf(stderr, "tool_record_run: cannot write %s\n", o.out.c_str());
        return 1;
    }

    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("record_run." + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    game::LaunchOptions launch;
    launch.headless = true;
    launch.seed = o.seed;
    launch.seedGiven = true;
    launch.dataDir = data.string();
    launch.inputScript = o.out;
    launch.frames = 1'000'000;

    tests::RunnerAutopilot pilot(o.pilotSeed);
    float tilt = 0;
    std::int64_t lastTurnKey = -10;
    std::int64_t stopFrame = 0;
    std::string failure;
    auto give = [&](std::int64_t frame, const std::string& command) {
        const std::string line = std::to_string(frame) + " " + command;
        std::string error;
        auto* script = dynamic_cast<engine::ScriptedInput*>(engine::Input::source());
        if (!script || !script->Append(line, &error)) {
            failure = "cannot add '" + line + "': " + error;
            return;
        }
        out << line << "\n";
    };
    const int code = game::RunGame(launch, [&] {
        game::Game* g = game::Game::Instance();
        if (!g || !g->GetCharacter() || g->GetCharacterState() != g->GetRunning()) return true;
        const game::Character& runner = *g->GetCharacter();
        const std::int64_t next = engine::Time::frameCount() + 1;
        const auto decision = pilot.Decide(*g);
        if (!decision.offRoad.empty()) {
            failure = decision.offRoad;
            return false;
        }
        using game::SwipeDir;
        float wantTilt = 0;
        if (decision.swipe == SwipeDir::Left || decision.swipe == SwipeDir::Right) {
            // A key must come up between two presses to be pressed again.
            if (next - lastTurnKey >= 2) {
                give(next, decision.swipe == SwipeDir::Left ? "key Left" : "key Right");
                lastTurnKey = next;
            }
        } else if (decision.swipe == SwipeDir::LeftLean) {
            wantTilt = -0.5f;
        } else if (decision.swipe == SwipeDir::RightLean) {
            wantTilt = 0.5f;
        }
        if (wantTilt != tilt) {
            give(next, wantTilt == 0 ? "tilt 0" : (wantTilt < 0 ? "tilt -0.5" : "tilt 0.5"));
            tilt = wantTilt;
        }
        if (!failure.empty()) return false;
        const bool far = o.metres > 0 && runner.z >= o.metres * g->distancePerMeter;
        const float ahead = o.beforeTransition >= 0 ? TransitionAhead(runner) : -1;
        if (far || (ahead >= 0 && ahead <= o.beforeTransition)) {
            stopFrame = engine::Time::frameCount();
            return false;
        }
        return true;
    });
    std::filesystem::remove_all(data);
    if (!failure.empty()) {
        std::fprintf(stderr, "tool_record_run: %s\n", failure.c_str());
        return 1;
    }
    if (code != 0 || stopFrame == 0) {
        std::fprintf(stderr, "tool_record_run: the run ended before the goal (exit %d)\n", code);
        return 1;
    }
    out << "# goal reached at frame " << stopFrame << "\n";
    std::printf("tool_record_run: %s written, goal reached at frame %lld\n", o.out.c_str(),
                static_cast<long long>(stopFrame));
    return 0;
}
