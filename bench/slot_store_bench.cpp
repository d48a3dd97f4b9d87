// Saving and loading the profile's slot files: a ~20 KB payload, redundancy 1 into five rotating slots,
// SHA-1 over salt and payload, each copy written durably (temporary file, flush, rename, folder flush).
// Run: build/<dir>/bench_slot_store_bench; the figures to read are the medians.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/profile/FileUtil.h"
#include "game/profile/Secrets.h"

namespace {

// A temporary directory that lives as long as one call of a benchmark function. The constructor
// makes it and the destructor removes it with all the slot files, so no call starts on the files
// of the one before.
class Folder {
public:
    Folder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("lanerunner-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    std::string Base() const { return (path_ / "playerdata").string(); }

private:
    std::filesystem::path path_;
};

std::string Payload() {
    // The fixed seed gives the same bytes on every call, so repetitions and both benchmarks work
    // on equal data: one byte per draw, up to 20 * 1024 = 20480.
    std::mt19937 random(7);
    std::string payload;
    while (payload.size() < 20 * 1024) payload += static_cast<char>(random());
    return payload;
}

void BM_SlotStoreSave(benchmark::State& state) {
    Folder folder;
    const std::string payload = Payload();
    const std::string salt = game::Secrets::DefaultSlotSalt();
    for (auto _ : state) game::FileUtil::Save(folder.Base(), payload, salt, 0, -1, 1, 5);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

void BM_SlotStoreLoad(benchmark::State& state) {
    Folder folder;
    const std::string payload = Payload();
    const std::string salt = game::Secrets::DefaultSlotSalt();
    // Five saves for five slots, so that loading is timed on a full rotation. They run before the
    // timed loop.
    for (int i = 0; i < 5; ++i) game::FileUtil::Save(folder.Base(), payload, salt, 0, -1, 1, 5);
    for (auto _ : state) {
        std::string loaded = game::FileUtil::Load(folder.Base(), salt);
        // An empty or short result marks the run as failed instead of reporting a fast time.
        if (loaded.size() != payload.size()) state.SkipWithError("wrong payload");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

BENCHMARK(BM_SlotStoreSave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SlotStoreLoad)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
