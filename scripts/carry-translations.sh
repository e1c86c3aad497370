#!/usr/bin/env bash
# After texts moved to another class (another translation context), lupdate marks them new.
# This gives each such text back the translation it had at a git revision (default HEAD), in
# whatever context it stood there. Run it after the target update_translations.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:-HEAD}
for ts in translations/*.ts; do
  git show "$revision:$ts" > "$ts.before"
  python3 - "$ts" "$ts.before" <<'PY'
import sys
import xml.etree.ElementTree as ET

path, before = sys.argv[1], sys.argv[2]
old = {}
for message in ET.parse(before).getroot().iter("message"):
    translation = message.find("translation")
    if translation is not None and translation.get("type") is None:
        old.setdefault(message.findtext("source"), translation)
tree = ET.parse(path)
carried = 0
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    if translation is None or translation.get("type") != "unfinished":
        continue
    known = old.get(message.findtext("source"))
    if known is None:
        continue
    message.remove(translation)
    message.append(known)
    carried += 1
text = ET.tostring(tree.getroot(), encoding="unicode")
with open(path, "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + text + "\n")
print(f"{path}: {carried} carried")
PY
  rm "$ts.before"
done
