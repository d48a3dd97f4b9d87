// The shops as a player meets them, headless and scripted: a purchase in each shop takes the price shown
// from the balance, leaves the item owned and selected, and is still there after a restart; too few coins
// open the not-enough-currency popup; the HUD's board button takes a board in a run.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/RunLanerunner.h"
#include "tests/support/TempDir.h"

namespace {

using tests::InOrder;
using tests::RunLanerunner;
using tests::RunResult;
using tests::Script;

// Both files live in the caller's folder: the script is written there as play.input, replacing the
// one of an earlier call, and the game keeps its data beside it. A second call with the same
// TempDir is therefore a restart of the same profile, while a new TempDir is a new player. The
// frames argument should lie beyond the script's own quit line, so that every step is reached.
RunResult Play(const tests::TempDir& data, const std::string& script, int frames) {
    return RunLanerunner("--headless --seed 3 --frames " + std::to_string(frames) + " --data-dir " + data.Path() +
                         " --input " + Script(data, script));
}

// The carousels sit 142 pixels above the bottom edge; the next item right of the centre is one cell on.
TEST(ShopsRunTest, ACharacterBoughtIsPaidOwnedSelectedAndKept) {
    tests::TempDir data;
    // The balance is set up at frame 300, before the shop opens at 400. The dump at 540 catches
    // the price while the character is still unowned, and the one at 600 catches the result: 5000
    // - 4000 leaves the 1000 expected below.
    const RunResult r = Play(data,
                             "300 button DebugCoins:5000\n400 press CharactersButton\n460 tap 394 142\n"
                             "540 ui-dump\n560 press SelectButton\n600 ui-dump\n620 quit\n",
                             700);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    // InOrder resumes after the end of each match, so "Selected" and the amount of 1000 count only
    // when they are printed after the purchase and its celebration.
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: show screen CharacterScreen", "NameLabel label \"Darcy\"", "Price label \"4000\"",
                         "Character button: buy", "Purchase: darcy for 4000 coins", "UI: show popup CelebrationPopup",
                         "Celebration: paid CharacterUnlock,character,0,darcy,0", "SelectLabel label \"Selected\"",
                         "Amount label \"1000\""},
                        &missing))
        << missing << "\n" << r.output;
    // The restart neither adds coins nor taps the carousel. Darcy under NameLabel thus shows that
    // the shop opens on the stored selection, and 1000 that the reduced balance was saved.
    const RunResult again = Play(data, "400 press CharactersButton\n460 ui-dump\n480 quit\n", 500);
    EXPECT_TRUE(InOrder(again.output, {"NameLabel label \"Darcy\"", "SelectLabel label \"Selected\"", "Amount label \"1000\""},
                        &missing))
        << missing << "\n" << again.output;
}

TEST(ShopsRunTest, ABoardBoughtIsPaidOwnedSelectedAndKept) {
    tests::TempDir data;
    // 6500 - 6000 leaves 500, an amount that neither the starting balance nor the price could be
    // mistaken for. The tap is further right than in the character shop, 427 against 394, because
    // one cell on lies at a different place in this carousel.
    const RunResult r = Play(data,
                             "300 button DebugCoins:6500\n400 press BoardsButton\n460 tap 427 142\n"
                             "540 ui-dump\n560 press SelectButton\n600 ui-dump\n620 quit\n",
                             700);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: show screen HelmScreen", "Price label \"6000\"", "Purchase: bouncer for 6000 coins",
                         "SelectLabel label \"Selected\"", "Amount label \"500\""},
                        &missing))
        << missing << "\n" << r.output;
    const RunResult again = Play(data, "400 press BoardsButton\n460 ui-dump\n480 quit\n", 500);
    EXPECT_TRUE(InOrder(again.output, {"SelectLabel label \"Selected\"", "Amount label \"500\""}, &missing))
        << missing << "\n" << again.output;
    // InOrder can prove only that text is present, so the absence of the price needs a search
    // through the whole output.
    EXPECT_EQ(again.output.find("Price label \"6000\""), std::string::npos) << "the shop opens on the board in play";
}

