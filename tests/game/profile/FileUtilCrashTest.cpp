#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "game/profile/FileUtil.h"
#include "tests/support/KillWhileSaving.h"
#include "tests/support/TempDir.h"

using game::FileUtil;

namespace {

constexpr std::string_view kSalt = "crash test salt";

// A payload of a few KB that names its save number; a copy mixed from two saves would not verify.
std::string Payload(long long n) {
    std::string payload = "save=" + std::to_string(n) + ";";
    std::mt19937 filler(static_cast<unsigned>(n));
    while (payload.size() < 4096) payload += static_cast<char>('a' + filler() % 26);
    return payload;
}

long long SaveNumber(const std::string& payload) {
    EXPECT_EQ(payload.rfind("save=", 0), 0u);
    const long long n = std::stoll(payload.substr(5));
    EXPECT_EQ(payload, Payload(n));
    return n;
}

// Saves n, n + 1, ... until killed, reporting each finished save on fd.
[[noreturn]] void SaveForever(const std::string& path, long long n, int fd) {
    for (;; ++n) {
        try {
            FileUtil::Save(path, Payload(n), kSalt, 0, -1, 1, 5);
        } catch (...) {
            ::_exit(3);
        }
        if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

// A process killed at any moment of a save leaves the store holding the last finished save or the one it
// was writing, never an older one and never nothing.
TEST(FileUtilCrashTest, KilledWhileSavingLoadsOneOfTheLastTwoStates) {
    tests::TempDir dir;
    const std::string path = dir / "playerdata";
    std::mt19937 random(4711);
    long long next = 0;       // what the next child saves first
    long long finished = -1;  // the last save reported finished
    int killedMidSave = 0;
    for (int round = 0; round < 200; ++round) {
        finished = tests::KillWhileSaving([&](int fd) { SaveForever(path, next, fd); }, random, round, finished);
        if (::testing::Test::HasFailure()) return;

        const long long loaded = SaveNumber(FileUtil::Load(path, kSalt));
        ASSERT_TRUE(loaded == finished || loaded == finished + 1)
            << "round " << round << ": loaded save " << loaded << ", last finished " << finished;
        killedMidSave += loaded == finished + 1 ? 1 : 0;
        next = loaded + 1;
        finished = loaded;
    }
    // Not a requirement: how often the save being killed had already written a copy.
    RecordProperty("killedAfterFirstCopy", killedMidSave);
    RecordProperty("saves", static_cast<int>(next));
}

}  // namespace
