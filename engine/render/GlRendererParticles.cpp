// The particle pass of the GL renderer: live particles as camera-facing quads built on the CPU.
#include <epoxy/gl.h>

#include <algorithm>
#include <numeric>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Must equal the sum of the sizes in InitParticles and the number of values DrawParticles writes
// for each vertex.
constexpr int floatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
}

// Uses attribute locations 0 to 3 of the scene vertex shader, so particles can be drawn with the
// same programs as meshes.
void GlRenderer::Impl::InitParticles() {
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    const GLsizei stride = floatsPerVertex * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    // The offsets run 0, 12, 24 and 32 bytes, within a stride of 48.
    std::size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
        offset += static_cast<std::size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

// Collects systems with their materials first, then builds, uploads and draws one batch at a time.
// Batches are drawn in the order collected; sorting happens only among the particles of one
// system.
void GlRenderer::Impl::DrawParticles(Scene& scene, const VisibilitySystem::View& view) {
    const Camera& cam = *view.camera;
    struct Batch {
        const ParticleSystem* system;
        const Material* material;
    };
    std::vector<Batch> batches;
    for (std::size_t index : view.visible)
        if (auto* r = dynamic_cast<ParticleRenderer*>(visibility.entries()[index].renderer)) {
            auto m = r->sharedMaterial();
            batches.push_back({r->system(), m ? m.get() : ParticleRenderer::DefaultMaterial().get()});
        }
    // Systems without a renderer of their own: the live registry, not a walk over the scene's objects.
    for (const ParticleSystem* s : ParticleSystem::All()) {
        // The registry is not limited to this scene, so systems of other scenes and destroyed or
        // inactive ones are filtered out here.
        const GameObject& o = s->gameObject();
        if (&o.scene() != &scene || o.destroyed() || !o.activeInHierarchy() || s->destroyed()) continue;
        // Systems with a ParticleRenderer are left to the visibility list above and would
        // otherwise be drawn twice or despite being culled. The mask has one bit per layer: layer
        // 3 tests bit value 8.
        if (!s->GetComponent<ParticleRenderer>() && !s->particles().empty() && (cam.cullingMask & (1u << o.layer())))
            batches.push_back({s, ParticleRenderer::DefaultMaterial().get()});
    }
    if (batches.empty()) return;

    // The vector back points from the scene towards the viewer and serves both as the quads'
    // normal and as the sorting axis.
    const Vec3 right = cam.transform().right(), up = cam.transform().up(), back = -cam.transform().forward();
    std::vector<std::size_t> order;
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // The scene programs take a model matrix per instance; particles are already in world space.
    for (GLuint k = 0; k < 4; ++k) {
        // With its array disabled an attribute takes one constant value for all vertices. The four
        // columns set here form the identity matrix at locations 4 to 7.
        glDisableVertexAttribArray(4 + k);
        Vec4 column(0.0f);
        column[static_cast<int>(k)] = 1.0f;
        glVertexAttrib4fv(4 + k, &column[0]);
    }
    for (const Batch& b : batches) {
        const auto& ps = b.system->particles();
        Program& p = ProgramFor(b.material->shader());
        if (p.failed || ps.empty()) continue;
        order.resize(ps.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Blending depends on drawing order, so far particles go first. Since back points at the
        // viewer, a particle 10 units ahead gives -10 and one 2 units ahead gives -2, and the
        // ascending sort puts -10 first.
        if (b.material->shader().desc().blend == BlendMode::AlphaBlend)
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t c) {
                return glm::dot(ps[a].position - cameraPos, back) < glm::dot(ps[c].position - cameraPos, back);
            });
        particleVertices.clear();
        particleVertices.reserve(ps.size() * 6 * floatsPerVertex);
        for (std::size_t i : order) {
            const Particle& q = ps[i];
            // Half the size to each side of the centre makes the quad's edge q.size long.
            const Vec3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
            const Vec3 corners[4] = {q.position - r - u, q.position + r - u, q.position + r + u, q.position - r + u};
            const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Indexes into corners for two triangles, both wound clockwise as the camera sees
            // them. Swapping two indexes would turn a triangle's face away.
            for (int c : {0, 2, 1, 0, 3, 2}) {
                particleVertices.insert(particleVertices.end(),
                                        {corners[c].x, corners[c].y, corners[c].z, back.x, back.y, back.z, uvs[c].x,
                                         uvs[c].y, q.color.r, q.color.g, q.color.b, q.color.a});
            }
        }
        // Replaces the vertices of the previous batch, whose draw call has already been issued.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices.size() * sizeof(float)),
                     particleVertices.data(), GL_STREAM_DRAW);
        // Has to come before LoadMaterial, whose glUniform calls write to the program in use.
        UseProgram(p);
        ApplyShaderState(b.material->shader());
        LoadMaterial(p, *b.material);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices.size() / floatsPerVertex));
        stats.drawCalls++;
        stats.particles += static_cast<int>(ps.size());
    }
    glBindVertexArray(0);
}

}  // namespace engine
