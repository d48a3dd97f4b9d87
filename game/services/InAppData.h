#pragma once
#include <map>
#include <string>

#include "game/profile/LanguageKey.h"

namespace game {

/// One product of the store.
struct InAppProfile {
    int amountOfCoins = 0;
    int amountOfKeys = 0;
    int amountOfHelmets = 0;
    int amountOfHeadstarts = 0;
    int amountOfScoreboosters = 0;
    LanguageKey title = LanguageKey::NULL_;
    LanguageKey description = LanguageKey::NULL_;
    std::string iconName;
    enum class DataType { None = 0, Coin = 1, Key = 2, Bundle = 3 } type = DataType::None;
    bool isDynamicId = false;
    bool isConsumable = false;
    /// The display price.
    std::string price = "Buy";
    bool validInApp = true;

    /// A copy of everything but `isConsumable`, which keeps its default.
    static InAppProfile getInAppProfileClone(const InAppProfile& source);
};

/// The purchase catalogue: nine packs of coins and keys with display prices, fixed in code. No payment
/// with real money is carried out anywhere.
class InAppData {
public:
    using DataType = InAppProfile::DataType;
    /// By product index 0..8: five coin packs, then four key packs.
    static const std::map<int, InAppProfile>& inAppData();
};

}  // namespace game
