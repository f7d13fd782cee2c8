#!/usr/bin/env bash
# Times a drop of HEIC files: `pixquilt --batch` against heif-convert (each file to a JPEG)
# followed by the benchmark kit's floor on those JPEGs, the way a user without HEIF support
# would get there. Decode time per file, medians over interleaved rounds.
#
# usage: bench/heic-bench.sh [-r ROUNDS] [-n FILES] [-t THREADS] [-w WORKLOAD] [-o WORKDIR] [-x] CORPUS
#
# CORPUS is the kit's JPEG corpus (make_corpus.sh); the first FILES (default 40) of its JPEGs are
# encoded once with heif-enc (quality 85, x265's ultrafast preset to keep that step short, a
# 320-pixel thumbnail as phones write, none with -x) into WORKDIR/heic, kept for later runs.
# WORKLOAD as the kit names them (default W1); THREADS (default 1) for all three tools:
# heif-convert runs that many files at once. Not a test: the figures depend on the machine and on
# what else runs, so the load is printed beside them.
set -euo pipefail

rounds=3 count=40 threads=1 workload=W1 work=./heic-bench-work thumbnail=(-t 320)
while getopts "r:n:t:w:o:xh" option; do
  case $option in
    r) rounds=$OPTARG ;;
    n) count=$OPTARG ;;
    t) threads=$OPTARG ;;
    w) workload=$OPTARG ;;
    o) work=$OPTARG ;;
    x) thumbnail=() ;;
    *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
corpus=$1
for tool in heif-enc heif-convert; do
  command -v "$tool" >/dev/null || { echo "$tool missing (Debian package libheif-examples)" >&2; exit 2; }
done

# shellcheck source=build-tools.sh
. "$(dirname "$0")/build-tools.sh"
# shellcheck source=/dev/null
. "$kit/lib/common.sh"
bench_workload "$workload"
export BENCH_BIN=$kit_bin

mkdir -p "$work/heic"
work=$(cd "$work" && pwd)
mapfile -t sources < <(find -L "$corpus" -maxdepth 1 -type f -iname '*.jpg' | LC_ALL=C sort | head -n "$count")
[ "${#sources[@]}" -gt 0 ] || { echo "no JPEG files in $corpus" >&2; exit 2; }
for source in "${sources[@]}"; do
  target=$work/heic/$(basename "${source%.*}").heic
  [ -s "$target" ] || heif-enc -q 85 "${thumbnail[@]}" -p preset=ultrafast -o "$target" "$source" >/dev/null
done
files=("$work"/heic/*.heic)
n=${#files[@]}

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config

calc() { awk "BEGIN { print $1 }"; }
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "$1 failed" >&2; exit 1; }
  calc "$EPOCHREALTIME - $start"
}
run_pixquilt() {
  rm -rf "$work/out-pixquilt" && mkdir -p "$work/out-pixquilt"
  "$build/src/pixquilt" --batch --quiet --size "${PAGE_W}x$PAGE_H" --grid "${COLS}x$ROWS" --format jpg \
    --quality "$QUALITY" --threads "$threads" --out "$work/out-pixquilt" "${files[@]}"
}
run_convert() {
  rm -rf "$work/jpeg" && mkdir -p "$work/jpeg"
  printf '%s\n' "${files[@]}" |
    xargs -P "$threads" -I{} sh -c 'heif-convert --quiet -q 90 "$1" "$2/$(basename "${1%.heic}").jpg"' _ {} "$work/jpeg"
}
run_floor() {
  rm -rf "$work/out-floor"
  "$kit/floor/floor.sh" "$workload" "$threads" "$work/jpeg" "$work/out-floor"
}
median() { LC_ALL=C sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -a pix conv floor
for ((round = 1; round <= rounds; round++)); do
  pix+=("$(seconds run_pixquilt)")
  conv+=("$(seconds run_convert)")
  floor+=("$(seconds run_floor)")
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

p=$(printf '%s\n' "${pix[@]}" | median)
c=$(printf '%s\n' "${conv[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)
per() { printf '%.1f' "$(calc "1000 * $1 / $n")"; }
printf '%d HEIC files (%s), %s, %d thread(s), %d round(s); medians\n' "$n" \
  "$([ ${#thumbnail[@]} -gt 0 ] && echo "with thumbnails" || echo "no thumbnails")" "$workload" "$threads" "$rounds"
printf '%-28s %9s %12s\n' tool "wall s" "ms per file"
printf '%-28s %9.2f %12s\n' "pixquilt --batch" "$p" "$(per "$p")"
printf '%-28s %9.2f %12s\n' "heif-convert (to JPEG)" "$c" "$(per "$c")"
printf '%-28s %9.2f %12s\n' "floor (on those JPEGs)" "$f" "$(per "$f")"
printf '%-28s %9.2f %12s\n' "heif-convert + floor" "$(calc "$c + $f")" "$(per "$(calc "$c + $f")")"
