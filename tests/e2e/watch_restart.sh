#!/usr/bin/env bash
# A watch without a window, stopped in every way a user or a system stops it (SIGTERM, SIGINT,
# SIGHUP, SIGKILL; some while a file is being written) and started again each time, while photos
# and video clips arrive by every kind of writer: copied, moved in from beside, hard-linked,
# written in two opens with a pause between, written slowly in small pieces, and created only to
# be deleted at once. At the end every file is on exactly one page, whole, in the order it arrived
# (one that arrived
# while the program was stopped counts by its modification time), no full page was ever written
# again, and the page numbers run on without a gap. The page index records say which file went
# into which cell; check_index compares each cell's pixels with its file (a clip's with a frame).
#
# Usage: watch_restart.sh PIXQUILT TOOLS
#   TOOLS holds make_photos, make_clips and check_index.
set -euo pipefail
pixquilt=$1 tools=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/processes.sh"

command -v python3 >/dev/null || { echo "missing tool: python3" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  local pid
  touch "$work/monitor.stop"
  if [ -n "${program-}" ] && [ ! -e "$work/status" ]; then kill -KILL "$program" 2>/dev/null || true; fi
  for pid in $(jobs -p); do kill -KILL "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
deadline=$((SECONDS + 200))

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/run*.log "$work/monitor.log"; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# Waits until a command succeeds, for at most the given seconds and never past the deadline.
wait_for() {
  local until=$((SECONDS + $1))
  shift
  ((until > deadline)) && until=$deadline
  while ! "$@"; do
    ((SECONDS >= until)) && return 1
    sleep 0.05
  done
}

W=$work/watched O=$work/pages made=$work/made large=$work/large beside=$work/beside
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$W" "$O" "$made" "$large" "$beside" "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$tools/make_photos" "$made" 40 200 150 jpg || fail "could not make the photos"
# A backlog the program takes a while to get through, so that a signal finds files still waiting.
"$tools/make_photos" "$large" 6 1600 1200 png || fail "could not make the photos"
# Clips in an MP4 (its index at the end) and a Matroska file (whose first half alone shows a frame).
for suffix in mp4 mkv; do
  "$tools/make_clips" "$made" 1 64 48 $suffix || fail "could not make the $suffix clip"
done

cells=4
journal=$O/.Quiltra.watch-journal
state=$O/.Quiltra.watch-page.json

# Every version of every page is looked at while the test runs, so a full page written again is
# caught even when the later version is the one left at the end.
python3 "$here/watch_pages.py" monitor "$O" "$cells" "$work/monitor.log" "$work/monitor.stop" &
monitor=$!

alive() { running "$program" || fail "run $run: the program ended by itself"; }

# The photos in the order they must be placed (settled so far); those of the current run in the
# order they should come, and those that wait for the next start (placed then, oldest first).
expected=() queue=() stopped=() delivered=()
run=0 next=0 signals=()

oldest_first() {
  (($# > 0)) || return 0
  (cd "$W" && stat -c '%.9Y %n' -- "$@") | LC_ALL=C sort | cut -d' ' -f2-
}

start_program() {
  run=$((run + 1))
  log=$work/run$run.log
  rm -f "$work/pid" "$work/status"
  # Its status is taken by a shell of its own, which keeps quiet about SIGKILL.
  (
    "$pixquilt" --batch --lang en --watch "$W" --out "$O" --grid 2x2 --size 64x48 --format bmp --index >"$log" 2>&1 &
    echo $! >"$work/pid"
    code=0
    wait $! || code=$?
    echo $code >"$work/status"
  ) 2>/dev/null &
  wait_for 10 test -s "$work/pid" || fail "run $run: the program did not start"
  program=$(<"$work/pid")
  watching() { alive; grep -qF "Watching $W" "$log"; }
  wait_for 30 watching || fail "run $run: the program did not start watching $W"
  mapfile -t queue < <(oldest_first "${stopped[@]}")
  stopped=()
}

signal_program() {
  signals+=("SIG$1")
  kill -"$1" "$program"
}
# Sets $status.
await_end() {
  wait_for 30 test -s "$work/status" || fail "run $run: the program did not end after ${signals[-1]}"
  status=$(<"$work/status")
}
stop_program() {
  signal_program "$1"
  await_end
}

placed() { alive; grep -qxF "$1" "$journal" 2>/dev/null; }
wait_all_placed() {
  local name
  for name in "${queue[@]}"; do wait_for 30 placed "$name" || fail "run $run: $name was not placed"; done
}

photo() { printf '%s/photo%03d.jpg' "$made" "$1"; }
# The next photo, or the clip of the suffix given, under its own name, which tells the writer:
# sets $name and $source.
take_next() {
  next=$((next + 1))
  if [ -n "${2-}" ]; then
    name=$(printf 'f%02d-%s.%s' "$next" "$1" "$2") source=$made/clip001.$2
  else
    name=$(printf 'f%02d-%s.jpg' "$next" "$1") source=$(photo "$next")
  fi
  delivered+=("$name")
}
# Large pictures moved in all at once: they arrive complete in one go, oldest first.
arrive_backlog() {
  local from
  for from in "$large"/*; do
    next=$((next + 1))
    name=$(printf 'f%02d-backlog.png' "$next")
    cp "$from" "$beside/$name"
    delivered+=("$name") queue+=("$name")
  done
  mv "$beside"/*.png "$W/"
}

# Each writer as a user's tool writes; MARK, when given, is made once the file is begun.
write() {
  local kind=$1 from=$2 to=$3 mark=${4-} size at pause
  size=$(stat -c %s "$from")
  case $kind in
    cp) cp "$from" "$to" ;;
    mv) cp "$from" "$beside/${to##*/}" && mv "$beside/${to##*/}" "$to" ;;
    ln) ln "$from" "$to" ;;
    reopen) # half, closed, and the rest appended after a pause longer than the stability time
      head -c $((size / 2)) "$from" >"$to"
      if [ -n "$mark" ]; then touch "$mark"; fi
      sleep 2
      tail -c +$((size / 2 + 1)) "$from" >>"$to"
      ;;
    slow | slower) # one open, small pieces with pauses
      pause=$([ "$kind" = slow ] && echo 0.05 || echo 0.25)
      {
        for ((at = 0; at * 256 < size; at++)); do
          dd if="$from" bs=256 skip="$at" count=1 status=none
          if ((at == 0)) && [ -n "$mark" ]; then touch "$mark"; fi
          sleep "$pause"
        done
      } >"$to"
      ;;
  esac
}

