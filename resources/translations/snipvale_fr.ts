<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Désactivé. Aucune application d’IA ne peut voir vos éléments</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Activé. En attente d’une application d’IA</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Activé. %Ln application d’IA connectée</numerusform>
            <numerusform>Activé. %Ln applications d’IA connectées</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>Accès IA (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>Autoriser les applications d’IA à lire mon historique du presse-papiers</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale peut servir de serveur MCP, afin que des applications d’IA comme Claude, Cursor ou tout client MCP puissent consulter ce que vous avez copié&#xa0;: son texte, son type, sa catégorie, l’application d’origine, le tableau et l’heure. Il reste désactivé tant que vous ne l’activez pas, en lecture seule, et fonctionne uniquement sur cet ordinateur par une connexion locale privée. Snipvale n’envoie rien sur Internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Toujours vrai</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Lecture seule&#xa0;: les applications d’IA ne peuvent rien modifier, copier ni supprimer</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Les éléments sensibles (mots de passe, clés, cartes) ne sont jamais partagés</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Les images et les fichiers ne sont pas envoyés, seulement leur texte (OCR) et leur nom</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Refusé tant que Snipvale est verrouillé (mot de passe)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>Les applications d’IA peuvent voir</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Me demander avant qu’une nouvelle application d’IA se connecte</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Seuls les éléments utilisés pendant cette période peuvent être lus. Copier ou coller de nouveau un élément le remet dans la fenêtre.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, collez dans le fichier, puis redémarrez Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Exécutez ceci une fois dans un terminal.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor et autres applications MCP</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor&#xa0;: ~/.cursor/mcp.json. Autres applications&#xa0;: commande et argument.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Connecter une application d’IA</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Laissez Snipvale dans le dossier des applications et en cours d’exécution. La commande est «&#xa0;%1 --mcp&#xa0;». L’application d’IA le lance d’elle-même.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Applications d’IA autorisées</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Aucune application d’IA n’a encore été autorisée.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Une application que vous retirez redemandera l’accès à sa prochaine connexion (si «&#xa0;Me demander&#xa0;» est activé).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Rien pour l’instant. Les demandes des applications d’IA apparaissent ici.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>Vallée</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>Utiliser la couleur d’accentuation du système</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>L’élément n’est pas ajouté à votre historique. Il reste dans le presse-papiers, le collage fonctionne donc toujours.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Remplace le texte avant son enregistrement et place le nouveau texte dans le presse-papiers. Seuls les éléments texte sont modifiés.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Épingle l’élément à ce tableau. Le tableau est créé s’il n’existe pas encore.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Modifie le classement de l’élément dans la Bibliothèque. Les éléments texte peuvent prendre un autre type de texte&#xa0;; les images et les fichiers peuvent être marqués comme captures d’écran.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>L’élément est masqué jusqu’à ce que vous l’affichiez, et il est exclu de la recherche du bureau et de l’accès IA.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Supprimé sur cet appareil une fois le délai écoulé (la suppression se synchronise sur vos autres appareils). Les éléments épinglés sont conservés. Fonctionne tant que Snipvale est en cours d’exécution.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>Le texte (ou l’image) de l’élément est transmis au Raccourci comme entrée. Les éléments sensibles ne sont jamais envoyés.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nom du tableau</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nom du Raccourci</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Lancer un test</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Élément de test de Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Envoyé. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Exécution…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Saisissez l’ID Syncthing de votre autre ordinateur. Vous le trouverez sur la page «&#xa0;Synchronisation et sauvegarde&#xa0;» de cet ordinateur, ou dans Syncthing sous Actions › Afficher mon ID. Ajoutez-y aussi l’ID de cet ordinateur.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Ce n’est pas un ID d’appareil Syncthing. Il compte huit groupes de sept lettres et chiffres.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>À propos de Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Quitter Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Afficher l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Activer/désactiver la file d’attente</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Verrouiller Snipvale maintenant</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Site web de Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Effacer l’historique du presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Les éléments épinglés sont conservés. Les éléments sont aussi retirés de vos autres appareils.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Copié depuis la recherche du bureau</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Couleur d’accentuation</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Le fichier de sauvegarde n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Votre historique n’a pas pu être enregistré (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Ce fichier n’est pas une sauvegarde de Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Cette sauvegarde contient un objet de plus de 1 Go, plus que ce que Snipvale peut importer.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Importé&#xa0;: %1 (%2 déjà présents) et %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln autre objet</numerusform>
            <numerusform>%Ln autres objets</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>L’importation s’est arrêtée&#xa0;: %1 Auparavant, %2 et %3 avaient été importés.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Votre historique n’a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>Les éléments déjà présents dans votre historique n’ont pas pu être lus (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>Les tableaux, fragments et transformations déjà présents dans votre historique n’ont pas pu être lus (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>Le fichier de sauvegarde a changé après sa lecture.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>Fichiers JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Exporter une sauvegarde</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importer une sauvegarde</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Inclure les images</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Exporter une sauvegarde…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importer une sauvegarde…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Un seul fichier JSON avec vos éléments, tableaux, fragments et transformations personnalisées. L’importation fusionne le fichier avec votre historique&#xa0;: rien n’est dupliqué ni écrasé. Les sauvegardes ne sont pas chiffrées&#xa0;; traitez le fichier comme votre historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Préparation de la sauvegarde…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Sauvegarde enregistrée.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>Supprimer le tableau «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>Ses éléments sont conservés mais désépinglés, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Supprimer le tableau</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Créez un tableau dans la Bibliothèque et il apparaîtra ici.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Appuyez n’importe où sur le raccourci d’un tableau pour ouvrir le panneau de l’historique sur ce tableau.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 Go</translation>
    </message>
</context>
<context>
    <name>CaptureStatusLine</name>
    <message>
        <source>Monitoring is paused</source>
        <translation>La surveillance est en pause</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Dernière capture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Dernière capture&#xa0;: en attente de la première copie</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>Capture redémarrée %1. Une copie faite à ce moment-là peut manquer.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Compacte</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Confortable</translation>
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
        <translation>Lueur douce</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>En-tête classique</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>Supprimer %Ln élément de «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
            <numerusform>Supprimer %Ln éléments de «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>Rien à supprimer dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>Impossible de lire les éléments de «&#xa0;%1&#xa0;». Rien n’a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Supprimer %Ln élément</numerusform>
            <numerusform>Supprimer %Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Les éléments épinglés de cette vue sont aussi supprimés. Ils sont aussi retirés de vos autres appareils, et c’est irréversible.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Les éléments épinglés sont conservés. Ils sont aussi retirés de vos autres appareils, et c’est irréversible.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Copié en texte brut</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Désépinglé</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Cette transformation n’est pas disponible.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Élément supprimé</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Copié. Appuyez sur Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Copié. Appuyez sur Ctrl+V. Autorisez le collage automatique dans les paramètres pour éviter cette étape.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Épinglé à %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 est désormais ignoré. Vous pouvez l’annuler dans Paramètres › Confidentialité.</translation>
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
        <translation>Copier</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Transformer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Copier en texte brut</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copier le texte de l’image</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texte de l’image copié</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Transformer et copier</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Déplacer vers un tableau</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Épingler à un tableau</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Pas une capture d’écran</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Marquer comme capture d’écran</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Ne jamais enregistrer les éléments de %1</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Toutes les transformations…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Créez d’abord un tableau</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>L’image n’est plus disponible.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln fois</numerusform>
            <numerusform>%Ln fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Copié sur</translation>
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
        <translation>Obtenir le dernier élément</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Rechercher des éléments</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Rechercher %1 dans les éléments</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Nombre d’éléments</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copier un élément</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Copier l’élément correspondant à %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Ajouter du texte à Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Ajouter %1 à Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale ne peut pas copier d’éléments pour le moment.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Image %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Texte enrichi</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>L’accès IA est désactivé dans Snipvale (Paramètres &gt; Accès IA).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale est verrouillé. Déverrouillez-le avec votre mot de passe dans Snipvale, puis redemandez.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Trop de demandes. Attendez une minute et réessayez.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Il n’y a encore aucun élément partageable.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Aucun élément partageable avec cet identifiant.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln élément pour «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>%Ln éléments pour «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln élément listé</numerusform>
            <numerusform>%Ln éléments listés</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>1 élément ouvert</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Dernier élément ouvert</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Aperçu (%Ln élément)</numerusform>
            <numerusform>Aperçu (%Ln éléments)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Sensible&#xa0;: déverrouillez pour afficher</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Sensible&#xa0;: masqué</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Sensible&#xa0;: masqué</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus ancien</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Impossible de supprimer %Ln élément. Il est toujours dans l’historique.</numerusform>
            <numerusform>Impossible de supprimer %Ln éléments. Ils sont toujours dans l’historique.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Non enregistré&#xa0;: fichiers de plus de %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>p. ex. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>p. ex. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>p. ex. facture</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>p. ex. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>nom de l’application</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Respecter exactement la casse</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Ce motif n’est pas valide.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Seuls les liens ont un domaine, cela ne correspond donc jamais à d’autres éléments.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Les images sont lues un instant après leur copie, cette partie s’exécute donc à ce moment-là (actions qui nécessitent que l’élément soit déjà enregistré).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Choisir des types…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Choisir des applications…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Les applications apparaissent ici dès que vous en avez copié quelque chose</translation>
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
        <translation>Autoriser «&#xa0;%1&#xa0;» à lire votre historique du presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale n’a pas pu vérifier quelle application a ouvert cette connexion.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Lancée par&#xa0;: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Elle peut lire le texte, le type, l’application d’origine et l’heure des éléments, en lecture seule. Les éléments sensibles (mots de passe, clés, cartes) ne sont jamais partagés, et les images et les fichiers ne sont pas envoyés. Vous pourrez retirer l’accès plus tard dans Paramètres &gt; Accès IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Trop d’arguments.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«&#xa0;%1&#xa0;» doit être du texte.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>Afficher les éléments d’un jour ou d’une période précis</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Afficher les éléments de</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Choisissez deux fois le même jour pour ne voir que ce jour.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Effacer le filtre de date</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Éléments du %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Éléments du %1 au %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nouveau fragment</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Ma transformation</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Presse-papiers universel</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Nettoyer le pistage des liens</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Supprimer les captures d’écran après un jour</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Supprimer les secrets après 5 minutes</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Ne pas enregistrer les copies d’une application</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Ne pas enregistrer les textes très longs</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Rassembler le code dans un tableau</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Les liens d’un site vont dans un tableau</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Envoyer les liens à un webhook</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copie de %1</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale n’a pas pu lire son fichier de paramètres %1 (%2). Il n’a pas été modifié&#xa0;; les changements faits maintenant sont conservés jusqu’à ce que vous quittiez Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Supprimer après</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Il est aussi retiré de vos autres appareils.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Demander avant de supprimer un élément</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Demander avant de supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Si vous désactivez une question, Snipvale supprime directement, sans retour possible. La suppression retire aussi l’élément de vos autres appareils. «&#xa0;Plusieurs&#xa0;» couvre une sélection, «&#xa0;Tout supprimer&#xa0;» sur un groupe et «&#xa0;Effacer l’historique&#xa0;». Ce réglage est propre à chaque appareil.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Ne jamais enregistrer les copies de ces applications</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Choisir sur le disque…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Ajouter une application en cours d’exécution…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Les gestionnaires de mots de passe sont listés par défaut. Le contenu du presse-papiers qu’ils marquent comme masqué est de toute façon ignoré.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing gère déjà un dossier «&#xa0;%1&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Ce n’est pas un ID d’appareil Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configurez d’abord le dossier de synchronisation.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>C’est l’ID de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mises à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Les mises à jour ne sont pas configurées pour cette copie de Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>L’adresse du flux de mises à jour n’est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>Le flux de mises à jour a été déplacé vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>Le flux de mises à jour dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>Le serveur de mises à jour a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>Impossible de charger le flux de mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Impossible de lire le flux de mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>Le flux de mises à jour propose une page de téléchargement dont l’adresse n’est pas sécurisée (https).</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Élément sensible (masqué)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale est verrouillé</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Image %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Les notifications sont activées. Vous verrez une bannière comme celle-ci quand quelque chose est copié ou collé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 et %Ln de plus</numerusform>
            <numerusform>%1 et %Ln de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Notifications et sons</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Afficher une notification quand quelque chose est copié</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Afficher une notification quand un élément est collé</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Les notifications de Snipvale sont désactivées dans les paramètres de votre bureau</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Ouvrir les paramètres…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Envoyer une notification de test</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Jouer un son quand quelque chose est copié</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Son de copie</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Jouer un son quand un élément est collé</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Son de collage</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Les bannières affichent un bref aperçu de l’élément. Les éléments sensibles ne sont jamais affichés, et un Snipvale verrouillé indique seulement qu’il est verrouillé. Les sons proviennent du thème sonore de votre bureau. Ce réglage est propre à chaque ordinateur.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Jouer ce son</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 de plus</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 de plus</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Serif</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Chasse fixe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Arabe du système</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Texte en arabe et en ourdou</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Texte en hindi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Copiez une fois, collez partout.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>Les petits caractères ressemblent à ceci.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Aperçu de la police</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>Les choix pour l’arabe et l’hindi ne modifient que ces écritures&#xa0;: le texte latin garde la police principale. «&#xa0;Automatique&#xa0;» affiche l’ourdou dans un style naskh lisible plutôt que dans le nastaliq orné. Ces choix sont propres à chaque appareil.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Afficher l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Ouvrir la Bibliothèque</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Plus de raccourcis…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Cliquez sur un raccourci, puis appuyez sur les touches voulues. Échap annule, Effacement le vide, Retour le réinitialise.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Ouvrir Snipvale à la connexion</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Afficher l’icône dans la zone de notification</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>L’icône de la zone de notification est désactivée. Snipvale s’utilise avec vos raccourcis clavier.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale n’a pas pu modifier le lancement à la connexion.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Surveillance du presse-papiers</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Dernière capture</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Rétablissements automatiques</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Dernier redémarrage</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Un chien de garde réarme la surveillance si elle se bloque. La mise en veille et le réveil ne comptent pas&#xa0;: au réveil, Snipvale lit le presse-papiers une fois et continue. Seul un vrai blocage compte comme un rétablissement.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Active, surveille chaque copie</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l’instant</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Par application</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Conserver jusqu’à</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Supprimer après</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Remonter un élément en tête quand je l’utilise</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Enregistrer les images</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Enregistrer les fichiers copiés</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Lire le texte dans les images (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Récupérer titres, icônes et aperçus des liens</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Effacer tout l’historique&#xa0;?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Les éléments sont aussi retirés de vos autres appareils.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Effacer (garder les épinglés)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>HotKeyCombo</name>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Maj</translation>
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
        <translation>Ajoutez Ctrl ou Alt (ou Maj+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Appuyez sur le raccourci…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln code QR dans l’image</numerusform>
            <numerusform>%Ln codes QR dans l’image</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>Code QR copié</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Texte trouvé dans l’image</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texte de l’image copié</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale est verrouillé. Déverrouillez-le d’abord.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Il manque une valeur pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«&#xa0;%1&#xa0;» doit être du texte.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>«&#xa0;%1&#xa0;» doit être compris entre %2 et %3.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglé</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Non épinglé</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Créez d’abord un tableau dans la barre latérale</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Supprimer cet élément&#xa0;?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Erreur de script</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Votre script n’a rien renvoyé. Terminez-le par `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>Moteur JavaScript indisponible</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Redémarrez Snipvale pour appliquer la modification.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale suit la langue de votre ordinateur, sauf si vous en choisissez une ici.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>%Ln élément importé de votre ancien historique</numerusform>
            <numerusform>%Ln éléments importés de votre ancien historique</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>La recherche a duré plus de %Ln seconde et a été arrêtée. D’autres éléments peuvent correspondre.</numerusform>
            <numerusform>La recherche a duré plus de %Ln secondes et a été arrêtée. D’autres éléments peuvent correspondre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Recherchez, ou essayez kind:link ou app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln élément</numerusform>
            <numerusform>%1 — %Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l’orthographe ou essayez une autre recherche.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Copiez quelque chose et il apparaîtra ici, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Aucun élément ne correspond à cette vue.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Suppression de %Ln élément…</numerusform>
            <numerusform>Suppression de %Ln éléments…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Il est aussi retiré de vos autres appareils.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Élément supprimé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln élément sélectionné</numerusform>
            <numerusform>%Ln éléments sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Rien à copier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln élément copié en un seul</numerusform>
            <numerusform>%Ln éléments copiés en un seul</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln élément fusionné</numerusform>
            <numerusform>%Ln éléments fusionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>Supprimer %Ln élément&#xa0;?</numerusform>
            <numerusform>Supprimer %Ln éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Ils sont aussi retirés de vos autres appareils, et c’est irréversible.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille des cartes</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Pagination</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Éléments par page</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Tout supprimer dans «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Tout copier en un seul</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Fusionner en un seul élément</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Ligne vide</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Coller un par un (file d’attente)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln sélectionné</numerusform>
            <numerusform>%Ln sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Supprimer %Ln</numerusform>
            <numerusform>Supprimer %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Tout sélectionner (%Ln)</numerusform>
            <numerusform>Tout sélectionner (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tabulation</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensibles</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Sensibles</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Effacer l’historique (garder les épinglés)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Tout supprimer, épinglés compris…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Supprimer les éléments d’aujourd’hui…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Tout désépingler</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Supprimer tous les éléments épinglés…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Supprimer tous les éléments de ce tableau…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Supprimer le tableau…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Supprimer le tableau</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Tout supprimer&#xa0;: %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Supprimer toutes les captures d’écran…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Ne jamais enregistrer les éléments de %1</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Supprimer tous les éléments de %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Supprimer tous les éléments sensibles…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Vue de la Bibliothèque</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Ouvrir sur</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille des cartes</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Style des cartes</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Éléments par page</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Pagination</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Une seule page d’éléments est chargée à la fois&#xa0;: même un historique énorme reste instantané. La recherche parcourt tout votre historique en arrière-plan. Ces choix sont propres à chaque appareil.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Charger plus</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 sur %2 affichés</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale est verrouillé</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>L’historique du presse-papiers est verrouillé</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Utilisez %1 pour continuer.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>votre mot de passe</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>À chaque fois (à la fermeture ou en arrière-plan)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Après 1 minute</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Après 5 minutes</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Après 15 minutes</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Après 1 heure</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Après 4 heures</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Après 1 jour</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>votre mot de passe</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Déverrouiller Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Déverrouiller votre historique du presse-papiers</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Afficher cet élément sensible</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Modifier les paramètres de verrouillage de Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Définissez un mot de passe ou un code sur cet appareil pour utiliser le verrouillage.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Verrouiller Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Verrouiller l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Redemander pour les éléments sensibles</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Verrouiller maintenant</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Redemander</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Utilise %1. «&#xa0;Verrouiller Snipvale&#xa0;» couvre tout&#xa0;; «&#xa0;Verrouiller l’historique du presse-papiers&#xa0;» couvre la Bibliothèque et le panneau de l’historique&#xa0;; «&#xa0;Redemander pour les éléments sensibles&#xa0;» ajoute une vérification à part chaque fois qu’un secret est affiché, copié ou collé, même quand Snipvale est déverrouillé. Après le déverrouillage, Snipvale reste ouvert pendant la durée choisie. Tant que l’historique est verrouillé, il est aussi exclu de la recherche du bureau, du menu de la zone de notification et du clavier. Ce réglage est propre à chaque appareil.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>votre mot de passe</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Tout mon historique</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Dernières 24 heures</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Dernier %Ln jour</numerusform>
            <numerusform>%Ln derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale a été mis à jour pendant son exécution. L’accès IA accepte les connexions de l’application mise à jour&#xa0;; redémarrez Snipvale pour terminer la mise à jour.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’appartient pas à Snipvale, l’accès IA ne l’utilise donc pas.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Impossible de créer le socket de l’accès IA.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Impossible d’ouvrir le socket de l’accès IA (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Impossible d’écouter sur le socket de l’accès IA.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Aperçus</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Enregistrer des aperçus des fichiers image et des captures d’écran</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Supprimer les aperçus enregistrés…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale utilise</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Maximum depuis l’ouverture</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Limite de mémoire des aperçus</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>La limite plafonne la RAM que les images des éléments et les aperçus peuvent utiliser sur cet appareil (moitié pour les miniatures des éléments, moitié pour les images des fichiers). Une fois atteinte, les images les plus anciennes sont libérées et rechargées au besoin. «&#xa0;Aucune limite&#xa0;» laisse le système décider. Ce réglage est propre à chaque appareil.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Un fichier copié n’enregistre que son emplacement&#xa0;: les autres ordinateurs ne peuvent donc pas l’ouvrir. Un petit aperçu (environ 100 Ko) est enregistré avec les fichiers image pour que vos autres ordinateurs puissent encore afficher l’image. Les aperçus se synchronisent par le dossier Syncthing et occupent un peu d’espace sur chaque ordinateur.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Limites de capture</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Ignorer les fichiers de plus de</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Ignorer les images de plus de</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Copier des fichiers dans le gestionnaire de fichiers n’enregistre que leur emplacement&#xa0;: un gros fichier ne coûte donc aucun espace, mais tout ce qui dépasse la limite est ignoré et n’est pas ajouté à l’historique (tous les fichiers d’une même copie comptent ensemble&#xa0;; les dossiers sont additionnés). Les images sont stockées en entier et synchronisées&#xa0;: une limite d’image plus basse garde votre historique et le dossier de synchronisation plus petits. Choisissez «&#xa0;Aucune limite&#xa0;» pour tout conserver. Les copies ignorées se collent toujours normalement.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Éléments dans l’historique</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Espace occupé par les éléments</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Aperçus de fichiers enregistrés</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Les éléments, les images et les aperçus sont conservés dans la base de données de Snipvale sur cet appareil et, avec la synchronisation activée, dans le dossier Syncthing de chacun de vos ordinateurs.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Mémoire des aperçus libérée</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Libérer la mémoire des aperçus maintenant</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>Supprimer les aperçus enregistrés des fichiers image&#xa0;?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Les éléments restent. Vos autres ordinateurs n’afficheront que le nom du fichier jusqu’à ce que des aperçus soient de nouveau enregistrés.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Supprimer les aperçus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>La synchronisation est désactivée sur cet appareil.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Impossible de créer le fichier de base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>Le fichier de base de données %1 ne peut pas être lu et écrit.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Il n’y a aucun dossier privé pour une base de données temporaire.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>Impossible de créer une base de données temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>La base de données %1 est endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Impossible d’ouvrir la base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>La base de données %1 est endommagée ou n’est pas une base de données de Snipvale&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>La base de données %1 a été écrite par une version plus récente de Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>Le fichier %1 n’est pas une base de données de Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Impossible de préparer la base de données %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Bienvenue dans Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Tout ce que vous copiez, consultable instantanément, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Aucun raccourci défini</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Modifier le raccourci…</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Ouvrez votre historique depuis n’importe quelle application</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Appuyez sur ce raccourci n’importe où et votre historique du presse-papiers apparaît. Choisissez un élément, appuyez sur Entrée, et il est collé pour vous.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Afficher l’icône dans la zone de notification</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Une vallée dans la zone de notification de votre tableau de bord&#xa0;: cliquez dessus pour la Bibliothèque, les paramètres et plus encore.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Sans icône dans la zone de notification, Snipvale ne s’ouvre qu’avec votre raccourci clavier. Pour afficher la Bibliothèque, relancez Snipvale depuis le menu des applications.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Où placer Snipvale&#xa0;?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale fonctionne discrètement en arrière-plan. Choisissez comment vous voulez le retrouver. Vous pourrez modifier ce choix à tout moment dans les paramètres.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Autoriser le collage automatique…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>Dans les paramètres de votre bureau, autorisez Snipvale à envoyer des frappes de touches aux autres applications. Cette page se met à jour d’elle-même. Vous pouvez aussi passer cette étape et l’autoriser plus tard.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Laissez Snipvale coller pour vous</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Pour appuyer sur Ctrl+V à votre place après que vous avez choisi un élément, votre bureau a besoin de votre accord. Snipvale n’utilise cette autorisation que pour cette frappe.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>votre raccourci</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Le collage automatique est autorisé</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Autorisation d’accessibilité nécessaire</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Choisissez un élément et il arrive dans l’application que vous utilisiez.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Sans elle, choisir un élément le copie et vous appuyez vous-même sur Ctrl+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Commencer à utiliser Snipvale</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Autres raccourcis utiles&#xa0;: Ctrl+1–Ctrl+9 collent un élément, %1 lance la file d’attente, et %2 ouvre les paramètres.</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>Défilement continu (charger plus)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Pages numérotées</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Filtres précédents</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Plus de filtres</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Ouvrir la Bibliothèque</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>La surveillance du presse-papiers est en pause</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>La surveillance du presse-papiers est active</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Trier les éléments</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Reprendre la surveillance</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Mettre en pause la surveillance</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Désactiver la file d’attente</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Activer la file d’attente</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Ouvrir la Bibliothèque…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Raccourcis clavier…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Quitter Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>File&#xa0;: %Ln</numerusform>
            <numerusform>File&#xa0;: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Aucun élément ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Essayez kind:link, app:browser, is:pinned, &quot;expression exacte&quot; ou /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>Aucun élément dans cette vue</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Appuyez sur Tab pour changer de filtre, ou choisissez Tous.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Copiez quelque chose et il apparaît ici instantanément.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Espace ou Échap pour fermer</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Il est aussi retiré de vos autres appareils.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Rechercher des éléments</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Rechercher, p. ex. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Emplacement du panneau de l’historique</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Ouvrir sur l’écran où se trouve la souris</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Fermer quand je clique ailleurs</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Trier les éléments</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Coller automatiquement après avoir choisi un élément</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Coller en texte brut par défaut (Maj inverse ce choix)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Classes de fenêtre, séparées par des virgules</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Les terminaux collent avec Ctrl+Maj+V, que Snipvale envoie pour les plus courants. Indiquez ici tout autre terminal par sa classe de fenêtre (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Autres terminaux</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Sans l’autorisation, Snipvale copie quand même l’élément. Il vous suffit d’appuyer vous-même sur Ctrl+V.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Le collage automatique est autorisé</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>Le collage automatique nécessite l’autorisation d’accessibilité</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>File d’attente activée&#xa0;: copiez des éléments, puis collez-les dans l’ordre</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>File d’attente désactivée</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>le raccourci Coller le suivant</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>La file d’attente est vide</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>En file&#xa0;: %Ln</numerusform>
            <numerusform>En file&#xa0;: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>File d’attente chargée (%Ln). Appuyez sur %1 pour coller chaque élément.</numerusform>
            <numerusform>File d’attente chargée (%Ln). Appuyez sur %1 pour coller chaque élément.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Modifier le tableau</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>p. ex. Réponses aux courriels</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nom du tableau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Ignorer les mots de passe des gestionnaires de mots de passe</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Détecter les secrets (clés, jetons, cartes)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Masquer les éléments sensibles jusqu’à leur affichage</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Après 1 minute</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Après 5 minutes</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Après 1 heure</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Après 1 jour</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Supprimer automatiquement les éléments sensibles</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Retirer le pistage des liens copiés</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale reconnaît les clés privées, les jetons d’API, les JWT et les numéros de carte bancaire. Le retrait du pistage supprime utm_*, fbclid, gclid et les paramètres similaires dès que vous copiez un lien. Les éléments sensibles se synchronisent entre vos ordinateurs comme les autres&#xa0;: chiffrés pendant le transfert par Syncthing et stockés sous forme de fichiers privés, lisibles par vous seul, sur chaque ordinateur. Vous pouvez désactiver la synchronisation sur la page «&#xa0;Synchronisation et sauvegarde&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>un flux ne peut pas déclarer de type de document ni d’entités.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>ce n’est pas un flux RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>TRANSFORMATIONS RAPIDES</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Plus…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>il y a %Ln s</numerusform>
            <numerusform>il y a %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>il y a %Ln min</numerusform>
            <numerusform>il y a %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>il y a %Ln h</numerusform>
            <numerusform>il y a %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>il y a %Ln j</numerusform>
            <numerusform>il y a %Ln j</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>La réponse de Syncthing n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing n’a pas accepté la clé d’API de sa configuration.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing a répondu par une erreur (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Le certificat de Syncthing n’est pas celui de son dossier de configuration, Snipvale ne lui a donc pas envoyé sa clé.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale n’a pas pu communiquer avec Syncthing&#xa0;: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing est installé mais n’a jamais été lancé.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing a déjà un dossier «&#xa0;%1&#xa0;», dans %2. Snipvale synchronise par %3&#xa0;: retirez ou déplacez ce dossier dans Syncthing, puis recommencez la configuration.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>Le dossier de synchronisation %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Ce n’est pas un ID d’appareil Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>C’est l’ID de cet ordinateur. Saisissez l’ID de l’autre ordinateur.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configurez d’abord le dossier de synchronisation.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Ne pas enregistrer cet élément</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Modifier le texte (transformation)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Ajouter à un tableau</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Définir le type de l’élément</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Marquer comme sensible (le masquer)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Le supprimer après un certain temps</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Lancer un Raccourci avec l’élément</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Appeler un webhook avec l’élément</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Ajoutez au moins une action.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Ajouter à un tableau&#xa0;: saisissez le nom du tableau.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Supprimer après&#xa0;: choisissez au moins 1 minute.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Lancer un Raccourci&#xa0;: choisissez le Raccourci.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>Le motif «&#xa0;%1&#xa0;» n’est pas une expression régulière valide.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Chaque élément</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>n’importe quoi</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>ne pas l’enregistrer</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>ajouter au tableau «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>marquer comme sensible</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>lancer le Raccourci «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>aucune action pour l’instant</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, puis %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1&#xa0;: choisissez-en au moins un.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2&#xa0;: saisissez une valeur.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1&#xa0;: saisissez un nombre.</translation>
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
        <translation>%1 %2 «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>modifier le texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>définir le type sur %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>supprimer après %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>appeler le webhook %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Si %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Si un élément copié correspond à</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Choisissez si toutes les conditions ou l’une d’elles doivent correspondre, et ajoutez des groupes pour les combiner, par exemple&#xa0;: le type est lien ET (l’application d’origine est le navigateur OU le domaine est ou est sous github.com). Sans condition, la règle s’applique à chaque élément.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Alors</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Les actions s’exécutent dans cet ordre. «&#xa0;Ne pas enregistrer&#xa0;» et «&#xa0;Modifier le texte&#xa0;» ont lieu avant l’enregistrement de l’élément&#xa0;; les autres juste après. Les éléments sensibles ne sont jamais envoyés à un webhook ni à un Raccourci.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Quand cette règle correspond, ignorer les règles en dessous</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Cette règle est activée</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>À corriger</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Texte dans l’image (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Application d’origine</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Domaine du lien</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Longueur du texte (caractères)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Largeur de l’image (pixels)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Hauteur de l’image (pixels)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Taille (Ko)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Extension du fichier</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Langage du code</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Ressemble à un secret</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Toutes correspondent (ET)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>L’une correspond (OU)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Retirer le groupe</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Ajouter une condition</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Suppression programmée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Un élément a été supprimé comme prévu.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>ne contient pas</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>n’est pas</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>se termine par</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>correspond au motif (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>est l’un de</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>n’est aucun de</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>est ou est sous</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>n’est pas et n’est pas sous</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>est supérieur à</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>est inférieur à</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>est au moins</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>est au plus</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>est oui</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>est non</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>n’est pas vide</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Non enregistré.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Ignoré&#xa0;: seul le texte peut être modifié.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Texte modifié.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Ignoré&#xa0;: aucun nom de tableau.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Ajouté à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Ignoré&#xa0;: type inconnu.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Ignoré&#xa0;: seuls les images et les fichiers peuvent être des captures d’écran.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Marqué comme capture d’écran.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Ignoré&#xa0;: seuls les éléments texte peuvent changer de type.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Ignoré&#xa0;: un élément texte ne peut pas devenir une image ni un fichier.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Type défini sur %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Marqué comme sensible.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Sera supprimé dans %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Ignoré&#xa0;: les éléments sensibles ne sont jamais envoyés à l’extérieur.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Élément supprimé (le texte de l’image correspondait).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Collez ou tapez un élément d’exemple (du texte ou un lien)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Élément d’exemple</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Faire comme s’il avait été copié depuis cette application (facultatif)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Application d’origine</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Rien n’est modifié ni envoyé pendant le test.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Cette règle correspond.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Cette règle ne correspond pas.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Vu comme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Vu comme&#xa0;: %1, ressemble à un secret</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Une règle dit&#xa0;: si un élément copié remplit ces conditions, faire ces actions. Les règles s’exécutent dès que quelque chose est copié, de haut en bas, avant que cela n’arrive dans votre historique. Par exemple&#xa0;: ne jamais enregistrer un texte contenant un mot de passe, nettoyer le pistage des liens, supprimer les captures d’écran après un jour ou envoyer les liens à un webhook.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Aucune règle pour l’instant. Partez d’un exemple ou créez la vôtre.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Règle vide</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Les règles sont vérifiées dans cet ordre. Utilisez «&#xa0;Monter&#xa0;» et «&#xa0;Descendre&#xa0;» dans le menu d’une règle, ou faites-la glisser, pour le modifier.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Rien ne s’est encore exécuté. Ce que font vos règles (et tout problème) s’affiche ici.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ScriptApprovalBox</name>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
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
        <translation>Le texte du presse-papiers se trouve dans la variable `input`. Utilisez `return` pour renvoyer le nouveau texte. Fonctionne partout où Snipvale fonctionne.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>Le texte du presse-papiers arrive comme premier argument de `on run argv`. Renvoyez le nouveau texte.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>Le texte du presse-papiers arrive sur stdin. Écrivez le nouveau texte sur stdout. Ne fonctionne que là où son interpréteur est installé.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>Le script n’a pas été exécuté&#xa0;: il n’y a aucun dossier temporaire privé pour lui.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>Le script n’a pas été exécuté&#xa0;: son dossier %1 n’a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>Le script n’a pas été exécuté&#xa0;: son dossier %1 n’est pas un dossier privé vous appartenant.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1 n’a pas pu être lancé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>Le script a produit trop de sortie et a été arrêté.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>Le script a utilisé trop de mémoire et a été arrêté.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>Le script a laissé un processus tourner en arrière-plan, son résultat n’a donc pas pu être lu.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Langage inattendu</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Le script n’a pas pu être écrit dans %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>Le script s’est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>Le script a duré plus de %Ln seconde et a été arrêté.</numerusform>
            <numerusform>Le script a duré plus de %Ln secondes et a été arrêté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Cette transformation n’existe plus</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Non exécuté. La transformation n’a pas été approuvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Ignoré&#xa0;: ce script a déjà duré trop longtemps. Modifiez-le pour réessayer.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>Exécuter «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Cette transformation %1 n’a pas été créée ni approuvée sur cet ordinateur. Elle provient peut-être d’un fichier de sauvegarde. Elle s’exécute comme un programme avec vos droits&#xa0;: ne l’exécutez que si vous reconnaissez le code&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Panneau de l’historique</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Historique et Bibliothèque</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Règles d’automatisation</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Transformations personnalisées</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>Accès IA</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Mémoire et stockage</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Synchronisation et sauvegarde</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Ouvrez le panneau de l’historique depuis n’importe où avec votre raccourci. Faites un clic droit sur une application dans la barre latérale de la Bibliothèque pour ne plus l’enregistrer, et choisissez plusieurs éléments (Ctrl+clic) pour les fusionner.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Le fichier n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>votre mot de passe</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Raccourcis n’est pas disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Impossible de préparer l’élément pour le Raccourci.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>«&#xa0;%1&#xa0;» exécuté</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>Le Raccourci s’est arrêté (code de sortie %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Afficher l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Activer/désactiver la file d’attente</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Coller le suivant de la file</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Fonctionner sans aucune icône</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Ouvrir la Bibliothèque</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Avec l’icône de la zone de notification désactivée, le raccourci de l’historique, ces deux-là et le menu ••• du panneau donnent accès à tout.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Dans le panneau</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Astuces de recherche</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Passer d’un élément à l’autre</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Coller l’élément sélectionné</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Coller en texte brut (ou enrichi, si le brut est votre choix par défaut)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Coller immédiatement l’élément numéroté</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Aperçu de l’élément sélectionné</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Filtre de type suivant / précédent</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Aller à la recherche</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Épingler ou désépingler</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Supprimer l’élément sélectionné</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Ouvrir la Bibliothèque complète</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Effacer la recherche, puis fermer</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Seulement les liens (aussi image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Seulement les éléments copiés depuis une application correspondante</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Éléments épinglés ou sensibles</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Images contenant du texte lisible</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Modifier le fragment</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nouveau fragment</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>p. ex. Suivi de réunion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Demander une saisie&#xa0;: {{name}} ou {{name:default}}.  Automatique&#xa0;: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 champ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln champ</numerusform>
            <numerusform>%Ln champs</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>«&#xa0;%1&#xa0;» copié</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Aucun fragment pour l’instant</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Les fragments sont des textes réutilisables, comme des réponses aux courriels, des adresses ou du code. Ajoutez des champs comme {{name}} et Snipvale vous les demandera à chaque utilisation du fragment.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Nouveau fragment</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Supprimer le fragment «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Supprimer le fragment</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale n’a pas pu ouvrir sa base d’éléments&#xa0;: rien de ce que vous copiez maintenant ne sera conservé après la fermeture de Snipvale.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Dernier élément</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Rechercher des éléments</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copier un élément</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Obtenir le dernier élément de %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Rechercher dans %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Trouver un élément dans %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Copier un élément de %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Ajouter du texte à %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Élément Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Recherche du bureau</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Rechercher mes éléments depuis la recherche du bureau</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Ouvrez la recherche de votre bureau et tapez un mot d’un élément. Choisir un résultat le copie, prêt à être collé. Les images sont trouvées grâce au texte qu’elles contiennent. Les éléments sensibles ne sont jamais inclus, et rien n’est trouvé tant que Snipvale est verrouillé.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Index de recherche reconstruit</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Reconstruire l’index de recherche</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Afficher l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien n’a encore été copié</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Les éléments sont verrouillés</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Déverrouiller avec %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Surveillance en pause</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Surveillance du presse-papiers</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Reprendre la surveillance</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Mettre en pause la surveillance</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Désactiver la file d’attente (%Ln en attente)</numerusform>
            <numerusform>Désactiver la file d’attente (%Ln en attente)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Activer la file d’attente</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Coller le suivant de la file</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Verrouiller Snipvale maintenant</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Ouvrir la Bibliothèque…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Quitter Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Déverrouiller votre historique du presse-papiers</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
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
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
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
        <translation>%1 · texte trouvé</translation>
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
        <translation>Le dossier de synchronisation %1 n’existe plus. A-t-il été supprimé, ou son disque n’est-il pas monté&#xa0;?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Le stockage est fermé.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Une image n’a pas pu être écrite dans le dossier de synchronisation.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Un fichier de «&#xa0;%1&#xa0;» dans le dossier de synchronisation a été écrit par une version plus récente de Snipvale et a été ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Un fichier de «&#xa0;%1&#xa0;» dans le dossier de synchronisation n’a pas été écrit par Snipvale et a été ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Un fichier de «&#xa0;%1&#xa0;» dans le dossier de synchronisation est endommagé ou incomplet et a été ignoré&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>Le dossier de synchronisation %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Le dossier de synchronisation %1 n’est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>Le fichier de paramètres %1 n’appartient pas à Snipvale et a été ignoré.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>Le fichier de paramètres %1 a été écrit par une version plus récente de Snipvale et a été ignoré.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>Le fichier de paramètres %1 est endommagé ou incomplet et a été ignoré.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Le dossier de synchronisation a été écrit par une version plus récente de Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Le dossier de synchronisation n’est pas un dossier Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Le dossier de synchronisation %1 n’est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>L’identifiant de synchronisation de cet ordinateur n’a pas pu être enregistré à côté du stockage %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Le dossier de synchronisation %1 n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Le dossier de synchronisation a été écrit par une version plus récente de Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Le dossier de synchronisation n’est pas un dossier Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Le stockage est fermé.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>Les modifications du dossier de synchronisation n’ont pas pu être enregistrées.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>Les fichiers de cet ordinateur dans le dossier de synchronisation n’ont pas pu être relus.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>En attente de la première synchronisation…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Développement (version de test)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Réception des modifications</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Envoi des modifications</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Connecté à Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Échec de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problème de synchronisation</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing est en cours d’exécution</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing refuse les demandes de Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing n’est pas configuré sur cet ordinateur. Voyez ci-dessous comment le lancer.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing n’est pas en cours d’exécution</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Impossible de vérifier Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale n’a pas pu redémarrer et est toujours en cours d’exécution. Quittez-le et rouvrez-le.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Dernière synchronisation réussie</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Éléments sur cet appareil</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Redémarrez Snipvale pour relancer la synchronisation</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Les éléments, tableaux, fragments, transformations personnalisées et vos paramètres se synchronisent par le dossier Syncthing. Si un ordinateur affiche autre chose, vérifiez cette section sur les deux&#xa0;: chacun doit avoir Syncthing en cours d’exécution, le dossier partagé avec l’autre et une connexion qui fonctionne.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Fonctionnement sans synchronisation. Les éléments restent sur cet appareil.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Les éléments ne sont pas enregistrés&#xa0;: la base de données n’a pas pu être ouverte, tout ce qui est copié maintenant sera perdu à la fermeture de Snipvale.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Les éléments ne sont pas enregistrés&#xa0;: %1 Tout ce qui est copié maintenant sera perdu à la fermeture de Snipvale.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>Les paramètres ne sont pas synchronisés&#xa0;: %1</translation>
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
        <translation>Synchroniser cet ordinateur</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Redémarrez Snipvale pour appliquer la modification.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>L’historique, les tableaux, les transformations personnalisées et les paramètres se synchronisent par le dossier Syncthing partagé entre vos ordinateurs. Pas de compte, pas de serveur à nous. Les grandes images se synchronisent aussi&#xa0;: la première synchronisation peut prendre une minute.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale ne peut pas lire la configuration de Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>La configuration de Syncthing ne peut pas être lue&#xa0;: elle n’a aucune section d’interface web utilisable.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>L’interface web de Syncthing est désactivée, Snipvale ne peut donc pas l’atteindre. Activez-la dans la configuration de Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing n’a pas encore de clé d’API. Ouvrez une fois les paramètres de Syncthing pour qu’il en crée une, puis vérifiez de nouveau.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>La configuration de Syncthing n’indique aucune adresse que Snipvale comprend (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>L’interface web de Syncthing écoute sur %1 et non sur l’adresse de bouclage de cet ordinateur, Snipvale ne lui envoie donc pas sa clé.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier de nouveau</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID de cet ordinateur</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Configurer le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Partagé avec</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Ajouter un appareil…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Ouvrir Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing tient le dossier de synchronisation à jour entre vos ordinateurs, directement et chiffré pendant le transfert. Pas de compte, pas de serveur à nous&#xa0;: Snipvale écrit ses fichiers dans le dossier et Syncthing fait le reste.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale ne peut pas joindre Syncthing d’ici.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Recherche de Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Lancez-le avec «&#xa0;systemctl --user enable --now syncthing.service&#xa0;» (Debian) ou exécutez «&#xa0;syncthing&#xa0;» dans un terminal. D’ici là, Snipvale garde tout sur cet ordinateur&#xa0;; rien n’est perdu.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing n’est pas installé.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale synchronise vos ordinateurs par Syncthing. Installez-le avec votre gestionnaire de paquets (sur Debian&#xa0;: «&#xa0;sudo apt install syncthing&#xa0;»). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>En attendant que ce soit réglé, Snipvale garde tout sur cet ordinateur&#xa0;; rien n’est perdu.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing est en cours d’exécution.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Pas encore configuré. «&#xa0;Configurer le dossier de synchronisation&#xa0;» crée ici un dossier Syncthing «&#xa0;Snipvale&#xa0;», lisible par vous seul&#xa0;; ajoutez ensuite votre autre ordinateur.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing garde son dossier «&#xa0;Snipvale&#xa0;» ailleurs, Snipvale ne synchronise donc pas par lui. Le dossier de Snipvale est %1&#xa0;: retirez ou déplacez le dossier dans Syncthing, puis recommencez la configuration.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Aucun autre ordinateur pour l’instant. Ajoutez son ID Syncthing avec «&#xa0;Ajouter un appareil…&#xa0;», et l’ID de cet ordinateur sur l’autre.</translation>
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
        <translation>Pas un horodatage numérique</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Impossible de lire une date</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Pas une couleur hexadécimale</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Pas une couleur rgb()</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Texte Base64 non valide</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Encodage-pourcent non valide</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Hexadécimal non valide</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>L’hexadécimal n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Chaîne JSON non valide</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>Aucune URL trouvée</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Aucune adresse électronique trouvée</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Aucun nombre trouvé</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Caractères&#xa0;: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Mots&#xa0;: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Lignes&#xa0;: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Octets&#xa0;: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Texte non valide</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON non valide</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Supprimer les espaces aux extrémités</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Nettoyer chaque ligne</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Réduire les espaces</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Supprimer les lignes vides</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Supprimer tous les blancs</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Joindre en une seule ligne</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Normaliser les fins de ligne</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabulations → 4 espaces</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Casse De Titre</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Casse de phrase</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>iNVERSER lA cASSE</translation>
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
        <translation>Slug d’URL</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Trier les lignes A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Trier les lignes Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Trier par longueur</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Supprimer les lignes en double</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Inverser l’ordre des lignes</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Inverser le texte</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Ajouter des numéros de ligne</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Supprimer les numéros de ligne</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Encoder en Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Décoder le Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Encoder l’URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Décoder l’URL</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Échapper le HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Déséchapper le HTML</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Texte → Hex</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Hex → Texte</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Mettre en forme le JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minifier le JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Échapper en chaîne JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>Déséchapper la chaîne JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>Générer un UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>Générer un UUID (minuscules)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Horodatage → Date</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Date → Horodatage</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Insérer la date et l’heure actuelles</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Couleur hex → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → Couleur hex</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Supprimer les balises HTML</translation>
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
        <translation>Extraire les URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>Extraire les courriels</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Extraire les nombres</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>Extraire les #hashtags / @mentions</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Additionner les nombres</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Compter caractères / mots / lignes</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Retirer le pistage des URL</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Texte brut (supprimer la mise en forme)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Supprimer le Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Supprimer les émojis</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Supprimer les accents</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Redresser les guillemets et tirets typographiques</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Entourer de &quot;guillemets&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Entourer de &apos;guillemets&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Entourer d’`accents graves`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Entourer de (parenthèses)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Bloc de code Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Citation Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de cases à cocher</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Lignes → Séparées par des virgules</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Séparées par des virgules → Lignes</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Indenter (4 espaces)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Désindenter</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hachage</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Mise en forme</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>il y a %Ln min</numerusform>
            <numerusform>il y a %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>il y a %Ln h</numerusform>
            <numerusform>il y a %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>il y a %Ln jour</numerusform>
            <numerusform>il y a %Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>il y a %Ln sem.</numerusform>
            <numerusform>il y a %Ln sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>il y a %Ln mois</numerusform>
            <numerusform>il y a %Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>il y a %Ln a</numerusform>
            <numerusform>il y a %Ln a</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Rechercher des transformations</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Vos scripts</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Enregistrer comme élément</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(résultat vide)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Résultat copié</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Enregistré comme nouvel élément</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>L’élément n’est plus disponible.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Élément remplacé</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Vos transformations</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Écrivez vos propres transformations en JavaScript (partout) ou en Python, Node.js, Ruby, PHP, Perl, Shell et AppleScript (sur cet ordinateur). Elles se synchronisent sur tous vos appareils et apparaissent à côté des transformations intégrées.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nouvelle transformation</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Intégrées (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>Supprimer la transformation «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Supprimer la transformation</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>La synchronisation n’est pas disponible sur cet ordinateur&#xa0;: les éléments restent ici.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 est la version la plus récente disponible.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Une nouvelle version de Snipvale est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 est maintenant disponible. Vous avez la version %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Télécharger…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale n’a pas pu rechercher de mises à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Cette copie de Snipvale n’a pas de service de mise à jour, elle ne peut donc pas en rechercher. Les mises à jour arrivent avec le paquet ou la compilation depuis lesquels vous l’avez installée.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Télécharger et installer automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>Vous utilisez une bêta. Passer à Stable attend la prochaine version stable.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Stable convient à l’usage quotidien. Bêta reçoit les nouveautés plus tôt et peut avoir quelques défauts.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilation %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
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
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Modifier la transformation</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nouvelle transformation</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>p. ex. Trier et dédoublonner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installé)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langage</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Supprimer la transformation</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Exécution…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>Le test ne s’est pas terminé.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Supprimer cette transformation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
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
        <translation>En-têtes (les valeurs restent sur cet appareil, dans le trousseau)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Nom de l’en-tête, p. ex. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nom de l’en-tête</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Ajouter un en-tête</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Message (laisser vide pour le JSON standard)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Champs&#xa0;: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Ils sont échappés pour JSON&#xa0;: placez-les entre guillemets.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Envoyer un test</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>L’élément quitte cet ordinateur quand ceci s’exécute. Seules les adresses chiffrées (https) sont autorisées, les redirections ne sont pas suivies, les secrets ne sont jamais envoyés et la limite est de 20 appels par minute.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Cette valeur n’a pas pu être stockée sur cet appareil.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Ignoré&#xa0;: les éléments sensibles ne sont jamais envoyés.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Ignoré&#xa0;: plus de 20 appels en une minute.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Non envoyé&#xa0;: ce n’est pas une adresse valide.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Non envoyé&#xa0;: le message dépasse 1 Mo.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>Le serveur n’a pas répondu dans les 10 secondes.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1&#xa0;: les redirections ne sont pas suivies.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (l’en-tête %2 n’est pas défini sur cet appareil)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Saisissez l’adresse (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Ce n’est pas une adresse valide.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Ne mettez pas de nom d’utilisateur ni de mot de passe dans l’adresse. Utilisez plutôt un en-tête.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Utilisez https:// pour que l’élément soit chiffré en chemin. Le http simple n’est autorisé que pour cet ordinateur.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>L’adresse doit commencer par https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>La Bibliothèque ne fait pas encore partie de cette version.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>Les paramètres ne font pas encore partie de cette version.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Paramètres de Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Bienvenue dans Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>Le lancement à la connexion n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale ne peut pas être lancé à la connexion depuis cet emplacement.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>L’entrée de démarrage automatique n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>L’entrée de démarrage automatique n’a pas pu être supprimée&#xa0;: %1</translation>
    </message>
</context>
</TS>
