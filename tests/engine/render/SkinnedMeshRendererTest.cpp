#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

// Two vertices on two bones of a chain: the upper one follows the root bone, the lower one the elbow.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::GameObject& body = scene.CreateObject("body");
        body.transform().SetPosition({5, 0, 0});
        engine::GameObject& shoulder = scene.CreateObject("shoulder", &body.transform());
        shoulder.transform().SetLocalPosition({0, 10, 0});
        engine::GameObject& elbow = scene.CreateObject("elbow", &shoulder.transform());
        elbow.transform().SetLocalPosition({0, -4, 0});
        auto mesh = std::make_shared<engine::Mesh>("arm");
        mesh->SetVertices({{0, 9, 0}, {0, 2, 0}});
        mesh->SetNormals({{1, 0, 0}, {1, 0, 0}});
        renderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh, std::make_shared<const std::vector<std::uint16_t>>(std::vector<std::uint16_t>{0, 1}));
        renderer->bones = {&shoulder.transform(), &elbow.transform()};
        renderer->RecalculateBindposes();
        this->shoulder = &shoulder.transform();
        this->elbow = &elbow.transform();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    Vec3 At(std::size_t v) const { return renderer->skinnedMesh()->vertices()[v]; }

    engine::Scene scene;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    engine::Transform* shoulder = nullptr;
    engine::Transform* elbow = nullptr;
};

TEST_F(SkinnedMeshRendererTest, AtRestTheMeshIsTheBindPose) {
    renderer->UpdateSkin();
    EXPECT_NEAR(At(0).y, 9, 1e-4f);
    EXPECT_NEAR(At(1).y, 2, 1e-4f);
}

TEST_F(SkinnedMeshRendererTest, EachVertexFollowsItsOwnBone) {
    // The elbow bends forward by 90 degrees: only the forearm's vertex swings, about the elbow (at 6).
    elbow->SetLocalEulerAngles({-90, 0, 0});
    renderer->UpdateSkin();
    EXPECT_NEAR(At(0).y, 9, 1e-4f);
    EXPECT_NEAR(At(1).y, 6, 1e-3f);
    EXPECT_NEAR(At(1).z, 4, 1e-3f);
    // The whole arm lifts with the shoulder; moving the body itself changes nothing in its own space.
    shoulder->SetLocalPosition({0, 12, 0});
    renderer->transform().SetPosition({50, 0, 0});
    renderer->UpdateSkin();
    EXPECT_NEAR(At(0).y, 11, 1e-3f);
    EXPECT_NEAR(At(1).y, 8, 1e-3f);
    EXPECT_NEAR(renderer->skinnedMesh()->normals()[0].x, 1, 1e-4f);
    // The bounds follow the bent mesh.
    EXPECT_NEAR(renderer->bounds().max.y, 11, 1e-3f);
    EXPECT_NEAR(renderer->bounds().min.x, 50, 1e-3f);
}

TEST_F(SkinnedMeshRendererTest, AVertexWithoutABoneStaysInTheBindPose) {
    renderer->bones.pop_back();
    elbow->SetLocalEulerAngles({-90, 0, 0});
    renderer->UpdateSkin();
    EXPECT_NEAR(At(1).y, 2, 1e-4f);
}

}  // namespace
