#!/usr/bin/env python3
"""Checks the translation files: every text translated, with the same places (%1, %n), the
same line breaks, and a keyboard letter (&) wherever the English text has one.

Usage: check_ts.py FILE.ts...   Prints each fault and ends with 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "ru": 3, "zh_CN": 1, "ja": 1}


def places(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def has_letter(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def check(path):
    faults = []
    root = ET.parse(path).getroot()
    language = root.get("language")
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        faults.append(f"unknown language {language!r}")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            if source is None:
                faults.append(f"{path}: {name}: a message without its English text")
                continue
            translation = message.find("translation")
            where = f"{path}: {name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: not translated")
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.iter("numerusform")]
                if forms is not None and len(texts) != forms:
                    faults.append(f"{where}: {len(texts)} plural forms, {language} has {forms}")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    faults.append(f"{where}: empty")
                elif places(text) != places(source) and not (
                        message.get("numerus") == "yes" and places(text) == []):
                    faults.append(f"{where}: places {places(text)} against {places(source)}")
                elif text.count("\n") != source.count("\n"):
                    faults.append(f"{where}: {text.count(chr(10))} line breaks against {source.count(chr(10))}")
                elif has_letter(source) != has_letter(text):
                    faults.append(f"{where}: keyboard letter (&) in one text only: {text!r}")
    return faults


def main():
    faults = [f for path in sys.argv[1:] for f in check(path)]
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
