#pragma once
#include <memory>

namespace engine {
class AnimationClip;
}

namespace game {

/// A runner clip together with the matching clip of the board or the mine cart under it (which carries
/// the same name, or none).
struct AnimationPair {
    std::shared_ptr<engine::AnimationClip> characterAnimationClip;
    std::shared_ptr<engine::AnimationClip> elseAnimationClip;
};

}  // namespace game
