#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progression/EnumNames.h"

namespace engine {
class Animation;
struct AnimationEvent;
}  // namespace engine

namespace game {

/// The text forms of the profile's structured values (enum-keyed maps and the text map), the number and
/// flag readers every stored value goes through, the user data path and a small registry of animation
/// events. Maps keep the order in which their keys were first added; setting a key again keeps its place.
class Globals {
public:
    template <class K, class V>
    using Map = std::vector<std::pair<K, V>>;

    /// How the player is signed in; nothing uses it.
    enum class LogInState { Offline, Facebook, GameCenter, Both };

    /// One registered animation event.
    struct AddedAnimationEventInfo {
        const engine::Animation* animation = nullptr;
        std::string clipName;
        float time = 0;
        std::string functionName;
    };
    static std::vector<AddedAnimationEventInfo> addedAnimEvents;

    /// The seed of the draws that a player's game takes from the clock (prize rolls, the first weekly
    /// tasks, the weekly popup's draws): set when the game is started with a seed, so a seeded game plays
    /// the same whole, not only its first runs.
    static std::optional<std::uint32_t> drawSeed;
    /// `drawSeed` when one is set, else the clock's value the caller gives.
    static std::uint32_t DrawSeedOr(std::uint32_t fromClock) { return drawSeed.value_or(fromClock); }

    // ---- readers of stored numbers and flags ----
    /// A 32-bit decimal integer: blanks around it and a leading "+" or "-" allowed; none otherwise (also
    /// when it does not fit).
    static std::optional<std::int32_t> TryParseInt(std::string_view text);
    static std::optional<std::int64_t> TryParseLong(std::string_view text);
    /// "True" or "False" in any letter case, blanks around it allowed.
    static std::optional<bool> TryParseBool(std::string_view text);
    /// "True" or "False".
    static std::string_view FormatBool(bool value) { return value ? "True" : "False"; }

    /// Free text made safe to stand as one field of a record text: "," becomes U+201A (a low comma
    /// quotation mark) and ";" becomes U+037E (the Greek question mark, drawn as a semicolon), so the text
    /// reads the same but can no longer shift the fields and entries around it. Other text is unchanged.
    static std::string CleanFieldText(std::string_view text);
    /// Whether the text holds a "," or ";".
    static bool NeedsCleaning(std::string_view text) { return text.find_first_of(",;") != std::string_view::npos; }

    // ---- map text forms ----
    /// name,True,name,False (the map's order); the empty text for an empty map. A key that is no member
    /// is written as the empty text.
    template <NamedEnum T>
    static std::string convertEnumBoolDictionaryToString(const Map<T, bool>& map) {
        std::string out;
        for (const auto& [key, value] : map) Append(out, EnumName(key), FormatBool(value), ',');
        return out;
    }
    /// name,3,name,-1.
    template <NamedEnum T>
    static std::string convertEnumIntDictionaryToString(const Map<T, std::int32_t>& map) {
        std::string out;
        for (const auto& [key, value] : map) Append(out, EnumName(key), std::to_string(value), ',');
        return out;
    }
    /// name-1,2;name-3. A key whose list is empty is left out (its text would read back as {0}).
    template <NamedEnum T>
    static std::string convertEnumIntArrayDictionaryToString(const Map<T, std::vector<std::int32_t>>& map) {
        std::string out;
        for (const auto& [key, list] : map) {
            if (list.empty()) continue;
            if (!out.empty()) out += ';';
            out += EnumName(key);
            out += '-';
            out += JoinInts(list);
        }
        return out;
    }
    /// key,value,key,value.
    static std::string convertStringStringDictionaryToString(const Map<std::string, std::string>& map);

