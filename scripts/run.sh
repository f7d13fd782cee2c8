#!/usr/bin/env bash
# Installs what is missing, builds Pixquilt in ./build and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" --target pixquilt
exec "$here/build/src/pixquilt" "$@"
