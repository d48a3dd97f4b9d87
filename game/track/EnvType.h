#pragma once
#include <optional>
#include <string_view>

namespace game {

/// Track environment; catalogues store it by number (Mine 0, Rock 1, Forest 2, Snow 3).
enum class EnvType { Mine, Rock, Forest, Snow, None };

/// The member name ("Mine", "Rock", "Forest", "Snow", "None").
std::string_view EnvTypeName(EnvType type);

}  // namespace game
