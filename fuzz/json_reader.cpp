// The JSON reader on arbitrary text: it must answer (a value or none) without crashing or hanging, and
// whatever it reads must be written and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/QelmoJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<game::JsonValue> value = game::QelmoJson::Deserialize(text);
    if (!value) return 0;
    const std::string written = game::QelmoJson::Serialize(*value);
    const std::optional<game::JsonValue> again = game::QelmoJson::Deserialize(written);
    if (!again || game::QelmoJson::Serialize(*again) != written) __builtin_trap();
    return 0;
}
