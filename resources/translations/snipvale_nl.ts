<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Uit. Geen AI-app kan uw knipsels zien</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Aan. Wachten op een AI-app</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Aan. %Ln AI-app verbonden</numerusform>
            <numerusform>Aan. %Ln AI-apps verbonden</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI-toegang (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>AI-apps mijn klembordgeschiedenis laten lezen</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale kan als MCP-server werken, zodat AI-apps zoals Claude, Cursor of elke MCP-client kunnen opzoeken wat u hebt gekopieerd: de tekst, het type, de categorie, de bron-app, het prikbord en de tijd. Het staat uit tot u het aanzet, is alleen-lezen en draait alleen op deze computer via een privé lokale verbinding. Snipvale stuurt niets naar het internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Altijd zo</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Alleen-lezen: AI-apps kunnen niets wijzigen, kopiëren of verwijderen</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Gevoelige knipsels (wachtwoorden, sleutels, kaarten) worden nooit gedeeld</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Afbeeldingen en bestanden worden niet verstuurd, alleen hun tekst (OCR) en namen</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Geweigerd zolang Snipvale vergrendeld is (wachtwoord)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI-apps kunnen zien</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Mij vragen voordat een nieuwe AI-app verbinding maakt</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Alleen knipsels die binnen deze tijd gebruikt zijn, kunnen worden gelezen. Een knipsel opnieuw kopiëren of plakken brengt het terug in dit venster.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, plak in het bestand en herstart Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Voer dit eenmaal uit in een terminal.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor en andere MCP-apps</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Andere apps: opdracht en argument.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Een AI-app verbinden</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Laat Snipvale in de map met toepassingen staan en laat het draaien. De opdracht is “%1 --mcp”. De AI-app start het zelf.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Toegestane AI-apps</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Er is nog geen AI-app toegestaan.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Een app die u verwijdert, vraagt het opnieuw wanneer hij weer verbinding maakt (als “Mij vragen” aan staat).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Recente activiteit</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Nog niets. Verzoeken van AI-apps verschijnen hier.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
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
        <translation>Dal</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceaan</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafiet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>De accentkleur van uw systeem gebruiken</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>Het knipsel wordt niet aan uw geschiedenis toegevoegd. Het blijft op het klembord, dus plakken werkt nog steeds.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Vervangt de tekst voordat deze wordt opgeslagen en zet de nieuwe tekst op het klembord. Alleen tekstknipsels worden gewijzigd.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Maakt het knipsel vast op dit prikbord. Het prikbord wordt aangemaakt als het nog niet bestaat.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Wijzigt hoe het knipsel in de bibliotheek wordt ingedeeld. Tekstknipsels kunnen een ander teksttype krijgen; afbeeldingen en bestanden kunnen als schermafdruk worden gemarkeerd.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>Het knipsel blijft verborgen tot u het toont en wordt uitgesloten van het zoeken op het bureaublad en van AI-toegang.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Wordt op dit apparaat verwijderd als de tijd om is (het verwijderen wordt naar uw andere apparaten gesynchroniseerd). Vastgemaakte knipsels blijven bewaard. Werkt zolang Snipvale draait.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>De tekst (of afbeelding) van het knipsel wordt als invoer aan de snelkoppeling doorgegeven. Gevoelige knipsels worden nooit verstuurd.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Omzetting</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Naam van prikbord</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Snelkoppeling</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Naam van snelkoppeling</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Test uitvoeren</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Testknipsel van Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Verstuurd. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Bezig…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Voer de Syncthing-ID van uw andere computer in. U vindt die op de pagina Synchronisatie en back-up van die computer, of in Syncthing onder Actions › Show ID. Voeg daar ook de ID van deze computer toe.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Dat is geen Syncthing-apparaat-ID. Die bestaat uit acht groepen van zeven letters en cijfers.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Over Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale afsluiten</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Klembordgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Knipselwachtrij aan / uit</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale nu vergrendelen</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Website van Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Klembordgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Vastgemaakte knipsels blijven bewaard. Dit verwijdert de knipsels ook van uw andere apparaten.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Gekopieerd vanuit zoeken op het bureaublad</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Accentkleur</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Het back-upbestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Uw geschiedenis kon niet worden opgeslagen (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Dat bestand is geen back-up van Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Die back-up bevat een item groter dan 1 GB, meer dan Snipvale kan importeren.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Geïmporteerd: %1 (%2 al aanwezig) en %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln knipsel</numerusform>
            <numerusform>%Ln knipsels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln ander item</numerusform>
            <numerusform>%Ln andere items</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>De import is gestopt: %1 Daarvoor zijn %2 en %3 geïmporteerd.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Uw geschiedenis kon niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>De knipsels die al in uw geschiedenis staan, konden niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>De prikborden, tekstblokken en omzettingen die al in uw geschiedenis staan, konden niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>Het back-upbestand is gewijzigd nadat het was gelezen.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON-bestanden</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Back-up exporteren</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Back-up importeren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Afbeeldingen meenemen</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Back-up exporteren…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Back-up importeren…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Eén JSON-bestand met uw knipsels, prikborden, tekstblokken en eigen omzettingen. Importeren voegt het bestand samen met uw geschiedenis, zodat niets dubbel komt of wordt overschreven. Back-ups zijn niet versleuteld; behandel het bestand als uw klembordgeschiedenis.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Back-up voorbereiden…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Back-up opgeslagen.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importeren…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>Het prikbord “%1” verwijderen?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>De knipsels blijven bewaard maar worden losgemaakt, op al uw apparaten.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Prikbord verwijderen</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Prikborden</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Maak een prikbord aan in de bibliotheek en het verschijnt hier.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Druk overal op de sneltoets van een prikbord om het geschiedenispaneel op dat prikbord te openen.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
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
        <translation>Bewaking is gepauzeerd</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Laatst vastgelegd: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Laatst vastgelegd: wachten op de eerste kopie</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>Vastleggen %1 herstart. Een kopie van dat moment kan ontbreken.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>Zachte gloed</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Klassieke kop</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>%Ln knipsel uit “%1” verwijderen?</numerusform>
            <numerusform>%Ln knipsels uit “%1” verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>Niets te verwijderen in “%1”</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>De knipsels van “%1” konden niet worden gelezen. Er is niets verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>%Ln knipsel verwijderen</numerusform>
            <numerusform>%Ln knipsels verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Vastgemaakte knipsels in deze weergave worden ook verwijderd. Dit verwijdert ze ook van uw andere apparaten en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Vastgemaakte knipsels blijven bewaard. Dit verwijdert ze ook van uw andere apparaten en kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Gekopieerd als platte tekst</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Losgemaakt</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Deze omzetting is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Knipsel verwijderd</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Gekopieerd. Druk op Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Gekopieerd. Druk op Ctrl+V. Sta automatisch plakken toe in Instellingen om dit over te slaan.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Vastgemaakt op %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 gekopieerd</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 wordt nu genegeerd. Maak dit ongedaan in Instellingen › Privacy.</translation>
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
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastmaken</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Omzetten…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Plakken als platte tekst</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Kopiëren als platte tekst</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Tekst uit afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Tekst uit afbeelding gekopieerd</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Omzetten en kopiëren</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Naar prikbord verplaatsen</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Op prikbord vastmaken</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Geen schermafdruk</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Markeren als schermafdruk</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Nooit knipsels uit %1 bewaren</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Alle omzettingen…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Maak eerst een prikbord aan</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>De afbeelding is niet meer beschikbaar.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Gevoelig</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln keer</numerusform>
            <numerusform>%Ln keer</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Gekopieerd op</translation>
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
        <translation>Nieuwste knipsel ophalen</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Knipsels zoeken</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Knipsels zoeken naar %1</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Aantal knipsels</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Een knipsel kopiëren</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Het knipsel kopiëren dat overeenkomt met %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Tekst aan Snipvale toevoegen</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>%1 aan Snipvale toevoegen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale kan nu geen knipsels kopiëren.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Afbeelding %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Opgemaakte tekst</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>AI-toegang staat uit in Snipvale (Instellingen &gt; AI-toegang).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale is vergrendeld. Ontgrendel het met uw wachtwoord in Snipvale en vraag het dan opnieuw.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Te veel verzoeken. Wacht een minuut en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Er is nog geen knipsel dat gedeeld kan worden.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Geen deelbaar knipsel met die id.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln knipsel voor “%1”</numerusform>
            <numerusform>%Ln knipsels voor “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln knipsel weergegeven</numerusform>
            <numerusform>%Ln knipsels weergegeven</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>1 knipsel geopend</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Het nieuwste knipsel geopend</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Overzicht (%Ln knipsel)</numerusform>
            <numerusform>Overzicht (%Ln knipsels)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Klembordgeschiedenis</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Gevoelig: ontgrendel om te bekijken</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Gevoelig: verborgen</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Gevoelig: verborgen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Kon %Ln knipsel niet verwijderen. Het staat nog in de geschiedenis.</numerusform>
            <numerusform>Kon %Ln knipsels niet verwijderen. Ze staan nog in de geschiedenis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Niet bewaard: bestanden boven %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>bijv. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>bijv. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>bijv. factuur</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>bijv. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>app-naam</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Hoofdletters en kleine letters exact laten overeenkomen</translation>
    </message>
    <message>
        <source>number</source>
        <translation>getal</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Dit is geen geldig patroon.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Alleen koppelingen hebben een domein, dus dit komt nooit overeen met andere knipsels.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Afbeeldingen worden even na het kopiëren gelezen, dus dit deel wordt dan uitgevoerd (acties waarvoor het knipsel eerst bewaard moet zijn).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Types kiezen…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Apps kiezen…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Apps verschijnen hier zodra u er iets uit hebt gekopieerd</translation>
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
        <translation>“%1” uw klembordgeschiedenis laten lezen?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale kon niet nagaan welke app deze verbinding heeft gestart.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Gestart door: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Het kan de tekst, het type, de bron-app en de tijd van knipsels lezen, alleen-lezen. Gevoelige knipsels (wachtwoorden, sleutels, kaarten) worden nooit gedeeld, en afbeeldingen en bestanden worden niet verstuurd. U kunt de toegang later intrekken in Instellingen &gt; AI-toegang.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Niet toestaan</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Te veel argumenten.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” moet tekst zijn.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” moet een geheel getal zijn.</translation>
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
        <translation>Knipsels van een bepaalde dag of periode tonen</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Knipsels tonen van</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dagen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Kies twee keer dezelfde dag om alleen die dag te zien.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Datumfilter wissen</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Knipsels van %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Knipsels van %1 – %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Prikbord</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nieuw tekstblok</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Mijn omzetting</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nieuwe regel</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Deelvenster</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Snelkoppelingen</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Universeel klembord</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Tracking uit koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Schermafdrukken na een dag verwijderen</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Geheimen na 5 minuten verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Kopieën uit een app niet bewaren</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Zeer lange tekst niet bewaren</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Code op een prikbord verzamelen</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Koppelingen van een site gaan naar een prikbord</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Koppelingen naar een webhook sturen</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 kopie</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale kon het instellingenbestand %1 niet lezen (%2). Het is ongemoeid gelaten; wijzigingen die u nu maakt, blijven bewaard tot Snipvale afsluit.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Verwijderen na</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Dit verwijdert het ook van uw andere apparaten.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Vragen voor het verwijderen van één knipsel</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Vragen voor het verwijderen van meerdere knipsels</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Zet u een vraag uit, dan verwijdert Snipvale meteen, zonder weg terug. Verwijderen haalt het knipsel ook van uw andere apparaten. “Meerdere” omvat een selectie, Alles verwijderen in een groep en Geschiedenis wissen. Dit geldt per apparaat.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Een app kiezen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Nooit kopieën uit deze apps vastleggen</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Kiezen van schijf…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Een actieve app toevoegen…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Wachtwoordbeheerders staan standaard in de lijst. Klembordinhoud die zij als verborgen markeren, wordt hoe dan ook overgeslagen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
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
        <translation>Syncthing draait niet.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing beheert al een map &quot;%1&quot; op %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Dat is geen Syncthing-apparaat-ID.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Stel eerst de synchronisatiemap in.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Dat is de eigen ID van deze computer.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>De updateserver antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Updates zijn niet ingesteld voor dit exemplaar van Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>Het adres van de updatefeed is geen beveiligd (https-)adres.</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>De updatefeed is verhuisd naar een adres dat niet beveiligd is.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>De updatefeed is groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>De updateserver antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>De updatefeed kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>De updatefeed kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>De updatefeed biedt een downloadpagina aan die geen beveiligd (https-)adres is.</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Geplakt</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>uit %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Gevoelig knipsel (verborgen)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale is vergrendeld</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Afbeelding %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Meldingen staan aan. U ziet een melding zoals deze wanneer er iets wordt gekopieerd of geplakt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 en nog %Ln</numerusform>
            <numerusform>%1 en nog %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Meldingen en geluiden</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Een melding tonen wanneer er iets wordt gekopieerd</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Een melding tonen wanneer een knipsel wordt geplakt</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Meldingen voor Snipvale staan uit in de instellingen van uw bureaublad</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Instellingen openen…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Testmelding versturen</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Een geluid afspelen wanneer er iets wordt gekopieerd</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Kopieergeluid</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Een geluid afspelen wanneer een knipsel wordt geplakt</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Plakgeluid</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Meldingen tonen een korte voorvertoning van het knipsel. Gevoelige knipsels worden nooit getoond, en een vergrendelde Snipvale meldt alleen dat hij vergrendeld is. Geluiden komen uit het geluidsthema van uw bureaublad. Dit geldt per computer.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Dit geluid afspelen</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + nog %2</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ nog %1</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Afgerond</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Schreef</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Vaste breedte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Systeem-Arabisch</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Arabische en Urdu-tekst</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Hindi-tekst</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Eén keer kopiëren, overal plakken.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>Kleine letters zien er zo uit.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Voorbeeld van lettertype</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>De keuzes voor Arabisch en Hindi wijzigen alleen die schriften, dus Engels houdt het hoofdlettertype. Automatisch toont Urdu in een heldere Naskh-stijl in plaats van het sierlijke Nastaliq. Deze keuzes gelden per apparaat.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Klembordgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Bibliotheek openen</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Meer sneltoetsen…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Klik op een sneltoets en druk dan op de gewenste toetsen. Esc annuleert, Backspace wist hem, Return zet hem terug.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Snipvale openen bij aanmelden</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Pictogram in het systeemvak tonen</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>Het systeemvakpictogram staat uit. Snipvale werkt via uw sneltoetsen.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale kon het starten bij aanmelden niet wijzigen.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Klembordbewaking</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Laatste controle</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Laatst vastgelegd</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Zelfherstel</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Laatste herstart</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Een waakhond zet de bewaking opnieuw aan als die ooit vastloopt. Slapen en ontwaken tellen niet: bij het ontwaken leest Snipvale het klembord één keer en gaat verder. Alleen echt vastlopen telt als herstel.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Actief, elke kopie wordt gevolgd</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Op datum</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Op app</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln knipsel</numerusform>
            <numerusform>%Ln knipsels</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Maximaal bewaren</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 maanden</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Verwijderen na</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Een knipsel bovenaan zetten wanneer ik het gebruik</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Afbeeldingen bewaren</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Gekopieerde bestanden bewaren</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Tekst in afbeeldingen lezen (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Titels, pictogrammen en voorvertoningen voor koppelingen ophalen</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>De hele geschiedenis wissen?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Dit verwijdert de knipsels ook van uw andere apparaten.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Wissen (vastgemaakte bewaren)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Alles wissen</translation>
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
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pijl omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatiebalk</translation>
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
        <translation>Voeg Ctrl of Alt toe (of Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Druk op sneltoets…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln QR-code in afbeelding</numerusform>
            <numerusform>%Ln QR-codes in afbeelding</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR-code gekopieerd</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Tekst gevonden in afbeelding</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Tekst uit afbeelding gekopieerd</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale is vergrendeld. Ontgrendel het eerst.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Er ontbreekt een waarde voor “%1”.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” moet tekst zijn.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” moet een geheel getal zijn.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1” moet tussen %2 en %3 liggen.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Omzetten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastmaken</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Niet vastgemaakt</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Maak eerst een prikbord aan in de zijbalk</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Dit knipsel verwijderen?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Scriptfout</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Uw script gaf niets terug. Beëindig het met `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript-engine niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Herstart Snipvale om de wijziging toe te passen.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale volgt de taal van uw computer, tenzij u hier een taal kiest.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>%Ln knipsel geïmporteerd uit uw eerdere geschiedenis</numerusform>
            <numerusform>%Ln knipsels geïmporteerd uit uw eerdere geschiedenis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>Het zoeken duurde langer dan %Ln seconde en is gestopt. Er kunnen meer knipsels overeenkomen.</numerusform>
            <numerusform>Het zoeken duurde langer dan %Ln seconden en is gestopt. Er kunnen meer knipsels overeenkomen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Zoek, of probeer kind:link of app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Hier staat nog niets</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Geen knipsel geselecteerd</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Prikbord</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln knipsel</numerusform>
            <numerusform>%1 — %Ln knipsels</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Geen resultaten voor “%1”</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Controleer de spelling of probeer een nieuwe zoekopdracht.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Kopieer iets en het verschijnt hier, op elk apparaat.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Geen knipsels in deze weergave.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>%Ln knipsel verwijderen…</numerusform>
            <numerusform>%Ln knipsels verwijderen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Dit knipsel verwijderen?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Dit verwijdert het ook van uw andere apparaten.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Knipsel verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln knipsel geselecteerd</numerusform>
            <numerusform>%Ln knipsels geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Niets te kopiëren</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln knipsel als één gekopieerd</numerusform>
            <numerusform>%Ln knipsels als één gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln knipsel samengevoegd</numerusform>
            <numerusform>%Ln knipsels samengevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>%Ln knipsel verwijderen?</numerusform>
            <numerusform>%Ln knipsels verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Dit verwijdert ze ook van uw andere apparaten en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Ordenen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kaartgrootte</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Pagineren</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Knipsels per pagina</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Alles in “%1” verwijderen…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Alles samen kopiëren</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Samenvoegen tot één knipsel</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Regeleinde</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Lege regel</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Een voor een plakken (knipselwachtrij)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln geselecteerd</numerusform>
            <numerusform>%Ln geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln verwijderen</numerusform>
            <numerusform>%Ln verwijderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Alles selecteren (%Ln)</numerusform>
            <numerusform>Alles selecteren (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tab</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Alle knipsels</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Gevoelig</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Tekstblokken</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafdrukken</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Prikbord</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Alle knipsels</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Tekstblokken</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Prikborden</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nieuw prikbord</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafdrukken</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Gevoelig</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Geschiedenis wissen (vastgemaakte bewaren)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Alles verwijderen, ook vastgemaakte…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Knipsels van vandaag verwijderen…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Alles losmaken</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Alle vastgemaakte knipsels verwijderen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Alle knipsels op dit prikbord verwijderen…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Prikbord verwijderen…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Prikbord verwijderen</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Alle %1 verwijderen…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Alle schermafdrukken verwijderen…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Nooit knipsels uit %1 bewaren</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Alle knipsels uit %1 verwijderen…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Alle gevoelige knipsels verwijderen…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Bibliotheekweergave</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Openen op</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Alle knipsels</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Ordenen op</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Kaartgrootte</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Kaartstijl</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Knipsels per pagina</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Pagineren</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Er wordt steeds maar één pagina knipsels geladen, zodat zelfs een enorme geschiedenis direct reageert. Zoeken doorzoekt uw hele geschiedenis op de achtergrond. Deze keuzes gelden per apparaat.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Meer laden</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 van %2 getoond</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale is vergrendeld</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>Klembordgeschiedenis is vergrendeld</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Gebruik %1 om verder te gaan.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>uw wachtwoord</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Elke keer (bij sluiten of op de achtergrond)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Na 1 minuut</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Na 5 minuten</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Na 15 minuten</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Na 1 uur</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Na 4 uur</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Na 1 dag</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>uw wachtwoord</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale ontgrendelen</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Uw klembordgeschiedenis ontgrendelen</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Dit gevoelige knipsel tonen</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>De vergrendelingsinstellingen van Snipvale wijzigen</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Stel een wachtwoord of toegangscode in op dit apparaat om de vergrendeling te gebruiken.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale vergrendelen</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Klembordgeschiedenis vergrendelen</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Opnieuw vragen voor gevoelige knipsels</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Nu vergrendelen</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Opnieuw vragen</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Gebruikt %1. “Snipvale vergrendelen” dekt alles; “Klembordgeschiedenis vergrendelen” dekt de bibliotheek en het geschiedenispaneel; “Opnieuw vragen voor gevoelige knipsels” voegt een aparte controle toe telkens wanneer een geheim wordt getoond, gekopieerd of geplakt, ook als Snipvale ontgrendeld is. Na het ontgrendelen blijft Snipvale open gedurende de tijd die u kiest. Zolang de geschiedenis vergrendeld is, blijft ze ook buiten het zoeken op het bureaublad, het systeemvakmenu en het toetsenbord. Dit geldt per apparaat.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>uw wachtwoord</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Alles in mijn geschiedenis</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Laatste 24 uur</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Laatste %Ln dag</numerusform>
            <numerusform>Laatste %Ln dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale is bijgewerkt terwijl het draaide. AI-toegang accepteert verbindingen van de bijgewerkte app; herstart Snipvale om de update af te ronden.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Kon de map “%1” niet aanmaken (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>De map “%1” is niet van Snipvale zelf, dus AI-toegang gebruikt hem niet.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Kon de socket voor AI-toegang niet aanmaken.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Kon de socket voor AI-toegang niet openen (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Kon niet luisteren op de socket voor AI-toegang.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Voorvertoningen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Voorvertoningen van afbeeldingsbestanden en schermafdrukken bewaren</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Bewaarde voorvertoningen verwijderen…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale gebruikt</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Hoogste sinds openen</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Geheugenlimiet voor voorvertoningen</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>De limiet begrenst het RAM dat afbeeldingen en voorvertoningen van knipsels op dit apparaat mogen gebruiken (de helft voor miniaturen van knipsels, de helft voor bestandsafbeeldingen). Wordt die bereikt, dan worden de oudste afbeeldingen weggegooid en opnieuw geladen als ze nodig zijn. “Geen limiet” laat het systeem beslissen. Dit geldt per apparaat.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Een gekopieerd bestand bewaart alleen zijn locatie, dus andere computers kunnen het niet openen. Bij afbeeldingsbestanden wordt een kleine voorvertoning (ongeveer 100 KB) bewaard, zodat uw andere computers de afbeelding toch kunnen tonen. Voorvertoningen synchroniseren via de Syncthing-map en nemen op elke computer wat ruimte in.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Grenzen voor vastleggen</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Bestanden overslaan groter dan</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Afbeeldingen overslaan groter dan</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Bestanden kopiëren in de bestandsbeheerder legt alleen hun locatie vast, dus een groot bestand kost geen ruimte, maar alles boven de limiet wordt overgeslagen en niet aan de geschiedenis toegevoegd (alle bestanden van één kopie tellen samen; mappen worden opgeteld). Afbeeldingen worden volledig bewaard en gesynchroniseerd, dus een lagere limiet voor afbeeldingen houdt uw geschiedenis en de synchronisatiemap kleiner. Kies “Geen limiet” om alles te bewaren. Overgeslagen kopieën worden gewoon geplakt.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Knipsels in geschiedenis</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Ruimte gebruikt door knipsels</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Bewaarde bestandsvoorvertoningen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Knipsels, afbeeldingen en voorvertoningen worden bewaard in de database van Snipvale op dit apparaat en, met synchronisatie aan, in de Syncthing-map op elk van uw computers.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Geheugen voor voorvertoningen vrijgemaakt</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Geheugen voor voorvertoningen nu vrijmaken</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>De bewaarde voorvertoningen van afbeeldingsbestanden verwijderen?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>De knipsels blijven. Uw andere computers tonen alleen de bestandsnaam tot er weer voorvertoningen zijn bewaard.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Voorvertoningen verwijderen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>Synchronisatie staat uit op dit apparaat.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Kon de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Kon het opslagbestand %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>Het opslagbestand %1 kan niet worden gelezen en geschreven.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Er is geen privémap voor een tijdelijke opslag.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>Kon geen tijdelijke opslag aanmaken in %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>De opslag %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Kon de opslag %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>De opslag %1 is beschadigd of is geen opslag van Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>De opslag %1 is geschreven door een nieuwere versie van Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>Het bestand %1 is geen opslag van Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Kon de opslag %1 niet voorbereiden: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Welkom bij Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Alles wat u kopieert, direct doorzoekbaar, op elk apparaat.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Geen sneltoets ingesteld</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Sneltoets wijzigen…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Uw geschiedenis openen vanuit elke app</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Druk overal op deze sneltoets en uw klembordgeschiedenis schuift tevoorschijn. Kies een knipsel, druk op Enter en het wordt voor u geplakt.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Pictogram in het systeemvak tonen</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Een dal in het systeemvak van uw paneel: klik erop voor de bibliotheek, de instellingen en meer.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Zonder pictogram in het systeemvak opent Snipvale alleen via uw sneltoets. Start Snipvale opnieuw vanuit uw toepassingenmenu om de bibliotheek te openen.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Waar moet Snipvale wonen?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale draait rustig op de achtergrond. Kies hoe u het wilt terugvinden. U kunt dit altijd wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Automatisch plakken toestaan…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>Sta Snipvale in de instellingen van uw bureaublad toe toetsaanslagen naar andere apps te sturen. Deze pagina werkt zichzelf bij. U kunt dit ook overslaan en het later toestaan.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Laat Snipvale voor u plakken</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Om Ctrl+V voor u in te drukken nadat u een knipsel kiest, heeft uw bureaublad uw toestemming nodig. Snipvale gebruikt deze toestemming alleen voor die ene toetsaanslag.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>uw sneltoets</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Andere handige sneltoetsen: Ctrl+1–Ctrl+9 plakken een knipsel, %1 start de knipselwachtrij en %2 opent Instellingen.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standaard: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Automatisch plakken is toegestaan</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Toegankelijkheidstoestemming nodig</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Kies een knipsel en het komt terecht in de app die u gebruikte.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Zonder deze toestemming wordt een gekozen knipsel gekopieerd en drukt u zelf op Ctrl+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale gaan gebruiken</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln knipsel</numerusform>
            <numerusform>%Ln knipsels</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>Doorscrollen (meer laden)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Genummerde pagina&apos;s</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Eerdere filters</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Meer filters</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nieuw prikbord</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafdrukken</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Bibliotheek openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>Klembordbewaking is gepauzeerd</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>Klembordbewaking is actief</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Knipsels ordenen</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Bewaking hervatten</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Bewaking pauzeren</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Knipselwachtrij uitzetten</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Knipselwachtrij aanzetten</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Bibliotheek openen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Sneltoetsen…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Stapel %Ln</numerusform>
            <numerusform>Stapel %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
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
        <translation>Geen knipsels voor “%1”</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Probeer kind:link, app:browser, is:pinned, &quot;exacte woorden&quot; of /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>Geen knipsels in deze weergave</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Druk op Tab om van filter te wisselen, of kies Alle.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Hier staat nog niets</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Kopieer iets en het verschijnt hier meteen.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Spatie of Esc om te sluiten</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Dit knipsel verwijderen?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Dit verwijdert het ook van uw andere apparaten.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Knipsels zoeken</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Zoeken, bijv. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Waar het geschiedenispaneel verschijnt</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Openen op het scherm waar de muis is</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Sluiten wanneer ik ergens anders klik</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Knipsels ordenen</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Automatisch plakken na het kiezen van een knipsel</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Standaard als platte tekst plakken (Shift draait het om)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Vensterklassen, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Terminals plakken met Ctrl+Shift+V, wat Snipvale voor de gangbare terminals indrukt. Noem hier elke andere terminal bij zijn vensterklasse (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Andere terminals</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Zonder de toestemming kopieert Snipvale het knipsel nog steeds. U drukt dan zelf op Ctrl+V.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Automatisch plakken is toegestaan</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>Automatisch plakken vereist toegankelijkheidstoestemming</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Knipselwachtrij aan: kopieer items en plak ze daarna op volgorde</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Knipselwachtrij uit</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>de sneltoets Volgende plakken</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>Knipselwachtrij is leeg</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>%Ln in de wachtrij</numerusform>
            <numerusform>%Ln in de wachtrij</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Knipselwachtrij geladen (%Ln). Druk op %1 om ze een voor een te plakken.</numerusform>
            <numerusform>Knipselwachtrij geladen (%Ln). Druk op %1 om ze een voor een te plakken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Prikbord bewerken</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Nieuw prikbord</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>bijv. E-mailantwoorden</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Naam van prikbord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Kleur %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Wachtwoorden uit wachtwoordbeheerders negeren</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Geheimen herkennen (sleutels, tokens, kaarten)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Gevoelige knipsels verbergen tot ze getoond worden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Na 1 minuut</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Na 5 minuten</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Na 1 uur</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Na 1 dag</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Gevoelige knipsels automatisch verwijderen</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Tracking uit gekopieerde koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale herkent privésleutels, API-tokens, JWT&apos;s en creditcardnummers. Tracking verwijderen haalt utm_*, fbclid, gclid en vergelijkbare parameters weg op het moment dat u een koppeling kopieert. Gevoelige knipsels synchroniseren tussen uw computers zoals andere knipsels: onderweg versleuteld door Syncthing, en op elke computer bewaard als privébestanden die alleen u kunt lezen. U kunt synchronisatie uitzetten op de pagina Synchronisatie en back-up.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>een feed mag geen documenttype of entiteiten declareren.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>het is geen RSS-feed.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>SNELLE OMZETTINGEN</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Meer…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln s geleden</numerusform>
            <numerusform>%Ln s geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min geleden</numerusform>
            <numerusform>%Ln min geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln u geleden</numerusform>
            <numerusform>%Ln u geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln d geleden</numerusform>
            <numerusform>%Ln d geleden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing draait niet.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Het antwoord van Syncthing kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing accepteerde de API-sleutel uit zijn configuratie niet.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing antwoordde met een fout (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Het certificaat van Syncthing is niet dat uit zijn configuratiemap, dus Snipvale heeft het zijn sleutel niet gestuurd.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale kon niet met Syncthing communiceren: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing is geïnstalleerd maar heeft nog nooit gedraaid.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing heeft al een map &quot;%1&quot;, op %2. Snipvale synchroniseert via %3: verwijder of verplaats die map in Syncthing en stel het daarna opnieuw in.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>De synchronisatiemap %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Dat is geen Syncthing-apparaat-ID.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Dat is de eigen ID van deze computer. Voer de ID van de andere computer in.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Stel eerst de synchronisatiemap in.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Dit knipsel niet bewaren</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>De tekst wijzigen (omzetting)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Aan een prikbord toevoegen</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Het type van het knipsel instellen</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Als gevoelig markeren (verbergen)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Na een tijdje verwijderen</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Een snelkoppeling uitvoeren met het knipsel</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Een webhook aanroepen met het knipsel</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Voeg minstens één actie toe.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Aan een prikbord toevoegen: voer de naam van het prikbord in.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Verwijderen na: kies minstens 1 minuut.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Een snelkoppeling uitvoeren: kies de snelkoppeling.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>Het patroon “%1” is geen geldige reguliere expressie.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Elk knipsel</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>alles</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>niet bewaren</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>aan prikbord “%1” toevoegen</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>als gevoelig markeren</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>snelkoppeling “%1” uitvoeren</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>nog geen acties</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, daarna %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln uur</numerusform>
            <numerusform>%Ln uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: kies er minstens één.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: voer een waarde in.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: voer een getal in.</translation>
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
        <translation>de tekst wijzigen: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>type instellen op %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>verwijderen na %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>webhook aanroepen %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Als %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Regel bewerken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Als een gekopieerd knipsel overeenkomt met</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Kies of alle of een van de voorwaarden moeten overeenkomen, en voeg groepen toe om ze te combineren, bijvoorbeeld: type is koppeling EN (bron-app is de browser OF domein valt onder github.com). Zonder voorwaarden geldt de regel voor elk knipsel.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dan</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Acties worden in deze volgorde uitgevoerd. “Niet bewaren” en “De tekst wijzigen” gebeuren voordat het knipsel wordt bewaard; de andere direct erna. Gevoelige knipsels worden nooit naar een webhook of snelkoppeling gestuurd.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Na een overeenkomst met deze regel de regels eronder overslaan</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Deze regel staat aan</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>Te herstellen</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Regel verwijderen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Tekst in de afbeelding (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Bron-app</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Domein van koppeling</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Tekstlengte (tekens)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Afbeeldingsbreedte (pixels)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Afbeeldingshoogte (pixels)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Grootte (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Bestandsextensie</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Aantal bestanden</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Programmeertaal</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Lijkt op een geheim</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Overeenkomst</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Al deze komen overeen (EN)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Een van deze komt overeen (OF)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Voorwaarde toevoegen</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Groep toevoegen</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Geplande verwijdering</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Een knipsel volgens planning verwijderd.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>bevat</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>bevat niet</translation>
    </message>
    <message>
        <source>is</source>
        <translation>is</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>is niet</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>begint met</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>eindigt op</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>komt overeen met patroon (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>is een van</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>is geen van</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>is of valt onder</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>is niet en valt niet onder</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>is meer dan</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>is minder dan</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>is minstens</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>is hoogstens</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>is ja</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>is nee</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>is niet leeg</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Niet bewaard.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Overgeslagen: alleen tekst kan worden gewijzigd.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Tekst gewijzigd.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Overgeslagen: geen naam van prikbord.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Toegevoegd aan “%1”.</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Overgeslagen: onbekend type.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Overgeslagen: alleen afbeeldingen en bestanden kunnen schermafdrukken zijn.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Gemarkeerd als schermafdruk.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Overgeslagen: alleen tekstknipsels kunnen van type veranderen.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Overgeslagen: een tekstknipsel kan geen afbeelding of bestand worden.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Type ingesteld op %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Gemarkeerd als gevoelig.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Wordt verwijderd over %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Overgeslagen: gevoelige knipsels worden nooit verstuurd.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Het knipsel is verwijderd (de tekst in de afbeelding kwam overeen).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Uitproberen</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Plak of typ een voorbeeldknipsel (tekst of een koppeling)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Voorbeeldknipsel</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Doen alsof het uit deze app is gekopieerd (optioneel)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Bron-app</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Tijdens het testen wordt niets gewijzigd of verstuurd.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Deze regel komt overeen.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Deze regel komt niet overeen.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Gezien als: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Gezien als: %1, lijkt op een geheim</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Een regel zegt: als een gekopieerd knipsel aan deze voorwaarden voldoet, doe dan deze dingen. Regels worden uitgevoerd op het moment dat er iets wordt gekopieerd, van boven naar beneden, voordat het uw geschiedenis bereikt. Bijvoorbeeld: nooit tekst bewaren die een wachtwoord bevat, tracking uit koppelingen verwijderen, schermafdrukken na een dag verwijderen of koppelingen naar een webhook sturen.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Nog geen regels. Begin met een voorbeeld of maak er zelf een.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nieuwe regel</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Lege regel</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Voorbeelden</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Regels worden in deze volgorde gecontroleerd. Gebruik “Omhoog” en “Omlaag” in het menu van een regel, of sleep hem, om de volgorde te wijzigen.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Recente activiteit</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Er is nog niets uitgevoerd. Wat uw regels doen (en elk probleem) verschijnt hier.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
            <numerusform>%Ln regel</numerusform>
            <numerusform>%Ln regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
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
        <translation>De klembordtekst staat in de variabele `input`. Gebruik `return` om de nieuwe tekst terug te geven. Werkt overal waar Snipvale draait.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>De klembordtekst komt binnen als eerste argument van `on run argv`. Geef de nieuwe tekst terug.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>De klembordtekst komt binnen op stdin. Schrijf de nieuwe tekst naar stdout. Werkt alleen waar de interpreter is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>Het script is niet uitgevoerd: er is geen tijdelijke privémap voor.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>Het script is niet uitgevoerd: de map %1 kon niet worden aangemaakt (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>Het script is niet uitgevoerd: de map %1 is geen privémap van u.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 kon niet worden gestart: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>Het script schreef te veel uitvoer en is gestopt.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>Het script gebruikte te veel geheugen en is gestopt.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>Het script liet een achtergrondproces draaien, dus het resultaat kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Onverwachte taal</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Het script kon niet worden geschreven naar %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>Script beëindigd met code %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>Het script duurde langer dan %Ln seconde en is gestopt.</numerusform>
            <numerusform>Het script duurde langer dan %Ln seconden en is gestopt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Omzetting</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Die omzetting bestaat niet meer</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Niet uitgevoerd. De omzetting is niet goedgekeurd op deze computer.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Overgeslagen: dit script liep eerder te lang. Bewerk het om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>“%1” uitvoeren?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Deze %1-omzetting is niet op deze computer gemaakt of goedgekeurd. Ze kan uit een back-upbestand komen. Ze draait als programma met uw rechten, dus voer haar alleen uit als u de code herkent:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Geschiedenispaneel</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Geschiedenis en bibliotheek</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Automatiseringsregels</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Eigen omzettingen</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI-toegang</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Geheugen en opslag</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Synchronisatie en back-up</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Knipsels</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Open het geschiedenispaneel overal met uw sneltoets. Klik met rechts op een app in de zijbalk van de bibliotheek om die niet meer vast te leggen, en kies meerdere knipsels (Ctrl-klik) om ze samen te voegen.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Het bestand kon niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>uw wachtwoord</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Snelkoppelingen zijn niet beschikbaar op deze computer.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Kon het knipsel niet voorbereiden voor de snelkoppeling.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” uitgevoerd</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>Snelkoppeling gestopt (afsluitcode %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Algemene sneltoetsen</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Klembordgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Knipselwachtrij aan / uit</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Volgende uit stapel plakken</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Zonder pictogram werken</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Bibliotheek openen</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Met het systeemvakpictogram uit bereiken de geschiedenissneltoets, deze twee en het •••-menu in het paneel alles.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>In het paneel</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Zoektrucs</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Tussen knipsels bewegen</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Het geselecteerde knipsel plakken</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Plakken als platte tekst (of opgemaakt, als plat uw standaard is)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Het genummerde knipsel direct plakken</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Voorvertoning van het geselecteerde knipsel</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Volgend / vorig typefilter</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Naar zoeken springen</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Vastmaken of losmaken</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Het geselecteerde knipsel verwijderen</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>De volledige bibliotheek openen</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Zoekopdracht wissen, daarna sluiten</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Alleen koppelingen (ook image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Alleen knipsels gekopieerd uit een overeenkomende app</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Vastgemaakte of gevoelige knipsels</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Afbeeldingen met leesbare tekst</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Tekstblok bewerken</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nieuw tekstblok</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>bijv. Opvolging vergadering</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Om invoer vragen: {{name}} of {{name:default}}.  Automatisch: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 veld</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln veld</numerusform>
            <numerusform>%Ln velden</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Invullen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>“%1” gekopieerd</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Nog geen tekstblokken</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Tekstblokken zijn herbruikbare tekst, zoals e-mailantwoorden, adressen of code. Voeg plaatshouders toe zoals {{name}} en Snipvale vraagt ernaar telkens wanneer u het tekstblok gebruikt.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nieuw tekstblok</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Tekstblokken</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Het tekstblok “%1” verwijderen?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Tekstblok verwijderen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale kon zijn knipselopslag niet openen, dus niets wat u nu kopieert wordt bewaard nadat Snipvale afsluit.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Nieuwste knipsel</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Knipsels zoeken</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Een knipsel kopiëren</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Nieuwste knipsel ophalen uit %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Zoeken in %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Een knipsel vinden in %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Een knipsel kopiëren uit %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Tekst toevoegen aan %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale-knipsel</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Afbeelding: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Zoeken op het bureaublad</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Mijn knipsels doorzoeken vanuit het zoeken op het bureaublad</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Open het zoeken van uw bureaublad en typ een woord uit een knipsel. Een resultaat kiezen kopieert het, klaar om te plakken. Afbeeldingen worden gevonden via de tekst erin. Gevoelige knipsels worden nooit opgenomen, en er wordt niets gevonden zolang Snipvale vergrendeld is.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Zoekindex opnieuw opgebouwd</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>De zoekindex opnieuw opbouwen</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Gevoelig</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Klembordgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nog niets gekopieerd</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Knipsels zijn vergrendeld</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Ontgrendelen met %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgemaakt</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Bewaking gepauzeerd</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Het klembord wordt gevolgd</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Bewaking hervatten</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Bewaking pauzeren</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Knipselwachtrij uitzetten (%Ln in wachtrij)</numerusform>
            <numerusform>Knipselwachtrij uitzetten (%Ln in wachtrij)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Knipselwachtrij aanzetten</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Volgende uit stapel plakken</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Snipvale nu vergrendelen</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Bibliotheek openen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale afsluiten</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Uw klembordgeschiedenis ontgrendelen</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln bestand</numerusform>
            <numerusform>%Ln bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln regel</numerusform>
            <numerusform>%Ln regels</numerusform>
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
        <translation>%1 · tekst gevonden</translation>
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
        <translation>De synchronisatiemap %1 is er niet meer. Is hij verwijderd, of is de schijf niet aangekoppeld?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>De opslag is gesloten.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Een afbeelding kon niet naar de synchronisatiemap worden geschreven.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Een bestand van “%1” in de synchronisatiemap is geschreven door een nieuwere versie van Snipvale en is overgeslagen: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Een bestand van “%1” in de synchronisatiemap is niet door Snipvale geschreven en is overgeslagen: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Een bestand van “%1” in de synchronisatiemap is beschadigd of onvolledig en is overgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>De synchronisatiemap %1 is er niet.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In de synchronisatiemap %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>Het instellingenbestand %1 is niet van Snipvale en is overgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>Het instellingenbestand %1 is geschreven door een nieuwere versie van Snipvale en is overgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>Het instellingenbestand %1 is beschadigd of onvolledig en is overgeslagen.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>De synchronisatiemap is geschreven door een nieuwere versie van Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>De synchronisatiemap is geen map van Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In de synchronisatiemap %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>De synchronisatie-id van deze computer kon niet naast de opslag %1 worden bewaard.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>In de synchronisatiemap %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>De synchronisatiemap is geschreven door een nieuwere versie van Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>De synchronisatiemap is geen map van Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>De opslag is gesloten.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>De wijzigingen uit de synchronisatiemap konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>De eigen bestanden van deze computer in de synchronisatiemap konden niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>Wachten op de eerste synchronisatie…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Ontwikkeling (testversie)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Wijzigingen downloaden</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Wijzigingen uploaden</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Verbonden met Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Synchronisatieprobleem</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing draait</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing weigert de verzoeken van Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing is niet ingesteld op deze computer. Zie hieronder hoe u het start.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing draait niet</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Kon Syncthing niet controleren</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale kon zichzelf niet opnieuw starten en draait nog. Sluit het af en open het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Laatste geslaagde synchronisatie</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Knipsels op dit apparaat</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Herstart Snipvale om de synchronisatie opnieuw te proberen</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Knipsels, prikborden, tekstblokken, eigen omzettingen en uw instellingen synchroniseren via de Syncthing-map. Ziet een computer er anders uit, controleer dan dit onderdeel op beide: op elke computer moet Syncthing draaien, moet de map met de andere gedeeld zijn en moet er een werkende verbinding zijn.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Werkt zonder synchronisatie. Knipsels blijven op dit apparaat.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Knipsels worden niet bewaard: de opslag kon niet worden geopend, dus alles wat u nu kopieert gaat verloren wanneer Snipvale afsluit.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Knipsels worden niet bewaard: %1 Alles wat u nu kopieert gaat verloren wanneer Snipvale afsluit.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>Instellingen worden niet gesynchroniseerd: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Deze computer synchroniseren</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Knipsels</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Herstart Snipvale om de wijziging toe te passen.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>Geschiedenis, prikborden, eigen omzettingen en instellingen synchroniseren via de Syncthing-map die uw computers delen. Geen account, geen server van ons. Ook grote afbeeldingen synchroniseren, dus de eerste synchronisatie kan een minuut duren.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Deze computer</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale kan de configuratie van Syncthing niet lezen (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>De configuratie van Syncthing kan niet worden gelezen: er is geen bruikbaar onderdeel voor de webinterface.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>De webinterface van Syncthing staat uit, dus Snipvale kan hem niet bereiken. Zet hem aan in de configuratie van Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing heeft nog geen API-sleutel. Open de instellingen van Syncthing één keer zodat het er een aanmaakt, en controleer dan opnieuw.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>De configuratie van Syncthing noemt geen adres dat Snipvale begrijpt (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>De webinterface van Syncthing luistert op %1, niet op het eigen loopback-adres van deze computer, dus Snipvale stuurt hem zijn sleutel niet.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID van deze computer</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Synchronisatiemap instellen</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Synchronisatiemap</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Gedeeld met</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Apparaat toevoegen…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing openen</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing houdt de synchronisatiemap gelijk tussen uw computers, rechtstreeks en onderweg versleuteld. Geen account, geen server van ons: Snipvale schrijft zijn bestanden in de map en Syncthing doet de rest.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale kan Syncthing vanaf hier niet bereiken.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing zoeken…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Start het met “systemctl --user enable --now syncthing.service” (Debian), of voer “syncthing” uit in een terminal. Tot die tijd houdt Snipvale alles op deze computer; er gaat niets verloren.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale synchroniseert tussen uw computers via Syncthing. Installeer het met uw pakketbeheerder (op Debian: “sudo apt install syncthing”). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing draait niet.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Tot dit is opgelost, houdt Snipvale alles op deze computer; er gaat niets verloren.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing draait.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Nog niet ingesteld. “Synchronisatiemap instellen” maakt hier een Syncthing-map “Snipvale” aan die alleen u kunt lezen; voeg daarna uw andere computer toe.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing bewaart zijn map “Snipvale” ergens anders, dus Snipvale synchroniseert er niet via. De map van Snipvale is %1: verwijder of verplaats de map in Syncthing en stel het daarna opnieuw in.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Nog geen andere computer. Voeg de Syncthing-ID ervan toe met “Apparaat toevoegen…”, en de ID van deze computer op de andere.</translation>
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
        <translation>Geen numeriek tijdstempel</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Kon geen datum lezen</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Geen hexadecimale kleur</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Geen rgb()-kleur</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Geen geldige Base64-tekst</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Ongeldige procentcodering</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Geen geldige hex</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>Hex is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Geen geldige JSON-string</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>Geen URL&apos;s gevonden</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Geen e-mailadressen gevonden</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Geen getallen gevonden</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Tekens: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Woorden: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Regels: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Bytes: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Geen geldige tekst</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Geen geldige JSON</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Elke regel bijsnijden</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Spaties samenvoegen</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Lege regels verwijderen</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Alle witruimte verwijderen</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Samenvoegen tot één regel</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Regeleinden gelijktrekken</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabs → 4 spaties</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>HOOFDLETTERS</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>kleine letters</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Hoofdletter Per Woord</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Zin met hoofdletter</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>hOOFDLETTERS oMKEREN</translation>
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
        <translation>URL-slug</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Regels sorteren A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Regels sorteren Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Sorteren op lengte</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Dubbele regels verwijderen</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Volgorde van regels omkeren</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Tekst omkeren</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Regelnummers toevoegen</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Regelnummers verwijderen</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64-coderen</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64-decoderen</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL-coderen</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL-decoderen</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML-escapen</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML-unescapen</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Tekst → hex</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Hex → tekst</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON netjes opmaken</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON verkleinen</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Escapen als JSON-string</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON-string unescapen</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID genereren</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID genereren (kleine letters)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Tijdstempel → datum</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Datum → tijdstempel</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Huidige datum/tijd invoegen</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Hexkleur → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → hexkleur</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML-tags verwijderen</translation>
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
        <translation>URL&apos;s extraheren</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>E-mailadressen extraheren</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Getallen extraheren</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#hashtags / @vermeldingen extraheren</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Getallen optellen</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Tekens / woorden / regels tellen</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Tracking uit URL&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Platte tekst (opmaak verwijderen)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown verwijderen</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Emoji verwijderen</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Accenten verwijderen</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Slimme aanhalingstekens en streepjes rechtzetten</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Tussen &quot;aanhalingstekens&quot; zetten</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Tussen &apos;aanhalingstekens&apos; zetten</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Tussen `backticks` zetten</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Tussen (haakjes) zetten</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown-codeblok</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown-citaat</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Opsommingslijst</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Takenlijst</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Regels → kommagescheiden</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Kommagescheiden → regels</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Inspringen (4 spaties)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Uitspringen</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Witruimte</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Hoofdletters</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Coderen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraheren</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min geleden</numerusform>
            <numerusform>%Ln min geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln u geleden</numerusform>
            <numerusform>%Ln u geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln dag geleden</numerusform>
            <numerusform>%Ln dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln wk geleden</numerusform>
            <numerusform>%Ln wk geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln mnd geleden</numerusform>
            <numerusform>%Ln mnd geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln jr geleden</numerusform>
            <numerusform>%Ln jr geleden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Omzetting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Omzettingen zoeken</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Uw scripts</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Omzetting</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Opslaan als knipsel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(leeg resultaat)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Resultaat gekopieerd</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Opgeslagen als nieuw knipsel</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>Het knipsel is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Knipsel vervangen</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Uw omzettingen</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Omzettingen</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Schrijf uw eigen omzettingen in JavaScript (overal) of Python, Node.js, Ruby, PHP, Perl, Shell en AppleScript (op deze computer). Ze synchroniseren naar al uw apparaten en verschijnen naast de ingebouwde.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nieuwe omzetting</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Ingebouwd (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>De omzetting “%1” verwijderen?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Omzetting verwijderen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>Synchronisatie is niet beschikbaar op deze computer, dus knipsels blijven hier.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabiel</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent helemaal bij!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 is de nieuwste beschikbare versie.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Er is een nieuwe versie van Snipvale beschikbaar!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 is nu beschikbaar. U hebt %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale kon niet controleren op updates.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Dit exemplaar van Snipvale heeft geen updatedienst, dus het kan niet op updates controleren. Updates komen met het pakket of de build waarmee u het hebt geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Laatst gecontroleerd</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Updates automatisch downloaden en installeren</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Updatekanaal</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>U gebruikt een bèta. Overstappen naar Stabiel wacht op de volgende stabiele uitgave.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Stabiel is voor dagelijks gebruik. Bèta krijgt nieuwe functies eerder en kan ruwe randjes hebben.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Nog niet gecontroleerd</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Omzetting bewerken</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nieuwe omzetting</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>bijv. Sorteren en ontdubbelen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test uitvoeren</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Uitproberen</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Omzetting verwijderen</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>De test is niet voltooid.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Deze omzetting verwijderen?</translation>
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
        <translation>Adres</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Headers (waarden blijven op dit apparaat, in de sleutelbos)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Headernaam, bijv. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernaam</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Header toevoegen</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Bericht (leeg laten voor de standaard-JSON)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Plaatshouders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Ze worden geëscapet voor JSON, dus zet ze tussen aanhalingstekens.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Test versturen</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>Het knipsel verlaat deze computer wanneer dit wordt uitgevoerd. Alleen versleutelde adressen (https) zijn toegestaan, omleidingen worden niet gevolgd, geheimen worden nooit verstuurd en er geldt een limiet van 20 aanroepen per minuut.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>waarde</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Deze waarde kon niet op dit apparaat worden bewaard.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Overgeslagen: gevoelige knipsels worden nooit verstuurd.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Overgeslagen: meer dan 20 aanroepen in een minuut.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Niet verstuurd: dit is geen geldig adres.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Niet verstuurd: het bericht is groter dan 1 MB.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>De server antwoordde niet binnen 10 seconden.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: omleidingen worden niet gevolgd.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Niet verstuurd: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (header %2 is niet ingesteld op dit apparaat)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Voer het adres (URL) in.</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Dit is geen geldig adres.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Zet geen gebruikersnaam of wachtwoord in het adres. Gebruik in plaats daarvan een header.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Gebruik https:// zodat het knipsel onderweg versleuteld is. Gewone http is alleen toegestaan voor deze computer.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>Het adres moet beginnen met https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>De bibliotheek maakt nog geen deel uit van deze versie.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>Instellingen maken nog geen deel uit van deze versie.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale-instellingen</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Welkom bij Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>Starten bij aanmelden is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale kan vanaf deze locatie niet bij aanmelden worden gestart.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>Het aanmeldingsitem kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Het aanmeldingsitem kon niet worden verwijderd: %1</translation>
    </message>
</context>
</TS>
