/*
 * Checks that writing a bool parameter of an Animator starts the clip of the state bound to that
 * value on the Animation beside it, and that only a first write or a change of value does so.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

TEST(AnimatorTest, ABooleanParameterEntersItsStates) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    engine::GameObject& o = scene.CreateObject("stripes");
    auto& player = o.AddComponent<engine::Animation>();
    // Otherwise the player might start a clip by itself; here only the animator may.
    player.playAutomatically = false;
    for (const char* name : {"on", "off"}) player.AddClip(std::make_shared<engine::AnimationClip>(name), name);
    auto& animator = o.AddComponent<engine::Animator>();
    animator.AddBoolState("Active", true, "on", 0.2f);
    animator.AddBoolState("Active", false, "off", 0.2f);
    // The hash and the name address the same parameter, and the calls below mix them.
    const int id = engine::Animator::StringToHash("Active");

    // Unwritten, the parameter reads as false without having entered its false state.
    EXPECT_FALSE(animator.GetBool(id));
    animator.SetBool(id, true);
    EXPECT_TRUE(animator.GetBool("Active"));
    EXPECT_EQ(animator.currentClip(), "on");
    EXPECT_TRUE(player.IsPlaying("on"));
    // The same value again enters nothing.
    player.Stop();
    animator.SetBool("Active", true);
    EXPECT_FALSE(player.IsPlaying("on"));
    animator.SetBool(id, false);
    EXPECT_EQ(animator.currentClip(), "off");
    EXPECT_TRUE(player.IsPlaying("off"));
    // A first write enters its state even with the default value.
    animator.AddBoolState("Other", false, "on");
    animator.SetBool("Other", false);
    EXPECT_EQ(animator.currentClip(), "on");
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
