#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace game {

/// The revive offer's bookkeeping: the price in keys (1, doubling with each revive of a run), the revives
/// taken since the application started and the flags of a key purchase started from the offer.
class SaveMeManager final : public engine::Component {
public:
    /// In place of `Revive::SendRevive` and `Revive::SendSkipRevive` (tests); unset, the scene's revive
    /// object is asked.
    static std::function<void()> sendRevive;
    static std::function<void()> sendSkipRevive;
    /// Starts the revive sequence; without a revive object, logs "SaveMeManager: reviveInstance is null".
    static void SendRevive();
    /// Skips the revive (the run ends); the same message without a revive object.
    static void SendSkipRevive();

    /// A key purchase was started from the revive offer.
    static bool IS_PURCHASE_MADE_FROM_INGAME;
    /// That purchase is in progress; the speed ramp and the run clock stand still meanwhile.
    static bool IS_PURCHASE_RUNNING_INGAME;

    /// The current revive price in keys.
    static int GetNumberOfKeysToSaveMe() { return numberOfUsedKeysInCurrentRun_; }
    /// Counts a revive taken; the price becomes 1 if it was 0 or less, else twice its value.
    static void IncrementNumberOfUsedKeys();
    /// Revives taken since the application started.
    static int GetNumberOfSavMe() { return numberOfUsedSavMe_; }
    /// Back to a price of 1 (every new run and every skip).
    static void ResetSaveMeForNewRun() { numberOfUsedKeysInCurrentRun_ = 1; }
    /// The key purchase of the offer failed: during a run skips the revive; the time scale goes back to 1.
    static void SkipReviveIfPurchaseFailed();
    /// A key purchase started from the revive offer came back: when the profile now holds the price, it is
    /// paid and the revive starts (answers true); short of it nothing is taken and nothing revives.
    static bool SendReviveIfPurchaseSucceeded();
    /// Marks the keys popup as shown in the profile.
    static void HasShownKeysPopup();
    /// The profile's switch for the revive offer.
    static bool IsSaveMePopupEnabled();
    /// Back to the start of the application (tests).
    static void ResetAll();

private:
    static inline int numberOfUsedKeysInCurrentRun_ = 1;
    static inline int numberOfUsedSavMe_ = 0;
};

}  // namespace game
