#pragma once
#include <memory>
#include <set>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/run/GameStats.h"

namespace engine {
class GameObject;
class UIProgressBar;
class UISprite;
}  // namespace engine

namespace game {

class IngameScreen;

/// One HUD power-up slot: the power-up's icon and a bar of the time it has left. While it shows the
/// double multiplier, the HUD's multiplier label flashes green.
class UIPowerupHelper final : public engine::Component {
public:
    enum class FadeTarget { white = 0, green = 1, darkgreen = 2, none = 3 };

    // ---- template data ----
    engine::UIProgressBar* slider = nullptr;
    engine::UISprite* icon = nullptr;
    /// Its size is the slot's size.
    engine::UISprite* iconBG = nullptr;
    /// The part the handler places.
    engine::GameObject* container = nullptr;

    void Awake() override;
    /// Takes the width of the bar's foreground.
    void OnEnable() override;
    /// Ends the multiplier flash.
    void OnDisable() override;

    /// Shows one power-up: its icon, the share of its time left (a power-up past its timer blinks
    /// without a bar).
    void SetPowerupSlot(const ActiveProp& powerup);
    void setContainerPosition(float x, float y, float z);
    float getSliderWidth() const;
    float getSliderHeight() const;
    /// Ends the multiplier flash: the booster colour while the booster is on, else the normal colour.
    void ReturnToNormal();
    /// `ReturnToNormal` when the slot shows the double multiplier.
    void HidePowerupSlot();

    const ActiveProp& powerup() const { return _powerup; }

private:
    IngameScreen* Hud();
    void FadingToWhiteToGreenToDarkGreen();
    static engine::Vec4 Target(FadeTarget t);

    IngameScreen* _ingameScreen = nullptr;
    ActiveProp _powerup;
    /// Kinds whose missing duration this slot has reported (once each, for the life of the scene).
    std::set<PropType> warnedNoDuration_;
    FadeTarget currentFadeTarget_ = FadeTarget::none, oldFadeTarget_ = FadeTarget::none;
    bool inverse_ = false;
    float lerpTime_ = 1;
    engine::Vec4 originalColor_{1.0f};
    float sliderSteps_ = 0;
    engine::Vec4 storedColor_{1.0f};
};

}  // namespace game
