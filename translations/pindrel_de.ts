<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>Änderungen in „%1“ speichern?</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>Die Aufgabe „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>Die Notiz „%1“ löschen?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>Die Änderungen an %1 konnten nicht geschrieben werden. Trotzdem schließen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>Trotzdem schließen und die Änderung verwerfen?</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Änderungen an „%1“ wurden beim Beenden von Pindrel nicht gespeichert. Sollen sie wieder angezeigt werden?

„Nein“ verwirft sie; „Abbrechen“ fragt beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>Codepage %1 enthält diese Zeichen nicht; sie werden als „?“ eingefügt: %2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>Codepage %1 enthält diese Zeichen nicht; sie werden als „?“ gespeichert: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>%1 kann nicht gelesen werden: %2. Die Datei wird erst überschrieben, wenn sie gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>%1 enthält an Position %2 ein NUL-Byte; der Rest wird nicht angezeigt. Die Datei wird nicht überschrieben, damit nichts danach verloren geht.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>Die Aufgabe „%1“ existiert bereits. Ändern Sie die Stichwörter.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>Die Notiz „%1“ existiert bereits. Ändern Sie die Stichwörter.</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>Ein Stichwort muss mindestens zwei Zeichen enthalten</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>%1 enthält an Position %2 ein NUL-Byte. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>%1 kann nicht gelesen werden: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>In %1 werden keine Sicherungen angelegt: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Die Aufgabe „%1“ wurde von einem anderen Programm gelöscht, seit Pindrel %2 gelesen hat. Ihre Fassung erneut speichern?</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Die Notiz „%1“ wurde von einem anderen Programm gelöscht, seit Pindrel %2 gelesen hat. Ihre Fassung erneut speichern?</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Ein anderes Programm hat in %2 eine Aufgabe „%1“ angelegt, seit Pindrel die Datei gelesen hat.</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Ein anderes Programm hat in %2 eine Notiz „%1“ angelegt, seit Pindrel die Datei gelesen hat.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Die Aufgabe „%1“ wurde von einem anderen Programm geändert, seit Pindrel %2 gelesen hat.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Die Notiz „%1“ wurde von einem anderen Programm geändert, seit Pindrel %2 gelesen hat.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
„Ja“ behält beide: Ihre Fassung als „%2“, die des anderen Programms mit einem an die Stichwörter angehängten „+“.
„Nein“ speichert nichts; Ihre Eingabe bleibt angezeigt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>%1 wurde von einem anderen Programm geändert, das auch diese Einträge geändert hat: Beide Fassungen bleiben erhalten, die des anderen Programms mit einem an die Stichwörter angehängten „+“: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Die Aufgabe „%1“ wurde von einem anderen Programm geändert, seit Pindrel die Datei gelesen hat, und wird nicht gelöscht.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Die Notiz „%1“ wurde von einem anderen Programm geändert, seit Pindrel die Datei gelesen hat, und wird nicht gelöscht.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>%1, eine Kopie von %2, die ein Synchronisierungsprogramm angelegt hat, als beide geändert wurden, wurde in die Datei übernommen. Hinzugefügte Einträge: %3; in beiden Fassungen erhalten: %4 (die der Kopie mit einem an die Stichwörter angehängten „+“).</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>Die Kopie konnte nicht in den Sicherungsordner verschoben werden: %1.</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>Die Kopie liegt im Sicherungsordner.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>%1, eine Kopie einer Notiz- oder Aufgabendatei, die ein Synchronisierungsprogramm angelegt hat, kann nicht gelesen werden: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>%1, eine Kopie einer Notiz- oder Aufgabendatei, die ein Synchronisierungsprogramm angelegt hat, enthält an Position %2 ein NUL-Byte. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>Nicht alle Einträge aus %1 wurden importiert. Ausgelassene Einträge: %2. Ihre Stichwörter waren vergeben, und „+“-Zeichen innerhalb der ersten 999 Zeichen der Stichwörter konnten sie nicht neu machen (der erste: „%3“).</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Änderungen an %1 wurden beim Beenden von Pindrel nicht geschrieben: %2. Jetzt in die Datei schreiben?

„Nein“ verwirft sie; „Abbrechen“ fragt beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
„Ja“ behält beide: Ihre Fassung als „%2“, die des anderen Programms mit einem an die Stichwörter angehängten „+“.
„Nein“ behält nur die Fassung des anderen Programms und verwirft Ihre.</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>%1 wird nicht zum Zurückholen von Änderungen verwendet: %2. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Änderungen an %1 konnten beim Beenden von Pindrel nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>Löschen von &quot;%1&quot; wiederholen</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>Löschen von &quot;%1&quot; zurücknehmen</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>Speichern von &quot;%1&quot; wiederholen</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>Speichern von &quot;%1&quot; zurücknehmen</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>Hinzufügen von &quot;%1&quot; wiederholen</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>Hinzufügen von &quot;%1&quot; zurücknehmen</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>Import von %n Eintrag wiederholen</numerusform>
            <numerusform>Import von %n Einträgen wiederholen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>Import von %n Eintrag zurücknehmen</numerusform>
            <numerusform>Import von %n Einträgen zurücknehmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>Import von &quot;%1&quot; wiederholen</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>Import von &quot;%1&quot; zurücknehmen</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>Verschieben der Aufgabe &quot;%1&quot; wiederholen</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>Verschieben der Aufgabe &quot;%1&quot; zurücknehmen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>Tippen zurücknehmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>&quot;%1&quot; wurde inzwischen von einem anderen Programm gelöscht. Trotzdem wiederholen?

