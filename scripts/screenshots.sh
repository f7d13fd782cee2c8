#!/usr/bin/env bash
# Takes the README's screenshots: the window holding three sample photographs, and the page
# design dialog over it on a whole 1280 × 720 screen, in Japanese and in English, at scale 1 and
# at scale 2 (a 2560 × 1440 screen). The English window saves PNG, chosen from the menu, to show
# a format beyond the option buttons. Needs Xvfb, xdotool and ImageMagick's import.
#
# Usage: screenshots.sh PIXQUILT OUT_DIR
#   The photographs are copied into ~/Pictures, whose path the window shows: run it with a HOME
#   whose path may be seen.
set -euo pipefail
pixquilt=$(realpath "$1") out=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  local seconds=$1
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_of "$1")" ]; }

photos=$HOME/Pictures
mkdir -p "$photos"
for n in 1 2 3; do cp "$here/data/sample-photo.jpg" "$photos/photo$n.jpg"; done

shoot() {
  local lang=$1 scale=$2 suffix=$3 width=$((1280 * $2)) height=$((720 * $2))
  export XDG_CONFIG_HOME=$work/config-$lang-$scale QT_SCALE_FACTOR=$scale
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 15 test -s "$work/display"
  export DISPLAY=:$(cat "$work/display")
  "$pixquilt" --lang "$lang" "$photos"/photo{1,2,3}.jpg >/dev/null 2>&1 &
  local program=$!
  pids+=("$program")
  wait_for 30 has_window '^Pixquilt$'
  sleep 2
  local window
  window=$(window_of '^Pixquilt$')
  xdotool windowfocus --sync "$window"
  if [ "$lang" = en ]; then
    xdotool key --clearmodifiers alt+s f Down Down Return
    sleep 1
  fi
  import -window "$window" "$out/window$suffix.png"
  xdotool key --clearmodifiers alt+s p
  wait_for 10 has_window '^(ページの詳細設定|Page Design)$'
  sleep 2
  import -window root "$out/dialog$suffix.png"
  kill "$program" "${pids[0]}" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  pids=()
  rm -f "$work/display"
}

shoot ja 1 -ja
shoot en 1 -en
shoot ja 2 -ja-scale2
shoot en 2 -en-scale2
