<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Disattivato. Nessuna app di IA può vedere i tuoi elementi</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Attivato. In attesa di un’app di IA</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Attivato. %Ln app di IA connessa</numerusform>
            <numerusform>Attivato. %Ln app di IA connesse</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>Accesso IA (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>Consenti alle app di IA di leggere la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale può fare da server MCP, così app di IA come Claude, Cursor o qualsiasi client MCP possono consultare ciò che hai copiato: testo, tipo, categoria, app di origine, bacheca e ora. Resta disattivato finché non lo attivi, è in sola lettura e funziona solo su questo computer tramite una connessione locale privata. Snipvale non invia nulla a Internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Sempre vero</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Sola lettura: le app di IA non possono modificare, copiare né eliminare nulla</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Gli elementi riservati (password, chiavi, carte) non vengono mai condivisi</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Immagini e file non vengono inviati, solo il loro testo (OCR) e i loro nomi</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Rifiutato mentre Snipvale è bloccato (password)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>Le app di IA possono vedere</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Chiedi prima che si connetta una nuova app di IA</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Si possono leggere solo gli elementi usati in questo periodo. Copiare o incollare di nuovo un elemento lo riporta nella finestra.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, incolla nel file, poi riavvia Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Esegui questo comando una volta in un terminale.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor e altre app MCP</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Altre app: comando e argomento.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Connetti un’app di IA</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Tieni Snipvale nella cartella delle applicazioni e in esecuzione. Il comando è «%1 --mcp». L’app di IA lo avvia da sola.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>App di IA consentite</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Nessuna app di IA è ancora stata consentita.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Un’app rimossa chiederà di nuovo alla prossima connessione (quando «Chiedi» è attivo).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Attività recente</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Ancora niente. Qui compaiono le richieste delle app di IA.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota l’elenco</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>Valle</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>Usa il colore di evidenziazione del sistema</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>L’elemento non viene aggiunto alla cronologia. Resta negli appunti, quindi incollare funziona ancora.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Sostituisce il testo prima del salvataggio e mette il nuovo testo negli appunti. Vengono modificati solo gli elementi di testo.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Fissa l’elemento a questa bacheca. La bacheca viene creata se non esiste ancora.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Cambia come l’elemento è classificato nella Libreria. Gli elementi di testo possono diventare un altro tipo di testo; immagini e file possono essere contrassegnati come schermate.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>L’elemento resta nascosto finché non lo mostri ed è escluso dalla ricerca del desktop e dall’accesso IA.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Eliminato su questo dispositivo allo scadere del tempo (l’eliminazione si sincronizza sugli altri dispositivi). Gli elementi fissati vengono mantenuti. Funziona mentre Snipvale è in esecuzione.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>Il testo (o l’immagine) dell’elemento viene passato alla Scorciatoia come input. Gli elementi riservati non vengono mai inviati.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nome della bacheca</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome della Scorciatoia</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Esegui un test</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Elemento di prova da Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Inviato. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>In esecuzione…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Inserisci l’ID Syncthing dell’altro computer. Lo trovi nella pagina «Sincronizzazione e backup» di quel computer, oppure in Syncthing in Azioni › Mostra ID. Aggiungi lì anche l’ID di questo computer.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Questo non è un ID dispositivo Syncthing. È composto da otto gruppi di sette lettere e cifre.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Informazioni su Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Esci da Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostra la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Attiva/disattiva la coda degli elementi</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Blocca Snipvale ora</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella la cronologia…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Sito web di Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Cancellare la cronologia degli appunti?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Gli elementi fissati vengono mantenuti. Gli elementi vengono rimossi anche dagli altri dispositivi.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella la cronologia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Copiato dalla ricerca del desktop</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Colore di evidenziazione</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Impossibile scrivere il file di backup.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Impossibile salvare la cronologia (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Questo file non è un backup di Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Questo backup contiene un oggetto più grande di 1 GB, oltre quanto Snipvale può importare.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Importati: %1 (%2 già presenti) e %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln altro oggetto</numerusform>
            <numerusform>%Ln altri oggetti</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>L’importazione si è interrotta: %1 Prima erano stati importati %2 e %3.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Impossibile aprire la cronologia (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>Impossibile leggere gli elementi già presenti nella cronologia (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>Impossibile leggere bacheche, frammenti e trasformazioni già presenti nella cronologia (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>Il file di backup è cambiato dopo la lettura.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>File JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Esporta backup</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importa backup</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Includi le immagini</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Esporta backup…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importa backup…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Un unico file JSON con elementi, bacheche, frammenti e trasformazioni personalizzate. L’importazione unisce il file alla cronologia, quindi nulla viene duplicato o sovrascritto. I backup non sono cifrati: tratta il file come la cronologia degli appunti.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Preparazione del backup…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Backup salvato.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>Eliminare la bacheca «%1»?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>I suoi elementi vengono mantenuti ma non più fissati, su tutti i dispositivi.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Elimina bacheca</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Bacheche</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Crea una bacheca nella Libreria e comparirà qui.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Premi la scorciatoia di una bacheca ovunque per aprire il pannello della cronologia su quella bacheca.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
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
        <translation>Il monitoraggio è in pausa</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Ultima acquisizione: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Ultima acquisizione: in attesa della prima copia</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>Acquisizione riavviata %1. Una copia fatta in quel momento potrebbe mancare.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Compatta</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Comoda</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>Bagliore tenue</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Intestazione classica</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>Eliminare %Ln elemento da «%1»?</numerusform>
            <numerusform>Eliminare %Ln elementi da «%1»?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>Niente da eliminare in «%1»</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>Impossibile leggere gli elementi di «%1». Non è stato eliminato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Elimina %Ln elemento</numerusform>
            <numerusform>Elimina %Ln elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Vengono eliminati anche gli elementi fissati in questa vista. Vengono rimossi anche dagli altri dispositivi e l’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Gli elementi fissati vengono mantenuti. Vengono rimossi anche dagli altri dispositivi e l’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Copiato come testo semplice</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Fissaggio rimosso</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Questa trasformazione non è disponibile.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Elemento eliminato</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Copiato. Premi Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Copiato. Premi Ctrl+V. Consenti l’incolla automatico nelle impostazioni per saltare questo passaggio.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Fissato a %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copiato</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 ora viene ignorata. Puoi annullare in Impostazioni › Privacy.</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Trasforma…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Incolla come testo semplice</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Copia come testo semplice</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copia il testo dall’immagine</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Testo dell’immagine copiato</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Trasforma e copia</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Sposta in una bacheca</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Fissa a una bacheca</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Non è una schermata</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Contrassegna come schermata</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Non salvare mai elementi da %1</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Tutte le trasformazioni…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Crea prima una bacheca</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>L’immagine non è più disponibile.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln volta</numerusform>
            <numerusform>%Ln volte</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carattere</numerusform>
            <numerusform>%Ln caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Copiato su</translation>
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
        <translation>Ottieni l’ultimo elemento</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Cerca elementi</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Cerca %1 negli elementi</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Numero di elementi</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copia un elemento</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Copia l’elemento corrispondente a %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Aggiungi testo a Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Aggiungi %1 a Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Al momento Snipvale non può copiare elementi.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Immagine %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Testo formattato</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>L’accesso IA è disattivato in Snipvale (Impostazioni &gt; Accesso IA).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale è bloccato. Sbloccalo con la password in Snipvale, poi chiedi di nuovo.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Troppe richieste. Attendi un minuto e riprova.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Non c’è ancora nessun elemento condivisibile.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Nessun elemento condivisibile con quell’id.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln elemento per «%1»</numerusform>
            <numerusform>%Ln elementi per «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln elemento elencato</numerusform>
            <numerusform>%Ln elementi elencati</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>Aperto 1 elemento</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Aperto l’ultimo elemento</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Panoramica (%Ln elemento)</numerusform>
            <numerusform>Panoramica (%Ln elementi)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia degli appunti</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Riservato: sblocca per vederlo</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Riservato: nascosto</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Riservato: nascosto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Impossibile eliminare %Ln elemento. È ancora nella cronologia.</numerusform>
            <numerusform>Impossibile eliminare %Ln elementi. Sono ancora nella cronologia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Non salvato: file oltre %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>es. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>es. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>es. fattura</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>es. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>nome dell’app</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Distingui esattamente maiuscole e minuscole</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Questo modello non è valido.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Solo i collegamenti hanno un dominio, quindi questa condizione non corrisponde mai ad altri elementi.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Le immagini vengono lette un attimo dopo la copia, quindi questa parte viene eseguita allora (azioni che richiedono l’elemento già salvato).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Scegli i tipi…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Scegli le app…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Le app compaiono qui dopo che hai copiato qualcosa da esse</translation>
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
        <translation>Consentire a «%1» di leggere la cronologia degli appunti?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale non è riuscito a verificare quale app ha avviato questa connessione.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Avviata da: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Può leggere testo, tipo, app di origine e ora degli elementi, in sola lettura. Gli elementi riservati (password, chiavi, carte) non vengono mai condivisi, e immagini e file non vengono inviati. Puoi rimuovere l’accesso in seguito in Impostazioni &gt; Accesso IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Non consentire</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Troppi argomenti.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» deve essere un testo.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» deve essere un numero intero.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>Mostra gli elementi di un giorno o di un periodo specifico</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Mostra gli elementi di</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Scegli lo stesso giorno due volte per vedere solo quel giorno.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Azzera il filtro per data</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Elementi del %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Elementi dal %1 al %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nuovo frammento</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>La mia trasformazione</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Appunti universali</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Rimuovi il tracciamento dai collegamenti</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Elimina le schermate dopo un giorno</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Elimina i segreti dopo 5 minuti</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Non salvare le copie da un’app</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Non salvare testi molto lunghi</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Raccogli il codice in una bacheca</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>I collegamenti di un sito vanno in una bacheca</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Invia i collegamenti a un webhook</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia di %1</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale non è riuscito a leggere il file delle impostazioni %1 (%2). Non è stato toccato; le modifiche fatte ora restano valide fino alla chiusura di Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Elimina dopo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Viene rimosso anche dagli altri dispositivi.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Chiedi prima di eliminare un elemento</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Chiedi prima di eliminare più elementi</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Se disattivi una domanda, Snipvale elimina subito, senza possibilità di tornare indietro. L’eliminazione rimuove l’elemento anche dagli altri dispositivi. «Più elementi» comprende una selezione, «Elimina tutto» su un gruppo e «Cancella la cronologia». Vale per ogni dispositivo.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Scegli un’app</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Non registrare mai le copie da queste app</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Scegli dal disco…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Aggiungi un’app in esecuzione…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>I gestori di password sono elencati in modo predefinito. I contenuti degli appunti che contrassegnano come nascosti vengono comunque ignorati.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
        <translation>Syncthing non è in esecuzione.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing gestisce già una cartella «%1» in %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Questo non è un ID dispositivo Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configura prima la cartella di sincronizzazione.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Questo è l’ID di questo stesso computer.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Gli aggiornamenti non sono configurati per questa copia di Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>L’indirizzo del feed degli aggiornamenti non è un indirizzo sicuro (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>Il feed degli aggiornamenti è stato spostato a un indirizzo non sicuro.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>Il feed degli aggiornamenti supera 1 MiB.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>Il server degli aggiornamenti ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>Impossibile caricare il feed degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Impossibile leggere il feed degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>Il feed degli aggiornamenti offre una pagina di download con un indirizzo non sicuro (https).</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Incollato</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Elemento riservato (nascosto)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale è bloccato</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Immagine %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Le notifiche sono attive. Vedrai un avviso come questo quando qualcosa viene copiato o incollato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 e %Ln altro</numerusform>
            <numerusform>%1 e altri %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Notifiche e suoni</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Mostra una notifica quando qualcosa viene copiato</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Mostra una notifica quando un elemento viene incollato</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Le notifiche di Snipvale sono disattivate nelle impostazioni del desktop</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Apri le impostazioni…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Invia una notifica di prova</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Riproduci un suono quando qualcosa viene copiato</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Suono di copia</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Riproduci un suono quando un elemento viene incollato</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Suono di incolla</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Gli avvisi mostrano una breve anteprima dell’elemento. Gli elementi riservati non vengono mai mostrati e, se Snipvale è bloccato, viene detto solo che è bloccato. I suoni provengono dal tema sonoro del desktop. Vale per ogni computer.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Riproduci questo suono</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + altri %2</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ altri %1</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrotondato</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Con grazie</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>A spaziatura fissa</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Arabo di sistema</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Testo in arabo e urdu</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Testo in hindi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Copia una volta, incolla ovunque.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>Il testo piccolo appare così.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Anteprima del carattere</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>Le scelte per arabo e hindi cambiano solo quelle scritture, quindi il testo latino mantiene il carattere principale. «Automatico» mostra l’urdu in uno stile naskh chiaro invece dell’ornato nastaliq. Queste scelte valgono per ogni dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostra la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Apri la Libreria</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Altre scorciatoie…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Fai clic su una scorciatoia, poi premi i tasti desiderati. Esc annulla, Backspace la cancella, Invio la ripristina.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Apri Snipvale all’accesso</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostra l’icona nell’area di notifica</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>L’icona nell’area di notifica è disattivata. Snipvale si usa con le scorciatoie da tastiera.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale non è riuscito a modificare l’avvio all’accesso.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Monitoraggio degli appunti</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Ultimo controllo</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Ultima acquisizione</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Ripristini automatici</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Ultimo riavvio</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Un watchdog riattiva il monitoraggio se si blocca. Sospensione e ripresa non contano: alla ripresa Snipvale legge gli appunti una volta e prosegue. Solo un vero blocco conta come ripristino.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Attivo, osserva ogni copia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nessuno finora</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Prima i più recenti</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Per data</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Per app</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella la cronologia…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Conserva fino a</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Elimina dopo</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Sposta un elemento in cima quando lo uso</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Salva le immagini</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Salva i file copiati</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Leggi il testo nelle immagini (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Recupera titoli, icone e anteprime dei collegamenti</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Cancellare tutta la cronologia?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Gli elementi vengono rimossi anche dagli altri dispositivi.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Cancella (mantieni i fissati)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>HotKeyCombo</name>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Aggiungi Ctrl o Alt (o Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Premi la scorciatoia…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostata</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln codice QR nell’immagine</numerusform>
            <numerusform>%Ln codici QR nell’immagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>Codice QR copiato</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Testo trovato nell’immagine</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia il testo</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Testo dell’immagine copiato</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale è bloccato. Sbloccalo prima.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Manca un valore per «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» deve essere un testo.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» deve essere un numero intero.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>«%1» deve essere compreso tra %2 e %3.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissato</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Non fissato</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Crea prima una bacheca nella barra laterale</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Eliminare questo elemento?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Errore dello script</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Lo script non ha restituito nulla. Terminalo con `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>Motore JavaScript non disponibile</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Riavvia Snipvale per applicare la modifica.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale segue la lingua del computer, a meno che tu non ne scelga una qui.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>Importato %Ln elemento dalla cronologia precedente</numerusform>
            <numerusform>Importati %Ln elementi dalla cronologia precedente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>La ricerca ha richiesto più di %Ln secondo ed è stata interrotta. Altri elementi potrebbero corrispondere.</numerusform>
            <numerusform>La ricerca ha richiesto più di %Ln secondi ed è stata interrotta. Altri elementi potrebbero corrispondere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Cerca, oppure prova kind:link o app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bacheca</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln elemento</numerusform>
            <numerusform>%1 — %Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Controlla l’ortografia o prova una nuova ricerca.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Copia qualcosa e comparirà qui, su ogni dispositivo.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Nessun elemento corrisponde a questa vista.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Eliminazione di %Ln elemento…</numerusform>
            <numerusform>Eliminazione di %Ln elementi…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Eliminare questo elemento?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Viene rimosso anche dagli altri dispositivi.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Elemento eliminato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln elemento selezionato</numerusform>
            <numerusform>%Ln elementi selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Niente da copiare</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln elemento copiato come uno solo</numerusform>
            <numerusform>%Ln elementi copiati come uno solo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>Unito %Ln elemento</numerusform>
            <numerusform>Uniti %Ln elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>Eliminare %Ln elemento?</numerusform>
            <numerusform>Eliminare %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Vengono rimossi anche dagli altri dispositivi e l’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Dimensione delle schede</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Paginazione</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Elementi per pagina</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Elimina tutto in «%1»…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Copia tutto unito</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Unisci in un solo elemento</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Riga vuota</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Incolla uno alla volta (coda degli elementi)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Annulla la selezione</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selezionato</numerusform>
            <numerusform>%Ln selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Elimina %Ln</numerusform>
            <numerusform>Elimina %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Seleziona tutto (%Ln)</numerusform>
            <numerusform>Seleziona tutto (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tabulazione</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Riservati</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Frammenti</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bacheca</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Frammenti</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Bacheche</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuova bacheca</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Riservati</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Cancella la cronologia (mantieni i fissati)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Elimina tutto, compresi i fissati…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Elimina gli elementi di oggi…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Rimuovi tutti i fissaggi</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Elimina tutti gli elementi fissati…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Elimina tutti gli elementi di questa bacheca…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Elimina la bacheca…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Elimina bacheca</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Elimina tutto: %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Elimina tutte le schermate…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Non salvare mai elementi da %1</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Elimina tutti gli elementi da %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Elimina tutti gli elementi riservati…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Vista della Libreria</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Apri su</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Dimensione delle schede</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Stile delle schede</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Elementi per pagina</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Paginazione</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Viene caricata una sola pagina di elementi alla volta, così anche una cronologia enorme resta immediata. La ricerca scorre l’intera cronologia in background. Queste scelte valgono per ogni dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Carica altri</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 di %2 mostrati</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale è bloccato</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>La cronologia degli appunti è bloccata</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Usa %1 per continuare.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>la tua password</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Ogni volta (alla chiusura o in background)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Dopo 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Dopo 5 minuti</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Dopo 15 minuti</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Dopo 1 ora</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Dopo 4 ore</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Dopo 1 giorno</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>la tua password</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Sblocca Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Sblocca la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Mostra questo elemento riservato</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Modifica le impostazioni di blocco di Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Imposta una password o un codice su questo dispositivo per usare il blocco.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Blocca Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Blocca la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Chiedi di nuovo per gli elementi riservati</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Blocca ora</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Usa %1. «Blocca Snipvale» copre tutto; «Blocca la cronologia degli appunti» copre la Libreria e il pannello della cronologia; «Chiedi di nuovo per gli elementi riservati» aggiunge un controllo separato ogni volta che un segreto viene mostrato, copiato o incollato, anche con Snipvale sbloccato. Dopo lo sblocco, Snipvale resta aperto per il tempo scelto. Mentre la cronologia è bloccata, è esclusa anche dalla ricerca del desktop, dal menu dell’area di notifica e dalla tastiera. Vale per ogni dispositivo.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>la tua password</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Tutta la mia cronologia</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Ultime 24 ore</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Ultimo %Ln giorno</numerusform>
            <numerusform>Ultimi %Ln giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale è stato aggiornato mentre era in esecuzione. L’accesso IA accetta connessioni dall’app aggiornata; riavvia Snipvale per completare l’aggiornamento.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Impossibile creare la cartella «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>La cartella «%1» non appartiene a Snipvale, quindi l’accesso IA non la usa.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Impossibile creare il socket dell’accesso IA.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Impossibile aprire il socket dell’accesso IA (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Impossibile mettersi in ascolto sul socket dell’accesso IA.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Anteprime</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Salva le anteprime dei file immagine e delle schermate</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Rimuovi le anteprime salvate…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale sta usando</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Massimo dall’apertura</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Limite di memoria per le anteprime</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>Il limite fissa la RAM che immagini e anteprime degli elementi possono usare su questo dispositivo (metà per le miniature degli elementi, metà per le immagini dei file). Al raggiungimento, le immagini più vecchie vengono scartate e ricaricate quando servono. «Nessun limite» lascia decidere al sistema. Vale per ogni dispositivo.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Un file copiato memorizza solo la sua posizione, quindi gli altri computer non possono aprirlo. Con i file immagine viene salvata una piccola anteprima (circa 100 KB), così gli altri computer possono ancora mostrare l’immagine. Le anteprime si sincronizzano tramite la cartella di Syncthing e occupano un po’ di spazio su ogni computer.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Limiti di acquisizione</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Salta i file più grandi di</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Salta le immagini più grandi di</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Copiare file nel gestore di file registra solo la loro posizione, quindi un file grande non occupa spazio, ma tutto ciò che supera il limite viene saltato e non aggiunto alla cronologia (tutti i file di una copia contano insieme; le cartelle vengono sommate). Le immagini vengono memorizzate per intero e sincronizzate, quindi un limite più basso per le immagini mantiene più piccole la cronologia e la cartella di sincronizzazione. Scegli «Nessun limite» per conservare tutto. Le copie saltate si incollano comunque normalmente.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Elementi nella cronologia</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Spazio occupato dagli elementi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Anteprime dei file salvate</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Elementi, immagini e anteprime sono conservati nel database di Snipvale su questo dispositivo e, con la sincronizzazione attiva, nella cartella di Syncthing su ciascuno dei tuoi computer.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Memoria delle anteprime liberata</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Libera ora la memoria delle anteprime</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>Rimuovere le anteprime salvate dei file immagine?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Gli elementi restano. Gli altri computer mostreranno solo il nome del file finché le anteprime non verranno salvate di nuovo.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Rimuovi le anteprime</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>La sincronizzazione è disattivata su questo dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Impossibile creare il file di archivio %1: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>Il file di archivio %1 non può essere letto e scritto.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Non esiste una cartella privata per un archivio temporaneo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>Impossibile creare un archivio temporaneo in %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>L’archivio %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Impossibile aprire l’archivio %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>L’archivio %1 è danneggiato o non è un archivio di Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>L’archivio %1 è stato scritto da una versione più recente di Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>Il file %1 non è un archivio di Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Impossibile preparare l’archivio %1: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Benvenuto in Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Tutto ciò che copi, subito ricercabile, su ogni dispositivo.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Nessuna scorciatoia impostata</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Cambia scorciatoia…</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predefinita: %1</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Apri la cronologia da qualsiasi app</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Premi questa scorciatoia ovunque e la cronologia degli appunti scorre in vista. Scegli un elemento, premi Invio e viene incollato per te.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostra l’icona nell’area di notifica</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Una valle nell’area di notifica del pannello: fai clic per la Libreria, le impostazioni e altro.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Senza un’icona nell’area di notifica, Snipvale si apre solo con la scorciatoia da tastiera. Per aprire la Libreria, avvia di nuovo Snipvale dal menu delle applicazioni.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Dove vuoi tenere Snipvale?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale funziona silenziosamente in background. Scegli come vuoi trovarlo. Puoi cambiarlo quando vuoi nelle impostazioni.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Consenti l’incolla automatico…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>Nelle impostazioni del desktop, consenti a Snipvale di inviare sequenze di tasti alle altre app. Questa pagina si aggiorna da sola. Puoi anche saltare questo passaggio e consentirlo più tardi.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Lascia che Snipvale incolli per te</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Per premere Ctrl+V al posto tuo dopo che hai scelto un elemento, il desktop ha bisogno del tuo consenso. Snipvale usa questo permesso solo per quella sequenza di tasti.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>la tua scorciatoia</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>L’incolla automatico è consentito</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Serve il permesso di accessibilità</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Scegli un elemento e arriva nell’app che stavi usando.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Senza, scegliere un elemento lo copia e premi tu Ctrl+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Inizia a usare Snipvale</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Altre scorciatoie utili: Ctrl+1–Ctrl+9 incollano un elemento, %1 avvia la coda degli elementi e %2 apre le impostazioni.</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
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
        <translation>Scorrimento continuo (carica altri)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Pagine numerate</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Filtri precedenti</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Altri filtri</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuova bacheca</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Apri la Libreria</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>Il monitoraggio degli appunti è in pausa</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>Il monitoraggio degli appunti è attivo</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Ordina gli elementi</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Riprendi il monitoraggio</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Metti in pausa il monitoraggio</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Disattiva la coda degli elementi</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Attiva la coda degli elementi</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Apri la Libreria…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Scorciatoie da tastiera…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Esci da Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Coda: %Ln</numerusform>
            <numerusform>Coda: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Nessun elemento corrisponde a «%1»</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Prova kind:link, app:browser, is:pinned, &quot;frase esatta&quot; o /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>Nessun elemento in questa vista</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Premi Tab per cambiare filtro, oppure scegli Tutti.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Copia qualcosa e comparirà qui all’istante.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Spazio o Esc per chiudere</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Eliminare questo elemento?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Viene rimosso anche dagli altri dispositivi.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Cerca elementi</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Cerca, es. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Azzera la ricerca</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Dove compare il pannello della cronologia</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Apri sullo schermo in cui si trova il mouse</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Chiudi quando faccio clic altrove</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Ordina gli elementi</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Incollaggio</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Incolla automaticamente dopo aver scelto un elemento</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Incolla come testo semplice in modo predefinito (Shift inverte)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Classi di finestra, separate da virgole</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>I terminali incollano con Ctrl+Shift+V, che Snipvale preme per quelli più comuni. Indica qui qualsiasi altro terminale con la sua classe di finestra (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Altri terminali</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Senza il permesso, Snipvale copia comunque l’elemento. Devi solo premere tu Ctrl+V.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>L’incolla automatico è consentito</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>L’incolla automatico richiede il permesso di accessibilità</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Coda degli elementi attiva: copia gli elementi, poi incollali in ordine</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Coda degli elementi disattivata</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>la scorciatoia Incolla successivo</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>La coda degli elementi è vuota</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>In coda: %Ln</numerusform>
            <numerusform>In coda: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Coda degli elementi caricata (%Ln). Premi %1 per incollarli uno alla volta.</numerusform>
            <numerusform>Coda degli elementi caricata (%Ln). Premi %1 per incollarli uno alla volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Modifica bacheca</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Nuova bacheca</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>es. Risposte email</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nome della bacheca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Colore %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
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
        <translation>Ignora le password dei gestori di password</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Rileva i segreti (chiavi, token, carte)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Nascondi gli elementi riservati finché non vengono mostrati</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Dopo 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Dopo 5 minuti</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Dopo 1 ora</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Dopo 1 giorno</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Elimina automaticamente gli elementi riservati</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Rimuovi il tracciamento dai collegamenti copiati</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale riconosce chiavi private, token API, JWT e numeri di carte di credito. La rimozione del tracciamento elimina utm_*, fbclid, gclid e parametri simili nel momento in cui copi un collegamento. Gli elementi riservati si sincronizzano tra i tuoi computer come gli altri: cifrati in transito da Syncthing e memorizzati come file privati, leggibili solo da te, su ogni computer. Puoi disattivare la sincronizzazione nella pagina «Sincronizzazione e backup».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>un feed non può dichiarare un tipo di documento o entità.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>non è un feed RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>TRASFORMAZIONI RAPIDE</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Altro…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln s fa</numerusform>
            <numerusform>%Ln s fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min fa</numerusform>
            <numerusform>%Ln min fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln h fa</numerusform>
            <numerusform>%Ln h fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln g fa</numerusform>
            <numerusform>%Ln g fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing non è in esecuzione.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Impossibile leggere la risposta di Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing non ha accettato la chiave API della sua configurazione.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing ha risposto con un errore (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Il certificato di Syncthing non è quello della sua cartella di configurazione, quindi Snipvale non gli ha inviato la sua chiave.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale non è riuscito a comunicare con Syncthing: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing è installato ma non è mai stato avviato.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing ha già una cartella «%1», in %2. Snipvale sincronizza tramite %3: rimuovi o sposta quella cartella in Syncthing, poi ripeti la configurazione.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>Impossibile creare la cartella di sincronizzazione %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Questo non è un ID dispositivo Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Questo è l’ID di questo stesso computer. Inserisci l’ID dell’altro computer.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configura prima la cartella di sincronizzazione.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Non salvare questo elemento</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Cambia il testo (trasformazione)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Aggiungi a una bacheca</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Imposta il tipo dell’elemento</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Contrassegna come riservato (nascondilo)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Eliminalo dopo un po’</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Esegui una Scorciatoia con l’elemento</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Chiama un webhook con l’elemento</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Aggiungi almeno un’azione.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Aggiungi a una bacheca: inserisci il nome della bacheca.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Elimina dopo: scegli almeno 1 minuto.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Esegui una Scorciatoia: scegli la Scorciatoia.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>Il modello «%1» non è un’espressione regolare valida.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Ogni elemento</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>qualsiasi cosa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>non salvarlo</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>aggiungi alla bacheca «%1»</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>contrassegna come riservato</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>esegui la Scorciatoia «%1»</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>ancora nessuna azione</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, poi %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln giorno</numerusform>
            <numerusform>%Ln giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln ora</numerusform>
            <numerusform>%Ln ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: scegline almeno uno.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: inserisci un valore.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: inserisci un numero.</translation>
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
        <translation>%1 %2 «%3»</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>cambia il testo: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>imposta il tipo su %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>elimina dopo %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>chiama il webhook %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Se %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Se un elemento copiato corrisponde a</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Scegli se devono corrispondere tutte le condizioni o una qualsiasi, e aggiungi gruppi per combinarle, per esempio: il tipo è collegamento E (l’app di origine è il browser O il dominio è o è sotto github.com). Senza condizioni la regola si applica a ogni elemento.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Allora</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Le azioni vengono eseguite in questo ordine. «Non salvare» e «Cambia il testo» avvengono prima del salvataggio dell’elemento; le altre subito dopo. Gli elementi riservati non vengono mai inviati a un webhook o a una Scorciatoia.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Dopo che questa regola corrisponde, salta le regole sottostanti</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Questa regola è attiva</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>Da correggere</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Elimina regola</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Testo nell’immagine (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>App di origine</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Dominio del collegamento</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Lunghezza del testo (caratteri)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Larghezza dell’immagine (pixel)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Altezza dell’immagine (pixel)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Dimensione (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Estensione del file</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Numero di file</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Linguaggio del codice</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Sembra un segreto</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Corrispondenza</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Corrispondono tutte (E)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Ne corrisponde una qualsiasi (O)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Aggiungi condizione</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Eliminazione programmata</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Un elemento è stato eliminato come previsto.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>non contiene</translation>
    </message>
    <message>
        <source>is</source>
        <translation>è</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>non è</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>inizia con</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>finisce con</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>corrisponde al modello (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>è uno tra</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>non è nessuno tra</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>è o è sotto</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>non è e non è sotto</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>è maggiore di</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>è minore di</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>è almeno</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>è al massimo</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>è sì</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>è no</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>non è vuoto</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Non salvato.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Saltato: si può cambiare solo il testo.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Testo cambiato.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Saltato: nessun nome di bacheca.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Aggiunto a «%1».</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Saltato: tipo sconosciuto.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Saltato: solo immagini e file possono essere schermate.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Contrassegnato come schermata.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Saltato: solo gli elementi di testo possono cambiare tipo.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Saltato: un elemento di testo non può diventare un’immagine o un file.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Tipo impostato su %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Contrassegnato come riservato.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Verrà eliminato tra %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Saltato: gli elementi riservati non vengono mai inviati all’esterno.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Elemento eliminato (il testo nell’immagine corrispondeva).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Provala</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Incolla o digita un elemento di esempio (testo o un collegamento)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Elemento di esempio</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Simula che sia stato copiato da questa app (facoltativo)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>App di origine</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Durante la prova non viene modificato né inviato nulla.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Questa regola corrisponde.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Questa regola non corrisponde.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Riconosciuto come: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Riconosciuto come: %1, sembra un segreto</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Una regola dice: se un elemento copiato soddisfa queste condizioni, fai queste cose. Le regole vengono eseguite nell’istante in cui qualcosa viene copiato, dall’alto in basso, prima che arrivi nella cronologia. Per esempio: non salvare mai un testo che contiene una parola d’ordine, rimuovere il tracciamento dai collegamenti, eliminare le schermate dopo un giorno o inviare i collegamenti a un webhook.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Ancora nessuna regola. Parti da un esempio o creane una tua.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Regola vuota</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Le regole vengono controllate in questo ordine. Usa «Sposta su» e «Sposta giù» nel menu di una regola, oppure trascinala, per cambiarlo.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Attività recente</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Non è stato ancora eseguito nulla. Qui compare ciò che fanno le tue regole (e qualsiasi problema).</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota l’elenco</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
            <numerusform>%Ln riga</numerusform>
            <numerusform>%Ln righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carattere</numerusform>
            <numerusform>%Ln caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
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
        <translation>Il testo degli appunti si trova nella variabile `input`. Usa `return` per restituire il nuovo testo. Funziona ovunque funzioni Snipvale.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>Il testo degli appunti arriva come primo argomento di `on run argv`. Restituisci il nuovo testo.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>Il testo degli appunti arriva su stdin. Stampa il nuovo testo su stdout. Funziona solo dove è installato il suo interprete.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>Lo script non è stato eseguito: non esiste una cartella temporanea privata per esso.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>Lo script non è stato eseguito: impossibile creare la sua cartella %1 (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>Lo script non è stato eseguito: la sua cartella %1 non è una tua cartella privata.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>Impossibile avviare %1: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>Lo script ha prodotto troppo output ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>Lo script ha usato troppa memoria ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>Lo script ha lasciato un processo in esecuzione in background, quindi non è stato possibile leggerne il risultato.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Linguaggio inatteso</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Impossibile scrivere lo script in %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>Lo script è terminato con il codice %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>Lo script ha richiesto più di %Ln secondo ed è stato interrotto.</numerusform>
            <numerusform>Lo script ha richiesto più di %Ln secondi ed è stato interrotto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Quella trasformazione non esiste più</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Non eseguita. La trasformazione non è stata approvata su questo computer.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Saltato: questo script in precedenza ha richiesto troppo tempo. Modificalo per riprovare.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>Eseguire «%1»?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Questa trasformazione %1 non è stata creata né approvata su questo computer. Potrebbe provenire da un file di backup. Viene eseguita come un programma con i tuoi permessi, quindi eseguila solo se riconosci il codice:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Pannello della cronologia</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Cronologia e Libreria</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Regole di automazione</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Trasformazioni personalizzate</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>Accesso IA</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Memoria e archiviazione</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Sincronizzazione e backup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Apri il pannello della cronologia da qualsiasi punto con la tua scorciatoia. Fai clic destro su un’app nella barra laterale della Libreria per smettere di registrarla, e scegli più elementi (Ctrl+clic) per unirli.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>la tua password</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Scorciatoie non è disponibile su questo computer.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Impossibile preparare l’elemento per la Scorciatoia.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>Eseguita «%1»</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>La Scorciatoia si è interrotta (codice di uscita %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostra la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Attiva/disattiva la coda degli elementi</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Incolla il successivo della coda</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Funziona senza alcuna icona</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Apri la Libreria</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Con l’icona nell’area di notifica disattivata, la scorciatoia della cronologia, queste due e il menu ••• nel pannello raggiungono tutto.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Nel pannello</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Trucchi di ricerca</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Spostati tra gli elementi</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Incolla l’elemento selezionato</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Incolla come testo semplice (o formattato, se il semplice è il tuo predefinito)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Incolla subito l’elemento numerato</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Anteprima dell’elemento selezionato</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Filtro per tipo successivo / precedente</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Vai alla ricerca</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Fissa o rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Elimina l’elemento selezionato</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Apri la Libreria completa</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Azzera la ricerca, poi chiudi</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Solo collegamenti (anche image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Solo elementi copiati da un’app corrispondente</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Elementi fissati o riservati</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Immagini che contengono testo leggibile</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Modifica frammento</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nuovo frammento</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>es. Seguito della riunione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Chiedi un dato: {{name}} o {{name:default}}.  Automatici: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 campo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln campo</numerusform>
            <numerusform>%Ln campi</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Compila</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>«%1» copiato</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Ancora nessun frammento</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>I frammenti sono testi riutilizzabili, come risposte email, indirizzi o codice. Aggiungi segnaposto come {{name}} e Snipvale te li chiederà ogni volta che usi il frammento.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nuovo frammento</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Frammenti</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Eliminare il frammento «%1»?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Elimina frammento</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale non è riuscito ad aprire l’archivio degli elementi, quindi nulla di ciò che copi ora verrà conservato dopo la chiusura di Snipvale.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Ultimo elemento</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Cerca elementi</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copia un elemento</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Ottieni l’ultimo elemento da %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Cerca in %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Trova un elemento in %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Copia un elemento da %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Aggiungi testo a %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Elemento di Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Immagine: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Ricerca del desktop</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Cerca i miei elementi dalla ricerca del desktop</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Apri la ricerca del desktop e digita una parola di un elemento. Scegliere un risultato lo copia, pronto da incollare. Le immagini vengono trovate in base al testo che contengono. Gli elementi riservati non vengono mai inclusi e non viene trovato nulla mentre Snipvale è bloccato.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Indice di ricerca ricostruito</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Ricostruisci l’indice di ricerca</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostra la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ancora niente copiato</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Gli elementi sono bloccati</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Sblocca con %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Monitoraggio in pausa</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Monitoraggio degli appunti</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Riprendi il monitoraggio</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Metti in pausa il monitoraggio</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Disattiva la coda degli elementi (%Ln in coda)</numerusform>
            <numerusform>Disattiva la coda degli elementi (%Ln in coda)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Attiva la coda degli elementi</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Incolla il successivo della coda</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Blocca Snipvale ora</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Apri la Libreria…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Esci da Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Sblocca la cronologia degli appunti</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carattere</numerusform>
            <numerusform>%Ln caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln car.</numerusform>
            <numerusform>%Ln car.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln riga</numerusform>
            <numerusform>%Ln righe</numerusform>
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
        <translation>%1 · testo trovato</translation>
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
        <translation>La cartella di sincronizzazione %1 non esiste più. È stata rimossa o il suo disco non è montato?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>L’archivio è chiuso.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Non è stato possibile scrivere un’immagine nella cartella di sincronizzazione.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Un file di «%1» nella cartella di sincronizzazione è stato scritto da una versione più recente di Snipvale ed è stato saltato: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Un file di «%1» nella cartella di sincronizzazione non è stato scritto da Snipvale ed è stato saltato: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Un file di «%1» nella cartella di sincronizzazione è danneggiato o incompleto ed è stato saltato: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>La cartella di sincronizzazione %1 non esiste.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>La cartella di sincronizzazione %1 non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>Il file delle impostazioni %1 non è di Snipvale ed è stato saltato.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>Il file delle impostazioni %1 è stato scritto da una versione più recente di Snipvale ed è stato saltato.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>Il file delle impostazioni %1 è danneggiato o incompleto ed è stato saltato.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>La cartella di sincronizzazione è stata scritta da una versione più recente di Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>La cartella di sincronizzazione non è una cartella di Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>La cartella di sincronizzazione %1 non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>Non è stato possibile salvare l’identificativo di sincronizzazione di questo computer accanto all’archivio %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>La cartella di sincronizzazione %1 non è scrivibile.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>La cartella di sincronizzazione è stata scritta da una versione più recente di Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>La cartella di sincronizzazione non è una cartella di Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>L’archivio è chiuso.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>Non è stato possibile salvare le modifiche dalla cartella di sincronizzazione.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>Impossibile rileggere i file di questo computer nella cartella di sincronizzazione.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>In attesa della prima sincronizzazione…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Sviluppo (versione di prova)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Scaricamento delle modifiche</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Caricamento delle modifiche</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Connesso a Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problema di sincronizzazione</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing è in esecuzione</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing rifiuta le richieste di Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing non è configurato su questo computer. Vedi sotto come avviarlo.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing non è in esecuzione</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Impossibile verificare Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (codice %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale non è riuscito a riavviarsi ed è ancora in esecuzione. Chiudilo e aprilo di nuovo.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Ultima sincronizzazione riuscita</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Elementi su questo dispositivo</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Riavvia Snipvale per ritentare la sincronizzazione</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Elementi, bacheche, frammenti, trasformazioni personalizzate e impostazioni si sincronizzano tramite la cartella di Syncthing. Se un computer appare diverso, controlla questa sezione su entrambi: ognuno deve avere Syncthing in esecuzione, la cartella condivisa con l’altro e una connessione funzionante.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>In esecuzione senza sincronizzazione. Gli elementi restano su questo dispositivo.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Gli elementi non vengono salvati: impossibile aprire l’archivio, quindi tutto ciò che copi ora andrà perso alla chiusura di Snipvale.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Gli elementi non vengono salvati: %1 Tutto ciò che copi ora andrà perso alla chiusura di Snipvale.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>Le impostazioni non vengono sincronizzate: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Sincronizza questo computer</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Riavvia Snipvale per applicare la modifica.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>Cronologia, bacheche, trasformazioni personalizzate e impostazioni si sincronizzano tramite la cartella di Syncthing condivisa tra i tuoi computer. Nessun account, nessun server nostro. Anche le immagini grandi si sincronizzano, quindi la prima sincronizzazione può richiedere un minuto.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale non riesce a leggere la configurazione di Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Impossibile leggere la configurazione di Syncthing: non contiene una sezione di interfaccia web utilizzabile.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>L’interfaccia web di Syncthing è disattivata, quindi Snipvale non può raggiungerla. Attivala nella configurazione di Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing non ha ancora una chiave API. Apri una volta le impostazioni di Syncthing perché ne crei una, poi controlla di nuovo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>La configurazione di Syncthing non indica alcun indirizzo comprensibile per Snipvale (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>L’interfaccia web di Syncthing è in ascolto su %1, non sull’indirizzo di loopback di questo computer, quindi Snipvale non le invia la sua chiave.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID di questo computer</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Configura la cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Condivisa con</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Aggiungi dispositivo…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Apri Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing mantiene allineata la cartella di sincronizzazione tra i tuoi computer, direttamente e cifrata in transito. Nessun account, nessun server nostro: Snipvale scrive i suoi file nella cartella e Syncthing fa il resto.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale non riesce a raggiungere Syncthing da qui.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Ricerca di Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Avvialo con «systemctl --user enable --now syncthing.service» (Debian), oppure esegui «syncthing» in un terminale. Fino ad allora Snipvale conserva tutto su questo computer; non si perde nulla.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing non è installato.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale sincronizza i tuoi computer tramite Syncthing. Installalo con il gestore di pacchetti (su Debian: «sudo apt install syncthing»). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing non è in esecuzione.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Finché il problema non è risolto, Snipvale conserva tutto su questo computer; non si perde nulla.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing è in esecuzione.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Non ancora configurato. «Configura la cartella di sincronizzazione» crea qui una cartella Syncthing «Snipvale», leggibile solo da te; poi aggiungi l’altro computer.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing tiene la sua cartella «Snipvale» altrove, quindi Snipvale non sincronizza tramite essa. La cartella di Snipvale è %1: rimuovi o sposta la cartella in Syncthing, poi ripeti la configurazione.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Ancora nessun altro computer. Aggiungi il suo ID Syncthing con «Aggiungi dispositivo…» e l’ID di questo computer sull’altro.</translation>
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
        <translation>Non è un timestamp numerico</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Impossibile leggere una data</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Non è un colore esadecimale</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Non è un colore rgb()</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Testo Base64 non valido</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Codifica percentuale non valida</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Esadecimale non valido</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>L’esadecimale non è testo UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Stringa JSON non valida</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>Nessun URL trovato</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Nessun indirizzo email trovato</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Nessun numero trovato</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Non è stato trovato nulla</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Caratteri: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Parole: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Righe: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Byte: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Testo non valido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON non valido</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Rimuovi spazi iniziali e finali</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Rifila ogni riga</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Comprimi gli spazi</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Rimuovi le righe vuote</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Rimuovi tutti gli spazi</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Unisci in una sola riga</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Normalizza i fine riga</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabulazioni → 4 spazi</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAIUSCOLO</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minuscolo</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali Maiuscole</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Maiuscola a inizio frase</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>iNVERTI mAIUSCOLE</translation>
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
        <translation>Slug URL</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Ordina le righe A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Ordina le righe Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordina per lunghezza</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Rimuovi le righe duplicate</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Inverti l’ordine delle righe</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Inverti il testo</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Aggiungi i numeri di riga</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Rimuovi i numeri di riga</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Codifica Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Decodifica Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifica URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifica URL</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Escape HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Rimuovi escape HTML</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Testo → Hex</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Hex → Testo</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Formatta JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minimizza JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Escape come stringa JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>Rimuovi escape da stringa JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>Genera UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>Genera UUID (minuscolo)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Timestamp → Data</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Data → Timestamp</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Inserisci data e ora attuali</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Colore hex → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → Colore hex</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Rimuovi i tag HTML</translation>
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
        <translation>Estrai gli URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>Estrai le email</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Estrai i numeri</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>Estrai #hashtag / @menzioni</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Somma i numeri</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Conta caratteri / parole / righe</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Rimuovi il tracciamento dagli URL</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Testo semplice (rimuovi la formattazione)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Rimuovi Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Rimuovi le emoji</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Rimuovi gli accenti</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Raddrizza virgolette e trattini tipografici</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Racchiudi tra &quot;virgolette&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Racchiudi tra &apos;apici&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Racchiudi tra `backtick`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Racchiudi tra (parentesi)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Blocco di codice Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Citazione Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Elenco di controllo</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Righe → Separate da virgole</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Separate da virgole → Righe</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Rientra (4 spazi)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Riduci rientro</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min fa</numerusform>
            <numerusform>%Ln min fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln h fa</numerusform>
            <numerusform>%Ln h fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln giorno fa</numerusform>
            <numerusform>%Ln giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln sett. fa</numerusform>
            <numerusform>%Ln sett. fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln m. fa</numerusform>
            <numerusform>%Ln m. fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln a. fa</numerusform>
            <numerusform>%Ln a. fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Cerca trasformazioni</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>I tuoi script</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Copia il risultato</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Salva come elemento</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(risultato vuoto)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Risultato copiato</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Salvato come nuovo elemento</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>L’elemento non è più disponibile.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Elemento sostituito</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Le tue trasformazioni</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Trasformazioni</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Scrivi le tue trasformazioni in JavaScript (ovunque) oppure in Python, Node.js, Ruby, PHP, Perl, Shell e AppleScript (su questo computer). Si sincronizzano su tutti i tuoi dispositivi e compaiono accanto a quelle integrate.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nuova trasformazione</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Integrate (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>Eliminare la trasformazione «%1»?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Elimina trasformazione</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>La sincronizzazione non è disponibile su questo computer, quindi gli elementi restano qui.</translation>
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
        <translation>Stabile</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Controllo degli aggiornamenti…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Il software è aggiornato.</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 è la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>È disponibile una nuova versione di Snipvale.</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 è ora disponibile. Hai la %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Scarica…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale non è riuscito a controllare gli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Questa copia di Snipvale non ha un servizio di aggiornamento, quindi non può controllare gli aggiornamenti. Gli aggiornamenti arrivano con il pacchetto o la build da cui l’hai installato.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Ultimo controllo</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Scarica e installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canale di aggiornamento</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>Stai usando una beta. Passando a Stabile si attende la prossima versione stabile.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Stabile è per l’uso quotidiano. Beta riceve prima le nuove funzioni e può avere qualche imperfezione.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Non ancora controllato</translation>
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
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Modifica trasformazione</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nuova trasformazione</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>es. Ordina e togli duplicati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installato)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Linguaggio</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Esegui test</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Provala</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Elimina trasformazione</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>In esecuzione…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>Il test non è terminato.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Eliminare questa trasformazione?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Intestazioni (i valori restano su questo dispositivo, nel portachiavi)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Nome dell’intestazione, es. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome dell’intestazione</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Aggiungi intestazione</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Messaggio (lascia vuoto per il JSON standard)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Segnaposto: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Vengono protetti per JSON, quindi mettili tra virgolette.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Invia un test</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>Quando viene eseguito, l’elemento lascia questo computer. Sono consentiti solo indirizzi cifrati (https), i reindirizzamenti non vengono seguiti, i segreti non vengono mai inviati e c’è un limite di 20 chiamate al minuto.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Impossibile memorizzare questo valore su questo dispositivo.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Saltato: gli elementi riservati non vengono mai inviati.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Saltato: più di 20 chiamate in un minuto.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Non inviato: questo non è un indirizzo valido.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Non inviato: il messaggio supera 1 MB.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>Il server non ha risposto entro 10 secondi.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: i reindirizzamenti non vengono seguiti.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non inviato: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (l’intestazione %2 non è impostata su questo dispositivo)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Inserisci l’indirizzo (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Questo non è un indirizzo valido.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Non inserire un nome utente o una password nell’indirizzo. Usa invece un’intestazione.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Usa https:// così l’elemento viaggia cifrato. Il semplice http è consentito solo per questo computer.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>L’indirizzo deve iniziare con https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>La Libreria non fa ancora parte di questa versione.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>Le impostazioni non fanno ancora parte di questa versione.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Impostazioni di Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Benvenuto in Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>L’avvio all’accesso non è disponibile.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale non può essere avviato all’accesso da questa posizione.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>Impossibile salvare la voce di avvio automatico: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Impossibile rimuovere la voce di avvio automatico: %1</translation>
    </message>
</context>
</TS>
