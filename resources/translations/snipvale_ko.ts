<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message>
        <source>Off. No AI app can see your clips</source>
        <translation>꺼짐. 어떤 AI 앱도 클립을 볼 수 없습니다</translation>
    </message>
    <message>
        <source>On. Waiting for an AI app</source>
        <translation>켜짐. AI 앱을 기다리는 중</translation>
    </message>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>켜짐. AI 앱 %Ln개 연결됨</numerusform>
        </translation>
    </message>
    <message>
        <source>AI access (MCP)</source>
        <translation>AI 접근 (MCP)</translation>
    </message>
    <message>
        <source>Let AI apps read my clipboard history</source>
        <translation>AI 앱이 내 클립보드 기록을 읽도록 허용</translation>
    </message>
    <message>
        <source>Snipvale can act as an MCP server, so AI apps such as Claude, Cursor or any MCP client can look up what you copied: its text, type, category, source app, board and time. It is off until you turn it on, read-only, and runs only on this computer through a private local connection. Nothing is sent to the internet by Snipvale.</source>
        <translation>Snipvale은 MCP 서버로 동작할 수 있어, Claude, Cursor 등 MCP 클라이언트인 AI 앱이 복사한 내용(텍스트, 유형, 분류, 원본 앱, 보드, 시간)을 조회할 수 있습니다. 직접 켜기 전까지는 꺼져 있고, 읽기 전용이며, 비공개 로컬 연결을 통해 이 컴퓨터에서만 실행됩니다. Snipvale은 인터넷으로 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Always true</source>
        <translation>항상 적용</translation>
    </message>
    <message>
        <source>Read-only: AI apps cannot change, copy or delete anything</source>
        <translation>읽기 전용: AI 앱은 아무것도 변경, 복사, 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Sensitive clips (passwords, keys, cards) are never shared</source>
        <translation>민감한 클립(비밀번호, 키, 카드)은 절대 공유되지 않습니다</translation>
    </message>
    <message>
        <source>Images and files are not sent, only their text (OCR) and names</source>
        <translation>이미지와 파일은 전송되지 않고, 텍스트(OCR)와 이름만 전달됩니다</translation>
    </message>
    <message>
        <source>Refused while Snipvale is locked (password)</source>
        <translation>Snipvale이 잠겨 있는 동안(비밀번호)에는 거부됩니다</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>제한</translation>
    </message>
    <message>
        <source>AI apps can see</source>
        <translation>AI 앱이 볼 수 있는 범위</translation>
    </message>
    <message>
        <source>Ask me before a new AI app connects</source>
        <translation>새 AI 앱이 연결하기 전에 묻기</translation>
    </message>
    <message>
        <source>Only clips used within this time can be read. Copying or pasting a clip again brings it back into the window.</source>
        <translation>이 기간 안에 사용한 클립만 읽을 수 있습니다. 클립을 다시 복사하거나 붙여넣으면 다시 범위 안으로 들어옵니다.</translation>
    </message>
    <message>
        <source>Claude Desktop</source>
        <translation>Claude Desktop</translation>
    </message>
    <message>
        <source>Claude &gt; Settings &gt; Developer &gt; Edit Config, paste inside the file, then restart Claude.</source>
        <translation>Claude &gt; Settings &gt; Developer &gt; Edit Config에서 파일 안에 붙여넣은 다음 Claude를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Run this once in a terminal.</source>
        <translation>터미널에서 한 번 실행하십시오.</translation>
    </message>
    <message>
        <source>Cursor and other MCP apps</source>
        <translation>Cursor 및 기타 MCP 앱</translation>
    </message>
    <message>
        <source>Cursor: ~/.cursor/mcp.json. Other apps: command and argument.</source>
        <translation>Cursor: ~/.cursor/mcp.json. 기타 앱: 명령과 인자.</translation>
    </message>
    <message>
        <source>Connect an AI app</source>
        <translation>AI 앱 연결</translation>
    </message>
    <message>
        <source>Keep Snipvale in the applications folder and running. The command is “%1 --mcp”. The AI app starts it by itself.</source>
        <translation>Snipvale을 프로그램 폴더에 두고 실행 상태로 유지하십시오. 명령은 “%1 --mcp”입니다. AI 앱이 직접 실행합니다.</translation>
    </message>
    <message>
        <source>Allowed AI apps</source>
        <translation>허용된 AI 앱</translation>
    </message>
    <message>
        <source>No AI app has been allowed yet.</source>
        <translation>아직 허용된 AI 앱이 없습니다.</translation>
    </message>
    <message>
        <source>An app you remove asks again the next time it connects (when “Ask me” is on).</source>
        <translation>제거한 앱은 다음에 연결할 때 다시 묻습니다(“묻기”가 켜져 있을 때).</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Nothing yet. Requests from AI apps appear here.</source>
        <translation>아직 없습니다. AI 앱의 요청이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
</context>
<context>
    <name>AccentPalette</name>
    <message>
        <source>Vale</source>
        <translation>베일</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>오션</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>바이올렛</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>로즈</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>앰버</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>그래파이트</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>AccentSwatch</name>
    <message>
        <source>Use your system accent colour</source>
        <translation>시스템 강조 색상 사용</translation>
    </message>
</context>
<context>
    <name>ActionEditor</name>
    <message>
        <source>The clip is not added to your history. It stays on the clipboard, so pasting still works.</source>
        <translation>클립이 기록에 추가되지 않습니다. 클립보드에는 남아 있으므로 붙여넣기는 그대로 됩니다.</translation>
    </message>
    <message>
        <source>Replaces the text before it is saved, and puts the new text on the clipboard. Only text clips are changed.</source>
        <translation>저장하기 전에 텍스트를 바꾸고, 새 텍스트를 클립보드에 넣습니다. 텍스트 클립만 변경됩니다.</translation>
    </message>
    <message>
        <source>Pins the clip to this board. The board is created if it does not exist yet.</source>
        <translation>클립을 이 보드에 고정합니다. 보드가 아직 없으면 만들어집니다.</translation>
    </message>
    <message>
        <source>Changes how the clip is filed in the Library. Text clips can become another text type; pictures and files can be marked as screenshots.</source>
        <translation>라이브러리에서 클립이 분류되는 방식을 바꿉니다. 텍스트 클립은 다른 텍스트 유형이 될 수 있고, 그림과 파일은 스크린샷으로 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>The clip is hidden until you reveal it, and is left out of desktop search and of AI access.</source>
        <translation>클립은 표시하기 전까지 숨겨지며, 데스크톱 검색과 AI 접근에서 제외됩니다.</translation>
    </message>
    <message>
        <source>Deleted on this device when the time is up (the deletion syncs to your other devices). Pinned clips are kept. Works while Snipvale is running.</source>
        <translation>시간이 되면 이 장치에서 삭제됩니다(삭제는 다른 장치에도 동기화됩니다). 고정된 클립은 유지됩니다. Snipvale이 실행 중일 때 동작합니다.</translation>
    </message>
    <message>
        <source>The clip&apos;s text (or picture) is passed to the Shortcut as its input. Sensitive clips are never sent.</source>
        <translation>클립의 텍스트(또는 그림)가 단축어의 입력으로 전달됩니다. 민감한 클립은 절대 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>보드 이름</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축어</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>단축어 이름</translation>
    </message>
    <message>
        <source>Run a Test</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Test clip from Snipvale</source>
        <translation>Snipvale의 테스트 클립</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Sent. %1</source>
        <translation>전송됨. %1</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>실행 중…</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Enter the Syncthing ID of your other computer. You find it on that computer&apos;s Sync &amp; Backup page, or in Syncthing under Actions › Show ID. Add this computer&apos;s ID there too.</source>
        <translation>다른 컴퓨터의 Syncthing ID를 입력하십시오. 해당 컴퓨터의 “동기화 및 백업” 페이지나 Syncthing의 작업 › ID 표시에서 찾을 수 있습니다. 그쪽에도 이 컴퓨터의 ID를 추가하십시오.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID. It has eight groups of seven letters and digits.</source>
        <translation>Syncthing 장치 ID가 아닙니다. ID는 영문자와 숫자 7자씩 8개 그룹으로 되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>About Snipvale</source>
        <translation>Snipvale 정보</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale 끝내기</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>클립보드 기록 보기</translation>
    </message>
    <message>
        <source>Clip Queue On / Off</source>
        <translation>클립 대기열 켜기/끄기</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>지금 Snipvale 잠그기</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>기록 지우기…</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Snipvale Website</source>
        <translation>Snipvale 웹사이트</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Clear clipboard history?</source>
        <translation>클립보드 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes the clips from your other devices.</source>
        <translation>고정된 클립은 유지됩니다. 다른 장치에서도 클립이 제거됩니다.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied from the desktop search</source>
        <translation>데스크톱 검색에서 복사됨</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsSection</name>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>강조 색상</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>The backup file couldn&apos;t be written.</source>
        <translation>백업 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be saved (%1).</source>
        <translation>기록을 저장할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Snipvale backup.</source>
        <translation>이 파일은 Snipvale 백업이 아닙니다.</translation>
    </message>
    <message>
        <source>That backup holds an item larger than 1 GB, more than Snipvale can import.</source>
        <translation>이 백업에는 1 GB보다 큰 항목이 있어 Snipvale에서 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Imported %1 (%2 already here) and %3.</source>
        <translation>%1(%2개는 이미 있음)와 %3를 가져왔습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>클립 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other items</source>
        <translation>
            <numerusform>기타 항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped: %1 %2 and %3 were imported before that.</source>
        <translation>가져오기가 중단되었습니다: %1 그 전에 %2와 %3를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Your history couldn&apos;t be opened (%1).</source>
        <translation>기록을 열 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The clips already in your history couldn&apos;t be read (%1).</source>
        <translation>기록에 이미 있는 클립을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The boards, snippets and transforms already in your history couldn&apos;t be read (%1).</source>
        <translation>기록에 이미 있는 보드, 스니펫, 변환을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The backup file changed after it was read.</source>
        <translation>백업 파일을 읽은 후에 파일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>BackupSettingsSection</name>
    <message>
        <source>JSON files</source>
        <translation>JSON 파일</translation>
    </message>
    <message>
        <source>Export Backup</source>
        <translation>백업 내보내기</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>백업 가져오기</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>이미지 포함</translation>
    </message>
    <message>
        <source>Export Backup…</source>
        <translation>백업 내보내기…</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>백업 가져오기…</translation>
    </message>
    <message>
        <source>A single JSON file with your clips, boards, snippets and custom transforms. Importing merges the file into your history, so nothing is duplicated or overwritten. Backups are not encrypted; treat the file like your clipboard history.</source>
        <translation>클립, 보드, 스니펫, 사용자 지정 변환이 담긴 하나의 JSON 파일입니다. 가져오면 파일이 기록에 병합되므로 중복되거나 덮어쓰이는 것이 없습니다. 백업은 암호화되지 않으니 클립보드 기록처럼 다루십시오.</translation>
    </message>
    <message>
        <source>Preparing backup…</source>
        <translation>백업 준비 중…</translation>
    </message>
    <message>
        <source>Backup saved.</source>
        <translation>백업을 저장했습니다.</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
</context>
<context>
    <name>BoardDeleteConfirmation</name>
    <message>
        <source>Delete the board “%1”?</source>
        <translation>“%1” 보드를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Its clips are kept but unpinned, on all your devices.</source>
        <translation>클립은 유지되지만 모든 장치에서 고정이 해제됩니다.</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>보드 삭제</translation>
    </message>
</context>
<context>
    <name>BoardShortcutsSection</name>
    <message>
        <source>Boards</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>Create a board in the Library and it appears here.</source>
        <translation>라이브러리에서 보드를 만들면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Press a board&apos;s shortcut anywhere to open the history panel on that board.</source>
        <translation>어디서든 보드 단축키를 누르면 해당 보드로 기록 패널이 열립니다.</translation>
    </message>
</context>
<context>
    <name>CaptureLimits</name>
    <message>
        <source>No limit</source>
        <translation>제한 없음</translation>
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
        <translation>감시가 일시 중지됨</translation>
    </message>
    <message>
        <source>Last capture: %1</source>
        <translation>마지막 캡처: %1</translation>
    </message>
    <message>
        <source>Last capture: waiting for the first copy</source>
        <translation>마지막 캡처: 첫 복사를 기다리는 중</translation>
    </message>
    <message>
        <source>Capture restarted %1. A copy made then may be missing.</source>
        <translation>캡처를 %1에 다시 시작했습니다. 그때의 복사가 누락되었을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Compact</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Soft glow</source>
        <translation>부드러운 빛</translation>
    </message>
    <message>
        <source>Classic header</source>
        <translation>클래식 헤더</translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>“%1”에서 클립 %Ln개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to delete in “%1”</source>
        <translation>“%1”에 삭제할 항목이 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the clips of “%1”. Nothing was deleted.</source>
        <translation>“%1”의 클립을 읽을 수 없습니다. 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>클립 %Ln개 삭제</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearRequest</name>
    <message>
        <source>Pinned clips in this view are deleted too. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>이 보기의 고정된 클립도 삭제됩니다. 삭제한 클립은 다른 장치에서도 제거되며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Pinned clips are kept. This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>고정된 클립은 유지됩니다. 삭제한 클립은 다른 장치에서도 제거되며 되돌릴 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipActions</name>
    <message>
        <source>Copied as plain text</source>
        <translation>일반 텍스트로 복사됨</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Unpinned</source>
        <translation>고정 해제됨</translation>
    </message>
    <message>
        <source>This transform is not available.</source>
        <translation>이 변환은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>클립 삭제됨</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V.</source>
        <translation>복사됨. Ctrl+V를 누르십시오.</translation>
    </message>
    <message>
        <source>Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.</source>
        <translation>복사됨. Ctrl+V를 누르십시오. 설정에서 자동 붙여넣기를 허용하면 이 단계를 건너뜁니다.</translation>
    </message>
    <message>
        <source>Pinned to %1</source>
        <translation>%1 보드에 고정됨</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 복사됨</translation>
    </message>
    <message>
        <source>%1 is now ignored. Undo it in Settings › Privacy.</source>
        <translation>%1 앱은 이제 무시됩니다. 설정 › 개인 정보에서 되돌릴 수 있습니다.</translation>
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
        <translation>복사</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Transform…</source>
        <translation>변환…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ClipContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>일반 텍스트로 붙여넣기</translation>
    </message>
    <message>
        <source>Copy as Plain Text</source>
        <translation>일반 텍스트로 복사</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>이미지에서 텍스트 복사</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>이미지 텍스트 복사됨</translation>
    </message>
    <message>
        <source>Transform &amp; Copy</source>
        <translation>변환 후 복사</translation>
    </message>
    <message>
        <source>Move to Board</source>
        <translation>보드로 이동</translation>
    </message>
    <message>
        <source>Pin to Board</source>
        <translation>보드에 고정</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Not a Screenshot</source>
        <translation>스크린샷 아님</translation>
    </message>
    <message>
        <source>Mark as Screenshot</source>
        <translation>스크린샷으로 표시</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1의 클립 저장 안 함</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>All Transforms…</source>
        <translation>모든 변환…</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Create a board first</source>
        <translation>먼저 보드를 만드십시오</translation>
    </message>
