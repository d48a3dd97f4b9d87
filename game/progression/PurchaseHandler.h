#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "game/powerups/PropType.h"
#include "game/progression/Characters.h"
#include "game/progression/Helmets.h"

namespace game {

/// The upgrades shop's offer of the day: the kind it offers for a watched video, and whether the video was
/// watched (the next purchase of that kind is then free).
struct UpgradeWatchOffer {
    PropType currentWatchType = PropType::_notset;
    bool canWatch = false;
};

/// The one place where coins and keys are spent. Each purchase checks the balance; a shortfall opens the
/// not-enough-currency popup with the amount missing and tells the caller it failed; otherwise the
/// spending is reported to the tasks, the price deducted (never below 0) and the item granted, and the
/// caller told. No real-money purchase passes through here.
class PurchaseHandler {
public:
    /// What the calling button is told.
    struct Sender {
        std::function<void()> PurchaseSuccessful;
        std::function<void()> PurchaseFailure;
    };
    /// The upgrades shop's offer of the day (set by that shop).
    static inline UpgradeWatchOffer watchOffer;

    static PurchaseHandler& Instance();

    /// One level of a tiered upgrade, one consumable or one mystery box, paid in coins.
    void PurchaseUpgrade(PropType type, const Sender& sender);
    /// A pack of `number` single-use hoverboards, for `HelmetPackPrice`.
    void PurchaseHelmet(int number, const Sender& sender);
    /// The price of a pack of `number` single-use hoverboards: the hoverboard's first price times the
    /// number, without the task-set surcharge. The one price of a pack, shown and charged.
    static int HelmetPackPrice(int number);
    /// A hoverboard (themeIndex <= 0) or its theme number themeIndex (1-based); success tells whether a
    /// theme was bought.
    void PurchaseHelmetTheme(Helmets::HelmType helmetType, int themeIndex, std::function<void(bool theme)> success,
                             std::function<void()> failure);
    /// A character (themeIndex 0) or its theme number themeIndex (1-based).
    void PurchaseCharacter(Characters::CharacterType characterType, int themeIndex,
                           std::function<void(Characters::CharacterType, int)> success, std::function<void()> failure);
    /// Opens the not-enough-currency popup for keys with this cost.
    void PurchaseKeysIfNeeded(int amountToSaveMe);

    /// Raised after every upgrade-shop purchase, after the caller was told.
    engine::Event<void()> onUpgradePurchase;
};

}  // namespace game
