<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>YKConfig::CMainTreeView</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Resource Usage</source>
        <translation>Ressourcennutzung</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>Gegensprechen</translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP-Filter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>DiskGroup</source>
        <translation>Festplattengruppe</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kontingent</translation>
    </message>
    <message>
        <source>Raid</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>Verlaufsdaten</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>Gesichtserkennung</translation>
    </message>
    <message>
        <source>VCA Exception</source>
        <translation>VCA-Ausnahme</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>AuxAlarm</source>
        <translation>Zusatzalarm</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>Geldautomat</translation>
    </message>
    <message>
        <source>28181</source>
        <translation>28181</translation>
    </message>
    <message>
        <source>CCD</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Videoparameter</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Tag/Nacht-Filter</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gammakorrektur</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitale Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Gegenlicht</translation>
    </message>
    <message>
        <source>Low Light</source>
        <translation>Schwachlicht</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Dome Aemode</source>
        <translation>Dome-Belichtungsmodus</translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation>Entnebelung</translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation>Parkaktion</translation>
    </message>
    <message>
        <source>Electronic Image Stabilization</source>
        <translation>Elektronische Bildstabilisierung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Switch Day and Night Settings</source>
        <translation>Tag/Nacht-Umschaltung</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; Audio</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Zero Channel</source>
        <translation>Nullkanal</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation>Automatischer Neustart</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>MainControlPanel</source>
        <translation>Hauptsteuerung</translation>
    </message>
    <message>
        <source>EncoderSubSystem</source>
        <translation>Encoder-Subsystem</translation>
    </message>
    <message>
        <source>DecoderSubSystem</source>
        <translation>Decoder-Subsystem</translation>
    </message>
    <message>
        <source>AlarmSubSystem</source>
        <translation>Alarm-Subsystem</translation>
    </message>
    <message>
        <source>ServerSubSystem</source>
        <translation>Server-Subsystem</translation>
    </message>
    <message>
        <source>NATConfig</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Alarmkonfiguration</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Uploading Method Configuration</source>
        <translation>Übertragungsart</translation>
    </message>
    <message>
        <source>Network Center Configuration</source>
        <translation>Netzwerkzentrale</translation>
    </message>
    <message>
        <source>Call Center Configuration</source>
        <translation>Wählzentrale</translation>
    </message>
    <message>
        <source>Wireless Center Configuration</source>
        <translation>Funkzentrale</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Subsystem</translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation>Meldebereich</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Fault Handling</source>
        <translation>Störungsbehandlung</translation>
    </message>
    <message>
        <source>External Device Alarm Limit</source>
        <translation>Alarmgrenzen externer Geräte</translation>
    </message>
    <message>
        <source>Printer Config</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Point Config</source>
        <translation>Meldepunkte</translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>Analog Real Data</source>
        <translation>Analoge Messwerte</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Fault Audio Warning</source>
        <translation>Akustische Störungsmeldung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Storage Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>External Device</source>
        <translation>Externes Gerät</translation>
    </message>
    <message>
        <source>Traverse Detection</source>
        <translation>Linienüberschreitung</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>Einbruchserkennung</translation>
    </message>
    <message>
        <source>Audio Exception Detection</source>
        <translation>Audioausnahme</translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation>Defokussierung</translation>
    </message>
    <message>
        <source>Scene Detection</source>
        <translation>Szenenwechsel</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Ethernet Channel</source>
        <translation>Ethernet-Kanal</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparenter Kanal</translation>
    </message>
    <message>
        <source>Audio Control</source>
        <translation>Audiosteuerung</translation>
    </message>
    <message>
        <source>LED Operation</source>
        <translation>LED-Bedienung</translation>
    </message>
    <message>
        <source>Audio Associate</source>
        <translation>Audioverknüpfung</translation>
    </message>
    <message>
        <source>Safety Cabin</source>
        <translation>Schutzkabine</translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Output schedule rule</source>
        <translation>Ausgangszeitplan</translation>
    </message>
    <message>
        <source>Code Display</source>
        <translation>Codeanzeige</translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation>Zutrittskontrolle</translation>
    </message>
</context>
</TS>
