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
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
kit=${PIXQUILT_BENCH_KIT:-$repo/../shared/bench}
build=${PIXQUILT_BENCH_BUILD:-$HOME/.cache/pixquilt-bench/build}
[ -x "$kit/compare.sh" ] || { echo "bench/compare.sh: no benchmark kit at $kit" >&2; exit 2; }

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXQUILT_TESTS=OFF >/dev/null
cmake --build "$build" --target pixquilt -j"${JOBS:-2}" >/dev/null

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
exe=$(printf '%q' "$build/src/pixquilt")
export PIXQUILT_CMD="$exe --batch --quiet --size {size} --grid {grid} --format jpg --quality {quality} --threads {threads} --out {out} {files}"
"$kit/compare.sh" "$@"
