// Toggles, progress bars, buttons and text fields.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

class UIControlsTest : public tests::UITestScene {};

TEST_F(UIControlsTest, TogglesOfAGroupAreRadioButtons) {
    engine::UIPanel& p = Panel("p", 0);
    std::vector<engine::UIToggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes sit at -100, 0 and 100 from the middle, which is x 170, 270 and 370 on screen,
        // so both taps at 370 land on t2.
        engine::UITexture& box = Rect("t" + std::to_string(i), p.transform(), {static_cast<float>(i) * 100 - 100, 0}, {80, 80}, 0, true);
        auto& t = box.gameObject().AddComponent<engine::UIToggle>();
        t.group = 1;
        t.activeSprite = &box;
        t.startsActive = i == 0;
        toggles.push_back(&t);
    }
    // Declared after changes, which the callbacks write to, so it is destroyed before that list.
    engine::ConnectionSet cs;
    // The callback takes no toggle argument; while it runs, UIToggle::current tells which one is
    // reporting.
    for (engine::UIToggle* t : toggles)
        cs += t->onChange.Add([&changes](bool on) { changes.push_back(engine::UIToggle::current->name() + (on ? "+" : "-")); });
    // Lets the toggles take their start state first. The callbacks are already connected, and the
    // list checked below has no t0+, so starting active is not reported as a change.
    Frame(1);
    Play("1 tap 370 480\n3 tap 370 480\n");
    Frame(4);
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[2]->value()) << "a click on the one that is on leaves it on";
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(1), toggles[2]);
    // The old toggle reports off before the new one reports on, and the second tap adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t2+"}));
    EXPECT_FLOAT_EQ(toggles[0]->activeSprite->alpha(), 0);
}

TEST_F(UIControlsTest, AProgressBarFillsOrStretchesInSteps) {
    engine::UIPanel& p = Panel("p", 0);
    auto& fill = Node("fill", &p.transform()).AddComponent<engine::UISprite>();
    fill.SetType(engine::UISpriteType::Filled);
    auto& bar = fill.gameObject().AddComponent<engine::UIProgressBar>();
    bar.foregroundWidget = &fill;
    bar.numberOfSteps = 5;
    bar.SetValue(0.6f);
    // Five steps mean the five values 0, 0.25, 0.5, 0.75 and 1, four intervals apart: 0.6 * 4 =
    // 2.4 rounds to 2, and 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
    engine::UITexture& plain = Rect("plain", p.transform(), {}, {10, 10}, 0);
    // A plain texture has no fill amount, so the bar sets its width instead.
    bar.foregroundWidget = &plain;
    bar.fullWidth = 200;
    bar.numberOfSteps = 0;
    bar.SetValue(0.3f);
    // Zero steps means no rounding, so the width is 0.3 * 200 = 60.
    EXPECT_EQ(plain.width(), 60);
}

TEST_F(UIControlsTest, AButtonClicksOnlyWhileItsColliderIsOn) {
    engine::UIPanel& p = Panel("p", 0);
    engine::UITexture& face = Rect("b", p.transform(), {}, {100, 100}, 0, true);
    auto& button = face.gameObject().AddComponent<engine::UIButton>();
    button.tweenTarget = &face;
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    int clicks = 0;
    engine::Connection c = button.onClick.Add([&] { ++clicks; });
    Play("1 down 270 480\n3 up 270 480\n5 tap 270 480\n");
    // Stops between the press on frame 1 and the release on frame 3, while the button is still
    // held down.
    Frame(2);
    EXPECT_EQ(face.color(), engine::Vec4(0.5f, 0.5f, 0.5f, 1)) << "pressed";
    Frame(2);
    EXPECT_EQ(face.color(), engine::Vec4(1.0f));
    // Switched off after frame 4 and before the tap on frame 5, so the count stays at the one
    // click from the release.
    button.SetEnabled(false);
    Frame(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIControlsTest, ATextFieldTakesTypingWhileSelected) {
    engine::UIPanel& p = Panel("p", 0);
    engine::UITexture& box = Rect("field", p.transform(), {}, {200, 50}, 0, true);
    auto& label = Node("text", &box.transform()).AddComponent<engine::UILabel>();
    auto& input = box.gameObject().AddComponent<engine::UIInput>();
    input.label = &label;
    input.defaultText = "Your name";
    input.characterLimit = 4;
    std::string submitted;
    engine::Connection c = input.onSubmit.Add([&](const std::string& v) { submitted = v; });
    class Typing final : public engine::InputSource {
    public:
        void Poll(engine::InputFrame& f) override {
            ++frame;
            // Everything is reset on each poll, so text or a key given on one frame is not seen
            // again on the next.
            f.touches.clear();
            f.typedText.clear();
            f.held = {};
            // A press and a release on the field select it, and that has to happen before the
            // typing on frame 3.
            if (frame == 1) f.touches.push_back({0, {270, 480}, {0, 0}, 0, engine::TouchPhase::Began, 1});
            if (frame == 2) f.touches.push_back({0, {270, 480}, {0, 0}, 0, engine::TouchPhase::Ended, 1});
            // Six letters against a limit of 4 leave Runn, and the Backspace on the next frame
            // makes it Run.
            if (frame == 3) f.typedText = "Runner";
            if (frame == 4) f.held[static_cast<std::size_t>(engine::Key::Backspace)] = true;
            // Return sends the value and also ends the selection. Nothing is held on frame 5, so
            // the two keys are separate presses.
            if (frame == 6) f.held[static_cast<std::size_t>(engine::Key::Return)] = true;
        }
        int frame = 0;
    };
    EXPECT_EQ(label.textValue(), "");
    engine::Input::SetSource(std::make_unique<Typing>());
    Frame(6);
    EXPECT_EQ(input.value(), "Run");
    EXPECT_EQ(submitted, "Run");
    EXPECT_FALSE(input.isSelected());
}

}  // namespace
