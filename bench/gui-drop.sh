#!/usr/bin/env bash
# Times a drop of a whole corpus onto the window, under Xvfb, against the floor on the same
# files, in interleaved rounds.
#
# usage: bench/gui-drop.sh [-r ROUNDS] [-t THREADS] CORPUS
#
# The window starts with the files on its command line ("Open with"), which drops them once it is
# up, and runs with the default settings: a 640x480 page of 2x2 cells, JPEG quality 90, pages
# saved as they fill (the kit's W1). A run is timed from the start of the program to the last
# page file, then the window is closed; its peak memory is read just before. The floor runs as
# the kit's floor.sh W1 THREADS (default: one per core). Build as bench/compare.sh does
# (PIXQUILT_BENCH_BUILD, PIXQUILT_BENCH_KIT). The files are linked into a folder of each run's
# own, since the pages go where the dropped files are.
set -euo pipefail

rounds=3 threads=$(nproc)
while getopts r:t: option; do
  case $option in
    r) rounds=$OPTARG ;;
    t) threads=$OPTARG ;;
    *) sed -n '4p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { sed -n '4p' "$0" >&2; exit 2; }
corpus=$(cd "$1" && pwd)

# shellcheck source=build-tools.sh
. "$(dirname "$0")/build-tools.sh"
export BENCH_BIN=$kit_bin
exe=$build/src/pixquilt

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

mapfile -t files < <(find -L "$corpus" -maxdepth 1 -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' \) | sort)
pages=$(( (${#files[@]} + 3) / 4 ))

# One drop: prints wall seconds and peak resident MB.
gui_run() {
  local run=$work/gui-$1
  mkdir -p "$run/home/Pictures" "$run/config" "$run/files"
  ln -s "${files[@]}" "$run/files/"
  local start started pid done_at peak
  start=$EPOCHREALTIME started=$SECONDS
  HOME=$run/home XDG_CONFIG_HOME=$run/config "$exe" "$run"/files/* >"$run/log" 2>&1 &
  pid=$!
  # Counted with a glob, not find | wc, and waited for with the shell's own read, not sleep: a
  # poll that starts processes would take processor time from the window being timed (a sleep
  # process every 10 ms cost about a tenth of a core).
  local saved=() pause
  [ -p "$work/pause" ] || mkfifo "$work/pause"
  exec {pause}<>"$work/pause"  # holding both ends, a read on it only ever times out
  while shopt -s nullglob; saved=("$run"/files/Quiltra*.jpg "$run"/home/Pictures/Quiltra*.jpg); ((${#saved[@]} < pages)); do
    kill -0 "$pid" 2>/dev/null || { echo "the window ended before the last page" >&2; cat "$run/log" >&2; exit 1; }
    if ((SECONDS - started > 600)); then
      kill "$pid"; echo "no last page after 600 s (a question open?)" >&2; exit 1
    fi
    read -r -t 0.01 -u "$pause" || true
  done
  done_at=$EPOCHREALTIME
  exec {pause}<&-
  peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(echo "$done_at - $start" | bc) $peak"
  rm -rf "$run"
}

floor_run() {
  local out=$work/floor-$1
  mkdir -p "$out"
  /usr/bin/time -f '%e %M' -o "$out.time" "$kit/floor/floor.sh" W1 "$threads" "$corpus" "$out" >/dev/null 2>&1
  awk '{ print $1, int($2 / 1024) }' "$out.time"
  rm -rf "$out" "$out.time"
}

echo "GUI drop of ${#files[@]} files ($pages pages, W1) against the floor at $threads thread(s), $rounds round(s)"
printf '%-6s %10s %8s %10s %8s %8s\n' round 'window s' 'MB' 'floor s' 'MB' 'x floor'
ratios=()
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then read -r gw gm < <(gui_run "$round"); read -r fw fm < <(floor_run "$round")
  else read -r fw fm < <(floor_run "$round"); read -r gw gm < <(gui_run "$round"); fi
  ratio=$(echo "scale=3; $gw / $fw" | bc)
  ratios+=("$ratio")
  printf '%-6s %10.2f %8s %10.2f %8s %8.2f\n' "$round" "$gw" "$gm" "$fw" "$fm" "$ratio"
done
printf 'median x floor: %s\n' "$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
