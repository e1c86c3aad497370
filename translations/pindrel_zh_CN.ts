<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageTexts</name>
    <message>
        <source>Save changes in &quot;%1&quot; ?</source>
        <translation>是否保存对“%1”的更改？</translation>
    </message>
    <message>
        <source>Delete the task &quot;%1&quot; ?</source>
        <translation>要删除任务“%1”吗？</translation>
    </message>
    <message>
        <source>Delete the note &quot;%1&quot; ?</source>
        <translation>要删除笔记“%1”吗？</translation>
    </message>
    <message>
        <source>The changes to %1 could not be written. Close anyway and lose them?</source>
        <translation>无法写入对 %1 的更改。仍要关闭并丢弃这些更改吗？</translation>
    </message>
    <message>
        <source>Close anyway and lose the change?</source>
        <translation>仍要关闭并丢弃更改吗？</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; were not saved when Pindrel was stopped. Put them back on screen?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Pindrel 停止时，对“%1”的更改尚未保存。要将其恢复到屏幕上吗？

“否”将丢弃这些更改；“取消”将在下次启动时再次询问。</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are pasted as &quot;?&quot;: %2</source>
        <translation>代码页 %1 不支持以下字符，它们被粘贴为“?”：%2</translation>
    </message>
    <message>
        <source>Code page %1 has no place for these characters; they are stored as &quot;?&quot;: %2</source>
        <translation>代码页 %1 不支持以下字符，它们被存储为“?”：%2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. It is not written over until it can be read.</source>
        <translation>无法读取 %1：%2。在能够读取之前，不会覆盖该文件。</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; what follows is not shown. The file is not written over, so nothing after it is lost.</source>
        <translation>%1 在偏移量 %2 处含有 NUL 字节；其后的内容不会显示。该文件不会被覆盖，因此其后的内容不会丢失。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>任务“%1”已存在。请更改关键词。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; is already exists. Change keywords.</source>
        <translation>笔记“%1”已存在。请更改关键词。</translation>
    </message>
    <message>
        <source>Keyword must contain at least two characters</source>
        <translation>关键词至少需要包含两个字符</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2. Nothing was imported.</source>
        <translation>%1 在偏移量 %2 处含有 NUL 字节。未导入任何内容。</translation>
    </message>
    <message>
        <source>Unable to read %1: %2. Nothing was imported.</source>
        <translation>无法读取 %1：%2。未导入任何内容。</translation>
    </message>
    <message>
        <source>No backups are made in %1: %2.</source>
        <translation>不会在 %1 中创建备份：%2。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Pindrel 读取 %2 之后，任务“%1”已被其他程序删除。要再次保存您的版本吗？</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was deleted by another program since Pindrel read %2. Save yours again?</source>
        <translation>Pindrel 读取 %2 之后，笔记“%1”已被其他程序删除。要再次保存您的版本吗？</translation>
    </message>
    <message>
        <source>Another program added a task &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Pindrel 读取 %2 之后，其他程序向该文件添加了任务“%1”。</translation>
    </message>
    <message>
        <source>Another program added a note &quot;%1&quot; to %2 since Pindrel read it.</source>
        <translation>Pindrel 读取 %2 之后，其他程序向该文件添加了笔记“%1”。</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Pindrel 读取 %2 之后，任务“%1”已被其他程序修改。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read %2.</source>
        <translation>Pindrel 读取 %2 之后，笔记“%1”已被其他程序修改。</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No saves nothing; what you typed stays on screen.</source>
        <translation>%1
