/*
 * Keeps one manager component alive across scene changes and turns a shortfall of coins or keys
 * into the texts of a popup. Callers reach the component through a static pointer that `Awake`
 * sets and `OnDestroy` clears; the accessor searches the scene when the pointer is still empty.
 * The texts are stored in the manager before the popup is pushed by name, so they are in place
 * when it opens.
 */
#include "game/services/InAppManager.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/ui/UIScreenController.h"

namespace game {

InAppManager* InAppManager::instance_ = nullptr;

void InAppManager::Init() {
    // The pointer alone is not enough: a manager already in the scene may not have run `Awake`
    // yet, and a second one would then be created.
    if (instance_ || engine::Scene::Current().FindObjectOfType<InAppManager>(true)) return;
    engine::GameObject& object = engine::Scene::Current().CreateObject("InAppManager");
    engine::Scene::Current().DontDestroyOnLoad(object);
    object.AddComponent<InAppManager>();
}

InAppManager& InAppManager::instance() {
    Init();
    // Covers a manager that `Init` found in the scene but whose `Awake` has not yet set the
    // pointer.
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<InAppManager>(true);
    return *instance_;
}

void InAppManager::Awake() {
    if (instance_ && instance_ != this) {
        gameObject().scene().Destroy(*this);
        return;
    }
    instance_ = this;
}

void InAppManager::OnDestroy() {
    // A duplicate that removed itself in `Awake` must not clear the pointer to the registered
    // manager.
    if (instance_ == this) instance_ = nullptr;
}

void InAppManager::SetupNativePopup(int cost, const std::string&, InAppData::DataType type) {
    const PlayerInfo& p = PlayerInfo::Instance();
    const bool coins = type == InAppData::DataType::Coin;
    // A cost of 500 with 380 coins leaves 120 missing and picks the plural text; a cost of 5 with
    // 4 leaves 1 and picks the singular. Every type other than Coin is counted in keys.
    const int missing = cost - (coins ? p.amountOfCoins() : p.amountOfKeys());
    using K = LanguageKey;
    const std::string title = Strings::Get(coins ? K::NOT_ENOUGH_COINS : K::NOT_ENOUGH_KEYS);
    const K format = coins ? (missing > 1 ? K::PURCHASE_COINS_MULTIPLE_NO_INTERNET : K::PURCHASE_COINS_ONE_NO_INTERNET)
                           : (missing > 1 ? K::PURCHASE_KEYS_MULTIPLE_NO_INTERNET : K::PURCHASE_KEYS_ONE_NO_INTERNET);
    const std::string description = engine::TextFormat::Format(Strings::Get(format), {missing});
    UIScreenController* ui = UIScreenController::Instance();
    if (!ui) return;
    popupData = InAppManagerPopupData{title, description, coins};
    ui->PushPopup("NotEnoughCurencyPopup");
}

}  // namespace game
