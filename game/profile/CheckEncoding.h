#pragma once
#include <string>
#include <string_view>

namespace game {

/// SHA-1 digests for the slot files and the daily-word reply check.
class CheckEncoding {
public:
    /// The 20 raw digest bytes of data; a text is digested as its UTF-8 bytes.
    static std::string ComputeSHA1(std::string_view data);
};

}  // namespace game
