#!/usr/bin/env bash
# Makes the README's film contact sheet. The ffmpeg program films the sample photograph: eight
# shots of 15 seconds at 1280 × 720, 24 frames a second, each a slow zoom and pan over its own part
# of the picture with its own grading (one in black and white, one sepia, one at dusk), faded in
# and out, in H.264. Pixquilt lays sixteen frames of it out as a 4 × 4 contact sheet on its black
# page, and the page is turned into a 256-colour PNG.
#
# Usage: film-sheet.sh PIXQUILT OUT_PNG
set -euo pipefail
pixquilt=$(realpath "$1") out=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds=15 rate=24
frames=$((seconds * rate))
# zoom at the start and at the end, the point of the picture in the middle (as shares of its width
# and height), the grading
shots=(
  "1.0 1.5 0.50 0.50 eq=brightness=-0.04:saturation=1.1"
  "2.6 1.9 0.22 0.38 eq=saturation=1.3"
  "1.8 2.6 0.60 0.18 eq=gamma=1.1:saturation=1.2"
  "3.0 2.2 0.58 0.70 hue=s=0,eq=contrast=1.25"
  "1.4 2.0 0.88 0.78 colorbalance=rs=0.15:bs=-0.15"
  "2.8 3.4 0.40 0.42 colorchannelmixer=.393:.769:.189:0:.349:.686:.168:0:.272:.534:.131"
  "1.2 1.0 0.50 0.50 colorbalance=rs=-0.25:gs=-0.05:bs=0.3:rm=-0.15:bm=0.2,eq=brightness=-0.12:saturation=0.7"
  "3.2 1.6 0.62 0.56 eq=saturation=1.4:gamma=0.9"
)
graph="[0:v]crop=1024:576,scale=4096:2304,split=${#shots[@]}"
for ((i = 0; i < ${#shots[@]}; i++)); do graph+="[p$i]"; done
graph+=";"
for ((i = 0; i < ${#shots[@]}; i++)); do
  read -r from to x y grade <<<"${shots[i]}"
  graph+="[p$i]zoompan=z='$from+($to-$from)*on/$frames':x='$x*iw-iw/zoom/2':y='$y*ih-ih/zoom/2'"
  graph+=":d=$frames:s=1280x720:fps=$rate,setsar=1,$grade,fade=in:d=0.5,fade=out:st=$((seconds - 1)).5:d=0.5[s$i];"
done
for ((i = 0; i < ${#shots[@]}; i++)); do graph+="[s$i]"; done
graph+="concat=n=${#shots[@]}:v=1:a=0,format=yuv420p"
film=$work/たんぽぽ.mp4
ffmpeg -nostdin -hide_banner -loglevel error -i "$here/data/sample-photo.jpg" -filter_complex "$graph" \
  -c:v libx264 -preset medium -crf 20 "$film"

export XDG_CONFIG_HOME=$work/config
mkdir -p "$work/page"
"$pixquilt" --batch --quiet --cell 288x182 --grid 4x4 --frames 16 --gap 6 --margin 12 --caption-size 13 \
  --caption '{time}' --header '{video}' --format png --out "$work/page" "$film"
pages=("$work"/page/*.png)
ffmpeg -nostdin -hide_banner -loglevel error -i "${pages[0]}" \
  -filter_complex "split[a][b];[a]palettegen=max_colors=256:reserve_transparent=0:stats_mode=full[p];[b][p]paletteuse=dither=none" -y "$out"
