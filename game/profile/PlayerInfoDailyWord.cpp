// The daily word: letters collected, completion, streak and payout.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/DailyWord.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UISlideInTaskSetHelper.h"
#include "game/ui/UISliderInController.h"

namespace game {

namespace {

/// The code points of UTF-8 text; a byte that starts no well-formed sequence counts as one U+FFFD.
std::u32string DecodeLetters(std::string_view text) {
    // Decodes sequence by sequence: the bytes C3 A9 give 0x03 << 6 | 0x29 = 0xE9, one letter from
    // two bytes. The size of the result is therefore the number of letters to collect, which can
    // be less than the byte count.
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = length > 0 && i + length <= text.size();
        // Stops at the first byte that is no continuation byte; the size test in ok already keeps
        // text[i + k] inside the text.
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Smallest code point each length may carry, indexed by length, so overlong forms fail: C0
        // 80 decodes to 0, below 0x80, and yields two U+FFFD.
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= minimum[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(ok ? cp : U'\uFFFD');
        // A bad sequence advances by one byte only, so a good letter right after a broken lead
        // byte is still found.
        i += ok ? length : 1;
    }
    return out;
}

// A daily word lives a day; a year either way is far beyond any real reply and keeps the expiry in range.
constexpr int kMaxSecondsLeft = 366 * 24 * 60 * 60;

}  // namespace

void PlayerInfo::SetDailyWordText(std::string word) {
    // The letters must be decoded before the text is moved from. Both fields change only together,
    // because the mask's bits are positions in dailyWordLetters_.
    dailyWordLetters_ = DecodeLetters(word);
    dailyWord_ = std::move(word);
}

// Takes a word and its remaining time. The same word again keeps the collected letters and the
// payout flag and can only move the expiry; a different word starts from an empty mask. Listeners
// are told in both cases, but not when the word is refused.
void PlayerInfo::InitDailyWord(std::string_view word, int secondsLeft) {
    const std::u32string letters = DecodeLetters(word);
    // Tested before any field changes, so a refused word leaves the current one and its progress
    // intact.
    if (letters.size() > static_cast<std::size_t>(kMaxDailyWordLetters)) {
        LogError("PlayerInfo: the daily word has " + std::to_string(letters.size()) + " letters, more than the " +
                 std::to_string(kMaxDailyWordLetters) + " that can be collected; it is refused.");
        return;
    }
    if (word != dailyWord_) {
        SetDailyWordText(std::string(word));
        dailyWordPayedOut_ = false;
        dailyWordUnlockedMask_ = 0;
        dirty_ = true;
    }
    if (secondsLeft > kMaxSecondsLeft || secondsLeft < -kMaxSecondsLeft) {
        LogWarning("PlayerInfo: the daily word's " + std::to_string(secondsLeft) +
                   " seconds left are out of range; they are bounded to a year.");
        secondsLeft = std::clamp(secondsLeft, -kMaxSecondsLeft, kMaxSecondsLeft);
    }
    const DateTime expiry = DateTime::UtcNow().AddSeconds(secondsLeft);
    if (expiry != dailyWordExpireTime_) {
        dailyWordExpireTime_ = expiry;
        dirty_ = true;
    }
    OnDailyWordUpdated.Raise();
}

// Gives the first letter still locked, in word order, or 0 when the word is empty or complete.
char32_t PlayerInfo::GetNewDailyLetter() const {
    for (std::size_t i = 0; i < dailyWordLetters_.size(); ++i)
        if (!dailyWordUnlockedMask_[static_cast<int>(i)]) return dailyWordLetters_[i];
    return 0;
}

bool PlayerInfo::isDailyWordComplete() const {
    const std::size_t length = dailyWordLetters_.size();
    // An empty word has to be excluded here: its mask 0 plus 1 equals 1 << 0 and would count as
    // complete.
    if (length == 0 || length > static_cast<std::size_t>(kMaxDailyWordLetters)) return false;
    // In 64 bits: a 31-letter word's full mask + 1 is 2^31, beyond the 32-bit range.
    const std::uint64_t bits = static_cast<std::uint32_t>(dailyWordUnlockedMask_.mask);
    // Five letters are complete at mask 31, as 31 + 1 = 1 << 5. A bit set beyond the word's length
    // makes the test fail.
    return bits + 1 == (std::uint64_t{1} << length);
}

// Unlocks at most one position per pickup, so a word with two equal letters needs that letter
// twice. The completion test runs even when the letter fitted nowhere; the payout flag is what
// keeps a finished word from paying again.
void PlayerInfo::PickedupLetter(char32_t letter) {
    for (std::size_t i = 0; i < dailyWordLetters_.size(); ++i) {
        const int bit = static_cast<int>(i);
        if (dailyWordLetters_[i] != letter || dailyWordUnlockedMask_[bit]) continue;
        dailyWordUnlockedMask_.Set(bit, true);
        OnPickedUpLetter.Raise();
        dirty_ = true;
        break;
    }
    if (!isDailyWordComplete() || dailyWordPayedOut_) return;

    bool mostRecentIsToday = false;
    // Must run before the payout day is overwritten below, since the streak is judged against the
    // previous payout. With last payout day 41 and 3 in a row, an expiry on day 42 gives 4, one on
    // day 45 gives 0 + 1 = 1.
    dailyWordInRow_ = GetDailyWordDaysInARow(mostRecentIsToday) + 1;
    dailyWordLastPayoutDayOfYear_ = dailyWordExpireTime_.DayOfYear();
    saveRequested_ = true;
    OnDailyWordInRowChanged.Raise();

    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::DailyQuests, 1, -1, false);
    tasks.PlayerDidThis(TaskTarget::DailyQuestInRow, 1, -1, false);

