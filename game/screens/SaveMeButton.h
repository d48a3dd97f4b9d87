#pragma once
#include "engine/scene/Component.h"

namespace engine {
class UILabel;
class Transform;
}  // namespace engine

namespace game {

class SaveMePopup;

/// The accept buttons of the revive offer (keys and video); each shows the price.
class SaveMeButton final : public engine::Component {
public:
    engine::UILabel* saveMePrice = nullptr;
    SaveMePopup* saveMePopup = nullptr;

    void OnEnable() override;
    /// The keys button: pays the price in keys and revives, or opens the key purchase when short.
    void OnClick();
    /// The video button: shows a rewarded video under reward id 3 when one is ready; the revive follows
    /// when the application comes back from the finished video.
    void WatchVideoOnClick();
    /// Completes a paid or watched revive: shows the pause button again, starts the revive sequence,
    /// counts the revive, closes the offer, clears the purchase flags and reports the revive achievements.
    static void ReviveGameSuc();
    /// Puts the target at half its width left of the origin plus the offset (nothing calls it).
    static void CenterUnit(engine::Transform& target, float aditionalOffset);

private:
    static void PrepareRevivePress();
};

/// The decline button of the revive offer.
class SaveMeCancelButton final : public engine::Component {
public:
    SaveMePopup* saveMePopup = nullptr;
    /// Ignored during the first second of the offer; then `CloseSaveMe`.
    void OnClick();
    /// Closes the offer, skips the revive and sets the price back to 1 (also the back key's action).
    static void CloseSaveMe();
};

/// The detour from the revive offer to the quick store; the offer comes back after it.
class SaveMeCoinScreenButton final : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
