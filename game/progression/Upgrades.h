#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/powerups/PropType.h"
#include "game/profile/LanguageKey.h"
#include "game/progression/PowerupEnumNames.h"

namespace game {

/// One power-up or consumable kind of the shop: its texts, tiers, prices and spawn data.
struct Upgrade {
    LanguageKey name = LanguageKey::NULL_;
    LanguageKey nameTwoLines = LanguageKey::NULL_;
    LanguageKey description = LanguageKey::NULL_;
    LanguageKey mysteryBoxDescription = LanguageKey::NULL_;
    /// 0 for consumables; else the tier count including the starting tier 0.
    int numberOfTiers = 0;
    /// Power-up duration in seconds by tier.
    std::vector<float> durations;
    float speed = 0;
    float landSpeed = 0;
    /// Weight of the kind at the power-up spawn points.
    int spawnProbability = 0;
    /// Meters before the kind may be placed again.
    int minimumMeters = 0;
    int coinmagnetRange = 0;
    std::vector<int> pricesRaw;
    /// Price surcharge per storyline task set completed.
    int levelPriceMultiplyer = 0;
    std::string iconName;
    int weight = 0;

    /// The entry of a JSON object text; a text that is no object gives every field at zero.
    static Upgrade Parse(std::string_view json);
    /// The price at price index tier plus `levelPriceMultiplyer` times the current task set index (clamped
    /// to the storyline sets); -1 (with a warning) without prices or for an index beyond them.
    int getPrice(int tier) const;
    /// `nameTwoLines` when its text in the loaded language is not empty, else `name`.
    LanguageKey GetName() const;
};

/// The upgrades catalogue, loaded once at boot from "Text/Upgrades".
class Upgrades {
public:
    static std::string_view path() { return "Text/Upgrades"; }
    static std::map<PropType, Upgrade> upgrades;

    /// Reads the catalogue; false when the asset is missing or empty, is no JSON object, or an entry names
    /// no kind (logged; the entries before it stay).
    static bool LoadFile();
    /// The same from the catalogue text (the one place it is parsed).
    static bool LoadFromText(std::string_view text);
};

}  // namespace game
