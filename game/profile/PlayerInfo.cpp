/*
 * Builds the profile with its defaults, resets it for a new player and decides when a save is
 * really written. Saving has two stages: a request only sets a flag, and the flush clears it and
 * writes if the profile, the statistics or the hoverboard data report a change. The two upgrade
 * tables are created here with their full key sets, which the lookups at the end search.
 */
#include "game/profile/PlayerInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Every consumable is listed even at amount 0, because IsConsumable tests for the key's presence,
// not its amount.
PlayerInfo::PropTable ConsumableTable(std::int32_t helmets) {
    return {
        {PropType::helmet, helmets}, {PropType::headstart2000, 0}, {PropType::chest, 0}, {PropType::scorebooster, 0}};
}

PlayerInfo::PropTable TierTable() {
    return {{PropType::sprint, 0},
            {PropType::shield, 0},
            {PropType::coinmagnet, 0},
            {PropType::doubleMultiplier, 0},
            {PropType::ChargeEnergy, 0}};
}

}  // namespace

PlayerInfo::PlayerInfo(NoLoad)
    : upgradeAmounts_(ConsumableTable(0)), upgradeTiers_(TierTable()), topRunData_(FreshIdentity()) {}

// Delegating first puts both tables and all defaults in place before Load fills or resets them.
PlayerInfo::PlayerInfo() : PlayerInfo(NoLoad{}) { Load(); }

PlayerInfo& PlayerInfo::Instance() { return engine::Services::Get<PlayerInfo>(); }

game::TopRunData PlayerInfo::FreshIdentity() { return game::TopRunData(); }

void PlayerInfo::InitNew() {
    // These setters raise their change events at once, while the fields below still hold the old
    // profile's values.
    SetAmountOfCoins(0);
    SetAmountOfKeys(5);
    highestScore_ = 0;
    weeklyHighestScore_ = 0;
    SetDailyWordText({});
    dailyWordUnlockedMask_ = 0;
    dailyWordPayedOut_ = false;
    dailyWordInRow_ = 0;
    dailyWordLastPayoutDayOfYear_ = 0;
    dailyWordExpireTime_ = DateTime::UtcNow();
    amountOfChestesOpened_ = amountOfSuperChestesOpened_ = amountOfMiniChestesOpened_ = 0;
    hasReceivedFirstMBKey_ = hasReceivedFirstSMBKey_ = false;
    currentCharacter_ = Characters::CharacterType::slick;
    // With -1 the raw multiplier is -1 + 1 = 0, clamped to 1.
    currentTaskSet_ = -1;
    currentTaskProgress_.reset();
    taskCompletedSum_ = 0;
    tutorialCompleted_ = false;
    hasDoubleCoins_ = false;
    runsSinceLastGuideline_ = 0;
    hasShownHelmetPopup_ = shouldShowHelmetPopup_ = false;
    hasShownPlayerMenuPopup_ = shouldShowPlayerMenuPopup_ = false;
    hasShownHelmetCustmoizationPopup_ = hasShownTurboHeadstartIntroductionPopup_ = false;
    hasShownTask1Popup_ = shouldShowTask1Popup_ = false;
    hasShownTask2Popup_ = shouldShowTask2Popup_ = false;
    hasShownKeysPopup_ = false;
    shouldShowDuelsBreadcrumb_ = true;
    isSaveMePopupEnabled_ = false;
    numberOfRuns_ = 0;
    lastCharacterSentToServer_ = lastCharacterThemeSentToServer_ = 0;
    firstRain_ = true;
    firstInstallDate_ = DateTime::MinValue;
    lastShowWatchVideoPopupDate_ = DateTime::MinValue;
    // Reassigning at the current size zeroes the counters and keeps one entry per character.
    collectedCharacterTokens_.assign(collectedCharacterTokens_.size(), 0);
    achievementProgress_.assign(achievementProgress_.size(), 0);
    PropTable amounts;
    for (const auto& [type, amount] : upgradeAmounts_) amounts.emplace_back(type, type == PropType::helmet ? 3 : 0);
    upgradeAmounts_ = std::move(amounts);
    for (auto& tier : upgradeTiers_) tier.second = 0;
    helmetsSeen_.clear();
    helmetUnlockStatus_.clear();
    historyOfInapp_.clear();
    charactersSeen_.clear();
    themesUnlocked_.clear();
    lastSelectedThemes_.clear();
    themesSeen_.clear();
    numberOfBreadCrumbsShownOnFrontPage_ = 0;
    unreportedGames_ = 0;
    unreportedGamesTimestamp_ = DateTime();
    currentHelmet_ = previousHelmet_ = Helmets::HelmType::normal;
    neverAskForRating_ = false;
    lastVersionRated_.clear();
    pendingRewards_.clear();
    currentWeeklyTasks_.clear();
    doubleSkills_.clear();
    remoteNotificationsEnabled_ = true;
    lastEventID_ = 0;
    lastEventItemID_.clear();
    // Both windows start from one reading: at 12:00 the hourly one ends at 13:00, the daily one at
    // 12:00 the next day.
    const DateTime now = DateTime::UtcNow();
    dailyInterstitialsTimeLeft_ = now.AddHours(24);
    hourlyInterstitialsTimeLeft_ = now.AddHours(1);
    numberOfInterstitialsPerDay_ = numberOfInterstitialsPerHour_ = 0;
    stats_ = Statistics();
    helmetUserData_ = HelmetUserData(std::string_view{});
    dirty_ = true;
}

void PlayerInfo::SaveIfDirty() {
    // Statistics and hoverboard data track their own changes, so dirty_ alone would miss them.
    if (dirty_ || stats_.dirty() || helmetUserData_.IsDirty()) Save();
}

bool PlayerInfo::FlushRequestedSave() {
    if (!saveRequested_) return false;
    // Cleared before saving, so one request causes one attempt; true is returned even when nothing
    // was dirty.
    saveRequested_ = false;
    SaveIfDirty();
    return true;
}

// The hold is a frame stamp that lapses by itself once the frame count moves on, so nothing has to
// clear it.
void PlayerInfo::HoldRequestedSaveToNextFrame() { heldFrame_ = engine::Time::frameCount(); }

bool PlayerInfo::saveHeldThisFrame() const { return heldFrame_ == engine::Time::frameCount(); }

void PlayerInfo::LogError(std::string_view message, const engine::GameObject* context) {
    engine::Log::Error(message, context);
}

void PlayerInfo::LogWarning(std::string_view message, const engine::GameObject* context) {
    engine::Log::Warning(message, context);
}

const std::int32_t* PlayerInfo::FindProp(const PropTable& table, PropType type) {
    for (const auto& [key, value] : table)
        if (key == type) return &value;
    return nullptr;
}

// The pointer refers into the table itself, so writes change the stored value; it must not be kept
// once the table is replaced, as InitNew does.
std::int32_t* PlayerInfo::FindProp(PropTable& table, PropType type) {
    for (auto& [key, value] : table)
        if (key == type) return &value;
    return nullptr;
}

}  // namespace game