    // Rewards are asked for from day 0, while the streak counts from 1.
    const DailyWord::DailyWordReward reward = DailyWord::GetRewardForDay(dailyWordInRow_ - 1);
    const std::string paid = reward.type == DailyWord::DailyWordRewardType::Chest
                                 ? std::string(EnumName(reward.mysteryBoxType)) + " mystery box"
                                 : std::to_string(reward.Amount) +
                                       (reward.type == DailyWord::DailyWordRewardType::Keys ? " gems" : " coins");
    engine::Log::Info("Daily word: \"" + dailyWord_ + "\" complete, day " + std::to_string(dailyWordInRow_) +
                      " in a row: " + paid);
    UISliderInController* slides = UISliderInController::Instance();
    // The controller may be null; then only the notice is lost and the reward is still paid.
    auto notice = [slides](UISliderInController::SlideInType type) {
        if (slides)
            slides->QueueSlideIn(UISliderInController::SlideIn(type));
        else
            LogWarning("PlayerInfo: no slide-in controller for the daily word's notice.");
    };
    switch (reward.type) {
        case DailyWord::DailyWordRewardType::Coins:
            if (reward.Amount >= 1) {
                AddCoins(reward.Amount);
                if (slides && slides->taskSetHelperSlide) slides->taskSetHelperSlide->NewCoinAmount(reward.Amount);
                notice(UISliderInController::SlideInType::LettersCompleteCoins);
            }
            break;
        case DailyWord::DailyWordRewardType::Keys:
            if (reward.Amount >= 1) {
                AddKeys(reward.Amount);
                if (slides && slides->taskSetHelperSlide) slides->taskSetHelperSlide->NewKeyAmount(reward.Amount);
                notice(UISliderInController::SlideInType::LettersCompleteCoins);
            }
            break;
        case DailyWord::DailyWordRewardType::Chest:
            // Chests are not paid here but handed to RewardManager by origin; any type other than
            // Normal goes in as a super chest.
            RewardManager::AddRewardToUnlock(reward.mysteryBoxType == Chest::Type::Normal
                                                 ? CelebrationRewardOrigin::Chest
                                                 : CelebrationRewardOrigin::SuperChest);
            notice(UISliderInController::SlideInType::LettersCompleteChest);
            break;
        default:
            LogError("PlayerInfo Unhandled DailyWordRewardType: " + std::string(EnumName(reward.type)));
            break;
    }
    // Reached from every case, also for an amount below 1 or an unknown type, so the word is
    // settled after one attempt.
    dailyWordPayedOut_ = true;
    dirty_ = true;
}

// Returns the streak if the last payout was for the expiry's day or the day before, otherwise 0.
// Day 1 follows day 365 or 366 across the new year. The out parameter is written on both paths.
int PlayerInfo::GetDailyWordDaysInARow(bool& mostRecentIsToday) const {
    const int d = dailyWordExpireTime_.DayOfYear();
    const int p = dailyWordLastPayoutDayOfYear_;
    if (d == p || d == p + 1 || (d == 1 && p > 364)) {
        mostRecentIsToday = d == p;
        return dailyWordInRow_;
    }
    mostRecentIsToday = false;
    return 0;
}

void PlayerInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool mostRecentIsToday = false;
    // A zero streak whose last payout day is the current word's day keeps its task progress.
    if (GetDailyWordDaysInARow(mostRecentIsToday) == 0 && !mostRecentIsToday)
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
}

// Turns negative once the expiry has passed.
double PlayerInfo::dailyWordTimeLeft() const { return dailyWordExpireTime_ - DateTime::UtcNow(); }

}  // namespace game
