#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSpace.h"
#include "engine/render/Frustum.h"
#include "engine/render/VisibilitySystem.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

/// Records the visibility calls its object gets.
class Watcher final : public engine::Component {
public:
    void OnBecameVisible() override { calls += "V"; }
    void OnBecameInvisible() override { calls += "I"; }
    std::string calls;
};

class VisibilitySystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        camera = &scene.CreateObject("camera").AddComponent<engine::Camera>();
        box = &engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box");
        box->transform().SetPosition(Vec3(0, 0, 10));
        watcher = &box->AddComponent<Watcher>();
    }
    std::string Frame() {
        watcher->calls.clear();
        headless.Render(scene);
        return watcher->calls;
    }

    engine::Scene scene;
    engine::HeadlessRenderer headless;
    engine::Camera* camera = nullptr;
    engine::GameObject* box = nullptr;
    Watcher* watcher = nullptr;
};

TEST_F(VisibilitySystemTest, CallsComeOnlyWhenTheSeenStateChanges) {
    EXPECT_EQ(Frame(), "V");
    EXPECT_EQ(Frame(), "");
    box->transform().SetPosition(Vec3(0, 0, -10));  // behind the camera
    EXPECT_EQ(Frame(), "I");
    EXPECT_EQ(Frame(), "");
    box->transform().SetPosition(Vec3(0, 0, 10));
    EXPECT_EQ(Frame(), "V");
}

// Renderers sharing a cell of the render space: moving one within the cell, out of the view and back
// keeps every one of them where the pass finds it.
TEST_F(VisibilitySystemTest, RenderersMovingInsideACellStayFound) {
    std::vector<engine::GameObject*> boxes{box};
    std::vector<Watcher*> watchers{watcher};
    for (int i = 1; i < 4; ++i) {
        auto& b = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box");
        b.transform().SetPosition(Vec3(static_cast<float>(i), 0, 10));
        boxes.push_back(&b);
        watchers.push_back(&b.AddComponent<Watcher>());
    }
    auto calls = [&] {
        for (Watcher* w : watchers) w->calls.clear();
        headless.Render(scene);
        std::string out;
        for (Watcher* w : watchers) out += w->calls.empty() ? "-" : w->calls;
        return out;
    };
    EXPECT_EQ(calls(), "VVVV");
    for (int step = 0; step < 3; ++step) {
        boxes[1]->transform().SetPosition(Vec3(1, 0.1f * static_cast<float>(step), 11));
        boxes[2]->transform().SetPosition(Vec3(2, 0, 10 + 0.1f * static_cast<float>(step)));
        EXPECT_EQ(calls(), "----") << step;
    }
    boxes[1]->transform().SetPosition(Vec3(1, 0, -1000));  // another cell, behind the camera
    EXPECT_EQ(calls(), "-I--");
    boxes[3]->transform().SetPosition(Vec3(3, 0, -20));  // the same cell, behind the camera
    EXPECT_EQ(calls(), "---I");
    boxes[1]->transform().SetPosition(Vec3(1, 0, 10));
    boxes[3]->transform().SetPosition(Vec3(3, 0, 10));
    EXPECT_EQ(calls(), "-V-V");
    EXPECT_EQ(calls(), "----");
}

// A long box across a cell edge (x = 256) moving within the same two cells, watched by a short view that
// reaches into one of the cells only, then by one that reaches into the other: each finds it every step,
// once.
TEST_F(VisibilitySystemTest, ARendererAcrossCellsStaysFoundInEachAsItMovesWithinThem) {
    box->transform().SetLocalScale(Vec3(100, 1, 1));
    camera->farClipPlane = 100;
    for (float cameraX : {290.0f, 222.0f}) {
        camera->transform().SetPosition(Vec3(cameraX, 0, 250));
        for (int step = 0; step < 6; ++step) {
            box->transform().SetPosition(Vec3(250 + 2.0f * static_cast<float>(step), 0.1f * static_cast<float>(step), 300));
            headless.Render(scene);
            const auto& views = headless.visibility().views();
            ASSERT_EQ(views.size(), 1u);
            int seen = 0;
            for (std::size_t index : views[0].visible)
                seen += headless.visibility().entries()[index].renderer->gameObject().name == "box" ? 1 : 0;
            EXPECT_EQ(seen, 1) << "camera at x " << cameraX << ", step " << step;
        }
    }
}

