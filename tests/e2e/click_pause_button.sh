#!/usr/bin/env bash
# Under a virtual display: opens a fight, clicks its pause button with real (XTEST) mouse
# events, then presses F12 for a screenshot and closes the game.
#   click_pause_button.sh PROGRAM DATA_DIR
# The window fills the 1280×720 screen at (0, 0); the pause button is at the top centre.
set -u
program=$1 data=$2
"$program" --fight tarvo tarvo --no-record --no-vsync --data-dir "$data" >"$data/game.log" 2>&1 &
game=$!
trap 'kill -TERM $game 2>/dev/null; wait $game' EXIT
xdotool search --sync --onlyvisible --name "Tempest Duel" >/dev/null || exit 2
# The button answers once the ready text has handed the fighters their controls; click until
# the match says it is paused.
for _ in $(seq 120); do
  xdotool mousemove 640 58 click 1
  sleep 0.5
  grep -q "to Paused" "$data/game.log" && break
done
grep -q "to Paused" "$data/game.log" || { echo "the click never paused the match"; exit 3; }
sleep 0.3  # the panel's frame drawn
xdotool key F12
for _ in $(seq 50); do
  [ -s "$data/screenshot-1.png" ] && sleep 0.3 && exit 0
  sleep 0.1
done
echo "no screenshot after F12"
exit 4
