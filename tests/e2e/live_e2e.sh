#!/usr/bin/env bash
# End-to-end runs of the window under Xvfb for the watched folder and the page kept between
# starts. The page index (switched on in the settings) tells which file went into which cell,
# and check_index compares each cell's pixels with its file.
#
# Usage: live_e2e.sh CASE PIXQUILT TOOLS
#   TOOLS holds make_photos, check_index and close_window.
#   watch    the window watches a folder while 30 photos arrive: copied, moved in, linked, and
#            some written slowly in small pieces with a pause longer than the stability time;
#            seven full pages follow, each cell the whole of its photo, in arrival order
#   restart  7 photos given on the command line (page 1 saved, 3 cells of page 2 filled), the
#            window closed and started again: it holds page 2 with those 3 photos again
set -euo pipefail
case_name=$1 pixquilt=$2 tools=$3
source "$(dirname "$0")/processes.sh"

for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see deps/debian-packages.txt)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
deadline=$((SECONDS + 100))

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }; done
  exit 1
}

# Waits until a command succeeds, for at most the given seconds and never past the deadline.
wait_for() {
  local until=$((SECONDS + $1))
  shift
  ((until > deadline)) && until=$deadline
  while ! "$@"; do
    ((SECONDS >= until)) && return 1
    sleep 0.1
  done
}

