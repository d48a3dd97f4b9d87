#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/presentation/CharacterRendering.h"
#include "game/presentation/HelmetRendering.h"

namespace engine {
class AnimationClip;
}

namespace game {

class TramcarRendering;

/// The runner figure's keyed clips: every run event's clip, the rides' clip sets, the menu idles and the
/// jetpack flames. Built once, shared by every copy of the model.
class CharacterClips {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    /// The clip of that name, or none.
    static Clip Get(std::string_view name);
    static const std::vector<Clip>& All();

    /// The running lists of the character rendering.
    static CharacterRendering::AnimationClipLists RunningLists();
    static CharacterRendering::JetpackClips JetpackLists();
    /// The board clip pairs used where a board brings none (the runner's board clips, no board clips).
    static HelmetRendering::AbilityAnimationList BoardFallback();
    /// Gives a mine cart's renderer the runner's cart clips (paired with no cart clips).
    static void FillTramcar(TramcarRendering& rendering);
    /// The menu's idle rummages (at least two).
    static std::vector<Clip> RummageClips();
    /// The menu models' idle cycle: breath, a greeting, idles, and the celebration's idles.
    struct MenuIdleClips {
        Clip breath, start;
        std::vector<Clip> idles, popupIdles;
    };
    static MenuIdleClips MenuIdles();
    /// The jetpack flames' clips, named like the runner's jetpack clips.
    static const std::vector<Clip>& WingClips();
};

}  // namespace game
