// The pre-run double skill in the game scene: the choice popup's cards, the choice reaching the next
// run's HUD, and the skill's end belonging to the skill that started it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Sprint.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Autopilot.h"
#include "game/run/GameStats.h"
#include "game/screens/ChoicPowerUpPopUp.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

class DoubleSkillChoiceTest : public testing::CataloguedRunTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DoubleSkillData::LoadDoubleSkill()) << "the shipped catalogue loads";
        CataloguedRunTest::SetUp();
    }
    void TearDown() override {
        CataloguedRunTest::TearDown();
        DoubleSkillData::_doubleSkills.clear();
    }
    IngameScreen& Hud() const { return *IngameScreen::instance; }
    /// The scene set up again on an empty data folder.
    void AsANewPlayer() {
        TearDown();
        dataDir.Empty();
        SetUp();
    }
    ChoicPowerUpPopUp* Popup() const { return ChoicPowerUpPopUp::instance; }
    void OpenThePopup() {
        ASSERT_TRUE(Until([&] { return OnTheFrontScreen(); }));
        Give("press SkillButton");
        ASSERT_TRUE(Until([&] { return Popup() && Popup()->isActive(); }, 10));
    }
    void CloseThePopup() {
        Give("press CloseButton");
        ASSERT_TRUE(Until([&] { return OnTheFrontScreen(); }, 10));
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    /// Per card: U usable with its use button, C chosen, L locked with its requirement.
    std::string Cards() const {
        std::string s;
        for (const ChoicPoweUpButton* card : Popup()->choicPoweUpButtons) {
            const bool use = Shown(card->SkillUse), chosen = Shown(card->chosenMark),
                       locked = Shown(&card->SkillUnLock->gameObject());
            s += use + chosen + locked != 1 ? '?' : use ? 'U' : chosen ? 'C' : 'L';
        }
        return s;
    }
    /// From the front screen into a run that the autopilot steers, so the runner lives through the skills.
    void StartAPilotedRun() {
        StartFromTheFrontScreen();
        engine::Input::SetSource(std::make_unique<Autopilot>(5, 0.0f));
    }
    /// Fills the meter and fires the charged skill as the double tap does.
    void FireTheSkill() {
        Hud().collectionCoins = IngameScreen::ChargeThreshold();
        Frames(1);
        ASSERT_TRUE(Hud().canUserSkill);
        Hud().FireSkill();
        Frames(1);
        ASSERT_TRUE(Hud().inSkillTime);
    }
};

// Skill order of the shipped catalogue: Sprint, Shield, GetGold, AddScore, AddGems.
struct ChoiceCase {
    const char* name;
    int taskSets;
    int card;
    const char* cardsBefore;
    const char* cardsAfter;
    DoubleSkillType runs;
    float skillSeconds;
};

TEST_F(DoubleSkillChoiceTest, TheChosenCardSetsTheNextRunsSkillAndItsTime) {
    const ChoiceCase cases[] = {
        {"a new player has only the shield", 1, 1, "LCLLL", "LCLLL", DoubleSkillType::Shield, 15},
        {"six sets unlock the sprint", 6, 0, "UCLLL", "CULLL", DoubleSkillType::Sprint, 3},
        {"ten the coin bonus", 10, 2, "UCULL", "UUCLL", DoubleSkillType::GetGold, 3},
        {"sixteen the score bonus", 16, 3, "UCUUL", "UUUCL", DoubleSkillType::AddScore, 3},
        {"twenty-one all five", 21, 4, "UCUUU", "UUUUC", DoubleSkillType::AddGems, 3},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a new player: the choice the last one saved is not theirs.
        AsANewPlayer();
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetTaskCompletedSum(c.taskSets);
        OpenThePopup();
        ASSERT_EQ(Popup()->choicPoweUpButtons.size(), 5u);
        EXPECT_EQ(Cards(), c.cardsBefore);
        Give("press UseSkill" + std::to_string(c.card));
        Frames(2);
        EXPECT_EQ(Cards(), c.cardsAfter);
        EXPECT_EQ(game->CurrentSkillType, c.runs);
        CloseThePopup();

        const int coins = profile.amountOfCoins(), keys = profile.amountOfKeys();
        StartAPilotedRun();
        Frames(30);
        const int score = GameStats::Instance().score();
        FireTheSkill();
        EXPECT_FLOAT_EQ(Hud().SkillTime, c.skillSeconds);
        switch (c.runs) {
            case DoubleSkillType::Shield: EXPECT_TRUE(game->Attachment()->IsActive(*Shield::Instance())); break;
            case DoubleSkillType::Sprint: EXPECT_EQ(game->GetCharacterState(), game->GetSprint()); break;
            case DoubleSkillType::GetGold: EXPECT_EQ(profile.amountOfCoins(), coins + 50); break;
            case DoubleSkillType::AddScore: EXPECT_GE(GameStats::Instance().score(), score + 500); break;
            case DoubleSkillType::AddGems: EXPECT_EQ(profile.amountOfKeys(), keys + 1); break;
        }
        Frames(static_cast<int>(c.skillSeconds * 60) - 31);
        EXPECT_TRUE(Hud().inSkillTime) << "still running half a second before its time";
        Frames(40);
        EXPECT_FALSE(Hud().inSkillTime) << "over after its time";
        EXPECT_FLOAT_EQ(Hud().SkillTime, 3) << "the time is set back for the next skill";
    }
}

