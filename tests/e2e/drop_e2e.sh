#!/usr/bin/env bash
# Drops photos from another process onto the running program under Xvfb and checks the pages it
# saves. A small Qt drag source stands in for the file manager; xdotool drives the mouse. The
# photos are made at test time, so a fresh clone runs this too.
#
# Usage: drop_e2e.sh CASE PIXQUILT TOOLS [FOLDER]
#   TOOLS holds the helper programs built beside this script: drag_source, make_photos,
#   make_clips, check_index and close_window.
#   full    40 photos on the default 2x2 grid: ten 640x480 JPEG pages beside the photos
#   mixed   6 photos and 6 short clips (MP4, MOV, Matroska) in turn, the page index on: three
#           pages, every file in its own cell in the order dropped, each clip's cell a frame of it
#           with the film strip's mark
#   cancel  400 photos, CANCEL clicked once the first page is saved: the drop stops early
#   close   24 large PNGs (3000x2000), the window closed once the first page is saved: the
#           program ends before the drop would have, and every page it saved is whole
#   time    every picture in FOLDER dropped at once (run by hand on a release build): prints how
#           long the full pages took
set -euo pipefail
case_name=$1 pixquilt=$2 tools=$3 folder=${4:-}
drag_source=$tools/drag_source

source "$(dirname "$0")/e2e_session.sh"

