<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>YKConfig::CMainTreeView</name>
    <message>
        <source>NAS</source>
        <translation>Stockage réseau</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
</context>
</TS>
