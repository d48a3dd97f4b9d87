/*
 * Plays through the daily word in a PlayerInfo: setting a word, picking up letters, paying the
 * reward and counting the streak. InitDailyWord sets word and expiry, PickedupLetter fills a bit
 * mask, and the pickup that completes the word pays from DailyWord::REWARDS and queues a slide-in
 * notice. The wall clock, reward list and prize tables are global, so the fixture sets the first
 * two before each test and clears clock and prize tables afterwards.
 */
#include <chrono>
#include <limits>

#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"
#include "game/progression/Chest.h"
#include "game/ui/UISlideInTaskSetHelper.h"
#include "game/ui/UISliderInController.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

using SlideInType = UISliderInController::SlideInType;
using Reward = DailyWord::DailyWordReward;
using RewardType = DailyWord::DailyWordRewardType;

/// A profile with a clock fixed at noon UTC of a chosen day, and a scene holding the slide-in notices.
class DailyWordTest : public ProfileTest {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::GameObject& object = scene.CreateObject("Slides");
        slides = &object.AddComponent<UISliderInController>();
        slides->taskSetHelperSlide = &object.AddComponent<UISlideInTaskSetHelper>();
        // Records each notice and at once reports the slide as finished, so that a following one
        // is not held up.
        shown = slides->OnSlideInShown.Add([this](const UISliderInController::SlideIn& s) {
            notices.push_back(s.type);
            slides->ReadyForNextSlide();
        });
        profile.InitNew();
        // The first entry pays on streak day one, hence the 100 coins in the first test.
        DailyWord::REWARDS = {Reward{RewardType::Coins, 100, Chest::Type::Normal},
                              Reward{RewardType::Keys, 2, Chest::Type::Normal},
                              Reward{RewardType::Chest, 0, Chest::Type::Super}};
        SetDay(32);
    }
    void TearDown() override {
        // The connection is dropped before the scene destroys the controller it belongs to.
        shown.Reset();
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::WallClock::SetFixed(std::nullopt);
        Chest::_prizeTables.clear();
    }
    /// Noon UTC of that day of 2026.
    static void SetDay(int dayOfYear) {
        engine::CivilTime noon;
        noon.year = 2026;
        noon.month = 1;
        noon.day = 1;
        noon.hour = 12;
        engine::WallClock::SetFixed(engine::WallClock::FromCivil(noon, 0) + std::chrono::hours(24 * (dayOfYear - 1)));
    }
    void Collect(std::u32string_view letters) {
        for (char32_t c : letters) profile.PickedupLetter(c);
    }

    engine::Scene scene;
    UISliderInController* slides = nullptr;
    engine::Connection shown;
    std::vector<SlideInType> notices;
    PlayerInfo profile{PlayerInfo::NoLoad{}};
};

TEST_F(DailyWordTest, LettersAreCollectedInWordOrderAndTheWordPaysOnce) {
    profile.InitDailyWord("RUN", 3600);
    int pickedUp = 0;
    engine::Connection c = profile.OnPickedUpLetter.Add([&] { ++pickedUp; });
    // N is accepted although U is still missing; the next letter offered is the first gap in the
    // word.
    Collect(U"RN");
    EXPECT_EQ(profile.GetNewDailyLetter(), U'U');
    EXPECT_FALSE(profile.isDailyWordComplete());
    Collect(U"u");
    EXPECT_EQ(pickedUp, 2) << "letters compare exactly";
    Collect(U"U");
    EXPECT_TRUE(profile.isDailyWordComplete());
    EXPECT_TRUE(profile.dailyWordPayedOut());
    EXPECT_EQ(profile.GetNewDailyLetter(), U'\0');
    EXPECT_EQ(profile.amountOfCoins(), 100);
    EXPECT_EQ(notices, (std::vector<SlideInType>{SlideInType::LettersCompleteCoins}));
    // A letter that fills no gap does not raise the event either, so the count stays at 3.
    Collect(U"U");
    EXPECT_EQ(profile.amountOfCoins(), 100) << "paid once";
    EXPECT_EQ(pickedUp, 3);

    // The same word again only moves the expiry; a new word starts empty and unpaid.
    profile.InitDailyWord("RUN", 7200);
    EXPECT_TRUE(profile.dailyWordPayedOut());
    profile.InitDailyWord("TOOL", 7200);
    EXPECT_FALSE(profile.dailyWordPayedOut());
    EXPECT_EQ(profile.dailyWordUnlockedMask().mask, 0);
    Collect(U"O");
    // Bit i stands for letter i. The first O of TOOL fills bit 1 and the second bit 2, leaving T,
    // bit 0, as the next letter.
    EXPECT_EQ(profile.dailyWordUnlockedMask().mask, 0b0010);
    Collect(U"O");
    EXPECT_EQ(profile.dailyWordUnlockedMask().mask, 0b0110);
    EXPECT_EQ(profile.GetNewDailyLetter(), U'T');
}

