/*
 * Checks the colours of the buttons at two levels: the table that gives each button type its
 * scheme, and the component that applies a scheme to a sprite. The component tests build a button
 * with a highlight child, drive it through pressed, selected, locked and normal states, and run
 * frames so that the fades finish before the colours are read.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UISprite.h"
#include "game/ui/GlobalColors.h"
#include "game/ui/UIButtonOverlayOff.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using Type = UIButtonOverlayOff::ButtonType;

TEST(GlobalColorsTest, EachButtonTypeHasItsScheme) {
    struct Case {
        Type type;
        // An empty optional means the scheme has no such colour, as in the Custom row, and it
        // equals only another empty one.
        std::optional<Color32> light, selected, unavailable, original;
    };
    const Case cases[] = {
        {Type::Custom, {}, {}, {}, {}},
        {Type::Primary, Color32{139, 194, 62, 255}, Color32{54, 137, 190, 255}, Color32{118, 118, 118, 255}, Color32{70, 157, 43, 255}},
        {Type::Tertiary, Color32{183, 227, 245, 112}, Color32{54, 137, 190, 255}, Color32{118, 118, 118, 255}, Color32{54, 137, 190, 255}},
        {Type::Footer_shop, Color32{255, 255, 255, 255}, Color32{255, 174, 0, 255}, Color32{118, 118, 118, 255}, Color32{239, 239, 239, 255}},
    };
    for (const Case& c : cases) {
        const ButtonColorScheme s = GlobalColors::GetButtonColorScheme(static_cast<int>(c.type), nullptr);
        EXPECT_EQ(s.light, c.light) << static_cast<int>(c.type);
        EXPECT_EQ(s.selected, c.selected) << static_cast<int>(c.type);
        EXPECT_EQ(s.unavailable, c.unavailable) << static_cast<int>(c.type);
        EXPECT_EQ(s.original, c.original) << static_cast<int>(c.type);
    }
    EXPECT_NE(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR, GlobalColors::PRIMARY_ACTION_COLOR) << "one step of blue apart";
    tests::LogCapture log;
    // A number without a scheme gives back empty colours and an error that names the number,
    // rather than another type's colours.
    EXPECT_FALSE(GlobalColors::GetButtonColorScheme(9, nullptr).original);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No color scheme for button type: 9"));
}

class ButtonOverlayTest : public tests::EngineTest {
protected:
    UIButtonOverlayOff& Make(Type type, const engine::Vec4& designed = engine::Vec4(1.0f)) {
        // The batch lives until Make returns, so the button's references, type and duration are
        // all set before it closes. The tests rely on this when they read the fill right after
        // Make.
        engine::SceneBatch batch(scene);
        engine::GameObject& o = scene.CreateObject("button");
        fill = &o.AddComponent<engine::UISprite>();
        fill->SetColor(designed);
        collider = &o.AddComponent<engine::UICollider>();
        engine::GameObject& hl = scene.CreateObject("highlight", &o.transform());
        overlay = &hl.AddComponent<engine::UISprite>();
        auto& b = o.AddComponent<UIButtonOverlayOff>();
        b.fillWithPrimeColor = &o;
        b.overlay = overlay;
        b.buttonType = type;
        // Short enough for a fade to be over after the Frame(10) the tests run.
        b.DURATION = 0.1f;
        return b;
    }
    // Compares in whole 8-bit channels, so float rounding in the sprite's colour does not matter.
    Color32 Fill() const { return Color32::FromVec4(fill->color()); }
    engine::UISprite* fill = nullptr;
    engine::UISprite* overlay = nullptr;
    engine::UICollider* collider = nullptr;
};

TEST_F(ButtonOverlayTest, APrimaryButtonDarkensWhilePressedAndItsHighlightFades) {
    UIButtonOverlayOff& b = Make(Type::Primary);
    EXPECT_EQ(Fill(), (Color32{70, 157, 43, 255}));
    b.ButtonPressed(true);
    Frame(10);
    // Pressing takes 30 off each colour channel and leaves alpha alone: 70, 157, 43 becomes 40,
    // 127, 13.
    EXPECT_EQ(Fill(), (Color32{40, 127, 13, 255}));
    EXPECT_FLOAT_EQ(overlay->alpha(), 0);
    b.ButtonPressed(false);
    Frame(10);
    EXPECT_EQ(Fill(), (Color32{70, 157, 43, 255}));
    EXPECT_EQ(Color32::FromVec4(overlay->color()), GlobalColors::PRIMARY_ACTION_COLOR_LIGHT);
}

TEST_F(ButtonOverlayTest, AFooterTabSelectedTakesNoPresses) {
    UIButtonOverlayOff& b = Make(Type::Footer_shop);
    b.ButtonPressed(true);
    Frame(10);
    EXPECT_EQ(Fill(), (Color32{209, 209, 209, 255}));
    b.ButtonPressed(false);
    Frame(10);
    b.GoToSelectedState();
    EXPECT_EQ(Fill(), (Color32{255, 174, 0, 255}));
    // Selecting turns the collider off, and that is what keeps a selected tab from being pressed.
    EXPECT_FALSE(collider->enabled());
    b.LockState(true);
    // While locked, the request for the normal state changes neither the fill nor the collider.
    b.GoToNormalState();
    EXPECT_EQ(Fill(), (Color32{255, 174, 0, 255})) << "a locked state stays";
    EXPECT_FALSE(collider->enabled());
}

TEST_F(ButtonOverlayTest, ACustomButtonKeepsItsFillAndDarkChannelsStopAtZero) {
    tests::LogCapture log;
    UIButtonOverlayOff& b = Make(Type::Custom, Color32{20, 200, 100, 255}.ToVec4());
    // Custom has no selected colour, so the fill stays as designed and a warning is logged, yet
    // the collider is still switched off.
    b.GoToSelectedState();
    EXPECT_EQ(Fill(), (Color32{20, 200, 100, 255}));
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No 'selected' color found for button type: Custom"));
    b.GoToNormalState();
    b.ButtonPressed(true);
    Frame(10);
    // The designed colour serves as the base: 200 - 30 = 170 and 100 - 30 = 70, while 20 - 30
    // stops at 0 and does not wrap round.
    EXPECT_EQ(Fill(), (Color32{0, 170, 70, 255}));
    // Hidden while pressed, it comes back at rest.
    b.gameObject().SetActive(false);
    // No frame runs in between, so hiding the button must restore the fill at once and not through
    // a fade.
    EXPECT_EQ(Fill(), (Color32{20, 200, 100, 255}));
}

}  // namespace
}  // namespace game
