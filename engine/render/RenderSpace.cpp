#include "engine/render/RenderSpace.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// A free index of `items` (a new one at the end when none is free).
template <class T>
std::uint32_t Take(std::vector<T>& items, std::vector<std::uint32_t>& free) {
    if (!free.empty()) {
        const std::uint32_t i = free.back();
        free.pop_back();
        return i;
    }
    items.emplace_back();
    return static_cast<std::uint32_t>(items.size() - 1);
}

}  // namespace

RenderSpace& RenderSpace::Instance() {
    static RenderSpace space;
    return space;
}

std::uint64_t RenderSpace::Key(int x, int y, int z) {
    // 21 bits per axis: cells of 256 units reach ±268 million units.
    auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) & 0x1FFFFFu); };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

void RenderSpace::Add(RenderComponent& r) {
    const std::uint32_t slot = Take(entries_, free_);
    entries_[slot] = Entry{};
    entries_[slot].renderer = &r;
    r.spaceSlot_ = slot;
    r.transform().WatchWorld();
    Queue(slot);
}

void RenderSpace::Remove(RenderComponent& r) {
    const std::uint32_t slot = r.spaceSlot_;
    if (slot == RenderComponent::kNoSlot || slot >= entries_.size()) return;
    Unplace(slot);
    // Left in the queue: `Update` skips entries no longer queued (searching the queue here made clearing a
    // large scene quadratic).
    if (r.visibleIndex_ != RenderComponent::kNoSlot) {
        RenderComponent* last = visible_.back();
        visible_[r.visibleIndex_] = last;
        last->visibleIndex_ = r.visibleIndex_;
        visible_.pop_back();
        r.visibleIndex_ = RenderComponent::kNoSlot;
    }
    entries_[slot] = Entry{};
    free_.push_back(slot);
    r.spaceSlot_ = RenderComponent::kNoSlot;
}

void RenderSpace::Touch(RenderComponent& r) {
    if (r.spaceSlot_ != RenderComponent::kNoSlot) Queue(r.spaceSlot_);
}

void RenderSpace::Queue(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.queued) return;
    e.queued = true;
    queued_.push_back(slot);
}

std::unordered_map<std::uint64_t, std::uint32_t>::iterator RenderSpace::InsertCell(std::uint64_t key,
                                                                                  std::uint32_t index) {
    // The map's node of a swept cell is reused: the track moves on into new cells every frame.
    if (spareNodes_.empty()) return cellOf_.emplace(key, index).first;
    auto node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key() = key;
    node.mapped() = index;
    return cellOf_.insert(std::move(node)).position;
}

void RenderSpace::Unlist(std::unordered_map<std::uint64_t, std::uint32_t>::iterator it) {
    Cell& cell = cells_[it->second];
    cell.coord[1] = -0x7FFFFFFF;
    cell.listed = false;
    // A free cell keeps a little room for its next members; one that held a crowd gives its room back, or
    // each recycled cell would come to hold the largest crowd it ever held.
    if (cell.members.capacity() > kKeptMemberRoom) std::vector<std::uint32_t>().swap(cell.members);
    freeCells_.push_back(it->second);
    spareNodes_.push_back(cellOf_.extract(it));
    ++cellSetVersion_;
}

void RenderSpace::SweepEmptyCells() {
    for (auto it = cellOf_.begin(); it != cellOf_.end();) {
        const auto next = std::next(it);
        if (cells_[it->second].members.empty()) Unlist(it);
        it = next;
    }
    emptyCells_ = 0;
}

void RenderSpace::SweepSomeEmptyCells() {
    // The track moves on into new cells all the time: the cells it left behind, once empty for a while,
    // are handed back a few at a time, so that new cells come from them (with their room and map nodes)
    // instead of from the heap.
    for (std::size_t k = 0; k < kCellsCheckedPerUpdate && !cells_.empty(); ++k) {
        if (sweepAt_ >= cells_.size()) sweepAt_ = 0;
        const Cell& cell = cells_[sweepAt_++];
        if (!cell.listed || !cell.members.empty() || updates_ - cell.emptySince < kKeptEmptyUpdates) continue;
        const auto it = cellOf_.find(Key(cell.coord[0], cell.coord[1], cell.coord[2]));
        if (it == cellOf_.end()) continue;
        Unlist(it);
        --emptyCells_;
    }
}

