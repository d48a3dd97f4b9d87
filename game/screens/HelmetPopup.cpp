/*
 * Shows the coin and key balances in a popup and sells packs of single-use boards through
 * PurchaseHandler. Labels are written from PlayerInfo and rewritten by its change events, which
 * both classes follow between OnEnable and OnDisable.
 */
#include "game/screens/HelmetPopup.h"

#include <string>

#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/PurchaseHandler.h"

namespace game {

void HelmetPopup::Awake() {
    if (popupTitle) popupTitle->SetText(Strings::Get(LanguageKey::HOVERBOARD_POPUP));
    if (helmetDescription1) helmetDescription1->SetText(Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_1));
    if (helmetDescription2) helmetDescription2->SetText(Strings::Get(LanguageKey::HOVERBOARD_POPUP_DESCRIPTION_2));
    UpdateCoinsUI();
    UpdateGemsUI();
}

void HelmetPopup::OnEnable() {
    PlayerInfo& p = PlayerInfo::Instance();
    coins_ = p.onCoinsChanged.Add([this] { UpdateCoinsUI(); });
    gems_ = p.onKeysChanged.Add([this] { UpdateGemsUI(); });
}

// Drops the callbacks, which capture this, so that balance changes no longer reach a disabled
// popup.
void HelmetPopup::OnDisable() {
    coins_.Reset();
    gems_.Reset();
}

void HelmetPopup::UpdateCoinsUI() {
    if (coinsLabel) coinsLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void HelmetPopup::UpdateGemsUI() {
    if (gemsLabel) gemsLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfKeys()));
}

void BuyHelmetButton::Start() {
    if (priceLabel) priceLabel->SetText(std::to_string(PurchaseHandler::HelmetPackPrice(number)));
}

// The label is also written at once, because changes made while the button was disabled raised no
// callback here.
void BuyHelmetButton::OnEnable() {
    amount_ = PlayerInfo::Instance().onPowerupAmountChanged.Add([this] { UpdateLabels(); });
    UpdateLabels();
}

void BuyHelmetButton::OnDisable() { amount_.Reset(); }

void BuyHelmetButton::UpdateLabels() {
    if (amountLabel) amountLabel->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

// number sets the price label, the pack requested and the amount granted, so the three agree.
void BuyHelmetButton::OnClick() {
    if (purchaseInProgress_) return;
    PurchaseHandler::Instance().PurchaseHelmet(number, {[this] { PurchaseSuccessful(); }, [this] { PurchaseFailure(); }});
}

// The boards are added before SaveIfDirty, so that the save includes them.
void BuyHelmetButton::PurchaseSuccessful() {
    purchaseInProgress_ = false;
    PlayerInfo& p = PlayerInfo::Instance();
    p.IncreaseUpgradeAmount(PropType::helmet, number);
    p.SaveIfDirty();
}

void BuyHelmetButton::PurchaseFailure() { purchaseInProgress_ = false; }

}  // namespace game
