#pragma once
// Where the counted allocations come from: with LR_ALLOC_SITES=FILE set, each counted allocation's call stack
// goes into a fixed table (no heap of its own, so recording allocates nothing), and at exit the stacks are
// written to FILE, one block per distinct stack: "N <count>" then "F <module> <offset>" per frame.
// scripts/alloc-sites.py resolves the frames (a build with debug info, such as the ci preset, names lines)
// and groups them by the first frame in the project's own code.
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace alloc_sites {

inline constexpr int kDepth = 24;
inline constexpr std::size_t kSlots = 1 << 14;

struct Stack {
    std::uint64_t hash = 0;
    std::uint64_t count = 0;
    int depth = 0;
    void* frames[kDepth] = {};
};

struct Table {
    Stack slots[kSlots];
    std::uint64_t dropped = 0;  // stacks past a full table
    const char* path = nullptr;
    bool ready = false;

    Table() {
        path = std::getenv("LR_ALLOC_SITES");
        if (!path || !*path) return;
        void* prime[2];
        backtrace(prime, 2);  // the first call loads the unwinder, which allocates: before any counting
        ready = true;
    }
    ~Table() {
        if (!ready) return;
        ready = false;
        std::FILE* out = std::fopen(path, "w");
        if (!out) return;
        for (const Stack& s : slots) {
            if (s.count == 0) continue;
            std::fprintf(out, "N %llu\n", static_cast<unsigned long long>(s.count));
            for (int i = 0; i < s.depth; ++i) {
                Dl_info info{};
                if (dladdr(s.frames[i], &info) && info.dli_fname) {
                    // A return address points past its call: one byte back lands on the calling line.
                    const auto offset = reinterpret_cast<std::uintptr_t>(s.frames[i]) -
                                        reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
                    std::fprintf(out, "F %s 0x%llx\n", info.dli_fname, static_cast<unsigned long long>(offset));
                }
            }
        }
        if (dropped) std::fprintf(out, "D %llu\n", static_cast<unsigned long long>(dropped));
        std::fclose(out);
    }
};

inline Table table;
inline thread_local bool recording = false;

inline void Record() {
    if (!table.ready || recording) return;
    recording = true;
    // The recorder's own frames stay in (how many there are depends on inlining): the script passes them by.
    void* frames[kDepth];
    const int got = backtrace(frames, kDepth);
    const int skip = 0;
    std::uint64_t h = 1469598103934665603ull;
    for (int i = skip; i < got; ++i) h = (h ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    h |= 1;
    for (std::size_t probe = 0, i = h % kSlots; probe < kSlots; ++probe, i = (i + 1) % kSlots) {
        Stack& s = table.slots[i];
        if (s.hash == h) {
            ++s.count;
            break;
        }
        if (s.hash == 0) {
            s.hash = h;
            s.count = 1;
            s.depth = got - skip;
            std::memcpy(s.frames, frames + skip, sizeof(void*) * static_cast<std::size_t>(s.depth));
            break;
        }
        if (probe + 1 == kSlots) ++table.dropped;
    }
    recording = false;
}

}  // namespace alloc_sites
