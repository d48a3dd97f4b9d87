/*
 * Renders small scenes through the OpenGL renderer and checks the pixels it reads back, along with
 * the renderer's per-frame statistics. The fixture sets up a camera that clears to blue and a
 * light, so a blue pixel means nothing was drawn there. Tests add objects, call Frame or Render,
 * then sample chosen pixels or counters. World and overlay positions count y upwards while picture
 * rows count from the top, so samples have to be flipped. Shaders, shader globals, overlay and
 * screenshot requests are reached through static calls rather than through the scene.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Vec3;
using engine::Vec4;

const std::array<int, 3> blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0};

// The window size and the renderer come from the base class; the scene belongs to the fixture and
// owns the camera that the pointer refers to.
class GlRendererTest : public tests::GlTestWindow {
protected:
    void SetUp() override {
        GlTestWindow::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before the scene is built.
        if (IsSkipped()) return;
        auto& cam = scene.CreateObject("camera").AddComponent<engine::Camera>();
        cam.gameObject().tag = "MainCamera";
        cam.backgroundColor = Vec4(0, 0, 1, 1);
        camera = &cam;
        // Shines along +z, the way the camera looks, so faces turned to the camera are fully lit.
        scene.CreateObject("light").AddComponent<engine::Light>();
    }
    // Each call makes a new material, so boxes made here never share one and cannot be used to
    // test batching by material.
    engine::GameObject& Box(const Vec3& at, const Vec4& colour, std::string_view shader = "Lit") {
        auto m = std::make_shared<engine::Material>(shader);
        m->SetColor(colour);
        auto& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box", m);
        o.transform().SetPosition(at);
        return o;
    }
    engine::Image Frame() {
        renderer->Render(scene);
        return renderer->ReadPixels();
    }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
};

TEST_F(GlRendererTest, RedBoxOnBlueClearReachesTheScreenshotFile) {
    Box(Vec3(0, 0, 5), Vec4(1, 0, 0, 1));
    tests::TempDir dir;
    const std::string path = dir / "shot.png";
    // The request comes before the render because the file is written while that frame is
    // rendered.
    engine::Screenshot::Request(path);
    renderer->Render(scene);
    ASSERT_EQ(engine::Screenshot::lastWritten(), path);

    auto img = engine::Image::Load(path);
    // Stops here if the file could not be loaded, as the lines below dereference the image.
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, width);
    ASSERT_EQ(img->height, height);
    EXPECT_TRUE(tests::PixelNear(*img, width / 2, height / 2, red));
    // Two opposite corners and a point near the top edge must keep the clear colour, which shows
    // that the box does not fill the picture.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{width - 3, height - 3}, std::pair{width / 2, 10}})
        EXPECT_TRUE(tests::PixelNear(*img, x, y, blue));
}

TEST_F(GlRendererTest, SceneAxesAndFaceWindingReachTheScreenTheRightWayRound) {
    // +x is right and +y up on screen; a quad shows only its front (-z) side.
    struct Case {
        const char* what;
        Vec3 position, euler;
        int x, y;
        std::array<int, 3> want;
    };
    // The "up" case samples row height / 8, close to the top of the picture, because rows count
    // downwards. The quad turned by 180 degrees shows its back, which is culled, so the blue clear
    // remains.
    for (const Case& c : {Case{"right", Vec3(1.2f, 0, 5), Vec3(0), width * 7 / 8, height / 2, green},
                          Case{"up", Vec3(0, 2, 5), Vec3(0), width / 2, height / 8, green},
                          Case{"quad front", Vec3(0, 0, 3), Vec3(0), width / 2, height / 2, green},
                          Case{"quad back", Vec3(0, 0, 3), Vec3(0, 180, 0), width / 2, height / 2, blue}}) {
        // A fresh scene for each case keeps the earlier shapes out of the picture. It has no
        // light, which the Unlit material does not need.
        engine::Scene s;
        auto& cam = s.CreateObject("camera").AddComponent<engine::Camera>();
        cam.backgroundColor = Vec4(0, 0, 1, 1);
        // The name also picks the primitive: those starting with "quad" become quads, the others
        // cubes.
        const bool quad = std::string_view(c.what).starts_with("quad");
        auto m = std::make_shared<engine::Material>("Unlit");
        m->SetColor(Vec4(0, 1, 0, 1));
        auto& o = engine::Primitives::CreateObject(s, quad ? engine::PrimitiveType::Quad : engine::PrimitiveType::Cube,
                                                   c.what, m);
        o.transform().SetPosition(c.position);
        o.transform().SetEulerAngles(c.euler);
        renderer->Render(s);
        EXPECT_TRUE(tests::PixelNear(renderer->ReadPixels(), c.x, c.y, c.want)) << c.what;
    }
}

TEST_F(GlRendererTest, TransparentGeometryBlendsOverOpaqueWhateverTheCreationOrder) {
    // The glass is nearer and made first. Drawn in creation order it would blend with the blue
    // clear instead of the red box.
    auto& glass = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Quad, "glass",
                                                   std::make_shared<engine::Material>("Unlit/Transparent"));
    glass.GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetColor(Vec4(1, 1, 1, 0.5f));
    glass.transform().SetPosition(Vec3(0, 0, 3));
    Box(Vec3(0, 0, 6), Vec4(1, 0, 0, 1), "Unlit");
    // Half white over red: red stays 255, while green and blue become 0.5 * 255 = 128 after
    // rounding.
    EXPECT_TRUE(tests::PixelNear(Frame(), width / 2, height / 2, {255, 128, 128}, 4));
}

TEST_F(GlRendererTest, SoftGlowsKeepTheirRoundFalloffWhenAnotherProgramDrawsBetweenThem) {
    // Two glows on one material, back to front with a transparent card of another program between them:
    // the near glow must sample its own soft dot again, not the card's texture left on the shared unit.
    auto glowLook = std::make_shared<engine::Material>("Particles/Additive");
    glowLook->SetColor(Vec4(1, 0, 0, 1));
    auto quad = [&](const char* name, std::shared_ptr<engine::Material> m, Vec3 at, float size) -> engine::GameObject& {
        auto& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Quad, name, std::move(m));
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(Vec3(size));
        return o;
    };
    // The depths 6, 5 and 4 fix the drawing order as glow, card, glow, so the shader changes
    // between the two glows although they share a material.
    quad("far glow", glowLook, Vec3(-0.8f, 1.2f, 6), 1);
    auto card = std::make_shared<engine::Material>("Unlit/Transparent");
    card->SetColor(Vec4(0, 1, 0, 0.5f));
    quad("card", card, Vec3(0.8f, 1.2f, 5), 1);
    quad("near glow", glowLook, Vec3(0, -1, 4), 1.5f);

    const engine::Image img = Frame();
    // Turns a world point into a picture pixel. Screen y counts from the bottom and rows from the
    // top, hence height - 1 - y.
    auto pixel = [&](Vec3 world) {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return std::pair{static_cast<int>(p.x), height - 1 - static_cast<int>(p.y)};
    };
    const auto [cx, cy] = pixel(Vec3(0, -1, 4));
    EXPECT_GT(img.At(cx, cy)[0], 200) << "the glow's middle is bright";
    // Inside the quad's corners the dot has faded out: the clear colour shows.
    for (Vec3 corner : {Vec3(0.68f, -0.32f, 4), Vec3(-0.68f, -1.68f, 4)}) {
        const auto [x, y] = pixel(corner);
        EXPECT_TRUE(tests::PixelNear(img, x, y, blue, 6)) << "corner at " << x << ", " << y;
    }
}

TEST_F(GlRendererTest, ShaderUniformsTakeTheMaterialsValueThenTheGlobalOne) {
    engine::ShaderDesc d;
    d.name = "Test/GlobalTint";
    d.fragmentSource =
        "#version 330 core\nuniform vec4 _Tint;\nout vec4 fragColor;\nvoid main() { fragColor = _Tint; }\n";
    // A local static is initialised once per process, so repeating the test in one run does not
    // define the shader again.
    static engine::Shader& shader = engine::Shader::Define(d);
    auto m = std::make_shared<engine::Material>(&shader);
    engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "box", m)
        .transform()
        .SetPosition(Vec3(0, 0, 4));

    // The material has no _Tint of its own yet, so the global green applies. Once the material
    // sets red, that wins although the global is still green.
    engine::Shader::SetGlobalColor("_Tint", Vec4(0, 1, 0, 1));
    EXPECT_TRUE(tests::PixelNear(Frame(), width / 2, height / 2, green));
    m->SetColor("_Tint", Vec4(1, 0, 0, 1));
    EXPECT_TRUE(tests::PixelNear(Frame(), width / 2, height / 2, red));
    // Globals outlive the scene, so they are cleared here to keep _Tint out of other tests.
    engine::Shader::ClearGlobals();
}

TEST_F(GlRendererTest, RenderersSharingMeshAndMaterialAreDrawnInOneCall) {
    auto m = std::make_shared<engine::Material>("Lit");
    for (int i = 0; i < 50; ++i) {
        auto& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "b", m);
        // Integer division makes ten rows of five: i = 49 lands at x = 4 - 2 = 2 and y = 9 * 0.2 -
        // 1 = 0.8. At depth 20 the whole grid is in view, so the instance count can be exactly 50.
        o.transform().SetPosition(Vec3(static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) * 0.2f - 1, 20));
    }
    renderer->Render(scene);
    EXPECT_EQ(renderer->stats().instances, 50);
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    // A renderer with its own copy of the material leaves the batch.
    scene.Find("b")->GetComponent<engine::MeshRenderer>()->material()->SetColor(Vec4(1, 0, 0, 1));
    renderer->Render(scene);
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(GlRendererTest, OverlayDrawsOverTheSceneAndUploadsTextOnlyWhenItChanges) {
    Box(Vec3(0, 0, 2), Vec4(1, 0, 0, 1));
    engine::Overlay::DrawQuad(0, 0, 20, 20, Vec4(0, 1, 0, 1));
    engine::Overlay::DrawText("Score 100", 10, 100, 24, Vec4(1, 1, 1, 1));
    auto img = Frame();
    // Overlay positions have the origin at the bottom left; picture rows count from the top.
    EXPECT_TRUE(tests::PixelNear(img, 5, height - 5, green));
    EXPECT_EQ(renderer->stats().textUploads, 1);
    // Counts pixels with a strong green channel in the band 100 to 130 pixels above the bottom.
    // The blue clear and the red box have no green, so only the white text can add to it.
    int light = 0;
    for (int y = height - 130; y < height - 100; ++y)
        for (int x = 10; x < 100; ++x) light += img.At(x, y)[1] > 200 ? 1 : 0;
    EXPECT_GT(light, 20) << "no text pixels";

    engine::Overlay::DrawText("Score 100", 10, 100, 24, Vec4(1, 1, 0, 1));
    renderer->Render(scene);
    EXPECT_EQ(renderer->stats().textUploads, 0) << "a colour change alone must reuse the picture";
    // One changed character is a different text and needs a new picture.
    engine::Overlay::DrawText("Score 101", 10, 100, 24, Vec4(1, 1, 0, 1));
    renderer->Render(scene);
    EXPECT_EQ(renderer->stats().textUploads, 1);
}

TEST_F(GlRendererTest, LiveParticlesAreDrawnAsQuads) {
    auto& o = scene.CreateObject("sparks");
    o.transform().SetPosition(Vec3(0, 0, 5));
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    // With no speed, no emission over time and no shape, the three particles from Emit stay at the
    // object's position, in the middle of the view, and the count is exact.
    ps.startSpeed = 0.0f;
    ps.startSize = 2.0f;
    ps.startColor = Vec4(0, 1, 0, 1);
    ps.emission.rateOverTime = 0.0f;
    ps.shape.enabled = false;
    ps.Emit(3);
    auto m = std::make_shared<engine::Material>("Particles/AlphaBlended");
    // A plain white texture leaves the particle colour unchanged, so the centre can be compared
    // with pure green.
    m->SetMainTexture(engine::Texture::White());
    o.AddComponent<engine::ParticleRenderer>().SetSharedMaterial(m);

    auto img = Frame();
    EXPECT_EQ(renderer->stats().particles, 3);
    EXPECT_TRUE(tests::PixelNear(img, width / 2, height / 2, green));
}

// Opaque batches draw near to far whatever their materials: a far box made first, partly behind a near one,
// is shaded only where it shows, so every drawn fragment is a pixel of the picture.
TEST_F(GlRendererTest, OpaqueBatchesDrawNearToFarSoHiddenPixelsAreNotShaded) {
    Box(Vec3(0, 0, 12), Vec4(1, 0, 0, 1), "Unlit").transform().SetLocalScale(Vec3(4, 4, 1));
    Box(Vec3(0.3f, 0, 4), Vec4(0, 1, 0, 1), "Unlit");
    // Counting covers just this one frame; the total is still read from the statistics after it is
    // switched off.
    renderer->SetCountFragments(true);
    const engine::Image img = Frame();
    renderer->SetCountFragments(false);
    long long drawn = 0, green = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = img.At(x, y);
            // Both boxes have no blue, so low blue marks a pixel covered by either of them, and
            // high green one covered by the near box. Each covered pixel is counted once here. Had
            // the far box been drawn first, the pixels behind the near one would have been shaded
            // twice and the renderer's count would exceed this sum.
            drawn += p[2] < 128 ? 1 : 0;
            green += p[1] > 128 ? 1 : 0;
        }
    EXPECT_GT(green, 100) << "the near box shows";
    EXPECT_GT(drawn, green) << "the far box shows around it";
    EXPECT_EQ(renderer->stats().fragments, drawn);
}

// A sky drawn at the far plane: whatever else is drawn shows over it, even behind it, and where nothing is it
// shows.
TEST_F(GlRendererTest, ABackgroundShowsOnlyWhereNothingElseIsDrawnHoweverFar) {
    // Defined shaders stay registered by name beyond a single test, so an earlier definition is
    // reused if there is one.
    engine::Shader* sky = engine::Shader::Find("Test/Background");
    if (!sky) {
        engine::ShaderDesc d;
        d.name = "Test/Background";
        d.lighting = engine::ShaderLighting::Unlit;
        d.background = true;
        d.renderQueue = 1000;
        d.cullBackFaces = false;
        sky = &engine::Shader::Define(std::move(d));
    }
    auto look = std::make_shared<engine::Material>(sky, "sky");
    look->SetColor(Vec4(0, 1, 0, 1));
    auto& dome = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Quad, "dome", look);
    // The quad stands at depth 3, in front of the box at 6, and its scale of 50 fills the view.
    // With ordinary depth handling it would hide the box; as a background it must not.
    dome.transform().SetPosition(Vec3(0, 0, 3));
    dome.transform().SetLocalScale(Vec3(50, 50, 1));
    Box(Vec3(0, 0, 6), Vec4(1, 0, 0, 1), "Unlit");
    const engine::Image img = Frame();
    EXPECT_TRUE(tests::PixelNear(img, width / 2, height / 2, red)) << "the box behind the sky";
    EXPECT_TRUE(tests::PixelNear(img, 3, 3, green));
}

/// An interface pass of one full-screen quad of the given opacity.
class CoverPass final : public engine::CameraPass {
public:
    CoverPass(float alpha, int w, int h) : alpha_(alpha), w_(static_cast<float>(w)), h_(static_cast<float>(h)) {}
    // Gives the quad's corners in pixels, in order around the screen from (0, 0). The camera is
    // ignored, as the size is fixed on construction, and the opacity travels in the vertex
    // colours.
    void BuildPass(const engine::Camera&, engine::QuadBatch& out) override {
        const Vec4 c(0, 1, 0, alpha_);
        const float w = w_, h = h_;
        out.AddQuad(nullptr, false, {{0, 0}, {0, 0}, c}, {{w, 0}, {1, 0}, c}, {{w, h}, {1, 1}, c}, {{0, h}, {0, 1}, c});
    }

private:
    float alpha_, w_, h_;
};

// An opaque interface over the whole screen hides the cameras before it: they are not drawn at all, and the
// picture is the same.
TEST_F(GlRendererTest, CamerasUnderAnOpaqueFullScreenInterfaceAreNotDrawn) {
    Box(Vec3(0, 0, 5), Vec4(1, 0, 0, 1), "Unlit");
    auto& ui = scene.CreateObject("ui camera").AddComponent<engine::Camera>();
    // The higher depth draws this camera after the main one, and clearing only depth keeps the
    // picture beneath. Its empty culling mask draws no scene objects, so the draw calls counted
    // below come from the main camera's box.
    ui.depth = 1;
    ui.clearFlags = engine::CameraClearFlags::Depth;
    ui.cullingMask = 0;
    struct Case {
        float alpha;
        int hidden, draws;
        std::array<int, 3> centre;
    };
    // At opacity 1 the main camera is skipped, with no draw calls and a green centre. At 0.5 the
    // box must be drawn, and half green over red gives (128, 128, 0).
    for (const Case& c : {Case{1.0f, 1, 0, green}, Case{0.5f, 0, 1, {128, 128, 0}}}) {
        SCOPED_TRACE(c.alpha);
        CoverPass pass(c.alpha, width, height);
        ui.pass = &pass;
        const engine::Image img = Frame();
        // The pass lives only for this turn of the loop while the camera stays in the scene, so
        // the pointer is cleared before it would dangle.
        ui.pass = nullptr;
        EXPECT_EQ(renderer->stats().camerasHidden, c.hidden);
        EXPECT_EQ(renderer->stats().drawCalls, c.draws);
        EXPECT_TRUE(tests::PixelNear(img, width / 2, height / 2, c.centre, 4));
    }
}

}  // namespace
