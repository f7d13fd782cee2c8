#!/usr/bin/env bash
# Times a 4×4 contact sheet of a video: `pixquilt --batch --frames 16` against the FFmpeg
# program's fastest way to the same sheet, one `ffmpeg -ss T` process per frame (input seeking:
# to the key frame before T, then decoding forward to T), each scaled to the cell, then the tile
# filter over the 16 pictures into one JPEG. The ffmpeg processes run one after another and two at
# a time; the faster of the two is the floor each Pixquilt run is compared with, in the same round.
#
# usage: bench/video-bench.sh [-r ROUNDS] [-o WORKDIR]
#
# Two videos are made once into WORKDIR (default ./video-bench-work), kept for later runs, with the
# ffmpeg program from the benchmark kit's photographs, panned so that every frame differs and
# stamped with its time: film.mp4, 20 minutes of 1080p H.264 at 25 frames a second (x264's
# superfast preset, a key frame every 250 frames), and phone.mov, 30 seconds of 4K HEVC at 30 frames
# a second as a phone records it (10-bit, a key frame a second, stored landscape with a display
# matrix that turns it upright), both with a tone as their sound. The cells are 480 × 270 on a
# 1920 × 1080 page. Medians over interleaved ROUNDS (default 3); cpu is user + system time of all
# the processes, rss the largest one's. Not a test: the figures depend on the machine and on what
# else runs, so the load is printed beside them.
set -euo pipefail

