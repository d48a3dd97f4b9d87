// Starts of the whole game in one process (boot scene, loading screen, game scene, autopilot runs), each
// with the same options on an empty data folder and a fixed wall clock, play the same game line for line:
// nothing an earlier start leaves behind (the frame clock, the loading flag, the messages said once per
// start) changes the next.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/app/StopSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/net/HttpClient.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/profile/GameMain.h"
#include "game/profile/LoadScene.h"
#include "game/profile/Utils.h"
#include "game/progression/Achievements.h"
#include "game/progression/TasksData.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FirstDifference.h"
#include "tests/support/TempDir.h"

namespace game::testing {
namespace {

class GameMainReplayTest : public tests::EngineTest {
protected:
    GameMainReplayTest() {
        sigaction(SIGINT, nullptr, &interrupt_);
        sigaction(SIGTERM, nullptr, &terminate_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }
    ~GameMainReplayTest() override {
        // What a start sets up for the rest of the process goes again: signals, log file, clock, catalogues.
        sigaction(SIGINT, &interrupt_, nullptr);
        sigaction(SIGTERM, &terminate_, nullptr);
        engine::StopSignals::Reset();
        engine::Log::SetConsoleLevel(engine::LogLevel::Log);
        engine::Log::OpenFile("");
        engine::WallClock::SetFixed(std::nullopt);
        engine::WallClock::StartAt(std::nullopt);
        engine::HttpClient::Install(nullptr);
        engine::AdNetwork::Install(nullptr);
        LoadScene::finished = false;
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
        Achievements::weeklyTasks.clear();
        DoubleSkillData::_doubleSkills.clear();
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        ResetProfileState();
        engine::Files::SetDataFolder({});
    }

    /// One start of the game as `lanerunner --headless --autopilot --seed 9 --frames 5000` on an empty data
    /// folder: every log line it writes and its closing summary.
    std::vector<std::string> Start(std::string_view clock = "2026-03-04T12:00:00") {
        data.Empty();
        engine::Services::Reset();
        engine::Input::Reset();
        engine::Random::InitState(engine::Random::kProgramSeed);
        Utils::randomNumber = -1;
        // The daily features and the times in the log read the wall clock: it is held.
        engine::WallClock::SetFixed(engine::WallClock::ParseLocal(clock));
        LaunchOptions o;
        o.headless = true;
        o.autopilot = true;
        o.seed = 2;  // dies within the frames: the replay reaches a game over and a second run
        o.seedGiven = true;
        o.frames = 5000;
        o.dataDir = data.Path();
        std::vector<std::string> lines;
        const engine::Log::Sink before = engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
            lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(m));
        });
        ::testing::internal::CaptureStdout();
        const int code = RunGame(o);
        lines.push_back(::testing::internal::GetCapturedStdout());
        engine::Log::SetSink(before);
        EXPECT_EQ(code, 0);
        return lines;
    }

    tests::TempDir data;

private:
    struct sigaction interrupt_ {};
    struct sigaction terminate_ {};
};

TEST_F(GameMainReplayTest, ASecondAndAThirdStartInOneProcessPlayTheFirstLineForLine) {
    const std::vector<std::string> first = Start();
    ASSERT_NE(first.back().find("deaths 1"), std::string::npos)
        << "the first start reaches no game over: " << first.back();
    for (int start = 2; start <= 3; ++start) {
        EXPECT_EQ(tests::FirstDifference(first, Start()), "") << "start " << start << " parts from the first";
    }
}

TEST_F(GameMainReplayTest, AStartGivenASeedDrawsItsWeeklyTasksAndPrizesFromItWhateverTheClock) {
    // The draws a player's game takes from the clock: what they drew, without the times the lines carry.
    const auto draws = [](const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            if (line.find("Weekly tasks drawn") != std::string::npos) kept.push_back(line);
            if (const auto at = line.find("Celebration: paid"); at != std::string::npos)
                kept.push_back(line.substr(at, line.find(',', line.find(',', at) + 1) - at));
        }
        return kept;
    };
    const std::vector<std::string> morning = draws(Start("2026-03-04T08:00:01"));
    ASSERT_FALSE(morning.empty()) << "the start draws nothing";
    EXPECT_EQ(tests::FirstDifference(morning, draws(Start("2026-03-04T19:33:47"))), "");
}

}  // namespace
}  // namespace game::testing
