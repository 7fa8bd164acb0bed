<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>YKConfig::CMainTreeView</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiskGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AuxAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28181</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Aemode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Image Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainControlPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EncoderSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecoderSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServerSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Method Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Device Alarm Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Real Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traverse Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Exception Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Associate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Cabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output schedule rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
