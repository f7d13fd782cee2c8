#!/usr/bin/env bash
# Checks the man page and shell completions the build made against the flags the program itself
# lists in its help: every flag is there, and the files work in the tools that read them.
# Usage: check-cli-docs.sh man|bash|zsh-flags|zsh-parses PROGRAM FILE
set -euo pipefail
mode=$1 program=$2 file=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

# The flags a help lists ("-h", "--help", "--size"), one a line: the names before each option's
# description.
flags_of() {
  "$program" "$@" | sed -nE 's/^  (-[^ ]([^ ]| [^ ])*).*$/\1/p' | grep -oE '(^|, )--?[A-Za-z0-9][A-Za-z0-9-]*' |
    sed 's/^, //' | LC_ALL=C sort -u
}
batch_flags=$(flags_of --batch --help)
window_flags=$(flags_of --help)
for list in batch_flags window_flags; do
  [ "$(wc -l <<<"${!list}")" -ge 3 ] || { echo "no flags read from the help for $list: '${!list}'" >&2; exit 1; }
done

failed=0
fail() { echo "$*" >&2; failed=1; }

# What the bash completion offers for the words, the last being the one completed; one a line,
# sorted.
complete_bash() {
  bash --norc --noprofile -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _pixquilt
                               printf "%s\n" "${COMPREPLY[@]}"' _ "$file" "$@" | sed '/^$/d' | LC_ALL=C sort
}
expect_completion() {
  local expected=$1
  shift
  local offered
  offered=$(complete_bash "$@")
  [ "$offered" = "$expected" ] || fail "completing '$*' offers '${offered//$'\n'/ }', expected '${expected//$'\n'/ }'"
}

case $mode in
  man)
    for flag in $batch_flags $window_flags; do
      grep -qF -- "\\fB${flag//-/\\-}\\fR" "$file" || fail "the man page does not list $flag"
    done
    warnings=$(groff -man -Tutf8 -ww -z "$file" 2>&1) || fail "groff failed"
    [ -z "$warnings" ] || fail "groff warns: $warnings"
    rendered=$(MANWIDTH=80 man --warnings -l "$file" 2>"$work/man.err") || fail "man -l failed: $(cat "$work/man.err")"
    [ ! -s "$work/man.err" ] || fail "man -l warns: $(cat "$work/man.err")"
    # The texts are Japanese in the sources, with half-width katakana: any left means a text missed
    # its translation.
    if grep -qP '[\x{FF61}-\x{FF9F}]' <<<"$rendered"; then fail "the man page holds untranslated text"; fi
    grep -q 'without a window' <<<"$rendered" || fail "the man page lacks the batch's description"
    ;;
  bash)
    for flag in $batch_flags; do
      complete_bash pixquilt --batch "$flag" | grep -qxF -- "$flag" || fail "pixquilt --batch $flag is not completed"
    done
    for flag in $window_flags; do
      complete_bash pixquilt "$flag" | grep -qxF -- "$flag" || fail "pixquilt $flag is not completed"
    done
    # Without --batch the window's flags only: the batch's others would be refused.
    for flag in $(LC_ALL=C comm -23 <(echo "$batch_flags") <(echo "$window_flags")); do
      [ -z "$(complete_bash pixquilt "$flag")" ] || fail "pixquilt $flag is offered to the window"
    done
    expect_completion "$(grep -- '^--fr' <<<"$batch_flags")" pixquilt --batch --fr
    # A value name that lists values ("--format <jpg|bmp|...>") is completed to those values, after
    # the flag as a word of its own or after "=".
    choices=0
    while read -r flag values; do
      expected=$(tr '|' '\n' <<<"$values" | LC_ALL=C sort)
      expect_completion "$expected" pixquilt --batch "$flag" ''
      expect_completion "$expected" pixquilt --batch "$flag" =
      expect_completion "$(grep '^p' <<<"$expected" || true)" pixquilt --batch "$flag" = p
      choices=$((choices + 1))
    done < <("$program" --batch --help | sed -nE 's/^  (--[a-z-]+) <([a-z]+(\|[a-z]+)+)>.*/\1 \2/p')
    [ "$choices" -ge 3 ] || fail "only $choices flags with listed values in the help"
    # Folders for a folder, files and folders for the files; after "--" a name like a flag is a file.
    mkdir -p "$work/here/pages" && touch "$work/here/photo.jpg" "$work/here/--notes.jpg"
    cd "$work/here"
    expect_completion pages pixquilt --batch --out ''
    expect_completion "$(printf -- '--notes.jpg\npages\nphoto.jpg')" pixquilt --batch --size 10x10 ''
    expect_completion --notes.jpg pixquilt --batch -- --
    ;;
  zsh-flags)
    for flag in $batch_flags $window_flags; do
      grep -qE -- "'(\\([^)]*\\))?$flag[=[]" "$file" || fail "the zsh completion does not list $flag"
    done
    ;;
  zsh-parses)
    if ! command -v zsh >/dev/null; then
      echo "zsh is not installed: the zsh completion's syntax is not checked (apt install zsh)"
      exit 77
    fi
    zsh -n "$file" || fail "zsh cannot parse $file"
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
exit "$failed"