“是”将保留两者：您的版本保留为“%2”，其他程序的版本在关键词后添加“+”。
“否”不保存任何内容；您输入的内容仍保留在屏幕上。</translation>
    </message>
    <message>
        <source>%1 was changed by another program, which changed these records too: both versions are kept, the other program&apos;s with &quot;+&quot; added to its keywords: %2</source>
        <translation>%1 已被其他程序修改，该程序也修改了以下记录：两个版本均已保留，其他程序的版本在关键词后添加了“+”：%2</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Pindrel 读取该文件之后，任务“%1”已被其他程序修改，因此不会被删除。</translation>
    </message>
    <message>
        <source>The note &quot;%1&quot; was changed by another program since Pindrel read it, and is not deleted.</source>
        <translation>Pindrel 读取该文件之后，笔记“%1”已被其他程序修改，因此不会被删除。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of %2 when both were changed, is merged into it. Records added: %3; kept in both versions: %4 (the copy&apos;s with &quot;+&quot; added to its keywords).</source>
        <translation>%1 是同步工具在两者都被修改时保留的 %2 的副本，现已合并到该文件中：添加了 %3 条记录，%4 条记录保留了两个版本（副本的版本在关键词后添加了“+”）。</translation>
    </message>
    <message>
        <source>The copy could not be moved to the backup folder: %1.</source>
        <translation>无法将副本移动到备份文件夹：%1。</translation>
    </message>
    <message>
        <source>The copy is in the backup folder.</source>
        <translation>副本已移至备份文件夹。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, cannot be read: %2. It is left as it is.</source>
        <translation>%1 是同步工具保留的笔记或任务文件的副本，无法读取：%2。该文件保持原样。</translation>
    </message>
    <message>
        <source>%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. It is left as it is.</source>
        <translation>%1 是同步工具保留的笔记或任务文件的副本，在偏移量 %2 处含有 NUL 字节。该文件保持原样。</translation>
    </message>
    <message>
        <source>Not every record of %1 was imported. Records left out: %2. Their keywords were taken, and &quot;+&quot; signs within the first 999 characters of the keywords could not make them new (the first: &quot;%3&quot;).</source>
        <translation>%1 中的记录未全部导入。跳过的记录：%2 条。它们的关键词已被占用，在关键词的前 999 个字符内添加“+”也无法使其成为新的关键词（第一条：“%3”）。</translation>
    </message>
    <message>
        <source>Changes to %1 were not written when Pindrel was stopped: %2. Write them into it now?

No throws them away; Cancel asks again at the next start.</source>
        <translation>Pindrel 停止时，对 %1 的更改尚未写入：%2。现在写入吗？

“否”将丢弃这些更改；“取消”将在下次启动时再次询问。</translation>
    </message>
    <message>
        <source>%1
Yes keeps both: yours as &quot;%2&quot;, the other program&apos;s with &quot;+&quot; added to its keywords.
No keeps the other program&apos;s version and throws yours away.</source>
        <translation>%1
“是”将保留两者：您的版本保留为“%2”，其他程序的版本在关键词后添加“+”。
“否”保留其他程序的版本并丢弃您的版本。</translation>
    </message>
    <message>
        <source>%1 is not used to put back changes: %2. It is left as it is.</source>
        <translation>%1 不会用于恢复更改：%2。该文件保持原样。</translation>
    </message>
    <message>
        <source>Changes to %1 could not be kept when Pindrel was stopped</source>
        <translation>Pindrel 停止时，无法保留对 %1 的更改</translation>
    </message>
    <message>
        <source>Redo delete of &quot;%1&quot;</source>
        <translation>重做删除“%1”</translation>
    </message>
    <message>
        <source>Undo delete of &quot;%1&quot;</source>
        <translation>撤销删除“%1”</translation>
    </message>
    <message>
        <source>Redo save of &quot;%1&quot;</source>
        <translation>重做保存“%1”</translation>
    </message>
    <message>
        <source>Undo save of &quot;%1&quot;</source>
        <translation>撤销保存“%1”</translation>
    </message>
    <message>
        <source>Redo add of &quot;%1&quot;</source>
        <translation>重做添加“%1”</translation>
    </message>
    <message>
        <source>Undo add of &quot;%1&quot;</source>
        <translation>撤销添加“%1”</translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n records</source>
        <translation>
            <numerusform>重做导入 %n 条记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n records</source>
        <translation>
            <numerusform>撤销导入 %n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>Redo import of &quot;%1&quot;</source>
        <translation>重做导入“%1”</translation>
    </message>
    <message>
        <source>Undo import of &quot;%1&quot;</source>
        <translation>撤销导入“%1”</translation>
    </message>
    <message>
        <source>Redo task move of &quot;%1&quot;</source>
        <translation>重做任务“%1”的移动</translation>
    </message>
    <message>
        <source>Undo task move of &quot;%1&quot;</source>
        <translation>撤销任务“%1”的移动</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo typing</source>
        <translation>撤销输入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Redo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>“%1”已被其他程序删除。仍要重做吗?

“是”将其放回;“否”不做任何更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program since. Undo anyway?

Yes puts it back; No changes nothing.</source>
        <translation>“%1”已被其他程序删除。仍要撤销吗?

“是”将其放回;“否”不做任何更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Redo anyway?

Yes keeps the other program&apos;s version and puts this one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>“%1”已被其他程序更改。仍要重做吗?

“是”保留其他程序的版本,并把这一版本放在旁边,关键词后加“+”;“否”不做任何更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since. Undo anyway?

Yes keeps the other program&apos;s version and puts the earlier one beside it, with &quot;+&quot; added to its keywords; No changes nothing.</source>
        <translation>“%1”已被其他程序更改。仍要撤销吗?

