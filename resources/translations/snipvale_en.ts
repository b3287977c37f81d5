<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AIAccessTab</name>
    <message numerus="yes">
        <source>On. %Ln AI apps connected</source>
        <translation>
            <numerusform>On. %Ln AI app connected</numerusform>
            <numerusform>On. %Ln AI apps connected</numerusform>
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
        <source>%Ln other items</source>
        <translation>
            <numerusform>%Ln other item</numerusform>
            <numerusform>%Ln other items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearConfirmation</name>
    <message numerus="yes">
        <source>Delete %Ln clips from “%1”?</source>
        <translation>
            <numerusform>Delete %Ln clip from “%1”?</numerusform>
            <numerusform>Delete %Ln clips from “%1”?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln Clips</source>
        <translation>
            <numerusform>Delete %Ln Clip</numerusform>
            <numerusform>Delete %Ln Clips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipInfoGrid</name>
    <message numerus="yes">
        <source>%Ln times</source>
        <translation>
            <numerusform>%Ln time</numerusform>
            <numerusform>%Ln times</numerusform>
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
    <name>ClipMCPTools</name>
    <message numerus="yes">
        <source>%Ln clips for “%1”</source>
        <translation>
            <numerusform>%Ln clip for “%1”</numerusform>
            <numerusform>%Ln clips for “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips listed</source>
        <translation>
            <numerusform>%Ln clip listed</numerusform>
            <numerusform>%Ln clips listed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Overview (%Ln clips)</source>
        <translation>
            <numerusform>Overview (%Ln clip)</numerusform>
            <numerusform>Overview (%Ln clips)</numerusform>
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
    <name>ConditionEditor</name>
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
    <name>FeedbackCenter</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 and %Ln more</numerusform>
            <numerusform>%1 and %Ln more</numerusform>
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
        <source>%Ln QR codes in image</source>
        <translation>
            <numerusform>%Ln QR code in image</numerusform>
            <numerusform>%Ln QR codes in image</numerusform>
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
        <source>%1 — %Ln clips</source>
        <translation>
            <numerusform>%1 — %Ln clip</numerusform>
            <numerusform>%1 — %Ln clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips selected</source>
        <translation>
            <numerusform>%Ln clip selected</numerusform>
            <numerusform>%Ln clips selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln clips copied as one</source>
        <translation>
            <numerusform>%Ln clip copied as one</numerusform>
            <numerusform>%Ln clips copied as one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged %Ln clips</source>
        <translation>
            <numerusform>Merged %Ln clip</numerusform>
            <numerusform>Merged %Ln clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln clips?</source>
        <translation>
            <numerusform>Delete %Ln clip?</numerusform>
            <numerusform>Delete %Ln clips?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The search took longer than %Ln seconds and was stopped. More clips may match.</source>
        <translation>
            <numerusform>The search took longer than %Ln second and was stopped. More clips may match.</numerusform>
            <numerusform>The search took longer than %Ln seconds and was stopped. More clips may match.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting %Ln clips…</source>
        <translation>
            <numerusform>Deleting %Ln clip…</numerusform>
            <numerusform>Deleting %Ln clips…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selected</numerusform>
            <numerusform>%Ln selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln</source>
        <translation>
            <numerusform>Delete %Ln</numerusform>
            <numerusform>Delete %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select All (%Ln)</source>
        <translation>
            <numerusform>Select All (%Ln)</numerusform>
            <numerusform>Select All (%Ln)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MCPService</name>
    <message numerus="yes">
        <source>Last %Ln days</source>
        <translation>
            <numerusform>Last %Ln day</numerusform>
            <numerusform>Last %Ln days</numerusform>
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
    <name>PanelControls</name>
    <message numerus="yes">
        <source>Stack %Ln</source>
        <translation>
            <numerusform>Stack %Ln</numerusform>
            <numerusform>Stack %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasteStack</name>
    <message numerus="yes">
        <source>Stacked %Ln</source>
        <translation>
            <numerusform>Stacked %Ln</numerusform>
            <numerusform>Stacked %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clip Queue loaded (%Ln). Press %1 to paste each.</source>
        <translation>
            <numerusform>Clip Queue loaded (%Ln). Press %1 to paste each.</numerusform>
            <numerusform>Clip Queue loaded (%Ln). Press %1 to paste each.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeAge</name>
    <message numerus="yes">
        <source>%Ln s ago</source>
        <translation>
            <numerusform>%Ln s ago</numerusform>
            <numerusform>%Ln s ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min ago</numerusform>
            <numerusform>%Ln min ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln h ago</source>
        <translation>
            <numerusform>%Ln h ago</numerusform>
            <numerusform>%Ln h ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln d ago</source>
        <translation>
            <numerusform>%Ln d ago</numerusform>
            <numerusform>%Ln d ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleChecks</name>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln day</numerusform>
            <numerusform>%Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hour</numerusform>
            <numerusform>%Ln hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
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
        <source>The script took longer than %Ln seconds and was stopped.</source>
        <translation>
            <numerusform>The script took longer than %Ln second and was stopped.</numerusform>
            <numerusform>The script took longer than %Ln seconds and was stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnippetRowDelegate</name>
    <message numerus="yes">
        <source>%Ln fields</source>
        <translation>
            <numerusform>%Ln field</numerusform>
            <numerusform>%Ln fields</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusMenuController</name>
    <message numerus="yes">
        <source>Turn Clip Queue Off (%Ln queued)</source>
        <translation>
            <numerusform>Turn Clip Queue Off (%Ln queued)</numerusform>
            <numerusform>Turn Clip Queue Off (%Ln queued)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SummaryLine</name>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln chars</source>
        <translation>
            <numerusform>%Ln char</numerusform>
            <numerusform>%Ln chars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln line</numerusform>
            <numerusform>%Ln lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToastCenter</name>
    <message numerus="yes">
        <source>%Ln min ago</source>
        <translation>
            <numerusform>%Ln min ago</numerusform>
            <numerusform>%Ln min ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln hr ago</source>
        <translation>
            <numerusform>%Ln hr ago</numerusform>
            <numerusform>%Ln hr ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day ago</source>
        <translation>
            <numerusform>%Ln day ago</numerusform>
            <numerusform>%Ln days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln wk ago</source>
        <translation>
            <numerusform>%Ln wk ago</numerusform>
            <numerusform>%Ln wk ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln mo ago</source>
        <translation>
            <numerusform>%Ln mo ago</numerusform>
            <numerusform>%Ln mo ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln yr ago</source>
        <translation>
            <numerusform>%Ln yr ago</numerusform>
            <numerusform>%Ln yr ago</numerusform>
        </translation>
    </message>
</context>
</TS>
