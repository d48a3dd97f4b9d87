#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/Achievements.h"
#include "tests/support/KillWhileSaving.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// Saves progress n, n + 1, ... (and the claim that goes with it) until killed, reporting each finished save.
[[noreturn]] void SaveForever(long long n, int fd) {
    for (;; ++n) {
        Achievements::achievementArray[0]->currentGoal = static_cast<float>(n);
        Achievements::achievementArray[1]->complete = n % 2 == 0 ? 2 : 1;
        if (!Achievements::SaveFile()) ::_exit(3);
        if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

// A kill at any moment of a save leaves the achievements file holding the last finished save or the one
// being written, whole: never a lost file (remade from the catalogue, so a claimed reward could be claimed
// again) and never a mix.
TEST(AchievementsCrashTest, KilledWhileSavingKeepsOneOfTheLastTwoStates) {
    tests::TempDir data, content;
    engine::Files::SetDataFolder(data.Path());
    engine::Resources::SetContentRoot(content.Path());
    const auto quote = [](const std::string& json) { return QelmoJson::Serialize(JsonValue(json)); };
    engine::Resources::AddText("Text/Task/Achievements",
                               "{\"Run\":" + quote(R"({"type":"Fans","goal":1000000})") +
                                   ",\"Claim\":" + quote(R"({"type":"king","goal":5,"currentGoal":5,"complete":1})") + "}");
    ASSERT_TRUE(Achievements::CreatFile());
    std::mt19937 random(99);
    long long next = 0, finished = -1;
    for (int round = 0; round < 40; ++round) {
        finished = tests::KillWhileSaving([&](int fd) { SaveForever(next, fd); }, random, round, finished);
        if (::testing::Test::HasFailure()) break;
        ASSERT_TRUE(Achievements::LoadFileAndroid()) << "round " << round;
        const auto loaded = static_cast<long long>(Achievements::achievementArray[0]->currentGoal);
        ASSERT_TRUE(loaded == finished || loaded == finished + 1) << "round " << round << ": " << loaded;
        EXPECT_EQ(Achievements::achievementArray[1]->complete, loaded % 2 == 0 ? 2 : 1) << "one save, whole";
        next = loaded + 1;
        finished = loaded;
    }
    Achievements::achievementArray.clear();
    Achievements::achievementIds.clear();
    engine::Resources::ClearOverrides();
    engine::Resources::SetContentRoot("");
    engine::Files::SetDataFolder("");
}

}  // namespace
