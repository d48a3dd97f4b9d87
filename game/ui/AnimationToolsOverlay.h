#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace game {

/// The debug overlay's entry to the animation test tools: while the overlay is on, a button at the top
/// right opens and closes them on the runner's model (the clip checker, the clip buttons and, behind a
/// button of its own, the blend scratch).
class AnimationToolsOverlay final : public engine::Component {
public:
    void LateUpdate() override;

    bool toolsOpen() const { return open_; }
    bool blendOn() const { return blend_; }
    /// What the buttons do.
    void SetToolsOpen(bool open);
    void SetBlend(bool on);

    /// The runner's clip player, where the tools go; none without a runner.
    static engine::Animation* RunnerAnimation();

private:
    bool open_ = false;
    bool blend_ = false;
};

}  // namespace game
