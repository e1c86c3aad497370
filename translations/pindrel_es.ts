<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>¿Eliminar la tarea «%1»?</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>¿Eliminar la nota «%1»?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>No se pudieron escribir los cambios en %1. ¿Cerrar de todos modos y perderlos?</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>¿Cerrar de todos modos y perder el cambio?</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Los cambios en «%1» no se guardaron cuando Pindrel se detuvo. ¿Volver a mostrarlos en pantalla?

«No» los descarta; «Cancelar» vuelve a preguntar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>La página de códigos %1 no admite estos caracteres; se pegan como «?»: %2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>La página de códigos %1 no admite estos caracteres; se guardan como «?»: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>No se puede leer %1: %2. No se sobrescribirá hasta que pueda leerse.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>%1 contiene un byte NUL en la posición %2; lo que sigue no se muestra. El archivo no se sobrescribe, así que no se pierde nada de lo que hay detrás.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>La tarea «%1» ya existe. Cambie las palabras clave.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>La nota «%1» ya existe. Cambie las palabras clave.</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>La palabra clave debe tener al menos dos caracteres</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>%1 contiene un byte NUL en la posición %2. No se importó nada.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>No se puede leer %1: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>No se hacen copias de seguridad en %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Otro programa ha eliminado la tarea «%1» desde que Pindrel leyó %2. ¿Guardar la suya de nuevo?</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Otro programa ha eliminado la nota «%1» desde que Pindrel leyó %2. ¿Guardar la suya de nuevo?</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Otro programa ha añadido una tarea «%1» a %2 desde que Pindrel lo leyó.</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Otro programa ha añadido una nota «%1» a %2 desde que Pindrel lo leyó.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Otro programa ha modificado la tarea «%1» desde que Pindrel leyó %2.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Otro programa ha modificado la nota «%1» desde que Pindrel leyó %2.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
«Sí» conserva ambas: la suya como «%2» y la del otro programa con «+» añadido a sus palabras clave.
«No» no guarda nada; lo que escribió permanece en pantalla.</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>Otro programa ha modificado %1 y también estos registros: se conservan ambas versiones, la del otro programa con «+» añadido a sus palabras clave: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Otro programa ha modificado la tarea «%1» desde que Pindrel leyó el archivo, por lo que no se elimina.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Otro programa ha modificado la nota «%1» desde que Pindrel leyó el archivo, por lo que no se elimina.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>%1, una copia de %2 que una herramienta de sincronización guardó cuando ambos se modificaron, se ha fusionado con él. Registros añadidos: %3; conservados en ambas versiones: %4 (la versión de la copia, con «+» añadido a sus palabras clave).</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>No se pudo mover la copia a la carpeta de copias de seguridad: %1.</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>La copia está en la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>%1, una copia de un archivo de notas o tareas que guardó una herramienta de sincronización, no se puede leer: %2. Se deja como está.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>%1, una copia de un archivo de notas o tareas que guardó una herramienta de sincronización, contiene un byte NUL en la posición %2. Se deja como está.</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>No se importaron todos los registros de %1. Registros omitidos: %2. Sus palabras clave ya existían, y los signos «+» dentro de los primeros 999 caracteres de las palabras clave no podían hacerlas nuevas (el primero: «%3»).</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Los cambios en %1 no se escribieron cuando Pindrel se detuvo: %2. ¿Escribirlos ahora?

«No» los descarta; «Cancelar» vuelve a preguntar en el próximo inicio.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
«Sí» conserva ambas: la suya como «%2» y la del otro programa con «+» añadido a sus palabras clave.
«No» conserva la versión del otro programa y descarta la suya.</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>%1 no se usa para recuperar cambios: %2. Se deja como está.</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Los cambios en %1 no se pudieron conservar cuando Pindrel se detuvo</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>Rehacer la eliminación de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>Deshacer la eliminación de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>Rehacer el guardado de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>Deshacer el guardado de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>Rehacer la adición de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>Deshacer la adición de &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>Rehacer la importación de %n registro</numerusform>
            <numerusform>Rehacer la importación de %n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>Deshacer la importación de %n registro</numerusform>
            <numerusform>Deshacer la importación de %n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>Rehacer la importación de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>Deshacer la importación de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>Rehacer el traslado de la tarea &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>Deshacer el traslado de la tarea &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>Deshacer lo escrito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>Otro programa eliminó &quot;%1&quot; mientras tanto. ¿Rehacer de todos modos?