// Boxes of every size strewn over many cells of the render space, near and far, some long enough to span
// cells on different sides of the view, seen from several poses: each is seen exactly when its own bounds
// meet the view volume, however the cells around it lie.
TEST_F(VisibilitySystemTest, WhatIsSeenFollowsEachRenderersOwnBounds) {
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<engine::MeshRenderer*> renderers{box->GetComponent<engine::MeshRenderer>()};
    for (int i = 0; i < 600; ++i) {
        auto& b = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box");
        b.transform().SetPosition(Vec3(uniform(-1200, 1200), uniform(-300, 300), uniform(-1200, 1200)));
        const bool longOne = i % 3 == 0;
        b.transform().SetLocalScale(longOne ? Vec3(uniform(200, 900), 2, 2) : Vec3(uniform(1, 40)));
        b.transform().SetLocalEulerAngles(Vec3(0, uniform(0, 360), longOne ? uniform(-30, 30) : 0));
        renderers.push_back(b.GetComponent<engine::MeshRenderer>());
    }
    camera->farClipPlane = 700;
    for (int pose = 0; pose < 16; ++pose) {
        camera->transform().SetPosition(Vec3(uniform(-400, 400), uniform(-50, 50), uniform(-400, 400)));
        camera->transform().SetLocalEulerAngles(Vec3(uniform(-20, 20), uniform(0, 360), 0));
        headless.Render(scene);
        const engine::Frustum frustum(*camera);
        // The test of a box against the planes passes a few boxes near the volume's corners that miss it;
        // those may go either way. Every box that meets the box around the volume must be judged exactly.
        engine::Bounds volume = engine::Bounds::FromCenterSize(camera->transform().position(), Vec3(0));
        for (float depth : {camera->nearClipPlane, camera->farClipPlane})
            for (float x : {0.0f, 1.0f})
                for (float y : {0.0f, 1.0f}) volume.Encapsulate(camera->ViewportToWorldPoint({x, y, depth}));
        int seen = 0;
        for (const engine::MeshRenderer* r : renderers) {
            const engine::Bounds b = r->bounds();
            const bool meets = frustum.Intersects(b, camera->farClipPlane);
            const auto where = testing::Message() << "pose " << pose << " at " << b.center().x << ", " << b.center().y
                                                  << ", " << b.center().z;
            if (b.Intersects(volume))
                EXPECT_EQ(r->isVisible(), meets) << where;
            else
                EXPECT_TRUE(!r->isVisible() || meets) << where;
            seen += r->isVisible();
        }
        EXPECT_GT(seen, 0) << pose;
    }
}

// Cells left empty are handed back after a while and made again elsewhere: a renderer that went away and
// comes back, or one in a cell made from a handed-back one, is still found, and one that never left its
// cell stays seen throughout.
TEST_F(VisibilitySystemTest, RenderersAreFoundInCellsMadeAgain) {
    auto& stayer = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "stayer");
    stayer.transform().SetPosition(Vec3(1, 0, 10));
    auto* stays = stayer.GetComponent<engine::MeshRenderer>();
    // Long enough for every cell to be looked at after it has been empty for long enough.
    const std::size_t frames = 200 + engine::RenderSpace::Instance().cellCount();
    for (int round = 0; round < 3; ++round) {
        const float away = 3000.0f * static_cast<float>(round + 1);
        ASSERT_EQ(Frame(), round == 0 ? "V" : "") << round;
        box->transform().SetPosition(Vec3(away, 0, 10));
        EXPECT_EQ(Frame(), "I") << round;
        for (std::size_t f = 0; f < frames; ++f) headless.Render(scene);
        box->transform().SetPosition(Vec3(-away, 0, 10));  // another far cell, made from a handed-back one
        EXPECT_EQ(Frame(), "") << round;
        camera->transform().SetPosition(Vec3(-away, 0, 0));
        EXPECT_EQ(Frame(), "V") << round;
        EXPECT_FALSE(stays->isVisible()) << round;
        camera->transform().SetPosition(Vec3(0, 0, 0));
        for (std::size_t f = 0; f < frames; ++f) headless.Render(scene);
        box->transform().SetPosition(Vec3(0, 0, 10));  // back where it started
        EXPECT_EQ(Frame(), "V") << round;
        EXPECT_TRUE(stays->isVisible()) << round;
    }
}

