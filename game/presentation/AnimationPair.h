#pragma once
#include <string>

namespace game {

/// A runner clip together with the matching clip of the board or the mine cart under it.
struct AnimationPair {
    std::string characterAnimationClip;
    std::string elseAnimationClip;
};

}  // namespace game
