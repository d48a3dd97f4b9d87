#include "engine/render/CameraPass.h"

#include <array>

#include "engine/render/Texture.h"

namespace engine {
namespace {

bool Invisible(const QuadVertex* t) { return t[0].colour.a <= 0 && t[1].colour.a <= 0 && t[2].colour.a <= 0; }

// Which corner of the box (0 bottom left, 1 bottom right, 2 top right, 3 top left) each vertex is; -1 for
// none.
int CornerOf(const Vec2& p, const Vec2& lo, const Vec2& hi) {
    const bool left = p.x == lo.x, right = p.x == hi.x, bottom = p.y == lo.y, top = p.y == hi.y;
    if (bottom && left) return 0;
    if (bottom && right) return 1;
    if (top && right) return 2;
    if (top && left) return 3;
    return -1;
}

// The two triangles at `t` fill an axis-aligned box that covers `clip`, fully opaque. Only exact opacity
// counts: a quad at 99% still lets what is below tint it.
bool CoversOpaque(const QuadVertex* t, const Texture* texture, const Vec4& clip) {
    for (int i = 0; i < 6; ++i)
        if (t[i].colour.a < 1.0f) return false;
    if (texture && !texture->opaque()) return false;
    Vec2 lo = t[0].position, hi = t[0].position;
    for (int i = 1; i < 6; ++i) {
        lo = glm::min(lo, t[i].position);
        hi = glm::max(hi, t[i].position);
    }
    if (lo.x > clip.x || lo.y > clip.y || hi.x < clip.z || hi.y < clip.w) return false;
    // Each triangle is three corners of the box; together they fill it when the corners they leave out
    // are opposite.
    std::array<int, 2> missing{};
    for (int tri = 0; tri < 2; ++tri) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const int c = CornerOf(t[tri * 3 + k].position, lo, hi);
            if (c < 0) return false;
            seen |= 1 << c;
        }
        if (seen == 0xF || __builtin_popcount(static_cast<unsigned>(seen)) != 3) return false;
        missing[static_cast<std::size_t>(tri)] = __builtin_ctz(static_cast<unsigned>(~seen & 0xF));
    }
    return (missing[0] + 2) % 4 == missing[1];
}

}  // namespace

bool QuadBatch::DropHidden(const Vec4& clip) {
    // The last covering quad, searched from the end.
    std::size_t from = 0;
    bool covered = false;
    for (std::size_t r = runs_.size(); r-- > 0 && !covered;) {
        const Run& run = runs_[r];
        for (std::size_t v = run.first + run.count; v >= run.first + 6; v -= 3) {
            if (CoversOpaque(&vertices_[v - 6], run.texture, clip)) {
                from = v - 6;
                covered = true;
                break;
            }
        }
    }
    std::size_t out = 0;
    std::vector<Run>& kept = keptRuns_;
    kept.clear();
    for (const Run& run : runs_) {
        const std::size_t end = run.first + run.count;
        if (end <= from) continue;
        const std::size_t first = out;
        for (std::size_t v = std::max(run.first, from); v + 3 <= end; v += 3) {
            if (Invisible(&vertices_[v])) continue;
            for (int k = 0; k < 3; ++k) vertices_[out++] = vertices_[v + static_cast<std::size_t>(k)];
        }
        if (out == first) continue;
        if (!kept.empty() && kept.back().texture == run.texture && kept.back().alphaOnly == run.alphaOnly)
            kept.back().count += out - first;
        else
            kept.push_back({run.texture, run.alphaOnly, first, out - first});
    }
    vertices_.resize(out);
    runs_.swap(kept);
    return covered;
}

}  // namespace engine
