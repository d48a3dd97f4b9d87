#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "tests/support/FilePermissions.h"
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

class ProfileCrashTest : public ProfileTest {
protected:
    // Rounds of a save killed at a random moment, each followed by a load that must give the last finished
    // save or the one being written, never an older one and never a new profile.
    static void KillAndLoad(std::uint32_t seed, int rounds) {
        std::mt19937 random(seed);
        long long next = 1;
        long long finished = 0;
        for (int round = 0; round < rounds; ++round) {
            finished = tests::KillWhileSaving([&](int fd) { SaveForever(next, fd); }, random, round, finished);
            if (::testing::Test::HasFailure()) return;

            PlayerInfo loaded;
            ASSERT_TRUE(loaded.lastLoad().fromSave) << "round " << round << ": a new profile was made";
            ASSERT_EQ(loaded.lastLoad().filesMovedAside, 0) << "round " << round;
            const long long coins = loaded.amountOfCoins();
            ASSERT_TRUE(coins == finished || coins == finished + 1)
                << "round " << round << ": loaded " << coins << ", last finished " << finished;
            ASSERT_EQ(loaded.amountOfKeys(), 78);
            next = coins + 1;
            finished = coins;
        }
    }
};

TEST_F(ProfileCrashTest, KilledWhileSavingLoadsOneOfTheLastTwoSavedStates) { KillAndLoad(90210, 200); }

// The same with a copy that cannot be opened in slot 2 and a bare file too large for any profile beside
// the slots: saves go round the one, loads pass over both, and neither is ever moved or written.
TEST_F(ProfileCrashTest, KilledWhileSavingBesideCopiesThatCannotBeReadLosesNothing) {
    const std::string locked = SavePath() + ".2";
    ASSERT_TRUE(engine::Files::WriteAll(locked, "a copy of another day"));
    ASSERT_TRUE(engine::Files::WriteAll(SavePath(), ""));
    ASSERT_EQ(::truncate(SavePath().c_str(), 4LL << 40), 0);
    tests::FilePermissionsApply permissions;
    ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(locked));

    KillAndLoad(1312, 60);
    EXPECT_EQ(engine::Files::FileSize(SavePath()), std::uint64_t{4} << 40);
    ASSERT_EQ(::chmod(locked.c_str(), 0600), 0);
    EXPECT_EQ(engine::Files::ReadAll(locked), "a copy of another day");
}

}  // namespace
}  // namespace game::testing
