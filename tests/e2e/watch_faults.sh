#!/usr/bin/env bash
# The fault table: a watch meets a fault (the output disk full or read-only or removed, the folder
# given through a symlink, names that are not UTF-8, a first watch with no settings yet, a PDF
# ended by the window's close or SIGTERM, a PDF stopped right after a full page);
# once the fault is mended and the watch started again, every file is on exactly one page. The
# batch front end unless the row's name starts with window-.
#
#   disk-full     the output folder is a small tmpfs, filled up after page 1: p03 and p04 arrive,
#                 and once the page kept or page 2 cannot be written, the watch stops by itself,
#                 status 2, naming the file in the output folder it could not write and saying why
#                 ("not enough free space"); the journal lists no file that neither a page on disk
#                 nor the kept page shows (the next start would take it as placed, and lose it).
#                 Space freed and started again: every file once.
#   read-only     the same with the output folder made read-only (a read-only bind mount over it:
#                 chmod does not stop root) after page 1: "read-only".
#   out-removed   the output folder is removed after page 1 (p01, p02) with p03 on the page kept:
#                 p04 fills page 2, which cannot be written, so the watch stops, status 2, its
#                 message naming the file in that folder it could not write. Its journal and kept
#                 page went with the folder. The user makes the folder again and starts the same
#                 watch. What a user expects then: not a first start that leaves the files waiting
#                 alone (p03 and p04 were never on a page the user has: they would be lost), and
#                 no page written over. So p03, p04 and p05 (arriving then) are on exactly one
#                 page each in the output folder; p01 and p02, whose page the user removed, on at
#                 most one (placed again, or not).
#   symlink       started on W, stopped with p03 on the page kept; p04 arrives; started again on
#                 L, a symlink to W: the same watch carried on, not a first start: p04 placed
#                 (not left alone) on the page kept.
#   not-utf8      \xff1.jpg placed; then ?1.jpg and \xfe1.jpg arrive while the watch is stopped:
#                 over two starts again each of the three is placed exactly once (a name that is
#                 not UTF-8 is not taken for another, nor for ?1.jpg).
#   pdf-numbers   a PDF watch stopped right after page 2 was full (nothing on the next page): the
#                 next start's pages go on at 3, no page number left out.
#   window-fresh-settings
#                 the window's first watch with no settings folder yet: p01 placed, the window
#                 closed, p02 copied in, the same watch started again: p02 is placed (the journal
#                 of the first watch was kept, so this is no first start).
#   window-pdf-close, window-pdf-term
#                 the window saving a PDF on a 2x1 grid: six photos (three pages) arrive, then the
#                 close box, or SIGTERM: one PDF of the three pages, holding every file the
#                 journal lists.
#
# Usage: watch_faults.sh ROW PIXQUILT TOOLS
#   TOOLS holds make_photos, check_index and close_window. A row that needs a mount the system
#   does not permit is skipped (status 77).
set -euo pipefail
row=$1 pixquilt=$2 tools=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_session.sh"
source "$here/processes.sh"
source "$here/watch_session.sh"
deadline=$((SECONDS + 100))
use_scratch_home

# Mounts of the row's own, undone before the scratch folder goes.
mounts=()
trap 'for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done; cleanup' EXIT
skip() {
  echo "SKIP: $*"
  exit 77
}

photos=$work/photos
mkdir -p "$photos"
"$tools/make_photos" "$photos" 8 200 150 jpg || fail "could not make the photos"
W=$work/watched O=$work/pages
grid=2x1
batch_pages() { batch_watch "$W" "$O" --grid "$grid" --size 64x24 --format "$1" --index; }
run_log() { sed -n "/^--- run $runs\$/,\$p" "$work/pixquilt.log"; }
# The watch stops by itself at a page it cannot write: status 2, saying what and why (the texts
# given, in English).
expect_stopped_by_itself() {
  local text
  wait_for 30 test -s "$work/status" || fail "run $runs: the watch went on after a page could not be written"
  status=$(<"$work/status")
  ((status == 2)) || fail "run $runs: status $status; 2 expected when a page cannot be written"
  for text; do
    run_log | grep -qiF -- "$text" || fail "run $runs: the program did not say \"$text\": $(run_log | tail -n 5)"
  done
}
expect_recorded_only_what_is_shown() {
  python3 "$here/watch_pages.py" recorded --out "$O" --format jpg --state "$kept" --journal "$journal" \
    2>"$work/recorded.err" || fail "run $runs: $(cat "$work/recorded.err")"
}
# Page 1 (p01, p02) saved, then the fault, then p03 and p04 fill page 2, which cannot be written.
fault_after_page_one() {
  batch_pages jpg
  start_watch
  arrive p01.jpg
  arrive p02.jpg
  "$@"
  deliver p03.jpg
  deliver p04.jpg
}
# Started again once the fault is mended: the files whose page was not written are placed, p05
# arrives, and a clean stop.
mended_and_started_again() {
  start_watch
  wait_for 30 recorded_at_least 4 || fail "run $runs: p03 and p04, whose page was not written, were not placed"
  arrive p05.jpg
  stop_watch TERM
  ((status == 0)) || fail "run $runs: status $status after SIGTERM"
}

