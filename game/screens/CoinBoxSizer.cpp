/*
 * Keeps the coin and key labels in step with the profile's balances. While the component is
 * enabled it listens to the profile's two change events, and each event rewrites its own label
 * from the current balance as long as that part is shown. `Init` chooses the parts and fills the
 * labels the first time; from then on each enable refreshes them.
 */
#include "game/screens/CoinBoxSizer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/services/QelmoSdk.h"
#include "game/services/WatchFreeViewSystem.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {

void CoinBoxSizer::Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled) {
    // The parts are switched before the first fill, because both refreshes skip a part that is
    // hidden.
    EnableElements(fundsEnabled, coinsEnabled, keysEnabled);
    if (engine::Transform* parent = transform().parent())
        if ((parentAnchor = parent->gameObject().GetComponent<engine::UIAnchor>())) {
            // Only the anchor's depth changes; x and y keep the place the screen gave them.
            const engine::Vec3 p = parentAnchor->transform().localPosition();
            parentAnchor->transform().SetLocalPosition({p.x, p.y, _depthOffset_default});
        }
    if (!isInitialized) {
        OnCoinsChanged();
        OnKeysChanged();
        isInitialized = true;
    }
}

void CoinBoxSizer::EnableElements(bool, bool coinsEnabled, bool keysEnabled) {
    if (coinsPart) coinsPart->SetActive(coinsEnabled);
    if (keysPart) keysPart->SetActive(keysEnabled);
}

void CoinBoxSizer::OnEnable() {
    PlayerInfo& p = PlayerInfo::Instance();
    coins_ = p.onCoinsChanged.Add([this] { OnCoinsChanged(); });
    keys_ = p.onKeysChanged.Add([this] { OnKeysChanged(); });
    // Changes made while the box was disabled went unheard, so the labels catch up here. Before
    // `Init` has run, the first fill is left to it.
    if (isInitialized) {
        OnCoinsChanged();
        OnKeysChanged();
    }
}

void CoinBoxSizer::OnDisable() {
    coins_.Reset();
    keys_.Reset();
}

void CoinBoxSizer::OnCoinsChanged() {
    if (updateAutomatically_ && coinsPart && coinsPart->activeSelf() && coinLabel)
        coinLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void CoinBoxSizer::OnKeysChanged() {
    if (keysPart && keysPart->activeSelf() && keyLabel)
        keyLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfKeys()));
}

void CoinBoxSizer::SetUpdateAutomatically(bool value) {
    updateAutomatically_ = value;
    if (value) {
        OnCoinsChanged();
        OnKeysChanged();
    }
}

void CoinBoxSizer::FreeCoinsOnClick() {
    if (!WatchFreeViewSystem::Instance().IsCoolingDownOver(2)) return;
    RequestRewardVideo(2, true);
}

}  // namespace game
