<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LibraryContent</name>
    <message numerus="yes">
        <source>%1 — %n clips</source>
        <translation>
            <numerusform>%1 — %n clip</numerusform>
            <numerusform>%1 — %n clips</numerusform>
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
