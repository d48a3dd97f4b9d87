/*
 * Looks the particle system up anew on each call and reads its live particles to tell whether
 * there is something to draw and how far it reaches, so nothing about them is cached here.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

ParticleSystem* ParticleRenderer::system() const { return GetComponent<ParticleSystem>(); }

bool ParticleRenderer::HasGeometry() const {
    const ParticleSystem* s = system();
    return s && !s->particles().empty();
}

Bounds ParticleRenderer::BoundsFor(const Mat4& localToWorld) const {
    const ParticleSystem* s = system();
    if (!s || s->particles().empty()) return Bounds{Vec3(localToWorld[3]), Vec3(localToWorld[3])};
    const auto& ps = s->particles();
    // Starting from a real particle keeps the world origin out of the box; positions are used as
    // they are, without `localToWorld`.
    Bounds b{ps.front().position, ps.front().position};
    for (const Particle& p : ps) {
        const Vec3 half(p.size * 0.5f);
        b.Encapsulate(p.position - half);
        b.Encapsulate(p.position + half);
    }
    return b;
}

const std::shared_ptr<Material>& ParticleRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Particles/Additive", "Default-Particle");
    return m;
}

}  // namespace engine