TEST_F(VisibilitySystemTest, EverythingThatHidesARendererCountsAsUnseen) {
    struct Case {
        const char* what;
        std::function<void(bool)> hide;  // true hides, false undoes
    };
    auto* r = box->GetComponent<engine::MeshRenderer>();
    for (const Case& c :
         {Case{"renderer disabled", [&](bool h) { r->SetEnabled(!h); }},
          Case{"object inactive", [&](bool h) { box->SetActive(!h); }},
          Case{"layer not in the culling mask",
               [&](bool h) {
                   box->SetLayer(3);
                   camera->cullingMask = h ? ~(1u << 3) : ~0u;
               }},
          Case{"camera disabled", [&](bool h) { camera->SetEnabled(!h); }},
          Case{"outside the side planes", [&](bool h) { box->transform().SetPosition(Vec3(h ? 30.0f : 0.0f, 0, 10)); }},
          Case{"beyond the far plane", [&](bool h) { camera->farClipPlane = h ? 5.0f : 1000.0f; }},
          Case{"no mesh", [&, mesh = r->mesh()](bool h) { r->SetMesh(h ? nullptr : mesh); }}}) {
        ASSERT_TRUE((Frame(), r->isVisible())) << c.what;
        c.hide(true);
        EXPECT_EQ(Frame(), "I") << c.what;
        EXPECT_FALSE(r->isVisible()) << c.what;
        c.hide(false);
        EXPECT_EQ(Frame(), "V") << c.what;
    }
}

// A hidden renderer waits outside the render space: moved while hidden, it is found where it is when it
// shows again, and renderers below a hidden one follow their parent's moves.
TEST_F(VisibilitySystemTest, RenderersMovedWhileHiddenAreFoundWhereTheyShowAgain) {
    auto* r = box->GetComponent<engine::MeshRenderer>();
    engine::GameObject& holder = scene.CreateObject("holder");
    box->transform().SetParent(&holder.transform(), false);
    struct Case {
        const char* what;
        std::function<void(bool)> hide;
    };
    for (const Case& c : {Case{"renderer disabled", [&](bool h) { r->SetEnabled(!h); }},
                          Case{"object inactive", [&](bool h) { box->SetActive(!h); }},
                          Case{"parent inactive", [&](bool h) { holder.SetActive(!h); }}}) {
        ASSERT_EQ(Frame(), "V") << c.what;
        c.hide(true);
        EXPECT_EQ(Frame(), "I") << c.what;
        holder.transform().SetPosition(Vec3(30, 0, 0));  // out of the view while hidden
        EXPECT_EQ(Frame(), "") << c.what;
        c.hide(false);
        EXPECT_EQ(Frame(), "") << c.what;
        holder.transform().SetPosition(Vec3(0, 0, 0));
        EXPECT_EQ(Frame(), "V") << c.what;
        holder.transform().SetPosition(Vec3(30, 0, 0));
        EXPECT_EQ(Frame(), "I") << c.what;
        holder.transform().SetPosition(Vec3(0, 0, 0));
    }
    // The parent's own renderer disabled: the child still follows every move of the parent.
    auto& parentRenderer = holder.AddComponent<engine::MeshRenderer>(r->mesh());
    parentRenderer.SetEnabled(false);
    ASSERT_EQ(Frame(), "V");
    for (int i = 0; i < 2; ++i) {
        holder.transform().SetPosition(Vec3(30, 0, 0));
        EXPECT_EQ(Frame(), "I") << i;
        holder.transform().SetPosition(Vec3(0, 0, 0));
        EXPECT_EQ(Frame(), "V") << i;
    }
}

// A camera that stood still keeps its view volume; any change to what the volume is made of (its own
// pose or its holder's, its lens, its share of the screen, its reach) must take effect on the next step.
TEST_F(VisibilitySystemTest, AStillCameraSeesEveryChangeToItsView) {
    engine::Transform& rig = scene.CreateObject("rig").transform();
    camera->transform().SetParent(&rig);
    box->transform().SetPosition(Vec3(3, 0, 10));  // near the right edge of the default view
    std::array<float, 32> shortReach{};
    shortReach[0] = 5;
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"own position", [&] { camera->transform().SetLocalPosition(Vec3(0, 0, 20)); },
         [&] { camera->transform().SetLocalPosition(Vec3(0)); }},
        {"holder's position", [&] { rig.SetPosition(Vec3(0, 0, 20)); }, [&] { rig.SetPosition(Vec3(0)); }},
        {"rotation", [&] { camera->transform().SetLocalEulerAngles(Vec3(0, 180, 0)); },
         [&] { camera->transform().SetLocalEulerAngles(Vec3(0)); }},
        {"field of view", [&] { camera->fieldOfView = 30; }, [&] { camera->fieldOfView = 60; }},
        {"near plane", [&] { camera->nearClipPlane = 11; }, [&] { camera->nearClipPlane = 0.3f; }},
        {"far plane", [&] { camera->farClipPlane = 5; }, [&] { camera->farClipPlane = 1000; }},
        {"layer reach", [&] { camera->SetLayerCullDistances(shortReach); },
         [&] { camera->SetLayerCullDistances({}); }},
        {"set aspect", [&] { camera->SetAspect(0.2f); }, [&] { camera->ResetAspect(); }},
        {"screen size", [&] { engine::Screen::SetSize(200, 960); }, [&] { engine::Screen::SetSize(540, 960); }},
        {"orthographic", [&] { camera->orthographic = true, camera->orthographicSize = 1; },
         [&] { camera->orthographic = false, camera->orthographicSize = 5; }},
    };
    EXPECT_EQ(Frame(), "V");
    for (const Case& c : cases) {
        EXPECT_EQ(Frame(), "") << c.what;  // a still step
        c.change();
        EXPECT_EQ(Frame(), "I") << c.what;
        c.undo();
        EXPECT_EQ(Frame(), "V") << c.what;
    }
}

