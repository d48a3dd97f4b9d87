/*
 * Checks the camera rig on a bare scene object that carries a Camera and a CharacterCamera. The
 * camera component is added before the rig, which hands it out through Camera() and changes its
 * field of view. The shakes advance with the frames, so the tests step time with Frame() and
 * measure the offset after it.
 */
#include "game/run/CharacterCamera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class CharacterCameraTest : public tests::EngineTest {
protected:
    CharacterCameraTest() {
        engine::GameObject& o = scene.CreateObject("CharacterCamera");
        camera = &o.AddComponent<engine::Camera>();
        rig = &o.AddComponent<CharacterCamera>();
    }
    engine::Camera* camera = nullptr;
    CharacterCamera* rig = nullptr;
};

TEST_F(CharacterCameraTest, IsFoundAndSetsItsFieldOfView) {
    EXPECT_EQ(CharacterCamera::Instance(), rig);
    EXPECT_EQ(rig->Camera(), camera);
    camera->fieldOfView = 60;
    rig->FOVGip();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(CharacterCameraTest, ShakesStayWithinTheirBoundsAndEnd) {
    Frame();
    const float dt = engine::Time::deltaTime();
    rig->Shake(3.0f);
    EXPECT_LE(glm::length(rig->shake()), 3.0f * dt + 1e-6f);

    // Over 2 s, with points scaled by 0.5: the sum of n points is at most 0.5 n long.
    rig->Shake(0.5f, 2.0f);
    // Sixty frames make 1 s of the 2 s shake. The + 1 leaves room for a point added by the Shake
    // call itself before the first frame. The 70 frames after the loop bring the total to 130,
    // just past the 120 that last 2 s.
    for (int frame = 1; frame <= 60; ++frame) {
        Frame();
        EXPECT_LE(glm::length(rig->shakeTimed()), 0.5f * static_cast<float>(frame + 1) * 100.0f * dt + 1e-4f);
    }
    EXPECT_GT(glm::length(rig->shakeTimed()), 0.0f) << "still shaking after 1 s of 2";
    Frame(70);
    EXPECT_LT(glm::length(rig->shakeTimed()), 1e-6f) << "(1 - t) reaches 0 at the end";

    rig->ResetShake();
    EXPECT_EQ(rig->shake(), engine::Vec3(0.0f));
    EXPECT_EQ(rig->shakeTimed(), engine::Vec3(0.0f));
}

}  // namespace
}  // namespace game
