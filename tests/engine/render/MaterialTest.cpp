/*
 * Pins down how materials store values and how mesh renderers share or own them. The MaterialTest
 * cases work on lone materials: declared properties, texture scale and offset, and the render
 * queue. The RendererMaterialsTest cases put one shared material on fresh cubes, then check when a
 * renderer switches to a private copy and that edits to the copy stay out of the shared one.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec2;
using engine::Vec4;

engine::Shader& SkyShader() {
    // The static initialiser runs once, so the shader is defined a single time however many tests
    // ask for it.
    static engine::Shader& s = []() -> engine::Shader& {
        engine::ShaderDesc d;
        d.name = "Test/Sky";
        d.lighting = engine::ShaderLighting::Unlit;
        d.properties = {{"_TintValue", engine::ShaderPropertyType::Float, Vec4(0.25f, 0, 0, 0), nullptr}};
        return engine::Shader::Define(d);
    }();
    return s;
}

TEST(MaterialTest, HasPropertyAnswersForTheShadersDeclarationsOnly) {
    engine::Material lit;
    engine::Material sky(&SkyShader(), "sky");
    EXPECT_TRUE(lit.HasProperty("_Color"));
    EXPECT_TRUE(lit.HasProperty("_MainTex"));
    EXPECT_FALSE(lit.HasProperty("_TintValue"));
    EXPECT_TRUE(sky.HasProperty("_TintValue"));
    EXPECT_FLOAT_EQ(sky.GetFloat("_TintValue"), 0.25f) << "the shader's default";

    // Values under undeclared names are kept and read back, but do not make the property exist.
    lit.SetFloat("_TintValue", 3);
    EXPECT_FLOAT_EQ(lit.GetFloat("_TintValue"), 3);
    EXPECT_FALSE(lit.HasProperty("_TintValue"));
    EXPECT_EQ(lit.GetColor("_Nothing"), Vec4(0.0f));
    EXPECT_EQ(lit.color(), Vec4(1.0f)) << "white until set";
}

TEST(MaterialTest, TextureScaleAndOffsetShareTheStVector) {
    engine::Material m;
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vec4(1, 1, 0, 0));
    m.SetTextureOffset("_MainTex", Vec2(0, -0.035f));
    // The scale fills x and y and the offset z and w of one vector, so setting either must keep
    // the other half. Here the offset of -0.035 has to survive the later scale.
    m.SetTextureScale("_MainTex", Vec2(2, 3));
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vec4(2, 3, 0, -0.035f));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(0, -0.035f));
    EXPECT_EQ(m.mainTexture(), nullptr);
    m.SetMainTexture(engine::Texture::White());
    EXPECT_EQ(m.GetTexture("_MainTex"), engine::Texture::White());
}

TEST(MaterialTest, QueueDecidesTransparency) {
    EXPECT_FALSE(engine::Material("Lit").transparent());
    EXPECT_TRUE(engine::Material("Unlit/Transparent").transparent());
    engine::Material m("Lit");
    m.SetRenderQueue(3000);
    EXPECT_TRUE(m.transparent());
    // A queue of -1 drops the override, and the material reports 2000 again instead of 3000.
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), 2000);
}

class RendererMaterialsTest : public ::testing::Test {
protected:
    // Each call adds another cube to the scene, so two calls give two renderers that start from
    // the same shared material.
    engine::MeshRenderer& Renderer() {
        return *engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box", shared)
                    .GetComponent<engine::MeshRenderer>();
    }
    engine::Scene scene;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Lit", "Body");
};

TEST_F(RendererMaterialsTest, OwnMaterialsAreCopiedOnFirstUseAndLeaveTheSharedOneAlone) {
    shared->SetColor(Vec4(0, 1, 0, 1));
    auto& a = Renderer();
    auto& b = Renderer();
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_FALSE(a.ownsMaterials());

    // Calling material() is what triggers the copy; the sharedMaterial() calls above leave the
    // renderer sharing.
    auto own = a.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_EQ(own->color(), Vec4(0, 1, 0, 1)) << "copied values";
    own->SetColor(Vec4(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), Vec4(0, 1, 0, 1));
    EXPECT_EQ(a.material(), own) << "copied only once";
    EXPECT_EQ(a.sharedMaterial(), own) << "the copy is what the renderer now draws with";
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_NE(b.material(), own);
}

TEST_F(RendererMaterialsTest, AssignedListsAreOwnOrSharedAsAssigned) {
    auto& r = Renderer();
    auto mine = std::make_shared<engine::Material>("Unlit", "mine");
    r.SetMaterials({mine, shared});
    EXPECT_EQ(r.materials()[0], mine) << "installed as its own: no copy";
    EXPECT_EQ(r.materials()[1], shared);

    // Assigning a shared list ends ownership, so the next material() call must copy again and
    // cannot return the shared pointer itself.
    r.SetSharedMaterials({shared});
    EXPECT_NE(r.material(), shared) << "shared again: copied on next use";
}

}  // namespace
