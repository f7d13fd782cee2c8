#!/usr/bin/env bash
# The window watching a folder is ended by SIGTERM, as a service manager or the end of the session
# ends it, while its page is partly filled (a photo and a clip); a clip and a photo arrive while it
# is stopped; started again on the same folder, it takes up the page it kept and places the files
# that arrived meanwhile first, oldest first. The page index (switched on in the settings) tells
# which file went into which cell, and check_index compares each cell's pixels with its file (a
# clip's with a frame of it).
#
# Usage: watch_restart_window.sh PIXQUILT TOOLS
#   TOOLS holds make_photos, make_clips and check_index.
set -euo pipefail
pixquilt=$1 tools=$2

source "$(dirname "$0")/e2e_session.sh"
source "$(dirname "$0")/processes.sh"
command -v python3 >/dev/null || { echo "missing tool: python3" >&2; exit 1; }

use_scratch_home
# A small page, 2x2 cells of 32x24, and the page index on.
mkdir -p "$XDG_CONFIG_HOME/Pixquilt" "$work/made" "$work/watched"
printf '[Settings]\nIndex=1\nSizeX=64\nSizeY=48\nYoko=2\nTate=2\nThWidth=32\nThHeight=24\n' \
  >"$XDG_CONFIG_HOME/Pixquilt/Pixquilt.ini"
kept=$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json
watched=$work/watched
"$tools/make_photos" "$work/made" 4 200 150 jpg || fail "could not make the photos"
for suffix in mp4 mkv; do
  "$tools/make_clips" "$work/made" 1 64 48 $suffix || fail "could not make the $suffix clip"
done
start_display

alive() { running "$program" || fail "the program ended by itself"; }
start_program() {
  "$pixquilt" --watch "$watched" >>"$work/pixquilt.log" 2>&1 &
  program=$!
  pids+=("$program")
  wait_for 30 has_window '^Pixquilt$' || fail "the program's window did not appear"
  watching() { alive && holds_inotify_watch "$program"; }
  wait_for 15 watching || fail "the program did not start watching $watched"
}
stop_program() {
  kill -TERM "$program"
  wait_for 30 ended "$program" || fail "the program did not end after SIGTERM"
  local status=0
  wait "$program" || status=$?
  ((status == 0)) || fail "the program ended with status $status after SIGTERM"
}
# The files of the kept page's cells, cell by cell.
kept_cells() {
  python3 - "$kept" <<'PY'
import json, os, sys
cells = json.load(open(sys.argv[1], encoding="utf-8"))["cells"]
print(" ".join(os.path.basename(c["file"]) for c in sorted(cells, key=lambda c: c["cell"])))
PY
}
kept_holds() { alive; [ -s "$kept" ] && [ "$(kept_cells 2>/dev/null)" = "$1" ]; }
page_saved() { alive; [ -s "$watched/Quiltra001.jpg.json" ]; }

start_program
cp "$work/made/photo001.jpg" "$watched/first.jpg"
cp "$work/made/clip001.mp4" "$watched/second.mp4"
# The page is kept after every file, so it holds both once the second is placed.
wait_for 30 kept_holds "first.jpg second.mp4" || fail "the page being built does not hold the photo and the clip"
stop_program
[ "$(kept_cells)" = "first.jpg second.mp4" ] ||
  fail "the page kept at SIGTERM holds $(kept_cells); expected first.jpg second.mp4: $(cat "$kept")"

# Arrived while the program was stopped; the later name the older, so the order taken is told
# apart from the order of the names.
cp "$work/made/clip001.mkv" "$watched/while-stopped-b.mkv"
touch -d '10 seconds ago' "$watched/while-stopped-b.mkv"
cp "$work/made/photo004.jpg" "$watched/while-stopped-a.jpg"

start_program
wait_for 30 page_saved || fail "the page was not saved once the photos that arrived meanwhile filled it"
stop_program
"$tools/check_index" "$watched/Quiltra001.jpg" >"$work/cells" 2>"$work/check.log" ||
  fail "the page does not show its files whole: $(cat "$work/check.log")"
[ "$(cut -d' ' -f2- "$work/cells")" = "first.jpg second.mp4 while-stopped-b.mkv while-stopped-a.jpg" ] ||
  fail "the page holds $(cut -d' ' -f2- "$work/cells"); expected the two kept, then the two that arrived meanwhile, oldest first"
[ "$(cd "$watched" && ls Quiltra* | xargs)" = "Quiltra001.jpg Quiltra001.jpg.json" ] ||
  fail "other pages were saved: $(cd "$watched" && ls Quiltra* | xargs)"
! grep -E 'ERROR: AddressSanitizer|runtime error:' "$work/pixquilt.log" || fail "sanitizer reports in the program's output"
echo "a photo and a clip kept at SIGTERM, a clip and a photo arriving while stopped: one page, in that order, oldest first"
