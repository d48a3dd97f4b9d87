// The slide-in notices on the real views of the interface: their order and timing, the queue's bound,
// the task-set notice's multiplier, the letters background, and a notice that comes before a view's
// first frame.
#include <gtest/gtest.h>

#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksData.h"
#include "game/ui/UISlideInTaskSetHelper.h"
#include "game/ui/UISlideInViews.h"
#include "game/ui/UISliderInController.h"
#include "engine/ui/UILabel.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using Type = UISliderInController::SlideInType;

class SlideInViewsTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        // Before the interface: the task manager takes its sets once.
        TasksData::LoadFiles();
        InterfaceTest::SetUp();
        slides = UISliderInController::Instance();
        ASSERT_NE(slides, nullptr);
        Frames(25);  // past the views' preloading
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        TasksData::taskTemplates.clear();
    }
    UISliderInController* slides = nullptr;
};

TEST_F(SlideInViewsTest, NoticesComeInTheirOrderFourSecondsApart) {
    for (const char* text : {"one", "two", "three"}) slides->OnTaskCompleted(text);
    UISlideInTaskHelper& view = *slides->taskHelperSlide;
    std::vector<std::pair<std::string, int>> shown;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        const std::string text = view.gameObject().activeSelf() ? view.line1->textValue() : "";
        if (!text.empty() && (shown.empty() || shown.back().first != text)) shown.emplace_back(text, frame);
        Frames(1);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "one");
    EXPECT_EQ(shown[2].first, "three");
    EXPECT_NEAR(shown[1].second - shown[0].second, 240, 2) << "3 s on screen and 1 s going out";
    EXPECT_NEAR(shown[2].second - shown[1].second, 240, 2);
    EXPECT_FALSE(slides->slideInActive());
}

TEST_F(SlideInViewsTest, AtMostTwentyNoticesWaitAndTheOldestWaitingOneGives) {
    tests::LogCapture log;
    for (int i = 0; i < 25; ++i) slides->QueueSlideIn(UISliderInController::SlideIn(Type::AchieveTip, std::to_string(i)));
    EXPECT_EQ(slides->queue().size(), UISliderInController::kMaxQueued);
    EXPECT_EQ(slides->current()->payload, "0") << "the one on screen stays";
    EXPECT_EQ(slides->queue().front().payload, "5");
    EXPECT_EQ(slides->queue().back().payload, "24") << "the newest always gets in";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the oldest waiting one is dropped"), 4);
}

// Three sets completed at once, taking the multiplier to 9 below the storyline's end: the first notice
// shows x7, as two more wait.
TEST_F(SlideInViewsTest, ATaskSetNoticeCountsUpThroughTheSetsStillWaiting) {
    UISlideInTaskSetHelper& view = *slides->taskSetHelperSlide;
    PlayerInfo::Instance().InitCurrentTaskSet(8, 3, true);
    slides->SetStop(true);
    for (int i = 0; i < 3; ++i) slides->QueueSlideIn(UISliderInController::SlideIn(Type::TaskSet));
    slides->SetStop(false);
    EXPECT_EQ(view.lineReward->textValue(), "x7");
    EXPECT_EQ(view.line1->textValue(), "Task Set\ncomplete");
}

TEST_F(SlideInViewsTest, TheLettersBackgroundHugsItsLabelButNeverNarrowerThan155) {
    struct Case {
        int label, want;
    };
    for (const Case& c : {Case{100, 155}, Case{132, 155}, Case{133, 155}, Case{140, 162}})
        EXPECT_EQ(UISlideInLettersHelper::BackgroundWidth(c.label), c.want) << c.label;
}

// A notice set up on a view before the view's first frame keeps it: the view's start-up step must not
// hide it, or the queue would wait for ever for a cycle that never ends.
TEST(SlideInViewFirstFrame, ANoticeBeforeTheFirstFrameStillRunsItsCycle) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::Time::Reset();
    engine::Time::SetFixedStep(true);
    UISliderInController& controller = scene.CreateObject("Slides").AddComponent<UISliderInController>();
    engine::Application app(scene);
    app.RunFrame();  // the controller has started (and preloaded nothing)
    engine::GameObject& o = scene.CreateObject("Task");
    UISlideInTaskHelper& view = o.AddComponent<UISlideInTaskHelper>();
    controller.taskHelperSlide = &view;
    controller.OnTaskCompleted("early");
    for (int i = 0; i < 300; ++i) app.RunFrame();
    EXPECT_FALSE(controller.slideInActive()) << "the cycle ended";
    EXPECT_FALSE(o.activeSelf());
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