“是”保留其他程序的版本,并把先前的版本放在旁边,关键词后加“+”;“否”不做任何更改。</translation>
    </message>
    <message>
        <source>The history of changes cannot be kept in %1: %2. Undo reaches back only over the changes made since Pindrel started.</source>
        <translation>无法在 %1 中保存更改历史:%2。撤销只能回到 Pindrel 启动以来的更改。</translation>
    </message>
</context>
<context>
    <name>pindrel::CommandBar</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>White tasks</source>
        <translation>白色任务</translation>
    </message>
    <message>
        <source>Show only the white tasks</source>
        <translation>仅显示白色任务</translation>
    </message>
    <message>
        <source>Yellow tasks</source>
        <translation>黄色任务</translation>
    </message>
    <message>
        <source>Show only the yellow tasks</source>
        <translation>仅显示黄色任务</translation>
    </message>
    <message>
        <source>Red tasks</source>
        <translation>红色任务</translation>
    </message>
    <message>
        <source>Show only the red tasks</source>
        <translation>仅显示红色任务</translation>
    </message>
    <message>
        <source>Green tasks</source>
        <translation>绿色任务</translation>
    </message>
    <message>
        <source>Show only the green tasks</source>
        <translation>仅显示绿色任务</translation>
    </message>
    <message>
        <source>All tasks</source>
        <translation>全部任务</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>显示全部任务</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopNotifier</name>
    <message>
        <source>Show the tasks</source>
        <translation>显示任务</translation>
    </message>
</context>
<context>
    <name>pindrel::DesktopSearch</name>
    <message>
        <source>completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>剩余 1 天</translation>
    </message>
    <message>
        <source>1 day overdue</source>
        <translation>逾期 1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>逾期 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>剩余 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>无日期</translation>
    </message>
</context>
<context>
    <name>pindrel::FontChooser</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Change the colour of the text</source>
        <translation>更改文字颜色</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>书写系统(&amp;R)：</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>pindrel::HeadlineListModel</name>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>剩余天数</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>pindrel::Main</name>
    <message>
        <source>Pindrel is already running with %1 but does not answer; not started.</source>
        <translation>Pindrel 已在运行（%1），但没有响应；本次未启动。</translation>
    </message>
    <message>
        <source>Pindrel is already running with %1, but the request is too large to hand over to it (more than %2 MB); nothing was done.</source>
        <translation>Pindrel 已在运行（%1），但请求太大，无法转交（超过 %2 MB）；未做任何操作。</translation>
    </message>
    <message>
        <source>Pindrel cannot show its window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Pindrel 无法显示窗口：没有显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）。</translation>
    </message>
</context>
<context>
    <name>pindrel::Reason</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>a link on its way belongs to another user</source>
        <translation>路径上的某个链接属于其他用户</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>a value may not hold a line break</source>
        <translation>值中不能包含换行符</translation>
    </message>
    <message>
        <source>holds a NUL byte at offset %1</source>
        <translation>在偏移量 %1 处含有 NUL 字节</translation>
    </message>
    <message>
        <source>broken at byte %1</source>
        <translation>在第 %1 字节处损坏</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>无法在 %1 中创建文件：%2</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>写入失败：%1</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>无法复制 %1：%2</translation>
    </message>
    <message>
        <source>cannot flush to disk: %1</source>
        <translation>无法写入磁盘：%1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>关闭失败：%1</translation>
    </message>
    <message>
        <source>rename failed: %1</source>
        <translation>重命名失败：%1</translation>
    </message>
    <message>
        <source>it kept changing while it was read</source>
        <translation>读取时它一直在变化</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>在此期间，其他程序修改了它</translation>
    </message>
    <message>
        <source>its permissions are not 0600</source>
        <translation>其权限不是 0600</translation>
    </message>
    <message>
        <source>others may write to its folder</source>
        <translation>其他用户可以写入其所在文件夹</translation>
    </message>
    <message>
        <source>others may read or write it</source>
        <translation>其他用户可以读取或写入它</translation>
    </message>
    <message>
        <source>it is not in a format this version knows</source>
        <translation>此版本无法识别它的格式</translation>
    </message>
