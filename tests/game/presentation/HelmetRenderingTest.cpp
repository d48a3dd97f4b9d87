/*
 * Binds a board's animation clips to a runner and a board and checks the resulting table of clip
 * names. For each category the clips may come from an ability list, the board's own pairs or the
 * fallback, and the table shows which source won. Clips are told apart by name alone, so each
 * source uses its own names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/HelmetRendering.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using A = Helmet::HelmAbility;

std::shared_ptr<engine::AnimationClip> C(const char* name) { return std::make_shared<engine::AnimationClip>(name); }

// Makes a list with a single roll pair that has a runner clip and no board clip, so the name in
// the table's ROLL tells which list was chosen.
HelmetRendering::AbilityAnimationList Rolls(A ability, bool priority, const char* roll) {
    HelmetRendering::AbilityAnimationList l;
    l.ability = ability;
    l.priority = priority;
    l.rollAnimations = {{C(roll), nullptr}};
    return l;
}

class HelmetRenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        runner = &scene.CreateObject("runner").AddComponent<engine::Animation>();
        board = &scene.CreateObject("board").AddComponent<engine::Animation>();
        rendering = &scene.CreateObject("rendering").AddComponent<HelmetRendering>();
        // In each pair the first clip is the runner's and the second the board's; the second may
        // be null.
        fallback.runAnimations = {{C("h_run"), C("h_run")}};
        fallback.rollAnimations = {{C("h_roll"), nullptr}};
        fallback.jumpAnimations = {{C("h_jump"), C("h_jump")}};
        fallback.hangtimeAnimations = {{C("h_hang"), nullptr}};
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    void Bind(const std::vector<A>& abilities) {
        // The added names and the table are fixture members, so a second call in the same test
        // starts from what the first one left.
        rendering->Initialize(*runner, board, fallback, added, abilities, table);
    }

    engine::Scene scene;
    engine::Animation* runner = nullptr;
    engine::Animation* board = nullptr;
    HelmetRendering* rendering = nullptr;
    HelmetRendering::AbilityAnimationList fallback;
    std::vector<std::string> added;
    CharacterRendering::Animations table;
};

TEST_F(HelmetRenderingTest, TheAbilityListIsChosenByTheWalkOfTheLists) {
    struct Case {
        std::vector<HelmetRendering::AbilityAnimationList> lists;
        std::vector<A> abilities;
        const char* roll;
    };
    // In these cases the last list settles the result: a matching ability or None is taken, while
    // one that does not match leads to the fallback, even when an earlier list matched, as with
    // Glider followed by Speed.
    const std::vector<Case> cases{
        {{Rolls(A::None, false, "none"), Rolls(A::Glider, true, "glider")}, {A::Glider}, "glider"},
        {{Rolls(A::Glider, true, "glider"), Rolls(A::None, false, "none")}, {A::Glider}, "none"},
        {{Rolls(A::Glider, false, "glider"), Rolls(A::Speed, false, "speed")}, {A::Glider}, "h_roll"},
        {{Rolls(A::Glider, false, "glider")}, {A::Glider}, "glider"},
        {{Rolls(A::Glider, true, "glider")}, {A::Jumper}, "h_roll"},
        {{}, {A::Glider}, "h_roll"},
    };
    for (const Case& c : cases) {
        rendering->abilityAnimationLists = c.lists;
        Bind(c.abilities);
        EXPECT_EQ(table.ROLL, std::vector<std::string>{c.roll});
    }
}

TEST_F(HelmetRenderingTest, TheBoardsOwnPairsWinOverTheFallbackAndEveryClipIsAddedOnce) {
    rendering->clips.rollAnimations = {{C("own_roll"), C("own_roll")}};
    rendering->defaultHelmetAnimation = C("board_idle");
    Bind({});
    EXPECT_EQ(table.ROLL, std::vector<std::string>{"own_roll"});
    // The board has no run pair of its own, so this category falls back while the roll does not.
    EXPECT_EQ(table.RUN, std::vector<std::string>{"h_run"});
    EXPECT_EQ(table.DEFAULT_HELMET_ANIMATION, "board_idle");
    EXPECT_NE(runner->GetState("own_roll"), nullptr);
    EXPECT_NE(board->GetState("own_roll"), nullptr) << "the board's clip of the pair";
    EXPECT_EQ(board->GetState("h_roll"), nullptr) << "a pair without a board clip adds nothing to the board";
    EXPECT_NE(board->GetState("board_idle"), nullptr);
    Bind({});
    // The h_run clip is bound on both sides and in both calls, yet its name is listed once.
    EXPECT_EQ(std::count(added.begin(), added.end(), "h_run"), 1);
}

TEST_F(HelmetRenderingTest, APairWithoutARunnerClipEndsTheBinding) {
    rendering->clips.landAnimations = {{nullptr, C("board_land")}};
    // Must exist before the binding starts, or the error would not be captured.
    tests::LogCapture log;
    Bind({});
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "character cannot be null."));
    EXPECT_EQ(table.RUN, std::vector<std::string>{"h_run"}) << "the categories before it are bound";
    // These are the table's initial names: the fallback's h_jump never replaced them, because the
    // binding stopped at the landing pair.
    EXPECT_EQ(table.JUMP, (std::vector<std::string>{"jump", "jump2", "jump_salto"})) << "the ones after it are not";
}

TEST_F(HelmetRenderingTest, BoardJumpsComeInPairsOfTheSameIndex) {
    // A fixed seed makes the 40 draws the same on every run.
    engine::Random random(3);
    tests::LogCapture log;
    for (int i = 0; i < 40; ++i) {
        const auto [jump, hang] = CharacterRendering::Animations::GetRandomHoverJumps({"j0", "j1", "j2"}, {"h0", "h1"}, random);
        // Dropping the first letter leaves the index, so j1 has to come with h1. With three jumps
        // and two hangtimes only indices 0 and 1 can be drawn.
        EXPECT_EQ(jump.substr(1), hang.substr(1));
        EXPECT_NE(jump, "j2") << "only the pairs both lists have";
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "helmetJump.Length (3) != (2) helmetHangtime.Length"));
}

}  // namespace
}  // namespace game
