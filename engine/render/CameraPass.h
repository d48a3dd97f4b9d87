#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Camera;
class Texture;

/// One corner of flat geometry: a position in pixels of the whole screen (origin bottom left), a texture
/// coordinate and a colour.
struct QuadVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 colour{1.0f};
};

/// Triangles of flat geometry in drawing order, split into runs that share a texture and a mode.
class QuadBatch {
public:
    struct Run {
        const Texture* texture;  // none: plain colour
        bool alphaOnly;          // only the texture's alpha counts: the colour is the vertex colour
        std::size_t first, count;
    };

    void Clear() {
        vertices_.clear();
        runs_.clear();
    }
    /// Two triangles: corners in the order bottom left, bottom right, top right, top left.
    void AddQuad(const Texture* texture, bool alphaOnly, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                 const QuadVertex& d) {
        Begin(texture, alphaOnly, 6);
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    /// A triangle list (three vertices each).
    void AddTriangles(const Texture* texture, bool alphaOnly, const QuadVertex* v, std::size_t count) {
        Begin(texture, alphaOnly, count);
        vertices_.insert(vertices_.end(), v, v + count);
    }
    /// Drops what cannot show inside `clip` (pixels: left, bottom, right, top): triangles with no opacity at
    /// any corner, and everything drawn before the last opaque, axis-aligned quad that covers the whole of
    /// `clip`. Answers whether such a quad was found (nothing drawn before this batch shows either).
    bool DropHidden(const Vec4& clip);
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }
    bool empty() const { return vertices_.empty(); }

private:
    void Begin(const Texture* texture, bool alphaOnly, std::size_t count) {
        if (!runs_.empty() && runs_.back().texture == texture && runs_.back().alphaOnly == alphaOnly)
            runs_.back().count += count;
        else
            runs_.push_back({texture, alphaOnly, vertices_.size(), count});
    }
    std::vector<QuadVertex> vertices_;
    std::vector<Run> runs_;
    std::vector<Run> keptRuns_;  // room kept for `DropHidden`
};

/// Flat geometry that a camera draws after its scene objects, inside its viewport (the interface sets
/// itself as the pass of its cameras). Only a renderer that draws calls it.
class CameraPass {
public:
    virtual ~CameraPass() = default;
    /// Fills `out` (empty) with this frame's triangles for the camera.
    virtual void BuildPass(const Camera& camera, QuadBatch& out) = 0;
};

}  // namespace engine
