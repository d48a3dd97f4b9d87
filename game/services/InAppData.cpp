/*
 * Supplies the store's fixed product table and a field-by-field copy of a product. The table is
 * built on the first request and shared read-only by later callers.
 */
#include "game/services/InAppData.h"

namespace game {

// Fields are copied one by one, so a new field needs a line here or the copy keeps its default. A
// copied pack reads isConsumable as false although the table sets it to true.
InAppProfile InAppProfile::getInAppProfileClone(const InAppProfile& s) {
    InAppProfile c;
    c.amountOfCoins = s.amountOfCoins;
    c.amountOfKeys = s.amountOfKeys;
    c.amountOfHelmets = s.amountOfHelmets;
    c.amountOfHeadstarts = s.amountOfHeadstarts;
    c.amountOfScoreboosters = s.amountOfScoreboosters;
    c.title = s.title;
    c.description = s.description;
    c.iconName = s.iconName;
    c.type = s.type;
    c.price = s.price;
    c.validInApp = s.validInApp;
    c.isDynamicId = s.isDynamicId;
    return c;
}

const std::map<int, InAppProfile>& InAppData::inAppData() {
    // Built once and kept until the program ends, so references into it stay valid.
    static const std::map<int, InAppProfile> table = [] {
        // Any type but Coin fills the keys: pack(DataType::Key, 25, ...) gives 25 keys and 0
        // coins. The description stays NULL_ and validInApp stays true.
        auto pack = [](DataType type, int amount, LanguageKey title, const char* icon, const char* price) {
            InAppProfile p;
            (type == DataType::Coin ? p.amountOfCoins : p.amountOfKeys) = amount;
            p.title = title;
            p.iconName = icon;
            p.type = type;
            p.price = price;
            p.isConsumable = true;
            return p;
        };
        using K = LanguageKey;
        // The map key is the product index, so changing a number changes which pack a caller gets.
        return std::map<int, InAppProfile>{
            {0, pack(DataType::Coin, 7500, K::INAPP_DATA_STACK_OF_COINS, "jinbi", "$0.99")},
            {1, pack(DataType::Coin, 18000, K::INAPP_DATA_PILE_OF_COINS, "jinbi1", "$1.99")},
            {2, pack(DataType::Coin, 30000, K::INAPP_DATA_BAG_OF_COINS, "jinbi2", "$2.99")},
            {3, pack(DataType::Coin, 45000, K::INAPP_DATA_CHEST_OF_COINS, "jinbi3", "$4.99")},
            // No fifth coin icon exists: the vault shares the chest's.
            {4, pack(DataType::Coin, 100000, K::INAPP_DATA_VAULT_OF_COINS, "jinbi3", "$9.99")},
            {5, pack(DataType::Key, 10, K::INAPP_DATA_BUNCH_OF_KEYS, "diamond1", "$0.99")},
            {6, pack(DataType::Key, 25, K::INAPP_DATA_HEAP_OF_KEYS, "diamond2", "$1.99")},
            {7, pack(DataType::Key, 80, K::INAPP_DATA_SACK_OF_KEYS, "diamond3", "$5.99")},
            {8, pack(DataType::Key, 300, K::INAPP_DATA_CRATE_OF_KEYS, "diamond4", "$19.99")},
        };
    }();
    return table;
}

}  // namespace game
