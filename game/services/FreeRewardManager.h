#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace game {

/// What a free reward credits.
enum class FreeRewardType {
    notset = 0,
    coins = 1,
    keys = 2,
    viewcoins = 3,
    viewkeys = 4,
    doublecoins = 5,
    headstart2000 = 6,
    scorebooster = 7
};

/// The gift shown in the claim popup.
struct FreeRewardPopupData {
    FreeRewardType rewardType = FreeRewardType::notset;
    int num = 0;
    bool showAd = false;
    bool showAdDelay = false;
    bool useCloseBtn = false;
    /// Run after the reward is credited.
    std::function<void()> getCallback;
    /// Run when the popup is closed without claiming.
    std::function<void()> closeCallback;
};

/// Carries a free reward to the claim popup "GetFreeRewardPopup".
class FreeRewardManager final : public engine::Component {
public:
    /// The manager; on first use a scene object "FreeRewardManager" that survives scene changes.
    static FreeRewardManager& Instance();

    void OnDestroy() override;

    /// Stores the gift and, when the screen controller exists, pushes the claim popup in front of the
    /// popup queue.
    void SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool showAdDelay, bool useCloseBtn,
                           std::function<void()> getCallback, std::function<void()> closeCallback);
    const FreeRewardPopupData& GetRewardPopupData() const { return popupData; }

    FreeRewardPopupData popupData;

private:
    static FreeRewardManager* instance_;
};

}  // namespace game
