#!/usr/bin/env bash
# Prints the build folder NAME of this checkout: outside the source tree, under the user's cache
# folder (or PIXQUILT_BUILD_ROOT), one per checkout so two clones never share a CMake cache.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
root=${PIXQUILT_BUILD_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/pixquilt}
checkout=$(printf '%s' "$here" | md5sum | cut -c1-10)
printf '%s/%s-%s\n' "$root" "$checkout" "${1:?usage: build-dir.sh NAME}"
