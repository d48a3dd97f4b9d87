/*
 * Draws one power-up slot from a copy of the power-up's state, which its owner passes in again on
 * each update. The same call moves the flash of the HUD's multiplier label one step on, so the
 * flash runs only while the slot is being fed. The label belongs to the HUD and not to the slot,
 * so both hiding and disabling the slot have to give it its resting colour back.
 */
#include "game/screens/UIPowerupHelper.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"
#include "game/screens/IngameScreen.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265f;

engine::Vec4 Lerp(const engine::Vec4& a, const engine::Vec4& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

}  // namespace

void UIPowerupHelper::Awake() { originalColor_ = IngameScreen::MULTIPLIER_LABEL_ORIGINAL_COLOR; }

void UIPowerupHelper::OnEnable() {
    // A width of 0 counts as not yet known: SetPowerupSlot then reads it again and leaves the
    // bar's value alone for that call.
    if (slider && slider->foregroundWidget) sliderSteps_ = static_cast<float>(slider->foregroundWidget->width());
}

void UIPowerupHelper::OnDisable() { ReturnToNormal(); }

IngameScreen* UIPowerupHelper::Hud() {
    // Looked up until a HUD exists and kept from then on; callers must still expect null.
    if (!_ingameScreen) _ingameScreen = IngameScreen::instance;
    return _ingameScreen;
}

void UIPowerupHelper::SetPowerupSlot(const ActiveProp& powerup) {
    _powerup = powerup;
    if (auto it = Upgrades::upgrades.find(powerup.type); icon && it != Upgrades::upgrades.end())
        icon->SetSpriteName(it->second.iconName);
    const IngameScreen* hud = Hud();
    // In skill time the bar is measured against the HUD's skill time less 1, whatever the kind of
    // power-up.
    const float duration =
        hud && hud->inSkillTime ? hud->SkillTime - 1 : PlayerInfo::Instance().GetPowerupDuration(powerup.type);
    bool showBar = powerup.timeLeft >= 0;
    if (duration <= 0) {
        // A kind the catalogue gives no time: shown without a bar rather than dividing by zero.
        if (warnedNoDuration_.insert(powerup.type).second)
            engine::Log::Warning("UIPowerupHelper: " + std::string(PropTypeName(powerup.type)) +
                                 " has no duration; its slot shows no bar");
        showBar = false;
    } else if (slider) {
        if (sliderSteps_ != 0)
            slider->SetValue(std::clamp(powerup.timeLeft / duration, 0.0f, 1.0f));
        else if (slider->foregroundWidget)
            sliderSteps_ = static_cast<float>(slider->foregroundWidget->width());
    }
    if (powerup.type == PropType::doubleMultiplier) FadingToWhiteToGreenToDarkGreen();
    if (slider) slider->gameObject().SetActive(showBar);
    engine::Vec4 tint(1.0f);
    if (powerup.timeLeft < 0) {
        // A power-up running past its timer blinks twice a second.
        const float k = std::cos(powerup.timeLeft * kPi * 4) * 0.5f + 0.5f;
        // At -0.25 s the cosine is -1 and the tint is half grey; at -0.5 s it is 1 again and the
        // tint is white.
        tint = Lerp(engine::Vec4(0.5f, 0.5f, 0.5f, 1), engine::Vec4(1.0f), k);
    }
    if (icon) icon->SetColor(tint);
    // The background blinks with the icon but keeps its own alpha.
    if (iconBG) iconBG->SetColor(engine::Vec4(tint.r, tint.g, tint.b, iconBG->color().a));
}

void UIPowerupHelper::setContainerPosition(float x, float y, float z) {
    if (container) container->transform().SetLocalPosition({x, y, z});
}

float UIPowerupHelper::getSliderWidth() const { return iconBG ? static_cast<float>(iconBG->width()) : 0.0f; }

float UIPowerupHelper::getSliderHeight() const { return iconBG ? static_cast<float>(iconBG->height()) : 0.0f; }

engine::Vec4 UIPowerupHelper::Target(FadeTarget t) {
    switch (t) {
        case FadeTarget::white: return {1, 1, 1, 1};
        case FadeTarget::green: return {149 / 255.0f, 192 / 255.0f, 34 / 255.0f, 1};
        case FadeTarget::darkgreen: return {84 / 255.0f, 118 / 255.0f, 64 / 255.0f, 1};
        case FadeTarget::none: break;
    }
    return {1, 1, 1, 1};
}

// Runs the flash in legs of one unit of lerpTime_, about 0.12 s each at 8.2343 units a second. Up
// to 1 the label goes to green, up to 2 to dark green or, on every other round, to white. Past 2
// the clock returns to 0 and inverse_ flips, and the label keeps its colour for that call.
void UIPowerupHelper::FadingToWhiteToGreenToDarkGreen() {
    IngameScreen* hud = Hud();
    engine::UILabel* label = hud ? hud->multiplierLabel : nullptr;
    const float t = lerpTime_;
    if (t <= 1)
        currentFadeTarget_ = FadeTarget::green;
    else if (t <= 2)
        currentFadeTarget_ = inverse_ ? FadeTarget::white : FadeTarget::darkgreen;
    else
        currentFadeTarget_ = FadeTarget::none;
    if (currentFadeTarget_ == FadeTarget::none) {
        inverse_ = !inverse_;
        lerpTime_ = 0;
    } else if (label) {
        // A leg blends from the colour the label had when the leg began. Taking the label's colour
        // on each call would blend from an already blended one. At t = 1.5 the second leg is half
        // done.
        if (currentFadeTarget_ != oldFadeTarget_) storedColor_ = label->color();
        label->SetColor(Lerp(storedColor_, Target(currentFadeTarget_), t <= 1 ? t : t - 1));
    }
    lerpTime_ += engine::Time::deltaTime() * 8.2343f;
    oldFadeTarget_ = currentFadeTarget_;
}

void UIPowerupHelper::ReturnToNormal() {
    // Starting from 1 makes the next flash open at full green instead of fading towards it.
    lerpTime_ = 1;
    inverse_ = false;
    IngameScreen* hud = Hud();
    engine::UILabel* label = hud ? hud->multiplierLabel : nullptr;
    if (!label) return;
    const GameStats& s = GameStats::Instance();
    if (s.scoreBoosterActivated() || s.characterDayEventActivated())
        label->SetColor(IngameScreen::SCOREBOOSTER_ACTIVE_COLOR);
    else if (label->color() != originalColor_)
        label->SetColor(originalColor_);
}

void UIPowerupHelper::HidePowerupSlot() {
    // _powerup still holds the last kind shown, so a slot that showed another kind leaves the
    // shared label alone here.
    if (_powerup.type == PropType::doubleMultiplier) ReturnToNormal();
}

}  // namespace game