# Arrives while the program runs, a photo or the clip of the suffix given. A hard link is taken
# only once it has stayed unchanged a while, so the next photo waits until it is placed: the order
# of arrival is then the order made.
arrive() {
  take_next "$@"
  write "$1" "$source" "$W/$name"
  queue+=("$name")
  if [ "$1" = ln ]; then wait_for 30 placed "$name" || fail "run $run: the hard link $name was not placed"; fi
}
arrive_while_stopped() {
  take_next "$@"
  write "$1" "$source" "$W/$name"
  stopped+=("$name")
}
# A writer started in the background, returning once it has begun the file: sets $writer.
begin_arriving() {
  take_next "$@"
  rm -f "$work/begun"
  write "$1" "$source" "$W/$name" "$work/begun" &
  writer=$! in_flight=$name
  wait_for 10 test -e "$work/begun" || fail "the writer of $name did not begin"
}
# The file is complete once its writer ends: it joins the run, or waits for the next start.
finish_arriving() {
  wait_for 30 ended "$writer" || fail "the writer of $in_flight did not end"
  wait "$writer" || fail "the writer of $in_flight failed"
  if running "$program"; then queue+=("$in_flight"); else stopped+=("$in_flight"); fi
}
vanish() { touch "$W/$1" && rm "$W/$1"; }

