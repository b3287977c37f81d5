<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message numerus="yes">
        <source>On. %n AI apps connected</source>
        <translation>
            <numerusform>On. %n AI app connected</numerusform>
            <numerusform>On. %n AI apps connected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln clip</numerusform>
            <numerusform>%Ln clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items</source>
        <translation>
            <numerusform>%n other item</numerusform>
            <numerusform>%n other items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %n clips from “%1”?</source>
        <translation>
            <numerusform>Delete %n clip from “%1”?</numerusform>
            <numerusform>Delete %n clips from “%1”?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%n clips for “%1”</source>
        <translation>
            <numerusform>%n clip for “%1”</numerusform>
            <numerusform>%n clips for “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips listed</source>
        <translation>
            <numerusform>%n clip listed</numerusform>
            <numerusform>%n clips listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Overview (%n clips)</source>
        <translation>
            <numerusform>Overview (%n clip)</numerusform>
            <numerusform>Overview (%n clips)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipService</name>
    <message numerus="yes">
        <source>Couldn&apos;t delete %Ln clips. They are still in the history.</source>
        <translation>
            <numerusform>Couldn&apos;t delete %Ln clip. It is still in the history.</numerusform>
            <numerusform>Couldn&apos;t delete %Ln clips. They are still in the history.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistorySettingsSection</name>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln clip</numerusform>
            <numerusform>%Ln clips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageTextSection</name>
    <message numerus="yes">
        <source>%n QR codes in image</source>
        <translation>
            <numerusform>%n QR code in image</numerusform>
            <numerusform>%n QR codes in image</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegacyClipImport</name>
    <message numerus="yes">
        <source>Imported %Ln clips from your earlier history</source>
        <translation>
            <numerusform>Imported %Ln clip from your earlier history</numerusform>
            <numerusform>Imported %Ln clips from your earlier history</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>%1 — %n clips</source>
        <translation>
            <numerusform>%1 — %n clip</numerusform>
            <numerusform>%1 — %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips selected</source>
        <translation>
            <numerusform>%n clip selected</numerusform>
            <numerusform>%n clips selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips copied as one</source>
        <translation>
            <numerusform>%n clip copied as one</numerusform>
            <numerusform>%n clips copied as one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %n clips</source>
        <translation>
            <numerusform>Merged %n clip</numerusform>
            <numerusform>Merged %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clips?</source>
        <translation>
            <numerusform>Delete %n clip?</numerusform>
            <numerusform>Delete %n clips?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The search took longer than %n seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>The search took longer than %n second and was stopped. More clips may match.</numerusform>
            <numerusform>The search took longer than %n seconds and was stopped. More clips may match.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Deleting %Ln clip…</numerusform>
            <numerusform>Deleting %Ln clips…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Last %n day</numerusform>
            <numerusform>Last %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagerBar</name>
    <message numerus="yes">
        <source>%Ln clips</source>
        <translation>
            <numerusform>%Ln clip</numerusform>
            <numerusform>%Ln clips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptApprovalBox</name>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln line</numerusform>
            <numerusform>%Ln lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message numerus="yes">
        <source>The script took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>The script took longer than %n second and was stopped.</numerusform>
            <numerusform>The script took longer than %n seconds and was stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%n queued)</source>
        <translation>
            <numerusform>Turn Clip Queue Off (%n queued)</numerusform>
            <numerusform>Turn Clip Queue Off (%n queued)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message numerus="yes">
        <source>%1 day ago</source>
        <translation>
            <numerusform>%1 day ago</numerusform>
            <numerusform>%1 days ago</numerusform>
        </translation>
    </message>
</context>
</TS>
