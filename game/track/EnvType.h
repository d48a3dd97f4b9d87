#pragma once

namespace game {

/// Track environment.
enum class EnvType { Mine, Rock, Forest, Snow, None };

}  // namespace game
