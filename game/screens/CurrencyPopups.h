#pragma once
// The popups about the two currencies: not enough of one, the claim of a gift, and the no-network toast.
#include <optional>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/services/FreeRewardManager.h"
#include "game/services/InAppManager.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// "NotEnoughCurencyPopup": a purchase with coins or keys fell short. OK leads to the store (or, for the
/// revive offer's key purchase, back to the offer); cancel during that purchase skips the revive; the free
/// button offers a video under reward id 6 (300 coins or 2 gems).
class NotEnoughCurencyPopup final : public UIBaseScreen {
public:
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* descriptionLabel = nullptr;
    engine::UILabel* freeLbl = nullptr;
    engine::GameObject* buy = nullptr;
    std::optional<InAppManagerPopupData> data;
    bool reward = false;

    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    /// The buy button's click (set at each show).
    void OnBuyButton();
    void OnOkClicked();
    void OnBuyClicked();
    void OnCancelClicked();
    void OnFreeViewClick();
    void OnFreeReward(QelmoSdk::AdEventType type, int rewardId);

private:
    bool buyGoesBack_ = false;
    engine::Connection adEvent_;
};

/// "GetFreeRewardPopup": shows a gift and credits it when claimed.
class GetFreeRewardPopup final : public UIBaseScreen {
public:
    engine::GameObject* RewardBG = nullptr;
    engine::GameObject* ShowRewardIcon = nullptr;
    engine::GameObject* RewardHeadstartIcons = nullptr;
    engine::GameObject* RewardScoreboosterIcons = nullptr;
    engine::GameObject* closeBtn = nullptr;
    engine::GameObject* finger = nullptr;
    engine::UILabel* FreeMessageLabel = nullptr;
    float delayGiftClick = 0.5f;
    bool isRewardShowing = false;
    FreeRewardPopupData popupData;

    void Init() override;
    void Show() override;
    /// Credits the gift by its type, runs the claim callback and closes.
    void GetBtnOnClick();
    void CloseBtnOnClick();
    void ShowHLInterstitial() { QelmoSdk::Instance().ShowAd(""); }

private:
    engine::Routine DelayedInterstitial();
};

/// "NoNetworkPopup": a toast that closes itself after 1.5 s of real time.
class NoNetworkPopup final : public UIBaseScreen {
public:
    engine::UISprite* background = nullptr;
    float duartion = 1.5f;
    void Show() override;

private:
    engine::Routine Toast();
};

}  // namespace game
