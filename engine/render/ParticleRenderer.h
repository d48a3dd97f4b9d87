#pragma once
#include <memory>

#include "engine/render/RenderComponent.h"

namespace engine {

class ParticleSystem;

/// Draws the live particles of the `ParticleSystem` on the same object as camera-facing quads (a
/// particle's `size` is the quad's side) tinted by the particle colour, with its first material ("Particles/Additive"
/// when it has none). Its bounds hold the live particles, so it becomes visible and invisible like a
/// mesh. A particle system without this component is still drawn, with the default material, by every
/// camera whose culling mask has its layer.
class ParticleRenderer final : public RenderComponent {
public:
    Bounds BoundsFor(const Mat4& localToWorld) const override;
    bool HasGeometry() const override;
    bool DynamicBounds() const override { return true; }
    ParticleSystem* system() const;

    /// The shared "Particles/Additive" material.
    static const std::shared_ptr<Material>& DefaultMaterial();
};

}  // namespace engine
