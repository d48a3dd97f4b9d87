/*
 * Files ids under the grid cells their boxes touch, so that a query looks at few of them. `Place`
 * works out the cell range, takes the id out of its old cells through `Remove` and enters it in
 * the new ones. The caller's `Placement` is the record of where an id sits, so the same one must
 * come back with that id on the next `Place` or `Remove`.
 */
#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {
// Bounds a cell index on both sides, so a range spans at most 2097151 cells per axis and the
// product of three such spans still fits in a signed 64-bit count.
constexpr int kLimit = (1 << 20) - 1;
constexpr std::size_t kReserve = 16;

// Takes out a single entry, as two cells of one box can share a bucket and each added its own. The
// last entry fills the gap, so order is not kept.
void EraseFirst(std::vector<std::uint32_t>& v, std::uint32_t id) {
    auto it = std::find(v.begin(), v.end(), id);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}
}  // namespace

BroadPhaseGrid::BroadPhaseGrid(float cellSize)
    : cellSize_(cellSize > 0.0f ? cellSize : 1.0f),
      inverse_(1.0f / cellSize_),
      buckets_(kBuckets),
      filled_(kBuckets / 64, 0) {
    // Room for the few ids a cell holds, so that ids moving on into fresh cells rarely grow a bucket.
    for (auto& ids : buckets_) ids.reserve(kReserve);
}

void BroadPhaseGrid::Add(std::size_t bucket, std::uint32_t id) {
    buckets_[bucket].push_back(id);
    filled_[bucket >> 6] |= std::uint64_t{1} << (bucket & 63);
}

void BroadPhaseGrid::EraseOne(std::size_t bucket, std::uint32_t id) {
    auto& ids = buckets_[bucket];
    EraseFirst(ids, id);
    if (ids.empty()) filled_[bucket >> 6] &= ~(std::uint64_t{1} << (bucket & 63));
}

glm::ivec3 BroadPhaseGrid::CellOf(const Vec3& p) const {
    auto axis = [this](float v) {
        const float c = std::floor(v * inverse_);
        if (!(c > -kLimit)) return -kLimit;  // also NaN
        if (c > kLimit) return kLimit;
        return static_cast<int>(c);
    };
    return {axis(p.x), axis(p.y), axis(p.z)};
}

bool BroadPhaseGrid::occupied(glm::ivec3& lo, glm::ivec3& hi) const {
    lo = everLo_;
    hi = everHi_;
    return everUsed_;
}

void BroadPhaseGrid::Place(std::uint32_t id, const Bounds& box, Placement& where) {
    const glm::ivec3 lo = CellOf(box.min), hi = CellOf(box.max);
    const long long count = static_cast<long long>(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
    const bool large = count > kMaxCells;
    if (boxes_.size() <= id) boxes_.resize(id + 1);
    boxes_[id] = box;
    // The box was stored above, so an id staying in its cells, or staying large, needs no bucket
    // work.
    if (where.placed && where.large == large && (large || (where.lo == lo && where.hi == hi))) return;
    Remove(id, where);
    where.placed = true;
    where.large = large;
    where.lo = lo;
    where.hi = hi;
    if (large) {
        large_.push_back(id);
        return;
    }
    if (!everUsed_) {
        everLo_ = lo;
        everHi_ = hi;
        everUsed_ = true;
    } else {
        everLo_ = glm::min(everLo_, lo);
        everHi_ = glm::max(everHi_, hi);
    }
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z) Add(BucketOf({x, y, z}), id);
}

void BroadPhaseGrid::Remove(std::uint32_t id, Placement& where) {
    if (!where.placed) return;
    where.placed = false;
    if (where.large) {
        EraseFirst(large_, id);
        return;
    }
    for (int x = where.lo.x; x <= where.hi.x; ++x)
        for (int y = where.lo.y; y <= where.hi.y; ++y)
            for (int z = where.lo.z; z <= where.hi.z; ++z) EraseOne(BucketOf({x, y, z}), id);
}

}  // namespace engine
