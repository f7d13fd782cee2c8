#!/bin/sh
# Fails when a program's RPATH or RUNPATH has an entry that names no fixed folder: an empty
# entry (a leading or trailing ':' or '::') or a relative one is looked up from the current
# folder, so a library planted there would be loaded. A program without either passes.
# Usage: check-runpath.sh READELF PROGRAM...
set -eu
readelf=$1
shift
status=0
for program in "$@"; do
  paths=$("$readelf" -d "$program" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p')
  while read -r kind value; do
    [ -n "$kind" ] || continue
    case ":$value:" in
      *::*) echo "$program: $kind [$value] has an empty entry"; status=1; continue ;;
    esac
    for entry in $(echo "$value" | tr ':' ' '); do
      case $entry in
        /* | '$ORIGIN'* | '${ORIGIN}'*) ;;
        *) echo "$program: $kind entry '$entry' is relative"; status=1 ;;
      esac
    done
  done <<END
$paths
END
done
exit $status