</context>
<context>
    <name>ClipGroup</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
</context>
<context>
    <name>ClipImageExport</name>
    <message>
        <source>The picture is no longer available.</source>
        <translation>그림을 더 이상 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message>
        <source>Sensitive</source>
        <translation>민감함</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 시간</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>사용 횟수</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln회</numerusform>
        </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Copied on</source>
        <translation>복사한 장치</translation>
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
        <translation>최신 클립 가져오기</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>클립 검색</translation>
    </message>
    <message>
        <source>Search clips for %1</source>
        <translation>%1(으)로 클립 검색</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>검색어</translation>
    </message>
    <message>
        <source>Number of clips</source>
        <translation>클립 수</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>클립 복사</translation>
    </message>
    <message>
        <source>Copy the clip matching %1</source>
        <translation>%1과(와) 일치하는 클립 복사</translation>
    </message>
    <message>
        <source>Add Text to Snipvale</source>
        <translation>Snipvale에 텍스트 추가</translation>
    </message>
    <message>
        <source>Add %1 to Snipvale</source>
        <translation>Snipvale에 %1 추가</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Snipvale cannot copy clips right now.</source>
        <translation>Snipvale이 지금은 클립을 복사할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image %1×%2</source>
        <translation>이미지 %1×%2</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>서식 있는 텍스트</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>전화</translation>
    </message>
</context>
<context>
    <name>ClipMCPHost</name>
    <message>
        <source>AI access is switched off in Snipvale (Settings &gt; AI Access).</source>
        <translation>Snipvale에서 AI 접근이 꺼져 있습니다(설정 &gt; AI 접근).</translation>
    </message>
    <message>
        <source>Snipvale is locked. Unlock it with your password in Snipvale, then ask again.</source>
        <translation>Snipvale이 잠겨 있습니다. Snipvale에서 비밀번호로 잠금을 해제한 다음 다시 요청하십시오.</translation>
    </message>
    <message>
        <source>Too many requests. Wait a minute and try again.</source>
        <translation>요청이 너무 많습니다. 1분 후에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There is no shareable clip yet.</source>
        <translation>아직 공유할 수 있는 클립이 없습니다.</translation>
    </message>
    <message>
        <source>No shareable clip with that id.</source>
        <translation>해당 ID의 공유 가능한 클립이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>“%1”에 대한 클립 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>클립 %Ln개 나열됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Opened 1 clip</source>
        <translation>클립 1개를 열었습니다</translation>
    </message>
    <message>
        <source>Opened the latest clip</source>
        <translation>최신 클립을 열었습니다</translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>개요 (클립 %Ln개)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipPanel</name>
    <message>
        <source>Clipboard History</source>
        <translation>클립보드 기록</translation>
    </message>
</context>
<context>
    <name>ClipPreview</name>
    <message>
        <source>Sensitive: unlock to view</source>
        <translation>민감함: 잠금을 해제하여 보기</translation>
    </message>
    <message>
        <source>Sensitive: hidden</source>
        <translation>민감함: 숨겨짐</translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message>
        <source>Sensitive: hidden</source>
        <translation>민감함: 숨겨짐</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>ClipSection</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>클립 %Ln개를 삭제할 수 없습니다. 아직 기록에 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardMonitor</name>
    <message>
        <source>Not saved: files over %1</source>
        <translation>저장 안 됨: %1 초과 파일</translation>
    </message>
</context>
<context>
    <name>ConditionEditor</name>
    <message>
        <source>e.g. ^https?://</source>
        <translation>예: ^https?://</translation>
    </message>
    <message>
        <source>e.g. github.com</source>
        <translation>예: github.com</translation>
    </message>
    <message>
        <source>e.g. invoice</source>
        <translation>예: 청구서</translation>
    </message>
    <message>
        <source>e.g. Swift</source>
        <translation>예: Swift</translation>
    </message>
    <message>
        <source>app name</source>
        <translation>앱 이름</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>연산자</translation>
    </message>
    <message>
        <source>Match upper and lower case exactly</source>
        <translation>대소문자를 정확히 구분</translation>
    </message>
    <message>
        <source>number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>png, jpg, pdf</source>
        <translation>png, jpg, pdf</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>This is not a valid pattern.</source>
        <translation>올바른 패턴이 아닙니다.</translation>
    </message>
    <message>
        <source>Only links have a domain, so this never matches other clips.</source>
        <translation>도메인은 링크에만 있으므로 다른 클립과는 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Pictures are read a moment after they are copied, so this part runs then (actions that need the clip saved first).</source>
        <translation>그림은 복사되고 잠시 후에 읽히므로, 이 부분은 그때 실행됩니다(클립이 먼저 저장되어야 하는 동작).</translation>
    </message>
    <message>
        <source>Choose types…</source>
        <translation>유형 선택…</translation>
    </message>
    <message>
        <source>Choose apps…</source>
        <translation>앱 선택…</translation>
    </message>
    <message>
        <source>Apps appear here once you have copied something from them</source>
        <translation>앱에서 무언가를 복사하면 여기에 해당 앱이 표시됩니다</translation>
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
        </translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Allow “%1” to read your clipboard history?</source>
        <translation>“%1”이(가) 클립보드 기록을 읽도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Snipvale could not check which app started this connection.</source>
        <translation>Snipvale이 이 연결을 시작한 앱을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Started by: %1</source>
        <translation>시작한 앱: %1</translation>
    </message>
    <message>
        <source>It can read clip text, type, source app and time, read-only. Sensitive clips (passwords, keys, cards) are never shared, and images and files are not sent. You can remove access later in Settings &gt; AI Access.</source>
        <translation>클립의 텍스트, 유형, 원본 앱, 시간을 읽기 전용으로 읽을 수 있습니다. 민감한 클립(비밀번호, 키, 카드)은 절대 공유되지 않으며, 이미지와 파일도 전송되지 않습니다. 나중에 설정 &gt; AI 접근에서 접근 권한을 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>허용 안 함</translation>
    </message>
</context>
<context>
    <name>DBusIntentService</name>
    <message>
        <source>Too many arguments.</source>
        <translation>인자가 너무 많습니다.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1”은(는) 텍스트여야 합니다.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1”은(는) 정수여야 합니다.</translation>
    </message>
</context>
<context>
    <name>DateRangeButton</name>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Show clips from a specific day or period</source>
        <translation>특정 날짜나 기간의 클립 보기</translation>
    </message>
    <message>
        <source>Show clips from</source>
        <translation>다음 기간의 클립 보기</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Pick the same day twice to see just that day.</source>
        <translation>같은 날을 두 번 선택하면 그날만 봅니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>DateRangeChip</name>
    <message>
        <source>Clear date filter</source>
        <translation>날짜 필터 지우기</translation>
    </message>
    <message>
        <source>Showing clips from %1</source>
        <translation>%1의 클립 표시 중</translation>
    </message>
    <message>
        <source>Showing clips from %1 – %2</source>
        <translation>%1 – %2의 클립 표시 중</translation>
    </message>
</context>
<context>
    <name>DefaultNames</name>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>새 스니펫</translation>
    </message>
    <message>
        <source>My Transform</source>
        <translation>내 변환</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Share Sheet</source>
        <translation>공유 시트</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축어</translation>
    </message>
    <message>
        <source>Universal Clipboard</source>
        <translation>유니버설 클립보드</translation>
    </message>
    <message>
        <source>Clean tracking from links</source>
        <translation>링크에서 추적 정보 제거</translation>
    </message>
    <message>
        <source>Delete screenshots after a day</source>
        <translation>하루 후 스크린샷 삭제</translation>
    </message>
    <message>
        <source>Delete secrets after 5 minutes</source>
        <translation>5분 후 비밀 정보 삭제</translation>
    </message>
    <message>
        <source>Don&apos;t save copies from an app</source>
        <translation>특정 앱에서 복사한 내용 저장 안 함</translation>
    </message>
    <message>
        <source>Don&apos;t save very long text</source>
        <translation>너무 긴 텍스트 저장 안 함</translation>
    </message>
    <message>
        <source>Collect code in a board</source>
        <translation>코드를 보드에 모으기</translation>
    </message>
    <message>
        <source>Links from a site go to a board</source>
        <translation>특정 사이트의 링크를 보드로</translation>
    </message>
    <message>
        <source>Send links to a webhook</source>
        <translation>링크를 웹훅으로 보내기</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 사본</translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>Snipvale couldn&apos;t read its settings file %1 (%2). It was left untouched; changes made now are kept until Snipvale quits.</source>
        <translation>Snipvale이 설정 파일 %1을(를) 읽을 수 없습니다(%2). 파일은 그대로 두었습니다. 지금 변경한 내용은 Snipvale을 끝낼 때까지 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>DeleteAfterEditor</name>
    <message>
        <source>Delete after</source>
        <translation>다음 시간 후 삭제</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>다른 장치에서도 제거됩니다.</translation>
    </message>
</context>
<context>
    <name>DeleteSafetySettingsSection</name>
    <message>
        <source>Deleting</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Ask before deleting one clip</source>
        <translation>클립 하나를 삭제하기 전에 묻기</translation>
    </message>
    <message>
        <source>Ask before deleting several clips</source>
        <translation>여러 클립을 삭제하기 전에 묻기</translation>
    </message>
    <message>
        <source>Switch a question off and Snipvale deletes straight away, with no way back. Deleting also removes the clip from your other devices. “Several” covers a selection, Delete All on a group, and Clear History. This is per device.</source>
        <translation>확인을 끄면 Snipvale이 바로 삭제하며 되돌릴 수 없습니다. 삭제하면 다른 장치에서도 클립이 제거됩니다. “여러”에는 선택 항목, 그룹의 모두 삭제, 기록 지우기가 포함됩니다. 이 설정은 장치마다 따로 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>ExcludedAppsSection</name>
    <message>
        <source>Choose an App</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Never record copies from these apps</source>
        <translation>이 앱에서 복사한 내용은 기록하지 않기</translation>
    </message>
    <message>
        <source>Choose from disk…</source>
        <translation>디스크에서 선택…</translation>
    </message>
    <message>
        <source>Add a running app…</source>
        <translation>실행 중인 앱 추가…</translation>
    </message>
    <message>
        <source>Password managers are listed by default. Clipboard contents they mark as concealed are skipped anyway.</source>
        <translation>비밀번호 관리자는 기본으로 목록에 있습니다. 비밀번호 관리자가 숨김으로 표시한 클립보드 내용은 어떤 경우에도 건너뜁니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
</context>
<context>
    <name>FakeSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing이 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>Syncthing already keeps a folder &quot;%1&quot; at %2.</source>
        <translation>Syncthing이 이미 %2에 &quot;%1&quot; 폴더를 관리하고 있습니다.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Syncthing 장치 ID가 아닙니다.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>먼저 동기화 폴더를 설정하십시오.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID.</source>
        <translation>이 컴퓨터 자신의 ID입니다.</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Snipvale.</source>
        <translation>이 Snipvale에는 업데이트가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not a secure (https) address.</source>
        <translation>업데이트 피드 주소가 보안(https) 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The update feed moved to an address that is not secure.</source>
        <translation>업데이트 피드가 보안되지 않은 주소로 이동했습니다.</translation>
    </message>
    <message>
        <source>The update feed is larger than 1 MiB.</source>
        <translation>업데이트 피드가 1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The update server answered with status %1.</source>
        <translation>업데이트 서버가 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %1</source>
        <translation>업데이트 피드를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update feed could not be read: %1</source>
        <translation>업데이트 피드를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update feed offers a download page that is not a secure (https) address.</source>
        <translation>업데이트 피드의 다운로드 페이지가 보안(https) 주소가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>FeedbackCenter</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>붙여넣음</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1에서</translation>
    </message>
    <message>
        <source>Sensitive clip (hidden)</source>
        <translation>민감한 클립(숨겨짐)</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Image %1×%2</source>
        <translation>이미지 %1×%2</translation>
    </message>
    <message>
        <source>Notifications are on. You will see a banner like this when something is copied or pasted.</source>
        <translation>알림이 켜졌습니다. 무언가를 복사하거나 붙여넣으면 이런 배너가 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 외 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsSection</name>
    <message>
        <source>Notifications &amp; sounds</source>
        <translation>알림 및 소리</translation>
    </message>
    <message>
        <source>Show a notification when something is copied</source>
        <translation>무언가를 복사하면 알림 표시</translation>
    </message>
    <message>
        <source>Show a notification when a clip is pasted</source>
        <translation>클립을 붙여넣으면 알림 표시</translation>
    </message>
    <message>
        <source>Notifications are off for Snipvale in your desktop&apos;s settings</source>
        <translation>데스크톱 설정에서 Snipvale 알림이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>설정 열기…</translation>
    </message>
    <message>
        <source>Send a Test Notification</source>
        <translation>테스트 알림 보내기</translation>
    </message>
    <message>
        <source>Play a sound when something is copied</source>
        <translation>무언가를 복사하면 소리 재생</translation>
    </message>
    <message>
        <source>Copy sound</source>
        <translation>복사 소리</translation>
    </message>
    <message>
        <source>Play a sound when a clip is pasted</source>
        <translation>클립을 붙여넣으면 소리 재생</translation>
    </message>
    <message>
        <source>Paste sound</source>
        <translation>붙여넣기 소리</translation>
    </message>
    <message>
        <source>Banners show a short preview of the clip. Sensitive clips are never shown, and a locked Snipvale only says it is locked. Sounds come from your desktop&apos;s sound theme. This is per computer.</source>
        <translation>배너에는 클립의 짧은 미리 보기가 표시됩니다. 민감한 클립은 절대 표시되지 않으며, Snipvale이 잠겨 있으면 잠겨 있다는 것만 알립니다. 소리는 데스크톱의 소리 테마를 사용합니다. 이 설정은 컴퓨터마다 따로 적용됩니다.</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>이 소리 재생</translation>
    </message>