TEST_F(DailyWordTest, TheStreakContinuesOnTheNextDayAndAcrossTheYearEnd) {
    struct Case {
        int expiryDay;
        int lastPayoutDay;
        int inRowBefore;
        int daysInARow;
        bool mostRecentIsToday;
        int streakAfterPayout;
    };
    // A payout on the day before, or on the same day, carries the streak on; a gap makes it 0, and
    // the payout then starts again at 1. The stored day has no year, so before day 1 both 365 and
    // 366 count as the day before, whether or not the old year was a leap year.
    const Case cases[] = {{32, 31, 2, 2, false, 3}, {32, 32, 2, 2, true, 3},  {33, 31, 2, 0, false, 1},
                          {1, 365, 4, 4, false, 5}, {1, 366, 4, 4, false, 5}, {1, 364, 4, 0, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expiryDay) + " after " + std::to_string(c.lastPayoutDay));
        PlayerInfo::KeyDictionary keys;
        // The earlier streak is put in through a saved payload, so this also covers reading both
        // values back.
        PlayerInfo::SaveInt(keys, PlayerInfo::Key::DailyWordInRow, c.inRowBefore);
        PlayerInfo::SaveInt(keys, PlayerInfo::Key::DailyWordLastPayoutDayOfYear, c.lastPayoutDay);
        ASSERT_TRUE(profile.LoadPayload(Payload(keys)));
        SetDay(c.expiryDay == 1 ? 366 : c.expiryDay);  // day 1 of the next year is day 366 of 2026 + 1
        // Each case gets its own word, such as GO3231, because a repeated word would keep its paid
        // state. With 0 seconds to run, the word expires on the day just set.
        profile.InitDailyWord("GO" + std::to_string(c.expiryDay) + std::to_string(c.lastPayoutDay), 0);
        ASSERT_EQ(profile.dailyWordExpireTime().DayOfYear(), c.expiryDay);
        // Starts as the opposite of the expected answer, so the check fails if the call leaves it
        // unwritten.
        bool today = !c.mostRecentIsToday;
        EXPECT_EQ(profile.GetDailyWordDaysInARow(today), c.daysInARow);
        EXPECT_EQ(today, c.mostRecentIsToday);
        for (char32_t letter : profile.dailyWordLetters()) profile.PickedupLetter(letter);
        EXPECT_EQ(profile.dailyWordInRow(), c.streakAfterPayout);
        // The day recorded is that of the word's expiry, which the next streak check compares
        // against.
        EXPECT_EQ(profile.dailyWordLastPayoutDayOfYear(), c.expiryDay);
    }
}

