/*
 * Checks the order in which UISliderInController releases notices. One notice shows at a time and
 * the rest wait until ReadyForNextSlide is called; the fixture records each shown payload through
 * OnSlideInShown. A stop flag holds back even the first notice.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/scene/Scene.h"
#include "game/ui/UISliderInController.h"

using namespace game;
using Type = UISliderInController::SlideInType;

namespace {

class UISliderInControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        slides = &scene.CreateObject("Slides").AddComponent<UISliderInController>();
        shownConnection =
            slides->OnSlideInShown.Add([this](const UISliderInController::SlideIn& s) { shown.push_back(s.payload); });
    }
    void TearDown() override {
        // Released before the scene is cleared, while the controller still exists.
        shownConnection.Reset();
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
    }
    engine::Scene scene;
    UISliderInController* slides = nullptr;
    engine::Connection shownConnection;
    std::vector<std::string> shown;
};

TEST_F(UISliderInControllerTest, NoticesShowOneAtATimeAndRepeatedErrorsCollapse) {
    slides->OnTaskCompleted("first");
    slides->OnNetErrorPickedUp();
    slides->OnNetErrorPickedUp();
    slides->QueueSlideIn(UISliderInController::SlideIn(Type::TopRunTip, std::string("a")));
    slides->QueueSlideIn(UISliderInController::SlideIn(Type::TopRunTip, std::string("b")));
    EXPECT_EQ(shown, (std::vector<std::string>{"first"}));
    // The notice on display is not in the queue: "first" has left it, the second error was dropped
    // as a repeat, and the error, "a" and "b" remain.
    EXPECT_EQ(slides->queue().size(), 3u) << "one Net Error., both different tips";
    for (int i = 0; i < 3; ++i) slides->ReadyForNextSlide();
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "Net Error.", "a", "b"}));
    // Ends "b" and leaves nothing waiting, so the next error is no longer a repeat and shows at
    // once.
    slides->ReadyForNextSlide();
    slides->OnNetErrorPickedUp();
    EXPECT_EQ(shown.back(), "Net Error.") << "shown again once the first copy has gone";
}

TEST_F(UISliderInControllerTest, StoppedQueueHoldsNoticesUntilReleased) {
    slides->SetStop(true);
    slides->OnAchieveCompleted("trophy");
    EXPECT_TRUE(shown.empty());
    // Lifting the stop shows the waiting notice by itself, with no call to ReadyForNextSlide.
    slides->SetStop(false);
    EXPECT_EQ(shown, (std::vector<std::string>{"trophy"}));
}

}  // namespace
