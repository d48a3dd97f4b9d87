/*
 * Feeds progress reports to the achievements manager and checks what happens to the records, the
 * notice queue and the completed badge. A report travels from DidAchivements to the records of the
 * reported type in the static array, and a record that reaches its aim queues a notice on the
 * slide controller of the current scene. Weekly tasks take a separate path, through two hooks that
 * supply the task list and announce changes. The manager is a shared instance and the array and
 * hooks are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"
#include "tests/support/TempDir.h"
#include "engine/scene/Scene.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/NotificationSystem.h"
#include "game/ui/UISliderInController.h"

using namespace game;

namespace {

class AchievesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        slides = &scene.CreateObject("Slides").AddComponent<UISliderInController>();
        slides->SetStop(true);  // keep every notice in the queue where the test can see it
        Achievements::achievementArray.clear();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        Achievements::achievementArray.clear();
        // A test wires these hooks to lambdas that capture its locals by reference, so leaving
        // them set would let a later report reach variables that no longer exist.
        AchievesManager::currentWeeklyTasks = nullptr;
        AchievesManager::weeklyTasksChanged = nullptr;
        engine::Services::Reset();
    }
    // Puts a record straight into the static array, past any file. The description carries the
    // record's position, so the payload "done 1" in the queue points at the second record. The
    // returned handle shares the object in the array, which lets a test read progress after a
    // report without looking it up again.
    Achievements::Record Add(AchieveType type, float aim, float progress, bool singleRun, int complete = 0) {
        auto r = std::make_shared<Achieves>();
        r->type = type;
        r->aim = aim;
        r->currentGoal = progress;
        r->singleRun = singleRun;
        r->complete = complete;
        r->achieveDes = "done " + std::to_string(Achievements::achievementArray.size());
        Achievements::achievementArray.push_back(r);
        return r;
    }
    engine::Scene scene;
    UISliderInController* slides = nullptr;
};

TEST_F(AchievesManagerTest, SingleRunKeepsTheBestReportCumulativeAdds) {
    auto best = Add(AchieveType::Marathoner, 400, 300, true);
    auto sum = Add(AchieveType::Marathoner, 400, 300, false);
    // A report of 50 is below the best of 300, so the single-run record stays put, while the
    // cumulative one goes to 300 + 50 = 350. Both remain under 400, so neither completes.
    AchievesManager::Instance().DidAchivements(AchieveType::Marathoner, 50);
    EXPECT_EQ(best->currentGoal, 300.0f);
    EXPECT_EQ(sum->currentGoal, 350.0f);
    EXPECT_EQ(best->complete + sum->complete, 0);
    EXPECT_TRUE(slides->queue().empty());
}

TEST_F(AchievesManagerTest, ReachingTheAimCompletesOnceWithANoticeAndTheBadge) {
    auto best = Add(AchieveType::knight, 400, 300, true);
    auto sum = Add(AchieveType::knight, 400, 390, false);
    auto other = Add(AchieveType::king, 1, 0, false);
    auto claimed = Add(AchieveType::knight, 10, 10, false, 2);
    AchievesManager& m = AchievesManager::Instance();
    // The single-run record takes the larger of 300 and 500, and the cumulative one reaches 390 +
    // 500 = 890; both are cut to the aim of 400. The king record is of another type and is passed
    // over.
    m.DidAchivements(AchieveType::knight, 500);
    EXPECT_EQ(best->currentGoal, 400.0f) << "progress stops at the aim";
    EXPECT_EQ(best->complete, 1);
    EXPECT_EQ(sum->currentGoal, 400.0f);
    EXPECT_EQ(sum->complete, 1);
    EXPECT_EQ(other->complete, 0);
    EXPECT_EQ(claimed->currentGoal, 10.0f) << "a claimed record ignores reports";
    ASSERT_EQ(slides->queue().size(), 2u);
    EXPECT_EQ(slides->queue()[0].type, UISliderInController::SlideInType::AchieveTip);
    EXPECT_EQ(slides->queue()[0].payload, "done 0");
    EXPECT_TRUE(NotificationSystem::Instance().AchieveCompleted());

    // Both knight records below the claimed one now have complete at 1, so a repeated report must
    // not queue their notices again.
    m.DidAchivements(AchieveType::knight, 500);
    EXPECT_EQ(slides->queue().size(), 2u) << "a completed record is not advanced again";
}

// A report for several types at once must do what one report per type, in the order named, does: the same
// records advanced, the rows redrawn and the notices queued in the same order, with the types' records
// interleaved in the catalogue and a type named twice.
TEST_F(AchievesManagerTest, OneReportForSeveralTypesActsAsOneReportPerTypeInTurn) {
    struct Row {
        AchieveType type;
        float aim, progress;
        bool singleRun;
        int complete;
    };
    // Positions matter, because the notices expected at the end name them. Record 4 is already
    // claimed and record 7 already complete, so neither may move, and record 3 has an aim of 500
    // that a report of 120 cannot reach.
    const std::vector<Row> rows = {
        {AchieveType::Sprinter, 100, 0, true, 0},      {AchieveType::NoviceRunner, 50, 0, true, 0},
        {AchieveType::king, 1, 0, false, 0},           {AchieveType::Sprinter, 500, 0, true, 0},
        {AchieveType::NoviceRunner, 80, 0, false, 2},  {AchieveType::Marathoner, 120, 100, false, 0},
        {AchieveType::NoviceRunner, 300, 200, false, 0}, {AchieveType::Sprinter, 90, 95, true, 1},
    };
    // NoviceRunner comes first and last: its second turn finds its records finished and must add
    // nothing, whichever way the report is made.
    const std::vector<AchieveType> types = {AchieveType::NoviceRunner, AchieveType::Marathoner, AchieveType::Sprinter,
                                            AchieveType::NoviceRunner};
    // Holds everything a report can be seen to do: the rows redrawn in order, the notices in
    // order, and the final progress and state of each record.
    struct Outcome {
        std::vector<std::size_t> redrawn;
        std::vector<std::string> notices;
        std::vector<std::pair<float, int>> records;
    };
    // Rebuilds the same records and sends the same reports, either in one call or one call per
    // type. The slide queue is not emptied between the two runs, so each run remembers the queue's
    // length at its start and collects the notices after that point.
    auto run = [&](bool together) {
        Achievements::achievementArray.clear();
        const std::size_t queued = slides->queue().size();
        for (const Row& r : rows) Add(r.type, r.aim, r.progress, r.singleRun, r.complete);
        AchievesManager& m = AchievesManager::Instance();
        Outcome out;
        auto listener = m.onAchievementUpdated.Add([&](std::size_t i) { out.redrawn.push_back(i); });
        if (together) {
            m.DidAchivements({types[0], types[1], types[2], types[3]}, 120);
        } else {
            for (AchieveType t : types) m.DidAchivements(t, 120);
        }
        for (std::size_t i = queued; i < slides->queue().size(); ++i) out.notices.push_back(slides->queue()[i].payload);
        for (const auto& r : Achievements::achievementArray) out.records.push_back({r->currentGoal, r->complete});
        return out;
    };
    const Outcome apart = run(false), together = run(true);
    EXPECT_EQ(together.redrawn, apart.redrawn);
    EXPECT_EQ(together.notices, apart.notices);
    EXPECT_EQ(together.records, apart.records);
    // NoviceRunner finishes record 1 (120 of 50) and record 6 (200 + 120 of 300), Marathoner
    // finishes record 5 (100 + 120 of 120), and Sprinter finishes record 0 (120 of 100). The order
    // follows the types as named, then the array within a type.
    EXPECT_EQ(apart.notices, (std::vector<std::string>{"done 1", "done 6", "done 5", "done 0"}));
}

// The achievements screen loads the file again when it opens: what is reported after that is what the
// next save writes, so it is never lost.
TEST_F(AchievesManagerTest, ProgressAfterTheFileIsLoadedAgainIsSaved) {
    tests::TempDir data, content;
    engine::Files::SetDataFolder(data.Path());
    engine::Resources::SetContentRoot(content.Path());
    engine::Resources::AddText("Text/Task/Achievements",
                               "{\"Fan\":" + QelmoJson::Serialize(JsonValue(R"({"type":"Fans","goal":5})")) + "}");
    ASSERT_TRUE(Achievements::CreatFile());
    AchievesManager& m = AchievesManager::Instance();
    m.DidAchivements(AchieveType::Fans, 1);
    ASSERT_TRUE(Achievements::SaveFile());
    ASSERT_TRUE(Achievements::LoadFileAndroid());  // the screen opens
    // The load has put new records in place of the old. A manager that kept hold of records from
    // before it would add this 1 to an object that is no longer saved, and the final load would
    // show 1 instead of 2.
    m.DidAchivements(AchieveType::Fans, 1);
    ASSERT_TRUE(Achievements::SaveFile());
    ASSERT_TRUE(Achievements::LoadFileAndroid());
    EXPECT_EQ(Achievements::achievementArray[0]->currentGoal, 2.0f);
    engine::Resources::ClearOverrides();
    engine::Resources::SetContentRoot("");
    engine::Files::SetDataFolder("");
}

TEST_F(AchievesManagerTest, WeeklyTasksFollowTheSameRulesWithoutNotice) {
    std::vector<Achieves> weekly(2);
    weekly[0].type = AchieveType::OpenBox1;
    weekly[0].aim = 2;
    weekly[1].type = AchieveType::OpenBox2;
    weekly[1].aim = 5;
    // The manager gets a pointer to the test's own vector and changes the tasks in place, so
    // progress can be read from weekly directly.
    AchievesManager::currentWeeklyTasks = [&] { return &weekly; };
    int changes = 0;
    AchievesManager::weeklyTasksChanged = [&] { ++changes; };
    AchievesManager& m = AchievesManager::Instance();
    // With an aim of 2, the first report leaves the task at 1 and the second completes it. Each
    // changes the task, so each calls the change hook once.
    m.DidWeeklyTasks(AchieveType::OpenBox1, 1);
    EXPECT_EQ(changes, 1) << "the profile is told, so that it saves the progress";
    m.DidWeeklyTasks(AchieveType::OpenBox1, 1);
    EXPECT_EQ(weekly[0].complete, 1);
    EXPECT_EQ(weekly[1].currentGoal, 0.0f);
    EXPECT_TRUE(slides->queue().empty());
    // The first of these hits a task that is already complete, and the second names a type that no
    // task has; neither may call the change hook.
    m.DidWeeklyTasks(AchieveType::OpenBox1, 1);
    m.DidWeeklyTasks(AchieveType::Scores1, 1);
    EXPECT_EQ(changes, 2) << "a report that changes nothing leaves the profile clean";
}

}  // namespace