</context>
<context>
    <name>FileClipPreview</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>외 %1개</translation>
    </message>
</context>
<context>
    <name>FontSettingsSection</name>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>둥근 글꼴</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>세리프</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>고정폭</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>System Arabic</source>
        <translation>시스템 아랍어</translation>
    </message>
    <message>
        <source>Arabic and Urdu text</source>
        <translation>아랍어 및 우르두어 텍스트</translation>
    </message>
    <message>
        <source>Hindi text</source>
        <translation>힌디어 텍스트</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Copy once, paste anywhere.</source>
        <translation>한 번 복사하고, 어디서나 붙여넣으십시오.</translation>
    </message>
    <message>
        <source>Small print looks like this.</source>
        <translation>작은 글씨는 이렇게 보입니다.</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>글꼴 미리 보기</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>The Arabic and Hindi choices only change those scripts, so English keeps the main font. Automatic shows Urdu in a clear Naskh style instead of the ornate Nastaliq. These choices are per device.</source>
        <translation>아랍어와 힌디어 선택은 해당 문자에만 적용되므로 영어는 기본 글꼴을 유지합니다. 자동을 선택하면 우르두어를 화려한 나스탈리크체 대신 읽기 쉬운 나스흐체로 표시합니다. 이 선택은 장치마다 따로 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>클립보드 기록 보기</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>라이브러리 열기</translation>
    </message>
    <message>
        <source>More shortcuts…</source>
        <translation>다른 단축키…</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the keys you want. Esc cancels, Backspace clears it, Return resets it.</source>
        <translation>단축키를 클릭한 다음 원하는 키를 누르십시오. Esc는 취소, Backspace는 지우기, Return은 기본값으로 재설정입니다.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Open Snipvale at login</source>
        <translation>로그인할 때 Snipvale 열기</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>시스템 트레이에 아이콘 표시</translation>
    </message>
    <message>
        <source>The tray icon is off. Snipvale runs from your keyboard shortcuts.</source>
        <translation>트레이 아이콘이 꺼져 있습니다. Snipvale은 키보드 단축키로 사용합니다.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t change starting at login.</source>
        <translation>Snipvale이 로그인 시 시작 설정을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Clipboard monitoring</source>
        <translation>클립보드 감시</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>Last capture</source>
        <translation>마지막 캡처</translation>
    </message>
    <message>
        <source>Self-recoveries</source>
        <translation>자동 복구</translation>
    </message>
    <message>
        <source>Last restart</source>
        <translation>마지막 재시작</translation>
    </message>
    <message>
        <source>A watchdog re-arms the monitor if it ever stalls. Sleeping and waking are not counted: on wake Snipvale reads the clipboard once and carries on. Only a real stall counts as a recovery.</source>
        <translation>감시가 멈추면 감시견(watchdog)이 감시를 다시 시작합니다. 절전과 깨어남은 세지 않습니다. 깨어날 때 Snipvale은 클립보드를 한 번 읽고 계속 동작합니다. 실제로 멈춘 경우만 복구로 셉니다.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Active, watching every copy</source>
        <translation>활성, 모든 복사를 감시 중</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>아직 없음</translation>
    </message>
</context>
<context>
    <name>GroupBy</name>
    <message>
        <source>Newest First</source>
        <extracomment>Arrange option: one list, no sections</extracomment>
        <translation>최신순</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>날짜별</translation>
    </message>
    <message>
        <source>By App</source>
        <translation>앱별</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>유형별</translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>기록 지우기…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>클립 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Keep up to</source>
        <translation>최대 보관 수</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Delete after</source>
        <translation>다음 기간 후 삭제</translation>
    </message>
    <message>
        <source>Move a clip to the top when I use it</source>
        <translation>사용한 클립을 맨 위로 이동</translation>
    </message>
    <message>
        <source>Save images</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Save copied files</source>
        <translation>복사한 파일 저장</translation>
    </message>
    <message>
        <source>Read text inside images (OCR)</source>
        <translation>이미지 안의 텍스트 읽기(OCR)</translation>
    </message>
    <message>
        <source>Fetch titles, icons &amp; previews for links</source>
        <translation>링크의 제목, 아이콘, 미리 보기 가져오기</translation>
    </message>
    <message>
        <source>Clear all history?</source>
        <translation>모든 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>This also removes the clips from your other devices.</source>
        <translation>다른 장치에서도 클립이 제거됩니다.</translation>
    </message>
    <message>
        <source>Clear (keep pinned)</source>
        <translation>지우기(고정 항목 유지)</translation>
    </message>
    <message>
        <source>Clear everything</source>
        <translation>모두 지우기</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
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
        <translation>Ctrl 또는 Alt(또는 Shift+Super)를 추가하십시오</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>단축키를 누르십시오…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정 안 됨</translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>이미지의 QR 코드 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>QR code copied</source>
        <translation>QR 코드 복사됨</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Text found in image</source>
        <translation>이미지에서 찾은 텍스트</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Image text copied</source>
        <translation>이미지 텍스트 복사됨</translation>
    </message>
</context>
<context>
    <name>IntentGate</name>
    <message>
        <source>Snipvale is locked. Unlock it first.</source>
        <translation>Snipvale이 잠겨 있습니다. 먼저 잠금을 해제하십시오.</translation>
    </message>
</context>
<context>
    <name>IntentService</name>
    <message>
        <source>A value for “%1” is missing.</source>
        <translation>“%1” 값이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” must be text.</source>
        <translation>“%1”은(는) 텍스트여야 합니다.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number.</source>
        <translation>“%1”은(는) 정수여야 합니다.</translation>
    </message>
    <message>
        <source>“%1” must be between %2 and %3.</source>
        <translation>“%1”은(는) %2에서 %3 사이여야 합니다.</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Not Pinned</source>
        <translation>고정 안 됨</translation>
    </message>
    <message>
        <source>Create a board in the sidebar first</source>
        <translation>먼저 사이드바에서 보드를 만드십시오</translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>이 클립을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>JavaScriptEvaluation</name>
    <message>
        <source>Script error</source>
        <translation>스크립트 오류</translation>
    </message>
    <message>
        <source>Your script returned nothing. End it with `return …`.</source>
        <translation>스크립트가 아무것도 반환하지 않았습니다. 마지막에 `return …`을 넣으십시오.</translation>
    </message>
    <message>
        <source>JavaScript engine unavailable</source>
        <translation>JavaScript 엔진을 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsSection</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>변경 사항을 적용하려면 Snipvale을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Snipvale follows your computer&apos;s language unless you choose one here.</source>
        <translation>여기서 언어를 선택하지 않으면 Snipvale은 컴퓨터의 언어를 따릅니다.</translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>이전 기록에서 클립 %Ln개를 가져왔습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>검색이 %Ln초 넘게 걸려 중지되었습니다. 일치하는 클립이 더 있을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search, or try kind:link or app:browser</source>
        <translation>검색하거나 kind:link 또는 app:browser를 입력해 보십시오</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>아직 아무것도 없습니다</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No Clip Selected</source>
        <translation>선택한 클립 없음</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — 클립 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1”에 대한 결과 없음</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>맞춤법을 확인하거나 다른 검색어를 입력해 보십시오.</translation>
    </message>
    <message>
        <source>Copy something and it shows up here, on every device.</source>
        <translation>무언가를 복사하면 모든 장치에서 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>No clips match this view.</source>
        <translation>이 보기와 일치하는 클립이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>클립 %Ln개 삭제 중…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this clip?</source>
        <translation>이 클립을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>다른 장치에서도 제거됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clip deleted</source>
        <translation>클립 삭제됨</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>클립 %Ln개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <translation>복사할 항목 없음</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>클립 %Ln개를 하나로 복사했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>클립 %Ln개를 병합했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>클립 %Ln개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>This also removes them from your other devices and can&apos;t be undone.</source>
        <translation>다른 장치에서도 제거되며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>카드 크기</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>페이지 나누기</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>페이지당 클립 수</translation>
    </message>
    <message>
        <source>Delete All in “%1”…</source>
        <translation>“%1”의 모든 항목 삭제…</translation>
    </message>
    <message>
        <source>Copy All Combined</source>
        <translation>모두 합쳐서 복사</translation>
    </message>
    <message>
        <source>Merge into One Clip</source>
        <translation>하나의 클립으로 병합</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>Blank line</source>
        <translation>빈 줄</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Paste One by One (Clip Queue)</source>
        <translation>하나씩 붙여넣기(클립 대기열)</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 해제</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln개 선택됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>%Ln개 삭제</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>모두 선택(%Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Space</source>
        <comment>separator</comment>
        <translation>공백</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>separator</comment>
        <translation>탭</translation>
    </message>
</context>
<context>
    <name>LibraryFilter</name>
    <message>
        <source>All Clips</source>
        <translation>모든 클립</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>민감함</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>All Clips</source>
        <translation>모든 클립</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>새 보드</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>민감함</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)…</source>
        <translation>기록 지우기(고정 항목 유지)…</translation>
    </message>
    <message>
        <source>Delete Everything Including Pinned…</source>
        <translation>고정 항목을 포함해 모두 삭제…</translation>
    </message>
    <message>
        <source>Delete Today’s Clips…</source>
        <translation>오늘의 클립 삭제…</translation>
    </message>
    <message>
        <source>Unpin All</source>
        <translation>모두 고정 해제</translation>
    </message>
    <message>
        <source>Delete All Pinned Clips…</source>
        <translation>고정된 클립 모두 삭제…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Delete All Clips in This Board…</source>
        <translation>이 보드의 클립 모두 삭제…</translation>
    </message>
    <message>
        <source>Delete Board…</source>
        <translation>보드 삭제…</translation>
    </message>
    <message>
        <source>Delete Board</source>
        <translation>보드 삭제</translation>
    </message>
    <message>
        <source>Delete All %1…</source>
        <translation>%1 모두 삭제…</translation>
    </message>
    <message>
        <source>Delete All Screenshots…</source>
        <translation>스크린샷 모두 삭제…</translation>
    </message>
    <message>
        <source>Never Save Clips from %1</source>
        <translation>%1의 클립 저장 안 함</translation>
    </message>
    <message>
        <source>Delete All Clips from %1…</source>
        <translation>%1의 클립 모두 삭제…</translation>
    </message>
    <message>
        <source>Delete All Sensitive Clips…</source>
        <translation>민감한 클립 모두 삭제…</translation>
    </message>
</context>
<context>
    <name>LibraryViewSettingsSection</name>
    <message>
        <source>Library view</source>
        <translation>라이브러리 보기</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>All Clips</source>
        <translation>모든 클립</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Arrange by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>카드 크기</translation>
    </message>
    <message>
        <source>Card style</source>
        <translation>카드 스타일</translation>
    </message>
    <message>
        <source>Clips per page</source>
        <translation>페이지당 클립 수</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>페이지 나누기</translation>
    </message>
    <message>
        <source>Only one page of clips is ever loaded, so even a huge history stays instant. Search scans your whole history in the background. These choices are per device.</source>
        <translation>한 번에 한 페이지의 클립만 불러오므로, 기록이 아주 많아도 바로 표시됩니다. 검색은 백그라운드에서 전체 기록을 살펴봅니다. 이 선택은 장치마다 따로 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>LoadMoreFooter</name>
    <message>
        <source>Load more</source>
        <translation>더 불러오기</translation>
    </message>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%2개 중 %1개 표시</translation>
    </message>
</context>
<context>
    <name>LockCard</name>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Snipvale is locked</source>
        <translation>Snipvale이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Clipboard history is locked</source>
        <translation>클립보드 기록이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Use %1 to continue.</source>
        <translation>계속하려면 %1을(를) 사용하십시오.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>LockGrace</name>
    <message>
        <source>Every time (when closed or in the background)</source>
        <translation>매번(닫았거나 백그라운드에 있을 때)</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1분 후</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5분 후</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>15분 후</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>After 4 hours</source>
        <translation>4시간 후</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1일 후</translation>
    </message>
