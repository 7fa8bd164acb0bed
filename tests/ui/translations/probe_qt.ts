<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Probe</name>
    <message>
        <source>toolkit</source>
        <translation>Qt</translation>
    </message>
</context>
</TS>