TEST_F(VisibilitySystemTest, OnlyTheDrawnScenesCamerasCount) {
    EXPECT_EQ(Frame(), "V");
    engine::Scene other;
    other.CreateObject("camera").AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    EXPECT_EQ(Frame(), "I");
}

TEST_F(VisibilitySystemTest, HandlersMayCreateRenderersDuringTheCalls) {
    class Spawner final : public engine::Component {
    public:
        void OnBecameVisible() override {
            engine::Primitives::CreateObject(gameObject().scene(), engine::PrimitiveType::Sphere, "spawned")
                .transform()
                .SetPosition(Vec3(0, 0, 5));
        }
    };
    box->AddComponent<Spawner>();
    headless.Render(scene);
    ASSERT_NE(scene.Find("spawned"), nullptr);
    headless.Render(scene);
    EXPECT_TRUE(scene.Find("spawned")->GetComponent<engine::MeshRenderer>()->isVisible());
    ASSERT_EQ(headless.visibility().views().size(), 1u);
    EXPECT_EQ(headless.visibility().views()[0].visible.size(), 2u);
}

// A part that moves only to be looked at asks for its pose; the pass writes it only when some view could
// see its ball, and before the frame's moves are taken, so the bounds it is found with are the new pose's.
TEST_F(VisibilitySystemTest, AnAskedPoseIsWrittenOnlyWhenAViewCouldSeeIt) {
    class Turner final : public engine::Component, public engine::PosedInSight {
    public:
        void Turn(float angle) {
            wanted = angle;
            PoseWhenSeen();
        }
        void PoseInSight() override {
            ++poses;
            transform().SetLocalEulerAngles({0, wanted, 0});
        }
        Ball SightBall() const override { return {transform().position(), 2.0f, layers}; }
        float wanted = 0;
        int poses = 0;
        std::uint32_t layers = 1u << 5;
    };
    auto& bar = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "bar");
    bar.SetLayer(5);
    bar.transform().SetPosition(Vec3(0, 0, -20));  // behind the camera
    bar.transform().SetLocalScale(Vec3(3, 1, 1));
    Turner& turner = bar.AddComponent<Turner>();
    const auto yaw = [&] { return bar.transform().localEulerAngles().y; };

    turner.Turn(90);
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 0);
    EXPECT_TRUE(turner.poseAsked());
    EXPECT_NEAR(yaw(), 0, 1e-4f);

    // Seen again, it is posed as last asked, once.
    turner.Turn(45);
    camera->transform().SetEulerAngles({0, 180, 0});
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 1);
    EXPECT_FALSE(turner.poseAsked());
    EXPECT_NEAR(yaw(), 45, 1e-3f);
    const auto& entries = headless.visibility().entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& e) { return &e.renderer->gameObject() == &bar; });
    ASSERT_NE(found, entries.end());
    const engine::Bounds now = bar.GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_EQ(found->bounds.min, now.min);
    EXPECT_EQ(found->bounds.max, now.max);
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 1) << "nothing asked";

    // In front of the camera but on a layer it does not draw.
    camera->cullingMask = ~(1u << 5);
    turner.Turn(0);
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 1);
    camera->cullingMask = ~0u;
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 2);

    // An asker gone before the pass is not called.
    {
        Turner gone;
        gone.PoseWhenSeen();
    }
    headless.Render(scene);
    EXPECT_EQ(turner.poses, 2);
}

}  // namespace
