#!/usr/bin/env bash
# Installs what is needed, builds the game with its recording and sound tools, and starts it: in a
# window when there is a display, otherwise as the headless demo. The local daily-quest server runs beside it on a free loopback port
# (so the day's word and its letters are there), unless LANERUNNER_DAILY_SERVER names another one; it
# stops with the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target lanerunner lanerunner_daily_server tool_record_run \
  tool_sound_report

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if [ -z "${LANERUNNER_DAILY_SERVER:-}" ]; then
  server_out="$(mktemp)"
  ./build/release/lanerunner_daily_server --port 0 >"$server_out" 2>/dev/null &
  server_pid=$!
  for _ in $(seq 1 100); do
    grep -q "listening on" "$server_out" && break
    sleep 0.05
  done
  LANERUNNER_DAILY_SERVER="$(sed -n 's/.*listening on //p' "$server_out")"
  rm -f "$server_out"
  if [ -z "$LANERUNNER_DAILY_SERVER" ]; then
    echo "The local daily-quest server did not start: playing without the daily word."
    stop_server
    server_pid=""
  else
    echo "Daily word from the local daily-quest server at $LANERUNNER_DAILY_SERVER"
  fi
fi
export LANERUNNER_DAILY_SERVER

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ./build/release/lanerunner "$@"
else
  echo "No display found: running the headless demo."
  ./build/release/lanerunner --headless --frames 1500 --input content/Demo/demo.input "$@"
fi
