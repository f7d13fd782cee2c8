#!/usr/bin/env bash
# Installs the build into an empty prefix and compares what arrived with what should.
# Usage: check-install.sh CMAKE BUILD_DIR WORK_DIR APP_ID SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 work=$3 app_id=$4 source_dir=$5
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null

expected=$("$here/expected-files.sh" "$app_id" "$source_dir")
actual=$(cd "$work/prefix" && find . -type f -printf '%P\n' -o -type l -printf '%P\n' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "installed files differ from the expected ones (- expected, + installed):" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi
[ -x "$work/prefix/bin/pixquilt" ] || { echo "bin/pixquilt is not executable" >&2; exit 1; }
echo "installed: $(echo "$actual" | wc -l) files"
