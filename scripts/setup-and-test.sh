#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and the sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"
# The optimised build with the benchmarks must also compile cleanly.
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
# ctest gives every test a process of its own; the whole binary must also pass in one process, in a
# shuffled order, so that no test leans on what another left behind (about 2 minutes). The order is
# fixed so that a run can be repeated; LR_SHUFFLE_SEED picks another.
build/ci/lanerunner_tests --gtest_shuffle --gtest_random_seed="${LR_SHUFFLE_SEED:-1}" --gtest_brief=1
# The fuzz targets run briefly on every build: any crash or sanitizer report fails.
# Leak checks stay on here: the fuzzed readers hold no driver state.
ASAN_OPTIONS= FUZZ_SECONDS="${FUZZ_SECONDS:-8}" bash scripts/fuzz-smoke.sh
