#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

/// A uniform hash grid over world space holding small integer ids by their boxes. A box spanning more
/// than `kMaxCells` cells goes to a list that every query visits instead. Cells hash into a fixed set of
/// buckets that keep their storage, so ids moving to new parts of the world allocate nothing once the
/// buckets have grown. The grid keeps each id's box in a small array of its own, so a query skips the ids
/// whose boxes miss its own (the many that share its cells, or only their buckets) without the caller
/// looking them up, and a query over a wide box skips its many empty cells by a bit per bucket. Queries
/// may visit an id more than once; callers drop repeats and test the exact shapes.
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
    /// Puts `id` in every cell `box` touches (or the large list); `where` is updated. Moving within the
    /// same cells only keeps the new box.
    void Place(std::uint32_t id, const Bounds& box, Placement& where);
    void Remove(std::uint32_t id, Placement& where);

    glm::ivec3 CellOf(const Vec3& p) const;
    /// The ids in one cell (with those of the cells sharing its bucket), or none.
    const std::vector<std::uint32_t>* Cell(const glm::ivec3& c) const {
        const std::size_t b = BucketOf(c);
        return Filled(b) ? &buckets_[b] : nullptr;
    }
    const std::vector<std::uint32_t>& large() const { return large_; }
    /// The range of cells that ever held an id (empty while none did).
    bool occupied(glm::ivec3& lo, glm::ivec3& hi) const;

    /// Visits, in the order the cells and their entries are kept, the ids of every cell `box` touches
    /// and of the large list whose boxes touch `box` (`Bounds::Intersects`). Answers false (visiting
    /// nothing) when the box spans more than `maxCells` cells, so the caller can scan everything.
    template <class Visit>
    bool Query(const Bounds& box, int maxCells, Visit&& visit) const {
        const glm::ivec3 lo = CellOf(box.min), hi = CellOf(box.max);
        const long long count = static_cast<long long>(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
        if (count > maxCells) return false;
        VisitMeeting(large_, box, visit);
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z)
                    if (const std::size_t b = BucketOf({x, y, z}); Filled(b)) VisitMeeting(buckets_[b], box, visit);
        return true;
    }

private:
    static std::size_t BucketOf(const glm::ivec3& c) {
        const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
        const std::uint32_t h = (u(c.x) * 73856093u) ^ (u(c.y) * 19349663u) ^ (u(c.z) * 83492791u);
        return static_cast<std::size_t>(h) & (kBuckets - 1);
    }
    bool Filled(std::size_t bucket) const { return (filled_[bucket >> 6] >> (bucket & 63)) & 1u; }
    void Add(std::size_t bucket, std::uint32_t id);
    void EraseOne(std::size_t bucket, std::uint32_t id);
    template <class Visit>
    void VisitMeeting(const std::vector<std::uint32_t>& ids, const Bounds& box, Visit& visit) const {
        const Bounds* boxes = boxes_.data();
        for (std::uint32_t id : ids)
            if (boxes[id].Intersects(box)) visit(id);
    }

    float cellSize_;
    float inverse_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    /// Bit b: bucket b holds an entry.
    std::vector<std::uint64_t> filled_;
    std::vector<std::uint32_t> large_;
    /// By id: the box it was last placed with.
    std::vector<Bounds> boxes_;
    glm::ivec3 everLo_{0}, everHi_{-1};
    bool everUsed_ = false;
};

}  // namespace engine
