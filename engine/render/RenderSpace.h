#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

class RenderComponent;
class Transform;

/// Where every active and enabled renderer is: world bounds kept in a uniform grid of cells, brought up to
/// date only for the renderers that changed (their transform's world pose went stale, they were enabled,
/// disabled or given other geometry); the others wait outside the cells. The visibility pass asks it for the renderers near a camera's view volume, so its cost
/// follows what moves and what is near, not the size of the scene. Renderers whose bounds change by
/// themselves (particles) are kept apart and tested every time.
class RenderSpace {
public:
    /// Edge of a cell in world units.
    static constexpr float kCellSize = 256;
    /// A renderer spanning more cells than this is tested every time instead.
    static constexpr int kMaxCells = 64;
    /// Empty cells kept listed before they are swept.
    static constexpr std::size_t kMaxEmptyCells = 4096;
    /// The member room a swept cell keeps.
    static constexpr std::size_t kKeptMemberRoom = 64;
    /// The member room a new cell starts with.
    static constexpr std::size_t kFirstMemberRoom = 8;
    /// Listed cells looked at per update for being empty long enough to be handed back.
    static constexpr std::size_t kCellsCheckedPerUpdate = 8;
    /// Updates a cell stays listed while empty (a renderer stepping back and forth across a cell's edge
    /// keeps it).
    static constexpr std::uint64_t kKeptEmptyUpdates = 120;

    static RenderSpace& Instance();

    void Add(RenderComponent& r);
    void Remove(RenderComponent& r);
    /// The renderer changed in a way its transform does not tell (enabled, geometry).
    void Touch(RenderComponent& r);
    /// Brings the bounds and cells of every changed renderer up to date.
    void Update();
    /// Calls `visit(renderer, bounds)` once for every renderer whose cells meet `box`, and for those tested
    /// every time that are active and enabled (particles: their bounds are worked out once per `Update`,
    /// for every query after it); the bounds are as of the last `Update`.
    template <class Visit>
    void Query(const Bounds& box, Visit&& visit) {
        Query(box, [](const Bounds&) { return false; }, visit);
    }
    /// The same, leaving out the renderers that lie within a single cell for which `outside(cellBox)` is
    /// true: the caller's test of a renderer's bounds would fail for all of them (a view volume the
    /// cell's box, grown a little, lies wholly outside of).
    template <class Outside, class Visit>
    void Query(const Bounds& box, Outside&& outside, Visit&& visit);

    /// Renderers seen by the last visibility pass of their scene.
    std::vector<RenderComponent*>& visible() { return visible_; }
    std::size_t cellCount() const { return cells_.size(); }

private:
    struct Entry {
        RenderComponent* renderer = nullptr;  // none: a free slot
        Bounds bounds;
        /// Where it sits: a cell range, or (`always`) the list of those tested every time.
        int cellMin[3] = {0, 0, 0}, cellMax[3] = {-1, -1, -1};
        bool always = false;
        bool queued = false;
        /// Of those tested every time: `bounds` were worked out since the last `Update`.
        bool fresh = false;
        /// For a renderer in exactly one cell: that cell and where it is in its members (kept as members
        /// move), so a move within the cell costs no search.
        std::uint32_t cell = kNoCell;
        std::uint32_t memberPos = 0;
        std::uint64_t stamp = 0;
    };
    struct Cell {
        int coord[3];
        std::vector<std::uint32_t> members;
        /// Members that span more cells than this one.
        std::uint32_t spanning = 0;
        bool listed = false;
        /// The update at which it last became empty.
        std::uint64_t emptySince = 0;
    };
    static constexpr std::uint32_t kNoCell = 0xFFFFFFFFu;
    static std::uint64_t Key(int x, int y, int z);
    void Place(std::uint32_t slot, const Bounds& bounds);
    /// Takes the renderer out of one cell's members at `at`, keeping the moved member's position.
    void RemoveMemberAt(std::uint32_t cell, std::size_t at);
    /// Puts the member of a single-cell renderer at `at` last in its cell.
    void MoveLast(std::uint32_t cell, std::size_t at);
    /// Puts a renderer spanning several cells last in each of them.
    void MoveLastInEach(std::uint32_t slot);
    /// Calls `each(cell)` for the listed cells of an entry's range, in x, then y, then z order.
    template <class Each>
    void EachListedCell(const Entry& e, Each&& each);
    void Unplace(std::uint32_t slot);
    void Queue(std::uint32_t slot);
    void SweepEmptyCells();
    void SweepSomeEmptyCells();
    /// Takes an empty cell out of the listed ones, keeping its room and map node for the next new cell.
    void Unlist(std::unordered_map<std::uint64_t, std::uint32_t>::iterator it);
    std::unordered_map<std::uint64_t, std::uint32_t>::iterator InsertCell(std::uint64_t key, std::uint32_t index);
    template <class See>
    void SeeMembers(const std::vector<std::uint32_t>& members, See& see);
    /// The listed cells within a range of cell coordinates, in x, then y, then z order. A camera's range
    /// changes only as it crosses a cell edge, so the answer is kept while the range and the set of listed
    /// cells stay the same: most cells of a range are empty space, and looking each up every frame was
    /// most of a query's cost.
    const std::vector<std::uint32_t>& CellsIn(const int lo[3], const int hi[3]);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> queued_;
    std::vector<std::uint32_t> always_;
    std::vector<Cell> cells_;
    std::unordered_map<std::uint64_t, std::uint32_t> cellOf_;
    std::vector<std::unordered_map<std::uint64_t, std::uint32_t>::node_type> spareNodes_;  // of swept cells
    std::vector<std::uint32_t> freeCells_;
    std::vector<const Transform*> stale_;
    std::vector<RenderComponent*> visible_;
    std::uint64_t stamp_ = 0;
    std::size_t emptyCells_ = 0;
    std::uint64_t updates_ = 0;
    /// Where the next look for empty cells starts.
    std::size_t sweepAt_ = 0;
    /// Counts the changes to the set of listed cells (`cellOf_`).
    std::uint64_t cellSetVersion_ = 0;
    struct RangeCells {
        int lo[3] = {0, 0, 0}, hi[3] = {-1, -1, -1};
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<std::uint32_t> cells;
    };
    /// A few ranges (one per camera), the oldest replaced first.
    std::array<RangeCells, 4> ranges_;
    std::size_t nextRange_ = 0;
};

}  // namespace engine

