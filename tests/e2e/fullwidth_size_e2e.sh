#!/usr/bin/env bash
# Types the page size into the window's 総画素 fields in full-width digits, as text comes with a
# Japanese input method on, applies it with Enter, adds a folder of photos through the menu and
# checks that the saved page has the size typed. Runs under Xvfb with xdotool, the full-width
# digits bound to keys of their own first; the photos are made here.
#
# Usage: fullwidth_size_e2e.sh PIXQUILT TOOLS
#   TOOLS holds make_photos and bind_keys, built beside this script.
set -euo pipefail
pixquilt=$1 tools=$2

source "$(dirname "$0")/e2e_session.sh"

start_session_with_a_page_of_photos

start_display
"$tools/bind_keys" U+FF10 U+FF13 U+FF16 U+FF18 || fail "could not bind ０, ３, ６ and ８ to keys"
"$pixquilt" >"$work/pixquilt.log" 2>&1 &
pixquilt_pid=$!
pids+=("$pixquilt_pid")
wait_for 30 has_window '^Pixquilt$' || fail "the program's window did not appear"
main_window=$(window_of '^Pixquilt$')
program_alive() { kill -0 "$pixquilt_pid" 2>/dev/null || fail "the program ended"; }

# No window manager runs, so the window stays where it is put and has no frame.
main_x=100 main_y=100
xdotool windowmove "$main_window" $main_x $main_y
wait_for 5 window_at "$main_window" $main_x $main_y || fail "the program's window could not be placed"
xdotool windowfocus --sync "$main_window"
client_x=$main_x client_y=$((main_y + $(client_offset "$main_window")))

# Clicks into the field whose centre is at X Y of the designed client area and types over it.
type_over() {
  program_alive
  xdotool mousemove $((client_x + $1)) $((client_y + $2)) click 1
  keys ctrl+a
  typed "$3"
}
type_over 144 377 '８００'  # textSizeX
type_over 88 289 '３６０'   # textSizeY
keys Return

add_folder_through_menu "$main_window" "$photos"

page=$photos/Quiltra001.jpg
wait_for 60 jpeg_saved "$page" || fail "no page was saved: $(ls "$photos" | tr '\n' ' ')"
description=$(file -b "$page")
[[ $description == *", 800x360, "* ]] || fail "the page is not the 800x360 typed: $description"
grep -E 'ERROR: AddressSanitizer|runtime error:' "$work/pixquilt.log" && fail "sanitizer reports in the program's output"
echo "full-width size e2e passed in $((SECONDS - started)) s"
