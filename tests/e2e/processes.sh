# Sourced by the scripts that start the program and stop it: whether a process still runs (a
# zombie, ended and not yet waited for, does not), and whether it watches a folder.

running() { kill -0 "$1" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
ended() { ! running "$1"; }
# A watch is set once the process holds an inotify watch.
holds_inotify_watch() { grep -qs '^inotify wd:' /proc/"$1"/fdinfo/*; }
