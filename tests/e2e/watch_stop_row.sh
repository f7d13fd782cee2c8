#!/usr/bin/env bash
# One row of the stop table (watch_stops.sh runs them): a watch of one front end, saving pages in
# one format with the page index on or off, stopped in one way while its page is partly filled,
# and started again on the same folder. At the end every file is on exactly one page.
#
#   run 1   five photos arrive one by one on a 2x1 grid of tiny cells, each waited for until the
#           journal lists it: pages 1 and 2 are full, the fifth photo waits on page 3. Then the
#           stop of the row:
#             int, term (batch)   SIGINT, SIGTERM: status 0
#             cancel (window)     CANCEL: the watch stops, the window stays; then its close box
#             close (window)      the close box: status 0
#             kill                SIGKILL: nothing is written at the stop
#           A normal stop writes the PDF of the pages so far at once; after SIGKILL the full
#           pages were spooled beside the output, and the next start carries on with them.
#   between a sixth photo arrives while the watch is stopped.
#   run 2   started on the same folder: the sixth photo is placed first, on the page kept; a
#           seventh arrives; a clean stop (SIGTERM, the close box) flushes the page kept.
# Then, from the pages on disk (JPEG pages, or PDFs taken apart page by page) and the page kept:
# the pages hold p01..p07 in order (the batch's PDF ends its page at a normal stop, so the next
# start begins a new one), numbered from 1 without a gap; the journal lists exactly the seven;
# every cell shows its photo (check_index, against the page index records when the index is on,
# else against the cells the order of arrival gives). A PDF holds as many pages as its name
# says: one PDF a run, or, after SIGKILL, one PDF for the run killed and the run after it; no
# spooled page is left behind.
#
# Usage: watch_stop_row.sh FRONT-FORMAT-STOP-INDEX PIXQUILT TOOLS PHOTOS
#   FRONT batch|window, FORMAT jpg|pdf, STOP as above, INDEX index|noindex; TOOLS holds
#   check_index and close_window; PHOTOS the photos to copy in. A window row needs the display
#   watch_stops.sh exported.
set -euo pipefail
row=$1 pixquilt=$2 tools=$3 photos=$4
[[ $row =~ ^(batch-(jpg|pdf)-(int|term|kill)|window-(jpg|pdf)-(cancel|close|kill))-(index|noindex)$ ]] ||
  { echo "unknown row: $row" >&2; exit 2; }
IFS=- read -r front format stop index <<<"$row"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_session.sh"
source "$here/processes.sh"
source "$here/watch_session.sh"
deadline=$((SECONDS + 90))
use_scratch_home

grid=2x1
if [ "$front" = batch ]; then
  flags=(--grid "$grid" --size 64x24 --format "$format")
  [ "$index" = noindex ] || flags+=(--index)
  batch_watch "$work/watched" "$work/pages" "${flags[@]}"
  clean_stop=TERM
else
  # Tate counts the columns, Yoko the rows.
  settings=(Yoko=1 Tate=2 SizeX=64 SizeY=24 ThWidth=32 ThHeight=24)
  [ "$index" = noindex ] || settings+=(Index=1)
  [ "$format" = jpg ] || settings+=(SaveFormat=pdf)
  window_watch "$work/watched" "${settings[@]}"
  clean_stop=close
fi
pdfs() { find "$pages" -maxdepth 1 -name 'Quiltra*.pdf' -printf '%f\n' | LC_ALL=C sort | xargs; }

start_watch
for n in 1 2 3 4 5; do arrive "p0$n.jpg"; done
case $stop in
  int | term)
    stop_watch "${stop^^}"
    ((status == 0)) || fail "status $status after SIG${stop^^} with nothing waiting"
    ;;
  cancel)
    cancel_watch
    if [ "$format" = pdf ]; then
      wait_for 10 test -s "$pages/Quiltra001-002.pdf" || fail "CANCEL did not write the PDF of the full pages: $(pdfs)"
    fi
    stop_watch close
    ((status == 0)) || fail "status $status after CANCEL and the close box"
    ;;
  close)
    stop_watch close
    ((status == 0)) || fail "status $status after the close box"
    ;;
  kill)
    stop_watch KILL
    ((status == 128 + 9)) || fail "status $status after SIGKILL"
    ;;
esac
# The batch's PDF holds the partly filled page, written at the stop: the next start begins a page.
if [ "$front-$format" = batch-pdf ] && [ "$stop" != kill ]; then page_break; fi
deliver p06.jpg

start_watch
wait_for 30 recorded_at_least 6 || fail "run 2: p06.jpg, arrived while the watch was stopped, was not placed"
arrive p07.jpg
stop_watch "$clean_stop"
((status == 0)) || fail "run 2: status $status after the clean stop"

indexed=()
[ "$index" = noindex ] || indexed=(--indexed)
check_pages "$format" "${indexed[@]}"
if [ "$format" = pdf ]; then
  want=$([ "$stop" = kill ] && echo 1 || echo 2)
  (($(pdfs | wc -w) == want)) || fail "$want PDFs expected, one a run and one for a run killed and the next: $(pdfs)"
  spooled=$(find "$work" -path '*pdf-pages*' -type f -printf '%P ')
  [ -z "$spooled" ] || fail "spooled pages left behind after the PDF was written: $spooled"
fi
no_sanitizer_reports
echo "$row: 7 photos over 2 runs, every one on one page"
