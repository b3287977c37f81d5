<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Sample</name>
    <message>
        <source>Delete “%1”?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Открыть</translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n клип</numerusform>
            <numerusform>%n клипов</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Настройки</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