</context>
<context>
    <name>pindrel::RecordEditor</name>
    <message>
        <source>Keywords editor</source>
        <translation>关键词编辑器</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>Text of the record</source>
        <translation>记录文本</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>pindrel::Reminder</name>
    <message>
        <source>1 task needs attention</source>
        <translation>1 个任务需要关注</translation>
    </message>
    <message numerus="yes">
        <source>%n tasks need attention</source>
        <translation>
            <numerusform>%n 个任务需要关注</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>还有 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::SearchPanel</name>
    <message>
        <source>Search keywords. Double click to clear.</source>
        <translation>搜索关键词。双击可清除。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>搜索文本</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>找到的记录</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>剩余 1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>剩余 %n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pindrel::TForm1</name>
    <message>
        <source>Enter new file name</source>
        <translation>输入新文件名</translation>
    </message>
    <message>
        <source>Importing records...</source>
        <translation>正在导入记录…</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormAbout</name>
    <message>
        <source>About Pindrel</source>
        <translation>关于 Pindrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.</source>
        <translation>自由软件，依据 GNU GPL 第 3 版或更高版本发布。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Provided as is, without warranty of any kind.</source>
        <translation>按“原样”提供，不提供任何形式的担保。</translation>
    </message>
</context>
<context>
    <name>pindrel::TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>Save the changes without asking </source>
        <translation>不经询问直接保存更改</translation>
    </message>
    <message>
        <source>Search panel font</source>
        <translation>搜索面板字体</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>更改字体</translation>
    </message>
    <message>
        <source>Editor font</source>
        <translation>编辑器字体</translation>
    </message>
    <message>
        <source>Editor background color</source>
        <translation>编辑器背景颜色</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Remind me of tasks that need attention</source>
        <translation>提醒我需要关注的任务</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Long lines</source>
        <translation>长行</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <translation>长行自动换行</translation>
    </message>
</context>
<context>
    <name>pindrel::TaskPanel</name>
    <message>
        <source>Task options</source>
        <translation>任务选项</translation>
    </message>
    <message>
        <source>        status by color        </source>
        <translation>    状态颜色    </translation>
    </message>
    <message>
        <source>The task must be</source>
        <translation>任务必须在以下</translation>
    </message>
    <message>
        <source>completed by the date:</source>
        <translation>日期之前完成：</translation>
    </message>
    <message>
        <source>run the task weekly</source>
        <translation>每周执行此任务</translation>
    </message>
    <message>
        <source>run the task monthly</source>
        <translation>每月执行此任务</translation>
    </message>
    <message>
        <source>Date to begin work:</source>
        <translation>开始工作日期：</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>days prior </source>
        <translation>天前</translation>
    </message>
    <message>
        <source>to the completion date</source>
        <translation>（从完成日期算起）</translation>
    </message>
    <message>
        <source>(marked with yellow)</source>
        <translation>（标记为黄色）</translation>
    </message>
    <message>
        <source>The task requires more</source>
        <translation>任务在以下日期</translation>
    </message>
    <message>
        <source>attention after the date:</source>
        <translation>之后需更多关注：</translation>
    </message>
    <message>
        <source>(marked with red)</source>
        <translation>（标记为红色）</translation>
    </message>
    <message>
        <source>Task is completed</source>
        <translation>任务已完成</translation>
    </message>
    <message>
        <source>(marked with green)</source>
        <translation>（标记为绿色）</translation>
    </message>
    <message>
        <source>Completion date</source>
        <translation>完成日期</translation>
    </message>
    <message>
        <source>Date to begin work (yellow)</source>
        <translation>开始工作日期（黄色）</translation>
    </message>
    <message>
        <source>Days before the completion date to begin work</source>
        <translation>在完成日期前多少天开始工作</translation>
    </message>
    <message>
        <source>Date the task needs attention (red)</source>
        <translation>任务需要关注的日期（红色）</translation>
    </message>
    <message>
        <source>Days before the completion date the task needs attention</source>
        <translation>在完成日期前多少天任务需要关注</translation>
    </message>
    <message>
        <source>Status by color: %1</source>
        <translation>状态颜色：%1</translation>
    </message>
</context>
<context>
    <name>pindrel::WindowCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Notes/Tasks</source>
        <translation>笔记/任务</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>工具(&amp;S)</translation>
    </message>
    <message>
        <source>Add task. Before adding task, type in keywords in the keywords field</source>
        <translation>添加任务。添加任务前，请先在关键词栏中输入关键词</translation>
    </message>
    <message>
        <source>Add note. Before adding note, type in keywords in the keywords field</source>
        <translation>添加笔记。添加笔记前，请先在关键词栏中输入关键词</translation>
    </message>
    <message>
        <source>Delete the selected task</source>
        <translation>删除所选任务</translation>
    </message>
    <message>
        <source>Delete the selected note</source>
        <translation>删除所选笔记</translation>
    </message>
    <message>
        <source>Switch to notes</source>
        <translation>切换到笔记</translation>
    </message>
    <message>
        <source>Switch to tasks</source>
        <translation>切换到任务</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
</context>
</TS>
