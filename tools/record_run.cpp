// Records an input script of a run played by the autopilot: plays a seeded headless run from a fresh
// profile with the autopilot as the input (it never misjudges here), and writes every command it gave,
// at the frames it gave them. The script replays the same run in a window with
// `lanerunner --fixed-step --input FILE` (same seed, fresh data folder).
//
//   tool_record_run --out FILE [--seed S] [--pilot-seed P] [--metres M] [--before-transition UNITS]
//                   [--after-transition UNITS]
//
// It stops after M metres, or, with --before-transition, once the start of the first environment
// transition is at most UNITS ahead of the runner, or, with --after-transition, once the runner is UNITS
// past the end of that transition (in the next environment); it prints that frame (the one to capture). A run that
// ends in a death before the goal is a failure: try another pilot seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/profile/GameMain.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/CharacterState.h"
#include "game/run/Game.h"
#include "game/run/Running.h"
#include "game/track/TrackPiece.h"

namespace {

constexpr const char* kUsage =
    "usage: tool_record_run --out FILE [--seed S] [--pilot-seed P] [--metres M] [--before-transition UNITS]\n"
    "                       [--after-transition UNITS]\n";

struct Options {
    std::string out;
    std::uint32_t seed = 1;
    std::uint32_t pilotSeed = 77;
    float metres = 0;
    float beforeTransition = -1;
    float afterTransition = -1;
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
        else if (a == "--after-transition" && number) o.afterTransition = static_cast<float>(n);
        else return false;
    }
    return !o.out.empty() && (o.metres > 0 || o.beforeTransition >= 0 || o.afterTransition >= 0);
}

/// The next piece along the route the runner is on.
const game::TrackPiece* RouteNext(const game::TrackPiece& p) {
    if (p.UseAlternaterGeneratedPath && p.Alternate_NextTrackPiece) return p.Alternate_NextTrackPiece;
    return p.NextTrackPiece ? p.NextTrackPiece : p.Alternate_NextTrackPiece;
}

/// The first transition laid on the runner's route from its piece on, or null.
const game::TrackPiece* TransitionOnRoute(const game::Character& runner) {
    for (const game::TrackPiece* p = runner.OnTrackPiece(); p; p = RouteNext(*p))
        if (p->IsEnvironmentEndToStart()) return p;
    return nullptr;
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
        << ": replay with lanerunner --seed " << o.seed << " on a fresh data folder.\n";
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
    launch.frames = 1'000'000;

    std::int64_t stopFrame = 0;
    float transitionEnd = -1;  // where the first transition seen on the route ends
    std::string failure;
    bool installed = false;
    const int code = game::RunGame(launch, [&] {
        if (!installed) {
            // From the next frame on the autopilot plays; its frames count from there.
            installed = true;
            const std::int64_t offset = engine::Time::frameCount();
            auto pilot = std::make_unique<game::Autopilot>(o.pilotSeed, 0.0f);
            pilot->onCommand = [&out, offset](const std::string& line) {
                std::istringstream in(line);
                std::int64_t frame = 0;
                std::string rest;
                in >> frame;
                std::getline(in, rest);
                out << frame + offset << rest << "\n";
            };
            engine::Input::SetSource(std::move(pilot));
            return true;
        }
        game::Game* g = game::Game::Instance();
        if (!g || !g->GetCharacter()) return true;
        if (g->isDead) {
            failure = "the runner died at frame " + std::to_string(engine::Time::frameCount()) +
                      " before the goal; try another --pilot-seed";
            return false;
        }
        if (g->GetCharacterState() != static_cast<game::CharacterState*>(g->GetRunning())) return true;
        const game::Character& runner = *g->GetCharacter();
        const bool far = o.metres > 0 && runner.z >= o.metres * g->distancePerMeter;
        const game::TrackPiece* transition = TransitionOnRoute(runner);
        const float ahead = transition ? transition->StartZ() - runner.z : -1;
        if (transition && transitionEnd < 0) transitionEnd = transition->lastZ;
        const bool before = o.beforeTransition >= 0 && ahead >= 0 && ahead <= o.beforeTransition;
        const bool after = o.afterTransition >= 0 && transitionEnd >= 0 && runner.z >= transitionEnd + o.afterTransition;
        if (far || before || after) {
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
