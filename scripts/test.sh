#!/usr/bin/env bash
# Installs what is missing, builds Pixquilt with address and undefined-behaviour sanitizers in
# ./build-test and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIXQUILT_SANITIZE=ON
cmake --build "$here/build-test"
cd "$here/build-test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
