#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "tests/support/KillWhileSaving.h"

#include "tests/game/profile/PopulatedProfile.h"
#include "tests/game/profile/ProfileTest.h"

namespace game::testing {
namespace {

// Saves the profile with coins n, n + 1, ... until killed, reporting each finished save on fd.
[[noreturn]] void SaveForever(long long n, int fd) {
    PlayerInfo profile{PlayerInfo::NoLoad{}};
    PopulateProfile(profile);
    for (;; ++n) {
        profile.SetAmountOfCoins(static_cast<int>(n));
        profile.Save();
        if (profile.dirty()) ::_exit(3);
        if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

using ProfileCrashTest = ProfileTest;

// A process killed at any moment of a save leaves a profile that loads as the last finished save or the
// one being written, never an older one and never a new profile.
TEST_F(ProfileCrashTest, KilledWhileSavingLoadsOneOfTheLastTwoSavedStates) {
    std::mt19937 random(90210);
    long long next = 1;
    long long finished = 0;
    for (int round = 0; round < 200; ++round) {
        finished = tests::KillWhileSaving([&](int fd) { SaveForever(next, fd); }, random, round, finished);
        if (::testing::Test::HasFailure()) return;

        PlayerInfo loaded;
        ASSERT_TRUE(loaded.lastLoad().fromSave) << "round " << round << ": a new profile was made";
        const long long coins = loaded.amountOfCoins();
        ASSERT_TRUE(coins == finished || coins == finished + 1)
            << "round " << round << ": loaded " << coins << ", last finished " << finished;
        ASSERT_EQ(loaded.amountOfKeys(), 78);
        next = coins + 1;
        finished = coins;
    }
}

}  // namespace
}  // namespace game::testing
