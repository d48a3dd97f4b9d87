/*
 * Appends encoded values to one string that Take finally moves out.
 */
#include "game/profile/BinaryWriter.h"

#include <utility>

namespace game {

BinaryWriter::BinaryWriter(std::size_t capacity) { data_.reserve(capacity); }

void BinaryWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) data_ += static_cast<char>((bits >> shift) & 0xFF);
}

void BinaryWriter::WriteString(std::string_view text) {
    std::uint64_t length = text.size();
    // The body runs at least once, so empty text still writes a single zero byte; length 300
    // becomes AC 02.
    do {
        const auto group = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        data_ += static_cast<char>(length != 0 ? group | 0x80 : group);
    } while (length != 0);
    data_.append(text);
}

void BinaryWriter::WriteBytes(std::string_view bytes) { data_.append(bytes); }

std::string BinaryWriter::Take() {
    std::string out = std::move(data_);
    // A moved-from string has unspecified contents, so it is cleared explicitly.
    data_.clear();
    return out;
}

}  // namespace game
