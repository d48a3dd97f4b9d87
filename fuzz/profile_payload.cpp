// The profile's payload decoder on arbitrary text: it must read or refuse it without crashing; what it reads
// must write out as a payload that it reads again, and whose writing settles at once (a board of the
// hoverboard data with no themes is written once and then dropped, so the first rewrite may lose it).
//
// The first byte picks the input's use: even, the rest is the payload's bytes as they stand (the byte
// layout: counts, lengths, names); odd, the rest is split at new lines into the texts of the keyed values,
// one line per key in key order, so that every value reader sees arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/profile/BinaryWriter.h"
#include "game/profile/FileUtil.h"
#include "game/profile/PlayerInfo.h"

namespace {

using game::PlayerInfo;

std::string PayloadOfLines(std::string_view text) {
    PlayerInfo::KeyDictionary keys;
    std::size_t key = 0;
    while (key < game::EnumNames<PlayerInfo::Key>::Count()) {
        const std::size_t end = text.find('\n');
        keys.emplace_back(static_cast<PlayerInfo::Key>(key++), std::string(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    game::BinaryWriter writer;
    writer.WriteInt32(PlayerInfo::kPayloadVersion);
    game::FileUtil::WriteEnumStringDictionary(writer, keys,
                                              game::FileUtil::EnumNames(game::EnumNameTable<PlayerInfo::Key>::names));
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    return writer.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string payload = (data[0] & 1) ? PayloadOfLines(input) : std::string(input);

    PlayerInfo profile{PlayerInfo::NoLoad{}};
    if (!profile.LoadPayload(payload)) return 0;
    PlayerInfo again{PlayerInfo::NoLoad{}};
    if (!again.LoadPayload(profile.BuildPayload())) __builtin_trap();
    const std::string settled = again.BuildPayload();
    PlayerInfo third{PlayerInfo::NoLoad{}};
    if (!third.LoadPayload(settled) || third.BuildPayload() != settled) __builtin_trap();
    return 0;
}
