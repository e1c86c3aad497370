<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>Supprimer la tâche «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>Supprimer la note «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>Les modifications de %1 n&apos;ont pas pu être écrites. Fermer quand même et les perdre&#xa0;?</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>Fermer quand même et perdre la modification&#xa0;?</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» n&apos;ont pas été enregistrées à l&apos;arrêt de Pindrel. Les afficher de nouveau&#xa0;?

«&#xa0;Non&#xa0;» les abandonne&#xa0;; «&#xa0;Annuler&#xa0;» reposera la question au prochain démarrage.</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>La page de codes %1 ne contient pas ces caractères&#xa0;; ils sont collés sous la forme «&#xa0;?&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>La page de codes %1 ne contient pas ces caractères&#xa0;; ils sont enregistrés sous la forme «&#xa0;?&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Le fichier ne sera pas écrasé tant qu&apos;il ne pourra pas être lu.</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>%1 contient un octet NUL à la position %2&#xa0;; la suite n&apos;est pas affichée. Le fichier n&apos;est pas écrasé, donc rien de ce qui suit n&apos;est perdu.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>La tâche «&#xa0;%1&#xa0;» existe déjà. Modifiez les mots-clés.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>La note «&#xa0;%1&#xa0;» existe déjà. Modifiez les mots-clés.</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>Un mot-clé doit contenir au moins deux caractères</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>%1 contient un octet NUL à la position %2. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>Aucune sauvegarde n&apos;est faite dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>La tâche «&#xa0;%1&#xa0;» a été supprimée par un autre programme depuis que Pindrel a lu %2. Enregistrer à nouveau la vôtre&#xa0;?</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>La note «&#xa0;%1&#xa0;» a été supprimée par un autre programme depuis que Pindrel a lu %2. Enregistrer à nouveau la vôtre&#xa0;?</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Un autre programme a ajouté une tâche «&#xa0;%1&#xa0;» à %2 depuis que Pindrel l&apos;a lu.</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Un autre programme a ajouté une note «&#xa0;%1&#xa0;» à %2 depuis que Pindrel l&apos;a lu.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>La tâche «&#xa0;%1&#xa0;» a été modifiée par un autre programme depuis que Pindrel a lu %2.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>La note «&#xa0;%1&#xa0;» a été modifiée par un autre programme depuis que Pindrel a lu %2.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
«&#xa0;Oui&#xa0;» conserve les deux&#xa0;: la vôtre sous «&#xa0;%2&#xa0;», celle de l&apos;autre programme avec «&#xa0;+&#xa0;» ajouté à ses mots-clés.
«&#xa0;Non&#xa0;» n&apos;enregistre rien&#xa0;; votre saisie reste affichée.</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>%1 a été modifié par un autre programme, qui a aussi modifié ces entrées&#xa0;: les deux versions sont conservées, celle de l&apos;autre programme avec «&#xa0;+&#xa0;» ajouté à ses mots-clés&#xa0;: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>La tâche «&#xa0;%1&#xa0;» a été modifiée par un autre programme depuis que Pindrel a lu le fichier, et n&apos;est pas supprimée.</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>La note «&#xa0;%1&#xa0;» a été modifiée par un autre programme depuis que Pindrel a lu le fichier, et n&apos;est pas supprimée.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>%1, une copie de %2 conservée par un outil de synchronisation lorsque les deux ont été modifiés, a été fusionnée avec ce fichier. Entrées ajoutées&#xa0;: %3&#xa0;; conservées en deux versions&#xa0;: %4 (celle de la copie avec «&#xa0;+&#xa0;» ajouté à ses mots-clés).</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>La copie n&apos;a pas pu être déplacée dans le dossier de sauvegarde&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>La copie se trouve dans le dossier de sauvegarde.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>%1, une copie d&apos;un fichier de notes ou de tâches conservée par un outil de synchronisation, ne peut pas être lue&#xa0;: %2. Elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>%1, une copie d&apos;un fichier de notes ou de tâches conservée par un outil de synchronisation, contient un octet NUL à la position %2. Elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>Toutes les entrées de %1 n&apos;ont pas été importées. Entrées laissées de côté&#xa0;: %2. Leurs mots-clés étaient déjà pris, et des signes «&#xa0;+&#xa0;» dans les 999 premiers caractères des mots-clés ne pouvaient pas les rendre nouveaux (la première&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Les modifications de %1 n&apos;ont pas été écrites à l&apos;arrêt de Pindrel&#xa0;: %2. Les écrire maintenant&#xa0;?

