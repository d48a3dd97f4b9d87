// How well the autopilot plays: for each seed, a headless game from a fresh profile as
// `lanerunner --headless --autopilot --seed S --frames N` plays it, and one line of figures: runs started,
// deaths, game overs, the metres of each completed run (one that reached its game over) and whether the
// seed looped. A seed loops when the runner goes back to the same tutorial checkpoint again and again, when
// run after run ends within its first 100 m (a repeated dying pattern), or when a run gains no metre for a
// whole minute while nothing else happens (a stuck state). The last line
// gives the median completed run over all seeds.
//
//   tool_pilot_report [--seeds FIRST-LAST] [--frames N] [--jobs J] [--misjudge P] [--deaths] [--near]
//
// `--misjudge P` plays with another chance to misjudge than the autopilot's own (then the autopilot takes
// over from the first frame's end); `--deaths` prints each seed's death lines (what hit the runner where);
// `--near` adds to each the obstacles from just behind the runner to 300 units ahead (track z from the
// runner, lateral range, heights).
// Defaults: seeds 1-20, 36,000 frames (ten minutes), 4 seeds at a time (each in a process of its own, as
// the game keeps its state in one process). Exit status 1 when a seed looped or failed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/profile/GameMain.h"
#include "game/powerups/Tramcar.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/track/PieceType.h"
#include "game/track/TrackPiece.h"
#include "game/ui/UIScreenController.h"

namespace {

constexpr const char* kUsage =
    "usage: tool_pilot_report [--seeds FIRST-LAST] [--frames N] [--jobs J] [--misjudge P] [--deaths] [--near]\n";
/// Frames without a metre gained, a death or a new run that count as a stuck state.
constexpr std::int64_t kStuckFrames = 3600;
/// Returns to one tutorial checkpoint in a row that count as a loop.
constexpr int kCheckpointLoop = 5;
/// Runs in a row that end this short count as a repeated dying pattern.
constexpr int kShortRunLoop = 5;
constexpr float kShortRun = 100;

struct Options {
    int first = 1, last = 20;
    std::int64_t frames = 36000;
    int jobs = 4;
    float misjudge = -1;  // the autopilot's own
    bool deaths = false;
    bool near = false;  // the obstacles about the runner at each death as well
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--deaths" || a == "--near") {
            o.deaths = true;
            o.near = o.near || a == "--near";
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        char* end = nullptr;
        if (a == "--seeds") {
            o.first = static_cast<int>(std::strtol(v.c_str(), &end, 10));
            if (!end || *end != '-') return false;
            o.last = static_cast<int>(std::strtol(end + 1, &end, 10));
        } else if (a == "--frames") {
            o.frames = std::strtoll(v.c_str(), &end, 10);
        } else if (a == "--misjudge") {
            o.misjudge = std::strtof(v.c_str(), &end);
        } else if (a == "--jobs") {
            o.jobs = static_cast<int>(std::strtol(v.c_str(), &end, 10));
        } else {
            return false;
        }
        if (!end || *end != '\0') return false;
    }
    return o.first >= 0 && o.first <= o.last && o.frames > 0 && o.jobs > 0;
}

/// What one seed's game showed.
struct Figures {
    int runs = 0, deaths = 0, gameOvers = 0;
    std::vector<int> completed;  // metres of each run that reached its game over
    std::string loop;            // how it looped (empty when it did not)
};

/// Where and how the runner died, for a death line: what hit it, the piece and lane, a roof, a corner, the
/// mine cart, and whether the autopilot had seen every lane blocked or had just misjudged.
std::string DeathCircumstances(const std::string& hitBy) {
    std::string out = " by " + (hitBy.empty() ? std::string("?") : hitBy);
    const game::Game* g = game::Game::InstanceIfLoaded();
    const game::Character* runner = g ? g->GetCharacter() : nullptr;
    if (!runner) return out;
    const std::int64_t frame = engine::Time::frameCount();
    if (const game::TrackPiece* piece = runner->currentTrackPiece) {
        out += " on ";
        out += game::PieceTypeName(piece->pieceType);
        if (piece->IsSquare()) out += " (corner)";
        out += " z+" + std::to_string(static_cast<int>(runner->z - piece->StartZ()));
    }
    out += " lane " + std::to_string(runner->TrackIndex());
    if (runner->transform().position().y > 5) out += ", up " + std::to_string(static_cast<int>(runner->transform().position().y));
    if (game::Tramcar::IsActive()) out += ", in the mine cart";
    if (const auto* pilot = dynamic_cast<const game::Autopilot*>(engine::Input::source())) {
        if (pilot->lastBlockedFrame() >= 0 && frame - pilot->lastBlockedFrame() < 90) out += ", all lanes blocked";
        if (pilot->lastMisjudgedFrame() >= 0 && frame - pilot->lastMisjudgedFrame() < 120) out += ", misjudged";
    }
    return out;
}

