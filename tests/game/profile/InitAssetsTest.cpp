/*
 * Runs InitAssets and InitMaterials in a small scene and checks which materials the renderers end
 * up with. InitAssets supplies replacements: one shared copy for the glow material, a fresh copy
 * on each request for those listed as unique, and none for others. InitMaterials applies them to
 * the renderers below its object once a frame has run. InitAssets must therefore be awake before
 * that frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/presentation/CameraCulling.h"
#include "game/profile/InitAssets.h"
#include "game/profile/InitMaterials.h"
#include "tests/support/LogCapture.h"

using engine::Material;
using engine::MeshRenderer;
using game::CameraCulling;
using game::InitAssets;
using game::InitMaterials;

namespace {

class InitAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override {
        // The scene is emptied while it is still the current one, so components that look it up on
        // destruction can find it.
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    static std::shared_ptr<Material> Mat(const char* name) { return std::make_shared<Material>(nullptr, name); }
    InitAssets& MakeAssets() {
        // The object exists before the batch opens, and the batch closes on return, so callers
        // receive a component that has already woken and registered itself.
        engine::GameObject& object = scene.CreateObject("Assets");
        engine::SceneBatch batch(scene);  // scene values are set before the component wakes
        auto& assets = object.AddComponent<InitAssets>();
        assets.glowGold = glow;
        assets.glowGoldColor = engine::Vec4(1, 0.8f, 0, 1);
        assets.uniqueCloneMaterials = {unique};
        return assets;
    }
    MeshRenderer& MakeRenderer(engine::Transform* parent, std::vector<std::shared_ptr<Material>> materials) {
        auto& r = scene.CreateObject("Renderer", parent).AddComponent<MeshRenderer>();
        r.SetSharedMaterials(std::move(materials));
        return r;
    }
    // Starts run before updates, as in one frame of the game.
    void Frame() {
        scene.RunStarts();
        scene.RunUpdates();
    }
    engine::Scene scene;
    std::shared_ptr<Material> glow = Mat("glow");
    std::shared_ptr<Material> unique = Mat("paint");
    std::shared_ptr<Material> plain = Mat("plain");
};

TEST_F(InitAssetsTest, RenderersGetOwnCopiesOfUniqueMaterialsAndShareTheGlowCopy) {
    // The camera component is made first because InitAssets has already found it when MakeAssets
    // returns.
    auto& culling = scene.CreateObject("Camera").AddComponent<CameraCulling>();
    InitAssets& assets = MakeAssets();
    EXPECT_EQ(InitAssets::Instance(), &assets);
    EXPECT_EQ(assets.cameraCulling, &culling);
    int raised = 0;
    engine::Connection c = assets.OnInitMaterials.Add([&] { ++raised; });

    engine::GameObject& root = scene.CreateObject("Track piece");
    root.AddComponent<InitMaterials>();
    MeshRenderer& a = MakeRenderer(&root.transform(), {unique, glow, plain});
    engine::GameObject& hidden = scene.CreateObject("Hidden", &root.transform());
    MeshRenderer& b = MakeRenderer(&hidden.transform(), {unique, glow});
    // Switched off before the frame, so the checks on b show that renderers under inactive objects
    // are handled too.
    hidden.SetActive(false);
    Frame();

    EXPECT_EQ(raised, 1);
    const auto& ma = a.materials();
    const auto& mb = b.materials();
    // The sizes are asserted, not merely expected, because the lines below index into both lists.
    ASSERT_EQ(ma.size(), 3u);
    ASSERT_EQ(mb.size(), 2u);
    EXPECT_NE(ma[0], unique);
    // Two renderers using the same unique material must not share a copy, or changing one would
    // repaint the other.
    EXPECT_NE(ma[0], mb[0]);
    EXPECT_EQ(ma[0]->name, "clone_paint");
    EXPECT_EQ(mb[0]->name, "clone_paint");
    EXPECT_EQ(ma[1], mb[1]);
    EXPECT_NE(ma[1], glow);
    EXPECT_EQ(ma[1]->name, "clone_glow");
    EXPECT_EQ(ma[2], plain);
    EXPECT_EQ(ma[1]->GetColor("_MainColor"), engine::Vec4(1, 0.8f, 0, 1));
    EXPECT_EQ(ma[1]->GetFloat("_Falloff"), 200.f);
    // The layer's culling distance equals the _Falloff of the glow copy, so both have to change
    // together.
    EXPECT_EQ(culling.distances()[CameraCulling::transparentFxLayer], 200.f);
    // The sources stay as they were.
    EXPECT_EQ(a.sharedMaterials()[1], ma[1]);
    EXPECT_EQ(glow->name, "glow");
}

TEST_F(InitAssetsTest, ReplacementRules) {
    InitAssets& assets = MakeAssets();
    EXPECT_EQ(assets.GetReplacementMaterial(glow), assets.GetReplacementMaterial(glow));
    EXPECT_NE(assets.GetReplacementMaterial(unique), assets.GetReplacementMaterial(unique));
    // Null means that the material needs no replacement, which is why plain stays in its slot in
    // the test above.
    EXPECT_EQ(assets.GetReplacementMaterial(plain), nullptr);
    EXPECT_EQ(InitAssets::CloneMaterial(nullptr), nullptr);
}

TEST_F(InitAssetsTest, MissingInstanceIsLoggedAndRenderersStayUntouched) {
    engine::GameObject& root = scene.CreateObject("Piece");
    root.AddComponent<InitMaterials>();
    MeshRenderer& r = MakeRenderer(&root.transform(), {glow});
    tests::LogCapture log;
    // No InitAssets was made, so the start has to get by without an instance.
    Frame();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Could not find InitAssets instance."));
    EXPECT_FALSE(r.ownsMaterials());
}

}  // namespace
