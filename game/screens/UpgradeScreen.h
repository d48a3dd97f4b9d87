#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIEvents.h"
#include "game/powerups/PropType.h"
#include "game/profile/LanguageKey.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class UITierHelper;
class UpgradeHelper;

/// The buy or watch button of an upgrade row.
class BuyButtonIngame final : public engine::Component {
public:
    /// The row the button belongs to.
    UpgradeHelper* updater = nullptr;
    void initBuyButton(PropType type) { _type = type; }
    PropType type() const { return _type; }
    /// The watch offer of the day (a rewarded video for the next tier) or a purchase with coins.
    void OnClick();
    void PurchaseSuccessful();
    void PurchaseFailure();

private:
    bool _purchaseInProgress = false;
    PropType _type = PropType::_notset;
};

/// One row of the upgrades shop: a permanent upgrade with its tier pips, or a single-use item with the
/// amount owned; its buy button (or the watch button of the day's offer).
class UpgradeHelper final : public engine::Component {
public:
    engine::UISprite* powerupIcon = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::UILabel* amountLabel = nullptr;
    /// The buy button's object (destroyed once the last tier is bought) and its component.
    engine::GameObject* buyObject = nullptr;
    BuyButtonIngame* buyButton = nullptr;
    engine::GameObject* watchObject = nullptr;
    BuyButtonIngame* watchVideo = nullptr;
    UITierHelper* tierHelper = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void InitPermanent(PropType type);
    void InitPermanentWatch(PropType type);
    void InitSingle(PropType type);
    void RefreshUpgradeUI();
    void UpgradePurchased(PropType type);
    PropType type() const { return _type; }
    bool hasBuyButton() const { return buyObject != nullptr; }
    bool watchShown() const;

private:
    void Common(PropType type);
    void DestroyBuyButton();
    void ShowWatch(bool watch);
    bool _hasInited = false;
    PropType _type = PropType::_notset;
    engine::ConnectionSet events_;
};

/// The upgrades shop ("UpgradesUI_shop"): five permanent upgrades bought tier by tier and three
/// single-use items, all for coins; one permanent upgrade a day can be had for a rewarded video.
class UpgradeScreen final : public UIBaseScreen {
public:
    // ---- template values ----
    /// Where the wallet box goes (at the top of the screen).
    engine::Transform* walletAnchor = nullptr;
    std::string ConsumableTemplate = "Prefabs/Shop/ConsumableRow";
    std::string PermanentTemplate = "Prefabs/Shop/PermanentRow";
    std::string listTitleComponent = "Prefabs/Store/ListTitle";
    engine::Transform* _table = nullptr;
    engine::GameObject* _parentDragPanel = nullptr;

    static constexpr PropType powerupSingleUse[] = {PropType::chest, PropType::scorebooster, PropType::headstart2000};
    static constexpr PropType powerupPermanent[] = {PropType::sprint, PropType::shield, PropType::coinmagnet,
                                                    PropType::doubleMultiplier, PropType::ChargeEnergy};
    /// The tier up to which a permanent upgrade can be the offer of the day.
    static constexpr int kWatchableTier = 3;
    /// Seconds after a watch before a new offer is drawn.
    static constexpr std::int64_t kRedrawSeconds = 300;

    /// The first upgrades screen created (the buttons read its offer).
    static UpgradeScreen* instance;

    std::vector<UpgradeHelper*> cachedUpgradeHelpers;
    std::map<PropType, UpgradeHelper*> upgradeHelpers;
    std::vector<PropType> watchList;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Init() override;
    void Show() override;

    /// Draws a new offer and sets the rows up again.
    void RefreshWatchType();
    /// Draws an offer among the permanent upgrades at the watchable tiers; with none there, no offer.
    void setWatchPropType();
    /// The offer's kind (`_notset` before an offer is drawn and when nothing can be offered).
    PropType currentWatchType() const;
    bool canWatch() const;
    /// The watch button asked for the video of the offer; the tier is paid once it is reported watched.
    void VideoRequested(BuyButtonIngame& button);

    /// Weekday name of the local date ("Monday" ... "Sunday").
    static std::string TodayName();
    /// Local seconds since 1970-01-01 00:00, whole.
    static std::int64_t NowSeconds();
    /// The time of the last watch ("preWatchTime"), whole seconds; 0 when none is stored.
    static std::int64_t PreWatchTime();
    static void SetPreWatchTime(std::int64_t seconds);
    /// Back to no screen (tests).
    static void ResetStatics();

private:
    void FillTable();
    void AddTitle(LanguageKey title, LanguageKey description);
    UpgradeHelper* MakeRow(PropType type, bool permanent, bool watch);
    std::string NextName();
    void PayWatchedVideo();

    bool _isReturningFromCelebration = false;
    int numberOfObjects = 0;
    BuyButtonIngame* watchPending_ = nullptr;
    bool watchFinished_ = false;
    engine::Connection navigation_, popupClosed_, adEvent_, resumed_;
};

}  // namespace game
