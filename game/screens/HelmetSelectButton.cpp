/*
 * Works out what the shop's action button offers for a board and look, draws it, and carries out
 * the tap. UpdateSelectState gathers ownership, price and unlock type into fields, StateFor picks
 * the state, and one of the SetTo methods draws it; OnClick then acts on those stored fields.
 * After a theme switch or a purchase it calls back into HelmScreen, which in turn calls
 * UpdateSelectState again.
 */
#include "game/screens/HelmetSelectButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/powerups/HelmetManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/PurchaseHandler.h"
#include "game/screens/HelmScreen.h"
#include "game/ui/GlobalColors.h"
#include "game/ui/UIButtonOverlayOff.h"

namespace game {
namespace {

void Show(engine::UISprite* s, bool on) {
    if (s) s->gameObject().SetActive(on);
}

}  // namespace

// The plain board and an owned theme depend on the board alone: select if unlocked, buy if not. A
// theme not owned can be bought once the board is unlocked; look 1, not owned, on a locked board
// gives lockedTheme.
HelmetSelectButton::State HelmetSelectButton::StateFor(bool boardUnlocked, int look, bool themeOwned) {
    if (look <= 0) return boardUnlocked ? State::select : State::buy;
    if (themeOwned) return boardUnlocked ? State::select : State::buy;
    return boardUnlocked ? State::buy : State::lockedTheme;
}

// isInited_ must be set before the first UpdateSelectState, which returns at once without it.
void HelmetSelectButton::InitButton(HelmScreen& screen) {
    helmScreen_ = &screen;
    isInited_ = true;
    UpdateSelectState(PlayerInfo::Instance().currentHelmet(), 0);
}

// Recomputes the stored fields from the profile, so it can be called again after any change. An
// unknown board falls back to alwaysUnlocked and a price of 0.
void HelmetSelectButton::UpdateSelectState(Helmets::HelmType type, int look) {
    if (!isInited_) return;
    currentHelmtype_ = type;
    helmunlocked_ = HelmetManager::isHelmetUnlocked(type);
    const Helmets::Helm* helm = Helmets::Find(type);
    isHelmonly_ = look == 0;
    unlocktype_ = helm ? helm->unlockType : Helmets::UnlockType::alwaysUnlocked;
    price_ = helm ? helm->price : 0;
    isthemeown_ = isthemeactive_ = false;
    if (look > 0) {
        const auto* themes = HelmetThemes::Find(type);
        if (themes && static_cast<std::size_t>(look) <= themes->size()) {
            // Look 1 is entry 0. From here the theme's unlock type and price replace the board's,
            // which were filled in above.
            currenttheme_ = (*themes)[static_cast<std::size_t>(look - 1)];
            const HelmetUserData& data = PlayerInfo::Instance().helmetUserData();
            isthemeown_ = data.IsThemeOwned(type, currenttheme_.identifier);
            isthemeactive_ = data.IsThemeActive(type, currenttheme_.identifier);
            unlocktype_ = currenttheme_.unlockType;
            price_ = currenttheme_.price;
        }
    }
    const State state = StateFor(helmunlocked_, look, isthemeown_);
    // A theme the board does not have is not for sale.
    SetState(state);
    if (state == State::select)
        SetToSelectState();
    else if (state == State::buy)
        SetToBuyState();
    else
        SetToLockedThemeState();
}

void HelmetSelectButton::SetState(State state) {
    activeState_ = state;
    if (buy) buy->SetActive(state == State::buy);
    if (select) select->SetActive(state == State::select);
    if (lockedTheme) lockedTheme->SetActive(state == State::lockedTheme);
}

// Coins and keys have an icon each; for any other unlock type both icons are hidden and the number
// is still written.
void HelmetSelectButton::SetToBuyState() {
    SetFillToGreen();
    Show(buycoinSprite, unlocktype_ == Helmets::UnlockType::coins);
    Show(buykeySprite, unlocktype_ == Helmets::UnlockType::keys);
    if (buypriceSprite) buypriceSprite->SetText(std::to_string(price_));
}

void HelmetSelectButton::SetToLockedThemeState() {
    SetFillToGray();
    Show(lockedcoinSprite, unlocktype_ == Helmets::UnlockType::coins);
    Show(lockedkeySprite, unlocktype_ == Helmets::UnlockType::keys);
    if (lockedpriceLabel) lockedpriceLabel->SetText(std::to_string(price_));
    if (lockedfeedbackLabel) lockedfeedbackLabel->SetText(Strings::Get(LanguageKey::LIN_THEME_UNLOCK_DESCRIPTION));
}

// selectInt_ records what the next tap will do, so it has to be set together with the colour and
// the text. It depends on the equipped board or on isthemeactive_, which callers update first.
void HelmetSelectButton::SetToSelectState() {
    auto label = [this](const std::string& text) {
        if (selectLabel) selectLabel->SetText(text);
    };
    if (isHelmonly_) {
        if (currentHelmtype_ == PlayerInfo::Instance().currentHelmet()) {
            selectInt_ = kSelected;
            SetFillToBlue();
            label(Strings::Get(LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECTED));
        } else {
            selectInt_ = kSelectable;
            SetFillToGreen();
            label(Strings::Get(LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECT));
        }
    } else if (isthemeown_) {
        selectInt_ = isthemeactive_ ? kSwitchOff : kSwitchOn;
        if (isthemeactive_) SetFillToBlue(); else SetFillToGreen();
        label(isthemeactive_ ? "OFF" : "ON");
    }
}

void HelmetSelectButton::SetFillToGreen() {
    if (!overlayOff) return;
    overlayOff->Init();
    overlayOff->SetButtonType(UIButtonOverlayOff::ButtonType::Primary);
    overlayOff->GoToNormalState();
}

void HelmetSelectButton::SetFillToBlue() {
    if (!overlayOff) return;
    overlayOff->Init();
    overlayOff->SetButtonType(UIButtonOverlayOff::ButtonType::Tertiary);
    overlayOff->GoToSelectedState();
}

void HelmetSelectButton::SetFillToGray() {
    if (!overlayOff) return;
    overlayOff->Init();
    overlayOff->SetButtonType(UIButtonOverlayOff::ButtonType::Primary);
    overlayOff->GoToNotAvailableState();
}

void HelmetSelectButton::OnClick() {
    if (!isInited_) return;
    if (activeState_ == State::select) {
        if (selectInt_ == kSelectable) {
            PlayerInfo::Instance().SetCurrentHelmet(currentHelmtype_);
            // Redrawing moves selectInt_ to one of the plain-board values, so the theme test below
            // does not act on the same tap.
            SetToSelectState();
        }
        if (selectInt_ == kSwitchOn || selectInt_ == kSwitchOff) {
            // The new value is taken before the redraw, which overwrites selectInt_: a button
            // reading ON stores true and then reads OFF.
            const bool on = selectInt_ == kSwitchOn;
            PlayerInfo::Instance().helmetUserData().SetThemeActive(currentHelmtype_, currenttheme_.identifier, on);
            isthemeactive_ = on;
            SetToSelectState();
            // The displayed look is refreshed first, then the carousel is rebuilt so that its
            // boards show the change too. The first call re-enters UpdateSelectState on this
            // button, so the fields may be rewritten here.
            if (helmScreen_) {
                helmScreen_->ResetThemeSelection();
                helmScreen_->ShowHelmetInScrollList();
            }
        }
    } else if (activeState_ == State::buy) {
        PurchaseHelmetTheme();
    }
}

void HelmetSelectButton::PurchaseHelmetTheme() {
    if (purchaseInProgress_) return;
    // Raised before the request, so that further taps are ignored until a callback lowers it. Set
    // afterwards, it would stay up if a callback ran during the call itself.
    purchaseInProgress_ = true;
    PurchaseHandler::Instance().PurchaseHelmetTheme(
        currentHelmtype_, helmScreen_ ? helmScreen_->CurrentThemeIndex() : 0,
        [this](bool theme) { PurchaseHelmetSuccess(theme); }, [this] { PurchaseHelmetFailure(); });
}

void HelmetSelectButton::PurchaseHelmetSuccess(bool theme) {
    purchaseInProgress_ = false;
    // A board bought is the one the player rides next, kept with the profile at once; the shop shows it
    // owned and selected.
    PlayerInfo& p = PlayerInfo::Instance();
    // A theme purchase leaves the equipped board alone. The choice is made before the save so that
    // it is stored, and the screen update comes last to read the new ownership.
    if (!theme) p.SetCurrentHelmet(currentHelmtype_);
    p.SaveIfDirty();
    if (helmScreen_) helmScreen_->UpdateNamesAndButtons();
}

// Lowering the flag lets the player try again after a failed purchase.
void HelmetSelectButton::PurchaseHelmetFailure() { purchaseInProgress_ = false; }

}  // namespace game
