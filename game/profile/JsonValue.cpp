/*
 * Implements the ordered JSON object and the typed access to JSON values. An object's entries live
 * in a vector that fixes their order, and every keyed operation goes through Lookup, which scans
 * small objects and probes a hash table for larger ones. Set is what keeps that table in step with
 * the entries. Values and objects nest, so comparing two values recurses through arrays and
 * objects.
 */
#include "game/profile/JsonValue.h"

#include <functional>

namespace game {

namespace {

// Below this many entries a scan in order beats hashing the key.
constexpr std::size_t kIndexFrom = 16;
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

// Defaulted here, where JsonValue is complete; in the class declaration it is still an incomplete
// type. Memberwise copies stay valid because index_ holds positions, not pointers.
JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject&) = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

std::size_t JsonObject::Lookup(std::string_view key) const {
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return kNotFound;
    }
    // The table size is a power of two, so the mask replaces a modulo and wraps the probe round
    // the end.
    const std::size_t mask = index_.size() - 1;
    // Ends at a free slot, which exists because Set keeps the table at most half full.
    for (std::size_t slot = HashKey(key) & mask; index_[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t position = index_[slot] - 1;
        if (entries_[position].first == key) return position;
    }
    return kNotFound;
}

// Expects a key not yet in the table and a free slot; it checks neither.
void JsonObject::IndexEntry(std::size_t position) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = HashKey(entries_[position].first) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = static_cast<std::uint32_t>(position + 1);
}

void JsonObject::RebuildIndex() {
    // At most half full, so probe runs stay short.
    std::size_t capacity = 64;
    while (capacity < entries_.size() * 2) capacity *= 2;
    // Clears the old slots too, since a new capacity changes the mask and thus where each key
    // belongs.
    index_.assign(capacity, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) IndexEntry(i);
}

// The pointer may dangle once Set adds a key, as entries_ can reallocate.
const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::size_t position = Lookup(key);
    return position == kNotFound ? nullptr : &entries_[position].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
    const std::size_t position = Lookup(key);
    return position == kNotFound ? nullptr : &entries_[position].second;
}

void JsonObject::Set(std::string key, JsonValue value) {
    if (const std::size_t position = Lookup(key); position != kNotFound) {
        // The position stays the same, so the index needs no update.
        entries_[position].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() < kIndexFrom) return;
    // The 16th entry finds an empty index (0 < 32) and builds 64 slots; entries 17 to 32 are added
    // singly; the 33rd (64 < 66) rebuilds with 128.
    if (index_.size() < entries_.size() * 2)
        RebuildIndex();
    else
        IndexEntry(entries_.size() - 1);
}

void JsonObject::Reserve(std::size_t count) { entries_.reserve(count); }

bool operator==(const JsonObject& a, const JsonObject& b) { return a.entries_ == b.entries_; }

Type JsonValue::type() const {
    // The numbers follow the order of the alternatives in value_; reordering the variant means
    // changing these cases. Index 4 is Single, reported as Double like index 3.
    switch (value_.index()) {
        case 0: return Type::Null;
        case 1: return Type::Bool;
        case 2: return Type::Int;
        case 3:
        case 4: return Type::Double;
        case 5: return Type::String;
        case 6: return Type::Array;
        default: return Type::Object;
    }
}

bool JsonValue::AsBool() const {
    const bool* b = std::get_if<bool>(&value_);
    return b != nullptr && *b;
}

std::int64_t JsonValue::AsInt() const {
    const std::int64_t* i = std::get_if<std::int64_t>(&value_);
    return i != nullptr ? *i : 0;
}

double JsonValue::AsDouble() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const Single* f = std::get_if<Single>(&value_)) return static_cast<double>(f->value);
    // Integers beyond 2^53 in magnitude may be rounded here.
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return 0.0;
}

const std::string& JsonValue::AsString() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&value_);
    return s != nullptr ? *s : empty;
}

const JsonArray& JsonValue::AsArray() const {
    static const JsonArray empty;
    const JsonArray* a = std::get_if<JsonArray>(&value_);
    return a != nullptr ? *a : empty;
}

const JsonObject& JsonValue::AsObject() const {
    static const JsonObject empty;
    const JsonObject* o = std::get_if<JsonObject>(&value_);
    return o != nullptr ? *o : empty;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const JsonObject* o = std::get_if<JsonObject>(&value_);
    return o != nullptr ? o->Find(key) : nullptr;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Null: return true;
        case Type::Bool: return a.AsBool() == b.AsBool();
        case Type::Int: return a.AsInt() == b.AsInt();
        // Floats are widened first: 0.5f equals 0.5, but 0.1f differs from 0.1. NaN equals
        // nothing, itself included.
        case Type::Double: return a.AsDouble() == b.AsDouble();
        case Type::String: return a.AsString() == b.AsString();
        case Type::Array: return a.AsArray() == b.AsArray();
        case Type::Object: return a.AsObject() == b.AsObject();
    }
    return false;
}

}  // namespace game