TEST_F(DoubleSkillChoiceTest, AnEmptyListIsFilledFromTheCatalogueAndAnOldOneOnlyGainsWhatItLacks) {
    // The device remembers a copy, but this profile has none: the cards still come.
    engine::KeyValueStore::Instance().SetInt("initDoubleSkill", 1);
    OpenThePopup();
    EXPECT_EQ(Popup()->choicPoweUpButtons.size(), 5u);
    EXPECT_TRUE(PlayerInfo::Instance().dirty()) << "the filled list is saved";

    TearDown();
    SetUp();
    PlayerInfo::Instance().SetDoubleSkills({DoubleSkill(DoubleSkillType::Shield, true, "Kept", true, "")});
    OpenThePopup();
    const std::vector<DoubleSkill>& skills = PlayerInfo::Instance().DoubleSkills();
    ASSERT_EQ(skills.size(), 5u) << "no skill gets two cards";
    EXPECT_EQ(skills[0].skillDescription, "Kept");
    EXPECT_EQ(skills[1].skillType, DoubleSkillType::Sprint);
}

// Shield fired, ended at once by a crash, then a second shield: the first one's waiting end (due 15 s
// after it fired) must not end the second.
TEST_F(DoubleSkillChoiceTest, AnEarlierSkillsEndNeverEndsANewerOne) {
    StartAPilotedRun();
    FireTheSkill();
    Frames(5 * 60);
    Hud().EndDoubleShield();
    EXPECT_FALSE(Hud().inSkillTime);
    Frames(60);
    FireTheSkill();
    Frames(10 * 60);
    EXPECT_TRUE(Hud().inSkillTime) << "past the first skill's end, the second one runs on";
    Frames(6 * 60);
    EXPECT_FALSE(Hud().inSkillTime);
    EXPECT_FALSE(game->isDead) << "the runner lived through both";
}

// A purse at the top stays at the top whatever adds to it in a run: the coin and gem skills, and the
// development keys (E: 10,000 coins, Q: 100 gems).
TEST_F(DoubleSkillChoiceTest, AFullPurseStaysFullWhenASkillOrAKeyAddsToIt) {
    constexpr int kTop = 2'147'483'647;
    struct Case {
        const char* name;
        std::optional<DoubleSkillType> skill;
        const char* key;
        bool coins;
        int start;
    };
    const Case cases[] = {
        {"the coin skill", DoubleSkillType::GetGold, "", true, kTop - 10},
        {"the gem skill", DoubleSkillType::AddGems, "", false, kTop},
        {"the coin key", std::nullopt, "key E", true, kTop - 9999},
        {"the gem key", std::nullopt, "key Q", false, kTop - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsANewPlayer();
        PlayerInfo& profile = PlayerInfo::Instance();
        StartAPilotedRun();
        Frames(30);
        if (c.coins)
            profile.SetAmountOfCoins(c.start);
        else
            profile.SetAmountOfKeys(c.start);
        if (c.skill) {
            game->CurrentSkillType = *c.skill;
            FireTheSkill();
        } else {
            engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(*engine::ScriptedInput::Parse("")));
            Give(c.key);
            Frames(2);
        }
        EXPECT_EQ(c.coins ? profile.amountOfCoins() : profile.amountOfKeys(), kTop);
        EXPECT_EQ(c.coins ? profile.amountOfKeys() : profile.amountOfCoins(), c.coins ? 5 : 0) << "the other purse";
    }
}

}  // namespace
}  // namespace game
