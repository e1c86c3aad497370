<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>Удалить задачу «%1»?</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>Удалить заметку «%1»?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>Не удалось записать изменения в %1. Всё равно закрыть и потерять их?</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>Всё равно закрыть и потерять изменение?</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Изменения в «%1» не были сохранены, когда Pindrel был остановлен. Вернуть их на экран?

«Нет» — отбросить их; «Отмена» — спросить снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>Кодовая страница %1 не содержит этих символов; они вставлены как «?»: %2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>Кодовая страница %1 не содержит этих символов; они сохранены как «?»: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>Не удаётся прочитать %1: %2. Файл не будет перезаписан, пока его не удастся прочитать.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>Файл %1 содержит байт NUL по смещению %2; всё, что идёт за ним, не показано. Файл не перезаписывается, поэтому ничего после этого байта не теряется.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>Задача «%1» уже существует. Измените ключевые слова.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>Заметка «%1» уже существует. Измените ключевые слова.</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>Ключевое слово должно содержать не менее двух символов</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>Файл %1 содержит байт NUL по смещению %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>Не удаётся прочитать %1: %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>Резервные копии в %1 не создаются: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Задача «%1» была удалена другой программой после того, как Pindrel прочитал %2. Сохранить вашу версию снова?</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Заметка «%1» была удалена другой программой после того, как Pindrel прочитал %2. Сохранить вашу версию снова?</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Другая программа добавила задачу «%1» в %2 после того, как Pindrel прочитал этот файл.</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Другая программа добавила заметку «%1» в %2 после того, как Pindrel прочитал этот файл.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Задача «%1» была изменена другой программой после того, как Pindrel прочитал %2.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Заметка «%1» была изменена другой программой после того, как Pindrel прочитал %2.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
«Да» — сохранить обе версии: вашу как «%2», а версию другой программы — с «+», добавленным к её ключевым словам.
«Нет» — ничего не сохранять; введённое останется на экране.</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>Файл %1 был изменён другой программой, которая изменила и эти записи: сохранены обе версии, у версии другой программы к ключевым словам добавлен «+»: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Задача «%1» была изменена другой программой после того, как Pindrel прочитал файл, и не будет удалена.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Заметка «%1» была изменена другой программой после того, как Pindrel прочитал файл, и не будет удалена.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>Файл %1 — копия %2, которую оставила программа синхронизации, когда оба файла были изменены, — объединён с исходным файлом. Добавлено записей: %3; сохранено в обеих версиях: %4 (у версии из копии к ключевым словам добавлен «+»).</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>Не удалось переместить копию в папку резервных копий: %1.</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>Копия находится в папке резервных копий.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>Не удаётся прочитать файл %1 — копию файла заметок или задач, оставленную программой синхронизации: %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>Файл %1 — копия файла заметок или задач, оставленная программой синхронизации, — содержит байт NUL по смещению %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>Импортированы не все записи из %1. Пропущено записей: %2. Их ключевые слова уже заняты, а знаки «+» в пределах первых 999 символов ключевых слов не могли сделать их новыми (первая: «%3»).</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Изменения в %1 не были записаны, когда Pindrel был остановлен: %2. Записать их сейчас?

«Нет» — отбросить их; «Отмена» — спросить снова при следующем запуске.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
«Да» — сохранить обе версии: вашу как «%2», а версию другой программы — с «+», добавленным к её ключевым словам.
«Нет» — оставить версию другой программы, а вашу отбросить.</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>Файл %1 не используется для возврата изменений: %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Изменения в %1 не удалось сохранить, когда Pindrel был остановлен</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>Повторить удаление «%1»</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>Отменить удаление «%1»</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>Повторить сохранение «%1»</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>Отменить сохранение «%1»</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>Повторить добавление «%1»</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>Отменить добавление «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>Повторить импорт %n записи</numerusform>
            <numerusform>Повторить импорт %n записей</numerusform>
            <numerusform>Повторить импорт %n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>Отменить импорт %n записи</numerusform>
            <numerusform>Отменить импорт %n записей</numerusform>
            <numerusform>Отменить импорт %n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>Повторить импорт «%1»</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>Отменить импорт «%1»</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>Повторить перенос задачи «%1»</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>Отменить перенос задачи «%1»</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>Отменить ввод</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>«%1» тем временем удалена другой программой. Всё равно повторить?

