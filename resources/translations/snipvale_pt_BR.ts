<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Desativado. Nenhum aplicativo de IA pode ver seus recortes</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Ativado. Aguardando um aplicativo de IA</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Ativado. %Ln aplicativo de IA conectado</numerusform>
            <numerusform>Ativado. %Ln aplicativos de IA conectados</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>Acesso de IA (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>Permitir que aplicativos de IA leiam meu histórico da área de transferência</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>O Snipvale pode atuar como servidor MCP, para que aplicativos de IA como Claude, Cursor ou qualquer cliente MCP consultem o que você copiou: texto, tipo, categoria, aplicativo de origem, quadro e horário. Fica desativado até você ativá-lo, é somente leitura e funciona apenas neste computador por meio de uma conexão local privada. O Snipvale não envia nada para a internet.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Sempre verdadeiro</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Somente leitura: aplicativos de IA não podem alterar, copiar nem excluir nada</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Recortes confidenciais (senhas, chaves, cartões) nunca são compartilhados</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Imagens e arquivos não são enviados, apenas seu texto (OCR) e seus nomes</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Recusado enquanto o Snipvale está bloqueado (senha)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>Aplicativos de IA podem ver</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Perguntar antes de um novo aplicativo de IA se conectar</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Só é possível ler os recortes usados dentro deste período. Copiar ou colar um recorte de novo o traz de volta para a janela.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, cole dentro do arquivo e reinicie o Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Execute isto uma vez em um terminal.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor e outros aplicativos MCP</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Outros aplicativos: comando e argumento.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Conectar um aplicativo de IA</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Mantenha o Snipvale na pasta de aplicativos e em execução. O comando é “%1 --mcp”. O aplicativo de IA o inicia sozinho.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Aplicativos de IA permitidos</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Nenhum aplicativo de IA foi permitido ainda.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Um aplicativo que você remover perguntará de novo na próxima vez que se conectar (quando “Perguntar” estiver ativado).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Nada ainda. As solicitações de aplicativos de IA aparecem aqui.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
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
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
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
        <translation>Oceano</translation>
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
        <translation>Âmbar</translation>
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
        <translation>Usar a cor de destaque do sistema</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>O recorte não é adicionado ao seu histórico. Ele continua na área de transferência, então colar ainda funciona.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Substitui o texto antes de salvá-lo e coloca o novo texto na área de transferência. Apenas recortes de texto são alterados.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Fixa o recorte neste quadro. O quadro é criado se ainda não existir.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Altera como o recorte é classificado na Biblioteca. Recortes de texto podem virar outro tipo de texto; imagens e arquivos podem ser marcados como capturas de tela.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>O recorte fica oculto até você revelá-lo e fica de fora da pesquisa da área de trabalho e do acesso de IA.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Excluído neste dispositivo quando o prazo termina (a exclusão é sincronizada com seus outros dispositivos). Recortes fixados são mantidos. Funciona enquanto o Snipvale está em execução.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>O texto (ou a imagem) do recorte é passado ao Atalho como entrada. Recortes confidenciais nunca são enviados.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nome do quadro</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome do Atalho</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Executar um teste</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Recorte de teste do Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Enviado. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Executando…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Digite o ID do Syncthing do seu outro computador. Você o encontra na página “Sincronização e backup” daquele computador, ou no Syncthing em Ações › Mostrar ID. Adicione lá também o ID deste computador.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Isso não é um ID de dispositivo do Syncthing. Ele tem oito grupos de sete letras e dígitos.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Sobre o Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Sair do Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostrar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Ativar/desativar fila de recortes</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Bloquear o Snipvale agora</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Site do Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Limpar o histórico da área de transferência?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Recortes fixados são mantidos. Isso também remove os recortes dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Copiado da pesquisa da área de trabalho</translation>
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
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Cor de destaque</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Não foi possível gravar o arquivo de backup.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Não foi possível salvar seu histórico (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Esse arquivo não é um backup do Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>Esse backup contém um item maior que 1 GB, mais do que o Snipvale consegue importar.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Importado: %1 (%2 já estavam aqui) e %3.</translation>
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
            <numerusform>%Ln outro item</numerusform>
            <numerusform>%Ln outros itens</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>A importação parou: %1 Antes disso, foram importados %2 e %3.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Não foi possível abrir seu histórico (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>Não foi possível ler os recortes que já estão no seu histórico (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>Não foi possível ler os quadros, trechos e transformações que já estão no seu histórico (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>O arquivo de backup mudou depois de ser lido.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>Arquivos JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Exportar backup</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importar backup</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Incluir imagens</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Exportar backup…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importar backup…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Um único arquivo JSON com seus recortes, quadros, trechos e transformações personalizadas. A importação mescla o arquivo com seu histórico, então nada é duplicado nem sobrescrito. Os backups não são criptografados; trate o arquivo como seu histórico da área de transferência.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Preparando backup…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Backup salvo.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falha na exportação: %1</translation>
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
        <translation>Excluir o quadro “%1”?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>Seus recortes são mantidos, mas desafixados, em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Excluir quadro</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Crie um quadro na Biblioteca e ele aparecerá aqui.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Pressione o atalho de um quadro em qualquer lugar para abrir o painel do histórico nesse quadro.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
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
        <translation>O monitoramento está pausado</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Última captura: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Última captura: aguardando a primeira cópia</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>A captura foi reiniciada %1. Uma cópia feita nesse momento pode estar faltando.</translation>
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
        <translation>Confortável</translation>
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
        <translation>Brilho suave</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Cabeçalho clássico</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>Excluir %Ln recorte de “%1”?</numerusform>
            <numerusform>Excluir %Ln recortes de “%1”?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>Nada para excluir em “%1”</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>Não foi possível ler os recortes de “%1”. Nada foi excluído.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Excluir %Ln recorte</numerusform>
            <numerusform>Excluir %Ln recortes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Os recortes fixados nesta visualização também são excluídos. Isso também os remove dos seus outros dispositivos e não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Recortes fixados são mantidos. Isso também os remove dos seus outros dispositivos e não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Copiado como texto simples</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Desafixado</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Esta transformação não está disponível.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Recorte excluído</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Copiado. Pressione Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Copiado. Pressione Ctrl+V. Permita a colagem automática nas configurações para pular esta etapa.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Fixado em %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 agora é ignorado. Desfaça isso em Configurações › Privacidade.</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Transformar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Colar como texto simples</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Copiar como texto simples</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto da imagem</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texto da imagem copiado</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Transformar e copiar</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Mover para um quadro</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Fixar em um quadro</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Não é uma captura de tela</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Marcar como captura de tela</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Nunca salvar recortes de %1</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Todas as transformações…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Crie um quadro primeiro</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>A imagem não está mais disponível.</translation>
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
        <translation>Criado</translation>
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
            <numerusform>%Ln vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractere</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Copiado em</translation>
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
        <translation>Obter o último recorte</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Pesquisar recortes</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Pesquisar %1 nos recortes</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Número de recortes</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copiar um recorte</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Copiar o recorte correspondente a %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Adicionar texto ao Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Adicionar %1 ao Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>O Snipvale não pode copiar recortes agora.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Imagem %1×%2</translation>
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
        <translation>Texto formatado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>O acesso de IA está desativado no Snipvale (Configurações &gt; Acesso de IA).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>O Snipvale está bloqueado. Desbloqueie-o com sua senha no Snipvale e pergunte de novo.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Solicitações demais. Aguarde um minuto e tente novamente.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Ainda não há nenhum recorte que possa ser compartilhado.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Nenhum recorte compartilhável com esse id.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln recorte para “%1”</numerusform>
            <numerusform>%Ln recortes para “%1”</numerusform>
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
        <translation>1 recorte aberto</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Último recorte aberto</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Visão geral (%Ln recorte)</numerusform>
            <numerusform>Visão geral (%Ln recortes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Confidencial: desbloqueie para ver</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Não foi possível excluir %Ln recorte. Ele continua no histórico.</numerusform>
            <numerusform>Não foi possível excluir %Ln recortes. Eles continuam no histórico.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Não salvo: arquivos acima de %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>ex.: ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>ex.: github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>ex.: fatura</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>ex.: Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>nome do aplicativo</translation>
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
        <translation>Diferenciar exatamente maiúsculas e minúsculas</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Este padrão não é válido.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Só links têm domínio, então isto nunca corresponde a outros recortes.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>As imagens são lidas um momento depois de copiadas, então esta parte é executada nesse momento (ações que precisam do recorte já salvo).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Escolher tipos…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Escolher aplicativos…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Os aplicativos aparecem aqui depois que você copiar algo deles</translation>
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
        <translation>Permitir que “%1” leia seu histórico da área de transferência?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>O Snipvale não conseguiu verificar qual aplicativo iniciou esta conexão.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Iniciado por: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Ele pode ler o texto, o tipo, o aplicativo de origem e o horário dos recortes, somente leitura. Recortes confidenciais (senhas, chaves, cartões) nunca são compartilhados, e imagens e arquivos não são enviados. Você pode remover o acesso depois em Configurações &gt; Acesso de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Não permitir</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Argumentos demais.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” deve ser texto.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” deve ser um número inteiro.</translation>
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
        <translation>Mostrar recortes de um dia ou período específico</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Mostrar recortes de</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Escolha o mesmo dia duas vezes para ver só esse dia.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Limpar filtro de data</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Mostrando recortes de %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Mostrando recortes de %1 – %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Novo trecho</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Minha transformação</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Compartilhamento</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Área de transferência universal</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Limpar rastreamento dos links</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Excluir capturas de tela após um dia</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Excluir segredos após 5 minutos</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Não salvar cópias de um aplicativo</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Não salvar textos muito longos</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Reunir código em um quadro</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Links de um site vão para um quadro</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Enviar links para um webhook</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Cópia de %1</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>O Snipvale não conseguiu ler seu arquivo de configurações %1 (%2). Ele não foi alterado; as mudanças feitas agora valem até você sair do Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Excluir após</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>dias</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Isso também o remove dos seus outros dispositivos.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Perguntar antes de excluir um recorte</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Perguntar antes de excluir vários recortes</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Se você desativar uma pergunta, o Snipvale exclui na hora, sem volta. Excluir também remove o recorte dos seus outros dispositivos. “Vários” abrange uma seleção, “Excluir tudo” em um grupo e “Limpar histórico”. Vale para cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Escolher um aplicativo</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Nunca registrar cópias destes aplicativos</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Escolher do disco…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Adicionar um aplicativo em execução…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Gerenciadores de senhas são listados por padrão. O conteúdo da área de transferência que eles marcam como oculto é ignorado de qualquer forma.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicativo</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>O Syncthing não está em execução.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>O Syncthing já mantém uma pasta &quot;%1&quot; em %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Isso não é um ID de dispositivo do Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configure a pasta de sincronização primeiro.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Esse é o ID deste próprio computador.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>O servidor de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>As atualizações não estão configuradas para esta cópia do Snipvale.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>O endereço do feed de atualizações não é um endereço seguro (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>O feed de atualizações foi movido para um endereço que não é seguro.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>O feed de atualizações é maior que 1 MiB.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>O servidor de atualizações respondeu com o status %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>Não foi possível carregar o feed de atualizações: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Não foi possível ler o feed de atualizações: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>O feed de atualizações oferece uma página de download cujo endereço não é seguro (https).</translation>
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
        <translation>Colado</translation>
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
        <translation>O Snipvale está bloqueado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Imagem %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>As notificações estão ativadas. Você verá um aviso como este quando algo for copiado ou colado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 e mais %Ln</numerusform>
            <numerusform>%1 e mais %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Notificações e sons</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Mostrar uma notificação quando algo for copiado</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Mostrar uma notificação quando um recorte for colado</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>As notificações do Snipvale estão desativadas nas configurações da sua área de trabalho</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir configurações…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Enviar uma notificação de teste</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Tocar um som quando algo for copiado</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Som de cópia</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Tocar um som quando um recorte for colado</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Som de colagem</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Os avisos mostram uma breve prévia do recorte. Recortes confidenciais nunca são mostrados, e um Snipvale bloqueado só informa que está bloqueado. Os sons vêm do tema de sons da sua área de trabalho. Vale para cada computador.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Tocar este som</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + mais %2</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ mais %1</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arredondada</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Serifada</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Monoespaçada</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Árabe do sistema</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Texto em árabe e urdu</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Texto em híndi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Copie uma vez, cole em qualquer lugar.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>Letras pequenas ficam assim.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Prévia da fonte</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>As opções de árabe e híndi só mudam essas escritas, então o texto latino mantém a fonte principal. “Automático” mostra o urdu em um estilo naskh legível em vez do ornamentado nastaliq. Estas opções valem para cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostrar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir Biblioteca</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Mais atalhos…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Clique em um atalho e pressione as teclas desejadas. Esc cancela, Backspace limpa e Return restaura.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Abrir o Snipvale ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostrar ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>O ícone da bandeja está desativado. O Snipvale funciona pelos seus atalhos de teclado.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>O Snipvale não conseguiu alterar a inicialização com a sessão.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Monitoramento da área de transferência</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Última captura</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Recuperações automáticas</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Última reinicialização</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Um watchdog reativa o monitoramento se ele travar. Suspender e retomar não contam: ao retomar, o Snipvale lê a área de transferência uma vez e continua. Só um travamento real conta como recuperação.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Ativo, observando cada cópia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>nenhuma ainda</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Por data</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>Por aplicativo</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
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
        <translation>Manter até</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Excluir após</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Mover um recorte para o topo quando eu usá-lo</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Salvar imagens</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Salvar arquivos copiados</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Ler texto dentro de imagens (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Buscar títulos, ícones e prévias de links</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Isso também remove os recortes dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Limpar (manter fixados)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Limpar tudo</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Adicione Ctrl ou Alt (ou Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pressione o atalho…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln código QR na imagem</numerusform>
            <numerusform>%Ln códigos QR na imagem</numerusform>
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
        <translation>Texto encontrado na imagem</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Texto da imagem copiado</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>O Snipvale está bloqueado. Desbloqueie-o primeiro.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Falta um valor para “%1”.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1” deve ser texto.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1” deve ser um número inteiro.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1” deve estar entre %2 e %3.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Fixado</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Não fixado</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Crie um quadro na barra lateral primeiro</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Excluir este recorte?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Erro no script</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Seu script não retornou nada. Termine-o com `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>Mecanismo JavaScript indisponível</translation>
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
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Reinicie o Snipvale para aplicar a alteração.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>O Snipvale segue o idioma do seu computador, a menos que você escolha um aqui.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>%Ln recorte importado do seu histórico anterior</numerusform>
            <numerusform>%Ln recortes importados do seu histórico anterior</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>A pesquisa levou mais de %Ln segundo e foi interrompida. Mais recortes podem corresponder.</numerusform>
            <numerusform>A pesquisa levou mais de %Ln segundos e foi interrompida. Mais recortes podem corresponder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Pesquise ou tente kind:link ou app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Nada aqui ainda</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Nenhum recorte selecionado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Quadro</translation>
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
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Verifique a ortografia ou tente uma nova pesquisa.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Copie algo e ele aparecerá aqui, em todos os dispositivos.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Nenhum recorte corresponde a esta visualização.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Excluindo %Ln recorte…</numerusform>
            <numerusform>Excluindo %Ln recortes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Excluir este recorte?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Isso também o remove dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Recorte excluído</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln recorte selecionado</numerusform>
            <numerusform>%Ln recortes selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Nada para copiar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln recorte copiado como um só</numerusform>
            <numerusform>%Ln recortes copiados como um só</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>%Ln recorte mesclado</numerusform>
            <numerusform>%Ln recortes mesclados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>Excluir %Ln recorte?</numerusform>
            <numerusform>Excluir %Ln recortes?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Isso também os remove dos seus outros dispositivos e não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamanho dos cartões</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Paginação</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Recortes por página</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Excluir tudo em “%1”…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Copiar tudo combinado</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Mesclar em um só recorte</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Nova linha</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Linha em branco</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Colar um por um (fila de recortes)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selecionado</numerusform>
            <numerusform>%Ln selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Excluir %Ln</numerusform>
            <numerusform>Excluir %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Selecionar tudo (%Ln)</numerusform>
            <numerusform>Selecionar tudo (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Tabulação</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Todos os recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Confidenciais</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Trechos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Quadro</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Todos os recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Trechos</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Novo quadro</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Confidenciais</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Limpar histórico (manter fixados)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Excluir tudo, inclusive os fixados…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Excluir os recortes de hoje…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Desafixar todos</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Excluir todos os recortes fixados…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Excluir todos os recortes deste quadro…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Excluir quadro…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Excluir tudo: %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Excluir todas as capturas de tela…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Nunca salvar recortes de %1</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Excluir todos os recortes de %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Excluir todos os recortes confidenciais…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Visualização da Biblioteca</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Abrir em</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Todos os recortes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Organizar por</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Tamanho dos cartões</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Estilo dos cartões</translation>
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
        <translation>Paginação</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Só uma página de recortes é carregada por vez, então até um histórico enorme continua instantâneo. A pesquisa percorre todo o seu histórico em segundo plano. Estas opções valem para cada dispositivo.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Carregar mais</translation>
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
        <translation>O Snipvale está bloqueado</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>O histórico da área de transferência está bloqueado</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Use %1 para continuar.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Sempre (ao fechar ou em segundo plano)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Após 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Após 5 minutos</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Após 15 minutos</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Após 1 hora</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Após 4 horas</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Após 1 dia</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>sua senha</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Desbloquear o Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Desbloquear seu histórico da área de transferência</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Mostrar este recorte confidencial</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Alterar as configurações de bloqueio do Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Defina uma senha ou um código neste dispositivo para usar o bloqueio.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Bloquear o Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Bloquear o histórico da área de transferência</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Perguntar de novo para recortes confidenciais</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Bloquear agora</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Perguntar de novo</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Usa %1. “Bloquear o Snipvale” abrange tudo; “Bloquear o histórico da área de transferência” abrange a Biblioteca e o painel do histórico; “Perguntar de novo para recortes confidenciais” adiciona uma verificação à parte toda vez que um segredo é mostrado, copiado ou colado, mesmo com o Snipvale desbloqueado. Depois de desbloquear, o Snipvale fica aberto pelo tempo que você escolher. Enquanto o histórico está bloqueado, ele também fica de fora da pesquisa da área de trabalho, do menu da bandeja e do teclado. Vale para cada dispositivo.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Todo o meu histórico</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Últimas 24 horas</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Último %Ln dia</numerusform>
            <numerusform>Últimos %Ln dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>O Snipvale foi atualizado enquanto estava em execução. O acesso de IA aceita conexões do aplicativo atualizado; reinicie o Snipvale para concluir a atualização.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Não foi possível criar a pasta “%1” (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>A pasta “%1” não pertence ao Snipvale, então o acesso de IA não a usa.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Não foi possível criar o socket do acesso de IA.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Não foi possível abrir o socket do acesso de IA (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Não foi possível escutar no socket do acesso de IA.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Prévias</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Salvar prévias de arquivos de imagem e capturas de tela</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Remover prévias salvas…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>O Snipvale está usando</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Máximo desde que foi aberto</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Limite de memória para prévias</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>O limite define quanta RAM as imagens dos recortes e as prévias podem usar neste dispositivo (metade para as miniaturas dos recortes, metade para as imagens de arquivos). Quando ele é atingido, as imagens mais antigas são descartadas e carregadas de novo quando necessário. “Sem limite” deixa o sistema decidir. Vale para cada dispositivo.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Um arquivo copiado guarda apenas sua localização, então outros computadores não conseguem abri-lo. Uma pequena prévia (cerca de 100 KB) é salva com os arquivos de imagem para que seus outros computadores ainda possam mostrar a imagem. As prévias são sincronizadas pela pasta do Syncthing e usam um pouco de espaço em cada computador.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Limites de captura</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Ignorar arquivos maiores que</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Ignorar imagens maiores que</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>Copiar arquivos no gerenciador de arquivos só registra sua localização, então um arquivo grande não ocupa espaço, mas tudo o que passar do limite é ignorado e não é adicionado ao histórico (todos os arquivos de uma cópia contam juntos; as pastas são somadas). As imagens são armazenadas por inteiro e sincronizadas, então um limite de imagem menor mantém seu histórico e a pasta de sincronização menores. Escolha “Sem limite” para manter tudo. Cópias ignoradas continuam colando normalmente.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Recortes no histórico</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Espaço usado pelos recortes</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Prévias de arquivos salvas</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Recortes, imagens e prévias são mantidos no banco de dados do Snipvale neste dispositivo e, com a sincronização ativada, na pasta do Syncthing em cada um dos seus computadores.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Memória de prévias liberada</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Liberar memória de prévias agora</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>Remover as prévias salvas dos arquivos de imagem?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Os recortes permanecem. Seus outros computadores mostrarão só o nome do arquivo até que as prévias sejam salvas de novo.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Remover prévias</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>A sincronização está desativada neste dispositivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Não foi possível criar o arquivo de armazenamento %1: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>O arquivo de armazenamento %1 não pode ser lido e gravado.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Não há pasta privada para um armazenamento temporário.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>Não foi possível criar um armazenamento temporário em %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>O armazenamento %1 está danificado: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Não foi possível abrir o armazenamento %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>O armazenamento %1 está danificado ou não é um armazenamento do Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>O armazenamento %1 foi gravado por uma versão mais recente do Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>O arquivo %1 não é um armazenamento do Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Não foi possível preparar o armazenamento %1: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Boas-vindas ao Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Tudo o que você copia, pesquisável na hora, em todos os dispositivos.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Nenhum atalho definido</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Alterar atalho…</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Padrão: %1</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Abra seu histórico a partir de qualquer aplicativo</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Pressione este atalho em qualquer lugar e seu histórico da área de transferência desliza para a tela. Escolha um recorte, pressione Enter e ele é colado para você.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Mostrar ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Um vale na bandeja do seu painel: clique nele para abrir a Biblioteca, as configurações e mais.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Sem um ícone na bandeja, o Snipvale só abre pelo seu atalho de teclado. Para abrir a Biblioteca, inicie o Snipvale de novo pelo menu de aplicativos.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Onde o Snipvale deve ficar?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>O Snipvale funciona discretamente em segundo plano. Escolha como você quer encontrá-lo. Você pode mudar isso a qualquer momento nas configurações.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Permitir colagem automática…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>Nas configurações da sua área de trabalho, permita que o Snipvale envie pressionamentos de teclas para outros aplicativos. Esta página se atualiza sozinha. Você também pode pular esta etapa e permitir depois.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Deixe o Snipvale colar para você</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Para pressionar Ctrl+V por você depois que você escolher um recorte, sua área de trabalho precisa da sua autorização. O Snipvale usa esta permissão apenas para esse pressionamento de tecla.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>seu atalho</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>A colagem automática está permitida</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>É necessária a permissão de acessibilidade</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Escolha um recorte e ele chega ao aplicativo que você estava usando.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Sem ela, escolher um recorte o copia e você mesmo pressiona Ctrl+V.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Começar a usar o Snipvale</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Outros atalhos úteis: Ctrl+1–Ctrl+9 colam um recorte, %1 inicia a fila de recortes e %2 abre as configurações.</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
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
        <translation>Rolagem contínua (carregar mais)</translation>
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
        <translation>Mais filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Novo quadro</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Abrir Biblioteca</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>O monitoramento da área de transferência está pausado</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>O monitoramento da área de transferência está ativo</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Organizar recortes</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Retomar monitoramento</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Pausar monitoramento</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Desativar fila de recortes</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Ativar fila de recortes</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Abrir Biblioteca…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Atalhos de teclado…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Sair do Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Fila: %Ln</numerusform>
            <numerusform>Fila: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Nenhum recorte corresponde a “%1”</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Tente kind:link, app:browser, is:pinned, &quot;frase exata&quot; ou /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>Nenhum recorte nesta visualização</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Pressione Tab para trocar de filtro ou escolha Todos.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Nada aqui ainda</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Copie algo e ele aparecerá aqui na hora.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Espaço ou Esc para fechar</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Excluir este recorte?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Isso também o remove dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Pesquisar recortes</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Pesquisar, ex.: kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Onde o painel do histórico aparece</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Abrir na tela onde está o mouse</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Fechar quando eu clicar em outro lugar</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Organizar recortes</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Colagem</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Colar automaticamente após escolher um recorte</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>Colar como texto simples por padrão (Shift inverte)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Classes de janela, separadas por vírgulas</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Terminais colam com Ctrl+Shift+V, que o Snipvale pressiona nos mais comuns. Indique aqui qualquer outro terminal pela sua classe de janela (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Outros terminais</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Sem a permissão, o Snipvale ainda copia o recorte. Você só precisa pressionar Ctrl+V.</translation>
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
        <translation>Largura</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>A colagem automática está permitida</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>A colagem automática precisa da permissão de acessibilidade</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Fila de recortes ativada: copie itens e depois cole-os em ordem</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Fila de recortes desativada</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>o atalho Colar próximo</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>A fila de recortes está vazia</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>Na fila: %Ln</numerusform>
            <numerusform>Na fila: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Fila de recortes carregada (%Ln). Pressione %1 para colar cada um.</numerusform>
            <numerusform>Fila de recortes carregada (%Ln). Pressione %1 para colar cada um.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Editar quadro</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Novo quadro</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>ex.: Respostas de e-mail</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Nome do quadro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Cor %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Ignorar senhas de gerenciadores de senhas</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Detectar segredos (chaves, tokens, cartões)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Ocultar recortes confidenciais até serem revelados</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Após 1 minuto</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Após 5 minutos</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Após 1 hora</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Após 1 dia</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Excluir automaticamente recortes confidenciais</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Remover rastreamento dos links copiados</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>O Snipvale reconhece chaves privadas, tokens de API, JWTs e números de cartão de crédito. Remover o rastreamento tira utm_*, fbclid, gclid e parâmetros semelhantes no momento em que você copia um link. Recortes confidenciais são sincronizados entre seus computadores como os outros: criptografados em trânsito pelo Syncthing e armazenados como arquivos privados, legíveis só por você, em cada computador. Você pode desativar a sincronização na página “Sincronização e backup”.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>um feed não pode declarar um tipo de documento nem entidades.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>não é um feed RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>TRANSFORMAÇÕES RÁPIDAS</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Mais…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>há %Ln s</numerusform>
            <numerusform>há %Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>há %Ln min</numerusform>
            <numerusform>há %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>há %Ln h</numerusform>
            <numerusform>há %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>há %Ln d</numerusform>
            <numerusform>há %Ln d</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>O Syncthing não está em execução.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Não foi possível ler a resposta do Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>O Syncthing não aceitou a chave de API da sua configuração.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>O Syncthing respondeu com um erro (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>O Syncthing não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>O certificado do Syncthing não é o da sua pasta de configuração, então o Snipvale não enviou a chave para ele.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>O Snipvale não conseguiu se comunicar com o Syncthing: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>O Syncthing está instalado, mas nunca foi executado.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>O Syncthing já tem uma pasta &quot;%1&quot;, em %2. O Snipvale sincroniza por %3: remova ou mova essa pasta no Syncthing e configure de novo.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>Não foi possível criar a pasta de sincronização %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Isso não é um ID de dispositivo do Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Esse é o ID deste próprio computador. Digite o ID do outro computador.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Configure a pasta de sincronização primeiro.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Não salvar este recorte</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Alterar o texto (transformação)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Adicionar a um quadro</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Definir o tipo do recorte</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Marcar como confidencial (ocultá-lo)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Excluí-lo depois de um tempo</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Executar um Atalho com o recorte</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Chamar um webhook com o recorte</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Adicione pelo menos uma ação.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Adicionar a um quadro: digite o nome do quadro.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Excluir após: escolha pelo menos 1 minuto.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Executar um Atalho: escolha o Atalho.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>O padrão “%1” não é uma expressão regular válida.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Todo recorte</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>qualquer coisa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>não salvá-lo</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>adicionar ao quadro “%1”</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>marcar como confidencial</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>executar o Atalho “%1”</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>nenhuma ação ainda</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, depois %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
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
        <translation>%1: escolha pelo menos um.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: digite um valor.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: digite um número.</translation>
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
        <translation>alterar o texto: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>definir o tipo como %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>excluir após %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>chamar o webhook %1</translation>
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
        <translation>Editar regra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Se um recorte copiado corresponder a</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Escolha se todas ou qualquer uma das condições devem corresponder e adicione grupos para combiná-las, por exemplo: tipo é link E (aplicativo de origem é o navegador OU domínio é ou está sob github.com). Sem condições, a regra se aplica a todo recorte.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Então</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>As ações são executadas nesta ordem. “Não salvar” e “Alterar o texto” acontecem antes de o recorte ser salvo; as outras logo depois. Recortes confidenciais nunca são enviados a um webhook nem a um Atalho.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Depois que esta regra corresponder, ignorar as regras abaixo dela</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Esta regra está ativada</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>A corrigir</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Excluir regra</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Texto dentro da imagem (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Aplicativo de origem</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Domínio do link</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Comprimento do texto (caracteres)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Largura da imagem (pixels)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Altura da imagem (pixels)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Tamanho (KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Extensão do arquivo</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Número de arquivos</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Linguagem do código</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Parece um segredo</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Corresponder</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Todas correspondem (E)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Qualquer uma corresponde (OU)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Remover grupo</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Adicionar condição</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Exclusão programada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Um recorte foi excluído conforme programado.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>não contém</translation>
    </message>
    <message>
        <source>is</source>
        <translation>é</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>não é</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>começa com</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina com</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>corresponde ao padrão (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>é um de</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>não é nenhum de</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>é ou está sob</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>não é e não está sob</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>é maior que</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>é menor que</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>é pelo menos</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>é no máximo</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>é sim</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>é não</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>não está vazio</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Não salvo.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Ignorado: só texto pode ser alterado.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Texto alterado.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Ignorado: sem nome de quadro.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Adicionado a “%1”.</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Ignorado: tipo desconhecido.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Ignorado: só imagens e arquivos podem ser capturas de tela.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Marcado como captura de tela.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Ignorado: só recortes de texto podem mudar de tipo.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Ignorado: um recorte de texto não pode virar imagem nem arquivo.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Tipo definido como %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Marcado como confidencial.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Será excluído em %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Ignorado: recortes confidenciais nunca são enviados para fora.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>O recorte foi excluído (o texto da imagem correspondeu).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Cole ou digite um recorte de exemplo (texto ou um link)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Recorte de exemplo</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Fingir que foi copiado deste aplicativo (opcional)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Aplicativo de origem</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Nada é alterado nem enviado enquanto você testa.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Esta regra corresponde.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Esta regra não corresponde.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Visto como: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Visto como: %1, parece um segredo</translation>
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
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Uma regra diz: se um recorte copiado atender a estas condições, faça estas coisas. As regras são executadas no instante em que algo é copiado, de cima para baixo, antes de chegar ao seu histórico. Por exemplo: nunca salvar texto que contenha uma palavra de senha, limpar o rastreamento dos links, excluir capturas de tela após um dia ou enviar links para um webhook.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Nenhuma regra ainda. Comece por um exemplo ou crie a sua.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Regra em branco</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>As regras são verificadas nesta ordem. Use “Mover para cima” e “Mover para baixo” no menu de uma regra, ou arraste-a, para mudá-la.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Nada foi executado ainda. O que suas regras fazem (e qualquer problema) aparece aqui.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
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
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
            <numerusform>%Ln linha</numerusform>
            <numerusform>%Ln linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractere</numerusform>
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
        <translation>Executar</translation>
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
        <translation>O texto da área de transferência está na variável `input`. Use `return` para devolver o novo texto. Funciona onde quer que o Snipvale funcione.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>O texto da área de transferência chega como o primeiro argumento de `on run argv`. Retorne o novo texto.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>O texto da área de transferência chega pela stdin. Imprima o novo texto na stdout. Funciona só onde seu interpretador estiver instalado.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>O script não foi executado: não há pasta temporária privada para ele.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>O script não foi executado: não foi possível criar sua pasta %1 (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>O script não foi executado: sua pasta %1 não é uma pasta privada sua.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>Não foi possível iniciar %1: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>O script gerou saída demais e foi interrompido.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>O script usou memória demais e foi interrompido.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>O script deixou um processo em execução em segundo plano, então o resultado não pôde ser lido.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Linguagem inesperada</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Não foi possível gravar o script em %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>O script terminou com o código %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>O script levou mais de %Ln segundo e foi interrompido.</numerusform>
            <numerusform>O script levou mais de %Ln segundos e foi interrompido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Essa transformação não existe mais</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Não executada. A transformação não foi aprovada neste computador.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Ignorado: este script demorou demais antes. Edite-o para tentar de novo.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>Executar “%1”?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Esta transformação em %1 não foi criada nem aprovada neste computador. Ela pode vir de um arquivo de backup. Ela é executada como um programa com as suas permissões, então só a execute se reconhecer o código:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Painel do histórico</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>Histórico e Biblioteca</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Regras de automação</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Transformações personalizadas</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>Acesso de IA</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Memória e armazenamento</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Sincronização e backup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Recortes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Abra o painel do histórico de qualquer lugar com seu atalho. Clique com o botão direito em um aplicativo na barra lateral da Biblioteca para parar de registrá-lo, e escolha vários recortes (Ctrl+clique) para mesclá-los.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Não foi possível salvar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>sua senha</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Atalhos não está disponível neste computador.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Não foi possível preparar o recorte para o Atalho.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” executado</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>O Atalho parou (código de saída %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Mostrar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Ativar/desativar fila de recortes</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Colar o próximo da fila</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Funcionar sem nenhum ícone</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir Biblioteca</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Com o ícone da bandeja desativado, o atalho do histórico, estes dois e o menu ••• dentro do painel dão acesso a tudo.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Dentro do painel</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Truques de pesquisa</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Mover entre recortes</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Colar o recorte selecionado</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Colar como texto simples (ou formatado, se simples for seu padrão)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Colar o recorte numerado na hora</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Prévia do recorte selecionado</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Filtro de tipo seguinte / anterior</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Ir para a pesquisa</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Fixar ou desafixar</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Excluir o recorte selecionado</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Abrir a Biblioteca completa</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Limpar a pesquisa e depois fechar</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Só links (também image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Só recortes copiados de um aplicativo correspondente</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Recortes fixados ou confidenciais</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Imagens que contêm texto legível</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Editar trecho</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Novo trecho</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>ex.: Acompanhamento da reunião</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Pedir entrada: {{name}} ou {{name:default}}.  Automáticos: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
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
        <translation>Preencher</translation>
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
        <translation>“%1” copiado</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Nenhum trecho ainda</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Trechos são textos reutilizáveis, como respostas de e-mail, endereços ou código. Adicione marcadores como {{name}} e o Snipvale pedirá por eles toda vez que você usar o trecho.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Novo trecho</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Trechos</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Excluir o trecho “%1”?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Excluir trecho</translation>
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
        <translation>Excluir…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>O Snipvale não conseguiu abrir seu armazenamento de recortes, então nada do que você copiar agora será mantido depois que o Snipvale for fechado.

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
        <translation>Pesquisar recortes</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Copiar um recorte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Obter o último recorte do %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Pesquisar no %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Encontrar um recorte no %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Copiar um recorte do %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Adicionar texto ao %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Recorte do Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Imagem: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Pesquisa da área de trabalho</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Pesquisar meus recortes na pesquisa da área de trabalho</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Abra a pesquisa da sua área de trabalho e digite uma palavra de um recorte. Escolher um resultado o copia, pronto para colar. Imagens são encontradas pelo texto dentro delas. Recortes confidenciais nunca são incluídos, e nada é encontrado enquanto o Snipvale está bloqueado.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Índice de pesquisa reconstruído</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Reconstruir o índice de pesquisa</translation>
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
        <translation>Mostrar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Os recortes estão bloqueados</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Desbloquear com %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Monitoramento pausado</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Observando a área de transferência</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Retomar monitoramento</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Pausar monitoramento</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Desativar fila de recortes (%Ln na fila)</numerusform>
            <numerusform>Desativar fila de recortes (%Ln na fila)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Ativar fila de recortes</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Colar o próximo da fila</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Bloquear o Snipvale agora</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Abrir Biblioteca…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Sair do Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Desbloquear seu histórico da área de transferência</translation>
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
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln caractere</numerusform>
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
            <numerusform>%Ln linha</numerusform>
            <numerusform>%Ln linhas</numerusform>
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
        <translation>A pasta de sincronização %1 não existe mais. Ela foi removida ou o disco dela não está montado?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>O armazenamento está fechado.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Não foi possível gravar uma imagem na pasta de sincronização.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Um arquivo de “%1” na pasta de sincronização foi gravado por uma versão mais recente do Snipvale e foi ignorado: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Um arquivo de “%1” na pasta de sincronização não foi gravado pelo Snipvale e foi ignorado: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Um arquivo de “%1” na pasta de sincronização está danificado ou incompleto e foi ignorado: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>A pasta de sincronização %1 não existe.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Não é possível gravar na pasta de sincronização %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>O arquivo de configurações %1 não é do Snipvale e foi ignorado.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>O arquivo de configurações %1 foi gravado por uma versão mais recente do Snipvale e foi ignorado.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>O arquivo de configurações %1 está danificado ou incompleto e foi ignorado.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>A pasta de sincronização foi gravada por uma versão mais recente do Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>A pasta de sincronização não é uma pasta do Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Não é possível gravar na pasta de sincronização %1.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>Não foi possível guardar o identificador de sincronização deste computador junto ao armazenamento %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>Não é possível gravar na pasta de sincronização %1.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>A pasta de sincronização foi gravada por uma versão mais recente do Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>A pasta de sincronização não é uma pasta do Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>O armazenamento está fechado.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>Não foi possível salvar as alterações da pasta de sincronização.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>Não foi possível ler de volta os arquivos deste computador na pasta de sincronização.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>Aguardando a primeira sincronização…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produção</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Desenvolvimento (versão de teste)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Configurando</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Baixando alterações</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Enviando alterações</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Conectado ao Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Problema de sincronização</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>O Syncthing está em execução</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>O Syncthing recusa as solicitações do Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>O Syncthing não está configurado neste computador. Veja abaixo como iniciá-lo.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>O Syncthing não está em execução</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Não foi possível verificar o Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>O Snipvale não conseguiu se reiniciar e continua em execução. Feche-o e abra-o novamente.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Status da sincronização</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronização bem-sucedida</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Recortes neste dispositivo</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Reinicie o Snipvale para tentar sincronizar de novo</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Recortes, quadros, trechos, transformações personalizadas e suas configurações são sincronizados pela pasta do Syncthing. Se um computador parecer diferente, verifique esta seção nos dois: cada um precisa do Syncthing em execução, da pasta compartilhada com o outro e de uma conexão funcionando.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Funcionando sem sincronização. Os recortes ficam neste dispositivo.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Os recortes não estão sendo salvos: não foi possível abrir o armazenamento, então tudo o que for copiado agora será perdido quando o Snipvale for fechado.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Os recortes não estão sendo salvos: %1 Tudo o que for copiado agora será perdido quando o Snipvale for fechado.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>As configurações não estão sendo sincronizadas: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Sincronizar este computador</translation>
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
        <translation>Reinicie o Snipvale para aplicar a alteração.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>Histórico, quadros, transformações personalizadas e configurações são sincronizados pela pasta do Syncthing compartilhada entre seus computadores. Sem conta, sem servidor nosso. Imagens grandes também são sincronizadas, então a primeira sincronização pode levar um minuto.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>O Snipvale não consegue ler a configuração do Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>A configuração do Syncthing não pode ser lida: ela não tem uma seção de interface web utilizável.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>A interface web do Syncthing está desativada, então o Snipvale não consegue acessá-la. Ative-a na configuração do Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>O Syncthing ainda não tem chave de API. Abra as configurações do Syncthing uma vez para que ele crie uma e verifique de novo.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>A configuração do Syncthing não indica nenhum endereço que o Snipvale entenda (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>A interface web do Syncthing escuta em %1, e não no endereço de loopback deste computador, então o Snipvale não envia a chave para ela.</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>ID deste computador</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Configurar pasta de sincronização</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Pasta de sincronização</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Compartilhada com</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Adicionar dispositivo…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Abrir o Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>O Syncthing mantém a pasta de sincronização igual entre seus computadores, diretamente e criptografada em trânsito. Sem conta, sem servidor nosso: o Snipvale grava seus arquivos na pasta e o Syncthing faz o resto.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>O Snipvale não consegue acessar o Syncthing daqui.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Procurando o Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Inicie-o com “systemctl --user enable --now syncthing.service” (Debian) ou execute “syncthing” em um terminal. Até lá, o Snipvale mantém tudo neste computador; nada é perdido.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>O Syncthing não está instalado.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>O Snipvale sincroniza seus computadores pelo Syncthing. Instale-o com seu gerenciador de pacotes (no Debian: “sudo apt install syncthing”). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>O Syncthing não está em execução.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Até que isso seja resolvido, o Snipvale mantém tudo neste computador; nada é perdido.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>O Syncthing está em execução.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Ainda não configurado. “Configurar pasta de sincronização” cria aqui uma pasta do Syncthing “Snipvale”, legível só por você; depois adicione seu outro computador.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>O Syncthing mantém sua pasta “Snipvale” em outro lugar, então o Snipvale não sincroniza por ela. A pasta do Snipvale é %1: remova ou mova a pasta no Syncthing e configure de novo.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Nenhum outro computador ainda. Adicione o ID do Syncthing dele com “Adicionar dispositivo…” e o ID deste computador no outro.</translation>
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
        <translation>Não é um carimbo de data/hora numérico</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Não foi possível ler uma data</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Não é uma cor hexadecimal</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Não é uma cor rgb()</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Não é um texto Base64 válido</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Codificação percentual inválida</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Não é hexadecimal válido</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>O hexadecimal não é texto UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Não é uma string JSON válida</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>Nenhuma URL encontrada</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Nenhum endereço de e-mail encontrado</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Nenhum número encontrado</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Caracteres: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Palavras: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Linhas: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Bytes: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Não é um texto válido</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Não é um JSON válido</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Aparar espaços</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Aparar cada linha</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Reduzir espaços</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Remover linhas em branco</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Remover todos os espaços em branco</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Juntar em uma linha</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Normalizar finais de linha</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Tabulações → 4 espaços</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniciais Maiúsculas</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Primeira letra da frase maiúscula</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>iNVERTER mAIÚSCULAS</translation>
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
        <translation>Ordenar linhas A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Ordenar linhas Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordenar por comprimento</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Remover linhas duplicadas</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Inverter ordem das linhas</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Inverter texto</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Adicionar números de linha</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Remover números de linha</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Codificar em Base64</translation>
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
        <translation>Formatar JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minificar JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Escapar como string JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>Desescapar string JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>Gerar UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>Gerar UUID (minúsculas)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Carimbo de data/hora → Data</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Data → Carimbo de data/hora</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Inserir data/hora atual</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Cor hex → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → Cor hex</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Remover tags HTML</translation>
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
        <translation>Extrair URLs</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>Extrair e-mails</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Extrair números</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>Extrair #hashtags / @menções</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Somar números</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Contar caracteres / palavras / linhas</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Remover rastreamento das URLs</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Texto simples (remover formatação)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Remover Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Remover emojis</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Remover acentos</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Endireitar aspas e travessões tipográficos</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Envolver em &quot;aspas&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Envolver em &apos;aspas&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Envolver em `crases`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Envolver em (parênteses)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Bloco de código Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Citação em Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificação</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Linhas → Separado por vírgulas</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Separado por vírgulas → Linhas</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Recuar (4 espaços)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Remover recuo</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Espaços em branco</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extração</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatação</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>há %Ln min</numerusform>
            <numerusform>há %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>há %Ln h</numerusform>
            <numerusform>há %Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>há %Ln dia</numerusform>
            <numerusform>há %Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>há %Ln sem.</numerusform>
            <numerusform>há %Ln sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>há %Ln m.</numerusform>
            <numerusform>há %Ln m.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>há %Ln a.</numerusform>
            <numerusform>há %Ln a.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Pesquisar transformações</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Seus scripts</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Salvar como recorte</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(resultado vazio)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Resultado copiado</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Salvo como novo recorte</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>O recorte não está mais disponível.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Recorte substituído</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Suas transformações</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Transformações</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Escreva suas próprias transformações em JavaScript (em qualquer lugar) ou em Python, Node.js, Ruby, PHP, Perl, Shell e AppleScript (neste computador). Elas são sincronizadas com todos os seus dispositivos e aparecem ao lado das integradas.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nova transformação</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Integradas (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>Excluir a transformação “%1”?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Excluir transformação</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>A sincronização não está disponível neste computador, então os recortes ficam aqui.</translation>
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
        <translation>Estável</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo está atualizado!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>O Snipvale %1 é a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Uma nova versão do Snipvale está disponível!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>O Snipvale %1 já está disponível. Você tem a %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Baixar…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>O Snipvale não conseguiu verificar se há atualizações.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>Esta cópia do Snipvale não tem serviço de atualização, então não pode verificar atualizações. As atualizações vêm com o pacote ou a compilação de onde você o instalou.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Baixar e instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de atualização</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>Você está usando uma beta. Mudar para Estável aguarda a próxima versão estável.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Estável é para o uso diário. Beta recebe novos recursos antes e pode ter imperfeições.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilação %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificado</translation>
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
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Editar transformação</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Nova transformação</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>ex.: Ordenar e remover duplicados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalado)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Linguagem</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Executar teste</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Excluir transformação</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Executando…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>O teste não terminou.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Excluir esta transformação?</translation>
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
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Cabeçalhos (os valores ficam neste dispositivo, no chaveiro)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Nome do cabeçalho, ex.: Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome do cabeçalho</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Adicionar cabeçalho</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Mensagem (deixe vazio para o JSON padrão)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Marcadores: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Eles são escapados para JSON, então coloque-os entre aspas.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Enviar um teste</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>O recorte sai deste computador quando isto é executado. Só endereços criptografados (https) são permitidos, redirecionamentos não são seguidos, segredos nunca são enviados e há um limite de 20 chamadas por minuto.</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Não foi possível armazenar este valor neste dispositivo.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Ignorado: recortes confidenciais nunca são enviados.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Ignorado: mais de 20 chamadas em um minuto.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Não enviado: este não é um endereço válido.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Não enviado: a mensagem é maior que 1 MB.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>O servidor não respondeu em 10 segundos.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: redirecionamentos não são seguidos.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Não enviado: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (o cabeçalho %2 não está definido neste dispositivo)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Digite o endereço (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Este não é um endereço válido.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Não coloque nome de usuário nem senha no endereço. Use um cabeçalho.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Use https:// para que o recorte siga criptografado. O http simples só é permitido para este computador.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>O endereço deve começar com https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>A Biblioteca ainda não faz parte desta versão.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>As configurações ainda não fazem parte desta versão.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Configurações do Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Boas-vindas ao Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>A inicialização com a sessão não está disponível.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>O Snipvale não pode ser iniciado com a sessão a partir deste local.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>Não foi possível salvar o item de inicialização: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Não foi possível remover o item de inicialização: %1</translation>
    </message>
</context>
</TS>
