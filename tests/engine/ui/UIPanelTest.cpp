/*
 * Checks what panels put into a quad batch: which widgets are drawn, in what order, and with which
 * positions, colours and texture coordinates. The tests build panels and widgets with the scene's
 * helpers, call DrawnNames to build the pass, and then look at the returned names or at the
 * batch's vertices. The batch holds the last pass only, so DrawnNames has to be called again after
 * a change before the vertices are read, even where its result is not used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::Vec2;
using engine::Vec4;
using testing::ElementsAre;

class UIPanelTest : public tests::UITestScene {};

TEST_F(UIPanelTest, PanelsDrawByDepthAndTheirWidgetsByDepthThenEnablingOrder) {
    engine::UIPanel& front = Panel("front", 2);
    engine::UIPanel& back = Panel("back", 1);
    // The higher depth is made first, so drawing in order of creation would fail. The panel's
    // depth outweighs the widget's: the back panel's widgets at depth 3 come before f-low at depth
    // 1.
    Rect("f-high", front.transform(), {}, {10, 10}, 5);
    Rect("f-low", front.transform(), {}, {10, 10}, 1);
    Rect("b-first", back.transform(), {}, {10, 10}, 3);
    Rect("b-second", back.transform(), {}, {10, 10}, 3);
    EXPECT_THAT(DrawnNames(), ElementsAre("b-first", "b-second", "f-low", "f-high"));
    // Only the panel's depth changes, from 1 to 3, and its widgets move behind the front panel's
    // in the order as one block.
    back.SetDepth(3);
    EXPECT_THAT(DrawnNames(), ElementsAre("f-low", "f-high", "b-first", "b-second"));
}

TEST_F(UIPanelTest, AlphaMultipliesDownThePanelsAndTransparentPartsAreSkipped) {
    engine::UIPanel& outer = Panel("outer", 0);
    engine::UIPanel& inner = Panel("inner", 1, &outer.transform());
    engine::UITexture& w = Rect("w", inner.transform(), {}, {10, 10}, 0);
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    w.SetAlpha(0.5f);
    // Two panels and the widget at 0.5 give 0.5 * 0.5 * 0.5 = 0.125, and the vertices must carry
    // the same product.
    EXPECT_FLOAT_EQ(w.finalAlpha(), 0.125f);
    DrawnNames();
    ASSERT_FALSE(batch.vertices().empty());
    EXPECT_FLOAT_EQ(batch.vertices()[0].colour.a, 0.125f);
    outer.SetAlpha(0);
    EXPECT_TRUE(DrawnNames().empty()) << "a panel at alpha 0 draws nothing, nor do the panels inside it";
}

TEST_F(UIPanelTest, AClippingPanelCutsItsWidgetsAndTheirTextureCoordinates) {
    engine::UIPanel& p = Panel("clip", 0);
    p.SetClipping(engine::UIClipping::SoftClip);
    p.SetBaseClipRegion({0, 0, 100, 100});
    // The region is given as centre and size, so it spans -50 to 50. This widget spans -100 to 100
    // and is cut on both sides; the next spans 125 to 175 and misses it.
    Rect("wide", p.transform(), {}, {200, 50}, 0);
    Rect("outside", p.transform(), {150, 0}, {50, 50}, 1);
    EXPECT_THAT(DrawnNames(), ElementsAre("wide")) << "a widget wholly outside is not drawn";
    // The limits start beyond the values expected, so the first vertex replaces them; with no
    // vertices the checks below would fail.
    float minX = 1e9f, maxX = -1e9f, minU = 1, maxU = 0;
    for (const auto& v : batch.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    // Screen centre 270: the region spans 220..320 pixels, the middle half of the texture.
    EXPECT_FLOAT_EQ(minX, 220);
    EXPECT_FLOAT_EQ(maxX, 320);
    // The cut at -50 lies 50 units into a widget 200 wide, so u is 50 / 200 = 0.25; the cut at 50
    // gives 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(minU, 0.25f);
    EXPECT_FLOAT_EQ(maxU, 0.75f);
    // Scrolling the content: the offset moves the region over it.
    p.SetClipOffset({150, 0});
    // The region now spans 100 to 200. It holds the second widget whole, while the first ends at
    // 100 and only touches it, which is not enough to be drawn.
    EXPECT_THAT(DrawnNames(), ElementsAre("outside"));
}

TEST_F(UIPanelTest, AStaticPanelKeepsWhatItDrewUntilAWidgetChanges) {
    engine::UIPanel& p = Panel("static", 0);
    engine::UITexture& w = Rect("w", p.transform(), {}, {10, 10}, 0);
    p.SetWidgetsAreStatic(true);
    // The first pass builds what the static panel then keeps.
    DrawnNames();
    const float x = batch.vertices()[0].position.x;
    w.transform().SetLocalPosition({50, 0, 0});
    DrawnNames();
    EXPECT_TRUE(p.reusedLastFrame());
    EXPECT_FLOAT_EQ(batch.vertices()[0].position.x, x) << "a moved transform alone does not show";
    // Marking the widget makes the panel build again, and only then does the move of 50 made
    // earlier show.
    w.MarkAsChanged();
    DrawnNames();
    EXPECT_FALSE(p.reusedLastFrame());
    EXPECT_FLOAT_EQ(batch.vertices()[0].position.x, x + 50);
    p.SetWidgetsAreStatic(false);
    w.transform().SetLocalPosition({0, 0, 0});
    DrawnNames();
    EXPECT_FLOAT_EQ(batch.vertices()[0].position.x, x) << "a panel that is not static follows its widgets";
}

// A template that hides part of itself while it is built: the hidden widgets must not draw, though the
// panel above woke before them.
TEST_F(UIPanelTest, WidgetsHiddenWhileTheirTemplateIsBuiltDoNotDraw) {
    engine::Templates::Register("t", [this](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& o = scene.CreateObject("t", parent);
        o.SetLayer(uiLayer);
        o.AddComponent<engine::UIPanel>();
        Rect("shown", o.transform(), {}, {10, 10}, 0);
        engine::GameObject& hidden = Node("hiddenGroup", &o.transform());
        Rect("hidden", hidden.transform(), {}, {10, 10}, 1);
        // Hidden by a component woken before the group's widgets, as a screen hides its decorations.
        struct Hider final : engine::Component {
            engine::GameObject* target = nullptr;
            void Awake() override { target->SetActive(false); }
        };
        // Awake uses the target, which is set only after AddComponent has returned. That works
        // because a template's components wake after its builder has run, not while they are
        // added.
        o.AddComponent<Hider>().target = &hidden;
        return o;
    });
    engine::GameObject* built = engine::Templates::Instantiate("t", &rootObject->transform());
    ASSERT_NE(built, nullptr);
    EXPECT_THAT(DrawnNames(), ElementsAre("shown"));
    built->transform().Find("hiddenGroup")->gameObject().SetActive(true);
    EXPECT_THAT(DrawnNames(), ElementsAre("shown", "hidden"));
}

std::shared_ptr<engine::UIAtlas> TestAtlas() {
    engine::UIAtlas::Builder b;
    // Borders of 5 on all four sides leave a middle of 10 x 10 in the 20 x 20 image, so a sliced
    // sprite less than 10 wide or high has no room for its full borders.
    b.Add("box", engine::Image(20, 20), 5, 5, 5, 5);
    return b.Build("test", 1);
}

/// The area the triangles cover.
float Area(const engine::QuadBatch& batch) {
    // Three vertices in a row make a triangle. An empty batch gives 0, and parts that overlap
    // count twice, so a doubled piece shows as too large an area.
    float a = 0;
    const auto& v = batch.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        // Half the cross product of two sides, made positive so that the winding does not matter.
        // Corners (0, 0), (100, 0), (0, 40) give 4000 / 2 = 2000, half of a 100 x 40 sprite.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST_F(UIPanelTest, SlicedAndFilledSpritesCoverWhatTheyShould) {
    engine::UIPanel& p = Panel("p", 0);
    auto& s = Node("s", &p.transform()).AddComponent<engine::UISprite>();
    s.SetAtlas(TestAtlas());
    s.SetSpriteName("box");
    s.SetDimensions(100, 40);
    s.SetType(engine::UISpriteType::Sliced);
    DrawnNames();
    // Nine pieces, each a quad of two triangles with six vertices.
    EXPECT_EQ(batch.vertices().size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Area(batch), 4000);
    s.SetDimensions(6, 6);  // smaller than its borders: they squeeze, the middle goes
    DrawnNames();
    // The two borders of 5 shrink to 3 to fit into 6. Nothing is left between them, so just the
    // four corners of 3 x 3 are drawn: 4 * 9 = 36.
    EXPECT_EQ(batch.vertices().size(), 4u * 6u);
    EXPECT_FLOAT_EQ(Area(batch), 36);

    s.SetDimensions(100, 40);
    s.SetType(engine::UISpriteType::Filled);
    struct Case {
        engine::UIFillDirection dir;
        float amount;
        float area;
    };
    // The full sprite is 100 * 40 = 4000 and the area follows the amount: a radial quarter covers
    // one quadrant of 50 x 20 = 1000, and an amount of 0 covers nothing.
    for (const Case& c : {Case{engine::UIFillDirection::Horizontal, 0.5f, 2000}, Case{engine::UIFillDirection::Vertical, 0.25f, 1000},
                          Case{engine::UIFillDirection::Radial360, 0.25f, 1000}, Case{engine::UIFillDirection::Radial360, 0.75f, 3000},
                          Case{engine::UIFillDirection::Radial360, 1, 4000}, Case{engine::UIFillDirection::Horizontal, 0, 0}}) {
        s.SetFillDirection(c.dir);
        s.SetFillAmount(c.amount);
        DrawnNames();
        EXPECT_NEAR(Area(batch), c.area, 1.0f) << static_cast<int>(c.dir) << " " << c.amount;
    }
}

}  // namespace
