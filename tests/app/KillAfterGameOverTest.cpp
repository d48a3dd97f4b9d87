// The game's executable killed (SIGKILL) at seeded random moments after a game over, then started again
// on the same data folder: the banked coins and the best score never go backwards, and every game over
// that the next run followed is on disk. LANERUNNER_KILL_TRIALS sets the number of trials (5 by default).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/profile/PlayerInfo.h"
#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

/// The number in `line` after `prefix`, or -1.
long long After(const std::string& line, const std::string& prefix) {
    const std::size_t at = line.find(prefix);
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + prefix.size());
}

/// What a run of the game reported before it was killed.
struct Reported {
    long long committedCoins = 0;  // coins banked by game overs that a new run followed
    long long committedBest = 0;   // the best of those game overs
    long long pendingCoins = 0;    // banked by the last game over, not yet followed by a run
    long long pendingBest = 0;
    int gameOvers = 0;
    std::string tail;  // the last lines, for a failure
};

class KilledGame {
public:
    explicit KilledGame(const std::vector<std::string>& args) {
        const tests::Child child = tests::StartLanerunner(args);
        EXPECT_GT(child.pid, 0);
        pid_ = child.pid;
        out_ = child.output;
    }
    ~KilledGame() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) ::close(out_);
    }
    /// Reads the game's lines until `gameOvers` game overs have banked their run (false: it ended or took
    /// longer than `limit`).
    bool ReadUntilGameOvers(int gameOvers, Reported& r, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (r.gameOvers < gameOvers) {
            const std::string line = NextLine(end);
            if (line.empty()) return false;
            Note(line, r);
        }
        return true;
    }
    /// Goes on reading for `delay` (the game plays on), then kills the game.
    void KillAfter(std::chrono::milliseconds delay, Reported& r) {
        const auto end = std::chrono::steady_clock::now() + delay;
        for (std::string line; !(line = NextLine(end)).empty();) Note(line, r);
        Kill();
    }

private:
    void Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    static void Note(const std::string& line, Reported& r) {
        r.tail = (r.tail.size() > 3000 ? r.tail.substr(r.tail.size() - 3000) : r.tail) + line;
        if (const long long coins = After(line, "Game over: banked "); coins >= 0) {
            r.pendingCoins += coins;
            ++r.gameOvers;
        } else if (const long long best = After(line, "Game over: a new best score "); best >= 0) {
            r.pendingBest = best;
        } else if (line.find("Game: Intro") != std::string::npos) {
            // The run after a game over starts only once that game over is on disk.
            r.committedCoins += r.pendingCoins;
            r.committedBest = std::max(r.committedBest, r.pendingBest);
            r.pendingCoins = 0;
        }
    }
    /// The next whole line, or empty once `end` has passed or the game has ended.
    std::string NextLine(std::chrono::steady_clock::time_point end) {
        for (;;) {
            if (const std::size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl + 1);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) != 1) return {};
            char chunk[4096];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

/// The coins and the best score of the profile saved in `folder`, as the next start of the game reads them.
std::pair<long long, long long> SavedProfile(const std::string& folder) {
    const std::string before = engine::Files::DataFolder();
    engine::Files::SetDataFolder(folder);
    const game::PlayerInfo profile;
    engine::Files::SetDataFolder(before);
    return {profile.amountOfCoins(), profile.highestScore()};
}

TEST(KillAfterGameOverTest, AKilledGameKeepsTheCoinsAndTheBestScoreOfItsGameOvers) {
    int trials = 5;
    if (const char* n = std::getenv("LANERUNNER_KILL_TRIALS")) trials = std::max(1, std::atoi(n));
    tests::TempDir data;
    std::mt19937 random(29);
    long long coins = 0, best = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const int gameOvers = std::uniform_int_distribution<int>(1, 2)(random);
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random));
        Reported r;
        {
            KilledGame game({"--headless", "--autopilot", "--seed", std::to_string(trial + 1), "--frames",
                             "100000000", "--data-dir", data.Path()});
            ASSERT_TRUE(game.ReadUntilGameOvers(gameOvers, r, std::chrono::seconds(120))) << r.tail;
            game.KillAfter(delay, r);
        }
        const auto [savedCoins, savedBest] = SavedProfile(data.Path());
        EXPECT_GE(savedCoins, coins + r.committedCoins) << "banked coins were lost\n" << r.tail;
        EXPECT_GE(savedBest, std::max(best, r.committedBest)) << "the best score went back\n" << r.tail;
        coins = std::max(coins, savedCoins);
        best = std::max(best, savedBest);
    }
    EXPECT_GT(coins, 0) << "no game over banked anything";
}

}  // namespace
