#pragma once
#include "engine/scene/Component.h"

namespace game {

/// A clock of real (unscaled) time that keeps running while the time scale is 0. It lives on its own
/// scene object "_RealTimeTracker", which survives scene changes, and is created on first use.
class RealTimeTracker final : public engine::Component {
public:
    /// Real seconds since start-up at the last frame.
    static float time();
    /// Real seconds between the last two frames, clamped to 0..1.
    static float deltaTime();
    /// The tracker, created when there is none: it starts at the current real time with a delta of 0.
    static RealTimeTracker& Spawn();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Register();

    static inline RealTimeTracker* mInst = nullptr;
    static inline float mRealTime = 0;
    static inline float mRealDelta = 0;
};

}  // namespace game
