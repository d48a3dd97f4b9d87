// Game scenes set up one after another in one process, each started as the first was (the same seed, the
// same empty data folder, the same wall clock), play the same run: nothing a scene leaves behind changes
// what the next one draws, lays or hits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/profile/Utils.h"
#include "game/run/GameStats.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/FirstDifference.h"

namespace game {
namespace {

class SceneReplayTest : public testing::FrontScreenRunTest {
protected:
    /// A minute of autopilot play from the front screen after the tutorial: every log line of it and what
    /// the run came to.
    std::vector<std::string> Play() {
        std::vector<std::string> lines;
        const engine::Log::Sink before = engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
            lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(m));
        });
        PlayerInfo::Instance().SetTutorialCompleted(true);
        track->tutorial = false;
        engine::Input::SetSource(std::make_unique<Autopilot>(9));
        engine::WallClock::SetFixed(engine::WallClock::ParseLocal("2026-03-04T12:00:00"));
        Frames(3600);
        engine::Log::SetSink(before);
        const GameStats& s = GameStats::Instance();
        lines.push_back("meters " + std::to_string(s.meters) + ", score " + std::to_string(s.score()) + ", coins " +
                        std::to_string(s.coins()) + ", runner z " + std::to_string(runner->z));
        return lines;
    }
    /// Tears the scene down and sets a new one up as a new start of the program has it.
    void SetUpAgain() {
        TearDown();
        engine::Random::InitState(engine::Random::kProgramSeed);
        Utils::randomNumber = -1;
        dataDir.Empty();
        SetUp();
    }
};

TEST_F(SceneReplayTest, EachNewSceneReplaysTheFirstRunLineForLine) {
    const std::vector<std::string> first = Play();
    ASSERT_GT(first.size(), 10u) << "the run logged almost nothing";
    for (int scene = 2; scene <= 3; ++scene) {
        SetUpAgain();
        EXPECT_EQ(tests::FirstDifference(first, Play()), "") << "scene " << scene << " parts from the first";
    }
}

}  // namespace
}  // namespace game
