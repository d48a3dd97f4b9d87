#!/usr/bin/env bash
# Takes every picture in docs/screenshots again from the release build, as the README describes them.
# Run it after the track content, the scripts or the looks change (the release build must exist).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/lanerunner
out=docs/screenshots
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

shot() { # NAME FRAMES [more arguments]
    local name=$1 frames=$2
    shift 2
    local data
    data=$(mktemp -d -p "$scratch")
    "$bin" --fixed-step --data-dir "$data" --frames "$frames" --screenshot "$out/$name.png" "$@" >"$data/run.log" 2>&1 ||
        { cat "$data/run.log" >&2; echo "the run for $name.png failed" >&2; exit 1; }
}

for pair in runner_run:470 runner_jump:502 runner_roll:560 tutorial:600 spring_jump:1230 straight:1400 \
    sky_before:2880 transition:3015 sky_after:3070; do
    shot "${pair%%:*}" "${pair##*:}" --input content/Demo/transition.input
done
shot coins 1550 --autopilot --seed 2
shot camera_curve 1262 --seed 5 --input content/Demo/curve.input
shot side_run 6650 --autopilot --seed 10
shot front 420
shot exit_popup 420 --input content/Demo/menu.input
for pair in hud:1280 task_notice:2200 pause:2420; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/hud.input
done
for pair in tutorial_prompt:1000 board:1015 jetpack:1450 powerup_road:1815 shield:1960; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/powerups.input
done
# The same run with the chasing guard called up by its development key.
{ cat content/Demo/powerups.input; printf '900 key R\n'; } >"$scratch/guard.input"
shot guard 960 --seed 1 --input "$scratch/guard.input"
for pair in revive:3190 store:3240 gameover:3640; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/gameover.input
done
for pair in login_bonus:440 daily_challenge:780; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/daily.input
done
for pair in achievements:4500 weekly_tasks:4580 front_badges:4640; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/progress.input
done
printf '400 press TasksButton\n' >"$scratch/tasks.input"
shot task_popup 460 --input "$scratch/tasks.input"
# The first frames: the loading screen.
shot loading 3
# A revive at a corner, paused during its countdown: the resume counts down again (about a minute).
shot revive_pause 3530 --seed 1 --input content/Demo/revive_pause.input
for pair in celebration_box:3450 celebration_prize:3640 celebration_unlock:4120; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/celebration.input
done
shot menu_idle 520
for pair in skill_popup:450 skill_sprint:660; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/skill.input
done
for pair in shop_characters:480 shop_theme:580 shop_boards:780 shop_upgrades:880 shop_packs:1000; do
    shot "${pair%%:*}" "${pair##*:}" --seed 1 --input content/Demo/shops.input
done
shot shop_unlock 640 --seed 1 --input content/Demo/shop_unlock.input
shot menu_sparks 922 --seed 1 --input content/Demo/shop_idle.input
for pair in leaderboard_loading:460 leaderboard:2210 leaderboard_medals:2262 settings:2380 settings_rename:2450; do
    shot "${pair%%:*}" "${pair##*:}" --input content/Demo/leaderboard.input
done
# The daily word from the local daily-quest server (the word GO on a fixed Monday in Berlin): its first
# letter ahead in the coin line.
printf 'GO\n' >"$scratch/words.txt"
TZ=Europe/Berlin build/release/lanerunner_daily_server --words "$scratch/words.txt" --clock 2027-01-04T10:00:00 \
    >"$scratch/server.out" 2>/dev/null &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 1 100); do grep -q "listening on" "$scratch/server.out" && break; sleep 0.05; done
TZ=Europe/Berlin shot daily_letter 1540 --autopilot --seed 7 --clock 2027-01-04T10:00:00 \
    --daily-server "$(sed -n 's/.*listening on //p' "$scratch/server.out")"
echo "screenshots written to $out"
