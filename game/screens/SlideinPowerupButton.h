#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "game/powerups/PropType.h"
#include "game/ui/UIButtonSender.h"

namespace engine {
class UICollider;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class SlideinPowerupHelper;

/// One slide-in power-up button of the HUD: its background, the number owned, and the click that uses
/// one (through its owner).
class SlideinPowerupButton final : public UIButtonSender {
public:
    /// The background at rest (0, 0, 0, 128) and while pressed (253, 225, 15, 229).
    static const engine::Vec4 INACTIVE_BUTTON_BACKGROUND_COLOR;
    static const engine::Vec4 ACTIVE_BUTTON_BACKGROUND_COLOR;

    // ---- scene data ----
    engine::UISprite* _background = nullptr;
    engine::UILabel* _amount = nullptr;

    int index = 0;
    PropType propType = PropType::_notset;
    int _counter = 0;
    SlideinPowerupHelper* _helper = nullptr;
    bool hasInit = false;

    /// Once only: takes its owner, index and power-up, moves to position, shows the amount owned and
    /// stops taking clicks.
    void InitSlideinButton(SlideinPowerupHelper* owner, int buttonIndex, PropType type, const engine::Vec3& position);
    /// The amount owned of its power-up.
    void UpdateAmount();
    /// Takes clicks, resets its colour and springs from off to on.
    void Show(const engine::Vec3& off, const engine::Vec3& on);
    /// Stops taking clicks and goes off (at once, or with its spring).
    void Hide(bool instant, const engine::Vec3& off);
    /// Whether it takes clicks now.
    bool clickable() const;

    void Send() override;
    void OnPress(bool isPressed) override;
    void OnDisable() override;

    void OnPressButton();
    void OnReleaseButton();

private:
    void SetClickable(bool on);
    engine::Routine FadeBackground();
};

}  // namespace game
