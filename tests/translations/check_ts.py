#!/usr/bin/env python3
"""Checks the translation files: every text translated, with the same places (%1, %n), the
same line breaks, and a keyboard letter (&) wherever the English text has one; one English text
worded one way throughout a file, a tool bar caption as its menu item reads, and the language's
own punctuation (French spaces and apostrophes, Chinese and Japanese brackets).

Usage: check_ts.py FILE.ts...   Prints each fault and ends with 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "ru": 3, "zh_CN": 1, "ja": 1}


def places(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def has_letter(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def without_letter(text):
    """The text as a tool bar shows it: no keyboard letter, nor the "(&S)" Chinese and Japanese
    add for it."""
    return re.sub(r"\(&[^&\s]\)", "", text).replace("&&", "\0").replace("&", "").replace("\0", "&")


def punctuation_faults(language, text):
    faults = []
    if language == "fr":
        # French sets a no-break space inside guillemets and before : ; ? !, and one
        # apostrophe throughout.
        if re.search(r"[^\u00a0][:;?!»]|«[^\u00a0]", text):
            faults.append("a French sign without its no-break space")
        if "\u2019" in text:
            faults.append("a typographic apostrophe where the file uses '")
    if language in ("ja", "zh_CN"):
        # Brackets in the running text are full width; "(&F)" marks a keyboard letter.
        if re.search(r"[()]", re.sub(r"\(&[^&\s]\)", "", text)):
            faults.append("a half-width bracket in running text")
    return faults


def check(path):
    faults = []
    root = ET.parse(path).getroot()
    language = root.get("language")
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        faults.append(f"unknown language {language!r}")
    # The same English text read in two places is worded the same in both.
    worded = {}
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
            worded.setdefault((source, message.findtext("comment")), set()).add(tuple(texts))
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
                for fault in punctuation_faults(language, text):
                    faults.append(f"{where}: {fault}: {text!r}")
    for (source, _), texts in worded.items():
        if len(texts) > 1:
            faults.append(f"{path}: {source!r} worded differently: {sorted(texts)}")
    # A caption on the tool bar reads as its menu item, less the keyboard letter.
    for (source, _), texts in worded.items():
        plain = without_letter(source)
        if plain != source and len(texts) == 1:
            for (caption, _), shown in worded.items():
                if caption == plain and len(shown) == 1:
                    menu, = next(iter(texts))
                    bar, = next(iter(shown))
                    if without_letter(menu) != bar:
                        faults.append(f"{path}: {plain!r} reads {bar!r}, its menu item {menu!r}")
    return faults


def main():
    faults = [f for path in sys.argv[1:] for f in check(path)]
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
