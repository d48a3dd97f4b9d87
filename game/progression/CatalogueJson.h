#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/profile/JsonValue.h"
#include "game/profile/LanguageKey.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/EnumNames.h"

namespace game {

/// Reading helpers shared by the catalogue loaders. The catalogues keep each record as a JSON text inside
/// a JSON string, so most values are decoded twice.
struct CatalogueJson {
    enum class Container { Object, Array };

    /// The root of a catalogue text when it is a JSON container of the wanted kind (with at least one
    /// entry when `needEntries`); otherwise none, with an error naming the asset and the reason, so that
    /// the caller can keep its fallback.
    static std::optional<JsonValue> Root(std::string_view asset, std::string_view text, Container want,
                                         bool needEntries) {
        const char* kind = want == Container::Object ? "a JSON object" : "a JSON array";
        std::optional<JsonValue> root;
        std::string why;
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            why = "it is empty";
        } else if (root = QelmoJson::Deserialize(text); !root) {
            why = "it is not JSON text";
        } else if (want == Container::Object ? !root->IsObject() : !root->IsArray()) {
            why = std::string("it is not ") + kind;
        } else if (needEntries && (want == Container::Object ? root->AsObject().empty() : root->AsArray().empty())) {
            why = std::string("it is ") + kind + " without entries";
        } else {
            return root;
        }
        engine::Log::Error("The catalogue " + std::string(asset) + " is refused: " + why + ".");
        return std::nullopt;
    }
    /// The value held by a JSON string value; none when the value is no string or its text no JSON.
    static std::optional<JsonValue> Nested(const JsonValue& value) {
        if (!value.IsString()) return std::nullopt;
        return QelmoJson::Deserialize(value.AsString());
    }
    /// Writes the integer member `key` (narrowed to 32 bits) into field; answers whether it was there.
    static bool ReadInt(const JsonValue& object, std::string_view key, int& field) {
        const JsonValue* v = object.Find(key);
        if (!v || !v->IsInt()) return false;
        field = static_cast<int>(v->AsInt());
        return true;
    }
    static bool ReadString(const JsonValue& object, std::string_view key, std::string& field) {
        const JsonValue* v = object.Find(key);
        if (!v || !v->IsString()) return false;
        field = v->AsString();
        return true;
    }
    static bool ReadBool(const JsonValue& object, std::string_view key, bool& field) {
        const JsonValue* v = object.Find(key);
        if (!v || !v->IsBool()) return false;
        field = v->AsBool();
        return true;
    }
    /// Writes the member named by the string member `key` (exact case) into field. A name that is no
    /// member logs the error value + unknownSuffix and leaves field; answers whether field was written.
    template <NamedEnum E>
    static bool ReadEnum(const JsonValue& object, std::string_view key, E& field, std::string_view unknownSuffix) {
        const JsonValue* v = object.Find(key);
        if (!v || !v->IsString()) return false;
        if (auto e = EnumNames<E>::Parse(v->AsString())) {
            field = *e;
            return true;
        }
        engine::Log::Error(v->AsString() + std::string(unknownSuffix));
        return false;
    }
    /// As `ReadEnum`, for a text key (the string table's member names).
    static bool ReadLanguageKey(const JsonValue& object, std::string_view key, LanguageKey& field,
                                std::string_view unknownSuffix) {
        const JsonValue* v = object.Find(key);
        if (!v || !v->IsString()) return false;
        if (auto k = ParseLanguageKey(v->AsString())) {
            field = *k;
            return true;
        }
        engine::Log::Error(v->AsString() + std::string(unknownSuffix));
        return false;
    }
};

}  // namespace game
