// The daily challenge panel of the tasks-and-daily popup: the streak's day cells, the next reward, the
// coloured word, and a claim that never pays a completed word a second time.
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/DailyWord.h"
#include "game/screens/DailyChallengeScreen.h"
#include "game/screens/T_DPopup.h"
#include "game/screens/TaskPopup.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

// Gives the streak five known rewards of different kinds, so a test can tell which step the panel
// shows from the amount or icon.
class DailyChallengeScreenTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        using R = DailyWord::DailyWordRewardType;
        // Set before the base SetUp builds the interface, so the panel never meets an empty reward
        // table. The first entry belongs to day 1: 100 coins, then 200, then 3 keys, up to the
        // chest on day 5.
        DailyWord::REWARDS = {{R::Coins, 100}, {R::Coins, 200}, {R::Keys, 3}, {R::Coins, 400}, {R::Chest, 1}};
        InterfaceTest::SetUp();
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        DailyWord::REWARDS.clear();
        // Hands the clock back, so a date fixed by one test does not carry over into the next.
        engine::WallClock::SetFixed(std::nullopt);
    }
    // Also serves to show the popup again after it was closed. The popup comes from the screen
    // cache, so pointers into its panel can be used across a reopening.
    T_DPopup& Open() {
        ui->PushScreen("FrontUI");
        ui->QueuePopup("T_DPopup");
        auto* popup = dynamic_cast<T_DPopup*>(ui->GetScreenFromCache("T_DPopup"));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static void Collect(const std::string& letters) {
        // The letters go to the profile and not to the screen, which is why the tests refresh or
        // reopen the panel before reading it.
        for (char c : letters) PlayerInfo::Instance().PickedupLetter(static_cast<char32_t>(c));
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::UIWidget* w) { return w && w->gameObject().activeInHierarchy(); }
    /// Per cell: T today, t today done, P past (checked), F future.
    static std::string Cells(const DailyChallengeScreen& s) {
        std::string out;
        for (const DayHelper* d : s.dayHelpers) {
            // The label is looked at first, since a check mark alone cannot tell a finished today
            // from a past day.
            const bool today = d->dayLabel->textValue() == "Today";
            out += today ? (Shown(d->checkMark) ? 't' : 'T') : Shown(d->checkMark) ? 'P' : 'F';
        }
        return out;
    }
};

TEST_F(DailyChallengeScreenTest, ItOpensOnTheDailyChallengeAndItsTabShowsTheTasks) {
    T_DPopup& popup = Open();
    EXPECT_TRUE(popup.dailyChallenge->gameObject().activeInHierarchy());
    // Checks the panel's own switch: it must be off itself, not merely hidden by an inactive
    // parent.
    EXPECT_FALSE(popup.task->gameObject().activeSelf());
    popup.OnToggerChange(true);
    EXPECT_TRUE(popup.task->gameObject().activeInHierarchy());
    EXPECT_FALSE(popup.dailyChallenge->gameObject().activeSelf());
    popup.OnToggerChange(false);
    EXPECT_TRUE(popup.dailyChallenge->gameObject().activeInHierarchy());
    EXPECT_EQ(popup.state, -1);
}

TEST_F(DailyChallengeScreenTest, TheCellsFollowTheStreakAndTheClaimNeverPaysTwice) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.InitDailyWord("RUNNERS", 3600);
    DailyChallengeScreen& s = *Open().dailyChallenge;
    EXPECT_EQ(Cells(s), "TFFFF") << "a fresh profile: day 1 is today";
    EXPECT_EQ(s.coinRewardLabel->textValue(), "100");
    EXPECT_TRUE(Shown(s.challengeActive));

    Collect("RN");  // letters 1 and 3 (R, N): the first R and the first N
    s.RefreshDailyChallengeScreen();
    const auto* word = s.GetComponentInChildren<DailyChallengeColorChanger>();
    ASSERT_NE(word, nullptr);
    // The colour codes are built from the component's own colours, so the expected text holds
    // whatever colours the panel is given.
    const std::string on = "[" + DailyChallengeColorChanger::Code(word->MyColorActive) + "]";
    const std::string off = "[" + DailyChallengeColorChanger::Code(word->MyColorInactive) + "]";
    Frames(1);
    // One pickup lights one position. The word has two Rs and two Ns, and after one of each the
    // later ones must still be off.
    EXPECT_EQ(word->text(), on + "R " + off + "U " + on + "N " + off + "N " + off + "E " + off + "R " + off + "S");

    // The five letters still open, which complete the word.
    Collect("UNERS");
    const int coins = p.amountOfCoins();
    ASSERT_EQ(coins, 100) << "the profile pays day 1 when the word completes";
    s.RefreshDailyChallengeScreen();
    EXPECT_EQ(Cells(s), "tFFFF");
    EXPECT_TRUE(Shown(s.challengeCompletedWidgets[0]));
    EXPECT_FALSE(Shown(s.challengeActive));
    EXPECT_EQ(s.coinRewardLabel->textValue(), "200") << "the next completion's reward";

    // Taken before the claim, because a claim that moved the payout day would upset the streak
    // even if it paid no coins.
    const int payoutDay = p.dailyWordLastPayoutDayOfYear();
    s.GetReward();
    // The claim popup may not be in the cache at all, so it is checked for null before being asked
    // whether it is active.
    EXPECT_FALSE(ui->GetScreenFromCache("GetFreeRewardPopup") && ui->GetScreenFromCache("GetFreeRewardPopup")->isActive())
        << "no claim popup: nothing is paid again";
    EXPECT_EQ(p.amountOfCoins(), coins);
    EXPECT_EQ(p.dailyWordLastPayoutDayOfYear(), payoutDay) << "the streak's day is left alone";
    EXPECT_EQ(s.paidLabel->textValue(), "Paid: 100 coins");
}