void RenderSpace::Update() {
    Transform::TakeStaleTransforms(stale_);
    // What moved lies scattered in memory (transforms, objects, renderers), and each step below reads
    // through a pointer the one before it fetched: fetching a few items ahead, one level at a time, keeps
    // these loops from waiting on each.
    constexpr std::size_t kFar = 8, kNear = 4;
    const std::size_t staleCount = stale_.size();
    for (std::size_t k = 0; k < staleCount; ++k) {
        if (k + kFar < staleCount) __builtin_prefetch(stale_[k + kFar]);
        if (k + kNear < staleCount) __builtin_prefetch(stale_[k + kNear]->gameObject().components().data());
        for (const auto& c : stale_[k]->gameObject().components())
            if (c->isRenderer())
                if (auto* r = static_cast<RenderComponent*>(c.get()); r->spaceSlot_ != RenderComponent::kNoSlot)
                    Queue(r->spaceSlot_);
    }
    stale_.clear();
    const auto cellOf = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    const std::size_t queuedCount = queued_.size();
    for (std::size_t k = 0; k < queuedCount; ++k) {
        if (k + kFar < queuedCount) __builtin_prefetch(entries_[queued_[k + kFar]].renderer);
        if (k + kNear < queuedCount)
            if (const RenderComponent* ahead = entries_[queued_[k + kNear]].renderer) {
                const Transform& t = ahead->transform();
                __builtin_prefetch(&t);
                __builtin_prefetch(&t.localPosition());
            }
        const std::uint32_t slot = queued_[k];
        Entry& e = entries_[slot];
        // Removed since it was queued, or queued twice (removed, its slot reused and queued again).
        if (!e.renderer || !e.queued) continue;
        e.queued = false;
        RenderComponent& r = *e.renderer;
        if (!r.isActiveAndEnabled()) {
            // Nothing could see it: it waits outside the cells, unread, until it is enabled again (which
            // queues it). Inactive parts of the scene (parked track, unused variants) cost no visit.
            Unplace(slot);
            continue;
        }
        // Reading the matrix makes it current, so the transform reports its next change.
        const Bounds b = r.BoundsFor(r.transform().localToWorldMatrix());
        if (!e.always && e.cellMax[0] >= e.cellMin[0] && !r.DynamicBounds()) {
            const int lo[3] = {cellOf(b.min.x), cellOf(b.min.y), cellOf(b.min.z)};
            const int hi[3] = {cellOf(b.max.x), cellOf(b.max.y), cellOf(b.max.z)};
            if (std::equal(lo, lo + 3, e.cellMin) && std::equal(hi, hi + 3, e.cellMax)) {
                // Still in the same cells: taken out of each and put back last, as a full re-placing would.
                e.bounds = b;
                if (e.cell != kNoCell)
                    MoveLast(e.cell, e.memberPos);
                else
                    MoveLastInEach(slot);
                continue;
            }
        }
        Unplace(slot);
        Place(slot, b);
    }
    queued_.clear();
    for (std::uint32_t slot : always_) entries_[slot].fresh = false;
    ++updates_;
    if (emptyCells_ > kMaxEmptyCells)
        SweepEmptyCells();
    else
        SweepSomeEmptyCells();
}

const std::vector<std::uint32_t>& RenderSpace::CellsIn(const int lo[3], const int hi[3]) {
    const auto same = [&](const RangeCells& r) {
        return r.version == cellSetVersion_ && std::equal(lo, lo + 3, r.lo) && std::equal(hi, hi + 3, r.hi);
    };
    for (RangeCells& r : ranges_)
        if (same(r)) return r.cells;
    RangeCells& r = ranges_[nextRange_];
    nextRange_ = (nextRange_ + 1) % ranges_.size();
    std::copy(lo, lo + 3, r.lo);
    std::copy(hi, hi + 3, r.hi);
    r.version = cellSetVersion_;
    r.cells.clear();
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z)
                if (const auto it = cellOf_.find(Key(x, y, z)); it != cellOf_.end()) r.cells.push_back(it->second);
    return r.cells;
}

template <class Each>
void RenderSpace::EachListedCell(const Entry& e, Each&& each) {
    for (int x = e.cellMin[0]; x <= e.cellMax[0]; ++x)
        for (int y = e.cellMin[1]; y <= e.cellMax[1]; ++y)
            for (int z = e.cellMin[2]; z <= e.cellMax[2]; ++z)
                if (const auto it = cellOf_.find(Key(x, y, z)); it != cellOf_.end()) each(it->second);
}

