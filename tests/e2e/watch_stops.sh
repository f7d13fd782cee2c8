#!/usr/bin/env bash
# The stop table of one front end: a watch saving JPEG pages or a PDF, with the page index on or
# off, stopped in each way a user or a system stops it and started again, checked by
# watch_stop_row.sh (which says what each row expects). Each row runs in a process of its own,
# so one that fails leaves the others to run; the window's rows share one display. Prints a line
# a row and fails when any row failed, with that row's output.
#
#            batch                     window
#   stops    int  (SIGINT)             cancel (CANCEL, then the close box)
#            term (SIGTERM)            close  (the close box)
#            kill (SIGKILL, restart)   kill   (SIGKILL, restart)
#   rows     FRONT-{jpg,pdf}-STOP-{index,noindex}
#
# Usage: watch_stops.sh batch|window PIXQUILT TOOLS [ROW...]
#   TOOLS holds make_photos, check_index and close_window; ROW picks rows (all by default).
set -euo pipefail
front=$1 pixquilt=$2 tools=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_session.sh"
deadline=$((SECONDS + 30))
use_scratch_home

case $front in
  batch) stops=(int term kill) ;;
  window) stops=(cancel close kill) ;;
  *) echo "unknown front end: $front" >&2; exit 2 ;;
esac
rows=("$@")
if ((${#rows[@]} == 0)); then
  for format in jpg pdf; do
    for stop in "${stops[@]}"; do
      for index in index noindex; do rows+=("$front-$format-$stop-$index"); done
    done
  done
fi

photos=$work/photos
mkdir -p "$photos"
"$tools/make_photos" "$photos" 7 200 150 jpg || fail "could not make the photos"
[ "$front" = batch ] || start_display

failed=()
for row in "${rows[@]}"; do
  began=$SECONDS
  if "$here/watch_stop_row.sh" "$row" "$pixquilt" "$tools" "$photos" >"$work/$row.log" 2>&1; then
    echo "pass  $row  $((SECONDS - began)) s"
  else
    echo "FAIL  $row  $((SECONDS - began)) s: $(grep -m1 '^FAIL: ' "$work/$row.log" | cut -c7-)"
    failed+=("$row")
  fi
done
for row in "${failed[@]}"; do
  echo "=== $row" >&2
  cat "$work/$row.log" >&2
done
echo "${#rows[@]} rows in $SECONDS s, ${#failed[@]} failed${failed[*]:+: ${failed[*]}}"
((${#failed[@]} == 0))
