// The animation test tools of the debug overlay, driven through a scripted debug GUI: the clip checker's
// single clip and its cycle, the clip buttons, and the blend scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AnimationTestTools.h"
#include "game/ui/TopMenuAnimations.h"
#include "tests/support/ScriptedDebugGui.h"

namespace game {
namespace {

class AnimationTestToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        auto owned = std::make_unique<tests::ScriptedDebugGui>();
        gui = owned.get();
        engine::DebugGui::Install(std::move(owned));
    }
    void TearDown() override {
        engine::DebugGui::Install(nullptr);
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0);
            scene.RunRoutines();
        }
    }
    /// A model with clips "a" (0.5 s), "b" (1 s) and "c" (0.25 s, looping).
    engine::Animation& Model(const char* name = "Model") {
        engine::GameObject& o = scene.CreateObject(name);
        auto& player = o.AddComponent<engine::Animation>();
        player.playAutomatically = false;
        for (auto [clip, length] : {std::pair{"a", 0.5f}, {"b", 1.0f}, {"c", 0.25f}}) {
            auto c = std::make_shared<engine::AnimationClip>(clip);
            c->AddScaleKey("", 0, engine::Vec3(1.0f));
            c->AddScaleKey("", length, engine::Vec3(2.0f));
            c->wrapMode = clip[0] == 'c' ? engine::WrapMode::Loop : engine::WrapMode::Once;
            player.AddClip(c, clip);
        }
        return player;
    }
    /// One GUI pass with these clicks.
    void Pass(CheckAnimation& tool, std::initializer_list<const char*> clicks = {}) {
        gui->NewPass();
        for (const char* c : clicks) gui->click.insert(c);
        tool.OnGUI();
    }
    bool Shows(const std::string& label) const {
        return std::find(gui->labels.begin(), gui->labels.end(), label) != gui->labels.end();
    }
    engine::Scene scene;
    tests::ScriptedDebugGui* gui = nullptr;
};

// One clip by name: a known one plays alone, an unknown one only says so; switching the mode stops
// what plays and clears the message.
TEST_F(AnimationTestToolsTest, OneClipByNamePlaysOrSaysThereIsNone) {
    engine::Animation& model = Model();
    auto& tool = scene.CreateObject("Tool", &model.transform()).AddComponent<CheckAnimation>();
    EXPECT_EQ(tool.animation, nullptr) << "only the object's children are searched";
    tool.animation = &model;
    Pass(tool);
    EXPECT_EQ(tool.oldtype, 0);
    EXPECT_TRUE(Shows("Animation Name:"));

    Pass(tool, {"StartPlay"});
    EXPECT_TRUE(tool.tip) << "no clip named \"input\"";
    Pass(tool);
    EXPECT_TRUE(Shows(CheckAnimation::kNoClip));

    model.Play("c");
    gui->type["anim"] = "b";
    Pass(tool, {"StartPlay"});
    EXPECT_TRUE(model.IsPlaying("b"));
    EXPECT_FALSE(model.IsPlaying("c")) << "played stopping all others";
    Pass(tool, {"StopPlay"});
    EXPECT_FALSE(model.isPlaying());

    model.Play("a");
    Pass(tool, {"Recycle"});
    EXPECT_EQ(tool.type, 1);
    EXPECT_FALSE(tool.tip);
    EXPECT_FALSE(model.isPlaying()) << "a new mode stops the animation";
    EXPECT_TRUE(Shows("Number:"));
}

// The cycle: the slider sets how many names (new ones "name" + index, the first ones kept), a name
// without a clip refuses to start, and a started cycle plays the first clip through, then cross-fades
// each next one after the one before has run its length.
TEST_F(AnimationTestToolsTest, TheCycleCrossFadesTheNamedClipsInTurn) {
    engine::Animation& model = Model();
    auto& tool = model.gameObject().AddComponent<CheckAnimation>();
    EXPECT_EQ(tool.animation, &model) << "found on its own object";
    tool.type = 1;
    gui->slide["count"] = 4.7f;
    Pass(tool);
    EXPECT_EQ(tool.count, 4) << "truncated";
    EXPECT_EQ(tool.anims, (std::vector<std::string>{"name1", "name2", "name2", "name3"}));
    EXPECT_TRUE(Shows("AnimationName_3 : "));
    Pass(tool, {"StartPlay"});
    EXPECT_TRUE(tool.tip);
    EXPECT_FALSE(model.isPlaying());

    gui->slide["count"] = 3;
    gui->type = {{"name0", "a"}, {"name1", "b"}, {"name2", "c"}};
    Pass(tool, {"StartPlay"});
    EXPECT_EQ(tool.anims, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(model.IsPlaying("a"));
    EXPECT_FALSE(tool.isPlaying) << "the first clip plays through first";
    Frames(31);
    EXPECT_TRUE(tool.isPlaying);
    EXPECT_TRUE(model["b"]->enabled) << "then the next one fades in";
    Frames(60);
    EXPECT_TRUE(model["c"]->enabled);
    Pass(tool, {"StopPlay"});
    EXPECT_FALSE(tool.isPlaying);
    EXPECT_FALSE(model.isPlaying());
}

// The clip buttons fade both players to the listed clips; the other buttons start and stop the menu
// idles. The blend scratch lays "fly" over "run4" and follows its weight.
TEST_F(AnimationTestToolsTest, TheClipButtonsAndTheBlendScratch) {
    engine::Animation& model = Model();
    engine::Animation& other = Model("Other");
    auto& menu = scene.CreateObject("Menu").AddComponent<TopMenuAnimations>();
    auto& buttons = model.gameObject().AddComponent<TestAnimation>();
    buttons.Animations = {"a", "missing", "c"};
    buttons._other = &other;
    buttons.topMenu = &menu;
    buttons.Start();
    EXPECT_EQ(buttons.own(), &model);
    gui->click = {"3"};
    buttons.OnGUI();
    EXPECT_TRUE(model["c"]->enabled);
    EXPECT_TRUE(other["c"]->enabled);
    gui->click = {"2", "4"};
    buttons.OnGUI();  // a name without a clip, and a button past the list: nothing
    menu.isPlay = true;
    menu.animationTime = 3;
    gui->click = {"StopRandom"};
    buttons.OnGUI();
    EXPECT_FALSE(menu.isPlay);
    EXPECT_EQ(menu.animationTime, 0);

    engine::GameObject& blended = scene.CreateObject("Blended");
    auto& player = blended.AddComponent<engine::Animation>();
    for (const char* name : {"run4", "fly"}) player.AddClip(std::make_shared<engine::AnimationClip>(name), name);
    auto& scratch = blended.AddComponent<test>();
    EXPECT_EQ(player["run4"]->layer, 1);
    EXPECT_EQ(player["run4"]->weight, 1);
    EXPECT_TRUE(player["fly"]->enabled);
    scratch.weight = 0.8f;
    scratch.Update();
    EXPECT_EQ(player["fly"]->weight, 0.8f);
    scratch.SetDisable();
    EXPECT_FALSE(player["fly"]->enabled);
    scratch.list = {7, 1, 4.5, 5, 2};
    scratch.selected = {9};
    scratch.Find();
    EXPECT_EQ(scratch.selected, (std::vector<double>{1, 4.5, 2}));
}

}  // namespace
}  // namespace game
