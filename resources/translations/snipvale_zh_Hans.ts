<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>已关闭。没有 AI 应用能看到您的条目</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>已开启。正在等待 AI 应用</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>已开启。已连接 %Ln 个 AI 应用</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI 访问 (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>允许 AI 应用读取我的剪贴板历史</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale 可以作为 MCP 服务器，让 Claude、Cursor 等 AI 应用或任何 MCP 客户端查阅您复制过的内容：文本、类型、类别、来源应用、看板和时间。在您开启之前它一直关闭，只读，并且只通过私有的本地连接在此计算机上运行。Snipvale 不会向互联网发送任何内容。</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>始终有效</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>只读：AI 应用无法更改、复制或删除任何内容</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>敏感条目（密码、密钥、银行卡）永远不会共享</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>不发送图像和文件，只发送其文本 (OCR) 和名称</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Snipvale 锁定时（密码）拒绝访问</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>限制</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI 应用可查看</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>新的 AI 应用连接前先询问我</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>只有在此时间内使用过的条目可被读取。再次复制或粘贴某个条目会使其重新进入时间范围。</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config，粘贴到文件中，然后重启 Claude。</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>在终端中运行一次此命令。</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor 和其他 MCP 应用</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor：~/.cursor/mcp.json。其他应用：命令和参数。</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>连接 AI 应用</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>请将 Snipvale 保留在应用程序文件夹中并保持运行。命令是“%1 --mcp”。AI 应用会自行启动它。</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>已允许的 AI 应用</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>尚未允许任何 AI 应用。</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>您移除的应用在下次连接时会再次询问（开启“询问我”时）。</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>暂无记录。来自 AI 应用的请求会显示在这里。</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>山谷</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>使用系统强调色</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>该条目不会添加到历史中。它仍留在剪贴板上，因此仍可粘贴。</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>在保存前替换文本，并将新文本放到剪贴板上。只更改文本条目。</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>将条目固定到此看板。如果看板尚不存在，则会创建它。</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>更改条目在资料库中的归类方式。文本条目可以变为另一种文本类型；图片和文件可以标记为截图。</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>该条目会被隐藏，直到您显示它，并且不会出现在桌面搜索和 AI 访问中。</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>时间到后在此设备上删除（删除操作会同步到您的其他设备）。已固定的条目会保留。仅在 Snipvale 运行时生效。</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>条目的文本（或图片）作为输入传给捷径。敏感条目永远不会发送。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>看板名称</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷径</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>捷径名称</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>运行测试</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>来自 Snipvale 的测试条目</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>已发送。%1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在运行…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>输入您另一台计算机的 Syncthing ID。您可以在那台计算机的“同步和备份”页面上找到它，或在 Syncthing 的“操作 › 显示 ID”中找到。也请在那里添加此计算机的 ID。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>这不是 Syncthing 设备 ID。它由八组、每组七个字母和数字组成。</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>关于 Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>退出 Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>显示剪贴板历史</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>开启/关闭条目队列</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>立即锁定 Snipvale</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除历史…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale 网站</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>清除剪贴板历史？</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>已固定的条目会保留。这也会从您的其他设备上移除这些条目。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>从桌面搜索复制</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>强调色</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>无法写入备份文件。</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>无法保存您的历史 (%1)。</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>该文件不是 Snipvale 备份。</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>该备份包含大于 1 GB 的项目，超出了 Snipvale 能导入的大小。</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>已导入 %1（另有 %2 个已存在）以及 %3。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln 个其他项目</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>导入已中止：在此之前已导入 %1 %2 和 %3。</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>无法打开您的历史 (%1)。</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>无法读取历史中已有的条目 (%1)。</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>无法读取历史中已有的看板、片段和转换 (%1)。</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>备份文件在读取后发生了更改。</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON 文件</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>导出备份</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>导入备份</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>包含图像</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>导出备份…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>导入备份…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>一个包含您的条目、看板、片段和自定义转换的 JSON 文件。导入时会将文件合并到您的历史中，因此不会有重复或覆盖。备份未加密；请像对待剪贴板历史一样对待此文件。</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>正在准备备份…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>备份已保存。</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>删除看板“%1”？</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>其中的条目会保留但取消固定，在您所有的设备上均如此。</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>删除看板</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>看板</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>在资料库中创建看板后，它会出现在这里。</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>在任意位置按下看板的快捷键，即可在该看板上打开历史面板。</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 GB</translation>
    </message>
</context>
<context>
    <name>CaptureStatusLine</name>
    <message>
        <source>Monitoring is paused</source>
        <translation>监视已暂停</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>上次捕获：%1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>上次捕获：正在等待首次复制</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>捕获已于 %1 重新启动。当时进行的复制可能已丢失。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>舒适</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>柔和光晕</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>经典标题栏</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>从“%1”中删除 %Ln 个条目？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>“%1”中没有可删除的内容</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>无法读取“%1”中的条目。未删除任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>删除 %Ln 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>此视图中已固定的条目也会被删除。此操作也会从您的其他设备上移除这些条目，且无法撤消。</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>已固定的条目会保留。此操作也会从您的其他设备上移除这些条目，且无法撤消。</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>已复制为纯文本</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>已取消固定</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>此转换不可用。</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>条目已删除</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>已复制。请按 Ctrl+V。</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>已复制。请按 Ctrl+V。在设置中允许自动粘贴即可跳过此步骤。</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>已固定到 %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 已复制</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 现在已被忽略。可在“设置 › 隐私”中撤消。</translation>
    </message>
</context>
<context>
    <name>ClipCard</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>转换…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>粘贴为纯文本</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>复制为纯文本</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>复制图像中的文字</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>已复制图像文字</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>转换并复制</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>移动到看板</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>固定到看板</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>不是截图</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>标记为截图</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>永不保存来自 %1 的条目</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>所有转换…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>请先创建看板</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>该图片已不可用。</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>敏感</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用次数</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>复制时间</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <comment>image width, height, file size</comment>
        <translation>%1 × %2 · %3</translation>
    </message>
</context>
<context>
    <name>ClipIntents</name>
    <message>
        <source>Get Latest Clip</source>
        <translation>获取最新条目</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>搜索条目</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>在条目中搜索 %1</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>搜索内容</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>条目数量</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>复制条目</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>复制与 %1 匹配的条目</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>将文本添加到 Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>将 %1 添加到 Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale 目前无法复制条目。</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>图像 %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>富文本</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Snipvale 中的 AI 访问已关闭（设置 &gt; AI 访问）。</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale 已锁定。请在 Snipvale 中用密码解锁，然后再试一次。</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>请求过多。请等待一分钟后重试。</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>尚无可共享的条目。</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>没有该 ID 的可共享条目。</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>“%1”有 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>已列出 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>已打开 1 个条目</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>已打开最新条目</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>概览（%Ln 个条目）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>剪贴板历史</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>敏感：解锁后查看</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>敏感：已隐藏</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>敏感：已隐藏</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>无法删除 %Ln 个条目。它们仍在历史中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>未保存：文件超过 %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>例如 ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>例如 github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>例如 发票</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>例如 Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>运算符</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>严格区分大小写</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>这不是有效的模式。</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>只有链接才有域名，因此这永远不会匹配其他条目。</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>图片在复制后稍等片刻才会被读取，因此这部分在那时运行（需要先保存条目的操作）。</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>选择类型…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>选择应用…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>从某个应用复制过内容后，它就会出现在这里</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two chosen names</comment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 +%Ln</source>
        <comment>two chosen names and how many more</comment>
        <translation>
            <numerusform>%1、%2 +%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>允许“%1”读取您的剪贴板历史？</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale 无法检查是哪个应用发起了此连接。</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>发起者：%1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>它可以只读地读取条目的文本、类型、来源应用和时间。敏感条目（密码、密钥、银行卡）永远不会共享，也不会发送图像和文件。您以后可以在“设置 &gt; AI 访问”中撤销访问权限。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>不允许</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>参数过多。</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1”必须是文本。</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1”必须是整数。</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>显示特定日期或时间段的条目</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>显示以下时间的条目</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>同一天选择两次即可只查看那一天。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>清除日期筛选</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>显示 %1 的条目</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>显示 %1 – %2 的条目</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>看板</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新建片段</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>我的转换</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新建规则</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>共享面板</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>捷径</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>通用剪贴板</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>清除链接中的跟踪参数</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>一天后删除截图</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>5 分钟后删除机密信息</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>不保存来自某个应用的复制内容</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>不保存很长的文本</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>将代码收集到看板中</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>来自某个网站的链接进入看板</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>将链接发送到 Webhook</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale 无法读取其设置文件 %1 (%2)。该文件未被改动；现在所做的更改会保留到 Snipvale 退出为止。</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>删除时间</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>这也会从您的其他设备上移除它。</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>删除单个条目前询问</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>删除多个条目前询问</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>关闭某项询问后，Snipvale 会直接删除，无法恢复。删除也会从您的其他设备上移除该条目。“多个”包括选中的多项、对某个分组的“全部删除”以及“清除历史”。此设置按设备生效。</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>选择应用</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>永不记录来自这些应用的复制内容</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>从磁盘选择…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>添加正在运行的应用…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>默认列出密码管理器。它们标记为隐藏的剪贴板内容无论如何都会被跳过。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing 未运行。</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing 已在 %2 保存了文件夹“%1”。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>这不是 Syncthing 设备 ID。</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>请先设置同步文件夹。</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>这是此计算机自己的 ID。</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>此 Snipvale 副本未设置更新。</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>更新源的地址不是安全 (https) 地址。</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>更新源已移至不安全的地址。</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>更新源大于 1 MiB。</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>更新服务器返回状态 %1。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>无法加载更新源：%1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>无法读取更新源：%1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>更新源提供的下载页面不是安全 (https) 地址。</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>敏感条目（已隐藏）</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale 已锁定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>图像 %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>通知已开启。复制或粘贴内容时，您会看到这样的横幅。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 及另外 %Ln 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>通知和声音</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>复制内容时显示通知</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>粘贴条目时显示通知</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>在您的桌面设置中，Snipvale 的通知已关闭</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>发送测试通知</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>复制内容时播放声音</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>复制声音</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>粘贴条目时播放声音</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>粘贴声音</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>横幅会显示条目的简短预览。敏感条目永远不会显示，锁定的 Snipvale 只会提示已锁定。声音来自桌面的声音主题。此设置按计算机生效。</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>播放此声音</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + 另外 %2 项</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ 另外 %1 项</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆体</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>衬线</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>等宽</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>系统阿拉伯文字体</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>阿拉伯文和乌尔都文文本</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>印地文文本</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>一次复制，随处粘贴。</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>小字看起来像这样。</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>字体预览</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>阿拉伯文和印地文的选项只会更改这些文字，因此英文仍使用主字体。“自动”以清晰的纳斯赫体显示乌尔都文，而不是华丽的纳斯塔利克体。这些选项按设备生效。</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>显示剪贴板历史</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>打开资料库</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>更多快捷键…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>点击一个快捷键，然后按下您想要的按键。Esc 取消，退格清除，回车恢复默认。</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>登录时打开 Snipvale</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>在系统托盘中显示图标</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>托盘图标已关闭。可通过键盘快捷键使用 Snipvale。</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale 无法更改登录时启动设置。</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>剪贴板监视</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>上次捕获</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>自动恢复次数</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>上次重启</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>如果监视器停止响应，看门狗会重新启用它。睡眠和唤醒不计入：唤醒时 Snipvale 会读取一次剪贴板并继续运行。只有真正的停滞才算作一次恢复。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>运行中，正在监视每次复制</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>尚无</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>按应用</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除历史…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>最多保留</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>删除时间</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>使用条目时将其移到顶部</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>保存复制的文件</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>读取图像中的文字 (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>获取链接的标题、图标和预览</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>清除所有历史？</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>这也会从您的其他设备上移除这些条目。</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>清除（保留已固定）</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>HotKeyCombo</name>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左方向</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右方向</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下方向</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorder</name>
    <message>
        <source>Add Ctrl or Alt (or Shift+Super)</source>
        <translation>请加上 Ctrl 或 Alt（或 Shift+Super）</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>请按下快捷键…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>图像中有 %Ln 个二维码</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>已复制二维码</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>图像中找到的文字</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>已复制图像文字</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale 已锁定。请先解锁。</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>缺少“%1”的值。</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1”必须是文本。</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1”必须是整数。</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1”必须介于 %2 和 %3 之间。</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>未固定</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>请先在侧边栏中创建看板</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>删除此条目？</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>脚本错误</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>您的脚本没有返回任何内容。请以 `return …` 结尾。</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript 引擎不可用</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>重启 Snipvale 以应用更改。</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>除非您在这里选择一种语言，否则 Snipvale 将跟随计算机的语言。</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>已从您之前的历史中导入 %Ln 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>搜索耗时超过 %Ln 秒，已停止。可能还有更多匹配的条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>搜索，或尝试 kind:link 或 app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>这里还没有内容</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>未选择条目</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>看板</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>复制内容后，它会出现在这里，在每台设备上都是如此。</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>没有与此视图匹配的条目。</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>正在删除 %Ln 个条目…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>删除此条目？</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>这也会从您的其他设备上移除它。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>条目已删除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>已选择 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>没有可复制的内容</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln 个条目已合并复制</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>已合并 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>删除 %Ln 个条目？</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>这也会从您的其他设备上移除它们，且无法撤消。</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>卡片大小</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>分页</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>每页条目数</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>删除“%1”中的全部…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>合并复制全部</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>合并为一个条目</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>换行</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>逐个粘贴（条目队列）</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选择</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>已选择 %Ln 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>删除 %Ln 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>全选 (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>制表符</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>所有条目</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>敏感</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>看板</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>所有条目</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>看板</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新建看板</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>敏感</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>清除历史（保留已固定）…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>删除全部，包括已固定…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>删除今天的条目…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>全部取消固定</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>删除所有已固定的条目…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>删除此看板中的所有条目…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>删除看板…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>删除看板</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>删除所有%1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>删除所有截图…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>永不保存来自 %1 的条目</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>删除来自 %1 的所有条目…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>删除所有敏感条目…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>资料库视图</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>打开时显示</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>所有条目</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>排列方式</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>卡片大小</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>卡片样式</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>每页条目数</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>分页</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>每次只加载一页条目，因此即使历史非常庞大也能即时显示。搜索会在后台扫描您的全部历史。这些选项按设备生效。</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>显示 %1 / %2</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale 已锁定</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>剪贴板历史已锁定</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>使用%1继续。</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>您的密码</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>每次（关闭或转到后台时）</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 分钟后</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>15 分钟后</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>4 小时后</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 天后</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>您的密码</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>解锁 Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>解锁您的剪贴板历史</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>显示此敏感条目</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>更改 Snipvale 的锁定设置</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>请在此设备上设置密码或密码锁以使用锁定功能。</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>锁定 Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>锁定剪贴板历史</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>对敏感条目再次询问</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>立即锁定</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>再次询问</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>使用%1。“锁定 Snipvale”涵盖一切；“锁定剪贴板历史”涵盖资料库和历史面板；“对敏感条目再次询问”会在每次显示、复制或粘贴机密信息时额外进行一次验证，即使 Snipvale 已解锁也是如此。解锁后，Snipvale 会在您选择的时间内保持打开。历史锁定期间，它也不会出现在桌面搜索、托盘菜单和键盘操作中。此设置按设备生效。</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>您的密码</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>我历史中的全部内容</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>过去 24 小时</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>过去 %Ln 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale 在运行时已更新。AI 访问接受来自更新后应用的连接；请重启 Snipvale 以完成更新。</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>无法创建文件夹“%1”(%2)。</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>文件夹“%1”不属于 Snipvale，因此 AI 访问不会使用它。</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>无法创建 AI 访问套接字。</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>无法打开 AI 访问套接字 (%1)。</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>无法在 AI 访问套接字上监听。</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>保存图像文件和截图的预览</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>移除已保存的预览…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale 当前使用</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>自打开以来的最高值</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>预览内存上限</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>此上限限制条目图片和预览在此设备上可使用的内存（一半用于条目缩略图，一半用于文件图片）。达到上限时，最旧的图片会被丢弃，需要时再重新加载。“无限制”表示由系统决定。此设置按设备生效。</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>复制的文件只保存其位置，因此其他计算机无法打开它。图像文件会同时保存一个小预览（约 100 KB），以便您的其他计算机仍能显示图片。预览通过 Syncthing 文件夹同步，并在每台计算机上占用少量空间。</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>捕获限制</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>跳过大于此大小的文件</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>跳过大于此大小的图像</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>在文件管理器中复制文件只会记录其位置，因此大文件不占空间，但超过上限的内容会被跳过，不会添加到历史中（一次复制的所有文件合并计算；文件夹会累加）。图像会完整存储并同步，因此较低的图像上限可使历史和同步文件夹更小。选择“无限制”可保留一切。被跳过的复制内容仍可正常粘贴。</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>历史中的条目</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>条目占用的空间</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>已保存的文件预览</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>条目、图像和预览保存在此设备上的 Snipvale 数据库中；开启同步时，也保存在您每台计算机上的 Syncthing 文件夹中。</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>已释放的预览内存</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>立即释放预览内存</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>移除图像文件的已保存预览？</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>条目会保留。在重新保存预览之前，您的其他计算机只会显示文件名。</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>移除预览</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>此设备上的同步已关闭。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>无法创建存储文件 %1：%2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>无法读写存储文件 %1。</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>没有用于临时存储的私有文件夹。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>无法在 %1 中创建临时存储：%2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>存储 %1 已损坏：%2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>无法打开存储 %1：%2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>存储 %1 已损坏或不是 Snipvale 存储：%2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>存储 %1 由更新版本的 Snipvale 写入。</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>文件 %1 不是 Snipvale 存储。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>无法准备存储 %1：%2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>欢迎使用 Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>您复制的一切，即时可搜，在每台设备上。</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>未设置快捷键</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>更改快捷键…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>从任意应用打开您的历史</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>在任意位置按下此快捷键，剪贴板历史就会滑出。选择一个条目，按回车，它就会为您粘贴。</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>在系统托盘中显示图标</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>面板托盘中的一座山谷：点击它可打开资料库、设置等。</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>如果托盘中没有图标，Snipvale 只能通过键盘快捷键打开。要打开资料库，请从应用程序菜单再次启动 Snipvale。</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Snipvale 应该放在哪里？</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale 在后台静默运行。请选择您想如何找到它。您可以随时在设置中更改。</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>允许自动粘贴…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>请在桌面设置中允许 Snipvale 向其他应用发送按键。此页面会自动更新。您也可以跳过此步骤，稍后再允许。</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>让 Snipvale 为您粘贴</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>要在您选择条目后替您按下 Ctrl+V，需要获得桌面的许可。Snipvale 仅将此权限用于这一次按键。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>您的快捷键</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>其他实用快捷键：Ctrl+1–Ctrl+9 粘贴条目，%1 启动条目队列，%2 打开设置。</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>默认：%1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>已允许自动粘贴</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>需要辅助功能权限</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>选择一个条目，它就会出现在您正在使用的应用中。</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>如果没有此权限，选择条目只会复制它，您需要自己按 Ctrl+V。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>开始使用 Snipvale</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>持续滚动（加载更多）</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>页码分页</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>前面的筛选器</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>更多筛选器</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新建看板</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>打开资料库</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>剪贴板监视已暂停</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>剪贴板监视运行中</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>排列条目</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>继续监视</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>暂停监视</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>关闭条目队列</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>开启条目队列</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>打开资料库…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>键盘快捷键…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>退出 Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>堆栈 %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左方向</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右方向</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>没有与“%1”匹配的条目</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>试试 kind:link、app:browser、is:pinned、&quot;精确短语&quot; 或 /正则/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>此视图中没有条目</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>按 Tab 切换筛选器，或选择“全部”。</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>这里还没有内容</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>复制内容后，它会立即出现在这里。</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>按空格或 Esc 关闭</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>删除此条目？</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>这也会从您的其他设备上移除它。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>搜索条目</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>搜索，例如 kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>历史面板出现的位置</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>在鼠标所在的屏幕上打开</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>点击其他位置时关闭</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>排列条目</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>选择条目后自动粘贴</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>默认粘贴为纯文本（按 Shift 切换）</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>窗口类，以逗号分隔</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>终端使用 Ctrl+Shift+V 粘贴，Snipvale 会为常见终端按下此组合键。其他终端请在这里按窗口类 (WM_CLASS) 填写。</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>其他终端</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允许…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>没有此权限时 Snipvale 仍会复制条目，您只需自己按 Ctrl+V。</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>已允许自动粘贴</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>自动粘贴需要辅助功能权限</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>条目队列已开启：复制项目，然后按顺序粘贴</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>条目队列已关闭</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>“粘贴下一个”快捷键</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>条目队列为空</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>已入栈 %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>条目队列已载入 (%Ln)。按 %1 逐个粘贴。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>编辑看板</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>新建看板</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>例如 邮件回复</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>看板名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>忽略来自密码管理器的密码</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>检测机密信息（密钥、令牌、银行卡）</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>隐藏敏感条目，直到手动显示</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 分钟后</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 天后</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>自动删除敏感条目</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>移除复制链接中的跟踪参数</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale 能识别私钥、API 令牌、JWT 和信用卡号。移除跟踪参数会在您复制链接时立即去掉 utm_*、fbclid、gclid 等类似参数。敏感条目会像其他条目一样在您的计算机之间同步：传输过程中由 Syncthing 加密，在每台计算机上存储为仅您可读的私有文件。您可以在“同步和备份”页面关闭同步。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>更新源不能声明文档类型或实体。</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>它不是 RSS 源。</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>快速转换</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>更多…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln 天前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing 未运行。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>无法读取 Syncthing 的应答。</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing 不接受其配置中的 API 密钥。</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing 返回错误 (%1)：%2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing 未及时响应。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Syncthing 的证书与其配置文件夹中的不一致，因此 Snipvale 未向其发送密钥。</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale 无法与 Syncthing 通信：%1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing 已安装，但从未运行过。</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing 已在 %2 有一个文件夹“%1”。Snipvale 通过 %3 同步：请在 Syncthing 中移除或移动该文件夹，然后重新设置。</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>无法创建同步文件夹 %1。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>这不是 Syncthing 设备 ID。</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>这是此计算机自己的 ID。请输入另一台计算机的 ID。</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>请先设置同步文件夹。</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>不保存此条目</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>更改文本（转换）</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>添加到看板</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>设置条目类型</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>标记为敏感（隐藏）</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>一段时间后删除</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>用此条目运行捷径</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>用此条目调用 Webhook</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>请至少添加一个操作。</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>添加到看板：请输入看板名称。</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>删除时间：请至少选择 1 分钟。</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>运行捷径：请选择捷径。</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>模式“%1”不是有效的正则表达式。</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>每个条目</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>任意内容</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>添加到看板“%1”</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>标记为敏感</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>运行捷径“%1”</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>尚无操作</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1，然后%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook：%1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1：请至少选择一项。</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1%2：请输入一个值。</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1：请输入一个数字。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>condition: field, comparison</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of chosen values</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>condition: field, comparison, chosen values</comment>
        <translation>%1%2：%3</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1%2“%3”</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>更改文本：%1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>将类型设为%1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>%1后删除</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>调用 Webhook %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>如果%1，则%2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>编辑规则</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>如果复制的条目符合</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>选择必须满足全部条件还是任一条件，并添加分组来组合它们，例如：类型为链接 且（来源应用为浏览器 或 域名为 github.com 或其子域名）。没有条件时，规则适用于每个条目。</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>则</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>添加操作</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>操作按此顺序运行。“不保存”和“更改文本”在条目保存之前执行；其他操作在保存之后立即执行。敏感条目永远不会发送到 Webhook 或捷径。</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>此规则匹配后，跳过其下方的规则</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>此规则已启用</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>待修正</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>图像中的文字 (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>来源应用</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>链接域名</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>文本长度（字符）</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>图像宽度（像素）</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>图像高度（像素）</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>大小 (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>文件扩展名</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>文件数量</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>代码语言</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>看起来像机密信息</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>以下全部满足（与）</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>以下任一满足（或）</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>移除分组</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>添加条件</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>定时删除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>已按计划删除一个条目。</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>不包含</translation>
    </message>
    <message>
        <source>is</source>
        <translation>是</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>不是</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>开头是</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>结尾是</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>匹配模式（正则表达式）</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>是以下任一</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>不是以下任一</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>是或位于其下</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>不是且不位于其下</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>至少为</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>至多为</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>为是</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>为否</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>不为空</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>未保存。</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>已跳过：只能更改文本。</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>文本已更改。</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>已跳过：没有看板名称。</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>已添加到“%1”。</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>已跳过：未知类型。</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>已跳过：只有图片和文件可以作为截图。</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>已标记为截图。</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>已跳过：只有文本条目可以更改类型。</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>已跳过：文本条目不能变为图片或文件。</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>类型已设为 %1。</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>已标记为敏感。</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>将在 %1后删除。</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>已跳过：敏感条目永远不会发送出去。</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>已删除该条目（图片中的文字匹配）。</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>粘贴或输入一个示例条目（文本或链接）</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>示例条目</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>假定它是从此应用复制的（可选）</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>来源应用</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>测试时不会更改或发送任何内容。</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>此规则匹配。</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>此规则不匹配。</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>识别为：%1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>识别为：%1，看起来像机密信息</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>规则的意思是：如果复制的条目符合这些条件，就执行这些操作。规则在复制发生的瞬间、内容进入历史之前，从上到下依次运行。例如：永不保存包含密码字样的文本、清除链接中的跟踪参数、一天后删除截图，或将链接发送到 Webhook。</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>尚无规则。从示例开始，或自己创建。</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新建规则</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>空白规则</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>规则按此顺序检查。使用规则菜单中的“上移”和“下移”，或拖动它来更改顺序。</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>尚未运行任何规则。规则的执行情况（以及任何问题）会显示在这里。</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ScriptApprovalBox</name>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>ScriptLanguage</name>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Ruby</translation>
    </message>
    <message>
        <source>PHP</source>
        <translation>PHP</translation>
    </message>
    <message>
        <source>Perl</source>
        <translation>Perl</translation>
    </message>
    <message>
        <source>Shell (zsh)</source>
        <translation>Shell (zsh)</translation>
    </message>
    <message>
        <source>AppleScript</source>
        <translation>AppleScript</translation>
    </message>
    <message>
        <source>The clipboard text is in the variable `input`. Use `return` to give back the new text. Runs wherever Snipvale runs.</source>
        <translation>剪贴板文本位于变量 `input` 中。使用 `return` 返回新文本。在 Snipvale 运行的任何地方都能运行。</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>剪贴板文本作为 `on run argv` 的第一个参数传入。返回新文本。</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>剪贴板文本从 stdin 传入。将新文本打印到 stdout。仅在安装了其解释器的地方运行。</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>脚本未运行：没有供它使用的私有临时文件夹。</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>脚本未运行：无法创建其文件夹 %1 (%2)。</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>脚本未运行：其文件夹 %1 不是您的私有文件夹。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>无法启动 %1：%2。</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>脚本输出过多，已被停止。</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>脚本占用内存过多，已被停止。</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>脚本留下了一个仍在运行的后台进程，因此无法读取其结果。</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>意外的语言</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>无法将脚本写入 %1 (%2)。</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>脚本退出，代码为 %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>脚本运行超过 %Ln 秒，已被停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>该转换已不存在</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>未运行。该转换未在此计算机上获得批准。</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>已跳过：此脚本之前运行时间过长。编辑后可再次尝试。</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>运行“%1”？</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>此 %1 转换不是在此计算机上创建或批准的，可能来自备份文件。它会以您的权限作为程序运行，因此只有在您认得这段代码时才运行它：</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>历史面板</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>历史和资料库</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>自动化规则</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>自定义转换</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI 访问</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>内存和存储</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>同步和备份</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>使用快捷键可从任意位置打开历史面板。在资料库侧边栏中右键点击某个应用可停止记录它，选择多个条目（Ctrl+点击）可将它们合并。</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>文本 (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>您的密码</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>此计算机上不提供捷径。</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>无法为捷径准备条目。</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>已运行捷径“%1”</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>捷径已停止（退出代码 %1）。</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>显示剪贴板历史</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>开启/关闭条目队列</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>粘贴堆栈中的下一个</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>无图标运行</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>打开资料库</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>关闭托盘图标后，可通过历史快捷键、这两个快捷键以及面板内的 ••• 菜单使用全部功能。</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>面板内</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>搜索技巧</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>在条目之间移动</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>粘贴所选条目</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>粘贴为纯文本（如果默认是纯文本，则粘贴为富文本）</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>立即粘贴对应编号的条目</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>预览所选条目</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>下一个/上一个类型筛选器</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>跳到搜索</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>固定或取消固定</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>删除所选条目</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>打开完整资料库</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>清除搜索，然后关闭</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>仅链接（也可用 image、code、color、email、file…）</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>仅来自匹配应用的条目</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>已固定或敏感的条目</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>包含可读文字的图像</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>编辑片段</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新建片段</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>例如 会议跟进</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>请求输入：{{name}} 或 {{name:default}}。自动填充：{{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 个字段</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln 个字段</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>填写</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>已复制“%1”</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>尚无片段</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>片段是可重复使用的文本，例如邮件回复、地址或代码。添加 {{name}} 之类的占位符后，每次使用片段时 Snipvale 都会询问其内容。</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新建片段</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>删除片段“%1”？</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>删除片段</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale 无法打开其条目存储，因此现在复制的任何内容在 Snipvale 退出后都不会保留。

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>最新条目</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>搜索条目</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>复制条目</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>从 %1 获取最新条目</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>搜索 %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>在 %1 中查找条目</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>从 %1 复制条目</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>将文本添加到 %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale 条目</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>图像：%1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>桌面搜索</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>从桌面搜索中搜索我的条目</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>打开桌面搜索，输入条目中的某个词。选择结果即可复制它，随时可以粘贴。图片可通过其中的文字找到。敏感条目永远不会包含在内，Snipvale 锁定时也搜索不到任何内容。</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>搜索索引已重建</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>重建搜索索引</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>敏感</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>显示剪贴板历史</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>尚未复制任何内容</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>条目已锁定</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>使用%1解锁…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>监视已暂停</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>正在监视剪贴板</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>继续监视</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>暂停监视</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>关闭条目队列（%Ln 个待粘贴）</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>开启条目队列</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>粘贴堆栈中的下一个</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>立即锁定 Snipvale</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>打开资料库…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>退出 Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>解锁您的剪贴板历史</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>image width, height</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 · text found</source>
        <comment>image size</comment>
        <translation>%1 · 找到文字</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>characters, lines</comment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>SyncExchange</name>
    <message>
        <source>The sync folder %1 is not there any more. Was it removed, or is its disk not mounted?</source>
        <translation>同步文件夹 %1 已不存在。它是否已被移除，或其所在磁盘未挂载？</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>存储已关闭。</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>无法将图片写入同步文件夹。</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>同步文件夹中来自“%1”的一个文件由更新版本的 Snipvale 写入，已跳过：%2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>同步文件夹中来自“%1”的一个文件不是由 Snipvale 写入的，已跳过：%2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>同步文件夹中来自“%1”的一个文件已损坏或不完整，已跳过：%2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>同步文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>无法写入同步文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>设置文件 %1 不属于 Snipvale，已跳过。</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>设置文件 %1 由更新版本的 Snipvale 写入，已跳过。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>设置文件 %1 已损坏或不完整，已跳过。</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>同步文件夹由更新版本的 Snipvale 写入。</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>同步文件夹不是 Snipvale 文件夹。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>无法写入同步文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>无法在存储 %1 旁保存此计算机的同步 ID。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>无法写入同步文件夹 %1。</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>同步文件夹由更新版本的 Snipvale 写入。</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>同步文件夹不是 Snipvale 文件夹。</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>存储已关闭。</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>无法保存来自同步文件夹的更改。</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>无法读回此计算机在同步文件夹中的自有文件。</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>正在等待首次同步…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>开发版（测试构建）</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>正在设置</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>正在下载更改</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>正在上传更改</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>已连接到 Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>同步问题</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing 正在运行</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing 拒绝了 Snipvale 的请求</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>此计算机上未设置 Syncthing。请参阅下文了解如何启动它。</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing 未运行</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>无法检查 Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1（代码 %2）</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale 无法自行重新启动，仍在运行。请退出后重新打开。</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>上次成功同步</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>此设备上的条目</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>重启 Snipvale 以重试同步</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>条目、看板、片段、自定义转换和您的设置通过 Syncthing 文件夹同步。如果某台计算机显示的内容不同，请在两台计算机上都检查此部分：每台都需要运行 Syncthing、与另一台共享该文件夹，并且连接正常。</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>正在无同步运行。条目保留在此设备上。</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>条目未被保存：无法打开存储，因此现在复制的所有内容会在 Snipvale 退出时丢失。</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>条目未被保存：%1 现在复制的所有内容会在 Snipvale 退出时丢失。</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>设置未同步：%1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>同步此计算机</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>此设备</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>重启 Snipvale 以应用更改。</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>历史、看板、自定义转换和设置通过您计算机之间共享的 Syncthing 文件夹同步。无需账户，也没有我们的服务器。大图像也会同步，因此首次同步可能需要一分钟。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>此计算机</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale 无法读取 Syncthing 的配置 (%1)。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>无法读取 Syncthing 的配置：其中没有可用的 Web 界面部分。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Syncthing 的 Web 界面已关闭，因此 Snipvale 无法访问它。请在 Syncthing 的配置中开启它。</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing 还没有 API 密钥。请打开一次 Syncthing 的设置让它生成一个，然后再次检查。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Syncthing 的配置中没有 Snipvale 能识别的地址 (%1)。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Syncthing 的 Web 界面监听在 %1，而不是此计算机自己的回环地址，因此 Snipvale 不会向其发送密钥。</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>此计算机的 ID</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>设置同步文件夹</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>同步文件夹</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>共享对象</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>添加设备…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>打开 Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing 让同步文件夹在您的计算机之间保持一致，直接传输并在传输中加密。无需账户，也没有我们的服务器：Snipvale 将其文件写入该文件夹，其余由 Syncthing 完成。</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale 无法从这里访问 Syncthing。</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>正在查找 Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>使用“systemctl --user enable --now syncthing.service”(Debian) 启动它，或在终端中运行“syncthing”。在此之前，Snipvale 会将所有内容保留在此计算机上，不会丢失任何内容。</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>未安装 Syncthing。</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale 通过 Syncthing 在您的计算机之间同步。请使用软件包管理器安装它（在 Debian 上：“sudo apt install syncthing”）。%1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing 未运行。</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>在此问题解决之前，Snipvale 会将所有内容保留在此计算机上，不会丢失任何内容。</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing 正在运行。</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>尚未设置。“设置同步文件夹”会在这里创建一个仅您可读的 Syncthing 文件夹“Snipvale”；然后添加您的另一台计算机。</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing 将其文件夹“Snipvale”保存在别处，因此 Snipvale 不通过它同步。Snipvale 的文件夹是 %1：请在 Syncthing 中移除或移动该文件夹，然后重新设置。</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>尚无其他计算机。请用“添加设备…”添加其 Syncthing ID，并在另一台计算机上添加此计算机的 ID。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>TextTransform</name>
    <message>
        <source>Not a numeric timestamp</source>
        <translation>不是数字时间戳</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>无法读取日期</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>不是十六进制颜色</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>不是 rgb() 颜色</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>不是有效的 Base64 文本</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>无效的百分号编码</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>不是有效的十六进制</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>十六进制不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>不是有效的 JSON 字符串</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>未找到 URL</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>未找到电子邮件地址</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>未找到数字</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>未找到任何内容</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>字符数：%lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>词数：%lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>行数：%lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>字节数：%lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>不是有效的文本</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>不是有效的 JSON</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>去除首尾空白</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>去除每行首尾空白</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>合并空格</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>删除空行</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>删除所有空白</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>合并为一行</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>统一换行符</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>制表符 → 4 个空格</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>全部大写</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>全部小写</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>标题大小写</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>句首大写</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>大小写互换</translation>
    </message>
    <message>
        <source>camelCase</source>
        <translation>camelCase</translation>
    </message>
    <message>
        <source>PascalCase</source>
        <translation>PascalCase</translation>
    </message>
    <message>
        <source>snake_case</source>
        <translation>snake_case</translation>
    </message>
    <message>
        <source>kebab-case</source>
        <translation>kebab-case</translation>
    </message>
    <message>
        <source>CONSTANT_CASE</source>
        <translation>CONSTANT_CASE</translation>
    </message>
    <message>
        <source>URL Slug</source>
        <translation>URL 别名</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>按 A → Z 排序行</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>按 Z → A 排序行</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>按长度排序</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>删除重复行</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>反转行顺序</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>反转文本</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>添加行号</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>删除行号</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 编码</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 解码</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL 编码</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL 解码</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML 转义</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML 反转义</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>文本 → 十六进制</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>十六进制 → 文本</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON 美化</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON 压缩</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>转义为 JSON 字符串</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>反转义 JSON 字符串</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>生成 UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>生成 UUID（小写）</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>时间戳 → 日期</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>日期 → 时间戳</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>插入当前日期/时间</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>十六进制颜色 → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → 十六进制颜色</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>去除 HTML 标签</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>SHA-512</source>
        <translation>SHA-512</translation>
    </message>
    <message>
        <source>Extract URLs</source>
        <translation>提取 URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>提取电子邮件地址</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>提取数字</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>提取 #话题标签 / @提及</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>数字求和</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>统计字符/词/行数</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>移除 URL 中的跟踪参数</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>纯文本（去除格式）</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>去除 Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>删除表情符号</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>去除重音符号</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>拉直智能引号和破折号</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>用 &quot;引号&quot; 包裹</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>用 &apos;引号&apos; 包裹</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>用 `反引号` 包裹</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>用（括号）包裹</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown 代码块</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown 引用块</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>项目符号列表</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>清单</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>行 → 逗号分隔</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>逗号分隔 → 行</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>缩进（4 个空格）</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>减少缩进</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln 个月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln 年前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>搜索转换</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>您的脚本</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>保存为条目</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>（空结果）</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>结果已复制</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>已保存为新条目</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>该条目已不可用。</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>条目已替换</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>您的转换</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>用 JavaScript（处处可用）或 Python、Node.js、Ruby、PHP、Perl、Shell 和 AppleScript（在此计算机上）编写您自己的转换。它们会同步到您所有的设备，并显示在内置转换旁边。</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>新建转换</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>内置 (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>删除转换“%1”？</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>删除转换</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>此计算机上无法使用同步，因此条目保留在这里。</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Snipvale 有新版本可用！</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 现已推出。您当前的版本是 %2。</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>下载…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale 无法检查更新。</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>此 Snipvale 副本没有更新服务，因此无法检查更新。更新随您安装它所用的软件包或构建提供。</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>自动下载并安装更新</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>您正在运行测试版。切换到稳定版后将等待下一个稳定版发布。</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>稳定版适合日常使用。测试版能更早获得新功能，但可能不够完善。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1（构建 %2）</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>编辑转换</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>新建转换</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>例如 排序并去重</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1（未安装）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>运行测试</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>删除转换</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>正在运行…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>测试未完成。</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>删除此转换？</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>标头（值保存在此设备的密钥环中）</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>标头名称，例如 Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>标头名称</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>添加标头</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>消息（留空则使用标准 JSON）</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>占位符：{{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}。它们会按 JSON 转义，因此请将其放在引号内。</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>发送测试</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>运行时条目会离开此计算机。只允许加密地址 (https)，不跟随重定向，绝不发送机密信息，并且每分钟最多调用 20 次。</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook：%1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>无法在此设备上存储此值。</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>已跳过：敏感条目永远不会发送。</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>已跳过：一分钟内调用超过 20 次。</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>未发送：这不是有效的地址。</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>未发送：消息大于 1 MB。</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>服务器在 10 秒内没有响应。</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1：不跟随重定向。</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1（此设备上未设置标头 %2）</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>请输入地址 (URL)。</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>这不是有效的地址。</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>不要在地址中填写用户名或密码，请改用标头。</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>请使用 https://，以便条目在传输中加密。纯 http 仅允许用于此计算机。</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>地址必须以 https:// 开头。</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>此版本尚不包含资料库。</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>此版本尚不包含设置。</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale 设置</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>欢迎使用 Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>登录时启动不可用。</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>无法从此位置在登录时启动 Snipvale。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>无法保存登录项：%1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>无法移除登录项：%1</translation>
    </message>
</context>
</TS>
