#!/usr/bin/env bash
# Installs what is missing, builds Pixquilt outside the tree (scripts/build-dir.sh) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
build=$("$here/scripts/build-dir.sh" run)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target pixquilt
exec "$build/src/pixquilt" "$@"
