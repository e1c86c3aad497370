<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>「%1」の変更を保存しますか?</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>タスク「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>メモ「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>%1 への変更を書き込めませんでした。変更を破棄して閉じますか?</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>変更を破棄して閉じますか?</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Pindrel の終了時に「%1」への変更が保存されていませんでした。画面に戻しますか?

[いいえ] を押すと変更を破棄します。[キャンセル] を押すと次回の起動時にもう一度確認します。</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>コードページ %1 には次の文字がないため、「?」として貼り付けられます: %2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>コードページ %1 には次の文字がないため、「?」として保存されます: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>%1 を読み込めません: %2。読み込めるようになるまで、このファイルは上書きされません。</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>%1 のオフセット %2 に NUL バイトがあります。それ以降の内容は表示されません。ファイルは上書きされないため、それ以降の内容が失われることはありません。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>タスク「%1」はすでに存在します。キーワードを変更してください。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>メモ「%1」はすでに存在します。キーワードを変更してください。</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>キーワードは 2 文字以上にしてください</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>%1 のオフセット %2 に NUL バイトがあります。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>%1 を読み込めません: %2。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>%1 にはバックアップが作成されません: %2。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Pindrel が %2 を読み込んだ後に、タスク「%1」が別のプログラムによって削除されました。編集中の内容をもう一度保存しますか?</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Pindrel が %2 を読み込んだ後に、メモ「%1」が別のプログラムによって削除されました。編集中の内容をもう一度保存しますか?</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Pindrel が読み込んだ後に、別のプログラムが %2 にタスク「%1」を追加しました。</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Pindrel が読み込んだ後に、別のプログラムが %2 にメモ「%1」を追加しました。</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Pindrel が %2 を読み込んだ後に、タスク「%1」が別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Pindrel が %2 を読み込んだ後に、メモ「%1」が別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
[はい] を押すと両方を残します: 編集中のものは「%2」として、別のプログラムのものはキーワードに「+」を付けて残します。
[いいえ] を押すと何も保存しません。入力した内容は画面に残ります。</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>%1 が別のプログラムによって変更され、次のレコードも変更されていました。両方のバージョンを残し、別のプログラムのものはキーワードに「+」を付けました: %2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Pindrel が読み込んだ後に、タスク「%1」が別のプログラムによって変更されたため、削除しません。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Pindrel が読み込んだ後に、メモ「%1」が別のプログラムによって変更されたため、削除しません。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>%1 は、両方が変更されたときに同期ツールが残した %2 のコピーです。このコピーを元のファイルに統合しました: 追加したレコード %3 件、両方のバージョンを残したレコード %4 件（コピー側のものはキーワードに「+」を付けました）。</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>コピーをバックアップフォルダーに移動できませんでした: %1。</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>コピーはバックアップフォルダーにあります。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>%1 は同期ツールが残したメモまたはタスクのファイルのコピーですが、読み込めません: %2。このファイルはそのままにしておきます。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>%1 は同期ツールが残したメモまたはタスクのファイルのコピーですが、オフセット %2 に NUL バイトがあります。このファイルはそのままにしておきます。</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>%1 のレコードの一部はインポートされませんでした。除外したレコード %2 件。キーワードがすでに使われており、キーワードの先頭 999 文字以内に「+」を付けても新しいキーワードにできませんでした（最初のもの: 「%3」）。</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Pindrel の終了時に %1 への変更が書き込まれていませんでした: %2。今すぐ書き込みますか?

[いいえ] を押すと変更を破棄します。[キャンセル] を押すと次回の起動時にもう一度確認します。</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
[はい] を押すと両方を残します: あなたのものは「%2」として、別のプログラムのものはキーワードに「+」を付けて残します。
[いいえ] を押すと別のプログラムのものを残し、あなたのものを破棄します。</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>%1 は変更の復元には使いません: %2。このファイルはそのままにしておきます。</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Pindrel の終了時に %1 への変更を保持できませんでした</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>「%1」の削除をやり直す</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>「%1」の削除を元に戻す</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>「%1」の保存をやり直す</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>「%1」の保存を元に戻す</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>「%1」の追加をやり直す</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>「%1」の追加を元に戻す</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>%n 件のインポートをやり直す</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>%n 件のインポートを元に戻す</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>「%1」のインポートをやり直す</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>「%1」のインポートを元に戻す</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>タスク「%1」の移動をやり直す</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>タスク「%1」の移動を元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>入力を元に戻す</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>「%1」はその後、別のプログラムによって削除されました。それでもやり直しますか?