made=$work/made
# Distinct photos made here, repeated under distinct names as many as the case drops.
make_photos() {
  mkdir -p "$made"
  "$tools/make_photos" "$made" "$@" || { echo "could not make the photos" >&2; exit 1; }
  sources=("$made"/*)
}
case $case_name in
  full | cancel)
    make_photos 8 1600 1200 jpg
    photo_count=$([ "$case_name" = full ] && echo 40 || echo 400)
    seconds_allowed=100  # ends before CTest's timeout, so the cleanup below always runs
    ;;
  mixed)
    make_photos 3 1600 1200 jpg
    for suffix in mp4 mov mkv; do
      "$tools/make_clips" "$made" 2 320 240 $suffix || fail "could not make the $suffix clips"
    done
    # A photo, then a clip, in turn, so that every page holds both.
    clips=("$made"/clip*) photos_made=("$made"/photo*)
    sources=()
    for ((i = 0; i < ${#clips[@]}; i++)); do sources+=("${photos_made[i % ${#photos_made[@]}]}" "${clips[i]}"); done
    photo_count=${#sources[@]}
    seconds_allowed=100
    ;;
  close)
    make_photos 3 3000 2000 png
    photo_count=24
    seconds_allowed=100
    ;;
  time)
    sources=()
    for source in "$folder"/*; do
      [[ ${source,,} =~ \.(jpe?g|png)$ ]] && sources+=("$source")
    done
    ((${#sources[@]} > 0)) || { echo "no pictures in $folder" >&2; exit 2; }
    photo_count=${#sources[@]}
    seconds_allowed=900
    ;;
  *) echo "unknown case: $case_name" >&2; exit 2 ;;
esac

started=$SECONDS
deadline=$((SECONDS + seconds_allowed))
use_scratch_home
mkdir -p "$work/photos"
if [ "$case_name" = mixed ]; then
  # The page index tells which file went into which cell.
  mkdir -p "$XDG_CONFIG_HOME/Pixquilt"
  printf '[Settings]\nIndex=1\n' >"$XDG_CONFIG_HOME/Pixquilt/Pixquilt.ini"
fi

# The pictures, repeated under distinct names as many as the case drops; the pages are saved
# beside them, so they are linked or copied into the scratch folder.
photos=()
for ((i = 0; i < photo_count; i++)); do
  source=${sources[i % ${#sources[@]}]}
  photo=$work/photos/$(printf '%03d' $((i + 1)))-$(basename "$source")
  ln "$source" "$photo" 2>/dev/null || cp "$source" "$photo"
  photos+=("$photo")
done

start_display

"$pixquilt" >"$work/pixquilt.log" 2>&1 &
pixquilt_pid=$!
pids+=("$pixquilt_pid")
"$drag_source" "${photos[@]}" >"$work/source.log" 2>&1 &
pids+=($!)

wait_for 30 has_window '^Pixquilt$' || fail "the program's window did not appear"
wait_for 15 has_window '^e2e drag source$' || fail "the drag source's window did not appear"
main_window=$(window_of '^Pixquilt$')
source_window=$(window_of '^e2e drag source$')

# No window manager runs, so windows stay where they are put and have no frame.
main_x=400 main_y=100
xdotool windowmove "$main_window" $main_x $main_y
xdotool windowmove "$source_window" 20 600
wait_for 5 window_at "$main_window" $main_x $main_y || fail "the program's window could not be placed"
wait_for 5 window_at "$source_window" 20 600 || fail "the drag source's window could not be placed"

# The designed client area, under the menu bar.
client_x=$main_x client_y=$((main_y + $(client_offset "$main_window")))
# Inside the image control: the 4:3 canvas centred in the drop area's frame.
drop_x=$((client_x + 150)) drop_y=$((client_y + 110))
source_x=100 source_y=660

pages() { find "$work/photos" -maxdepth 1 -name 'Quiltra*.jpg' -printf '%f\n' | LC_ALL=C sort; }
page_count() { pages | wc -l; }
outcomes() { grep -c -E '^drag-(taken|refused)$' "$work/source.log" || true; }
drag_ended() { (($(outcomes) > $1)); }
no_drag_running() { (($(grep -c -x 'drag-started' "$work/source.log" || true) == $(outcomes))); }
program_alive() { kill -0 "$pixquilt_pid" 2>/dev/null || fail "the program ended during the drop"; }

# Press on the source, move past the drag distance, then travel in several steps: XDND needs
# motion over the target for its enter and position messages before the release. The pauses
# between the mouse moves are part of the gesture, not waits for a result: XDND needs its motion
# events spread in time, as a hand spreads them, or the drag never enters the target. The only
# result, the drag's outcome, is waited for.
drag_once() {
  local before steps=10 step
  before=$(outcomes)
  xdotool mousemove $source_x $source_y
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove $((source_x + 6)) $((source_y - 6))
  sleep 0.1
  xdotool mousemove $((source_x + 20)) $((source_y - 20))
  sleep 0.3
  for ((step = 1; step <= steps; step++)); do
    xdotool mousemove $((source_x + (drop_x - source_x) * step / steps)) \
      $((source_y + (drop_y - source_y) * step / steps))
    sleep 0.1
  done
  xdotool mousemove $((drop_x + 2)) $((drop_y + 2))
  sleep 0.3
  xdotool mousemove $drop_x $drop_y
  sleep 0.3
  xdotool mouseup 1
  wait_for 5 drag_ended "$before" || true
  tail -n1 "$work/source.log" | grep -qx 'drag-taken'
}

# XDND under a bare X server is timing-sensitive: a gesture that started no drag, or whose
# drop got lost, is tried again, but never after pages appeared (that would drop twice).
taken=false
for attempt in 1 2 3; do
  if drag_once; then taken=true; break; fi
  (($(page_count) > 0)) && break
  echo "drag attempt $attempt was not taken; trying again"
  xdotool key Escape
  wait_for 5 no_drag_running || true
done
$taken || fail "no drag reached the program after 3 attempts"
dropped_at=$(date +%s.%N)
# The program's processor time so far, in seconds: on a shared machine it tells more than the
# wall clock does.
cpu_seconds() { awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) / tick }' "/proc/$pixquilt_pid/stat"; }
cpu_at_drop=$(cpu_seconds)

expect_valid_pages() {
  local page description expected=1
  for page in $(pages); do
    [ "$page" = "$(printf 'Quiltra%03d.jpg' $expected)" ] || fail "pages are not numbered 1..n: $(pages | tr '\n' ' ')"
    description=$(file -b "$work/photos/$page")
    [[ $description == "JPEG image data"*", 640x480, "* ]] || fail "$page is not a 640x480 JPEG: $description"
    expected=$((expected + 1))
  done
  # The first page goes to the dropped files' folder too, not to the start folder.
  [ -z "$(find "$HOME" -name 'Quiltra*')" ] || fail "pages were saved outside the photos' folder"
}

page_at_least() { program_alive; (($(page_count) >= $1)); }

case $case_name in
  full)
    wait_for 90 page_at_least 10 || fail "only $(page_count) of 10 pages were saved"
    elapsed=$(awk -v a="$dropped_at" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
    # A stray eleventh page is given a second to show up.
    page_beyond() { (($(page_count) > $1)); }
    ! wait_for 1 page_beyond 10 || fail "an eleventh page was saved: $(pages | tr '\n' ' ')"
    program_alive
    [ "$(page_count)" -eq 10 ] || fail "expected 10 pages, found $(page_count)"
    expect_valid_pages
    printf 'dropped %d photos: 10 pages saved in %.1f s\n' $photo_count "$elapsed"
    ;;
  mixed)
    wait_for 90 page_at_least 3 || fail "only $(page_count) of 3 pages were saved"
    page_beyond() { (($(page_count) > $1)); }
    ! wait_for 1 page_beyond 3 || fail "a fourth page was saved: $(pages | tr '\n' ' ')"
    program_alive
    expect_valid_pages
    "$tools/check_index" $(pages | sed "s|^|$work/photos/|") >"$work/cells" 2>"$work/check.log" ||
      fail "a cell does not show its file: $(cat "$work/check.log")"
    [ "$(cut -d' ' -f2- "$work/cells" | xargs)" = "$(printf '%s\n' "${photos[@]##*/}" | xargs)" ] ||
      fail "the pages hold $(cut -d' ' -f2- "$work/cells" | xargs); expected every file once, in order: ${photos[*]##*/}"
    echo "dropped 6 photos and 6 clips: 3 pages, one cell each, every clip's frame with its mark"
    ;;
  time)
    full_pages=$((photo_count / 4))
    wait_for $seconds_allowed page_at_least $full_pages || fail "only $(page_count) of $full_pages pages were saved"
    elapsed=$(awk -v a="$dropped_at" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
    cpu=$(awk -v a="$cpu_at_drop" -v b="$(cpu_seconds)" 'BEGIN { print b - a }')
    expect_valid_pages
    printf 'dropped %d pictures: %d pages saved in %.1f s (program busy %.1f s of processor time)\n' \
      $photo_count $full_pages "$elapsed" "$cpu"
    ;;
  close)
    wait_for 90 page_at_least 1 || fail "no page was saved"
    "$tools/close_window" "$main_window" || fail "could not send the window its close request"
    closed_at=$SECONDS
    ended() { [ ! -e "/proc/$pixquilt_pid" ] || [ "$(awk '{ print $3 }' "/proc/$pixquilt_pid/stat" 2>/dev/null)" = Z ]; }
    # The close is taken at the drop's next file, after the picture then decoding is done: how
    # long that takes depends on the machine, so no time is set here. A close left waiting until
    # the drop had ended would show as all the pages saved, below.
    wait_for 90 ended || fail "the program was still running $((SECONDS - closed_at)) s after its window was closed"
    status=0
    wait "$pixquilt_pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
    final=$(page_count)
    ((final < photo_count / 4)) || fail "the close did not stop the drop: $final pages"
    expect_valid_pages
    # Nothing else was left beside the photos: no part-written page under another name.
    strays=$(find "$work/photos" -maxdepth 1 -type f ! -name '[0-9][0-9][0-9]-photo*' ! -name 'Quiltra*.jpg' -printf '%f ')
    [ -z "$strays" ] || fail "files left beside the photos: $strays"
    grep -rqs '^ThWidth=' "$XDG_CONFIG_HOME" || fail "the settings were not stored"
    echo "dropped $photo_count pictures, window closed after page 1: ended within $((SECONDS - closed_at)) s, $final pages saved"
    ;;
  cancel)
    wait_for 90 page_at_least 1 || fail "no page was saved"
    press_cancel "$main_window"
    clicked_pages=$(page_count)
    # The drop stops at its next file; the page then in progress may be offered for saving.
    last=-1 still=0
    settled() {
      program_alive
      local dialog now
      dialog=$(window_of '^画像の保存$')
      if [ -n "$dialog" ]; then
        xdotool windowfocus "$dialog"
        xdotool key Escape  # No: keep the part page unsaved
        still=0
      fi
      now=$(page_count)
      if [ "$now" -eq "$last" ]; then still=$((still + 1)); else still=0 last=$now; fi
      ((still >= 20))  # two seconds without a new page
    }
    wait_for 30 settled || fail "pages kept coming after CANCEL"
    program_alive
    final=$(page_count)
    ((final < photo_count / 4)) || fail "CANCEL did not stop the drop: $final pages"
    ((final <= clicked_pages + 1)) || fail "CANCEL was taken late: $clicked_pages pages at the click, $final at the end"
    expect_valid_pages
    echo "dropped $photo_count photos, CANCEL after page $clicked_pages: $final pages saved"
    ;;
esac
grep -E 'ERROR: AddressSanitizer|runtime error:' "$work/pixquilt.log" && fail "sanitizer reports in the program's output"
echo "e2e $case_name passed in $((SECONDS - started)) s"
