// The slot-file loader on arbitrary bytes: it must accept or refuse them without crashing; what it accepts
// must be exactly a slot file it would write itself. The payload codec is run on the same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/FileUtil.h"
#include "game/profile/Secrets.h"

namespace {

enum class Key { AmountOfCoins, HighestScore, DailyWord };
constexpr std::array<std::string_view, 3> kNames = {"AmountOfCoins", "HighestScore", "DailyWord"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string salt = game::Secrets::DefaultSlotSalt();

    const std::optional<std::string> payload = game::FileUtil::ReadContainer(bytes, salt);
    if (payload) {
        // Accepted bytes hold its digest and the payload where it writes them (a data length that runs past
        // the end takes the bytes present, so only the length field may differ).
        const std::string rebuilt = game::FileUtil::BuildContainer(*payload, salt);
        if (bytes.substr(0, 24) != std::string_view(rebuilt).substr(0, 24) ||
            bytes.substr(28, payload->size()) != *payload)
            __builtin_trap();
    }
    // Any bytes stored as a payload come back unchanged.
    const std::optional<std::string> back =
        game::FileUtil::ReadContainer(game::FileUtil::BuildContainer(bytes, salt), salt);
    if (!back || *back != bytes) __builtin_trap();

    // The payload (or, when the bytes do not verify, the bytes themselves) as the profile reads it: version,
    // then the two dictionaries.
    try {
        game::BinaryReader reader(payload ? std::string_view(*payload) : bytes);
        reader.ReadInt32();
        game::FileUtil::ReadEnumStringDictionary<Key>(reader, kNames);
        game::FileUtil::ReadEnumIntDictionary<Key>(reader, kNames);
    } catch (const game::IoError&) {
    }
    return 0;
}