#include "engine/render/RenderComponent.h"

namespace engine {

template <class Outside, class Visit>
void RenderSpace::Query(const Bounds& box, Outside&& outside, Visit&& visit) {
    ++stamp_;
    auto see = [&](std::uint32_t slot) {
        Entry& e = entries_[slot];
        if (!e.renderer || e.stamp == stamp_) return;
        e.stamp = stamp_;
        if (e.always) {
            // Their bounds cost a walk over their particles: not for what cannot be drawn, and once for
            // all the cameras.
            if (!e.renderer->isActiveAndEnabled()) return;
            if (!e.fresh) {
                e.bounds = e.renderer->bounds();
                e.fresh = true;
            }
        }
        visit(*e.renderer, e.bounds);
    };
    // The members of a cell left out are still visited when they span other cells too: the cell's own
    // test says nothing about the part of them outside it.
    auto seeCell = [&](const Cell& c) {
        const Vec3 lo(static_cast<float>(c.coord[0]), static_cast<float>(c.coord[1]), static_cast<float>(c.coord[2]));
        const Bounds cellBox{lo * kCellSize, (lo + Vec3(1.0f)) * kCellSize};
        // Grown by more than the rounding of any test of a box within it, so that none of those can pass.
        const float far = std::max({std::abs(cellBox.min.x), std::abs(cellBox.min.y), std::abs(cellBox.min.z),
                                    std::abs(cellBox.max.x), std::abs(cellBox.max.y), std::abs(cellBox.max.z)});
        if (!outside(cellBox.Expanded(1.0f + far * 1e-5f))) {
            SeeMembers(c.members, see);
            return;
        }
        if (c.spanning == 0) return;
        for (std::uint32_t slot : c.members)
            if (entries_[slot].cell == kNoCell) see(slot);
    };
    SeeMembers(always_, see);
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    const int lo[3] = {cell(box.min.x), cell(box.min.y), cell(box.min.z)};
    const int hi[3] = {cell(box.max.x), cell(box.max.y), cell(box.max.z)};
    const long long span = static_cast<long long>(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
    if (span > 0 && span <= static_cast<long long>(cells_.size())) {
        for (std::uint32_t c : CellsIn(lo, hi)) seeCell(cells_[c]);
        return;
    }
    for (const Cell& c : cells_) {
        bool inside = true;
        for (int a = 0; a < 3; ++a) inside = inside && c.coord[a] >= lo[a] && c.coord[a] <= hi[a];
        if (!inside) continue;
        seeCell(c);
    }
}

template <class See>
void RenderSpace::SeeMembers(const std::vector<std::uint32_t>& members, See& see) {
    // The renderers and their objects lie scattered in memory, and a visit reads both: fetching them a few
    // members ahead (the renderer first, then, once it has arrived, its object) keeps the walk from waiting.
    constexpr std::size_t kRendererAhead = 8, kObjectAhead = 4;
    const std::size_t n = members.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k + kRendererAhead < n) __builtin_prefetch(entries_[members[k + kRendererAhead]].renderer);
        if (k + kObjectAhead < n)
            if (const RenderComponent* r = entries_[members[k + kObjectAhead]].renderer) __builtin_prefetch(&r->gameObject());
        see(members[k]);
    }
}

}  // namespace engine