Ja stellt es wieder her; Nein ändert nichts.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>&quot;%1&quot; wurde inzwischen von einem anderen Programm gelöscht. Trotzdem zurücknehmen?

Ja stellt es wieder her; Nein ändert nichts.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>&quot;%1&quot; wurde inzwischen von einem anderen Programm geändert. Trotzdem wiederholen?

Ja behält die Fassung des anderen Programms und stellt diese daneben, mit &quot;+&quot; an den Stichwörtern; Nein ändert nichts.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>&quot;%1&quot; wurde inzwischen von einem anderen Programm geändert. Trotzdem zurücknehmen?

Ja behält die Fassung des anderen Programms und stellt die frühere daneben, mit &quot;+&quot; an den Stichwörtern; Nein ändert nichts.</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>Der Verlauf der Änderungen kann nicht in %1 geführt werden: %2. „Rückgängig“ reicht nur über die Änderungen seit dem Start von Pindrel.</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>Weiße Aufgaben</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>Nur die weißen Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>Gelbe Aufgaben</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>Nur die gelben Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>Rote Aufgaben</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>Nur die roten Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>Grüne Aufgaben</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>Nur die grünen Aufgaben anzeigen</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Alle Aufgaben anzeigen</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>Aufgaben anzeigen</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>noch 1 Tag</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>1 Tag überfällig</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n Tag überfällig</numerusform>
            <numerusform>%n Tage überfällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>noch %n Tag</numerusform>
            <numerusform>noch %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>Die Textfarbe ändern</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>Sch&amp;riftsystem:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>Resttage</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel läuft bereits mit %1, antwortet aber nicht; wird nicht gestartet.</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel läuft bereits mit %1, aber die Anfrage ist zu groß, um sie zu übergeben (mehr als %2 MB); es wurde nichts getan.</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel kann sein Fenster nicht zeigen: Es gibt keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>eine Verknüpfung auf dem Pfad dorthin gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>ein Wert darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>enthält ein NUL-Byte an Position %1</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>beschädigt ab Byte %1</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>in %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>Schreiben auf den Datenträger fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>Schließen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>Umbenennen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>es änderte sich ständig, während es gelesen wurde</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>ein anderes Programm hat es inzwischen geändert</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>seine Zugriffsrechte sind nicht 0600</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>andere dürfen in seinen Ordner schreiben</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>andere dürfen es lesen oder schreiben</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>es ist in keinem Format, das diese Version kennt</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>Stichwort-Editor</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>Text des Eintrags</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>1 Aufgabe erfordert Aufmerksamkeit</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>%n Aufgabe erfordert Aufmerksamkeit</numerusform>
            <numerusform>%n Aufgaben erfordern Aufmerksamkeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>Stichwörter suchen. Doppelklick zum Leeren.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Gefundene Einträge</translation>
    </message>
</context>
<context>
    <name>pindrel::StatusWords</name>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>noch 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>noch %n Tag</numerusform>
            <numerusform>noch %n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>Neuen Dateinamen eingeben</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>Einträge werden importiert …</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>Über Pindrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>Ohne jede Gewährleistung bereitgestellt, so wie es ist.</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>Änderungen ohne Nachfrage speichern </translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>Schriftart der Suchleiste</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schriftart ändern</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>Schriftart des Editors</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>Hintergrundfarbe des Editors</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>An Aufgaben erinnern, die Aufmerksamkeit erfordern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>Lange Zeilen</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Lange Zeilen umbrechen</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>Aufgabenoptionen</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>       Status nach Farbe       </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>Die Aufgabe muss</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>erledigt sein bis:</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>wöchentlich ausführen</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>monatlich ausführen</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>Arbeitsbeginn am:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>Tage vor </translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>dem Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>(gelb markiert)</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>Die Aufgabe erfordert</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>Aufmerksamkeit ab:</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>(rot markiert)</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>Aufgabe ist erledigt</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>(grün markiert)</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>Datum des Arbeitsbeginns (gelb)</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>Wie viele Tage vor dem Fälligkeitsdatum die Arbeit beginnt</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>Datum, ab dem die Aufgabe Aufmerksamkeit erfordert (rot)</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>Wie viele Tage vor dem Fälligkeitsdatum die Aufgabe Aufmerksamkeit erfordert</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>Status nach Farbe: %1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>Notizen/Aufgaben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>Aufgabe anlegen. Geben Sie vorher die Stichwörter in das Stichwortfeld ein</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>Notiz anlegen. Geben Sie vorher die Stichwörter in das Stichwortfeld ein</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>Die ausgewählte Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Die ausgewählte Notiz löschen</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>Zu den Notizen wechseln</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>Zu den Aufgaben wechseln</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
</TS>
