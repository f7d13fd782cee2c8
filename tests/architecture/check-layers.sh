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
mapfile -t files < <(find "$src" -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
for file in "${files[@]}"; do
  folder=${file#"$src"/}
  folder=${folder%%/*}
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$file: folder '$folder' is not in the layer map" >&2
    status=1
  fi
done

# One grep over every file, the folder named read by bash itself: a process started for each
# file and each include line took most of the check's time.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)/'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  folder=${file#"$src"/}
  folder=${folder%%/*}
  [[ -n ${allowed[$folder]+set} ]] || continue  # reported above
  [[ ${rest#*:} =~ $include ]]
  included=${BASH_REMATCH[1]}
  if [[ " ${allowed[$folder]} " != *" $included "* ]]; then
    echo "$file:${rest%%:*}: $folder/ may not include $included/" >&2
    status=1
  fi
done < <(if ((${#files[@]})); then grep -HnE "$include" "${files[@]}" || true; fi)

[[ $status -eq 0 ]] && echo "every include in $src goes downwards"
exit $status
