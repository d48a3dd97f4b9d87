#pragma once
#include "engine/app/Devices.h"

namespace engine {

class Animation;

/// The frame loop's animation phase: advances every enabled `Animation` on an object active in the
/// hierarchy of the given scene by the frame's game time, in the order the players were created.
/// Players made by animation events during the phase first advance in the next frame.
class AnimationSystem final : public FrameSystem {
public:
    /// Off: states, fades, events and queues advance as usual but no pose is written (headless runs).
    bool samplePoses = true;

    void Step(Scene& scene, float deltaTime) override;
};

}  // namespace engine
