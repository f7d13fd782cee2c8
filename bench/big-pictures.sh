#!/usr/bin/env bash
# Times placing one very large picture into one cell, and its peak memory: Pixquilt's loader
# (PNG and TIFF read a band of rows at a time and reduced as the rows arrive), a whole decode of
# the same file followed by the same reduction (what the loader did before), and libvips'
# `vips thumbnail`. The pictures are made once with libvips into WORKDIR: a 20000 × 15000 PNG
# and a 1200-dpi A3 scan as an LZW TIFF in strips (14031 × 19843), photo-like sine texture.
#
# usage: bench/big-pictures.sh [-r ROUNDS] [-o WORKDIR]
#
# Medians over ROUNDS (default 3) interleaved rounds; peak memory is the maximum resident set
# (/usr/bin/time). Not a test: the figures depend on the machine and on what else runs, so the
# load is printed beside them.
set -euo pipefail

rounds=3 work=./big-pictures-work
while getopts "r:o:h" option; do
  case $option in
    r) rounds=$OPTARG ;;
    o) work=$OPTARG ;;
    *) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
for tool in vips /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool missing (Debian packages libvips-tools, time)" >&2; exit 2; }
done

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${PIXQUILT_BENCH_BUILD:-$HOME/.cache/pixquilt-bench/build}
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXQUILT_TESTS=OFF >/dev/null
cmake --build "$build" --target pixquilt_big_picture_bench -j"${JOBS:-2}" >/dev/null
bench=$build/bench/pixquilt_big_picture_bench

mkdir -p "$work"
work=$(cd "$work" && pwd)
# A photo-like texture: per band, a sine grating of its own period with fine grain on top.
make_picture() {  # WIDTH HEIGHT OUTPUT
  local bands=()
  for hfreq in 0.7 1.3 2.1; do
    vips sines "$work/sines.v" "$1" "$2" --hfreq "$hfreq" --vfreq 0.9
    vips linear "$work/sines.v" "$work/smooth.v" 100 128
    vips gaussnoise "$work/grain.v" "$1" "$2" --sigma 10 --mean 0
    vips add "$work/smooth.v" "$work/grain.v" "$work/sum.v"
    vips cast "$work/sum.v" "$work/band$hfreq.v" uchar
    bands+=("$work/band$hfreq.v")
  done
  vips bandjoin "${bands[*]}" "$work/texture.v"
  vips copy "$work/texture.v" "$3"
  rm -f "$work"/*.v
}
png=$work/panorama-20000x15000.png
tiff=$work/a3-1200dpi-14031x19843.tif
[ -s "$png" ] || make_picture 20000 15000 "${png}[compression=1]"
[ -s "$tiff" ] || make_picture 14031 19843 "${tiff}[compression=lzw]"

# Seconds and peak megabytes of a command, on one line.
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" || {
    echo "$* failed: $(cat "$work/err.txt")" >&2
    exit 1
  }
  awk '{ printf "%s %.0f\n", $1, $2 / 1024 }' "$work/time.txt"
}
median() { LC_ALL=C sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
printf '%-34s %-10s %10s %12s\n' file reader "seconds" "peak MB"
for file in "$png" "$tiff"; do
  for reader in banded whole vips; do : >"$work/$reader.runs"; done
  for ((round = 0; round < rounds; round++)); do
    measure "$bench" banded "$file" >>"$work/banded.runs"
    measure "$bench" whole "$file" >>"$work/whole.runs"
    measure vips thumbnail "$file" "$work/thumbnail.jpg" 400 --height 300 >>"$work/vips.runs"
  done
  for reader in banded whole vips; do
    printf '%-34s %-10s %10s %12s\n' "$(basename "$file")" "$reader" \
      "$(cut -d' ' -f1 "$work/$reader.runs" | median)" "$(cut -d' ' -f2 "$work/$reader.runs" | median)"
  done
done
