/*
 * Checks how a camera maps between world and screen, which objects it lets through by layer and
 * distance, which camera counts as the main one, and where its aspect ratio comes from. The tests
 * place cameras in the fixture's scene and compare results with the 540 by 960 screen set before
 * each test. That screen size is global state, so it is set again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetSize(540, 960); }
    // AspectFollowsTheScreenUntilSet leaves the screen at 1280 by 720; without this the size would
    // carry over to later tests.
    void TearDown() override { engine::Screen::SetSize(540, 960); }
    engine::Camera& MakeCamera(const Vec3& at = Vec3(0), const Vec3& euler = Vec3(0)) {
        auto& c = scene.CreateObject("camera").AddComponent<engine::Camera>();
        c.transform().SetPosition(at);
        c.transform().SetEulerAngles(euler);
        return c;
    }
    engine::Scene scene;
};

TEST_F(CameraTest, ScreenPointsFollowTheLeftHandedScene) {
    auto& cam = MakeCamera();
    // A point on the camera's axis lands in the middle of the screen, (270, 480), and its z is the
    // distance in world units, not a depth from 0 to 1.
    Vec3 ahead = cam.WorldToScreenPoint(Vec3(0, 0, 10));
    EXPECT_NEAR(ahead.x, 270, 1e-3);
    EXPECT_NEAR(ahead.y, 480, 1e-3);
    EXPECT_NEAR(ahead.z, 10, 1e-4);
    EXPECT_GT(cam.WorldToScreenPoint(Vec3(1, 0, 10)).x, 270) << "+x is to the right";
    EXPECT_GT(cam.WorldToScreenPoint(Vec3(0, 1, 10)).y, 480) << "+y is up (origin bottom left)";
    // The top edge of a 60 degree view at distance d is d * tan(30 degrees) up.
    EXPECT_NEAR(cam.WorldToScreenPoint(Vec3(0, 10 * std::tan(glm::radians(30.0f)), 10)).y, 960, 1e-2);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        Vec3 position, euler;
        bool orthographic;
        Vec3 screen;
    };
    // The cases cover a plain view, one turned about three axes, one looking straight down with a
    // point at the screen's edge, and an orthographic one.
    for (const Case& c : {Case{Vec3(0), Vec3(0), false, Vec3(270, 480, 2)},
                          Case{Vec3(3, 4, -20), Vec3(20, -35, 10), false, Vec3(12, 900, 57.5f)},
                          Case{Vec3(0, 30, -5), Vec3(90, 0, 0), false, Vec3(539, 0, 30)},
                          Case{Vec3(1, 2, 3), Vec3(0, 90, 0), true, Vec3(100, 200, 7)}}) {
        engine::Scene s;
        auto& cam = s.CreateObject("camera").AddComponent<engine::Camera>();
        cam.transform().SetPosition(c.position);
        cam.transform().SetEulerAngles(c.euler);
        cam.orthographic = c.orthographic;
        Vec3 world = cam.ScreenToWorldPoint(c.screen);
        Vec3 back = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2) << c.euler.x;
        EXPECT_NEAR(back.y, c.screen.y, 1e-2) << c.euler.x;
        EXPECT_NEAR(back.z, c.screen.z, 1e-3) << c.euler.x;
        // z is the distance along the camera's forward axis.
        EXPECT_NEAR(glm::dot(world - c.position, cam.transform().forward()), c.screen.z, 1e-3);
        Vec3 vp = cam.WorldToViewportPoint(world);
        // Viewport coordinates are the screen's divided by its size, so x = 270 would give 0.5.
        EXPECT_NEAR(vp.x, c.screen.x / 540, 1e-4);
    }
}

TEST_F(CameraTest, LayerCullDistancesCutVisibilityPerLayer) {
    auto& cam = MakeCamera();
    cam.farClipPlane = 500;
    // Entries left at 0 set no limit of their own: layer 0 falls back to the far plane at 500.
    std::array<float, 32> d{};
    d[1] = 30;   // shorter than the far plane
    d[2] = 900;  // beyond it: the far plane still bounds the view
    cam.SetLayerCullDistances(d);
    EXPECT_EQ(cam.CullDistance(0), 500);
    EXPECT_EQ(cam.CullDistance(1), 30);
    EXPECT_EQ(cam.CullDistance(2), 500);

    struct Case {
        int layer;
        float z;
        bool seen;
    };
    engine::HeadlessRenderer headless;
    for (const Case& c :
         {Case{0, 100, true}, Case{1, 25, true}, Case{1, 40, false}, Case{2, 450, true}, Case{2, 600, false}}) {
        auto& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube);
        o.SetLayer(c.layer);
        o.transform().SetPosition(Vec3(0, 0, c.z));
        headless.Render(scene);
        EXPECT_EQ(o.GetComponent<engine::RenderComponent>()->isVisible(), c.seen) << c.layer << " at " << c.z;
        // Switched off so that later cases render without this cube.
        o.SetActive(false);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    auto& first = MakeCamera();
    auto& tagged = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), &first);
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(engine::Camera::main(), &tagged);
    tagged.SetEnabled(false);
    // The tag alone is not enough: the disabled camera still carries it, and the choice falls back
    // to the enabled one.
    EXPECT_EQ(engine::Camera::main(), &first);
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    auto& cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam.aspect(), 540.0f / 960.0f);
    engine::Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(cam.aspect(), 1280.0f / 720.0f);
    // From here on the camera keeps this value instead of the screen's 1280 / 720.
    cam.SetAspect(2);
    EXPECT_FLOAT_EQ(cam.aspect(), 2);
}

}  // namespace
