// Tweens, springs, scroll views, grids, tables and anchors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprings.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using testing::ElementsAre;

class UIMotionTest : public tests::UITestScene {
protected:
    // The time scale is global and one test sets it to 0, so it goes back to 1 here; otherwise a
    // later test could start with game time stopped.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        UITestScene::TearDown();
    }
};

TEST_F(UIMotionTest, TweensRunInGameOrRealTimeAndFinishOnce) {
    engine::UIPanel& p = Panel("p", 0);
    engine::UITexture& w = Rect("w", p.transform(), {}, {10, 10}, 0);
    auto& fade = engine::UITweener::Begin<engine::TweenAlpha>(w.gameObject(), 0.5f, 0.0f);
    int finished = 0;
    engine::Connection c = fade.onFinished.Add([&] { ++finished; });
    // The fade takes alpha from 1 to 0 in 0.5 s. At 60 frames a second 15 frames are 0.25 s, half
    // the way, hence 0.5.
    Frame(15);
    EXPECT_NEAR(w.alpha(), 0.5f, 0.02f);
    engine::Time::SetTimeScale(0);
    Frame(30);
    EXPECT_NEAR(w.alpha(), 0.5f, 0.02f) << "game time stands still";
    fade.ignoreTimeScale = true;
    // In real time 0.25 s of the fade is left and 30 frames give 0.5 s. The 15 frames to spare
    // would show a second finish in the counter.
    Frame(30);
    EXPECT_FLOAT_EQ(w.alpha(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fade.enabled());

    auto& pulse = engine::UITweener::Begin<engine::TweenScale>(w.gameObject(), 0.25f, Vec3(2.0f));
    pulse.style = engine::UITweener::Style::PingPong;
    // The time scale is still 0 here, so on game time the pulse would stand still. Its 0.25 s is
    // 15 frames: up to scale 2, then 15 more back to 1. A ping-pong has no end, so it stays
    // enabled.
    pulse.ignoreTimeScale = true;
    Frame(15);
    EXPECT_NEAR(w.transform().localScale().x, 2.0f, 0.05f);
    Frame(15);
    EXPECT_NEAR(w.transform().localScale().x, 1.0f, 0.05f) << "back at the start";
    EXPECT_TRUE(pulse.enabled());
}

TEST_F(UIMotionTest, SpringsArriveAndAPanelSpringMovesTheClipTheOtherWay) {
    engine::GameObject& o = Node("o");
    auto& spring = engine::SpringPosition::Begin(o, Vec3(100, 0, 0), 10);
    // One frame must cover some of the 100 units but not jump: between 5 and 30 of them.
    Frame(1);
    const float first = o.transform().localPosition().x;
    EXPECT_GT(first, 5);
    EXPECT_LT(first, 30);
    Frame(120);
    // Checked for equality, not nearness: the spring has to land on its target and then switch
    // itself off, not creep towards it for good.
    EXPECT_EQ(o.transform().localPosition(), Vec3(100, 0, 0));
    EXPECT_FALSE(spring.enabled());

    engine::UIPanel& p = Panel("view", 0);
    p.SetClipping(engine::UIClipping::SoftClip);
    engine::SpringPanel::Begin(p.gameObject(), Vec3(0, 50, 0), 13);
    Frame(120);
    EXPECT_EQ(p.transform().localPosition(), Vec3(0, 50, 0));
    EXPECT_NEAR(p.clipOffset().y, -50, 1e-3f) << "the region stays where it was on screen";
}

TEST_F(UIMotionTest, AScrollViewDragsWithMomentumAndSpringsBackInside) {
    engine::UIPanel& p = Panel("list", 1);
    p.SetClipping(engine::UIClipping::SoftClip);
    p.SetBaseClipRegion({0, 0, 200, 200});
    auto& view = p.gameObject().AddComponent<engine::UIScrollView>();
    // Ten rows of 50 from the top of the view down.
    for (int i = 0; i < 10; ++i) {
        // Row 0 is centred at y 75 and reaches the top of the view at 100; row 9 is centred at
        // -375 and ends at -400. The content is 500 tall in a view of 200, so it can scroll by
        // 300. The collider lets the pointer hit the row.
        engine::UITexture& row = Rect("row" + std::to_string(i), p.transform(), {0, 75.0f - 50.0f * static_cast<float>(i)}, {200, 50}, 1, true);
        row.gameObject().AddComponent<engine::UIDragScrollView>();
    }
    EXPECT_FALSE(view.RestrictWithinBounds(true)) << "starts in place";
    Play("1 down 270 480\n2 move 270 520\n3 move 270 560\n4 move 270 600\n5 up 270 600\n");
    // Four frames play the press and the three moves; the release comes in the fifth. The pointer
    // has gone from 480 to 600, so the content is at 120, with nothing taken off for the drag
    // threshold of 10.
    Frame(4);
    const float afterDrag = p.transform().localPosition().y;
    EXPECT_NEAR(afterDrag, 120, 1e-3f) << "the content follows the pointer";
    Frame(10);
    EXPECT_GT(p.transform().localPosition().y, afterDrag) << "it goes on with its momentum";
    Frame(300);
    // In both rectangles y is the lower edge and w the upper one. After the momentum has died down
    // the content must still reach past both edges of the view, give or take half a unit.
    const Vec4 content = view.bounds(), clip = p.clipRect();
    EXPECT_GE(content.w, clip.w - 0.5f);
    EXPECT_LE(content.y, clip.y + 0.5f);

    // Dragged down past the top, it springs back.
    view.ResetPosition();
    // The view was put back to its top first: from where the last drag left it, 120 or more, a
    // pull of 80 down would stay within the content and nothing would spring back.
    Play("1 down 270 480\n2 move 270 440\n3 move 270 400\n4 up 270 400\n");
    Frame(4 + 240);
    EXPECT_NEAR(p.transform().localPosition().y, 0, 0.5f);
}

TEST_F(UIMotionTest, GridsAndTablesOrderTheirChildrenByName) {
    engine::GameObject& g = Node("grid");
    // Made out of order on purpose, so that a layout in order of creation would fail.
    for (const char* n : {"002", "000", "001", "003"}) Node(n, &g.transform());
    auto& grid = g.AddComponent<engine::UIGrid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    // With two to a line, the child at sorted place i goes to column i % 2 and row i / 2. For
    // "003" that is column 1, row 1: (100, -50).
    grid.maxPerLine = 2;
    grid.Reposition();
    auto at = [&](const char* n) { return Vec2(g.transform().Find(n)->localPosition()); };
    EXPECT_EQ(at("000"), Vec2(0, 0));
    EXPECT_EQ(at("001"), Vec2(100, 0));
    EXPECT_EQ(at("002"), Vec2(0, -50));
    EXPECT_EQ(at("003"), Vec2(100, -50));

    engine::UIPanel& p = Panel("tp", 0);
    engine::GameObject& t = Node("table", &p.transform());
    for (const char* n : {"b", "a"}) {
        engine::GameObject& cell = Node(n, &t.transform());
        Rect(std::string(n) + "w", cell.transform(), {}, {80, n[0] == 'a' ? 40.0f : 60.0f}, 0);
    }
    auto& table = t.AddComponent<engine::UITable>();
    table.columns = 1;
    // The padding of 10 goes between the rows and not above the first. Cell a is 40 high and
    // centred at -20; b is 60 high, so its centre is 40 + 10 + 30 = 80 down.
    table.padding = {0, 10};
    table.Reposition();
    auto cell = [&](const char* n) { return Vec2(t.transform().Find(n)->localPosition()); };
    EXPECT_EQ(cell("a"), Vec2(40, -20)) << "its top-left corner at the table's origin";
    EXPECT_EQ(cell("b"), Vec2(40, -40 - 10 - 30));
    // Shrunk with its popup, the table lays its cells out the same in its own space.
    p.transform().SetLocalScale(engine::Vec3(0.5f, 0.5f, 1));
    // Sizes measured in world space would now be halved and put a at (20, -10).
    table.Reposition();
    EXPECT_EQ(cell("a"), Vec2(40, -20));
    EXPECT_EQ(cell("b"), Vec2(40, -40 - 10 - 30));
}

TEST_F(UIMotionTest, AnchorsHoldSidesOfTheViewWithPixelOffsets) {
    engine::GameObject& top = Node("top");
    auto& a = top.AddComponent<engine::UIAnchor>();
    a.side = engine::UIAnchor::Side::TopRight;
    a.pixelOffset = {-20, -10};
    Frame(1);
    EXPECT_NEAR(top.transform().localPosition().x, 270 - 20, 1e-3f);
    EXPECT_NEAR(top.transform().localPosition().y, 480 - 10, 1e-3f);
    engine::Screen::SetSize(540, 1080);
    // Raised together with the screen so that one unit stays one pixel; the upper edge is then
    // 1080 / 2 = 540 above the centre.
    root->manualHeight = 1080;
    Frame(1);
    EXPECT_NEAR(top.transform().localPosition().y, 540 - 10, 1e-3f) << "it follows a taller screen";
}

TEST_F(UIMotionTest, AnAnchorThatHasSettledStillFollowsEachChangeOfItsViewOrItsParent) {
    engine::GameObject& holder = Node("holder");
    engine::GameObject& top = Node("top", &holder.transform());
    auto& a = top.AddComponent<engine::UIAnchor>();
    a.side = engine::UIAnchor::Side::TopLeft;
    a.pixelOffset = {15, -25};
    Frame(3);
    // The changes add up: a case starts from what the earlier ones left, so the later ones run
    // with offsets, side and camera already altered. The lambdas work on the locals above by
    // reference.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"pixel offset", [&] { a.pixelOffset = {40, -5}; }},
        {"relative offset", [&] { a.relativeOffset = {0.25f, -0.1f}; }},
        {"side", [&] { a.side = engine::UIAnchor::Side::BottomRight; }},
        {"camera moved", [&] { cameraObject->transform().SetLocalPosition({30, -12, 0}); }},
        {"camera turned", [&] { cameraObject->transform().SetLocalEulerAngles({0, 0, 10}); }},
        {"camera zoomed", [&] { camera->orthographicSize *= 0.8f; }},
        {"screen resized", [&] { engine::Screen::SetSize(600, 900); }},
        {"parent moved", [&] { holder.transform().SetLocalPosition({-50, 70, 0}); }},
        {"parent scaled", [&] { holder.transform().SetLocalScale({0.5f, 2, 1}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frame(1);
        // A new anchor with the same settings, which has worked nothing out before, is where this one must be.
        engine::GameObject& fresh = Node("fresh", &holder.transform());
        fresh.transform().SetPosition(top.transform().position());
        auto& b = fresh.AddComponent<engine::UIAnchor>();
        b.side = a.side;
        b.pixelOffset = a.pixelOffset;
        b.relativeOffset = a.relativeOffset;
        // Worked out on the spot, without a frame, from the view and parent as they are now.
        b.Apply();
        const Vec3 want = fresh.transform().position(), got = top.transform().position();
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        scene.Destroy(fresh);
        // This frame brings no change to the anchor under test, so it has settled again before the
        // next case.
        Frame(1);
    }
}

}  // namespace
