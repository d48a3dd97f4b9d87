// Prompt scheduling and bookkeeping counters.
#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"

namespace game {

void PlayerInfo::BreadCrumbShownOnFrontPage() {
    numberOfBreadCrumbsShownOnFrontPage_ = SaturatingAdd(numberOfBreadCrumbsShownOnFrontPage_, 1);
    dirty_ = true;
}

void PlayerInfo::SetLastCharacterSentToServer(int character, int characterTheme) {
    // An unchanged pair returns before dirty_ is set, so it causes no save.
    if (character == lastCharacterSentToServer_ && characterTheme == lastCharacterThemeSentToServer_) return;
    lastCharacterSentToServer_ = character;
    lastCharacterThemeSentToServer_ = characterTheme;
    dirty_ = true;
}

int PlayerInfo::IncrementUnreportedGames() {
    // Taken only when the count leaves zero, so it marks the first game of the batch; it must come
    // before the increment.
    if (unreportedGames_ == 0) unreportedGamesTimestamp_ = DateTime::Now();
    unreportedGames_ = SaturatingAdd(unreportedGames_, 1);
    dirty_ = true;
    return unreportedGames_;
}

// The timestamp stays as it is; the next counted game replaces it.
void PlayerInfo::ClearUnreportedGames() {
    unreportedGames_ = 0;
    dirty_ = true;
}

// Returns false for an order already recorded and changes nothing then. The comparison uses the
// cleaned id, the form in which the history holds it.
bool PlayerInfo::AddTransactionToHistory(std::string_view orderId, std::string_view itemId) {
    // Stored in a "," separated map text: ids holding a "," would shift every later pair.
    std::string order = Globals::CleanFieldText(orderId);
    for (const auto& pair : historyOfInapp_)
        if (pair.first == order) return false;
    historyOfInapp_.emplace_back(std::move(order), Globals::CleanFieldText(itemId));
    dirty_ = true;
    return true;
}

void PlayerInfo::RunCompleted() {
    numberOfRuns_ = SaturatingAdd(numberOfRuns_, 1);
    runsSinceLastGuideline_ = SaturatingAdd(runsSinceLastGuideline_, 1);
    dirty_ = true;
    // True from the fourth run on.
    if (numberOfRuns_ > 3 && !isSaveMePopupEnabled_) isSaveMePopupEnabled_ = true;
    // The guideline prompts come every fifth run.
    if (runsSinceLastGuideline_ <= 4) return;
    runsSinceLastGuideline_ = 0;
    if (!hasShownTask1Popup_) {
        // While the multiplier is 4 or less this prompt stays due, and the return holds back the
        // player menu prompt.
        if (rawMultiplier() <= 4) {
            shouldShowTask1Popup_ = true;
            return;
        }
        shouldShowTask1Popup_ = false;
        hasShownTask1Popup_ = true;
    }
    if (hasShownPlayerMenuPopup_) return;
    // Having more than one counts as the prompt being done with, so it is not asked for again.
    if (HasThemeUnlockedForCharactersNum() > 1) {
        shouldShowPlayerMenuPopup_ = false;
        hasShownPlayerMenuPopup_ = true;
    } else {
        shouldShowPlayerMenuPopup_ = true;
    }
}

}  // namespace game
