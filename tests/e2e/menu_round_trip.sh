#!/usr/bin/env bash
# Under a virtual display, with real (XTEST) clicks and keys: the main menu's VERSUS, the
# selection screen's four steps (fighter, rival, stage, FIGHT!), a fight the player presses on
# with attack held until the match is over, the result panel's Claim and Quit, and the main
# menu again; then closes the game.
#   menu_round_trip.sh PROGRAM DATA_DIR
# The window fills the 1280×720 screen at (0, 0).
set -u
program=$1 data=$2
log=$data/game.log
"$program" --no-vsync --data-dir "$data" --now 2026-12-24 >"$log" 2>&1 &
game=$!
trap 'xdotool keyup a Right 2>/dev/null; kill -TERM $game 2>/dev/null; wait $game' EXIT
xdotool search --sync --onlyvisible --name "Tempest Duel" >/dev/null || exit 2
# Clicks `x y` every half second until the log holds `pattern` (at most `tries` times).
click_until() {
  local x=$1 y=$2 pattern=$3 tries=$4
  for _ in $(seq "$tries"); do
    grep -q "$pattern" "$log" && return 0
    xdotool mousemove "$x" "$y" click 1
    sleep 0.5
  done
  grep -q "$pattern" "$log" || { echo "never saw: $pattern"; cat "$log"; exit 3; }
}
# Waits (up to `tries` half seconds) until the log holds `pattern`.
wait_for() {
  local pattern=$1 tries=$2
  for _ in $(seq "$tries"); do grep -q "$pattern" "$log" && return 0; sleep 0.5; done
  echo "never saw: $pattern"; cat "$log"; exit 3
}
# The daily reward calendar opens on a first start: claim day 1 (it pays 100 coins) first.
wait_for "Main menu" 120
sleep 1
xdotool mousemove 411 320 click 1
sleep 0.5
xdotool mousemove 1004 136 click 1   # the calendar's close button
sleep 0.5
click_until 640 360 "Singleton DataSaveLoadManager" 20   # VERSUS: the selection screen's copy steps aside
sleep 1
# Fighter, rival, stage and FIGHT! are one button at the bottom centre, step after step.
click_until 640 647 "NullState to Playing" 40
sleep 3.5  # the overlay goes and the ready text hands over the controls
xdotool keydown Right; sleep 0.8; xdotool keyup Right
xdotool keydown a
for _ in $(seq 240); do grep -q "to GameOver" "$log" && break; sleep 0.5; done
xdotool keyup a
grep -q "to GameOver" "$log" || { echo "the match never ended"; exit 5; }
sleep 1
before=$(grep -c "Main menu:" "$log")
xdotool mousemove 497 463 click 1   # Claim
sleep 0.5
for _ in $(seq 20); do
  [ "$(grep -c "Main menu:" "$log")" -gt "$before" ] && break
  xdotool mousemove 497 547 click 1
  sleep 0.7
done
[ "$(grep -c "Main menu:" "$log")" -gt "$before" ] || { echo "Quit never reached the main menu"; exit 6; }
sleep 1
xdotool key F12
for _ in $(seq 50); do [ -s "$data/screenshot-1.png" ] && exit 0; sleep 0.1; done
echo "no screenshot after F12"
exit 7
