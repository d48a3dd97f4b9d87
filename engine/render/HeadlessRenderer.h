#pragma once
#include "engine/app/Devices.h"
#include "engine/render/VisibilitySystem.h"

namespace engine {

/// The renderer of windowless runs: no drawing, only the visibility pass (so became-visible calls still
/// arrive) and the emptying of the overlay queue.
class HeadlessRenderer final : public Renderer {
public:
    void Render(Scene& scene) override;
    const VisibilitySystem& visibility() const { return visibility_; }

private:
    VisibilitySystem visibility_;
    bool warned_ = false;
};

}  // namespace engine
