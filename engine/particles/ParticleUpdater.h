#pragma once
#include "engine/app/Devices.h"

namespace engine {

/// The frame loop's particle phase: steps every enabled `ParticleSystem` on an object active in the
/// hierarchy of the given scene by the frame's game time.
class ParticleUpdater final : public FrameSystem {
public:
    void Step(Scene& scene, float deltaTime) override;
};

}  // namespace engine
