// Coin and key balances, best scores.
#include <algorithm>
#include <limits>

#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/services/DateManager.h"

namespace game {

// The floor at zero applies to whatever reaches the setter, including AddCoins with a negative
// amount: 50 coins and -80 end as 0. The balance is stored before the event is raised, so a
// handler that reads it sees the new value.
void PlayerInfo::SetAmountOfCoins(int value) {
    amountOfCoins_ = std::max(value, 0);
    dirty_ = true;
    onCoinsChanged.Raise();
}

void PlayerInfo::SetAmountOfKeys(int value) {
    amountOfKeys_ = std::max(value, 0);
    dirty_ = true;
    onKeysChanged.Raise();
}

void PlayerInfo::AddCoins(std::int64_t amount) { SetAmountOfCoins(SaturatingAdd(amountOfCoins_, amount)); }

void PlayerInfo::AddKeys(std::int64_t amount) { SetAmountOfKeys(SaturatingAdd(amountOfKeys_, amount)); }

void PlayerInfo::AddSaveGemToUnlock() { AddKeys(1); }

void PlayerInfo::SetHighestScore(int value) {
    if (value > highestScore_) {
        highestScore_ = value;
        dirty_ = true;
    }
    // This test is independent of the one above: a score over kMaxSubmittedScore can still become
    // the highest score, but it is not kept for the week or passed to DateManager.
    if (value <= kMaxSubmittedScore) {
        weeklyHighestScoreTmp_ = value;
        dirty_ = true;
        DateManager::AddServerTimeCallBack("PushScore", nullptr);
        DateManager::SetRankWeekString(value, false);
    }
}

// Makes no comparison with the stored best, so unlike SetHighestScore it can also lower it.
void PlayerInfo::ResetHighestScoreTo(int score) { Change(highestScore_, score); }

void PlayerInfo::SetWeeklyHighestScore(int value) {
    if (value > weeklyHighestScore_) {
        weeklyHighestScore_ = value;
        dirty_ = true;
    }
}

void PlayerInfo::ResetWeeklyHighestScore(int score) { Change(weeklyHighestScore_, score); }

// Folds the pending score into the weekly best, then clears it so that it counts once: pending 900
// against a best of 700 leaves 900 and 0.
void PlayerInfo::SetWeeklyHighestScore() {
    if (weeklyHighestScoreTmp_ > weeklyHighestScore_) {
        weeklyHighestScore_ = weeklyHighestScoreTmp_;
        dirty_ = true;
    }
    weeklyHighestScoreTmp_ = 0;
}

void PlayerInfo::SetHighestMeters(int value) { Change(highestMeters_, value); }

}  // namespace game
