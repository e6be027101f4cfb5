#!/bin/sh
# Starts the game under the current X display, clicks the window pixel (X, Y) with the real
# pointer (xdotool) four times a second for twelve seconds (a slow start on a loaded machine
# still meets the clicks), then ends the game with SIGTERM,
# which closes it like the window's close button; the game leaves its state in dump.json and
# xdotool the window's size in geometry.txt.
#   real_clicks.sh GAME DIR SIZE X Y      SIZE: WxH for --window-size, or "-" for the default
set -u
game=$1 dir=$2 size=$3 x=$4 y=$5
cd "$dir" || exit 2
if [ "$size" = "-" ]; then
  "$game" --dump-at-exit dump.json > game.log 2>&1 &
else
  "$game" --window-size "$size" --dump-at-exit dump.json > game.log 2>&1 &
fi
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name 'Brinkhold' | head -n 1)
if [ -z "$wid" ]; then
  kill -TERM "$pid"
  wait "$pid"
  echo "no game window" >&2
  exit 3
fi
n=0
while [ "$n" -lt 48 ]; do
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.25
  n=$((n + 1))
done
xdotool getwindowgeometry "$wid" > geometry.txt
kill -TERM "$pid"
wait "$pid"
