#pragma once
#include "engine/core/Event.h"
#include "engine/render/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {

class ICharacterModel;

/// A collider object that, once enabled, rides on the runner's right hand and reports the pointer
/// pressed on it (a high five). It stays switched off until `Enable`.
class RightHandCollider final : public engine::Component, public engine::PointerReceiver {
public:
    using OnHitDelegate = engine::Event<void()>;

    /// The model whose right hand it rides on; set in the scene.
    ICharacterModel* _characterModel = nullptr;
    OnHitDelegate OnHi5Pressed;
    OnHitDelegate OnHi5Released;

    /// Switches its own object off.
    void Awake() override;
    /// Switches its object on and mounts it on the model's right hand: local position (0.8, 0, 0), no
    /// turn, unit scale. Without a model or hand it only switches on, with an error line.
    void Enable();

    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace game
