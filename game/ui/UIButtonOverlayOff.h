#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"
#include "game/ui/GlobalColors.h"

namespace engine {
class GameObject;
class UISprite;
class UIWidget;
}  // namespace engine

namespace game {

/// Drives one button from its type's colour scheme: the fill at rest, darker while pressed (with the
/// highlight overlay fading out), the selected colour (shop tabs, the chosen board) and the unavailable
/// colour, the button's collider off in those two.
class UIButtonOverlayOff final : public engine::Component, public engine::UIEventReceiver {
public:
    enum class ButtonType { Custom = 0, Primary = 1, Tertiary = 2, Footer_shop = 3 };

    // ---- template values ----
    /// The button's fill; its widget becomes `fillSprite`.
    engine::GameObject* fillWithPrimeColor = nullptr;
    /// The highlight drawn over the fill (optional).
    engine::UISprite* overlay = nullptr;
    ButtonType buttonType = ButtonType::Custom;
    /// Seconds of the press colour tweens.
    float DURATION = 0.1f;

    void Awake() override;
    void OnDisable() override;
    void OnPress(bool isPressed) override { ButtonPressed(isPressed); }

    void Init();
    void SetButtonType(ButtonType type);
    void ButtonPressed(bool isPressed);
    void GoToNormalState();
    void GoToSelectedState();
    void GoToNotAvailableState();
    void LockState(bool locked) { buttonStateLocked_ = locked; }
    void ResetTweens();

    bool locked() const { return buttonStateLocked_; }
    const ButtonColorScheme& buttonColorScheme() const { return scheme_; }
    const engine::Vec4& originalFillColor() const { return originalFillColor_; }
    engine::UIWidget* fillSprite() const { return fillSprite_; }
    static std::string_view TypeName(ButtonType type);

private:
    void SetColliderEnabled(bool on);
    void TweenFill(const engine::Vec4& to);

    bool buttonStateLocked_ = false;
    bool initDone_ = false;
    ButtonColorScheme scheme_;
    engine::UIWidget* fillSprite_ = nullptr;
    engine::Vec4 originalFillColor_{1.0f};
};

}  // namespace game
