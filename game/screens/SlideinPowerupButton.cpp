/*
 * Runs one power-up button from setup to tap, with the collider's enabled flag telling whether it
 * takes taps. Setup leaves it off; Show switches it on and springs it in, and Hide switches it off
 * and moves it away. A tap goes to the owning helper as the button's index, and the helper decides
 * what it does. Pressing colours the background, and releasing fades it back to rest.
 */
#include "game/screens/SlideinPowerupButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprings.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Game.h"
#include "game/screens/SlideinPowerupHelper.h"

namespace game {

// Channels run from 0 to 1, so 128 / 255.0f is about 0.5; dividing by a plain 255 would be integer
// division and give 0.
const engine::Vec4 SlideinPowerupButton::INACTIVE_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128 / 255.0f};
const engine::Vec4 SlideinPowerupButton::ACTIVE_BUTTON_BACKGROUND_COLOR{253 / 255.0f, 225 / 255.0f, 15 / 255.0f,
                                                                        229 / 255.0f};

namespace {

bool GamePaused() {
    const Game* g = Game::Instance();
    return g && g->isPaused();
}

}  // namespace

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper* owner, int buttonIndex, PropType type,
                                             const engine::Vec3& position) {
    if (hasInit) return;
    hasInit = true;
    _helper = owner;
    index = buttonIndex;
    propType = type;
    transform().SetLocalPosition(position);
    // Reads propType, so it must come after the assignment above.
    UpdateAmount();
    _counter = 0;
    SetClickable(false);
}

void SlideinPowerupButton::UpdateAmount() {
    if (_amount) _amount->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(propType)));
}

void SlideinPowerupButton::SetClickable(bool on) {
    if (auto* c = GetComponent<engine::UICollider>()) c->SetEnabled(on);
}

// A button without a collider counts as not clickable, so the helper ignores its taps.
bool SlideinPowerupButton::clickable() const {
    const auto* c = GetComponent<engine::UICollider>();
    return c && c->enabled();
}

void SlideinPowerupButton::Show(const engine::Vec3& off, const engine::Vec3& on) {
    SetClickable(true);
    if (_background) _background->SetColor(INACTIVE_BUTTON_BACKGROUND_COLOR);
    // Placed at the start point first, since the spring moves it from wherever it stands.
    transform().SetLocalPosition(off);
    engine::SpringPosition::Begin(gameObject(), on, 10);
}

void SlideinPowerupButton::Hide(bool instant, const engine::Vec3& off) {
    SetClickable(false);
    if (instant) {
        // A spring still running would pull the button away from the point set next.
        if (auto* spring = GetComponent<engine::SpringPosition>()) spring->SetEnabled(false);
        transform().SetLocalPosition(off);
    } else {
        engine::SpringPosition::Begin(gameObject(), off, 10);
    }
}

void SlideinPowerupButton::Send() {
    if (Game* g = Game::Instance()) g->wasButtonClicked = true;
    if (!hasInit || !_helper) {
        engine::Log::Error(gameObject().name + " was used without being initialized", &gameObject());
        return;
    }
    _helper->SlideinPowerupClicked(index);
}

void SlideinPowerupButton::OnPress(bool isPressed) {
    UIButtonSender::OnPress(isPressed);
    if (isPressed)
        OnPressButton();
    else
        OnReleaseButton();
}

void SlideinPowerupButton::OnPressButton() {
    if (GamePaused()) return;
    if (_background) _background->SetColor(ACTIVE_BUTTON_BACKGROUND_COLOR);
}

void SlideinPowerupButton::OnReleaseButton() {
    if (GamePaused()) return;
    // Two fades running at once would both write the colour.
    StopRoutine("FadeBackground");
    StartRoutine(FadeBackground(), "FadeBackground");
}

engine::Routine SlideinPowerupButton::FadeBackground() {
    const engine::Vec4 from = ACTIVE_BUTTON_BACKGROUND_COLOR, to = INACTIVE_BUTTON_BACKGROUND_COLOR;
    for (float f = 0; f < 1;) {
        // The factor 2 makes the fade last half a second: a frame of 0.1 s adds 0.2, so five such
        // frames finish it. The cap at 1 keeps a long frame from overshooting the rest colour.
        f = std::min(1.0f, f + engine::Time::deltaTime() * 2);
        if (_background) _background->SetColor(from + (to - from) * f);
        co_yield 0;
    }
}

void SlideinPowerupButton::OnDisable() {
    // Keeps a press or a half-done fade from showing when the button is enabled again.
    if (_background) _background->SetColor(INACTIVE_BUTTON_BACKGROUND_COLOR);
}

}  // namespace game
