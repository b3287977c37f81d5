<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Desactivado. Ninguna aplicación de IA puede ver tus recortes</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Activado. Esperando a una aplicación de IA</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Activado. %Ln aplicación de IA conectada</numerusform>
            <numerusform>Activado. %Ln aplicaciones de IA conectadas</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>Acceso de IA (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>Permitir que las aplicaciones de IA lean mi historial del portapapeles</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale puede actuar como servidor MCP, para que aplicaciones de IA como Claude, Cursor o cualquier cliente MCP consulten lo que has copiado: su texto, tipo, categoría, aplicación de origen, tablero y hora. Está desactivado hasta que lo actives, es de solo lectura y funciona solo en este equipo mediante una conexión local privada. Snipvale no envía nada a internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Siempre se cumple</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Solo lectura: las aplicaciones de IA no pueden cambiar, copiar ni eliminar nada</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Los recortes confidenciales (contraseñas, claves, tarjetas) nunca se comparten</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Las imágenes y los archivos no se envían, solo su texto (OCR) y sus nombres</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Se rechaza mientras Snipvale está bloqueado (contraseña)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>Las aplicaciones de IA pueden ver</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Preguntarme antes de que se conecte una aplicación de IA nueva</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Solo se pueden leer los recortes usados dentro de este periodo. Copiar o pegar un recorte de nuevo lo devuelve a la ventana.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, pega dentro del archivo y reinicia Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Ejecuta esto una vez en una terminal.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor y otras aplicaciones MCP</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Otras aplicaciones: orden y argumento.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Conectar una aplicación de IA</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Mantén Snipvale en la carpeta de aplicaciones y en ejecución. La orden es «%1 --mcp». La aplicación de IA lo inicia por sí misma.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Aplicaciones de IA permitidas</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Todavía no se ha permitido ninguna aplicación de IA.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Una aplicación que quites volverá a preguntar la próxima vez que se conecte (cuando «Preguntarme» esté activado).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Nada todavía. Aquí aparecen las solicitudes de las aplicaciones de IA.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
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
        <translation>Océano</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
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
        <translation>Usar el color de acento del sistema</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>El recorte no se añade a tu historial. Permanece en el portapapeles, así que pegar sigue funcionando.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Sustituye el texto antes de guardarlo y pone el texto nuevo en el portapapeles. Solo se cambian los recortes de texto.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Fija el recorte en este tablero. El tablero se crea si todavía no existe.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Cambia cómo se clasifica el recorte en la Biblioteca. Los recortes de texto pueden pasar a otro tipo de texto; las imágenes y los archivos pueden marcarse como capturas de pantalla.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>El recorte se oculta hasta que lo muestres y queda fuera de la búsqueda del escritorio y del acceso de IA.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Se elimina en este dispositivo cuando se cumple el plazo (la eliminación se sincroniza con tus otros dispositivos). Los recortes fijados se conservan. Funciona mientras Snipvale está en ejecución.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>El texto (o la imagen) del recorte se pasa al Atajo como entrada. Los recortes confidenciales nunca se envían.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nombre del tablero</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nombre del Atajo</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Ejecutar una prueba</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Recorte de prueba de Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Enviado. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Ejecutando…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Introduce el ID de Syncthing de tu otro equipo. Lo encontrarás en la página «Sincronización y copia de seguridad» de ese equipo, o en Syncthing en Acciones › Mostrar ID. Añade allí también el ID de este equipo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Eso no es un ID de dispositivo de Syncthing. Tiene ocho grupos de siete letras y cifras.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Acerca de Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Salir de Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostrar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Activar/desactivar la cola de recortes</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Bloquear Snipvale ahora</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Vaciar el historial…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Sitio web de Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>¿Vaciar el historial del portapapeles?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Los recortes fijados se conservan. Esto también quita los recortes de tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vaciar el historial</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Copiado desde la búsqueda del escritorio</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Color de acento</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>No se pudo escribir el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>No se pudo guardar tu historial (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Ese archivo no es una copia de seguridad de Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Esa copia de seguridad contiene un elemento de más de 1 GB, más de lo que Snipvale puede importar.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Importado: %1 (%2 ya estaban aquí) y %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln recorte</numerusform>
            <numerusform>%Ln recortes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln elemento más</numerusform>
            <numerusform>%Ln elementos más</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>La importación se detuvo: %1 Antes se importaron %2 y %3.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>No se pudo abrir tu historial (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>No se pudieron leer los recortes que ya están en tu historial (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>No se pudieron leer los tableros, fragmentos y transformaciones que ya están en tu historial (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>El archivo de copia de seguridad cambió después de leerlo.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>Archivos JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Exportar copia de seguridad</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importar copia de seguridad</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Incluir imágenes</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Exportar copia de seguridad…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importar copia de seguridad…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Un único archivo JSON con tus recortes, tableros, fragmentos y transformaciones personalizadas. Al importarlo, el archivo se combina con tu historial, así que nada se duplica ni se sobrescribe. Las copias de seguridad no están cifradas; trata el archivo como tu historial del portapapeles.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Preparando la copia de seguridad…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Copia de seguridad guardada.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falló la exportación: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>¿Eliminar el tablero «%1»?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>Sus recortes se conservan pero dejan de estar fijados, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Eliminar tablero</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Crea un tablero en la Biblioteca y aparecerá aquí.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Pulsa el atajo de un tablero en cualquier lugar para abrir el panel del historial en ese tablero.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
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
        <translation>La supervisión está en pausa</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Última captura: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Última captura: esperando la primera copia</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>La captura se reinició %1. Puede faltar una copia hecha en ese momento.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Cómodo</translation>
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
        <translation>Brillo suave</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Cabecera clásica</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>¿Eliminar %Ln recorte de «%1»?</numerusform>
            <numerusform>¿Eliminar %Ln recortes de «%1»?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>No hay nada que eliminar en «%1»</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>No se pudieron leer los recortes de «%1». No se eliminó nada.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Eliminar %Ln recorte</numerusform>
            <numerusform>Eliminar %Ln recortes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Los recortes fijados de esta vista también se eliminan. Esto también los quita de tus otros dispositivos y no se puede deshacer.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Los recortes fijados se conservan. Esto también los quita de tus otros dispositivos y no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Copiado como texto sin formato</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Ya no está fijado</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Esta transformación no está disponible.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Recorte eliminado</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Copiado. Pulsa Control+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Copiado. Pulsa Control+V. Permite el pegado automático en la configuración para evitar este paso.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Fijado en %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 se ignora ahora. Puedes deshacerlo en Configuración › Privacidad.</translation>
    </message>
</context>
<context>
    <name>ClipCard</name>
    <message>
        <source>Ctrl+%1</source>
        <translation>Control+%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Transformar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Pegar como texto sin formato</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Copiar como texto sin formato</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar el texto de la imagen</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texto de la imagen copiado</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Transformar y copiar</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Mover a un tablero</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Fijar en un tablero</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>No es una captura de pantalla</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Marcar como captura de pantalla</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>No guardar nunca recortes de %1</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Todas las transformaciones…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Crea primero un tablero</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>La imagen ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln vez</numerusform>
            <numerusform>%Ln veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carácter</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Copiado en</translation>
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
        <translation>Obtener el último recorte</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Buscar recortes</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Buscar %1 en los recortes</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Número de recortes</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copiar un recorte</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Copiar el recorte que coincida con %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Añadir texto a Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Añadir %1 a Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale no puede copiar recortes en este momento.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Imagen %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Texto enriquecido</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>El acceso de IA está desactivado en Snipvale (Configuración &gt; Acceso de IA).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale está bloqueado. Desbloquéalo con tu contraseña en Snipvale y vuelve a preguntar.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Demasiadas solicitudes. Espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Todavía no hay ningún recorte que se pueda compartir.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>No hay ningún recorte compartible con ese id.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln recorte para «%1»</numerusform>
            <numerusform>%Ln recortes para «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln recorte listado</numerusform>
            <numerusform>%Ln recortes listados</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>Se abrió 1 recorte</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Se abrió el último recorte</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Resumen (%Ln recorte)</numerusform>
            <numerusform>Resumen (%Ln recortes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Confidencial: desbloquea para verlo</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Confidencial: oculto</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Confidencial: oculto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>No se pudo eliminar %Ln recorte. Sigue en el historial.</numerusform>
            <numerusform>No se pudieron eliminar %Ln recortes. Siguen en el historial.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>No guardado: archivos de más de %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>p. ej. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>p. ej. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>p. ej. factura</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>p. ej. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>nombre de la aplicación</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Distinguir exactamente mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Este patrón no es válido.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Solo los enlaces tienen dominio, así que esto nunca coincide con otros recortes.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Las imágenes se leen un momento después de copiarlas, así que esta parte se ejecuta entonces (acciones que necesitan el recorte ya guardado).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Elegir tipos…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Elegir aplicaciones…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Las aplicaciones aparecen aquí cuando hayas copiado algo de ellas</translation>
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
        <translation>¿Permitir que «%1» lea tu historial del portapapeles?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale no pudo comprobar qué aplicación inició esta conexión.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Iniciada por: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Puede leer el texto, el tipo, la aplicación de origen y la hora de los recortes, solo lectura. Los recortes confidenciales (contraseñas, claves, tarjetas) nunca se comparten, y las imágenes y los archivos no se envían. Puedes quitar el acceso más tarde en Configuración &gt; Acceso de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>No permitir</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Demasiados argumentos.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» debe ser texto.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» debe ser un número entero.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>Mostrar los recortes de un día o periodo concreto</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Mostrar los recortes de</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Elige el mismo día dos veces para ver solo ese día.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Quitar el filtro de fecha</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Mostrando los recortes de %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Mostrando los recortes de %1 – %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Fragmento nuevo</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Mi transformación</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Regla nueva</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Portapapeles universal</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Limpiar el rastreo de los enlaces</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Eliminar las capturas de pantalla tras un día</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Eliminar los secretos tras 5 minutos</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>No guardar copias de una aplicación</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>No guardar textos muy largos</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Reunir el código en un tablero</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Los enlaces de un sitio van a un tablero</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Enviar los enlaces a un webhook</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia de %1</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale no pudo leer su archivo de configuración %1 (%2). No se ha modificado; los cambios que hagas ahora se mantienen hasta que salgas de Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Eliminar tras</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Esto también lo quita de tus otros dispositivos.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Preguntar antes de eliminar un recorte</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Preguntar antes de eliminar varios recortes</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Si desactivas una pregunta, Snipvale elimina directamente, sin vuelta atrás. Eliminar también quita el recorte de tus otros dispositivos. «Varios» abarca una selección, «Eliminar todo» en un grupo y «Vaciar el historial». Esto se aplica a cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>No registrar nunca copias de estas aplicaciones</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Elegir del disco…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Añadir una aplicación en ejecución…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Los gestores de contraseñas aparecen de forma predeterminada. El contenido del portapapeles que marcan como oculto se omite en cualquier caso.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing no está en ejecución.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing ya tiene una carpeta «%1» en %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Eso no es un ID de dispositivo de Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configura primero la carpeta de sincronización.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Ese es el ID de este mismo equipo.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Las actualizaciones no están configuradas para esta copia de Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>La dirección de la fuente de actualizaciones no es una dirección segura (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>La fuente de actualizaciones se trasladó a una dirección que no es segura.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>La fuente de actualizaciones ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>El servidor de actualizaciones respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>No se pudo cargar la fuente de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>No se pudo leer la fuente de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>La fuente de actualizaciones ofrece una página de descarga cuya dirección no es segura (https).</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Recorte confidencial (oculto)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale está bloqueado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Imagen %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Las notificaciones están activadas. Verás un aviso como este cuando se copie o se pegue algo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 y %Ln más</numerusform>
            <numerusform>%1 y %Ln más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Notificaciones y sonidos</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Mostrar una notificación al copiar algo</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Mostrar una notificación al pegar un recorte</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Las notificaciones de Snipvale están desactivadas en la configuración de tu escritorio</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir la configuración…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Enviar una notificación de prueba</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Reproducir un sonido al copiar algo</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Sonido al copiar</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Reproducir un sonido al pegar un recorte</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Sonido al pegar</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Los avisos muestran una vista previa breve del recorte. Los recortes confidenciales nunca se muestran, y si Snipvale está bloqueado solo indica que lo está. Los sonidos proceden del tema de sonido de tu escritorio. Esto se aplica a cada equipo.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Reproducir este sonido</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Redondeado</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Con serifa</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Monoespaciado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Árabe del sistema</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Texto en árabe y urdu</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Texto en hindi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Copia una vez, pega en cualquier lugar.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>La letra pequeña se ve así.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Vista previa del tipo de letra</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>Las opciones de árabe e hindi solo cambian esas escrituras, así que el texto latino conserva el tipo de letra principal. «Automático» muestra el urdu en un estilo naskh claro en lugar del ornamentado nastaliq. Estas opciones se aplican a cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostrar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir la configuración</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir la Biblioteca</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Más atajos…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Pulsa en un atajo y luego pulsa las teclas que quieras. Escape cancela, Borrar lo vacía y Retorno lo restablece.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Abrir Snipvale al iniciar la sesión</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostrar el icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>El icono de la bandeja está desactivado. Snipvale funciona con tus atajos de teclado.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale no pudo cambiar el inicio al iniciar la sesión.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Supervisión del portapapeles</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Última captura</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Recuperaciones automáticas</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Último reinicio</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Un vigilante reactiva la supervisión si alguna vez se bloquea. La suspensión y la reanudación no cuentan: al reanudar, Snipvale lee el portapapeles una vez y continúa. Solo un bloqueo real cuenta como recuperación.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Activa, vigilando cada copia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna todavía</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Por aplicación</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Por tipo</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Vaciar el historial…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln recorte</numerusform>
            <numerusform>%Ln recortes</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Conservar hasta</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Eliminar tras</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Mover un recorte arriba del todo cuando lo uso</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Guardar imágenes</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Guardar archivos copiados</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Leer el texto de las imágenes (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Obtener títulos, iconos y vistas previas de los enlaces</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>¿Vaciar todo el historial?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Esto también quita los recortes de tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Vaciar (conservar los fijados)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Vaciar todo</translation>
    </message>
</context>
<context>
    <name>HotKeyCombo</name>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayúsculas</translation>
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
        <translation>Añade Control o Alt (o Mayúsculas+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pulsa el atajo…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin asignar</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln código QR en la imagen</numerusform>
            <numerusform>%Ln códigos QR en la imagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>Código QR copiado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Texto encontrado en la imagen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar el texto</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texto de la imagen copiado</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale está bloqueado. Desbloquéalo primero.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Falta un valor para «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» debe ser texto.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» debe ser un número entero.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>«%1» debe estar entre %2 y %3.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sin formato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijado</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>No fijado</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Crea primero un tablero en la barra lateral</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>¿Eliminar este recorte?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Error del script</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Tu script no devolvió nada. Termínalo con `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>El motor de JavaScript no está disponible</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Reinicia Snipvale para aplicar el cambio.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale sigue el idioma de tu equipo a menos que elijas uno aquí.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>Se importó %Ln recorte de tu historial anterior</numerusform>
            <numerusform>Se importaron %Ln recortes de tu historial anterior</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>La búsqueda tardó más de %Ln segundo y se detuvo. Puede haber más recortes que coincidan.</numerusform>
            <numerusform>La búsqueda tardó más de %Ln segundos y se detuvo. Puede haber más recortes que coincidan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Busca, o prueba kind:link o app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Todavía no hay nada aquí</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Ningún recorte seleccionado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln recorte</numerusform>
            <numerusform>%1 — %Ln recortes</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Comprueba la ortografía o prueba otra búsqueda.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Copia algo y aparecerá aquí, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Ningún recorte coincide con esta vista.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Eliminando %Ln recorte…</numerusform>
            <numerusform>Eliminando %Ln recortes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>¿Eliminar este recorte?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Esto también lo quita de tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Recorte eliminado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln recorte seleccionado</numerusform>
            <numerusform>%Ln recortes seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>No hay nada que copiar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln recorte copiado como uno</numerusform>
            <numerusform>%Ln recortes copiados como uno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln recorte combinado</numerusform>
            <numerusform>%Ln recortes combinados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>¿Eliminar %Ln recorte?</numerusform>
            <numerusform>¿Eliminar %Ln recortes?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Esto también los quita de tus otros dispositivos y no se puede deshacer.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de las tarjetas</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Recortes por página</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Eliminar todo en «%1»…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Copiar todo combinado</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Combinar en un solo recorte</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Línea en blanco</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Pegar uno a uno (cola de recortes)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Quitar la selección</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln seleccionado</numerusform>
            <numerusform>%Ln seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Eliminar %Ln</numerusform>
            <numerusform>Eliminar %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Seleccionar todo (%Ln)</numerusform>
            <numerusform>Seleccionar todo (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tabulador</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Todos los recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Confidenciales</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Todos los recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Tablero nuevo</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Confidenciales</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Vaciar el historial (conservar los fijados)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Eliminar todo, incluidos los fijados…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Eliminar los recortes de hoy…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Dejar de fijar todos</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Eliminar todos los recortes fijados…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Eliminar todos los recortes de este tablero…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Eliminar el tablero…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Eliminar tablero</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Eliminar todo: %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Eliminar todas las capturas de pantalla…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>No guardar nunca recortes de %1</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Eliminar todos los recortes de %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Eliminar todos los recortes confidenciales…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Vista de la Biblioteca</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Abrir en</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Todos los recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamaño de las tarjetas</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Estilo de las tarjetas</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Recortes por página</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Solo se carga una página de recortes cada vez, así que incluso un historial enorme responde al instante. La búsqueda recorre todo tu historial en segundo plano. Estas opciones se aplican a cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>Mostrando %1 de %2</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale está bloqueado</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>El historial del portapapeles está bloqueado</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Usa %1 para continuar.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>tu contraseña</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Siempre (al cerrar o en segundo plano)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Tras 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Tras 5 minutos</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Tras 15 minutos</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Tras 1 hora</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Tras 4 horas</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Tras 1 día</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>tu contraseña</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Desbloquear Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Desbloquear tu historial del portapapeles</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Mostrar este recorte confidencial</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Cambiar la configuración de bloqueo de Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Establece una contraseña o un código en este dispositivo para usar el bloqueo.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Bloquear Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Bloquear el historial del portapapeles</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Volver a preguntar por los recortes confidenciales</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Bloquear ahora</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Volver a preguntar</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Usa %1. «Bloquear Snipvale» lo abarca todo; «Bloquear el historial del portapapeles» abarca la Biblioteca y el panel del historial; «Volver a preguntar por los recortes confidenciales» añade una comprobación aparte cada vez que se muestra, copia o pega un secreto, incluso con Snipvale desbloqueado. Tras desbloquear, Snipvale permanece abierto durante el tiempo que elijas. Mientras el historial está bloqueado, también queda fuera de la búsqueda del escritorio, del menú de la bandeja y del teclado. Esto se aplica a cada dispositivo.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>tu contraseña</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Todo mi historial</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Últimas 24 horas</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Último %Ln día</numerusform>
            <numerusform>Últimos %Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale se actualizó mientras estaba en ejecución. El acceso de IA acepta conexiones de la aplicación actualizada; reinicia Snipvale para terminar la actualización.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>No se pudo crear la carpeta «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>La carpeta «%1» no pertenece a Snipvale, así que el acceso de IA no la usa.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>No se pudo crear el socket del acceso de IA.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>No se pudo abrir el socket del acceso de IA (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>No se pudo escuchar en el socket del acceso de IA.</translation>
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
        <translation>Vistas previas</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Guardar vistas previas de los archivos de imagen y las capturas de pantalla</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Quitar las vistas previas guardadas…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale está usando</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Máximo desde que se abrió</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Límite de memoria para vistas previas</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>El límite fija la RAM que pueden usar las imágenes de los recortes y las vistas previas en este dispositivo (la mitad para las miniaturas de los recortes y la otra mitad para las imágenes de archivos). Al alcanzarlo, se descartan las imágenes más antiguas y se vuelven a cargar cuando hace falta. «Sin límite» deja que decida el sistema. Esto se aplica a cada dispositivo.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Un archivo copiado solo guarda su ubicación, así que otros equipos no pueden abrirlo. Con los archivos de imagen se guarda una vista previa pequeña (unos 100 KB) para que tus otros equipos puedan seguir mostrando la imagen. Las vistas previas se sincronizan a través de la carpeta de Syncthing y ocupan un poco de espacio en cada equipo.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Límites de captura</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Omitir los archivos de más de</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Omitir las imágenes de más de</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Copiar archivos en el gestor de archivos solo registra su ubicación, así que un archivo grande no ocupa espacio, pero todo lo que supere el límite se omite y no se añade al historial (todos los archivos de una misma copia cuentan juntos; las carpetas se suman). Las imágenes se guardan completas y se sincronizan, así que un límite de imagen más bajo mantiene más pequeños tu historial y la carpeta de sincronización. Elige «Sin límite» para conservarlo todo. Las copias omitidas se siguen pegando con normalidad.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Recortes en el historial</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Espacio ocupado por los recortes</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Vistas previas de archivos guardadas</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Los recortes, las imágenes y las vistas previas se guardan en la base de datos de Snipvale en este dispositivo y, con la sincronización activada, en la carpeta de Syncthing de cada uno de tus equipos.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Memoria de vistas previas liberada</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Liberar ahora la memoria de vistas previas</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>¿Quitar las vistas previas guardadas de los archivos de imagen?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Los recortes se conservan. Tus otros equipos solo mostrarán el nombre del archivo hasta que se vuelvan a guardar vistas previas.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Quitar las vistas previas</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>La sincronización está desactivada en este dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>No se pudo crear el archivo del almacén %1: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>El archivo del almacén %1 no se puede leer ni escribir.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>No hay ninguna carpeta privada para un almacén temporal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>No se pudo crear un almacén temporal en %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>El almacén %1 está dañado: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>No se pudo abrir el almacén %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>El almacén %1 está dañado o no es un almacén de Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>El almacén %1 lo escribió una versión más reciente de Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>El archivo %1 no es un almacén de Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>No se pudo preparar el almacén %1: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Bienvenido a Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Todo lo que copias, buscable al instante, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Sin atajo asignado</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Cambiar el atajo…</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predeterminado: %1</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Abre tu historial desde cualquier aplicación</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Pulsa este atajo en cualquier lugar y tu historial del portapapeles aparecerá deslizándose. Elige un recorte, pulsa Intro y se pegará por ti.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostrar el icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Un valle en la bandeja de tu panel: púlsalo para abrir la Biblioteca, la configuración y más.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Sin un icono en la bandeja, Snipvale solo se abre con tu atajo de teclado. Para abrir la Biblioteca, vuelve a iniciar Snipvale desde el menú de aplicaciones.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>¿Dónde quieres tener Snipvale?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale funciona discretamente en segundo plano. Elige cómo quieres encontrarlo. Puedes cambiarlo en cualquier momento en la configuración.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Permitir el pegado automático…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>En la configuración de tu escritorio, permite que Snipvale envíe pulsaciones de teclas a otras aplicaciones. Esta página se actualiza sola. También puedes omitir este paso y permitirlo más tarde.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Deja que Snipvale pegue por ti</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Para pulsar Control+V por ti después de que elijas un recorte, tu escritorio necesita tu aprobación. Snipvale usa este permiso solo para esa pulsación.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>tu atajo</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>El pegado automático está permitido</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Se necesita el permiso de accesibilidad</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Elige un recorte y llegará a la aplicación que estabas usando.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Sin él, al elegir un recorte se copia y tú pulsas Control+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Empezar a usar Snipvale</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Otros atajos útiles: Control+1–Control+9 pegan un recorte, %1 inicia la cola de recortes y %2 abre la configuración.</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln recorte</numerusform>
            <numerusform>%Ln recortes</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>Desplazamiento continuo (cargar más)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Páginas numeradas</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Filtros anteriores</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Más filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Tablero nuevo</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Abrir la Biblioteca</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>La supervisión del portapapeles está en pausa</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>La supervisión del portapapeles está activa</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Ordenar los recortes</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Reanudar la supervisión</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Pausar la supervisión</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Desactivar la cola de recortes</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Activar la cola de recortes</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Abrir la Biblioteca…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Atajos de teclado…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Salir de Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Cola: %Ln</numerusform>
            <numerusform>Cola: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Ningún recorte coincide con «%1»</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Prueba kind:link, app:browser, is:pinned, &quot;frase exacta&quot; o /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>No hay recortes en esta vista</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Pulsa Tabulador para cambiar de filtro, o elige Todos.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Todavía no hay nada aquí</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Copia algo y aparecerá aquí al instante.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Espacio o Escape para cerrar</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>¿Eliminar este recorte?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Esto también lo quita de tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Buscar recortes</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Buscar, p. ej. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpiar la búsqueda</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Dónde aparece el panel del historial</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Abrir en la pantalla donde está el ratón</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Cerrar cuando pulse en otro sitio</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Ordenar los recortes</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Pegar automáticamente tras elegir un recorte</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Pegar como texto sin formato de forma predeterminada (Mayúsculas lo invierte)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Clases de ventana, separadas por comas</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Las terminales pegan con Control+Mayúsculas+V, que Snipvale pulsa en las más comunes. Indica aquí cualquier otra terminal por su clase de ventana (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Otras terminales</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Sin el permiso, Snipvale sigue copiando el recorte. Solo tienes que pulsar Control+V tú mismo.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>El pegado automático está permitido</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>El pegado automático necesita el permiso de accesibilidad</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Cola de recortes activada: copia elementos y luego pégalos en orden</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Cola de recortes desactivada</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>el atajo Pegar siguiente</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>La cola de recortes está vacía</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>En cola: %Ln</numerusform>
            <numerusform>En cola: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Cola de recortes cargada (%Ln). Pulsa %1 para pegar cada uno.</numerusform>
            <numerusform>Cola de recortes cargada (%Ln). Pulsa %1 para pegar cada uno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Editar tablero</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Tablero nuevo</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>p. ej. Respuestas de correo</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nombre del tablero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Ignorar las contraseñas de los gestores de contraseñas</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Detectar secretos (claves, tokens, tarjetas)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Ocultar los recortes confidenciales hasta mostrarlos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Tras 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Tras 5 minutos</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Tras 1 hora</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Tras 1 día</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Eliminar automáticamente los recortes confidenciales</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Quitar el rastreo de los enlaces copiados</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale reconoce claves privadas, tokens de API, JWT y números de tarjetas de crédito. Quitar el rastreo elimina utm_*, fbclid, gclid y parámetros similares en el momento en que copias un enlace. Los recortes confidenciales se sincronizan entre tus equipos como los demás: cifrados en tránsito por Syncthing y guardados como archivos privados, legibles solo por ti, en cada equipo. Puedes desactivar la sincronización en la página «Sincronización y copia de seguridad».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>una fuente no puede declarar un tipo de documento ni entidades.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>no es una fuente RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>TRANSFORMACIONES RÁPIDAS</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Más…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>hace %Ln s</numerusform>
            <numerusform>hace %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>hace %Ln min</numerusform>
            <numerusform>hace %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>hace %Ln h</numerusform>
            <numerusform>hace %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>hace %Ln d</numerusform>
            <numerusform>hace %Ln d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing no está en ejecución.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>No se pudo leer la respuesta de Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing no aceptó la clave de API de su configuración.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing respondió con un error (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>El certificado de Syncthing no es el de su carpeta de configuración, así que Snipvale no le envió su clave.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale no pudo comunicarse con Syncthing: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing está instalado pero nunca se ha ejecutado.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing ya tiene una carpeta «%1», en %2. Snipvale sincroniza a través de %3: quita o mueve esa carpeta en Syncthing y vuelve a configurarlo.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>No se pudo crear la carpeta de sincronización %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Eso no es un ID de dispositivo de Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Ese es el ID de este mismo equipo. Introduce el ID del otro equipo.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configura primero la carpeta de sincronización.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>No guardar este recorte</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Cambiar el texto (transformación)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Añadir a un tablero</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Establecer el tipo del recorte</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Marcar como confidencial (ocultarlo)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Eliminarlo al cabo de un tiempo</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Ejecutar un Atajo con el recorte</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Llamar a un webhook con el recorte</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Añade al menos una acción.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Añadir a un tablero: introduce el nombre del tablero.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Eliminar tras: elige al menos 1 minuto.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Ejecutar un Atajo: elige el Atajo.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>El patrón «%1» no es una expresión regular válida.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Cada recorte</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>cualquier cosa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>no guardarlo</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>añadir al tablero «%1»</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>marcar como confidencial</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>ejecutar el Atajo «%1»</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>todavía no hay acciones</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, luego %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: elige al menos uno.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: introduce un valor.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: introduce un número.</translation>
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
        <translation>cambiar el texto: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>establecer el tipo en %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>eliminar tras %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>llamar al webhook %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Si %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Si un recorte copiado coincide con</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Elige si deben cumplirse todas las condiciones o cualquiera de ellas, y añade grupos para combinarlas, por ejemplo: el tipo es enlace Y (la aplicación de origen es el navegador O el dominio está en github.com). Sin condiciones, la regla se aplica a todos los recortes.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Entonces</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Añadir una acción</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Las acciones se ejecutan en este orden. «No guardar» y «Cambiar el texto» ocurren antes de guardar el recorte; las demás, justo después. Los recortes confidenciales nunca se envían a un webhook ni a un Atajo.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Cuando esta regla coincida, omitir las reglas de debajo</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Esta regla está activada</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>Por corregir</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Eliminar la regla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Texto de la imagen (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Aplicación de origen</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Dominio del enlace</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Longitud del texto (caracteres)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Anchura de la imagen (píxeles)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Altura de la imagen (píxeles)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Tamaño (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Extensión del archivo</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Número de archivos</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Lenguaje del código</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Parece un secreto</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Coincidir</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Se cumplen todas (Y)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Se cumple cualquiera (O)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Quitar el grupo</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Añadir una condición</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir un grupo</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Eliminación programada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Se eliminó un recorte según lo programado.</translation>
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
        <translation>no contiene</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>no es</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina en</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>coincide con el patrón (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>es alguno de</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>no es ninguno de</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>es o está en</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>no es ni está en</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>es al menos</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>es como máximo</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>es sí</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>es no</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>no está vacío</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>No guardado.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Omitido: solo se puede cambiar el texto.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Texto cambiado.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Omitido: no hay nombre de tablero.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Añadido a «%1».</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Omitido: tipo desconocido.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Omitido: solo las imágenes y los archivos pueden ser capturas de pantalla.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Marcado como captura de pantalla.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Omitido: solo los recortes de texto pueden cambiar de tipo.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Omitido: un recorte de texto no puede convertirse en imagen ni en archivo.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Tipo establecido en %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Marcado como confidencial.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Se eliminará en %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Omitido: los recortes confidenciales nunca se envían fuera.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Se eliminó el recorte (coincidió el texto de la imagen).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Pega o escribe un recorte de ejemplo (texto o un enlace)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Recorte de ejemplo</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Simular que se copió desde esta aplicación (opcional)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Aplicación de origen</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Mientras pruebas no se cambia ni se envía nada.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Esta regla coincide.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Esta regla no coincide.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Visto como: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Visto como: %1, parece un secreto</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Una regla dice: si un recorte copiado cumple estas condiciones, haz estas cosas. Las reglas se ejecutan en el instante en que se copia algo, de arriba abajo, antes de que llegue a tu historial. Por ejemplo: no guardar nunca un texto que contenga una palabra de contraseña, limpiar el rastreo de los enlaces, eliminar las capturas de pantalla tras un día o enviar los enlaces a un webhook.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Todavía no hay reglas. Empieza con un ejemplo o crea la tuya.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Regla nueva</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Regla en blanco</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Las reglas se comprueban en este orden. Usa «Subir» y «Bajar» en el menú de una regla, o arrástrala, para cambiarlo.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Todavía no se ha ejecutado nada. Aquí aparece lo que hacen tus reglas (y cualquier problema).</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
            <numerusform>%Ln línea</numerusform>
            <numerusform>%Ln líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carácter</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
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
        <translation>El texto del portapapeles está en la variable `input`. Usa `return` para devolver el texto nuevo. Funciona en cualquier lugar donde funcione Snipvale.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>El texto del portapapeles llega como primer argumento de `on run argv`. Devuelve el texto nuevo.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>El texto del portapapeles llega por stdin. Escribe el texto nuevo en stdout. Solo funciona donde esté instalado su intérprete.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>El script no se ejecutó: no hay ninguna carpeta temporal privada para él.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>El script no se ejecutó: no se pudo crear su carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>El script no se ejecutó: su carpeta %1 no es una carpeta privada tuya.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>No se pudo iniciar %1: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>El script escribió demasiada salida y se detuvo.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>El script usó demasiada memoria y se detuvo.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>El script dejó un proceso en segundo plano en ejecución, así que no se pudo leer su resultado.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Lenguaje inesperado</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>No se pudo escribir el script en %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>El script terminó con el código %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>El script tardó más de %Ln segundo y se detuvo.</numerusform>
            <numerusform>El script tardó más de %Ln segundos y se detuvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Esa transformación ya no existe</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>No se ejecutó. La transformación no se aprobó en este equipo.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Omitido: este script tardó demasiado la última vez. Edítalo para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>¿Ejecutar «%1»?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Esta transformación de %1 no se creó ni se aprobó en este equipo. Puede proceder de un archivo de copia de seguridad. Se ejecuta como un programa con tus permisos, así que ejecútala solo si reconoces el código:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Panel del historial</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Historial y Biblioteca</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Reglas de automatización</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Transformaciones personalizadas</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>Acceso de IA</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Memoria y almacenamiento</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Sincronización y copia de seguridad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Recortes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Abre el panel del historial desde cualquier lugar con tu atajo. Pulsa con el botón derecho en una aplicación de la barra lateral de la Biblioteca para dejar de registrarla, y elige varios recortes (Control+clic) para combinarlos.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>tu contraseña</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Atajos no está disponible en este equipo.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>No se pudo preparar el recorte para el Atajo.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>Se ejecutó «%1»</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>El Atajo se detuvo (código de salida %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostrar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Activar/desactivar la cola de recortes</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Pegar el siguiente de la cola</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Funcionar sin ningún icono</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir la configuración</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir la Biblioteca</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Con el icono de la bandeja desactivado, el atajo del historial, estos dos y el menú ••• del panel llegan a todo.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Dentro del panel</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Trucos de búsqueda</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Moverse entre recortes</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Pegar el recorte seleccionado</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Pegar como texto sin formato (o enriquecido, si el predeterminado es sin formato)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Pegar al instante el recorte numerado</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Vista previa del recorte seleccionado</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Filtro de tipo siguiente / anterior</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Ir a la búsqueda</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Fijar o dejar de fijar</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Eliminar el recorte seleccionado</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Abrir la Biblioteca completa</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Limpiar la búsqueda y luego cerrar</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Solo enlaces (también image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Solo recortes copiados de una aplicación que coincida</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Recortes fijados o confidenciales</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Imágenes que contienen texto legible</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Editar fragmento</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Fragmento nuevo</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>p. ej. Seguimiento de reunión</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Pedir un dato: {{name}} o {{name:default}}.  Automáticos: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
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
            <numerusform>%Ln campos</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>«%1» copiado</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Todavía no hay fragmentos</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Los fragmentos son textos reutilizables, como respuestas de correo, direcciones o código. Añade marcadores como {{name}} y Snipvale te los pedirá cada vez que uses el fragmento.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Fragmento nuevo</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>¿Eliminar el fragmento «%1»?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Eliminar fragmento</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale no pudo abrir su almacén de recortes, así que nada de lo que copies ahora se conservará cuando salgas de Snipvale.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Último recorte</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Buscar recortes</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copiar un recorte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Obtener el último recorte de %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Buscar un recorte en %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Copiar un recorte de %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Añadir texto a %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Recorte de Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Imagen: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Buscar mis recortes desde la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Abre la búsqueda de tu escritorio y escribe una palabra de un recorte. Al elegir un resultado se copia, listo para pegar. Las imágenes se encuentran por el texto que contienen. Los recortes confidenciales nunca se incluyen y no se encuentra nada mientras Snipvale está bloqueado.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Índice de búsqueda reconstruido</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Reconstruir el índice de búsqueda</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostrar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Todavía no se ha copiado nada</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Los recortes están bloqueados</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Desbloquear con %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Supervisión en pausa</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Vigilando el portapapeles</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Reanudar la supervisión</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Pausar la supervisión</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Desactivar la cola de recortes (%Ln en cola)</numerusform>
            <numerusform>Desactivar la cola de recortes (%Ln en cola)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Activar la cola de recortes</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Pegar el siguiente de la cola</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Bloquear Snipvale ahora</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Abrir la Biblioteca…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Salir de Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Desbloquear tu historial del portapapeles</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln carácter</numerusform>
            <numerusform>%Ln caracteres</numerusform>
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
            <numerusform>%Ln línea</numerusform>
            <numerusform>%Ln líneas</numerusform>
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
        <translation>%1 · texto encontrado</translation>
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
        <translation>La carpeta de sincronización %1 ya no existe. ¿Se eliminó o su disco no está montado?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>El almacén está cerrado.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>No se pudo escribir una imagen en la carpeta de sincronización.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Un archivo de «%1» en la carpeta de sincronización lo escribió una versión más reciente de Snipvale y se omitió: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Un archivo de «%1» en la carpeta de sincronización no lo escribió Snipvale y se omitió: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Un archivo de «%1» en la carpeta de sincronización está dañado o incompleto y se omitió: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>La carpeta de sincronización %1 no existe.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta de sincronización %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>El archivo de configuración %1 no es de Snipvale y se omitió.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>El archivo de configuración %1 lo escribió una versión más reciente de Snipvale y se omitió.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>El archivo de configuración %1 está dañado o incompleto y se omitió.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>La carpeta de sincronización la escribió una versión más reciente de Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>La carpeta de sincronización no es una carpeta de Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta de sincronización %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>No se pudo guardar el identificador de sincronización de este equipo junto al almacén %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta de sincronización %1.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>La carpeta de sincronización la escribió una versión más reciente de Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>La carpeta de sincronización no es una carpeta de Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>El almacén está cerrado.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>No se pudieron guardar los cambios de la carpeta de sincronización.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>No se pudieron volver a leer los archivos propios de este equipo en la carpeta de sincronización.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>Esperando la primera sincronización…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Desarrollo (versión de prueba)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Configurando</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Descargando cambios</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Subiendo cambios</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Conectado a Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problema de sincronización</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing está en ejecución</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing rechaza las solicitudes de Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing no está configurado en este equipo. Consulta abajo cómo iniciarlo.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing no está en ejecución</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>No se pudo comprobar Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale no pudo reiniciarse y sigue en ejecución. Ciérralo y vuelve a abrirlo.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Estado de la sincronización</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronización correcta</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Recortes en este dispositivo</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Reinicia Snipvale para reintentar la sincronización</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Los recortes, tableros, fragmentos, transformaciones personalizadas y tu configuración se sincronizan a través de la carpeta de Syncthing. Si un equipo se ve distinto, revisa esta sección en ambos: cada uno necesita Syncthing en ejecución, la carpeta compartida con el otro y una conexión que funcione.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Funcionando sin sincronización. Los recortes permanecen en este dispositivo.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>No se están guardando los recortes: no se pudo abrir el almacén, así que todo lo que se copie ahora se perderá al salir de Snipvale.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>No se están guardando los recortes: %1 Todo lo que se copie ahora se perderá al salir de Snipvale.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>La configuración no se está sincronizando: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Sincronizar este equipo</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Recortes</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Reinicia Snipvale para aplicar el cambio.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>El historial, los tableros, las transformaciones personalizadas y la configuración se sincronizan a través de la carpeta de Syncthing compartida entre tus equipos. Sin cuenta ni servidor nuestro. Las imágenes grandes también se sincronizan, así que la primera sincronización puede tardar un minuto.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este equipo</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale no puede leer la configuración de Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>No se puede leer la configuración de Syncthing: no tiene ninguna sección de interfaz web utilizable.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>La interfaz web de Syncthing está desactivada, así que Snipvale no puede acceder a ella. Actívala en la configuración de Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing todavía no tiene clave de API. Abre una vez la configuración de Syncthing para que cree una y vuelve a comprobarlo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>La configuración de Syncthing no indica ninguna dirección que Snipvale entienda (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>La interfaz web de Syncthing escucha en %1, no en la dirección de bucle local de este equipo, así que Snipvale no le envía su clave.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID de este equipo</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Configurar la carpeta de sincronización</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Compartida con</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Añadir dispositivo…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Abrir Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing mantiene la carpeta de sincronización al día entre tus equipos, directamente y cifrada en tránsito. Sin cuenta ni servidor nuestro: Snipvale escribe sus archivos en la carpeta y Syncthing hace el resto.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale no puede acceder a Syncthing desde aquí.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Buscando Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Inícialo con «systemctl --user enable --now syncthing.service» (Debian) o ejecuta «syncthing» en una terminal. Hasta entonces, Snipvale lo guarda todo en este equipo; no se pierde nada.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing no está instalado.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale sincroniza entre tus equipos a través de Syncthing. Instálalo con tu gestor de paquetes (en Debian: «sudo apt install syncthing»). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing no está en ejecución.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Hasta que se solucione, Snipvale lo guarda todo en este equipo; no se pierde nada.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing está en ejecución.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Aún sin configurar. «Configurar la carpeta de sincronización» crea aquí una carpeta de Syncthing «Snipvale», legible solo por ti; después añade tu otro equipo.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing tiene su carpeta «Snipvale» en otro sitio, así que Snipvale no sincroniza a través de ella. La carpeta de Snipvale es %1: quita o mueve la carpeta en Syncthing y vuelve a configurarlo.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Todavía no hay ningún otro equipo. Añade su ID de Syncthing con «Añadir dispositivo…», y el ID de este equipo en el otro.</translation>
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
        <translation>No es una marca de tiempo numérica</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>No se pudo leer una fecha</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>No es un color hexadecimal</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>No es un color rgb()</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>No es un texto Base64 válido</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Codificación por porcentaje no válida</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>No es hexadecimal válido</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>El hexadecimal no es texto UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>No es una cadena JSON válida</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>No se encontraron URL</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>No se encontraron direcciones de correo electrónico</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>No se encontraron números</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Caracteres: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Palabras: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Líneas: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Bytes: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>No es un texto válido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>No es un JSON válido</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Quitar espacios de los extremos</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Quitar espacios de cada línea</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Contraer espacios</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Quitar líneas en blanco</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Quitar todos los espacios en blanco</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Unir en una sola línea</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Normalizar finales de línea</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabuladores → 4 espacios</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniciales En Mayúscula</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Mayúscula inicial</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>iNVERTIR mAYÚSCULAS</translation>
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
        <translation>Slug de URL</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Ordenar líneas A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Ordenar líneas Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordenar por longitud</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Quitar líneas duplicadas</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Invertir el orden de las líneas</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Invertir el texto</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Añadir números de línea</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Quitar números de línea</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Codificar en Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Decodificar Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodificar URL</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Escapar HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Desescapar HTML</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Texto → Hex</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Hex → Texto</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Formatear JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minificar JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Escapar como cadena JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>Desescapar cadena JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>Generar UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>Generar UUID (minúsculas)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Marca de tiempo → Fecha</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Fecha → Marca de tiempo</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Insertar la fecha y hora actuales</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Color hex → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → Color hex</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Quitar etiquetas HTML</translation>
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
        <translation>Extraer URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>Extraer correos electrónicos</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Extraer números</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>Extraer #hashtags / @menciones</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Sumar números</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Contar caracteres / palabras / líneas</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Quitar el rastreo de las URL</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Texto sin formato (quitar el formato)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Quitar Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Quitar emojis</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Quitar acentos</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Enderezar comillas tipográficas y guiones</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Entre &quot;comillas&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Entre &apos;comillas&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Entre `comillas invertidas`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Entre (paréntesis)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Bloque de código Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Cita en bloque Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Líneas → Separadas por comas</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Separadas por comas → Líneas</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Sangrar (4 espacios)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Quitar sangría</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Espacios en blanco</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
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
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>hace %Ln min</numerusform>
            <numerusform>hace %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>hace %Ln h</numerusform>
            <numerusform>hace %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>hace %Ln día</numerusform>
            <numerusform>hace %Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>hace %Ln sem</numerusform>
            <numerusform>hace %Ln sem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>hace %Ln m.</numerusform>
            <numerusform>hace %Ln m.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>hace %Ln a.</numerusform>
            <numerusform>hace %Ln a.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Buscar transformaciones</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Tus scripts</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Guardar como recorte</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(resultado vacío)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Resultado copiado</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Guardado como recorte nuevo</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>El recorte ya no está disponible.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Recorte sustituido</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Tus transformaciones</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Transformaciones</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Escribe tus propias transformaciones en JavaScript (en todas partes) o en Python, Node.js, Ruby, PHP, Perl, Shell y AppleScript (en este equipo). Se sincronizan con todos tus dispositivos y aparecen junto a las integradas.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Transformación nueva</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Integradas (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>¿Eliminar la transformación «%1»?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Eliminar transformación</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>La sincronización no está disponible en este equipo, así que los recortes se quedan aquí.</translation>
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
        <translation>Estable</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Todo está al día!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>¡Hay una versión nueva de Snipvale disponible!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1 ya está disponible. Tienes la %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Descargar…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale no pudo buscar actualizaciones.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Esta copia de Snipvale no tiene servicio de actualizaciones, así que no puede buscarlas. Las actualizaciones llegan con el paquete o la compilación desde la que lo instalaste.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Descargar e instalar las actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de actualizaciones</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>Estás usando una beta. Al cambiar a Estable, se espera a la próxima versión estable.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Estable es para el uso diario. Beta recibe las funciones nuevas antes y puede tener asperezas.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilación %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Todavía no se ha comprobado</translation>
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
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Editar transformación</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Transformación nueva</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>p. ej. Ordenar y quitar duplicados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalado)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lenguaje</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Ejecutar la prueba</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Eliminar transformación</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Ejecutando…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>La prueba no terminó.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>¿Eliminar esta transformación?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Cabeceras (los valores se quedan en este dispositivo, en el depósito de claves)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Nombre de la cabecera, p. ej. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nombre de la cabecera</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Añadir una cabecera</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Mensaje (déjalo vacío para usar el JSON estándar)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Marcadores: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Se escapan para JSON, así que ponlos entre comillas.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Enviar una prueba</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>Al ejecutarse, el recorte sale de este equipo. Solo se permiten direcciones cifradas (https), no se siguen las redirecciones, los secretos nunca se envían y hay un límite de 20 llamadas por minuto.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Webhook: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Este valor no se pudo guardar en este dispositivo.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Omitido: los recortes confidenciales nunca se envían.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Omitido: más de 20 llamadas en un minuto.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>No enviado: no es una dirección válida.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>No enviado: el mensaje supera 1 MB.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>El servidor no respondió en 10 segundos.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: no se siguen las redirecciones.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (la cabecera %2 no está configurada en este dispositivo)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Introduce la dirección (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Esta no es una dirección válida.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>No pongas un nombre de usuario ni una contraseña en la dirección. Usa una cabecera en su lugar.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Usa https:// para que el recorte vaya cifrado. El http sin cifrar solo se permite para este equipo.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>La dirección debe empezar por https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>La Biblioteca todavía no forma parte de esta versión.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>La configuración todavía no forma parte de esta versión.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Configuración de Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Bienvenido a Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>El inicio al iniciar la sesión no está disponible.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale no se puede iniciar al iniciar la sesión desde esta ubicación.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>No se pudo guardar el elemento de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>No se pudo quitar el elemento de inicio de sesión: %1</translation>
    </message>
</context>
</TS>
