#!/usr/bin/env python3
"""Checks that the texts a native reader mended keep their mended words: each row names a
language, the text's place and English text, and the words it must read.

Usage: reviewed_texts.py FOLDER   (the folder of pindrel_<language>.ts). Prints each text that
reads otherwise and ends with 1 when there is one."""
import os
import sys
import xml.etree.ElementTree as ET

NBSP = "\u00a0"

# (language, context, English text, the words it reads)
REVIEWED = [
    # The box that also searches the records' text says what it does, not what is searched for.
    ("de", "pindrel::SearchPanel", "Search Text", "Im Text suchen"),
    ("fr", "pindrel::SearchPanel", "Search Text", "Dans le texte"),
    ("es", "pindrel::SearchPanel", "Search Text", "Buscar en el texto"),
    ("ru", "pindrel::SearchPanel", "Search Text", "Искать в тексте"),
    ("ja", "pindrel::SearchPanel", "Search Text", "本文も検索"),
    # German
    ("de", "pindrel::WindowCommands", "Undo", "Rückgängig"),
    ("de", "pindrel::TFormOptions", "Remind me of tasks that need attention",
     "An Aufgaben erinnern, die Aufmerksamkeit erfordern"),
    ("de", "MessageTexts",
     "Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?\n\n"
     "No throws them away; Cancel asks again at the next start.",
     "Änderungen an %1 wurden beim Beenden von Pindrel nicht geschrieben: %2. Jetzt in die Datei "
     "schreiben?\n\n„Nein“ verwirft sie; „Abbrechen“ fragt beim nächsten Start erneut."),
    # French
    ("fr", "pindrel::WindowCommands", "Save", "Enregistrer"),
    ("fr", "pindrel::TFormOptions", "Remind me of tasks that need attention",
     "Me rappeler les tâches qui demandent mon attention"),
    ("fr", "pindrel::TaskPanel", "Status by color: %1", f"État par couleur{NBSP}: %1"),
    ("fr", "pindrel::Reason", "broken at byte %1", "endommagé à l'octet %1"),
    ("fr", "pindrel::Reason", "write failed: %1", f"échec de l'écriture{NBSP}: %1"),
    ("fr", "pindrel::Reason", "cannot flush to disk: %1",
     f"impossible d'écrire sur le disque{NBSP}: %1"),
    ("fr", "pindrel::TFormAbout", "Provided as is, without warranty of any kind.",
     "Fourni tel quel, sans garantie d'aucune sorte."),
    ("fr", "pindrel::Main", "Pindrel is already running with %1 but does not answer; not started.",
     f"Pindrel est déjà en cours d'exécution avec %1 mais ne répond pas{NBSP}; démarrage annulé."),
    # Spanish
    ("es", "pindrel::FontChooser", "Sc&ript:", "&Sistema de escritura:"),
    ("es", "pindrel::TaskPanel", "completed by the date:", "completada para el:"),
    ("es", "pindrel::TaskPanel", "Date to begin work (yellow)", "Fecha de inicio (amarillo)"),
    ("es", "pindrel::TFormOptions", "Remind me of tasks that need attention",
     "Recordarme las tareas que requieren atención"),
    # Russian
    # "Осталось" needs more room than the English caption in the days column's 50 pixels.
    ("ru", "pindrel::HeadlineListModel", "Days left", "Дни"),
    ("ru", "pindrel::Reason", "holds a NUL byte at offset %1", "содержит байт NUL по смещению %1"),
    ("ru", "pindrel::TFormOptions", "Save the changes without asking ",
     "Сохранять изменения без подтверждения "),
    ("ru", "pindrel::Reason", "others may read or write it",
     "другие могут читать его или записывать в него"),
    # Chinese
    ("zh_CN", "MessageTexts",
     "Code page %1 has no place for these characters; they are pasted as \"?\": %2",
     "代码页 %1 不支持以下字符，它们被粘贴为“?”：%2"),
    ("zh_CN", "MessageTexts",
     "Code page %1 has no place for these characters; they are stored as \"?\": %2",
     "代码页 %1 不支持以下字符，它们被存储为“?”：%2"),
    ("zh_CN", "pindrel::Reason", "another program changed it meanwhile", "在此期间，其他程序修改了它"),
    ("zh_CN", "pindrel::Reason", "it is not in a format this version knows", "此版本无法识别它的格式"),
    # Japanese
    ("ja", "pindrel::DesktopSearch", "yellow", "黄色"),
    ("ja", "pindrel::StatusWords", "yellow", "黄色"),
    ("ja", "pindrel::Main", "Pindrel is already running with %1 but does not answer; not started.",
     "Pindrel はすでに実行中（%1）ですが、応答がありません。起動を中止しました。"),
    ("ja", "pindrel::Main",
     "Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY "
     "is set).",
     "Pindrel はウィンドウを表示できません。ディスプレイがありません（DISPLAY も WAYLAND_DISPLAY "
     "も設定されていません）。"),
    ("ja", "pindrel::Reason", "it is not in a format this version knows",
     "このバージョンでは対応していない形式です"),
]


def translations(path):
    """Each (context, English text) of the file and its words."""
    words = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            words[(name, message.findtext("source"))] = (
                translation.text if translation is not None else None)
    return words


def main():
    folder = sys.argv[1]
    files = {}
    faults = []
    for language, context, source, expected in REVIEWED:
        if language not in files:
            files[language] = translations(os.path.join(folder, f"pindrel_{language}.ts"))
        key = (context, source)
        if key not in files[language]:
            faults.append(f"{language}: {context}: {source!r} is not in the file")
        elif files[language][key] != expected:
            faults.append(f"{language}: {context}: {source!r} reads {files[language][key]!r}, "
                          f"not {expected!r}")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
