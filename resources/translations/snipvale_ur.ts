<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>بند۔ کوئی AI ایپ آپ کی کلپس نہیں دیکھ سکتی</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>چالو۔ AI ایپ کا انتظار ہے</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>چالو۔ %Ln AI ایپ منسلک ہے</numerusform>
            <numerusform>چالو۔ %Ln AI ایپس منسلک ہیں</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI رسائی (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>AI ایپس کو میری کلپ بورڈ ہسٹری پڑھنے دیں</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale ایک MCP سرور کے طور پر کام کر سکتا ہے، تاکہ Claude، Cursor یا کوئی بھی MCP کلائنٹ جیسی AI ایپس دیکھ سکیں کہ آپ نے کیا کاپی کیا: اس کا متن، قسم، زمرہ، ماخذ ایپ، بورڈ اور وقت۔ یہ تب تک بند رہتا ہے جب تک آپ اسے چالو نہ کریں، صرف پڑھنے کے لیے ہے، اور صرف اسی کمپیوٹر پر ایک نجی مقامی کنکشن کے ذریعے چلتا ہے۔ Snipvale انٹرنیٹ پر کچھ نہیں بھیجتا۔</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>ہمیشہ درست</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>صرف پڑھنے کے لیے: AI ایپس کچھ بھی بدل، کاپی یا حذف نہیں کر سکتیں</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>حساس کلپس (پاس ورڈ، کلیدیں، کارڈ) کبھی شیئر نہیں ہوتیں</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>تصاویر اور فائلیں نہیں بھیجی جاتیں، صرف ان کا متن (OCR) اور نام</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Snipvale مقفل ہونے تک انکار (پاس ورڈ)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>حدیں</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI ایپس دیکھ سکتی ہیں</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>نئی AI ایپ کے منسلک ہونے سے پہلے مجھ سے پوچھیں</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>صرف اس مدت میں استعمال ہونے والی کلپس پڑھی جا سکتی ہیں۔ کسی کلپ کو دوبارہ کاپی یا چسپاں کرنا اسے پھر دائرے میں لے آتا ہے۔</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config، فائل کے اندر چسپاں کریں، پھر Claude دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>اسے ٹرمینل میں ایک بار چلائیں۔</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor اور دیگر MCP ایپس</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ‎~/.cursor/mcp.json۔ دیگر ایپس: کمانڈ اور آرگیومنٹ۔</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>AI ایپ منسلک کریں</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Snipvale کو ایپلیکیشنز فولڈر میں اور چلتا رکھیں۔ کمانڈ “%1 --mcp” ہے۔ AI ایپ اسے خود شروع کرتی ہے۔</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>اجازت یافتہ AI ایپس</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>ابھی کسی AI ایپ کو اجازت نہیں دی گئی۔</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>جو ایپ آپ ہٹائیں وہ اگلی بار منسلک ہونے پر دوبارہ پوچھتی ہے (جب “مجھ سے پوچھیں” چالو ہو)۔</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>حالیہ سرگرمی</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>ابھی کچھ نہیں۔ AI ایپس کی درخواستیں یہاں نظر آتی ہیں۔</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>فہرست صاف کریں</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ویب سائٹ</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>وادی</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>سمندر</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفشی</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>گلابی</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>کہربائی</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>گریفائٹ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>سسٹم</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>اپنے سسٹم کا نمایاں رنگ استعمال کریں</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>کلپ آپ کی ہسٹری میں شامل نہیں ہوتی۔ وہ کلپ بورڈ پر رہتی ہے، اس لیے چسپاں کرنا پھر بھی کام کرتا ہے۔</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>محفوظ ہونے سے پہلے متن بدل دیتا ہے، اور نیا متن کلپ بورڈ پر رکھتا ہے۔ صرف متنی کلپس بدلتی ہیں۔</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>کلپ کو اس بورڈ پر پن کرتا ہے۔ بورڈ موجود نہ ہو تو بنا دیا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>لائبریری میں کلپ کی درجہ بندی بدلتا ہے۔ متنی کلپس کسی اور متنی قسم میں بدل سکتی ہیں؛ تصاویر اور فائلوں کو اسکرین شاٹ نشان زد کیا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>کلپ تب تک چھپی رہتی ہے جب تک آپ اسے ظاہر نہ کریں، اور ڈیسک ٹاپ تلاش اور AI رسائی سے باہر رہتی ہے۔</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>وقت پورا ہونے پر اس آلے پر حذف ہو جاتی ہے (حذف ہونا آپ کے دوسرے آلات پر بھی ہم وقت ہوتا ہے)۔ پن شدہ کلپس برقرار رہتی ہیں۔ Snipvale چلنے کے دوران کام کرتا ہے۔</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>کلپ کا متن (یا تصویر) شارٹ کٹ کو ان پٹ کے طور پر دیا جاتا ہے۔ حساس کلپس کبھی نہیں بھیجی جاتیں۔</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>عمل</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>بورڈ کا نام</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>چنیں…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>شارٹ کٹ</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>شارٹ کٹ کا نام</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>آزمائش چلائیں</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Snipvale کی آزمائشی کلپ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>آزمائیں</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>چنیں…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>بھیج دیا گیا۔ %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>چل رہا ہے…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>آلہ شامل کریں</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>اپنے دوسرے کمپیوٹر کی Syncthing ID درج کریں۔ یہ اس کمپیوٹر کے “ہم وقت سازی اور بیک اپ” صفحے پر، یا Syncthing میں Actions › Show ID کے تحت ملے گی۔ اس کمپیوٹر کی ID وہاں بھی شامل کریں۔</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>یہ Syncthing آلہ ID نہیں ہے۔ اس میں سات حروف اور ہندسوں کے آٹھ گروپ ہوتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Snipvale کا تعارف</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale بند کریں</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>کلپ بورڈ ہسٹری دکھائیں</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>کلپ قطار چالو / بند</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale ابھی مقفل کریں</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>ہسٹری صاف کریں…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ونڈو بند کریں</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>دوبارہ کریں</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>لائبریری</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>چھوٹا کریں</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>زوم</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale ویب سائٹ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فائل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ترمیم</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;ونڈو</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مدد</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>کلپ بورڈ ہسٹری صاف کریں؟</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>پن شدہ کلپس برقرار رہتی ہیں۔ یہ کلپس کو آپ کے دوسرے آلات سے بھی ہٹا دے گا۔</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ہسٹری صاف کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>ورژن %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>ڈیسک ٹاپ تلاش سے کاپی کیا گیا</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>سسٹم</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>تاریک</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>تھیم</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>نمایاں رنگ</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>بیک اپ فائل لکھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>آپ کی ہسٹری محفوظ نہیں ہو سکی (%1)۔</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>یہ فائل Snipvale کا بیک اپ نہیں ہے۔</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>اس بیک اپ میں 1 GB سے بڑی چیز ہے، جو Snipvale کی درآمد کی گنجائش سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>درآمد ہوئیں: %1 (%2 پہلے سے موجود) اور %3۔</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln کلپ</numerusform>
            <numerusform>%Ln کلپس</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln دیگر چیز</numerusform>
            <numerusform>%Ln دیگر چیزیں</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>درآمد رک گئی: %1 اس سے پہلے %2 اور %3 درآمد ہو چکی تھیں۔</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>آپ کی ہسٹری کھل نہیں سکی (%1)۔</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>آپ کی ہسٹری میں موجود کلپس پڑھی نہیں جا سکیں (%1)۔</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>آپ کی ہسٹری میں موجود بورڈز، اقتباسات اور تبدیلیاں پڑھی نہیں جا سکیں (%1)۔</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>بیک اپ فائل پڑھے جانے کے بعد بدل گئی۔</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON فائلیں</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>بیک اپ برآمد کریں</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>بیک اپ درآمد کریں</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>تصاویر شامل کریں</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>بیک اپ برآمد کریں…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>بیک اپ درآمد کریں…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>ایک JSON فائل جس میں آپ کی کلپس، بورڈز، اقتباسات اور حسب ضرورت تبدیلیاں ہیں۔ درآمد کرنا فائل کو آپ کی ہسٹری میں ضم کرتا ہے، اس لیے کچھ دہرایا یا اوور رائٹ نہیں ہوتا۔ بیک اپ خفیہ نہیں ہوتے؛ فائل کو اپنی کلپ بورڈ ہسٹری کی طرح سنبھالیں۔</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>بیک اپ تیار ہو رہا ہے…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>بیک اپ محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>برآمد ناکام: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>درآمد جاری ہے…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>بورڈ “%1” حذف کریں؟</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>اس کی کلپس آپ کے تمام آلات پر برقرار رہیں گی لیکن ان کا پن ہٹ جائے گا۔</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>بورڈ حذف کریں</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>بورڈز</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>لائبریری میں بورڈ بنائیں اور وہ یہاں نظر آئے گا۔</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>کسی بورڈ کا شارٹ کٹ کہیں بھی دبائیں تاکہ ہسٹری پینل اسی بورڈ پر کھلے۔</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>کوئی حد نہیں</translation>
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
        <translation>نگرانی موقوف ہے</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>آخری کیپچر: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>آخری کیپچر: پہلی کاپی کا انتظار</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>کیپچر %1 دوبارہ شروع ہوا۔ اس وقت کی گئی کاپی غائب ہو سکتی ہے۔</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>مختصر</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>آرام دہ</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>بڑا</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>ہلکی چمک</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>کلاسیکی ہیڈر</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>“%1” سے %Ln کلپ حذف کریں؟</numerusform>
            <numerusform>“%1” سے %Ln کلپس حذف کریں؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>“%1” میں حذف کرنے کو کچھ نہیں</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>“%1” کی کلپس پڑھی نہیں جا سکیں۔ کچھ حذف نہیں ہوا۔</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>%Ln کلپ حذف کریں</numerusform>
            <numerusform>%Ln کلپس حذف کریں</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>اس منظر کی پن شدہ کلپس بھی حذف ہوں گی۔ یہ انہیں آپ کے دوسرے آلات سے بھی ہٹا دے گا اور اسے کالعدم نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>پن شدہ کلپس برقرار رہتی ہیں۔ یہ حذف ہونے والی کلپس کو آپ کے دوسرے آلات سے بھی ہٹا دے گا اور اسے کالعدم نہیں کیا جا سکتا۔</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>سادہ متن کے طور پر کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>پن ہٹ گیا</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>یہ تبدیلی دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>کلپ حذف ہو گئی</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>کاپی ہو گیا۔ Ctrl+V دبائیں۔</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>کاپی ہو گیا۔ Ctrl+V دبائیں۔ یہ مرحلہ چھوڑنے کے لیے ترتیبات میں خودکار چسپاں کی اجازت دیں۔</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>%1 پر پن کیا گیا</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 کاپی ہو گیا</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 اب نظر انداز ہے۔ اسے ترتیبات › رازداری میں واپس لیں۔</translation>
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
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>پن ہٹائیں</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>پن کریں</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>تبدیل کریں…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>سادہ متن کے طور پر چسپاں کریں</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>سادہ متن کے طور پر کاپی کریں</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>تصویر سے متن کاپی کریں</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>تصویر کا متن کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>تبدیل کر کے کاپی کریں</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>بورڈ میں منتقل کریں</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>بورڈ پر پن کریں</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفصیلات</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>اسکرین شاٹ نہیں</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>اسکرین شاٹ کے طور پر نشان لگائیں</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 سے کلپس کبھی محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف کریں…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>تمام تبدیلیاں…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>پن ہٹائیں</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>پہلے ایک بورڈ بنائیں</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>لنکس</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>رابطے</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>تصویر اب دستیاب نہیں۔</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>حساس</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>بنایا گیا</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>آخری استعمال</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>استعمال</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln بار</numerusform>
            <numerusform>%Ln بار</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>سائز</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>%Ln حروف</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>کاپی کی تاریخ</translation>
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
        <translation>تازہ ترین کلپ لیں</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>کلپس تلاش کریں</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>کلپس میں %1 تلاش کریں</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>کلپس کی تعداد</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>کلپ کاپی کریں</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>%1 سے میل کھاتی کلپ کاپی کریں</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Snipvale میں متن شامل کریں</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Snipvale میں %1 شامل کریں</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale اس وقت کلپس کاپی نہیں کر سکتا۔</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>تصویر %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>رچ ٹیکسٹ</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>فون</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Snipvale میں AI رسائی بند ہے (ترتیبات &gt; AI رسائی)۔</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale مقفل ہے۔ Snipvale میں اپنے پاس ورڈ سے اسے کھولیں، پھر دوبارہ پوچھیں۔</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>بہت زیادہ درخواستیں۔ ایک منٹ رک کر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>ابھی کوئی قابل اشتراک کلپ نہیں۔</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>اس id کی کوئی قابل اشتراک کلپ نہیں۔</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>“%1” کے لیے %Ln کلپ</numerusform>
            <numerusform>“%1” کے لیے %Ln کلپس</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln کلپ درج</numerusform>
            <numerusform>%Ln کلپس درج</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>1 کلپ کھولی گئی</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>تازہ ترین کلپ کھولی گئی</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>جائزہ (%Ln کلپ)</numerusform>
            <numerusform>جائزہ (%Ln کلپس)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>کلپ بورڈ ہسٹری</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>حساس: دیکھنے کے لیے کھولیں</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>حساس: پوشیدہ</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>حساس: پوشیدہ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>اس ہفتے</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>اس مہینے</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>پہلے</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>دیگر</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>%Ln کلپ حذف نہیں ہو سکی۔ وہ ابھی ہسٹری میں ہے۔</numerusform>
            <numerusform>%Ln کلپس حذف نہیں ہو سکیں۔ وہ ابھی ہسٹری میں ہیں۔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>محفوظ نہیں ہوا: %1 سے بڑی فائلیں</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>مثلاً ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>مثلاً github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>مثلاً انوائس</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>مثلاً Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>ایپ کا نام</translation>
    </message>
    <message>
        <source>text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>خانہ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>عامل</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>بڑے اور چھوٹے حروف بالکل ملائیں</translation>
    </message>
    <message>
        <source>number</source>
        <translation>عدد</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>یہ درست پیٹرن نہیں ہے۔</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>ڈومین صرف لنکس کا ہوتا ہے، اس لیے یہ دوسری کلپس سے کبھی میل نہیں کھاتا۔</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>تصاویر کاپی ہونے کے ایک لمحے بعد پڑھی جاتی ہیں، اس لیے یہ حصہ تب چلتا ہے (وہ عمل جن کے لیے کلپ کا پہلے محفوظ ہونا ضروری ہے)۔</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>اقسام چنیں…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>ایپس چنیں…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>ایپس یہاں تب نظر آتی ہیں جب آپ ان سے کچھ کاپی کر لیں</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two chosen names</comment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 +%Ln</source>
        <comment>two chosen names and how many more</comment>
        <translation>
            <numerusform>%1، %2 +%Ln</numerusform>
            <numerusform>%1، %2 +%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>“%1” کو آپ کی کلپ بورڈ ہسٹری پڑھنے کی اجازت دیں؟</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale جانچ نہیں سکا کہ یہ کنکشن کس ایپ نے شروع کیا۔</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>شروع کرنے والا: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>یہ کلپ کا متن، قسم، ماخذ ایپ اور وقت صرف پڑھ سکتی ہے۔ حساس کلپس (پاس ورڈ، کلیدیں، کارڈ) کبھی شیئر نہیں ہوتیں، اور تصاویر اور فائلیں نہیں بھیجی جاتیں۔ آپ بعد میں ترتیبات &gt; AI رسائی میں رسائی ہٹا سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>اجازت دیں</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>اجازت نہ دیں</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>بہت زیادہ آرگیومنٹس۔</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” متن ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” مکمل عدد ہونا چاہیے۔</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>کسی خاص دن یا مدت کی کلپس دکھائیں</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>کلپس دکھائیں از</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 دن</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 دن</translation>
    </message>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>To</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>صرف ایک دن دیکھنے کے لیے وہی دن دو بار چنیں۔</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>لاگو کریں</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>تاریخ کا فلٹر صاف کریں</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>%1 کی کلپس دکھائی جا رہی ہیں</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>%1 تا %2 کی کلپس دکھائی جا رہی ہیں</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>پسندیدہ</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>بورڈ</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>نیا اقتباس</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>میری تبدیلی</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>نیا قاعدہ</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>قاعدہ</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>شیئر شیٹ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>شارٹ کٹس</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>یونیورسل کلپ بورڈ</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>لنکس سے ٹریکنگ صاف کریں</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>اسکرین شاٹس ایک دن بعد حذف کریں</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>راز 5 منٹ بعد حذف کریں</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>کسی ایپ سے کاپیاں محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>بہت لمبا متن محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>کوڈ ایک بورڈ میں جمع کریں</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>کسی سائٹ کے لنکس ایک بورڈ میں جائیں</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>لنکس ویب ہک کو بھیجیں</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 کاپی</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale اپنی ترتیبات کی فائل %1 پڑھ نہیں سکا (%2)۔ اسے چھیڑا نہیں گیا؛ اب کی گئی تبدیلیاں Snipvale بند ہونے تک رہیں گی۔</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>اس کے بعد حذف کریں</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>اکائی</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>منٹ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>گھنٹے</translation>
    </message>
    <message>
        <source>days</source>
        <translation>دن</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>یہ اسے آپ کے دوسرے آلات سے بھی ہٹا دے گا۔</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>حذف کرنا</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>ایک کلپ حذف کرنے سے پہلے پوچھیں</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>کئی کلپس حذف کرنے سے پہلے پوچھیں</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>کوئی سوال بند کریں تو Snipvale فوراً حذف کر دیتا ہے، واپسی کا کوئی راستہ نہیں۔ حذف کرنا کلپ کو آپ کے دوسرے آلات سے بھی ہٹا دیتا ہے۔ “کئی” میں انتخاب، کسی گروپ پر “سب حذف کریں” اور “ہسٹری صاف کریں” شامل ہیں۔ یہ ہر آلے کے لیے الگ ہے۔</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>ایک ایپ چنیں</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>ایپلیکیشنز</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>ان ایپس کی کاپیاں کبھی ریکارڈ نہ کریں</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>ڈسک سے چنیں…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>چلتی ہوئی ایپ شامل کریں…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>پاس ورڈ مینیجرز طے شدہ طور پر فہرست میں ہیں۔ وہ کلپ بورڈ مواد جسے وہ پوشیدہ نشان زد کریں، ویسے بھی چھوڑ دیا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ایپ</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing نہیں چل رہا۔</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing پہلے ہی %2 پر &quot;%1&quot; فولڈر رکھتا ہے۔</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>یہ Syncthing آلہ ID نہیں ہے۔</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>پہلے ہم وقت سازی فولڈر ترتیب دیں۔</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>یہ اسی کمپیوٹر کی اپنی ID ہے۔</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>اپ ڈیٹ سرور نے وقت پر جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Snipvale کی اس کاپی کے لیے اپ ڈیٹس ترتیب نہیں دی گئیں۔</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>اپ ڈیٹ فیڈ کا پتہ محفوظ (https) پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>اپ ڈیٹ فیڈ ایک غیر محفوظ پتے پر منتقل ہو گئی۔</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>اپ ڈیٹ فیڈ 1 MiB سے بڑی ہے۔</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>اپ ڈیٹ سرور نے کیفیت %1 کے ساتھ جواب دیا۔</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>اپ ڈیٹ فیڈ لوڈ نہیں ہو سکی: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>اپ ڈیٹ فیڈ پڑھی نہیں جا سکی: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>اپ ڈیٹ فیڈ ایسا ڈاؤن لوڈ صفحہ پیش کرتی ہے جو محفوظ (https) پتہ نہیں ہے۔</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>چسپاں ہو گیا</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 سے</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>حساس کلپ (پوشیدہ)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale مقفل ہے</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>تصویر %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>اطلاعات چالو ہیں۔ کچھ کاپی یا چسپاں ہونے پر آپ کو ایسا بینر نظر آئے گا۔</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 اور %Ln مزید فائل</numerusform>
            <numerusform>%1 اور %Ln مزید فائلیں</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>اطلاعات اور آوازیں</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>کچھ کاپی ہونے پر اطلاع دکھائیں</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>کلپ چسپاں ہونے پر اطلاع دکھائیں</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>آپ کے ڈیسک ٹاپ کی ترتیبات میں Snipvale کی اطلاعات بند ہیں</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>ترتیبات کھولیں…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>آزمائشی اطلاع بھیجیں</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>کچھ کاپی ہونے پر آواز چلائیں</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>کاپی کی آواز</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>کلپ چسپاں ہونے پر آواز چلائیں</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>چسپاں کی آواز</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>بینر کلپ کا مختصر پیش منظر دکھاتے ہیں۔ حساس کلپس کبھی نہیں دکھائی جاتیں، اور مقفل Snipvale صرف یہ بتاتا ہے کہ وہ مقفل ہے۔ آوازیں آپ کے ڈیسک ٹاپ کی ساؤنڈ تھیم سے آتی ہیں۔ یہ ہر کمپیوٹر کے لیے الگ ہے۔</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>یہ آواز چلائیں</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 مزید</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 مزید</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>فونٹ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>طے شدہ</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>گول</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>سیرف</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>یکساں چوڑائی</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>سسٹم عربی</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>عربی اور اردو متن</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>ہندی متن</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>متن کا سائز</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>ایک بار کاپی کریں، کہیں بھی چسپاں کریں۔</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>باریک لکھائی ایسی دکھتی ہے۔</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>فونٹ کا پیش منظر</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>طے شدہ پر واپس کریں</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>عربی اور ہندی کے انتخاب صرف انہی رسم الخط کو بدلتے ہیں، اس لیے انگریزی مرکزی فونٹ میں رہتی ہے۔ “خودکار” اردو کو آراستہ نستعلیق کے بجائے صاف نسخ انداز میں دکھاتا ہے۔ یہ انتخاب ہر آلے کے لیے الگ ہیں۔</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>کی بورڈ شارٹ کٹس</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>کلپ بورڈ ہسٹری دکھائیں</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>ترتیبات کھولیں</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>لائبریری کھولیں</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>مزید شارٹ کٹس…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>کسی شارٹ کٹ پر کلک کریں، پھر مطلوبہ کلیدیں دبائیں۔ Esc منسوخ کرتا ہے، Backspace اسے صاف کرتا ہے، Return اسے طے شدہ پر لوٹاتا ہے۔</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>لاگ ان پر Snipvale کھولیں</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>سسٹم ٹرے میں آئیکن دکھائیں</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>ٹرے آئیکن بند ہے۔ Snipvale آپ کے کی بورڈ شارٹ کٹس سے چلتا ہے۔</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale لاگ ان پر آغاز کو تبدیل نہیں کر سکا۔</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>کلپ بورڈ کی نگرانی</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>آخری جانچ</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>آخری کیپچر</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>خود بحالیاں</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>آخری ری اسٹارٹ</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>اگر نگرانی کبھی رک جائے تو ایک نگہبان اسے دوبارہ چالو کر دیتا ہے۔ سونا اور جاگنا شمار نہیں ہوتا: جاگنے پر Snipvale ایک بار کلپ بورڈ پڑھتا ہے اور کام جاری رکھتا ہے۔ صرف اصل رکاوٹ بحالی شمار ہوتی ہے۔</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>موقوف</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>فعال، ہر کاپی پر نظر</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>موقوف کریں</translation>
    </message>
    <message>
        <source>never</source>
        <translation>کبھی نہیں</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ابھی کوئی نہیں</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>نئی پہلے</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>بلحاظ تاریخ</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>بلحاظ ایپ</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>بلحاظ قسم</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>ہسٹری</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>ہسٹری صاف کریں…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln کلپ</numerusform>
            <numerusform>%Ln کلپس</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>لامحدود</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>زیادہ سے زیادہ رکھیں</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>کبھی نہیں</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 دن</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 ہفتہ</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 مہینہ</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 مہینے</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 سال</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>اس کے بعد حذف کریں</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>استعمال کرنے پر کلپ کو سب سے اوپر لے جائیں</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>تصاویر محفوظ کریں</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>کاپی کی گئی فائلیں محفوظ کریں</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>تصاویر کے اندر کا متن پڑھیں (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>لنکس کے عنوان، آئیکن اور پیش منظر حاصل کریں</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>پوری ہسٹری صاف کریں؟</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>یہ کلپس کو آپ کے دوسرے آلات سے بھی ہٹا دے گا۔</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>صاف کریں (پن شدہ رکھیں)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>سب کچھ صاف کریں</translation>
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
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>اسپیس</translation>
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
        <translation>Ctrl یا Alt شامل کریں (یا Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>طے شدہ پر واپس کریں</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>شارٹ کٹ دبائیں…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>مقرر نہیں</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>تصویر میں %Ln QR کوڈ</numerusform>
            <numerusform>تصویر میں %Ln QR کوڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR کوڈ کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>تصویر میں متن ملا</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>متن کاپی کریں</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>تصویر کا متن کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale مقفل ہے۔ پہلے اسے کھولیں۔</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>“%1” کی قدر موجود نہیں۔</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” متن ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” مکمل عدد ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1” کو %2 اور %3 کے درمیان ہونا چاہیے۔</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>پن کریں</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>ظاہر کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>سادہ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>پن ہٹائیں</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>پن شدہ نہیں</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>پہلے سائیڈ بار میں ایک بورڈ بنائیں</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>یہ کلپ حذف کریں؟</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>اسکرپٹ کی خرابی</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>آپ کی اسکرپٹ نے کچھ واپس نہیں کیا۔ اسے `return …` پر ختم کریں۔</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript انجن دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>ابھی دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>سسٹم کی طے شدہ</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>تبدیلی لاگو کرنے کے لیے Snipvale دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale آپ کے کمپیوٹر کی زبان اپناتا ہے جب تک آپ یہاں کوئی زبان نہ چنیں۔</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>آپ کی پچھلی ہسٹری سے %Ln کلپ درآمد ہوئی</numerusform>
            <numerusform>آپ کی پچھلی ہسٹری سے %Ln کلپس درآمد ہوئیں</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>تلاش میں %Ln سیکنڈ سے زیادہ لگا اور اسے روک دیا گیا۔ مزید کلپس میل کھا سکتی ہیں۔</numerusform>
            <numerusform>تلاش میں %Ln سیکنڈ سے زیادہ لگے اور اسے روک دیا گیا۔ مزید کلپس میل کھا سکتی ہیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>تلاش کریں، یا kind:link یا app:browser آزمائیں</translation>
    </message>
    <message>
        <source>View</source>
        <translation>منظر</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>یہاں ابھی کچھ نہیں</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>تلاش جاری ہے…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>کوئی کلپ منتخب نہیں</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>بورڈ</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln کلپ</numerusform>
            <numerusform>%1 — %Ln کلپس</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” کے لیے کوئی نتیجہ نہیں</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>ہجے دیکھیں یا نئی تلاش آزمائیں۔</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>کچھ کاپی کریں اور وہ یہاں، ہر آلے پر، نظر آئے گا۔</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>کوئی کلپ اس منظر سے میل نہیں کھاتی۔</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>%Ln کلپ حذف ہو رہی ہے…</numerusform>
            <numerusform>%Ln کلپس حذف ہو رہی ہیں…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>یہ کلپ حذف کریں؟</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>یہ اسے آپ کے دوسرے آلات سے بھی ہٹا دے گا۔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>کلپ حذف ہو گئی</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln کلپ منتخب</numerusform>
            <numerusform>%Ln کلپس منتخب</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>کاپی کرنے کو کچھ نہیں</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln کلپ ایک کے طور پر کاپی ہوئی</numerusform>
            <numerusform>%Ln کلپس ایک کے طور پر کاپی ہوئیں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln کلپ ضم ہوئی</numerusform>
            <numerusform>%Ln کلپس ضم ہوئیں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>%Ln کلپ حذف کریں؟</numerusform>
            <numerusform>%Ln کلپس حذف کریں؟</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>یہ انہیں آپ کے دوسرے آلات سے بھی ہٹا دے گا اور اسے کالعدم نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>ترتیب</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>وضع</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>کارڈ</translation>
    </message>
    <message>
        <source>List</source>
        <translation>فہرست</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>کارڈ کا سائز</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>صفحہ بندی</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>فی صفحہ کلپس</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>“%1” میں سب حذف کریں…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>سب کو ملا کر کاپی کریں</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>ایک کلپ میں ضم کریں</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>نئی سطر</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>خالی سطر</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>کوما</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>ایک ایک کر کے چسپاں کریں (کلپ قطار)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>انتخاب صاف کریں</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln منتخب</numerusform>
            <numerusform>%Ln منتخب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln حذف کریں</numerusform>
            <numerusform>%Ln حذف کریں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>سب منتخب کریں (%Ln)</numerusform>
            <numerusform>سب منتخب کریں (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>اسپیس</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>ٹیب</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>تمام کلپس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>حساس</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>اقتباسات</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>اسکرین شاٹس</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>بورڈ</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>تمام کلپس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>اقتباسات</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>بورڈز</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>نیا بورڈ</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>اقسام</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>اسکرین شاٹس</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ایپس</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>آلات</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>حساس</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>ہسٹری صاف کریں (پن شدہ رکھیں)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>پن شدہ سمیت سب کچھ حذف کریں…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>آج کی کلپس حذف کریں…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>سب کا پن ہٹائیں</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>تمام پن شدہ کلپس حذف کریں…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>ترمیم کریں…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>اس بورڈ کی تمام کلپس حذف کریں…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>بورڈ حذف کریں…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>بورڈ حذف کریں</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>تمام %1 حذف کریں…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>تمام اسکرین شاٹس حذف کریں…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 سے کلپس کبھی محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>%1 کی تمام کلپس حذف کریں…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>تمام حساس کلپس حذف کریں…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>لائبریری کا منظر</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>اس پر کھولیں</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>تمام کلپس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>ترتیب بلحاظ</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>وضع</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>کارڈ</translation>
    </message>
    <message>
        <source>List</source>
        <translation>فہرست</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>کارڈ کا سائز</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>کارڈ کا انداز</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>فی صفحہ کلپس</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>صفحہ بندی</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>کلپس کا صرف ایک صفحہ لوڈ ہوتا ہے، اس لیے بہت بڑی ہسٹری بھی فوری رہتی ہے۔ تلاش پس منظر میں پوری ہسٹری دیکھتی ہے۔ یہ انتخاب ہر آلے کے لیے الگ ہیں۔</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>مزید لوڈ کریں</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%2 میں سے %1 دکھائے جا رہے ہیں</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale مقفل ہے</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>کلپ بورڈ ہسٹری مقفل ہے</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>جاری رکھنے کے لیے %1 استعمال کریں۔</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>آپ کا پاس ورڈ</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>ہر بار (بند ہونے یا پس منظر میں ہونے پر)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 منٹ بعد</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 منٹ بعد</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>15 منٹ بعد</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 گھنٹے بعد</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>4 گھنٹے بعد</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 دن بعد</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>آپ کا پاس ورڈ</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale کھولیں</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>اپنی کلپ بورڈ ہسٹری کھولیں</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>یہ حساس کلپ دکھائیں</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Snipvale کی قفل ترتیبات بدلیں</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>قفل استعمال کرنے کے لیے اس آلے پر پاس ورڈ یا پاس کوڈ مقرر کریں۔</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>سلامتی</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale مقفل کریں</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>کلپ بورڈ ہسٹری مقفل کریں</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>حساس کلپس کے لیے دوبارہ پوچھیں</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>ابھی مقفل کریں</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>دوبارہ پوچھیں</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>%1 استعمال ہوتا ہے۔ “Snipvale مقفل کریں” سب کچھ مقفل کرتا ہے؛ “کلپ بورڈ ہسٹری مقفل کریں” لائبریری اور ہسٹری پینل کو؛ “حساس کلپس کے لیے دوبارہ پوچھیں” ہر بار کوئی راز دکھانے، کاپی یا چسپاں کرنے پر الگ جانچ شامل کرتا ہے، چاہے Snipvale کھلا ہو۔ کھولنے کے بعد Snipvale آپ کے چنے ہوئے وقت تک کھلا رہتا ہے۔ ہسٹری مقفل ہونے تک وہ ڈیسک ٹاپ تلاش، ٹرے مینو اور کی بورڈ سے بھی دور رہتی ہے۔ یہ ہر آلے کے لیے الگ ہے۔</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>آپ کا پاس ورڈ</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>میری ہسٹری میں سب کچھ</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>پچھلے 24 گھنٹے</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>پچھلا %Ln دن</numerusform>
            <numerusform>پچھلے %Ln دن</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale چلتے ہوئے اپ ڈیٹ ہوا۔ AI رسائی اپ ڈیٹ شدہ ایپ کے کنکشن قبول کرتی ہے؛ اپ ڈیٹ مکمل کرنے کے لیے Snipvale دوبارہ شروع کریں۔</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>فولڈر “%1” بنایا نہیں جا سکا (%2)۔</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>فولڈر “%1” Snipvale کا اپنا نہیں، اس لیے AI رسائی اسے استعمال نہیں کرتی۔</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>AI رسائی ساکٹ بنایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>AI رسائی ساکٹ کھولا نہیں جا سکا (%1)۔</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>AI رسائی ساکٹ پر سنا نہیں جا سکا۔</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>میموری</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>پیش منظر</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>اسٹوریج</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>تصویری فائلوں اور اسکرین شاٹس کے پیش منظر محفوظ کریں</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>محفوظ پیش منظر ہٹائیں…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale استعمال کر رہا ہے</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>کھلنے کے بعد سے سب سے زیادہ</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>پیش منظر میموری کی حد</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>یہ حد اس RAM کو محدود کرتی ہے جو اس آلے پر کلپ کی تصاویر اور پیش منظر استعمال کر سکتے ہیں (آدھی کلپ تھمب نیلز کے لیے، آدھی فائل تصاویر کے لیے)۔ حد پوری ہونے پر سب سے پرانی تصاویر ہٹا دی جاتی ہیں اور ضرورت پر دوبارہ لوڈ ہوتی ہیں۔ “کوئی حد نہیں” فیصلہ سسٹم پر چھوڑتا ہے۔ یہ ہر آلے کے لیے الگ ہے۔</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>کاپی کی گئی فائل صرف اپنا مقام محفوظ کرتی ہے، اس لیے دوسرے کمپیوٹر اسے نہیں کھول سکتے۔ تصویری فائلوں کے ساتھ ایک چھوٹا پیش منظر (تقریباً 100 KB) محفوظ ہوتا ہے تاکہ آپ کے دوسرے کمپیوٹر تصویر دکھا سکیں۔ پیش منظر Syncthing فولڈر کے ذریعے ہم وقت ہوتے ہیں اور ہر کمپیوٹر پر تھوڑی جگہ لیتے ہیں۔</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>کیپچر کی حدیں</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>اس سے بڑی فائلیں چھوڑیں</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>اس سے بڑی تصاویر چھوڑیں</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>فائل مینیجر میں فائلیں کاپی کرنا صرف ان کا مقام ریکارڈ کرتا ہے، اس لیے بڑی فائل جگہ نہیں لیتی، لیکن حد سے زیادہ کوئی بھی چیز چھوڑ دی جاتی ہے اور ہسٹری میں شامل نہیں ہوتی (ایک کاپی کی تمام فائلیں اکٹھی گنی جاتی ہیں؛ فولڈرز جمع کیے جاتے ہیں)۔ تصاویر مکمل محفوظ اور ہم وقت ہوتی ہیں، اس لیے تصاویر کی کم حد آپ کی ہسٹری اور ہم وقت سازی فولڈر کو چھوٹا رکھتی ہے۔ سب کچھ رکھنے کے لیے “کوئی حد نہیں” چنیں۔ چھوڑی گئی کاپیاں بھی معمول کے مطابق چسپاں ہوتی ہیں۔</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>ہسٹری میں کلپس</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>کلپس کی استعمال شدہ جگہ</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>محفوظ فائل پیش منظر</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>ہم وقت سازی</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>کلپس، تصاویر اور پیش منظر اس آلے پر Snipvale کے ڈیٹا بیس میں رکھے جاتے ہیں اور، ہم وقت سازی چالو ہو تو، آپ کے ہر کمپیوٹر پر Syncthing فولڈر میں۔</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>پیش منظر میموری خالی ہو گئی</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>پیش منظر میموری ابھی خالی کریں</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>تصویری فائلوں کے محفوظ پیش منظر ہٹائیں؟</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>کلپس برقرار رہیں گی۔ پیش منظر دوبارہ محفوظ ہونے تک آپ کے دوسرے کمپیوٹر صرف فائل کا نام دکھائیں گے۔</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>پیش منظر ہٹائیں</translation>
    </message>
    <message>
        <source>On</source>
        <translation>چالو</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>بند</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>اس آلے پر ہم وقت سازی بند ہے۔</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>فولڈر %1 بنایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>اسٹور فائل %1 بنائی نہیں جا سکی: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>اسٹور فائل %1 پڑھی اور لکھی نہیں جا سکتی۔</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>عارضی اسٹور کے لیے کوئی نجی فولڈر نہیں۔</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>%1 میں عارضی اسٹور بنایا نہیں جا سکا: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>اسٹور %1 خراب ہے: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>اسٹور %1 کھولا نہیں جا سکا: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>اسٹور %1 خراب ہے یا Snipvale کا اسٹور نہیں: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>اسٹور %1 Snipvale کے نئے ورژن نے لکھا تھا۔</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>فائل %1 Snipvale کا اسٹور نہیں ہے۔</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>اسٹور %1 تیار نہیں ہو سکا: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale میں خوش آمدید</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>جو کچھ آپ کاپی کریں، فوراً قابل تلاش، ہر آلے پر۔</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>کوئی شارٹ کٹ مقرر نہیں</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>شارٹ کٹ بدلیں…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>کسی بھی ایپ سے اپنی ہسٹری کھولیں</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>یہ شارٹ کٹ کہیں بھی دبائیں اور آپ کی کلپ بورڈ ہسٹری سامنے آ جائے گی۔ کلپ چنیں، Enter دبائیں، اور وہ آپ کے لیے چسپاں ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>سسٹم ٹرے میں آئیکن دکھائیں</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>آپ کے پینل کی ٹرے میں ایک وادی: لائبریری، ترتیبات اور مزید کے لیے اس پر کلک کریں۔</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>ٹرے میں آئیکن کے بغیر Snipvale صرف آپ کے کی بورڈ شارٹ کٹ سے کھلتا ہے۔ لائبریری لانے کے لیے ایپلیکیشنز مینو سے Snipvale دوبارہ چلائیں۔</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Snipvale کہاں رہے؟</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale خاموشی سے پس منظر میں چلتا ہے۔ چنیں کہ آپ اسے کیسے ڈھونڈنا چاہتے ہیں۔ آپ اسے کسی بھی وقت ترتیبات میں بدل سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>خودکار چسپاں کی اجازت دیں…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>اپنے ڈیسک ٹاپ کی ترتیبات میں Snipvale کو دوسری ایپس کو کی اسٹروکس بھیجنے کی اجازت دیں۔ یہ صفحہ خود تازہ ہوتا ہے۔ آپ اسے چھوڑ کر بعد میں بھی اجازت دے سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Snipvale کو آپ کے لیے چسپاں کرنے دیں</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>کلپ چننے کے بعد آپ کے لیے Ctrl+V دبانے کو آپ کے ڈیسک ٹاپ کو آپ کی منظوری چاہیے۔ Snipvale یہ اجازت صرف اسی ایک کی اسٹروک کے لیے استعمال کرتا ہے۔</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>آپ کا شارٹ کٹ</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>دیگر کارآمد شارٹ کٹس: Ctrl+1–Ctrl+9 کلپ چسپاں کرتے ہیں، %1 کلپ قطار شروع کرتا ہے، اور %2 ترتیبات کھولتا ہے۔</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>طے شدہ: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>خودکار چسپاں کی اجازت ہے</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>رسائی پذیری کی اجازت درکار ہے</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>کلپ چنیں اور وہ اسی ایپ میں پہنچ جائے گی جو آپ استعمال کر رہے تھے۔</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>اس کے بغیر، کلپ چننا اسے کاپی کرتا ہے اور Ctrl+V آپ خود دباتے ہیں۔</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>اگلا</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale استعمال کرنا شروع کریں</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>پہلا صفحہ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>پچھلا صفحہ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>اگلا صفحہ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>آخری صفحہ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحہ %1 از %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln کلپ</numerusform>
            <numerusform>%Ln کلپس</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>صفحہ %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>اسکرول جاری رکھیں (مزید لوڈ کریں)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>نمبر والے صفحات</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>پچھلے فلٹر</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>مزید فلٹر</translation>
    </message>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>نیا بورڈ</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>اسکرین شاٹس</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>لائبریری کھولیں</translation>
    </message>
    <message>
        <source>More</source>
        <translation>مزید</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>کلپ بورڈ کی نگرانی موقوف ہے</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>کلپ بورڈ کی نگرانی فعال ہے</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>کلپس ترتیب دیں</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>نگرانی دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>نگرانی موقوف کریں</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>کلپ قطار بند کریں</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>کلپ قطار چالو کریں</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>لائبریری کھولیں…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>کی بورڈ شارٹ کٹس…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale بند کریں</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>قطار %Ln</numerusform>
            <numerusform>قطار %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>نیچے</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>اوپر</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>کوئی کلپ “%1” سے میل نہیں کھاتا</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>kind:link، app:browser، is:pinned، &quot;ہوبہو جملہ&quot; یا /regex/ آزمائیں</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>اس منظر میں کوئی کلپ نہیں</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>فلٹر بدلنے کے لیے Tab دبائیں، یا “سب” چنیں۔</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>یہاں ابھی کچھ نہیں</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>کچھ کاپی کریں اور وہ فوراً یہاں نظر آئے گا۔</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>بند کرنے کے لیے Space یا Esc</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>یہ کلپ حذف کریں؟</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>یہ اسے آپ کے دوسرے آلات سے بھی ہٹا دے گا۔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>کلپس تلاش کریں</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>تلاش کریں، مثلاً kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>تلاش صاف کریں</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>ہسٹری پینل کہاں ظاہر ہو</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>اسی اسکرین پر کھولیں جہاں ماؤس ہے</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>کہیں اور کلک کرنے پر بند کریں</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>کلپس ترتیب دیں</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>چسپاں کرنا</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>کلپ چننے کے بعد خود بخود چسپاں کریں</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>طے شدہ طور پر سادہ متن کے طور پر چسپاں کریں (Shift اسے الٹ دیتا ہے)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>ونڈو کلاسیں، کوما سے الگ</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>ٹرمینل Ctrl+Shift+V سے چسپاں کرتے ہیں، جو Snipvale عام ٹرمینلز کے لیے دباتا ہے۔ کسی اور ٹرمینل کا نام یہاں اس کی ونڈو کلاس (WM_CLASS) سے لکھیں۔</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>دیگر ٹرمینل</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>اجازت دیں…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>اجازت کے بغیر بھی Snipvale کلپ کاپی کر دیتا ہے۔ بس Ctrl+V آپ خود دبائیں۔</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 پوائنٹ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>اونچائی</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>چوڑائی</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>خودکار چسپاں کی اجازت ہے</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>خودکار چسپاں کو رسائی پذیری کی اجازت درکار ہے</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>جانچ جاری ہے…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>صارف نام:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>پاس ورڈ:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>کلپ قطار چالو: اشیاء کاپی کریں، پھر انہیں ترتیب سے چسپاں کریں</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>کلپ قطار بند</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>“اگلا چسپاں کریں” کا شارٹ کٹ</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>کلپ قطار خالی ہے</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>قطار میں: %Ln</numerusform>
            <numerusform>قطار میں: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>کلپ قطار لوڈ ہو گئی (%Ln)۔ ہر ایک چسپاں کرنے کے لیے %1 دبائیں۔</numerusform>
            <numerusform>کلپ قطار لوڈ ہو گئی (%Ln)۔ ہر ایک چسپاں کرنے کے لیے %1 دبائیں۔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>بورڈ میں ترمیم کریں</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>نیا بورڈ</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>مثلاً ای میل جوابات</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>بورڈ کا نام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>رنگ %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>آئیکن</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>رازداری</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>پاس ورڈ مینیجرز کے پاس ورڈ نظر انداز کریں</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>راز پہچانیں (کلیدیں، ٹوکن، کارڈ)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>حساس کلپس ظاہر کیے جانے تک چھپائیں</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>کبھی نہیں</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 منٹ بعد</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 منٹ بعد</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 گھنٹے بعد</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 دن بعد</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>حساس کلپس خود بخود حذف کریں</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>کاپی کیے گئے لنکس سے ٹریکنگ ہٹائیں</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale نجی کلیدیں، API ٹوکن، JWT اور کریڈٹ کارڈ نمبر پہچانتا ہے۔ ٹریکنگ ہٹانا لنک کاپی کرتے ہی utm_*، fbclid، gclid اور اس جیسے پیرامیٹر نکال دیتا ہے۔ حساس کلپس بھی دوسری کلپس کی طرح آپ کے کمپیوٹرز کے درمیان ہم وقت ہوتی ہیں: Syncthing انہیں راستے میں خفیہ کرتا ہے، اور ہر کمپیوٹر پر وہ نجی فائلوں کے طور پر محفوظ ہوتی ہیں جنہیں صرف آپ پڑھ سکتے ہیں۔ آپ “ہم وقت سازی اور بیک اپ” صفحے پر ہم وقت سازی بند کر سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>فیڈ دستاویز کی قسم یا اینٹیٹیز ظاہر نہیں کر سکتی۔</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>یہ RSS فیڈ نہیں ہے۔</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>فوری تبدیلیاں</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>مزید…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln سیکنڈ پہلے</numerusform>
            <numerusform>%Ln سیکنڈ پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln منٹ پہلے</numerusform>
            <numerusform>%Ln منٹ پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln گھنٹے پہلے</numerusform>
            <numerusform>%Ln گھنٹے پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln دن پہلے</numerusform>
            <numerusform>%Ln دن پہلے</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing نہیں چل رہا۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Syncthing کا جواب پڑھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing نے اپنی کنفیگریشن میں موجود API کلید قبول نہیں کی۔</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing نے خرابی کے ساتھ جواب دیا (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing نے وقت پر جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Syncthing کا سرٹیفکیٹ وہ نہیں جو اس کے کنفیگریشن فولڈر میں ہے، اس لیے Snipvale نے اسے اپنی کلید نہیں بھیجی۔</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale کا Syncthing سے رابطہ نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing انسٹال ہے لیکن کبھی نہیں چلا۔</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing کے پاس پہلے ہی %2 پر &quot;%1&quot; فولڈر ہے۔ Snipvale %3 کے ذریعے ہم وقت سازی کرتا ہے: Syncthing میں وہ فولڈر ہٹائیں یا منتقل کریں، پھر دوبارہ ترتیب دیں۔</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>ہم وقت سازی فولڈر %1 بنایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>یہ Syncthing آلہ ID نہیں ہے۔</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>یہ اسی کمپیوٹر کی اپنی ID ہے۔ دوسرے کمپیوٹر کی ID درج کریں۔</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>پہلے ہم وقت سازی فولڈر ترتیب دیں۔</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>یہ کلپ محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>متن بدلیں (تبدیلی)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>بورڈ میں شامل کریں</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>کلپ کی قسم مقرر کریں</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>حساس نشان زد کریں (اسے چھپائیں)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>کچھ دیر بعد حذف کریں</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>کلپ کے ساتھ شارٹ کٹ چلائیں</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>کلپ کے ساتھ ویب ہک بلائیں</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>کم از کم ایک عمل شامل کریں۔</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>بورڈ میں شامل کریں: بورڈ کا نام درج کریں۔</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>اس کے بعد حذف کریں: کم از کم 1 منٹ چنیں۔</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>شارٹ کٹ چلائیں: شارٹ کٹ چنیں۔</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>پیٹرن “%1” درست ریگولر ایکسپریشن نہیں ہے۔</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>ہر کلپ</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>کچھ بھی</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 اور %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 یا %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>اسے محفوظ نہ کریں</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>بورڈ “%1” میں شامل کریں</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>حساس نشان زد کریں</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>شارٹ کٹ “%1” چلائیں</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>ابھی کوئی عمل نہیں</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1، پھر %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln دن</numerusform>
            <numerusform>%Ln دن</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln گھنٹہ</numerusform>
            <numerusform>%Ln گھنٹے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln منٹ</numerusform>
            <numerusform>%Ln منٹ</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>ویب ہک: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: کم از کم ایک چنیں۔</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: کوئی عدد درج کریں۔</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>condition: field, comparison</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of chosen values</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>condition: field, comparison, chosen values</comment>
        <translation>%1 %3 %2</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1 “%3” %2</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>متن بدلیں: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>قسم %1 مقرر کریں</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>%1 بعد حذف کریں</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>ویب ہک %1 بلائیں</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>اگر %1 تو %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>قاعدے میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>اگر کاپی کی گئی کلپ میل کھائے</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>چنیں کہ تمام شرائط میل کھائیں یا کوئی ایک، اور انہیں ملانے کے لیے گروپ شامل کریں، مثلاً: قسم لنک ہے AND (ماخذ ایپ براؤزر ہے OR ڈومین github.com کے تحت ہے)۔ کوئی شرط نہ ہو تو قاعدہ ہر کلپ پر لاگو ہوتا ہے۔</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>تو</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>عمل شامل کریں</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>عمل اسی ترتیب سے چلتے ہیں۔ “محفوظ نہ کریں” اور “متن بدلیں” کلپ محفوظ ہونے سے پہلے ہوتے ہیں؛ باقی فوراً بعد۔ حساس کلپس کبھی ویب ہک یا شارٹ کٹ کو نہیں بھیجی جاتیں۔</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>یہ قاعدہ میل کھانے کے بعد نیچے کے قواعد چھوڑ دیں</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>یہ قاعدہ چالو ہے</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>درست کرنے کو</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>قاعدہ حذف کریں</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ہو گیا</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>تصویر کے اندر کا متن (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>ماخذ ایپ</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>لنک کا ڈومین</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>متن کی لمبائی (حروف)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>تصویر کی چوڑائی (پکسل)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>تصویر کی اونچائی (پکسل)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>سائز (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>فائل کا نام</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>فائل کی توسیع</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>فائلوں کی تعداد</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>کوڈ کی زبان</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>راز لگتا ہے</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>میل</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>یہ سب میل کھائیں (AND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>ان میں سے کوئی میل کھائے (OR)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>گروپ ہٹائیں</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>شرط شامل کریں</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>گروپ شامل کریں</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>مقررہ وقت پر حذف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>طے شدہ وقت پر ایک کلپ حذف کی گئی۔</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>شامل ہے</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>شامل نہیں</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ہے</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>نہیں ہے</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>سے شروع ہوتا ہے</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>پر ختم ہوتا ہے</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>پیٹرن سے میل (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>ان میں سے کوئی ہے</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>ان میں سے کوئی نہیں</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>ہے یا اس کے تحت ہے</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>نہ ہے نہ اس کے تحت</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>سے زیادہ ہے</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>سے کم ہے</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>کم از کم ہے</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>زیادہ سے زیادہ ہے</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>ہاں ہے</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>نہیں ہے</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>خالی ہے</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>خالی نہیں</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>چھوڑ دیا: صرف متن بدلا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>متن بدل گیا۔</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>چھوڑ دیا: بورڈ کا نام نہیں۔</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>“%1” میں شامل کیا گیا۔</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>چھوڑ دیا: نامعلوم قسم۔</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>چھوڑ دیا: صرف تصاویر اور فائلیں اسکرین شاٹ ہو سکتی ہیں۔</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>اسکرین شاٹ نشان زد کیا گیا۔</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>چھوڑ دیا: صرف متنی کلپس کی قسم بدل سکتی ہے۔</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>چھوڑ دیا: متنی کلپ تصویر یا فائل نہیں بن سکتی۔</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>قسم %1 مقرر کی گئی۔</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>حساس نشان زد کیا گیا۔</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>%1 میں حذف ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>چھوڑ دیا: حساس کلپس کبھی باہر نہیں بھیجی جاتیں۔</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>کلپ حذف کی گئی (تصویر کا متن میل کھا گیا)۔</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>آزمائیں</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>نمونہ کلپ چسپاں کریں یا لکھیں (متن یا لنک)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>نمونہ کلپ</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>فرض کریں یہ اس ایپ سے کاپی ہوئی (اختیاری)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>ماخذ ایپ</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>آزمائش کے دوران کچھ بدلا یا بھیجا نہیں جاتا۔</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>یہ قاعدہ میل کھاتا ہے۔</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>یہ قاعدہ میل نہیں کھاتا۔</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>بطور دیکھا گیا: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>بطور دیکھا گیا: %1، راز لگتا ہے</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>فون</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>اسکرین شاٹ</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>خودکاری</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>قاعدہ کہتا ہے: اگر کاپی کی گئی کلپ ان شرائط سے میل کھائے تو یہ کام کریں۔ قواعد کچھ کاپی ہوتے ہی اوپر سے نیچے چلتے ہیں، اس سے پہلے کہ وہ آپ کی ہسٹری تک پہنچے۔ مثلاً: پاس ورڈ والا متن کبھی محفوظ نہ کریں، لنکس سے ٹریکنگ صاف کریں، اسکرین شاٹس ایک دن بعد حذف کریں، یا لنکس ویب ہک کو بھیجیں۔</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>قواعد</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>ابھی کوئی قاعدہ نہیں۔ کسی مثال سے شروع کریں یا اپنا بنائیں۔</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>نیا قاعدہ</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>خالی قاعدہ</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>مثالیں</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>قواعد اسی ترتیب سے جانچے جاتے ہیں۔ اسے بدلنے کے لیے قاعدے کے مینو میں “اوپر لے جائیں” اور “نیچے لے جائیں” استعمال کریں، یا اسے گھسیٹیں۔</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>حالیہ سرگرمی</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>ابھی کچھ نہیں چلا۔ آپ کے قواعد جو کرتے ہیں (اور کوئی مسئلہ) یہاں نظر آتا ہے۔</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>فہرست صاف کریں</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>ترمیم کریں…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>نقل بنائیں</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>اوپر لے جائیں</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نیچے لے جائیں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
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
            <numerusform>%Ln سطر</numerusform>
            <numerusform>%Ln سطریں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>%Ln حروف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>چلائیں</translation>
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
        <translation>کلپ بورڈ کا متن متغیر `input` میں ہے۔ نیا متن واپس دینے کے لیے `return` استعمال کریں۔ جہاں Snipvale چلتا ہے وہاں چلتا ہے۔</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>کلپ بورڈ کا متن `on run argv` کے پہلے آرگیومنٹ کے طور پر آتا ہے۔ نیا متن واپس کریں۔</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>کلپ بورڈ کا متن stdin پر آتا ہے۔ نیا متن stdout پر پرنٹ کریں۔ صرف وہاں چلتا ہے جہاں اس کا انٹرپریٹر انسٹال ہو۔</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>اسکرپٹ نہیں چلی: اس کے لیے کوئی نجی عارضی فولڈر نہیں۔</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>اسکرپٹ نہیں چلی: اس کا فولڈر %1 بنایا نہیں جا سکا (%2)۔</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>اسکرپٹ نہیں چلی: اس کا فولڈر %1 آپ کا نجی فولڈر نہیں ہے۔</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 شروع نہیں ہو سکا: %2۔</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>اسکرپٹ نے بہت زیادہ آؤٹ پٹ لکھا اور اسے روک دیا گیا۔</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>اسکرپٹ نے بہت زیادہ میموری استعمال کی اور اسے روک دیا گیا۔</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>اسکرپٹ نے پس منظر میں ایک عمل چلتا چھوڑ دیا، اس لیے اس کا نتیجہ پڑھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>غیر متوقع زبان</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>اسکرپٹ %1 میں لکھی نہیں جا سکی (%2)۔</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>اسکرپٹ کوڈ %1 کے ساتھ ختم ہوئی</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>اسکرپٹ نے %Ln سیکنڈ سے زیادہ لیا اور اسے روک دیا گیا۔</numerusform>
            <numerusform>اسکرپٹ نے %Ln سیکنڈ سے زیادہ لیے اور اسے روک دیا گیا۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>وہ تبدیلی اب موجود نہیں</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>نہیں چلی۔ اس تبدیلی کو اس کمپیوٹر پر منظور نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>چھوڑ دیا: یہ اسکرپٹ پہلے بہت دیر چلی تھی۔ دوبارہ آزمانے کے لیے اس میں ترمیم کریں۔</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>“%1” چلائیں؟</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>یہ %1 تبدیلی اس کمپیوٹر پر نہ بنائی گئی نہ منظور کی گئی۔ یہ کسی بیک اپ فائل سے آئی ہو سکتی ہے۔ یہ آپ کی اجازتوں کے ساتھ ایک پروگرام کے طور پر چلتی ہے، اس لیے اسے صرف تب چلائیں جب آپ کوڈ پہچانتے ہوں:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>کی بورڈ شارٹ کٹس</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>ہسٹری پینل</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>ہسٹری اور لائبریری</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>رازداری</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>خودکاری کے قواعد</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>حسب ضرورت تبدیلیاں</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI رسائی</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>میموری اور اسٹوریج</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>ہم وقت سازی اور بیک اپ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>کلپس</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>ڈیٹا</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>مشورے</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>اپنے شارٹ کٹ سے کہیں سے بھی ہسٹری پینل کھولیں۔ لائبریری کی سائیڈ بار میں کسی ایپ پر دایاں کلک کر کے اس کی ریکارڈنگ روکیں، اور کئی کلپس (Ctrl کے ساتھ کلک) چن کر انہیں ضم کریں۔</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>بطور محفوظ کریں…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>بطور محفوظ کریں</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG تصویر (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>متن (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>فائل محفوظ نہیں ہو سکی: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>آپ کا پاس ورڈ</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>اس کمپیوٹر پر شارٹ کٹس دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>شارٹ کٹ کے لیے کلپ تیار نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” چلایا گیا</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>شارٹ کٹ رک گیا (ایگزٹ کوڈ %1)۔</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>عالمی شارٹ کٹس</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>کلپ بورڈ ہسٹری دکھائیں</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>کلپ قطار چالو / بند</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>قطار میں اگلا چسپاں کریں</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>بغیر کسی آئیکن کے چلائیں</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>ترتیبات کھولیں</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>لائبریری کھولیں</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>ٹرے آئیکن بند ہونے پر ہسٹری کا شارٹ کٹ، یہ دونوں، اور پینل کے اندر ••• مینو ہر چیز تک پہنچاتے ہیں۔</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>پینل کے اندر</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>تلاش کے گُر</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>کلپس کے درمیان جائیں</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>منتخب کلپ چسپاں کریں</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>سادہ متن کے طور پر چسپاں کریں (یا رچ، اگر سادہ آپ کا طے شدہ ہے)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>نمبر والی کلپ فوراً چسپاں کریں</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>منتخب کلپ کا پیش منظر</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>اگلا / پچھلا قسم فلٹر</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>تلاش پر جائیں</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>پن کریں یا پن ہٹائیں</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>منتخب کلپ حذف کریں</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>مکمل لائبریری کھولیں</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>تلاش صاف کریں، پھر بند کریں</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>صرف لنکس (نیز image، code، color، email، file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>صرف میل کھاتی ایپ سے کاپی کی گئی کلپس</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>پن شدہ یا حساس کلپس</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>وہ تصاویر جن میں پڑھنے کے قابل متن ہو</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>اقتباس میں ترمیم کریں</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>نیا اقتباس</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>مثلاً میٹنگ کا فالو اپ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>ان پٹ مانگیں: {{name}} یا {{name:default}}۔  خودکار: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}۔</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>آئیکن</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>آئیکن</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 خانہ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln خانہ</numerusform>
            <numerusform>%Ln خانے</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استعمال کریں</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>پُر کریں</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجہ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>“%1” کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>ابھی کوئی اقتباس نہیں</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>اقتباسات دوبارہ قابل استعمال متن ہیں، جیسے ای میل جوابات، پتے یا کوڈ۔ {{name}} جیسے خانے شامل کریں اور ہر بار اقتباس استعمال کرنے پر Snipvale ان کے بارے میں پوچھے گا۔</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>نیا اقتباس</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>اقتباسات</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>اقتباس “%1” حذف کریں؟</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>اقتباس حذف کریں</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استعمال کریں</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>ترمیم کریں…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف کریں…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale اپنا کلپ اسٹور نہیں کھول سکا، اس لیے اب جو کچھ آپ کاپی کریں گے وہ Snipvale بند ہونے کے بعد نہیں رہے گا۔

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>تازہ ترین کلپ</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>کلپس تلاش کریں</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>کلپ کاپی کریں</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>متن شامل کریں</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>%1 سے تازہ ترین کلپ لیں</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 میں تلاش کریں</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>%1 میں کلپ ڈھونڈیں</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>%1 سے کلپ کاپی کریں</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>%1 میں متن شامل کریں</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale کلپ</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>تصویر: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>ڈیسک ٹاپ تلاش</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>ڈیسک ٹاپ تلاش سے میری کلپس تلاش کریں</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>اپنے ڈیسک ٹاپ کی تلاش کھولیں اور کسی کلپ کا کوئی لفظ لکھیں۔ نتیجہ چننا اسے کاپی کر دیتا ہے، چسپاں کرنے کو تیار۔ تصاویر ان کے اندر کے متن سے ملتی ہیں۔ حساس کلپس کبھی شامل نہیں ہوتیں، اور Snipvale مقفل ہونے تک کچھ نہیں ملتا۔</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>تلاش کا اشاریہ دوبارہ بن گیا</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>تلاش کا اشاریہ دوبارہ بنائیں</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>حساس</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>کلپ بورڈ ہسٹری دکھائیں</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>حالیہ</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>ابھی کچھ کاپی نہیں ہوا</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>کلپس مقفل ہیں</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>%1 سے کھولیں…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>نگرانی موقوف</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>کلپ بورڈ کی نگرانی جاری ہے</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>نگرانی دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>نگرانی موقوف کریں</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>کلپ قطار بند کریں (%Ln قطار میں)</numerusform>
            <numerusform>کلپ قطار بند کریں (%Ln قطار میں)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>کلپ قطار چالو کریں</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>قطار میں اگلا چسپاں کریں</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale ابھی مقفل کریں</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>لائبریری کھولیں…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale بند کریں</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>اپنی کلپ بورڈ ہسٹری کھولیں</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln فائل</numerusform>
            <numerusform>%Ln فائلیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>%Ln حروف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>%Ln حروف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln سطر</numerusform>
            <numerusform>%Ln سطریں</numerusform>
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
        <translation>%1 · متن ملا</translation>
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
        <translation>ہم وقت سازی فولڈر %1 اب موجود نہیں۔ کیا اسے ہٹا دیا گیا، یا اس کی ڈسک ماؤنٹ نہیں ہے؟</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>اسٹور بند ہے۔</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>ایک تصویر ہم وقت سازی فولڈر میں لکھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>ہم وقت سازی فولڈر میں “%1” کی ایک فائل Snipvale کے نئے ورژن نے لکھی تھی اور اسے چھوڑ دیا گیا: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>ہم وقت سازی فولڈر میں “%1” کی ایک فائل Snipvale نے نہیں لکھی تھی اور اسے چھوڑ دیا گیا: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>ہم وقت سازی فولڈر میں “%1” کی ایک فائل خراب یا نامکمل ہے اور اسے چھوڑ دیا گیا: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>ہم وقت سازی فولڈر %1 موجود نہیں۔</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>ہم وقت سازی فولڈر %1 میں لکھا نہیں جا سکتا۔</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>ترتیبات کی فائل %1 Snipvale کی نہیں ہے اور اسے چھوڑ دیا گیا۔</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>ترتیبات کی فائل %1 Snipvale کے نئے ورژن نے لکھی تھی اور اسے چھوڑ دیا گیا۔</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>ترتیبات کی فائل %1 خراب یا نامکمل ہے اور اسے چھوڑ دیا گیا۔</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>ہم وقت سازی فولڈر Snipvale کے نئے ورژن نے لکھا تھا۔</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>ہم وقت سازی فولڈر Snipvale کا فولڈر نہیں ہے۔</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>ہم وقت سازی فولڈر %1 میں لکھا نہیں جا سکتا۔</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>اس کمپیوٹر کی ہم وقت سازی id اسٹور %1 کے ساتھ رکھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>ہم وقت سازی فولڈر %1 میں لکھا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>ہم وقت سازی فولڈر Snipvale کے نئے ورژن نے لکھا تھا۔</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>ہم وقت سازی فولڈر Snipvale کا فولڈر نہیں ہے۔</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>اسٹور بند ہے۔</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>ہم وقت سازی فولڈر سے آنے والی تبدیلیاں محفوظ نہیں ہو سکیں۔</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>ہم وقت سازی فولڈر میں اس کمپیوٹر کی اپنی فائلیں دوبارہ پڑھی نہیں جا سکیں۔</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>جانچ جاری ہے…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>پہلی ہم وقت سازی کا انتظار…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>پروڈکشن</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>ڈیولپمنٹ (آزمائشی بلڈ)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>ترتیب دی جا رہی ہے</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>تبدیلیاں ڈاؤن لوڈ ہو رہی ہیں</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>تبدیلیاں اپ لوڈ ہو رہی ہیں</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>ہم وقت سازی جاری ہے</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Syncthing سے منسلک</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>تازہ ترین</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>نامعلوم خرابی</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ناکام: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>ہم وقت سازی کا مسئلہ</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing چل رہا ہے</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing، Snipvale کی درخواستیں رد کرتا ہے</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>اس کمپیوٹر پر Syncthing ترتیب نہیں دیا گیا۔ اسے شروع کرنے کا طریقہ نیچے دیکھیں۔</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing نہیں چل رہا</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Syncthing جانچا نہیں جا سکا</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (کوڈ %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale خود کو دوبارہ شروع نہیں کر سکا اور ابھی چل رہا ہے۔ اسے بند کریں اور دوبارہ کھولیں۔</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>ہم وقت سازی کی کیفیت</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>آخری کامیاب ہم وقت سازی</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>اس آلے پر کلپس</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>ہم وقت سازی دوبارہ آزمانے کے لیے Snipvale دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>کلپس، بورڈز، اقتباسات، حسب ضرورت تبدیلیاں اور آپ کی ترتیبات Syncthing فولڈر کے ذریعے ہم وقت ہوتی ہیں۔ اگر کوئی کمپیوٹر مختلف دکھے تو دونوں پر یہ حصہ دیکھیں: ہر ایک پر Syncthing چلتا ہو، فولڈر دوسرے کے ساتھ شیئر ہو اور کنکشن کام کرتا ہو۔</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>ہم وقت سازی کے بغیر چل رہا ہے۔ کلپس اسی آلے پر رہتی ہیں۔</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>کلپس محفوظ نہیں ہو رہیں: اسٹور کھل نہیں سکا، اس لیے اب کاپی کی گئی ہر چیز Snipvale بند ہونے پر ضائع ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>کلپس محفوظ نہیں ہو رہیں: %1 اب کاپی کی گئی ہر چیز Snipvale بند ہونے پر ضائع ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>ترتیبات کی ہم وقت سازی نہیں ہو رہی: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>ہم وقت سازی</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>اس کمپیوٹر کو ہم وقت کریں</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>کلپس</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>یہ آلہ</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>تبدیلی لاگو کرنے کے لیے Snipvale دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>ہسٹری، بورڈز، حسب ضرورت تبدیلیاں اور ترتیبات آپ کے کمپیوٹرز کے درمیان شیئر کیے گئے Syncthing فولڈر کے ذریعے ہم وقت ہوتی ہیں۔ نہ کوئی اکاؤنٹ، نہ ہمارا کوئی سرور۔ بڑی تصاویر بھی ہم وقت ہوتی ہیں، اس لیے پہلی ہم وقت سازی میں ایک منٹ لگ سکتا ہے۔</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>یہ کمپیوٹر</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale، Syncthing کی کنفیگریشن نہیں پڑھ سکتا (%1)۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Syncthing کی کنفیگریشن پڑھی نہیں جا سکتی: اس میں ویب انٹرفیس کا کوئی قابل استعمال حصہ نہیں۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Syncthing کا ویب انٹرفیس بند ہے، اس لیے Snipvale اس تک نہیں پہنچ سکتا۔ اسے Syncthing کی کنفیگریشن میں چالو کریں۔</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing کے پاس ابھی API کلید نہیں۔ Syncthing کی ترتیبات ایک بار کھولیں تاکہ وہ ایک کلید بنا لے، پھر دوبارہ جانچیں۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Syncthing کی کنفیگریشن میں کوئی ایسا پتہ نہیں جو Snipvale سمجھتا ہو (%1)۔</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Syncthing کا ویب انٹرفیس %1 پر سنتا ہے، اس کمپیوٹر کے اپنے لوپ بیک پتے پر نہیں، اس لیے Snipvale اسے اپنی کلید نہیں بھیجتا۔</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>منسلک</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>موقوف</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>منسلک نہیں</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>دوبارہ جانچیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>اس کمپیوٹر کی ID</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>ہم وقت سازی فولڈر ترتیب دیں</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>ہم وقت سازی فولڈر</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>کس کے ساتھ شیئر</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>آلہ شامل کریں…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing کھولیں</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing ہم وقت سازی فولڈر کو آپ کے کمپیوٹرز کے درمیان براہ راست اور راستے میں خفیہ رکھ کر یکساں رکھتا ہے۔ نہ کوئی اکاؤنٹ، نہ ہمارا کوئی سرور: Snipvale اپنی فائلیں فولڈر میں لکھتا ہے اور باقی کام Syncthing کرتا ہے۔</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale یہاں سے Syncthing تک نہیں پہنچ سکتا۔</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing تلاش ہو رہا ہے…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>اسے “systemctl --user enable --now syncthing.service” (Debian) سے شروع کریں، یا ٹرمینل میں “syncthing” چلائیں۔ تب تک Snipvale سب کچھ اسی کمپیوٹر پر رکھتا ہے؛ کچھ ضائع نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing انسٹال نہیں ہے۔</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale آپ کے کمپیوٹرز کے درمیان Syncthing کے ذریعے ہم وقت سازی کرتا ہے۔ اسے اپنے پیکیج مینیجر سے انسٹال کریں (Debian پر: “sudo apt install syncthing”)۔ %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing نہیں چل رہا۔</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>جب تک یہ ٹھیک نہ ہو، Snipvale سب کچھ اسی کمپیوٹر پر رکھتا ہے؛ کچھ ضائع نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing چل رہا ہے۔</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>ابھی ترتیب نہیں دیا گیا۔ “ہم وقت سازی فولڈر ترتیب دیں” یہاں “Snipvale” نام کا Syncthing فولڈر بناتا ہے جسے صرف آپ پڑھ سکتے ہیں؛ پھر اپنا دوسرا کمپیوٹر شامل کریں۔</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing اپنا “Snipvale” فولڈر کہیں اور رکھتا ہے، اس لیے Snipvale اس کے ذریعے ہم وقت سازی نہیں کرتا۔ Snipvale کا فولڈر %1 ہے: Syncthing میں وہ فولڈر ہٹائیں یا منتقل کریں، پھر دوبارہ ترتیب دیں۔</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>ابھی کوئی دوسرا کمپیوٹر نہیں۔ “آلہ شامل کریں…” سے اس کی Syncthing ID شامل کریں، اور اس کمپیوٹر کی ID دوسرے پر۔</translation>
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
        <translation>عددی ٹائم اسٹیمپ نہیں</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>تاریخ پڑھی نہیں جا سکی</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>ہیکس رنگ نہیں</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>rgb()‎ رنگ نہیں</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>درست Base64 متن نہیں</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>غلط فیصد انکوڈنگ</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>درست ہیکس نہیں</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>ہیکس UTF-8 متن نہیں ہے</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>درست JSON اسٹرنگ نہیں</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>کوئی URL نہیں ملا</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>کوئی ای میل پتہ نہیں ملا</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>کوئی عدد نہیں ملا</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>کچھ نہیں ملا</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>حروف: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>الفاظ: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>سطریں: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>بائٹس: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>درست متن نہیں</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>درست JSON نہیں</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>کنارے کی خالی جگہ ہٹائیں</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>ہر سطر کے کنارے کی خالی جگہ ہٹائیں</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>خالی جگہیں سمیٹیں</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>خالی سطریں ہٹائیں</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>تمام خالی جگہ ہٹائیں</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>ایک سطر میں جوڑیں</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>سطر کے اختتام یکساں کریں</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>ٹیب ← 4 اسپیس</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>بڑے حروف (UPPERCASE)</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>چھوٹے حروف (lowercase)</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>عنوان انداز (Title Case)</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>جملہ انداز (Sentence case)</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>حروف الٹیں (sWAP cASE)</translation>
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
        <translation>URL سلگ</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>سطریں ترتیب دیں A ← Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>سطریں ترتیب دیں Z ← A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>لمبائی کے لحاظ سے ترتیب</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>دہری سطریں ہٹائیں</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>سطروں کی ترتیب الٹیں</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>متن الٹیں</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>سطر نمبر شامل کریں</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>سطر نمبر ہٹائیں</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 انکوڈ</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 ڈیکوڈ</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL انکوڈ</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL ڈیکوڈ</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML ایسکیپ</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML ان ایسکیپ</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>متن ← ہیکس</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>ہیکس ← متن</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON خوش نما پرنٹ</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON مختصر کریں</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>JSON اسٹرنگ کے طور پر ایسکیپ</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON اسٹرنگ ان ایسکیپ</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID بنائیں</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID بنائیں (چھوٹے حروف)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>ٹائم اسٹیمپ ← تاریخ</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>تاریخ ← ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>موجودہ تاریخ/وقت داخل کریں</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>ہیکس رنگ ← rgb()‎</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb()‎ ← ہیکس رنگ</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML ٹیگ ہٹائیں</translation>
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
        <translation>URL نکالیں</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>ای میلز نکالیں</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>اعداد نکالیں</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#ہیش ٹیگ / @تذکرے نکالیں</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>اعداد جمع کریں</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>حروف / الفاظ / سطریں گنیں</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>URL سے ٹریکنگ ہٹائیں</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>سادہ متن (فارمیٹنگ ہٹائیں)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown ہٹائیں</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>ایموجی ہٹائیں</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>اعراب ہٹائیں</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>اسمارٹ واوین اور ڈیش سیدھے کریں</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>&quot;واوین&quot; میں لپیٹیں</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>&apos;واوین&apos; میں لپیٹیں</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>`بیک ٹک` میں لپیٹیں</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>(قوسین) میں لپیٹیں</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown کوڈ بلاک</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown اقتباسی بلاک</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>بلٹ فہرست</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>چیک لسٹ</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>سطریں ← کوما سے الگ</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>کوما سے الگ ← سطریں</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>حاشیہ (4 اسپیس)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>حاشیہ کم کریں</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>خالی جگہ</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>حروف کا انداز</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>سطریں</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>انکوڈ</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>ڈیولپر</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>ہیش</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>نکالیں</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>صفائی</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>فارمیٹ</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>ابھی</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln منٹ پہلے</numerusform>
            <numerusform>%Ln منٹ پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln گھنٹے پہلے</numerusform>
            <numerusform>%Ln گھنٹے پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln دن پہلے</numerusform>
            <numerusform>%Ln دن پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln ہفتے پہلے</numerusform>
            <numerusform>%Ln ہفتے پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln ماہ پہلے</numerusform>
            <numerusform>%Ln ماہ پہلے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln سال پہلے</numerusform>
            <numerusform>%Ln سال پہلے</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>ہو گیا</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>تبدیلیاں تلاش کریں</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>پسندیدہ</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>آپ کی اسکرپٹس</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>تبدیل کریں</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>نتیجہ کاپی کریں</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>بطور کلپ محفوظ کریں</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>بدلیں</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(خالی نتیجہ)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>نتیجہ کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>نئی کلپ کے طور پر محفوظ ہو گیا</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>کلپ اب دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>کلپ بدل دی گئی</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>آپ کی تبدیلیاں</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>تبدیلیاں</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>اپنی تبدیلیاں JavaScript (ہر جگہ) یا Python، Node.js، Ruby، PHP، Perl، Shell اور AppleScript (اس کمپیوٹر پر) میں لکھیں۔ یہ آپ کے تمام آلات پر ہم وقت ہوتی ہیں اور پہلے سے موجود تبدیلیوں کے ساتھ نظر آتی ہیں۔</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>نئی تبدیلی</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>پہلے سے موجود (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>تبدیلی “%1” حذف کریں؟</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>تبدیلی حذف کریں</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>ترمیم کریں…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف کریں…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>اس کمپیوٹر پر ہم وقت سازی دستیاب نہیں، اس لیے کلپس یہیں رہتی ہیں۔</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>بیٹا</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستحکم</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>اپ ڈیٹس چیک ہو رہی ہیں…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>سافٹ ویئر اپ ڈیٹ</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 دستیاب تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Snipvale کا نیا ورژن دستیاب ہے!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 اب دستیاب ہے۔ آپ کے پاس %2 ہے۔</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>ڈاؤن لوڈ کریں…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>بعد میں یاد دلائیں</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale اپ ڈیٹس چیک نہیں کر سکا۔</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Snipvale کی اس کاپی میں اپ ڈیٹ سروس نہیں، اس لیے یہ اپ ڈیٹس چیک نہیں کر سکتی۔ اپ ڈیٹس اسی پیکیج یا بلڈ کے ساتھ آتی ہیں جس سے آپ نے اسے انسٹال کیا۔</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>اپ ڈیٹس</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>آخری جانچ</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>اپ ڈیٹس خود بخود چیک کریں</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>اپ ڈیٹس خود بخود ڈاؤن لوڈ اور انسٹال کریں</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>اپ ڈیٹ چینل</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>آپ بیٹا چلا رہے ہیں۔ “مستحکم” پر جانا اگلی مستحکم ریلیز کا انتظار کرتا ہے۔</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>“مستحکم” روزمرہ استعمال کے لیے ہے۔ “بیٹا” میں نئی خصوصیات پہلے آتی ہیں اور کچھ خامیاں ہو سکتی ہیں۔</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (بلڈ %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>ابھی چیک نہیں ہوا</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>اسکرپٹ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>نمونہ</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>تبدیلی میں ترمیم کریں</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>نئی تبدیلی</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>مثلاً ترتیب دیں اور دہرے ہٹائیں</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (انسٹال نہیں)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>آزمائش چلائیں</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>آزمائیں</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>تبدیلی حذف کریں</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>چل رہا ہے…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>آزمائش مکمل نہیں ہوئی۔</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>یہ تبدیلی حذف کریں؟</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتہ</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>ہیڈرز (قدریں اسی آلے پر، کی رنگ میں رہتی ہیں)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>ہیڈر کا نام، مثلاً Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>ہیڈر کا نام</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>ہیڈر شامل کریں</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>پیغام (معیاری JSON کے لیے خالی چھوڑیں)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>پیغام</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>خانے: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}۔ یہ JSON کے لیے ایسکیپ ہوتے ہیں، اس لیے انہیں واوین کے اندر رکھیں۔</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>آزمائش بھیجیں</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>یہ چلنے پر کلپ اس کمپیوٹر سے باہر جاتی ہے۔ صرف خفیہ پتوں (https) کی اجازت ہے، ری ڈائریکٹ پر عمل نہیں ہوتا، راز کبھی نہیں بھیجے جاتے، اور ایک منٹ میں 20 کالز کی حد ہے۔</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>ویب ہک: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>بھیجا جا رہا ہے…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>قدر</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>یہ قدر اس آلے پر محفوظ نہیں ہو سکی۔</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>چھوڑ دیا: حساس کلپس کبھی نہیں بھیجی جاتیں۔</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>چھوڑ دیا: ایک منٹ میں 20 سے زیادہ کالز۔</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>نہیں بھیجا گیا: یہ درست پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>نہیں بھیجا گیا: پیغام 1 MB سے بڑا ہے۔</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>سرور نے 10 سیکنڈ میں جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: ری ڈائریکٹ پر عمل نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>نہیں بھیجا گیا: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (ہیڈر %2 اس آلے پر مقرر نہیں)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>پتہ (URL) درج کریں۔</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>یہ درست پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>پتے میں صارف نام یا پاس ورڈ نہ ڈالیں۔ اس کے بجائے ہیڈر استعمال کریں۔</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>https://‎ استعمال کریں تاکہ کلپ راستے میں خفیہ رہے۔ سادہ http کی اجازت صرف اسی کمپیوٹر کے لیے ہے۔</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>پتہ https://‎ سے شروع ہونا چاہیے۔</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>لائبریری ابھی اس ورژن کا حصہ نہیں۔</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>ترتیبات ابھی اس ورژن کا حصہ نہیں۔</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale کی ترتیبات</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale میں خوش آمدید</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>لاگ ان پر آغاز دستیاب نہیں۔</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale کو اس مقام سے لاگ ان پر شروع نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>فولڈر %1 بنایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>لاگ ان آئٹم محفوظ نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>لاگ ان آئٹم ہٹایا نہیں جا سکا: %1</translation>
    </message>
</context>
</TS>
