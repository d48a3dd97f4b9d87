#pragma once
#include <memory>
#include <vector>

#include "game/powerups/Helmet.h"
#include "game/presentation/AnimationPair.h"

namespace game {

/// A hoverboard's ten clip categories (runner clip and board clip pairs), in the order the board
/// binding walks them.
struct HelmetClipSet {
    using Pairs = std::vector<AnimationPair>;
    Pairs runAnimations, landAnimations, jumpAnimations, hangtimeAnimations, rollAnimations, dodgeLeftAnimations,
        dodgeRightAnimations, grindAnimations, grindLandAnimations, getOnHelmAnimations;
};

/// The clip set a board uses for one of its abilities.
struct HelmetAbilityAnimationList : HelmetClipSet {
    Helmet::HelmAbility ability = Helmet::HelmAbility::None;
    bool priority = false;
    /// Not used by the binding.
    std::shared_ptr<engine::AnimationClip> defaultHelmetAnimation;
};

}  // namespace game
