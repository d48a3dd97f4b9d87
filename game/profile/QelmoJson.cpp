/*
 * Decodes UTF-8 and wraps the JSON parser and serializer in calls for whole texts and for single
 * record fields. A record reader parses its text once, on construction, and keeps the object; each
 * read then looks a name up there and touches the caller's field only after the type check, so
 * defaults can be set beforehand. A record writer gathers fields in an object and serializes it on
 * demand.
 */
#include "game/profile/QelmoJson.h"

#include <limits>

#include "engine/crypto/Crypto.h"

namespace game {

// The index must lie inside the text, as the lead byte is read unchecked. The code point may be
// overwritten even when the answer is 0, so use it only with a non-zero length. E2 82 AC gives 2,
// then 130, then 8364, which is U+20AC.
std::size_t QelmoJson::DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        // An ASCII byte ends here as well, so a caller has to deal with it itself.
        return 0;
    }
    // Must precede the loop, which would otherwise read past the end of a cut-off sequence.
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

void QelmoJson::AppendUtf8(std::uint32_t cp, std::string& out) { engine::Crypto::AppendUtf8(out, cp); }

std::optional<JsonValue> QelmoJson::Deserialize(std::string_view json) { return Parser(json).Parse(); }

std::string QelmoJson::Serialize(const JsonValue& value) {
    std::string out;
    Serializer::Write(value, out);
    return out;
}

QelmoJson::RecordWriter& QelmoJson::RecordWriter::Field(std::string name, JsonValue value) {
    object_.Set(std::move(name), std::move(value));
    return *this;
}

QelmoJson::RecordReader::RecordReader(std::string_view json) {
    std::optional<JsonValue> value = Deserialize(json);
    if (value && value->IsObject()) {
        object_ = value->AsObject();
        isObject_ = true;
    }
}

bool QelmoJson::RecordReader::Read(std::string_view name, std::string& field) const {
    const JsonValue* value = object_.Find(name);
    if (value == nullptr || !value->IsString()) return false;
    field = value->AsString();
    return true;
}

bool QelmoJson::RecordReader::Read(std::string_view name, bool& field) const {
    const JsonValue* value = object_.Find(name);
    if (value == nullptr || !value->IsBool()) return false;
    field = value->AsBool();
    return true;
}

bool QelmoJson::RecordReader::Read(std::string_view name, int& field) const {
    const JsonValue* value = object_.Find(name);
    if (value == nullptr || !value->IsInt()) return false;
    const std::int64_t v = value->AsInt();
    // Compared at 64 bits before narrowing, so 3000000000 is refused and the field keeps its
    // value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(v);
    return true;
}

bool QelmoJson::RecordReader::Read(std::string_view name, std::int64_t& field) const {
    const JsonValue* value = object_.Find(name);
    if (value == nullptr || !value->IsInt()) return false;
    field = value->AsInt();
    return true;
}

bool QelmoJson::RecordReader::Read(std::string_view name, float& field) const {
    const JsonValue* value = object_.Find(name);
    // Integers are accepted too, because the writer turns 1000.0 into 1000, which reads back as an
    // integer.
    if (value == nullptr || !value->IsNumber()) return false;
    field = static_cast<float>(value->AsDouble());
    return true;
}

bool QelmoJson::RecordReader::Read(std::string_view name, double& field) const {
    const JsonValue* value = object_.Find(name);
    if (value == nullptr || !value->IsNumber()) return false;
    field = value->AsDouble();
    return true;
}

}  // namespace game
