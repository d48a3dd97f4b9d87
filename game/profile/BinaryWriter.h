#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// A growable little-endian byte stream in memory, in the layout the profile's save payload uses.
class BinaryWriter {
public:
    /// `capacity` bytes are reserved up front.
    explicit BinaryWriter(std::size_t capacity = 0);

    /// Four bytes, two's complement, lowest byte first.
    void WriteInt32(std::int32_t value);
    /// The byte count as an unsigned variable-length integer (7 bits per byte, lowest group first, the
    /// high bit set on every byte but the last), then the bytes of the UTF-8 text.
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes);

    const std::string& Data() const { return data_; }
    std::size_t Length() const { return data_.size(); }
    /// Hands the bytes over and leaves the stream empty.
    std::string Take();

private:
    std::string data_;
};

}  // namespace game
