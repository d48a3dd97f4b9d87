// The debug overlay's button to the animation test tools on the game scene's runner.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/AnimationTestTools.h"
#include "game/ui/AnimationToolsOverlay.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/ScriptedDebugGui.h"

namespace game {
namespace {

// Runs the overlay against a scripted debug GUI that records the buttons drawn and presses those
// named in click, so the tools are opened and closed without real input.
class AnimationToolsOverlayTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto owned = std::make_unique<tests::ScriptedDebugGui>();
        gui = owned.get();
        // Ownership moves to DebugGui here; gui only observes and is valid until TearDown installs
        // null.
        engine::DebugGui::Install(std::move(owned));
    }
    void TearDown() override {
        engine::DebugGui::Install(nullptr);
        GameSceneTest::TearDown();
    }
    tests::ScriptedDebugGui* gui = nullptr;
};

TEST_F(AnimationToolsOverlayTest, ItsButtonPutsTheToolsOnTheRunnerAndTakesThemAway) {
    Frames(2);
    engine::Animation* runner = AnimationToolsOverlay::RunnerAnimation();
    ASSERT_NE(runner, nullptr);
    auto& overlay = scene.CreateObject("Overlay").AddComponent<AnimationToolsOverlay>();
    // Called directly, so the overlay draws once without a whole frame running.
    overlay.LateUpdate();
    EXPECT_EQ(gui->buttons, std::vector<std::string>{"Animation tools"});
    EXPECT_EQ(runner->gameObject().GetComponent<CheckAnimation>(), nullptr) << "nothing made before it is asked for";

    gui->click = {"Animation tools"};
    overlay.LateUpdate();
    auto* check = runner->gameObject().GetComponent<CheckAnimation>();
    auto* buttons = runner->gameObject().GetComponent<TestAnimation>();
    ASSERT_NE(check, nullptr);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(check->animation, runner);
    EXPECT_NE(buttons->topMenu, nullptr);
    EXPECT_NE(buttons->_other, nullptr) << "the guard's clips";
    // Drops the names recorded so far, so StartPlay below must come from the frame that follows.
    gui->NewPass();
    Frames(1);
    EXPECT_TRUE(std::count(gui->buttons.begin(), gui->buttons.end(), "StartPlay")) << "the checker draws";
    EXPECT_TRUE(std::count(gui->buttons.begin(), gui->buttons.end(), "RandomContinue"));

    // The label carries the state, so a click has to name the button as it currently reads.
    gui->click = {"Blend test: off"};
    overlay.LateUpdate();
    EXPECT_NE(runner->gameObject().GetComponent<test>(), nullptr);
    gui->click = {"Close animation tools"};
    overlay.LateUpdate();
    EXPECT_FALSE(check->enabled());
    EXPECT_FALSE(overlay.blendOn());
    // The blend component is looked for only after a further frame, whereas the checker stays on
    // the runner and is merely disabled, which is enough to stop it drawing.
    Frames(1);
    EXPECT_EQ(runner->gameObject().GetComponent<test>(), nullptr) << "the scratch goes with the tools";
    gui->NewPass();
    Frames(1);
    EXPECT_FALSE(std::count(gui->buttons.begin(), gui->buttons.end(), "StartPlay"));
}

}  // namespace
}  // namespace game
