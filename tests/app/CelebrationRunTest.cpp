// The celebration in the real program, headless: a run with two mystery boxes ends on the game-over
// screen under the celebration popup; pressing through it shows and pays each prize once, then the
// count-up banks the run once; a character unlock over the same screen shows the character's model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(CelebrationRunTest, TheBoxesOfARunAreCelebratedAndPaidBeforeTheRunIsBankedOnce) {
    tests::TempDir data;
    const tests::RunResult r = tests::RunLanerunner("--headless --frames 4320 --seed 1 --data-dir " + data.Path() + " --input " +
                                                    std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/celebration.input");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> order = {"Game over:",
                                            "UI: show screen GameoverUI",
                                            "UI: show popup CelebrationPopup",
                                            "ui-dump: TapLabel label \"Tap to open\"",
                                            "Celebration: paid Chest,",
                                            "Celebration: paid Chest,",
                                            "UI: hide popup CelebrationPopup",
                                            "Game over: banked 37 coins (and 3 gems, taken in with their pickups)",
                                            "UI: show popup CelebrationPopup",
                                            "Menu model: tricky (theme 1) under TutorialPopupAnchor",
                                            "Celebration: paid CharacterUnlock,character,0,tricky,1,",
                                            "ui-dump: BigLabel label \"Dark Outfit unlocked!\"",
                                            "UI: hide popup CelebrationPopup"};
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = r.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.output;
        ++at;
    }
    EXPECT_EQ(Count(r.output, "Celebration: paid Chest,"), 2u) << "each box paid once";
    EXPECT_EQ(Count(r.output, "Game over: banked"), 1u) << "the run banked once";
    EXPECT_NE(r.output.find("errors 0"), std::string::npos) << r.output;
}

}  // namespace
