#!/usr/bin/env bash
# Fails on any #include "folder/..." in src/ that reaches up or sideways: each folder may
# include itself and the folders listed for it in the layer map (layers.txt beside this script
# unless named), so no include cycle between folders can form. Files directly in src/ (the
# program's main()) sit above everything.
set -euo pipefail

src=${1:?usage: check-layers.sh SRC_DIR [LAYERS_FILE]}
layers=${2:-$(dirname "$0")/layers.txt}

# Only the "folder: allowed..." lines; the "key = value" lines are for the call check.
declare -A allowed=()
while IFS=: read -r folder reached; do
  allowed[$folder]=$reached
done < <(grep -E '^[[:alnum:]_-]+:' "$layers")

status=0
while IFS= read -r file; do
  folder=${file#"$src"/}
  folder=${folder%%/*}
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$file: folder '$folder' is not in the layer map" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"${line#*:}")
    if [[ " ${allowed[$folder]} " != *" $included "* ]]; then
      echo "$file:${line%%:*}: $folder/ may not include $included/" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
done < <(find "$src" -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

[[ $status -eq 0 ]] && echo "every include in $src goes downwards"
exit $status
