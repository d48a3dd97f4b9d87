#pragma once

namespace game {

/// The long-running sounds the sound manager switches between.
enum class LoopType {
    flypack = 0,
    magnet = 1,
    revive = 2,
    unlock = 3,
    start = 4,
    shield = 5,
    chestopen = 6,
    chestshow = 7,
    ingame = 8,
    tramcar = 9,
    none = 10
};

}  // namespace game
