// The interface drawn by the GL renderer: passes in camera order, viewports, and no uploads when nothing
// changed.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/render/GlTestWindow.h"

namespace {

using engine::Vec4;

class UIGlPassTest : public tests::GlTestWindow {
protected:
    void SetUp() override {
        GlTestWindow::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the rest
        // would run with no window to draw in.
        if (IsSkipped()) return;
        engine::Scene::SetCurrent(&scene);
        root = &scene.CreateObject("root").AddComponent<engine::UIRoot>();
        // As high as the window, so one interface unit is one pixel and the sizes below can be
        // read as pixel distances.
        root->manualHeight = height;
        auto& main = scene.CreateObject("main").AddComponent<engine::Camera>();
        // Blue is what shows wherever no interface covers the picture.
        main.backgroundColor = Vec4(0, 0, 1, 1);
    }
    // GoogleTest calls this after a skipped SetUp as well, so it has to work with an empty scene.
    // The current scene is reset here because it points at a member of this fixture.
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        GlTestWindow::TearDown();
    }
    /// A UI camera of its own layer at this depth.
    engine::Camera& UiCamera(int layer, float depth) {
        return root->AddCamera("cam" + std::to_string(layer), layer, depth, true);
    }
    // Makes a square in the middle of the screen, with a panel of its own on the same object. The
    // layer decides which camera draws it, and the panel depth orders it only within that camera.
    engine::UITexture& Square(int layer, int panelDepth, const Vec4& colour, int size) {
        engine::GameObject& o = scene.CreateObject("panel", &root->transform());
        o.SetLayer(layer);
        o.AddComponent<engine::UIPanel>().SetDepth(panelDepth);
        auto& t = o.AddComponent<engine::UITexture>();
        t.SetMainTexture(engine::Texture::White());
        t.SetColor(colour);
        t.SetDimensions(size, size);
        return t;
    }
    // Draws the scene once and reads the picture back, so every call is one full frame for the
    // renderer's counters.
    engine::Image Frame() {
        renderer->Render(scene);
        return renderer->ReadPixels();
    }
    engine::Scene scene;
    engine::UIRoot* root = nullptr;
};

TEST_F(UIGlPassTest, LaterCamerasDrawOverEarlierOnesInsideTheirViewports) {
    UiCamera(5, 10);
    engine::Camera& popups = UiCamera(6, 12);
    Square(6, 0, Vec4(0, 1, 0, 1), 40);   // the popup camera's, drawn last
    Square(5, 99, Vec4(1, 0, 0, 1), 100);  // a high panel depth on the earlier camera does not win
    const engine::Image img = Frame();
    EXPECT_TRUE(tests::PixelNear(img, width / 2, height / 2, {0, 255, 0}));
    // The squares reach 20 and 50 pixels from the middle, so 35 is past the green one and still on
    // the red one.
    EXPECT_TRUE(tests::PixelNear(img, width / 2 + 35, height / 2, {255, 0, 0}));
    EXPECT_TRUE(tests::PixelNear(img, 5, 5, {0, 0, 255}));
    // The popup camera narrowed to the right half: its square is cut at the middle.
    popups.rect = {0.5f, 0, 0.5f, 1};
    const engine::Image cut = Frame();
    // This spot was green in the first frame; it now lies left of the popup camera's viewport, so
    // the red square shows again.
    EXPECT_TRUE(tests::PixelNear(cut, width / 2 - 10, height / 2, {255, 0, 0}));
    // At 30 from the middle the first frame was past the green square's edge at 20. Green here
    // means that the square has moved along with its viewport.
    EXPECT_TRUE(tests::PixelNear(cut, width / 2 + 30, height / 2, {0, 255, 0})) << "drawn in the middle of its viewport";
}

// A 3D object under the interface, on a layer of its own, draws between the screens and the popups.
TEST_F(UIGlPassTest, ThreeDObjectsUnderTheInterfaceDrawBetweenItsPasses) {
    UiCamera(5, 10);
    // Its depth of 11 puts this camera's pass between the ones at 10 and 12, and layer 6 is what
    // ties the cube to it.
    engine::Camera& models = UiCamera(6, 11);
    models.GetComponent<engine::UICamera>()->SetEnabled(false);  // a plain camera: 3D only
    UiCamera(7, 12);
    Square(5, 0, Vec4(1, 0, 0, 1), 140);
    auto material = std::make_shared<engine::Material>("Unlit");
    material->SetColor(Vec4(0, 1, 0, 1));
    engine::GameObject& cube = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "cube", material,
                                                                &root->transform());
    cube.SetLayer(6);
    cube.transform().SetLocalScale(engine::Vec3(80));
    Square(7, 0, Vec4(0, 0, 1, 1), 30);
    const engine::Image img = Frame();
    // Each probe meets a different pass on top: blue reaches 15 from the middle, red reaches 70,
    // and the cube ends between 30 and 60. A wrong order of passes would change at least one of
    // the three colours.
    EXPECT_TRUE(tests::PixelNear(img, width / 2, height / 2, {0, 0, 255}));
    EXPECT_TRUE(tests::PixelNear(img, width / 2 + 30, height / 2, {0, 255, 0}));
    EXPECT_TRUE(tests::PixelNear(img, width / 2 + 60, height / 2, {255, 0, 0}));
}

TEST_F(UIGlPassTest, AnUnchangedFrameUploadsNothing) {
    UiCamera(5, 10);
    engine::UITexture& box = Square(5, 0, Vec4(1.0f), 20);
    // The label has no panel of its own and is drawn by the one on the box, its parent.
    engine::GameObject& text = scene.CreateObject("text", &box.transform());
    text.SetLayer(5);
    auto& l = text.AddComponent<engine::UILabel>();
    l.SetDimensions(150, 40);
    l.SetText("Score 000042");
    Frame();
    EXPECT_GT(renderer->stats().textureUploads, 0);
    Frame();
    // The counters describe the last frame and are no running total, otherwise the first frame's
    // uploads would still be counted here.
    EXPECT_EQ(renderer->stats().textureUploads, 0);
    EXPECT_EQ(renderer->stats().textUploads, 0);
    l.SetColor(Vec4(1, 0, 0, 1));
    Frame();
    // The colour is applied while drawing, so the uploaded letters can be used again.
    EXPECT_EQ(renderer->stats().textureUploads, 0) << "a colour change needs no new picture";
    l.SetText("Score 000043");
    Frame();
    // Exactly one: the label's new picture, while the texture of the box stays as it is.
    EXPECT_EQ(renderer->stats().textureUploads, 1);
}

}  // namespace
