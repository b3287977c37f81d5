<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Aus. Keine KI-App kann Ihre Einträge sehen</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>An. Warten auf eine KI-App</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>An. %Ln KI-App verbunden</numerusform>
            <numerusform>An. %Ln KI-Apps verbunden</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>KI-Zugriff (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>KI-Apps dürfen meinen Zwischenablage-Verlauf lesen</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale kann als MCP-Server dienen, sodass KI-Apps wie Claude, Cursor oder jeder andere MCP-Client nachsehen können, was Sie kopiert haben: Text, Typ, Kategorie, Quell-App, Pinnwand und Zeitpunkt. Der Zugriff ist aus, bis Sie ihn einschalten, erlaubt nur Lesen und läuft ausschließlich auf diesem Computer über eine private lokale Verbindung. Snipvale sendet nichts ins Internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Gilt immer</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Nur Lesen: KI-Apps können nichts ändern, kopieren oder löschen</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Vertrauliche Einträge (Passwörter, Schlüssel, Karten) werden nie weitergegeben</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Bilder und Dateien werden nicht gesendet, nur ihr Text (OCR) und ihre Namen</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Abgelehnt, solange Snipvale gesperrt ist (Passwort)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>KI-Apps sehen</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Nachfragen, bevor sich eine neue KI-App verbindet</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Nur Einträge, die in diesem Zeitraum verwendet wurden, sind lesbar. Wenn Sie einen Eintrag erneut kopieren oder einfügen, ist er wieder im Zeitraum.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, in die Datei einfügen, dann Claude neu starten.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Einmal in einem Terminal ausführen.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor und andere MCP-Apps</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Andere Apps: Befehl und Argument.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>KI-App verbinden</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Lassen Sie Snipvale installiert und gestartet. Der Befehl lautet „%1 --mcp“. Die KI-App startet ihn selbst.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Erlaubte KI-Apps</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Noch keine KI-App erlaubt.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Eine entfernte App fragt bei der nächsten Verbindung erneut (wenn „Nachfragen“ eingeschaltet ist).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Noch nichts. Anfragen von KI-Apps erscheinen hier.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>Akzentfarbe des Systems verwenden</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>Der Eintrag wird nicht in den Verlauf aufgenommen. Er bleibt in der Zwischenablage, Einfügen funktioniert also weiterhin.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Ersetzt den Text, bevor er gespeichert wird, und legt den neuen Text in die Zwischenablage. Nur Texteinträge werden geändert.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Heftet den Eintrag an diese Pinnwand. Gibt es die Pinnwand noch nicht, wird sie angelegt.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Ändert, wie der Eintrag in der Bibliothek eingeordnet wird. Texteinträge können einen anderen Texttyp erhalten; Bilder und Dateien können als Bildschirmfoto markiert werden.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>Der Eintrag bleibt verborgen, bis Sie ihn aufdecken, und ist von der Desktop-Suche und vom KI-Zugriff ausgenommen.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Wird nach Ablauf der Zeit auf diesem Gerät gelöscht (das Löschen wird mit Ihren anderen Geräten synchronisiert). Angeheftete Einträge bleiben erhalten. Funktioniert, solange Snipvale läuft.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>Der Text (oder das Bild) des Eintrags wird dem Kurzbefehl als Eingabe übergeben. Vertrauliche Einträge werden nie gesendet.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Name der Pinnwand</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Name des Kurzbefehls</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Test ausführen</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Testeintrag von Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Gesendet. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft …</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Geben Sie die Syncthing-ID Ihres anderen Computers ein. Sie finden sie dort auf der Seite „Synchronisation &amp; Sicherung“ oder in Syncthing unter Aktionen › ID anzeigen. Fügen Sie dort auch die ID dieses Computers hinzu.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Das ist keine Syncthing-Geräte-ID. Sie besteht aus acht Gruppen zu je sieben Buchstaben und Ziffern.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Über Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale beenden</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Zwischenablage-Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Warteschlange ein/aus</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale jetzt sperren</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf leeren …</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale-Website</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Zwischenablage-Verlauf leeren?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Angeheftete Einträge bleiben erhalten. Die Einträge werden damit auch von Ihren anderen Geräten entfernt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Aus der Desktop-Suche kopiert</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Akzentfarbe</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Die Sicherungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Ihr Verlauf konnte nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Diese Datei ist keine Snipvale-Sicherung.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Diese Sicherung enthält ein Element über 1 GB, mehr als Snipvale importieren kann.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Importiert: %1 (%2 schon vorhanden) und %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln weiteres Element</numerusform>
            <numerusform>%Ln weitere Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>Der Import wurde abgebrochen: %1 Zuvor wurden %2 und %3 importiert.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Ihr Verlauf konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>Die bereits im Verlauf vorhandenen Einträge konnten nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>Die bereits vorhandenen Pinnwände, Textbausteine und Umwandlungen konnten nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>Die Sicherungsdatei hat sich nach dem Lesen geändert.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON-Dateien</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Sicherung exportieren</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Sicherung importieren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Bilder einschließen</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Sicherung exportieren …</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Sicherung importieren …</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Eine einzige JSON-Datei mit Ihren Einträgen, Pinnwänden, Textbausteinen und eigenen Umwandlungen. Beim Importieren wird die Datei mit Ihrem Verlauf zusammengeführt, nichts wird doppelt angelegt oder überschrieben. Sicherungen sind nicht verschlüsselt; behandeln Sie die Datei wie Ihren Zwischenablage-Verlauf.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Sicherung wird vorbereitet …</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Sicherung gespeichert.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert …</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>Pinnwand „%1“ löschen?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>Ihre Einträge bleiben erhalten, sind aber auf allen Ihren Geräten nicht mehr angeheftet.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Pinnwand löschen</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Pinnwände</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Legen Sie in der Bibliothek eine Pinnwand an, dann erscheint sie hier.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Drücken Sie das Tastenkürzel einer Pinnwand an beliebiger Stelle, um das Verlaufsfenster mit dieser Pinnwand zu öffnen.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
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
        <translation>Überwachung ist angehalten</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Letzte Erfassung: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Letzte Erfassung: Warten auf die erste Kopie</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>Erfassung %1 neu gestartet. Eine Kopie aus dieser Zeit fehlt womöglich.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Komfortabel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>Sanftes Leuchten</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Klassische Kopfzeile</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>%Ln Eintrag aus „%1“ löschen?</numerusform>
            <numerusform>%Ln Einträge aus „%1“ löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>In „%1“ gibt es nichts zu löschen</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>Die Einträge von „%1“ konnten nicht gelesen werden. Es wurde nichts gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>%Ln Eintrag löschen</numerusform>
            <numerusform>%Ln Einträge löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Angeheftete Einträge in dieser Ansicht werden ebenfalls gelöscht. Sie werden damit auch von Ihren anderen Geräten entfernt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Angeheftete Einträge bleiben erhalten. Sie werden damit auch von Ihren anderen Geräten entfernt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Als reiner Text kopiert</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Nicht mehr angeheftet</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Diese Umwandlung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Eintrag gelöscht</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Kopiert. Drücken Sie Strg+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Kopiert. Drücken Sie Strg+V. Erlauben Sie in den Einstellungen das automatische Einfügen, um sich das zu sparen.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Angeheftet an %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 wird jetzt ignoriert. Rückgängig machen unter Einstellungen › Datenschutz.</translation>
    </message>
</context>
<context>
    <name>ClipCard</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Umwandeln …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Als reinen Text kopieren</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Text aus Bild kopieren</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Bildtext kopiert</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Umwandeln und kopieren</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>In Pinnwand verschieben</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>An Pinnwand anheften</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Kein Bildschirmfoto</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Als Bildschirmfoto markieren</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Einträge aus %1 nie speichern</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Alle Umwandlungen …</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Legen Sie zuerst eine Pinnwand an</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>Das Bild ist nicht mehr verfügbar.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln-mal</numerusform>
            <numerusform>%Ln-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Kopiert auf</translation>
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
        <translation>Neuesten Eintrag abrufen</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Einträge durchsuchen</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Einträge nach %1 durchsuchen</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Anzahl der Einträge</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Eintrag kopieren</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Den zu %1 passenden Eintrag kopieren</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Text zu Snipvale hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>%1 zu Snipvale hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale kann gerade keine Einträge kopieren.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Bild %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Der KI-Zugriff ist in Snipvale ausgeschaltet (Einstellungen &gt; KI-Zugriff).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale ist gesperrt. Entsperren Sie es in Snipvale mit Ihrem Passwort und fragen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Zu viele Anfragen. Warten Sie eine Minute und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Es gibt noch keinen Eintrag, der weitergegeben werden darf.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Kein weitergebbarer Eintrag mit dieser ID.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln Eintrag für „%1“</numerusform>
            <numerusform>%Ln Einträge für „%1“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln Eintrag aufgelistet</numerusform>
            <numerusform>%Ln Einträge aufgelistet</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>1 Eintrag geöffnet</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Neuesten Eintrag geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Übersicht (%Ln Eintrag)</numerusform>
            <numerusform>Übersicht (%Ln Einträge)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Zwischenablage-Verlauf</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Vertraulich: zum Anzeigen entsperren</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Vertraulich: verborgen</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Vertraulich: verborgen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>%Ln Eintrag konnte nicht gelöscht werden. Er ist noch im Verlauf.</numerusform>
            <numerusform>%Ln Einträge konnten nicht gelöscht werden. Sie sind noch im Verlauf.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Nicht gespeichert: Dateien über %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>z. B. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>z. B. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>z. B. Rechnung</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>z. B. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Groß- und Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Das ist kein gültiges Muster.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Nur Links haben eine Domain, andere Einträge passen also nie.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Bilder werden kurz nach dem Kopieren gelesen, daher wird dieser Teil erst dann geprüft (Aktionen, die einen bereits gespeicherten Eintrag brauchen).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Typen auswählen …</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Apps auswählen …</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Apps erscheinen hier, sobald Sie etwas aus ihnen kopiert haben</translation>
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
        <translation>„%1“ erlauben, Ihren Zwischenablage-Verlauf zu lesen?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale konnte nicht prüfen, welche App diese Verbindung gestartet hat.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Gestartet von: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Die App kann Text, Typ, Quell-App und Zeitpunkt der Einträge lesen, aber nichts ändern. Vertrauliche Einträge (Passwörter, Schlüssel, Karten) werden nie weitergegeben, Bilder und Dateien werden nicht gesendet. Sie können den Zugriff später unter Einstellungen &gt; KI-Zugriff wieder entziehen.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Zu viele Argumente.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>„%1“ muss ein Text sein.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>„%1“ muss eine ganze Zahl sein.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>Einträge eines bestimmten Tages oder Zeitraums anzeigen</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Einträge anzeigen von</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Wählen Sie zweimal denselben Tag, um nur diesen Tag zu sehen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Datumsfilter entfernen</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Einträge vom %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Einträge vom %1 – %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Neuer Textbaustein</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Meine Umwandlung</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Teilen-Menü</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Universelle Zwischenablage</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Tracking aus Links entfernen</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Bildschirmfotos nach einem Tag löschen</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Geheimnisse nach 5 Minuten löschen</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Kopien aus einer App nicht speichern</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Sehr langen Text nicht speichern</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Code in einer Pinnwand sammeln</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Links einer Website in eine Pinnwand</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Links an einen Webhook senden</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (Kopie)</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale konnte seine Einstellungsdatei %1 nicht lesen (%2). Sie bleibt unverändert; Änderungen, die Sie jetzt vornehmen, gelten nur, bis Snipvale beendet wird.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Löschen nach</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Er wird damit auch von Ihren anderen Geräten entfernt.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Vor dem Löschen eines Eintrags nachfragen</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Vor dem Löschen mehrerer Einträge nachfragen</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Ist eine Nachfrage aus, löscht Snipvale sofort und unwiderruflich. Beim Löschen wird der Eintrag auch von Ihren anderen Geräten entfernt. „Mehrere“ gilt für eine Auswahl, „Alle löschen“ in einer Gruppe und „Verlauf leeren“. Diese Einstellung gilt je Gerät.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>App auswählen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Kopien aus diesen Apps nie aufzeichnen</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Vom Datenträger auswählen …</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Laufende App hinzufügen …</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Passwortmanager stehen standardmäßig in der Liste. Inhalte, die sie als verborgen kennzeichnen, werden ohnehin übersprungen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing läuft nicht.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing hat bereits einen Ordner „%1“ unter %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Das ist keine Syncthing-Geräte-ID.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Richten Sie zuerst den Sync-Ordner ein.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Das ist die eigene ID dieses Computers.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Aktualisierungsserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Für diese Snipvale-Installation sind keine Aktualisierungen eingerichtet.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>Die Adresse des Aktualisierungs-Feeds ist keine sichere (https-)Adresse.</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>Der Aktualisierungs-Feed wurde an eine unsichere Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>Der Aktualisierungs-Feed ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>Der Aktualisierungsserver antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>Der Aktualisierungs-Feed konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Der Aktualisierungs-Feed konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>Der Aktualisierungs-Feed nennt eine Download-Seite, die keine sichere (https-)Adresse ist.</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Vertraulicher Eintrag (verborgen)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale ist gesperrt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Bild %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Benachrichtigungen sind eingeschaltet. Ein solches Banner erscheint, wenn etwas kopiert oder eingefügt wird.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 und %Ln weitere</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Benachrichtigungen und Klänge</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Benachrichtigung anzeigen, wenn etwas kopiert wird</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Benachrichtigung anzeigen, wenn ein Eintrag eingefügt wird</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Benachrichtigungen für Snipvale sind in den Einstellungen Ihrer Arbeitsumgebung ausgeschaltet</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Einstellungen öffnen …</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Testbenachrichtigung senden</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Klang abspielen, wenn etwas kopiert wird</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Klang beim Kopieren</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Klang abspielen, wenn ein Eintrag eingefügt wird</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Klang beim Einfügen</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Banner zeigen eine kurze Vorschau des Eintrags. Vertrauliche Einträge werden nie gezeigt, und ein gesperrtes Snipvale meldet nur, dass es gesperrt ist. Die Klänge stammen aus dem Klangschema Ihrer Arbeitsumgebung. Diese Einstellung gilt je Computer.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Diesen Klang abspielen</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 weitere</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 weitere</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Mit Serifen</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Arabisch (System)</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Arabischer und Urdu-Text</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Hindi-Text</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Einmal kopieren, überall einfügen.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>So sieht das Kleingedruckte aus.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Schriftvorschau</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>Die Auswahl für Arabisch und Hindi ändert nur diese Schriftsysteme, lateinische Schrift behält die Hauptschrift. „Automatisch“ zeigt Urdu in einem klaren Naskh-Stil statt im verzierten Nastaliq. Diese Einstellungen gelten je Gerät.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Zwischenablage-Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Weitere Tastenkürzel …</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Klicken Sie auf ein Tastenkürzel und drücken Sie dann die gewünschten Tasten. Esc bricht ab, Rücktaste löscht es, Eingabetaste setzt es zurück.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Snipvale bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>Das Symbol im Systemabschnitt ist aus. Snipvale wird über Ihre Tastenkürzel bedient.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale konnte den Start bei der Anmeldung nicht ändern.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Überwachung der Zwischenablage</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Letzte Erfassung</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Selbstreparaturen</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Letzter Neustart</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Ein Wächter startet die Überwachung neu, falls sie einmal hängen bleibt. Ruhezustand und Aufwachen zählen nicht: Nach dem Aufwachen liest Snipvale die Zwischenablage einmal und macht weiter. Nur ein echtes Hängen zählt als Selbstreparatur.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Aktiv, jede Kopie wird erfasst</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Nach App</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Nach Typ</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf leeren …</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Höchstens behalten</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Löschen nach</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Verwendeten Eintrag nach oben verschieben</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Bilder speichern</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Kopierte Dateien speichern</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Text in Bildern erkennen (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Titel, Symbole und Vorschauen für Links abrufen</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Gesamten Verlauf leeren?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Die Einträge werden damit auch von Ihren anderen Geräten entfernt.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Leeren (Angeheftete behalten)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Alles leeren</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Herunter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
        <translation>Strg oder Alt hinzunehmen (oder Umschalt+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Tastenkürzel drücken …</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln QR-Code im Bild</numerusform>
            <numerusform>%Ln QR-Codes im Bild</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR-Code kopiert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Im Bild gefundener Text</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Bildtext kopiert</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale ist gesperrt. Entsperren Sie es zuerst.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Für „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>„%1“ muss ein Text sein.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>„%1“ muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>„%1“ muss zwischen %2 und %3 liegen.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Nicht angeheftet</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Legen Sie zuerst in der Seitenleiste eine Pinnwand an</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Skriptfehler</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Ihr Skript hat nichts zurückgegeben. Beenden Sie es mit `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript-Engine nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Starten Sie Snipvale neu, um die Änderung zu übernehmen.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale verwendet die Sprache Ihres Computers, sofern Sie hier keine andere wählen.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>%Ln Eintrag aus Ihrem früheren Verlauf importiert</numerusform>
            <numerusform>%Ln Einträge aus Ihrem früheren Verlauf importiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>Die Suche dauerte länger als %Ln Sekunde und wurde abgebrochen. Möglicherweise passen weitere Einträge.</numerusform>
            <numerusform>Die Suche dauerte länger als %Ln Sekunden und wurde abgebrochen. Möglicherweise passen weitere Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Suchen, oder versuchen Sie kind:link oder app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Noch nichts hier</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Kein Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pinnwand</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln Eintrag</numerusform>
            <numerusform>%1 — %Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise oder versuchen Sie eine neue Suche.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Kopieren Sie etwas, dann erscheint es hier, auf jedem Gerät.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Keine Einträge in dieser Ansicht.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>%Ln Eintrag wird gelöscht …</numerusform>
            <numerusform>%Ln Einträge werden gelöscht …</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Er wird damit auch von Ihren anderen Geräten entfernt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Eintrag gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln Eintrag ausgewählt</numerusform>
            <numerusform>%Ln Einträge ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Nichts zu kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln Eintrag als einer kopiert</numerusform>
            <numerusform>%Ln Einträge als einer kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln Eintrag zusammengeführt</numerusform>
            <numerusform>%Ln Einträge zusammengeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>%Ln Eintrag löschen?</numerusform>
            <numerusform>%Ln Einträge löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Sie werden damit auch von Ihren anderen Geräten entfernt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Einträge pro Seite</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Alle in „%1“ löschen …</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Alle zusammen kopieren</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Zu einem Eintrag zusammenführen</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Leerzeile</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Nacheinander einfügen (Warteschlange)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln ausgewählt</numerusform>
            <numerusform>%Ln ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln löschen</numerusform>
            <numerusform>%Ln löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Alle auswählen (%Ln)</numerusform>
            <numerusform>Alle auswählen (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tabulator</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pinnwand</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Pinnwände</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Neue Pinnwand</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Verlauf leeren (Angeheftete behalten) …</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Alles löschen, auch Angeheftete …</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Heutige Einträge löschen …</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Alle lösen</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Alle angehefteten Einträge löschen …</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Alle Einträge dieser Pinnwand löschen …</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Pinnwand löschen …</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Pinnwand löschen</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Alle %1 löschen …</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Alle Bildschirmfotos löschen …</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Einträge aus %1 nie speichern</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Alle Einträge aus %1 löschen …</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Alle vertraulichen Einträge löschen …</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Bibliotheksansicht</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Kartenstil</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Einträge pro Seite</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Es wird immer nur eine Seite mit Einträgen geladen, daher bleibt auch ein riesiger Verlauf flott. Die Suche durchsucht den ganzen Verlauf im Hintergrund. Diese Einstellungen gelten je Gerät.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale ist gesperrt</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>Zwischenablage-Verlauf ist gesperrt</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Verwenden Sie %1, um fortzufahren.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>Ihr Passwort</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Jedes Mal (wenn geschlossen oder im Hintergrund)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Nach 1 Minute</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Nach 5 Minuten</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Nach 15 Minuten</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Nach 1 Stunde</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Nach 4 Stunden</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Nach 1 Tag</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>Ihr Passwort</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale entsperren</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Zwischenablage-Verlauf entsperren</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Diesen vertraulichen Eintrag anzeigen</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Sperreinstellungen von Snipvale ändern</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Legen Sie auf diesem Gerät ein Passwort oder einen Code fest, um die Sperre zu nutzen.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale sperren</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Zwischenablage-Verlauf sperren</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Bei vertraulichen Einträgen erneut fragen</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut fragen</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Verwendet %1. „Snipvale sperren“ gilt für alles; „Zwischenablage-Verlauf sperren“ gilt für die Bibliothek und das Verlaufsfenster; „Bei vertraulichen Einträgen erneut fragen“ fügt eine eigene Prüfung hinzu, jedes Mal wenn ein Geheimnis angezeigt, kopiert oder eingefügt wird, auch wenn Snipvale entsperrt ist. Nach dem Entsperren bleibt Snipvale für die gewählte Zeit offen. Solange der Verlauf gesperrt ist, bleibt er auch aus der Desktop-Suche, dem Menü im Systemabschnitt und den Tastenkürzeln heraus. Diese Einstellung gilt je Gerät.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>Ihr Passwort</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Alles in meinem Verlauf</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Letzte 24 Stunden</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Letzter %Ln Tag</numerusform>
            <numerusform>Letzte %Ln Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale wurde während der Ausführung aktualisiert. Der KI-Zugriff nimmt Verbindungen der aktualisierten App an; starten Sie Snipvale neu, um die Aktualisierung abzuschließen.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>Der Ordner „%1“ gehört nicht Snipvale, daher verwendet der KI-Zugriff ihn nicht.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Der Socket für den KI-Zugriff konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Der Socket für den KI-Zugriff konnte nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Am Socket für den KI-Zugriff kann nicht gelauscht werden.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Vorschauen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Vorschauen von Bilddateien und Bildschirmfotos speichern</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Gespeicherte Vorschauen entfernen …</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale belegt</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Höchstwert seit dem Start</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Speichergrenze für Vorschauen</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>Die Grenze beschränkt den Arbeitsspeicher, den Bilder und Vorschauen von Einträgen auf diesem Gerät belegen dürfen (halb für Miniaturbilder der Einträge, halb für Bilder von Dateien). Ist sie erreicht, werden die ältesten Bilder verworfen und bei Bedarf neu geladen. Bei „Keine Grenze“ entscheidet das System. Diese Einstellung gilt je Gerät.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Von einer kopierten Datei wird nur ihr Speicherort gespeichert, andere Computer können sie also nicht öffnen. Zu Bilddateien wird eine kleine Vorschau (etwa 100 KB) gespeichert, damit Ihre anderen Computer das Bild trotzdem zeigen können. Vorschauen werden über den Syncthing-Ordner synchronisiert und belegen auf jedem Computer etwas Platz.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Grenzen der Erfassung</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Dateien überspringen, größer als</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Bilder überspringen, größer als</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Beim Kopieren von Dateien im Dateimanager wird nur ihr Speicherort aufgezeichnet, eine große Datei kostet also keinen Platz; was über der Grenze liegt, wird aber übersprungen und nicht in den Verlauf aufgenommen (alle Dateien einer Kopie zählen zusammen; Ordner werden aufsummiert). Bilder werden vollständig gespeichert und synchronisiert, eine niedrigere Bildgrenze hält also Verlauf und Sync-Ordner kleiner. Wählen Sie „Keine Grenze“, um alles zu behalten. Übersprungene Kopien lassen sich trotzdem normal einfügen.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Einträge im Verlauf</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Von Einträgen belegter Platz</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Gespeicherte Dateivorschauen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Einträge, Bilder und Vorschauen liegen in der Datenbank von Snipvale auf diesem Gerät und, bei eingeschalteter Synchronisation, im Syncthing-Ordner auf jedem Ihrer Computer.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Vorschauspeicher freigegeben</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Vorschauspeicher jetzt freigeben</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>Gespeicherte Vorschauen von Bilddateien entfernen?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Die Einträge bleiben. Ihre anderen Computer zeigen nur den Dateinamen, bis wieder Vorschauen gespeichert werden.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Vorschauen entfernen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>Die Synchronisation ist auf diesem Gerät ausgeschaltet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Die Speicherdatei %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>Die Speicherdatei %1 kann nicht gelesen und geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Es gibt keinen privaten Ordner für einen temporären Speicher.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>In %1 konnte kein temporärer Speicher angelegt werden: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>Der Speicher %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Der Speicher %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>Der Speicher %1 ist beschädigt oder kein Snipvale-Speicher: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>Der Speicher %1 wurde von einer neueren Snipvale-Version geschrieben.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>Die Datei %1 ist kein Snipvale-Speicher.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Der Speicher %1 konnte nicht vorbereitet werden: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Willkommen bei Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Alles, was Sie kopieren, sofort durchsuchbar, auf jedem Gerät.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Kein Tastenkürzel festgelegt</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Tastenkürzel ändern …</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Ihren Verlauf aus jeder App öffnen</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Drücken Sie dieses Tastenkürzel an beliebiger Stelle, und Ihr Zwischenablage-Verlauf gleitet herein. Wählen Sie einen Eintrag, drücken Sie die Eingabetaste, und er wird für Sie eingefügt.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Ein Tal im Systemabschnitt Ihrer Kontrollleiste: Ein Klick darauf öffnet Bibliothek, Einstellungen und mehr.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Ohne Symbol im Systemabschnitt öffnet sich Snipvale nur über Ihr Tastenkürzel. Um die Bibliothek aufzurufen, starten Sie Snipvale erneut aus dem Anwendungsmenü.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Wo soll Snipvale wohnen?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale läuft unauffällig im Hintergrund. Wählen Sie, wie Sie es finden möchten. Sie können das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Automatisches Einfügen erlauben …</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>Erlauben Sie Snipvale in den Einstellungen Ihrer Arbeitsumgebung, Tastendrücke an andere Apps zu senden. Diese Seite aktualisiert sich von selbst. Sie können das auch überspringen und später erlauben.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Snipvale für Sie einfügen lassen</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Damit Snipvale nach Ihrer Auswahl für Sie Strg+V drückt, braucht Ihre Arbeitsumgebung Ihre Zustimmung. Snipvale nutzt diese Berechtigung nur für diesen einen Tastendruck.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>Ihr Tastenkürzel</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Automatisches Einfügen ist erlaubt</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Berechtigung für Barrierefreiheit nötig</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Wählen Sie einen Eintrag, und er landet in der App, die Sie gerade verwendet haben.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Ohne sie wird ein gewählter Eintrag kopiert, und Sie drücken selbst Strg+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale verwenden</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Weitere praktische Tastenkürzel: Strg+1–Strg+9 fügen einen Eintrag ein, %1 startet die Warteschlange und %2 öffnet die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>Weiterscrollen (mehr laden)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Nummerierte Seiten</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Vorige Filter</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Weitere Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Neue Pinnwand</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>Überwachung der Zwischenablage ist angehalten</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>Überwachung der Zwischenablage ist aktiv</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Einträge anordnen</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Überwachung fortsetzen</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Überwachung anhalten</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Warteschlange ausschalten</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Warteschlange einschalten</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Bibliothek öffnen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Tastenkürzel …</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale beenden</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Warteschlange %Ln</numerusform>
            <numerusform>Warteschlange %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Keine Einträge passen zu „%1“</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Versuchen Sie kind:link, app:browser, is:pinned, &quot;genauer Wortlaut&quot; oder /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>Keine Einträge in dieser Ansicht</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Wechseln Sie mit Tab den Filter oder wählen Sie „Alle“.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Noch nichts hier</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Kopieren Sie etwas, dann erscheint es sofort hier.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Leertaste oder Esc zum Schließen</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Er wird damit auch von Ihren anderen Geräten entfernt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Einträge durchsuchen</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Suchen, z. B. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Wo das Verlaufsfenster erscheint</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Auf dem Bildschirm mit dem Mauszeiger öffnen</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Schließen, wenn ich woanders klicke</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Einträge anordnen</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Nach der Auswahl eines Eintrags automatisch einfügen</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Standardmäßig als reinen Text einfügen (Umschalt kehrt es um)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Fensterklassen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Terminals fügen mit Strg+Umschalt+V ein, was Snipvale bei den gängigen drückt. Nennen Sie hier weitere Terminals mit ihrer Fensterklasse (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Weitere Terminals</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Erlauben …</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Ohne die Berechtigung kopiert Snipvale den Eintrag trotzdem. Sie drücken dann selbst Strg+V.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Automatisches Einfügen ist erlaubt</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>Automatisches Einfügen braucht die Berechtigung für Barrierefreiheit</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Warteschlange an: Einträge kopieren, dann der Reihe nach einfügen</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Warteschlange aus</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>das Tastenkürzel „Nächsten einfügen“</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>Warteschlange ist leer</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>In der Warteschlange: %Ln</numerusform>
            <numerusform>In der Warteschlange: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Warteschlange geladen (%Ln). Drücken Sie %1, um jeden Eintrag einzufügen.</numerusform>
            <numerusform>Warteschlange geladen (%Ln). Drücken Sie %1, um jeden Eintrag einzufügen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Pinnwand bearbeiten</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Neue Pinnwand</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>z. B. E-Mail-Antworten</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Name der Pinnwand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Passwörter aus Passwortmanagern ignorieren</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Geheimnisse erkennen (Schlüssel, Tokens, Karten)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Vertrauliche Einträge bis zum Aufdecken verbergen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Nach 1 Minute</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Nach 5 Minuten</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Nach 1 Stunde</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Nach 1 Tag</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Vertrauliche Einträge automatisch löschen</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Tracking aus kopierten Links entfernen</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale erkennt private Schlüssel, API-Tokens, JWTs und Kreditkartennummern. Das Entfernen von Tracking streicht utm_*, fbclid, gclid und ähnliche Parameter, sobald Sie einen Link kopieren. Vertrauliche Einträge werden wie andere Einträge zwischen Ihren Computern synchronisiert: unterwegs von Syncthing verschlüsselt und auf jedem Computer als private Dateien gespeichert, die nur Sie lesen können. Sie können die Synchronisation auf der Seite „Synchronisation &amp; Sicherung“ ausschalten.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>Ein Feed darf keinen Dokumenttyp und keine Entitäten deklarieren.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>Es ist kein RSS-Feed.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>SCHNELLE UMWANDLUNGEN</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Mehr …</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>vor %Ln s</numerusform>
            <numerusform>vor %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>vor %Ln min</numerusform>
            <numerusform>vor %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>vor %Ln h</numerusform>
            <numerusform>vor %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>vor %Ln d</numerusform>
            <numerusform>vor %Ln d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing läuft nicht.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Die Antwort von Syncthing konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing hat den API-Schlüssel aus seiner Konfiguration nicht angenommen.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing antwortete mit einem Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Das Zertifikat von Syncthing ist nicht das aus seinem Konfigurationsordner, daher hat Snipvale ihm den Schlüssel nicht gesendet.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale konnte nicht mit Syncthing kommunizieren: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing ist installiert, lief aber noch nie.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing hat bereits einen Ordner „%1“ unter %2. Snipvale synchronisiert über %3: Entfernen oder verschieben Sie diesen Ordner in Syncthing und richten Sie die Synchronisation dann erneut ein.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>Der Sync-Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Das ist keine Syncthing-Geräte-ID.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Das ist die eigene ID dieses Computers. Geben Sie die ID des anderen Computers ein.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Richten Sie zuerst den Sync-Ordner ein.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Diesen Eintrag nicht speichern</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Text ändern (umwandeln)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Zu einer Pinnwand hinzufügen</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Typ des Eintrags festlegen</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Als vertraulich markieren (verbergen)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Nach einer Weile löschen</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Kurzbefehl mit dem Eintrag ausführen</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Webhook mit dem Eintrag aufrufen</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Fügen Sie mindestens eine Aktion hinzu.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Zu einer Pinnwand hinzufügen: Geben Sie den Namen der Pinnwand ein.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Löschen nach: Wählen Sie mindestens 1 Minute.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Kurzbefehl ausführen: Wählen Sie den Kurzbefehl.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>Das Muster „%1“ ist kein gültiger regulärer Ausdruck.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>jeder Eintrag</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>nicht speichern</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>zur Pinnwand „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>als vertraulich markieren</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>Kurzbefehl „%1“ ausführen</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>noch keine Aktionen</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: Wählen Sie mindestens einen Wert.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: Geben Sie einen Wert ein.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: Geben Sie eine Zahl ein.</translation>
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
        <translation>%1 %2 „%3“</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>Text ändern: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>Typ festlegen: %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>löschen nach %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>Webhook aufrufen: %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Wenn %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Wenn ein kopierter Eintrag passt</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Wählen Sie, ob alle oder mindestens eine der Bedingungen zutreffen müssen, und fügen Sie Gruppen hinzu, um sie zu kombinieren, zum Beispiel: Typ ist Link UND (Quell-App ist der Browser ODER Domain liegt unter github.com). Ohne Bedingungen gilt die Regel für jeden Eintrag.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Aktionen laufen in dieser Reihenfolge. „Nicht speichern“ und „Text ändern“ geschehen, bevor der Eintrag gespeichert wird, die anderen direkt danach. Vertrauliche Einträge werden nie an einen Webhook oder Kurzbefehl gesendet.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Wenn diese Regel zutrifft, die Regeln darunter überspringen</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Diese Regel ist aktiv</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>Zu beheben</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Text im Bild (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Quell-App</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Domain des Links</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Textlänge (Zeichen)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Bildbreite (Pixel)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Bildhöhe (Pixel)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Größe (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Dateiendung</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Programmiersprache</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Sieht nach einem Geheimnis aus</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Zutreffen</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Alle diese treffen zu (UND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Mindestens eine trifft zu (ODER)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Zeitgesteuertes Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Einen Eintrag planmäßig gelöscht.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>enthält nicht</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ist nicht</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>endet auf</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>passt zum Muster (Regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>ist eines von</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>ist keines von</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>ist oder liegt unter</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>ist nicht und liegt nicht unter</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>ist mehr als</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>ist weniger als</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ist mindestens</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>ist höchstens</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>ist ja</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>ist nein</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>ist nicht leer</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Nicht gespeichert.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Übersprungen: Nur Text kann geändert werden.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Text geändert.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Übersprungen: kein Name der Pinnwand.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Zu „%1“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Übersprungen: unbekannter Typ.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Übersprungen: Nur Bilder und Dateien können Bildschirmfotos sein.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Als Bildschirmfoto markiert.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Übersprungen: Nur Texteinträge können den Typ wechseln.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Übersprungen: Ein Texteintrag kann kein Bild und keine Datei werden.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Typ auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Als vertraulich markiert.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Wird in %1 gelöscht.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Übersprungen: Vertrauliche Einträge werden nie versendet.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Eintrag gelöscht (der Text im Bild traf zu).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Beispieleintrag einfügen oder eingeben (Text oder Link)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Beispieleintrag</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>So tun, als wäre er aus dieser App kopiert (optional)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Quell-App</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Beim Testen wird nichts geändert oder gesendet.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Diese Regel trifft zu.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Diese Regel trifft nicht zu.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Erkannt als: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Erkannt als: %1, sieht nach einem Geheimnis aus</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Eine Regel besagt: Wenn ein kopierter Eintrag diese Bedingungen erfüllt, geschieht Folgendes. Regeln laufen in dem Moment, in dem etwas kopiert wird, von oben nach unten, bevor es im Verlauf landet. Zum Beispiel: Text mit einem Passwortwort nie speichern, Tracking aus Links entfernen, Bildschirmfotos nach einem Tag löschen oder Links an einen Webhook senden.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Noch keine Regeln. Beginnen Sie mit einem Beispiel oder erstellen Sie eine eigene.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Leere Regel</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Regeln werden in dieser Reihenfolge geprüft. Ändern Sie sie mit „Nach oben“ und „Nach unten“ im Menü einer Regel oder durch Ziehen.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Noch nichts gelaufen. Was Ihre Regeln tun (und jedes Problem), erscheint hier.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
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
        <translation>Der Text aus der Zwischenablage steht in der Variablen `input`. Geben Sie den neuen Text mit `return` zurück. Läuft überall, wo Snipvale läuft.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>Der Text aus der Zwischenablage kommt als erstes Argument von `on run argv` an. Geben Sie den neuen Text zurück.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>Der Text aus der Zwischenablage kommt über stdin an. Geben Sie den neuen Text auf stdout aus. Läuft nur, wo der Interpreter installiert ist.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>Das Skript wurde nicht ausgeführt: Es gibt keinen privaten temporären Ordner dafür.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>Das Skript wurde nicht ausgeführt: Sein Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>Das Skript wurde nicht ausgeführt: Sein Ordner %1 ist kein privater Ordner von Ihnen.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>Das Skript hat zu viel ausgegeben und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>Das Skript hat zu viel Speicher belegt und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>Das Skript hat einen Hintergrundprozess hinterlassen, daher konnte sein Ergebnis nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Unerwartete Sprache</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Das Skript konnte nicht nach %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>Skript wurde mit Code %1 beendet</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>Das Skript dauerte länger als %Ln Sekunde und wurde abgebrochen.</numerusform>
            <numerusform>Das Skript dauerte länger als %Ln Sekunden und wurde abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Diese Umwandlung gibt es nicht mehr</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Nicht ausgeführt. Die Umwandlung wurde auf diesem Computer nicht freigegeben.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Übersprungen: Dieses Skript lief schon einmal zu lange. Bearbeiten Sie es, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>„%1“ ausführen?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Diese %1-Umwandlung wurde nicht auf diesem Computer erstellt oder freigegeben. Sie stammt möglicherweise aus einer Sicherungsdatei. Sie läuft als Programm mit Ihren Berechtigungen; führen Sie sie also nur aus, wenn Sie den Code kennen:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Verlaufsfenster</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Verlauf &amp; Bibliothek</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Automatisierungsregeln</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Eigene Umwandlungen</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>KI-Zugriff</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Synchronisation &amp; Sicherung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Öffnen Sie das Verlaufsfenster von überall mit Ihrem Tastenkürzel. Klicken Sie in der Seitenleiste der Bibliothek mit der rechten Maustaste auf eine App, um sie nicht mehr aufzuzeichnen, und wählen Sie mehrere Einträge (Strg-Klick), um sie zusammenzuführen.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>Ihr Passwort</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Kurzbefehle sind auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Der Eintrag konnte nicht für den Kurzbefehl vorbereitet werden.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>„%1“ ausgeführt</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>Kurzbefehl beendet (Exit-Code %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Zwischenablage-Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Warteschlange ein/aus</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Nächsten aus der Warteschlange einfügen</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Ohne Symbol betreiben</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Ist das Symbol im Systemabschnitt aus, erreichen Sie über das Verlaufskürzel, diese beiden und das Menü ••• im Verlaufsfenster alles.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Im Verlaufsfenster</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Suchtricks</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Zwischen Einträgen wechseln</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Ausgewählten Eintrag einfügen</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Als reinen Text einfügen (oder formatiert, wenn reiner Text Standard ist)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Nummerierten Eintrag sofort einfügen</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Vorschau des ausgewählten Eintrags</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Nächster/vorheriger Typfilter</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Zur Suche springen</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Anheften oder lösen</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Vollständige Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Suche leeren, dann schließen</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Nur Links (auch image, code, color, email, file …)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Nur Einträge aus einer passenden App</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Angeheftete oder vertrauliche Einträge</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Bilder mit lesbarem Text</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Textbaustein bearbeiten</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Neuer Textbaustein</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>z. B. Nachbereitung des Meetings</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Eingabe abfragen: {{name}} oder {{name:default}}.  Automatisch: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 Feld</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln Feld</numerusform>
            <numerusform>%Ln Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>„%1“ kopiert</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Noch keine Textbausteine</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Textbausteine sind wiederverwendbare Texte wie E-Mail-Antworten, Adressen oder Code. Fügen Sie Platzhalter wie {{name}} ein, dann fragt Snipvale bei jeder Verwendung danach.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Neuer Textbaustein</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Textbaustein „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Textbaustein löschen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale konnte seinen Eintragsspeicher nicht öffnen, daher bleibt nichts, was Sie jetzt kopieren, nach dem Beenden von Snipvale erhalten.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Neuester Eintrag</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Einträge durchsuchen</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Eintrag kopieren</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Neuesten Eintrag abrufen aus %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Suche in %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Eintrag finden in %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Eintrag kopieren aus %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Text hinzufügen zu %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale-Eintrag</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Desktop-Suche</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Meine Einträge über die Desktop-Suche finden</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Öffnen Sie die Suche Ihrer Arbeitsumgebung und geben Sie ein Wort aus einem Eintrag ein. Ein gewähltes Ergebnis wird kopiert und ist bereit zum Einfügen. Bilder werden über ihren Text gefunden. Vertrauliche Einträge sind nie enthalten, und solange Snipvale gesperrt ist, wird nichts gefunden.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Suchindex neu aufgebaut</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Suchindex neu aufbauen</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Zwischenablage-Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Einträge sind gesperrt</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Entsperren über %1 …</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Überwachung angehalten</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Zwischenablage wird überwacht</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Überwachung fortsetzen</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Überwachung anhalten</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Warteschlange ausschalten (%Ln wartet)</numerusform>
            <numerusform>Warteschlange ausschalten (%Ln warten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Warteschlange einschalten</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Nächsten aus der Warteschlange einfügen</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale jetzt sperren</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Bibliothek öffnen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale beenden</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Zwischenablage-Verlauf entsperren</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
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
        <translation>%1 · Text erkannt</translation>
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
        <translation>Der Sync-Ordner %1 ist nicht mehr vorhanden. Wurde er entfernt oder ist sein Datenträger nicht eingehängt?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Der Speicher ist geschlossen.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Ein Bild konnte nicht in den Sync-Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Eine Datei von „%1“ im Sync-Ordner wurde von einer neueren Version von Snipvale geschrieben und übersprungen: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Eine Datei von „%1“ im Sync-Ordner stammt nicht von Snipvale und wurde übersprungen: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Eine Datei von „%1“ im Sync-Ordner ist beschädigt oder unvollständig und wurde übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>Der Sync-Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In den Sync-Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>Die Einstellungsdatei %1 gehört nicht zu Snipvale und wurde übersprungen.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>Die Einstellungsdatei %1 wurde von einer neueren Snipvale-Version geschrieben und übersprungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt oder unvollständig und wurde übersprungen.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Der Sync-Ordner wurde von einer neueren Snipvale-Version geschrieben.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Der Sync-Ordner ist kein Snipvale-Ordner.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In den Sync-Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>Die Sync-Kennung dieses Computers konnte nicht neben dem Speicher %1 abgelegt werden.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In den Sync-Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Der Sync-Ordner wurde von einer neueren Version von Snipvale geschrieben.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Der Sync-Ordner ist kein Snipvale-Ordner.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Der Speicher ist geschlossen.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>Die Änderungen aus dem Sync-Ordner konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>Die eigenen Dateien dieses Computers im Sync-Ordner ließen sich nicht zurücklesen.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>Warten auf die erste Synchronisation …</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktiv</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Entwicklung (Testversion)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Wird eingerichtet</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Änderungen werden heruntergeladen</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Änderungen werden hochgeladen</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Mit Syncthing verbunden</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Synchronisationsproblem</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing läuft</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing lehnt die Anfragen von Snipvale ab</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing ist auf diesem Computer nicht eingerichtet. Wie Sie es starten, steht unten.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing läuft nicht</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Syncthing konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (Code %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale konnte sich nicht selbst neu starten und läuft weiter. Beenden Sie Snipvale und öffnen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Synchronisationsstatus</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Letzte erfolgreiche Synchronisation</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Einträge auf diesem Gerät</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Snipvale neu starten, um die Synchronisation erneut zu versuchen</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>Die Einstellungen werden nicht synchronisiert: %1</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Einträge, Pinnwände, Textbausteine, eigene Umwandlungen und Ihre Einstellungen werden über den Syncthing-Ordner synchronisiert. Sieht ein Computer anders aus, prüfen Sie diesen Abschnitt auf beiden: Auf jedem muss Syncthing laufen, der Ordner mit dem anderen geteilt sein und eine Verbindung bestehen.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Ohne Synchronisation. Einträge bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Einträge werden nicht gespeichert: Der Speicher konnte nicht geöffnet werden, daher geht alles, was Sie jetzt kopieren, beim Beenden von Snipvale verloren.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Einträge werden nicht gespeichert: %1 Alles, was Sie jetzt kopieren, geht beim Beenden von Snipvale verloren.</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Diesen Computer synchronisieren</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Starten Sie Snipvale neu, um die Änderung zu übernehmen.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>Verlauf, Pinnwände, eigene Umwandlungen und Einstellungen werden über den Syncthing-Ordner synchronisiert, den Ihre Computer teilen. Kein Konto, kein Server von uns. Auch große Bilder werden synchronisiert, die erste Synchronisation kann daher eine Minute dauern.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale kann die Konfiguration von Syncthing nicht lesen (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Die Konfiguration von Syncthing ist nicht lesbar: Sie hat keinen brauchbaren Abschnitt für die Weboberfläche.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Die Weboberfläche von Syncthing ist ausgeschaltet, daher erreicht Snipvale sie nicht. Schalten Sie sie in der Konfiguration von Syncthing ein.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing hat noch keinen API-Schlüssel. Öffnen Sie einmal die Einstellungen von Syncthing, damit einer erzeugt wird, und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Die Konfiguration von Syncthing nennt keine Adresse, die Snipvale versteht (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Die Weboberfläche von Syncthing lauscht auf %1, nicht auf der Loopback-Adresse dieses Computers, daher sendet Snipvale ihr den Schlüssel nicht.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID dieses Computers</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Sync-Ordner einrichten</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Geteilt mit</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Gerät hinzufügen …</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing öffnen</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing hält den Sync-Ordner zwischen Ihren Computern abgeglichen, direkt und unterwegs verschlüsselt. Kein Konto, kein Server von uns: Snipvale schreibt seine Dateien in den Ordner, Syncthing erledigt den Rest.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale erreicht Syncthing von hier aus nicht.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing wird gesucht …</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Starten Sie es mit „systemctl --user enable --now syncthing.service“ (Debian) oder führen Sie „syncthing“ in einem Terminal aus. Bis dahin behält Snipvale alles auf diesem Computer; nichts geht verloren.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing ist nicht installiert.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale synchronisiert Ihre Computer über Syncthing. Installieren Sie es mit Ihrer Paketverwaltung (unter Debian: „sudo apt install syncthing“). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing läuft nicht.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Bis das behoben ist, behält Snipvale alles auf diesem Computer; nichts geht verloren.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing läuft.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Noch nicht eingerichtet. „Sync-Ordner einrichten“ legt hier einen Syncthing-Ordner „Snipvale“ an, den nur Sie lesen können; fügen Sie dann Ihren anderen Computer hinzu.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing führt seinen Ordner „Snipvale“ an einem anderen Ort, daher synchronisiert Snipvale nicht darüber. Der Ordner von Snipvale ist %1: Entfernen oder verschieben Sie den Ordner in Syncthing und richten Sie die Synchronisation dann erneut ein.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Noch kein anderer Computer. Fügen Sie dessen Syncthing-ID mit „Gerät hinzufügen …“ hinzu und auf dem anderen die ID dieses Computers.</translation>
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
        <translation>Kein numerischer Zeitstempel</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Kein Datum erkannt</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Keine Hex-Farbe</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Keine rgb()-Farbe</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Kein gültiger Base64-Text</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Ungültige Prozentkodierung</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Kein gültiges Hex</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>Hex ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Keine gültige JSON-Zeichenkette</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>Keine URLs gefunden</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Keine E-Mail-Adressen gefunden</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Keine Zahlen gefunden</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Zeichen: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Wörter: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Zeilen: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Bytes: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Kein gültiger Text</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Kein gültiges JSON</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trimmen</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Jede Zeile trimmen</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Leerzeichen zusammenfassen</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Leerzeilen entfernen</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Allen Leerraum entfernen</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Zu einer Zeile verbinden</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Zeilenenden vereinheitlichen</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabs → 4 Leerzeichen</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Jedes Wort Groß</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Satzanfang groß</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>gROSS/kLEIN tAUSCHEN</translation>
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
        <translation>URL-Slug</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Zeilen sortieren A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Zeilen sortieren Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Nach Länge sortieren</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Doppelte Zeilen entfernen</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Zeilenreihenfolge umkehren</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Text umkehren</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Zeilennummern hinzufügen</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Zeilennummern entfernen</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64-kodieren</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64-dekodieren</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL-kodieren</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL-dekodieren</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML maskieren</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML-Maskierung aufheben</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Text → Hex</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Hex → Text</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON schön formatieren</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON verkleinern</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Als JSON-Zeichenkette maskieren</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON-Zeichenkette demaskieren</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID erzeugen</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID erzeugen (Kleinbuchstaben)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Zeitstempel → Datum</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Datum → Zeitstempel</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Aktuelles Datum/Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Hex-Farbe → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → Hex-Farbe</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML-Tags entfernen</translation>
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
        <translation>URLs herausziehen</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>E-Mail-Adressen herausziehen</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Zahlen herausziehen</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#Hashtags / @Erwähnungen herausziehen</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Zahlen summieren</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Zeichen / Wörter / Zeilen zählen</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Tracking aus URLs entfernen</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Reiner Text (Formatierung entfernen)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown entfernen</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Emojis entfernen</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Akzente entfernen</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Typografische Anführungszeichen und Striche begradigen</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>In &quot;Anführungszeichen&quot; setzen</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>In &apos;Anführungszeichen&apos; setzen</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>In `Backticks` setzen</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>In (Klammern) setzen</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown-Codeblock</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown-Zitat</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Zeilen → durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Durch Kommas getrennt → Zeilen</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Einrücken (4 Leerzeichen)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Groß/Klein</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodieren</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Herausziehen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>vor %Ln Min.</numerusform>
            <numerusform>vor %Ln Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>vor %Ln Std.</numerusform>
            <numerusform>vor %Ln Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>vor %Ln Wo.</numerusform>
            <numerusform>vor %Ln Wo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>vor %Ln Mon.</numerusform>
            <numerusform>vor %Ln Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>vor %Ln J.</numerusform>
            <numerusform>vor %Ln J.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Umwandlungen durchsuchen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Ihre Skripte</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Umwandlung</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Als Eintrag speichern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(leeres Ergebnis)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Ergebnis kopiert</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Als neuer Eintrag gespeichert</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>Der Eintrag ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Eintrag ersetzt</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Ihre Umwandlungen</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Umwandlungen</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Schreiben Sie eigene Umwandlungen in JavaScript (überall) oder in Python, Node.js, Ruby, PHP, Perl, Shell und AppleScript (auf diesem Computer). Sie werden mit allen Ihren Geräten synchronisiert und erscheinen neben den eingebauten.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Neue Umwandlung</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Eingebaut (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>Umwandlung „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Umwandlung löschen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>Synchronisation ist auf diesem Computer nicht verfügbar, die Einträge bleiben daher hier.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Eine neue Version von Snipvale ist verfügbar!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 ist jetzt verfügbar. Sie haben %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Herunterladen …</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale konnte nicht nach Aktualisierungen suchen.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Diese Snipvale-Installation hat keinen Aktualisierungsdienst und kann daher nicht nach Aktualisierungen suchen. Aktualisierungen kommen mit dem Paket oder Build, aus dem Sie es installiert haben.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Zuletzt geprüft</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Aktualisierungen automatisch herunterladen und installieren</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Aktualisierungskanal</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>Sie verwenden eine Beta. Beim Wechsel zu „Stabil“ warten Sie auf die nächste stabile Version.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>„Stabil“ ist für den Alltag. „Beta“ bekommt Neues früher und kann noch Ecken und Kanten haben.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (Build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Umwandlung bearbeiten</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Neue Umwandlung</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>z. B. Sortieren &amp; Doppelte entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test ausführen</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Umwandlung löschen</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>Der Test wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Diese Umwandlung löschen?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Header (Werte bleiben auf diesem Gerät, im Schlüsselbund)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Header-Name, z. B. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Header-Name</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Header hinzufügen</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Nachricht (leer lassen für das Standard-JSON)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Platzhalter: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Sie werden für JSON maskiert, setzen Sie sie also in Anführungszeichen.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Test senden</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>Der Eintrag verlässt dabei diesen Computer. Nur verschlüsselte Adressen (https) sind erlaubt, Weiterleitungen werden nicht verfolgt, Geheimnisse werden nie gesendet, und es gilt eine Grenze von 20 Aufrufen pro Minute.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Dieser Wert konnte auf diesem Gerät nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Übersprungen: Vertrauliche Einträge werden nie gesendet.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Übersprungen: mehr als 20 Aufrufe in einer Minute.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Nicht gesendet: Das ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Nicht gesendet: Die Nachricht ist größer als 1 MB.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>Der Server hat nicht innerhalb von 10 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: Weiterleitungen werden nicht verfolgt.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (Header %2 ist auf diesem Gerät nicht festgelegt)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Geben Sie die Adresse (URL) ein.</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Das ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Schreiben Sie keinen Benutzernamen und kein Passwort in die Adresse. Verwenden Sie stattdessen einen Header.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Verwenden Sie https://, damit der Eintrag unterwegs verschlüsselt ist. Einfaches http ist nur für diesen Computer erlaubt.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>Die Adresse muss mit https:// beginnen.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>Die Bibliothek ist in dieser Version noch nicht enthalten.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>Die Einstellungen sind in dieser Version noch nicht enthalten.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale-Einstellungen</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Willkommen bei Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>Der Start bei der Anmeldung ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale kann von diesem Ort aus nicht bei der Anmeldung gestartet werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>Der Autostart-Eintrag konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Der Autostart-Eintrag konnte nicht entfernt werden: %1</translation>
    </message>
</context>
</TS>