# After a stop: those placed in the run must be the first of its queue, in order; the rest wait
# for the next start. A stop by a signal it can handle saves the partly filled page (so the pages
# show everything placed) and says how many files wait; after SIGKILL the kept page shows the
# cells the saved pages do not.
settle() {
  local how=$1 late=${2:-0} before new line
  local args=(placed "$O" "$cells")
  [ "$how" = killed ] && args+=("$state")
  python3 "$here/watch_pages.py" "${args[@]}" >"$work/placed" 2>"$work/placed.err" ||
    fail "run $run: $(cat "$work/placed.err")"
  mapfile -t now <"$work/placed"
  before=${#expected[@]} new=$((${#now[@]} - ${#expected[@]}))
  [ "${now[*]:0:before}" = "${expected[*]}" ] ||
    fail "run $run: the pages placed earlier changed: ${now[*]:0:before}; expected ${expected[*]}"
  ((new <= ${#queue[@]})) ||
    fail "run $run placed more than it had been given before ${signals[-1]}: ${now[*]:before+${#queue[@]}} (status $status)"
  ((new >= 0)) && [ "${now[*]:before}" = "${queue[*]:0:new}" ] ||
    fail "run $run placed ${now[*]:before}; expected the first of ${queue[*]}, in that order"
  expected+=("${queue[@]:0:new}")
  local waiting=("${queue[@]:new}")
  stopped+=("${waiting[@]}")
  queue=()
  echo "run $run: ${signals[-1]}, status $status, ${#expected[@]} placed so far, ${#waiting[@]} waiting: ${waiting[*]}"
  if [ "$how" = killed ]; then
    ((status == 128 + 9)) || fail "run $run: status $status after SIGKILL"
    return
  fi
  if ((${#waiting[@]} == 0)); then
    ((status == 0)) || fail "run $run: status $status after ${signals[-1]} with nothing waiting"
  else
    ((status == 4)) ||
      fail "run $run: ${#waiting[@]} files arrived and were not placed (${waiting[*]}), yet the status is $status"
    # Those that came after the signal may or may not have been seen before the program stopped.
    line=$(grep -v '^[[:space:]]*$' "$log" | tail -n1)
    local count counted=false
    for ((count = ${#waiting[@]}; count <= ${#waiting[@]} + late; count++)); do
      if grep -Eq "(^|[^0-9])$count([^0-9]|$)" <<<"$line"; then counted=true; fi
    done
    $counted || fail "run $run: ${#waiting[@]} files wait, and the closing line says: $line"
  fi
}

# Pictures there before the very first start are left alone for good.
cp "$(photo 39)" "$W/before1.jpg"
ln "$(photo 40)" "$W/before2.jpg"

# 1. The first start: a page filled by every kind of writer, a file that comes and goes at once,
#    then SIGTERM while a slow writer is in the middle of its file.
start_program
arrive cp
arrive mv
arrive ln
arrive reopen
arrive reopen mkv
vanish e1.jpg
arrive slow
arrive slow mp4
wait_all_placed
begin_arriving slower
stop_program TERM
settle stopped
finish_arriving
# A hard link of a photo made before all the others: the oldest of those waiting.
arrive_while_stopped ln

# 2. The page saved partly filled is taken up again; SIGKILL in the pause between the two opens
#    of a writer.
start_program
wait_all_placed
begin_arriving reopen
stop_program KILL
settle killed

# 3. Started again before that writer resumes: its file is placed once it is whole, filling the
#    page saved partly filled at the first stop. Then a backlog, with SIGINT on its heels.
start_program
finish_arriving
wait_all_placed
arrive cp
arrive mv
vanish e2.jpg
arrive ln
arrive slow
arrive cp
wait_all_placed
# SIGINT as soon as a backlog has arrived, and two photos more at once after it: the program
# finishes the file it is placing and stops. The rest of the backlog waits for the next start,
# and so do the photos that came after the signal, even if the program was still at work then.
arrive_backlog
signal_program INT
arrive_while_stopped cp
arrive_while_stopped mv
await_end
settle stopped 2
arrive_while_stopped reopen
arrive_while_stopped slow
arrive_while_stopped mv
arrive_while_stopped ln

# 4. What arrived meanwhile first; SIGKILL with nothing arriving.
start_program
wait_all_placed
arrive cp
arrive reopen
wait_all_placed
stop_program KILL
settle killed

# 5. SIGHUP while a slow writer is in the middle of its file.
start_program
arrive mv
wait_all_placed
begin_arriving slower
stop_program HUP
settle stopped
finish_arriving
arrive_while_stopped cp

# 6. SIGKILL in the pause between the two opens of a clip's writer.
start_program
wait_all_placed
arrive cp mp4
begin_arriving reopen mkv
stop_program KILL
settle killed

# 7. The last run, stopped by SIGTERM with nothing waiting: the clip is placed once it is whole.
start_program
finish_arriving
wait_all_placed
arrive ln
arrive cp
arrive cp
wait_all_placed
stop_program TERM
settle stopped
((status == 0)) || fail "the last run ended with status $status"
((${#stopped[@]} == 0)) || fail "never placed: ${stopped[*]}"

touch "$work/monitor.stop"
wait_for 10 ended "$monitor" || fail "the page monitor did not end"
wait "$monitor" || fail "the page monitor failed"
[ ! -s "$work/monitor.log" ] || fail "a page was replaced by another: $(cat "$work/monitor.log")"

# Every photo once, in the order settled run by run.
[ "$(printf '%s\n' "${expected[@]}" | sort)" = "$(printf '%s\n' "${delivered[@]}" | sort)" ] ||
  fail "placed ${expected[*]}; delivered ${delivered[*]}"
# The pages and their records only, numbered from 1 without a gap.
page_count=$(((${#delivered[@]} + cells - 1) / cells))
want=() page_paths=()
for ((page = 1; page <= page_count; page++)); do
  want+=("$(printf 'Quiltra%03d.bmp' "$page")" "$(printf 'Quiltra%03d.bmp.json' "$page")")
  page_paths+=("$O/$(printf 'Quiltra%03d.bmp' "$page")")
done
[ "$(cd "$O" && ls | LC_ALL=C sort | xargs)" = "${want[*]}" ] ||
  fail "the pages folder holds $(cd "$O" && ls | xargs); expected ${want[*]}"
[ "$(cd "$W" && ls -A | LC_ALL=C sort | xargs)" = "$(printf '%s\n' before1.jpg before2.jpg "${delivered[@]}" | LC_ALL=C sort | xargs)" ] ||
  fail "the watched folder holds files nobody put there: $(cd "$W" && ls -A | xargs)"
"$tools/check_index" "${page_paths[@]}" >"$work/cells" 2>"$work/check.log" ||
  fail "a page does not show its files whole: $(cat "$work/check.log")"
[ "$(cut -d' ' -f2- "$work/cells" | xargs)" = "${expected[*]}" ] ||
  fail "the pages hold $(cut -d' ' -f2- "$work/cells" | xargs); expected ${expected[*]}"
! grep -lE 'e[12]\.jpg' "$work"/run*.log || fail "a file created and deleted at once was reported"
! grep -E 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$work"/run*.log || fail "sanitizer reports"
echo "${#delivered[@]} photos and clips over $run starts, stopped by ${signals[*]}: $page_count pages, each file once, whole, in arrival order"
