<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>YKConfig::CSystemTime</name>
    <message>
        <source>60min.</source>
        <translation>60 Minuten</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEmailSettings</name>
    <message>
        <source>Receiver02</source>
        <translation>Zweiter Empfänger</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCUpgrade</name>
    <message>
        <source>Upgrade is successful.</source>
        <translation>Aktualisiert.</translation>
    </message>
</context>
</TS>
