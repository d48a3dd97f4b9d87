// The progression catalogues shipped in content/: each loads without a line of warning or error, and what
// it holds can be reached and paid in play (reported types, payable prizes, boards and themes the shops can
// sell).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/Files.h"
#include "game/profile/Strings.h"
#include "game/progression/Achievements.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// The catalogues are static tables, so a test that loads one would leave it behind for the next
// suite in the same program. TearDown therefore empties each table the tests below fill, and sets
// the data folder back to the empty path it uses outside the fixture.
class ShippedProgressionCataloguesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::SetDataFolder(data.Path()); }
    void TearDown() override {
        engine::Files::SetDataFolder("");
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
        Achievements::weeklyTasks.clear();
        Chest::_prizeTables.clear();
        DailyWord::REWARDS.clear();
        Helmets::helmData.clear();
        Helmets::helmOrder.clear();
        HelmetThemes::helmetThemes.clear();
    }
    // Adds up both levels over the log's whole life. A test has to create its LogCapture before it
    // calls a loader, or the lines written while loading would not be counted.
    static int Problems(const tests::LogCapture& log) {
        return log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
    }
    tests::TempDir data;
};

// Reporters that pass a running total (the run's score, coins, gems, metres, revives, characters owned, the
// daily streak): a record that added them up would complete at once.
bool ReportsARunningTotal(AchieveType t) {
    using A = AchieveType;
    const int v = static_cast<int>(t);
    // Both ends of a range are included, and a range follows the declaration order of the
    // enumerators. A type inserted between two named ends joins that range without any edit here,
    // so a new type must be checked against these limits.
    const auto in = [v](A first, A last) { return v >= static_cast<int>(first) && v <= static_cast<int>(last); };
    return in(A::NoviceRunner, A::Magnet) || in(A::Stingy, A::_9Lives) || in(A::_10KClub, A::MillionClub) ||
           in(A::GEMAmateur, A::GEMexpert) || in(A::Partner, A::team) || in(A::CollectGems1, A::Scores3) ||
           in(A::UserSaveMe1, A::DailyDay);
}

// Shared by the achievements and the weekly tasks. The checks are EXPECT, not ASSERT, so one bad
// entry reports all its faults and the loop in the caller goes on to the next entry.
void ExpectPlayable(const Achieves& a, const std::string& where) {
    EXPECT_GT(a.aim, 0) << where;
    EXPECT_LT(a.aim, 1.0e7f) << where << ": written back in exponent form from ten million on";
    EXPECT_EQ(a.currentGoal, 0) << where;
    EXPECT_EQ(a.complete, 0) << where;
    EXPECT_TRUE(a.rewardType == "gold" || a.rewardType == "diamond") << where;
    EXPECT_GT(a.rewardNum, 0) << where;
    EXPECT_TRUE(a.degree >= 0 && a.degree <= 2) << where;
    EXPECT_FALSE(a.achieveDes.empty()) << where;
    EXPECT_EQ(a.achieveDes.find_first_of(",;"), std::string::npos) << where << ": " << a.achieveDes;
    // Compared for equality, so it fails both ways: a running total that is not marked singleRun,
    // and a type outside the ranges that is.
    EXPECT_EQ(a.singleRun, ReportsARunningTotal(a.type)) << where;
}

TEST_F(ShippedProgressionCataloguesTest, AchievementsAreReportedTypesWithTheRightCounting) {
    tests::LogCapture log;
    ASSERT_TRUE(Achievements::CreatFile());
    EXPECT_EQ(Problems(log), 0);
    // The lower bound also keeps the loop below from passing on an empty list.
    ASSERT_GE(Achievements::achievementArray.size(), 20u);
    const std::set<AchieveType> unreported = {AchieveType::Helmet, AchieveType::Powerful, AchieveType::DailyDayAch,
                                              AchieveType::HaveAJob, AchieveType::BountyHunters};
    for (std::size_t i = 0; i < Achievements::achievementArray.size(); ++i) {
        const Achieves& a = *Achievements::achievementArray[i];
        // The two arrays run in parallel: the id at index i names the achievement at index i.
        const std::string where = Achievements::achievementIds[i];
        // The weekly types start at CollectGems1 in the enum. Achievements must lie below that
        // number and weekly tasks at or above it, so the two tests split the enum at the same
        // point.
        EXPECT_LT(static_cast<int>(a.type), static_cast<int>(AchieveType::CollectGems1)) << where << " is a weekly type";
        EXPECT_FALSE(unreported.contains(a.type)) << where << ": nothing reports " << EnumName(a.type);
        ExpectPlayable(a, where);
    }
}

TEST_F(ShippedProgressionCataloguesTest, WeeklyTasksAreWeeklyTypesWithTheRightCounting) {
    tests::LogCapture log;
    ASSERT_TRUE(Achievements::LoadWeeklyTasks());
    EXPECT_EQ(Problems(log), 0);
    // A set, because several tasks may share one type. Five tasks of only two types would count as
    // 2 here and fail, although the list itself is long enough.
    std::set<AchieveType> drawable;
    for (std::size_t i = 0; i < Achievements::weeklyTasks.size(); ++i) {
        const Achieves& t = Achievements::weeklyTasks[i];
        EXPECT_GE(static_cast<int>(t.type), static_cast<int>(AchieveType::CollectGems1)) << EnumName(t.type);
        ExpectPlayable(t, std::string(EnumName(t.type)));
        drawable.insert(t.type);
    }
    EXPECT_GE(drawable.size(), 3u) << "three different tasks can be drawn";
}

