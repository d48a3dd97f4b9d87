#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

/// The sky dome and its weather, following the environment the runner is in.
class Sky final : public engine::Component {
public:
    // ---- weather state ----
    bool isRaining = false;
    bool isSnowing = false;
    bool isFading = false;
    int rainCount = 0;
    int snowCount = 0;

    /// Records the dome's starting position.
    void Awake() override;
    /// Puts the dome back at its starting position and clears the weather (no weather, no fading, rain
    /// and snow counts 0). Called at run start and in the top menu.
    void Init();

private:
    engine::Vec3 startPosition_{0, 0, 0};
};

}  // namespace game
