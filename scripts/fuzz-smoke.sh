#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp, clang with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for a short fixed time. Fails when a target does not build or finds a crash, a leak, a timeout or an
# out-of-memory. Findings are kept as <build dir>/<target>-crash-* (or -leak-, -timeout-, -oom-).
#   FUZZ_SECONDS     seconds per target (default 10)
#   FUZZ_BUILD_DIR   build folder (default: the fuzz preset's build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
build_dir="${FUZZ_BUILD_DIR:-build/fuzz}"

targets=()
for source in fuzz/*.cpp; do
  targets+=("fuzz_$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in fuzz/"
  exit 1
fi

cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  corpus="$(mktemp -d)"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build_dir/$target-")
  dictionary="fuzz/${target#fuzz_}.dict"
  if [ -f "$dictionary" ]; then options+=(-dict="$dictionary"); fi
  seeds="fuzz/corpus/${target#fuzz_}"
  echo "== $target: ${seconds} s"
  if [ -d "$seeds" ]; then
    "$build_dir/$target" "${options[@]}" "$corpus" "$seeds" || failed+=("$target")
  else
    "$build_dir/$target" "${options[@]}" "$corpus" || failed+=("$target")
  fi
  rm -rf "$corpus"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "fuzz smoke passed: ${targets[*]}"
