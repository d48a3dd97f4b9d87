/*
 * Sells upgrades, hoverboards, themes and characters for the coins or keys held by PlayerInfo.
 * Each paid purchase works out its price and compares the balance before it changes the profile,
 * so a refusal takes nothing from the player. When the balance is too small, an in-app popup is
 * requested and the failure callback runs. Otherwise the spending is reported to TasksManager, the
 * currency is deducted and the success callback runs last, or just before the purchase event for
 * upgrades. An upgrade can also be had through watchOffer, without a price.
 */
#include "game/progression/PurchaseHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/KeyValueStore.h"
#include "game/profile/DateTime.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/EnumNames.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/TasksManager.h"
#include "game/progression/Upgrades.h"
#include "game/services/InAppManager.h"

namespace game {
namespace {

// Bit masks over 1 << type value (values 0..15).
constexpr unsigned tieredMask = 0xC00B;
// In the order of the PropType name table, 0x8A0 sets bits 5, 7 and 11: headstart2000, helmet and
// scorebooster. The tiered mask 0xC00B sets bits 0, 1, 3, 14 and 15: doubleMultiplier, coinmagnet,
// shield, sprint and ChargeEnergy. Both masks depend on the enum's values, so reordering its
// members means recomputing them.
constexpr unsigned consumableMask = 0x8A0;

bool InMask(PropType t, unsigned mask) {
    const int v = static_cast<int>(t);
    // The range test comes first because shifting by a negative count is undefined; a value
    // outside 0..15 is in no mask.
    return v >= 0 && v < 16 && ((1u << v) & mask) != 0;
}

// The magnitude is the amount paid for the two spending targets and 1 for the others.
void Report(TaskTarget t, int magnitude) { TasksManager::Instance().PlayerDidThis(t, magnitude); }

void DeductCoins(int price) {
    PlayerInfo& p = PlayerInfo::Instance();
    // Widened before the sign changes, so that negating cannot overflow an int.
    p.AddCoins(-static_cast<std::int64_t>(price));
    p.RequestSave();
}

void DeductKeys(int price) {
    PlayerInfo& p = PlayerInfo::Instance();
    p.AddKeys(-static_cast<std::int64_t>(price));
    p.RequestSave();
}

// The cost passed in is the full price, not the amount the player lacks.
void Short(int cost, const std::string& sender, InAppData::DataType type) {
    InAppManager::instance().SetupNativePopup(cost, sender, type);
}

/// The log line of a purchase made, for scripted runs and bug reports.
void Bought(const std::string& what, int price, bool coins) {
    // A purchase paid with keys is worded as gems in this line.
    engine::Log::Info("Purchase: " + what + " for " + std::to_string(price) + (coins ? " coins" : " gems"));
}

// Calling an empty std::function throws, so callers may leave out a callback they don't need.
void Call(const std::function<void()>& f) {
    if (f) f();
}

const char* WeekdayName(int weekday) {
    static constexpr const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // In C++ the remainder of a negative number is negative, hence the added 7: -1 gives 6,
    // Saturday, and 7 gives 0, Sunday.
    return names[((weekday % 7) + 7) % 7];
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() { return engine::Services::Get<PurchaseHandler>(); }

void PurchaseHandler::PurchaseUpgrade(PropType type, const Sender& sender) {
    PlayerInfo& p = PlayerInfo::Instance();
    const bool tiered = InMask(type, tieredMask);
    const bool consumable = InMask(type, consumableMask);
    // The offer covers one type only; any other type takes the paid branch even while the offer is
    // open. This branch checks no balance and reports no SpendCoin.
    if (watchOffer.canWatch && type == watchOffer.currentWatchType) {
        if (tiered) {
            p.IncreasePowerupTier(type);
            Report(TaskTarget::HaveUpgrades, 1);
        } else if (consumable) {
            p.IncreaseUpgradeAmount(type, 1);
            if (type == PropType::headstart2000) Report(TaskTarget::HaveHeadStartLarge, 1);
        } else if (type == PropType::chest) {
            Report(TaskTarget::BuyMysterybox, 1);
        }
        engine::KeyValueStore& store = engine::KeyValueStore::Instance();
        const int clicks = store.GetInt("DayClickCount", 0) + 1;
        store.SetInt("DayClickCount", clicks);
        watchOffer.canWatch = false;
        // With a stored count of 2 this click makes 3, and the weekday is written. The count is
        // not reset here, so later clicks write it again while the count stays above 2.
        if (clicks > 2) store.SetString("currentDay", WeekdayName(DateTime::Now().DayOfWeek()));
    } else {
        auto it = Upgrades::upgrades.find(type);
        const Upgrade* upgrade = it == Upgrades::upgrades.end() ? nullptr : &it->second;
        // An upgrade with tiers is priced for the tier about to be reached: a player at tier 2
        // pays getPrice(3). One without tiers uses tier 1. This must be worked out before
        // IncreasePowerupTier below moves the tier on.
        const int tier = upgrade && upgrade->numberOfTiers != 0 ? p.GetCurrentTier(type) + 1 : 1;
        const int price = upgrade ? upgrade->getPrice(tier) : -1;
        if (price < 0) {
            // No price to pay: the catalogue has none for it.
            engine::Log::Warning("PurchaseHandler: no price for " + std::string(EnumName(type)));
            Call(sender.PurchaseFailure);
            return;
        }
        if (p.amountOfCoins() < price) {
            Short(price, upgrade ? Strings::Get(upgrade->name) : std::string(), InAppData::DataType::Coin);
            Call(sender.PurchaseFailure);
            return;
        }
        if (tiered) {
            p.IncreasePowerupTier(type);
            Report(TaskTarget::SpendCoin, price);
            Report(TaskTarget::HaveUpgrades, 1);
        } else if (consumable) {
            p.IncreaseUpgradeAmount(type, 1);
            Report(TaskTarget::SpendCoin, price);
            if (type == PropType::headstart2000) Report(TaskTarget::HaveHeadStartLarge, 1);
        } else if (type == PropType::chest) {
            Report(TaskTarget::SpendCoin, price);
            Report(TaskTarget::BuyMysterybox, 1);
        }
        // Deducted after the upgrade is applied but before SaveIfDirty, so that save covers both
        // the upgrade and its payment.
        DeductCoins(price);
        Bought(std::string(EnumName(type)), price, true);
    }
    // A purchase is kept at once: a crash or a lost battery must not take it back.
    p.SaveIfDirty();
    Call(sender.PurchaseSuccessful);
    // Raised for watched and paid upgrades alike, once the sender's own callback has returned. The
    // failure paths return earlier and raise nothing.
    onUpgradePurchase.Raise();
}

// Multiplies the first raw price of the helmet upgrade: at 300 each, a pack of 5 costs 1500. The
// result is 0 when the catalogue has no entry or no prices.
int PurchaseHandler::HelmetPackPrice(int number) {
    auto it = Upgrades::upgrades.find(PropType::helmet);
    const int each = it == Upgrades::upgrades.end() || it->second.pricesRaw.empty() ? 0 : it->second.pricesRaw.front();
    return each * number;
}

void PurchaseHandler::PurchaseHelmet(int number, const Sender& sender) {
    const int total = HelmetPackPrice(number);
    if (PlayerInfo::Instance().amountOfCoins() < total) {
        Short(total, "Helmet", InAppData::DataType::Coin);
        Call(sender.PurchaseFailure);
        return;
    }
    Report(TaskTarget::SpendCoin, total);
    DeductCoins(total);
    Bought(std::to_string(number) + " hoverboards", total, true);
    Call(sender.PurchaseSuccessful);
}

void PurchaseHandler::PurchaseHelmetTheme(Helmets::HelmType helmetType, int themeIndex,
                                          std::function<void(bool)> success, std::function<void()> failure) {
    const Helmets::Helm* helm = Helmets::Find(helmetType);
    const HelmetThemes::HelmetTheme* theme = nullptr;
    // A themeIndex counts from 1, so 2 picks themes[1]; 0 or less means the board itself. An index
    // past the end leaves theme null and is refused below, so the board is not sold in place of a
    // missing theme.
    if (themeIndex > 0)
        for (const auto& [type, themes] : HelmetThemes::helmetThemes)
            if (type == helmetType && static_cast<std::size_t>(themeIndex) <= themes.size())
                theme = &themes[static_cast<std::size_t>(themeIndex - 1)];
    if (!helm || (themeIndex > 0 && !theme)) {
        engine::Log::Warning("PurchaseHandler: no such hoverboard or theme to buy");
        Call(failure);
        return;
    }
    const int price = theme ? theme->price : helm->price;
    const Helmets::UnlockType unlock = theme ? theme->unlockType : helm->unlockType;
    // A theme's own unlock type decides here, not that of its board. Types other than coins and
    // keys have no currency to pay with, so they are refused.
    if (unlock != Helmets::UnlockType::coins && unlock != Helmets::UnlockType::keys) {
        engine::Log::Warning("Cannot buy helmet with unlocktype: " + std::string(EnumName(helm->unlockType)));
        Call(failure);
        return;
    }
    PlayerInfo& p = PlayerInfo::Instance();
    const bool coins = unlock == Helmets::UnlockType::coins;
    if ((coins ? p.amountOfCoins() : p.amountOfKeys()) < price) {
        Short(price, Strings::Get(helm->name), coins ? InAppData::DataType::Coin : InAppData::DataType::Key);
        Call(failure);
        return;
    }
    Report(coins ? TaskTarget::SpendCoin : TaskTarget::SpendKeys, price);
    coins ? DeductCoins(price) : DeductKeys(price);
    Bought(std::string(EnumName(helmetType)) + (theme ? " theme " + std::to_string(themeIndex) : std::string()), price, coins);
    // The theme is unlocked by the identifier of the entry that set the price. GetThemeIdentifier
    // searches by uiOrder slot, which need not match the position in the list.
    if (themeIndex <= 0)
        p.UnlockHelmet(helmetType);
    else
        p.UnlockTheme(helmetType, theme->identifier);  // the theme whose price was paid
    p.SaveIfDirty();
    // The callback receives true for a theme and false for the board itself.
    if (success) success(themeIndex > 0);
}

void PurchaseHandler::PurchaseCharacter(Characters::CharacterType characterType, int themeIndex,
                                        std::function<void(Characters::CharacterType, int)> success,
                                        std::function<void()> failure) {
    auto it = Characters::characterData.find(characterType);
    if (it == Characters::characterData.end()) {
        engine::Log::Warning("PurchaseHandler: no such character to buy");
        Call(failure);
        return;
    }
    const Characters::Model& character = it->second;
    // A null theme means the character itself is being bought; price, unlock type, log text and
    // the final unlock all follow from that.
    const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(characterType, themeIndex);
    const int price = theme ? theme->price : character.Price;
    const Characters::UnlockType unlock = theme ? theme->unlockType : character.unlockType;
    if (unlock != Characters::UnlockType::coins && unlock != Characters::UnlockType::keys) {
        engine::Log::Warning("Cannot buy character with unlocktype: " + std::string(EnumName(character.unlockType)));
        Call(failure);
        return;
    }
    PlayerInfo& p = PlayerInfo::Instance();
    const bool coins = unlock == Characters::UnlockType::coins;
    if ((coins ? p.amountOfCoins() : p.amountOfKeys()) < price) {
        Short(price, Strings::Get(character.name), coins ? InAppData::DataType::Coin : InAppData::DataType::Key);
        Call(failure);
        return;
    }
    if (coins) {
        Report(TaskTarget::SpendCoin, price);
        DeductCoins(price);
        // The target `none` stands for no task of the character's own, so nothing is reported for
        // it.
        if (character.taskTargetKey != TaskTarget::none) Report(character.taskTargetKey, 1);
    } else {
        Report(TaskTarget::SpendKeys, price);
        DeductKeys(price);
    }
    Bought(std::string(EnumName(characterType)) + (theme ? " theme " + std::to_string(themeIndex) : std::string()), price, coins);
    // The character itself goes through CollectSymbol with the price just paid, while a theme is
    // unlocked by its index.
    if (theme)
        p.UnlockTheme(characterType, themeIndex);
    else
        p.CollectSymbol(characterType, price);
    p.SaveIfDirty();
    if (success) success(characterType, themeIndex);
}

// The balance is not compared here: each call requests the popup, so the caller decides whether
// keys are needed.
void PurchaseHandler::PurchaseKeysIfNeeded(int amountToSaveMe) {
    InAppManager::instance().SetupNativePopup(amountToSaveMe, "Keys popup", InAppData::DataType::Key);
}

}  // namespace game
