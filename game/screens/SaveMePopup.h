#pragma once
#include "engine/scene/Transform.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// Draws the revive offer's clock as a filled sprite.
class SaveMeAnimateClock final : public engine::Component {
public:
    engine::UISprite* clockSprite = nullptr;
    void FillSpriteAmount(float amount);
};

/// The revive offer "SaveMePopup": 10 seconds to revive for keys or a video; the clock running out or the
/// cancel button skips the revive.
class SaveMePopup final : public UIBaseScreen {
public:
    static constexpr float ANIMATION_DURATION = 10;

    SaveMeAnimateClock* saveMeAnimateClock = nullptr;
    engine::UILabel* saveMeButtonLabel = nullptr;
    engine::GameObject* WatchVideoBtn = nullptr;
    engine::GameObject* UseKeysBtn = nullptr;
    float timeLeft = ANIMATION_DURATION;

    /// The back key declines the offer.
    void Awake() override;
    /// Writes the button label and remembers the buttons' places.
    void Init() override;
    void OnEnable() override;
    /// Another popup in front stops the game's time; back in front it runs again.
    void LooseFocus() override;
    void GainFocus() override;

    float getAnimationTimeLeft() const { return timeLeft; }
    float getAnimationDuration() const { return ANIMATION_DURATION; }

private:
    engine::Routine AnimateClock();
    void RememberButtonPlaces();
    bool placesKnown_ = false;
    engine::Vec3 watchVideoOriginePos_{0.0f};
    engine::Vec3 useKeyOriginePos_{0.0f};
};

}  // namespace game
