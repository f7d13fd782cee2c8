#!/usr/bin/env bash
# Installs what is missing, builds Pixquilt with address and undefined-behaviour sanitizers
# outside the tree (scripts/build-dir.sh) and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
build=$("$here/scripts/build-dir.sh" test)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIXQUILT_SANITIZE=ON
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
