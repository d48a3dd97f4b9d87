#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

/// Relays the trigger volumes its object's collider enters and leaves (the runner's hit capsule, the
/// mine-cart capsule, the magnet ranges) to whoever listens.
class OnTriggerObject final : public engine::Component {
public:
    engine::Event<void(engine::Collider&)> OnEnter;
    engine::Event<void(engine::Collider&)> OnExit;

    void OnTriggerEnter(engine::Collider& other) override {
        if (!OnEnter.Empty()) OnEnter.Raise(other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (!OnExit.Empty()) OnExit.Raise(other);
    }
};

/// Debug relay: logs its object's name, " __" and the name of every collider that enters it.
class OnTrigger final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