TEST_F(DailyWordTest, RewardsByStreakDay) {
    struct Case {
        int coinsBefore, keysBefore;
        Reward reward;
        int coins, keys;
        std::size_t boxes;
        std::vector<SlideInType> notices;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    // The first prize table is empty and the second has a single entry.
    Chest::_prizeTables = {{}, {Chest::PrizeEntry{CelebrationRewardType::coins, 1, 7, 7, PropType::_notset}}};
    // Both hooks lead to this profile, so a reward queued through RewardManager shows up in the
    // pendingRewards() checked below.
    RewardManager::pending.list = [this]() -> const std::vector<CelebrationReward>& {
        return profile.pendingRewards();
    };
    RewardManager::pending.add = [this](const CelebrationReward& r) { profile.AddPendingReward(r); };
    // A reward of 0 coins still marks the word as paid but shows no notice. Keys use the same
    // notice as coins. The last two cases would pass the int limit, for example kMost - 10 + 40,
    // and stop at kMost.
    const std::vector<Case> cases = {
        {0, 5, Reward{RewardType::Coins, 0, Chest::Type::Normal}, 0, 5, 0, {}},
        {0, 5, Reward{RewardType::Coins, 40, Chest::Type::Normal}, 40, 5, 0, {SlideInType::LettersCompleteCoins}},
        {0, 5, Reward{RewardType::Keys, 3, Chest::Type::Normal}, 0, 8, 0, {SlideInType::LettersCompleteCoins}},
        {0, 5, Reward{RewardType::Chest, 0, Chest::Type::Super}, 0, 5, 1, {SlideInType::LettersCompleteChest}},
        // A full purse stays full rather than wrapping to nothing.
        {kMost - 10, 5, Reward{RewardType::Coins, 40, Chest::Type::Normal}, kMost, 5, 0,
         {SlideInType::LettersCompleteCoins}},
        {0, kMost - 1, Reward{RewardType::Keys, 3, Chest::Type::Normal}, 0, kMost, 0,
         {SlideInType::LettersCompleteCoins}},
    };
    for (const Case& c : cases) {
        // A new profile each round also forgets the word; otherwise "A" would count as already
        // paid from the second case on.
        profile.InitNew();
        profile.SetAmountOfCoins(c.coinsBefore);
        profile.SetAmountOfKeys(c.keysBefore);
        notices.clear();
        // With one entry in the list, the first streak day pays exactly the reward under test.
        DailyWord::REWARDS = {c.reward};
        profile.InitDailyWord("A", 60);
        profile.PickedupLetter(U'A');
        EXPECT_TRUE(profile.dailyWordPayedOut());
        EXPECT_EQ(profile.amountOfCoins(), c.coins);
        EXPECT_EQ(profile.amountOfKeys(), c.keys);
        ASSERT_EQ(profile.pendingRewards().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(profile.pendingRewards()[0].CelebrationRewardOrigin, CelebrationRewardOrigin::SuperChest);
        }
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(DailyWordTest, TheMaskHoldsThirtyOneLettersAndTheExpiryStaysInRange) {
    const std::string longest(31, 'Z');
    profile.InitDailyWord(longest, 60);
    for (int i = 0; i < 31; ++i) profile.PickedupLetter(U'Z');
    // Letters 0 to 30 fill every bit below the sign bit, which gives 2^31 - 1.
    EXPECT_EQ(profile.dailyWordUnlockedMask().mask, 0x7FFFFFFF);
    EXPECT_TRUE(profile.isDailyWordComplete()) << "2^31 computed without overflow";

    tests::LogCapture log;
    // A 32nd letter would need the sign bit, so the call logs an error and leaves the earlier word
    // in place.
    profile.InitDailyWord(std::string(32, 'Q'), 60);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "32 letters"));
    EXPECT_EQ(profile.dailyWord(), longest) << "a longer word is refused";

    // About 68 years of seconds is cut to 366 days, or 31,622,400 seconds, and the same limit
    // holds for the past. The one second of tolerance allows for rounding.
    profile.InitDailyWord("FAR", 2147483647);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "bounded"));
    EXPECT_NEAR(profile.dailyWordTimeLeft(), 366.0 * 24 * 3600, 1.0);
    profile.InitDailyWord("FAR", -2147483647);
    EXPECT_NEAR(profile.dailyWordTimeLeft(), -366.0 * 24 * 3600, 1.0);
}

TEST_F(DailyWordTest, MultiByteLettersCountAsOneLetterEach) {
    // The literal is split because B and E are hex digits and would otherwise be read as part of
    // the \x9C escape.
    profile.InitDailyWord(
        "\xC3\x9C"
        "BER",
        60);  // "ÜBER"
    // The UTF-8 text has five bytes but four letters, and the mask counts letters.
    EXPECT_EQ(profile.dailyWordLetters().size(), 4u);
    EXPECT_EQ(profile.GetNewDailyLetter(), U'\u00DC');
    Collect(
        U"\u00DC"
        "BER");
    EXPECT_TRUE(profile.isDailyWordComplete());
}

}  // namespace
}  // namespace game::testing
