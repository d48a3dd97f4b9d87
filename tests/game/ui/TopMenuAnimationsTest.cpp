/*
 * Drives a TopMenuAnimations component through simulated frames and checks which idle clips it
 * chooses and when they leave the runner's Animation. The fixture wires the two components
 * together; a test first fills idelRummages through Clips, then starts the animations, then
 * advances frames. Picks depends on that order, since it reads the selected clip at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/ui/TopMenuAnimations.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class TopMenuAnimationsTest : public tests::EngineTest {
protected:
    TopMenuAnimationsTest() {
        player = &scene.CreateObject("runner").AddComponent<engine::Animation>();
        menu = &scene.CreateObject("menu").AddComponent<TopMenuAnimations>();
        menu->Self = player;
    }
    void Clips(std::vector<std::string> names) {
        for (const std::string& n : names) {
            auto c = std::make_shared<engine::AnimationClip>(n);
            c->SetLength(0.25f);
            menu->idelRummages.push_back(c);
        }
    }
    /// The names of the clips picked over `frames` frames, one per pick.
    std::vector<std::string> Picks(int frames) {
        // The clip chosen by the start is the first entry, so selectClip must already be set when
        // this is called.
        std::vector<std::string> picks{menu->selectClip->name};
        for (int i = 0; i < frames; ++i) {
            auto before = menu->selectClip;
            Frame();
            // A pick shows as a changed pointer between two frames; frames with no selected clip
            // add nothing.
            if (menu->selectClip && menu->selectClip != before) picks.push_back(menu->selectClip->name);
        }
        return picks;
    }

    engine::Animation* player = nullptr;
    TopMenuAnimations* menu = nullptr;
};

TEST_F(TopMenuAnimationsTest, NeverTheSameRummageTwiceInARow) {
    Clips({"a", "b", "c"});
    menu->StartPlayIdleRummagesAnimation();
    const auto picks = Picks(600);
    ASSERT_GT(picks.size(), 30u);
    std::set<std::string> pairs;
    for (std::size_t i = 1; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]);
        pairs.insert(picks[i - 1] + picks[i]);
    }
    // Three clips give 3 x 2 = 6 ordered pairs; "ab" and "ba" count separately.
    EXPECT_EQ(pairs.size(), 6u) << "every clip follows every other";
    EXPECT_TRUE(player->IsPlaying(menu->selectClip->name));
}

TEST_F(TopMenuAnimationsTest, TwoRummagesAlternate) {
    Clips({"a", "b"});
    menu->StartPlayIdleRummagesAnimation();
    const auto picks = Picks(200);
    // With two clips and no repeats the order must be a, b, a, b, so each pick equals the one two
    // places back.
    for (std::size_t i = 2; i < picks.size(); ++i) EXPECT_EQ(picks[i], picks[i - 2]);
}

TEST_F(TopMenuAnimationsTest, AStopTakesTheRummagesOffTheRunnerWithinTwoFrames) {
    Clips({"a", "b", "c"});
    menu->StartPlayIdleRummagesAnimation();
    EXPECT_EQ(player->GetClipCount(), 3);
    Frame(5);
    menu->StopPlayIdleRummagesAnimation();
    // The clips need not be gone on return from the stop, hence the two frames before the checks.
    Frame(2);
    EXPECT_FALSE(menu->enabled());
    EXPECT_EQ(player->GetClipCount(), 0);
    EXPECT_EQ(menu->selectClip, nullptr);
    // The next menu starts them again.
    menu->StartPlayIdleRummagesAnimation();
    EXPECT_TRUE(menu->enabled());
    EXPECT_EQ(player->GetClipCount(), 3);
}

TEST_F(TopMenuAnimationsTest, ASingleRummagePlaysAgain) {
    Clips({"a"});
    menu->StartPlayIdleRummagesAnimation();
    Frame(100);
    EXPECT_TRUE(player->IsPlaying("a")) << "a clip four times shorter than that wait is started again";
}

}  // namespace
}  // namespace game
