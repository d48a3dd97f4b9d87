#pragma once
// Counts every heap allocation of the program that includes this header (include it in exactly one file
// of a benchmark executable): the replaced global operator new bumps a counter while counting is on.
// With LR_ALLOC_SITES=FILE in the environment, the call stack of each counted allocation is recorded too and
// the stacks are written to FILE at exit; scripts/alloc-sites.py groups them by call site (see bench/AllocationSites.h).
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "bench/AllocationSites.h"

// ---- allocation counting: every global operator new of this program goes through here ----
namespace alloc_count {
inline std::atomic<bool> counting{false};
inline std::atomic<std::uint64_t> allocations{0};

inline void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        alloc_sites::Record();
    }
    if (size == 0) size = 1;
    void* p = nullptr;
    if (alignment > alignof(std::max_align_t))
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    else
        p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace alloc_count

void* operator new(std::size_t size) { return alloc_count::Allocate(size); }
void* operator new[](std::size_t size) { return alloc_count::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return alloc_count::Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return alloc_count::Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloc_count::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloc_count::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