TEST_F(DailyChallengeScreenTest, LaterDaysOfTheStreak) {
    // One streak and what the panel must show for it: inRow completed days, then either the last
    // of them as today or a further day with its word still open. lastActive means that the fifth
    // step is the current one, shown by an icon instead of an amount.
    struct Case {
        int inRow;
        bool doneToday;
        const char* cells;
        bool lastActive, amountShown;
    };
    const Case cases[] = {
        {2, false, "PPTFF", false, true},   // day 3, word open
        {4, false, "PPPPT", true, false},   // day 5 open: the last cell is today
        {5, true, "PPPPt", true, false},    // day 5 done
        {9, true, "PPPPt", true, false},    // a long streak: the fifth step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        // The fixture is rebuilt by hand so that each case begins its streak anew. TearDown also
        // releases the clock, which the loop below then fixes again for each day.
        TearDown();
        SetUp();
        PlayerInfo& p = PlayerInfo::Instance();
        // A word a day, completed, for inRow days; then the next day's word, done or open.
        const int days = c.doneToday ? c.inRow : c.inRow + 1;
        // For {2, false} three days run: the words of March 1 and 2 are completed and that of
        // March 3 is left open, giving "PPTFF". For {5, true} five days run and the fifth is
        // completed too.
        for (int day = 0; day < days; ++day) {
            engine::WallClock::SetFixed(engine::WallClock::FromCivil({2027, 3, 1 + day, 9, 0, 0, 0}, 0));
            // Each day gets a different word, "AB", "AC" and so on, so no day repeats the word of
            // the day before.
            const std::string word = std::string("A") + static_cast<char>('B' + day);
            p.InitDailyWord(word, 3600);
            if (day < c.inRow) Collect(word);
        }
        DailyChallengeScreen& s = *Open().dailyChallenge;
        std::string cells = Cells(s);
        if (c.lastActive) {
            DayHelper& last = *s.dayHelpers.back();
            // The fifth cell is read again more strictly: if it is not labelled "Today" it becomes
            // '?', which matches no expected string.
            cells.back() = Shown(last.checkMark) ? 't' : (last.dayLabel->textValue() == "Today" ? 'T' : '?');
            // The last cell's check backing must appear only once today's word is done.
            EXPECT_EQ(Shown(last.checkBackLabel), c.doneToday);
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(Shown(s.coinRewardLabel), c.amountShown);
        EXPECT_EQ(Shown(s.rewardIcons.back()), c.lastActive) << "from day 5 on, the icon of the fifth step";
    }
}

// Under the streak: how long today's word still runs, captioned as such while it is open and as the wait
// for the next one once it is done (the caption is read each time the panel shows).
TEST_F(DailyChallengeScreenTest, TheCountdownAndItsCaptionFollowTheWord) {
    // The clock stands still from before the word is set, so the frames stepped later take nothing
    // off the countdown.
    engine::WallClock::SetFixed(engine::WallClock::FromCivil({2027, 3, 1, 9, 0, 0, 0}, 0));
    PlayerInfo& p = PlayerInfo::Instance();
    // The time is given in seconds: 7507 is 2 hours, 5 minutes and 7 seconds, shown as 02:05:07.
    p.InitDailyWord("GO", 2 * 3600 + 5 * 60 + 7);
    DailyChallengeScreen& s = *Open().dailyChallenge;
    Frames(2);
    engine::Transform* timer = s.transform().Find("Timer");
    ASSERT_NE(timer, nullptr);
    auto* caption = timer->Find("Caption")->gameObject().GetComponent<engine::UILabel>();
    auto* left = timer->Find("TimeLeft")->gameObject().GetComponent<engine::UILabel>();
    EXPECT_EQ(caption->textValue(), "Word ends in");
    // Only the end is compared, so the label may carry something in front of the time.
    EXPECT_TRUE(left->textValue().ends_with("02:05:07")) << left->textValue();

    Collect("GO");
    // Completing the word does not by itself show the panel again, so the popup is closed and
    // reopened to have the caption read anew.
    ui->ClosePopupByName("T_DPopup");
    Frames(2);
    Open();
    Frames(2);
    EXPECT_EQ(caption->textValue(), "Next Challenge in");
}

}  // namespace
}  // namespace game