    /// Reads name,flag pairs; an odd last piece, a name that is no member (exact case) and a flag that does
    /// not read are skipped without a message; a later pair replaces an earlier one.
    template <NamedEnum T>
    static Map<T, bool> convertStringToEnumBoolDictionary(std::string_view text) {
        Map<T, bool> map;
        ReadPairs(text, [&map](std::string_view name, std::string_view value) {
            const std::optional<T> key = ParseEnum<T>(name);
            const std::optional<bool> flag = TryParseBool(value);
            if (key && flag) Put(map, *key, *flag);
        });
        return map;
    }
    /// Reads name,integer pairs by the same rules.
    template <NamedEnum T>
    static Map<T, std::int32_t> convertStringToEnumIntDictionary(std::string_view text) {
        Map<T, std::int32_t> map;
        ReadPairs(text, [&map](std::string_view name, std::string_view value) {
            const std::optional<T> key = ParseEnum<T>(name);
            const std::optional<std::int32_t> number = TryParseInt(value);
            if (key && number) Put(map, *key, *number);
        });
        return map;
    }
    /// Reads name-1,2;name-3: empty parts are skipped, a part that does not split at "-" into exactly two
    /// pieces or whose name is no member (exact case) is skipped, an element that does not read becomes 0;
    /// a later part replaces an earlier one.
    template <NamedEnum T>
    static Map<T, std::vector<std::int32_t>> convertStringToEnumIntArrayDictionary(std::string_view text) {
        Map<T, std::vector<std::int32_t>> map;
        for (std::string_view part : Split(text, ';')) {
            if (part.empty()) continue;
            const std::vector<std::string_view> pieces = Split(part, '-');
            if (pieces.size() != 2) continue;
            const std::optional<T> key = ParseEnum<T>(pieces[0]);
            if (!key) continue;
            std::vector<std::int32_t> list;
            for (std::string_view element : Split(pieces[1], ',')) list.push_back(TryParseInt(element).value_or(0));
            Put(map, *key, std::move(list));
        }
        return map;
    }
    /// Reads key,value pairs; an odd last piece is ignored; a later pair replaces an earlier one.
    static Map<std::string, std::string> convertStringToStringStringDictionary(std::string_view text);

    /// Element-wise decimal texts.
    static std::vector<std::string> convertAllIntToString(const std::vector<std::int32_t>& values);
    /// Element-wise "True"/"False".
    static std::vector<std::string> convertAllBoolToString(const std::vector<bool>& values);
    /// Element-wise reads (as `TryParseInt`); throws std::invalid_argument on the first that does not read.
    static std::vector<std::int32_t> convertAllStringToInt(const std::vector<std::string>& texts);
    /// Element-wise reads (as `TryParseBool`); throws std::invalid_argument on the first that does not read.
    static std::vector<bool> convertAllStringToBool(const std::vector<std::string>& texts);

    /// The integers in decimal joined by ",".
    static std::string JoinInts(const std::vector<std::int32_t>& values);
    /// Every piece between separators, empty pieces included (the empty text gives one empty piece).
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    /// The persistent data folder.
    static std::string GetUserDataPath();
    /// Always "test".
    static std::string_view AppStoreURL() { return "test"; }

    /// Registers the event for the clip of that animation; false when the same animation, clip, time and
    /// function name are registered already. The clip itself is not changed.
    static bool TryAddAnimationEvent(const engine::Animation* animation, std::string_view clipName,
                                     const engine::AnimationEvent& event);

private:
    template <class K, class V>
    static void Put(Map<K, V>& map, K key, V value) {
        for (auto& pair : map)
            if (pair.first == key) {
                pair.second = std::move(value);
                return;
            }
        map.emplace_back(std::move(key), std::move(value));
    }
    template <class F>
    static void ReadPairs(std::string_view text, F&& pair) {
        const std::vector<std::string_view> pieces = Split(text, ',');
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) pair(pieces[i], pieces[i + 1]);
    }
    static void Append(std::string& out, std::string_view a, std::string_view b, char separator) {
        if (!out.empty()) out += separator;
        out += a;
        out += separator;
        out += b;
    }
};

}  // namespace game
