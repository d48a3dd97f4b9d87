// The achievements screen: progress made in play shows in its cells, a reached achievement is claimed
// once, pays, and stays claimed across a restart; a claim marks that achievement only.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/AchievementsPopup.h"
#include "game/screens/NotificationSystem.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

// Builds a record with its goal and reward only; progress and completion keep their defaults. The
// cast drops any fraction of the goal from the description.
Achieves Record(AchieveType type, float aim, const char* reward, int amount, int degree = 0) {
    Achieves a;
    a.type = type;
    a.aim = aim;
    a.rewardType = reward;
    a.rewardNum = amount;
    a.degree = degree;
    a.achieveDes = "Collect " + std::to_string(static_cast<int>(aim)) + " coins";
    return a;
}

// Puts three known records in place of the game's achievements and saves them, so a test can empty
// the array and load it again as a restart would. The records are static, so they outlive the
// interface and have to be cleared after each test.
class AchievementsPopupTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // Two achievements of one type with their own goals, and one more.
        Achievements::achievementArray = {std::make_shared<Achieves>(Record(AchieveType::PocketChange, 100, "gold", 250)),
                                          std::make_shared<Achieves>(Record(AchieveType::PocketChange, 50, "diamond", 3, 2)),
                                          std::make_shared<Achieves>(Record(AchieveType::Marathoner, 1000, "gold", 500, 1))};
        // The ids stand in the same order as the records above; keep the two lists in step when
        // adding one.
        Achievements::achievementIds = {"Coins100", "Coins50", "Runner"};
        ASSERT_TRUE(Achievements::SaveFile());
    }
    void TearDown() override {
        InterfaceTest::TearDown();
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
    }
    // Looks the list up through the cached popup on each call, so the tests use it after Open().
    AchievementsScrollView& List() {
        auto* view = ui->GetScreenFromCache("AchievementPopup")->GetComponentInChildren<AchievementsScrollView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void Open() {
        ui->QueuePopup("AchievementPopup");
        Frames(2);  // the list builds its cells when it starts
    }
    void Close() { ui->ClosePopupByName("AchievementPopup"); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    /// Per cell: O open (progress), R reached (claim only), C claimed.
    std::string States() {
        std::string s;
        // The first match decides the letter: the claim button, then the claimed mark, then the
        // progress bar together with the reward. A cell showing none of these gives '?', so a
        // wrong state appears in the compared string instead of being passed over. The letters
        // follow the cell order: "CRO" is claimed, reached, open.
        for (const AchievementsCell* c : List().achievementsCells)
            s += Shown(c->row.getReward)                                                ? 'R'
                 : Shown(c->row.complet)                                                ? 'C'
                 : Shown(&c->row.progressSlider->gameObject()) && Shown(c->row.rewardObj) ? 'O'
                                                                                         : '?';
        return s;
    }
};

TEST_F(AchievementsPopupTest, ProgressShowsAndAClaimPaysOnceMarksThatRecordAndSurvivesARestart) {
    ui->PushScreen("FrontUI");
    AchievesManager& service = AchievesManager::Instance();
    // Progress is reported by type, so the 40 counts for both PocketChange records. It reaches
    // neither goal, 100 or 50, and all three cells stay open.
    service.DidAchivements(AchieveType::PocketChange, 40);  // a run's coins
    Open();
    ASSERT_EQ(List().achievementsCells.size(), 3u);
    EXPECT_EQ(States(), "OOO");
    const AchievementsCell& first = *List().achievementsCells[0];
    EXPECT_EQ(first.row.progressText->textValue(), "40/100");
    EXPECT_EQ(first.achieveName->textValue(), "PocketChange");
    EXPECT_EQ(first.cupIcon->spriteName(), "A_t");
    EXPECT_EQ(List().achievementsCells[1]->cupIcon->spriteName(), "A_j");

    service.DidAchivements(AchieveType::PocketChange, 70);  // while the screen shows
    // The popup is not reopened here: the cells must follow the new progress while they are on
    // screen.
    EXPECT_EQ(States(), "RRO") << "both reached: 110 of 100, 110 of 50";
    EXPECT_TRUE(NotificationSystem::Instance().AchieveCompleted());

    PlayerInfo& p = PlayerInfo::Instance();
    // Read before the first click, so the check below covers both clicks together. Only the first
    // record's 250 may be added; a second payment would make it 500.
    const int coins = p.amountOfCoins();
    List().achievementsCells[0]->OnClickGetReward();
    List().achievementsCells[0]->OnClickGetReward();
    EXPECT_EQ(p.amountOfCoins(), coins + 250) << "paid once";
    EXPECT_EQ(States(), "CRO") << "the other achievement of that type still waits to be claimed";
    Close();
    EXPECT_TRUE(NotificationSystem::Instance().AchieveCompleted()) << "one still waits: the badge stays";

    // A restart reads the file.
    Achievements::achievementArray.clear();
    // The array was emptied first, so the values checked next can only come from the file.
    ASSERT_TRUE(Achievements::LoadFileAndroid());
    // The claimed record reads back as 2, the one reached but not yet claimed as 1.
    EXPECT_EQ(Achievements::achievementArray[0]->complete, 2);
    EXPECT_EQ(Achievements::achievementArray[1]->complete, 1);
    // 110 were collected, but the stored progress stops at this record's goal of 50.
    EXPECT_EQ(Achievements::achievementArray[1]->currentGoal, 50.0f);
}

TEST_F(AchievementsPopupTest, ProgressAfterTheScreenWasOpenedIsWrittenToo) {
    ui->PushScreen("FrontUI");
    // Opening and closing before any progress is made ensures that the later progress is not
    // covered by anything this visit may have saved.
    Open();
    Close();
    AchievesManager::Instance().DidAchivements(AchieveType::Marathoner, 300);  // the next run
    // Another screen has to come between, so that the front screen shows anew and writes the
    // progress.
    ui->PushScreen("GameoverUI");
    ui->PushScreen("FrontUI");  // writes the file when it shows
    Open();
    // This checks the progress held in memory; the array is then emptied and loaded to check the
    // file separately.
    EXPECT_EQ(List().achievementsCells[2]->row.progressText->textValue(), "300/1000");
    Achievements::achievementArray.clear();
    ASSERT_TRUE(Achievements::LoadFileAndroid());
    EXPECT_EQ(Achievements::achievementArray[2]->currentGoal, 300.0f);
}

TEST_F(AchievementsPopupTest, ClosingWithNothingToClaimClearsTheBadge) {
    ui->PushScreen("FrontUI");
    // The badge is switched on by hand although no record has been reached. Closing must work it
    // out from the records and not keep the old value; in the first test it stays on because one
    // reward still waits.
    NotificationSystem::Instance().SetAchieveCompleted(true);
    Open();
    Close();
    EXPECT_FALSE(NotificationSystem::Instance().AchieveCompleted());
    // The front screen's icon has to go out along with the flag.
    EXPECT_FALSE(ui->GetScreenFromCache("FrontUI")->IsNotificationIconOn(3));
}

}  // namespace
}  // namespace game
