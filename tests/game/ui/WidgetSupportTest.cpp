/*
 * Covers small widget helpers in two groups. The first feeds plain numbers to static functions for
 * screen layout, popup scale and countdown text, and needs no scene. The second builds real
 * panels, labels and cameras in the fixture's scene and advances frames, because those helpers act
 * on waking, on updates or at the end of a frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"
#include "game/ui/ScreenHeightScaler.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIDailyTimer.h"
#include "game/ui/UIShadowHelper.h"
#include "game/ui/UISpriteArt.h"
#include "game/ui/UITierHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

TEST(WidgetSupportNumbers, UIHeightAndClippingByScreenShape) {
    struct Case {
        int w, h;
        bool outOfProportion;
        int manualHeight;  // from 640
        float x, width, popupX, popupWidth;
    };
    // Tall screens get fixed fractions that leave equal borders: 0.05 + 0.9 + 0.05 = 1. The others
    // get a centred strip, x = 0.5 - width / 2; for 768x1024 the width is 300 / 640 = 0.46875 and
    // x is 0.265625.
    const Case cases[] = {
        {720, 1280, true, 853, 0.05f, 0.9f, 0.085f, 0.83f},
        {1080, 1920, true, 853, 0.05f, 0.9f, 0.085f, 0.83f},
        {768, 1024, false, 720, 0.265625f, 0.46875f, 0.5f - 265.0f / 640 / 2, 265.0f / 640},
        {1080, 1440, false, 720, 0.5f - 300.0f / 640 / 2, 300.0f / 640, 0.5f - 265.0f / 640 / 2, 265.0f / 640},
        {1000, 1500, false, 720, 0.5f - 300.0f / 569 / 2, 300.0f / 569, 0.5f - 265.0f / 569 / 2, 265.0f / 569},
        {400, 700, true, 640, 0.05f, 0.9f, 0.085f, 0.83f},  // taller, but not above 720 pixels: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(UIBaseScreen::IsOutOfProportion(c.w, c.h), c.outOfProportion);
        EXPECT_EQ(ScreenHeightScaler::ManualHeightFor(c.w, c.h, 640), c.manualHeight);
        // The third argument selects the popup strip instead of the screen strip; only x and width
        // of the given rectangle are replaced.
        const engine::ViewportRect screen = UICameraScreenClipping::ClippingFor(c.w, c.h, false, {0, 0.1f, 1, 0.8f});
        EXPECT_FLOAT_EQ(screen.x, c.x);
        EXPECT_FLOAT_EQ(screen.width, c.width);
        EXPECT_FLOAT_EQ(screen.y, 0.1f) << "y and height are kept";
        EXPECT_FLOAT_EQ(screen.height, 0.8f);
        const engine::ViewportRect popup = UICameraScreenClipping::ClippingFor(c.w, c.h, true, {});
        EXPECT_FLOAT_EQ(popup.x, c.popupX);
        EXPECT_FLOAT_EQ(popup.width, c.popupWidth);
    }
}

// A popup shrinks to what the screen leaves it, with a margin, and never grows.
TEST(WidgetSupportNumbers, APopupShrinksToTheScreenAndNeverGrows) {
    const float m = FitToScreen::kMargin;
    // The tighter side decides. Here it is the width, 480 in 480; in the next case it is the
    // height, 800 in 720. The last popup has room on both sides and stays at 1.
    EXPECT_FLOAT_EQ(FitToScreen::ScaleFor({480, 800}, {480, 853}), (480 - m) / 480);
    EXPECT_FLOAT_EQ(FitToScreen::ScaleFor({480, 800}, {480, 720}), (720 - m) / 800);
    EXPECT_FLOAT_EQ(FitToScreen::ScaleFor({400, 300}, {1280, 720}), 1.0f);
}

TEST(WidgetSupportNumbers, TheCountdownTextChangesOncePerSecondAndStopsAtZero) {
    // 11045.7 seconds are 3 h, 4 min and 5.7 s; the fraction is cut off, not rounded up.
    EXPECT_EQ(UIDailyTimer::Text("Ends in", 3 * 3600 + 4 * 60 + 5.7), "Ends in 03:04:05");
    // 26 hours and a second leave 2 hours and a second, since whole days are dropped.
    EXPECT_EQ(UIDailyTimer::Text("", 26 * 3600 + 1), " 02:00:01") << "the hours within the day";
    EXPECT_EQ(UIDailyTimer::Text("Ends in", 0), "Ends in 00:00:00");
    // A time already past is held at zero instead of showing negative digits.
    EXPECT_EQ(UIDailyTimer::Text("Ends in", -120), "Ends in 00:00:00");
}

class WidgetSupportTest : public tests::EngineTest {
protected:
    WidgetSupportTest() {
        // The temporary folder is in place before the services are reset, so those created
        // afterwards start with it.
        engine::Files::SetDataFolder(data.Path());
        engine::Services::Reset();
    }
    ~WidgetSupportTest() override {
        engine::Services::Reset();
        // The upgrade table is static and would otherwise carry the test's entry into later tests.
        Upgrades::upgrades.clear();
    }
    engine::UIPanel& Panel() { return scene.CreateObject("panel").AddComponent<engine::UIPanel>(); }
    tests::TempDir data;
};

TEST_F(WidgetSupportTest, TierPipsShowTheTiersAndTheOnesReached) {
    Upgrade magnet;
    magnet.numberOfTiers = 5;
    // One duration per tier, with tier 0 included, so five tiers leave four steps to buy and four
    // pips to draw.
    magnet.durations = {10, 12, 14, 16, 18};
    Upgrades::upgrades[PropType::coinmagnet] = magnet;
    PlayerInfo::Instance().IncreasePowerupTier(PropType::coinmagnet);
    PlayerInfo::Instance().IncreasePowerupTier(PropType::coinmagnet);
    engine::UIPanel& p = Panel();
    auto& tiers = scene.CreateObject("tiers", &p.transform()).AddComponent<UITierHelper>();
    tiers.usedAtlas = UISpriteArt::Menu();
    tiers.SetupTiers(PropType::coinmagnet);
    int empty = 0, reached = 0;
    for (engine::Transform* c : tiers.transform().children()) {
        const auto* s = c->gameObject().GetComponent<engine::UISprite>();
        ASSERT_NE(s, nullptr);
        if (s->spriteName() == "up1") ++empty;
        if (s->spriteName() == "up2") ++reached;
        // Reached pips lie one depth above the empty ones, so they cover them while all four empty
        // pips remain.
        EXPECT_EQ(s->depth(), s->spriteName() == "up1" ? 12 : 13);
    }
    EXPECT_EQ(empty, 4);
    EXPECT_EQ(reached, 2);
    // Pip n stands at (n - 1) x pipSpacing: the fourth slot at three spacings, the second active
    // one at one.
    EXPECT_FLOAT_EQ(tiers.transform().Find("slot4")->localPosition().x, 3 * UITierHelper::pipSpacing);
    EXPECT_FLOAT_EQ(tiers.transform().Find("ActiveSlot2")->localPosition().x, UITierHelper::pipSpacing);
    // At tier 2 of 4 the answer is false; the two increases below reach tier 4 and turn it true.
    EXPECT_FALSE(tiers.ResetTiers());
    PlayerInfo::Instance().IncreasePowerupTier(PropType::coinmagnet);
    PlayerInfo::Instance().IncreasePowerupTier(PropType::coinmagnet);
    EXPECT_TRUE(tiers.ResetTiers()) << "the last tier reached";
    // Replaced pips are destroyed only at the end of a frame; counting earlier would include them.
    Frame(1);
    EXPECT_EQ(tiers.transform().childCount(), 4u + 4u) << "the old pips went at the end of the frame";
}

TEST_F(WidgetSupportTest, AShadowFollowsItsFrontOneDepthBelow) {
    engine::UIPanel& p = Panel();
    engine::GameObject& front = scene.CreateObject("Title", &p.transform());
    auto& label = front.AddComponent<engine::UILabel>();
    label.SetDepth(7);
    label.SetText("Hi");
    auto& shadow = scene.CreateObject("s", &p.transform()).AddComponent<engine::UILabel>();
    auto& helper = front.AddComponent<UITextShadowHelper>();
    helper.shadow = &shadow;
    helper.shadowOffset = {2, -2, 0};
    helper.shadowColor = {0, 0, 0, 0.5f};
    helper.Awake();  // taken after its fields are set, as a template's would be
    Frame(1);
    EXPECT_EQ(shadow.depth(), 6);
    EXPECT_EQ(shadow.gameObject().name, "TitleShadow");
    EXPECT_EQ(shadow.textValue(), "Hi");
    EXPECT_EQ(shadow.color(), engine::Vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(label.effectColor(), engine::Vec4(0, 0, 0, 0.5f));
    front.transform().SetLocalPosition({10, 10, 0});
    label.SetText("Hello");
    // Set before the frame that has to carry the new text and position over to the shadow.
    helper.updateDynamically = true;
    Frame(1);
    // The front's position plus the offset: 10 + 2 = 12 and 10 - 2 = 8.
    EXPECT_EQ(shadow.transform().localPosition(), engine::Vec3(12, 8, 0));
    EXPECT_EQ(shadow.textValue(), "Hello");
    helper.SetEnabled(false);
    EXPECT_FALSE(shadow.gameObject().activeSelf()) << "shown and hidden with its front";
}

TEST_F(WidgetSupportTest, APanelIsFrozenAFewFramesAfterItIsBuilt) {
    // Held in an optional so that the batch can be ended by hand, after framesToWait is set and
    // before the first frame runs.
    std::optional<engine::SceneBatch> batch;
    batch.emplace(scene);
    engine::GameObject& o = scene.CreateObject("list");
    auto& panel = o.AddComponent<engine::UIPanel>();
    auto& delayer = o.AddComponent<UIPanelStaticDelayer>();
    delayer.framesToWait = 3;
    batch.reset();
    EXPECT_TRUE(delayer.inited());
    EXPECT_FALSE(panel.widgetsAreStatic());
    Frame(2);
    EXPECT_FALSE(panel.widgetsAreStatic());
    // Two frames fall short of the three to wait; four in total are past it.
    Frame(2);
    EXPECT_TRUE(panel.widgetsAreStatic());
}

// On a camera it narrows the viewport before the first frame, keeping y and height; elsewhere it says so.
TEST_F(WidgetSupportTest, TheClippingNarrowsItsCameraBeforeTheFirstFrameAndNeedsOne) {
    // The screen size is global, so it is saved here and put back at the end of the test.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::Screen::SetSize(768, 1024);
    tests::LogCapture log;
    engine::GameObject& o = scene.CreateObject("ClipCamera");
    auto& camera = o.AddComponent<engine::Camera>();
    camera.rect = {0, 0.2f, 1, 0.6f};
    o.AddComponent<UICameraScreenClipping>();
    // Has no camera beside it, so it accounts for the single error expected below.
    scene.CreateObject("NoCamera").AddComponent<UICameraScreenClipping>();
    Frame(1);
    const engine::ViewportRect expected = UICameraScreenClipping::ClippingFor(768, 1024, false, {0, 0.2f, 1, 0.6f});
    EXPECT_EQ(camera.rect, expected);
    EXPECT_FLOAT_EQ(camera.rect.width, 300.0f / 640);
    // The left edge in pixels: 0.265625 x 768 = 204.
    EXPECT_EQ(camera.pixelRect()[0], 204) << "what the renderer and the picking use";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The UICameraScreenClipping script is not attached to a Camera"), 1);
    engine::Screen::SetSize(w, h);
}

}  // namespace
}  // namespace game
