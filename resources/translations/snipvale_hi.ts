<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>बंद। कोई भी AI ऐप आपकी क्लिप नहीं देख सकता</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>चालू। AI ऐप की प्रतीक्षा</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>चालू। %Ln AI ऐप जुड़ा है</numerusform>
            <numerusform>चालू। %Ln AI ऐप जुड़े हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI पहुँच (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>AI ऐप्स को मेरा क्लिपबोर्ड इतिहास पढ़ने दें</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale एक MCP सर्वर की तरह काम कर सकता है, ताकि Claude, Cursor या कोई भी MCP क्लाइंट जैसे AI ऐप देख सकें कि आपने क्या नक़ल किया: उसका पाठ, प्रकार, श्रेणी, स्रोत ऐप, बोर्ड और समय। जब तक आप इसे चालू न करें यह बंद रहता है, केवल पढ़ने के लिए है, और एक निजी स्थानीय कनेक्शन से केवल इसी कंप्यूटर पर चलता है। Snipvale इंटरनेट पर कुछ नहीं भेजता।</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>हमेशा लागू</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>केवल पढ़ने के लिए: AI ऐप कुछ भी बदल, नक़ल या मिटा नहीं सकते</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>संवेदनशील क्लिप (पासवर्ड, कुंजियाँ, कार्ड) कभी साझा नहीं की जातीं</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>छवियाँ और फ़ाइलें नहीं भेजी जातीं, केवल उनका पाठ (OCR) और नाम</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Snipvale लॉक होने पर अस्वीकार (पासवर्ड)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>सीमाएँ</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI ऐप देख सकते हैं</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>किसी नए AI ऐप के जुड़ने से पहले मुझसे पूछें</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>केवल इस समय के भीतर इस्तेमाल की गई क्लिप पढ़ी जा सकती हैं। किसी क्लिप को फिर से नक़ल करने या चिपकाने पर वह वापस इस दायरे में आ जाती है।</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, फ़ाइल के अंदर चिपकाएँ, फिर Claude को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>इसे टर्मिनल में एक बार चलाएँ।</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor और अन्य MCP ऐप</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json। अन्य ऐप: कमांड और आर्ग्युमेंट।</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>AI ऐप जोड़ें</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Snipvale को ऐप्लिकेशन फ़ोल्डर में रखें और चलता रहने दें। कमांड “%1 --mcp” है। AI ऐप इसे स्वयं आरंभ करता है।</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>अनुमत AI ऐप</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>अभी तक किसी AI ऐप को अनुमति नहीं दी गई है।</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>जिस ऐप को आप हटाते हैं, वह अगली बार जुड़ने पर फिर से पूछता है (जब “मुझसे पूछें” चालू हो)।</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>हाल की गतिविधि</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>अभी कुछ नहीं। AI ऐप्स के अनुरोध यहाँ दिखते हैं।</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>सूची साफ़ करें</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>नक़ल की गई</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>घाटी</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>सागर</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>अंबर</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>ग्रेफ़ाइट</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>अपने सिस्टम का एक्सेंट रंग इस्तेमाल करें</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>क्लिप आपके इतिहास में नहीं जोड़ी जाती। वह क्लिपबोर्ड पर बनी रहती है, इसलिए चिपकाना फिर भी काम करता है।</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>सहेजने से पहले पाठ को बदल देता है, और नया पाठ क्लिपबोर्ड पर रखता है। केवल पाठ क्लिप बदली जाती हैं।</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>क्लिप को इस बोर्ड पर पिन करता है। बोर्ड अभी मौजूद न हो तो बना दिया जाता है।</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>लाइब्रेरी में क्लिप का वर्गीकरण बदलता है। पाठ क्लिप किसी दूसरे पाठ प्रकार की बन सकती हैं; छवियों और फ़ाइलों को स्क्रीनशॉट चिह्नित किया जा सकता है।</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>क्लिप तब तक छिपी रहती है जब तक आप उसे प्रकट न करें, और डेस्कटॉप खोज व AI पहुँच से बाहर रहती है।</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>समय पूरा होने पर इस डिवाइस पर मिटा दी जाती है (मिटाना आपके दूसरे डिवाइसों पर भी सिंक होता है)। पिन की गई क्लिप रखी जाती हैं। Snipvale चलते समय काम करता है।</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>क्लिप का पाठ (या छवि) शॉर्टकट को इनपुट के रूप में दिया जाता है। संवेदनशील क्लिप कभी नहीं भेजी जातीं।</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>बोर्ड का नाम</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>शॉर्टकट का नाम</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>परीक्षण चलाएँ</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Snipvale से परीक्षण क्लिप</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>परीक्षण</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>भेजा गया। %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>चल रहा है…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>डिवाइस जोड़ें</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>अपने दूसरे कंप्यूटर की Syncthing ID दर्ज करें। यह उस कंप्यूटर के सिंक और बैकअप पृष्ठ पर, या Syncthing में Actions › Show ID के अंतर्गत मिलती है। वहाँ इस कंप्यूटर की ID भी जोड़ें।</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>यह Syncthing डिवाइस ID नहीं है। इसमें अक्षरों और अंकों के सात-सात वर्णों वाले आठ समूह होते हैं।</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Snipvale परिचय</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अद्यतन जाँचें…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale से बाहर निकलें</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>क्लिपबोर्ड इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>क्लिप कतार चालू / बंद</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale अभी लॉक करें</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>इतिहास साफ़ करें…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>विंडो बंद करें</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>लाइब्रेरी</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale वेबसाइट</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>विंडो (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>क्लिपबोर्ड इतिहास साफ़ करें?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>पिन की गई क्लिप रखी जाती हैं। इससे क्लिप आपके दूसरे डिवाइसों से भी हट जाती हैं।</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>डेस्कटॉप खोज से नक़ल की गई</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>एक्सेंट रंग</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>बैकअप फ़ाइल लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>आपका इतिहास सहेजा नहीं जा सका (%1)।</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>यह फ़ाइल Snipvale बैकअप नहीं है।</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>इस बैकअप में 1 GB से बड़ा एक आइटम है, जितना Snipvale आयात कर सकता है उससे अधिक।</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>आयात किए गए: %1 (%2 पहले से मौजूद) और %3।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln क्लिप</numerusform>
            <numerusform>%Ln क्लिप</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln अन्य आइटम</numerusform>
            <numerusform>%Ln अन्य आइटम</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>आयात रुक गया: %1 उससे पहले %2 और %3 आयात हो चुके थे।</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>आपका इतिहास खोला नहीं जा सका (%1)।</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>आपके इतिहास में पहले से मौजूद क्लिप पढ़ी नहीं जा सकीं (%1)।</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>आपके इतिहास में पहले से मौजूद बोर्ड, स्निपेट और रूपांतरण पढ़े नहीं जा सके (%1)।</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>बैकअप फ़ाइल पढ़े जाने के बाद बदल गई।</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON फ़ाइलें</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>बैकअप निर्यात करें</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>बैकअप आयात करें</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>छवियाँ शामिल करें</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>बैकअप निर्यात करें…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>बैकअप आयात करें…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>आपकी क्लिप, बोर्ड, स्निपेट और कस्टम रूपांतरणों वाली एक JSON फ़ाइल। आयात करने पर फ़ाइल आपके इतिहास में मिला दी जाती है, इसलिए न कुछ दोहराया जाता है, न कुछ अधिलेखित होता है। बैकअप एन्क्रिप्ट नहीं होते; फ़ाइल को अपने क्लिपबोर्ड इतिहास जितना ही सँभालकर रखें।</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>बैकअप तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>बैकअप सहेजा गया।</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>निर्यात विफल: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>आयात हो रहा है…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>बोर्ड “%1” मिटाएँ?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>इसकी क्लिप रखी जाती हैं लेकिन अनपिन हो जाती हैं, आपके सभी डिवाइसों पर।</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>बोर्ड मिटाएँ</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>लाइब्रेरी में बोर्ड बनाएँ, वह यहाँ दिखेगा।</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>किसी बोर्ड का शॉर्टकट कहीं भी दबाएँ, इतिहास पैनल उसी बोर्ड पर खुलेगा।</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>कोई सीमा नहीं</translation>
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
        <translation>निगरानी रुकी हुई है</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>पिछली कैप्चर: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>पिछली कैप्चर: पहली नक़ल की प्रतीक्षा</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>कैप्चर %1 पुनः आरंभ हुई। उस समय की गई कोई नक़ल छूट गई हो सकती है।</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>सघन</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>आरामदायक</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>हल्की चमक</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>क्लासिक शीर्षक</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>“%1” से %Ln क्लिप मिटाएँ?</numerusform>
            <numerusform>“%1” से %Ln क्लिप मिटाएँ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>“%1” में मिटाने को कुछ नहीं</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>“%1” की क्लिप पढ़ी नहीं जा सकीं। कुछ भी नहीं मिटाया गया।</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>%Ln क्लिप मिटाएँ</numerusform>
            <numerusform>%Ln क्लिप मिटाएँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>इस दृश्य की पिन की गई क्लिप भी मिटा दी जाती हैं। इससे वे आपके दूसरे डिवाइसों से भी हट जाती हैं और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>पिन की गई क्लिप रखी जाती हैं। इससे मिटाई गई क्लिप आपके दूसरे डिवाइसों से भी हट जाती हैं और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>सादे पाठ के रूप में नक़ल की गई</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>नक़ल की गई</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>अनपिन की गई</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>यह रूपांतरण उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>क्लिप मिटाई गई</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>नक़ल की गई। Ctrl+V दबाएँ।</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>नक़ल की गई। Ctrl+V दबाएँ। इसे छोड़ने के लिए सेटिंग्स में स्वतः चिपकाने की अनुमति दें।</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>%1 पर पिन की गई</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 नक़ल किया गया</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 को अब अनदेखा किया जाता है। इसे सेटिंग्स › गोपनीयता में पूर्ववत करें।</translation>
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
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>रूपांतरित करें…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>सादे पाठ के रूप में चिपकाएँ</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>सादे पाठ के रूप में नक़ल करें</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>छवि से पाठ नक़ल करें</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>छवि का पाठ नक़ल किया गया</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>रूपांतरित करें व नक़ल करें</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>बोर्ड में ले जाएँ</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>बोर्ड पर पिन करें</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>स्क्रीनशॉट नहीं</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>स्क्रीनशॉट चिह्नित करें</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 से क्लिप कभी न सहेजें</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>मिटाएँ…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>सभी रूपांतरण…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>पहले एक बोर्ड बनाएँ</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>संपर्क</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>छवि अब उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>संवेदनशील</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>बनाई गई</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>पिछला उपयोग</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>उपयोग</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln बार</numerusform>
            <numerusform>%Ln बार</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln वर्ण</numerusform>
            <numerusform>%Ln वर्ण</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>नक़ल की तिथि</translation>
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
        <translation>नवीनतम क्लिप पाएँ</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>क्लिप खोजें</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>%1 के लिए क्लिप खोजें</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>क्लिप की संख्या</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>एक क्लिप नक़ल करें</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>%1 से मेल खाती क्लिप नक़ल करें</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Snipvale में पाठ जोड़ें</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Snipvale में %1 जोड़ें</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale अभी क्लिप नक़ल नहीं कर सकता।</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>छवि %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>रिच टेक्स्ट</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>फ़ोन</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Snipvale में AI पहुँच बंद है (सेटिंग्स &gt; AI पहुँच)।</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale लॉक है। Snipvale में अपने पासवर्ड से इसे अनलॉक करें, फिर दोबारा पूछें।</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>बहुत अधिक अनुरोध। एक मिनट रुककर फिर प्रयास करें।</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>अभी तक साझा करने योग्य कोई क्लिप नहीं है।</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>उस id वाली साझा करने योग्य कोई क्लिप नहीं।</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>“%1” के लिए %Ln क्लिप</numerusform>
            <numerusform>“%1” के लिए %Ln क्लिप</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln क्लिप सूचीबद्ध</numerusform>
            <numerusform>%Ln क्लिप सूचीबद्ध</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>1 क्लिप खोली गई</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>नवीनतम क्लिप खोली गई</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>सारांश (%Ln क्लिप)</numerusform>
            <numerusform>सारांश (%Ln क्लिप)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>क्लिपबोर्ड इतिहास</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>संवेदनशील: देखने के लिए अनलॉक करें</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>संवेदनशील: छिपी हुई</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>संवेदनशील: छिपी हुई</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>पहले</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>%Ln क्लिप मिटाई नहीं जा सकी। वह अभी भी इतिहास में है।</numerusform>
            <numerusform>%Ln क्लिप मिटाई नहीं जा सकीं। वे अभी भी इतिहास में हैं।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>सहेजा नहीं गया: फ़ाइलें %1 से बड़ी हैं</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>उदा. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>उदा. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>उदा. invoice</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>उदा. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>ऐप का नाम</translation>
    </message>
    <message>
        <source>text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>फ़ील्ड</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ऑपरेटर</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>बड़े और छोटे अक्षरों का ठीक-ठीक मिलान करें</translation>
    </message>
    <message>
        <source>number</source>
        <translation>संख्या</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>यह मान्य पैटर्न नहीं है।</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>केवल लिंक का डोमेन होता है, इसलिए यह दूसरी क्लिप से कभी मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>छवियाँ नक़ल होने के कुछ क्षण बाद पढ़ी जाती हैं, इसलिए यह भाग तभी चलता है (ऐसी क्रियाएँ जिनके लिए पहले क्लिप का सहेजा जाना ज़रूरी है)।</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>प्रकार चुनें…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>ऐप चुनें…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>जिन ऐप्स से आप कुछ नक़ल कर चुके हैं, वे यहाँ दिखते हैं</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two chosen names</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 +%Ln</source>
        <comment>two chosen names and how many more</comment>
        <translation>
            <numerusform>%1, %2 +%Ln</numerusform>
            <numerusform>%1, %2 +%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>“%1” को आपका क्लिपबोर्ड इतिहास पढ़ने दें?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale जाँच नहीं सका कि यह कनेक्शन किस ऐप ने शुरू किया।</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>आरंभकर्ता: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>यह क्लिप का पाठ, प्रकार, स्रोत ऐप और समय पढ़ सकता है, केवल पढ़ने के लिए। संवेदनशील क्लिप (पासवर्ड, कुंजियाँ, कार्ड) कभी साझा नहीं की जातीं, और छवियाँ व फ़ाइलें नहीं भेजी जातीं। आप बाद में सेटिंग्स &gt; AI पहुँच में पहुँच हटा सकते हैं।</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>अनुमति न दें</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>बहुत अधिक आर्ग्युमेंट।</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” पाठ होना चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” पूर्ण संख्या होनी चाहिए।</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>किसी विशेष दिन या अवधि की क्लिप दिखाएँ</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>इस समय की क्लिप दिखाएँ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 दिन</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 दिन</translation>
    </message>
    <message>
        <source>From</source>
        <translation>से</translation>
    </message>
    <message>
        <source>To</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>केवल एक दिन देखने के लिए वही दिन दो बार चुनें।</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>तिथि फ़िल्टर साफ़ करें</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>%1 की क्लिप दिखाई जा रही हैं</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>%1 – %2 की क्लिप दिखाई जा रही हैं</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>नया स्निपेट</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>मेरा रूपांतरण</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>नया नियम</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>शेयर शीट</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>यूनिवर्सल क्लिपबोर्ड</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>लिंक से ट्रैकिंग हटाएँ</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>एक दिन बाद स्क्रीनशॉट मिटाएँ</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>5 मिनट बाद रहस्य मिटाएँ</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>किसी ऐप से नक़ल न सहेजें</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>बहुत लंबा पाठ न सहेजें</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>कोड को एक बोर्ड में इकट्ठा करें</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>किसी साइट के लिंक एक बोर्ड में जाएँ</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>लिंक वेबहुक पर भेजें</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 प्रति</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale अपनी सेटिंग्स फ़ाइल %1 पढ़ नहीं सका (%2)। उसे छुआ नहीं गया; अभी किए गए बदलाव Snipvale बंद होने तक रहेंगे।</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>इसके बाद मिटाएँ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>घंटे</translation>
    </message>
    <message>
        <source>days</source>
        <translation>दिन</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>इससे यह आपके दूसरे डिवाइसों से भी हट जाती है।</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>मिटाना</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>एक क्लिप मिटाने से पहले पूछें</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>कई क्लिप मिटाने से पहले पूछें</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>कोई प्रश्न बंद करने पर Snipvale तुरंत मिटा देता है, वापसी का कोई रास्ता नहीं। मिटाने से क्लिप आपके दूसरे डिवाइसों से भी हट जाती है। “कई” में चयन, किसी समूह पर सभी मिटाएँ, और इतिहास साफ़ करें आते हैं। यह हर डिवाइस के लिए अलग है।</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>ऐप चुनें</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>इन ऐप्स की नक़ल कभी दर्ज न करें</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>डिस्क से चुनें…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>चल रहा ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>पासवर्ड मैनेजर पहले से सूची में हैं। वे जिस क्लिपबोर्ड सामग्री को छिपी चिह्नित करते हैं, वह वैसे भी छोड़ दी जाती है।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ऐप</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing पहले से %2 पर एक फ़ोल्डर &quot;%1&quot; रखता है।</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>यह Syncthing डिवाइस ID नहीं है।</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>पहले सिंक फ़ोल्डर सेट करें।</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>यह इसी कंप्यूटर की अपनी ID है।</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>अद्यतन सर्वर ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Snipvale की इस प्रति के लिए अद्यतन सेट नहीं हैं।</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>अद्यतन फ़ीड का पता सुरक्षित (https) पता नहीं है।</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>अद्यतन फ़ीड ऐसे पते पर चला गया जो सुरक्षित नहीं है।</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>अद्यतन फ़ीड 1 MiB से बड़ा है।</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>अद्यतन सर्वर ने स्थिति %1 के साथ उत्तर दिया।</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>अद्यतन फ़ीड लोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>अद्यतन फ़ीड पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>अद्यतन फ़ीड ऐसा डाउनलोड पृष्ठ देता है जो सुरक्षित (https) पता नहीं है।</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>नक़ल की गई</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>चिपकाई गई</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 से</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>संवेदनशील क्लिप (छिपी हुई)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale लॉक है</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>छवि %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>सूचनाएँ चालू हैं। कुछ नक़ल करने या चिपकाने पर आपको ऐसा बैनर दिखेगा।</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 और %Ln अन्य</numerusform>
            <numerusform>%1 और %Ln अन्य</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>सूचनाएँ और ध्वनियाँ</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>कुछ नक़ल होने पर सूचना दिखाएँ</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>क्लिप चिपकाए जाने पर सूचना दिखाएँ</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>आपके डेस्कटॉप की सेटिंग्स में Snipvale की सूचनाएँ बंद हैं</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>सेटिंग्स खोलें…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>परीक्षण सूचना भेजें</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>कुछ नक़ल होने पर ध्वनि बजाएँ</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>नक़ल ध्वनि</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>क्लिप चिपकाए जाने पर ध्वनि बजाएँ</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>चिपकाने की ध्वनि</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>बैनर क्लिप का छोटा पूर्वावलोकन दिखाते हैं। संवेदनशील क्लिप कभी नहीं दिखाई जातीं, और लॉक Snipvale केवल इतना बताता है कि वह लॉक है। ध्वनियाँ आपके डेस्कटॉप की ध्वनि थीम से आती हैं। यह हर कंप्यूटर के लिए अलग है।</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>यह ध्वनि बजाएँ</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 और</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 और</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>गोल</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>सेरिफ़</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>मोनोस्पेस</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>सिस्टम अरबी</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>अरबी और उर्दू पाठ</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>हिन्दी पाठ</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>पाठ का आकार</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>एक बार नक़ल करें, कहीं भी चिपकाएँ।</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>छोटा पाठ ऐसा दिखता है।</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>फ़ॉन्ट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>डिफ़ॉल्ट पर लौटाएँ</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>अरबी और हिन्दी विकल्प केवल उन्हीं लिपियों को बदलते हैं, इसलिए अंग्रेज़ी मुख्य फ़ॉन्ट में ही रहती है। स्वचालित विकल्प उर्दू को अलंकृत नस्तालीक़ के बजाय साफ़ नस्ख़ शैली में दिखाता है। ये विकल्प हर डिवाइस के लिए अलग हैं।</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>क्लिपबोर्ड इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>लाइब्रेरी खोलें</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>और शॉर्टकट…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>किसी शॉर्टकट पर क्लिक करें, फिर मनचाही कुंजियाँ दबाएँ। Esc रद्द करता है, Backspace उसे साफ़ करता है, Return उसे रीसेट करता है।</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>लॉगिन पर Snipvale खोलें</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>सिस्टम ट्रे में आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>ट्रे आइकन बंद है। Snipvale आपके कीबोर्ड शॉर्टकट से चलता है।</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale लॉगिन पर आरंभ होना बदल नहीं सका।</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>क्लिपबोर्ड निगरानी</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>पिछली जाँच</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>पिछली कैप्चर</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>स्वतः सुधार</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>पिछला पुनरारंभ</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>यदि निगरानी कभी अटक जाए तो एक वॉचडॉग उसे फिर से चालू करता है। सोना और जागना गिना नहीं जाता: जागने पर Snipvale क्लिपबोर्ड एक बार पढ़ता है और चलता रहता है। केवल असली अटकाव ही सुधार गिना जाता है।</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>सक्रिय, हर नक़ल पर नज़र</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>अभी कोई नहीं</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>नवीनतम पहले</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>तिथि के अनुसार</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>ऐप के अनुसार</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>प्रकार के अनुसार</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>इतिहास साफ़ करें…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln क्लिप</numerusform>
            <numerusform>%Ln क्लिप</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>असीमित</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>अधिकतम रखें</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 सप्ताह</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 महीना</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 महीने</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 वर्ष</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>इसके बाद मिटाएँ</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>इस्तेमाल करने पर क्लिप को सबसे ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>छवियाँ सहेजें</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>नक़ल की गई फ़ाइलें सहेजें</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>छवियों के अंदर का पाठ पढ़ें (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>लिंक के शीर्षक, आइकन और पूर्वावलोकन लाएँ</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>पूरा इतिहास साफ़ करें?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>इससे क्लिप आपके दूसरे डिवाइसों से भी हट जाती हैं।</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>साफ़ करें (पिन की गई रखें)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>सब कुछ साफ़ करें</translation>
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
        <translation>Ctrl या Alt जोड़ें (या Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>डिफ़ॉल्ट पर लौटाएँ</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>शॉर्टकट दबाएँ…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>सेट नहीं</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>छवि में %Ln QR कोड</numerusform>
            <numerusform>छवि में %Ln QR कोड</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR कोड नक़ल किया गया</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>छवि में मिला पाठ</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>पाठ नक़ल करें</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>छवि का पाठ नक़ल किया गया</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale लॉक है। पहले इसे अनलॉक करें।</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>“%1” का मान नहीं दिया गया।</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” पाठ होना चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” पूर्ण संख्या होनी चाहिए।</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1” %2 और %3 के बीच होना चाहिए।</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>प्रकट करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>सादा</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>पिन नहीं की गई</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>पहले साइडबार में एक बोर्ड बनाएँ</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>यह क्लिप मिटाएँ?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>स्क्रिप्ट त्रुटि</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>आपकी स्क्रिप्ट ने कुछ नहीं लौटाया। इसे `return …` से समाप्त करें।</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript इंजन उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>अभी पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>बदलाव लागू करने के लिए Snipvale को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>जब तक आप यहाँ कोई भाषा न चुनें, Snipvale आपके कंप्यूटर की भाषा अपनाता है।</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>आपके पुराने इतिहास से %Ln क्लिप आयात की गई</numerusform>
            <numerusform>आपके पुराने इतिहास से %Ln क्लिप आयात की गईं</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>खोज में %Ln सेकंड से अधिक लगा और उसे रोक दिया गया। और क्लिप मेल खा सकती हैं।</numerusform>
            <numerusform>खोज में %Ln सेकंड से अधिक लगे और उसे रोक दिया गया। और क्लिप मेल खा सकती हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>खोजें, या kind:link या app:browser आज़माएँ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>यहाँ अभी कुछ नहीं है</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>खोज रहा है…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>कोई क्लिप चयनित नहीं</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln क्लिप</numerusform>
            <numerusform>%1 — %Ln क्लिप</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” के लिए कोई परिणाम नहीं</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>वर्तनी जाँचें या नई खोज आज़माएँ।</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>कुछ नक़ल करें और वह यहाँ दिखेगा, हर डिवाइस पर।</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>इस दृश्य से कोई क्लिप मेल नहीं खाती।</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>%Ln क्लिप मिटाई जा रही है…</numerusform>
            <numerusform>%Ln क्लिप मिटाई जा रही हैं…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>यह क्लिप मिटाएँ?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>इससे यह आपके दूसरे डिवाइसों से भी हट जाती है।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>क्लिप मिटाई गई</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln क्लिप चयनित</numerusform>
            <numerusform>%Ln क्लिप चयनित</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>नक़ल करने को कुछ नहीं</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln क्लिप एक साथ नक़ल की गई</numerusform>
            <numerusform>%Ln क्लिप एक साथ नक़ल की गईं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln क्लिप मिलाई गई</numerusform>
            <numerusform>%Ln क्लिप मिलाई गईं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>%Ln क्लिप मिटाएँ?</numerusform>
            <numerusform>%Ln क्लिप मिटाएँ?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>इससे वे आपके दूसरे डिवाइसों से भी हट जाती हैं और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>लेआउट</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>List</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>कार्ड का आकार</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>पृष्ठ विभाजन</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>प्रति पृष्ठ क्लिप</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>“%1” में सभी मिटाएँ…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>सभी को जोड़कर नक़ल करें</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>एक क्लिप में मिलाएँ</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>नई पंक्ति</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>खाली पंक्ति</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>अल्पविराम</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>एक-एक करके चिपकाएँ (क्लिप कतार)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>चयन साफ़ करें</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln चयनित</numerusform>
            <numerusform>%Ln चयनित</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln मिटाएँ</numerusform>
            <numerusform>%Ln मिटाएँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>सभी चुनें (%Ln)</numerusform>
            <numerusform>सभी चुनें (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>टैब</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>सभी क्लिप</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>संवेदनशील</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>स्निपेट</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>सभी क्लिप</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>स्निपेट</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>नया बोर्ड</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>डिवाइस</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>संवेदनशील</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>इतिहास साफ़ करें (पिन की गई रखें)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>पिन की गई सहित सब कुछ मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>आज की क्लिप मिटाएँ…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>सभी अनपिन करें</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>सभी पिन की गई क्लिप मिटाएँ…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>इस बोर्ड की सभी क्लिप मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>बोर्ड मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>बोर्ड मिटाएँ</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>सभी %1 मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>सभी स्क्रीनशॉट मिटाएँ…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1 से क्लिप कभी न सहेजें</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>%1 की सभी क्लिप मिटाएँ…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>सभी संवेदनशील क्लिप मिटाएँ…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>लाइब्रेरी दृश्य</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>खुलने पर दिखाएँ</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>सभी क्लिप</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>क्रम का आधार</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>लेआउट</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>List</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>कार्ड का आकार</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>कार्ड की शैली</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>प्रति पृष्ठ क्लिप</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>पृष्ठ विभाजन</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>एक समय में क्लिप का केवल एक पृष्ठ लोड होता है, इसलिए बहुत बड़ा इतिहास भी तुरंत खुलता है। खोज पृष्ठभूमि में आपका पूरा इतिहास जाँचती है। ये विकल्प हर डिवाइस के लिए अलग हैं।</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>और लोड करें</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%2 में से %1 दिखाई जा रही हैं</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale लॉक है</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>क्लिपबोर्ड इतिहास लॉक है</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>जारी रखने के लिए %1 का उपयोग करें।</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>आपका पासवर्ड</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>हर बार (बंद होने या पृष्ठभूमि में जाने पर)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 मिनट बाद</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 मिनट बाद</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>15 मिनट बाद</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 घंटे बाद</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>4 घंटे बाद</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 दिन बाद</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>आपका पासवर्ड</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale अनलॉक करें</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>अपना क्लिपबोर्ड इतिहास अनलॉक करें</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>यह संवेदनशील क्लिप दिखाएँ</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Snipvale की लॉक सेटिंग्स बदलें</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>लॉक का उपयोग करने के लिए इस डिवाइस पर पासवर्ड या पासकोड सेट करें।</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale लॉक करें</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>क्लिपबोर्ड इतिहास लॉक करें</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>संवेदनशील क्लिप के लिए फिर पूछें</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>अभी लॉक करें</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>फिर पूछें</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>%1 का उपयोग करता है। “Snipvale लॉक करें” सब कुछ ढकता है; “क्लिपबोर्ड इतिहास लॉक करें” लाइब्रेरी और इतिहास पैनल को ढकता है; “संवेदनशील क्लिप के लिए फिर पूछें” हर बार किसी रहस्य को दिखाने, नक़ल करने या चिपकाने पर एक अलग जाँच जोड़ता है, Snipvale अनलॉक होने पर भी। अनलॉक करने के बाद Snipvale आपके चुने समय तक खुला रहता है। इतिहास लॉक रहने पर वह डेस्कटॉप खोज, ट्रे मेनू और कीबोर्ड से भी बाहर रहता है। यह हर डिवाइस के लिए अलग है।</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>आपका पासवर्ड</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>मेरे इतिहास में सब कुछ</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>पिछले 24 घंटे</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>पिछला %Ln दिन</numerusform>
            <numerusform>पिछले %Ln दिन</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale चलते समय अद्यतन हुआ। AI पहुँच अद्यतन ऐप से कनेक्शन स्वीकार करती है; अद्यतन पूरा करने के लिए Snipvale को पुनः आरंभ करें।</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>फ़ोल्डर “%1” नहीं बनाया जा सका (%2)।</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>फ़ोल्डर “%1” Snipvale का अपना नहीं है, इसलिए AI पहुँच इसका उपयोग नहीं करती।</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>AI पहुँच सॉकेट नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>AI पहुँच सॉकेट नहीं खोला जा सका (%1)।</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>AI पहुँच सॉकेट पर सुना नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>मेमोरी</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>संग्रहण</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>छवि फ़ाइलों और स्क्रीनशॉट के पूर्वावलोकन सहेजें</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>सहेजे गए पूर्वावलोकन हटाएँ…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale उपयोग कर रहा है</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>खुलने के बाद से सर्वाधिक</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>पूर्वावलोकन मेमोरी सीमा</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>यह सीमा तय करती है कि इस डिवाइस पर क्लिप की छवियाँ और पूर्वावलोकन कितनी RAM ले सकते हैं (आधी क्लिप थंबनेल के लिए, आधी फ़ाइल छवियों के लिए)। सीमा पूरी होने पर सबसे पुरानी छवियाँ हटा दी जाती हैं और ज़रूरत पड़ने पर फिर लोड होती हैं। “कोई सीमा नहीं” सिस्टम को तय करने देता है। यह हर डिवाइस के लिए अलग है।</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>नक़ल की गई फ़ाइल केवल अपना स्थान सहेजती है, इसलिए दूसरे कंप्यूटर उसे खोल नहीं सकते। छवि फ़ाइलों के साथ एक छोटा पूर्वावलोकन (लगभग 100 KB) सहेजा जाता है ताकि आपके दूसरे कंप्यूटर भी छवि दिखा सकें। पूर्वावलोकन Syncthing फ़ोल्डर से सिंक होते हैं और हर कंप्यूटर पर थोड़ी जगह लेते हैं।</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>कैप्चर सीमाएँ</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>इससे बड़ी फ़ाइलें छोड़ें</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>इससे बड़ी छवियाँ छोड़ें</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>फ़ाइल मैनेजर में फ़ाइलें नक़ल करने पर केवल उनका स्थान दर्ज होता है, इसलिए बड़ी फ़ाइल कोई जगह नहीं लेती, लेकिन सीमा से ऊपर की हर चीज़ छोड़ दी जाती है और इतिहास में नहीं जुड़ती (एक नक़ल की सभी फ़ाइलें साथ गिनी जाती हैं; फ़ोल्डर जोड़े जाते हैं)। छवियाँ पूरी सहेजी और सिंक की जाती हैं, इसलिए छवि की कम सीमा आपके इतिहास और सिंक फ़ोल्डर को छोटा रखती है। सब कुछ रखने के लिए “कोई सीमा नहीं” चुनें। छोड़ी गई नक़ल फिर भी सामान्य रूप से चिपकती है।</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>इतिहास में क्लिप</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>क्लिप द्वारा उपयोग की गई जगह</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>सहेजे गए फ़ाइल पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>क्लिप, छवियाँ और पूर्वावलोकन इस डिवाइस पर Snipvale के डेटाबेस में रखे जाते हैं और, सिंक चालू होने पर, आपके हर कंप्यूटर के Syncthing फ़ोल्डर में।</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>पूर्वावलोकन मेमोरी खाली की गई</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>पूर्वावलोकन मेमोरी अभी खाली करें</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>छवि फ़ाइलों के सहेजे गए पूर्वावलोकन हटाएँ?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>क्लिप बनी रहती हैं। पूर्वावलोकन फिर से सहेजे जाने तक आपके दूसरे कंप्यूटर केवल फ़ाइल का नाम दिखाएँगे।</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>पूर्वावलोकन हटाएँ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>इस डिवाइस पर सिंक बंद है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>स्टोर फ़ाइल %1 नहीं बनाई जा सकी: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>स्टोर फ़ाइल %1 पढ़ी और लिखी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>अस्थायी स्टोर के लिए कोई निजी फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>%1 में अस्थायी स्टोर नहीं बनाया जा सका: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>स्टोर %1 क्षतिग्रस्त है: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>स्टोर %1 खोला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>स्टोर %1 क्षतिग्रस्त है या Snipvale स्टोर नहीं है: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>स्टोर %1 Snipvale के नए संस्करण ने लिखा था।</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>फ़ाइल %1 Snipvale स्टोर नहीं है।</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>स्टोर %1 तैयार नहीं किया जा सका: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>आप जो भी नक़ल करें, तुरंत खोजने योग्य, हर डिवाइस पर।</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>कोई शॉर्टकट सेट नहीं</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>शॉर्टकट बदलें…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>किसी भी ऐप से अपना इतिहास खोलें</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>यह शॉर्टकट कहीं भी दबाएँ और आपका क्लिपबोर्ड इतिहास सामने आ जाता है। एक क्लिप चुनें, Enter दबाएँ, और वह आपके लिए चिपका दी जाती है।</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>सिस्टम ट्रे में आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>आपके पैनल की ट्रे में एक घाटी: लाइब्रेरी, सेटिंग्स और अधिक के लिए उस पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>ट्रे में आइकन के बिना Snipvale केवल आपके कीबोर्ड शॉर्टकट से खुलता है। लाइब्रेरी खोलने के लिए अपने ऐप्लिकेशन मेनू से Snipvale फिर से चलाएँ।</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Snipvale कहाँ रहे?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale पृष्ठभूमि में चुपचाप चलता है। चुनें कि आप इसे कैसे ढूँढना चाहते हैं। आप इसे कभी भी सेटिंग्स में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>स्वतः चिपकाने की अनुमति दें…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>अपने डेस्कटॉप की सेटिंग्स में Snipvale को दूसरे ऐप्स में कीस्ट्रोक भेजने की अनुमति दें। यह पृष्ठ अपने आप अद्यतन होता है। आप इसे छोड़कर बाद में भी अनुमति दे सकते हैं।</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Snipvale को आपके लिए चिपकाने दें</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>क्लिप चुनने के बाद आपके लिए Ctrl+V दबाने हेतु आपके डेस्कटॉप को आपकी स्वीकृति चाहिए। Snipvale यह अनुमति केवल उसी एक कीस्ट्रोक के लिए उपयोग करता है।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>आपका शॉर्टकट</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>अन्य उपयोगी शॉर्टकट: Ctrl+1–Ctrl+9 कोई क्लिप चिपकाते हैं, %1 क्लिप कतार आरंभ करता है, और %2 सेटिंग्स खोलता है।</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>डिफ़ॉल्ट: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>स्वतः चिपकाने की अनुमति है</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>सुलभता अनुमति आवश्यक</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>एक क्लिप चुनें और वह उसी ऐप में पहुँचती है जिसमें आप काम कर रहे थे।</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>इसके बिना, क्लिप चुनने पर वह नक़ल होती है और Ctrl+V आप स्वयं दबाते हैं।</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale का उपयोग आरंभ करें</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>पहला पृष्ठ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>पिछला पृष्ठ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>अगला पृष्ठ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>अंतिम पृष्ठ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln क्लिप</numerusform>
            <numerusform>%Ln क्लिप</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>स्क्रॉल करते रहें (और लोड करें)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>क्रमांकित पृष्ठ</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>पिछले फ़िल्टर</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>और फ़िल्टर</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>नया बोर्ड</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>लाइब्रेरी खोलें</translation>
    </message>
    <message>
        <source>More</source>
        <translation>अधिक</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>क्लिपबोर्ड निगरानी रुकी हुई है</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>क्लिपबोर्ड निगरानी सक्रिय है</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>क्लिप का क्रम</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>निगरानी फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>निगरानी रोकें</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>क्लिप कतार बंद करें</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>क्लिप कतार चालू करें</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>लाइब्रेरी खोलें…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>कीबोर्ड शॉर्टकट…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale से बाहर निकलें</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>कतार %Ln</numerusform>
            <numerusform>कतार %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>“%1” से कोई क्लिप मेल नहीं खाती</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>kind:link, app:browser, is:pinned, &quot;सटीक वाक्यांश&quot; या /regex/ आज़माएँ</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>इस दृश्य में कोई क्लिप नहीं</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>फ़िल्टर बदलने के लिए Tab दबाएँ, या सभी चुनें।</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>यहाँ अभी कुछ नहीं है</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>कुछ नक़ल करें और वह तुरंत यहाँ दिखेगा।</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>बंद करने के लिए Space या Esc</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>यह क्लिप मिटाएँ?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>इससे यह आपके दूसरे डिवाइसों से भी हट जाती है।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>क्लिप खोजें</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>खोजें, उदा. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>इतिहास पैनल कहाँ दिखे</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>उस स्क्रीन पर खोलें जहाँ माउस है</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>कहीं और क्लिक करने पर बंद करें</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>क्लिप का क्रम</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>चिपकाना</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>क्लिप चुनने के बाद अपने आप चिपकाएँ</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>डिफ़ॉल्ट रूप से सादे पाठ के रूप में चिपकाएँ (Shift इसे उलटता है)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>विंडो क्लास, अल्पविराम से अलग</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>टर्मिनल Ctrl+Shift+V से चिपकाते हैं, जिसे Snipvale आम टर्मिनलों के लिए दबाता है। किसी अन्य टर्मिनल का नाम यहाँ उसकी विंडो क्लास (WM_CLASS) से लिखें।</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>अन्य टर्मिनल</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>अनुमति दें…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>अनुमति के बिना भी Snipvale क्लिप नक़ल करता है। बस Ctrl+V आप स्वयं दबाएँ।</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ऊँचाई</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>स्वतः चिपकाने की अनुमति है</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>स्वतः चिपकाने के लिए सुलभता अनुमति चाहिए</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>उपयोक्ता नाम:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>पासवर्ड:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>क्लिप कतार चालू: आइटम नक़ल करें, फिर उन्हें क्रम से चिपकाएँ</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>क्लिप कतार बंद</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>अगला चिपकाएँ शॉर्टकट</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>क्लिप कतार खाली है</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>कतार में %Ln</numerusform>
            <numerusform>कतार में %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>क्लिप कतार भरी गई (%Ln)। हर एक चिपकाने के लिए %1 दबाएँ।</numerusform>
            <numerusform>क्लिप कतार भरी गई (%Ln)। हर एक चिपकाने के लिए %1 दबाएँ।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>बोर्ड संपादित करें</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>नया बोर्ड</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>उदा. ईमेल उत्तर</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>बोर्ड का नाम</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>रंग %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>पासवर्ड मैनेजर के पासवर्ड अनदेखा करें</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>रहस्य पहचानें (कुंजियाँ, टोकन, कार्ड)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>संवेदनशील क्लिप को प्रकट करने तक छिपाएँ</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1 मिनट बाद</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5 मिनट बाद</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1 घंटे बाद</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1 दिन बाद</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>संवेदनशील क्लिप अपने आप मिटाएँ</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>नक़ल किए गए लिंक से ट्रैकिंग हटाएँ</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale निजी कुंजियाँ, API टोकन, JWT और क्रेडिट कार्ड नंबर पहचानता है। ट्रैकिंग हटाने से लिंक नक़ल करते ही utm_*, fbclid, gclid और ऐसे ही पैरामीटर हट जाते हैं। संवेदनशील क्लिप अन्य क्लिप की तरह आपके कंप्यूटरों के बीच सिंक होती हैं: Syncthing द्वारा रास्ते में एन्क्रिप्ट की गई, और हर कंप्यूटर पर निजी फ़ाइलों के रूप में रखी गई, जिन्हें केवल आप पढ़ सकते हैं। आप सिंक और बैकअप पृष्ठ पर सिंक बंद कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>फ़ीड में दस्तावेज़ प्रकार या एंटिटी घोषित नहीं की जा सकतीं।</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>यह RSS फ़ीड नहीं है।</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>त्वरित रूपांतरण</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>अधिक…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln से. पहले</numerusform>
            <numerusform>%Ln से. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln मि. पहले</numerusform>
            <numerusform>%Ln मि. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln घं. पहले</numerusform>
            <numerusform>%Ln घं. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln दि. पहले</numerusform>
            <numerusform>%Ln दि. पहले</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Syncthing का उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing ने अपने विन्यास की API कुंजी स्वीकार नहीं की।</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing ने त्रुटि के साथ उत्तर दिया (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Syncthing का प्रमाणपत्र उसके विन्यास फ़ोल्डर वाला नहीं है, इसलिए Snipvale ने उसे अपनी कुंजी नहीं भेजी।</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale, Syncthing से बात नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing स्थापित है लेकिन कभी चला नहीं है।</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing में पहले से %2 पर एक फ़ोल्डर &quot;%1&quot; है। Snipvale %3 के माध्यम से सिंक करता है: Syncthing में वह फ़ोल्डर हटाएँ या खिसकाएँ, फिर दोबारा सेट करें।</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>सिंक फ़ोल्डर %1 बनाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>यह Syncthing डिवाइस ID नहीं है।</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>यह इसी कंप्यूटर की अपनी ID है। दूसरे कंप्यूटर की ID दर्ज करें।</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>पहले सिंक फ़ोल्डर सेट करें।</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>यह क्लिप न सहेजें</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>पाठ बदलें (रूपांतरण)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>किसी बोर्ड में जोड़ें</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>क्लिप का प्रकार सेट करें</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>संवेदनशील चिह्नित करें (छिपाएँ)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>कुछ समय बाद मिटाएँ</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>क्लिप के साथ शॉर्टकट चलाएँ</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>क्लिप के साथ वेबहुक बुलाएँ</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>कम से कम एक क्रिया जोड़ें।</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>किसी बोर्ड में जोड़ें: बोर्ड का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>इसके बाद मिटाएँ: कम से कम 1 मिनट चुनें।</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>शॉर्टकट चलाएँ: शॉर्टकट चुनें।</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>पैटर्न “%1” मान्य रेगुलर एक्सप्रेशन नहीं है।</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>हर क्लिप</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>कुछ भी</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 या %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>इसे न सहेजें</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>बोर्ड “%1” में जोड़ें</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>संवेदनशील चिह्नित करें</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>शॉर्टकट “%1” चलाएँ</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>अभी कोई क्रिया नहीं</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, फिर %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln दिन</numerusform>
            <numerusform>%Ln दिन</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln घंटा</numerusform>
            <numerusform>%Ln घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln मिनट</numerusform>
            <numerusform>%Ln मिनट</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>वेबहुक: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: कम से कम एक चुनें।</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: कोई मान दर्ज करें।</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: कोई संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>condition: field, comparison</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of chosen values</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>condition: field, comparison, chosen values</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1 %2 “%3”</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>पाठ बदलें: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>प्रकार %1 सेट करें</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>%1 बाद मिटाएँ</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>वेबहुक %1 बुलाएँ</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>यदि %1 तो %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>नियम संपादित करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>यदि नक़ल की गई क्लिप मेल खाए</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>चुनें कि सभी या कोई भी शर्त मेल खानी चाहिए, और उन्हें मिलाने के लिए समूह जोड़ें, उदाहरण के लिए: प्रकार लिंक है और (स्रोत ऐप ब्राउज़र है या डोमेन github.com के अंतर्गत है)। बिना शर्तों के नियम हर क्लिप पर लागू होता है।</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>तब</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>क्रिया जोड़ें</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>क्रियाएँ इसी क्रम में चलती हैं। “न सहेजें” और “पाठ बदलें” क्लिप सहेजे जाने से पहले होती हैं; बाकी ठीक बाद में। संवेदनशील क्लिप कभी वेबहुक या शॉर्टकट को नहीं भेजी जातीं।</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>यह नियम मेल खाने के बाद इसके नीचे के नियम छोड़ दें</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>यह नियम चालू है</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>ठीक करना है</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>नियम मिटाएँ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>छवि के अंदर का पाठ (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>स्रोत ऐप</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>लिंक डोमेन</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>पाठ की लंबाई (वर्ण)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>छवि की चौड़ाई (पिक्सेल)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>छवि की ऊँचाई (पिक्सेल)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>आकार (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>फ़ाइल एक्सटेंशन</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>फ़ाइलों की संख्या</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>कोड की भाषा</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>रहस्य जैसा दिखता है</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>मिलान</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>ये सभी मेल खाएँ (AND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>इनमें से कोई मेल खाए (OR)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>समूह हटाएँ</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>शर्त जोड़ें</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>समूह जोड़ें</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>समयबद्ध मिटाना</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>तय समय पर एक क्लिप मिटाई गई।</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>में शामिल है</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>में शामिल नहीं है</translation>
    </message>
    <message>
        <source>is</source>
        <translation>है</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>नहीं है</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>से शुरू होता है</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>पर समाप्त होता है</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>पैटर्न से मेल खाता है (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>इनमें से कोई है</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>इनमें से कोई नहीं है</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>है या इसके अंतर्गत है</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>न है न इसके अंतर्गत है</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>इससे अधिक है</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>इससे कम है</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>कम से कम है</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>अधिक से अधिक है</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>हाँ है</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>नहीं है</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>खाली है</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>खाली नहीं है</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>सहेजी नहीं गई।</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>छोड़ा गया: केवल पाठ बदला जा सकता है।</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>पाठ बदला गया।</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>छोड़ा गया: बोर्ड का नाम नहीं।</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>“%1” में जोड़ी गई।</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>छोड़ा गया: अज्ञात प्रकार।</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>छोड़ा गया: केवल छवियाँ और फ़ाइलें स्क्रीनशॉट हो सकती हैं।</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>स्क्रीनशॉट चिह्नित की गई।</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>छोड़ा गया: केवल पाठ क्लिप का प्रकार बदल सकता है।</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>छोड़ा गया: पाठ क्लिप छवि या फ़ाइल नहीं बन सकती।</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>प्रकार %1 सेट किया गया।</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>संवेदनशील चिह्नित की गई।</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>%1 में मिटा दी जाएगी।</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>छोड़ा गया: संवेदनशील क्लिप कभी बाहर नहीं भेजी जातीं।</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>क्लिप मिटाई गई (छवि का पाठ मेल खाया)।</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>आज़माएँ</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>एक नमूना क्लिप चिपकाएँ या टाइप करें (पाठ या लिंक)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>नमूना क्लिप</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>मान लें कि यह इस ऐप से नक़ल की गई थी (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>स्रोत ऐप</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>परीक्षण के दौरान न कुछ बदला जाता है, न भेजा जाता है।</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>यह नियम मेल खाता है।</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>यह नियम मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>इस रूप में पहचानी गई: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>इस रूप में पहचानी गई: %1, रहस्य जैसी दिखती है</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>फ़ोन</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>स्वचालन</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>नियम कहता है: यदि नक़ल की गई क्लिप इन शर्तों से मेल खाए, तो ये काम करें। कुछ नक़ल होते ही नियम ऊपर से नीचे की ओर चलते हैं, इससे पहले कि वह आपके इतिहास में पहुँचे। उदाहरण के लिए: पासवर्ड शब्द वाला पाठ कभी न सहेजें, लिंक से ट्रैकिंग हटाएँ, एक दिन बाद स्क्रीनशॉट मिटाएँ, या लिंक वेबहुक पर भेजें।</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>अभी कोई नियम नहीं। किसी उदाहरण से शुरू करें या अपना बनाएँ।</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>नया नियम</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>खाली नियम</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>उदाहरण</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>नियम इसी क्रम में जाँचे जाते हैं। इसे बदलने के लिए नियम के मेनू में “ऊपर ले जाएँ” और “नीचे ले जाएँ” का उपयोग करें, या उसे खींचें।</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>हाल की गतिविधि</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>अभी कुछ नहीं चला। आपके नियम जो करते हैं (और कोई भी समस्या) यहाँ दिखता है।</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>सूची साफ़ करें</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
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
            <numerusform>%Ln पंक्ति</numerusform>
            <numerusform>%Ln पंक्तियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln वर्ण</numerusform>
            <numerusform>%Ln वर्ण</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>चलाएँ</translation>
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
        <translation>क्लिपबोर्ड का पाठ चर `input` में है। नया पाठ लौटाने के लिए `return` का उपयोग करें। जहाँ भी Snipvale चलता है, वहाँ चलता है।</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>क्लिपबोर्ड का पाठ `on run argv` के पहले आर्ग्युमेंट के रूप में आता है। नया पाठ लौटाएँ।</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>क्लिपबोर्ड का पाठ stdin पर आता है। नया पाठ stdout पर प्रिंट करें। केवल वहीं चलता है जहाँ इसका इंटरप्रेटर स्थापित है।</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>स्क्रिप्ट नहीं चलाई गई: इसके लिए कोई निजी अस्थायी फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>स्क्रिप्ट नहीं चलाई गई: इसका फ़ोल्डर %1 बनाया नहीं जा सका (%2)।</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>स्क्रिप्ट नहीं चलाई गई: इसका फ़ोल्डर %1 आपका निजी फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 आरंभ नहीं हो सका: %2।</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>स्क्रिप्ट ने बहुत अधिक आउटपुट लिखा और उसे रोक दिया गया।</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>स्क्रिप्ट ने बहुत अधिक मेमोरी ली और उसे रोक दिया गया।</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>स्क्रिप्ट ने पृष्ठभूमि में एक प्रक्रिया चलती छोड़ दी, इसलिए उसका परिणाम पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>अनपेक्षित भाषा</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>स्क्रिप्ट %1 में लिखी नहीं जा सकी (%2)।</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>स्क्रिप्ट कोड %1 के साथ समाप्त हुई</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>स्क्रिप्ट में %Ln सेकंड से अधिक लगा और उसे रोक दिया गया।</numerusform>
            <numerusform>स्क्रिप्ट में %Ln सेकंड से अधिक लगे और उसे रोक दिया गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>वह रूपांतरण अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>नहीं चलाया गया। यह रूपांतरण इस कंप्यूटर पर स्वीकृत नहीं था।</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>छोड़ा गया: यह स्क्रिप्ट पहले बहुत देर तक चली थी। फिर से आज़माने के लिए इसे संपादित करें।</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>“%1” चलाएँ?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>यह %1 रूपांतरण इस कंप्यूटर पर न बनाया गया न स्वीकृत किया गया। यह किसी बैकअप फ़ाइल से आया हो सकता है। यह आपकी अनुमतियों के साथ एक प्रोग्राम की तरह चलता है, इसलिए इसे तभी चलाएँ जब आप कोड को पहचानते हों:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>इतिहास पैनल</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>इतिहास और लाइब्रेरी</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>स्वचालन नियम</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>कस्टम रूपांतरण</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI पहुँच</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>मेमोरी और संग्रहण</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>सिंक और बैकअप</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>क्लिप</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>डेटा</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>अपने शॉर्टकट से कहीं से भी इतिहास पैनल खोलें। किसी ऐप को दर्ज करना रोकने के लिए लाइब्रेरी साइडबार में उस पर राइट-क्लिक करें, और कई क्लिप चुनकर (Ctrl-क्लिक) उन्हें मिलाएँ।</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG छवि (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>पाठ (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>आपका पासवर्ड</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>इस कंप्यूटर पर शॉर्टकट उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>शॉर्टकट के लिए क्लिप तैयार नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” चलाया गया</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>शॉर्टकट रुक गया (एग्ज़िट कोड %1)।</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>वैश्विक शॉर्टकट</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>क्लिपबोर्ड इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>क्लिप कतार चालू / बंद</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>ढेर में अगला चिपकाएँ</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>बिना किसी आइकन के चलाएँ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>लाइब्रेरी खोलें</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>ट्रे आइकन बंद होने पर इतिहास शॉर्टकट, ये दोनों, और पैनल के अंदर का ••• मेनू हर जगह पहुँचाते हैं।</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>पैनल के अंदर</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>खोज के गुर</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>क्लिप के बीच जाएँ</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>चयनित क्लिप चिपकाएँ</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>सादे पाठ के रूप में चिपकाएँ (या रिच, यदि सादा आपका डिफ़ॉल्ट है)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>क्रमांकित क्लिप तुरंत चिपकाएँ</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>चयनित क्लिप का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>अगला / पिछला प्रकार फ़िल्टर</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>खोज पर जाएँ</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>पिन या अनपिन करें</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>चयनित क्लिप मिटाएँ</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>पूरी लाइब्रेरी खोलें</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>खोज साफ़ करें, फिर बंद करें</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>केवल लिंक (छवि, कोड, रंग, ईमेल, फ़ाइल… भी)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>केवल मेल खाते ऐप से नक़ल की गई क्लिप</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>पिन की गई या संवेदनशील क्लिप</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>पढ़ने योग्य पाठ वाली छवियाँ</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>स्निपेट संपादित करें</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>नया स्निपेट</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>उदा. बैठक के बाद संदेश</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>इनपुट माँगें: {{name}} या {{name:default}}।  स्वचालित: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}।</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 फ़ील्ड</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln फ़ील्ड</numerusform>
            <numerusform>%Ln फ़ील्ड</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>उपयोग करें</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>भरें</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>“%1” नक़ल किया गया</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>अभी कोई स्निपेट नहीं</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>स्निपेट बार-बार इस्तेमाल होने वाला पाठ हैं, जैसे ईमेल उत्तर, पते या कोड। {{name}} जैसे प्लेसहोल्डर जोड़ें और हर बार स्निपेट इस्तेमाल करने पर Snipvale उनके बारे में पूछेगा।</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>नया स्निपेट</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>स्निपेट</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>स्निपेट “%1” मिटाएँ?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>स्निपेट मिटाएँ</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>उपयोग करें</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>मिटाएँ…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale अपना क्लिप स्टोर खोल नहीं सका, इसलिए अब आप जो भी नक़ल करेंगे वह Snipvale बंद होने के बाद नहीं रहेगा।

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>नवीनतम क्लिप</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>क्लिप खोजें</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>एक क्लिप नक़ल करें</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>पाठ जोड़ें</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>%1 से नवीनतम क्लिप पाएँ</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 में खोजें</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>%1 में क्लिप ढूँढें</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>%1 से क्लिप नक़ल करें</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>%1 में पाठ जोड़ें</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale क्लिप</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>छवि: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>डेस्कटॉप खोज</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>डेस्कटॉप खोज से मेरी क्लिप खोजें</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>अपने डेस्कटॉप की खोज खोलें और किसी क्लिप का कोई शब्द टाइप करें। परिणाम चुनने पर वह नक़ल हो जाता है, चिपकाने के लिए तैयार। छवियाँ उनके अंदर के पाठ से मिलती हैं। संवेदनशील क्लिप कभी शामिल नहीं होतीं, और Snipvale लॉक रहने पर कुछ नहीं मिलता।</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>खोज अनुक्रमणिका फिर से बनाई गई</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>खोज अनुक्रमणिका फिर से बनाएँ</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>संवेदनशील</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>क्लिपबोर्ड इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>हाल की</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>अभी कुछ नक़ल नहीं हुआ</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>क्लिप लॉक हैं</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>%1 से अनलॉक करें…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन की गई</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>निगरानी रुकी हुई</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>क्लिपबोर्ड पर नज़र</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>निगरानी फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>निगरानी रोकें</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>क्लिप कतार बंद करें (%Ln कतार में)</numerusform>
            <numerusform>क्लिप कतार बंद करें (%Ln कतार में)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>क्लिप कतार चालू करें</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>ढेर में अगला चिपकाएँ</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale अभी लॉक करें</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>लाइब्रेरी खोलें…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अद्यतन जाँचें…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale से बाहर निकलें</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>अपना क्लिपबोर्ड इतिहास अनलॉक करें</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln फ़ाइल</numerusform>
            <numerusform>%Ln फ़ाइलें</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln वर्ण</numerusform>
            <numerusform>%Ln वर्ण</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln वर्ण</numerusform>
            <numerusform>%Ln वर्ण</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln पंक्ति</numerusform>
            <numerusform>%Ln पंक्तियाँ</numerusform>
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
        <translation>%1 · पाठ मिला</translation>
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
        <translation>सिंक फ़ोल्डर %1 अब वहाँ नहीं है। क्या इसे हटा दिया गया, या इसकी डिस्क माउंट नहीं है?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>स्टोर बंद है।</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>सिंक फ़ोल्डर में एक छवि लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>सिंक फ़ोल्डर में “%1” की एक फ़ाइल Snipvale के नए संस्करण ने लिखी थी और उसे छोड़ दिया गया: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>सिंक फ़ोल्डर में “%1” की एक फ़ाइल Snipvale ने नहीं लिखी थी और उसे छोड़ दिया गया: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>सिंक फ़ोल्डर में “%1” की एक फ़ाइल क्षतिग्रस्त या अधूरी है और उसे छोड़ दिया गया: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>सिंक फ़ोल्डर %1 वहाँ नहीं है।</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>सिंक फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>सेटिंग्स फ़ाइल %1 Snipvale की नहीं है और उसे छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>सेटिंग्स फ़ाइल %1 Snipvale के नए संस्करण ने लिखी थी और उसे छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>सेटिंग्स फ़ाइल %1 क्षतिग्रस्त या अधूरी है और उसे छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>सिंक फ़ोल्डर Snipvale के नए संस्करण ने लिखा था।</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>सिंक फ़ोल्डर Snipvale का फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>सिंक फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>इस कंप्यूटर की सिंक id स्टोर %1 के पास रखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>सिंक फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>सिंक फ़ोल्डर Snipvale के नए संस्करण ने लिखा था।</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>सिंक फ़ोल्डर Snipvale का फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>स्टोर बंद है।</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>सिंक फ़ोल्डर से आए बदलाव सहेजे नहीं जा सके।</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>सिंक फ़ोल्डर में इस कंप्यूटर की अपनी फ़ाइलें वापस पढ़ी नहीं जा सकीं।</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>पहले सिंक की प्रतीक्षा…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>प्रोडक्शन</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>डेवलपमेंट (परीक्षण बिल्ड)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>सेट हो रहा है</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>बदलाव डाउनलोड हो रहे हैं</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>बदलाव अपलोड हो रहे हैं</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>सिंक हो रहा है</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Syncthing से जुड़ा</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>अद्यतित</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 विफल: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>सिंक समस्या</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing चल रहा है</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing, Snipvale के अनुरोध अस्वीकार करता है</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>इस कंप्यूटर पर Syncthing सेट नहीं है। इसे आरंभ करने का तरीका नीचे देखें।</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing नहीं चल रहा है</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Syncthing की जाँच नहीं हो सकी</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (कोड %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale ख़ुद को फिर से शुरू नहीं कर सका और अभी चल रहा है। इसे बंद करें और फिर से खोलें।</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>सिंक स्थिति</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>पिछला सफल सिंक</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>इस डिवाइस पर क्लिप</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>सिंक फिर आज़माने के लिए Snipvale को पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>क्लिप, बोर्ड, स्निपेट, कस्टम रूपांतरण और आपकी सेटिंग्स Syncthing फ़ोल्डर से सिंक होती हैं। यदि कोई कंप्यूटर अलग दिखे, तो दोनों पर यह भाग जाँचें: हर एक पर Syncthing चलना, फ़ोल्डर दूसरे के साथ साझा होना और कनेक्शन काम करना चाहिए।</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>सिंक के बिना चल रहा है। क्लिप इसी डिवाइस पर रहती हैं।</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>क्लिप सहेजी नहीं जा रहीं: स्टोर खोला नहीं जा सका, इसलिए अभी नक़ल की गई हर चीज़ Snipvale बंद होने पर खो जाएगी।</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>क्लिप सहेजी नहीं जा रहीं: %1 अभी नक़ल की गई हर चीज़ Snipvale बंद होने पर खो जाएगी।</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>सेटिंग्स सिंक नहीं हो रही हैं: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>इस कंप्यूटर को सिंक करें</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>क्लिप</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>यह डिवाइस</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>बदलाव लागू करने के लिए Snipvale को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>इतिहास, बोर्ड, कस्टम रूपांतरण और सेटिंग्स आपके कंप्यूटरों के बीच साझा Syncthing फ़ोल्डर से सिंक होते हैं। न कोई खाता, न हमारा कोई सर्वर। बड़ी छवियाँ भी सिंक होती हैं, इसलिए पहले सिंक में एक मिनट लग सकता है।</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>यह कंप्यूटर</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale, Syncthing का विन्यास पढ़ नहीं सकता (%1)।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Syncthing का विन्यास पढ़ा नहीं जा सकता: इसमें उपयोग योग्य वेब इंटरफ़ेस भाग नहीं है।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Syncthing का वेब इंटरफ़ेस बंद है, इसलिए Snipvale उस तक नहीं पहुँच सकता। इसे Syncthing के विन्यास में चालू करें।</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing में अभी कोई API कुंजी नहीं है। Syncthing की सेटिंग्स एक बार खोलें ताकि वह एक बना ले, फिर दोबारा जाँचें।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Syncthing के विन्यास में ऐसा कोई पता नहीं है जिसे Snipvale समझता हो (%1)।</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Syncthing का वेब इंटरफ़ेस %1 पर सुनता है, इस कंप्यूटर के अपने लूपबैक पते पर नहीं, इसलिए Snipvale उसे अपनी कुंजी नहीं भेजता।</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>जुड़ा हुआ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>नहीं जुड़ा</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>नक़ल करें</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>इस कंप्यूटर की ID</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>सिंक फ़ोल्डर सेट करें</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>सिंक फ़ोल्डर</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>इनके साथ साझा</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>डिवाइस जोड़ें…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing खोलें</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing सिंक फ़ोल्डर को आपके कंप्यूटरों के बीच एक जैसा रखता है, सीधे और रास्ते में एन्क्रिप्ट करके। न कोई खाता, न हमारा कोई सर्वर: Snipvale अपनी फ़ाइलें फ़ोल्डर में लिखता है और बाकी Syncthing करता है।</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale यहाँ से Syncthing तक नहीं पहुँच सकता।</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing खोजा जा रहा है…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>इसे “systemctl --user enable --now syncthing.service” (Debian) से आरंभ करें, या टर्मिनल में “syncthing” चलाएँ। तब तक Snipvale सब कुछ इसी कंप्यूटर पर रखता है; कुछ नहीं खोता।</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing स्थापित नहीं है।</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale आपके कंप्यूटरों के बीच Syncthing से सिंक करता है। इसे अपने पैकेज मैनेजर से स्थापित करें (Debian पर: “sudo apt install syncthing”)। %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>जब तक यह ठीक न हो, Snipvale सब कुछ इसी कंप्यूटर पर रखता है; कुछ नहीं खोता।</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing चल रहा है।</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>अभी सेट नहीं है। “सिंक फ़ोल्डर सेट करें” यहाँ एक Syncthing फ़ोल्डर “Snipvale” बनाता है, जिसे केवल आप पढ़ सकते हैं; फिर अपना दूसरा कंप्यूटर जोड़ें।</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing अपना फ़ोल्डर “Snipvale” कहीं और रखता है, इसलिए Snipvale उससे सिंक नहीं करता। Snipvale का फ़ोल्डर %1 है: Syncthing में वह फ़ोल्डर हटाएँ या खिसकाएँ, फिर दोबारा सेट करें।</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>अभी कोई दूसरा कंप्यूटर नहीं। “डिवाइस जोड़ें…” से उसकी Syncthing ID जोड़ें, और दूसरे कंप्यूटर पर इस कंप्यूटर की ID।</translation>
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
        <translation>संख्यात्मक टाइमस्टैम्प नहीं</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>तिथि पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>हेक्स रंग नहीं</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>rgb() रंग नहीं</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>मान्य Base64 पाठ नहीं</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>अमान्य प्रतिशत-एन्कोडिंग</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>मान्य हेक्स नहीं</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>हेक्स UTF-8 पाठ नहीं है</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>मान्य JSON स्ट्रिंग नहीं</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>कोई URL नहीं मिला</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>कोई ईमेल पता नहीं मिला</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>कोई संख्या नहीं मिली</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>वर्ण: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>शब्द: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>पंक्तियाँ: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>बाइट: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>मान्य पाठ नहीं</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>मान्य JSON नहीं</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>किनारे की जगह हटाएँ</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>हर पंक्ति के किनारे की जगह हटाएँ</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>रिक्त स्थान समेटें</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>खाली पंक्तियाँ हटाएँ</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>सभी रिक्त स्थान हटाएँ</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>एक पंक्ति में जोड़ें</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>पंक्ति-अंत एक समान करें</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tab → 4 स्पेस</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>UPPERCASE</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Title Case</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Sentence case</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>sWAP cASE</translation>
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
        <translation>URL स्लग</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>पंक्तियाँ क्रमबद्ध करें A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>पंक्तियाँ क्रमबद्ध करें Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>लंबाई के अनुसार क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>दोहराई गई पंक्तियाँ हटाएँ</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>पंक्तियों का क्रम उलटें</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>पाठ उलटें</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>पंक्ति संख्याएँ जोड़ें</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>पंक्ति संख्याएँ हटाएँ</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 एन्कोड</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 डिकोड</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL एन्कोड</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL डिकोड</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML एस्केप</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML अनएस्केप</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>पाठ → हेक्स</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>हेक्स → पाठ</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON सुंदर प्रारूप</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON संक्षिप्त करें</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>JSON स्ट्रिंग के रूप में एस्केप करें</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON स्ट्रिंग अनएस्केप करें</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID बनाएँ</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID बनाएँ (lowercase)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>टाइमस्टैम्प → तिथि</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>तिथि → टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>वर्तमान तिथि/समय डालें</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>हेक्स रंग → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → हेक्स रंग</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML टैग हटाएँ</translation>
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
        <translation>URL निकालें</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>ईमेल निकालें</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>संख्याएँ निकालें</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#हैशटैग / @उल्लेख निकालें</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>संख्याओं का योग</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>वर्ण / शब्द / पंक्तियाँ गिनें</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>URL से ट्रैकिंग हटाएँ</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>सादा पाठ (फ़ॉर्मैटिंग हटाएँ)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown हटाएँ</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>इमोजी हटाएँ</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>विशेषक चिह्न हटाएँ</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>स्मार्ट उद्धरण चिह्न और डैश सीधे करें</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>&quot;उद्धरण चिह्नों&quot; में लपेटें</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>&apos;उद्धरण चिह्नों&apos; में लपेटें</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>`बैकटिक` में लपेटें</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>(कोष्ठक) में लपेटें</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown कोड ब्लॉक</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown उद्धरण खंड</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>बुलेट सूची</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>जाँच सूची</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>पंक्तियाँ → अल्पविराम से अलग</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>अल्पविराम से अलग → पंक्तियाँ</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>इंडेंट (4 स्पेस)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>इंडेंट घटाएँ</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>रिक्त स्थान</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>अक्षर रूप</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>एन्कोड</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>डेवलपर</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>प्रारूप</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>अभी</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln मि. पहले</numerusform>
            <numerusform>%Ln मि. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln घं. पहले</numerusform>
            <numerusform>%Ln घं. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln दिन पहले</numerusform>
            <numerusform>%Ln दिन पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln सप्ता. पहले</numerusform>
            <numerusform>%Ln सप्ता. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln मही. पहले</numerusform>
            <numerusform>%Ln मही. पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln वर्ष पहले</numerusform>
            <numerusform>%Ln वर्ष पहले</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>रूपांतरण खोजें</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>आपकी स्क्रिप्ट</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>परिणाम नक़ल करें</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>क्लिप के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(खाली परिणाम)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>परिणाम नक़ल किया गया</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>नई क्लिप के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>क्लिप अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>क्लिप बदली गई</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>आपके रूपांतरण</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>JavaScript (हर जगह) या Python, Node.js, Ruby, PHP, Perl, Shell और AppleScript (इस कंप्यूटर पर) में अपने रूपांतरण लिखें। वे आपके सभी डिवाइसों पर सिंक होते हैं और अंतर्निहित रूपांतरणों के साथ दिखते हैं।</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>नया रूपांतरण</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>अंतर्निहित (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>रूपांतरण “%1” मिटाएँ?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>रूपांतरण मिटाएँ</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>मिटाएँ…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>इस कंप्यूटर पर सिंक उपलब्ध नहीं है, इसलिए क्लिप यहीं रहती हैं।</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>बीटा</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>स्थिर</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>अद्यतन जाँचे जा रहे हैं…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अद्यतन</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>आप अद्यतित हैं!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 उपलब्ध नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Snipvale का नया संस्करण उपलब्ध है!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 अब उपलब्ध है। आपके पास %2 है।</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>डाउनलोड करें…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>बाद में याद दिलाएँ</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale अद्यतन नहीं जाँच सका।</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Snipvale की इस प्रति में कोई अद्यतन सेवा नहीं है, इसलिए यह अद्यतन नहीं जाँच सकती। अद्यतन उसी पैकेज या बिल्ड के साथ आते हैं जिससे आपने इसे स्थापित किया।</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>अद्यतन</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>पिछली जाँच</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>अद्यतन अपने आप जाँचें</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>अद्यतन अपने आप डाउनलोड और स्थापित करें</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>अद्यतन चैनल</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>आप बीटा चला रहे हैं। स्थिर पर जाने से अगली स्थिर रिलीज़ की प्रतीक्षा होगी।</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>स्थिर रोज़मर्रा के उपयोग के लिए है। बीटा में नई सुविधाएँ पहले आती हैं और उसमें कुछ कमियाँ हो सकती हैं।</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अद्यतन जाँचें…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (बिल्ड %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>अभी जाँचा नहीं गया</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>नमूना</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>रूपांतरण संपादित करें</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>नया रूपांतरण</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>उदा. क्रमबद्ध करें और दोहराव हटाएँ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (स्थापित नहीं)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>परीक्षण चलाएँ</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>आज़माएँ</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>रूपांतरण मिटाएँ</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>चल रहा है…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>परीक्षण पूरा नहीं हुआ।</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>यह रूपांतरण मिटाएँ?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>विधि</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>हेडर (मान इसी डिवाइस पर, कीरिंग में रहते हैं)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>हेडर का नाम, उदा. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>हेडर का नाम</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>हेडर जोड़ें</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>संदेश (मानक JSON के लिए खाली छोड़ें)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>प्लेसहोल्डर: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}। ये JSON के लिए एस्केप किए जाते हैं, इसलिए इन्हें उद्धरण चिह्नों के अंदर रखें।</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>परीक्षण भेजें</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>यह चलने पर क्लिप इस कंप्यूटर से बाहर जाती है। केवल एन्क्रिप्टेड पते (https) की अनुमति है, रीडायरेक्ट का पालन नहीं होता, रहस्य कभी नहीं भेजे जाते, और एक मिनट में 20 कॉल की सीमा है।</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>वेबहुक: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>यह मान इस डिवाइस पर रखा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>छोड़ा गया: संवेदनशील क्लिप कभी नहीं भेजी जातीं।</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>छोड़ा गया: एक मिनट में 20 से अधिक कॉल।</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>नहीं भेजा गया: यह मान्य पता नहीं है।</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>नहीं भेजा गया: संदेश 1 MB से बड़ा है।</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>सर्वर ने 10 सेकंड के भीतर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: रीडायरेक्ट का पालन नहीं किया जाता।</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>नहीं भेजा गया: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (हेडर %2 इस डिवाइस पर सेट नहीं है)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>पता (URL) दर्ज करें।</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>यह मान्य पता नहीं है।</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>पते में उपयोक्ता नाम या पासवर्ड न डालें। इसके बजाय हेडर का उपयोग करें।</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>https:// का उपयोग करें ताकि क्लिप रास्ते में एन्क्रिप्ट रहे। सादा http केवल इसी कंप्यूटर के लिए अनुमत है।</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>पता https:// से शुरू होना चाहिए।</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>लाइब्रेरी अभी इस संस्करण का हिस्सा नहीं है।</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>सेटिंग्स अभी इस संस्करण का हिस्सा नहीं हैं।</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale सेटिंग्स</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>लॉगिन पर आरंभ करना उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>इस स्थान से Snipvale को लॉगिन पर आरंभ नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>लॉगिन आइटम सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>लॉगिन आइटम हटाया नहीं जा सका: %1</translation>
    </message>
</context>
</TS>