/// The obstacles about the runner (its piece and the next ones), one line each.
void PrintNear() {
    const game::Game* g = game::Game::InstanceIfLoaded();
    const game::Character* runner = g ? g->GetCharacter() : nullptr;
    if (!runner) return;
    std::fprintf(stderr, "    runner x %.1f y %.1f, speed %.0f\n", static_cast<double>(runner->NextCharPos.x),
                 static_cast<double>(runner->transform().position().y), static_cast<double>(g->currentSpeed));
    const game::TrackPiece* piece = runner->currentTrackPiece;
    for (int i = 0; piece && i < 3; ++i, piece = piece->NextTrackPiece)
        for (const game::Autopilot::Seen& s : game::Autopilot::Look(*piece)) {
            if (s.z1 < runner->z - 30 || s.z0 > runner->z + 300) continue;
            static constexpr const char* kKinds[] = {"solid", "hazard", "walk", "underpass"};
            const engine::Bounds b = s.collider->bounds();
            std::fprintf(stderr, "    %-14s %-9s z %6.0f..%-6.0f x %5.0f..%-5.0f y %5.0f..%-5.0f%s\n",
                         s.collider->gameObject().name.c_str(), kKinds[static_cast<int>(s.kind)],
                         static_cast<double>(s.z0 - runner->z), static_cast<double>(s.z1 - runner->z),
                         static_cast<double>(s.x0), static_cast<double>(s.x1), static_cast<double>(b.min.y),
                         static_cast<double>(b.max.y), s.collider->isActiveAndEnabled() ? "" : " (off)");
        }
}

/// Plays one seed (in the child process) and writes its figures as one line to `fd`.
void PlaySeed(int seed, const Options& o, int fd) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // What hit the runner last (told by the runner before the death line is logged).
    std::string hitBy;
    engine::Connection onDeath;
    if (o.deaths)
        engine::Log::SetSink([seed, &hitBy, &o](engine::LogLevel, std::string_view message) {
            if (!message.starts_with("Death: ")) return;
            std::fprintf(stderr, "seed %d frame %lld: %.*s%s\n", seed, static_cast<long long>(engine::Time::frameCount()),
                         static_cast<int>(message.size()), message.data(), DeathCircumstances(hitBy).c_str());
            if (o.near) PrintNear();
            hitBy.clear();
        });
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pilot_report." + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    game::LaunchOptions launch;
    launch.headless = true;
    launch.autopilot = o.misjudge < 0;
    launch.seed = static_cast<std::uint32_t>(seed);
    launch.seedGiven = true;
    launch.dataDir = data.string();
    launch.frames = o.frames;

    Figures f;
    bool dead = false, inGame = false, goingBack = false;
    float runMetres = 0, bestMetres = 0, lastCheckpoint = -1;
    int sameCheckpoint = 0, shortRuns = 0;
    std::int64_t lastProgress = 0;
    const int code = game::RunGame(launch, [&] {
        const std::int64_t frame = engine::Time::frameCount();
        if (!launch.autopilot && frame == 1)
            engine::Input::SetSource(std::make_unique<game::Autopilot>(static_cast<std::uint32_t>(seed), o.misjudge));
        game::Game* g = game::Game::Instance();
        if (!g) return true;
        if (o.deaths && !onDeath.Connected())
            if (game::Character* runner = g->GetCharacter())
                onDeath = runner->OnDeath.Add(
                    [&hitBy](game::Character::DeathAnimationType, const std::string& name) { hitBy = name; });
        const float metres = game::GameStats::Instance().meters;
        if (g->IsInGame.Value() && !inGame) {
            ++f.runs;
            bestMetres = 0;
            sameCheckpoint = 0;
            lastCheckpoint = -1;
            lastProgress = frame;
        }
        if (g->IsInGame.Value()) runMetres = metres;
        if (!g->IsInGame.Value() && inGame && dead) {
            ++f.gameOvers;
            f.completed.push_back(static_cast<int>(runMetres));
            shortRuns = runMetres < kShortRun ? shortRuns + 1 : 0;
            if (shortRuns >= kShortRunLoop && f.loop.empty())
                f.loop = std::to_string(shortRuns) + " runs in a row ended under " +
                         std::to_string(static_cast<int>(kShortRun)) + " m by frame " + std::to_string(frame);
        }
        inGame = g->IsInGame.Value();
        if (g->isDead && !dead) {
            ++f.deaths;
            lastProgress = frame;
        }
        dead = g->isDead;
        if (g->goingBackToCheckpoint && !goingBack && g->GetCharacter()) {
            const float at = g->GetCharacter()->backToCheckPointZ.value_or(-1);
            sameCheckpoint = at == lastCheckpoint ? sameCheckpoint + 1 : 1;
            lastCheckpoint = at;
            if (sameCheckpoint >= kCheckpointLoop && f.loop.empty())
                f.loop = "back to the checkpoint at z " + std::to_string(static_cast<int>(at)) + " " +
                         std::to_string(sameCheckpoint) + " times by frame " + std::to_string(frame);
        }
        goingBack = g->goingBackToCheckpoint;
        if (inGame && metres > bestMetres) {
            bestMetres = metres;
            lastProgress = frame;
        }
        if (inGame && !dead && frame - lastProgress > kStuckFrames && f.loop.empty())
        {
            const game::UIScreenController* ui =
                game::UIScreenController::isInstanced() ? game::UIScreenController::Instance() : nullptr;
            f.loop = "no metre gained in a run from frame " + std::to_string(lastProgress) + " on (at " +
                     std::to_string(static_cast<int>(metres)) + " m, " + g->currentThreadName() + ", " +
                     (ui ? ui->GetTopScreenName() + " " + ui->GetCurrentPopupName() : std::string("no screen")) + ")";
        }
        return true;
    });
    std::filesystem::remove_all(data);
    std::string line = std::to_string(code) + " " + std::to_string(f.runs) + " " + std::to_string(f.deaths) + " " +
                       std::to_string(f.gameOvers) + " " + std::to_string(f.completed.size());
    // Appended piece by piece: GCC 12 warns (wrongly) of overlap on a " " + string temporary.
    for (int m : f.completed) {
        line += ' ';
        line += std::to_string(m);
    }
    line += " " + (f.loop.empty() ? std::string("-") : f.loop) + "\n";
    const ssize_t written = ::write(fd, line.data(), line.size());
    (void)written;
}

