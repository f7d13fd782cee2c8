#!/usr/bin/env bash
# Times `pixquilt --batch` against the floor and the peers on one corpus, in interleaved rounds.
#
# usage: bench/compare.sh [options] CORPUS
#
# Builds Pixquilt in Release outside the tree (PIXQUILT_BENCH_BUILD, default
# ~/.cache/pixquilt-bench/build) and hands every option to the shared benchmark kit's compare.sh
# (../shared/bench beside the repository, or PIXQUILT_BENCH_KIT), which builds the floor and the
# peers, runs the rounds and prints the table. Its options: -r ROUNDS, -w W1,W2, -t 1,2,
# -T TOOLS, -o WORKDIR, --timeout, --no-check, --no-prio (bench/compare.sh -h lists them). The
# corpus comes from the kit's make_corpus.sh. The runs read no stored settings: they get an
# empty configuration folder of their own.
#
# After the kit's table comes a second one (bench/faults.py, also kept as WORKDIR/faults.txt):
# system time and minor page faults of the floor, libvips' C API and Pixquilt, each measured on
# the tool's own process by a /usr/bin/time -v of its own, whose report lands in the run's log.
# For that the kit's floor and libvips programs are built into the build folder (bench-bin/real,
# bench/build-tools.sh) and reached through small wrappers beside them; the kit is left as it is.
set -euo pipefail

# shellcheck source=build-tools.sh
. "$(dirname "$0")/build-tools.sh"

work=./bench-work label=${PIXQUILT_LABEL:-pixquilt}
for ((i = 1; i <= $#; i++)); do
  j=$((i + 1))
  case ${!i} in
    -h|--help) exec "$kit/compare.sh" -h ;;
    -o|--work) work=${!j-} ;;
    -l|--label) label=${!j-} ;;
  esac
done

# Each wrapper is new at every start, so the kit never takes it for a stale build of its own.
wrappers=$build/bench-bin
for tool in jfloor vquilt; do
  printf '#!/bin/sh\nexec /usr/bin/time -v %q "$@"\n' "$kit_bin/$tool" > "$wrappers/$tool"
  chmod +x "$wrappers/$tool"
done
export BENCH_BIN=$wrappers

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
exe=$(printf '%q' "$build/src/pixquilt")
export PIXQUILT_CMD="/usr/bin/time -v $exe --batch --quiet --size {size} --grid {grid} --format jpg --quality {quality} --threads {threads} --out {out} {files}"
"$kit/compare.sh" "$@"
echo
python3 "$repo/bench/faults.py" "$work" --tool "$label" | tee "$work/faults.txt"
