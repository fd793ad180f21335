#!/usr/bin/env bash
# Under a virtual display, with real (XTEST) mouse presses: the tutorial from its first step to
# its last, each lesson done the way a player would (the stick dragged, buttons tapped or held),
# then the farewell tapped, which leads to the main menu; then closes the game. F12 keeps a
# screenshot of the first message, the highlight on the stick, on the attack button and on the
# guard (with the energy bar), and of the farewell.
#   tutorial_run.sh PROGRAM DATA_DIR [WIDTHxHEIGHT]
# The window fills a screen of that size (default 1280x720) at (0, 0).
set -u
program=$1 data=$2 size=${3:-1280x720}
log=$data/game.log
width=${size%x*} height=${size#*x}
"$program" --no-vsync --data-dir "$data" --now 2026-12-24 --window-size "$size" --scene 4_TutorialScene >"$log" 2>&1 &
game=$!
trap 'xdotool mouseup 1 2>/dev/null; kill -TERM $game 2>/dev/null; wait $game' EXIT
xdotool search --sync --onlyvisible --name "Tempest Duel" >/dev/null || exit 2

# The picture is 16:9 between bars, so a point of the 1920x1080 layout lands at scale × point
# plus the bar's width. `at X Y` moves the mouse there (Y from the top of the layout).
at() {
  awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1920; if (h / 1080 < s) s = h / 1080
    printf "%d %d\n", (w - 1920 * s) / 2 + x * s, (h - 1080 * s) / 2 + y * s }' | {
    read -r sx sy
    xdotool mousemove "$sx" "$sy"
  }
}
# The touch pad's buttons (the layout's bottom-right corner, less their offsets) and the dialog.
dialog=(770 365) stick=(235 865) jump=(1501 869) attack=(1745 895) charge=(1306 872) defend=(1728 651)
dash=(1575 719) teleport=(1851 468) skill1=(1357 688) skill2=(1486 539) skill3=(1669 462)

seen() { grep -q "$1" "$log"; }
# Waits (up to `tries` half seconds) until the log holds `pattern`.
wait_for() {
  local pattern=$1 tries=$2
  for _ in $(seq "$tries"); do seen "$pattern" && return 0; sleep 0.5; done
  echo "never saw: $pattern"; cat "$log"; exit 3
}
# Taps the point every `pause` seconds until the log holds `pattern`.
tap_until() {
  local x=$1 y=$2 pattern=$3 pause=$4
  for _ in $(seq 80); do
    seen "$pattern" && return 0
    at "$x" "$y"; xdotool click 1
    sleep "$pause"
  done
  echo "never saw: $pattern"; cat "$log"; exit 4
}
# Presses at the point, holds until the log holds `pattern`, and lets go.
hold_until() {
  local x=$1 y=$2 pattern=$3
  at "$x" "$y"; xdotool mousedown 1
  wait_for "$pattern" 60
  xdotool mouseup 1
}
# Drags the stick `dx` to the right and holds it there until the log holds `pattern`.
drag_stick_until() {
  local dx=$1 pattern=$2
  at "${stick[@]}"; xdotool mousedown 1
  at $((stick[0] + dx)) "${stick[1]}"
  wait_for "$pattern" 60
  xdotool mouseup 1
}
# The next step's line, then a moment for its text to be typed.
step() {
  wait_for "Step: $1" 120
  sleep 1.5
}
shoot() {
  local n
  n=$(ls "$data"/screenshot-*.png 2>/dev/null | wc -l)
  xdotool key F12
  for _ in $(seq 50); do [ -s "$data/screenshot-$((n + 1)).png" ] && return 0; sleep 0.1; done
  echo "no screenshot after F12"; exit 7
}

step Welcome
shoot
tap_until "${dialog[@]}" "Step: Move" 1
step Move
shoot
drag_stick_until 120 "Step: Jump"
step Jump
tap_until "${jump[@]}" "Step: Attack" 0.6
step Attack
shoot
# Walk up to the sparring partner, then keep the attack held for combos.
at "${stick[@]}"; xdotool mousedown 1; at $((stick[0] + 120)) "${stick[1]}"; sleep 0.4; xdotool mouseup 1
hold_until "${attack[@]}" "Step: Charge"
step Charge
hold_until "${charge[@]}" "Step: Defend"
step Defend
shoot
hold_until "${defend[@]}" "Step: DashAttack"
step DashAttack
tap_until "${dash[@]}" "Step: Teleport" 1
step Teleport
tap_until "${teleport[@]}" "Step: Skill" 1
step Skill
# Each skill plays out before the next is tapped; a round goes again if one did not start.
for _ in $(seq 4); do
  for skill in skill1 skill2 skill3; do
    seen "Step: End" && break 2
    declare -n button=$skill
    at "${button[@]}"; xdotool click 1
    sleep 3.5
  done
done
step End
shoot
tap_until "${dialog[@]}" "Main menu:" 1
exit 0
