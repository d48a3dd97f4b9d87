#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace game {

/// Starts an object's default clip 0.3 s (game time) after each time the object is enabled.
class NewAnimatonActive final : public engine::Component {
public:
    /// The clip player; the object's own when not set.
    engine::Animation* anim = nullptr;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine PlayLater();
};

}  // namespace game