void RenderSpace::MoveLast(std::uint32_t cell, std::size_t at) {
    const std::uint32_t slot = cells_[cell].members[at];
    RemoveMemberAt(cell, at);
    std::vector<std::uint32_t>& members = cells_[cell].members;
    entries_[slot].memberPos = static_cast<std::uint32_t>(members.size());
    members.push_back(slot);
}

void RenderSpace::MoveLastInEach(std::uint32_t slot) {
    // What `Unplace` and then `Place` do to each of the cells, one cell at a time: each cell's members
    // change only by this renderer's own removal and return.
    EachListedCell(entries_[slot], [&](std::uint32_t cell) {
        std::vector<std::uint32_t>& members = cells_[cell].members;
        const auto at = std::find(members.begin(), members.end(), slot);
        if (at == members.end()) return;
        RemoveMemberAt(cell, static_cast<std::size_t>(at - members.begin()));
        members.push_back(slot);
    });
}

void RenderSpace::RemoveMemberAt(std::uint32_t cell, std::size_t at) {
    std::vector<std::uint32_t>& members = cells_[cell].members;
    members[at] = members.back();
    Entry& moved = entries_[members[at]];
    if (moved.cell == cell) moved.memberPos = static_cast<std::uint32_t>(at);
    members.pop_back();
}

void RenderSpace::Place(std::uint32_t slot, const Bounds& bounds) {
    Entry& e = entries_[slot];
    RenderComponent& r = *e.renderer;
    e.bounds = bounds;
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    const int lo[3] = {cell(e.bounds.min.x), cell(e.bounds.min.y), cell(e.bounds.min.z)};
    const int hi[3] = {cell(e.bounds.max.x), cell(e.bounds.max.y), cell(e.bounds.max.z)};
    const long long span = static_cast<long long>(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
    if (r.DynamicBounds() || span > kMaxCells || span <= 0) {
        e.always = true;
        always_.push_back(slot);
        return;
    }
    for (int a = 0; a < 3; ++a) {
        e.cellMin[a] = lo[a];
        e.cellMax[a] = hi[a];
    }
    const bool single = span == 1;
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) {
                const std::uint64_t key = Key(x, y, z);
                auto it = cellOf_.find(key);
                if (it != cellOf_.end() && cells_[it->second].members.empty()) --emptyCells_;
                if (it == cellOf_.end()) {
                    const std::uint32_t index = Take(cells_, freeCells_);
                    Cell& fresh = cells_[index];
                    fresh.coord[0] = x;
                    fresh.coord[1] = y;
                    fresh.coord[2] = z;
                    fresh.listed = true;
                    // Room for a few members at once rather than growing one by one.
                    if (fresh.members.capacity() == 0) fresh.members.reserve(kFirstMemberRoom);
                    it = InsertCell(key, index);
                    ++cellSetVersion_;
                }
                std::vector<std::uint32_t>& members = cells_[it->second].members;
                if (single) {
                    e.cell = it->second;
                    e.memberPos = static_cast<std::uint32_t>(members.size());
                } else {
                    ++cells_[it->second].spanning;
                }
                members.push_back(slot);
            }
}

void RenderSpace::Unplace(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.always) {
        std::erase(always_, slot);
        e.always = false;
        return;
    }
    EachListedCell(e, [&](std::uint32_t cell) {
        std::vector<std::uint32_t>& members = cells_[cell].members;
        const auto at = e.cell == cell ? members.begin() + e.memberPos : std::find(members.begin(), members.end(), slot);
        if (at != members.end()) {
            if (e.cell != cell) --cells_[cell].spanning;
            RemoveMemberAt(cell, static_cast<std::size_t>(at - members.begin()));
        }
        // An empty cell stays listed: the track comes back to the same places, and a cell made and dropped
        // on every lay would allocate each time. Empty cells are swept once they pile up.
        if (members.empty()) {
            ++emptyCells_;
            cells_[cell].emptySince = updates_;
        }
    });
    e.cellMin[0] = e.cellMin[1] = e.cellMin[2] = 0;
    e.cellMax[0] = e.cellMax[1] = e.cellMax[2] = -1;
    e.cell = kNoCell;
}

}  // namespace engine