Да возвращает её; Нет ничего не меняет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>«%1» тем временем удалена другой программой. Всё равно отменить?

Да возвращает её; Нет ничего не меняет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>«%1» тем временем изменена другой программой. Всё равно повторить?

Да сохраняет версию другой программы и ставит эту рядом, с «+» в ключевых словах; Нет ничего не меняет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>«%1» тем временем изменена другой программой. Всё равно отменить?

Да сохраняет версию другой программы и ставит прежнюю рядом, с «+» в ключевых словах; Нет ничего не меняет.</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>Историю изменений нельзя вести в %1: %2. Отмена доступна только для изменений после запуска Pindrel.</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>Белые задачи</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>Показать только белые задачи</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>Жёлтые задачи</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>Показать только жёлтые задачи</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>Красные задачи</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>Показать только красные задачи</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>Зелёные задачи</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>Показать только зелёные задачи</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>Все задачи</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Показать все задачи</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>Показать задачи</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>остался 1 день</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>просрочена на 1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>просрочена на %n день</numerusform>
            <numerusform>просрочена на %n дня</numerusform>
            <numerusform>просрочена на %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>остался %n день</numerusform>
            <numerusform>осталось %n дня</numerusform>
            <numerusform>осталось %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёная</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белая</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>без срока</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>Изменить цвет текста</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Письменность:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Образец:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel уже запущен (%1), но не отвечает; запуск отменён.</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel уже запущен (%1), но запрос слишком велик, чтобы передать его (больше %2 МБ); ничего не сделано.</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel не может показать окно: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>ссылка на пути к нему принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>не является папкой</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>значение не может содержать перевод строки</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>содержит байт NUL по смещению %1</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>повреждён в байте %1</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>не удаётся создать файл в %1: %2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>не удаётся скопировать %1: %2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>не удаётся записать на диск: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>ошибка закрытия: %1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>ошибка переименования: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>он менялся всё время, пока читался</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>тем временем его изменила другая программа</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>его права доступа не равны 0600</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>другие могут записывать в его папку</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>другие могут читать его или записывать в него</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>его формат неизвестен этой версии</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>Редактор ключевых слов</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>Текст записи</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>1 задача требует внимания</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>%n задача требует внимания</numerusform>
            <numerusform>%n задачи требуют внимания</numerusform>
            <numerusform>%n задач требуют внимания</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>Поиск по ключевым словам. Двойной щелчок — очистить.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Искать в тексте</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Найденные записи</translation>
    </message>
</context>
<context>
    <name>pindrel::StatusWords</name>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёная</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белая</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>остался 1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>остался %n день</numerusform>
            <numerusform>осталось %n дня</numerusform>
            <numerusform>осталось %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>Введите имя нового файла</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>Импорт записей…</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>О программе Pindrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>Свободная программа под лицензией GNU GPL версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Домашняя страница:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>Предоставляется «как есть», без каких-либо гарантий.</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>Сохранять изменения без подтверждения </translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>Шрифт панели поиска</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Изменить шрифт</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>Шрифт редактора</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>Цвет фона редактора</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>Напоминать о задачах, требующих внимания</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>Длинные строки</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Переносить длинные строки</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>Параметры задачи</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>        статус по цвету        </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>Задача должна быть</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>выполнена к дате:</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>еженедельно</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>ежемесячно</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>Дата начала работы:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>дн. до </translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>даты выполнения</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>(отмечается жёлтым)</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>Задача требует больше</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>внимания после даты:</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>(отмечается красным)</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>Задача выполнена</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>(отмечается зелёным)</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>Дата выполнения</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>Дата начала работы (жёлтый)</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>За сколько дней до даты выполнения начать работу</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>Дата, после которой задача требует внимания (красный)</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>За сколько дней до даты выполнения задача требует внимания</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>Статус по цвету: %1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>Заметки/Задачи</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>Добавить задачу. Перед добавлением задачи введите её ключевые слова в поле ключевых слов</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>Добавить заметку. Перед добавлением заметки введите её ключевые слова в поле ключевых слов</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>Удалить выбранную задачу</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Удалить выбранную заметку</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>Перейти к заметкам</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>Перейти к задачам</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
</TS>
