/*
 * Decides which badges a screen shows by combining remembered flags with a fresh count of what the
 * player can afford. Two flags are written to the key-value store on every change and read back in
 * Awake, so they survive a restart. Task completion arrives through a subscription, and screens
 * ask for their badges when they are shown. The single component is found or created on first use.
 */
#include "game/screens/NotificationSystem.h"

#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/TasksManager.h"
#include "game/progression/Upgrades.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

NotificationSystem* NotificationSystem::instance_ = nullptr;

// The scene is searched only when a component exists but has not registered itself yet; otherwise
// one is created. The result is cached until that component is destroyed.
NotificationSystem& NotificationSystem::Instance() {
    if (!instance_ && alive_ > 0) instance_ = engine::Scene::Current().FindObjectOfType<NotificationSystem>();
    if (!instance_)
        instance_ = &engine::Scene::Current().CreateObject("NotificationSystem").AddComponent<NotificationSystem>();
    return *instance_;
}

void NotificationSystem::Awake() {
    // The first component to register stays the shared one; a later one does not replace it.
    if (!instance_) instance_ = this;
    const engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    taskSetCompleted_ = store.GetInt("TaskSetCompleted", 0) != 0;
    newHighScore_ = store.GetInt("NewHighScore", 0) != 0;
}

void NotificationSystem::Start() {
    taskSetComplete_ = TasksManager::Instance().onTaskSetComplete.Add([this] { SetTaskSetCompleted(true); });
}

void NotificationSystem::OnDestroy() {
    taskSetComplete_.Reset();
    // Only the registered component clears the pointer, so destroying a duplicate leaves the
    // shared one in place.
    if (instance_ == this) instance_ = nullptr;
}

void NotificationSystem::SetNewHighScore(bool value) {
    newHighScore_ = value;
    engine::KeyValueStore::Instance().SetInt("NewHighScore", value ? 1 : 0);
}

void NotificationSystem::SetTaskSetCompleted(bool value) {
    taskSetCompleted_ = value;
    engine::KeyValueStore::Instance().SetInt("TaskSetCompleted", value ? 1 : 0);
}

void NotificationSystem::SetNotificationIconsForThisPage(const std::string& screenName, UIBaseScreen* screen,
                                                         bool force) {
    int affordable = 0;
    if (force) {
        // This goes through the setter, so the forced flag is also stored and stays set after this
        // call.
        SetNewHighScore(true);
        affordable = 1;
    } else {
        affordable = GetCharacterNotification() + GetUpgradesNotification();
    }
    if (!screen) return;
    if (screenName == "FrontUI") {
        screen->SetNotificationIcons(0, affordable > 0);
        screen->SetNotificationIcons(1, taskSetCompleted_);
        screen->SetNotificationIcons(2, newHighScore_);
        screen->SetNotificationIcons(3, achieveCompleted_);
    } else if (screenName == "GameoverUI") {
        screen->SetNotificationIcons(0, newHighScore_);
    }
}

// A score that is no new best clears the flag, even one set earlier.
void NotificationSystem::OnNewHighScore(int scoreToSubmit) { SetNewHighScore(IsHighestscore(scoreToSubmit)); }

bool NotificationSystem::IsHighestscore(int scoreToSubmit) const {
    // Strictly below: with a weekly best of 500, a score of 500 is no record and 501 is.
    return PlayerInfo::Instance().weeklyHighestScore() < scoreToSubmit;
}

bool NotificationSystem::CanPurchasable(Characters::UnlockType unlockType, int price) {
    const PlayerInfo& p = PlayerInfo::Instance();
    if (unlockType == Characters::UnlockType::keys) return p.amountOfKeys() >= price;
    if (unlockType == Characters::UnlockType::coins) return p.amountOfCoins() >= price;
    return false;
}

int NotificationSystem::GetCharacterNotification() const {
    const PlayerInfo& p = PlayerInfo::Instance();
    int count = 0;
    for (int i = 0; i <= 3; ++i) {
        const auto type = static_cast<Characters::CharacterType>(i);
        auto it = Characters::characterData.find(type);
        if (it == Characters::characterData.end()) continue;
        // A character not yet owned counts at most once, and its themes are left out until it is
        // owned.
        if (!p.IsCollectionComplete(type)) {
            if (CanPurchasable(it->second.unlockType, it->second.Price)) ++count;
            continue;
        }
        if (const auto* themes = CharacterThemes::TryGetCustomThemesForChar(type))
            for (std::size_t pos = 0; pos < themes->size(); ++pos)
                if (!p.IsThemeUnlockedForCharacter(type, static_cast<int>(pos) + 1) &&
                    CanPurchasable((*themes)[pos].unlockType, (*themes)[pos].price))
                    ++count;
    }
    return count;
}

bool NotificationSystem::IsUpgradePurchasable(PropType type) {
    auto it = Upgrades::upgrades.find(type);
    if (it == Upgrades::upgrades.end()) return false;
    const PlayerInfo& p = PlayerInfo::Instance();
    const int tier = p.GetCurrentTier(type);
    // Tiers count from 0: with numberOfTiers at 5, tier 3 can still go to 4, and tier 4 is the
    // last.
    if (tier >= it->second.numberOfTiers - 1) return false;
    const int price = it->second.getPrice(tier + 1);
    // A negative price means the tier cannot be bought.
    return price >= 0 && p.amountOfCoins() >= price;
}

int NotificationSystem::GetUpgradesNotification() const {
    int count = 0;
    // The kinds the upgrades shop sells (the jetpack is not among them).
    for (PropType t : {PropType::doubleMultiplier, PropType::coinmagnet, PropType::shield, PropType::sprint,
                       PropType::ChargeEnergy})
        if (IsUpgradePurchasable(t)) ++count;
    return count;
}

}  // namespace game
