#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/AnimationPair.h"
#include "game/presentation/HelmetClipSet.h"
#include "game/presentation/CharacterRendering.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

/// A hoverboard's clip set: the runner clips to use while the board is active (each paired with the
/// board's own clip of the same name), optionally replaced per board ability. Bound into the runner's
/// clip-name table when the board starts.
class HelmetRendering final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Pairs = std::vector<AnimationPair>;

    using ClipSet = HelmetClipSet;
    using AbilityAnimationList = HelmetAbilityAnimationList;

    /// The board's clip played for names it has no clip of.
    Clip defaultHelmetAnimation;
    ClipSet clips;
    std::vector<AbilityAnimationList> abilityAnimationLists;

    /// Binds the board's clip set into `table`: per category the chosen ability list's pairs, else the
    /// board's, else the fallback's. Runner clips go onto `avatarAnimation` once each (recorded in
    /// `addedClipsList`), board clips onto `helmetAnimation` (may be none). A pair without a runner clip
    /// ends the binding with the error "character cannot be null.".
    void Initialize(engine::Animation& avatarAnimation, engine::Animation* helmetAnimation,
                    const AbilityAnimationList& defaultAbilityAnimationLists, std::vector<std::string>& addedClipsList,
                    const std::vector<Helmet::HelmAbility>& abilities, CharacterRendering::Animations& table);

    /// The ability list the binding takes for a board with these abilities (all arrays empty when none).
    const AbilityAnimationList* ChooseAbilityList(const std::vector<Helmet::HelmAbility>& abilities) const;

    /// The runner clips' names of `abilityPairs` when it has entries, else of `pairs`, each clip added to
    /// the players; none (with the error logged) when a pair has no runner clip.
    static bool GetNamesAddAnimationClips(const Pairs& abilityPairs, const Pairs& pairs, engine::Animation& avatarAnimation,
                                          engine::Animation* helmetAnimation, std::vector<std::string>& addedClipsList,
                                          std::vector<std::string>& names);
    /// Adds the clip under its own name; with a list, only when the list does not hold it yet.
    static void AddClipsToAnimationComp(engine::Animation& animation, const Clip& clip,
                                        std::vector<std::string>* addedClipsList);
};

}  // namespace game