«&#xa0;Non&#xa0;» les abandonne&#xa0;; «&#xa0;Annuler&#xa0;» reposera la question au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
«&#xa0;Oui&#xa0;» conserve les deux&#xa0;: la vôtre sous «&#xa0;%2&#xa0;», celle de l&apos;autre programme avec «&#xa0;+&#xa0;» ajouté à ses mots-clés.
«&#xa0;Non&#xa0;» garde la version de l&apos;autre programme et abandonne la vôtre.</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>%1 n&apos;est pas utilisé pour rétablir des modifications&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Les modifications de %1 n&apos;ont pas pu être conservées à l&apos;arrêt de Pindrel</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>Rétablir la suppression de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>Annuler la suppression de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>Rétablir l&apos;enregistrement de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>Annuler l&apos;enregistrement de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>Rétablir l&apos;ajout de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>Annuler l&apos;ajout de &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>Rétablir l&apos;importation de %n fiche</numerusform>
            <numerusform>Rétablir l&apos;importation de %n fiches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>Annuler l&apos;importation de %n fiche</numerusform>
            <numerusform>Annuler l&apos;importation de %n fiches</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>Rétablir l&apos;importation de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>Annuler l&apos;importation de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>Rétablir le report de la tâche &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>Annuler le report de la tâche &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>Un autre programme a supprimé &quot;%1&quot; entre-temps. Rétablir quand même ?

Oui le remet ; Non ne change rien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>Un autre programme a supprimé &quot;%1&quot; entre-temps. Annuler quand même ?

Oui le remet ; Non ne change rien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; entre-temps. Rétablir quand même ?

Oui garde la version de l&apos;autre programme et met celle-ci à côté, avec &quot;+&quot; ajouté à ses mots-clés ; Non ne change rien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; entre-temps. Annuler quand même ?

Oui garde la version de l&apos;autre programme et met la précédente à côté, avec &quot;+&quot; ajouté à ses mots-clés ; Non ne change rien.</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>L&apos;historique des modifications ne peut pas être tenu dans %1 : %2. Annuler ne remonte qu&apos;aux modifications faites depuis le démarrage de Pindrel.</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>Tâches blanches</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>Afficher seulement les tâches blanches</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>Tâches jaunes</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>Afficher seulement les tâches jaunes</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>Tâches rouges</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>Afficher seulement les tâches rouges</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>Tâches vertes</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>Afficher seulement les tâches vertes</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>Toutes les tâches</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Afficher toutes les tâches</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>Afficher les tâches</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 jour restant</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>1 jour de retard</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n jour de retard</numerusform>
            <numerusform>%n jours de retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sans date</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>Changer la couleur du texte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Système d&apos;écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel est déjà en cours d&apos;exécution avec %1 mais ne répond pas&#xa0;; démarrage annulé.</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel est déjà en cours d&apos;exécution avec %1, mais la demande est trop grande pour lui être transmise (plus de %2 Mo)&#xa0;; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel ne peut pas afficher sa fenêtre&#xa0;: il n&apos;y a pas d&apos;écran (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>un lien sur son chemin appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>une valeur ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>contient un octet NUL à la position %1</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>endommagé à l&apos;octet %1</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>impossible de créer un fichier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>échec de l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>impossible d&apos;écrire sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>échec de la fermeture&#xa0;: %1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>échec du renommage&#xa0;: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>il n&apos;a cessé de changer pendant sa lecture</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>un autre programme l&apos;a modifié entre-temps</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>ses droits d&apos;accès ne sont pas 0600</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>d&apos;autres peuvent écrire dans son dossier</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>d&apos;autres peuvent le lire ou l&apos;écrire</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>il n&apos;est pas dans un format que cette version connaît</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>Éditeur de mots-clés</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>Texte de l&apos;entrée</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>1 tâche demande votre attention</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>%n tâche demande votre attention</numerusform>
            <numerusform>%n tâches demandent votre attention</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>Rechercher des mots-clés. Double-cliquez pour effacer.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Dans le texte</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Entrées trouvées</translation>
    </message>
</context>
<context>
    <name>pindrel::StatusWords</name>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>1 jour restant</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>Saisissez le nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>Importation des entrées…</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>À propos de Pindrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>Logiciel libre sous licence GNU GPL, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>Fourni tel quel, sans garantie d&apos;aucune sorte.</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>Enregistrer sans demander confirmation </translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>Police du panneau de recherche</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>Police de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>Couleur de fond de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>Me rappeler les tâches qui demandent mon attention</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>Lignes longues</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>Renvoyer les lignes longues à la ligne</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>Options de la tâche</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>       état par couleur       </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>La tâche doit être</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>terminée d&apos;ici le&#xa0;:</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>tâche hebdomadaire</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>tâche mensuelle</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>Début du travail le&#xa0;:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>jours avant </translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>la date d&apos;échéance</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>(marquée en jaune)</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>La tâche demande plus</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>d&apos;attention après le&#xa0;:</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>(marquée en rouge)</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>Tâche terminée</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>(marquée en vert)</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>Date de début du travail (jaune)</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>Nombre de jours avant la date d&apos;échéance pour commencer le travail</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>Date à partir de laquelle la tâche demande de l&apos;attention (rouge)</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>Nombre de jours avant la date d&apos;échéance à partir duquel la tâche demande de l&apos;attention</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>État par couleur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>Notes/Tâches</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>Ajouter une tâche. Avant de l&apos;ajouter, saisissez ses mots-clés dans le champ des mots-clés</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>Ajouter une note. Avant de l&apos;ajouter, saisissez ses mots-clés dans le champ des mots-clés</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>Supprimer la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>Supprimer la note sélectionnée</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>Passer aux notes</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>Passer aux tâches</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
</TS>