double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Child {
    int seed;
    pid_t pid;
    int fd;
};

/// Reads the child's line and waits for it.
std::string Finish(const Child& c) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(c.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(c.fd);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return {};
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::vector<std::string> lines(static_cast<std::size_t>(o.last - o.first + 1));
    std::vector<Child> running;
    auto reap = [&] {
        const Child c = running.front();
        running.erase(running.begin());
        lines[static_cast<std::size_t>(c.seed - o.first)] = Finish(c);
    };
    std::fflush(stdout);
    for (int seed = o.first; seed <= o.last; ++seed) {
        if (static_cast<int>(running.size()) >= o.jobs) reap();
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 1;
        const pid_t pid = ::fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            ::close(pipeFds[0]);
            PlaySeed(seed, o, pipeFds[1]);
            ::close(pipeFds[1]);
            std::_Exit(0);
        }
        ::close(pipeFds[1]);
        running.push_back({seed, pid, pipeFds[0]});
    }
    while (!running.empty()) reap();

    std::printf("%-5s %5s %7s %10s %7s  %-40s %s\n", "seed", "runs", "deaths", "game overs", "median",
                "metres of completed runs", "looped");
    std::vector<int> all;
    bool bad = false;
    for (int seed = o.first; seed <= o.last; ++seed) {
        const std::string& text = lines[static_cast<std::size_t>(seed - o.first)];
        int code = 0, runs = 0, deaths = 0, overs = 0, count = 0, used = 0;
        if (text.empty() || std::sscanf(text.c_str(), "%d %d %d %d %d%n", &code, &runs, &deaths, &overs, &count, &used) < 5) {
            std::printf("%-5d the game failed\n", seed);
            bad = true;
            continue;
        }
        std::vector<int> metres;
        const char* p = text.c_str() + used;
        for (int i = 0; i < count; ++i) {
            char* end = nullptr;
            metres.push_back(static_cast<int>(std::strtol(p, &end, 10)));
            p = end;
        }
        std::string loop(p + 1);
        if (!loop.empty() && loop.back() == '\n') loop.pop_back();
        std::string list;
        for (int m : metres) {
            if (!list.empty()) list += ' ';
            list += std::to_string(m);
        }
        if (list.size() > 40) list = list.substr(0, 37) + "...";
        std::printf("%-5d %5d %7d %10d %7.0f  %-40s %s\n", seed, runs, deaths, overs, Median(metres), list.c_str(),
                    loop == "-" ? "no" : loop.c_str());
        all.insert(all.end(), metres.begin(), metres.end());
        bad = bad || loop != "-" || code != 0;
    }
    std::printf("completed runs %zu, median %.0f m\n", all.size(), Median(all));
    return bad ? 1 : 0;
}
