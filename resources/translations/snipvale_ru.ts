<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>Выключено. Ни одно приложение ИИ не видит ваши записи</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>Включено. Ожидание приложения ИИ</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>Включено. Подключено %Ln приложение ИИ</numerusform>
            <numerusform>Включено. Подключено %Ln приложения ИИ</numerusform>
            <numerusform>Включено. Подключено %Ln приложений ИИ</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>Доступ ИИ (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>Разрешить приложениям ИИ читать мою историю буфера обмена</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale может работать как сервер MCP, чтобы приложения ИИ, такие как Claude, Cursor или любой клиент MCP, могли узнать, что вы скопировали: текст, тип, категорию, исходное приложение, доску и время. Функция выключена, пока вы её не включите, работает только на чтение и только на этом компьютере через закрытое локальное соединение. Snipvale ничего не отправляет в интернет.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>Всегда действует</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>Только чтение: приложения ИИ не могут ничего изменить, скопировать или удалить</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>Конфиденциальные записи (пароли, ключи, карты) никогда не передаются</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>Изображения и файлы не отправляются, только их текст (OCR) и имена</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Запрещено, пока Snipvale заблокирован (пароль)</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>Приложения ИИ видят</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>Спрашивать перед подключением нового приложения ИИ</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>Читать можно только записи, использованные за это время. Если снова скопировать или вставить запись, она опять попадает в этот период.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config, вставьте в файл, затем перезапустите Claude.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>Выполните это один раз в терминале.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor и другие приложения MCP</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. Другие приложения: команда и аргумент.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>Подключить приложение ИИ</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Храните Snipvale в папке приложений и держите запущенным. Команда: «%1 --mcp». Приложение ИИ запускает её само.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>Разрешённые приложения ИИ</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>Пока не разрешено ни одно приложение ИИ.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>Удалённое приложение снова спросит разрешение при следующем подключении (если включено «Спрашивать»).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Недавние действия</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>Пока ничего. Здесь появятся запросы приложений ИИ.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>Долина</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиалка</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Роза</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарь</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Графит</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>Использовать системный цвет выделения</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>Запись не добавляется в историю. Она остаётся в буфере обмена, поэтому вставка по-прежнему работает.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>Заменяет текст перед сохранением и помещает новый текст в буфер обмена. Изменяются только текстовые записи.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>Закрепляет запись на этой доске. Если доски ещё нет, она будет создана.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>Меняет то, как запись распределяется в Библиотеке. Текстовые записи могут получить другой тип текста; изображения и файлы можно пометить как снимки экрана.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>Запись скрыта, пока вы её не покажете, и не попадает в поиск рабочего стола и в доступ ИИ.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>Удаляется на этом устройстве по истечении времени (удаление синхронизируется с другими вашими устройствами). Закреплённые записи сохраняются. Работает, пока запущен Snipvale.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>Текст (или изображение) записи передаётся быстрой команде как входные данные. Конфиденциальные записи никогда не отправляются.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Название доски</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Быстрая команда</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Название быстрой команды</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Тестовая запись из Snipvale</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>Отправлено. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Выполняется…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>Введите идентификатор Syncthing другого компьютера. Он указан на странице «Синхронизация и копии» того компьютера или в Syncthing в меню «Действия › Показать ID». Там же добавьте идентификатор этого компьютера.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Это не идентификатор устройства Syncthing. Он состоит из восьми групп по семь букв и цифр.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>О Snipvale</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Завершить Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Показать историю буфера обмена</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>Очередь записей вкл./выкл.</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Заблокировать Snipvale сейчас</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистить историю…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Веб-сайт Snipvale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>Очистить историю буфера обмена?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>Закреплённые записи сохранятся. Записи также будут удалены с других ваших устройств.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>Скопировано из поиска рабочего стола</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Цвет выделения</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>Не удалось записать файл резервной копии.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>Не удалось сохранить историю (%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>Этот файл не является резервной копией Snipvale.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>В резервной копии есть элемент больше 1 ГБ — это больше, чем может импортировать Snipvale.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>Импортировано: %1 (%2 уже были здесь) и %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln другой элемент</numerusform>
            <numerusform>%Ln других элемента</numerusform>
            <numerusform>%Ln других элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>Импорт прерван: до этого было импортировано %1 %2 и %3.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>Не удалось открыть историю (%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>Не удалось прочитать записи, уже находящиеся в истории (%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>Не удалось прочитать доски, шаблоны и преобразования, уже находящиеся в истории (%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>Файл резервной копии изменился после чтения.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>Файлы JSON</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>Экспорт резервной копии</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Импорт резервной копии</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Включать изображения</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>Экспортировать резервную копию…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Импортировать резервную копию…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>Один файл JSON с вашими записями, досками, шаблонами и собственными преобразованиями. При импорте файл объединяется с историей, поэтому ничего не дублируется и не перезаписывается. Резервные копии не шифруются; обращайтесь с файлом как с историей буфера обмена.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>Подготовка резервной копии…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>Резервная копия сохранена.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Ошибка экспорта: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>Удалить доску «%1»?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>Её записи сохранятся, но будут откреплены на всех ваших устройствах.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Удалить доску</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>Доски</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>Создайте доску в Библиотеке, и она появится здесь.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>Нажмите комбинацию клавиш доски где угодно, чтобы открыть панель истории на этой доске.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 МБ</translation>
    </message>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 ГБ</translation>
    </message>
</context>
<context>
    <name>CaptureStatusLine</name>
    <message>
        <source>Monitoring is paused</source>
        <translation>Отслеживание приостановлено</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>Последний захват: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>Последний захват: ожидание первого копирования</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>Захват перезапущен %1. Скопированное в тот момент могло не сохраниться.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>Компактный</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Удобный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>Мягкое свечение</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>Классический заголовок</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>Удалить %Ln запись из «%1»?</numerusform>
            <numerusform>Удалить %Ln записи из «%1»?</numerusform>
            <numerusform>Удалить %Ln записей из «%1»?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>В «%1» нечего удалять</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>Не удалось прочитать записи «%1». Ничего не удалено.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Удалить %Ln запись</numerusform>
            <numerusform>Удалить %Ln записи</numerusform>
            <numerusform>Удалить %Ln записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Закреплённые записи в этом представлении тоже будут удалены. Они также будут удалены с других ваших устройств, и это нельзя отменить.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Закреплённые записи сохранятся. Они также будут удалены с других ваших устройств, и это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>Скопировано как обычный текст</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>Откреплено</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>Это преобразование недоступно.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Запись удалена</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>Скопировано. Нажмите Ctrl+V.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>Скопировано. Нажмите Ctrl+V. Разрешите автовставку в настройках, чтобы пропускать этот шаг.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>Закреплено на доске %1</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 теперь игнорируется. Отменить можно в «Настройки › Конфиденциальность».</translation>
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
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>Преобразовать…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Вставить как обычный текст</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>Копировать как обычный текст</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Копировать текст с изображения</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Текст изображения скопирован</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>Преобразовать и копировать</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>Переместить на доску</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>Закрепить на доске</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>Не снимок экрана</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>Пометить как снимок экрана</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Никогда не сохранять записи из %1</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>Все преобразования…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>Сначала создайте доску</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>Изображение больше недоступно.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>Конфиденциально</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Последнее использование</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Использовано</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln раз</numerusform>
            <numerusform>%Ln раза</numerusform>
            <numerusform>%Ln раз</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln символ</numerusform>
            <numerusform>%Ln символа</numerusform>
            <numerusform>%Ln символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>Скопировано</translation>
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
        <translation>Получить последнюю запись</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Искать записи</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>Искать %1 в записях</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>Количество записей</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Копировать запись</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>Копировать запись, соответствующую %1</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Добавить текст в Snipvale</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Добавить %1 в Snipvale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale сейчас не может копировать записи.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>Изображение %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Форматированный текст</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Доступ ИИ выключен в Snipvale (Настройки &gt; Доступ ИИ).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale заблокирован. Разблокируйте его паролем в Snipvale, затем повторите запрос.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>Слишком много запросов. Подождите минуту и повторите попытку.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>Пока нет записей, которые можно передать.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>Нет доступной для передачи записи с таким идентификатором.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln запись для «%1»</numerusform>
            <numerusform>%Ln записи для «%1»</numerusform>
            <numerusform>%Ln записей для «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>В списке %Ln запись</numerusform>
            <numerusform>В списке %Ln записи</numerusform>
            <numerusform>В списке %Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>Открыта 1 запись</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>Открыта последняя запись</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Обзор (%Ln запись)</numerusform>
            <numerusform>Обзор (%Ln записи)</numerusform>
            <numerusform>Обзор (%Ln записей)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>История буфера обмена</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>Конфиденциально: разблокируйте для просмотра</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Конфиденциально: скрыто</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>Конфиденциально: скрыто</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>На этой неделе</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Ранее</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Не удалось удалить %Ln запись. Она осталась в истории.</numerusform>
            <numerusform>Не удалось удалить %Ln записи. Они остались в истории.</numerusform>
            <numerusform>Не удалось удалить %Ln записей. Они остались в истории.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>Не сохранено: файлы больше %1</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>напр. ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>напр. github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>напр. счёт</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>напр. Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>название приложения</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>Это недопустимый шаблон.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>Домен есть только у ссылок, поэтому другие записи никогда не совпадут.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>Изображения считываются через мгновение после копирования, поэтому эта часть выполняется тогда же (действия, которым нужна уже сохранённая запись).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>Выбрать типы…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>Выбрать приложения…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>Приложения появятся здесь, когда вы что-нибудь из них скопируете</translation>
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
            <numerusform>%1, %2 +%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>Разрешить «%1» читать историю буфера обмена?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale не удалось проверить, какое приложение установило это соединение.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>Запущено: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>Оно сможет только читать текст, тип, исходное приложение и время записей. Конфиденциальные записи (пароли, ключи, карты) никогда не передаются, изображения и файлы не отправляются. Доступ можно отозвать позже в «Настройки &gt; Доступ ИИ».</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>Не разрешать</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>Слишком много аргументов.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» должно быть текстом.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» должно быть целым числом.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>Показать записи за определённый день или период</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>Показать записи</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>Выберите один и тот же день дважды, чтобы увидеть только его.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>Сбросить фильтр по дате</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>Записи за %1</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>Записи за %1 – %2</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>Моё преобразование</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Новое правило</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>Меню «Поделиться»</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Быстрые команды</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>Универсальный буфер обмена</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>Очищать ссылки от отслеживания</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>Удалять снимки экрана через день</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>Удалять секреты через 5 минут</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>Не сохранять копии из приложения</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>Не сохранять очень длинный текст</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>Собирать код на доске</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>Ссылки с сайта — на доску</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>Отправлять ссылки на веб-хук</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (копия)</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale не удалось прочитать файл настроек %1 (%2). Он оставлен без изменений; изменения, сделанные сейчас, сохранятся до завершения Snipvale.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>Удалить через</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часов</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Запись также будет удалена с других ваших устройств.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>Спрашивать перед удалением одной записи</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>Спрашивать перед удалением нескольких записей</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>Если отключить вопрос, Snipvale будет удалять сразу и безвозвратно. Удаление также убирает запись с других ваших устройств. «Несколько» — это выделение, «Удалить все» в группе и «Очистить историю». Настройка действует для каждого устройства отдельно.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>Выбор приложения</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>Никогда не записывать копии из этих приложений</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>Выбрать на диске…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>Добавить запущенное приложение…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>Менеджеры паролей указаны по умолчанию. Содержимое буфера обмена, которое они помечают как скрытое, пропускается в любом случае.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing не запущен.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>В Syncthing уже есть папка «%1» в %2.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Это не идентификатор устройства Syncthing.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Сначала настройте папку синхронизации.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>Это идентификатор этого компьютера.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервер обновлений не ответил вовремя.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>Для этой копии Snipvale обновления не настроены.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>Адрес ленты обновлений не является защищённым (https).</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>Лента обновлений перенесена на незащищённый адрес.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>Лента обновлений больше 1 МиБ.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>Сервер обновлений ответил с кодом %1.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>Не удалось загрузить ленту обновлений: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>Не удалось прочитать ленту обновлений: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>Лента обновлений предлагает страницу загрузки с незащищённым (не https) адресом.</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>из %1</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>Конфиденциальная запись (скрыта)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale заблокирован</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>Изображение %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>Уведомления включены. Такой баннер будет появляться при копировании или вставке.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>Уведомления и звуки</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>Показывать уведомление при копировании</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>Показывать уведомление при вставке записи</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>Уведомления Snipvale выключены в настройках рабочего стола</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Открыть настройки…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>Отправить тестовое уведомление</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>Воспроизводить звук при копировании</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>Звук копирования</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>Воспроизводить звук при вставке записи</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>Звук вставки</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>Баннеры показывают краткий предпросмотр записи. Конфиденциальные записи никогда не показываются, а заблокированный Snipvale сообщает только о блокировке. Звуки берутся из звуковой темы рабочего стола. Настройка действует для каждого компьютера отдельно.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Воспроизвести этот звук</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + ещё %2</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ ещё %1</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Скруглённый</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>С засечками</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Моноширинный</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>Системный арабский</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>Текст на арабском и урду</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>Текст на хинди</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>Скопируйте один раз, вставляйте где угодно.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>Так выглядит мелкий текст.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Предпросмотр шрифта</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Вернуть по умолчанию</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>Варианты для арабского и хинди меняют только эти письменности, поэтому английский текст сохраняет основной шрифт. «Автоматически» показывает урду чётким стилем насх вместо витиеватого насталика. Эти настройки действуют для каждого устройства отдельно.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Показать историю буфера обмена</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Открыть Библиотеку</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>Другие комбинации…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>Нажмите на комбинацию, затем нажмите нужные клавиши. Esc — отмена, Backspace — очистить, Return — вернуть по умолчанию.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>Запускать Snipvale при входе в систему</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Показывать значок в системном лотке</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>Значок в лотке выключен. Snipvale управляется комбинациями клавиш.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale не удалось изменить запуск при входе в систему.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>Отслеживание буфера обмена</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Последняя проверка</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>Последний захват</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>Самовосстановления</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>Последний перезапуск</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>Сторожевой таймер перезапускает отслеживание, если оно зависнет. Сон и пробуждение не учитываются: после пробуждения Snipvale один раз читает буфер обмена и продолжает работу. Восстановлением считается только настоящее зависание.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>Активно, отслеживается каждое копирование</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>По дате</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>По приложению</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>По типу</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистить историю…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>Хранить не более</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>Удалить через</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>Перемещать запись наверх при её использовании</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>Сохранять изображения</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>Сохранять скопированные файлы</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>Распознавать текст на изображениях (OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>Загружать заголовки, значки и предпросмотр ссылок</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>Очистить всю историю?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>Записи также будут удалены с других ваших устройств.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>Очистить (кроме закреплённых)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>Очистить всё</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Добавьте Ctrl или Alt (или Shift+Super)</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Вернуть по умолчанию</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Нажмите комбинацию…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln QR-код на изображении</numerusform>
            <numerusform>%Ln QR-кода на изображении</numerusform>
            <numerusform>%Ln QR-кодов на изображении</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR-код скопирован</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>Текст на изображении</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>Текст изображения скопирован</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale заблокирован. Сначала разблокируйте его.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>Не указано значение для «%1».</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>«%1» должно быть текстом.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>«%1» должно быть целым числом.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>«%1» должно быть от %2 до %3.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>Не закреплено</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>Сначала создайте доску на боковой панели</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>Ошибка сценария</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>Сценарий ничего не вернул. Завершите его строкой `return …`.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>Движок JavaScript недоступен</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Перезапустите Snipvale, чтобы применить изменение.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>Snipvale использует язык системы, если вы не выберете здесь другой.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>Импортирована %Ln запись из прежней истории</numerusform>
            <numerusform>Импортировано %Ln записи из прежней истории</numerusform>
            <numerusform>Импортировано %Ln записей из прежней истории</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>Поиск занял больше %Ln секунды и был остановлен. Совпадений может быть больше.</numerusform>
            <numerusform>Поиск занял больше %Ln секунд и был остановлен. Совпадений может быть больше.</numerusform>
            <numerusform>Поиск занял больше %Ln секунд и был остановлен. Совпадений может быть больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>Поиск, или попробуйте kind:link или app:browser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Здесь пока пусто</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>Запись не выбрана</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln запись</numerusform>
            <numerusform>%1 — %Ln записи</numerusform>
            <numerusform>%1 — %Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Ничего не найдено по запросу «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Проверьте написание или попробуйте другой запрос.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>Скопируйте что-нибудь, и оно появится здесь — на каждом устройстве.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>Нет записей для этого представления.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Удаление %Ln записи…</numerusform>
            <numerusform>Удаление %Ln записей…</numerusform>
            <numerusform>Удаление %Ln записей…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Запись также будет удалена с других ваших устройств.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>Запись удалена</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>Выбрана %Ln запись</numerusform>
            <numerusform>Выбрано %Ln записи</numerusform>
            <numerusform>Выбрано %Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>Нечего копировать</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln запись скопирована как одна</numerusform>
            <numerusform>%Ln записи скопированы как одна</numerusform>
            <numerusform>%Ln записей скопированы как одна</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>Объединена %Ln запись</numerusform>
            <numerusform>Объединено %Ln записи</numerusform>
            <numerusform>Объединено %Ln записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>Удалить %Ln запись?</numerusform>
            <numerusform>Удалить %Ln записи?</numerusform>
            <numerusform>Удалить %Ln записей?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>Они также будут удалены с других ваших устройств, и это нельзя отменить.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Размер карточек</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Листание</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Записей на странице</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>Удалить всё в «%1»…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>Копировать всё одним блоком</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>Объединить в одну запись</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>Пустая строка</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>Вставлять по одной (очередь записей)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>Выбрано: %Ln</numerusform>
            <numerusform>Выбрано: %Ln</numerusform>
            <numerusform>Выбрано: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Удалить: %Ln</numerusform>
            <numerusform>Удалить: %Ln</numerusform>
            <numerusform>Удалить: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Выделить всё (%Ln)</numerusform>
            <numerusform>Выделить всё (%Ln)</numerusform>
            <numerusform>Выделить всё (%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>Табуляция</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Конфиденциально</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Доски</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Новая доска</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Типы</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Конфиденциально</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>Очистить историю (кроме закреплённых)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>Удалить всё, включая закреплённые…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>Удалить сегодняшние записи…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>Открепить все</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>Удалить все закреплённые записи…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>Удалить все записи на этой доске…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>Удалить доску…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>Удалить доску</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>Удалить все: %1…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>Удалить все снимки экрана…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>Никогда не сохранять записи из %1</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>Удалить все записи из %1…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>Удалить все конфиденциальные записи…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>Вид Библиотеки</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Открывать на</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>Упорядочить по</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Размер карточек</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>Стиль карточек</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>Записей на странице</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Листание</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>Загружается только одна страница записей, поэтому даже огромная история открывается мгновенно. Поиск просматривает всю историю в фоне. Эти настройки действуют для каждого устройства отдельно.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>Показано %1 из %2</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale заблокирован</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>История буфера обмена заблокирована</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>Чтобы продолжить, используйте %1.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>ваш пароль</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>Каждый раз (при закрытии или уходе в фон)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Через 1 минуту</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Через 5 минут</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Через 15 минут</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Через 1 час</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>Через 4 часа</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Через 1 день</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>ваш пароль</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Разблокировать Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Разблокировать историю буфера обмена</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>Показать эту конфиденциальную запись</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Изменить настройки блокировки Snipvale</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>Чтобы использовать блокировку, задайте на этом устройстве пароль или код доступа.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Блокировать Snipvale</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>Блокировать историю буфера обмена</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>Снова спрашивать для конфиденциальных записей</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Заблокировать сейчас</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Спрашивать снова</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>Используется %1. «Блокировать Snipvale» закрывает всё; «Блокировать историю буфера обмена» — Библиотеку и панель истории; «Снова спрашивать для конфиденциальных записей» добавляет отдельную проверку каждый раз, когда секрет показывается, копируется или вставляется, даже если Snipvale разблокирован. После разблокировки Snipvale остаётся открытым на выбранное время. Пока история заблокирована, она также недоступна для поиска рабочего стола, меню в лотке и клавиатуры. Настройка действует для каждого устройства отдельно.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>ваш пароль</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>Всё в моей истории</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Последние 24 часа</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Последний %Ln день</numerusform>
            <numerusform>Последние %Ln дня</numerusform>
            <numerusform>Последние %Ln дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>Snipvale обновился во время работы. Доступ ИИ принимает соединения от обновлённого приложения; перезапустите Snipvale, чтобы завершить обновление.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>Не удалось создать папку «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>Папка «%1» не принадлежит Snipvale, поэтому доступ ИИ её не использует.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>Не удалось создать сокет доступа ИИ.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>Не удалось открыть сокет доступа ИИ (%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>Не удалось начать прослушивание сокета доступа ИИ.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>Сохранять предпросмотр файлов изображений и снимков экрана</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>Удалить сохранённый предпросмотр…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale использует</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>Максимум с момента открытия</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>Предел памяти для предпросмотра</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>Предел ограничивает объём ОЗУ, который могут занимать изображения и предпросмотр записей на этом устройстве (половина — миниатюры записей, половина — изображения файлов). При достижении предела самые старые изображения выгружаются и загружаются снова при необходимости. «Без ограничений» оставляет решение системе. Настройка действует для каждого устройства отдельно.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>Скопированный файл хранит только своё расположение, поэтому другие компьютеры не могут его открыть. Для файлов изображений сохраняется небольшой предпросмотр (около 100 КБ), чтобы другие ваши компьютеры могли показать картинку. Предпросмотр синхронизируется через папку Syncthing и занимает немного места на каждом компьютере.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>Ограничения захвата</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>Пропускать файлы больше</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>Пропускать изображения больше</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>При копировании файлов в файловом менеджере записывается только их расположение, поэтому большой файл не занимает места, но всё, что больше предела, пропускается и не попадает в историю (все файлы одного копирования считаются вместе; папки суммируются). Изображения хранятся целиком и синхронизируются, поэтому меньший предел для изображений уменьшает историю и папку синхронизации. Выберите «Без ограничений», чтобы сохранять всё. Пропущенные копии вставляются как обычно.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>Записей в истории</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>Место, занятое записями</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>Сохранённый предпросмотр файлов</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>Записи, изображения и предпросмотр хранятся в базе данных Snipvale на этом устройстве, а при включённой синхронизации — в папке Syncthing на каждом вашем компьютере.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>Освобождено памяти предпросмотра</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>Освободить память предпросмотра</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>Удалить сохранённый предпросмотр файлов изображений?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>Записи останутся. Пока предпросмотр не будет сохранён снова, другие ваши компьютеры будут показывать только имя файла.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>Удалить предпросмотр</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>Синхронизация на этом устройстве выключена.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>Не удалось создать файл хранилища %1: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>Файл хранилища %1 недоступен для чтения и записи.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>Нет закрытой папки для временного хранилища.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>Не удалось создать временное хранилище в %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>Хранилище %1 повреждено: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>Не удалось открыть хранилище %1: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>Хранилище %1 повреждено или не является хранилищем Snipvale: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>Хранилище %1 записано более новой версией Snipvale.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>Файл %1 не является хранилищем Snipvale.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>Не удалось подготовить хранилище %1: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Добро пожаловать в Snipvale</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>Всё, что вы копируете, — мгновенный поиск на каждом устройстве.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>Комбинация не задана</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>Изменить комбинацию…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>Открывайте историю из любого приложения</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>Нажмите эту комбинацию где угодно, и появится история буфера обмена. Выберите запись, нажмите Enter — и она будет вставлена.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>Показывать значок в системном лотке</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>Долина в лотке вашей панели: щёлкните по ней, чтобы открыть Библиотеку, настройки и многое другое.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>Без значка в лотке Snipvale открывается только комбинацией клавиш. Чтобы открыть Библиотеку, снова запустите Snipvale из меню приложений.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Где будет жить Snipvale?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale тихо работает в фоне. Выберите, как вы будете его находить. Это можно изменить в любое время в настройках.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Разрешить автовставку…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>В настройках рабочего стола разрешите Snipvale отправлять нажатия клавиш другим приложениям. Эта страница обновится сама. Этот шаг можно пропустить и разрешить позже.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Пусть Snipvale вставляет за вас</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>Чтобы нажимать Ctrl+V за вас после выбора записи, нужно согласие рабочего стола. Snipvale использует это разрешение только для этого нажатия.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>ваша комбинация</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>Другие полезные комбинации: Ctrl+1–Ctrl+9 вставляют запись, %1 запускает очередь записей, %2 открывает настройки.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>По умолчанию: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Автовставка разрешена</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>Требуется разрешение специальных возможностей</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>Выберите запись, и она попадёт в приложение, с которым вы работали.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>Без него выбор записи только копирует её, а Ctrl+V вы нажимаете сами.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Начать работу с Snipvale</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>Бесконечная прокрутка (загружать ещё)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>Нумерованные страницы</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>Предыдущие фильтры</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>Другие фильтры</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Новая доска</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>Открыть Библиотеку</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>Отслеживание буфера обмена приостановлено</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>Отслеживание буфера обмена активно</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Упорядочить записи</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Возобновить отслеживание</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Приостановить отслеживание</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>Выключить очередь записей</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Включить очередь записей</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Открыть Библиотеку…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Комбинации клавиш…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Завершить Snipvale</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Стопка %Ln</numerusform>
            <numerusform>Стопка %Ln</numerusform>
            <numerusform>Стопка %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>Нет записей, соответствующих «%1»</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>Попробуйте kind:link, app:browser, is:pinned, &quot;точная фраза&quot; или /regex/</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>В этом представлении нет записей</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Нажмите Tab для смены фильтра или выберите «Все».</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Здесь пока пусто</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>Скопируйте что-нибудь, и оно сразу появится здесь.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Пробел или Esc — закрыть</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>Запись также будет удалена с других ваших устройств.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>Искать записи</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>Поиск, напр. kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>Где появляется панель истории</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>Открывать на экране с указателем мыши</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>Закрывать при щелчке в другом месте</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>Упорядочить записи</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>Вставлять автоматически после выбора записи</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>По умолчанию вставлять как обычный текст (Shift — наоборот)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>Классы окон через запятую</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>Терминалы вставляют по Ctrl+Shift+V — Snipvale нажимает его для распространённых терминалов. Другие терминалы укажите здесь по классу окна (WM_CLASS).</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>Другие терминалы</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Разрешить…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>Без разрешения Snipvale всё равно копирует запись. Просто нажмите Ctrl+V сами.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 пт</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>Автовставка разрешена</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>Для автовставки нужно разрешение специальных возможностей</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>Очередь записей включена: копируйте, затем вставляйте по порядку</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>Очередь записей выключена</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>комбинация «Вставить следующую»</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>Очередь записей пуста</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>В стопке: %Ln</numerusform>
            <numerusform>В стопке: %Ln</numerusform>
            <numerusform>В стопке: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Очередь записей загружена (%Ln). Нажимайте %1, чтобы вставлять по одной.</numerusform>
            <numerusform>Очередь записей загружена (%Ln). Нажимайте %1, чтобы вставлять по одной.</numerusform>
            <numerusform>Очередь записей загружена (%Ln). Нажимайте %1, чтобы вставлять по одной.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>Изменить доску</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>Новая доска</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>напр. Ответы на письма</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>Название доски</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Цвет %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>Игнорировать пароли из менеджеров паролей</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>Распознавать секреты (ключи, токены, карты)</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>Скрывать конфиденциальные записи до показа</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Через 1 минуту</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Через 5 минут</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>Через 1 час</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>Через 1 день</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>Автоматически удалять конфиденциальные записи</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>Удалять отслеживание из скопированных ссылок</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale распознаёт закрытые ключи, токены API, JWT и номера банковских карт. Удаление отслеживания убирает utm_*, fbclid, gclid и подобные параметры в момент копирования ссылки. Конфиденциальные записи синхронизируются между компьютерами как остальные: при передаче шифруются Syncthing и хранятся на каждом компьютере как закрытые файлы, доступные только вам. Синхронизацию можно выключить на странице «Синхронизация и копии».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>лента не может объявлять тип документа или сущности.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>это не лента RSS.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>БЫСТРЫЕ ПРЕОБРАЗОВАНИЯ</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>Ещё…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln с назад</numerusform>
            <numerusform>%Ln с назад</numerusform>
            <numerusform>%Ln с назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln мин назад</numerusform>
            <numerusform>%Ln мин назад</numerusform>
            <numerusform>%Ln мин назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln ч назад</numerusform>
            <numerusform>%Ln ч назад</numerusform>
            <numerusform>%Ln ч назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln д назад</numerusform>
            <numerusform>%Ln д назад</numerusform>
            <numerusform>%Ln д назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing не запущен.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Не удалось прочитать ответ Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing не принял ключ API из своей конфигурации.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing ответил ошибкой (%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing не ответил вовремя.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Сертификат Syncthing не совпадает с сертификатом в его папке конфигурации, поэтому Snipvale не отправил ему ключ.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale не удалось связаться с Syncthing: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing установлен, но ни разу не запускался.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>В Syncthing уже есть папка «%1» в %2. Snipvale синхронизирует через %3: удалите или переместите эту папку в Syncthing, затем повторите настройку.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>Не удалось создать папку синхронизации %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Это не идентификатор устройства Syncthing.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>Это идентификатор этого компьютера. Введите идентификатор другого компьютера.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>Сначала настройте папку синхронизации.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>Не сохранять эту запись</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>Изменить текст (преобразование)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>Добавить на доску</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>Задать тип записи</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>Пометить как конфиденциальную (скрыть)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>Удалить через некоторое время</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>Выполнить быструю команду с записью</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>Вызвать веб-хук с записью</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>Добавьте хотя бы одно действие.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>Добавить на доску: введите название доски.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>Удалить через: выберите не менее 1 минуты.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>Выполнить быструю команду: выберите быструю команду.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>Шаблон «%1» не является допустимым регулярным выражением.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>Любая запись</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>что угодно</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>не сохранять</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>добавить на доску «%1»</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>пометить как конфиденциальную</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>выполнить быструю команду «%1»</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>действий пока нет</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, затем %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln день</numerusform>
            <numerusform>%Ln дня</numerusform>
            <numerusform>%Ln дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln час</numerusform>
            <numerusform>%Ln часа</numerusform>
            <numerusform>%Ln часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln минуту</numerusform>
            <numerusform>%Ln минуты</numerusform>
            <numerusform>%Ln минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Веб-хук: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: выберите хотя бы один вариант.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: введите значение.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: введите число.</translation>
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
        <translation>изменить текст: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>задать тип: %1</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>удалить через %1</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>вызвать веб-хук %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>Если %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>Изменить правило</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>Если скопированная запись соответствует</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>Выберите, должны ли выполняться все условия или любое из них, и добавьте группы, чтобы их сочетать, например: тип — ссылка И (исходное приложение — браузер ИЛИ домен — github.com или его поддомен). Без условий правило применяется к каждой записи.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>То</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Добавить действие</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>Действия выполняются в этом порядке. «Не сохранять» и «Изменить текст» выполняются до сохранения записи, остальные — сразу после. Конфиденциальные записи никогда не отправляются на веб-хук или в быструю команду.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>Если правило сработало, пропустить правила ниже</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>Правило включено</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Удалить правило</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>Текст на изображении (OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Исходное приложение</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>Домен ссылки</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>Длина текста (символов)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Ширина изображения (пикселей)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Высота изображения (пикселей)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>Размер (КБ)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>Расширение файла</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>Количество файлов</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>Язык кода</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>Похоже на секрет</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>Выполняются все (И)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>Выполняется любое (ИЛИ)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Добавить условие</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>Удаление по времени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>Запись удалена по расписанию.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>содержит</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>не содержит</translation>
    </message>
    <message>
        <source>is</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>не равно</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>начинается с</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>заканчивается на</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>соответствует шаблону (regex)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>одно из</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>ни одно из</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>равно или входит в</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>не равно и не входит в</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>не меньше</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>не больше</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>не пусто</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>Не сохранено.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>Пропущено: изменять можно только текст.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>Текст изменён.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>Пропущено: нет названия доски.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>Добавлено в «%1».</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>Пропущено: неизвестный тип.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>Пропущено: снимками экрана могут быть только изображения и файлы.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>Помечено как снимок экрана.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>Пропущено: тип можно менять только у текстовых записей.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>Пропущено: текстовая запись не может стать изображением или файлом.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>Тип задан: %1.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>Помечено как конфиденциальное.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>Будет удалено через %1.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>Пропущено: конфиденциальные записи никогда не отправляются.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>Запись удалена (совпал текст на изображении).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>Вставьте или введите пример записи (текст или ссылку)</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>Пример записи</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>Считать скопированным из этого приложения (необязательно)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Исходное приложение</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>Во время проверки ничего не изменяется и не отправляется.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>Правило срабатывает.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>Правило не срабатывает.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>Распознано как: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>Распознано как: %1, похоже на секрет</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>Автоматизация</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>Правило означает: если скопированная запись соответствует условиям, выполнить действия. Правила срабатывают в момент копирования, сверху вниз, до попадания в историю. Например: никогда не сохранять текст со словом «пароль», очищать ссылки от отслеживания, удалять снимки экрана через день или отправлять ссылки на веб-хук.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>Правил пока нет. Начните с примера или создайте своё.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Новое правило</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>Пустое правило</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>Правила проверяются в этом порядке. Чтобы изменить его, используйте «Переместить вверх» и «Переместить вниз» в меню правила или перетащите его.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Недавние действия</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>Пока ничего не выполнялось. Здесь будет видно, что делают ваши правила (и любые проблемы).</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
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
            <numerusform>%Ln строка</numerusform>
            <numerusform>%Ln строки</numerusform>
            <numerusform>%Ln строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln символ</numerusform>
            <numerusform>%Ln символа</numerusform>
            <numerusform>%Ln символов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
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
        <translation>Текст буфера обмена находится в переменной `input`. Верните новый текст через `return`. Работает везде, где работает Snipvale.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>Текст буфера обмена передаётся первым аргументом `on run argv`. Верните новый текст.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>Текст буфера обмена поступает на stdin. Выведите новый текст в stdout. Работает только там, где установлен интерпретатор.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>Сценарий не запущен: нет закрытой временной папки для него.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>Сценарий не запущен: не удалось создать его папку %1 (%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>Сценарий не запущен: его папка %1 не является вашей закрытой папкой.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>Не удалось запустить %1: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>Сценарий вывел слишком много данных и был остановлен.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>Сценарий использовал слишком много памяти и был остановлен.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>Сценарий оставил работающий фоновый процесс, поэтому его результат не удалось прочитать.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>Неожиданный язык</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>Не удалось записать сценарий в %1 (%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>Сценарий завершился с кодом %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>Сценарий работал дольше %Ln секунды и был остановлен.</numerusform>
            <numerusform>Сценарий работал дольше %Ln секунд и был остановлен.</numerusform>
            <numerusform>Сценарий работал дольше %Ln секунд и был остановлен.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>Это преобразование больше не существует</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>Не выполнено. Преобразование не одобрено на этом компьютере.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>Пропущено: этот сценарий ранее работал слишком долго. Измените его, чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>Выполнить «%1»?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>Это преобразование (%1) не создано и не одобрено на этом компьютере. Оно может быть из файла резервной копии. Оно выполняется как программа с вашими правами, поэтому запускайте его, только если узнаёте код:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Панель истории</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>История и Библиотека</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>Правила автоматизации</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>Собственные преобразования</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>Доступ ИИ</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>Память и хранилище</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Синхронизация и копии</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>Открывайте панель истории откуда угодно своей комбинацией клавиш. Щёлкните правой кнопкой по приложению на боковой панели Библиотеки, чтобы перестать его записывать, и выберите несколько записей (Ctrl+щелчок), чтобы объединить их.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Текст (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>ваш пароль</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>Быстрые команды недоступны на этом компьютере.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>Не удалось подготовить запись для быстрой команды.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>Выполнено: «%1»</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>Быстрая команда остановлена (код выхода %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>Глобальные комбинации</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>Показать историю буфера обмена</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>Очередь записей вкл./выкл.</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>Вставить следующую из стопки</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>Работа без значка</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Открыть Библиотеку</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>Если значок в лотке выключен, всё доступно через комбинацию истории, эти две и меню ••• внутри панели.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>Внутри панели</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>Приёмы поиска</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>Переход между записями</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>Вставить выбранную запись</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>Вставить как обычный текст (или форматированный, если обычный текст выбран по умолчанию)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>Мгновенно вставить запись с номером</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>Предпросмотр выбранной записи</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>Следующий / предыдущий фильтр типа</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>Перейти к поиску</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>Закрепить или открепить</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>Удалить выбранную запись</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>Открыть полную Библиотеку</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>Очистить поиск, затем закрыть</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>Только ссылки (также image, code, color, email, file…)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>Только записи из подходящего приложения</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>Закреплённые или конфиденциальные записи</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>Изображения с читаемым текстом</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>напр. Итоги встречи</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>Запрос ввода: {{name}} или {{name:default}}.  Автоматически: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>1 поле</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln поле</numerusform>
            <numerusform>%Ln поля</numerusform>
            <numerusform>%Ln полей</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>«%1» скопировано</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>Шаблонов пока нет</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>Шаблоны — это текст для повторного использования: ответы на письма, адреса или код. Добавьте заполнители вроде {{name}}, и Snipvale будет спрашивать их при каждом использовании шаблона.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>Удалить шаблон «%1»?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale не удалось открыть хранилище записей, поэтому всё скопированное сейчас не сохранится после завершения Snipvale.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>Последняя запись</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>Искать записи</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>Копировать запись</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>Получить последнюю запись из %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Искать в %1</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>Найти запись в %1</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>Копировать запись из %1</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>Добавить текст в %1</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Запись Snipvale</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Изображение: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>Поиск рабочего стола</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>Искать мои записи в поиске рабочего стола</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>Откройте поиск рабочего стола и введите слово из записи. Выбор результата копирует его, готовым к вставке. Изображения находятся по тексту на них. Конфиденциальные записи никогда не включаются, а пока Snipvale заблокирован, ничего не находится.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>Поисковый индекс перестроен</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>Перестроить поисковый индекс</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>Конфиденциально</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Показать историю буфера обмена</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Пока ничего не скопировано</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>Записи заблокированы</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>Разблокировать: %1…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>Отслеживание приостановлено</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>Отслеживается буфер обмена</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>Возобновить отслеживание</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>Приостановить отслеживание</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Выключить очередь записей (в очереди %Ln)</numerusform>
            <numerusform>Выключить очередь записей (в очереди %Ln)</numerusform>
            <numerusform>Выключить очередь записей (в очереди %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>Включить очередь записей</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>Вставить следующую из стопки</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>Заблокировать Snipvale сейчас</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>Открыть Библиотеку…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Завершить Snipvale</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>Разблокировать историю буфера обмена</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln символ</numerusform>
            <numerusform>%Ln символа</numerusform>
            <numerusform>%Ln символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln симв.</numerusform>
            <numerusform>%Ln симв.</numerusform>
            <numerusform>%Ln симв.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln строка</numerusform>
            <numerusform>%Ln строки</numerusform>
            <numerusform>%Ln строк</numerusform>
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
        <translation>%1 · найден текст</translation>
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
        <translation>Папки синхронизации %1 больше нет. Её удалили или её диск не подключён?</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Хранилище закрыто.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>Не удалось записать изображение в папку синхронизации.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>Файл от «%1» в папке синхронизации записан более новой версией Snipvale и пропущен: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>Файл от «%1» в папке синхронизации записан не Snipvale и пропущен: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>Файл от «%1» в папке синхронизации повреждён или неполон и пропущен: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>Папки синхронизации %1 нет.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>В папку синхронизации %1 нельзя записывать.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>Файл настроек %1 не принадлежит Snipvale и пропущен.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>Файл настроек %1 записан более новой версией Snipvale и пропущен.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>Файл настроек %1 повреждён или неполон и пропущен.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Папка синхронизации записана более новой версией Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Папка синхронизации не является папкой Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>В папку синхронизации %1 нельзя записывать.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>Не удалось сохранить идентификатор синхронизации этого компьютера рядом с хранилищем %1.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>В папку синхронизации %1 нельзя записывать.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>Папка синхронизации записана более новой версией Snipvale.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>Папка синхронизации не является папкой Snipvale.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>Хранилище закрыто.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>Не удалось сохранить изменения из папки синхронизации.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>Не удалось прочитать обратно собственные файлы этого компьютера в папке синхронизации.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>Ожидание первой синхронизации…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Рабочая среда</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>Разработка (тестовая сборка)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>Загрузка изменений</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>Отправка изменений</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Подключено к Syncthing</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Всё актуально</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1: ошибка: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>Проблема синхронизации</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing запущен</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing отклоняет запросы Snipvale</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>Syncthing не настроен на этом компьютере. Ниже описано, как его запустить.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing не запущен</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Не удалось проверить Syncthing</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (код %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale не удалось перезапуститься, и он продолжает работать. Закройте его и откройте снова.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>Состояние синхронизации</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Последняя успешная синхронизация</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>Записей на этом устройстве</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>Перезапустите Snipvale, чтобы повторить синхронизацию</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>Записи, доски, шаблоны, собственные преобразования и настройки синхронизируются через папку Syncthing. Если на каком-то компьютере всё выглядит иначе, проверьте этот раздел на обоих: на каждом должен работать Syncthing, папка должна быть общей с другим компьютером, а соединение — рабочим.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>Работа без синхронизации. Записи остаются на этом устройстве.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>Записи не сохраняются: не удалось открыть хранилище, поэтому всё скопированное сейчас будет потеряно при завершении Snipvale.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>Записи не сохраняются: %1 Всё скопированное сейчас будет потеряно при завершении Snipvale.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>Настройки не синхронизируются: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Синхронизировать этот компьютер</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Это устройство</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>Перезапустите Snipvale, чтобы применить изменение.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>История, доски, собственные преобразования и настройки синхронизируются через папку Syncthing, общую для ваших компьютеров. Без учётной записи и без наших серверов. Большие изображения тоже синхронизируются, поэтому первая синхронизация может занять минуту.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Этот компьютер</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale не может прочитать конфигурацию Syncthing (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Не удалось прочитать конфигурацию Syncthing: в ней нет пригодного раздела веб-интерфейса.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Веб-интерфейс Syncthing выключен, поэтому Snipvale не может к нему подключиться. Включите его в конфигурации Syncthing.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>У Syncthing ещё нет ключа API. Откройте один раз настройки Syncthing, чтобы он его создал, затем проверьте снова.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>В конфигурации Syncthing нет адреса, понятного Snipvale (%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Веб-интерфейс Syncthing слушает на %1, а не на петлевом адресе этого компьютера, поэтому Snipvale не отправляет ему ключ.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>Идентификатор этого компьютера</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>Настроить папку синхронизации</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Папка синхронизации</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Общий доступ с</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>Добавить устройство…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Открыть Syncthing</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing поддерживает папку синхронизации одинаковой на ваших компьютерах — напрямую и с шифрованием при передаче. Без учётной записи и без наших серверов: Snipvale записывает свои файлы в папку, а остальное делает Syncthing.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>Snipvale не может отсюда подключиться к Syncthing.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Поиск Syncthing…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Запустите его командой «systemctl --user enable --now syncthing.service» (Debian) или выполните «syncthing» в терминале. До тех пор Snipvale хранит всё на этом компьютере; ничего не теряется.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing не установлен.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale синхронизирует ваши компьютеры через Syncthing. Установите его менеджером пакетов (в Debian: «sudo apt install syncthing»). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing не запущен.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>Пока это не исправлено, Snipvale хранит всё на этом компьютере; ничего не теряется.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing запущен.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>Ещё не настроено. «Настроить папку синхронизации» создаёт здесь папку Syncthing «Snipvale», доступную только вам; затем добавьте другой компьютер.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing хранит свою папку «Snipvale» в другом месте, поэтому Snipvale не синхронизирует через неё. Папка Snipvale — %1: удалите или переместите папку в Syncthing, затем повторите настройку.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>Других компьютеров пока нет. Добавьте его идентификатор Syncthing через «Добавить устройство…», а на другом компьютере — идентификатор этого.</translation>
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
        <translation>Не числовая метка времени</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>Не удалось прочитать дату</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>Не шестнадцатеричный цвет</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>Не цвет rgb()</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>Недопустимый текст Base64</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>Недопустимое процентное кодирование</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>Недопустимое шестнадцатеричное значение</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>Шестнадцатеричные данные не являются текстом UTF-8</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>Недопустимая строка JSON</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>URL не найдены</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>Адреса эл. почты не найдены</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>Числа не найдены</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>Символов: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>Слов: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>Строк: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>Байт: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>Недопустимый текст</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>Недопустимый JSON</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Обрезать пробелы</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>Обрезать пробелы в каждой строке</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>Схлопнуть пробелы</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>Удалить пустые строки</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>Удалить все пробельные символы</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>Объединить в одну строку</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>Нормализовать концы строк</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>Табуляция → 4 пробела</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>ВЕРХНИЙ РЕГИСТР</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>нижний регистр</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Каждое Слово С Заглавной</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Как в предложении</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>иНВЕРСИЯ рЕГИСТРА</translation>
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
        <translation>Слаг URL</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>Сортировать строки А → Я</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>Сортировать строки Я → А</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Сортировать по длине</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Удалить повторяющиеся строки</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>Обратный порядок строк</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Перевернуть текст</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Добавить номера строк</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Удалить номера строк</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Кодировать в Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Декодировать из Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Кодировать URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Декодировать URL</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Экранировать HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Снять экранирование HTML</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>Текст → шестнадцатеричный</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>Шестнадцатеричный → текст</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Форматировать JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Сжать JSON</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>Экранировать как строку JSON</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>Снять экранирование строки JSON</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>Создать UUID</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>Создать UUID (строчными)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>Метка времени → дата</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>Дата → метка времени</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>Вставить текущие дату и время</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>Шестнадцатеричный цвет → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → шестнадцатеричный цвет</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Удалить HTML-теги</translation>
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
        <translation>Извлечь URL</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>Извлечь адреса эл. почты</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>Извлечь числа</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>Извлечь #хештеги / @упоминания</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>Сумма чисел</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>Подсчитать символы / слова / строки</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>Удалить отслеживание из URL</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>Обычный текст (без форматирования)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Удалить разметку Markdown</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>Удалить эмодзи</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Удалить диакритические знаки</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>Выпрямить типографские кавычки и тире</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>Обернуть в &quot;кавычки&quot;</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>Обернуть в &apos;кавычки&apos;</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>Обернуть в `обратные кавычки`</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>Обернуть в (скобки)</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Блок кода Markdown</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Цитата Markdown</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>Маркированный список</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Список задач</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>Строки → через запятую</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>Через запятую → строки</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>Отступ (4 пробела)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Убрать отступ</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Пробелы</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln мин назад</numerusform>
            <numerusform>%Ln мин назад</numerusform>
            <numerusform>%Ln мин назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln ч назад</numerusform>
            <numerusform>%Ln ч назад</numerusform>
            <numerusform>%Ln ч назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln день назад</numerusform>
            <numerusform>%Ln дня назад</numerusform>
            <numerusform>%Ln дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln нед. назад</numerusform>
            <numerusform>%Ln нед. назад</numerusform>
            <numerusform>%Ln нед. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln мес. назад</numerusform>
            <numerusform>%Ln мес. назад</numerusform>
            <numerusform>%Ln мес. назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln г. назад</numerusform>
            <numerusform>%Ln г. назад</numerusform>
            <numerusform>%Ln л. назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>Искать преобразования</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>Ваши сценарии</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>Сохранить как запись</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(пустой результат)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>Результат скопирован</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>Сохранено как новая запись</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>Запись больше недоступна.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>Запись заменена</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>Ваши преобразования</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>Преобразования</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>Пишите собственные преобразования на JavaScript (везде) или на Python, Node.js, Ruby, PHP, Perl, Shell и AppleScript (на этом компьютере). Они синхронизируются на все ваши устройства и отображаются рядом со встроенными.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Новое преобразование</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>Встроенные (%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>Удалить преобразование «%1»?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Удалить преобразование</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>Синхронизация недоступна на этом компьютере, поэтому записи остаются здесь.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1 — новейшая доступная версия.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>Доступна новая версия Snipvale!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Доступен Snipvale %1. У вас установлен %2.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Загрузить…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale не удалось проверить обновления.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>У этой копии Snipvale нет службы обновлений, поэтому она не может проверять обновления. Обновления приходят вместе с пакетом или сборкой, из которой вы её установили.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Последняя проверка</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>Автоматически загружать и устанавливать обновления</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Канал обновлений</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>У вас бета-версия. После переключения на стабильный канал придётся дождаться следующего стабильного выпуска.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>Стабильный канал — для повседневной работы. Бета получает новые функции раньше, но может быть сыроватой.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (сборка %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ещё не проверялось</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>Сценарий</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>Изменить преобразование</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>Новое преобразование</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>напр. Сортировка и дедупликация</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (не установлен)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>Удалить преобразование</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>Проверка не завершилась.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>Удалить это преобразование?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>Заголовки (значения остаются на этом устройстве, в связке ключей)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>Имя заголовка, напр. Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Имя заголовка</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Добавить заголовок</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>Сообщение (оставьте пустым для стандартного JSON)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>Заполнители: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. Они экранируются для JSON, поэтому заключайте их в кавычки.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>Отправить тест</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>При выполнении запись покидает этот компьютер. Разрешены только зашифрованные адреса (https), перенаправления не выполняются, секреты никогда не отправляются, и действует предел — 20 вызовов в минуту.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>Веб-хук: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>Не удалось сохранить это значение на этом устройстве.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>Пропущено: конфиденциальные записи никогда не отправляются.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>Пропущено: больше 20 вызовов за минуту.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>Не отправлено: это недопустимый адрес.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>Не отправлено: сообщение больше 1 МБ.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>Сервер не ответил за 10 секунд.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: перенаправления не выполняются.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Не отправлено: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (заголовок %2 не задан на этом устройстве)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>Введите адрес (URL).</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>Это недопустимый адрес.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>Не указывайте имя пользователя или пароль в адресе. Используйте заголовок.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>Используйте https://, чтобы запись шифровалась в пути. Обычный http разрешён только для этого компьютера.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>Адрес должен начинаться с https://.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>Библиотека пока не входит в эту версию.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>Настройки пока не входят в эту версию.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Настройки Snipvale</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Добро пожаловать в Snipvale</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>Запуск при входе в систему недоступен.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>Snipvale нельзя запускать при входе в систему из этого расположения.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>Не удалось сохранить элемент автозапуска: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>Не удалось удалить элемент автозапуска: %1</translation>
    </message>
</context>
</TS>
