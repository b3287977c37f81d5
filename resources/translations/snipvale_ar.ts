<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>معطل. لا يرى أي تطبيق ذكاء اصطناعي قصاصاتك</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>مفعّل. في انتظار تطبيق ذكاء اصطناعي</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>مفعّل. لا تطبيقات ذكاء اصطناعي متصلة</numerusform>
            <numerusform>مفعّل. تطبيق ذكاء اصطناعي واحد متصل</numerusform>
            <numerusform>مفعّل. تطبيقا ذكاء اصطناعي متصلان</numerusform>
            <numerusform>مفعّل. %Ln تطبيقات ذكاء اصطناعي متصلة</numerusform>
            <numerusform>مفعّل. %Ln تطبيق ذكاء اصطناعي متصل</numerusform>
            <numerusform>مفعّل. %Ln تطبيق ذكاء اصطناعي متصل</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>وصول الذكاء الاصطناعي (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>السماح لتطبيقات الذكاء الاصطناعي بقراءة سجل حافظتي</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>يمكن أن يعمل Snipvale خادمَ MCP، فتستطيع تطبيقات الذكاء الاصطناعي مثل Claude وCursor أو أي عميل MCP البحث فيما نسخته: نصه ونوعه وفئته والتطبيق المصدر واللوحة والوقت. هو معطل حتى تفعّله، وللقراءة فقط، ولا يعمل إلا على هذا الحاسوب عبر اتصال محلي خاص. لا يرسل Snipvale شيئًا إلى الإنترنت.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>صحيح دائمًا</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>للقراءة فقط: لا تستطيع تطبيقات الذكاء الاصطناعي تغيير أي شيء أو نسخه أو حذفه</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>لا تُشارك القصاصات الحساسة (كلمات السر، المفاتيح، البطاقات) أبدًا</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>لا تُرسل الصور والملفات، بل نصها (OCR) وأسماؤها فقط</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>يُرفض ما دام Snipvale مقفلًا (كلمة السر)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>الحدود</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>ما تراه تطبيقات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>اسألني قبل اتصال تطبيق ذكاء اصطناعي جديد</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>لا تُقرأ إلا القصاصات المستخدمة خلال هذه المدة. ونسخ القصاصة أو لصقها مجددًا يعيدها إلى النافذة.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config، الصق داخل الملف، ثم أعد تشغيل Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>نفّذ هذا مرة واحدة في طرفية.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor وتطبيقات MCP الأخرى</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ‎~/.cursor/mcp.json. التطبيقات الأخرى: الأمر والمعامل.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>توصيل تطبيق ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>أبقِ Snipvale في مجلد التطبيقات وقيد التشغيل. الأمر هو «%1 --mcp». يشغّله تطبيق الذكاء الاصطناعي بنفسه.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>تطبيقات الذكاء الاصطناعي المسموح بها</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>لم يُسمح لأي تطبيق ذكاء اصطناعي بعد.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>التطبيق الذي تزيله يسأل مجددًا في المرة القادمة التي يتصل فيها (عند تفعيل «اسألني»).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>النشاط الأخير</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>لا شيء بعد. تظهر هنا طلبات تطبيقات الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>الوادي</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>المحيط</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>البنفسجي</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>الوردي</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>الكهرماني</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>الغرافيت</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>استخدام لون التمييز الخاص بالنظام</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>لا تُضاف القصاصة إلى سجلك. تبقى في الحافظة، فيظل اللصق ممكنًا.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>يستبدل النص قبل حفظه، ويضع النص الجديد في الحافظة. لا تتغير إلا القصاصات النصية.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>يثبّت القصاصة في هذه اللوحة. تُنشأ اللوحة إن لم تكن موجودة بعد.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>يغيّر طريقة تصنيف القصاصة في المكتبة. يمكن أن تصير القصاصات النصية نوعًا نصيًا آخر؛ ويمكن تعليم الصور والملفات كلقطات شاشة.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>تُخفى القصاصة حتى تكشفها، وتُستبعد من بحث سطح المكتب ومن وصول الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>تُحذف على هذا الجهاز عند انتهاء المدة (ويتزامن الحذف مع أجهزتك الأخرى). تُحفظ القصاصات المثبتة. يعمل ما دام Snipvale قيد التشغيل.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>يُمرَّر نص القصاصة (أو صورتها) إلى الاختصار مدخلًا له. لا تُرسل القصاصات الحساسة أبدًا.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>اسم اللوحة</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>اسم الاختصار</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>تشغيل اختبار</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>قصاصة اختبار من Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>أُرسل. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>جارٍ التشغيل…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>إضافة جهاز</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>أدخل معرّف Syncthing لحاسوبك الآخر. تجده في صفحة «المزامنة والنسخ الاحتياطي» على ذلك الحاسوب، أو في Syncthing تحت Actions › Show ID. وأضف معرّف هذا الحاسوب هناك أيضًا.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>هذا ليس معرّف جهاز Syncthing. يتكون من ثماني مجموعات من سبعة أحرف وأرقام.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>عن Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>إنهاء Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>إظهار سجل الحافظة</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>تشغيل / إيقاف طابور القصاصات</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>قفل Snipvale الآن</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>مسح السجل…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>موقع Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>أتريد مسح سجل الحافظة؟</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>تُحفظ القصاصات المثبتة. سيؤدي هذا أيضًا إلى إزالة القصاصات من أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>نُسخت من بحث سطح المكتب</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>لون التمييز</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>تعذّرت كتابة ملف النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>تعذّر حفظ سجلك (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>هذا الملف ليس نسخة احتياطية من Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>تحوي هذه النسخة الاحتياطية عنصرًا أكبر من 1 ج.بايت، وهو أكثر مما يستطيع Snipvale استيراده.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>استُورد: %1 (%2 موجودة مسبقًا) و%3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>لا قصاصات</numerusform>
            <numerusform>قصاصة واحدة</numerusform>
            <numerusform>قصاصتان</numerusform>
            <numerusform>%Ln قصاصات</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln عنصر آخر</numerusform>
            <numerusform>عنصر آخر واحد</numerusform>
            <numerusform>عنصران آخران</numerusform>
            <numerusform>%Ln عناصر أخرى</numerusform>
            <numerusform>%Ln عنصرًا آخر</numerusform>
            <numerusform>%Ln عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>توقف الاستيراد: %1 واستُورد قبل ذلك %2 و%3.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>تعذّر فتح سجلك (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>تعذّرت قراءة القصاصات الموجودة في سجلك (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>تعذّرت قراءة اللوحات والمقتطفات والتحويلات الموجودة في سجلك (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>تغيّر ملف النسخة الاحتياطية بعد قراءته.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>ملفات JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>تصدير نسخة احتياطية</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>استيراد نسخة احتياطية</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>تضمين الصور</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>تصدير نسخة احتياطية…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>استيراد نسخة احتياطية…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>ملف JSON واحد يضم قصاصاتك ولوحاتك ومقتطفاتك وتحويلاتك المخصصة. يدمج الاستيراد الملف في سجلك، فلا يتكرر شيء ولا يُستبدل. النسخ الاحتياطية غير مشفرة؛ فتعامل مع الملف كما تتعامل مع سجل حافظتك.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>جارٍ تحضير النسخة الاحتياطية…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>حُفظت النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>جارٍ الاستيراد…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>أتريد حذف اللوحة «%1»؟</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>تُحفظ قصاصاتها لكن يُلغى تثبيتها، على كل أجهزتك.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>حذف اللوحة</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>اللوحات</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>أنشئ لوحة في المكتبة وستظهر هنا.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>اضغط اختصار لوحةٍ في أي مكان لفتح لوحة السجل عليها.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 م.بايت</translation>
    </message>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 ج.بايت</translation>
    </message>
</context>
<context>
    <name>CaptureStatusLine</name>
    <message>
        <source>Monitoring is paused</source>
        <translation>المراقبة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>آخر التقاط: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>آخر التقاط: في انتظار أول نسخ</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>أُعيد تشغيل الالتقاط %1. قد يكون نسخٌ جرى حينها مفقودًا.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>مريح</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>توهج خفيف</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>ترويسة كلاسيكية</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>أتريد حذف %Ln قصاصة من «%1»؟</numerusform>
            <numerusform>أتريد حذف قصاصة واحدة من «%1»؟</numerusform>
            <numerusform>أتريد حذف قصاصتين من «%1»؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصات من «%1»؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصة من «%1»؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصة من «%1»؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>لا شيء للحذف في «%1»</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>تعذّرت قراءة قصاصات «%1». لم يُحذف شيء.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>حذف %Ln قصاصة</numerusform>
            <numerusform>حذف قصاصة واحدة</numerusform>
            <numerusform>حذف قصاصتين</numerusform>
            <numerusform>حذف %Ln قصاصات</numerusform>
            <numerusform>حذف %Ln قصاصة</numerusform>
            <numerusform>حذف %Ln قصاصة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>تُحذف القصاصات المثبتة في هذا العرض أيضًا. وسيؤدي هذا إلى إزالتها من أجهزتك الأخرى كذلك، ولا يمكن التراجع عنه.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>تبقى القصاصات المثبتة. وسيؤدي هذا أيضًا إلى إزالة القصاصات المحذوفة من أجهزتك الأخرى، ولا يمكن التراجع عنه.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>نُسخت كنص عادي</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>أُلغي التثبيت</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>هذا التحويل غير متاح.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>حُذفت القصاصة</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>نُسخت. اضغط Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>نُسخت. اضغط Ctrl+V. اسمح باللصق التلقائي في الإعدادات لتتخطى هذا.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>ثُبّتت في %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>نُسخ ناتج «%1»</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>يُتجاهَل %1 الآن. تراجع عن ذلك من الإعدادات › الخصوصية.</translation>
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
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>تحويل…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>لصق كنص عادي</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>نسخ كنص عادي</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>نسخ النص من الصورة</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>نُسخ نص الصورة</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>تحويل ونسخ</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>نقل إلى لوحة</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>تثبيت في لوحة</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>ليست لقطة شاشة</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>تعليم كلقطة شاشة</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>عدم حفظ قصاصات %1 أبدًا</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>كل التحويلات…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>أنشئ لوحة أولًا</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>الصورة لم تعد متاحة.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>حساسة</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>أُنشئت</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>آخر استخدام</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>الاستخدام</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln مرة</numerusform>
            <numerusform>مرة واحدة</numerusform>
            <numerusform>مرتان</numerusform>
            <numerusform>%Ln مرات</numerusform>
            <numerusform>%Ln مرة</numerusform>
            <numerusform>%Ln مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>نُسخت في</translation>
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
        <translation>جلب أحدث قصاصة</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>البحث في القصاصات</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>البحث في القصاصات عن %1</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>البحث عن</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>عدد القصاصات</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>نسخ قصاصة</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>نسخ القصاصة المطابقة لـ %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>إضافة نص إلى Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>إضافة %1 إلى Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>لا يستطيع Snipvale نسخ القصاصات الآن.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>صورة %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>نص منسق</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>بريد إلكتروني</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>هاتف</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>وصول الذكاء الاصطناعي معطل في Snipvale (الإعدادات &gt; وصول الذكاء الاصطناعي).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale مقفل. فك قفله بكلمة سرك في Snipvale، ثم اطلب مجددًا.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>طلبات كثيرة جدًا. انتظر دقيقة وحاول مجددًا.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>لا قصاصة قابلة للمشاركة بعد.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>لا قصاصة قابلة للمشاركة بهذا المعرّف.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>لا قصاصات لـ «%1»</numerusform>
            <numerusform>قصاصة واحدة لـ «%1»</numerusform>
            <numerusform>قصاصتان لـ «%1»</numerusform>
            <numerusform>%Ln قصاصات لـ «%1»</numerusform>
            <numerusform>%Ln قصاصة لـ «%1»</numerusform>
            <numerusform>%Ln قصاصة لـ «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>لم تُدرج أي قصاصة</numerusform>
            <numerusform>أُدرجت قصاصة واحدة</numerusform>
            <numerusform>أُدرجت قصاصتان</numerusform>
            <numerusform>أُدرجت %Ln قصاصات</numerusform>
            <numerusform>أُدرجت %Ln قصاصة</numerusform>
            <numerusform>أُدرجت %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>فُتحت قصاصة واحدة</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>فُتحت أحدث قصاصة</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>نظرة عامة (لا قصاصات)</numerusform>
            <numerusform>نظرة عامة (قصاصة واحدة)</numerusform>
            <numerusform>نظرة عامة (قصاصتان)</numerusform>
            <numerusform>نظرة عامة (%Ln قصاصات)</numerusform>
            <numerusform>نظرة عامة (%Ln قصاصة)</numerusform>
            <numerusform>نظرة عامة (%Ln قصاصة)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>سجل الحافظة</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>حساسة: فك القفل للعرض</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>حساسة: مخفية</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>حساسة: مخفية</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>أقدم</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>تعذّر حذف %Ln قصاصة. لا تزال في السجل.</numerusform>
            <numerusform>تعذّر حذف قصاصة واحدة. لا تزال في السجل.</numerusform>
            <numerusform>تعذّر حذف قصاصتين. لا تزالان في السجل.</numerusform>
            <numerusform>تعذّر حذف %Ln قصاصات. لا تزال في السجل.</numerusform>
            <numerusform>تعذّر حذف %Ln قصاصة. لا تزال في السجل.</numerusform>
            <numerusform>تعذّر حذف %Ln قصاصة. لا تزال في السجل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>لم تُحفظ: ملفات تتجاوز %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>مثلًا ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>مثلًا github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>مثلًا فاتورة</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>مثلًا Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>اسم التطبيق</translation>
    </message>
    <message>
        <source>text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>مطابقة الأحرف الكبيرة والصغيرة تمامًا</translation>
    </message>
    <message>
        <source>number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>هذا ليس نمطًا صالحًا.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>للروابط وحدها نطاق، فلا يطابق هذا أي قصاصات أخرى أبدًا.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>تُقرأ الصور بعد نسخها بلحظة، فيعمل هذا الجزء حينها (الإجراءات التي تحتاج إلى حفظ القصاصة أولًا).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>اختيار الأنواع…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>اختيار التطبيقات…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>تظهر التطبيقات هنا بعد أن تنسخ منها شيئًا</translation>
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
            <numerusform>%1، %2 +%Ln</numerusform>
            <numerusform>%1، %2 +%Ln</numerusform>
            <numerusform>%1، %2 +%Ln</numerusform>
            <numerusform>%1، %2 +%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>أتسمح لـ «%1» بقراءة سجل حافظتك؟</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>تعذّر على Snipvale التحقق من التطبيق الذي بدأ هذا الاتصال.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>بدأه: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>يمكنه قراءة نص القصاصة ونوعها والتطبيق المصدر والوقت، للقراءة فقط. لا تُشارك القصاصات الحساسة (كلمات السر، المفاتيح، البطاقات) أبدًا، ولا تُرسل الصور والملفات. يمكنك إزالة الوصول لاحقًا من الإعدادات &gt; وصول الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>عدم السماح</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>معاملات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>يجب أن يكون «%1» نصًا.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>يجب أن يكون «%1» عددًا صحيحًا.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>إظهار قصاصات يوم أو فترة محددة</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>إظهار القصاصات من</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>اختر اليوم نفسه مرتين لترى ذلك اليوم وحده.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>مسح مرشح التاريخ</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>عرض القصاصات من %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>عرض القصاصات من %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>لوحة</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>مقتطف جديد</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>تحويلي</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>قاعدة جديدة</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>قاعدة</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>لوحة المشاركة</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>الحافظة الشاملة</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>إزالة التتبع من الروابط</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>حذف لقطات الشاشة بعد يوم</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>حذف الأسرار بعد 5 دقائق</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>عدم حفظ المنسوخ من تطبيق</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>عدم حفظ النصوص الطويلة جدًا</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>جمع الشيفرة في لوحة</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>روابط موقع ما تذهب إلى لوحة</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>إرسال الروابط إلى خطاف ويب</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>نسخة %1</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>تعذّر على Snipvale قراءة ملف إعداداته %1 (%2). تُرك دون مساس؛ والتغييرات التي تجريها الآن تُحفظ حتى إنهاء Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>الحذف بعد</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>سيؤدي هذا أيضًا إلى إزالتها من أجهزتك الأخرى.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>الحذف</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>السؤال قبل حذف قصاصة واحدة</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>السؤال قبل حذف عدة قصاصات</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>أوقف سؤالًا فيحذف Snipvale فورًا دون رجعة. والحذف يزيل القصاصة أيضًا من أجهزتك الأخرى. تشمل «عدة» التحديدَ و«حذف الكل» في مجموعة و«مسح السجل». هذا خاص بكل جهاز.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>اختر تطبيقًا</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>عدم تسجيل المنسوخ من هذه التطبيقات أبدًا</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>اختيار من القرص…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>إضافة تطبيق قيد التشغيل…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>مديرو كلمات السر مدرجون افتراضيًا. ويُتخطى على أي حال محتوى الحافظة الذي يعلّمونه مخفيًا.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing لا يعمل.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>لدى Syncthing مسبقًا مجلد &quot;%1&quot; في %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>هذا ليس معرّف جهاز Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>أعدّ مجلد المزامنة أولًا.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>هذا معرّف هذا الحاسوب نفسه.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>لم يُجب خادم التحديث في الوقت المحدد.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>التحديثات غير معدّة لهذه النسخة من Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>عنوان موجز التحديث ليس عنوانًا آمنًا (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>انتقل موجز التحديث إلى عنوان غير آمن.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>موجز التحديث أكبر من 1 م.بايت.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>أجاب خادم التحديث بالحالة %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>تعذّر تحميل موجز التحديث: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>تعذّرت قراءة موجز التحديث: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>يعرض موجز التحديث صفحة تنزيل ليست عنوانًا آمنًا (https).</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>لُصقت</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>قصاصة حساسة (مخفية)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale مقفل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>صورة %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>الإشعارات مفعّلة. سترى إشعارًا كهذا عند نسخ شيء أو لصقه.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 و%Ln ملف آخر</numerusform>
            <numerusform>%1 وملف آخر</numerusform>
            <numerusform>%1 وملفان آخران</numerusform>
            <numerusform>%1 و%Ln ملفات أخرى</numerusform>
            <numerusform>%1 و%Ln ملفًا آخر</numerusform>
            <numerusform>%1 و%Ln ملف آخر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>الإشعارات والأصوات</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>إظهار إشعار عند نسخ شيء</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>إظهار إشعار عند لصق قصاصة</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>إشعارات Snipvale معطلة في إعدادات سطح المكتب</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>فتح الإعدادات…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>إرسال إشعار تجريبي</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>تشغيل صوت عند نسخ شيء</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>صوت النسخ</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>تشغيل صوت عند لصق قصاصة</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>صوت اللصق</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>تعرض الإشعارات معاينة قصيرة للقصاصة. لا تُعرض القصاصات الحساسة أبدًا، وSnipvale المقفل لا يقول إلا إنه مقفل. تأتي الأصوات من سمة أصوات سطح المكتب. هذا خاص بكل حاسوب.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>تشغيل هذا الصوت</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 أخرى</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 أخرى</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>مدوّر</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>مذيّل</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>ثابت العرض</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>خط النظام العربي</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>النص العربي والأردي</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>النص الهندي</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>انسخ مرة، والصق في أي مكان.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>هكذا يبدو الخط الصغير.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>معاينة الخط</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>إعادة إلى الافتراضي</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>لا يغيّر خيارا العربية والهندية إلا هاتين الكتابتين، فتحتفظ الإنجليزية بالخط الرئيسي. ويعرض الخيار «تلقائي» الأردية بخط نسخ واضح بدل النستعليق المزخرف. هذه الخيارات خاصة بكل جهاز.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>إظهار سجل الحافظة</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>فتح المكتبة</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>مزيد من الاختصارات…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>انقر على اختصار ثم اضغط المفاتيح التي تريدها. Esc يلغي، وBackspace يمسحه، وReturn يعيده إلى الافتراضي.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>فتح Snipvale عند الولوج</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>إظهار الأيقونة في صينية النظام</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>أيقونة الصينية معطلة. يعمل Snipvale من اختصارات لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>تعذّر على Snipvale تغيير البدء عند الولوج.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>مراقبة الحافظة</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>آخر فحص</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>آخر التقاط</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>مرات التعافي الذاتي</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>آخر إعادة تشغيل</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>يعيد مراقِب حارس تشغيل المراقبة إذا توقفت يومًا. لا يُحتسب السكون والاستيقاظ: عند الاستيقاظ يقرأ Snipvale الحافظة مرة واحدة ويتابع. وحده التوقف الحقيقي يُحتسب تعافيًا.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>نشطة، تراقب كل نسخ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>لا شيء بعد</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>الأحدث أولًا</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>حسب التاريخ</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>حسب التطبيق</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>حسب النوع</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>مسح السجل…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>لا قصاصات</numerusform>
            <numerusform>قصاصة واحدة</numerusform>
            <numerusform>قصاصتان</numerusform>
            <numerusform>%Ln قصاصات</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>الاحتفاظ بحد أقصى</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>أسبوع واحد</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>شهر واحد</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 أشهر</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>سنة واحدة</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>الحذف بعد</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>نقل القصاصة إلى الأعلى عند استخدامها</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>حفظ الصور</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>حفظ الملفات المنسوخة</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>قراءة النص داخل الصور (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>جلب العناوين والأيقونات والمعاينات للروابط</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>أتريد مسح السجل كله؟</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>سيؤدي هذا أيضًا إلى إزالة القصاصات من أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>مسح (مع الإبقاء على المثبتة)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>مسح كل شيء</translation>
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
        <translation>اليسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>اليمين</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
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
        <translation>أضف Ctrl أو Alt (أو Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>إعادة إلى الافتراضي</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>اضغط الاختصار…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>غير معيّن</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>لا رموز QR في الصورة</numerusform>
            <numerusform>رمز QR واحد في الصورة</numerusform>
            <numerusform>رمزا QR في الصورة</numerusform>
            <numerusform>%Ln رموز QR في الصورة</numerusform>
            <numerusform>%Ln رمز QR في الصورة</numerusform>
            <numerusform>%Ln رمز QR في الصورة</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>نُسخ رمز QR</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>نص موجود في الصورة</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>نُسخ نص الصورة</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale مقفل. فك قفله أولًا.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>قيمة «%1» مفقودة.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>يجب أن يكون «%1» نصًا.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>يجب أن يكون «%1» عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>يجب أن يكون «%1» بين %2 و%3.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>كشف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>غير مثبتة</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>أنشئ لوحة في الشريط الجانبي أولًا</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>أتريد حذف هذه القصاصة؟</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>خطأ في السكربت</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>لم يُرجع السكربت شيئًا. أنهِه بـ `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>محرك JavaScript غير متاح</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>أعد تشغيل Snipvale لتطبيق التغيير.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>يتبع Snipvale لغة حاسوبك ما لم تختر لغة هنا.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>استُوردت %Ln قصاصة من سجلك السابق</numerusform>
            <numerusform>استُوردت قصاصة واحدة من سجلك السابق</numerusform>
            <numerusform>استُوردت قصاصتان من سجلك السابق</numerusform>
            <numerusform>استُوردت %Ln قصاصات من سجلك السابق</numerusform>
            <numerusform>استُوردت %Ln قصاصة من سجلك السابق</numerusform>
            <numerusform>استُوردت %Ln قصاصة من سجلك السابق</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>استغرق البحث أكثر من %Ln ثانية فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
            <numerusform>استغرق البحث أكثر من ثانية واحدة فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
            <numerusform>استغرق البحث أكثر من ثانيتين فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
            <numerusform>استغرق البحث أكثر من %Ln ثوانٍ فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
            <numerusform>استغرق البحث أكثر من %Ln ثانية فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
            <numerusform>استغرق البحث أكثر من %Ln ثانية فأُوقف. قد تطابق قصاصات أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>ابحث، أو جرّب kind:link أو app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>لم تُحدد أي قصاصة</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>لوحة</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — لا قصاصات</numerusform>
            <numerusform>%1 — قصاصة واحدة</numerusform>
            <numerusform>%1 — قصاصتان</numerusform>
            <numerusform>%1 — %Ln قصاصات</numerusform>
            <numerusform>%1 — %Ln قصاصة</numerusform>
            <numerusform>%1 — %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>لا نتائج لـ «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>تحقق من الإملاء أو جرّب بحثًا جديدًا.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>انسخ أي شيء وسيظهر هنا، على كل أجهزتك.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>لا توجد قصاصات تطابق هذا العرض.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>جارٍ حذف %Ln قصاصة…</numerusform>
            <numerusform>جارٍ حذف قصاصة واحدة…</numerusform>
            <numerusform>جارٍ حذف قصاصتين…</numerusform>
            <numerusform>جارٍ حذف %Ln قصاصات…</numerusform>
            <numerusform>جارٍ حذف %Ln قصاصة…</numerusform>
            <numerusform>جارٍ حذف %Ln قصاصة…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>أتريد حذف هذه القصاصة؟</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>سيؤدي هذا أيضًا إلى إزالتها من أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>حُذفت القصاصة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>لم تُحدد أي قصاصة</numerusform>
            <numerusform>حُددت قصاصة واحدة</numerusform>
            <numerusform>حُددت قصاصتان</numerusform>
            <numerusform>حُددت %Ln قصاصات</numerusform>
            <numerusform>حُددت %Ln قصاصة</numerusform>
            <numerusform>حُددت %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>لا شيء للنسخ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>نُسخت %Ln قصاصة كقصاصة واحدة</numerusform>
            <numerusform>نُسخت قصاصة واحدة</numerusform>
            <numerusform>نُسخت قصاصتان كقصاصة واحدة</numerusform>
            <numerusform>نُسخت %Ln قصاصات كقصاصة واحدة</numerusform>
            <numerusform>نُسخت %Ln قصاصة كقصاصة واحدة</numerusform>
            <numerusform>نُسخت %Ln قصاصة كقصاصة واحدة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>دُمجت %Ln قصاصة</numerusform>
            <numerusform>دُمجت قصاصة واحدة</numerusform>
            <numerusform>دُمجت قصاصتان</numerusform>
            <numerusform>دُمجت %Ln قصاصات</numerusform>
            <numerusform>دُمجت %Ln قصاصة</numerusform>
            <numerusform>دُمجت %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>أتريد حذف %Ln قصاصة؟</numerusform>
            <numerusform>أتريد حذف قصاصة واحدة؟</numerusform>
            <numerusform>أتريد حذف قصاصتين؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصات؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصة؟</numerusform>
            <numerusform>أتريد حذف %Ln قصاصة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>سيؤدي هذا أيضًا إلى إزالتها من أجهزتك الأخرى، ولا يمكن التراجع عنه.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>بطاقات</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>حجم البطاقة</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>التصفح بالصفحات</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>القصاصات في الصفحة</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>حذف الكل في «%1»…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>نسخ الكل مجمّعًا</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>دمج في قصاصة واحدة</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>سطر جديد</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>سطر فارغ</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>لصق واحدة تلو الأخرى (طابور القصاصات)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>مسح التحديد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>لم تُحدد أي قصاصة</numerusform>
            <numerusform>حُددت قصاصة واحدة</numerusform>
            <numerusform>حُددت قصاصتان</numerusform>
            <numerusform>حُددت %Ln قصاصات</numerusform>
            <numerusform>حُددت %Ln قصاصة</numerusform>
            <numerusform>حُددت %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>حذف %Ln قصاصة</numerusform>
            <numerusform>حذف قصاصة واحدة</numerusform>
            <numerusform>حذف قصاصتين</numerusform>
            <numerusform>حذف %Ln قصاصات</numerusform>
            <numerusform>حذف %Ln قصاصة</numerusform>
            <numerusform>حذف %Ln قصاصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>تحديد الكل (%Ln)</numerusform>
            <numerusform>تحديد الكل (%Ln)</numerusform>
            <numerusform>تحديد الكل (%Ln)</numerusform>
            <numerusform>تحديد الكل (%Ln)</numerusform>
            <numerusform>تحديد الكل (%Ln)</numerusform>
            <numerusform>تحديد الكل (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>جدولة</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>كل القصاصات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>حساسة</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>المقتطفات</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>لوحة</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>كل القصاصات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>المقتطفات</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>اللوحات</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>الأنواع</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>حساسة</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>مسح السجل (مع الإبقاء على المثبتة)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>حذف كل شيء بما فيه المثبتة…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>حذف قصاصات اليوم…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>إلغاء تثبيت الكل</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>حذف كل القصاصات المثبتة…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>تحرير…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>حذف كل القصاصات في هذه اللوحة…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>حذف اللوحة…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>حذف اللوحة</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>حذف كل %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>حذف كل لقطات الشاشة…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>عدم حفظ قصاصات %1 أبدًا</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>حذف كل القصاصات من %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>حذف كل القصاصات الحساسة…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>عرض المكتبة</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>الفتح على</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>كل القصاصات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>بطاقات</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>حجم البطاقة</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>نمط البطاقة</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>القصاصات في الصفحة</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>التصفح بالصفحات</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>لا تُحمَّل إلا صفحة واحدة من القصاصات في كل مرة، فيبقى حتى السجل الضخم سريعًا. ويفحص البحث سجلك كله في الخلفية. هذه الخيارات خاصة بكل جهاز.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>تحميل المزيد</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>عرض %1 من %2</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>فك القفل</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale مقفل</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>سجل الحافظة مقفل</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>استخدم %1 للمتابعة.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>كلمة سرك</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>في كل مرة (عند الإغلاق أو العمل في الخلفية)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>بعد دقيقة واحدة</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>بعد 5 دقائق</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>بعد 15 دقيقة</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>بعد ساعة واحدة</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>بعد 4 ساعات</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>بعد يوم واحد</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>كلمة سرك</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>فك قفل Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>فك قفل سجل الحافظة</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>إظهار هذه القصاصة الحساسة</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>تغيير إعدادات قفل Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>عيّن كلمة سر أو رمز مرور على هذا الجهاز لاستخدام القفل.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>قفل Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>قفل سجل الحافظة</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>السؤال مجددًا للقصاصات الحساسة</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>القفل الآن</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>السؤال مجددًا</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>يستخدم %1. يشمل «قفل Snipvale» كل شيء؛ ويشمل «قفل سجل الحافظة» المكتبة ولوحة السجل؛ ويضيف «السؤال مجددًا للقصاصات الحساسة» تحققًا منفصلًا في كل مرة يُعرض فيها سر أو يُنسخ أو يُلصق، حتى وSnipvale غير مقفل. بعد فك القفل يبقى Snipvale مفتوحًا للمدة التي تختارها. وما دام السجل مقفلًا فهو أيضًا بعيد عن بحث سطح المكتب وقائمة الصينية ولوحة المفاتيح. هذا خاص بكل جهاز.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>كلمة سرك</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>كل ما في سجلي</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>آخر 24 ساعة</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>آخر %Ln يوم</numerusform>
            <numerusform>آخر يوم</numerusform>
            <numerusform>آخر يومين</numerusform>
            <numerusform>آخر %Ln أيام</numerusform>
            <numerusform>آخر %Ln يومًا</numerusform>
            <numerusform>آخر %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>حُدّث Snipvale أثناء تشغيله. يقبل وصول الذكاء الاصطناعي الاتصالات من التطبيق المحدّث؛ أعد تشغيل Snipvale لإكمال التحديث.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>تعذّر إنشاء المجلد «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>المجلد «%1» ليس خاصًا بـ Snipvale، فلا يستخدمه وصول الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>تعذّر إنشاء مقبس وصول الذكاء الاصطناعي.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>تعذّر فتح مقبس وصول الذكاء الاصطناعي (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>تعذّر الاستماع على مقبس وصول الذكاء الاصطناعي.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>المعاينات</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>التخزين</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>حفظ معاينات ملفات الصور ولقطات الشاشة</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>إزالة المعاينات المحفوظة…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>يستخدم Snipvale</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>الأعلى منذ فتحه</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>حد ذاكرة المعاينات</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>يحدّ هذا من الذاكرة التي قد تستخدمها صور القصاصات ومعايناتها على هذا الجهاز (النصف للمصغرات والنصف لصور الملفات). عند بلوغ الحد تُسقط أقدم الصور وتُحمَّل مجددًا عند الحاجة. ويترك الخيار «بلا حد» القرار للنظام. هذا خاص بكل جهاز.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>لا يخزّن الملف المنسوخ إلا موقعه، فلا تستطيع الحواسيب الأخرى فتحه. تُحفظ مع ملفات الصور معاينة صغيرة (نحو 100 ك.بايت) لتتمكن حواسيبك الأخرى من عرض الصورة. تتزامن المعاينات عبر مجلد Syncthing وتشغل مساحة صغيرة على كل حاسوب.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>حدود الالتقاط</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>تخطي الملفات الأكبر من</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>تخطي الصور الأكبر من</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>نسخ الملفات في مدير الملفات لا يسجل إلا مواقعها، فلا يشغل الملف الكبير مساحة، لكن ما يتجاوز الحد يُتخطى ولا يُضاف إلى السجل (تُحتسب ملفات النسخة الواحدة معًا؛ وتُجمع أحجام المجلدات). أما الصور فتُخزن كاملة وتُزامن، لذا يُبقي حدٌّ أدنى للصور سجلك ومجلد المزامنة أصغر. اختر «بلا حد» للاحتفاظ بكل شيء. وتُلصق النسخ المتخطاة كالمعتاد.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>القصاصات في السجل</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>المساحة التي تشغلها القصاصات</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>معاينات الملفات المحفوظة</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>تُحفظ القصاصات والصور والمعاينات في قاعدة بيانات Snipvale على هذا الجهاز، وعند تشغيل المزامنة في مجلد Syncthing على كل حاسوب من حواسيبك.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>حُررت ذاكرة المعاينات</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>تحرير ذاكرة المعاينات الآن</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>أتريد إزالة المعاينات المحفوظة لملفات الصور؟</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>تبقى القصاصات. ولن تعرض حواسيبك الأخرى إلا اسم الملف حتى تُحفظ المعاينات مجددًا.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>إزالة المعاينات</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>المزامنة معطلة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>تعذّر إنشاء ملف المخزن %1: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>لا يمكن القراءة من ملف المخزن %1 والكتابة فيه.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>لا يوجد مجلد خاص لمخزن مؤقت.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>تعذّر إنشاء مخزن مؤقت في %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>المخزن %1 تالف: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>تعذّر فتح المخزن %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>المخزن %1 تالف أو ليس مخزن Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>كُتب المخزن %1 بإصدار أحدث من Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>الملف %1 ليس مخزن Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>تعذّر تحضير المخزن %1: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>مرحبًا بك في Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>كل ما تنسخه، قابل للبحث فورًا، على كل جهاز.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>لم يُعيّن اختصار</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>تغيير الاختصار…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>افتح سجلك من أي تطبيق</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>اضغط هذا الاختصار في أي مكان فينزلق سجل حافظتك إلى الشاشة. اختر قصاصة واضغط Enter فتُلصق لك.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>إظهار الأيقونة في صينية النظام</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>وادٍ في صينية لوحتك: انقر عليه للمكتبة والإعدادات والمزيد.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>بلا أيقونة في الصينية، لا يُفتح Snipvale إلا من اختصار لوحة المفاتيح. لإظهار المكتبة، شغّل Snipvale مجددًا من قائمة التطبيقات.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>أين تريد أن يقيم Snipvale؟</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>يعمل Snipvale بهدوء في الخلفية. اختر كيف تريد أن تجده. يمكنك تغيير هذا في أي وقت من الإعدادات.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>السماح باللصق التلقائي…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>في إعدادات سطح المكتب، اسمح لـ Snipvale بإرسال ضغطات المفاتيح إلى التطبيقات الأخرى. تتحدث هذه الصفحة تلقائيًا. يمكنك أيضًا تخطي هذا والسماح به لاحقًا.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>دع Snipvale يلصق نيابةً عنك</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>ليضغط Ctrl+V نيابةً عنك بعد اختيارك قصاصة، يحتاج سطح المكتب إلى موافقتك. يستخدم Snipvale هذا الإذن لتلك الضغطة وحدها.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>اختصارك</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>اختصارات مفيدة أخرى: ‏Ctrl+1–Ctrl+9 تلصق قصاصة، و%1 يبدأ طابور القصاصات، و%2 يفتح الإعدادات.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>الافتراضي: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>اللصق التلقائي مسموح</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>يلزم إذن الإتاحة</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>اختر قصاصة فتصل إلى التطبيق الذي كنت تستخدمه.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>بدونه، يؤدي اختيار قصاصة إلى نسخها وتضغط أنت Ctrl+V بنفسك.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>ابدأ استخدام Snipvale</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>لا قصاصات</numerusform>
            <numerusform>قصاصة واحدة</numerusform>
            <numerusform>قصاصتان</numerusform>
            <numerusform>%Ln قصاصات</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
            <numerusform>%Ln قصاصة</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>التمرير المستمر (تحميل المزيد)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>صفحات مرقمة</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>المرشحات السابقة</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>مرشحات أخرى</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>فتح المكتبة</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>مراقبة الحافظة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>مراقبة الحافظة نشطة</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>ترتيب القصاصات</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>استئناف المراقبة</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>إيقاف المراقبة مؤقتًا</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>إيقاف طابور القصاصات</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>تشغيل طابور القصاصات</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>فتح المكتبة…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>اختصارات لوحة المفاتيح…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>إنهاء Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>الطابور %Ln</numerusform>
            <numerusform>الطابور %Ln</numerusform>
            <numerusform>الطابور %Ln</numerusform>
            <numerusform>الطابور %Ln</numerusform>
            <numerusform>الطابور %Ln</numerusform>
            <numerusform>الطابور %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>اليسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>اليمين</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>لا توجد قصاصات تطابق «%1»</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>جرّب kind:link أو app:browser أو is:pinned أو &quot;عبارة مطابقة&quot; أو /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>لا توجد قصاصات في هذا العرض</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>اضغط Tab للتبديل بين المرشحات، أو اختر «الكل».</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>انسخ أي شيء وسيظهر هنا فورًا.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Space أو Esc للإغلاق</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>أتريد حذف هذه القصاصة؟</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>سيؤدي هذا أيضًا إلى إزالتها من أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>البحث في القصاصات</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>ابحث، مثلًا kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>مكان ظهور لوحة السجل</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>الفتح على الشاشة التي يوجد عليها الفأرة</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>الإغلاق عند النقر في مكان آخر</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>ترتيب القصاصات</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>اللصق</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>اللصق تلقائيًا بعد اختيار قصاصة</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>اللصق كنص عادي افتراضيًا (Shift يعكس ذلك)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>أصناف النوافذ، مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>تلصق الطرفيات بالاختصار Ctrl+Shift+V، ويضغطه Snipvale في الطرفيات الشائعة. اذكر هنا أي طرفية أخرى بصنف نافذتها (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>طرفيات أخرى</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>السماح…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>بدون هذا الإذن يظل Snipvale ينسخ القصاصة، وما عليك إلا أن تضغط Ctrl+V بنفسك.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 نقطة</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>اللصق التلقائي مسموح</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>يحتاج اللصق التلقائي إلى إذن الإتاحة</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة السر:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>طابور القصاصات مفعّل: انسخ العناصر ثم الصقها بالترتيب</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>طابور القصاصات معطل</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>اختصار «لصق التالي»</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>طابور القصاصات فارغ</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>في الطابور: %Ln</numerusform>
            <numerusform>في الطابور: %Ln</numerusform>
            <numerusform>في الطابور: %Ln</numerusform>
            <numerusform>في الطابور: %Ln</numerusform>
            <numerusform>في الطابور: %Ln</numerusform>
            <numerusform>في الطابور: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
            <numerusform>حُمّل طابور القصاصات (%Ln). اضغط %1 للصق كل واحدة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>تحرير اللوحة</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>مثلًا: ردود البريد</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>اسم اللوحة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>اللون %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>تجاهل كلمات السر من مديري كلمات السر</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>كشف الأسرار (المفاتيح، الرموز المميزة، البطاقات)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>إخفاء القصاصات الحساسة حتى كشفها</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>بعد دقيقة واحدة</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>بعد 5 دقائق</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>بعد ساعة واحدة</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>بعد يوم واحد</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>حذف القصاصات الحساسة تلقائيًا</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>إزالة التتبع من الروابط المنسوخة</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>يتعرف Snipvale على المفاتيح الخاصة ورموز API المميزة ورموز JWT وأرقام بطاقات الائتمان. وتزيل إزالة التتبع معاملات utm_* وfbclid وgclid وما يشبهها لحظة نسخك رابطًا. تتزامن القصاصات الحساسة بين حواسيبك كسائر القصاصات: يشفرها Syncthing أثناء النقل، وتُخزن ملفاتٍ خاصة لا يقرؤها غيرك على كل حاسوب. يمكنك إيقاف المزامنة من صفحة «المزامنة والنسخ الاحتياطي».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>لا يجوز للموجز أن يعلن نوع مستند أو كيانات.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>ليس موجز RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>تحويلات سريعة</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>المزيد…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>منذ %Ln ث</numerusform>
            <numerusform>منذ %Ln ث</numerusform>
            <numerusform>منذ %Ln ث</numerusform>
            <numerusform>منذ %Ln ث</numerusform>
            <numerusform>منذ %Ln ث</numerusform>
            <numerusform>منذ %Ln ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>منذ %Ln د</numerusform>
            <numerusform>منذ %Ln د</numerusform>
            <numerusform>منذ %Ln د</numerusform>
            <numerusform>منذ %Ln د</numerusform>
            <numerusform>منذ %Ln د</numerusform>
            <numerusform>منذ %Ln د</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>منذ %Ln س</numerusform>
            <numerusform>منذ %Ln س</numerusform>
            <numerusform>منذ %Ln س</numerusform>
            <numerusform>منذ %Ln س</numerusform>
            <numerusform>منذ %Ln س</numerusform>
            <numerusform>منذ %Ln س</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>منذ %Ln ي</numerusform>
            <numerusform>منذ %Ln ي</numerusform>
            <numerusform>منذ %Ln ي</numerusform>
            <numerusform>منذ %Ln ي</numerusform>
            <numerusform>منذ %Ln ي</numerusform>
            <numerusform>منذ %Ln ي</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing لا يعمل.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>تعذّرت قراءة إجابة Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>لم يقبل Syncthing مفتاح API الموجود في إعداداته.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>أجاب Syncthing بخطأ (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>لم يُجب Syncthing في الوقت المحدد.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>شهادة Syncthing ليست التي في مجلد إعداداته، فلم يرسل إليه Snipvale مفتاحه.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>تعذّر على Snipvale التواصل مع Syncthing: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing مثبت لكنه لم يعمل قط.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>لدى Syncthing مسبقًا مجلد &quot;%1&quot; في %2. يزامن Snipvale عبر %3: أزل ذلك المجلد أو انقله في Syncthing، ثم أعد الإعداد.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>تعذّر إنشاء مجلد المزامنة %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>هذا ليس معرّف جهاز Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>هذا معرّف هذا الحاسوب نفسه. أدخل معرّف الحاسوب الآخر.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>أعدّ مجلد المزامنة أولًا.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>عدم حفظ هذه القصاصة</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>تغيير النص (تحويل)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>إضافة إلى لوحة</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>تعيين نوع القصاصة</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>تعليمها حساسة (إخفاؤها)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>حذفها بعد مدة</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>تشغيل اختصار بالقصاصة</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>استدعاء خطاف ويب بالقصاصة</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>أضف إجراءً واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>إضافة إلى لوحة: أدخل اسم اللوحة.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>الحذف بعد: اختر دقيقة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>تشغيل اختصار: اختر الاختصار.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>النمط «%1» ليس تعبيرًا نمطيًا صالحًا.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>كل قصاصة</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>أي شيء</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>عدم حفظها</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>إضافة إلى اللوحة «%1»</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>تعليمها حساسة</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>تشغيل الاختصار «%1»</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>لا إجراءات بعد</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1، ثم %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>خطاف الويب: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: اختر واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: أدخل قيمة.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: أدخل رقمًا.</translation>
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
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1 %2 «%3»</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>تغيير النص: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>تعيين النوع إلى %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>الحذف بعد %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>استدعاء خطاف الويب %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>إذا %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>تحرير القاعدة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>إذا طابقت قصاصة منسوخة</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>اختر هل يجب أن تتطابق كل الشروط أو أيٌّ منها، وأضف مجموعات للجمع بينها، مثلًا: النوع رابط AND (التطبيق المصدر هو المتصفح OR النطاق تحت github.com). بلا شروط تنطبق القاعدة على كل قصاصة.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>عندها</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>إضافة إجراء</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>تعمل الإجراءات بهذا الترتيب. يحدث «عدم الحفظ» و«تغيير النص» قبل حفظ القصاصة؛ والبقية بعده مباشرة. لا تُرسل القصاصات الحساسة أبدًا إلى خطاف ويب أو اختصار.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>بعد مطابقة هذه القاعدة، تخطي القواعد التي تحتها</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>هذه القاعدة مفعّلة</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>للإصلاح</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>حذف القاعدة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>النص داخل الصورة (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>التطبيق المصدر</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>نطاق الرابط</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>طول النص (أحرف)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>عرض الصورة (بكسل)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>ارتفاع الصورة (بكسل)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>الحجم (ك.بايت)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>امتداد الملف</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>عدد الملفات</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>لغة الشيفرة</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>يبدو سرًا</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>المطابقة</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>تتطابق كلها (AND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>يتطابق أيٌّ منها (OR)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>إزالة المجموعة</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>إضافة شرط</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>إضافة مجموعة</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>حذف مؤقت</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>حُذفت قصاصة كما هو مجدول.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>يحتوي على</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>لا يحتوي على</translation>
    </message>
    <message>
        <source>is</source>
        <translation>هو</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ليس</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>يبدأ بـ</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>ينتهي بـ</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>يطابق النمط (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>أيٌّ من</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>ليس أيًّا من</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>هو أو تحته</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>ليس هو ولا تحته</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>أكثر من</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>أقل من</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>على الأقل</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>على الأكثر</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>غير فارغ</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>لم تُحفظ.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>تُخطي: لا يتغير إلا النص.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>تغيّر النص.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>تُخطي: لا اسم للوحة.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>أُضيفت إلى «%1».</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>تُخطي: نوع غير معروف.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>تُخطي: الصور والملفات وحدها يمكن أن تكون لقطات شاشة.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>عُلّمت كلقطة شاشة.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>تُخطي: القصاصات النصية وحدها يتغير نوعها.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>تُخطي: لا يمكن أن تصير القصاصة النصية صورة أو ملفًا.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>عُيّن النوع إلى %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>عُلّمت حساسة.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>ستُحذف بعد %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>تُخطي: لا تُرسل القصاصات الحساسة إلى الخارج أبدًا.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>حُذفت القصاصة (تطابق النص الذي في الصورة).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>جرّبها</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>الصق أو اكتب قصاصة نموذجية (نصًا أو رابطًا)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>قصاصة نموذجية</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>افترض أنها نُسخت من هذا التطبيق (اختياري)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>التطبيق المصدر</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>لا يتغير شيء ولا يُرسل أثناء الاختبار.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>هذه القاعدة تتطابق.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>هذه القاعدة لا تتطابق.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>تُرى كـ: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>تُرى كـ: %1، وتبدو سرًا</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>بريد إلكتروني</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>هاتف</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>الأتمتة</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>تقول القاعدة: إذا طابقت قصاصة منسوخة هذه الشروط، فافعل هذه الأشياء. تعمل القواعد لحظة نسخ أي شيء، من الأعلى إلى الأسفل، قبل أن يصل إلى سجلك. مثلًا: عدم حفظ نص يحتوي على كلمة سر أبدًا، أو إزالة التتبع من الروابط، أو حذف لقطات الشاشة بعد يوم، أو إرسال الروابط إلى خطاف ويب.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>لا قواعد بعد. ابدأ من مثال أو أنشئ قاعدتك.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>قاعدة جديدة</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>قاعدة فارغة</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>أمثلة</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>تُفحص القواعد بهذا الترتيب. استخدم «نقل لأعلى» و«نقل لأسفل» في قائمة القاعدة، أو اسحبها، لتغييره.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>النشاط الأخير</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>لم يعمل شيء بعد. يظهر هنا ما تفعله قواعدك (وأي مشكلة).</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>تحرير…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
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
            <numerusform>سطر واحد</numerusform>
            <numerusform>سطران</numerusform>
            <numerusform>%Ln أسطر</numerusform>
            <numerusform>%Ln سطرًا</numerusform>
            <numerusform>%Ln سطر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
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
        <translation>نص الحافظة في المتغير `input`. استخدم `return` لإرجاع النص الجديد. يعمل حيثما يعمل Snipvale.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>يصل نص الحافظة معاملًا أول لـ `on run argv`. أرجع النص الجديد.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>يصل نص الحافظة على stdin. اطبع النص الجديد على stdout. لا يعمل إلا حيث يكون مفسّره مثبتًا.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>لم يُشغَّل السكربت: لا يوجد مجلد مؤقت خاص له.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>لم يُشغَّل السكربت: تعذّر إنشاء مجلده %1 (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>لم يُشغَّل السكربت: مجلده %1 ليس مجلدًا خاصًا بك.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>تعذّر تشغيل %1: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>كتب السكربت مخرجات كثيرة جدًا فأُوقف.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>استخدم السكربت ذاكرة كثيرة جدًا فأُوقف.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>ترك السكربت عملية تعمل في الخلفية، فتعذّرت قراءة نتيجته.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>لغة غير متوقعة</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>تعذّرت كتابة السكربت في %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>خرج السكربت بالرمز %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>استغرق السكربت أكثر من %Ln ثانية فأُوقف.</numerusform>
            <numerusform>استغرق السكربت أكثر من ثانية واحدة فأُوقف.</numerusform>
            <numerusform>استغرق السكربت أكثر من ثانيتين فأُوقف.</numerusform>
            <numerusform>استغرق السكربت أكثر من %Ln ثوانٍ فأُوقف.</numerusform>
            <numerusform>استغرق السكربت أكثر من %Ln ثانية فأُوقف.</numerusform>
            <numerusform>استغرق السكربت أكثر من %Ln ثانية فأُوقف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>ذلك التحويل لم يعد موجودًا</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>لم يُشغَّل. لم يُعتمد التحويل على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>تُخطي: عمل هذا السكربت مدة طويلة جدًا من قبل. حرّره لتحاول مجددًا.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>أتريد تشغيل «%1»؟</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>لم يُنشأ تحويل %1 هذا ولم يُعتمد على هذا الحاسوب. ربما جاء من ملف نسخة احتياطية. يعمل برنامجًا بصلاحياتك، فلا تشغّله إلا إن كنت تعرف الشيفرة:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>لوحة السجل</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>السجل والمكتبة</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>قواعد الأتمتة</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>التحويلات المخصصة</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>وصول الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>الذاكرة والتخزين</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>المزامنة والنسخ الاحتياطي</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>القصاصات</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>البيانات</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>نصائح</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>افتح لوحة السجل من أي مكان باختصارك. انقر بالزر الأيمن على تطبيق في الشريط الجانبي للمكتبة لإيقاف تسجيله، واختر عدة قصاصات (Ctrl مع النقر) لدمجها.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>نص (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>تعذّر حفظ الملف: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>كلمة سرك</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>الاختصارات غير متاحة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>تعذّر تحضير القصاصة للاختصار.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>شُغّل «%1»</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>توقف الاختصار (رمز الخروج %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>الاختصارات العامة</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>إظهار سجل الحافظة</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>تشغيل / إيقاف طابور القصاصات</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>لصق التالي في الطابور</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>العمل بلا أي أيقونة</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>فتح المكتبة</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>عند إيقاف أيقونة الصينية، يصل اختصار السجل وهذان الاختصاران وقائمة ••• داخل اللوحة إلى كل شيء.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>داخل اللوحة</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>حيل البحث</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>التنقل بين القصاصات</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>لصق القصاصة المحددة</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>اللصق كنص عادي (أو منسق إن كان العادي هو افتراضيك)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>لصق القصاصة المرقمة فورًا</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>معاينة القصاصة المحددة</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>مرشح النوع التالي / السابق</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>الانتقال إلى البحث</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>التثبيت أو إلغاؤه</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>حذف القصاصة المحددة</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>فتح المكتبة كاملة</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>مسح البحث، ثم الإغلاق</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>الروابط فقط (وكذلك image وcode وcolor وemail وfile…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>القصاصات المنسوخة من تطبيق مطابق فقط</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>القصاصات المثبتة أو الحساسة</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>الصور التي تحوي نصًا مقروءًا</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>تحرير المقتطف</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>مقتطف جديد</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>مثلًا: متابعة اجتماع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>طلب إدخال: {{name}} أو {{name:default}}.  تلقائي: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>حقل واحد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>لا حقول</numerusform>
            <numerusform>حقل واحد</numerusform>
            <numerusform>حقلان</numerusform>
            <numerusform>%Ln حقول</numerusform>
            <numerusform>%Ln حقلًا</numerusform>
            <numerusform>%Ln حقل</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>املأ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>نُسخ «%1»</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>لا مقتطفات بعد</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>المقتطفات نصوص قابلة لإعادة الاستخدام، مثل ردود البريد أو العناوين أو الشيفرة. أضف حقولًا مثل {{name}} وسيسألك Snipvale عنها في كل مرة تستخدم فيها المقتطف.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>مقتطف جديد</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>المقتطفات</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>أتريد حذف المقتطف «%1»؟</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>حذف المقتطف</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>تحرير…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>تعذّر على Snipvale فتح مخزن قصاصاته، فلن يُحفظ أي شيء تنسخه الآن بعد إنهاء Snipvale.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>أحدث قصاصة</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>البحث في القصاصات</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>نسخ قصاصة</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>إضافة نص</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>جلب أحدث قصاصة من %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>العثور على قصاصة في %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>نسخ قصاصة من %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>إضافة نص إلى %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>قصاصة Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>صورة: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>بحث سطح المكتب</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>البحث في قصاصاتي من بحث سطح المكتب</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>افتح بحث سطح المكتب واكتب كلمة من قصاصة. اختيار نتيجة ينسخها جاهزةً للصق. يُعثر على الصور بالنص الذي فيها. لا تُضمّن القصاصات الحساسة أبدًا، ولا يُعثر على شيء ما دام Snipvale مقفلًا.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>أُعيد بناء فهرس البحث</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>إعادة بناء فهرس البحث</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>حساسة</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>إظهار سجل الحافظة</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>لم يُنسخ شيء بعد</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>القصاصات مقفلة</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>فك القفل بـ %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>المثبتة</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>المراقبة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>تجري مراقبة الحافظة</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>استئناف المراقبة</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>إيقاف المراقبة مؤقتًا</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>إيقاف طابور القصاصات (%Ln في الطابور)</numerusform>
            <numerusform>إيقاف طابور القصاصات (قصاصة واحدة في الطابور)</numerusform>
            <numerusform>إيقاف طابور القصاصات (قصاصتان في الطابور)</numerusform>
            <numerusform>إيقاف طابور القصاصات (%Ln قصاصات في الطابور)</numerusform>
            <numerusform>إيقاف طابور القصاصات (%Ln قصاصة في الطابور)</numerusform>
            <numerusform>إيقاف طابور القصاصات (%Ln قصاصة في الطابور)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>تشغيل طابور القصاصات</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>لصق التالي في الطابور</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>قفل Snipvale الآن</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>فتح المكتبة…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>إنهاء Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>فك قفل سجل الحافظة</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>لا ملفات</numerusform>
            <numerusform>ملف واحد</numerusform>
            <numerusform>ملفان</numerusform>
            <numerusform>%Ln ملفات</numerusform>
            <numerusform>%Ln ملفًا</numerusform>
            <numerusform>%Ln ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>لون</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln حرف</numerusform>
            <numerusform>حرف واحد</numerusform>
            <numerusform>حرفان</numerusform>
            <numerusform>%Ln أحرف</numerusform>
            <numerusform>%Ln حرفًا</numerusform>
            <numerusform>%Ln حرف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln سطر</numerusform>
            <numerusform>سطر واحد</numerusform>
            <numerusform>سطران</numerusform>
            <numerusform>%Ln أسطر</numerusform>
            <numerusform>%Ln سطرًا</numerusform>
            <numerusform>%Ln سطر</numerusform>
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
        <translation>%1 · عُثر على نص</translation>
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
        <translation>مجلد المزامنة %1 لم يعد موجودًا. هل أُزيل، أم أن قرصه غير موصول؟</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>المخزن مغلق.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>تعذّرت كتابة صورة في مجلد المزامنة.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>ملف من «%1» في مجلد المزامنة كُتب بإصدار أحدث من Snipvale فتُخطي: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>ملف من «%1» في مجلد المزامنة لم يكتبه Snipvale فتُخطي: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>ملف من «%1» في مجلد المزامنة تالف أو ناقص فتُخطي: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>مجلد المزامنة %1 غير موجود.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>لا يمكن الكتابة في مجلد المزامنة %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>ملف الإعدادات %1 ليس من ملفات Snipvale فتُخطي.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>كُتب ملف الإعدادات %1 بإصدار أحدث من Snipvale فتُخطي.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>ملف الإعدادات %1 تالف أو ناقص فتُخطي.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>كُتب مجلد المزامنة بإصدار أحدث من Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>مجلد المزامنة ليس مجلد Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>لا يمكن الكتابة في مجلد المزامنة %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>تعذّر حفظ معرّف المزامنة لهذا الحاسوب بجانب المخزن %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>لا يمكن الكتابة في مجلد المزامنة %1.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>كُتب مجلد المزامنة بإصدار أحدث من Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>مجلد المزامنة ليس مجلد Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>المخزن مغلق.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>تعذّر حفظ التغييرات الآتية من مجلد المزامنة.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>تعذّرت إعادة قراءة ملفات هذا الحاسوب في مجلد المزامنة.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>في انتظار أول مزامنة…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>الإنتاج</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>التطوير (بناء اختباري)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>جارٍ الإعداد</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>جارٍ تنزيل التغييرات</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>جارٍ رفع التغييرات</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>جارٍ المزامنة</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>متصل بـ Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>فشل %1: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>مشكلة في المزامنة</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing يعمل</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>يرفض Syncthing طلبات Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing غير معدّ على هذا الحاسوب. انظر أدناه كيف تشغّله.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing لا يعمل</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>تعذّر فحص Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (الرمز %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>تعذّر على Snipvale إعادة تشغيل نفسه وما زال يعمل. أنهِه ثم افتحه من جديد.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>آخر مزامنة ناجحة</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>القصاصات على هذا الجهاز</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>أعد تشغيل Snipvale لإعادة محاولة المزامنة</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>تتزامن القصاصات واللوحات والمقتطفات والتحويلات المخصصة وإعداداتك عبر مجلد Syncthing. إن بدا حاسوب مختلفًا فافحص هذا القسم على كليهما: يحتاج كل منهما إلى Syncthing قيد التشغيل، ومجلدًا مشتركًا مع الآخر، واتصالًا يعمل.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>يعمل بلا مزامنة. تبقى القصاصات على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>لا تُحفظ القصاصات: تعذّر فتح المخزن، فكل ما يُنسخ الآن سيضيع عند إنهاء Snipvale.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>لا تُحفظ القصاصات: %1 كل ما يُنسخ الآن سيضيع عند إنهاء Snipvale.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>لا تتم مزامنة الإعدادات: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>مزامنة هذا الحاسوب</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>القصاصات</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>هذا الجهاز</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>أعد تشغيل Snipvale لتطبيق التغيير.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>يتزامن السجل واللوحات والتحويلات المخصصة والإعدادات عبر مجلد Syncthing المشترك بين حواسيبك. لا حساب ولا خادم لنا. تتزامن الصور الكبيرة أيضًا، لذا قد تستغرق المزامنة الأولى دقيقة.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>هذا الحاسوب</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>لا يستطيع Snipvale قراءة إعدادات Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>تعذّرت قراءة إعدادات Syncthing: لا يوجد فيها قسم صالح لواجهة الويب.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>واجهة ويب Syncthing معطلة، فلا يستطيع Snipvale الوصول إليه. فعّلها في إعدادات Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>ليس لدى Syncthing مفتاح API بعد. افتح إعدادات Syncthing مرة لينشئ مفتاحًا، ثم تحقق مجددًا.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>لا تذكر إعدادات Syncthing أي عنوان يفهمه Snipvale (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>تستمع واجهة ويب Syncthing على %1، لا على عنوان الاسترجاع الخاص بهذا الحاسوب، فلا يرسل إليها Snipvale مفتاحه.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>التحقق مجددًا</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>معرّف هذا الحاسوب</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>إعداد مجلد المزامنة</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>مجلد المزامنة</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>مشترك مع</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>إضافة جهاز…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>فتح Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>يُبقي Syncthing مجلد المزامنة متطابقًا بين حواسيبك، مباشرةً ومشفرًا أثناء النقل. لا حساب ولا خادم لنا: يكتب Snipvale ملفاته في المجلد ويتولى Syncthing الباقي.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>لا يستطيع Snipvale الوصول إلى Syncthing من هنا.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>جارٍ البحث عن Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>شغّله بالأمر «systemctl --user enable --now syncthing.service» (في Debian)، أو نفّذ «syncthing» في طرفية. إلى ذلك الحين يحتفظ Snipvale بكل شيء على هذا الحاسوب؛ لا يضيع شيء.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing غير مثبت.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>يزامن Snipvale بين حواسيبك عبر Syncthing. ثبّته بمدير الحزم (في Debian: «sudo apt install syncthing»). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing لا يعمل.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>إلى أن يُصلح هذا، يحتفظ Snipvale بكل شيء على هذا الحاسوب؛ لا يضيع شيء.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing يعمل.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>لم يُعدّ بعد. ينشئ «إعداد مجلد المزامنة» هنا مجلد Syncthing باسم «Snipvale» لا يقرؤه غيرك؛ ثم أضف حاسوبك الآخر.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>يحتفظ Syncthing بمجلده «Snipvale» في مكان آخر، فلا يزامن Snipvale عبره. مجلد Snipvale هو %1: أزل المجلد أو انقله في Syncthing، ثم أعد الإعداد.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>لا حاسوب آخر بعد. أضف معرّف Syncthing الخاص به عبر «إضافة جهاز…»، وأضف معرّف هذا الحاسوب على الآخر.</translation>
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
        <translation>ليس طابعًا زمنيًا رقميًا</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>تعذّرت قراءة تاريخ</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>ليس لونًا ست عشريًا</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>ليس لون rgb()‎</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>ليس نص Base64 صالحًا</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>ترميز نسبة مئوية غير صالح</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>ليس ست عشريًا صالحًا</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>الست عشري ليس نص UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>ليست سلسلة JSON صالحة</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>لم يُعثر على عناوين URL</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>لم يُعثر على عناوين بريد إلكتروني</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>لم يُعثر على أرقام</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>لم يُعثر على شيء</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>الأحرف: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>الكلمات: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>الأسطر: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>البايتات: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>ليس نصًا صالحًا</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>ليس JSON صالحًا</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>قص المسافات الطرفية</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>قص المسافات الطرفية لكل سطر</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>دمج المسافات</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>إزالة الأسطر الفارغة</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>إزالة كل المسافات البيضاء</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>ضم في سطر واحد</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>توحيد نهايات الأسطر</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>الجدولة ← 4 مسافات</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>أحرف كبيرة (UPPERCASE)</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>أحرف صغيرة (lowercase)</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>حالة العنوان (Title Case)</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>حالة الجملة (Sentence case)</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>عكس حالة الأحرف (sWAP cASE)</translation>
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
        <translation>معرّف URL مختصر (slug)</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>فرز الأسطر A ← Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>فرز الأسطر Z ← A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>الفرز حسب الطول</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>إزالة الأسطر المكررة</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>عكس ترتيب الأسطر</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>عكس النص</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>إضافة أرقام الأسطر</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>إزالة أرقام الأسطر</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>ترميز Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>فك ترميز Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>ترميز URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>فك ترميز URL</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>تهريب HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>إلغاء تهريب HTML</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>نص ← ست عشري</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>ست عشري ← نص</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>تنسيق JSON للقراءة</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>تصغير JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>تهريب كسلسلة JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>إلغاء تهريب سلسلة JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>توليد UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>توليد UUID (أحرف صغيرة)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>طابع زمني ← تاريخ</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>تاريخ ← طابع زمني</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>إدراج التاريخ/الوقت الحالي</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>لون ست عشري ← rgb()‎</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb()‎ ← لون ست عشري</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>إزالة وسوم HTML</translation>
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
        <translation>استخراج عناوين URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>استخراج عناوين البريد</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>استخراج الأرقام</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>استخراج #الوسوم / @الإشارات</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>جمع الأرقام</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>عدّ الأحرف / الكلمات / الأسطر</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>إزالة التتبع من عناوين URL</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>نص عادي (إزالة التنسيق)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>إزالة Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>إزالة الرموز التعبيرية</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>إزالة علامات التشكيل</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>تقويم علامات التنصيص الذكية والشرطات</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>إحاطة بـ &quot;علامات تنصيص&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>إحاطة بـ &apos;علامات تنصيص&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>إحاطة بـ `علامات إسناد خلفية`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>إحاطة بـ (أقواس)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>كتلة شيفرة Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>اقتباس Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>قائمة نقطية</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>قائمة تحقق</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>أسطر ← مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>مفصولة بفواصل ← أسطر</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>إزاحة (4 مسافات)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>إلغاء الإزاحة</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>المسافات البيضاء</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>حالة الأحرف</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الأسطر</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>المطوّر</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>التجزئة</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>الاستخراج</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>منذ %Ln دقيقة</numerusform>
            <numerusform>منذ دقيقة</numerusform>
            <numerusform>منذ دقيقتين</numerusform>
            <numerusform>منذ %Ln دقائق</numerusform>
            <numerusform>منذ %Ln دقيقة</numerusform>
            <numerusform>منذ %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>منذ %Ln ساعة</numerusform>
            <numerusform>منذ ساعة</numerusform>
            <numerusform>منذ ساعتين</numerusform>
            <numerusform>منذ %Ln ساعات</numerusform>
            <numerusform>منذ %Ln ساعة</numerusform>
            <numerusform>منذ %Ln ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>منذ %Ln يوم</numerusform>
            <numerusform>منذ يوم</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %Ln أيام</numerusform>
            <numerusform>منذ %Ln يومًا</numerusform>
            <numerusform>منذ %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>منذ %Ln أسبوع</numerusform>
            <numerusform>منذ أسبوع</numerusform>
            <numerusform>منذ أسبوعين</numerusform>
            <numerusform>منذ %Ln أسابيع</numerusform>
            <numerusform>منذ %Ln أسبوعًا</numerusform>
            <numerusform>منذ %Ln أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>منذ %Ln شهر</numerusform>
            <numerusform>منذ شهر</numerusform>
            <numerusform>منذ شهرين</numerusform>
            <numerusform>منذ %Ln أشهر</numerusform>
            <numerusform>منذ %Ln شهرًا</numerusform>
            <numerusform>منذ %Ln شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>منذ %Ln سنة</numerusform>
            <numerusform>منذ سنة</numerusform>
            <numerusform>منذ سنتين</numerusform>
            <numerusform>منذ %Ln سنوات</numerusform>
            <numerusform>منذ %Ln سنة</numerusform>
            <numerusform>منذ %Ln سنة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>البحث في التحويلات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>سكربتاتك</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>نسخ النتيجة</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>حفظ كقصاصة</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(نتيجة فارغة)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>نُسخت النتيجة</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>حُفظت كقصاصة جديدة</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>القصاصة لم تعد متاحة.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>استُبدلت القصاصة</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>تحويلاتك</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>التحويلات</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>اكتب تحويلاتك الخاصة بلغة JavaScript (في كل مكان) أو Python وNode.js وRuby وPHP وPerl وShell وAppleScript (على هذا الحاسوب). تتزامن مع كل أجهزتك وتظهر بجانب التحويلات المضمّنة.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>تحويل جديد</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>مضمّن (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>أتريد حذف التحويل «%1»؟</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>حذف التحويل</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>تحرير…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>المزامنة غير متاحة على هذا الحاسوب، فتبقى القصاصات هنا.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>برنامجك محدّث!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 هو أحدث إصدار متاح.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>يتوفر إصدار جديد من Snipvale!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>يتوفر الآن Snipvale %1. لديك %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>تنزيل…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>ذكّرني لاحقًا</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>تعذّر على Snipvale التحقق من وجود تحديثات.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>لا خدمة تحديث في هذه النسخة من Snipvale، فلا تستطيع التحقق من وجود تحديثات. تأتي التحديثات مع الحزمة أو البناء الذي ثبّتها منه.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>آخر تحقق</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>التحقق من التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>تنزيل التحديثات وتثبيتها تلقائيًا</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>قناة التحديث</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>أنت تستخدم إصدارًا تجريبيًا. التبديل إلى «مستقر» ينتظر الإصدار المستقر التالي.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>«مستقر» للاستخدام اليومي. و«تجريبي» يحصل على الميزات الجديدة أبكر وقد تكون فيه عيوب.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (البناء %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>لم يُتحقق بعد</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>السكربت</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>عيّنة</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>تحرير التحويل</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>تحويل جديد</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>مثلًا: فرز وإزالة التكرار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (غير مثبت)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>تشغيل الاختبار</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>جرّبها</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>حذف التحويل</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>جارٍ التشغيل…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>لم ينتهِ الاختبار.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>أتريد حذف هذا التحويل؟</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>الترويسات (تبقى القيم على هذا الجهاز، في حلقة المفاتيح)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>اسم الترويسة، مثلًا Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>اسم الترويسة</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>إضافة ترويسة</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>الرسالة (اتركها فارغة لـ JSON القياسي)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>الحقول: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. تُهرَّب لـ JSON، فضعها داخل علامات تنصيص.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>إرسال اختبار</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>تغادر القصاصة هذا الحاسوب عند تشغيل هذا. لا يُسمح إلا بالعناوين المشفرة (https)، ولا تُتبع عمليات إعادة التوجيه، ولا تُرسل الأسرار أبدًا، والحد 20 استدعاءً في الدقيقة.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>خطاف الويب: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>تعذّر تخزين هذه القيمة على هذا الجهاز.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>تُخطي: لا تُرسل القصاصات الحساسة أبدًا.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>تُخطي: أكثر من 20 استدعاءً في الدقيقة.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>لم يُرسل: هذا ليس عنوانًا صالحًا.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>لم يُرسل: الرسالة أكبر من 1 م.بايت.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>لم يُجب الخادم خلال 10 ثوانٍ.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: لا تُتبع عمليات إعادة التوجيه.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>لم يُرسل: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (الترويسة %2 غير معيّنة على هذا الجهاز)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>أدخل العنوان (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>هذا ليس عنوانًا صالحًا.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>لا تضع اسم مستخدم أو كلمة سر في العنوان. استخدم ترويسة بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>استخدم https://‎ لتُشفَّر القصاصة في طريقها. لا يُسمح بـ http العادي إلا لهذا الحاسوب.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>يجب أن يبدأ العنوان بـ https://‎.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>المكتبة ليست جزءًا من هذا الإصدار بعد.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>الإعدادات ليست جزءًا من هذا الإصدار بعد.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>إعدادات Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>مرحبًا بك في Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>البدء عند الولوج غير متاح.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>لا يمكن بدء Snipvale عند الولوج من هذا الموقع.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>تعذّر حفظ عنصر الولوج: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>تعذّرت إزالة عنصر الولوج: %1</translation>
    </message>
</context>
</TS>