はいで元に戻し、いいえでは何も変えません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>「%1」はその後、別のプログラムによって削除されました。それでも元に戻しますか?

はいで元に戻し、いいえでは何も変えません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>「%1」はその後、別のプログラムによって変更されました。それでもやり直しますか?

はいで別のプログラムの版を残し、こちらをキーワードに &quot;+&quot; を付けてその横に置きます。いいえでは何も変えません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>「%1」はその後、別のプログラムによって変更されました。それでも元に戻しますか?

はいで別のプログラムの版を残し、前の版をキーワードに &quot;+&quot; を付けてその横に置きます。いいえでは何も変えません。</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>変更の履歴を %1 に保存できません: %2。元に戻せるのは Pindrel の起動後の変更だけです。</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>白のタスク</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>白のタスクのみ表示します</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>黄色のタスク</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>黄色のタスクのみ表示します</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>赤のタスク</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>赤のタスクのみ表示します</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>緑のタスク</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>緑のタスクのみ表示します</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>すべてのタスク</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>すべてのタスクを表示します</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>タスクを表示</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>残り 1 日</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>1 日超過</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n 日超過</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>残り %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>期日なし</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>文字の色を変更します</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>色(&amp;C):</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>文字体系(&amp;R):</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>サンプル:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>残り日数</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel はすでに実行中（%1）ですが、応答がありません。起動を中止しました。</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel はすでに実行中（%1）ですが、要求が大きすぎて渡せません（%2 MB を超えています）。何も行いませんでした。</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel はウィンドウを表示できません。ディスプレイがありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>パス上のリンクが別のユーザーの所有です</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーの所有です</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>値に改行を含めることはできません</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>オフセット %1 に NUL バイトがあります</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>%1 バイト目で壊れています</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>%1 にファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>%1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>ディスクに書き込めません: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>閉じることができません: %1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>名前を変更できません: %1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>読み込み中に変更され続けました</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>その間に別のプログラムが変更しました</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>アクセス権が 0600 ではありません</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>そのフォルダーには他のユーザーも書き込めます</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>他のユーザーが読み書きできます</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>このバージョンでは対応していない形式です</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>キーワードエディター</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>レコードの本文</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>注意が必要なタスクが 1 件あります</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>注意が必要なタスクが %n 件あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>他 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>キーワードを検索します。ダブルクリックでクリアします。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>本文も検索</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>見つかったレコード</translation>
    </message>
</context>
<context>
    <name>pindrel::StatusWords</name>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>残り 1 日</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>残り %n 日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>新しいファイル名を入力してください</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>レコードをインポートしています…</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>Pindrel について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>GNU GPL バージョン 3 以降のもとで配布されるフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>現状のまま提供され、いかなる保証もありません。</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>確認せずに変更を保存する</translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>検索パネルのフォント</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>フォントを変更</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>エディターのフォント</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>エディターの背景色</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>色を変更</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>注意が必要なタスクを通知する</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>長い行</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>長い行を折り返す</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>タスクのオプション</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>    状態の色    </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>次の日付までに</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>タスクを完了する:</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>毎週繰り返す</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>毎月繰り返す</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>作業開始日:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>日前</translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>（完了日から数えて）</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>（黄色で表示）</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>次の日付以降は</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>さらに注意が必要:</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>（赤色で表示）</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>タスクは完了済み</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>（緑色で表示）</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>完了日</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>作業開始日（黄色）</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>完了日の何日前に作業を開始するか</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>注意が必要になる日（赤色）</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>完了日の何日前から注意が必要になるか</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>状態の色: %1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>メモ/タスク</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>ツール(&amp;S)</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>タスクを追加します。追加する前に、キーワード欄にキーワードを入力してください</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>メモを追加します。追加する前に、キーワード欄にキーワードを入力してください</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>選択したタスクを削除します</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>選択したメモを削除します</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>メモに切り替えます</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>タスクに切り替えます</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
</context>
</TS>
