#!/usr/bin/env bash
# Installs what is needed, builds the game with its recording and sound tools, and starts it: in a window
# when there is a display, otherwise as the headless demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target lanerunner tool_record_run tool_sound_report
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/lanerunner "$@"
else
  echo "No display found: running the headless demo."
  exec ./build/release/lanerunner --headless --frames 1500 --input content/Demo/demo.input "$@"
fi
