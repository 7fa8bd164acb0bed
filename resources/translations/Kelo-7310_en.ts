<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Kelo-7310</source>
        <translation>Kelo-7310</translation>
    </message>
</context>
<context>
    <name>CKeloApplication</name>
    <message>
        <source>Init Client...(%1%)</source>
        <translation>Init Client...(%1%)</translation>
    </message>
</context>
</TS>
