# Sourced by the end-to-end scripts: a scratch folder that goes at the end with every process
# started into $pids, waits on a condition with a deadline, a display of their own and settings
# that start at the defaults. Each script sets $deadline (in $SECONDS) before it waits.

for tool in Xvfb xdotool file; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see deps/debian-packages.txt)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
deadline=$((SECONDS + 100))
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  for log in pixquilt source xvfb; do
    [ -s "$work/$log.log" ] && { echo "--- $log.log" >&2; tail -n 30 "$work/$log.log" >&2; }
  done
  exit 1
}

# Waits until a command succeeds, for at most the given seconds and never past the deadline.
wait_for() {
  local seconds=$1
  shift
  local until=$((SECONDS + seconds))
  ((until > deadline)) && until=$deadline
  while ! "$@"; do
    ((SECONDS >= until)) && return 1
    sleep 0.1
  done
}

# Settings, the start folder and the runtime folder all in the scratch folder: defaults apply.
use_scratch_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# A session of the menu-driven tests: scratch settings, a deadline before CTest's timeout (so the
# cleanup always runs), and in $photos one full page of the default 2 x 2 grid, saved as soon as
# the fourth is placed. Needs $tools/make_photos.
start_session_with_a_page_of_photos() {
  started=$SECONDS
  deadline=$((SECONDS + 100))
  use_scratch_home
  photos=$work/photos
  mkdir -p "$photos"
  "$tools/make_photos" "$photos" 4 1600 1200 jpg || fail "could not make the photos"
}

# A display of our own: Xvfb picks a free number and reports it once it accepts clients.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 15 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
  # The suite runs offscreen; these programs need the real X server.
  export QT_QPA_PLATFORM=xcb
}

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_of "$1")" ]; }
window_at() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$X" = "$2" ] && [ "$Y" = "$3" ]
}
# How far below the window's top the designed client area starts: the menu bar above it is
# what the window has beyond the client area's 450 pixels.
client_offset() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((HEIGHT - 450))
}

# For the scripts that drive the window from the keyboard, each with its own program_alive: keys
# and text go to whichever window of the program has the keyboard focus.
no_window() { program_alive; ! has_window "$1"; }
keys() { program_alive; xdotool key --clearmodifiers "$@"; }
typed() { program_alive; xdotool type --clearmodifiers --delay 20 "$1"; }
jpeg_saved() { program_alive; [ -s "$1" ] && file -b "$1" | grep -q '^JPEG image data'; }
# CANCEL on the main window: 4680,5640 twips, 1335x495, at 15 twips a pixel, in the client area.
press_cancel() {
  local offset
  program_alive
  offset=$(client_offset "$1")
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + (4680 + 1335 / 2) / 15)) $((Y + offset + (5640 + 495 / 2) / 15))
  xdotool click 1
}

# ファイル ▸ フォルダーを追加… on the main window: the folder's path typed into the chooser.
# Without a window manager nobody gives the focus back to the window once a dialog is gone, and
# Enter may first only close the name completion's list: it is pressed again while the chooser
# is still there.
add_folder_through_menu() {
  local main_window=$1 folder=$2 chooser_title='^追加するフォルダーを選んで下さい$' attempt
  xdotool windowfocus --sync "$main_window"
  keys alt+f
  keys d
  wait_for 10 has_window "$chooser_title" || fail "the folder chooser did not open from Alt+F, D"
  xdotool windowfocus --sync "$(window_of "$chooser_title")"
  keys ctrl+a
  typed "$folder"
  for attempt in 1 2 3; do
    keys Return
    if wait_for 3 no_window "$chooser_title"; then return; fi
  done
  fail "the folder chooser did not take $folder"
}
