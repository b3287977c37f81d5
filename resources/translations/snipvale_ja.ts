<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>オフ。AI アプリからクリップは見えません</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>オン。AI アプリを待っています</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>オン。%Ln 個の AI アプリが接続中</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI アクセス (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>AI アプリにクリップボード履歴の読み取りを許可する</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale は MCP サーバーとして動作できます。Claude、Cursor などの MCP クライアントである AI アプリが、コピーした内容 (テキスト、種類、カテゴリ、コピー元アプリ、ボード、日時) を参照できるようになります。オンにするまではオフのままで、読み取り専用です。このコンピューター上でのみ、非公開のローカル接続を通じて動作します。Snipvale がインターネットに何かを送信することはありません。</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>常に適用</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>読み取り専用: AI アプリは何も変更、コピー、削除できません</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>機密クリップ (パスワード、キー、カード) は決して共有されません</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>画像とファイルは送信されず、テキスト (OCR) と名前だけが渡されます</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Snipvale がロック中 (パスワード) は拒否されます</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>制限</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI アプリが参照できる範囲</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>新しい AI アプリが接続する前に確認する</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>この期間内に使ったクリップだけが読み取れます。クリップをもう一度コピーまたは貼り付けすると、再び範囲内に戻ります。</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config を開き、ファイル内に貼り付けてから Claude を再起動してください。</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>ターミナルで一度これを実行してください。</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor とその他の MCP アプリ</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json。その他のアプリ: コマンドと引数。</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>AI アプリを接続</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Snipvale をアプリケーションフォルダーに置いて起動したままにしてください。コマンドは「%1 --mcp」です。AI アプリが自動的に起動します。</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>許可済みの AI アプリ</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>まだ許可された AI アプリはありません。</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>削除したアプリは、次回接続するときに再度確認されます (「確認する」がオンの場合)。</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>まだありません。AI アプリからのリクエストがここに表示されます。</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>ヴェイル</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>アンバー</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>システムのアクセントカラーを使う</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>クリップは履歴に追加されません。クリップボードには残るので、貼り付けはそのまま使えます。</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>保存する前にテキストを置き換え、新しいテキストをクリップボードに置きます。変更されるのはテキストクリップだけです。</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>クリップをこのボードにピン留めします。ボードがまだない場合は作成されます。</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>ライブラリでのクリップの分類を変更します。テキストクリップは別のテキストの種類に、画像やファイルはスクリーンショットとして指定できます。</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>クリップは表示するまで非表示になり、デスクトップ検索と AI アクセスの対象から外れます。</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>時間になるとこのデバイスから削除されます (削除は他のデバイスにも同期されます)。ピン留めしたクリップは残ります。Snipvale の実行中に動作します。</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>クリップのテキスト (または画像) がショートカットへの入力として渡されます。機密クリップは決して送信されません。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>ボード名</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>ショートカット名</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>テストを実行</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Snipvale からのテストクリップ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>送信しました。%1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>実行中…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>もう一台のコンピューターの Syncthing ID を入力してください。そのコンピューターの「同期とバックアップ」ページか、Syncthing の「操作 › ID を表示」で確認できます。向こう側にもこのコンピューターの ID を追加してください。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Syncthing のデバイス ID ではありません。ID は英数字 7 文字のグループが 8 つで構成されます。</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Snipvale について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale を終了</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>クリップボード履歴を表示</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>クリップキューのオン/オフ</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>今すぐ Snipvale をロック</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale ウェブサイト</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>クリップボード履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>ピン留めしたクリップは残ります。他のデバイスからもクリップが削除されます。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>デスクトップ検索からコピーしました</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>バックアップファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>履歴を保存できませんでした (%1)。</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>このファイルは Snipvale のバックアップではありません。</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>このバックアップには 1 GB を超える項目があり、Snipvale ではインポートできません。</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>%1 (%2 件は既存) と%3をインポートしました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 件のクリップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>その他 %Ln 件の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>インポートが中断されました: %1 それまでに %2と%3がインポートされました。</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>履歴を開けませんでした (%1)。</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>履歴にある既存のクリップを読み取れませんでした (%1)。</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>履歴にある既存のボード、スニペット、変換を読み取れませんでした (%1)。</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>読み取り後にバックアップファイルが変更されました。</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON ファイル</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>バックアップをエクスポート</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>バックアップをインポート</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>画像を含める</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>バックアップをエクスポート…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>バックアップをインポート…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>クリップ、ボード、スニペット、カスタム変換をまとめた 1 つの JSON ファイルです。インポートするとファイルが履歴に統合されるため、重複や上書きは起きません。バックアップは暗号化されないので、クリップボード履歴と同じように扱ってください。</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>バックアップを準備中…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>バックアップを保存しました。</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>インポート中…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>ボード「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>クリップは残りますが、すべてのデバイスでピン留めが外れます。</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>ボードを削除</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>ライブラリでボードを作成すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>ボードのショートカットをどこかで押すと、そのボードで履歴パネルが開きます。</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>無制限</translation>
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
        <translation>監視は一時停止中です</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>最後の取得: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>最後の取得: 最初のコピーを待っています</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>取得を %1 に再開しました。その間のコピーが抜けている可能性があります。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>標準</translation>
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
        <translation>ソフトグロー</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>クラシックヘッダー</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>「%1」から %Ln 件のクリップを削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>「%1」に削除するものはありません</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>「%1」のクリップを読み取れませんでした。何も削除されていません。</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>%Ln 件のクリップを削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>このビューのピン留めしたクリップも削除されます。この操作では他のデバイスからも削除され、元に戻せません。</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>ピン留めしたクリップは残ります。この操作では他のデバイスからも削除され、元に戻せません。</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>プレーンテキストとしてコピーしました</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>ピン留めを外しました</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>この変換は使用できません。</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>クリップを削除しました</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>コピーしました。Ctrl+V を押してください。</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>コピーしました。Ctrl+V を押してください。設定で自動貼り付けを許可すると、この手順を省略できます。</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>%1 にピン留めしました</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 は今後無視されます。設定 › プライバシーで元に戻せます。</translation>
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
        <translation>コピー</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>変換…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>プレーンテキストとして貼り付け</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>プレーンテキストとしてコピー</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>画像からテキストをコピー</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>画像のテキストをコピーしました</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>変換してコピー</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>ボードへ移動</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>ボードにピン留め</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>スクリーンショットではない</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>スクリーンショットとして指定</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 のクリップを保存しない</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>すべての変換…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>先にボードを作成してください</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>画像はもう利用できません。</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>最終使用日時</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用回数</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>コピー元</translation>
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
        <translation>最新のクリップを取得</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>クリップを検索</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>%1 でクリップを検索</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>検索語</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>クリップの数</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>クリップをコピー</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>%1 に一致するクリップをコピー</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Snipvale にテキストを追加</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>%1 を Snipvale に追加</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale は現在クリップをコピーできません。</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>画像 %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>リッチテキスト</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Snipvale で AI アクセスがオフになっています (設定 &gt; AI アクセス)。</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale はロックされています。Snipvale でパスワードを入力してロックを解除してから、もう一度リクエストしてください。</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>リクエストが多すぎます。1 分待ってから再試行してください。</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>共有できるクリップはまだありません。</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>その ID の共有可能なクリップはありません。</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>「%1」のクリップ %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln 件のクリップを一覧表示しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>クリップを 1 件開きました</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>最新のクリップを開きました</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>概要 (%Ln 件のクリップ)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>クリップボード履歴</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>機密: 表示するにはロックを解除してください</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>機密: 非表示</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>機密: 非表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>%Ln 件のクリップを削除できませんでした。履歴に残っています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>保存されていません: %1 を超えるファイル</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>例: ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>例: github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>例: 請求書</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>例: Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>大文字と小文字を厳密に区別する</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>有効なパターンではありません。</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>ドメインがあるのはリンクだけなので、他のクリップには一致しません。</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>画像はコピーの少し後に読み取られるため、この部分はその時点で実行されます (先にクリップの保存が必要なアクション)。</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>種類を選択…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>アプリを選択…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>アプリからコピーすると、ここにそのアプリが表示されます</translation>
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
        <translation>「%1」にクリップボード履歴の読み取りを許可しますか?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale はこの接続を開始したアプリを確認できませんでした。</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>開始元: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>クリップのテキスト、種類、コピー元アプリ、日時を読み取り専用で参照できます。機密クリップ (パスワード、キー、カード) は決して共有されず、画像とファイルも送信されません。アクセスは後から 設定 &gt; AI アクセス で削除できます。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>許可しない</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>引数が多すぎます。</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>「%1」はテキストである必要があります。</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>「%1」は整数である必要があります。</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>特定の日または期間のクリップを表示</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>表示する期間</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 日間</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>同じ日を 2 回選ぶと、その日だけを表示します。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>日付フィルターをクリア</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>%1 のクリップを表示中</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>%1 – %2 のクリップを表示中</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新しいスニペット</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>マイ変換</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新しいルール</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>共有シート</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>ユニバーサルクリップボード</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>リンクからトラッキングを除去</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>スクリーンショットを 1 日後に削除</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>シークレットを 5 分後に削除</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>特定のアプリからのコピーを保存しない</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>非常に長いテキストを保存しない</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>コードをボードに集める</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>特定サイトのリンクをボードへ</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>リンクを Webhook に送信</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 のコピー</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale は設定ファイル %1 を読み取れませんでした (%2)。ファイルはそのままです。今行った変更は Snipvale を終了するまで保持されます。</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>削除するまでの時間</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>他のデバイスからも削除されます。</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>クリップを 1 件削除する前に確認する</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>複数のクリップを削除する前に確認する</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>確認をオフにすると、Snipvale はすぐに削除し、元に戻せません。削除すると他のデバイスからもクリップが削除されます。「複数」には選択範囲、グループの「すべて削除」、「履歴を消去」が含まれます。この設定はデバイスごとです。</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>アプリを選択</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>これらのアプリからのコピーは記録しない</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>ディスクから選択…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>実行中のアプリを追加…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>パスワードマネージャーは既定で一覧に含まれています。アプリが非公開と指定したクリップボードの内容はいずれにしてもスキップされます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing が実行されていません。</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing はすでに %2 にフォルダー &quot;%1&quot; を管理しています。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Syncthing のデバイス ID ではありません。</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>先に同期フォルダーを設定してください。</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>これはこのコンピューター自身の ID です。</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>アップデートサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>この Snipvale ではアップデートが設定されていません。</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>アップデートフィードのアドレスが安全な (https) アドレスではありません。</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>アップデートフィードが安全でないアドレスに移動しました。</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>アップデートフィードが 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>アップデートサーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>アップデートフィードを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>アップデートフィードを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>アップデートフィードのダウンロードページが安全な (https) アドレスではありません。</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>貼り付けました</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>機密クリップ (非表示)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale はロックされています</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>画像 %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>通知がオンになりました。何かをコピーまたは貼り付けると、このようなバナーが表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 ほか %Ln 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>通知とサウンド</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>何かをコピーしたときに通知を表示する</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>クリップを貼り付けたときに通知を表示する</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>デスクトップの設定で Snipvale の通知がオフになっています</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>テスト通知を送信</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>何かをコピーしたときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>コピー時のサウンド</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>クリップを貼り付けたときにサウンドを鳴らす</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>貼り付け時のサウンド</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>バナーにはクリップの短いプレビューが表示されます。機密クリップは決して表示されず、ロック中の Snipvale はロック中であることだけを表示します。サウンドはデスクトップのサウンドテーマを使います。この設定はコンピューターごとです。</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>このサウンドを再生</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>丸ゴシック</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>明朝</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>等幅</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>システムのアラビア語</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>アラビア語とウルドゥー語のテキスト</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>ヒンディー語のテキスト</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>一度コピーすれば、どこにでも貼り付け。</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>小さな文字はこのように表示されます。</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>フォントのプレビュー</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>アラビア語とヒンディー語の選択はそれらの文字だけに適用されるため、英語はメインフォントのままです。「自動」では、ウルドゥー語を装飾的なナスタアリーク体ではなく、読みやすいナスフ体で表示します。これらの選択はデバイスごとです。</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>クリップボード履歴を表示</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>ライブラリを開く</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>その他のショートカット…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>ショートカットをクリックしてから、使いたいキーを押してください。Esc で取り消し、Backspace で消去、Return で初期値に戻します。</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>ログイン時に Snipvale を開く</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>システムトレイにアイコンを表示する</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>トレイアイコンはオフです。Snipvale はキーボードショートカットで操作します。</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale はログイン時の起動設定を変更できませんでした。</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>クリップボードの監視</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>最終確認</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>最後の取得</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>自動復旧</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>最終再起動</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>監視が止まった場合は、ウォッチドッグが監視を再開させます。スリープと復帰は数えません。復帰時に Snipvale はクリップボードを一度読み取って処理を続けます。本当に停止した場合だけが復旧として数えられます。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>動作中、すべてのコピーを監視しています</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>まだなし</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>日付別</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>アプリ別</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>種類別</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 件のクリップ</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>保存する最大数</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>削除するまでの期間</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>使用したクリップを先頭に移動する</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>画像を保存する</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>コピーしたファイルを保存する</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>画像内のテキストを読み取る (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>リンクのタイトル、アイコン、プレビューを取得する</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>すべての履歴を消去しますか?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>他のデバイスからもクリップが削除されます。</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>消去 (ピン留めは残す)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>HotKeyCombo</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
        <translation>Ctrl か Alt (または Shift+Super) を加えてください</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>ショートカットを押してください…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>画像内の QR コード %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR コードをコピーしました</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>画像内で見つかったテキスト</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>画像のテキストをコピーしました</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale はロックされています。先にロックを解除してください。</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>「%1」の値がありません。</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>「%1」はテキストである必要があります。</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>「%1」は整数である必要があります。</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>「%1」は %2 から %3 の間である必要があります。</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>プレーン</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め済み</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>ピン留めなし</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>先にサイドバーでボードを作成してください</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>このクリップを削除しますか?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>スクリプトエラー</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>スクリプトが何も返しませんでした。最後を `return …` にしてください。</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript エンジンを利用できません</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>変更を適用するには Snipvale を再起動してください。</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>ここで言語を選ばない限り、Snipvale はコンピューターの言語に従います。</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>以前の履歴から %Ln 件のクリップをインポートしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>検索に %Ln 秒以上かかったため中止しました。他にも一致するクリップがある可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>検索、または kind:link や app:browser を試す</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>まだ何もありません</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>クリップが選択されていません</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln 件のクリップ</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の結果はありません</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>スペルを確認するか、別の語で検索してください。</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>何かをコピーすると、すべてのデバイスでここに表示されます。</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>このビューに一致するクリップはありません。</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>%Ln 件のクリップを削除中…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>このクリップを削除しますか?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>他のデバイスからも削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>クリップを削除しました</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln 件のクリップを選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>コピーするものがありません</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln 件のクリップをまとめてコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln 件のクリップを結合しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>%Ln 件のクリップを削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>他のデバイスからも削除され、元に戻せません。</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>カードサイズ</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>ページ分け</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>1 ページのクリップ数</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>「%1」内のすべてを削除…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>すべてを結合してコピー</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>1 つのクリップに結合</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>1 つずつ貼り付け (クリップキュー)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln 件を選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln 件を削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>すべて選択 (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>タブ</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>すべてのクリップ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>すべてのクリップ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新しいボード</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>履歴を消去 (ピン留めは残す)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>ピン留めを含めてすべて削除…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>今日のクリップを削除…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>すべてのピン留めを外す</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>ピン留めしたクリップをすべて削除…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>このボードのクリップをすべて削除…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>ボードを削除…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>ボードを削除</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>%1 をすべて削除…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>スクリーンショットをすべて削除…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 のクリップを保存しない</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>%1 のクリップをすべて削除…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>機密クリップをすべて削除…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>ライブラリの表示</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>開いたときの表示</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>すべてのクリップ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>カードサイズ</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>カードのスタイル</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>1 ページのクリップ数</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>ページ分け</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>一度に読み込むクリップは 1 ページ分だけなので、膨大な履歴でもすぐに表示されます。検索はバックグラウンドで履歴全体を調べます。これらの選択はデバイスごとです。</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%2 件中 %1 件を表示</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>ロックを解除</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale はロックされています</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>クリップボード履歴はロックされています</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>続けるには %1 を使ってください。</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>毎回 (閉じたときやバックグラウンドのとき)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 分後</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 分後</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>15 分後</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>4 時間後</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 日後</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale のロックを解除</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>クリップボード履歴のロックを解除</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>この機密クリップを表示</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Snipvale のロック設定を変更</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>ロックを使うには、このデバイスにパスワードまたはパスコードを設定してください。</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale をロック</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>クリップボード履歴をロック</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>機密クリップで再確認する</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>今すぐロック</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>%1 を使います。「Snipvale をロック」はすべてを対象とし、「クリップボード履歴をロック」はライブラリと履歴パネルを対象とします。「機密クリップで再確認する」は、Snipvale のロック解除中でも、シークレットを表示、コピー、貼り付けするたびに個別の確認を追加します。ロックを解除すると、選んだ時間だけ Snipvale は開いたままになります。履歴のロック中は、デスクトップ検索、トレイメニュー、キーボードからも除外されます。この設定はデバイスごとです。</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>履歴のすべて</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>過去 24 時間</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>過去 %Ln 日間</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>実行中に Snipvale がアップデートされました。AI アクセスはアップデートされたアプリからの接続を受け付けます。アップデートを完了するには Snipvale を再起動してください。</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>フォルダー「%1」を作成できませんでした (%2)。</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>フォルダー「%1」は Snipvale 専用のものではないため、AI アクセスでは使用しません。</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>AI アクセス用のソケットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>AI アクセス用のソケットを開けませんでした (%1)。</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>AI アクセス用のソケットで待ち受けできませんでした。</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>画像ファイルとスクリーンショットのプレビューを保存する</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>保存したプレビューを削除…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale の使用量</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>起動後の最大値</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>プレビューのメモリ上限</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>この上限は、このデバイスでクリップの画像とプレビューが使える RAM を制限します (半分はクリップのサムネイル、半分はファイルの画像用)。上限に達すると古い画像から破棄され、必要なときに再び読み込まれます。「無制限」ではシステムが判断します。この設定はデバイスごとです。</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>コピーしたファイルは場所だけが保存されるため、他のコンピューターでは開けません。画像ファイルには小さなプレビュー (約 100 KB) が一緒に保存されるので、他のコンピューターでも画像を表示できます。プレビューは Syncthing フォルダーを通じて同期され、各コンピューターで少し容量を使います。</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>取得の上限</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>次より大きいファイルをスキップ</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>次より大きい画像をスキップ</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>ファイルマネージャーでファイルをコピーしても場所だけが記録されるため、大きなファイルでも容量は使いませんが、上限を超えるものはスキップされ履歴に追加されません (1 回のコピーのファイルはまとめて数え、フォルダーは合計されます)。画像は完全に保存されて同期されるため、画像の上限を低くすると履歴と同期フォルダーが小さく保たれます。すべて保存するには「無制限」を選んでください。スキップされたコピーも通常どおり貼り付けできます。</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>履歴内のクリップ</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>クリップの使用容量</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>保存済みのファイルプレビュー</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>クリップ、画像、プレビューは、このデバイスの Snipvale のデータベースに保存され、同期がオンの場合は各コンピューターの Syncthing フォルダーにも保存されます。</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>プレビューのメモリを解放しました</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>今すぐプレビューのメモリを解放</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>画像ファイルの保存済みプレビューを削除しますか?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>クリップは残ります。プレビューが再び保存されるまで、他のコンピューターにはファイル名だけが表示されます。</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>プレビューを削除</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>このデバイスでは同期がオフになっています。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>ストアファイル %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>ストアファイル %1 を読み書きできません。</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>一時ストア用の非公開フォルダーがありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>%1 に一時ストアを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>ストア %1 は破損しています: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>ストア %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>ストア %1 は破損しているか、Snipvale のストアではありません: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>ストア %1 は新しいバージョンの Snipvale で書き込まれています。</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>ファイル %1 は Snipvale のストアではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>ストア %1 を準備できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale へようこそ</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>コピーしたものすべてを、どのデバイスでもすぐに検索できます。</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>ショートカットが設定されていません</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>ショートカットを変更…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>どのアプリからでも履歴を開けます</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>どこででもこのショートカットを押すと、クリップボード履歴がスライドして表示されます。クリップを選んで Enter を押すと、貼り付けられます。</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>システムトレイにアイコンを表示する</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>パネルのトレイに谷のアイコンが表示されます。クリックすると、ライブラリや設定などを開けます。</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>トレイにアイコンがない場合、Snipvale はキーボードショートカットからのみ開きます。ライブラリを表示するには、アプリケーションメニューから Snipvale をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Snipvale をどこに置きますか?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale はバックグラウンドで静かに動作します。Snipvale を呼び出す方法を選んでください。設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>自動貼り付けを許可…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>デスクトップの設定で、Snipvale が他のアプリにキー入力を送ることを許可してください。このページは自動的に更新されます。この手順を飛ばして後から許可することもできます。</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Snipvale に貼り付けを任せる</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>クリップを選んだ後に Snipvale が Ctrl+V を押すには、デスクトップの許可が必要です。Snipvale はこの許可をそのキー入力だけに使います。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>その他の便利なショートカット: Ctrl+1～Ctrl+9 でクリップを貼り付け、%1 でクリップキューを開始、%2 で設定を開きます。</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>初期値: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>自動貼り付けは許可されています</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>アクセシビリティの許可が必要です</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>クリップを選ぶと、使っていたアプリに貼り付けられます。</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>許可しない場合、クリップを選ぶとコピーされ、自分で Ctrl+V を押します。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale を使い始める</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln 件のクリップ</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>スクロールし続ける (さらに読み込む)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>ページ番号</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>以前のフィルター</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>その他のフィルター</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新しいボード</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>ライブラリを開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>クリップボードの監視は一時停止中です</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>クリップボードの監視は動作中です</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>クリップを並べ替え</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>監視を再開</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>監視を一時停止</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>クリップキューをオフにする</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>クリップキューをオンにする</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>ライブラリを開く…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>キーボードショートカット…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale を終了</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>キュー %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>「%1」に一致するクリップはありません</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>kind:link、app:browser、is:pinned、&quot;完全一致のフレーズ&quot;、/正規表現/ を試してください</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>このビューにクリップはありません</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Tab でフィルターを切り替えるか、「すべて」を選んでください。</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>まだ何もありません</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>何かをコピーすると、すぐにここに表示されます。</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Space か Esc で閉じる</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>このクリップを削除しますか?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>他のデバイスからも削除されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>クリップを検索</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>検索 (例: kind:link app:browser)</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>履歴パネルの表示位置</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>マウスのある画面に開く</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>他の場所をクリックしたら閉じる</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>クリップを並べ替え</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>クリップを選んだら自動的に貼り付ける</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>既定でプレーンテキストとして貼り付ける (Shift で切り替え)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>ウィンドウクラス (カンマ区切り)</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>ターミナルでは Ctrl+Shift+V で貼り付けます。一般的なターミナルでは Snipvale がこのキーを押します。その他のターミナルは、ウィンドウクラス (WM_CLASS) でここに指定してください。</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>その他のターミナル</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>許可…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>許可がなくても Snipvale はクリップをコピーします。自分で Ctrl+V を押すだけです。</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>自動貼り付けは許可されています</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>自動貼り付けにはアクセシビリティの許可が必要です</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>クリップキューがオン: 項目をコピーしてから、順番に貼り付けます</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>クリップキューがオフ</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>「次を貼り付け」ショートカット</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>クリップキューは空です</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>%Ln 件をキューに追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>クリップキューを読み込みました (%Ln)。%1 を押すと 1 つずつ貼り付けます。</numerusform>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>ボードを編集</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>新しいボード</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>例: メールの返信</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>ボード名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>パスワードマネージャーのパスワードを無視する</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>シークレット (キー、トークン、カード) を検出する</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>機密クリップを表示するまで隠す</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 分後</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 分後</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 日後</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>機密クリップを自動削除</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>コピーしたリンクからトラッキングを除去する</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale は秘密鍵、API トークン、JWT、クレジットカード番号を認識します。トラッキングの除去では、リンクをコピーした時点で utm_*、fbclid、gclid などのパラメーターを取り除きます。機密クリップも他のクリップと同様にコンピューター間で同期されます。転送中は Syncthing によって暗号化され、各コンピューターではあなただけが読める非公開ファイルとして保存されます。同期は「同期とバックアップ」ページでオフにできます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>フィードでは文書型やエンティティを宣言できません。</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>RSS フィードではありません。</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>クイック変換</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>その他…</translation>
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
            <numerusform>%Ln 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln 日前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing が実行されていません。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Syncthing の応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing が設定内の API キーを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing がエラーを返しました (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing が時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Syncthing の証明書が設定フォルダー内のものと一致しないため、Snipvale はキーを送信しませんでした。</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale は Syncthing と通信できませんでした: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing はインストールされていますが、一度も実行されていません。</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing には %2 にフォルダー &quot;%1&quot; がすでにあります。Snipvale は %3 を通じて同期します。Syncthing でそのフォルダーを削除または移動してから、もう一度設定してください。</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>同期フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Syncthing のデバイス ID ではありません。</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>これはこのコンピューター自身の ID です。もう一台のコンピューターの ID を入力してください。</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>先に同期フォルダーを設定してください。</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>このクリップを保存しない</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>テキストを変更 (変換)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>ボードに追加</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>クリップの種類を設定</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>機密として指定 (隠す)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>しばらくしたら削除</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>クリップでショートカットを実行</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>クリップで Webhook を呼び出す</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>アクションを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>ボードに追加: ボード名を入力してください。</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>削除するまでの時間: 1 分以上を選んでください。</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>ショートカットを実行: ショートカットを選んでください。</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>パターン「%1」は有効な正規表現ではありません。</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>すべてのクリップ</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 かつ %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>ボード「%1」に追加</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>機密として指定</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>ショートカット「%1」を実行</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>アクションはまだありません</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1、次に %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: 1 つ以上選んでください。</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1%2: 値を入力してください。</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: 数値を入力してください。</translation>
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
        <translation>%1%2: %3</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1%2「%3」</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>テキストを変更: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>種類を%1に設定</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>%1後に削除</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>Webhook %1 を呼び出す</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>%1 の場合: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>ルールを編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>コピーしたクリップが次に一致する場合</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>すべての条件に一致する必要があるか、いずれかに一致すればよいかを選び、グループを追加して組み合わせます。例: 種類がリンク かつ (コピー元アプリがブラウザー または ドメインが github.com 配下)。条件がない場合、ルールはすべてのクリップに適用されます。</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>実行する内容</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>アクションはこの順番で実行されます。「保存しない」と「テキストを変更」はクリップの保存前に、その他は保存直後に実行されます。機密クリップが Webhook やショートカットに送信されることはありません。</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>このルールに一致したら、以降のルールをスキップする</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>このルールは有効です</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>要修正</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>画像内のテキスト (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>コピー元アプリ</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>リンクのドメイン</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>テキストの長さ (文字数)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>画像の幅 (ピクセル)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>画像の高さ (ピクセル)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>サイズ (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>ファイルの拡張子</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>コードの言語</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>シークレットらしい</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>一致条件</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>すべてに一致 (AND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>いずれかに一致 (OR)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>条件を追加</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループを追加</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>時間指定の削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>予定どおりクリップを削除しました。</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>が次を含む</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>が次を含まない</translation>
    </message>
    <message>
        <source>is</source>
        <translation>が次と等しい</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>が次と等しくない</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>が次で始まる</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>が次で終わる</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>が次のパターンに一致 (正規表現)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>がいずれかに該当</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>がいずれにも該当しない</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>が次と等しいかその配下</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>が次と等しくなくその配下でもない</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>が次より大きい</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>が次より小さい</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>が次以上</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>が次以下</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>に該当する</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>に該当しない</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>が空</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>が空ではない</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>保存しませんでした。</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>スキップ: 変更できるのはテキストだけです。</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>テキストを変更しました。</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>スキップ: ボード名がありません。</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>「%1」に追加しました。</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>スキップ: 不明な種類です。</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>スキップ: スクリーンショットにできるのは画像とファイルだけです。</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>スクリーンショットとして指定しました。</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>スキップ: 種類を変更できるのはテキストクリップだけです。</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>スキップ: テキストクリップは画像やファイルにはできません。</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>種類を %1 に設定しました。</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>機密として指定しました。</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>%1 後に削除されます。</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>スキップ: 機密クリップは外部に送信されません。</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>クリップを削除しました (画像内のテキストが一致しました)。</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>サンプルのクリップ (テキストまたはリンク) を貼り付けるか入力してください</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>サンプルのクリップ</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>このアプリからコピーしたものとして扱う (省略可)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>コピー元アプリ</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>テスト中は何も変更や送信されません。</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>このルールに一致します。</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>このルールに一致しません。</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>判定: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>判定: %1、シークレットらしい</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>ルールは「コピーしたクリップがこれらの条件に一致したら、これらを実行する」というものです。ルールは何かがコピーされた瞬間に、上から順に、履歴に入る前に実行されます。例: パスワードという語を含むテキストを保存しない、リンクからトラッキングを除去する、スクリーンショットを 1 日後に削除する、リンクを Webhook に送信する。</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>まだルールはありません。例から始めるか、自分で作成してください。</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新しいルール</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>空のルール</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>ルールはこの順番で確認されます。順番を変えるには、ルールのメニューの「上へ移動」と「下へ移動」を使うか、ドラッグしてください。</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>まだ何も実行されていません。ルールの動作 (と問題) がここに表示されます。</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
            <numerusform>%Ln 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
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
        <translation>クリップボードのテキストは変数 `input` に入っています。新しいテキストは `return` で返してください。Snipvale が動作する環境ならどこでも実行できます。</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>クリップボードのテキストは `on run argv` の最初の引数として渡されます。新しいテキストを返してください。</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>クリップボードのテキストは標準入力 (stdin) に渡されます。新しいテキストを標準出力 (stdout) に出力してください。インタープリターがインストールされている環境でのみ実行できます。</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>スクリプトは実行されませんでした: スクリプト用の非公開の一時フォルダーがありません。</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>スクリプトは実行されませんでした: フォルダー %1 を作成できませんでした (%2)。</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>スクリプトは実行されませんでした: フォルダー %1 はあなた専用の非公開フォルダーではありません。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 を起動できませんでした: %2。</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>スクリプトの出力が多すぎたため停止しました。</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>スクリプトがメモリを使いすぎたため停止しました。</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>スクリプトがバックグラウンドプロセスを残したため、結果を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>想定外の言語です</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>スクリプトを %1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>スクリプトが終了コード %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>スクリプトに %Ln 秒以上かかったため停止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>その変換はもう存在しません</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>実行されませんでした。この変換はこのコンピューターで承認されていません。</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>スキップ: このスクリプトは以前、実行時間が長すぎました。再試行するには編集してください。</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>「%1」を実行しますか?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>この %1 変換は、このコンピューターで作成または承認されたものではありません。バックアップファイルから来た可能性があります。あなたの権限でプログラムとして実行されるため、コードに心当たりがある場合にのみ実行してください:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>履歴パネル</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>履歴とライブラリ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>自動化ルール</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>カスタム変換</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI アクセス</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>メモリとストレージ</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>同期とバックアップ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>ショートカットを使えば、どこからでも履歴パネルを開けます。ライブラリのサイドバーでアプリを右クリックすると、そのアプリの記録を停止できます。複数のクリップを選択 (Ctrl+クリック) すると結合できます。</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>このコンピューターではショートカットを利用できません。</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>ショートカット用にクリップを準備できませんでした。</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>ショートカット「%1」を実行しました</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>ショートカットが停止しました (終了コード %1)。</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>クリップボード履歴を表示</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>クリップキューのオン/オフ</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>キューの次を貼り付け</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>アイコンなしで使う</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>ライブラリを開く</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>トレイアイコンがオフの場合でも、履歴のショートカット、この 2 つ、パネル内の ••• メニューですべての機能を使えます。</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>パネル内</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>検索のコツ</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>クリップ間を移動</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>選択したクリップを貼り付け</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>プレーンテキストとして貼り付け (プレーンが既定ならリッチテキスト)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>番号のクリップをすぐに貼り付け</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>選択したクリップをプレビュー</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>次/前の種類フィルター</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>検索へ移動</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>ピン留め/ピン留めを外す</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>選択したクリップを削除</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>ライブラリ全体を開く</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>検索をクリアしてから閉じる</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>リンクのみ (image、code、color、email、file なども可)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>一致するアプリからコピーしたクリップのみ</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>ピン留めまたは機密のクリップ</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>読み取れるテキストを含む画像</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>スニペットを編集</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新しいスニペット</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>例: 会議のフォローアップ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>入力を求める: {{name}} または {{name:default}}。自動: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 個のフィールド</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln 個のフィールド</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使う</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>「%1」をコピーしました</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>まだスニペットはありません</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>スニペットは、メールの返信、住所、コードなど、繰り返し使うテキストです。{{name}} のようなプレースホルダーを追加すると、スニペットを使うたびに Snipvale が入力を求めます。</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>新しいスニペット</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>スニペット「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>スニペットを削除</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使う</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale はクリップストアを開けなかったため、今コピーしたものは Snipvale の終了後に残りません。

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>最新のクリップ</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>クリップを検索</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>クリップをコピー</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>%1 から最新のクリップを取得</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 を検索</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>%1 でクリップを検索</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>%1 からクリップをコピー</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>%1 にテキストを追加</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale のクリップ</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>画像: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>デスクトップ検索</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>デスクトップ検索でクリップを検索する</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>デスクトップの検索を開いて、クリップ内の語を入力してください。結果を選ぶとコピーされ、すぐに貼り付けられます。画像は中のテキストで見つかります。機密クリップは含まれず、Snipvale のロック中は何も見つかりません。</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>検索インデックスを再構築しました</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>検索インデックスを再構築</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>クリップボード履歴を表示</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーされていません</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>クリップはロックされています</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>%1 でロックを解除…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>監視を一時停止中</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>クリップボードを監視中</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>監視を再開</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>監視を一時停止</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>クリップキューをオフにする (%Ln 件待機中)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>クリップキューをオンにする</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>キューの次を貼り付け</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>今すぐ Snipvale をロック</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>ライブラリを開く…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale を終了</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>クリップボード履歴のロックを解除</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln 文字</numerusform>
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
        <translation>%1 · テキストを検出</translation>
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
        <translation>同期フォルダー %1 が見つかりません。削除されたか、ディスクがマウントされていない可能性があります。</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>ストアは閉じられています。</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>画像を同期フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>同期フォルダー内の「%1」からのファイルは新しいバージョンの Snipvale で書き込まれているため、スキップしました: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>同期フォルダー内の「%1」からのファイルは Snipvale で書き込まれたものではないため、スキップしました: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>同期フォルダー内の「%1」からのファイルは破損しているか不完全なため、スキップしました: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>同期フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>同期フォルダー %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>設定ファイル %1 は Snipvale のものではないため、スキップしました。</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>設定ファイル %1 は新しいバージョンの Snipvale で書き込まれているため、スキップしました。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>設定ファイル %1 は破損しているか不完全なため、スキップしました。</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>同期フォルダーは新しいバージョンの Snipvale で書き込まれています。</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>同期フォルダーは Snipvale のフォルダーではありません。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>同期フォルダー %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>このコンピューターの同期 ID をストア %1 の横に保存できませんでした。</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>同期フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>同期フォルダーは新しいバージョンの Snipvale で書き込まれています。</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>同期フォルダーは Snipvale のフォルダーではありません。</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>ストアは閉じられています。</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>同期フォルダーからの変更を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>同期フォルダー内にあるこのコンピューター自身のファイルを読み戻せませんでした。</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>最初の同期を待っています…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>本番</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>開発 (テストビルド)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>設定中</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>変更をダウンロード中</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>変更をアップロード中</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Syncthing に接続しました</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>同期の問題</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing は実行中です</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing が Snipvale のリクエストを拒否しています</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>このコンピューターでは Syncthing が設定されていません。起動方法は下記を参照してください。</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing が実行されていません</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Syncthing を確認できませんでした</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (コード %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale を再起動できませんでした。Snipvale は実行中のままです。終了してから、もう一度開いてください。</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>最後に成功した同期</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>このデバイスのクリップ</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>同期を再試行するには Snipvale を再起動</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>クリップ、ボード、スニペット、カスタム変換、設定は Syncthing フォルダーを通じて同期されます。コンピューターによって内容が異なる場合は、両方でこのセクションを確認してください。どちらも Syncthing が実行中で、フォルダーが相手と共有され、接続が機能している必要があります。</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>同期なしで動作中です。クリップはこのデバイスに残ります。</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>クリップは保存されていません: ストアを開けなかったため、今コピーしたものはすべて Snipvale の終了時に失われます。</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>クリップは保存されていません: %1 今コピーしたものはすべて Snipvale の終了時に失われます。</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>設定が同期されていません: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>このコンピューターを同期する</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>このデバイス</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>変更を適用するには Snipvale を再起動してください。</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>履歴、ボード、カスタム変換、設定は、コンピューター間で共有される Syncthing フォルダーを通じて同期されます。アカウントは不要で、独自のサーバーもありません。大きな画像も同期されるため、最初の同期には少し時間がかかることがあります。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>このコンピューター</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale は Syncthing の設定を読み取れません (%1)。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Syncthing の設定を読み取れません: 使用できる Web インターフェースのセクションがありません。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Syncthing の Web インターフェースがオフになっているため、Snipvale から接続できません。Syncthing の設定でオンにしてください。</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing にはまだ API キーがありません。Syncthing の設定を一度開いてキーを作成させてから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Syncthing の設定に、Snipvale が理解できるアドレスがありません (%1)。</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Syncthing の Web インターフェースはこのコンピューター自身のループバックアドレスではなく %1 で待ち受けているため、Snipvale はキーを送信しません。</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>このコンピューターの ID</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>同期フォルダーを設定</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>同期フォルダー</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>共有先</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>デバイスを追加…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing を開く</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing は、コンピューター間で直接、転送中は暗号化して同期フォルダーを同じ状態に保ちます。アカウントは不要で、独自のサーバーもありません。Snipvale がフォルダーにファイルを書き込み、残りは Syncthing が行います。</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>ここからは Snipvale が Syncthing に接続できません。</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing を探しています…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>「systemctl --user enable --now syncthing.service」(Debian) で起動するか、ターミナルで「syncthing」を実行してください。それまでは Snipvale がすべてをこのコンピューターに保持するので、何も失われません。</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing がインストールされていません。</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale は Syncthing を通じてコンピューター間で同期します。パッケージマネージャーでインストールしてください (Debian の場合: 「sudo apt install syncthing」)。%1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing が実行されていません。</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>これが解決するまで、Snipvale はすべてをこのコンピューターに保持するので、何も失われません。</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing は実行中です。</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>まだ設定されていません。「同期フォルダーを設定」を押すと、あなただけが読める Syncthing フォルダー「Snipvale」がここに作成されます。その後、もう一台のコンピューターを追加してください。</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing はフォルダー「Snipvale」を別の場所で管理しているため、Snipvale はそのフォルダーで同期しません。Snipvale のフォルダーは %1 です。Syncthing でそのフォルダーを削除または移動してから、もう一度設定してください。</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>まだ他のコンピューターはありません。「デバイスを追加…」で相手の Syncthing ID を追加し、相手側にはこのコンピューターの ID を追加してください。</translation>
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
        <translation>数値のタイムスタンプではありません</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>日付を読み取れませんでした</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>16 進数の色ではありません</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>rgb() の色ではありません</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>有効な Base64 テキストではありません</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>パーセントエンコードが無効です</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>有効な 16 進数ではありません</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>16 進数が UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>有効な JSON 文字列ではありません</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>URL が見つかりません</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>メールアドレスが見つかりません</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>数値が見つかりません</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>何も見つかりません</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>文字数: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>単語数: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>行数: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>バイト数: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>有効なテキストではありません</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>有効な JSON ではありません</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>前後の空白を削除</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>各行の前後の空白を削除</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>連続する空白をまとめる</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>空行を削除</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>すべての空白を削除</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>1 行に結合</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>改行コードを統一</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>タブ → スペース 4 個</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>大文字 (UPPERCASE)</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>小文字 (lowercase)</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>単語の先頭を大文字 (Title Case)</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>文の先頭を大文字 (Sentence case)</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>大文字と小文字を反転 (sWAP cASE)</translation>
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
        <translation>URL スラッグ</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>行を並べ替え A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>行を並べ替え Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>長さで並べ替え</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>重複する行を削除</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>行の順序を反転</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>テキストを反転</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>行番号を追加</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>行番号を削除</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 エンコード</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 デコード</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL エンコード</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL デコード</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML エスケープ</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML アンエスケープ</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>テキスト → 16 進数</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>16 進数 → テキスト</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON を整形</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON を圧縮</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>JSON 文字列としてエスケープ</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON 文字列をアンエスケープ</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID を生成</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID を生成 (小文字)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>タイムスタンプ → 日付</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>日付 → タイムスタンプ</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>現在の日時を挿入</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>16 進数の色 → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → 16 進数の色</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML タグを除去</translation>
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
        <translation>URL を抽出</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>メールアドレスを抽出</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>数値を抽出</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#ハッシュタグ / @メンションを抽出</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>数値を合計</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>文字数 / 単語数 / 行数を数える</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>URL からトラッキングを除去</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>プレーンテキスト (書式を除去)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown を除去</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>絵文字を削除</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>アクセント記号を削除</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>スマート引用符とダッシュを標準の記号に</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>&quot;引用符&quot; で囲む</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>&apos;引用符&apos; で囲む</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>`バッククォート` で囲む</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>(丸括弧) で囲む</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown コードブロック</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown 引用ブロック</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>箇条書き</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>行 → カンマ区切り</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>カンマ区切り → 行</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>インデント (スペース 4 個)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>インデントを戻す</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>大文字/小文字</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者向け</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>ハッシュ</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>抽出</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln か月前</numerusform>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>変換を検索</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>自分のスクリプト</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>クリップとして保存</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(空の結果)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>結果をコピーしました</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>新しいクリップとして保存しました</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存されませんでした。</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>クリップはもう利用できません。</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>クリップを置き換えました</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>自分の変換</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>独自の変換を JavaScript (どこでも動作) または Python、Node.js、Ruby、PHP、Perl、Shell、AppleScript (このコンピューターのみ) で作成できます。すべてのデバイスに同期され、組み込みの変換と並んで表示されます。</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>新しい変換</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>組み込み (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>変換「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>変換を削除</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>このコンピューターでは同期を利用できないため、クリップはここに残ります。</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 は利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Snipvale の新しいバージョンが利用可能です!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 が利用可能になりました。現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>ダウンロード…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale はアップデートを確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>この Snipvale にはアップデートサービスがないため、アップデートを確認できません。アップデートは、インストール元のパッケージまたはビルドで提供されます。</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>最終確認日時</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動的にアップデートを確認する</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>自動的にアップデートをダウンロードしてインストールする</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>アップデートチャンネル</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>ベータ版を使用中です。安定版に切り替えると、次の安定版リリースまで待ちます。</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>安定版は日常の利用向けです。ベータ版は新機能をいち早く使えますが、不完全な部分があるかもしれません。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (ビルド %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>まだ確認していません</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>変換を編集</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>新しい変換</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>例: 並べ替えと重複削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (未インストール)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>テストを実行</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>変換を削除</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>実行中…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>テストが完了しませんでした。</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>この変換を削除しますか?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>ヘッダー (値はこのデバイスのキーリングに保存されます)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>ヘッダー名 (例: Authorization)</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>ヘッダー名</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>ヘッダーを追加</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>メッセージ (空欄にすると標準の JSON)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>プレースホルダー: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}。JSON 用にエスケープされるので、引用符の中に入れてください。</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>テストを送信</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>これが実行されると、クリップはこのコンピューターの外に送られます。暗号化されたアドレス (https) のみ許可され、リダイレクトはたどらず、シークレットは決して送信されず、呼び出しは 1 分あたり 20 回までに制限されます。</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>この値をこのデバイスに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>スキップ: 機密クリップは決して送信されません。</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>スキップ: 1 分間の呼び出しが 20 回を超えました。</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>送信されませんでした: 有効なアドレスではありません。</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>送信されませんでした: メッセージが 1 MB を超えています。</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>サーバーが 10 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: リダイレクトはたどりません。</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>送信されませんでした: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (ヘッダー %2 はこのデバイスで設定されていません)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>アドレス (URL) を入力してください。</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>有効なアドレスではありません。</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>アドレスにユーザー名やパスワードを含めないでください。代わりにヘッダーを使ってください。</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>クリップが転送中に暗号化されるよう https:// を使ってください。暗号化されていない http はこのコンピューター宛てにのみ許可されます。</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>アドレスは https:// で始まる必要があります。</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>このバージョンにはまだライブラリがありません。</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>このバージョンにはまだ設定がありません。</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale の設定</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale へようこそ</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>ログイン時の起動は利用できません。</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>この場所からは Snipvale をログイン時に起動できません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>ログイン項目を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>ログイン項目を削除できませんでした: %1</translation>
    </message>
</context>
</TS>
