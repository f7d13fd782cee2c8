#!/usr/bin/env bash
# Sets the page design through the menu and its dialog with the keyboard alone, adds a folder of
# photos through the menu, and checks the saved page: a gap of the chosen background between the
# pictures and a caption under each. Runs under Xvfb with xdotool; the photos are made here.
#
# Usage: page_design_e2e.sh PIXQUILT TOOLS
#   TOOLS holds the helper programs built beside this script: make_photos and page_pixels.
set -euo pipefail
pixquilt=$1 tools=$2

source "$(dirname "$0")/e2e_session.sh"

start_session_with_a_page_of_photos

start_display
"$pixquilt" >"$work/pixquilt.log" 2>&1 &
pixquilt_pid=$!
pids+=("$pixquilt_pid")
wait_for 30 has_window '^Pixquilt$' || fail "the program's window did not appear"
main_window=$(window_of '^Pixquilt$')
xdotool windowfocus --sync "$main_window"

program_alive() { kill -0 "$pixquilt_pid" 2>/dev/null || fail "the program ended"; }

# 設定 ▸ ページの詳細設定… from the keyboard; the gap field has the focus as it opens.
dialog_title='^ページの詳細設定$'
keys alt+s
keys p
wait_for 10 has_window "$dialog_title" || fail "the page-design dialog did not open from Alt+S, P"
xdotool windowfocus --sync "$(window_of "$dialog_title")"
gap=20 background='#ff00ff'
keys ctrl+a
typed "$gap"
keys alt+b ctrl+a
typed "$background"
keys alt+c
typed '{n}'
keys Return
wait_for 10 no_window "$dialog_title" || fail "Enter did not close the page-design dialog"

add_folder_through_menu "$main_window" "$photos"

page=$photos/Quiltra001.jpg
wait_for 60 jpeg_saved "$page" || fail "no page was saved: $(ls "$photos" | tr '\n' ' ')"
description=$(file -b "$page")
[[ $description == *", 640x480, "* ]] || fail "the page is not 640x480: $description"

# The share of a rectangle's pixels near a colour, in percent.
share_near() {
  local near total
  read -r near total < <("$tools/page_pixels" "$page" "$@" 48) || fail "could not read $page"
  echo $((near * 100 / total))
}
# The default page: 640 x 480, two by two; the gap of 20 pixels between the cells runs through
# its middle both ways, in the background colour (the pictures are fitted into what is left).
vertical_gap=$(share_near 312 0 16 480 "$background")
horizontal_gap=$(share_near 0 232 640 16 "$background")
picture=$(share_near 60 40 180 120 "$background")
((vertical_gap >= 95)) || fail "the gap between the columns is not the background: $vertical_gap% of it"
((horizontal_gap >= 95)) || fail "the gap between the rows is not the background: $horizontal_gap% of it"
((picture <= 5)) || fail "the first picture is the background colour: $picture% of it"
# The caption band at the bottom of the first cell (12-pixel text in a band of 18), in the
# background colour but for the caption's text: its running number, 1.
read -r band_near band_total < <("$tools/page_pixels" "$page" 0 213 310 16 "$background" 48)
band=$((band_near * 100 / band_total))
((band >= 70)) || fail "no caption band under the first picture: $band% of it is the background"
((band_near < band_total - 10)) || fail "the caption band under the first picture holds no text"
grep -E 'ERROR: AddressSanitizer|runtime error:' "$work/pixquilt.log" && fail "sanitizer reports in the program's output"
echo "page design e2e passed in $((SECONDS - started)) s: gap $vertical_gap% / $horizontal_gap% background"
