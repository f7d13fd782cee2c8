#!/usr/bin/env bash
# Prints the files an installation holds, relative to its prefix, one a line, sorted.
# Usage: expected-files.sh APP_ID SOURCE_DIR
set -euo pipefail
app_id=$1 source_dir=$2
{
  echo bin/pixquilt
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  for size in 16 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
  echo "share/icons/hicolor/scalable/apps/$app_id.svg"
  echo share/man/man1/pixquilt.1.gz
  echo share/bash-completion/completions/pixquilt
  echo share/zsh/vendor-completions/_pixquilt
  if [ -e "$source_dir/LICENSE" ]; then echo share/doc/pixquilt/copyright; fi
} | LC_ALL=C sort
