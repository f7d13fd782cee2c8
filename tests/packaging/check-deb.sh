#!/usr/bin/env bash
# Builds the Debian package into a work folder of the build tree, then checks its contents and
# control fields.
# Usage: check-deb.sh CPACK BUILD_DIR WORK_DIR APP_ID SOURCE_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 work=$3 app_id=$4 source_dir=$5 version=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb="$work/pixquilt_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb; made: $(ls "$work")" >&2; exit 1; }

failed=0
expected=$("$here/expected-files.sh" "$app_id" "$source_dir" | sed 's#^#usr/#')
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's#^\./##' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "package contents differ from the expected files (- expected, + packaged):" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  failed=1
fi

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  if [ "$(field "$1")" != "$2" ]; then
    echo "$1 is '$(field "$1")', expected '$2'" >&2
    failed=1
  fi
}
expect_field Package pixquilt
expect_field Version "$version"
expect_field Maintainer "Pixquilt developers <dev@pixquilt.invalid>"

depends=$(field Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libjpeg62-turbo libheif1 libraw20 libexiv2-27 \
               libavformat59 libavcodec59 libswscale6 libavutil57 fonts-noto-cjk qt6-translations-l10n qt6-image-formats-plugins; do
  if ! grep -qx "$package" <<<"$depends"; then
    echo "Depends lacks $package: $(field Depends)" >&2
    failed=1
  fi
done

[ "$failed" = 0 ] && echo "$(basename "$deb"): $(echo "$actual" | wc -l) files; Depends: $(field Depends)"
exit "$failed"
