<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>StatusMenuController</name>
    <message>
        <source>Quit Snipvale</source>
        <translation>إنهاء Snipvale</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>إظهار سجل الحافظة</translation>
    </message>
</context>
</TS>