TEST(ShopsRunTest, AnUpgradeAndAPackOfBoardsArePaidAtTheirShownPriceAndKept) {
    tests::TempDir data;
    // The balance goes 2000 - 500 = 1500 for the upgrade, then 1500 - 600 = 900 for the pack. The
    // dump at 500 stands between the two purchases to show the 1500, and FooterBack has to leave
    // the upgrades screen before PacksButton is pressed.
    const RunResult r = Play(data,
                             "300 button DebugCoins:2000\n400 press UpgradesButton\n440 press BuyButton\n"
                             "460 press FooterBack\n480 press PacksButton\n500 ui-dump\n520 press Pack3Buy\n540 ui-dump\n"
                             "560 quit\n",
                             600);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    // "Purchase: " and "for 500 coins" are separate entries, which leaves the upgrade's name open.
    // The owned amount of 6 counts the 3 boards of the pack on top of the 3 a new profile already
    // holds.
    EXPECT_TRUE(InOrder(r.output,
                        {"UI: show screen UpgradesUI_shop", "Purchase: ", "for 500 coins", "UI: show popup HelmetPopup",
                         "CoinsLabel label \"1500\"", "label \"600\"", "Purchase: 3 hoverboards for 600 coins", "CoinsLabel label \"900\"",
                         "OwnedAmount label \"6\""},
                        &missing))
        << missing << "\n" << r.output;
    // The saved 900 covers both purchases: losing the pack's payment would show 1500, and losing
    // the upgrade's 1400.
    const RunResult again = Play(data, "400 press PacksButton\n440 ui-dump\n460 quit\n", 500);
    EXPECT_TRUE(InOrder(again.output, {"CoinsLabel label \"900\"", "OwnedAmount label \"6\""}, &missing))
        << missing << "\n" << again.output;
}

TEST(ShopsRunTest, TooFewCoinsOpenTheNotEnoughCurrencyPopupAndBuyNothing) {
    tests::TempDir data;
    // No DebugCoins line here: the new profile's own balance has to be too small for both the
    // character and the upgrade. The first popup is closed at 560, before the footer is used to
    // change shops.
    const RunResult r = Play(data,
                             "400 press CharactersButton\n460 tap 394 142\n540 press SelectButton\n560 press CloseButton\n"
                             "580 press FooterUpgrades\n600 press BuyButton\n620 quit\n",
                             700);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    // The hide entry between the two shows makes the last one a second opening, caused by the
    // upgrade's BuyButton and not by the character.
    EXPECT_TRUE(InOrder(r.output,
                        {"Character button: buy", "UI: show popup NotEnoughCurencyPopup", "UI: hide popup NotEnoughCurencyPopup",
                         "UI: show screen UpgradesUI_shop", "UI: show popup NotEnoughCurencyPopup"},
                        &missing))
        << missing << "\n" << r.output;
    // Each purchase logged in the tests above starts with this prefix, so one search covers both
    // shops.
    EXPECT_EQ(r.output.find("Purchase: "), std::string::npos) << r.output;
}

TEST(ShopsRunTest, TheHudsBoardButtonTakesABoardInARun) {
    tests::TempDir data;
    // The login bonus of a returning player comes first: closed before the run.
    const RunResult r = Play(
        data, "300 button DebugTutorialDone\n420 press CloseButton\n480 press StartButton\n780 press BoardButton\n840 quit\n", 900);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string missing;
    // "Game: Running" has to come before the press, which proves that the button was used during a
    // run, and the power-up after it, which ties the start to the button.
    EXPECT_TRUE(InOrder(r.output, {"Game: Running", "UI: press BoardButton", "Power-up: hoverboard starts"}, &missing))
        << missing << "\n" << r.output;
}

}  // namespace
