#!/usr/bin/env bash
# Under a virtual display: opens the selection screen, clicks the locked Vaskra cell with a real
# (XTEST) mouse click until the purchase is logged, and closes the game.
#   buy_character.sh PROGRAM DATA_DIR
# The window fills the 1280×720 screen at (0, 0); Vaskra's cell opens the second row.
set -u
program=$1 data=$2
"$program" --scene 2_Menu_SelectCharacter --no-vsync --data-dir "$data" >"$data/game.log" 2>&1 &
game=$!
trap 'kill -TERM $game 2>/dev/null; wait $game' EXIT
xdotool search --sync --onlyvisible --name "Tempest Duel" >/dev/null || exit 2
# The window shows before the screen is built (a loaded machine takes seconds): wait for it.
for _ in $(seq 120); do
  grep -q "Character selection:" "$data/game.log" && break
  sleep 0.5
done
for _ in $(seq 20); do
  xdotool mousemove 344 461 click 1
  sleep 0.5
  grep -q "bought Vaskra" "$data/game.log" && exit 0
done
echo "the click never bought Vaskra"
cat "$data/game.log"
exit 3