case $row in
  disk-full)
    mkdir -p "$O"
    mount -t tmpfs -o size=256k tmpfs "$O" 2>/dev/null || skip "mounting a tmpfs is not permitted here"
    mounts+=("$O")
    fill_up() { dd if=/dev/zero of="$O/filler" bs=4k 2>/dev/null || true; }
    fault_after_page_one fill_up
    expect_stopped_by_itself "$O/" "not enough free space"
    expect_recorded_only_what_is_shown
    rm "$O/filler"
    mended_and_started_again
    check_pages jpg --indexed
    ;;
  read-only)
    read_only() {
      mount --bind "$O" "$O" 2>/dev/null || skip "a bind mount is not permitted here"
      mounts+=("$O")
      mount -o remount,bind,ro "$O" 2>/dev/null || skip "a read-only bind mount is not permitted here"
    }
    fault_after_page_one read_only
    expect_stopped_by_itself "$O/" "read-only"
    expect_recorded_only_what_is_shown
    umount "$O"
    mended_and_started_again
    check_pages jpg --indexed
    ;;
  out-removed)
    batch_pages jpg
    start_watch
    for n in 1 2 3; do arrive "p0$n.jpg"; done
    rm -rf "$O"
    deliver p04.jpg
    expect_stopped_by_itself "$O"
    mkdir -p "$O"
    # The files the pages in the output folder and the page kept show, one line a page each is on.
    shown_on_pages() {
      python3 "$here/watch_pages.py" shown --out "$O" --format jpg --state "$kept" >"$work/shown" 2>"$work/shown.err"
    }
    shown_on_pages_all() {
      local name
      program_alive && shown_on_pages || return 1
      for name; do grep -qxF "$name" "$work/shown" || return 1; done
    }
    # What the start finds waiting is placed before p05, which arrives after it.
    start_watch
    deliver p05.jpg
    wait_for 30 shown_on_pages_all p05.jpg || fail "run $runs: p05.jpg was not placed"
    stop_watch TERM
    ((status == 0)) || fail "run $runs: status $status after SIGTERM"
    ! run_log | grep -qi 'left alone' || fail "run $runs took the files that were waiting for ones there before a first start: $(run_log)"
    shown_on_pages || fail "$(cat "$work/shown.err")"
    for name in p03.jpg p04.jpg p05.jpg; do
      (($(grep -cxF "$name" "$work/shown") == 1)) || fail "$name is on $(grep -cxF "$name" "$work/shown") pages: $(xargs <"$work/shown")"
    done
    for name in p01.jpg p02.jpg; do
      (($(grep -cxF "$name" "$work/shown") <= 1)) || fail "$name is on more than one page: $(xargs <"$work/shown")"
    done
    ;;
  symlink)
    batch_pages jpg
    start_watch
    for n in 1 2 3; do arrive "p0$n.jpg"; done
    stop_watch TERM
    ((status == 0)) || fail "run 1: status $status after SIGTERM"
    ln -s "$W" "$work/link"
    deliver p04.jpg
    start_watch "$work/link"
    wait_for 30 recorded_at_least 4 || fail "run 2, on $work/link: p04, arrived while stopped, was not placed"
    ! run_log | grep -qi 'left alone' || fail "run 2, on the symlink, was taken for a first start: $(run_log)"
    arrive p05.jpg
    stop_watch TERM
    check_pages jpg --indexed
    ;;
  not-utf8)
    batch_pages jpg
    start_watch
    arrive $'\xff1.jpg'
    stop_watch TERM
    deliver '?1.jpg'
    deliver $'\xfe1.jpg'
    start_watch
    wait_for 30 recorded_at_least 3 || fail "run 2: ?1.jpg and \\xfe1.jpg, arrived while stopped, were not both placed"
    stop_watch TERM
    # Started again, nothing new: a name taken for another would be placed now, before p04.
    start_watch
    arrive p04.jpg
    stop_watch TERM
    check_pages jpg --indexed
    ;;
  pdf-numbers)
    batch_pages pdf
    start_watch
    for n in 1 2 3 4; do arrive "p0$n.jpg"; done
    stop_watch TERM
    [ -s "$O/Quiltra001-002.pdf" ] || fail "the PDF of pages 1 and 2 was not written at SIGTERM: $(ls "$O")"
    start_watch
    arrive p05.jpg
    arrive p06.jpg
    stop_watch TERM
    [ -s "$O/Quiltra003-003.pdf" ] || fail "the next start's page is not page 3: $(ls "$O" | xargs)"
    check_pages pdf --indexed
    ;;
  window-fresh-settings)
    start_display
    grid=2x2
    window_watch "$W"
    [ ! -e "$XDG_CONFIG_HOME/Pixquilt" ] || fail "the settings folder is there before the first start"
    kept_shows() { program_alive && grep -qF "$1" "$kept" 2>/dev/null; }
    start_watch
    deliver p01.jpg
    wait_for 30 kept_shows p01.jpg || fail "run 1: p01.jpg was not placed"
    stop_watch close
    ((status == 0)) || fail "run 1: status $status after the close box"
    deliver p02.jpg
    start_watch
    wait_for 30 kept_shows p02.jpg || fail "run 2: p02.jpg, arrived while the window was closed, was not placed"
    stop_watch close
    check_pages jpg
    ;;
  window-pdf-close | window-pdf-term)
    start_display
    window_watch "$W" Yoko=1 Tate=2 SizeX=64 SizeY=24 ThWidth=32 ThHeight=24 SaveFormat=pdf Index=1
    start_watch
    for n in 1 2 3 4 5 6; do arrive "p0$n.jpg"; done
    stop_watch "$([ "$row" = window-pdf-close ] && echo close || echo TERM)"
    ((status == 0)) || fail "status $status after the stop"
    [ -s "$W/Quiltra001-003.pdf" ] || fail "no PDF of the three pages: $(ls "$W" | xargs)"
    check_pages pdf --indexed
    ;;
  *) echo "unknown row: $row" >&2; exit 2 ;;
esac
no_sanitizer_reports
echo "$row: every file on exactly one page"
