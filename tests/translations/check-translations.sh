#!/usr/bin/env bash
# Fails when the committed translation lags behind the sources (a text added or changed in the
# sources and not in the .ts, or one left there that the sources no longer hold) or when a message
# in it has no finished translation.
set -euo pipefail

lupdate=${1:?usage: check-translations.sh LUPDATE SRC_DIR TS_FILE}
src=${2:?}
committed=${3:?}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        print(repr((name, message.findtext('source'))))
PY
}

"$lupdate" -silent -no-obsolete -locations none -source-language ja -target-language en "$src" -ts "$work/fresh.ts"
sources "$work/fresh.ts" | sort >"$work/fresh"
sources "$committed" | sort >"$work/committed"
status=0
if ! missing=$(comm -23 "$work/fresh" "$work/committed") || [[ -n $missing ]]; then
  echo "texts in the sources missing from $committed (run the update_translations target):" >&2
  echo "$missing" >&2
  status=1
fi
if stale=$(comm -13 "$work/fresh" "$work/committed") && [[ -n $stale ]]; then
  echo "texts in $committed that the sources no longer hold:" >&2
  echo "$stale" >&2
  status=1
fi
unfinished=$(python3 - "$committed" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter('message'):
    translation = message.find('translation')
    # A text with a count (%n) is translated once per plural form.
    forms = [translation] if translation is None or message.get('numerus') != 'yes' else translation.findall('numerusform')
    if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not forms or \
            any(not (form.text or '').strip() for form in forms):
        print(repr(message.findtext('source')))
PY
)
if [[ -n $unfinished ]]; then
  echo "messages without a finished translation:" >&2
  echo "$unfinished" >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "every text of the sources is in $committed, translated"
exit $status
