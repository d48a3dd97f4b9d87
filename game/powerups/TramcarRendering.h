#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/AnimationPair.h"
#include "game/presentation/CharacterRendering.h"

namespace engine {
class Animation;
}

namespace game {

/// The mine cart's clip set: the runner clips of the ride, each paired with the cart's own clip of the
/// same name. Merged into the runner's clip-name table when the runner reaches the cart.
class TramcarRendering final : public engine::Component {
public:
    using Pairs = std::vector<AnimationPair>;

    Pairs runAnimations, landAnimations, jumpAnimations, hangtimeAnimations, rollAnimations, dodgeLeftAnimations,
        dodgeRightAnimations, getOnCarAnimations, hitMidAnimations, hitLowAnimations, hitUpperAnimations,
        hitMovingAnimations, leanLeftAnimations, leanRightAnimations, leanLeftBackAnimations, leanRightBackAnimations,
        stumbleDeathAnimations;
    /// The cart's clip player (the one on this object unless set).
    engine::Animation* tramcarAnimation = nullptr;
    /// Runner clip for the names the cart has no clip of (may be none).
    std::shared_ptr<engine::AnimationClip> defaultAnimation;

    /// Takes the cart's clip player and adds the cart clip of every pair to it; the cart's lean clips
    /// wait on layer 3 with no weight.
    void Awake() override;
    /// Fills the cart's lists of `table` with the pairs' runner clip names (each clip added to the runner
    /// once, recorded in `addedClipsList` when given).
    void Initialize(engine::Animation& characterAnimation, std::vector<std::string>* addedClipsList,
                    CharacterRendering::Animations& table);
    /// The runner's lean clips on layer 3 (lean-back on layer 5), enabled at weight 0 and speed 0.3, or
    /// switched off.
    void SetLeanAnimationClip(engine::Animation& characterAnimation, bool enable);

private:
    std::vector<std::string> Names(const Pairs& pairs, engine::Animation& characterAnimation,
                                   std::vector<std::string>* addedClipsList) const;
};

}  // namespace game