</context>
<context>
    <name>LockManager</name>
    <message>
        <source>your password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Unlock Snipvale</source>
        <translation>Snipvale 잠금 해제</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>클립보드 기록 잠금 해제</translation>
    </message>
    <message>
        <source>Show this sensitive clip</source>
        <translation>이 민감한 클립 보기</translation>
    </message>
    <message>
        <source>Change Snipvale&apos;s lock settings</source>
        <translation>Snipvale 잠금 설정 변경</translation>
    </message>
    <message>
        <source>Set a password or passcode on this device to use the lock.</source>
        <translation>잠금을 사용하려면 이 장치에 비밀번호나 암호를 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>LockSettingsSection</name>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Lock Snipvale</source>
        <translation>Snipvale 잠그기</translation>
    </message>
    <message>
        <source>Lock clipboard history</source>
        <translation>클립보드 기록 잠그기</translation>
    </message>
    <message>
        <source>Ask again for sensitive clips</source>
        <translation>민감한 클립은 다시 묻기</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>지금 잠그기</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>다시 묻기</translation>
    </message>
    <message>
        <source>Uses %1. “Lock Snipvale” covers everything; “Lock clipboard history” covers the library and history panel; “Ask again for sensitive clips” adds a separate check every time a secret is shown, copied or pasted, even while Snipvale is unlocked. After you unlock, Snipvale stays open for the time you choose. While history is locked it is also kept out of desktop search, the tray menu and the keyboard. This is per device.</source>
        <translation>%1을(를) 사용합니다. “Snipvale 잠그기”는 모든 것을, “클립보드 기록 잠그기”는 라이브러리와 기록 패널을 잠급니다. “민감한 클립은 다시 묻기”는 Snipvale의 잠금이 해제된 동안에도 비밀 정보를 표시, 복사, 붙여넣을 때마다 별도로 확인합니다. 잠금을 해제하면 선택한 시간 동안 Snipvale이 열린 상태로 유지됩니다. 기록이 잠겨 있는 동안에는 데스크톱 검색, 트레이 메뉴, 키보드에서도 제외됩니다. 이 설정은 장치마다 따로 적용됩니다.</translation>
    </message>
    <message>
        <source>your password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message>
        <source>Everything in my history</source>
        <translation>내 기록 전체</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>지난 24시간</translation>
    </message>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>지난 %Ln일</numerusform>
        </translation>
    </message>
    <message>
        <source>Snipvale was updated while running. AI access accepts connections from the updated app; restart Snipvale to finish the update.</source>
        <translation>실행 중에 Snipvale이 업데이트되었습니다. AI 접근은 업데이트된 앱의 연결을 받습니다. 업데이트를 마치려면 Snipvale을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>MCPSocketServer</name>
    <message>
        <source>Could not create the folder “%1” (%2).</source>
        <translation>“%1” 폴더를 만들 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The folder “%1” is not Snipvale&apos;s own, so AI access does not use it.</source>
        <translation>“%1” 폴더는 Snipvale 전용이 아니므로 AI 접근에 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Could not create the AI access socket.</source>
        <translation>AI 접근 소켓을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the AI access socket (%1).</source>
        <translation>AI 접근 소켓을 열 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Could not listen on the AI access socket.</source>
        <translation>AI 접근 소켓에서 대기할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MemorySettingsSection</name>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Previews</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Save previews of image files and screenshots</source>
        <translation>이미지 파일과 스크린샷의 미리 보기 저장</translation>
    </message>
    <message>
        <source>Remove saved previews…</source>
        <translation>저장된 미리 보기 제거…</translation>
    </message>
    <message>
        <source>Snipvale is using</source>
        <translation>Snipvale 사용량</translation>
    </message>
    <message>
        <source>Highest since it opened</source>
        <translation>시작 이후 최대</translation>
    </message>
    <message>
        <source>Preview memory limit</source>
        <translation>미리 보기 메모리 한도</translation>
    </message>
    <message>
        <source>The limit caps the RAM that clip pictures and previews may use on this device (half for clip thumbnails, half for file pictures). When it is reached, the oldest pictures are dropped and loaded again when needed. “No limit” lets the system decide. This is per device.</source>
        <translation>이 한도는 이 장치에서 클립 그림과 미리 보기가 쓸 수 있는 RAM을 제한합니다(절반은 클립 미리 보기 이미지, 절반은 파일 그림용). 한도에 도달하면 가장 오래된 그림부터 버리고 필요할 때 다시 불러옵니다. “제한 없음”은 시스템이 결정합니다. 이 설정은 장치마다 따로 적용됩니다.</translation>
    </message>
    <message>
        <source>A copied file only stores its location, so other computers can&apos;t open it. A small preview (about 100 KB) is saved with image files so your other computers can still show the picture. Previews sync through the Syncthing folder and use a little space on each computer.</source>
        <translation>복사한 파일은 위치만 저장되므로 다른 컴퓨터에서는 열 수 없습니다. 이미지 파일에는 작은 미리 보기(약 100 KB)가 함께 저장되어 다른 컴퓨터에서도 그림을 표시할 수 있습니다. 미리 보기는 Syncthing 폴더를 통해 동기화되며 각 컴퓨터에서 약간의 공간을 사용합니다.</translation>
    </message>
    <message>
        <source>Capture limits</source>
        <translation>캡처 한도</translation>
    </message>
    <message>
        <source>Skip files larger than</source>
        <translation>다음보다 큰 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Skip images larger than</source>
        <translation>다음보다 큰 이미지 건너뛰기</translation>
    </message>
    <message>
        <source>Copying files in the file manager only records their location, so a big file costs no space, but anything over the limit is skipped and not added to history (all files of one copy count together; folders are added up). Images are stored in full and synced, so a lower image limit keeps your history and the sync folder smaller. Choose “No limit” to keep everything. Skipped copies still paste normally.</source>
        <translation>파일 관리자에서 파일을 복사하면 위치만 기록되므로 큰 파일도 공간을 차지하지 않지만, 한도를 넘는 것은 건너뛰고 기록에 추가하지 않습니다(한 번 복사한 파일은 모두 합쳐서 세고, 폴더는 합산합니다). 이미지는 전체가 저장되고 동기화되므로, 이미지 한도를 낮추면 기록과 동기화 폴더가 작게 유지됩니다. 모두 보관하려면 “제한 없음”을 선택하십시오. 건너뛴 복사도 평소처럼 붙여넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Clips in history</source>
        <translation>기록의 클립</translation>
    </message>
    <message>
        <source>Space used by clips</source>
        <translation>클립이 사용하는 공간</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>File previews saved</source>
        <translation>저장된 파일 미리 보기</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Clips, images and previews are kept in Snipvale&apos;s database on this device and, with sync on, in the Syncthing folder on each of your computers.</source>
        <translation>클립, 이미지, 미리 보기는 이 장치의 Snipvale 데이터베이스에 보관되며, 동기화가 켜져 있으면 각 컴퓨터의 Syncthing 폴더에도 보관됩니다.</translation>
    </message>
    <message>
        <source>Preview memory freed</source>
        <translation>미리 보기 메모리를 비웠습니다</translation>
    </message>
    <message>
        <source>Free Preview Memory Now</source>
        <translation>지금 미리 보기 메모리 비우기</translation>
    </message>
    <message>
        <source>Remove the saved previews of image files?</source>
        <translation>이미지 파일의 저장된 미리 보기를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The clips stay. Your other computers will show only the file name until previews are saved again.</source>
        <translation>클립은 유지됩니다. 미리 보기가 다시 저장될 때까지 다른 컴퓨터에는 파일 이름만 표시됩니다.</translation>
    </message>
    <message>
        <source>Remove Previews</source>
        <translation>미리 보기 제거</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>Sync is switched off on this device.</source>
        <translation>이 장치에서는 동기화가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the store file %1: %2</source>
        <translation>저장소 파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The store file %1 can&apos;t be read and written.</source>
        <translation>저장소 파일 %1을(를) 읽고 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no private folder for a temporary store.</source>
        <translation>임시 저장소를 위한 비공개 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create a temporary store in %1: %2</source>
        <translation>%1에 임시 저장소를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged: %2</source>
        <translation>저장소 %1이(가) 손상되었습니다: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the store %1: %2</source>
        <translation>저장소 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The store %1 is damaged or is not a Snipvale store: %2</source>
        <translation>저장소 %1이(가) 손상되었거나 Snipvale 저장소가 아닙니다: %2</translation>
    </message>
    <message>
        <source>The store %1 was written by a newer version of Snipvale.</source>
        <translation>저장소 %1은(는) 더 새로운 버전의 Snipvale에서 작성되었습니다.</translation>
    </message>
    <message>
        <source>The file %1 is not a Snipvale store.</source>
        <translation>%1 파일은 Snipvale 저장소가 아닙니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t prepare the store %1: %2</source>
        <translation>저장소 %1을(를) 준비할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Everything you copy, instantly searchable, on every device.</source>
        <translation>복사한 모든 것을 모든 장치에서 바로 검색할 수 있습니다.</translation>
    </message>
    <message>
        <source>No shortcut set</source>
        <translation>설정된 단축키 없음</translation>
    </message>
    <message>
        <source>Change shortcut…</source>
        <translation>단축키 변경…</translation>
    </message>
    <message>
        <source>Open your history from any app</source>
        <translation>어느 앱에서나 기록 열기</translation>
    </message>
    <message>
        <source>Press this shortcut anywhere and your clipboard history slides in. Pick a clip, press Enter, and it is pasted for you.</source>
        <translation>어디서든 이 단축키를 누르면 클립보드 기록이 나타납니다. 클립을 고르고 Enter를 누르면 붙여넣어집니다.</translation>
    </message>
    <message>
        <source>Show icon in the system tray</source>
        <translation>시스템 트레이에 아이콘 표시</translation>
    </message>
    <message>
        <source>A vale in your panel&apos;s tray: click it for the Library, Settings and more.</source>
        <translation>패널의 트레이에 골짜기 아이콘이 표시됩니다. 클릭하면 라이브러리, 설정 등을 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Without an icon in the tray, Snipvale only opens from your keyboard shortcut. To bring up the Library, launch Snipvale again from your applications menu.</source>
        <translation>트레이에 아이콘이 없으면 Snipvale은 키보드 단축키로만 열립니다. 라이브러리를 열려면 프로그램 메뉴에서 Snipvale을 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>Where should Snipvale live?</source>
        <translation>Snipvale을 어디에 둘까요?</translation>
    </message>
    <message>
        <source>Snipvale runs quietly in the background. Choose how you want to find it. You can change this any time in Settings.</source>
        <translation>Snipvale은 백그라운드에서 조용히 실행됩니다. Snipvale을 찾을 방법을 선택하십시오. 설정에서 언제든지 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>자동 붙여넣기 허용…</translation>
    </message>
    <message>
        <source>In your desktop&apos;s settings, allow Snipvale to send keystrokes to other apps. This page updates by itself. You can also skip this and allow it later.</source>
        <translation>데스크톱 설정에서 Snipvale이 다른 앱에 키 입력을 보낼 수 있도록 허용하십시오. 이 페이지는 자동으로 업데이트됩니다. 이 단계를 건너뛰고 나중에 허용할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Let Snipvale paste for you</source>
        <translation>Snipvale이 대신 붙여넣게 하기</translation>
    </message>
    <message>
        <source>To press Ctrl+V for you after you pick a clip, your desktop needs your OK. Snipvale uses this permission for that one keystroke only.</source>
        <translation>클립을 고른 후 Snipvale이 Ctrl+V를 대신 누르려면 데스크톱의 허락이 필요합니다. Snipvale은 이 권한을 그 키 입력에만 사용합니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>your shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, %1 starts Clip Queue, and %2 opens Settings.</source>
        <translation>다른 편리한 단축키: Ctrl+1–Ctrl+9는 클립 붙여넣기, %1은(는) 클립 대기열 시작, %2은(는) 설정 열기입니다.</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>기본값: %1</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>자동 붙여넣기가 허용됨</translation>
    </message>
    <message>
        <source>Accessibility permission needed</source>
        <translation>접근성 권한 필요</translation>
    </message>
    <message>
        <source>Pick a clip and it lands in the app you were using.</source>
        <translation>클립을 고르면 사용하던 앱에 붙여넣어집니다.</translation>
    </message>
    <message>
        <source>Without it, picking a clip copies it and you press Ctrl+V yourself.</source>
        <translation>허용하지 않으면 클립을 고를 때 복사만 되고, Ctrl+V는 직접 눌러야 합니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start Using Snipvale</source>
        <translation>Snipvale 사용 시작</translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message>
        <source>First Page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1/%2페이지</translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>클립 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1페이지</translation>
    </message>
</context>
<context>
    <name>PagingMode</name>
    <message>
        <source>Keep scrolling (load more)</source>
        <translation>계속 스크롤(더 불러오기)</translation>
    </message>
    <message>
        <source>Numbered pages</source>
        <translation>번호 페이지</translation>
    </message>
</context>
<context>
    <name>PanelChipStrip</name>
    <message>
        <source>Earlier filters</source>
        <translation>이전 필터</translation>
    </message>
    <message>
        <source>More filters</source>
        <translation>필터 더 보기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>새 보드</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>PanelControls</name>
    <message>
        <source>Open Library</source>
        <translation>라이브러리 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Clipboard monitoring is paused</source>
        <translation>클립보드 감시가 일시 중지됨</translation>
    </message>
    <message>
        <source>Clipboard monitoring is active</source>
        <translation>클립보드 감시가 활성화됨</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>클립 정렬</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>감시 재개</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>감시 일시 중지</translation>
    </message>
    <message>
        <source>Turn Clip Queue Off</source>
        <translation>클립 대기열 끄기</translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>클립 대기열 켜기</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>라이브러리 열기…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>키보드 단축키…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale 끝내기</translation>
    </message>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>대기열 %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelEdge</name>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>PanelEmptyState</name>
    <message>
        <source>No clips match “%1”</source>
        <translation>“%1”과(와) 일치하는 클립이 없습니다</translation>
    </message>
    <message>
        <source>Try kind:link, app:browser, is:pinned, &quot;exact phrase&quot; or /regex/</source>
        <translation>kind:link, app:browser, is:pinned, &quot;정확한 구문&quot; 또는 /정규식/을 입력해 보십시오</translation>
    </message>
    <message>
        <source>No clips in this view</source>
        <translation>이 보기에 클립이 없습니다</translation>
    </message>
    <message>
        <source>Press Tab to switch filters, or choose All.</source>
        <translation>Tab을 눌러 필터를 바꾸거나 모두를 선택하십시오.</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>아직 아무것도 없습니다</translation>
    </message>
    <message>
        <source>Copy something and it appears here instantly.</source>
        <translation>무언가를 복사하면 바로 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>PanelPreviewCard</name>
    <message>
        <source>Space or Esc to close</source>
        <translation>Space 또는 Esc로 닫기</translation>
    </message>
