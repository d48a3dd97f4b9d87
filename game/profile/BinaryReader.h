#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Reads what `BinaryWriter` writes from bytes it does not own (they must outlive the reader). A read
/// past the end throws `EndOfStreamError`; a malformed string length throws `IoError`.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view data) : data_(data) {}
    /// A temporary would be gone before the first read.
    explicit BinaryReader(std::string&&) = delete;

    std::int32_t ReadInt32();
    /// A length-prefixed string (see `BinaryWriter::WriteString`); the bytes are taken as they are.
    std::string ReadString();
    /// Exactly count bytes.
    std::string ReadBytes(std::size_t count);

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

}  // namespace game