TEST_F(ShippedProgressionCataloguesTest, EveryMysteryBoxPrizeCanBePaid) {
    tests::LogCapture log;
    ASSERT_TRUE(Chest::LoadPrizeTables());
    EXPECT_EQ(Problems(log), 0);
    ASSERT_EQ(Chest::_prizeTables.size(), 3u) << "Normal, Super, Mini";
    for (const auto& table : Chest::_prizeTables) {
        ASSERT_FALSE(table.empty());
        for (const Chest::PrizeEntry& e : table) {
            EXPECT_TRUE(Chest::IsPayable(e)) << EnumName(e.itemType) << " " << PropTypeName(e.propType);
            EXPECT_GT(e.weight, 0);
            EXPECT_GE(e.min, 1);
            // Equal bounds are allowed and mean a fixed amount: min 1 with max 1 passes, min 2
            // with max 1 does not.
            EXPECT_GE(e.max, e.min);
        }
    }
}

TEST_F(ShippedProgressionCataloguesTest, TheDailyWordLadderPaysEveryStep) {
    tests::LogCapture log;
    ASSERT_TRUE(DailyWord::LoadFile());
    EXPECT_EQ(Problems(log), 0);
    ASSERT_GE(DailyWord::REWARDS.size(), 6u) << "the daily screen shows six steps";
    // A Chest step passes whatever its Amount holds; each other kind must give at least 1.
    for (const DailyWord::DailyWordReward& r : DailyWord::REWARDS)
        EXPECT_TRUE(r.type == DailyWord::DailyWordRewardType::Chest || r.Amount >= 1) << EnumName(r.type);
}

TEST_F(ShippedProgressionCataloguesTest, EveryBoardIsListedNamedAndPricedAndItsThemesFillBothSlots) {
    tests::LogCapture log;
    ASSERT_TRUE(Helmets::Load());
    ASSERT_TRUE(HelmetThemes::Load());
    // Both loaders run under the same log, so a warning from either one fails here.
    EXPECT_EQ(Problems(log), 0);
    // ASSERT, because the next line dereferences the same result.
    ASSERT_NE(Helmets::Find(Helmets::HelmType::normal), nullptr) << "the profile's default board";
    EXPECT_EQ(Helmets::Find(Helmets::HelmType::normal)->unlockType, Helmets::UnlockType::alwaysUnlocked);
    std::set<Helmets::HelmType> boards;
    for (const auto& [type, helm] : Helmets::helmData) {
        boards.insert(type);
        EXPECT_FALSE(helm.helmModelName.empty()) << EnumName(type);
        EXPECT_FALSE(Strings::Get(helm.name).empty()) << EnumName(type);
        // Only boards sold for coins or keys need a price; the other unlock types may leave it at
        // 0.
        if (helm.unlockType == Helmets::UnlockType::coins || helm.unlockType == Helmets::UnlockType::keys) {
            EXPECT_GT(helm.price, 0) << EnumName(type);
        }
    }
    // The number of the enumerator gliderhelm serves as the expected count. A board added to the
    // enum and the catalogue after it needs this line changed too.
    EXPECT_EQ(boards.size(), static_cast<std::size_t>(Helmets::HelmType::gliderhelm)) << "every board but notset";
    // Turning helmOrder into a set compares membership only: a board missing from the order, or
    // one listed without data, fails, while the sequence is left free.
    EXPECT_EQ(std::set<Helmets::HelmType>(Helmets::helmOrder.begin(), Helmets::helmOrder.end()), boards);

    // Declared outside the loops so that an identifier used by two different boards is caught as
    // well as one used twice on the same board.
    std::set<HelmetThemes::ThemeIdentifier> identifiers;
    for (const auto& [type, themes] : HelmetThemes::helmetThemes) {
        EXPECT_TRUE(boards.contains(type)) << EnumName(type);
        // A board may have fewer than two themes, but those it has must fill the slots from 0 up,
        // with uiOrder equal to the index.
        ASSERT_LE(themes.size(), 2u) << EnumName(type);
        for (std::size_t slot = 0; slot < themes.size(); ++slot) {
            const HelmetThemes::HelmetTheme& t = themes[slot];
            EXPECT_EQ(static_cast<std::size_t>(t.uiOrder), slot) << EnumName(type) << ": look n is slot n - 1";
            EXPECT_NE(t.identifier, HelmetThemes::ThemeIdentifier::none) << EnumName(type);
            EXPECT_TRUE(identifiers.insert(t.identifier).second) << EnumName(t.identifier) << " twice";
            EXPECT_TRUE(t.unlockType == Helmets::UnlockType::coins || t.unlockType == Helmets::UnlockType::keys);
            EXPECT_GT(t.price, 0);
            EXPECT_FALSE(Strings::Get(t.powerName).empty()) << EnumName(t.identifier);
        }
    }
}

}  // namespace
}  // namespace game