# Settings in the scratch folder, with the page index on.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Pixquilt" "$XDG_RUNTIME_DIR" "$work/made" "$work/photos"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nIndex=1\n' >"$XDG_CONFIG_HOME/Pixquilt/Pixquilt.ini"
"$tools/make_photos" "$work/made" 8 640 480 jpg || fail "could not make the photos"
made=("$work"/made/*)

# -noreset: the program is started several times, and a server that resets when its last client
# leaves refuses the next one for a moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 15 test -s "$work/display" || fail "Xvfb did not start"
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_of "$1")" ]; }
start_program() {
  "$pixquilt" "$@" >>"$work/pixquilt.log" 2>&1 &
  program=$!
  pids+=("$program")
  wait_for 30 has_window '^Pixquilt$' || fail "the program's window did not appear"
  main_window=$(window_of '^Pixquilt$')
}
close_program() {
  "$tools/close_window" "$main_window" || fail "could not send the window its close request"
  wait_for 30 ended "$program" || fail "the program did not end after its window was closed"
  local status=0
  wait "$program" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
}
# A page counts once its record is written too: the record follows the page.
pages() { find "$1" -maxdepth 1 -name 'Quiltra*.jpg.json' -printf '%f\n' | sed 's/\.json$//' | LC_ALL=C sort; }
page_count() { pages "$1" | wc -l; }
at_least_pages() { running "$program" || fail "the program ended"; (($(page_count "$1") >= $2)); }

case $case_name in
  watch)
    incoming=$work/incoming
    mkdir -p "$incoming" "$work/staging"
    cp "${made[0]}" "$incoming/there-before.jpg"
    start_program --watch "$incoming"
    wait_for 15 holds_inotify_watch "$program" || fail "the program did not start watching $incoming"
    expected=() linked=()
    for ((i = 1; i <= 30; i++)); do
      name=$(printf 'arrived%02d.jpg' "$i") source=${made[i % ${#made[@]}]}
      case $((i % 5)) in
        0) # small pieces, and a pause past the stability time halfway
          python3 - "$source" "$incoming/$name" <<'PY'
import sys, time
data = open(sys.argv[1], 'rb').read()
with open(sys.argv[2], 'wb', buffering=0) as out:
    for at in range(0, len(data), 4096):
        out.write(data[at:at + 4096])
        time.sleep(1.5 if at == 4096 * 4 else 0.005)
PY
          ;;
        1) cp "$source" "$work/staging/$name" && mv "$work/staging/$name" "$incoming/$name" ;;
        2) ln "$source" "$incoming/$name" && linked+=("$name") ;;
        *) cp "$source" "$incoming/$name" ;;
      esac
      expected+=("$name")
    done
    wait_for 60 at_least_pages "$incoming" 7 || fail "only $(page_count "$incoming") of 7 pages were saved"
    mapfile -t saved < <(pages "$incoming" | sed "s|^|$incoming/|")
    "$tools/check_index" "${saved[@]}" >"$work/cells" 2>"$work/check.log" ||
      fail "a page does not show its files whole: $(cat "$work/check.log")"
    # A hard link is nobody's write: it is taken once it has stayed the same a while, so it may
    # come after files that arrived later. Every other file keeps its order of arrival.
    placed=$(cut -d' ' -f2- "$work/cells" | tr ' ' '\n')
    [ "$(sort <<<"$placed" | uniq | wc -l)" -eq 28 ] || fail "28 distinct files expected in the cells: $placed"
    ! grep -q there-before <<<"$placed" || fail "a file there before the watch was placed"
    in_order() { grep -vxF -f <(printf '%s\n' "${linked[@]}") | xargs; }
    placed_in_order=$(in_order <<<"$placed")
    expected_in_order=$(printf '%s\n' "${expected[@]}" | in_order | cut -d' ' -f1-"$(wc -w <<<"$placed_in_order")")
    [ "$placed_in_order" = "$expected_in_order" ] || fail "cells in another order than arrival: $(xargs <<<"$placed")"
    [ "$(page_count "$incoming")" -eq 7 ] || fail "expected 7 pages: $(pages "$incoming" | xargs)"
    close_program
    echo "30 photos arrived in the watched folder: 7 pages, every cell whole and in arrival order"
    ;;
  restart)
    photos=()
    for ((i = 1; i <= 7; i++)); do
      cp "${made[i % ${#made[@]}]}" "$work/photos/$(printf 'photo%02d.jpg' "$i")"
      photos+=("$work/photos/$(printf 'photo%02d.jpg' "$i")")
    done
    start_program "${photos[@]}"
    wait_for 60 at_least_pages "$work/photos" 1 || fail "page 1 was not saved"
    # The drop asks whether to save the three left over: No keeps them on the canvas.
    wait_for 30 has_window '^画像の保存$' || fail "the question about the partly filled page did not come"
    xdotool windowfocus "$(window_of '^画像の保存$')" key Escape
    no_question() { ! has_window '^画像の保存$'; }
    wait_for 10 no_question || fail "the question stayed open"
    close_program
    [ -s "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json" ] || fail "no page was kept at close"

    cp "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json" "$work/kept.json"
    grep -q '"page": 2' "$work/kept.json" || fail "the kept page is not page 2: $(cat "$work/kept.json")"
    for photo in photo05 photo06 photo07; do
      grep -q "$photo.jpg" "$work/kept.json" || fail "$photo is not in the kept page: $(cat "$work/kept.json")"
    done
    # Started again and closed at once, the window keeps the page it rebuilt: the same cells,
    # the same page number; rebuilding a cell needs its picture read again.
    start_program
    close_program
    cmp -s "$work/kept.json" "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json" ||
      fail "the page after a restart is not the page kept: $(cat "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json")"
    # Carried on: one more photo fills the rebuilt page's last cell, and the page saved then shows
    # the three rebuilt pictures and the new one, each whole in its own cell.
    cp "${made[0]}" "$work/photos/photo08.jpg"
    start_program "$work/photos/photo08.jpg"
    wait_for 60 at_least_pages "$work/photos" 2 || fail "the rebuilt page was not saved when its last cell was filled"
    close_program
    "$tools/check_index" "$work/photos/$(pages "$work/photos" | tail -n1)" >"$work/cells" 2>"$work/check.log" ||
      fail "the rebuilt page does not show its files: $(cat "$work/check.log")"
    [ "$(cut -d' ' -f2- "$work/cells")" = "photo05.jpg photo06.jpg photo07.jpg photo08.jpg" ] ||
      fail "the rebuilt page holds other cells: $(cat "$work/cells")"
    [ ! -e "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json" ] || fail "a page was kept after the last one was saved"

    cp "$work/kept.json" "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json"
    rm "$work/photos/photo06.jpg"
    start_program
    close_program
    ! grep -q photo06 "$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json" || fail "a missing photo was kept as placed"
    echo "3 of 4 cells kept across restarts on page 2 and carried on into a whole page; a missing photo leaves its cell empty"
    ;;
  *) echo "unknown case: $case_name" >&2; exit 2 ;;
esac
grep -E 'ERROR: AddressSanitizer|runtime error:' "$work/pixquilt.log" && fail "sanitizer reports in the program's output"
exit 0