</context>
<context>
    <name>PanelRootView</name>
    <message>
        <source>Delete this clip?</source>
        <translation>이 클립을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This also removes it from your other devices.</source>
        <translation>다른 장치에서도 제거됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>PanelSearchField</name>
    <message>
        <source>Search clips</source>
        <translation>클립 검색</translation>
    </message>
    <message>
        <source>Search, e.g. kind:link app:browser</source>
        <translation>검색, 예: kind:link app:browser</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>Where the history panel appears</source>
        <translation>기록 패널이 나타나는 위치</translation>
    </message>
    <message>
        <source>Open on the screen where the mouse is</source>
        <translation>마우스가 있는 화면에서 열기</translation>
    </message>
    <message>
        <source>Close when I click elsewhere</source>
        <translation>다른 곳을 클릭하면 닫기</translation>
    </message>
    <message>
        <source>Arrange clips</source>
        <translation>클립 정렬</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste automatically after choosing a clip</source>
        <translation>클립을 고른 후 자동으로 붙여넣기</translation>
    </message>
    <message>
        <source>Paste as plain text by default (Shift flips it)</source>
        <translation>기본으로 일반 텍스트로 붙여넣기(Shift로 전환)</translation>
    </message>
    <message>
        <source>Window classes, separated by commas</source>
        <translation>창 클래스, 쉼표로 구분</translation>
    </message>
    <message>
        <source>Terminals paste with Ctrl+Shift+V, which Snipvale presses for the common ones. Name any other terminal here by its window class (WM_CLASS).</source>
        <translation>터미널은 Ctrl+Shift+V로 붙여넣으며, 흔히 쓰는 터미널에서는 Snipvale이 이 키를 누릅니다. 다른 터미널은 창 클래스(WM_CLASS)로 여기에 지정하십시오.</translation>
    </message>
    <message>
        <source>Other terminals</source>
        <translation>기타 터미널</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>허용…</translation>
    </message>
    <message>
        <source>Without the permission Snipvale still copies the clip. You just press Ctrl+V yourself.</source>
        <translation>권한이 없어도 Snipvale은 클립을 복사합니다. Ctrl+V만 직접 누르면 됩니다.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Auto-Paste is allowed</source>
        <translation>자동 붙여넣기가 허용됨</translation>
    </message>
    <message>
        <source>Auto-Paste needs Accessibility permission</source>
        <translation>자동 붙여넣기에는 접근성 권한이 필요합니다</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message>
        <source>Clip Queue on: copy items, then paste them in order</source>
        <translation>클립 대기열 켜짐: 항목을 복사한 다음 순서대로 붙여넣습니다</translation>
    </message>
    <message>
        <source>Clip Queue off</source>
        <translation>클립 대기열 꺼짐</translation>
    </message>
    <message>
        <source>the Paste Next shortcut</source>
        <translation>다음 붙여넣기 단축키</translation>
    </message>
    <message>
        <source>Clip Queue is empty</source>
        <translation>클립 대기열이 비어 있습니다</translation>
    </message>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>대기열에 %Ln개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>클립 대기열을 불러왔습니다(%Ln). %1을(를) 눌러 하나씩 붙여넣으십시오.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinboardEditor</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edit Board</source>
        <translation>보드 편집</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>새 보드</translation>
    </message>
    <message>
        <source>e.g. Email replies</source>
        <translation>예: 이메일 답장</translation>
    </message>
    <message>
        <source>Board name</source>
        <translation>보드 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>색상 %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsSection</name>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Ignore passwords from password managers</source>
        <translation>비밀번호 관리자의 비밀번호 무시</translation>
    </message>
    <message>
        <source>Detect secrets (keys, tokens, cards)</source>
        <translation>비밀 정보(키, 토큰, 카드) 감지</translation>
    </message>
    <message>
        <source>Hide sensitive clips until revealed</source>
        <translation>민감한 클립은 표시할 때까지 숨기기</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>1분 후</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>5분 후</translation>
    </message>
    <message>
        <source>After 1 hour</source>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>After 1 day</source>
        <translation>1일 후</translation>
    </message>
    <message>
        <source>Auto-delete sensitive clips</source>
        <translation>민감한 클립 자동 삭제</translation>
    </message>
    <message>
        <source>Remove tracking from copied links</source>
        <translation>복사한 링크에서 추적 정보 제거</translation>
    </message>
    <message>
        <source>Snipvale recognises private keys, API tokens, JWTs and credit-card numbers. Removing tracking strips utm_*, fbclid, gclid and similar parameters the moment you copy a link. Sensitive clips sync between your computers like other clips: encrypted in transit by Syncthing, and stored as private files, readable only by you, on each computer. You can switch sync off on the Sync &amp; Backup page.</source>
        <translation>Snipvale은 개인 키, API 토큰, JWT, 신용카드 번호를 인식합니다. 추적 정보 제거는 링크를 복사하는 순간 utm_*, fbclid, gclid 등의 매개변수를 없앱니다. 민감한 클립도 다른 클립처럼 컴퓨터 간에 동기화됩니다. 전송 중에는 Syncthing이 암호화하고, 각 컴퓨터에는 본인만 읽을 수 있는 비공개 파일로 저장됩니다. 동기화는 동기화 및 백업 페이지에서 끌 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>a feed may not declare a document type or entities.</source>
        <translation>피드는 문서 유형이나 엔티티를 선언할 수 없습니다.</translation>
    </message>
    <message>
        <source>it is not an RSS feed.</source>
        <translation>RSS 피드가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>QuickTransformsRow</name>
    <message>
        <source>QUICK TRANSFORMS</source>
        <translation>빠른 변환</translation>
    </message>
    <message>
        <source>More…</source>
        <translation>더 보기…</translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln일 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestSyncthing</name>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing이 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s answer couldn&apos;t be read.</source>
        <translation>Syncthing의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t accept the API key in its configuration.</source>
        <translation>Syncthing이 설정에 있는 API 키를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Syncthing answered with an error (%1): %2</source>
        <translation>Syncthing이 오류로 응답했습니다(%1): %2</translation>
    </message>
    <message>
        <source>Syncthing didn&apos;t answer in time.</source>
        <translation>Syncthing이 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s certificate isn&apos;t the one in its configuration folder, so Snipvale didn&apos;t send it its key.</source>
        <translation>Syncthing의 인증서가 설정 폴더에 있는 것과 달라서 Snipvale이 키를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t talk to Syncthing: %1</source>
        <translation>Snipvale이 Syncthing과 통신할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Syncthing is installed but has never run.</source>
        <translation>Syncthing이 설치되어 있지만 한 번도 실행된 적이 없습니다.</translation>
    </message>
    <message>
        <source>Syncthing already has a folder &quot;%1&quot;, at %2. Snipvale syncs through %3: remove or move that folder in Syncthing, then set up again.</source>
        <translation>Syncthing에 이미 %2에 &quot;%1&quot; 폴더가 있습니다. Snipvale은 %3을(를) 통해 동기화합니다. Syncthing에서 그 폴더를 제거하거나 옮긴 다음 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>The sync folder %1 couldn&apos;t be created.</source>
        <translation>동기화 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Syncthing device ID.</source>
        <translation>Syncthing 장치 ID가 아닙니다.</translation>
    </message>
    <message>
        <source>That is this computer&apos;s own ID. Enter the ID of the other computer.</source>
        <translation>이 컴퓨터 자신의 ID입니다. 다른 컴퓨터의 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Set up the sync folder first.</source>
        <translation>먼저 동기화 폴더를 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>RuleActionKind</name>
    <message>
        <source>Don&apos;t save this clip</source>
        <translation>이 클립 저장 안 함</translation>
    </message>
    <message>
        <source>Change the text (transform)</source>
        <translation>텍스트 변경(변환)</translation>
    </message>
    <message>
        <source>Add to a board</source>
        <translation>보드에 추가</translation>
    </message>
    <message>
        <source>Set the clip&apos;s type</source>
        <translation>클립 유형 설정</translation>
    </message>
    <message>
        <source>Mark as sensitive (hide it)</source>
        <translation>민감함으로 표시(숨기기)</translation>
    </message>
    <message>
        <source>Delete it after a while</source>
        <translation>잠시 후 삭제</translation>
    </message>
    <message>
        <source>Run a Shortcut with the clip</source>
        <translation>클립으로 단축어 실행</translation>
    </message>
    <message>
        <source>Call a webhook with the clip</source>
        <translation>클립으로 웹훅 호출</translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message>
        <source>Add at least one action.</source>
        <translation>동작을 하나 이상 추가하십시오.</translation>
    </message>
    <message>
        <source>Add to a board: enter the board&apos;s name.</source>
        <translation>보드에 추가: 보드 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Delete after: choose at least 1 minute.</source>
        <translation>다음 시간 후 삭제: 1분 이상을 선택하십시오.</translation>
    </message>
    <message>
        <source>Run a Shortcut: choose the Shortcut.</source>
        <translation>단축어 실행: 단축어를 선택하십시오.</translation>
    </message>
    <message>
        <source>The pattern “%1” is not a valid regular expression.</source>
        <translation>패턴 “%1”은(는) 올바른 정규식이 아닙니다.</translation>
    </message>
    <message>
        <source>Every clip</source>
        <translation>모든 클립</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 그리고 %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>don&apos;t save it</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>add to board “%1”</source>
        <translation>“%1” 보드에 추가</translation>
    </message>
    <message>
        <source>mark as sensitive</source>
        <translation>민감함으로 표시</translation>
    </message>
    <message>
        <source>run Shortcut “%1”</source>
        <translation>“%1” 단축어 실행</translation>
    </message>
    <message>
        <source>no actions yet</source>
        <translation>아직 동작 없음</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, 그다음 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln분</numerusform>
        </translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>웹훅: %1</translation>
    </message>
    <message>
        <source>%1: choose at least one.</source>
        <translation>%1: 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>%1 %2: enter a value.</source>
        <comment>field, comparison</comment>
        <translation>%1 %2: 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>%1: enter a number.</source>
        <translation>%1: 숫자를 입력하십시오.</translation>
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
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 “%3”</source>
        <comment>condition: field, comparison, typed value</comment>
        <translation>%1 %2 “%3”</translation>
    </message>
    <message>
        <source>change the text: %1</source>
        <translation>텍스트 변경: %1</translation>
    </message>
    <message>
        <source>set type to %1</source>
        <translation>유형을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>delete after %1</source>
        <translation>%1 후 삭제</translation>
    </message>
    <message>
        <source>call webhook %1</source>
        <translation>웹훅 호출: %1</translation>
    </message>
    <message>
        <source>If %1: %2</source>
        <translation>%1인 경우: %2</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>Edit Rule</source>
        <translation>규칙 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>If a copied clip matches</source>
        <translation>복사한 클립이 다음과 일치하면</translation>
    </message>
    <message>
        <source>Choose whether all or any of the conditions must match, and add groups to combine them, for example: type is link AND (source app is the browser OR domain is under github.com). With no conditions the rule applies to every clip.</source>
        <translation>조건을 모두 만족해야 하는지, 하나라도 만족하면 되는지 선택하고, 그룹을 추가해 조합하십시오. 예: 유형이 링크 그리고 (원본 앱이 브라우저 또는 도메인이 github.com 하위). 조건이 없으면 규칙은 모든 클립에 적용됩니다.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>실행할 동작</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Actions run in this order. “Don&apos;t save” and “Change the text” happen before the clip is saved; the others right after. Sensitive clips are never sent to a webhook or Shortcut.</source>
        <translation>동작은 이 순서대로 실행됩니다. “저장 안 함”과 “텍스트 변경”은 클립이 저장되기 전에, 나머지는 저장 직후에 실행됩니다. 민감한 클립은 절대 웹훅이나 단축어로 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>After this rule matches, skip the rules below it</source>
        <translation>이 규칙과 일치하면 아래 규칙은 건너뛰기</translation>
    </message>
    <message>
        <source>This rule is on</source>
        <translation>이 규칙이 켜져 있음</translation>
    </message>
    <message>
        <source>To fix</source>
        <translation>수정 필요</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>규칙 삭제</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>RuleField</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Text inside the image (OCR)</source>
        <translation>이미지 안의 텍스트(OCR)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>원본 앱</translation>
    </message>
    <message>
        <source>Link domain</source>
        <translation>링크 도메인</translation>
    </message>
    <message>
        <source>Text length (characters)</source>
        <translation>텍스트 길이(글자 수)</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>이미지 너비(픽셀)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>이미지 높이(픽셀)</translation>
    </message>
    <message>
        <source>Size (KB)</source>
        <translation>크기(KB)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File extension</source>
        <translation>파일 확장자</translation>
    </message>
    <message>
        <source>Number of files</source>
        <translation>파일 수</translation>
    </message>
    <message>
        <source>Code language</source>
        <translation>코드 언어</translation>
    </message>
    <message>
        <source>Looks like a secret</source>
        <translation>비밀 정보로 보임</translation>
    </message>
</context>
<context>
    <name>RuleGroupEditor</name>
    <message>
        <source>Match</source>
        <translation>일치 조건</translation>
    </message>
    <message>
        <source>All of these match (AND)</source>
        <translation>모두 일치(AND)</translation>
    </message>
    <message>
        <source>Any of these matches (OR)</source>
        <translation>하나라도 일치(OR)</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>그룹 제거</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>조건 추가</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
</context>
<context>
    <name>RuleLog</name>
    <message>
        <source>Timed delete</source>
        <translation>예약 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Deleted a clip as scheduled.</source>
        <translation>예약대로 클립을 삭제했습니다.</translation>
    </message>
</context>
<context>
    <name>RuleOp</name>
    <message>
        <source>contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>포함하지 않음</translation>
    </message>
    <message>
        <source>is</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>같지 않음</translation>
    </message>
    <message>
        <source>starts with</source>
        <translation>다음으로 시작</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>다음으로 끝남</translation>
    </message>
    <message>
        <source>matches pattern (regex)</source>
        <translation>패턴과 일치(정규식)</translation>
    </message>
    <message>
        <source>is any of</source>
        <translation>다음 중 하나</translation>
    </message>
    <message>
        <source>is none of</source>
        <translation>다음 중 어느 것도 아님</translation>
    </message>
    <message>
        <source>is or is under</source>
        <translation>같거나 하위</translation>
    </message>
    <message>
        <source>is not and not under</source>
        <translation>같지 않고 하위도 아님</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>다음보다 큼</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>다음보다 작음</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>다음 이상</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>다음 이하</translation>
    </message>
    <message>
        <source>is yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>is no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>비어 있지 않음</translation>
    </message>
</context>
<context>
    <name>RuleRunner</name>
    <message>
        <source>Not saved.</source>
        <translation>저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Skipped: only text can be changed.</source>
        <translation>건너뜀: 텍스트만 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Text changed.</source>
        <translation>텍스트가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Skipped: no board name.</source>
        <translation>건너뜀: 보드 이름이 없습니다.</translation>
    </message>
    <message>
        <source>Added to “%1”.</source>
        <translation>“%1”에 추가했습니다.</translation>
    </message>
    <message>
        <source>Skipped: unknown type.</source>
        <translation>건너뜀: 알 수 없는 유형입니다.</translation>
    </message>
    <message>
        <source>Skipped: only pictures and files can be screenshots.</source>
        <translation>건너뜀: 그림과 파일만 스크린샷이 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Marked as a screenshot.</source>
        <translation>스크린샷으로 표시했습니다.</translation>
    </message>
    <message>
        <source>Skipped: only text clips can change type.</source>
        <translation>건너뜀: 텍스트 클립만 유형을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Skipped: a text clip can&apos;t become a picture or a file.</source>
        <translation>건너뜀: 텍스트 클립은 그림이나 파일이 될 수 없습니다.</translation>
    </message>
    <message>
        <source>Type set to %1.</source>
        <translation>유형을 %1(으)로 설정했습니다.</translation>
    </message>
    <message>
        <source>Marked as sensitive.</source>
        <translation>민감함으로 표시했습니다.</translation>
    </message>
    <message>
        <source>Will be deleted in %1.</source>
        <translation>%1 후에 삭제됩니다.</translation>
    </message>
    <message>
        <source>Skipped: sensitive clips are never sent out.</source>
        <translation>건너뜀: 민감한 클립은 절대 외부로 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Deleted the clip (the text in the picture matched).</source>
        <translation>클립을 삭제했습니다(그림 속 텍스트가 일치했습니다).</translation>
    </message>
