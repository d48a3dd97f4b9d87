/*
 * Checks how long message texts stay on screen and what replaces or hides them. Messages enter
 * through UISliderInController or straight through the helper, and the tests sample the visible
 * label once per frame. Durations are therefore counted in frames, with a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "game/ui/UIMessageHelper.h"
#include "game/ui/UISliderInController.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

class UIMessageHelperTest : public testing::InterfaceTest {
protected:
    // Gives an empty string both when the label is hidden and when it has no text, so callers
    // cannot tell the two apart.
    std::string Shown() const {
        engine::UILabel* l = ui->messageHelper->label();
        return ui->messageHelper->gameObject().activeInHierarchy() && l->enabled() ? l->textValue() : std::string();
    }
};

TEST_F(UIMessageHelperTest, QueuedMessagesShowOneAfterAnotherAboutTwoPointSevenSecondsApart) {
    UISliderInController* slider = UISliderInController::Instance();
    ASSERT_NE(slider, nullptr);
    Frames(1);
    for (const char* m : {"one", "two", "three"}) slider->QueueMessage(m);
    std::vector<std::pair<std::string, int>> seen;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        const std::string now = Shown();
        // Only a visible text that differs from the last one recorded adds an entry, so the gap
        // between two messages adds none. Each entry keeps the frame at which its text first
        // appeared.
        if (!now.empty() && (seen.empty() || seen.back().first != now)) seen.emplace_back(now, frame);
        Frames(1);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "one");
    EXPECT_EQ(seen[2].first, "three");
    // At 60 frames a second 2.7 seconds are 162 frames; three messages need about 486, which fits
    // the 540 sampled.
    EXPECT_NEAR(seen[1].second - seen[0].second, 162, 3);
    EXPECT_NEAR(seen[2].second - seen[1].second, 162, 3);
}

// A tutorial prompt belongs to the place the runner reaches: one queued behind others would show long
// after he passed it.
TEST_F(UIMessageHelperTest, AMessageShownNowTakesThePlaceOfTheOneOnScreenAndOfThoseWaiting) {
    UISliderInController* slider = UISliderInController::Instance();
    ASSERT_NE(slider, nullptr);
    Frames(1);
    // Taken before a message shows, because the squash at a message's end changes the scale.
    const engine::Vec3 fullScale = ui->messageHelper->transform().localScale();
    for (const char* m : {"one", "two", "three"}) slider->QueueMessage(m);
    // Each case: when "now" comes, in frames after "one" showed (126: "one" is being squashed away).
    for (int after : {30, 126}) {
        Frames(after);
        slider->ShowMessageNow("now");
        EXPECT_EQ(Shown(), "now") << after;
        EXPECT_EQ(ui->messageHelper->transform().localScale(), fullScale) << "shown whole, " << after;
        int shownFor = 0;
        for (int frame = 0; frame < 60 * 9; ++frame) {
            const std::string text = Shown();
            EXPECT_TRUE(text.empty() || text == "now") << text << " came back, " << after;
            if (text == "now") ++shownFor;
            Frames(1);
        }
        EXPECT_NEAR(shownFor, 162, 4) << "its own full time, " << after;
        EXPECT_TRUE(slider->queue().empty());
        // Starts the second case: with the queue empty, "one" shows again and the 126 frames count
        // from here.
        slider->QueueMessage("one");
    }
}

TEST_F(UIMessageHelperTest, APopupHidesTheMessageForGood) {
    UIMessageHelper& helper = *ui->messageHelper;
    ui->PushScreen("FrontUI");
    helper.ShowMessage("Swipe up to jump", false);
    EXPECT_EQ(Shown(), "Swipe up to jump");
    ui->QueuePopup("EXITPopup");
    EXPECT_EQ(Shown(), "") << "hidden as the popup is queued";
    helper.SetTemporaryHidden(false);
    EXPECT_EQ(Shown(), "") << "it still had text when hidden";
    // 180 frames outlast the 162 of a message, so the timer is shown to run while the text is
    // hidden.
    Frames(60 * 3);
    EXPECT_FALSE(helper.gameObject().activeSelf()) << "its time ran out all the same";
}

}  // namespace
}  // namespace game
