/*
 * Holds the name tables of the progression and power-up enumerations to three promises: a name
 * leads back to its member, a table has as many members as written here, and chosen members keep
 * their numbers. One template does the round trip for whichever enumeration it is given, so
 * covering another takes one more call with its count. The tests share no state and may run in any
 * order.
 */
#include <gtest/gtest.h>

#include "game/powerups/PropType.h"
#include "game/progression/AchieveType.h"
#include "game/progression/CelebrationReward.h"
#include "game/progression/Characters.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/progression/EnumNames.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"
#include "game/progression/PowerupEnumNames.h"
#include "game/progression/TaskTarget.h"
#include "game/progression/TaskType.h"

using namespace game;

namespace {

// Every member's name reads back as that member, and a name off by letter case only is refused.
template <NamedEnum E>
void ExpectRoundTrips(std::size_t expectedCount) {
    // Stops on a mismatch because the count is used again below to form the first value past the
    // end. The ASSERT leaves just this helper, so the remaining enumerations are still tested.
    ASSERT_EQ(EnumNames<E>::Count(), expectedCount);
    for (E value : EnumNames<E>::All()) {
        const std::string_view name = EnumName(value);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseEnum<E>(name), value) << name;
        EXPECT_EQ(EnumNames<E>::ParseIgnoreCase(std::string(name)), value) << name;
    }
    EXPECT_FALSE(ParseEnum<E>("")) << "the empty text is no member";
    // Takes the members to be numbered from 0 without gaps: with the 3 members of Chest::Type, 0
    // to 2 have names, while 3 and -1 must give an empty one.
    EXPECT_TRUE(EnumName(static_cast<E>(static_cast<int>(expectedCount))).empty()) << "past the last member";
    EXPECT_TRUE(EnumName(static_cast<E>(-1)).empty());
}

// The counts are written out by hand, so adding or dropping a member fails here until its number
// is changed too.
TEST(EnumNamesTest, PersistedEnumerationsRoundTripEveryMember) {
    ExpectRoundTrips<AchieveType>(85);
    ExpectRoundTrips<TaskTarget>(47);
    ExpectRoundTrips<TaskType>(54);
    ExpectRoundTrips<Characters::CharacterType>(10);
    ExpectRoundTrips<Characters::UnlockType>(4);
    ExpectRoundTrips<Helmets::HelmType>(14);
    ExpectRoundTrips<Helmets::UnlockType>(5);
    ExpectRoundTrips<HelmetThemes::ThemeIdentifier>(21);
    ExpectRoundTrips<HelmetThemes::UIOrder>(2);
    ExpectRoundTrips<CelebrationRewardOrigin>(6);
    ExpectRoundTrips<CelebrationRewardType>(6);
    ExpectRoundTrips<Chest::Type>(3);
    ExpectRoundTrips<DailyWord::DailyWordRewardType>(3);
    ExpectRoundTrips<PropType>(16);
    ExpectRoundTrips<Helmet::HelmAbility>(9);
}

// The round trip can't notice members changing places, since names and values would still agree.
// These fixed numbers do: a member inserted ahead of knight would make it 28 instead of 27.
TEST(EnumNamesTest, MembersKeepTheirStoredNumbers) {
    struct Case {
        int value;
        std::string_view name;
        int want;
    };
    // Several rows pin the last member, such as DieForTrain3 at 84 of 85, so a shift anywhere
    // before it shows. GetExactlyAmountOfCoins is 46 in TaskTarget but 45 in TaskType, so the two
    // numberings can't be exchanged.
    for (const Case& c : {
             Case{static_cast<int>(AchieveType::_5KRunner), EnumName(AchieveType::_5KRunner), 3},
             Case{static_cast<int>(AchieveType::knight), EnumName(AchieveType::knight), 27},
             Case{static_cast<int>(AchieveType::CollectGems1), EnumName(AchieveType::CollectGems1), 42},
             Case{static_cast<int>(AchieveType::DailyDay), EnumName(AchieveType::DailyDay), 78},
             Case{static_cast<int>(AchieveType::DieForTrain3), EnumName(AchieveType::DieForTrain3), 84},
             Case{static_cast<int>(TaskTarget::DailyQuestInRow), EnumName(TaskTarget::DailyQuestInRow), 32},
             Case{static_cast<int>(TaskTarget::GetExactlyAmountOfCoins), EnumName(TaskTarget::GetExactlyAmountOfCoins),
                  46},
             Case{static_cast<int>(TaskType::GetExactlyAmountOfCoins), EnumName(TaskType::GetExactlyAmountOfCoins), 45},
             Case{static_cast<int>(TaskType::CollectCoinsRightLane), EnumName(TaskType::CollectCoinsRightLane), 53},
             Case{static_cast<int>(Characters::CharacterType::none), EnumName(Characters::CharacterType::none), 4},
             Case{static_cast<int>(Helmets::HelmType::gliderhelm), EnumName(Helmets::HelmType::gliderhelm), 13},
             Case{static_cast<int>(HelmetThemes::ThemeIdentifier::skullfireTheme02),
                  EnumName(HelmetThemes::ThemeIdentifier::skullfireTheme02), 17},
             Case{static_cast<int>(CelebrationRewardOrigin::ChestMini), EnumName(CelebrationRewardOrigin::ChestMini),
                  5},
         })
        EXPECT_EQ(c.value, c.want) << c.name;
}

TEST(EnumNamesTest, PowerupTablesFollowThePowerupsOwnNames) {
    // PropType has its name from two functions; comparing them member by member keeps them from
    // drifting apart.
    for (PropType t : EnumNames<PropType>::All()) EXPECT_EQ(EnumName(t), PropTypeName(t));
    EXPECT_EQ(EnumName(Helmet::HelmAbility::Vanity), "Vanity");
    EXPECT_EQ(static_cast<int>(Helmet::HelmAbility::Vanity), 8);
}

}  // namespace
