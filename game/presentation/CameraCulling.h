#pragma once
#include <array>

#include "engine/scene/Component.h"

namespace game {

/// Per-layer cull distances of the camera on the same object (0 = the camera's far plane).
class CameraCulling final : public engine::Component {
public:
    /// The layer of the glow effects whose distance the asset set-up tunes ("TransparentFX").
    static constexpr int transparentFxLayer = 1;

    /// Sets the cull distance of the "TransparentFX" layer and hands the whole table to the camera.
    void TransparentFXCullingDistance(float distance);

    const std::array<float, 32>& distances() const { return distances_; }

private:
    std::array<float, 32> distances_{};
};

}  // namespace game