</context>
<context>
    <name>RuleTesterSection</name>
    <message>
        <source>Try it</source>
        <translation>시험해 보기</translation>
    </message>
    <message>
        <source>Paste or type a sample clip (text or a link)</source>
        <translation>예시 클립(텍스트 또는 링크)을 붙여넣거나 입력하십시오</translation>
    </message>
    <message>
        <source>Sample clip</source>
        <translation>예시 클립</translation>
    </message>
    <message>
        <source>Pretend it was copied from this app (optional)</source>
        <translation>이 앱에서 복사한 것으로 간주(선택 사항)</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>원본 앱</translation>
    </message>
    <message>
        <source>Nothing is changed or sent while you test.</source>
        <translation>테스트하는 동안에는 아무것도 변경되거나 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>This rule matches.</source>
        <translation>이 규칙과 일치합니다.</translation>
    </message>
    <message>
        <source>This rule does not match.</source>
        <translation>이 규칙과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Seen as: %1</source>
        <translation>인식 결과: %1</translation>
    </message>
    <message>
        <source>Seen as: %1, looks like a secret</source>
        <translation>인식 결과: %1, 비밀 정보로 보임</translation>
    </message>
</context>
<context>
    <name>RuleType</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>RulesManagerView</name>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>A rule says: if a copied clip matches these conditions, do these things. Rules run the instant something is copied, from the top down, before it reaches your history. For example: never save text that contains a password word, clean tracking from links, delete screenshots after a day, or send links to a webhook.</source>
        <translation>규칙은 “복사한 클립이 이 조건과 일치하면 이 동작을 한다”는 뜻입니다. 규칙은 무언가가 복사되는 즉시 위에서부터 차례로, 기록에 들어가기 전에 실행됩니다. 예: 비밀번호라는 단어가 들어간 텍스트는 저장하지 않기, 링크에서 추적 정보 제거, 하루 후 스크린샷 삭제, 링크를 웹훅으로 보내기.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>No rules yet. Start from an example or build your own.</source>
        <translation>아직 규칙이 없습니다. 예시에서 시작하거나 직접 만드십시오.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Blank rule</source>
        <translation>빈 규칙</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Rules are checked in this order. Use “Move Up” and “Move Down” in the menu of a rule, or drag it, to change it.</source>
        <translation>규칙은 이 순서대로 확인됩니다. 순서를 바꾸려면 규칙 메뉴의 “위로 이동”과 “아래로 이동”을 사용하거나 끌어서 옮기십시오.</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Nothing has run yet. What your rules do (and any problem) shows up here.</source>
        <translation>아직 실행된 것이 없습니다. 규칙이 한 일(과 문제)이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
            <numerusform>%Ln줄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>line count, character count</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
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
        <translation>클립보드 텍스트는 `input` 변수에 있습니다. 새 텍스트는 `return`으로 돌려주십시오. Snipvale이 실행되는 곳이면 어디서나 실행됩니다.</translation>
    </message>
    <message>
        <source>The clipboard text arrives as the first argument of `on run argv`. Return the new text.</source>
        <translation>클립보드 텍스트는 `on run argv`의 첫 번째 인자로 전달됩니다. 새 텍스트를 반환하십시오.</translation>
    </message>
    <message>
        <source>The clipboard text arrives on stdin. Print the new text to stdout. Runs only where its interpreter is installed.</source>
        <translation>클립보드 텍스트는 표준 입력(stdin)으로 전달됩니다. 새 텍스트를 표준 출력(stdout)으로 출력하십시오. 인터프리터가 설치된 곳에서만 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>The script was not run: there is no private temporary folder for it.</source>
        <translation>스크립트를 실행하지 않았습니다: 스크립트용 비공개 임시 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 couldn&apos;t be made (%2).</source>
        <translation>스크립트를 실행하지 않았습니다: 폴더 %1을(를) 만들 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The script was not run: its folder %1 is not a private folder of yours.</source>
        <translation>스크립트를 실행하지 않았습니다: 폴더 %1은(는) 본인의 비공개 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be started: %2.</source>
        <translation>%1을(를) 시작할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The script wrote too much output and was stopped.</source>
        <translation>스크립트의 출력이 너무 많아 중지했습니다.</translation>
    </message>
    <message>
        <source>The script used too much memory and was stopped.</source>
        <translation>스크립트가 메모리를 너무 많이 사용해 중지했습니다.</translation>
    </message>
    <message>
        <source>The script left a background process running, so its result could not be read.</source>
        <translation>스크립트가 백그라운드 프로세스를 남겨 두어 결과를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected language</source>
        <translation>예상하지 못한 언어</translation>
    </message>
    <message>
        <source>The script couldn&apos;t be written to %1 (%2).</source>
        <translation>스크립트를 %1에 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>Script exited with code %1</source>
        <translation>스크립트가 코드 %1(으)로 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>스크립트가 %Ln초 넘게 걸려 중지되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>That transform no longer exists</source>
        <translation>그 변환은 더 이상 없습니다</translation>
    </message>
    <message>
        <source>Not run. The transform was not approved on this computer.</source>
        <translation>실행하지 않았습니다. 이 변환은 이 컴퓨터에서 승인되지 않았습니다.</translation>
    </message>
    <message>
        <source>Skipped: this script ran too long before. Edit it to try again.</source>
        <translation>건너뜀: 이 스크립트는 이전에 너무 오래 실행되었습니다. 다시 시도하려면 편집하십시오.</translation>
    </message>
    <message>
        <source>Run “%1”?</source>
        <translation>“%1”을(를) 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>This %1 transform was not made or approved on this computer. It may come from a backup file. It runs as a program with your permissions, so only run it if you recognise the code:</source>
        <translation>이 %1 변환은 이 컴퓨터에서 만들거나 승인한 것이 아닙니다. 백업 파일에서 왔을 수 있습니다. 본인의 권한으로 프로그램으로 실행되므로, 아는 코드일 때만 실행하십시오:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>기록 패널</translation>
    </message>
    <message>
        <source>History &amp; Library</source>
        <translation>기록 및 라이브러리</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Automation Rules</source>
        <translation>자동화 규칙</translation>
    </message>
    <message>
        <source>Custom Transforms</source>
        <translation>사용자 지정 변환</translation>
    </message>
    <message>
        <source>AI Access</source>
        <translation>AI 접근</translation>
    </message>
    <message>
        <source>Memory &amp; Storage</source>
        <translation>메모리 및 저장 공간</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>동기화 및 백업</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Open the history panel from anywhere with your shortcut. Right-click an app in the Library sidebar to stop recording it, and pick several clips (Ctrl-click) to merge them.</source>
        <translation>단축키로 어디서든 기록 패널을 여십시오. 라이브러리 사이드바에서 앱을 오른쪽 클릭하면 그 앱의 기록을 멈추고, 여러 클립을 선택(Ctrl+클릭)하면 병합할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지(*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>텍스트(*.txt)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>파일을 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ShellLock</name>
    <message>
        <source>your password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>ShortcutsRunner</name>
    <message>
        <source>Shortcuts is not available on this computer.</source>
        <translation>이 컴퓨터에서는 단축어를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not prepare the clip for the Shortcut.</source>
        <translation>단축어에 쓸 클립을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>Ran “%1”</source>
        <translation>“%1” 단축어 실행됨</translation>
    </message>
    <message>
        <source>Shortcut stopped (exit %1).</source>
        <translation>단축어가 중지되었습니다(종료 코드 %1).</translation>
    </message>
</context>
<context>
    <name>ShortcutsTab</name>
    <message>
        <source>Global shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Show clipboard history</source>
        <translation>클립보드 기록 보기</translation>
    </message>
    <message>
        <source>Clip Queue on / off</source>
        <translation>클립 대기열 켜기/끄기</translation>
    </message>
    <message>
        <source>Paste next in stack</source>
        <translation>대기열의 다음 항목 붙여넣기</translation>
    </message>
    <message>
        <source>Run without any icon</source>
        <translation>아이콘 없이 사용</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>라이브러리 열기</translation>
    </message>
    <message>
        <source>With the tray icon turned off, the history shortcut, these two, and the ••• menu inside the panel reach everything.</source>
        <translation>트레이 아이콘을 끄면 기록 단축키, 이 두 단축키, 패널 안의 ••• 메뉴로 모든 기능을 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Inside the panel</source>
        <translation>패널 안에서</translation>
    </message>
    <message>
        <source>Search tricks</source>
        <translation>검색 요령</translation>
    </message>
    <message>
        <source>Move between clips</source>
        <translation>클립 간 이동</translation>
    </message>
    <message>
        <source>Paste the selected clip</source>
        <translation>선택한 클립 붙여넣기</translation>
    </message>
    <message>
        <source>Paste as plain text (or rich, if plain is your default)</source>
        <translation>일반 텍스트로 붙여넣기(일반 텍스트가 기본이면 서식 있는 텍스트)</translation>
    </message>
    <message>
        <source>Paste the numbered clip instantly</source>
        <translation>번호가 붙은 클립 바로 붙여넣기</translation>
    </message>
    <message>
        <source>Preview the selected clip</source>
        <translation>선택한 클립 미리 보기</translation>
    </message>
    <message>
        <source>Next / previous type filter</source>
        <translation>다음/이전 유형 필터</translation>
    </message>
    <message>
        <source>Jump to search</source>
        <translation>검색으로 이동</translation>
    </message>
    <message>
        <source>Pin or unpin</source>
        <translation>고정 또는 고정 해제</translation>
    </message>
    <message>
        <source>Delete the selected clip</source>
        <translation>선택한 클립 삭제</translation>
    </message>
    <message>
        <source>Open the full Library</source>
        <translation>전체 라이브러리 열기</translation>
    </message>
    <message>
        <source>Clear search, then close</source>
        <translation>검색을 지운 다음 닫기</translation>
    </message>
    <message>
        <source>Only links (also image, code, color, email, file…)</source>
        <translation>링크만(image, code, color, email, file 등도 가능)</translation>
    </message>
    <message>
        <source>Only clips copied from a matching app</source>
        <translation>일치하는 앱에서 복사한 클립만</translation>
    </message>
    <message>
        <source>Pinned or sensitive clips</source>
        <translation>고정되었거나 민감한 클립</translation>
    </message>
    <message>
        <source>Images that contain readable text</source>
        <translation>읽을 수 있는 텍스트가 있는 이미지</translation>
    </message>
</context>
<context>
    <name>SnippetEditor</name>
    <message>
        <source>Edit Snippet</source>
        <translation>스니펫 편집</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>새 스니펫</translation>
    </message>
    <message>
        <source>e.g. Meeting follow-up</source>
        <translation>예: 회의 후속 조치</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Ask for input: {{name}} or {{name:default}}.  Automatic: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</source>
        <translation>입력 요청: {{name}} 또는 {{name:default}}.  자동: {{date}} {{time}} {{datetime}} {{weekday}} {{uuid}} {{clipboard}}.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>SnippetIconGrid</name>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message>
        <source>1 field</source>
        <translation>필드 1개</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>필드 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
</context>
<context>
    <name>SnippetUseSheet</name>
    <message>
        <source>Fill in</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>“%1” copied</source>
        <translation>“%1” 복사됨</translation>
    </message>
</context>
<context>
    <name>SnippetsView</name>
    <message>
        <source>No snippets yet</source>
        <translation>아직 스니펫이 없습니다</translation>
    </message>
    <message>
        <source>Snippets are reusable text, like email replies, addresses or code. Add placeholders like {{name}} and Snipvale asks for them each time you use the snippet.</source>
        <translation>스니펫은 이메일 답장, 주소, 코드처럼 다시 쓰는 텍스트입니다. {{name}} 같은 자리 표시자를 넣으면 스니펫을 쓸 때마다 Snipvale이 값을 묻습니다.</translation>
    </message>
    <message>
        <source>New Snippet</source>
        <translation>새 스니펫</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message>
        <source>Delete the snippet “%1”?</source>
        <translation>“%1” 스니펫을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Snippet</source>
        <translation>스니펫 삭제</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
</context>
<context>
    <name>Snipvale</name>
    <message>
        <source>Snipvale couldn&apos;t open its clip store, so nothing you copy now is kept after Snipvale quits.

%1</source>
        <translation>Snipvale이 클립 저장소를 열 수 없어, 지금 복사하는 것은 Snipvale을 끝낸 후에 남지 않습니다.

%1</translation>
    </message>
</context>
<context>
    <name>SnipvaleShortcuts</name>
    <message>
        <source>Latest Clip</source>
        <translation>최신 클립</translation>
    </message>
    <message>
        <source>Search Clips</source>
        <translation>클립 검색</translation>
    </message>
    <message>
        <source>Copy a Clip</source>
        <translation>클립 복사</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Get latest clip from %1</source>
        <translation>%1에서 최신 클립 가져오기</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 검색</translation>
    </message>
    <message>
        <source>Find a clip in %1</source>
        <translation>%1에서 클립 찾기</translation>
    </message>
    <message>
        <source>Copy a clip from %1</source>
        <translation>%1에서 클립 복사</translation>
    </message>
    <message>
        <source>Add text to %1</source>
        <translation>%1에 텍스트 추가</translation>
    </message>
</context>
<context>
    <name>Spotlight</name>
    <message>
        <source>Snipvale clip</source>
        <translation>Snipvale 클립</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>이미지: %1</translation>
    </message>
</context>
<context>
    <name>SpotlightSettingsSection</name>
    <message>
        <source>Desktop search</source>
        <translation>데스크톱 검색</translation>
    </message>
    <message>
        <source>Search my clips from the desktop search</source>
        <translation>데스크톱 검색에서 내 클립 검색</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s search and type a word from a clip. Choosing a result copies it, ready to paste. Pictures are found by the text inside them. Sensitive clips are never included, and nothing is found while Snipvale is locked.</source>
        <translation>데스크톱 검색을 열고 클립에 있는 단어를 입력하십시오. 결과를 고르면 복사되어 바로 붙여넣을 수 있습니다. 그림은 안에 있는 텍스트로 찾습니다. 민감한 클립은 포함되지 않으며, Snipvale이 잠겨 있는 동안에는 아무것도 찾지 않습니다.</translation>
    </message>
    <message>
        <source>Search index rebuilt</source>
        <translation>검색 색인을 다시 만들었습니다</translation>
    </message>
    <message>
        <source>Rebuild the search index</source>
        <translation>검색 색인 다시 만들기</translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Sensitive</source>
        <translation>민감함</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>클립보드 기록 보기</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>아직 복사한 것이 없습니다</translation>
    </message>
    <message>
        <source>Clips are locked</source>
        <translation>클립이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Unlock with %1…</source>
        <translation>%1(으)로 잠금 해제…</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Monitoring paused</source>
        <translation>감시 일시 중지됨</translation>
    </message>
    <message>
        <source>Watching the clipboard</source>
        <translation>클립보드 감시 중</translation>
    </message>
    <message>
        <source>Resume Monitoring</source>
        <translation>감시 재개</translation>
    </message>
    <message>
        <source>Pause Monitoring</source>
        <translation>감시 일시 중지</translation>
    </message>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>클립 대기열 끄기(%Ln개 대기 중)</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn Clip Queue On</source>
        <translation>클립 대기열 켜기</translation>
    </message>
    <message>
        <source>Paste Next in Stack</source>
        <translation>대기열의 다음 항목 붙여넣기</translation>
    </message>
    <message>
        <source>Lock Snipvale Now</source>
        <translation>지금 Snipvale 잠그기</translation>
    </message>
    <message>
        <source>Open Library…</source>
        <translation>라이브러리 열기…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Snipvale</source>
        <translation>Snipvale 끝내기</translation>
    </message>
    <message>
        <source>Unlock your clipboard history</source>
        <translation>클립보드 기록 잠금 해제</translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>파일 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln줄</numerusform>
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
        <translation>%1 · 텍스트 발견</translation>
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
        <translation>동기화 폴더 %1이(가) 더 이상 없습니다. 제거되었거나 디스크가 마운트되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>저장소가 닫혀 있습니다.</translation>
    </message>
    <message>
        <source>A picture could not be written to the sync folder.</source>
        <translation>그림을 동기화 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was written by a newer version of Snipvale and was skipped: %2</source>
        <translation>동기화 폴더에 있는 “%1”의 파일은 더 새로운 버전의 Snipvale에서 작성되어 건너뛰었습니다: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2</source>
        <translation>동기화 폴더에 있는 “%1”의 파일은 Snipvale에서 작성한 것이 아니어서 건너뛰었습니다: %2</translation>
    </message>
    <message>
        <source>A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2</source>
        <translation>동기화 폴더에 있는 “%1”의 파일이 손상되었거나 불완전하여 건너뛰었습니다: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>동기화 폴더 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>동기화 폴더 %1에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncFolderKeyValueStore</name>
    <message>
        <source>The settings file %1 is not one of Snipvale&apos;s and was skipped.</source>
        <translation>설정 파일 %1은(는) Snipvale의 것이 아니어서 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 was written by a newer version of Snipvale and was skipped.</source>
        <translation>설정 파일 %1은(는) 더 새로운 버전의 Snipvale에서 작성되어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or incomplete and was skipped.</source>
        <translation>설정 파일 %1이(가) 손상되었거나 불완전하여 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>동기화 폴더는 더 새로운 버전의 Snipvale에서 작성되었습니다.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>동기화 폴더가 Snipvale 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>동기화 폴더 %1에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncFolderMirror</name>
    <message>
        <source>This computer&apos;s sync id could not be kept beside the store %1.</source>
        <translation>이 컴퓨터의 동기화 ID를 저장소 %1 옆에 보관할 수 없습니다.</translation>
    </message>
    <message>
        <source>The sync folder %1 cannot be written.</source>
        <translation>동기화 폴더 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The sync folder was written by a newer version of Snipvale.</source>
        <translation>동기화 폴더는 더 새로운 버전의 Snipvale에서 작성되었습니다.</translation>
    </message>
    <message>
        <source>The sync folder is not a Snipvale folder.</source>
        <translation>동기화 폴더가 Snipvale 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The store is closed.</source>
        <translation>저장소가 닫혀 있습니다.</translation>
    </message>
    <message>
        <source>The changes from the sync folder could not be saved.</source>
        <translation>동기화 폴더의 변경 사항을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncJournalWriter</name>
    <message>
        <source>This computer&apos;s own files in the sync folder could not be read back.</source>
        <translation>동기화 폴더에 있는 이 컴퓨터 자신의 파일을 다시 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncMonitor</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Waiting for the first sync…</source>
        <translation>첫 동기화를 기다리는 중…</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>프로덕션</translation>
    </message>
    <message>
        <source>Development (test build)</source>
        <translation>개발(테스트 빌드)</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>설정 중</translation>
    </message>
    <message>
        <source>Downloading changes</source>
        <translation>변경 사항 내려받는 중</translation>
    </message>
    <message>
        <source>Uploading changes</source>
        <translation>변경 사항 올리는 중</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>Connected to Syncthing</source>
        <translation>Syncthing에 연결됨</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 실패: %2</translation>
    </message>
    <message>
        <source>Sync problem</source>
        <translation>동기화 문제</translation>
    </message>
    <message>
        <source>Syncthing is running</source>
        <translation>Syncthing 실행 중</translation>
    </message>
    <message>
        <source>Syncthing refuses Snipvale&apos;s requests</source>
        <translation>Syncthing이 Snipvale의 요청을 거부합니다</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t set up on this computer. See below how to start it.</source>
        <translation>이 컴퓨터에 Syncthing이 설정되어 있지 않습니다. 시작하는 방법은 아래를 참고하십시오.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running</source>
        <translation>Syncthing이 실행 중이 아님</translation>
    </message>
    <message>
        <source>Couldn&apos;t check Syncthing</source>
        <translation>Syncthing을 확인할 수 없음</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1(코드 %2)</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t restart itself and is still running. Quit it and open it again.</source>
        <translation>Snipvale을(를) 다시 시작하지 못해 계속 실행 중입니다. 종료한 다음 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>SyncStatusSection</name>
    <message>
        <source>Sync status</source>
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>마지막으로 성공한 동기화</translation>
    </message>
    <message>
        <source>Clips on this device</source>
        <translation>이 장치의 클립</translation>
    </message>
    <message>
        <source>Restart Snipvale to retry sync</source>
        <translation>동기화를 다시 시도하려면 Snipvale 다시 시작</translation>
    </message>
    <message>
        <source>Clips, boards, snippets, custom transforms and your settings sync through the Syncthing folder. If a computer looks different, check this section on both: each needs Syncthing running, the folder shared with the other and a working connection.</source>
        <translation>클립, 보드, 스니펫, 사용자 지정 변환, 설정은 Syncthing 폴더를 통해 동기화됩니다. 컴퓨터마다 내용이 다르게 보이면 양쪽에서 이 섹션을 확인하십시오. 각 컴퓨터에서 Syncthing이 실행 중이고, 폴더가 상대와 공유되어 있고, 연결이 동작해야 합니다.</translation>
    </message>
    <message>
        <source>Running without sync. Clips stay on this device.</source>
        <translation>동기화 없이 실행 중입니다. 클립은 이 장치에 남습니다.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: the store couldn&apos;t be opened, so everything copied now is lost when Snipvale quits.</source>
        <translation>클립이 저장되지 않고 있습니다: 저장소를 열 수 없어, 지금 복사하는 모든 것은 Snipvale을 끝내면 사라집니다.</translation>
    </message>
    <message>
        <source>Clips aren&apos;t being saved: %1 Everything copied now is lost when Snipvale quits.</source>
        <translation>클립이 저장되지 않고 있습니다: %1 지금 복사하는 모든 것은 Snipvale을 끝내면 사라집니다.</translation>
    </message>
    <message>
        <source>Settings aren&apos;t syncing: %1</source>
        <translation>설정이 동기화되지 않습니다: %1</translation>
    </message>
</context>
<context>
    <name>SyncSwitchSection</name>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>이 컴퓨터 동기화</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>이 장치</translation>
    </message>
    <message>
        <source>Restart Snipvale to apply the change.</source>
        <translation>변경 사항을 적용하려면 Snipvale을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>History, boards, custom transforms and settings sync through the Syncthing folder shared between your computers. No account, no server of ours. Large images sync too, so first sync can take a minute.</source>
        <translation>기록, 보드, 사용자 지정 변환, 설정은 컴퓨터 간에 공유되는 Syncthing 폴더를 통해 동기화됩니다. 계정이 필요 없고, 저희 서버도 없습니다. 큰 이미지도 동기화되므로 첫 동기화에는 잠시 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>이 컴퓨터</translation>
    </message>
</context>
<context>
    <name>SyncthingConfig</name>
    <message>
        <source>Snipvale can&apos;t read Syncthing&apos;s configuration (%1).</source>
        <translation>Snipvale이 Syncthing 설정을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration can&apos;t be read: it has no usable web interface section.</source>
        <translation>Syncthing 설정을 읽을 수 없습니다: 사용할 수 있는 웹 인터페이스 섹션이 없습니다.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface is switched off, so Snipvale can&apos;t reach it. Switch it on in Syncthing&apos;s configuration.</source>
        <translation>Syncthing 웹 인터페이스가 꺼져 있어 Snipvale이 접속할 수 없습니다. Syncthing 설정에서 켜십시오.</translation>
    </message>
    <message>
        <source>Syncthing has no API key yet. Open Syncthing&apos;s settings once so that it makes one, then check again.</source>
        <translation>Syncthing에 아직 API 키가 없습니다. Syncthing 설정을 한 번 열어 키를 만들게 한 다음 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Syncthing&apos;s configuration names no address Snipvale understands (%1).</source>
        <translation>Syncthing 설정에 Snipvale이 이해할 수 있는 주소가 없습니다(%1).</translation>
    </message>
    <message>
        <source>Syncthing&apos;s web interface listens on %1, not on this computer&apos;s own loopback address, so Snipvale doesn&apos;t send it its key.</source>
        <translation>Syncthing 웹 인터페이스가 이 컴퓨터 자신의 루프백 주소가 아닌 %1에서 대기하고 있으므로, Snipvale은 키를 보내지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SyncthingSection</name>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Syncthing</source>
        <translation>Syncthing</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>This computer&apos;s ID</source>
        <translation>이 컴퓨터의 ID</translation>
    </message>
    <message>
        <source>Set Up Sync Folder</source>
        <translation>동기화 폴더 설정</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>동기화 폴더</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>공유 대상</translation>
    </message>
    <message>
        <source>Add Device…</source>
        <translation>장치 추가…</translation>
    </message>
    <message>
        <source>Open Syncthing</source>
        <translation>Syncthing 열기</translation>
    </message>
    <message>
        <source>Syncthing keeps the sync folder in step between your computers, directly and encrypted in transit. No account, no server of ours: Snipvale writes its files into the folder and Syncthing does the rest.</source>
        <translation>Syncthing은 컴퓨터 간에 직접, 전송 중에는 암호화하여 동기화 폴더를 같은 상태로 유지합니다. 계정이 필요 없고, 저희 서버도 없습니다. Snipvale이 폴더에 파일을 쓰면 나머지는 Syncthing이 처리합니다.</translation>
    </message>
    <message>
        <source>Snipvale can&apos;t reach Syncthing from here.</source>
        <translation>여기서는 Snipvale이 Syncthing에 접속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Looking for Syncthing…</source>
        <translation>Syncthing을 찾는 중…</translation>
    </message>
    <message>
        <source>Start it with “systemctl --user enable --now syncthing.service” (Debian), or run “syncthing” in a terminal. Until then Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>“systemctl --user enable --now syncthing.service”(Debian)로 시작하거나 터미널에서 “syncthing”을 실행하십시오. 그때까지 Snipvale은 모든 것을 이 컴퓨터에 보관하므로 잃어버리는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t installed.</source>
        <translation>Syncthing이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Snipvale syncs between your computers through Syncthing. Install it with your package manager (on Debian: “sudo apt install syncthing”). %1</source>
        <translation>Snipvale은 Syncthing을 통해 컴퓨터 간에 동기화합니다. 패키지 관리자로 설치하십시오(Debian: “sudo apt install syncthing”). %1</translation>
    </message>
    <message>
        <source>Syncthing isn&apos;t running.</source>
        <translation>Syncthing이 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>Until this is fixed, Snipvale keeps everything on this computer; nothing is lost.</source>
        <translation>이 문제가 해결될 때까지 Snipvale은 모든 것을 이 컴퓨터에 보관하므로 잃어버리는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Syncthing is running.</source>
        <translation>Syncthing이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Not set up yet. “Set Up Sync Folder” makes a Syncthing folder “Snipvale” here, readable only by you; then add your other computer.</source>
        <translation>아직 설정되지 않았습니다. “동기화 폴더 설정”을 누르면 본인만 읽을 수 있는 Syncthing 폴더 “Snipvale”이 여기에 만들어집니다. 그런 다음 다른 컴퓨터를 추가하십시오.</translation>
    </message>
    <message>
        <source>Syncthing keeps its folder “Snipvale” somewhere else, so Snipvale doesn&apos;t sync through it. Snipvale&apos;s folder is %1: remove or move the folder in Syncthing, then set up again.</source>
        <translation>Syncthing이 “Snipvale” 폴더를 다른 곳에 두고 있어 Snipvale은 그 폴더로 동기화하지 않습니다. Snipvale의 폴더는 %1입니다. Syncthing에서 그 폴더를 제거하거나 옮긴 다음 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>No other computer yet. Add its Syncthing ID with “Add Device…”, and this computer&apos;s ID on the other one.</source>
        <translation>아직 다른 컴퓨터가 없습니다. “장치 추가…”로 그 컴퓨터의 Syncthing ID를 추가하고, 그쪽에도 이 컴퓨터의 ID를 추가하십시오.</translation>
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
        <translation>숫자 타임스탬프가 아닙니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t read a date</source>
        <translation>날짜를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Not a hex color</source>
        <translation>16진수 색상이 아닙니다</translation>
    </message>
    <message>
        <source>Not an rgb() color</source>
        <translation>rgb() 색상이 아닙니다</translation>
    </message>
    <message>
        <source>Not valid Base64 text</source>
        <translation>올바른 Base64 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>Invalid percent-encoding</source>
        <translation>잘못된 퍼센트 인코딩입니다</translation>
    </message>
    <message>
        <source>Not valid hex</source>
        <translation>올바른 16진수가 아닙니다</translation>
    </message>
    <message>
        <source>Hex is not UTF-8 text</source>
        <translation>16진수가 UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>Not a valid JSON string</source>
        <translation>올바른 JSON 문자열이 아닙니다</translation>
    </message>
    <message>
        <source>No URLs found</source>
        <translation>URL을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No email addresses found</source>
        <translation>이메일 주소를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No numbers found</source>
        <translation>숫자를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>찾은 것이 없습니다</translation>
    </message>
    <message>
        <source>Characters: %lld</source>
        <translation>글자 수: %lld</translation>
    </message>
    <message>
        <source>Words: %lld</source>
        <translation>단어 수: %lld</translation>
    </message>
    <message>
        <source>Lines: %lld</source>
        <translation>줄 수: %lld</translation>
    </message>
    <message>
        <source>Bytes: %lld</source>
        <translation>바이트 수: %lld</translation>
    </message>
    <message>
        <source>Not valid text</source>
        <translation>올바른 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>올바른 JSON이 아닙니다</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>앞뒤 공백 제거</translation>
    </message>
    <message>
        <source>Trim Each Line</source>
        <translation>각 줄의 앞뒤 공백 제거</translation>
    </message>
    <message>
        <source>Collapse Spaces</source>
        <translation>연속 공백 합치기</translation>
    </message>
    <message>
        <source>Remove Blank Lines</source>
        <translation>빈 줄 제거</translation>
    </message>
    <message>
        <source>Remove All Whitespace</source>
        <translation>모든 공백 제거</translation>
    </message>
    <message>
        <source>Join Into One Line</source>
        <translation>한 줄로 합치기</translation>
    </message>
    <message>
        <source>Normalize Line Endings</source>
        <translation>줄 끝 통일</translation>
    </message>
    <message>
        <source>Tabs → 4 Spaces</source>
        <translation>탭 → 공백 4개</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>대문자(UPPERCASE)</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>소문자(lowercase)</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>단어 첫 글자 대문자(Title Case)</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>문장 첫 글자 대문자(Sentence case)</translation>
    </message>
    <message>
        <source>sWAP cASE</source>
        <translation>대소문자 바꾸기(sWAP cASE)</translation>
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
        <translation>URL 슬러그</translation>
    </message>
    <message>
        <source>Sort Lines A → Z</source>
        <translation>줄 정렬 A → Z</translation>
    </message>
    <message>
        <source>Sort Lines Z → A</source>
        <translation>줄 정렬 Z → A</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>길이순 정렬</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>중복 줄 제거</translation>
    </message>
    <message>
        <source>Reverse Line Order</source>
        <translation>줄 순서 뒤집기</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>텍스트 뒤집기</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>줄 번호 추가</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>줄 번호 제거</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 인코딩</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 디코딩</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL 인코딩</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL 디코딩</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML 이스케이프</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML 이스케이프 해제</translation>
    </message>
    <message>
        <source>Text → Hex</source>
        <translation>텍스트 → 16진수</translation>
    </message>
    <message>
        <source>Hex → Text</source>
        <translation>16진수 → 텍스트</translation>
    </message>
    <message>
        <source>ROT13</source>
        <translation>ROT13</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON 보기 좋게 정리</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON 압축</translation>
    </message>
    <message>
        <source>Escape as JSON String</source>
        <translation>JSON 문자열로 이스케이프</translation>
    </message>
    <message>
        <source>Unescape JSON String</source>
        <translation>JSON 문자열 이스케이프 해제</translation>
    </message>
    <message>
        <source>Generate UUID</source>
        <translation>UUID 생성</translation>
    </message>
    <message>
        <source>Generate UUID (lowercase)</source>
        <translation>UUID 생성(소문자)</translation>
    </message>
    <message>
        <source>Timestamp → Date</source>
        <translation>타임스탬프 → 날짜</translation>
    </message>
    <message>
        <source>Date → Timestamp</source>
        <translation>날짜 → 타임스탬프</translation>
    </message>
    <message>
        <source>Insert Current Date/Time</source>
        <translation>현재 날짜/시간 삽입</translation>
    </message>
    <message>
        <source>Hex Color → rgb()</source>
        <translation>16진수 색상 → rgb()</translation>
    </message>
    <message>
        <source>rgb() → Hex Color</source>
        <translation>rgb() → 16진수 색상</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML 태그 제거</translation>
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
        <translation>URL 추출</translation>
    </message>
    <message>
        <source>Extract Emails</source>
        <translation>이메일 추출</translation>
    </message>
    <message>
        <source>Extract Numbers</source>
        <translation>숫자 추출</translation>
    </message>
    <message>
        <source>Extract #Hashtags / @Mentions</source>
        <translation>#해시태그 / @멘션 추출</translation>
    </message>
    <message>
        <source>Sum Numbers</source>
        <translation>숫자 합계</translation>
    </message>
    <message>
        <source>Count Characters / Words / Lines</source>
        <translation>글자 / 단어 / 줄 수 세기</translation>
    </message>
    <message>
        <source>Remove Tracking from URLs</source>
        <translation>URL에서 추적 정보 제거</translation>
    </message>
    <message>
        <source>Plain Text (Strip Formatting)</source>
        <translation>일반 텍스트(서식 제거)</translation>
    </message>
    <message>
        <source>Strip Markdown</source>
        <translation>Markdown 제거</translation>
    </message>
    <message>
        <source>Remove Emoji</source>
        <translation>이모지 제거</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>악센트 제거</translation>
    </message>
    <message>
        <source>Straighten Smart Quotes &amp; Dashes</source>
        <translation>둥근 따옴표와 대시를 곧은 기호로</translation>
    </message>
    <message>
        <source>Wrap in &quot;Quotes&quot;</source>
        <translation>&quot;따옴표&quot;로 감싸기</translation>
    </message>
    <message>
        <source>Wrap in &apos;Quotes&apos;</source>
        <translation>&apos;따옴표&apos;로 감싸기</translation>
    </message>
    <message>
        <source>Wrap in `Backticks`</source>
        <translation>`백틱`으로 감싸기</translation>
    </message>
    <message>
        <source>Wrap in (Parentheses)</source>
        <translation>(괄호)로 감싸기</translation>
    </message>
    <message>
        <source>Markdown Code Block</source>
        <translation>Markdown 코드 블록</translation>
    </message>
    <message>
        <source>Markdown Blockquote</source>
        <translation>Markdown 인용 블록</translation>
    </message>
    <message>
        <source>Bullet List</source>
        <translation>글머리 기호 목록</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>체크리스트</translation>
    </message>
    <message>
        <source>Lines → Comma Separated</source>
        <translation>줄 → 쉼표로 구분</translation>
    </message>
    <message>
        <source>Comma Separated → Lines</source>
        <translation>쉼표로 구분 → 줄</translation>
    </message>
    <message>
        <source>Indent (4 Spaces)</source>
        <translation>들여쓰기(공백 4개)</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>내어쓰기</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>대소문자</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>해시</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>추출</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>서식</translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message>
        <source>now</source>
        <translation>방금</translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln개월 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln년 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformPickerView</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Search transforms</source>
        <translation>변환 검색</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Your Scripts</source>
        <translation>내 스크립트</translation>
    </message>
</context>
<context>
    <name>TransformRefPicker</name>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>TransformResultView</name>
    <message>
        <source>Copy Result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Save as Clip</source>
        <translation>클립으로 저장</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>(empty result)</source>
        <translation>(빈 결과)</translation>
    </message>
    <message>
        <source>Result copied</source>
        <translation>결과 복사됨</translation>
    </message>
    <message>
        <source>Saved as new clip</source>
        <translation>새 클립으로 저장됨</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The clip is no longer available.</source>
        <translation>클립을 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clip replaced</source>
        <translation>클립을 바꿨습니다</translation>
    </message>
</context>
<context>
    <name>TransformsManagerView</name>
    <message>
        <source>Your Transforms</source>
        <translation>내 변환</translation>
    </message>
    <message>
        <source>Transforms</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, Perl, Shell and AppleScript (on this computer). They sync to all your devices and appear next to the built-ins.</source>
        <translation>JavaScript(어디서나) 또는 Python, Node.js, Ruby, PHP, Perl, Shell, AppleScript(이 컴퓨터에서)로 나만의 변환을 작성하십시오. 모든 장치에 동기화되며 기본 제공 변환 옆에 표시됩니다.</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>새 변환</translation>
    </message>
    <message>
        <source>Built-in (%1)</source>
        <translation>기본 제공(%1)</translation>
    </message>
    <message>
        <source>Delete the transform “%1”?</source>
        <translation>“%1” 변환을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>변환 삭제</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
</context>
<context>
    <name>UnavailableCloudMirror</name>
    <message>
        <source>Sync isn&apos;t available on this computer, so clips stay here.</source>
        <translation>이 컴퓨터에서는 동기화를 사용할 수 없어 클립이 여기에 남습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateChannel</name>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정판</translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>Snipvale %1 is the newest version available.</source>
        <translation>Snipvale %1은(는) 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message>
        <source>A new version of Snipvale is available!</source>
        <translation>새 버전의 Snipvale을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>Snipvale %1 is now available. You have %2.</source>
        <translation>Snipvale %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>다운로드…</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Snipvale couldn&apos;t check for updates.</source>
        <translation>Snipvale이 업데이트를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>This copy of Snipvale has no update service, so it cannot check for updates. Updates come with the package or build you installed it from.</source>
        <translation>이 Snipvale에는 업데이트 서비스가 없어 업데이트를 확인할 수 없습니다. 업데이트는 설치한 패키지나 빌드를 통해 제공됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdateSettingsSection</name>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>자동으로 업데이트 다운로드 및 설치</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>업데이트 채널</translation>
    </message>
    <message>
        <source>You&apos;re running a beta. Switching to Stable waits for the next stable release.</source>
        <translation>베타를 사용 중입니다. 안정판으로 바꾸면 다음 안정판 릴리스를 기다립니다.</translation>
    </message>
    <message>
        <source>Stable is for everyday use. Beta gets new features earlier and may have rough edges.</source>
        <translation>안정판은 일상적인 사용에 적합합니다. 베타는 새 기능을 먼저 받지만 다듬어지지 않은 부분이 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1(빌드 %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>아직 확인 안 함</translation>
    </message>
</context>
<context>
    <name>UserTransformEditor</name>
    <message>
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Edit Transform</source>
        <translation>변환 편집</translation>
    </message>
    <message>
        <source>New Transform</source>
        <translation>새 변환</translation>
    </message>
    <message>
        <source>e.g. Sort &amp; dedupe</source>
        <translation>예: 정렬 및 중복 제거</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1(설치 안 됨)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>시험해 보기</translation>
    </message>
    <message>
        <source>Delete Transform</source>
        <translation>변환 삭제</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>실행 중…</translation>
    </message>
    <message>
        <source>The test did not finish.</source>
        <translation>테스트가 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>Delete this transform?</source>
        <translation>이 변환을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>WebhookSection</name>
    <message>
        <source>Method</source>
        <translation>메서드</translation>
    </message>
    <message>
        <source>https://example.com/webhook</source>
        <translation>https://example.com/webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Headers (values stay on this device, in the keyring)</source>
        <translation>헤더(값은 이 장치의 키링에 보관됩니다)</translation>
    </message>
    <message>
        <source>Header name, e.g. Authorization</source>
        <translation>헤더 이름, 예: Authorization</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>헤더 이름</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>헤더 추가</translation>
    </message>
    <message>
        <source>Message (leave empty for the standard JSON)</source>
        <translation>메시지(표준 JSON을 쓰려면 비워 두십시오)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Placeholders: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. They are escaped for JSON, so put them inside quotes.</source>
        <translation>자리 표시자: {{text}} {{type}} {{app}} {{url}} {{domain}} {{title}} {{id}} {{date}} {{rule}}. JSON용으로 이스케이프되므로 따옴표 안에 넣으십시오.</translation>
    </message>
    <message>
        <source>Send a Test</source>
        <translation>테스트 보내기</translation>
    </message>
    <message>
        <source>The clip leaves this computer when this runs. Only encrypted addresses (https) are allowed, redirects are not followed, secrets are never sent, and there is a limit of 20 calls a minute.</source>
        <translation>이것이 실행되면 클립이 이 컴퓨터 밖으로 나갑니다. 암호화된 주소(https)만 허용되고, 리디렉션은 따르지 않으며, 비밀 정보는 절대 보내지 않고, 호출은 1분에 20회로 제한됩니다.</translation>
    </message>
    <message>
        <source>Webhook: %1</source>
        <translation>웹훅: %1</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>This value could not be stored on this device.</source>
        <translation>이 값을 이 장치에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WebhookSender</name>
    <message>
        <source>Skipped: sensitive clips are never sent.</source>
        <translation>건너뜀: 민감한 클립은 절대 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Skipped: more than 20 calls in a minute.</source>
        <translation>건너뜀: 1분에 20회를 넘는 호출입니다.</translation>
    </message>
    <message>
        <source>Not sent: this is not a valid address.</source>
        <translation>전송 안 됨: 올바른 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Not sent: the message is bigger than 1 MB.</source>
        <translation>전송 안 됨: 메시지가 1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The server did not answer within 10 seconds.</source>
        <translation>서버가 10초 안에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>HTTP %1: redirects are not followed.</source>
        <translation>HTTP %1: 리디렉션은 따르지 않습니다.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>전송 안 됨: %1</translation>
    </message>
    <message>
        <source>%1 (header %2 is not set on this device)</source>
        <comment>result, missing header names</comment>
        <translation>%1 (헤더 %2이(가) 이 장치에 설정되지 않음)</translation>
    </message>
</context>
<context>
    <name>WebhookText</name>
    <message>
        <source>Enter the address (URL).</source>
        <translation>주소(URL)를 입력하십시오.</translation>
    </message>
    <message>
        <source>This is not a valid address.</source>
        <translation>올바른 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Don&apos;t put a username or password in the address. Use a header instead.</source>
        <translation>주소에 사용자 이름이나 비밀번호를 넣지 마십시오. 대신 헤더를 사용하십시오.</translation>
    </message>
    <message>
        <source>Use https:// so the clip is encrypted on its way. Plain http is only allowed for this computer.</source>
        <translation>클립이 전송 중에 암호화되도록 https://를 사용하십시오. 일반 http는 이 컴퓨터에만 허용됩니다.</translation>
    </message>
    <message>
        <source>The address must start with https://.</source>
        <translation>주소는 https://로 시작해야 합니다.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>The Library is not part of this version yet.</source>
        <translation>이 버전에는 아직 라이브러리가 없습니다.</translation>
    </message>
    <message>
        <source>Settings are not part of this version yet.</source>
        <translation>이 버전에는 아직 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Snipvale Settings</source>
        <translation>Snipvale 설정</translation>
    </message>
    <message>
        <source>Welcome to Snipvale</source>
        <translation>Snipvale에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Starting at login is not available.</source>
        <translation>로그인 시 시작을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>Snipvale cannot be started at login from this location.</source>
        <translation>이 위치에서는 Snipvale을 로그인 시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The login item could not be saved: %1</source>
        <translation>로그인 항목을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The login item could not be removed: %1</source>
        <translation>로그인 항목을 제거할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
