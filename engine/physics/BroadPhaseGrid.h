#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

/// A uniform hash grid over world space holding small integer ids by their boxes. A box spanning more
/// than `kMaxCells` cells goes to a list that every query visits instead. Cells hash into a fixed set of
/// buckets that keep their storage, so ids moving to new parts of the world allocate nothing once the
/// buckets have grown. Queries may visit an id more than once, and ids of other cells that share a
/// bucket; callers drop repeats and test the exact shapes.
class BroadPhaseGrid {
public:
    static constexpr int kMaxCells = 64;
    static constexpr std::size_t kBuckets = 8192;  // a power of two

    /// Where one id was put, to take it out again.
    struct Placement {
        glm::ivec3 lo{0}, hi{-1};
        bool large = false;
        bool placed = false;
    };

    explicit BroadPhaseGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    /// Puts `id` in every cell `box` touches (or the large list); `where` is updated. Moving to the same
    /// cells costs nothing.
    void Place(std::uint32_t id, const Bounds& box, Placement& where);
    void Remove(std::uint32_t id, Placement& where);

    glm::ivec3 CellOf(const Vec3& p) const;
    /// The ids in one cell (with those of the cells sharing its bucket), or none.
    const std::vector<std::uint32_t>* Cell(const glm::ivec3& c) const;
    const std::vector<std::uint32_t>& large() const { return large_; }
    /// The range of cells that ever held an id (empty while none did).
    bool occupied(glm::ivec3& lo, glm::ivec3& hi) const;

    /// Visits the ids of every cell `box` touches and of the large list. Answers false (visiting
    /// nothing) when the box spans more than `maxCells` cells, so the caller can scan everything.
    template <class Visit>
    bool Query(const Bounds& box, int maxCells, Visit&& visit) const {
        const glm::ivec3 lo = CellOf(box.min), hi = CellOf(box.max);
        const long long count = static_cast<long long>(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
        if (count > maxCells) return false;
        for (std::uint32_t id : large_) visit(id);
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z)
                    if (const auto* ids = Cell({x, y, z}))
                        for (std::uint32_t id : *ids) visit(id);
        return true;
    }

private:
    static std::size_t Bucket(const glm::ivec3& c);

    float cellSize_;
    float inverse_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<std::uint32_t> large_;
    glm::ivec3 everLo_{0}, everHi_{-1};
    bool everUsed_ = false;
};

}  // namespace engine