rounds=3 work=./video-bench-work
while getopts "r:o:h" option; do
  case $option in
    r) rounds=$OPTARG ;;
    o) work=$OPTARG ;;
    *) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || { sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
for tool in ffmpeg ffprobe /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool missing (Debian packages ffmpeg and time)" >&2; exit 2; }
done

# shellcheck source=build-tools.sh
. "$(dirname "$0")/build-tools.sh"

cell_w=480 cell_h=270 columns=4 rows=4
frames=$((columns * rows))
mkdir -p "$work"
work=$(cd "$work" && pwd)
mapfile -t photos < <(find -L "$kit/photos" -maxdepth 1 -type f -iname '*.jpg' | LC_ALL=C sort)
[ "${#photos[@]}" -gt 0 ] || { echo "no photographs in $kit/photos" >&2; exit 2; }

calc() { awk "BEGIN { print $1 }"; }

# The filter graph of a slideshow of PICTURES photographs (inputs 0 to PICTURES-1), SECONDS long in
# all at WIDTH × HEIGHT and RATE frames a second: each photograph fills a frame half as large again
# and the view crosses it diagonally, the time and frame number in the bottom-left corner.
slideshow() {
  local seconds=$1 width=$2 height=$3 rate=$4 pictures=$5 graph="" i
  local wide=$((width * 3 / 2)) high=$((height * 3 / 2))
  local each=$((seconds * rate / pictures))
  for ((i = 0; i < pictures; i++)); do
    graph+="[$i:v]scale=$wide:$high:force_original_aspect_ratio=increase,crop=$wide:$high,setsar=1,"
    graph+="loop=loop=$((each - 1)):size=1,setpts=N/$rate/TB,"
    graph+="crop=$width:$height:x='(iw-ow)*n/$each':y='(ih-oh)*(1-n/$each)'[s$i];"
  done
  for ((i = 0; i < pictures; i++)); do graph+="[s$i]"; done
  graph+="concat=n=$pictures:v=1:a=0,"
  graph+="drawtext=font=Sans:fontsize=$((height / 20)):fontcolor=white:box=1:boxcolor=black@0.6:"
  graph+="x=w/40:y=h-2*th:text='%{pts\\:hms}  %{n}'"
  printf '%s' "$graph"
}

# encode OUT SECONDS WIDTH HEIGHT RATE PICTURES TURN ENCODER-OPTIONS...: the slideshow as shown,
# with a sine tone as its sound, unless OUT is there already. TURN 90 stores it turned a quarter
# counterclockwise with a display matrix that turns it back, as a phone held upright records: the
# ffmpeg program writes that matrix only when it copies a stream, so it is copied once more.
encode() {
  local out=$1 seconds=$2 width=$3 height=$4 rate=$5 pictures=$6 turn=$7
  shift 7
  [ -s "$out" ] && return
  local inputs=() i part=$out.part.${out##*.} graph
  for ((i = 0; i < pictures; i++)); do inputs+=(-framerate "$rate" -i "${photos[i % ${#photos[@]}]}"); done
  graph=$(slideshow "$seconds" "$width" "$height" "$rate" "$pictures")
  [ "$turn" = 90 ] && graph+=",transpose=cclock"
  echo "making $(basename "$out") (once; kept in $work)" >&2
  ffmpeg -nostdin -hide_banner -loglevel error -y "${inputs[@]}" -f lavfi -i "sine=frequency=440:sample_rate=48000" \
    -filter_complex "${graph}[v]" -map '[v]' -map "$pictures:a" -t "$seconds" "$@" -c:a aac -b:a 96k "$part"
  if [ "$turn" = 90 ]; then
    # The tag's angle is counterclockwise: 270 is the matrix of a quarter turn clockwise.
    ffmpeg -nostdin -hide_banner -loglevel error -y -i "$part" -map 0 -c copy -metadata:s:v:0 rotate=270 "$part.turned.${out##*.}"
    mv "$part.turned.${out##*.}" "$part"
  fi
  mv "$part" "$out"
}
encode "$work/film.mp4" 1200 1920 1080 25 16 0 \
  -c:v libx264 -preset superfast -g 250 -pix_fmt yuv420p
encode "$work/phone.mov" 30 2160 3840 30 4 90 \
  -c:v libx265 -preset ultrafast -pix_fmt yuv420p10le -x265-params keyint=30:min-keyint=30:log-level=error \
  -tag:v hvc1 -metadata creation_time=2024-05-01T10:20:30Z
videos=("$work/film.mp4" "$work/phone.mov")

# The times of the frames Pixquilt shows: the middles of FRAMES equal spans of the video less its
# first and last second (a tenth at each end of a clip under ten seconds).
frame_times() {
  local length
  length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1")
  awk -v seconds="$length" -v n="$frames" 'BEGIN {
    edge = seconds / 10 < 1 ? seconds / 10 : 1
    for (k = 0; k < n; k++) printf "%.3f\n", edge + (k + 0.5) * (seconds - 2 * edge) / n
  }'
}

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config

run_pixquilt() {
  rm -rf "$work/out-pixquilt" && mkdir -p "$work/out-pixquilt"
  "$build/src/pixquilt" --batch --quiet --cell "${cell_w}x$cell_h" --grid "${columns}x$rows" \
    --frames "$frames" --format jpg --quality 90 --out "$work/out-pixquilt" "$1"
}
# One frame into a cell-sized picture, the video upright and fitted, as Pixquilt fits it.
grab() {
  ffmpeg -nostdin -v error -ss "$2" -i "$1" -frames:v 1 \
    -vf "scale=$cell_w:$cell_h:force_original_aspect_ratio=decrease,pad=$cell_w:$cell_h:(ow-iw)/2:(oh-ih)/2" -y "$3"
}
run_ffmpeg() {
  local video=$1 jobs=$2
  rm -rf "$work/out-ffmpeg" && mkdir -p "$work/out-ffmpeg"
  # shellcheck disable=SC2016 # the shell of each frame expands them
  frame_times "$video" | awk '{ printf "%s %02d\n", $1, NR }' |
    xargs -P "$jobs" -L 1 bash -c 'grab "$1" "$3" "$2/frame$4.bmp"' _ "$video" "$work/out-ffmpeg"
  ffmpeg -nostdin -v error -i "$work/out-ffmpeg/frame%02d.bmp" -vf "tile=${columns}x$rows" -frames:v 1 -q:v 3 \
    -y "$work/out-ffmpeg/sheet.jpg"
}
# The runs are timed as programs of their own, so the functions and what they read go with them.
export build work frames columns rows cell_w cell_h
export -f run_pixquilt grab run_ffmpeg frame_times

# Prints "wall cpu rss-MB" of one run of a function above.
measure() {
  local report=$config/time
  /usr/bin/time -f '%e %U %S %M' -o "$report" bash -c "set -eo pipefail; $1 \"\$@\"" _ "${@:2}" >/dev/null 2>"$config/errors" ||
    { echo "$* failed:" >&2; cat "$config/errors" >&2; exit 1; }
  awk '{ printf "%s %.2f %.0f\n", $1, $2 + $3, $4 / 1024 }' "$report"
}

median() { LC_ALL=C sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { cut -d' ' -f"$1"; }

for video in "${videos[@]}"; do cat "$video" >/dev/null; done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A results
for ((round = 1; round <= rounds; round++)); do
  for video in "${videos[@]}"; do
    name=$(basename "$video")
    results[$name:pixquilt]+="$(measure run_pixquilt "$video")"$'\n'
    results[$name:sequential]+="$(measure run_ffmpeg "$video" 1)"$'\n'
    results[$name:parallel]+="$(measure run_ffmpeg "$video" 2)"$'\n'
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A labels=([pixquilt]="pixquilt --batch --frames 16" [sequential]="ffmpeg -ss, one at a time" [parallel]="ffmpeg -ss, two at a time")
printf '%d round(s), %d frames into %d × %d cells; medians, ratio to the faster ffmpeg in the same round\n' \
  "$rounds" "$frames" "$cell_w" "$cell_h"
for video in "${videos[@]}"; do
  name=$(basename "$video")
  echo
  echo "$name: $(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height,pix_fmt \
    -show_entries format=duration -of default=nw=1:nk=1 "$video" | paste -sd' ')"
  printf '%-30s %8s %8s %8s %8s\n' tool "wall s" "cpu s" "rss MB" ratio
  mapfile -t seq_walls < <(printf '%s' "${results[$name:sequential]}" | column_of 1)
  mapfile -t par_walls < <(printf '%s' "${results[$name:parallel]}" | column_of 1)
  for tool in pixquilt sequential parallel; do
    mapfile -t walls < <(printf '%s' "${results[$name:$tool]}" | column_of 1)
    ratio=$(for ((i = 0; i < rounds; i++)); do
      floor=$(calc "(${seq_walls[i]} < ${par_walls[i]} ? ${seq_walls[i]} : ${par_walls[i]})")
      calc "${walls[i]} / $floor"
    done | median)
    printf '%-30s %8.2f %8.2f %8.0f %8.2f\n' "${labels[$tool]}" \
      "$(printf '%s' "${results[$name:$tool]}" | column_of 1 | median)" \
      "$(printf '%s' "${results[$name:$tool]}" | column_of 2 | median)" \
      "$(printf '%s' "${results[$name:$tool]}" | column_of 3 | median)" "$ratio"
  done
done
