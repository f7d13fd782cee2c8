# Sourced by the watch tables after e2e_session.sh and processes.sh: a watch of either front end
# started and stopped in every way, photos arriving one at a time, each waited for until the
# watch has dealt with it, and at the end the pages checked against the files that arrived.
# The caller sets $pixquilt, $tools, $photos (made photos to copy in) and $grid (CxR), then
# calls batch_watch or window_watch.

for tool in python3 pdfinfo pdfimages; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see deps/debian-packages.txt)" >&2; exit 1; }
done
watch_session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The watch without a window: its pages, kept page and journal in the pages folder.
batch_watch() {
  front=batch watched=$1 pages=$2
  shift 2
  batch_flags=("$@")
  kept=$pages/.Quiltra.watch-page.json journal=$pages/.Quiltra.watch-journal
  mkdir -p "$watched" "$pages"
}
# The window's watch, with the settings given (KEY=VALUE): its pages go into the folder of the
# files placed, the watched folder; its kept page and journal beside the settings.
window_watch() {
  front=window watched=$1 pages=$1
  shift
  kept=$XDG_CONFIG_HOME/Pixquilt/page-in-progress.json journal=$XDG_CONFIG_HOME/Pixquilt/watch-journal
  mkdir -p "$watched"
  if (($# > 0)); then
    mkdir -p "$XDG_CONFIG_HOME/Pixquilt"
    printf '[Settings]\n' >"$XDG_CONFIG_HOME/Pixquilt/Pixquilt.ini"
    printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/Pixquilt/Pixquilt.ini"
  fi
}

program_alive() { running "$program" || fail "run $runs: the program ended by itself"; }
watching() { program_alive && holds_inotify_watch "$program"; }
not_watching() { program_alive && ! holds_inotify_watch "$program"; }

# Starts the watch of the folder given (by default the watched folder) and waits until it watches.
# Its status is taken by a shell of its own, which keeps quiet about SIGKILL.
runs=0
start_watch() {
  local folder=${1:-$watched}
  runs=$((runs + 1))
  rm -f "$work/pid" "$work/status"
  echo "--- run $runs" >>"$work/pixquilt.log"
  (
    if [ "$front" = batch ]; then
      "$pixquilt" --batch --lang en --watch "$folder" --out "$pages" "${batch_flags[@]}" >>"$work/pixquilt.log" 2>&1 &
    else
      "$pixquilt" --watch "$folder" >>"$work/pixquilt.log" 2>&1 &
    fi
    echo $! >"$work/pid"
    code=0
    wait $! || code=$?
    echo $code >"$work/status"
  ) 2>/dev/null &
  pids+=($!)
  wait_for 10 test -s "$work/pid" || fail "run $runs: the program did not start"
  program=$(<"$work/pid")
  pids+=("$program")
  if [ "$front" = window ]; then
    wait_for 30 has_window '^Pixquilt$' || fail "run $runs: the program's window did not appear"
    main_window=$(window_of '^Pixquilt$')
  fi
  wait_for 30 watching || fail "run $runs: the program did not start watching $folder"
}

# Ends the program: by a signal (INT, TERM, HUP, KILL) or its window's close box (close). Sets
# $status.
stop_watch() {
  case $1 in
    close) "$tools/close_window" "$main_window" || fail "could not send the window its close request" ;;
    *) kill -"$1" "$program" ;;
  esac
  wait_for 30 test -s "$work/status" || fail "run $runs: the program did not end after $1"
  status=$(<"$work/status")
}
# The window's CANCEL: the watch stops, the window stays.
cancel_watch() {
  press_cancel "$main_window"
  wait_for 15 not_watching || fail "run $runs: CANCEL did not stop the watch"
}

# The files the journal lists, but the pages the run wrote into the watched folder.
files_recorded() {
  [ -f "$journal" ] || { echo 0; return; }
  tail -n +2 "$journal" | grep -cvE '^Quiltra[0-9]+(-[0-9]+)?\.(jpg|pdf|bmp)(\.json)?$' || true
}
recorded_at_least() { program_alive && (($(files_recorded) >= $1)); }

# A photo is delivered under the name given, copied from the made photos in turn (or hard-linked,
# given ln); arrive waits until the journal lists it. The names of the files delivered, in the
# order they must be placed, go into $work/expected; page_break ends a page there early.
arrived=0
: >"$work/expected"
photo_to_copy() {
  local made=("$photos"/*)
  echo "${made[arrived % ${#made[@]}]}"
}
deliver() {
  "${2:-cp}" "$(photo_to_copy)" "$watched/$1"
  printf '%s\n' "$1" >>"$work/expected"
  arrived=$((arrived + 1))
}
arrive() {
  deliver "$@"
  wait_for 30 recorded_at_least "$arrived" || fail "run $runs: $1 was not placed"
}
page_break() { echo >>"$work/expected"; }

# Every file that arrived on exactly one page, in the order $work/expected gives; the journal
# lists exactly those; every cell of a saved page shows its file. The format (jpg or pdf), then
# --indexed when the page index is on.
check_pages() {
  local format=$1 images
  shift
  rm -rf "$work/check"
  python3 "$watch_session_here/watch_pages.py" check --out "$pages" --format "$format" --grid "$grid" \
    --state "$kept" --expected "$work/expected" --watched "$watched" --scratch "$work/check" \
    --journal "$journal" "$@" >"$work/check.list" 2>"$work/check.err" ||
    fail "the pages do not hold every file once: $(cat "$work/check.err")"
  mapfile -t images <"$work/check.list"
  ((${#images[@]} == 0)) || "$tools/check_index" "${images[@]}" >"$work/cells" 2>"$work/cells.err" ||
    fail "a page does not show the files it should: $(cat "$work/cells.err")"
}

no_sanitizer_reports() {
  ! grep -E 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$work/pixquilt.log" || fail "sanitizer reports"
}
