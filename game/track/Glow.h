#pragma once
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The halo of a pickup. Coins drop theirs on low-performance devices (a halo whose parent or
/// grandparent is named with "coin"); other pickups keep it.
class Glow final : public engine::Component {
public:
    /// The halo's renderer; none once stripped.
    engine::MeshRenderer* meshRenderer = nullptr;

    void Awake() override { SetUp(); }
    /// Takes the renderer, or strips the halo of a coin on a low-performance device; once (the coin
    /// reads the halo when it is created, which may come before the halo's own creation step).
    void SetUp();
    /// Shows or hides the halo (with this component); nothing without a renderer.
    void SetVisible(bool visible);

private:
    bool setUp_ = false;
};

}  // namespace game
