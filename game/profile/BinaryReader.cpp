/*
 * Decodes integers and strings from a byte view, moving one shared position forward, so reads must
 * follow the order of the writes.
 */
#include "game/profile/BinaryReader.h"

#include "game/profile/IoError.h"

namespace game {

std::int32_t BinaryReader::ReadInt32() {
    if (Remaining() < 4) throw EndOfStreamError("Unable to read beyond the end of the stream");
    std::uint32_t bits = 0;
    // Going through unsigned char prevents sign extension: 2C 01 00 00 gives 300.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(bits);
}

std::string BinaryReader::ReadString() {
    // At most five groups make a 32-bit length; a longer or negative one is no length this stream writes.
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) throw IoError("Malformed string length in the stream");
        if (AtEnd()) throw EndOfStreamError("Unable to read beyond the end of the stream");
        const auto byte = static_cast<unsigned char>(data_[pos_++]);
        // Bytes AC 02 give 44 + (2 << 7) = 300.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // Five groups carry up to 35 bits, hence the 64-bit sum and this limit.
    if (length > 0x7FFFFFFF) throw IoError("Malformed string length in the stream");
    return ReadBytes(static_cast<std::size_t>(length));
}

std::string BinaryReader::ReadBytes(std::size_t count) {
    // Checked before anything moves, so a failed call leaves the position unchanged.
    if (Remaining() < count) throw EndOfStreamError("Unable to read beyond the end of the stream");
    std::string out(data_.substr(pos_, count));
    pos_ += count;
    return out;
}

}  // namespace game