Sí lo recupera; No no cambia nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>Otro programa eliminó &quot;%1&quot; mientras tanto. ¿Deshacer de todos modos?

Sí lo recupera; No no cambia nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>Otro programa cambió &quot;%1&quot; mientras tanto. ¿Rehacer de todos modos?

Sí conserva la versión del otro programa y pone esta a su lado, con &quot;+&quot; añadido a sus palabras clave; No no cambia nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>Otro programa cambió &quot;%1&quot; mientras tanto. ¿Deshacer de todos modos?

Sí conserva la versión del otro programa y pone la anterior a su lado, con &quot;+&quot; añadido a sus palabras clave; No no cambia nada.</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>El historial de cambios no se puede guardar en %1: %2. Deshacer solo alcanza los cambios hechos desde que se inició Pindrel.</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>Tareas blancas</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>Mostrar solo las tareas blancas</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>Tareas amarillas</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>Mostrar solo las tareas amarillas</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>Tareas rojas</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>Mostrar solo las tareas rojas</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>Tareas verdes</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>Mostrar solo las tareas verdes</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>Todas las tareas</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Mostrar todas las tareas</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>Mostrar las tareas</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>completada</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>queda 1 día</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>1 día de retraso</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n día de retraso</numerusform>
            <numerusform>%n días de retraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>queda %n día</numerusform>
            <numerusform>quedan %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanca</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sin fecha</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>Cambiar el color del texto</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Sistema de escritura:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completada</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel ya se está ejecutando (%1), pero no responde; no se ha iniciado.</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel ya se está ejecutando (%1), pero la petición es demasiado grande para pasársela (más de %2 MB); no se ha hecho nada.</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel no puede mostrar su ventana: no hay pantalla (no está definido ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>un enlace de su ruta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>un valor no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>contiene un byte NUL en la posición %1</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>dañado en el byte %1</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>no se puede crear un archivo en %1: %2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>falló la escritura: %1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>no se puede copiar %1: %2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>no se puede escribir en el disco: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>falló el cierre: %1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>falló el cambio de nombre: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>cambió una y otra vez mientras se leía</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>otro programa lo cambió mientras tanto</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>sus permisos no son 0600</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>otros pueden escribir en su carpeta</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>otros pueden leerlo o escribirlo</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>no está en un formato que esta versión conozca</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>Editor de palabras clave</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>Texto del registro</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>1 tarea requiere atención</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>%n tarea requiere atención</numerusform>
            <numerusform>%n tareas requieren atención</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>Buscar por palabras clave. Doble clic para borrar.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Buscar en el texto</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Registros encontrados</translation>
    </message>
</context>
<context>
    <name>pindrel::StatusWords</name>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanca</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>queda 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>queda %n día</numerusform>
            <numerusform>quedan %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>Introduzca el nombre del archivo nuevo</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>Importando registros…</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>Acerca de Pindrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>Se proporciona tal cual, sin garantía de ningún tipo.</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>Guardar los cambios sin preguntar </translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>Fuente del panel de búsqueda</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Cambiar la fuente</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>Fuente del editor</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>Color de fondo del editor</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambiar el color</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>Recordarme las tareas que requieren atención</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>Líneas largas</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Ajustar las líneas largas</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>Opciones de la tarea</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>        estado por color        </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>La tarea debe estar</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>completada para el:</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>repetir semanalmente</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>repetir mensualmente</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>días antes </translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>de la fecha límite</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>(marcada en amarillo)</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>La tarea requiere más</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>atención después del:</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>(marcada en rojo)</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>Tarea completada</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>(marcada en verde)</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>Fecha de inicio (amarillo)</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>Días antes de la fecha límite para empezar a trabajar</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>Fecha en que la tarea requiere atención (rojo)</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>Días antes de la fecha límite en que la tarea requiere atención</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>Estado por color: %1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>Notas/Tareas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>Añadir una tarea. Antes de añadirla, escriba sus palabras clave en el campo de palabras clave</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>Añadir una nota. Antes de añadirla, escriba sus palabras clave en el campo de palabras clave</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>Eliminar la tarea seleccionada</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Eliminar la nota seleccionada</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>Cambiar a las notas</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>Cambiar a las tareas</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
</TS>
