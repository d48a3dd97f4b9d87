#include "engine/render/ColliderPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/PointerEvents.h"
#include "tests/support/PointerScene.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

/// Writes "<object>:down" and "<object>:up" for the pointer calls it hears.
class Recorder final : public Component, public PointerReceiver {
public:
    explicit Recorder(Log& log) : log_(log) {}
    void OnPointerDown() override { log_.push_back(gameObject().name + ":down"); }
    void OnPointerUp() override { log_.push_back(gameObject().name + ":up"); }

private:
    Log& log_;
};

class ColliderPointerTest : public tests::PointerScene {
protected:
    /// A 4-unit box at a world position, with a recorder unless told otherwise.
    GameObject& Box(const std::string& name, const Vec3& at, bool listens = true) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetSize(Vec3(4.0f));
        if (listens) o.AddComponent<Recorder>(log);
        return o;
    }
    Vec2 OnScreen(const Vec3& world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    Log log;
};

TEST_F(ColliderPointerTest, APressGoesToTheNearestColliderAlongTheRayAndItsReleaseToTheSameObject) {
    GameObject& near = Box("near", {0, 0, 10});
    Box("far", {0, 0, 30});
    // Every receiver of the object hears it, disabled ones too (as trigger calls are delivered).
    near.AddComponent<Recorder>(log).SetEnabled(false);
    Press(kCentre);
    Release({5, 5});
    EXPECT_EQ(log, (Log{"near:down", "near:down", "near:up", "near:up"}));
}

TEST_F(ColliderPointerTest, WhatAPressMeets) {
    Box("ahead", {0, 0, 20});
    Box("right", {12, 0, 20}).GetComponent<BoxCollider>()->SetTrigger(true);
    // A box on a layer the camera does not draw lets the press through to the one behind it.
    Box("unseen", {-10, 0, 10}).SetLayer(5);
    Box("behind", {-20, 0, 20});
    camera->cullingMask = ~(1u << 5);
    struct Case {
        Vec2 at;
        Log want;
    };
    const Case cases[] = {
        {kCentre, {"ahead:down", "ahead:up"}},
        {OnScreen({12, 0, 18}), {"right:down", "right:up"}},
        {OnScreen({-10, 0, 10}), {"behind:down", "behind:up"}},
        {{100, 95}, {}},   // open sky
        {{-5, 50}, {}},    // off the screen
        {{205, 50}, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        Press(c.at);
        Release(c.at);
        EXPECT_EQ(log, c.want) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ColliderPointerTest, EachFingerKeepsItsOwnPressAndEveryPressGetsItsRelease) {
    Box("left", {-12, 0, 20});
    Box("right", {12, 0, 20});
    Press(OnScreen({-12, 0, 18}), 0);
    Press(OnScreen({12, 0, 18}), 1);
    Release(kCentre, 1, TouchPhase::Canceled);
    Release(kCentre, 0);
    EXPECT_EQ(log, (Log{"left:down", "right:down", "right:up", "left:up"}));
    // A finger seen coming down twice releases its first press before the second.
    log.clear();
    Press(OnScreen({-12, 0, 18}));
    Press(OnScreen({12, 0, 18}));
    EXPECT_EQ(log, (Log{"left:down", "left:up", "right:down"}));
}

TEST_F(ColliderPointerTest, AnObjectGoneBeforeItsReleaseHearsNoMore) {
    GameObject& a = Box("a", {0, 0, 10});
    Press(kCentre);
    scene.Destroy(a);
    Idle();
    Release(kCentre);
    EXPECT_EQ(log, (Log{"a:down"}));

}

TEST_F(ColliderPointerTest, APressMadeWhileNothingListensIsNotTaken) {
    GameObject& o = Box("quiet", {0, 0, 10}, false);
    Press(kCentre);
    o.AddComponent<Recorder>(log);
    Release(kCentre);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ColliderPointer::Raycast(kCentre), o.GetComponent<BoxCollider>());
}

}  // namespace
}  // namespace engine
