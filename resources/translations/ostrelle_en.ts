<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessConfigUI</name>
    <message>
        <source>Delay time:</source>
        <translation>Delay time:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Gateway ID:</source>
        <translation>Gateway ID:</translation>
    </message>
    <message>
        <source>Local Enable</source>
        <translation>Local Enable</translation>
    </message>
    <message>
        <source>Lock work mode:</source>
        <translation>Lock work mode:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>AccessControl</name>
    <message>
        <source>Access Control No.:</source>
        <translation>Access Control No.:</translation>
    </message>
    <message>
        <source>AccessControl</source>
        <translation>AccessControl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>Audio Record:</source>
        <translation>Audio Record:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Enable CABAC:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post Record:</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Pre Record:</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundant:</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continuous:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
</context>
<context>
    <name>AlarmDeviceConfigUI</name>
    <message>
        <source>AlarmDeviceConfigUI</source>
        <translation>AlarmDeviceConfigUI</translation>
    </message>
</context>
<context>
    <name>AnalogRealDataWidget</name>
    <message>
        <source>Abs Time:</source>
        <translation>Abs Time:</translation>
    </message>
    <message>
        <source>Alarm Mode:</source>
        <translation>Alarm Mode:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>Analog Data:</source>
        <translation>Analog Data:</translation>
    </message>
    <message>
        <source>Analog:</source>
        <translation>Analog:</translation>
    </message>
    <message>
        <source>AnanlogRealData</source>
        <translation>AnanlogRealData</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
</context>
<context>
    <name>CActivedIPCDlg</name>
    <message>
        <source>Confirm New Password:</source>
        <translation>Confirm New Password:</translation>
    </message>
    <message>
        <source>Create New Password:</source>
        <translation>Create New Password:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Use Admin Password</source>
        <translation>Use Admin Password</translation>
    </message>
</context>
<context>
    <name>CAudioCtrl</name>
    <message>
        <source>Audio No.:</source>
        <translation>Audio No.:</translation>
    </message>
    <message>
        <source>CAudioCtrl</source>
        <translation>CAudioCtrl</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>path:</source>
        <translation>path:</translation>
    </message>
</context>
<context>
    <name>CBackgroundReader</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>Action Type:</source>
        <translation>Action Type:</translation>
    </message>
    <message>
        <source>Alarm Trigger Mode:</source>
        <translation>Alarm Trigger Mode:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Auto Aperture Level:</translation>
    </message>
    <message>
        <source>Auto Focus Mode:</source>
        <translation>Auto Focus Mode:</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Back Light</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Back Light Level:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Back Light Mode:</translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation>Begin Time:</translation>
    </message>
    <message>
        <source>Brightness Limit:</source>
        <translation>Brightness Limit:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>CCDParam</source>
        <translation>CCDParam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Capture Mode:</translation>
    </message>
    <message>
        <source>Chroma Suppress:</source>
        <translation>Chroma Suppress:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Correction level:</translation>
    </message>
    <message>
        <source>Corridor Mode:</source>
        <translation>Corridor Mode:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>DNR Level:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>DNR Spectral Level:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>DNR Temporal Level:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Day -&gt; Night:</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Day Night Filter</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Dead Pixel Detect:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Dehaze Level:</source>
        <translation>Dehaze Level:</translation>
    </message>
    <message>
        <source>Dehaze Mode:</source>
        <translation>Dehaze Mode:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digital Noise Reduction</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digital Noise Reduction:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digital Zoom:</translation>
    </message>
    <message>
        <source>Dome Aemode</source>
        <translation>Dome Aemode</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Electronic Image Stabilization</source>
        <translation>Electronic Image Stabilization</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Enable HLC</source>
        <translation>Enable HLC</translation>
    </message>
    <message>
        <source>Enable Illumination</source>
        <translation>Enable Illumination</translation>
    </message>
    <message>
        <source>Enable Smart IR</source>
        <translation>Enable Smart IR</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Exposure Compensate:</source>
        <translation>Exposure Compensate:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Exposure Mode:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Exposure Time:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Filter Mode:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Filter Time:</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Focus Mode:</translation>
    </message>
    <message>
        <source>Focus Speed Level:</source>
        <translation>Focus Speed Level:</translation>
    </message>
    <message>
        <source>Gain Limit:</source>
        <translation>Gain Limit:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Gamma Correction:</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>High Sensitivity:</source>
        <translation>High Sensitivity:</translation>
    </message>
    <message>
        <source>Hue Range:</source>
        <translation>Hue Range:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Image Stabilize Level</source>
        <translation>Image Stabilize Level</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Infrared Brightness:</source>
        <translation>Infrared Brightness:</translation>
    </message>
    <message>
        <source>Infrared Control Mode:</source>
        <translation>Infrared Control Mode:</translation>
    </message>
    <message>
        <source>Infrared Correct:</source>
        <translation>Infrared Correct:</translation>
    </message>
    <message>
        <source>Infrared Sensitivity:</source>
        <translation>Infrared Sensitivity:</translation>
    </message>
    <message>
        <source>Initialize Lens:</source>
        <translation>Initialize Lens:</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Iris Mode:</translation>
    </message>
    <message>
        <source>Iris:</source>
        <translation>Iris:</translation>
    </message>
    <message>
        <source>LightInhibit:</source>
        <translation>LightInhibit:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Line Encode:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Local Output:</translation>
    </message>
    <message>
        <source>Low Light</source>
        <translation>Low Light</translation>
    </message>
    <message>
        <source>Min Focus Distance:</source>
        <translation>Min Focus Distance:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Mirror:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Mode Trans:</translation>
    </message>
    <message>
        <source>Motion Track:</source>
        <translation>Motion Track:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Night -&gt; Day:</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Optical Zoom:</source>
        <translation>Optical Zoom:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>PIris Aperture:</source>
        <translation>PIris Aperture:</translation>
    </message>
    <message>
        <source>PIris Mode:</source>
        <translation>PIris Mode:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation>Park Action</translation>
    </message>
    <message>
        <source>Park Time:</source>
        <translation>Park Time:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Power Line Frequency:</translation>
    </message>
    <message>
        <source>Restore CCD Parameter</source>
        <translation>Restore CCD Parameter</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Scene Mode:</translation>
    </message>
    <message>
        <source>Scheduled- Switch:</source>
        <translation>Scheduled- Switch:</translation>
    </message>
    <message>
        <source>Scheduled- Switch;</source>
        <translation>Scheduled- Switch;</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Shutter:</translation>
    </message>
    <message>
        <source>Slow Shutter Level:</source>
        <translation>Slow Shutter Level:</translation>
    </message>
    <message>
        <source>Slow Shutter:</source>
        <translation>Slow Shutter:</translation>
    </message>
    <message>
        <source>Smart IR Level:</source>
        <translation>Smart IR Level:</translation>
    </message>
    <message>
        <source>Smart IR Mode:</source>
        <translation>Smart IR Mode:</translation>
    </message>
    <message>
        <source>Stabilization Level:</source>
        <translation>Stabilization Level:</translation>
    </message>
    <message>
        <source>Stabilization Mode:</source>
        <translation>Stabilization Mode:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Switch Day and Night Settings</source>
        <translation>Switch Day and Night Settings</translation>
    </message>
    <message>
        <source>Switch Day and Night Settings:</source>
        <translation>Switch Day and Night Settings:</translation>
    </message>
    <message>
        <source>Trigger Mode:</source>
        <translation>Trigger Mode:</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Video Parameters</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>WDR Contrast:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>WDR Level 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>WDR Level 2:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>WDR Mode:</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>White Balance B Gain:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>White Balance Mode:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>White Balance R Gain:</translation>
    </message>
    <message>
        <source>Zoom Limit:</source>
        <translation>Zoom Limit:</translation>
    </message>
    <message>
        <source>Zoom Speed Level:</source>
        <translation>Zoom Speed Level:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
</context>
<context>
    <name>CDefenceAreaOperation</name>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>ByPass</source>
        <translation>ByPass</translation>
    </message>
    <message>
        <source>ByPass Resume</source>
        <translation>ByPass Resume</translation>
    </message>
    <message>
        <source>CDefenceAreaOperation</source>
        <translation>CDefenceAreaOperation</translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation>Subsystem:</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>CIPCCustomProtocol</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Custom Protocol:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Enable Sub Stream</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Main Stream Parameters:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protocol name:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Protocol type:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Resource Path:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Sub Stream Parameters:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Transfer type:</translation>
    </message>
</context>
<context>
    <name>CIPCState</name>
    <message>
        <source>CIPCState</source>
        <translation>CIPCState</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>CIPC_Config</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP Channel Name:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP Channel Name:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
</context>
<context>
    <name>CMSConfigWidgetUI</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CMSConfigWidget</source>
        <translation>CMSConfigWidget</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Device Status:</source>
        <translation>Device Status:</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>IPv6:</source>
        <translation>IPv6:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Disk:</source>
        <translation>Array Disk:</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
</context>
<context>
    <name>CPTZTimeTask</name>
    <message>
        <source>All-day</source>
        <translation>All-day</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy to Week</source>
        <translation>Copy to Week</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Enable Scheduled Task</source>
        <translation>Enable Scheduled Task</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Park Time:</source>
        <translation>Park Time:</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation>Scheduled Tasks</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>CPacketSet</source>
        <translation>CPacketSet</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Data Packet Filter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Filter text:</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Packet Identification</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Start Identifier:</translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation>Stop Identifier:</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Disk:</source>
        <translation>Array Disk:</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
</context>
<context>
    <name>CRemoteUserNetAlarm</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (').</source>
        <translation>IP address cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC address is not correct.</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>PTZ control</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>This user name already exist.</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>User Privilege</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>alarmout</source>
        <translation>Alarm output control</translation>
    </message>
    <message>
        <source>arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>bypass</source>
        <translation>Bypass zones</translation>
    </message>
    <message>
        <source>contorlLocalOut</source>
        <translation>Local output control</translation>
    </message>
    <message>
        <source>disarm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>diskConfig</source>
        <translation>Disk settings</translation>
    </message>
    <message>
        <source>formatDisk</source>
        <translation>Format disks</translation>
    </message>
    <message>
        <source>getConfig</source>
        <translation>View settings</translation>
    </message>
    <message>
        <source>getwayControl</source>
        <translation>Gateway control</translation>
    </message>
    <message>
        <source>log</source>
        <translation>View logs</translation>
    </message>
    <message>
        <source>playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Manual recording</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>sensorControl</source>
        <translation>Sensor control</translation>
    </message>
    <message>
        <source>serialControl</source>
        <translation>Serial port control</translation>
    </message>
    <message>
        <source>setConfig</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>siren</source>
        <translation>Siren control</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>Upgrade firmware</translation>
    </message>
    <message>
        <source>voiceTalk</source>
        <translation>Two-way audio</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Global Spare Disk</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Spare Disk Type:</translation>
    </message>
</context>
<context>
    <name>CSubsystemOpreation</name>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Array ByPass</source>
        <translation>Array ByPass</translation>
    </message>
    <message>
        <source>Array ByPass Resume</source>
        <translation>Array ByPass Resume</translation>
    </message>
    <message>
        <source>CSubsystemOpreation</source>
        <translation>CSubsystemOpreation</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation>Subsystem:</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Action Code:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>CTransactionSet</source>
        <translation>CTransactionSet</translation>
    </message>
    <message>
        <source>Card NO.</source>
        <translation>Card NO.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Display Prefix:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Extra Character Len:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Fixed Length:</source>
        <translation>Fixed Length:</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Fixed Offset</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>GetStatus</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>InCard</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Length Value:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Max Length:</source>
        <translation>Max Length:</translation>
    </message>
    <message>
        <source>Min Length:</source>
        <translation>Min Length:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplier:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>OutCard</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>QToolButton{
border: transparent;
color: rgb(0, 0, 0);
}</source>
        <translation>QToolButton{
border: transparent;
color: rgb(0, 0, 0);
}</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Serial NO.</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>SetTime</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sub Type:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Termination Character:</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Token Offset</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Token Value:</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Trade Action</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Trade amount</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>WithDraw</translation>
    </message>
    <message>
        <source>border-image: url(:/images/StreamConfig/example_pic.png);</source>
        <translation>border-image: url(:/images/StreamConfig/example_pic.png);</translation>
    </message>
</context>
<context>
    <name>CTransparentConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Local Port:</source>
        <translation>Local Port:</translation>
    </message>
    <message>
        <source>Remote Port:</source>
        <translation>Remote Port:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Serial No:</translation>
    </message>
    <message>
        <source>Serial Type:</source>
        <translation>Serial Type:</translation>
    </message>
    <message>
        <source>Transparent Channel Model:</source>
        <translation>Transparent Channel Model:</translation>
    </message>
    <message>
        <source>Transparent No:</source>
        <translation>Transparent No:</translation>
    </message>
</context>
<context>
    <name>CTriggerOperation</name>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
    <message>
        <source>CTriggerOperation</source>
        <translation>CTriggerOperation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
</context>
<context>
    <name>CTriggerRowReader</name>
    <message>
        <source>Failed to read trigger %1.</source>
        <translation>Failed to read trigger %1.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>CTriggerSet</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Enable Time Delay</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Time delay:</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
</context>
<context>
    <name>CVoiceTalkBindConfigUI</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable Two-way Audio Record</source>
        <translation>Enable Two-way Audio Record</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>Two-way Audio</translation>
    </message>
    <message>
        <source>Two-way audio record camera:</source>
        <translation>Two-way audio record camera:</translation>
    </message>
</context>
<context>
    <name>CZoneConfig</name>
    <message>
        <source>CZoneConfig</source>
        <translation>CZoneConfig</translation>
    </message>
    <message>
        <source>Defence Area No.</source>
        <translation>Defence Area No.</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation>Subsystem:</translation>
    </message>
</context>
<context>
    <name>CameraImage</name>
    <message>
        <source>AWB 1</source>
        <translation>AWB 1</translation>
    </message>
    <message>
        <source>AWB 2</source>
        <translation>AWB 2</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Auto * 2(80000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Auto * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Auto * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Auto * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto *1</source>
        <translation>Auto *1</translation>
    </message>
    <message>
        <source>Auto *128</source>
        <translation>Auto *128</translation>
    </message>
    <message>
        <source>Auto *16</source>
        <translation>Auto *16</translation>
    </message>
    <message>
        <source>Auto *2</source>
        <translation>Auto *2</translation>
    </message>
    <message>
        <source>Auto *3</source>
        <translation>Auto *3</translation>
    </message>
    <message>
        <source>Auto *32</source>
        <translation>Auto *32</translation>
    </message>
    <message>
        <source>Auto *4</source>
        <translation>Auto *4</translation>
    </message>
    <message>
        <source>Auto *64</source>
        <translation>Auto *64</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>Auto-Outdoor</source>
        <translation>Auto-Outdoor</translation>
    </message>
    <message>
        <source>Auto-Sodiumlight</source>
        <translation>Auto-Sodiumlight</translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation>Auto-Track</translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation>Fluorescent Lamp</translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation>Incandescent Lamp</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Locked WB</source>
        <translation>Locked WB</translation>
    </message>
    <message>
        <source>MWB</source>
        <translation>MWB</translation>
    </message>
    <message>
        <source>Mercury Lamp</source>
        <translation>Mercury Lamp</translation>
    </message>
    <message>
        <source>Natural Light</source>
        <translation>Natural Light</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>One Push</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Sodium Lamp</source>
        <translation>Sodium Lamp</translation>
    </message>
    <message>
        <source>Warm Light Lamp</source>
        <translation>Warm Light Lamp</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>ATM Settings</source>
        <translation>ATM Settings</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM Type:</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup Volumn</source>
        <translation>Backup Volumn</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Channel Trigger:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Enable ATM</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP Network</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Input Mode:</translation>
    </message>
    <message>
        <source>N+1 File</source>
        <translation>N+1 File</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Network Interception</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Packet Analysis:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Record File</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Serial Interception</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Serial Network</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Snapshot File</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Transaction information:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
</context>
<context>
    <name>DlgRemoteLog</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
</context>
<context>
    <name>FaultAudioWarningOperation</name>
    <message>
        <source>Fault keyboard:</source>
        <translation>Fault keyboard:</translation>
    </message>
    <message>
        <source>FaultAudioWarningOperation</source>
        <translation>FaultAudioWarningOperation</translation>
    </message>
    <message>
        <source>Turn off fault audio warning</source>
        <translation>Turn off fault audio warning</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Record File</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Snapshot File</translation>
    </message>
</context>
<context>
    <name>ImageDisplayCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Camera Name:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Date Format:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Display Camera Name</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Display Date</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Display Week</translation>
    </message>
    <message>
        <source>Enable Picture Overlay</source>
        <translation>Enable Picture Overlay</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Enable Privacy Zones</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>OSD Attribute:</source>
        <translation>OSD Attribute:</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD Font Size:</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Text display:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Time Format:</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Upload Logo</translation>
    </message>
</context>
<context>
    <name>ImageQualityCfg</name>
    <message>
        <source>3000</source>
        <translation>3000</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Encode Rate:</source>
        <translation>Audio Encode Rate:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audio Encode Type:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Audio Input Type:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitrate Type:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Environmental Noise Filter:</source>
        <translation>Environmental Noise Filter:</translation>
    </message>
    <message>
        <source>Event Param:</source>
        <translation>Event Param:</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>File Size Per Day:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frame Type:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I Frame Interval:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Image Quality:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Output Volume:</source>
        <translation>Output Volume:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>SVC:</source>
        <translation>SVC:</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Velo264:</source>
        <translation>Velo264:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Video Encode Complexity:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Video Encode Type:</translation>
    </message>
    <message>
        <source>Video Type:</source>
        <translation>Video Type:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CBaseDialogClass</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online Devices</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSpeedLabelUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CVolumeWidgetUi</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation>CWarmDlg</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::UiLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>LinkCopyUI</name>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copy to:</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Export Config. File</source>
        <translation>Export Config. File</translation>
    </message>
    <message>
        <source>Import Config. File</source>
        <translation>Import Config. File</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>Restore Factory Settings</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Update Remotely</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
</context>
<context>
    <name>NetGeneral</name>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Http Port:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>NetGeneral</source>
        <translation>NetGeneral</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>OsdDateFormatText</name>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD YYYY</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>YYYY MM DD</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
</context>
<context>
    <name>PointConfig</name>
    <message>
        <source>Alarm Limit 1:</source>
        <translation>Alarm Limit 1:</translation>
    </message>
    <message>
        <source>Alarm Limit 2:</source>
        <translation>Alarm Limit 2:</translation>
    </message>
    <message>
        <source>Alarm Limit 3:</source>
        <translation>Alarm Limit 3:</translation>
    </message>
    <message>
        <source>Alarm Limit 4:</source>
        <translation>Alarm Limit 4:</translation>
    </message>
    <message>
        <source>Alarm Mode:</source>
        <translation>Alarm Mode:</translation>
    </message>
    <message>
        <source>Channel No:</source>
        <translation>Channel No:</translation>
    </message>
    <message>
        <source>Channel Type:</source>
        <translation>Channel Type:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Get Variable List</source>
        <translation>Get Variable List</translation>
    </message>
    <message>
        <source>OSD Config</source>
        <translation>OSD Config</translation>
    </message>
    <message>
        <source>Point Description:</source>
        <translation>Point Description:</translation>
    </message>
    <message>
        <source>Point No</source>
        <translation>Point No</translation>
    </message>
    <message>
        <source>Range Lower:</source>
        <translation>Range Lower:</translation>
    </message>
    <message>
        <source>Range Upper:</source>
        <translation>Range Upper:</translation>
    </message>
    <message>
        <source>Sensitivity(%):</source>
        <translation>Sensitivity(%):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Slot No:</source>
        <translation>Slot No:</translation>
    </message>
    <message>
        <source>Variant Description:</source>
        <translation>Variant Description:</translation>
    </message>
    <message>
        <source>Variant No:</source>
        <translation>Variant No:</translation>
    </message>
    <message>
        <source>Variant Type:</source>
        <translation>Variant Type:</translation>
    </message>
</context>
<context>
    <name>PowerControl</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Power Device:</source>
        <translation>Power Device:</translation>
    </message>
    <message>
        <source>PowerControl</source>
        <translation>PowerControl</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>air-condition:</source>
        <translation>air-condition:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>24 Hour No Sound Defence</source>
        <translation>24 Hour No Sound Defence</translation>
    </message>
    <message>
        <source>24 Hour Standoff Defence</source>
        <translation>24 Hour Standoff Defence</translation>
    </message>
    <message>
        <source>32 Chan Trigger</source>
        <translation>32 Chan Trigger</translation>
    </message>
    <message>
        <source>485 Abnormal</source>
        <translation>485 Abnormal</translation>
    </message>
    <message>
        <source>AC Current</source>
        <translation>AC Current</translation>
    </message>
    <message>
        <source>AC Voltage</source>
        <translation>AC Voltage</translation>
    </message>
    <message>
        <source>AC power down</source>
        <translation>AC power down</translation>
    </message>
    <message>
        <source>Access Control Operation.</source>
        <translation>Access Control Operation.</translation>
    </message>
    <message>
        <source>Active Infrared Detector</source>
        <translation>Active Infrared Detector</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation>Advance Network Settings</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Clear</source>
        <translation>Alarm Clear</translation>
    </message>
    <message>
        <source>Alarm Close</source>
        <translation>Alarm Close</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm On</source>
        <translation>Alarm On</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Alarm Restore</source>
        <translation>Alarm Restore</translation>
    </message>
    <message>
        <source>Alarm Setup</source>
        <translation>Alarm Setup</translation>
    </message>
    <message>
        <source>Alarm module init failed!</source>
        <translation>Alarm module init failed!</translation>
    </message>
    <message>
        <source>Alias is duplicate (for TvDDNS).</source>
        <translation>Alias is duplicate (for TvDDNS).</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Arm/Disarm</source>
        <translation>Arm/Disarm</translation>
    </message>
    <message>
        <source>Arming</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Array Spare Disk</translation>
    </message>
    <message>
        <source>At least 3 idle physical disks are required.</source>
        <translation>At least 3 idle physical disks are required.</translation>
    </message>
    <message>
        <source>Audio upload,download,control.</source>
        <translation>Audio upload,download,control.</translation>
    </message>
    <message>
        <source>Auto login external devices</source>
        <translation>Auto login external devices</translation>
    </message>
    <message>
        <source>Auto search external devices</source>
        <translation>Auto search external devices</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Background Init</translation>
    </message>
    <message>
        <source>Battery under voltage</source>
        <translation>Battery under voltage</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>Beside Defence</source>
        <translation>Beside Defence</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Resume</source>
        <translation>Bypass Resume</translation>
    </message>
    <message>
        <source>CMatrixConfig Init failed!</source>
        <translation>CMatrixConfig Init failed!</translation>
    </message>
    <message>
        <source>Cable network anomaly</source>
        <translation>Cable network anomaly</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Capture Error</translation>
    </message>
    <message>
        <source>Cascade PTZ control</source>
        <translation>Cascade PTZ control</translation>
    </message>
    <message>
        <source>Cascade switching</source>
        <translation>Cascade switching</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Channel number already achieved maximum.</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Check Consistency</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Check Consistency and Fix</translation>
    </message>
    <message>
        <source>Clear Alarm Remotely</source>
        <translation>Clear Alarm Remotely</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Combustible Gas Detector</source>
        <translation>Combustible Gas Detector</translation>
    </message>
    <message>
        <source>Config Data Upload Mode.</source>
        <translation>Config Data Upload Mode.</translation>
    </message>
    <message>
        <source>Configure CMS parameters.</source>
        <translation>Configure CMS parameters.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configure HDD parameters.</translation>
    </message>
    <message>
        <source>Configure LED parameters.</source>
        <translation>Configure LED parameters.</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Point Configure</source>
        <translation>Configure Point Configure</translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation>Configure RS232 parameters.</translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation>Configure RS485 parameters.</translation>
    </message>
    <message>
        <source>Configure Transparent Channel parameters.</source>
        <translation>Configure Transparent Channel parameters.</translation>
    </message>
    <message>
        <source>Configure analog parameters.</source>
        <translation>Configure analog parameters.</translation>
    </message>
    <message>
        <source>Configure audio associtate parameters</source>
        <translation>Configure audio associtate parameters</translation>
    </message>
    <message>
        <source>Configure audio safety cabin parameters</source>
        <translation>Configure audio safety cabin parameters</translation>
    </message>
    <message>
        <source>Configure call center parameters.</source>
        <translation>Configure call center parameters.</translation>
    </message>
    <message>
        <source>Configure defence area parameters.</source>
        <translation>Configure defence area parameters.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configure display parameters, including OSD, privacy mask, etc.</translation>
    </message>
    <message>
        <source>Configure external device alarm limit parameters.</source>
        <translation>Configure external device alarm limit parameters.</translation>
    </message>
    <message>
        <source>Configure fault handling parameters.</source>
        <translation>Configure fault handling parameters.</translation>
    </message>
    <message>
        <source>Configure gate way parameter.</source>
        <translation>Configure gate way parameter.</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configure image quality, resolution and other parameters for the video.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters.</source>
        <translation>Configure motion detection parameters.</translation>
    </message>
    <message>
        <source>Configure network center parameters.</source>
        <translation>Configure network center parameters.</translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation>Configure network parameters.</translation>
    </message>
    <message>
        <source>Configure output schedule rule parameters.</source>
        <translation>Configure output schedule rule parameters.</translation>
    </message>
    <message>
        <source>Configure printer information.</source>
        <translation>Configure printer information.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure siren parameters.</source>
        <translation>Configure siren parameters.</translation>
    </message>
    <message>
        <source>Configure subsystem parameters.</source>
        <translation>Configure subsystem parameters.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Configure trigger parameters.</source>
        <translation>Configure trigger parameters.</translation>
    </message>
    <message>
        <source>Configure upload method parameters.</source>
        <translation>Configure upload method parameters.</translation>
    </message>
    <message>
        <source>Configure video loss detection parameters.</source>
        <translation>Configure video loss detection parameters.</translation>
    </message>
    <message>
        <source>Configure video tampering parameters.</source>
        <translation>Configure video tampering parameters.</translation>
    </message>
    <message>
        <source>Configure wireless center parameters.</source>
        <translation>Configure wireless center parameters.</translation>
    </message>
    <message>
        <source>Control Switch</source>
        <translation>Control Switch</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Copy Back</translation>
    </message>
    <message>
        <source>DC Current</source>
        <translation>DC Current</translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation>DC Voltage</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>DSP Exception</source>
        <translation>DSP Exception</translation>
    </message>
    <message>
        <source>DSP Exception(Buzzer)</source>
        <translation>DSP Exception(Buzzer)</translation>
    </message>
    <message>
        <source>DSP Reboot</source>
        <translation>DSP Reboot</translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Defence Area Operation.</source>
        <translation>Defence Area Operation.</translation>
    </message>
    <message>
        <source>Defence area status.</source>
        <translation>Defence area status.</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Delay Time:</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Delete Expired Picture Files</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Demotion</translation>
    </message>
    <message>
        <source>Device is backing up.</source>
        <translation>Device is backing up.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Device not support Email config.</translation>
    </message>
    <message>
        <source>Device not support NFS config.</source>
        <translation>Device not support NFS config.</translation>
    </message>
    <message>
        <source>DisArming</source>
        <translation>DisArming</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disk Lost</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Disk re-scanning or safe removing.</translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation>Display device information.</translation>
    </message>
    <message>
        <source>Double Defence</source>
        <translation>Double Defence</translation>
    </message>
    <message>
        <source>Dual Technology Motion Detector</source>
        <translation>Dual Technology Motion Detector</translation>
    </message>
    <message>
        <source>Dynamic Switch</source>
        <translation>Dynamic Switch</translation>
    </message>
    <message>
        <source>Eight Chan Trigger</source>
        <translation>Eight Chan Trigger</translation>
    </message>
    <message>
        <source>Eight Defence</source>
        <translation>Eight Defence</translation>
    </message>
    <message>
        <source>Eight Sensor Defence</source>
        <translation>Eight Sensor Defence</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <source>Emergency Switch</source>
        <translation>Emergency Switch</translation>
    </message>
    <message>
        <source>Enable ABF</source>
        <translation>Enable ABF</translation>
    </message>
    <message>
        <source>Enable IR Light</source>
        <translation>Enable IR Light</translation>
    </message>
    <message>
        <source>Enable Telnet</source>
        <translation>Enable Telnet</translation>
    </message>
    <message>
        <source>Enter Delay</source>
        <translation>Enter Delay</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error code is</source>
        <translation>Error code is</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Exit Delay</source>
        <translation>Exit Delay</translation>
    </message>
    <message>
        <source>Expansion Bus exception</source>
        <translation>Expansion Bus exception</translation>
    </message>
    <message>
        <source>Export Config. File</source>
        <translation>Export Config. File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Export database records</source>
        <translation>Export database records</translation>
    </message>
    <message>
        <source>External device status.</source>
        <translation>External device status.</translation>
    </message>
    <message>
        <source>FPGA fault</source>
        <translation>FPGA fault</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Failed to allocate memory, please restart the program.</translation>
    </message>
    <message>
        <source>Failed to load QnSdk.</source>
        <translation>Failed to load QnSdk.</translation>
    </message>
    <message>
        <source>Failed to save defence area No. parameters.</source>
        <translation>Failed to save defence area No. parameters.</translation>
    </message>
    <message>
        <source>Failed to save trigger No. parameters.</source>
        <translation>Failed to save trigger No. parameters.</translation>
    </message>
    <message>
        <source>Fan Exception</source>
        <translation>Fan Exception</translation>
    </message>
    <message>
        <source>Fan Recovery</source>
        <translation>Fan Recovery</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Fault Audio Warning Operation.</source>
        <translation>Fault Audio Warning Operation.</translation>
    </message>
    <message>
        <source>File Status Exception</source>
        <translation>File Status Exception</translation>
    </message>
    <message>
        <source>File Status Execption</source>
        <translation>File Status Execption</translation>
    </message>
    <message>
        <source>Fire Defence</source>
        <translation>Fire Defence</translation>
    </message>
    <message>
        <source>Flow Transmitter</source>
        <translation>Flow Transmitter</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Foreground Init</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>Four Chan Trigger</source>
        <translation>Four Chan Trigger</translation>
    </message>
    <message>
        <source>Front Panel Exception</source>
        <translation>Front Panel Exception</translation>
    </message>
    <message>
        <source>Front Panel Recovery</source>
        <translation>Front Panel Recovery</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Get All Subsystem Parameters</source>
        <translation>Get All Subsystem Parameters</translation>
    </message>
    <message>
        <source>Get Analog Real Data.</source>
        <translation>Get Analog Real Data.</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Plan Cyclle Group</source>
        <translation>Get Plan Cyclle Group</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Glass Break Detector</source>
        <translation>Glass Break Detector</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Global Spare Disk</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD exception</source>
        <translation>HDD exception</translation>
    </message>
    <message>
        <source>Hard Disk Fault</source>
        <translation>Hard Disk Fault</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Holiday date error!</translation>
    </message>
    <message>
        <source>Host Tamper</source>
        <translation>Host Tamper</translation>
    </message>
    <message>
        <source>Host prevent apart</source>
        <translation>Host prevent apart</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Humidity Detector</source>
        <translation>Humidity Detector</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC Address Conflict</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>IPC Upgrade</source>
        <translation>IPC Upgrade</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS Alarm Starts</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS Alarm Stops</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Import Config. File</source>
        <translation>Import Config. File</translation>
    </message>
    <message>
        <source>Import database records</source>
        <translation>Import database records</translation>
    </message>
    <message>
        <source>Import/Export IPC Config</source>
        <translation>Import/Export IPC Config</translation>
    </message>
    <message>
        <source>In Defence</source>
        <translation>In Defence</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Input ranges from </source>
        <translation>Input ranges from </translation>
    </message>
    <message>
        <source>Instant Defence</source>
        <translation>Instant Defence</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Interegated Tempature Detector</source>
        <translation>Interegated Tempature Detector</translation>
    </message>
    <message>
        <source>Invalid Parameters.</source>
        <translation>Invalid Parameters.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Invalid slot for the virtual disk.</translation>
    </message>
    <message>
        <source>Isolationtempature Detector</source>
        <translation>Isolationtempature Detector</translation>
    </message>
    <message>
        <source>Key Defence</source>
        <translation>Key Defence</translation>
    </message>
    <message>
        <source>LED operation,including switch,Brightness,etc.</source>
        <translation>LED operation,including switch,Brightness,etc.</translation>
    </message>
    <message>
        <source>Length ranges from %1 to %2.</source>
        <translation>Length ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Line got disconnected</source>
        <translation>Line got disconnected</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Local Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Local Configuration Time</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Local Create Array</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Local Create Virtual Disk</translation>
    </message>
    <message>
        <source>Local Defence</source>
        <translation>Local Defence</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Local Delete Array</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Local Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Local Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Local Migrate Array</translation>
    </message>
    <message>
        <source>Local Operation: Delete HDD</source>
        <translation>Local Operation: Delete HDD</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Local Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Local Operation: HDD Detect</source>
        <translation>Local Operation: HDD Detect</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Local Operation: Operate Label</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Local Operation: Restore Password</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Local Operation: Start Capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Local Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Local Operation: Switch Output</source>
        <translation>Local Operation: Switch Output</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Local Quick Config</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Local RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Local Rebuild Array</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Local Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Local Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local Trigger</source>
        <translation>Local Trigger</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetic Switch</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Matrix Parameters</source>
        <translation>Matrix Parameters</translation>
    </message>
    <message>
        <source>Matrix Switch to Start Trans Audio</source>
        <translation>Matrix Switch to Start Trans Audio</translation>
    </message>
    <message>
        <source>Matrix Switch to Start Trans Video</source>
        <translation>Matrix Switch to Start Trans Video</translation>
    </message>
    <message>
        <source>Matrix Switch to Stop Trans Audio</source>
        <translation>Matrix Switch to Stop Trans Audio</translation>
    </message>
    <message>
        <source>Matrix Switch to Stop Trans Video</source>
        <translation>Matrix Switch to Stop Trans Video</translation>
    </message>
    <message>
        <source>Memory Status Execption</source>
        <translation>Memory Status Execption</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation>Module Address</translation>
    </message>
    <message>
        <source>Module Chan</source>
        <translation>Module Chan</translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation>Module Status</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Module Type</translation>
    </message>
    <message>
        <source>ModuleNo</source>
        <translation>ModuleNo</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Network Status Exception</source>
        <translation>Network Status Exception</translation>
    </message>
    <message>
        <source>Network alarm restore</source>
        <translation>Network alarm restore</translation>
    </message>
    <message>
        <source>Network alarm start</source>
        <translation>Network alarm start</translation>
    </message>
    <message>
        <source>Network fault</source>
        <translation>Network fault</translation>
    </message>
    <message>
        <source>No Defence</source>
        <translation>No Defence</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>No Task</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>No enough space.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>No more slot can be added.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>No virtual disk for the array.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Not existed.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Only the array in the normal status can be moved.</translation>
    </message>
    <message>
        <source>Only the numeric, letter and hyphen are valid.</source>
        <translation>Only the numeric, letter and hyphen are valid.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Other Detector</source>
        <translation>Other Detector</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Out of Line</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Out off Line</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Output Delay(s)</source>
        <translation>Output Delay(s)</translation>
    </message>
    <message>
        <source>Overall Keypad Emergency Alarm</source>
        <translation>Overall Keypad Emergency Alarm</translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation>PPPoE Settings</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Parameters Error.</translation>
    </message>
    <message>
        <source>Passive Infrared Detector</source>
        <translation>Passive Infrared Detector</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Please select one file at least.</translation>
    </message>
    <message>
        <source>Power Control.</source>
        <translation>Power Control.</translation>
    </message>
    <message>
        <source>Pressure Transmitter</source>
        <translation>Pressure Transmitter</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Quick Init</translation>
    </message>
    <message>
        <source>RS485 Connect Exception</source>
        <translation>RS485 Connect Exception</translation>
    </message>
    <message>
        <source>RS485 connect Recovery</source>
        <translation>RS485 connect Recovery</translation>
    </message>
    <message>
        <source>RS485 connection state is abnormal return</source>
        <translation>RS485 connection state is abnormal return</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Raid Disk</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation>Remote Config</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Remote Config Hot-Spare Disk</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Remote Control:</source>
        <translation>Remote Control:</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Remote Create Array</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Remote Create Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Remote Delete Array</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Remote Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Remote Expand Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote IPC Upgrade</source>
        <translation>Remote IPC Upgrade</translation>
    </message>
    <message>
        <source>Remote IPC Upgrade:</source>
        <translation>Remote IPC Upgrade:</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Remote Migrate Array</translation>
    </message>
    <message>
        <source>Remote Operation: Delete HDD</source>
        <translation>Remote Operation: Delete HDD</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Remote Operation: Export Picture File</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Remote Operation: Operate Tag</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Remote Operation: Start Capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Remote Operation: Stop Capture</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Remote Quick Config</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Remote RAID Adapter Upgrade</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Remote Rebuild Array</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Remote Repair Virtual Disk</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Remote Set Auto-Rebuild</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Remote access alarm input parameters</source>
        <translation>Remote access alarm input parameters</translation>
    </message>
    <message>
        <source>Remote access alarm output parameters</source>
        <translation>Remote access alarm output parameters</translation>
    </message>
    <message>
        <source>Remote alarm host RS485 serial enable state</source>
        <translation>Remote alarm host RS485 serial enable state</translation>
    </message>
    <message>
        <source>Remote alarm input parameters</source>
        <translation>Remote alarm input parameters</translation>
    </message>
    <message>
        <source>Remote alarm output parameters</source>
        <translation>Remote alarm output parameters</translation>
    </message>
    <message>
        <source>Remote bypass</source>
        <translation>Remote bypass</translation>
    </message>
    <message>
        <source>Remote bypass recovery</source>
        <translation>Remote bypass recovery</translation>
    </message>
    <message>
        <source>Remote manual closing alarm output</source>
        <translation>Remote manual closing alarm output</translation>
    </message>
    <message>
        <source>Remote manual opening alarm output</source>
        <translation>Remote manual opening alarm output</translation>
    </message>
    <message>
        <source>Residual Chlorine</source>
        <translation>Residual Chlorine</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>Restore Factory Settings</translation>
    </message>
    <message>
        <source>SDK has not initialized yet.</source>
        <translation>SDK has not initialized yet.</translation>
    </message>
    <message>
        <source>SMART state exception</source>
        <translation>SMART state exception</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation>Search and view log.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Search and view the record files of a device.</translation>
    </message>
    <message>
        <source>Search history data in HDD.</source>
        <translation>Search history data in HDD.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Sensor fault</translation>
    </message>
    <message>
        <source>Set All Subsystem Parameters</source>
        <translation>Set All Subsystem Parameters</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Plan Cyclle Group</source>
        <translation>Set Plan Cyclle Group</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Single Defence</source>
        <translation>Single Defence</translation>
    </message>
    <message>
        <source>Single Defence Trigger</source>
        <translation>Single Defence Trigger</translation>
    </message>
    <message>
        <source>Single Zone Trigger</source>
        <translation>Single Zone Trigger</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Siren Operation.</source>
        <translation>Siren Operation.</translation>
    </message>
    <message>
        <source>Siren status.</source>
        <translation>Siren status.</translation>
    </message>
    <message>
        <source>Smoke Sensor</source>
        <translation>Smoke Sensor</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Start Capture</translation>
    </message>
    <message>
        <source>Start drawing function failure.</source>
        <translation>Start drawing function failure.</translation>
    </message>
    <message>
        <source>State Value</source>
        <translation>State Value</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status of Alarm</source>
        <translation>Status of Alarm</translation>
    </message>
    <message>
        <source>Status of Alarm Memory</source>
        <translation>Status of Alarm Memory</translation>
    </message>
    <message>
        <source>Status of Bypass</source>
        <translation>Status of Bypass</translation>
    </message>
    <message>
        <source>Status of Fault</source>
        <translation>Status of Fault</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Status of Guard</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Stop Capture</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Storage status.</source>
        <translation>Storage status.</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Sub Board Start Exceptionly</source>
        <translation>Sub Board Start Exceptionly</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Sub Normal</translation>
    </message>
    <message>
        <source>Subsystem Operation.</source>
        <translation>Subsystem Operation.</translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation>System Maintenance</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Task Abort</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Task Pause</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Temperature Detector</source>
        <translation>Temperature Detector</translation>
    </message>
    <message>
        <source>The RS485 connection state is abnormal</source>
        <translation>The RS485 connection state is abnormal</translation>
    </message>
    <message>
        <source>The array doesn't work in normal status.</source>
        <translation>The array doesn't work in normal status.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>The array is not available.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>The array with size bigger than 16T is not supported.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>The called order error.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn't exist.</source>
        <translation>The device node of the virtual disk doesn't exist.</translation>
    </message>
    <message>
        <source>The end of network alarm</source>
        <translation>The end of network alarm</translation>
    </message>
    <message>
        <source>The length requirement is %1.</source>
        <translation>The length requirement is %1.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>The number of users connected to the device exceeds the maximum.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>The operation is not valid.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>The physical disk is not available.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>The physical disk number is wrong.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>The size of virtual disk is too small.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>The time cross.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>This IP channel already exist.</translation>
    </message>
    <message>
        <source>Three Detector</source>
        <translation>Three Detector</translation>
    </message>
    <message>
        <source>Time Delay Control Defence</source>
        <translation>Time Delay Control Defence</translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation>Time e.g. NTP,DST</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger Operation.</source>
        <translation>Trigger Operation.</translation>
    </message>
    <message>
        <source>Trigger status.</source>
        <translation>Trigger status.</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Trun Off</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP Settings</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>Unknow Device</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Update Remotely</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA Alarm Starts</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA Alarm Stops</translation>
    </message>
    <message>
        <source>Vibration Detector</source>
        <translation>Vibration Detector</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video Out Standard Mismatch</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>Vlotage(V)</source>
        <translation>Vlotage(V)</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Water Leakage</source>
        <translation>Water Leakage</translation>
    </message>
    <message>
        <source>Water Pressure</source>
        <translation>Water Pressure</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>Wireless Alarm NO.</source>
        <translation>Wireless Alarm NO.</translation>
    </message>
    <message>
        <source>Wireless exception</source>
        <translation>Wireless exception</translation>
    </message>
    <message>
        <source>Wireless network anomaly</source>
        <translation>Wireless network anomaly</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>down-down-down-down</source>
        <translation>down-down-down-down</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>shen xun zhuan yong</source>
        <translation>shen xun zhuan yong</translation>
    </message>
    <message>
        <source>up-down-down-down</source>
        <translation>up-down-down-down</translation>
    </message>
    <message>
        <source>up-up-down-down</source>
        <translation>up-up-down-down</translation>
    </message>
    <message>
        <source>up-up-up-down</source>
        <translation>up-up-up-down</translation>
    </message>
    <message>
        <source>up-up-up-up</source>
        <translation>up-up-up-up</translation>
    </message>
</context>
<context>
    <name>RecordFileSearch</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
</context>
<context>
    <name>RemoteUserNetAlarm</name>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
</context>
<context>
    <name>ShowLog</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Major Type:</source>
        <translation>Major Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Mode:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>ShowLog</source>
        <translation>ShowLog</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
</context>
<context>
    <name>SirenOperation</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>SirenOperation</source>
        <translation>SirenOperation</translation>
    </message>
</context>
<context>
    <name>SnapshotFileSearch</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm &amp; Motion</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Motion</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Continuous Capture</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>Face Alarm</source>
        <translation>Face Alarm</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>Face Detection</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>Intrusion Detection</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR Alarm</translation>
    </message>
    <message>
        <source>Playback Capture</source>
        <translation>Playback Capture</translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation>Scene Change Detection</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>VCA</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Wireless Alarm</translation>
    </message>
</context>
<context>
    <name>StatusUI</name>
    <message>
        <source>Channel One</source>
        <translation>Channel One</translation>
    </message>
    <message>
        <source>Channel Two</source>
        <translation>Channel Two</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copy to:</translation>
    </message>
</context>
<context>
    <name>StreamEncodeText</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SubsystemConfig</name>
    <message>
        <source>Alarm Delay Time(s):</source>
        <translation>Alarm Delay Time(s):</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable Hostage Report</source>
        <translation>Enable Hostage Report</translation>
    </message>
    <message>
        <source>Enable Subsystem</source>
        <translation>Enable Subsystem</translation>
    </message>
    <message>
        <source>Enter Delay(s):</source>
        <translation>Enter Delay(s):</translation>
    </message>
    <message>
        <source>Exit Delay(s):</source>
        <translation>Exit Delay(s):</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>KeyToneOfArmOrDisarm</source>
        <translation>KeyToneOfArmOrDisarm</translation>
    </message>
    <message>
        <source>KeyToneOfManualTestReport</source>
        <translation>KeyToneOfManualTestReport</translation>
    </message>
    <message>
        <source>KeyZoomArm</source>
        <translation>KeyZoomArm</translation>
    </message>
    <message>
        <source>KeyZoomArmReport</source>
        <translation>KeyZoomArmReport</translation>
    </message>
    <message>
        <source>KeyZoomDisarm</source>
        <translation>KeyZoomDisarm</translation>
    </message>
    <message>
        <source>KeyZoomDisarmReport</source>
        <translation>KeyZoomDisarmReport</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Linkage</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Public Subsystem</source>
        <translation>Public Subsystem</translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation>Subsystem:</translation>
    </message>
    <message>
        <source>SubsystemConfig</source>
        <translation>SubsystemConfig</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>By Day</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>By Month</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>By Week</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Enable Holiday</source>
        <translation>Enable Holiday</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>End Date:</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Holiday Name:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Start Date:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>The first</translation>
    </message>
    <message>
        <source>The fourth</source>
        <translation>The fourth</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>The last</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>The second</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>The third</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>WirelessSetting</name>
    <message>
        <source>APN Name:</source>
        <translation>APN Name:</translation>
    </message>
    <message>
        <source>APN Password:</source>
        <translation>APN Password:</translation>
    </message>
    <message>
        <source>APN UserName:</source>
        <translation>APN UserName:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Center Params</source>
        <translation>Center Params</translation>
    </message>
    <message>
        <source>DetectLink Time:</source>
        <translation>DetectLink Time:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Domain Name:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Net Center:</source>
        <translation>Net Center:</translation>
    </message>
    <message>
        <source>Over Time:</source>
        <translation>Over Time:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reconnect Time:</source>
        <translation>Reconnect Time:</translation>
    </message>
    <message>
        <source>Report Protocol:</source>
        <translation>Report Protocol:</translation>
    </message>
    <message>
        <source>SIM Card IP:</source>
        <translation>SIM Card IP:</translation>
    </message>
    <message>
        <source>SIM Card Number:</source>
        <translation>SIM Card Number:</translation>
    </message>
    <message>
        <source>WirelessSetting</source>
        <translation>WirelessSetting</translation>
    </message>
    <message>
        <source>x10(Unit:s)</source>
        <translation>x10(Unit:s)</translation>
    </message>
    <message>
        <source>x30(Unit:s)</source>
        <translation>x30(Unit:s)</translation>
    </message>
</context>
<context>
    <name>YKConfig::AccessConfigWidget</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation>Gate way</translation>
    </message>
    <message>
        <source>Interrupt Enabled</source>
        <translation>Interrupt Enabled</translation>
    </message>
    <message>
        <source>Setup Enabled</source>
        <translation>Setup Enabled</translation>
    </message>
    <message>
        <source>The gateway name contains characters the device cannot store.</source>
        <translation>The gateway name contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::AdvancedRecordCfg</name>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25s</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Duration ranges from 0 to 60.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>No Limit</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>No PreRecord</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>YKConfig::AdvancedSnapshotCfg</name>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12h</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1h</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30m</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Count ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Interval ranges from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>YKConfig::AlarmDeviceConfigUI</name>
    <message>
        <source>Remote Config</source>
        <translation>Remote Config</translation>
    </message>
</context>
<context>
    <name>YKConfig::AnalogRealData</name>
    <message>
        <source>Analog Real Data</source>
        <translation>Analog Real Data</translation>
    </message>
</context>
<context>
    <name>YKConfig::AuxAlarmCfg</name>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm Actions</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarm Name:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>CAuxAlarmCfg</source>
        <translation>CAuxAlarmCfg</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Enable Alarm Actions</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>YKConfig::BasicInfo</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>BasicInfo</source>
        <translation>BasicInfo</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Encode/Decode Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>RS232 Number:</source>
        <translation>RS232 Number:</translation>
    </message>
    <message>
        <source>RS485 Number:</source>
        <translation>RS485 Number:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Serial No.:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAccessControl</name>
    <message>
        <source>Access Control</source>
        <translation>Access Control</translation>
    </message>
    <message>
        <source>Close access control</source>
        <translation>Close access control</translation>
    </message>
    <message>
        <source>Open access control</source>
        <translation>Open access control</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarm</name>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm Actions</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Alarm In Action Settings</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Alarm Input Settings</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarm Name:</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Alarm Output Settings</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarm Output:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarm Status:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Enable Alarm Actions</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP Adress:</translation>
    </message>
    <message>
        <source>IP alarm in</source>
        <translation>IP alarm in</translation>
    </message>
    <message>
        <source>IP alarm out</source>
        <translation>IP alarm out</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Normal Closed</source>
        <translation>Normal Closed</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normal Open</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The alarm input name contains characters the device cannot store.</source>
        <translation>The alarm input name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The alarm output name contains characters the device cannot store.</source>
        <translation>The alarm output name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>alarm in</source>
        <translation>alarm in</translation>
    </message>
    <message>
        <source>alarm out</source>
        <translation>alarm out</translation>
    </message>
    <message>
        <source>holiday alarm in</source>
        <translation>holiday alarm in</translation>
    </message>
    <message>
        <source>holiday alarm out</source>
        <translation>holiday alarm out</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmAction</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceBaseUI</name>
    <message>
        <source>%1: %2, taken as %3</source>
        <translation>%1: %2, taken as %3</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The device states more than its records can hold; only what they hold is shown:</source>
        <translation>The device states more than its records can hold; only what they hold is shown:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceOperationUI</name>
    <message>
        <source>Remote Operation</source>
        <translation>Remote Operation</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceStatusUI</name>
    <message>
        <source>Device Status</source>
        <translation>Device Status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceUserData</name>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Are you sure you want to delete this user ?</translation>
    </message>
    <message>
        <source>Can not delete admin.</source>
        <translation>Can not delete admin.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Common User</source>
        <translation>Common User</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation>Keyboard User</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>buchefang,wubuchefang,yespanglu</source>
        <translation>Arm and disarm, without report, with bypass</translation>
    </message>
    <message>
        <source>buchefang,wubufangbaogao,nopanglu</source>
        <translation>Arm and disarm, without report, no bypass</translation>
    </message>
    <message>
        <source>buchefang,youbuchefang,nopanglu</source>
        <translation>Arm and disarm, with report, no bypass</translation>
    </message>
    <message>
        <source>buchefang,youbuchefang,yespanglu</source>
        <translation>Arm and disarm, with report, with bypass</translation>
    </message>
    <message>
        <source>danbufang,wubuchefang,yespanglu</source>
        <translation>Arm only, without report, with bypass</translation>
    </message>
    <message>
        <source>danbufang,wubufang,nopanglu</source>
        <translation>Arm only, without report, no bypass</translation>
    </message>
    <message>
        <source>danbufang,youbufang,nopanglu</source>
        <translation>Arm only, with report, no bypass</translation>
    </message>
    <message>
        <source>danbufang,youbufang,yespanglu</source>
        <translation>Arm only, with report, with bypass</translation>
    </message>
    <message>
        <source>danchefang,wubuchefang,yespanglu</source>
        <translation>Disarm only, without report, with bypass</translation>
    </message>
    <message>
        <source>danchefang,wuchefang,nopanglu</source>
        <translation>Disarm only, without report, no bypass</translation>
    </message>
    <message>
        <source>danchefang,youchefang,nopanglu</source>
        <translation>Disarm only, with report, no bypass</translation>
    </message>
    <message>
        <source>danchefang,youchefang,yespanglu</source>
        <translation>Disarm only, with report, with bypass</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmOperationPage</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAnalogConfig</name>
    <message>
        <source>0~5V</source>
        <translation>0~5V</translation>
    </message>
    <message>
        <source>4~20mA</source>
        <translation>4~20mA</translation>
    </message>
    <message>
        <source>Alarm Limit1 can't greater than Alarm Limit2.</source>
        <translation>Alarm Limit1 can't greater than Alarm Limit2.</translation>
    </message>
    <message>
        <source>Alarm Limit1 range is %1-%2.</source>
        <translation>Alarm Limit1 range is %1-%2.</translation>
    </message>
    <message>
        <source>Alarm Limit2 can't greater than Alarm Limit3.</source>
        <translation>Alarm Limit2 can't greater than Alarm Limit3.</translation>
    </message>
    <message>
        <source>Alarm Limit2 range is %1-%2.</source>
        <translation>Alarm Limit2 range is %1-%2.</translation>
    </message>
    <message>
        <source>Alarm Limit3 can't greater than Alarm Limit4.</source>
        <translation>Alarm Limit3 can't greater than Alarm Limit4.</translation>
    </message>
    <message>
        <source>Alarm Limit3 range is %1-%2.</source>
        <translation>Alarm Limit3 range is %1-%2.</translation>
    </message>
    <message>
        <source>Alarm Limit4 range is %1-%2.</source>
        <translation>Alarm Limit4 range is %1-%2.</translation>
    </message>
    <message>
        <source>Alarm Limte1:</source>
        <translation>Alarm Limte1:</translation>
    </message>
    <message>
        <source>Alarm Limte2:</source>
        <translation>Alarm Limte2:</translation>
    </message>
    <message>
        <source>Alarm Limte3:</source>
        <translation>Alarm Limte3:</translation>
    </message>
    <message>
        <source>Alarm Limte4:</source>
        <translation>Alarm Limte4:</translation>
    </message>
    <message>
        <source>Alarm Out:</source>
        <translation>Alarm Out:</translation>
    </message>
    <message>
        <source>Analog:</source>
        <translation>Analog:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>By Channel</source>
        <translation>By Channel</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>CAnalogConfig</source>
        <translation>CAnalogConfig</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Limit 1</source>
        <translation>Limit 1</translation>
    </message>
    <message>
        <source>Limit 2</source>
        <translation>Limit 2</translation>
    </message>
    <message>
        <source>Limit 3</source>
        <translation>Limit 3</translation>
    </message>
    <message>
        <source>Limit 4</source>
        <translation>Limit 4</translation>
    </message>
    <message>
        <source>Lower Limit:</source>
        <translation>Lower Limit:</translation>
    </message>
    <message>
        <source>Measurement Lower Limit can't greater than Upper Limit.</source>
        <translation>Measurement Lower Limit can't greater than Upper Limit.</translation>
    </message>
    <message>
        <source>Measurement Lower Limit range is %1-%2.</source>
        <translation>Measurement Lower Limit range is %1-%2.</translation>
    </message>
    <message>
        <source>Measurement Upper Limit range is %1-%2.</source>
        <translation>Measurement Upper Limit range is %1-%2.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Sensitive(%):</source>
        <translation>Sensitive(%):</translation>
    </message>
    <message>
        <source>Sensor Sensitive range from %1% to %2%.</source>
        <translation>Sensor Sensitive range from %1% to %2%.</translation>
    </message>
    <message>
        <source>Sensor Standard:</source>
        <translation>Sensor Standard:</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Siren Linkage</source>
        <translation>Siren Linkage</translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>The sensor name contains characters the device cannot store.</source>
        <translation>The sensor name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger Linkage</source>
        <translation>Trigger Linkage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Upper Limit:</source>
        <translation>Upper Limit:</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>sensor</translation>
    </message>
    <message>
        <source>sensor joint</source>
        <translation>sensor joint</translation>
    </message>
</context>
<context>
    <name>YKConfig::CArrayQuickConfigDlg</name>
    <message>
        <source>All free disks will be made into one array and their data erased. Continue?</source>
        <translation>All free disks will be made into one array and their data erased. Continue?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Device is quick-creating array now...</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Failed to quick create array.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Quick Config</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Quick create array abnormally.</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Quick create array successfully.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAudioAssociate</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarm input</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Association</source>
        <translation>Audio Association</translation>
    </message>
    <message>
        <source>Audio No.</source>
        <translation>Audio No.</translation>
    </message>
    <message>
        <source>CAudioAssociate</source>
        <translation>CAudioAssociate</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Disable Audio</translation>
    </message>
    <message>
        <source>Enter Door</source>
        <translation>Enter Door</translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation>Exit Door</translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation>Gate way</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAudioCtrl</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Open Audio File</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The path of the audio file is too long.</source>
        <translation>The path of the audio file is too long.</translation>
    </message>
    <message>
        <source>The prompt audio when welcome to customer</source>
        <translation>The prompt audio when welcome to customer</translation>
    </message>
    <message>
        <source>The promt audio when prompt customers close the door</source>
        <translation>The promt audio when prompt customers close the door</translation>
    </message>
    <message>
        <source>The promt audio when sameone is using protection class</source>
        <translation>The promt audio when sameone is using protection class</translation>
    </message>
    <message>
        <source>The promt audio when suspended</source>
        <translation>The promt audio when suspended</translation>
    </message>
    <message>
        <source>The promt audio when the customer out</source>
        <translation>The promt audio when the customer out</translation>
    </message>
    <message>
        <source>The promt audio when the door is not closed</source>
        <translation>The promt audio when the door is not closed</translation>
    </message>
    <message>
        <source>Upload failed!</source>
        <translation>Upload failed!</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>CAuxAlarmAction</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::CAuxAlarmCfg</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analog AlarmOut </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Emergency Alarm Action Settings</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR Alarm</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>PIR Alarm Action Settings</translation>
    </message>
    <message>
        <source>The alarm name contains characters the device cannot store.</source>
        <translation>The alarm name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Wireless Alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Wireless Alarm %1</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Wireless Alarm Action Settings</translation>
    </message>
    <message>
        <source>aux alarm</source>
        <translation>aux alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::CBackupConfigDlg</name>
    <message>
        <source>Add Standby Device</source>
        <translation>Add Standby Device</translation>
    </message>
    <message>
        <source>Add Work Device</source>
        <translation>Add Work Device</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Backup Machine Number:</source>
        <translation>Backup Machine Number:</translation>
    </message>
    <message>
        <source>Backup Status</source>
        <translation>Backup Status</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>Delete Device</translation>
    </message>
    <message>
        <source>Enable Data Callback</source>
        <translation>Enable Data Callback</translation>
    </message>
    <message>
        <source>Enable Delete Records</source>
        <translation>Enable Delete Records</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation>N+1 Config</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Operation Type:</translation>
    </message>
    <message>
        <source>Standby Device</source>
        <translation>Standby Device</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>Work Status</translation>
    </message>
    <message>
        <source>Working Device</source>
        <translation>Working Device</translation>
    </message>
    <message>
        <source>backup machine number</source>
        <translation>backup machine number</translation>
    </message>
    <message>
        <source>data callback</source>
        <translation>data callback</translation>
    </message>
</context>
<context>
    <name>YKConfig::CBaseDialog</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>YKConfig::CBasicInfoCfg</name>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>platform ability</source>
        <translation>platform ability</translation>
    </message>
</context>
<context>
    <name>YKConfig::CBonjourCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour Settings</translation>
    </message>
    <message>
        <source>CBonjourCfg</source>
        <translation>CBonjourCfg</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Enable Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Friendly Name:</translation>
    </message>
    <message>
        <source>Only numbers,English captials,'_' and '-' are accepted.</source>
        <translation>Only numbers,English captials,'_' and '-' are accepted.</translation>
    </message>
    <message>
        <source>The friendly name contains characters the device cannot store.</source>
        <translation>The friendly name contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CBusinessInterfaceMgr</name>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source> failed</source>
        <translation> failed</translation>
    </message>
    <message>
        <source> save </source>
        <translation> save </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Analog channnel</source>
        <translation>Analog channnel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Get </source>
        <translation>Get </translation>
    </message>
    <message>
        <source>IP channel</source>
        <translation>IP channel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Port number range from 2000 to 65535.</source>
        <translation>Port number range from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Save </translation>
    </message>
    <message>
        <source>hard disk information</source>
        <translation>hard disk information</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDDayNightPage</name>
    <message>
        <source>The day start time should be earlier than end time.</source>
        <translation>The day start time should be earlier than end time.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDDomePage</name>
    <message>
        <source>Brightness range %1 to %2</source>
        <translation>Brightness range %1 to %2</translation>
    </message>
    <message>
        <source>Chroma Suppress cannot be empty.</source>
        <translation>Chroma Suppress cannot be empty.</translation>
    </message>
    <message>
        <source>Chroma Suppress value from %1 to %2</source>
        <translation>Chroma Suppress value from %1 to %2</translation>
    </message>
    <message>
        <source>Exposure Compensate value range from %1 to %2</source>
        <translation>Exposure Compensate value range from %1 to %2</translation>
    </message>
    <message>
        <source>Focus speed level range from %1 to %2</source>
        <translation>Focus speed level range from %1 to %2</translation>
    </message>
    <message>
        <source>Gain limit value range from %1 to %2</source>
        <translation>Gain limit value range from %1 to %2</translation>
    </message>
    <message>
        <source>Image stabilize value from %1 to %2</source>
        <translation>Image stabilize value from %1 to %2</translation>
    </message>
    <message>
        <source>Sensitivity range from %1 to %2</source>
        <translation>Sensitivity range from %1 to %2</translation>
    </message>
    <message>
        <source>Zoom Limit:</source>
        <translation>Zoom Limit:</translation>
    </message>
    <message>
        <source>Zoom speed level range from %1 to %2</source>
        <translation>Zoom speed level range from %1 to %2</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDParam</name>
    <message>
        <source> Network anomalies, fails to obtain capability set. Error code: %2.</source>
        <translation> Network anomalies, fails to obtain capability set. Error code: %2.</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>16-235</source>
        <translation>16-235</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Aperture priority</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto Iris</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Exposure time range [%1~%2]us.</source>
        <translation>Exposure time range [%1~%2]us.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>Gain priority</translation>
    </message>
    <message>
        <source>Gain value range from %1 to %2</source>
        <translation>Gain value range from %1 to %2</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>ID ranges from %1 to %2</source>
        <translation>ID ranges from %1 to %2</translation>
    </message>
    <message>
        <source>ISP parameters</source>
        <translation>ISP parameters</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Init Off</source>
        <translation>Init Off</translation>
    </message>
    <message>
        <source>Init On</source>
        <translation>Init On</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Input exposure time is not correct.</translation>
    </message>
    <message>
        <source>IrAuto</source>
        <translation>IrAuto</translation>
    </message>
    <message>
        <source>IrManual</source>
        <translation>IrManual</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Manual Iris</translation>
    </message>
    <message>
        <source>Mode A</source>
        <translation>Mode A</translation>
    </message>
    <message>
        <source>Mode AB</source>
        <translation>Mode AB</translation>
    </message>
    <message>
        <source>Mode B</source>
        <translation>Mode B</translation>
    </message>
    <message>
        <source>Mode C</source>
        <translation>Mode C</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Park time ranges from %1 to %2</source>
        <translation>Park time ranges from %1 to %2</translation>
    </message>
    <message>
        <source>Photosensitive</source>
        <translation>Photosensitive</translation>
    </message>
    <message>
        <source>Restore default parameters failed.</source>
        <translation>Restore default parameters failed.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Save successful. The parameter of flicker filter will take effect after rebooting device.</source>
        <translation>Save successful. The parameter of flicker filter will take effect after rebooting device.</translation>
    </message>
    <message>
        <source>Semi-Automatic</source>
        <translation>Semi-Automatic</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Settings modified, do you want to save?</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Shutter priority</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>Slow shutter</translation>
    </message>
    <message>
        <source>Tamron 2.8-8mm F1.2(M13VP288-IR)</source>
        <translation>Tamron 2.8-8mm F1.2(M13VP288-IR)</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>camera parameters</source>
        <translation>camera parameters</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>exposure mode</source>
        <translation>exposure mode</translation>
    </message>
    <message>
        <source>focus mode</source>
        <translation>focus mode</translation>
    </message>
    <message>
        <source>infrared parameters</source>
        <translation>infrared parameters</translation>
    </message>
    <message>
        <source>low light parameters</source>
        <translation>low light parameters</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>motion track</source>
        <translation>motion track</translation>
    </message>
    <message>
        <source>park action</source>
        <translation>park action</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDSetPage</name>
    <message>
        <source>Auto-Switch</source>
        <translation>Auto-Switch</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Scheduled- Switch</source>
        <translation>Scheduled- Switch</translation>
    </message>
    <message>
        <source>The day start time should be earlier than end time.</source>
        <translation>The day start time should be earlier than end time.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CChannelConfig</name>
    <message>
        <source>Analog Channel</source>
        <translation>Analog Channel</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Channel</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCodeDisplay</name>
    <message>
        <source>1 BNC of Multi-Dispalys </source>
        <translation>1 BNC of Multi-Dispalys </translation>
    </message>
    <message>
        <source>CCodeDisplay</source>
        <translation>CCodeDisplay</translation>
    </message>
    <message>
        <source>Card Numbers:</source>
        <translation>Card Numbers:</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>Card Type:</translation>
    </message>
    <message>
        <source>Code Channels</source>
        <translation>Code Channels</translation>
    </message>
    <message>
        <source>Control Display</source>
        <translation>Control Display</translation>
    </message>
    <message>
        <source>Display Channel:</source>
        <translation>Display Channel:</translation>
    </message>
    <message>
        <source>Display Control</source>
        <translation>Display Control</translation>
    </message>
    <message>
        <source>Display Set</source>
        <translation>Display Set</translation>
    </message>
    <message>
        <source>Display Setting</source>
        <translation>Display Setting</translation>
    </message>
    <message>
        <source>Encode Card No.:</source>
        <translation>Encode Card No.:</translation>
    </message>
    <message>
        <source>Please set Display window mode first.</source>
        <translation>Please set Display window mode first.</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>video output parameters</source>
        <translation>video output parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCopyToUI</name>
    <message>
        <source>%1 %2 copy to...</source>
        <translation>%1 %2 copy to...</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Copying.Please wait...</source>
        <translation>Copying.Please wait...</translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Background Initialize</translation>
    </message>
    <message>
        <source>Create array failed.</source>
        <translation>Create array failed.</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Create array succeed.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Failed to get the information of physical disk!</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Foreground Initialize</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Not Initialized</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Quickly Initialize</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateArrayDlgClass</name>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Array Capacity(GB):</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Array Type:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialize Type:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Physical Disk:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateCertificateDlg</name>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CCreateCertificateDlg</source>
        <translation>CCreateCertificateDlg</translation>
    </message>
    <message>
        <source>Country is not correct.</source>
        <translation>Country is not correct.</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Days*</source>
        <translation>Days*</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Hostname/IP:</source>
        <translation>Hostname/IP:</translation>
    </message>
    <message>
        <source>IP/Domain name cannot be empty.</source>
        <translation>IP/Domain name cannot be empty.</translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation>Locality:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organization:</translation>
    </message>
    <message>
        <source>Organizational Unit:</source>
        <translation>Organizational Unit:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Please use uppercase characters.For example:CN.</source>
        <translation>Please use uppercase characters.For example:CN.</translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation>State or Province:</translation>
    </message>
    <message>
        <source>The country contains characters the device cannot store.</source>
        <translation>The country contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The e-mail contains characters the device cannot store.</source>
        <translation>The e-mail contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The host name or IP contains characters the device cannot store.</source>
        <translation>The host name or IP contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The locality contains characters the device cannot store.</source>
        <translation>The locality contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The organization contains characters the device cannot store.</source>
        <translation>The organization contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The organizational unit contains characters the device cannot store.</source>
        <translation>The organizational unit contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The state or province contains characters the device cannot store.</source>
        <translation>The state or province contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Validity ranges from 1 to 5000.</source>
        <translation>Validity ranges from 1 to 5000.</translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation>Validity:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateVirtualDiskDlg</name>
    <message>
        <source>Allocated</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Background Initialize</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Capacity cannot be empty.</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacity(GB)</translation>
    </message>
    <message>
        <source>Create virtual disk failed.</source>
        <translation>Create virtual disk failed.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Delete virtual disk failed.</source>
        <translation>Delete virtual disk failed.</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Delete virtual disk succeed.</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Failed to get array capacity allocation information!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Failed to get the information of virtual disk!</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Foreground Initialize</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation>Quickly Initialize</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The capacity can't be lower than 100GB.</source>
        <translation>The capacity can't be lower than 100GB.</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Unallocated</translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation>Array Name:</translation>
    </message>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>CCreateVirtualDiskDlg</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacity(GB):</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialize Type:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Virtual Disk Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>DynDNS</source>
        <translation>DynDNS</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation>No-IP</translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>The domain name contains characters the device cannot store.</source>
        <translation>The domain name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The server address contains characters the device cannot store.</source>
        <translation>The server address contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>TvDDNS</source>
        <translation>TvDDNS</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderAutoReboot</name>
    <message>
        <source>Hour ranges from 0 to 23.</source>
        <translation>Hour ranges from 0 to 23.</translation>
    </message>
    <message>
        <source>Minute ranges from 0 to 59.</source>
        <translation>Minute ranges from 0 to 59.</translation>
    </message>
    <message>
        <source>auto reboot settings</source>
        <translation>auto reboot settings</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderConfig</name>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation>Advance Network Settings</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Alarm Box Mode</translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation>Auto Reboot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation>Configure RS232 parameters.</translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation>Configure RS485 parameters.</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters.</source>
        <translation>Configure alarm input/output parameters.</translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation>Configure general parameters of device.</translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation>Configure network parameters.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Device No. ranges is 1-255.</translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation>Display device information.</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>GB28281</source>
        <translation>GB28281</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Narrow Transmission</source>
        <translation>Narrow Transmission</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ Mode</translation>
    </message>
    <message>
        <source>Satuday</source>
        <translation>Satuday</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation>Search and view log.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>StreamID</source>
        <translation>StreamID</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation>System Maintenance</translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation>The device name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Thrisday</source>
        <translation>Thrisday</translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation>Time e.g. NTP,DST</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Week:</translation>
    </message>
    <message>
        <source>Wensday</source>
        <translation>Wensday</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderGeneral</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>work mode</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderPage</name>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderRS232</name>
    <message>
        <source>RS232 parameters</source>
        <translation>RS232 parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderStatus</name>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderUsers</name>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Are you sure you want to delete this user ?</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Get device information fail.</source>
        <translation>Get device information fail.</translation>
    </message>
    <message>
        <source>Get user information fail.</source>
        <translation>Get user information fail.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>User Privilege</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation>user parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaOperation</name>
    <message>
        <source>Arm failed.</source>
        <translation>Arm failed.</translation>
    </message>
    <message>
        <source>Bypass failed.</source>
        <translation>Bypass failed.</translation>
    </message>
    <message>
        <source>Bypass resume failed.</source>
        <translation>Bypass resume failed.</translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation>Disarm failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaSettings</name>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Defence Area Parameters Settings</source>
        <translation>Defence Area Parameters Settings</translation>
    </message>
    <message>
        <source>Delay Time ranges from 1s to 65535s.</source>
        <translation>Delay Time ranges from 1s to 65535s.</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>defence area</source>
        <translation>defence area</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaStatus</name>
    <message>
        <source>Defence area status</source>
        <translation>Defence area status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceBaseInfo</name>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceChannelsPage</name>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Are you sure you want to delete channel?</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Custom Protocol Management</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Delete Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>IP camera activation</source>
        <translation>IP camera activation</translation>
    </message>
    <message>
        <source>IP camera network parameters</source>
        <translation>IP camera network parameters</translation>
    </message>
    <message>
        <source>IP camera password</source>
        <translation>IP camera password</translation>
    </message>
    <message>
        <source>IP channel link state</source>
        <translation>IP channel link state</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>IP channel security level</source>
        <translation>IP channel security level</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC Net Parameter Config</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC Parameters</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC Password Config</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Is Online</source>
        <translation>Is Online</translation>
    </message>
    <message>
        <source>Modifying analog channel will take effect after rebooting device, are you sure?</source>
        <translation>Modifying analog channel will take effect after rebooting device, are you sure?</translation>
    </message>
    <message>
        <source>PoE add mode</source>
        <translation>PoE add mode</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Record Type</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>The channel is offline.</translation>
    </message>
    <message>
        <source>Wait Apply</source>
        <translation>Wait Apply</translation>
    </message>
    <message>
        <source>custom protocol</source>
        <translation>custom protocol</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceConfig</name>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>28181 Settings</source>
        <translation>28181 Settings</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>ATM protocol</source>
        <translation>ATM protocol</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation>Advance Network Settings</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Alarm In Action Settings</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour Settings</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>Code Display.</source>
        <translation>Code Display.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configure ATM parameters.</translation>
    </message>
    <message>
        <source>Configure Audio Exception detection parameters.</source>
        <translation>Configure Audio Exception detection parameters.</translation>
    </message>
    <message>
        <source>Configure Defocus detection parameters.</source>
        <translation>Configure Defocus detection parameters.</translation>
    </message>
    <message>
        <source>Configure Fisheye parameters.</source>
        <translation>Configure Fisheye parameters.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configure HDD parameters.</translation>
    </message>
    <message>
        <source>Configure Intrusion detection parameters.</source>
        <translation>Configure Intrusion detection parameters.</translation>
    </message>
    <message>
        <source>Configure NFS parameters.</source>
        <translation>Configure NFS parameters.</translation>
    </message>
    <message>
        <source>Configure PTZ parameters.</source>
        <translation>Configure PTZ parameters.</translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation>Configure RS232 parameters.</translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation>Configure RS485 parameters.</translation>
    </message>
    <message>
        <source>Configure Traversing Virtual Plane detection parameters.</source>
        <translation>Configure Traversing Virtual Plane detection parameters.</translation>
    </message>
    <message>
        <source>Configure Two-way Audio parameters.</source>
        <translation>Configure Two-way Audio parameters.</translation>
    </message>
    <message>
        <source>Configure VCA Exception parameters.</source>
        <translation>Configure VCA Exception parameters.</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters.</source>
        <translation>Configure alarm input/output parameters.</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device.</source>
        <translation>Configure channel parameters of a device.</translation>
    </message>
    <message>
        <source>Configure channels.</source>
        <translation>Configure channels.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configure display parameters, including OSD, privacy mask, etc.</translation>
    </message>
    <message>
        <source>Configure face detection parameters.</source>
        <translation>Configure face detection parameters.</translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation>Configure general parameters of device.</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configure image quality, resolution and other parameters for the video.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters.</source>
        <translation>Configure motion detection parameters.</translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation>Configure network parameters.</translation>
    </message>
    <message>
        <source>Configure raid parameters.</source>
        <translation>Configure raid parameters.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure scene detection parameters.</source>
        <translation>Configure scene detection parameters.</translation>
    </message>
    <message>
        <source>Configure service parameters.</source>
        <translation>Configure service parameters.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Configure video loss detection parameters.</source>
        <translation>Configure video loss detection parameters.</translation>
    </message>
    <message>
        <source>Configure video parameters.</source>
        <translation>Configure video parameters.</translation>
    </message>
    <message>
        <source>Configure video tampering parameters.</source>
        <translation>Configure video tampering parameters.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Day/Night Switch</source>
        <translation>Day/Night Switch</translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation>Dehaze</translation>
    </message>
    <message>
        <source>Device not support Bonjour.</source>
        <translation>Device not support Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Device not support Ftp config.</translation>
    </message>
    <message>
        <source>Device not support HTTPS.</source>
        <translation>Device not support HTTPS.</translation>
    </message>
    <message>
        <source>Device not support IP address filiter.</source>
        <translation>Device not support IP address filiter.</translation>
    </message>
    <message>
        <source>Device not support NAT config.</source>
        <translation>Device not support NAT config.</translation>
    </message>
    <message>
        <source>Device not support QoS.</source>
        <translation>Device not support QoS.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Device not support SNMP config.</translation>
    </message>
    <message>
        <source>Device not support Socks.</source>
        <translation>Device not support Socks.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Device not support Wifi config.</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digital Noise Reduction</translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation>Display device information.</translation>
    </message>
    <message>
        <source>Electronic Stabilization</source>
        <translation>Electronic Stabilization</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>FTP Settings</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>Free disk space is not enough!</source>
        <translation>Free disk space is not enough!</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>Get ATM parameter fail.</source>
        <translation>Get ATM parameter fail.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS Settings</translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Holiday </translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation>Holiday Settings</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP Filter Settings</source>
        <translation>IP Filter Settings</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>ISP</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Low Illumination</source>
        <translation>Low Illumination</translation>
    </message>
    <message>
        <source>Manual Diagnosis</source>
        <translation>Manual Diagnosis</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>NAT Settings</source>
        <translation>NAT Settings</translation>
    </message>
    <message>
        <source>Network Resource Usage</source>
        <translation>Network Resource Usage</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>No Switch</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>No file found!</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>No file found.</translation>
    </message>
    <message>
        <source>No pictures can be exported.</source>
        <translation>No pictures can be exported.</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>No query file privilege.</translation>
    </message>
    <message>
        <source>Not Online</source>
        <translation>Not Online</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Other Alarm Parameters</source>
        <translation>Other Alarm Parameters</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation>PPPoE Settings</translation>
    </message>
    <message>
        <source>PTZ Settings</source>
        <translation>PTZ Settings</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Packet Analysis</translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation>Park Action</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Please select one file at least.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>QoS Settings</source>
        <translation>QoS Settings</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Query remote snapshot file failed!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Risky</source>
        <translation>Risky</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP Settings</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS Settings</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Saved: %1.</source>
        <translation>Saved: %1.</translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation>Search and view log.</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Search and view the record files of a device.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation>System Maintenance</translation>
    </message>
    <message>
        <source>The device's IP channel parameters are out of range: %1 groups, first IP channel %2.</source>
        <translation>The device's IP channel parameters are out of range: %1 groups, first IP channel %2.</translation>
    </message>
    <message>
        <source>The free disk space cannot be read. Download anyway?</source>
        <translation>The free disk space cannot be read. Download anyway?</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation>Time e.g. NTP,DST</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Trading information Analysis</translation>
    </message>
    <message>
        <source>Traversing Virtual Plane</source>
        <translation>Traversing Virtual Plane</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>User </source>
        <translation>User </translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Video Parameters</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>Zero Channel Settings.</source>
        <translation>Zero Channel Settings.</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>ZeroCamera</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>record files</source>
        <translation>record files</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceGeneralPage</name>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Device No. range is 1-255.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ranges from 1 to 300.</source>
        <translation>Ranges from 1 to 300.</translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation>The device name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>output scaling</source>
        <translation>output scaling</translation>
    </message>
    <message>
        <source>synchronous IPC</source>
        <translation>synchronous IPC</translation>
    </message>
    <message>
        <source>video clip length</source>
        <translation>video clip length</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceInfoPage</name>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Rev:%1kbps</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Send:%1kbps</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceLogBackup</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup is complete.</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Disk List:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Failed to get available backup disk information!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>File backup abnormal!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Free Space:</source>
        <translation>Free Space:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Free Space:1000M</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Please select backup device.</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Refresh Backup Device</source>
        <translation>Refresh Backup Device</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start log backup failed.</source>
        <translation>Start log backup failed.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>disk list</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceServerConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>device server</source>
        <translation>device server</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceUsersPage</name>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Are you sure you want to delete this user ?</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Get device information fail.</source>
        <translation>Get device information fail.</translation>
    </message>
    <message>
        <source>Get user information fail.</source>
        <translation>Get user information fail.</translation>
    </message>
    <message>
        <source>Password Security</source>
        <translation>Password Security</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>User Privilege</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation>user parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDialParams</name>
    <message>
        <source>The center name contains characters the device cannot store.</source>
        <translation>The center name contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDiskQuotaCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</translation>
    </message>
    <message>
        <source>Range: %1 - %2</source>
        <translation>Range: %1 - %2</translation>
    </message>
    <message>
        <source>channel information</source>
        <translation>channel information</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>quota</source>
        <translation>quota</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDiskQuotaCfgClass</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota For Picture:</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota For Record:</translation>
    </message>
    <message>
        <source>Quota Ratio For Picture:</source>
        <translation>Quota Ratio For Picture:</translation>
    </message>
    <message>
        <source>Quota Ratio For Record:</source>
        <translation>Quota Ratio For Record:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Total Space:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CDisplayControl</name>
    <message>
        <source>Get window status failed.</source>
        <translation>Get window status failed.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Start window output failed.</source>
        <translation>Start window output failed.</translation>
    </message>
    <message>
        <source>Stop window output failed.</source>
        <translation>Stop window output failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEmailSettings</name>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Email Settings</translation>
    </message>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Email test failed! Please check the settings and network status.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Port range is 1-65535.</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Range cannot be empty.</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Receiver01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Receiver02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Receiver03</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>SMTP server cannot be empty.</source>
        <translation>SMTP server cannot be empty.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Test Email successful.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>The SMTP server contains characters the device cannot store.</source>
        <translation>The SMTP server contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>User Type</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEmailUserSettings</name>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The address contains characters the device cannot store.</source>
        <translation>The address contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>User Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEncVout</name>
    <message>
        <source>BNC</source>
        <translation>BNC</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEthernetChannel</name>
    <message>
        <source>Ethernet channel</source>
        <translation>Ethernet channel</translation>
    </message>
    <message>
        <source>NetPort</source>
        <translation>NetPort</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventAudioConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>audio exception</source>
        <translation>audio exception</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventChannelPage</name>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation>alarm output parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventCoverConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation>holiday schedule</translation>
    </message>
    <message>
        <source>video tampering</source>
        <translation>video tampering</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventDefocusConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>defocus detection</source>
        <translation>defocus detection</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventException</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Array Exception</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>IP alarm output parameters</source>
        <translation>IP alarm output parameters</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Input/recording resolution mismatch</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>POE Power Exception</source>
        <translation>POE Power Exception</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Record | Capture Exception</translation>
    </message>
    <message>
        <source>Set Spare Exception</source>
        <translation>Set Spare Exception</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Video Out Standard Mismatch</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Video Signal Exception</translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation>alarm output parameters</translation>
    </message>
    <message>
        <source>exception handling</source>
        <translation>exception handling</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventMotionConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation>Area%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>autoSwitch</source>
        <translation>autoSwitch</translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation>holiday schedule</translation>
    </message>
    <message>
        <source>motion detection</source>
        <translation>motion detection</translation>
    </message>
    <message>
        <source>night</source>
        <translation>night</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>scheduleSwitch</source>
        <translation>scheduleSwitch</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventSceneCfg</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Scece detection</source>
        <translation>Scece detection</translation>
    </message>
    <message>
        <source>Scene detection</source>
        <translation>Scene detection</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventScheduleConfig</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>CABAC</source>
        <translation>CABAC</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Custom(hour)</source>
        <translation>Custom(hour)</translation>
    </message>
    <message>
        <source>Lock time should be more than %1 hour(s)</source>
        <translation>Lock time should be more than %1 hour(s)</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Save %1 failed.</source>
        <translation>Save %1 failed.</translation>
    </message>
    <message>
        <source>Saved before the failure: %1.</source>
        <translation>Saved before the failure: %1.</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Unsupported record type.</translation>
    </message>
    <message>
        <source>capture parameters</source>
        <translation>capture parameters</translation>
    </message>
    <message>
        <source>capture schedule</source>
        <translation>capture schedule</translation>
    </message>
    <message>
        <source>copy to other channels</source>
        <translation>copy to other channels</translation>
    </message>
    <message>
        <source>holiday record schedule</source>
        <translation>holiday record schedule</translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation>holiday schedule</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>record schedule</source>
        <translation>record schedule</translation>
    </message>
    <message>
        <source>record status</source>
        <translation>record status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventVCADetectConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>At most %1 alarm outputs can be linked.</source>
        <translation>At most %1 alarm outputs can be linked.</translation>
    </message>
    <message>
        <source>At most %1 recording channels can be linked.</source>
        <translation>At most %1 recording channels can be linked.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Channel</translation>
    </message>
    <message>
        <source>IP alarm output parameters</source>
        <translation>IP alarm output parameters</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>PTZ Action Settings</source>
        <translation>PTZ Action Settings</translation>
    </message>
    <message>
        <source>VCA Exception</source>
        <translation>VCA Exception</translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation>alarm output parameters</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventVedioLossConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation>holiday schedule</translation>
    </message>
    <message>
        <source>video loss</source>
        <translation>video loss</translation>
    </message>
</context>
<context>
    <name>YKConfig::CExportPicture</name>
    <message>
        <source>All selected files size:</source>
        <translation>All selected files size:</translation>
    </message>
    <message>
        <source>CExportPicture</source>
        <translation>CExportPicture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Export pictures successful:(%1), failed:(%2)</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>Free disk space is not enough!</source>
        <translation>Free disk space is not enough!</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Process(%1%):</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The free disk space cannot be read. Export anyway?</source>
        <translation>The free disk space cannot be read. Export anyway?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YKConfig::CExternalDeviceAlarmLimitConfig</name>
    <message>
        <source>485 No.:</source>
        <translation>485 No.:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Battery Surply Low Limit Value</source>
        <translation>Battery Surply Low Limit Value</translation>
    </message>
    <message>
        <source>Battery Tempearture High Limit Value</source>
        <translation>Battery Tempearture High Limit Value</translation>
    </message>
    <message>
        <source>Battery Voltage Low Limit Value</source>
        <translation>Battery Voltage Low Limit Value</translation>
    </message>
    <message>
        <source>CExternalDeviceAlarmLimitConfig</source>
        <translation>CExternalDeviceAlarmLimitConfig</translation>
    </message>
    <message>
        <source>Humidity High Limit Value(Unit:%)</source>
        <translation>Humidity High Limit Value(Unit:%)</translation>
    </message>
    <message>
        <source>Humidity Low Limit Value(Unit:%)</source>
        <translation>Humidity Low Limit Value(Unit:%)</translation>
    </message>
    <message>
        <source>Input Frequence High Limit Value</source>
        <translation>Input Frequence High Limit Value</translation>
    </message>
    <message>
        <source>Input Frequence Low Limit Value</source>
        <translation>Input Frequence Low Limit Value</translation>
    </message>
    <message>
        <source>Input Voltage High Limit Value</source>
        <translation>Input Voltage High Limit Value</translation>
    </message>
    <message>
        <source>Input Voltage Low Limit Value</source>
        <translation>Input Voltage Low Limit Value</translation>
    </message>
    <message>
        <source>Limit Value</source>
        <translation>Limit Value</translation>
    </message>
    <message>
        <source>OutPut Voltage High Limit Value</source>
        <translation>OutPut Voltage High Limit Value</translation>
    </message>
    <message>
        <source>OutPut Voltage Low Limit Value</source>
        <translation>OutPut Voltage Low Limit Value</translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation>Slot No.:</translation>
    </message>
    <message>
        <source>Tempearture High Limit Value(Unit:Celsius)</source>
        <translation>Tempearture High Limit Value(Unit:Celsius)</translation>
    </message>
    <message>
        <source>Tempearture Low Limit Value(Unit:Celsius)</source>
        <translation>Tempearture Low Limit Value(Unit:Celsius)</translation>
    </message>
    <message>
        <source>Temperature Humidity Sensor</source>
        <translation>Temperature Humidity Sensor</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>Unknow Device</translation>
    </message>
    <message>
        <source>external device alarm limit</source>
        <translation>external device alarm limit</translation>
    </message>
</context>
<context>
    <name>YKConfig::CExternalDevieStatus</name>
    <message>
        <source>485 No.:</source>
        <translation>485 No.:</translation>
    </message>
    <message>
        <source>AB Line Voltage</source>
        <translation>AB Line Voltage</translation>
    </message>
    <message>
        <source>AC Current</source>
        <translation>AC Current</translation>
    </message>
    <message>
        <source>AC Voltage</source>
        <translation>AC Voltage</translation>
    </message>
    <message>
        <source>Active Power</source>
        <translation>Active Power</translation>
    </message>
    <message>
        <source>Air Condition</source>
        <translation>Air Condition</translation>
    </message>
    <message>
        <source>Apprent Power</source>
        <translation>Apprent Power</translation>
    </message>
    <message>
        <source>Auto Bypass State</source>
        <translation>Auto Bypass State</translation>
    </message>
    <message>
        <source>Average Current</source>
        <translation>Average Current</translation>
    </message>
    <message>
        <source>Average Line Voltage</source>
        <translation>Average Line Voltage</translation>
    </message>
    <message>
        <source>AveragePhaseVol</source>
        <translation>AveragePhaseVol</translation>
    </message>
    <message>
        <source>BC Line Voltage</source>
        <translation>BC Line Voltage</translation>
    </message>
    <message>
        <source>Battery Estimated(min)</source>
        <translation>Battery Estimated(min)</translation>
    </message>
    <message>
        <source>Battery Load Factor</source>
        <translation>Battery Load Factor</translation>
    </message>
    <message>
        <source>Battery State</source>
        <translation>Battery State</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Battery Temperature</translation>
    </message>
    <message>
        <source>Battery Test Voltage</source>
        <translation>Battery Test Voltage</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Battery Voltage</translation>
    </message>
    <message>
        <source>Battery1 Current</source>
        <translation>Battery1 Current</translation>
    </message>
    <message>
        <source>Battery1 Temperature</source>
        <translation>Battery1 Temperature</translation>
    </message>
    <message>
        <source>Battery2 Current</source>
        <translation>Battery2 Current</translation>
    </message>
    <message>
        <source>Battery2 Temperature</source>
        <translation>Battery2 Temperature</translation>
    </message>
    <message>
        <source>Battery3 Current</source>
        <translation>Battery3 Current</translation>
    </message>
    <message>
        <source>Battery4 Current</source>
        <translation>Battery4 Current</translation>
    </message>
    <message>
        <source>ByPass Voltage</source>
        <translation>ByPass Voltage</translation>
    </message>
    <message>
        <source>Bypass Current</source>
        <translation>Bypass Current</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Bypass Frequency</translation>
    </message>
    <message>
        <source>Bypass Power</source>
        <translation>Bypass Power</translation>
    </message>
    <message>
        <source>CA Line Voltage</source>
        <translation>CA Line Voltage</translation>
    </message>
    <message>
        <source>Charge State</source>
        <translation>Charge State</translation>
    </message>
    <message>
        <source>Complex Power</source>
        <translation>Complex Power</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>DC Convert Voltage</source>
        <translation>DC Convert Voltage</translation>
    </message>
    <message>
        <source>DC Current</source>
        <translation>DC Current</translation>
    </message>
    <message>
        <source>DC Output Voltage</source>
        <translation>DC Output Voltage</translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation>DC Voltage</translation>
    </message>
    <message>
        <source>Electicity</source>
        <translation>Electicity</translation>
    </message>
    <message>
        <source>External device status</source>
        <translation>External device status</translation>
    </message>
    <message>
        <source>Flow(Unit:ml/min)</source>
        <translation>Flow(Unit:ml/min)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Gas Detector</source>
        <translation>Gas Detector</translation>
    </message>
    <message>
        <source>Humidity(Unit:%)</source>
        <translation>Humidity(Unit:%)</translation>
    </message>
    <message>
        <source>Input Current</source>
        <translation>Input Current</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Input Frequency</translation>
    </message>
    <message>
        <source>Input Power</source>
        <translation>Input Power</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Input Voltage</translation>
    </message>
    <message>
        <source>Inverter Current</source>
        <translation>Inverter Current</translation>
    </message>
    <message>
        <source>Inverter Frequency</source>
        <translation>Inverter Frequency</translation>
    </message>
    <message>
        <source>Inverter State</source>
        <translation>Inverter State</translation>
    </message>
    <message>
        <source>Inverter Voltage</source>
        <translation>Inverter Voltage</translation>
    </message>
    <message>
        <source>Line Voltage</source>
        <translation>Line Voltage</translation>
    </message>
    <message>
        <source>Neutral Current</source>
        <translation>Neutral Current</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Power</source>
        <translation>Normal Power</translation>
    </message>
    <message>
        <source>O2(Unit:%)</source>
        <translation>O2(Unit:%)</translation>
    </message>
    <message>
        <source>Output Current</source>
        <translation>Output Current</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Output Frequency</translation>
    </message>
    <message>
        <source>Output Power</source>
        <translation>Output Power</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Output Voltage</translation>
    </message>
    <message>
        <source>Phase A Temperature</source>
        <translation>Phase A Temperature</translation>
    </message>
    <message>
        <source>Phase B Temperature</source>
        <translation>Phase B Temperature</translation>
    </message>
    <message>
        <source>Phase C Temperature</source>
        <translation>Phase C Temperature</translation>
    </message>
    <message>
        <source>Phase D Temperature</source>
        <translation>Phase D Temperature</translation>
    </message>
    <message>
        <source>Phase Voltage</source>
        <translation>Phase Voltage</translation>
    </message>
    <message>
        <source>PhaseA Current</source>
        <translation>PhaseA Current</translation>
    </message>
    <message>
        <source>PhaseA Frequency</source>
        <translation>PhaseA Frequency</translation>
    </message>
    <message>
        <source>PhaseA Load Factor</source>
        <translation>PhaseA Load Factor</translation>
    </message>
    <message>
        <source>PhaseA Power</source>
        <translation>PhaseA Power</translation>
    </message>
    <message>
        <source>PhaseA Power Factor</source>
        <translation>PhaseA Power Factor</translation>
    </message>
    <message>
        <source>PhaseAVol</source>
        <translation>PhaseAVol</translation>
    </message>
    <message>
        <source>PhaseB Current</source>
        <translation>PhaseB Current</translation>
    </message>
    <message>
        <source>PhaseB Frequency</source>
        <translation>PhaseB Frequency</translation>
    </message>
    <message>
        <source>PhaseB Load Factor</source>
        <translation>PhaseB Load Factor</translation>
    </message>
    <message>
        <source>PhaseB Power</source>
        <translation>PhaseB Power</translation>
    </message>
    <message>
        <source>PhaseB Power Factor</source>
        <translation>PhaseB Power Factor</translation>
    </message>
    <message>
        <source>PhaseBVol</source>
        <translation>PhaseBVol</translation>
    </message>
    <message>
        <source>PhaseC Current</source>
        <translation>PhaseC Current</translation>
    </message>
    <message>
        <source>PhaseC Frequency</source>
        <translation>PhaseC Frequency</translation>
    </message>
    <message>
        <source>PhaseC Load Factor</source>
        <translation>PhaseC Load Factor</translation>
    </message>
    <message>
        <source>PhaseC Power</source>
        <translation>PhaseC Power</translation>
    </message>
    <message>
        <source>PhaseC Power Factor</source>
        <translation>PhaseC Power Factor</translation>
    </message>
    <message>
        <source>PhaseCVol</source>
        <translation>PhaseCVol</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Power Factor</translation>
    </message>
    <message>
        <source>Reactive Power</source>
        <translation>Reactive Power</translation>
    </message>
    <message>
        <source>Rectifier Output Current</source>
        <translation>Rectifier Output Current</translation>
    </message>
    <message>
        <source>Rectifier Output Voltage</source>
        <translation>Rectifier Output Voltage</translation>
    </message>
    <message>
        <source>Rectifier State</source>
        <translation>Rectifier State</translation>
    </message>
    <message>
        <source>Rectifier Voltage</source>
        <translation>Rectifier Voltage</translation>
    </message>
    <message>
        <source>Run State</source>
        <translation>Run State</translation>
    </message>
    <message>
        <source>SF6(Unit:ppm)</source>
        <translation>SF6(Unit:ppm)</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation>Slot No.:</translation>
    </message>
    <message>
        <source>Switch Power</source>
        <translation>Switch Power</translation>
    </message>
    <message>
        <source>System Total Factor</source>
        <translation>System Total Factor</translation>
    </message>
    <message>
        <source>System Total Power</source>
        <translation>System Total Power</translation>
    </message>
    <message>
        <source>Temperature Humidity Sensor</source>
        <translation>Temperature Humidity Sensor</translation>
    </message>
    <message>
        <source>Temperature(Unit:Celsius)</source>
        <translation>Temperature(Unit:Celsius)</translation>
    </message>
    <message>
        <source>Total Current</source>
        <translation>Total Current</translation>
    </message>
    <message>
        <source>Transformer</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>UnNormal</source>
        <translation>UnNormal</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>Unknow Device</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFTPSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domain Name</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Enable Channel Name</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Enable Channel Number</translation>
    </message>
    <message>
        <source>Enable Custom</source>
        <translation>Enable Custom</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Enable Device Ip</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Enable Device Name</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Enable Device Number</translation>
    </message>
    <message>
        <source>Enable Lane Number</source>
        <translation>Enable Lane Number</translation>
    </message>
    <message>
        <source>Enable Monitor</source>
        <translation>Enable Monitor</translation>
    </message>
    <message>
        <source>Enable Time</source>
        <translation>Enable Time</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>FTP Settings</translation>
    </message>
    <message>
        <source>FTP path cannot be empty.</source>
        <translation>FTP path cannot be empty.</translation>
    </message>
    <message>
        <source>FTP port ranges from 1 to 65535.</source>
        <translation>FTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Second FTP Server</source>
        <translation>Second FTP Server</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaceDetectCfg</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>face detection</source>
        <translation>face detection</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaultAudioWarningOperation</name>
    <message>
        <source>All Subsystem</source>
        <translation>All Subsystem</translation>
    </message>
    <message>
        <source>Failed to turn off global keyboard fault audio warning.</source>
        <translation>Failed to turn off global keyboard fault audio warning.</translation>
    </message>
    <message>
        <source>Failed to turn off subsystem keyboard fault audio warning.</source>
        <translation>Failed to turn off subsystem keyboard fault audio warning.</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Subsystem</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaultConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CFaultConfig</source>
        <translation>CFaultConfig</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Fault Detection</translation>
    </message>
    <message>
        <source>Fault Light Linkage</source>
        <translation>Fault Light Linkage</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Indicator Light Linkage</source>
        <translation>Indicator Light Linkage</translation>
    </message>
    <message>
        <source>Linkage Config</source>
        <translation>Linkage Config</translation>
    </message>
    <message>
        <source>Sound Output Linkage</source>
        <translation>Sound Output Linkage</translation>
    </message>
    <message>
        <source>Source of Fault </source>
        <translation>Source of Fault </translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Subsystem</translation>
    </message>
    <message>
        <source>fault handling</source>
        <translation>fault handling</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFishEyeDisplayConfigUI</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Fish Eye:</source>
        <translation>Fish Eye:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mounting Type:</source>
        <translation>Mounting Type:</translation>
    </message>
    <message>
        <source>RealTime Output:</source>
        <translation>RealTime Output:</translation>
    </message>
    <message>
        <source>Stream Mode:</source>
        <translation>Stream Mode:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CFisheyeDisplayConfigWidget</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Mode 1: Fisheye + Panorama + 3 PTZ</source>
        <translation>Mode 1: Fisheye + Panorama + 3 PTZ</translation>
    </message>
    <message>
        <source>Mode 2: Fisheye / 4 PTZ</source>
        <translation>Mode 2: Fisheye / 4 PTZ</translation>
    </message>
    <message>
        <source>Mode 3: Fisheye (Main Stream) + Fisheye (Sub Stream) + 3 PTZ</source>
        <translation>Mode 3: Fisheye (Main Stream) + Fisheye (Sub Stream) + 3 PTZ</translation>
    </message>
    <message>
        <source>Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)</source>
        <translation>Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)</translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation>Mode 5</translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation>Mode 6</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>fisheye display parameters</source>
        <translation>fisheye display parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CGBTAccessSettings</name>
    <message>
        <source>28181 Settings</source>
        <translation>28181 Settings</translation>
    </message>
    <message>
        <source>A&lt;-%d</source>
        <translation>A&lt;-%d</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
    <message>
        <source>Alarm Input ID</source>
        <translation>Alarm Input ID</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Local SIP Port ranges from 1024 to 65535.</source>
        <translation>Local SIP Port ranges from 1024 to 65535.</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>SIP Authentication ID cannot be empty.</source>
        <translation>SIP Authentication ID cannot be empty.</translation>
    </message>
    <message>
        <source>SIP Authentication Password cannot be empty.</source>
        <translation>SIP Authentication Password cannot be empty.</translation>
    </message>
    <message>
        <source>SIP Server Address cannot be empty.</source>
        <translation>SIP Server Address cannot be empty.</translation>
    </message>
    <message>
        <source>SIP Server ID cannot be empty.</source>
        <translation>SIP Server ID cannot be empty.</translation>
    </message>
    <message>
        <source>SIP Server Port ranges from 1024 to 65535.</source>
        <translation>SIP Server Port ranges from 1024 to 65535.</translation>
    </message>
    <message>
        <source>SIP Sever Domain cannot be empty.</source>
        <translation>SIP Sever Domain cannot be empty.</translation>
    </message>
    <message>
        <source>SIP User name cannot be empty.</source>
        <translation>SIP User name cannot be empty.</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>The SIP authentication ID contains characters the device cannot store.</source>
        <translation>The SIP authentication ID contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The SIP authentication password contains characters the device cannot store.</source>
        <translation>The SIP authentication password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The SIP server ID contains characters the device cannot store.</source>
        <translation>The SIP server ID contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The SIP server address contains characters the device cannot store.</source>
        <translation>The SIP server address contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The SIP server domain contains characters the device cannot store.</source>
        <translation>The SIP server domain contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The SIP user name contains characters the device cannot store.</source>
        <translation>The SIP user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation>The Third Stream</translation>
    </message>
    <message>
        <source>The alarm input ID contains characters the device cannot store.</source>
        <translation>The alarm input ID contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The camera ID contains characters the device cannot store.</source>
        <translation>The camera ID contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CGeneralInfoCfg</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation>The device name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The name can not be empty!</source>
        <translation>The name can not be empty!</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDAttribute</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Failed to get the information of RAID adapter!</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDConfigGeneral</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Are you sure to change sleeping status?</source>
        <translation>Are you sure to change sleeping status?</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Are you sure you want to format selected HDD?</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup Log</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Delete invalid disks failed.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Delete invalid disks successful.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>Disk No.</translation>
    </message>
    <message>
        <source>DiskGroup</source>
        <translation>DiskGroup</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Draw Frame</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>ESATA type HDD can be mounted</source>
        <translation>ESATA type HDD can be mounted</translation>
    </message>
    <message>
        <source>ESATA type HDD can be unmounted</source>
        <translation>ESATA type HDD can be unmounted</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Format Completed</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Format HDD</translation>
    </message>
    <message>
        <source>Format hard disk failed.</source>
        <translation>Format hard disk failed.</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatting HDD </translation>
    </message>
    <message>
        <source>Formatting exception</source>
        <translation>Formatting exception</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>HDD Attribute Settings</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>HDD Umounting</source>
        <translation>HDD Umounting</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD formatting succeed.</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD formatting succeed. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Hard disk</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Hibernation Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>Network exception</source>
        <translation>Network exception</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>No HDD Found </translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal Status</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normal and Scalable</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Please all HDDs are eSATA type.</source>
        <translation>Please all HDDs are eSATA type.</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Please select one disk at least.</translation>
    </message>
    <message>
        <source>Please select one normal HDD at least.</source>
        <translation>Please select one normal HDD at least.</translation>
    </message>
    <message>
        <source>Please select one unmount HDD at least.</source>
        <translation>Please select one unmount HDD at least.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Quick Configuration</source>
        <translation>Quick Configuration</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Read-Write</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Read-only Disk</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation>Recovering</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundant Disk</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART State</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>The device will initialise its disks and set up its storage again; recordings on them are lost. Continue?</source>
        <translation>The device will initialise its disks and set up its storage again; recordings on them are lost. Continue?</translation>
    </message>
    <message>
        <source>Umounting</source>
        <translation>Umounting</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Unformatted</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Unloaded</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtual Disk</translation>
    </message>
    <message>
        <source>Waiting to format</source>
        <translation>Waiting to format</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>eSATA And miniSAS Usage</translation>
    </message>
    <message>
        <source>formatting failed!</source>
        <translation>formatting failed!</translation>
    </message>
    <message>
        <source>hard disk</source>
        <translation>hard disk</translation>
    </message>
    <message>
        <source>hard disk group</source>
        <translation>hard disk group</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>mount failed!</source>
        <translation>mount failed!</translation>
    </message>
    <message>
        <source>mount successful!
</source>
        <translation>mount successful!
</translation>
    </message>
    <message>
        <source>sleeping status</source>
        <translation>sleeping status</translation>
    </message>
    <message>
        <source>umount failed!</source>
        <translation>umount failed!</translation>
    </message>
    <message>
        <source>umount successful!
</source>
        <translation>umount successful!
</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDDrawFrame</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Draw Frame Record:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Ordinary Record:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Range: %1 - %2</source>
        <translation>Range: %1 - %2</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>draw frame disk quota</source>
        <translation>draw frame disk quota</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD Group </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>hard disk group</source>
        <translation>hard disk group</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDUnmountDlg</name>
    <message>
        <source>HDD No. %1 is being unmounted; %2/%3 has been unmounted.</source>
        <translation>HDD No. %1 is being unmounted; %2/%3 has been unmounted.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHTTPSCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CHTTPSCfg</source>
        <translation>CHTTPSCfg</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Certificate Request</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Certificate Request:</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Certificate file path cannot be empty.</translation>
    </message>
    <message>
        <source>Certificate file path is not valid.</source>
        <translation>Certificate file path is not valid.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation>Create Certificate</translation>
    </message>
    <message>
        <source>Create Certificate Request failed.</source>
        <translation>Create Certificate Request failed.</translation>
    </message>
    <message>
        <source>Create Certificate failed.</source>
        <translation>Create Certificate failed.</translation>
    </message>
    <message>
        <source>Created Request:</source>
        <translation>Created Request:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download Certificate Request failed.</source>
        <translation>Download Certificate Request failed.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Enable HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS Port:</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS Settings</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Install Signed Certificate:</translation>
    </message>
    <message>
        <source>Installed Certificate</source>
        <translation>Installed Certificate</translation>
    </message>
    <message>
        <source>Installed Certificate:</source>
        <translation>Installed Certificate:</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Open Certificate File</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove Certificate Request failed.</source>
        <translation>Remove Certificate Request failed.</translation>
    </message>
    <message>
        <source>Remove Installed Certificate failed.</source>
        <translation>Remove Installed Certificate failed.</translation>
    </message>
    <message>
        <source>Save Certificate File</source>
        <translation>Save Certificate File</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Self-signed Certificate</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Self-signed Certificate:</translation>
    </message>
    <message>
        <source>The certificate is downloaded.</source>
        <translation>The certificate is downloaded.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload Signed Certificate failed.</source>
        <translation>Upload Signed Certificate failed.</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploading...</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHardDiskBaseInfo</name>
    <message>
        <source>device work state</source>
        <translation>device work state</translation>
    </message>
    <message>
        <source>hard disk</source>
        <translation>hard disk</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Edit Holiday</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Holiday name cannot be empty.</translation>
    </message>
    <message>
        <source>The holiday name contains characters the device cannot store.</source>
        <translation>The holiday name contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayPage</name>
    <message>
        <source>holiday parameters</source>
        <translation>holiday parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayTempModel</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Day2</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>First Week</source>
        <translation>First Week</translation>
    </message>
    <message>
        <source>Fourth Week</source>
        <translation>Fourth Week</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Holiday Name</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Second Week</source>
        <translation>Second Week</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The Last Week</source>
        <translation>The Last Week</translation>
    </message>
    <message>
        <source>Third Week</source>
        <translation>Third Week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPAddressFilter</name>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CIPAddressFilter</source>
        <translation>CIPAddressFilter</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Filter Type:</source>
        <translation>Filter Type:</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>IP Address </source>
        <translation>IP Address </translation>
    </message>
    <message>
        <source>IP Filter Settings</source>
        <translation>IP Filter Settings</translation>
    </message>
    <message>
        <source>IP Number</source>
        <translation>IP Number</translation>
    </message>
    <message>
        <source>IP address duplicate.</source>
        <translation>IP address duplicate.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please make sure the IP address you are using %1 has been added to the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</source>
        <translation>Please make sure the IP address you are using %1 has been added to the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</translation>
    </message>
    <message>
        <source>Please make sure the IP address you are using %1 is not in the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</source>
        <translation>Please make sure the IP address you are using %1 is not in the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</translation>
    </message>
    <message>
        <source>The IP addresses do not fit in the device's list of 1023 bytes. Remove some addresses and save again.</source>
        <translation>The IP addresses do not fit in the device's list of 1023 bytes. Remove some addresses and save again.</translation>
    </message>
    <message>
        <source>The list of allowed IP addresses is empty. The IP address filtering cannot be enabled.</source>
        <translation>The list of allowed IP addresses is empty. The IP address filtering cannot be enabled.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCConfig</name>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP cannot be empty.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCCustomProtocol</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Custom </translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Custom Protocol </translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Main stream port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Protocol name already exist.</translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Protocol name cannot be empty.</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Sub stream port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>The main stream path contains characters the device cannot store.</source>
        <translation>The main stream path contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The protocol name contains characters the device cannot store.</source>
        <translation>The protocol name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The sub stream path contains characters the device cannot store.</source>
        <translation>The sub stream path contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCParameter</name>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Channel No. cannot be empty.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Channel No. ranges from 1 to 64.</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domain Name</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (').</source>
        <translation>Domain name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IPC %1</source>
        <translation>IPC %1</translation>
    </message>
    <message>
        <source>IPC%1already exist.</source>
        <translation>IPC%1already exist.</translation>
    </message>
    <message>
        <source>IPChannel No.</source>
        <translation>IPChannel No.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>No free IP device entry in this channel group.</source>
        <translation>No free IP device entry in this channel group.</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port number range from 1 to 65535.</source>
        <translation>Port number range from 1 to 65535.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>The address contains characters the device cannot store.</source>
        <translation>The address contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password cannot be longer than 16 bytes.</source>
        <translation>The password cannot be longer than 16 bytes.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCPawwsord</name>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>The old password you typed do not match.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCState</name>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP address conflict with other IP camera.</source>
        <translation>IP address conflict with other IP camera.</translation>
    </message>
    <message>
        <source>IP address conflict with the device.</source>
        <translation>IP address conflict with the device.</translation>
    </message>
    <message>
        <source>IPChannel No.</source>
        <translation>IPChannel No.</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Link Status</translation>
    </message>
    <message>
        <source>The IP camera is connected.</source>
        <translation>The IP camera is connected.</translation>
    </message>
    <message>
        <source>The IP camera is disconnected.</source>
        <translation>The IP camera is disconnected.</translation>
    </message>
    <message>
        <source>The IP camera is excepted.</source>
        <translation>The IP camera is excepted.</translation>
    </message>
    <message>
        <source>The IP camera is trying to connect.</source>
        <translation>The IP camera is trying to connect.</translation>
    </message>
    <message>
        <source>The bandwith exceed.</source>
        <translation>The bandwith exceed.</translation>
    </message>
    <message>
        <source>The device channel number is error.</source>
        <translation>The device channel number is error.</translation>
    </message>
    <message>
        <source>The domain name is error.</source>
        <translation>The domain name is error.</translation>
    </message>
    <message>
        <source>The network is unreachable.</source>
        <translation>The network is unreachable.</translation>
    </message>
    <message>
        <source>The stream type is not supported.</source>
        <translation>The stream type is not supported.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Username and password error.</source>
        <translation>Username and password error.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCUpgrade</name>
    <message>
        <source>ALL Channels</source>
        <translation>ALL Channels</translation>
    </message>
    <message>
        <source>CIPCUpgrade</source>
        <translation>CIPCUpgrade</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Channel No.</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Failed to connect to the IP camera.</source>
        <translation>Failed to connect to the IP camera.</translation>
    </message>
    <message>
        <source>Flash write failed.</source>
        <translation>Flash write failed.</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Language mismatches.</source>
        <translation>Language mismatches.</translation>
    </message>
    <message>
        <source>No privilege.</source>
        <translation>No privilege.</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Please select one channel at least.</source>
        <translation>Please select one channel at least.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Result(Manual Stop):</source>
        <translation>Result(Manual Stop):</translation>
    </message>
    <message>
        <source>Result(No privilege):</source>
        <translation>Result(No privilege):</translation>
    </message>
    <message>
        <source>Result(Upgrade exception):</source>
        <translation>Result(Upgrade exception):</translation>
    </message>
    <message>
        <source>Result(Upgrade failed):</source>
        <translation>Result(Upgrade failed):</translation>
    </message>
    <message>
        <source>Result(Upgrade succeed):</source>
        <translation>Result(Upgrade succeed):</translation>
    </message>
    <message>
        <source>Result(Upgrading...):</source>
        <translation>Result(Upgrading...):</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>The IP camera is not support upgrade.</source>
        <translation>The IP camera is not support upgrade.</translation>
    </message>
    <message>
        <source>The channel is not correct.</source>
        <translation>The channel is not correct.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Update file path cannot be empty.</translation>
    </message>
    <message>
        <source>Update file path is too long.</source>
        <translation>Update file path is too long.</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Upgrade exception.</source>
        <translation>Upgrade exception.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade is successful.</source>
        <translation>Upgrade is successful.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Upgrading...</translation>
    </message>
</context>
<context>
    <name>YKConfig::CImageDisplayConfig</name>
    <message>
        <source>12 hour</source>
        <translation>12 hour</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hour</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Draw OSD/Name/Text</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Draw Privacy Zone</translation>
    </message>
    <message>
        <source>Get logo overlay parameter failed.</source>
        <translation>Get logo overlay parameter failed.</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Upload Logo</translation>
    </message>
    <message>
        <source>large</source>
        <translation>large</translation>
    </message>
    <message>
        <source>logo overlay</source>
        <translation>logo overlay</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>small</source>
        <translation>small</translation>
    </message>
    <message>
        <source>string overlay</source>
        <translation>string overlay</translation>
    </message>
</context>
<context>
    <name>YKConfig::CImageQualityCfg</name>
    <message>
        <source>1. Upgrade your video player to the latest version if live view or playback does not work properly due to compatibility.
</source>
        <translation>1. Upgrade your video player to the latest version if live view or playback does not work properly due to compatibility.
</translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as SVC are not supported.
</source>
        <translation>2. When D.264 Iruv is enabled, functions such as SVC are not supported.
</translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</source>
        <translation>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, WDR, HLC, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</source>
        <translation>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, WDR, HLC, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, are not supported.
</source>
        <translation>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, are not supported.
</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Above Normal</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>BPP</source>
        <translation>BPP</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Below Normal</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Compared to H.264, D.264 Iruv reduces storage by up to 50% with the same maximum bitrate in most scenes.
Notes:
</source>
        <translation>Compared to H.264, D.264 Iruv reduces storage by up to 50% with the same maximum bitrate in most scenes.
Notes:
</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>D.264 Iruv:</source>
        <translation>D.264 Iruv:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Event Stream</source>
        <translation>Event Stream</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>I frame interval ranges from %1 to %2.</source>
        <translation>I frame interval ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Line In</source>
        <translation>Line In</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max bitrate ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Mic In</source>
        <translation>Mic In</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Output Volume</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Reboot now?</source>
        <translation>Reboot now?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_H265</source>
        <translation>STD_H265</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>SVAC</source>
        <translation>SVAC</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>TAV_H264</source>
        <translation>TAV_H264</translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation>The Third Stream</translation>
    </message>
    <message>
        <source>Transcoding Stream</source>
        <translation>Transcoding Stream</translation>
    </message>
    <message>
        <source>V.265 Orod:</source>
        <translation>V.265 Orod:</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; Audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>audio parameters</source>
        <translation>audio parameters</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>video parameters</source>
        <translation>video parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CImportExportIPCConfig</name>
    <message>
        <source>CImportExportIPCConfig</source>
        <translation>CImportExportIPCConfig</translation>
    </message>
    <message>
        <source>Device type mismatches.</source>
        <translation>Device type mismatches.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Export File:</translation>
    </message>
    <message>
        <source>Export IPC Config</source>
        <translation>Export IPC Config</translation>
    </message>
    <message>
        <source>Export IPC config file failed!</source>
        <translation>Export IPC config file failed!</translation>
    </message>
    <message>
        <source>Export exception.</source>
        <translation>Export exception.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Export file path cannot be empty.</source>
        <translation>Export file path cannot be empty.</translation>
    </message>
    <message>
        <source>Export file path is too long.</source>
        <translation>Export file path is too long.</translation>
    </message>
    <message>
        <source>Export succeed.</source>
        <translation>Export succeed.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>IP camera address conflict with local IP.</source>
        <translation>IP camera address conflict with local IP.</translation>
    </message>
    <message>
        <source>IP camera address or domain name is duplicate</source>
        <translation>IP camera address or domain name is duplicate</translation>
    </message>
    <message>
        <source>IP camera address or domain name is error.</source>
        <translation>IP camera address or domain name is error.</translation>
    </message>
    <message>
        <source>IP camera number is duplicate.</source>
        <translation>IP camera number is duplicate.</translation>
    </message>
    <message>
        <source>IP camera number is error.</source>
        <translation>IP camera number is error.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Import File:</translation>
    </message>
    <message>
        <source>Import IPC Config</source>
        <translation>Import IPC Config</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import Remote config file failed!</translation>
    </message>
    <message>
        <source>Import exception.</source>
        <translation>Import exception.</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>Import file path cannot be empty.</source>
        <translation>Import file path cannot be empty.</translation>
    </message>
    <message>
        <source>Import file path is too long.</source>
        <translation>Import file path is too long.</translation>
    </message>
    <message>
        <source>Import succeed.</source>
        <translation>Import succeed.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>Language mismatches.</source>
        <translation>Language mismatches.</translation>
    </message>
    <message>
        <source>Manual Stop.</source>
        <translation>Manual Stop.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>No error.</translation>
    </message>
    <message>
        <source>Open Export File</source>
        <translation>Open Export File</translation>
    </message>
    <message>
        <source>Open Import File</source>
        <translation>Open Import File</translation>
    </message>
    <message>
        <source>Row %1: %2
</source>
        <translation>Row %1: %2
</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>admin password contains illegal characters.</source>
        <translation>admin password contains illegal characters.</translation>
    </message>
    <message>
        <source>the device channel number is error.</source>
        <translation>the device channel number is error.</translation>
    </message>
    <message>
        <source>the management port is error.</source>
        <translation>the management port is error.</translation>
    </message>
    <message>
        <source>the protocol is error.</source>
        <translation>the protocol is error.</translation>
    </message>
    <message>
        <source>transmission prototocol is error.</source>
        <translation>transmission prototocol is error.</translation>
    </message>
    <message>
        <source>user name contains illegal characters.</source>
        <translation>user name contains illegal characters.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CLEDOperation</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>CLEDOperation</source>
        <translation>CLEDOperation</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Check Time</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>LED brightness,</source>
        <translation>LED brightness,</translation>
    </message>
    <message>
        <source>LED status,</source>
        <translation>LED status,</translation>
    </message>
    <message>
        <source>LED switch,</source>
        <translation>LED switch,</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>YKConfig::CLedConfig</name>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>256 gray dual color</source>
        <translation>256 gray dual color</translation>
    </message>
    <message>
        <source>Action speed:</source>
        <translation>Action speed:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CLedConfig</source>
        <translation>CLedConfig</translation>
    </message>
    <message>
        <source>Content action:</source>
        <translation>Content action:</translation>
    </message>
    <message>
        <source>Data polarity:</source>
        <translation>Data polarity:</translation>
    </message>
    <message>
        <source>Display content:</source>
        <translation>Display content:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>LED Content</source>
        <translation>LED Content</translation>
    </message>
    <message>
        <source>LED Height:</source>
        <translation>LED Height:</translation>
    </message>
    <message>
        <source>LED color:</source>
        <translation>LED color:</translation>
    </message>
    <message>
        <source>LED content</source>
        <translation>LED content</translation>
    </message>
    <message>
        <source>LED name:</source>
        <translation>LED name:</translation>
    </message>
    <message>
        <source>LED width:</source>
        <translation>LED width:</translation>
    </message>
    <message>
        <source>OE polarity:</source>
        <translation>OE polarity:</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Protocol type:</translation>
    </message>
    <message>
        <source>Scan mode:</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>Stay time:</source>
        <translation>Stay time:</translation>
    </message>
    <message>
        <source>The LED name contains characters the device cannot store.</source>
        <translation>The LED name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The display content contains characters the device cannot store.</source>
        <translation>The display content contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>double color</source>
        <translation>double color</translation>
    </message>
    <message>
        <source>full color</source>
        <translation>full color</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>monochrome</translation>
    </message>
    <message>
        <source>move down</source>
        <translation>move down</translation>
    </message>
    <message>
        <source>move left</source>
        <translation>move left</translation>
    </message>
    <message>
        <source>move right</source>
        <translation>move right</translation>
    </message>
    <message>
        <source>move up</source>
        <translation>move up</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>static</source>
        <translation>static</translation>
    </message>
    <message>
        <source>still</source>
        <translation>still</translation>
    </message>
</context>
<context>
    <name>YKConfig::CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Tag Name:</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Tag Time:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Tag name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CLinkageUI</name>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Defence Area Linkage</source>
        <translation>Defence Area Linkage</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Keyboard Linkage</source>
        <translation>Keyboard Linkage</translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation>Keyboard User</translation>
    </message>
    <message>
        <source>Keyboard User Linkage</source>
        <translation>Keyboard User Linkage</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Subsystem</translation>
    </message>
    <message>
        <source>Subsystem Linkage</source>
        <translation>Subsystem Linkage</translation>
    </message>
</context>
<context>
    <name>YKConfig::CLogBackup</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup Log</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Select Log Backup File</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMSConfigWidget</name>
    <message>
        <source>Get CMS parameter failed.</source>
        <translation>Get CMS parameter failed.</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Pelon</source>
        <translation>Pelon</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Set CMS parameter failed.</source>
        <translation>Set CMS parameter failed.</translation>
    </message>
    <message>
        <source>The device ID contains characters the device cannot store.</source>
        <translation>The device ID contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMainContorlPanelCfg</name>
    <message>
        <source>Config users.</source>
        <translation>Config users.</translation>
    </message>
    <message>
        <source>Configure Ethernet Channel parameters.</source>
        <translation>Configure Ethernet Channel parameters.</translation>
    </message>
    <message>
        <source>Configure NAT parameters.</source>
        <translation>Configure NAT parameters.</translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation>Configure general parameters of device.</translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation>Configure network parameters.</translation>
    </message>
    <message>
        <source>Display matrix information.</source>
        <translation>Display matrix information.</translation>
    </message>
    <message>
        <source>Matrix Alarm Parameters</source>
        <translation>Matrix Alarm Parameters</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation>Search and view log.</translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation>System Maintenance</translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation>Time e.g. NTP,DST</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMainTreeView</name>
    <message>
        <source>28181</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Real Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Associate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Exception Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AuxAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecoderSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiskGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Aemode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Image Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EncoderSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Device Alarm Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainControlPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NATConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output schedule rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Config</source>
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
        <source>Resource Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Cabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServerSubSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traverse Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Method Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Center Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMaintenance</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot matrix?</source>
        <translation>Are you sure you want to reboot matrix?</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Export Remote Config File</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export Remote config file failed!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Export Remote config file successful!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Import Remote Config File</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import Remote config file failed!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Import Remote config file successful!Take effect after reboot</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Import Remote config file successful!The device is rebooting now!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Remove Remote config file failed!</translation>
    </message>
    <message>
        <source>Reset Matrix</source>
        <translation>Reset Matrix</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Resume factory default failed!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Update file path cannot be empty.</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade failed! Not enough memory.</source>
        <translation>Upgrade failed! Not enough memory.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMatrixAlarmConfig</name>
    <message>
        <source>Apply failed!</source>
        <translation>Apply failed!</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Fan Exception</source>
        <translation>Fan Exception</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Front Panel Excption</translation>
    </message>
    <message>
        <source>Get matrix alarm parameters failed.</source>
        <translation>Get matrix alarm parameters failed.</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>Hot Plug</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Optical Exception</source>
        <translation>Optical Exception</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Sub System Exception</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Value ranges from -25 to 85.</source>
        <translation>Value ranges from -25 to 85.</translation>
    </message>
    <message>
        <source>illegal access</source>
        <translation>illegal access</translation>
    </message>
    <message>
        <source>the Min value can not bigger than max value</source>
        <translation>the Min value can not bigger than max value</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMatrixConfig</name>
    <message>
        <source>Alarm Subsystem Information</source>
        <translation>Alarm Subsystem Information</translation>
    </message>
    <message>
        <source>Apply failed!</source>
        <translation>Apply failed!</translation>
    </message>
    <message>
        <source>Decoder Subsystem Information</source>
        <translation>Decoder Subsystem Information</translation>
    </message>
    <message>
        <source>Encoder Subsystem Information</source>
        <translation>Encoder Subsystem Information</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Load DecoderConfig Failed.</source>
        <translation>Load DecoderConfig Failed.</translation>
    </message>
    <message>
        <source>Load EncoderConfig Failed.</source>
        <translation>Load EncoderConfig Failed.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Main Contorl Panel Config</source>
        <translation>Main Contorl Panel Config</translation>
    </message>
    <message>
        <source>Main Control Panel Information</source>
        <translation>Main Control Panel Information</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
    </message>
    <message>
        <source>Please select subsystem.</source>
        <translation>Please select subsystem.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Server Subsystem Information</source>
        <translation>Server Subsystem Information</translation>
    </message>
    <message>
        <source>Subsystem Config</source>
        <translation>Subsystem Config</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>subsystem information</source>
        <translation>subsystem information</translation>
    </message>
</context>
<context>
    <name>YKConfig::CMigrateArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Migrate array failed.</source>
        <translation>Migrate array failed.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Please select the physical disk.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNATConfig</name>
    <message>
        <source>Apply failed!</source>
        <translation>Apply failed!</translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation>Gateway IP cannot be empty.</translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation>Gateway IP is not correct.</translation>
    </message>
    <message>
        <source>Get NAT parameters failed.</source>
        <translation>Get NAT parameters failed.</translation>
    </message>
    <message>
        <source>Get subsystem information failed.</source>
        <translation>Get subsystem information failed.</translation>
    </message>
    <message>
        <source>IP address is not correct!</source>
        <translation>IP address is not correct!</translation>
    </message>
    <message>
        <source>Mask address is not correct!</source>
        <translation>Mask address is not correct!</translation>
    </message>
    <message>
        <source>NAT1 and NAT2: IP address can not be the same!</source>
        <translation>NAT1 and NAT2: IP address can not be the same!</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Sub System Network Config</source>
        <translation>Sub System Network Config</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>the Ip Num can not match all sub systems!</source>
        <translation>the Ip Num can not match all sub systems!</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNFSSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Copy(&amp;C)    Ctrl+C</source>
        <translation>Copy(&amp;C)    Ctrl+C</translation>
    </message>
    <message>
        <source>Device ponit is NULL</source>
        <translation>Device ponit is NULL</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation>IP SAN</translation>
    </message>
    <message>
        <source>IP address can't be empty</source>
        <translation>IP address can't be empty</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>IPSAN searching exception</source>
        <translation>IPSAN searching exception</translation>
    </message>
    <message>
        <source>IPSAN searching failed</source>
        <translation>IPSAN searching failed</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>NAS searching exception</source>
        <translation>NAS searching exception</translation>
    </message>
    <message>
        <source>NAS searching failed</source>
        <translation>NAS searching failed</translation>
    </message>
    <message>
        <source>NAS setting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>NAS setting succeed. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS already exists.</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Only support %1 IP SAN</source>
        <translation>Only support %1 IP SAN</translation>
    </message>
    <message>
        <source>Only support %1 NAS</source>
        <translation>Only support %1 NAS</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Please input file path.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Please input the IP address</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>The file path contains characters the device cannot store.</source>
        <translation>The file path contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>network disk</source>
        <translation>network disk</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNPlusOneCfgDlg</name>
    <message>
        <source>Add Standby Device</source>
        <translation>Add Standby Device</translation>
    </message>
    <message>
        <source>Add Work Device</source>
        <translation>Add Work Device</translation>
    </message>
    <message>
        <source>Are you sure to change the mode</source>
        <translation>Are you sure to change the mode</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Backup Device:</translation>
    </message>
    <message>
        <source>Backup Status</source>
        <translation>Backup Status</translation>
    </message>
    <message>
        <source>Backup Status:</source>
        <translation>Backup Status:</translation>
    </message>
    <message>
        <source>Backuping</source>
        <translation>Backuping</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Begin Time</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>Delete Device</translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation>Device IP:</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Disbackup:</source>
        <translation>Disbackup:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Link Status</translation>
    </message>
    <message>
        <source>Link failed</source>
        <translation>Link failed</translation>
    </message>
    <message>
        <source>Link succeed</source>
        <translation>Link succeed</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation>N+1 Config</translation>
    </message>
    <message>
        <source>N+1 work mode</source>
        <translation>N+1 work mode</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Not Backup</source>
        <translation>Not Backup</translation>
    </message>
    <message>
        <source>Not monitoring</source>
        <translation>Not monitoring</translation>
    </message>
    <message>
        <source>Only one backup machines can be added.</source>
        <translation>Only one backup machines can be added.</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Operation Type:</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Synchronized Progess</source>
        <translation>Synchronized Progess</translation>
    </message>
    <message>
        <source>Synchronizing </source>
        <translation>Synchronizing </translation>
    </message>
    <message>
        <source>The device doesn't exist.</source>
        <translation>The device doesn't exist.</translation>
    </message>
    <message>
        <source>The device has existed.</source>
        <translation>The device has existed.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>Work Status</translation>
    </message>
    <message>
        <source>Work Status:</source>
        <translation>Work Status:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNPlusOneListing</name>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNasSettingWidget</name>
    <message>
        <source>CIFS</source>
        <translation>CIFS</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>NFS</source>
        <translation>NFS</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetAdvanceSettings</name>
    <message>
        <source>Advance Network Settings</source>
        <translation>Advance Network Settings</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Alarm host IP address is not correct.</translation>
    </message>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Alarm host port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>DNS Server2 Address is not correct.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS server1 address is not correct.</translation>
    </message>
    <message>
        <source>DNS server2 address is not correct.</source>
        <translation>DNS server2 address is not correct.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetGeneralCfg</name>
    <message>
        <source>Apply failed!</source>
        <translation>Apply failed!</translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation>Gateway IP cannot be empty.</translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation>Gateway IP is not correct.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Http port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation>Network Parameters</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reboot failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>The device mask is not correct!</source>
        <translation>The device mask is not correct!</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now</source>
        <translation>The parameters will take effect after rebooting device, reboot now</translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation>port ranges from 2000 to 65535.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetWorkGeneral</name>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Default gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>External</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Http port range is 1-65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Http port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>IPMask is not Enable.</source>
        <translation>IPMask is not Enable.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Load Balancing</translation>
    </message>
    <message>
        <source>MTU ranges from %1 to %2.</source>
        <translation>MTU ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU ranges from 500 to 9676.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Multicast address is not correct.</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Multiple Settings</translation>
    </message>
    <message>
        <source>NIC %1</source>
        <translation>NIC %1</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>NetWork Fault Tolerant</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Router Advertisement</source>
        <translation>Router Advertisement</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1 to 65535.</source>
        <translation>Rtsp port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask address is not correct.</translation>
    </message>
    <message>
        <source>bonding</source>
        <translation>bonding</translation>
    </message>
    <message>
        <source>internal and external network</source>
        <translation>internal and external network</translation>
    </message>
    <message>
        <source>multi net</source>
        <translation>multi net</translation>
    </message>
    <message>
        <source>net</source>
        <translation>net</translation>
    </message>
</context>
<context>
    <name>YKConfig::COutputSheduleRuleConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>End date(Month-Day):</source>
        <translation>End date(Month-Day):</translation>
    </message>
    <message>
        <source>End time(Hour:Minute)</source>
        <translation>End time(Hour:Minute)</translation>
    </message>
    <message>
        <source>Output control</source>
        <translation>Output control</translation>
    </message>
    <message>
        <source>Output schedule rule</source>
        <translation>Output schedule rule</translation>
    </message>
    <message>
        <source>OutputSheduleRuleConfig</source>
        <translation>OutputSheduleRuleConfig</translation>
    </message>
    <message>
        <source>Rule Index:</source>
        <translation>Rule Index:</translation>
    </message>
    <message>
        <source>Rule parameter</source>
        <translation>Rule parameter</translation>
    </message>
    <message>
        <source>Start date(Month-Day):</source>
        <translation>Start date(Month-Day):</translation>
    </message>
    <message>
        <source>Start time(Hour:Minute)</source>
        <translation>Start time(Hour:Minute)</translation>
    </message>
    <message>
        <source>The start date can't be later than the end date.</source>
        <translation>The start date can't be later than the end date.</translation>
    </message>
    <message>
        <source>The start date of rule %1 must be later than the end time of rule %2.</source>
        <translation>The start date of rule %1 must be later than the end time of rule %2.</translation>
    </message>
    <message>
        <source>The start time can't be earlier than the end time of the last time segment.</source>
        <translation>The start time can't be earlier than the end time of the last time segment.</translation>
    </message>
    <message>
        <source>The start time can't be later than the end time.</source>
        <translation>The start time can't be later than the end time.</translation>
    </message>
    <message>
        <source>Time segment</source>
        <translation>Time segment</translation>
    </message>
    <message>
        <source>trigger off</source>
        <translation>trigger off</translation>
    </message>
    <message>
        <source>trigger on</source>
        <translation>trigger on</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPPPOESettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation>PPPoE Settings</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Set PPPoE config successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Set PPPoE config successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPTZTimeTask</name>
    <message>
        <source>Auto Scan</source>
        <translation>Auto Scan</translation>
    </message>
    <message>
        <source>Aux Output</source>
        <translation>Aux Output</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dome Adjust</source>
        <translation>Dome Adjust</translation>
    </message>
    <message>
        <source>Dome Reboot</source>
        <translation>Dome Reboot</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Frame Scan</source>
        <translation>Frame Scan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Panorama Scan</source>
        <translation>Panorama Scan</translation>
    </message>
    <message>
        <source>Park Time ranges from 5 to 720.</source>
        <translation>Park Time ranges from 5 to 720.</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Random Scan</source>
        <translation>Random Scan</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Task Type</source>
        <translation>Task Type</translation>
    </message>
    <message>
        <source>Task Type ID</source>
        <translation>Task Type ID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>The time Duplicated.</source>
        <translation>The time Duplicated.</translation>
    </message>
    <message>
        <source>Tilt Scan</source>
        <translation>Tilt Scan</translation>
    </message>
    <message>
        <source>timed tasks</source>
        <translation>timed tasks</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Position range is 0 to 255.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPowerControl</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Failed to close the Air Condition.</source>
        <translation>Failed to close the Air Condition.</translation>
    </message>
    <message>
        <source>Failed to open the Air Condition.</source>
        <translation>Failed to open the Air Condition.</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Oil wet</source>
        <translation>Oil wet</translation>
    </message>
    <message>
        <source>Refrigeration</source>
        <translation>Refrigeration</translation>
    </message>
    <message>
        <source>Temperature range from %1 to %2.</source>
        <translation>Temperature range from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>YKConfig::CPtzCtrlWnd</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>YKConfig::CQosCfg</name>
    <message>
        <source>Alarm DSCP:</source>
        <translation>Alarm DSCP:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>Audio DSCP:</translation>
    </message>
    <message>
        <source>CQosCfg</source>
        <translation>CQosCfg</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP ranges from 0 to 63.</translation>
    </message>
    <message>
        <source>Enable QoS</source>
        <translation>Enable QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>Manage DSCP:</translation>
    </message>
    <message>
        <source>QoS Settings</source>
        <translation>QoS Settings</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>Video DSCP:</translation>
    </message>
    <message>
        <source>Video&amp;Audio DSCP:</source>
        <translation>Video&amp;Audio DSCP:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CQuickConfigThread</name>
    <message>
        <source>Checking disk</source>
        <translation>Checking disk</translation>
    </message>
    <message>
        <source>Creating raid or single disk</source>
        <translation>Creating raid or single disk</translation>
    </message>
    <message>
        <source>Creating record disk</source>
        <translation>Creating record disk</translation>
    </message>
    <message>
        <source>Don't support this type of raid</source>
        <translation>Don't support this type of raid</translation>
    </message>
    <message>
        <source>Existence of raid or DPM</source>
        <translation>Existence of raid or DPM</translation>
    </message>
    <message>
        <source>Failed to check the disk</source>
        <translation>Failed to check the disk</translation>
    </message>
    <message>
        <source>Failed to create DPM</source>
        <translation>Failed to create DPM</translation>
    </message>
    <message>
        <source>Failed to create Lun disk</source>
        <translation>Failed to create Lun disk</translation>
    </message>
    <message>
        <source>Failed to create arch-disk</source>
        <translation>Failed to create arch-disk</translation>
    </message>
    <message>
        <source>Failed to create backup disk</source>
        <translation>Failed to create backup disk</translation>
    </message>
    <message>
        <source>Failed to create private disk</source>
        <translation>Failed to create private disk</translation>
    </message>
    <message>
        <source>Failed to create raid</source>
        <translation>Failed to create raid</translation>
    </message>
    <message>
        <source>Failed to create record disk</source>
        <translation>Failed to create record disk</translation>
    </message>
    <message>
        <source>Failed to create spare</source>
        <translation>Failed to create spare</translation>
    </message>
    <message>
        <source>Failed to get DPM</source>
        <translation>Failed to get DPM</translation>
    </message>
    <message>
        <source>Failed to get Lun disk</source>
        <translation>Failed to get Lun disk</translation>
    </message>
    <message>
        <source>Failed to get backup disk</source>
        <translation>Failed to get backup disk</translation>
    </message>
    <message>
        <source>Failed to get the disk information</source>
        <translation>Failed to get the disk information</translation>
    </message>
    <message>
        <source>Failed to initialize the disk</source>
        <translation>Failed to initialize the disk</translation>
    </message>
    <message>
        <source>Failed to load the config file</source>
        <translation>Failed to load the config file</translation>
    </message>
    <message>
        <source>Failed to start CVR service</source>
        <translation>Failed to start CVR service</translation>
    </message>
    <message>
        <source>Failed to to get raid</source>
        <translation>Failed to to get raid</translation>
    </message>
    <message>
        <source>Initializing CVR service</source>
        <translation>Initializing CVR service</translation>
    </message>
    <message>
        <source>Initializing disk</source>
        <translation>Initializing disk</translation>
    </message>
    <message>
        <source>Qucik Config failed.</source>
        <translation>Qucik Config failed.</translation>
    </message>
    <message>
        <source>Qucik Config stopped.</source>
        <translation>Qucik Config stopped.</translation>
    </message>
    <message>
        <source>Qucik Config successful.</source>
        <translation>Qucik Config successful.</translation>
    </message>
    <message>
        <source>SV and NS exist the same time</source>
        <translation>SV and NS exist the same time</translation>
    </message>
    <message>
        <source>Start to config</source>
        <translation>Start to config</translation>
    </message>
    <message>
        <source>The capacity of disk is not enough</source>
        <translation>The capacity of disk is not enough</translation>
    </message>
</context>
<context>
    <name>YKConfig::CROIConfig</name>
    <message>
        <source>Fix ROI</source>
        <translation>Fix ROI</translation>
    </message>
    <message>
        <source>Track ROI</source>
        <translation>Track ROI</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRS232Config</name>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Alarm Box Mode</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits Per Second:</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Narrow Transmission</source>
        <translation>Narrow Transmission</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ Mode</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Serial Port:</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Working Model:</translation>
    </message>
    <message>
        <source>serial port parameters</source>
        <translation>serial port parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRS485Config</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>115.2k</source>
        <translation>115.2k</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>Address range from 1-255.</source>
        <translation>Address range from 1-255.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Even parity</source>
        <translation>Even parity</translation>
    </message>
    <message>
        <source>Full Duplex</source>
        <translation>Full Duplex</translation>
    </message>
    <message>
        <source>Half Duplex</source>
        <translation>Half Duplex</translation>
    </message>
    <message>
        <source>Hardware flow control</source>
        <translation>Hardware flow control</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Odd parity</source>
        <translation>Odd parity</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Software flow control</source>
        <translation>Software flow control</translation>
    </message>
    <message>
        <source>The external device of slot %1 was saved; the port's parameters were not.</source>
        <translation>The external device of slot %1 was saved; the port's parameters were not.</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRaidConfigDlg</name>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacity(GB)</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Create Array</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Create Virtual Disk</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Delete Array</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Delete Virtual Disk</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Delete array succeed.</translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation>Delete array will make all the data of the array lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Delete virtual disk succeed.</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Failed to fix virtual disk!</translation>
    </message>
    <message>
        <source>Failed to get background task speed!</source>
        <translation>Failed to get background task speed!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Failed to get the information of RAID adapter!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Failed to get the information of array!</translation>
    </message>
    <message>
        <source>Failed to get the information of disk raid!</source>
        <translation>Failed to get the information of disk raid!</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Failed to get the information of physical disk!</translation>
    </message>
    <message>
        <source>Failed to save background task speed!</source>
        <translation>Failed to save background task speed!</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Failed to set the disk as Non-spare disk!</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Fix virtual disk succeed.</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Free Space(GB)/Capacity(GB)</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>High Speed</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Low Speed</translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation>Medium Speed</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrate Array</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Network is broken, unknown status.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Non-Spare</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physical Disk</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Quick Config</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Raid Switch</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Rebuild Array</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Rescan raid failed.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Rescan raid succeed.</translation>
    </message>
    <message>
        <source>Rescan raid, please don't close the window...</source>
        <translation>Rescan raid, please don't close the window...</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Save RAID adapter information succeed.</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Set Spare</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Spare Disk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device, are you sure you want to continue?</source>
        <translation>Switch of the raid will take effect after rebooting device, are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>The array is not exist.</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>The device is not support.</translation>
    </message>
    <message>
        <source>The path of the upgrade file is too long.</source>
        <translation>The path of the upgrade file is too long.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Unplug disk failed.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Unplug disk succeed.</translation>
    </message>
    <message>
        <source>Unplug disk, please don't close the window...</source>
        <translation>Unplug disk, please don't close the window...</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Upgrade is successful, please reboot remote device.</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Upgrading now...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRaidConfigDlgClass</name>
    <message>
        <source>Adapter Information</source>
        <translation>Adapter Information</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Adapter Upgrade</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Array Number:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Auto Rebuild</translation>
    </message>
    <message>
        <source>Background Task Speed:</source>
        <translation>Background Task Speed:</translation>
    </message>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>CRaidConfigDlg</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Create Array</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Create VD</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Disk Raid</source>
        <translation>Disk Raid</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Expand Supported:</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Interface Number:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interface Type:</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrate</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migrate Supported:</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physical Disk</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Quick Config</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID Adapter</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID Type:</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Set Spare</translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation>Unplug savely</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtual Disk</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Virtual Disk Number:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRankButton</name>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRebuildArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Please select the physical disk.</translation>
    </message>
    <message>
        <source>Rebuild array failed.</source>
        <translation>Rebuild array failed.</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Rebuild array succeed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRecordFileSearch</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>No file found!</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>record files</source>
        <translation>record files</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteBackup</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup ends</source>
        <translation>Backup ends</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Failed to get available backup disk information!</translation>
    </message>
    <message>
        <source>File %1 - %2:</source>
        <translation>File %1 - %2:</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue</source>
        <translation>No enough space, operation cannot continue</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Please select backup device.</translation>
    </message>
    <message>
        <source>Start backup</source>
        <translation>Start backup</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>The files size is bigger than free space, are you sure you want to continue?</translation>
    </message>
    <message>
        <source>backup disk list</source>
        <translation>backup disk list</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteControlSet</name>
    <message>
        <source>0s</source>
        <translation>0s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>180s</source>
        <translation>180s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>Arm failed.</source>
        <translation>Arm failed.</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Delay time is empty.</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Delay time ranges from 0 to 300.</translation>
    </message>
    <message>
        <source>Detector study failed.</source>
        <translation>Detector study failed.</translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation>Disarm failed.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Remote Control Arm</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Remote Control Disarm</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Remote Control Study</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Remote control study failed!</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Wireless Magnetic Door Detector Study</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>self-define</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteLog</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup successful.</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>No log files can be backed up.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Open file failed!</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>Param</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>device log</source>
        <translation>device log</translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Local Advanced Management</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Local Backup</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Local Channel Management</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Local Log Query</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Local Manual Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Local Parameter Settings</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Local Parameters View</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Local Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Remote Advanced Management</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Remote Alarm Upload</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Remote Channel Management</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Remote Control Local Output</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Remote Control Serial Port</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Remote Log Query</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Remote Manual Recording</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Remote PTZ Control</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Remote Parameter Settings</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Remote Playback</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Remote Preview</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Remote Reservation</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Remote Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Remote Upgrade/HDD/Shutdown/Reboot</source>
        <translation>Remote Upgrade/HDD/Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Remote Voice Talking</translation>
    </message>
</context>
<context>
    <name>YKConfig::CResourceUsagePage</name>
    <message>
        <source>resource usage</source>
        <translation>resource usage</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSNMPSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Authorization check</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>No authorization check</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>No check</translation>
    </message>
    <message>
        <source>Read and Write</source>
        <translation>Read and Write</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP Settings</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>The license password contains characters the device cannot store.</source>
        <translation>The license password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The private password contains characters the device cannot store.</source>
        <translation>The private password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The read community name contains characters the device cannot store.</source>
        <translation>The read community name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The trap name contains characters the device cannot store.</source>
        <translation>The trap name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The write community name contains characters the device cannot store.</source>
        <translation>The write community name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap port ranges from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSafetyCabinConfiig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CSafetyCabinConfiig</source>
        <translation>CSafetyCabinConfiig</translation>
    </message>
    <message>
        <source>Curtain delay time:</source>
        <translation>Curtain delay time:</translation>
    </message>
    <message>
        <source>Curtain response time:</source>
        <translation>Curtain response time:</translation>
    </message>
    <message>
        <source>Safety Cabin</source>
        <translation>Safety Cabin</translation>
    </message>
    <message>
        <source>Sensor sensitivity:</source>
        <translation>Sensor sensitivity:</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Sensor type:</translation>
    </message>
    <message>
        <source>Use time out:</source>
        <translation>Use time out:</translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation>Work mode:</translation>
    </message>
    <message>
        <source>curtain-sensor</source>
        <translation>Curtain sensor</translation>
    </message>
    <message>
        <source>infrared-shooting</source>
        <translation>Infrared beam</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>nobody-doorLocked</source>
        <translation>Nobody inside, door locked</translation>
    </message>
    <message>
        <source>nobody-doorOpen</source>
        <translation>Nobody inside, door open</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Failed to set spare disk!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::CShowLog</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>No log files can be backed up.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>matrix log</source>
        <translation>matrix log</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Global Event</source>
        <translation>Global Event</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Siren Delay(s):</source>
        <translation>Siren Delay(s):</translation>
    </message>
    <message>
        <source>Siren delay time ranges from %1s to %2s.</source>
        <translation>Siren delay time ranges from %1s to %2s.</translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>Sub System:</source>
        <translation>Sub System:</translation>
    </message>
    <message>
        <source>Subsystem Event</source>
        <translation>Subsystem Event</translation>
    </message>
    <message>
        <source>The siren name contains characters the device cannot store.</source>
        <translation>The siren name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Trigger Siren Off</source>
        <translation>Trigger Siren Off</translation>
    </message>
    <message>
        <source>Trigger Siren On</source>
        <translation>Trigger Siren On</translation>
    </message>
    <message>
        <source>siren</source>
        <translation>siren</translation>
    </message>
    <message>
        <source>siren enable</source>
        <translation>siren enable</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenOperation</name>
    <message>
        <source>Close siren failed.</source>
        <translation>Close siren failed.</translation>
    </message>
    <message>
        <source>Open siren failed.</source>
        <translation>Open siren failed.</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenStatus</name>
    <message>
        <source>Siren status</source>
        <translation>Siren status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSmartRuleList</name>
    <message>
        <source>Analog Channel</source>
        <translation>Analog Channel</translation>
    </message>
    <message>
        <source>Both Ways</source>
        <translation>Both Ways</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Duration (s)</translation>
    </message>
    <message>
        <source>Enable Intrusion Detection</source>
        <translation>Enable Intrusion Detection</translation>
    </message>
    <message>
        <source>Enable Line Crossing Detection</source>
        <translation>Enable Line Crossing Detection</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Channel</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>Intrusion Detection</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Line Crossing Detection</source>
        <translation>Line Crossing Detection</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSnapshotFileSearch</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>No file found.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Query remote snapshot file failed!</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSocksCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CSocksCfg</source>
        <translation>CSocksCfg</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Enable SOCKS</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>Local Address</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Local Address:</translation>
    </message>
    <message>
        <source>Local address is not correct.</source>
        <translation>Local address is not correct.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxy Address:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Proxy Port:</translation>
    </message>
    <message>
        <source>SOCKS 4</source>
        <translation>SOCKS 4</translation>
    </message>
    <message>
        <source>SOCKS 5</source>
        <translation>SOCKS 5</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS Settings</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS Version:</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Use slash(/) to separate ip address and network mask.
For example:192.168.1.2/255.255.255.0</source>
        <translation>Use slash(/) to separate ip address and network mask.
For example:192.168.1.2/255.255.255.0</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CStorageBatteryStatus</name>
    <message>
        <source>Storage status</source>
        <translation>Storage status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamConfig</name>
    <message>
        <source>Adjust ranges %1 to %2.</source>
        <translation>Adjust ranges %1 to %2.</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>Analog Channel</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP Channel</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>PTZ address ranges from %1 to %2</source>
        <translation>PTZ address ranges from %1 to %2</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ address ranges from 0 to 255.</translation>
    </message>
    <message>
        <source>PTZ parameters</source>
        <translation>PTZ parameters</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Save successful. The parameters will take effect after rebooting device.</translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation>Scheduled Tasks</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Set access camera info failed.</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Set access camera info succeed.</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Set camera parameters failed. </translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Setting access camera info...</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>effect mode defaults</source>
        <translation>effect mode defaults</translation>
    </message>
    <message>
        <source>timed tasks</source>
        <translation>timed tasks</translation>
    </message>
    <message>
        <source>video input effect</source>
        <translation>video input effect</translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamConfigClass</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits per Second:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <source>Horizontal Adjust:</source>
        <translation>Horizontal Adjust:</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Host Device</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Noise Reduction:</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ address:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Picture
Settings</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation>Scheduled Tasks</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Vertical Adjust:</source>
        <translation>Vertical Adjust:</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Whole Area</translation>
    </message>
    <message>
        <source>border-image: url(:/images/StreamConfig/example_pic.png);</source>
        <translation>border-image: url(:/images/StreamConfig/example_pic.png);</translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamPreviewWnd</name>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Satuday</source>
        <translation>Satuday</translation>
    </message>
    <message>
        <source>Start preview failed.</source>
        <translation>Start preview failed.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thrisday</source>
        <translation>Thrisday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wensday</source>
        <translation>Wensday</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsysCfg</name>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation>Gateway IP cannot be empty.</translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation>Gateway IP is not correct.</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>IP address is not correct!</source>
        <translation>IP address is not correct!</translation>
    </message>
    <message>
        <source>Mask address is not correct!</source>
        <translation>Mask address is not correct!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation>port ranges from 2000 to 65535.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsysNetCfg</name>
    <message>
        <source>End IP address is not correct!</source>
        <translation>End IP address is not correct!</translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation>Gateway IP cannot be empty.</translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation>Gateway IP is not correct.</translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation>IP address cannot be Empty.</translation>
    </message>
    <message>
        <source>Mask IP address is not correct!</source>
        <translation>Mask IP address is not correct!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Start IP address is not correct!</source>
        <translation>Start IP address is not correct!</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnet mask address cannot be empty.</translation>
    </message>
    <message>
        <source>The end IP address cannot be smaller than the start IP address!</source>
        <translation>The end IP address cannot be smaller than the start IP address!</translation>
    </message>
    <message>
        <source>The start IP address and end IP address are not in the same network segment!</source>
        <translation>The start IP address and end IP address are not in the same network segment!</translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation>port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>the Ip Num can not match all sub systems!</source>
        <translation>the Ip Num can not match all sub systems!</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsystemConfig</name>
    <message>
        <source>All Subsystem</source>
        <translation>All Subsystem</translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Defence Area Linkage</source>
        <translation>Defence Area Linkage</translation>
    </message>
    <message>
        <source>Enter Delay ranges from %1s to %2s.</source>
        <translation>Enter Delay ranges from %1s to %2s.</translation>
    </message>
    <message>
        <source>Exit Delay ranges from %1s to %2s.</source>
        <translation>Exit Delay ranges from %1s to %2s.</translation>
    </message>
    <message>
        <source>Failed to read zone %1.</source>
        <translation>Failed to read zone %1.</translation>
    </message>
    <message>
        <source>Keyboard Linkage</source>
        <translation>Keyboard Linkage</translation>
    </message>
    <message>
        <source>Keyboard User Linkage</source>
        <translation>Keyboard User Linkage</translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation>Module Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Siren delay time range of %1s to %2s.</source>
        <translation>Siren delay time range of %1s to %2s.</translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation>Subsystem</translation>
    </message>
    <message>
        <source>Subsystem External</source>
        <translation>Subsystem External</translation>
    </message>
    <message>
        <source>Subsystem Linkage</source>
        <translation>Subsystem Linkage</translation>
    </message>
    <message>
        <source>Subsystem No.</source>
        <translation>Subsystem No.</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsystemOpreation</name>
    <message>
        <source>Array Bypass Resume failed.</source>
        <translation>Array Bypass Resume failed.</translation>
    </message>
    <message>
        <source>Array Bypass failed.</source>
        <translation>Array Bypass failed.</translation>
    </message>
    <message>
        <source>Clear Arm failed.</source>
        <translation>Clear Arm failed.</translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation>Disarm failed.</translation>
    </message>
    <message>
        <source>Egress Alarm</source>
        <translation>Egress Alarm</translation>
    </message>
    <message>
        <source>Egress Arm failed.</source>
        <translation>Egress Arm failed.</translation>
    </message>
    <message>
        <source>InsideAlarm</source>
        <translation>InsideAlarm</translation>
    </message>
    <message>
        <source>InsideAlarm failed.</source>
        <translation>InsideAlarm failed.</translation>
    </message>
    <message>
        <source>Instant Arm</source>
        <translation>Instant Arm</translation>
    </message>
    <message>
        <source>Instant Arm failed.</source>
        <translation>Instant Arm failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSystemMaintenance</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Are you sure you want to reboot device?</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Export Remote Config File</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Export Remote config file successful!</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>IPC Upgrade</source>
        <translation>IPC Upgrade</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Import Remote Config File</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import Remote config file failed!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Import Remote config file successful!Take effect after reboot</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Import Remote config file successful!The device is rebooting now!</translation>
    </message>
    <message>
        <source>Import/Export IPC Config</source>
        <translation>Import/Export IPC Config</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No upgrade file found in the folder.</source>
        <translation>No upgrade file found in the folder.</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Receive data from the device failure or other unknown errors.</translation>
    </message>
    <message>
        <source>Regiser External Device</source>
        <translation>Regiser External Device</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Remove Remote config file failed!</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Reset Device</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>Search External Device</source>
        <translation>Search External Device</translation>
    </message>
    <message>
        <source>The path is too long: at most %1 bytes can be passed to the device.</source>
        <translation>The path is too long: at most %1 bytes can be passed to the device.</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Update file path cannot be empty.</translation>
    </message>
    <message>
        <source>Upgrade Directory</source>
        <translation>Upgrade Directory</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Upgrade File</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade failed! Not enough memory.</source>
        <translation>Upgrade failed! Not enough memory.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade is successful. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CSystemTime</name>
    <message>
        <source>120min.</source>
        <translation>120min.</translation>
    </message>
    <message>
        <source>30min.</source>
        <translation>30min.</translation>
    </message>
    <message>
        <source>60min.</source>
        <translation>60min.</translation>
    </message>
    <message>
        <source>90min.</source>
        <translation>90min.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Address is illegal.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>DST Bias:</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Enable DST</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Enable NTP</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Hour(s)</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval cannot be empty.</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP Port:</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP synchronization interval ranges from 1 to 10080.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 255.</source>
        <translation>NTP synchronization interval ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Select Time Zone:</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Server Adress:</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Server name cannot be empty.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronization interval ranges from 1 to 10080.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 255.</source>
        <translation>Synchronization interval ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronize Every:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTagTimeSlider</name>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Are you sure you want to delete the tag?</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Delete tag</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTransactionSet</name>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Extra length range is 0 to 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Fixed length range is 0 to 32.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>InCard</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Max value range is 0 to 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Min value range is 0 to 32.</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Multiplier range is 0 to 255.</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>OutCard</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Trigger Channel</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Variable max value should not be less than min value.</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>WithDraw</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTransparentConfig</name>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Client Mode</source>
        <translation>Client Mode</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Server Mode</source>
        <translation>Server Mode</translation>
    </message>
    <message>
        <source>Transparent Channel Config</source>
        <translation>Transparent Channel Config</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerConfig</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>trigger</source>
        <translation>trigger</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerOperation</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close trigger %1 failed.</source>
        <translation>Close trigger %1 failed.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Open trigger %1 failed.</source>
        <translation>Open trigger %1 failed.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger No.</source>
        <translation>Trigger No.</translation>
    </message>
    <message>
        <source>Trigger status</source>
        <translation>Trigger status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Time delay cannot be empty.</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Time delay range is 0 to 3600.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Delay Time ranges from %1s to %2s.</source>
        <translation>Delay Time ranges from %1s to %2s.</translation>
    </message>
    <message>
        <source>Event Trig Trigger:</source>
        <translation>Event Trig Trigger:</translation>
    </message>
    <message>
        <source>Global Event</source>
        <translation>Global Event</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Output Delay(s):</source>
        <translation>Output Delay(s):</translation>
    </message>
    <message>
        <source>Save event trig trigger parameters failed.</source>
        <translation>Save event trig trigger parameters failed.</translation>
    </message>
    <message>
        <source>Save trigger parameters failed.</source>
        <translation>Save trigger parameters failed.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Subsystem Event</source>
        <translation>Subsystem Event</translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation>Subsystem:</translation>
    </message>
    <message>
        <source>Trigger Parameters Settings</source>
        <translation>Trigger Parameters Settings</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Trigger:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerStatus</name>
    <message>
        <source>Trigger status</source>
        <translation>Trigger status</translation>
    </message>
</context>
<context>
    <name>YKConfig::CUploadLogo</name>
    <message>
        <source>CUploadLogo</source>
        <translation>CUploadLogo</translation>
    </message>
    <message>
        <source>File Open Error !</source>
        <translation>File Open Error !</translation>
    </message>
    <message>
        <source>File is larger than 1 MB !</source>
        <translation>File is larger than 1 MB !</translation>
    </message>
    <message>
        <source>File is not a BMP picture !</source>
        <translation>File is not a BMP picture !</translation>
    </message>
    <message>
        <source>File size is 0 !</source>
        <translation>File size is 0 !</translation>
    </message>
    <message>
        <source>Max size is 128*128.</source>
        <translation>Max size is 128*128.</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Open Logo File</translation>
    </message>
    <message>
        <source>Picture Height:</source>
        <translation>Picture Height:</translation>
    </message>
    <message>
        <source>Picture Path:</source>
        <translation>Picture Path:</translation>
    </message>
    <message>
        <source>Picture Width:</source>
        <translation>Picture Width:</translation>
    </message>
    <message>
        <source>Picture file path cannot be empty.</source>
        <translation>Picture file path cannot be empty.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message>
        <source>Upload Picture Succeed !</source>
        <translation>Upload Picture Succeed !</translation>
    </message>
    <message>
        <source>Upload logo failed.</source>
        <translation>Upload logo failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CUploadModeCfg</name>
    <message>
        <source>Center Group</source>
        <translation>Center Group</translation>
    </message>
    <message>
        <source>Main channel</source>
        <translation>Main channel</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Zone </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>channel1</source>
        <translation>channel1</translation>
    </message>
    <message>
        <source>channel2</source>
        <translation>channel2</translation>
    </message>
    <message>
        <source>channel3</source>
        <translation>channel3</translation>
    </message>
    <message>
        <source>item</source>
        <translation>item</translation>
    </message>
    <message>
        <source>send report</source>
        <translation>send report</translation>
    </message>
    <message>
        <source>to Center</source>
        <translation>to Center</translation>
    </message>
</context>
<context>
    <name>YKConfig::CUserInfoCfg</name>
    <message>
        <source>The password can not be empty!</source>
        <translation>The password can not be empty!</translation>
    </message>
    <message>
        <source>The password can not contain(').</source>
        <translation>The password can not contain(').</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation>user parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CVCADetectPTZAction</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::CVQDManual</name>
    <message>
        <source>ALL Channels</source>
        <translation>ALL Channels</translation>
    </message>
    <message>
        <source>Abnormal Brightness</source>
        <translation>Abnormal Brightness</translation>
    </message>
    <message>
        <source>Blurred Image</source>
        <translation>Blurred Image</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Channel No.</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Color Cast</source>
        <translation>Color Cast</translation>
    </message>
    <message>
        <source>Diagnose Time</source>
        <translation>Diagnose Time</translation>
    </message>
    <message>
        <source>Diagnosing...</source>
        <translation>Diagnosing...</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Exception Type</source>
        <translation>Exception Type</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Freeze Frame</source>
        <translation>Freeze Frame</translation>
    </message>
    <message>
        <source>IP Camera %1</source>
        <translation>IP Camera %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Manual Diagnosis</source>
        <translation>Manual Diagnosis</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal Status</translation>
    </message>
    <message>
        <source>PTZ Abnormal</source>
        <translation>PTZ Abnormal</translation>
    </message>
    <message>
        <source>Please select one channel at least.</source>
        <translation>Please select one channel at least.</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Snow Noise</source>
        <translation>Snow Noise</translation>
    </message>
    <message>
        <source>Stripe Noise</source>
        <translation>Stripe Noise</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
</context>
<context>
    <name>YKConfig::CVQDThread</name>
    <message>
        <source>Manual Diagnosis Abnormal</source>
        <translation>Manual Diagnosis Abnormal</translation>
    </message>
    <message>
        <source>Manual Diagnosis failed</source>
        <translation>Manual Diagnosis failed</translation>
    </message>
    <message>
        <source>Manual Diagnosis finished</source>
        <translation>Manual Diagnosis finished</translation>
    </message>
    <message>
        <source>Manual Diagnosis stopped</source>
        <translation>Manual Diagnosis stopped</translation>
    </message>
</context>
<context>
    <name>YKConfig::CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>YKConfig::CVoiceTalkBindWidget</name>
    <message>
        <source>Analog Channel</source>
        <translation>Analog Channel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation>IP channel parameters</translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
    <message>
        <source>voice talk binding</source>
        <translation>voice talk binding</translation>
    </message>
</context>
<context>
    <name>YKConfig::CWifiSelect</name>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Encryption type</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Rate(Mbps)</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Signal intensity</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Working Mode</translation>
    </message>
</context>
<context>
    <name>YKConfig::CWifiSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation>Automatic Switch</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Certificate Files</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Certificate file path cannot be empty.</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certificate uploading completed.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Certificate uploading failed.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Correct failed.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correct successful.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 is not correct.</translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation>DNS 2  is not correct.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identity cannot be empty.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Key 1 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation>Key 2 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation>Key 3 cannot be empty.</translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation>Key 4 cannot be empty.</translation>
    </message>
    <message>
        <source>Key length ranges from %1 to %2.</source>
        <translation>Key length ranges from %1 to %2.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Network disconnected. Unknown status.</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Open Certificate File</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Pin code is not correct.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Please input 10 Hex characters.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Please input 13 ASCII characters.</translation>
    </message>
    <message>
        <source>Please input 16 ASCII characters.</source>
        <translation>Please input 16 ASCII characters.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Please input 26 Hex characters.</translation>
    </message>
    <message>
        <source>Please input 32 Hex characters.</source>
        <translation>Please input 32 Hex characters.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Please input 5 ASCII characters.</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Please input valid hex characters.</translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation>Private Key Password:</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID cannot be empty.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Stopping certificate uploading completed.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Stopping certificate uploading failed.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Subnet mask is not correct.</translation>
    </message>
    <message>
        <source>The SSID contains characters the device cannot store.</source>
        <translation>The SSID contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The anonymous identity contains characters the device cannot store.</source>
        <translation>The anonymous identity contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The identity contains characters the device cannot store.</source>
        <translation>The identity contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation>The password contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Update device Pin code failed.</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Update device Pin code succeed.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wifi Select</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Wired Mode</translation>
    </message>
</context>
<context>
    <name>YKConfig::CWirelessSetting</name>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Device port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>NAL2300</source>
        <translation>NAL2300</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Port ranges from 0 to 65535.</translation>
    </message>
    <message>
        <source>TAV</source>
        <translation>TAV</translation>
    </message>
    <message>
        <source>Wireless Method Configuration</source>
        <translation>Wireless Method Configuration</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVInformation</name>
    <message>
        <source>device parameters</source>
        <translation>device parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVNetwork</name>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Device port ranges is 2000-65535.</translation>
    </message>
    <message>
        <source>network parameters</source>
        <translation>network parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVPage</name>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVServerConfig</name>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1376*768</source>
        <translation>1376*768</translation>
    </message>
    <message>
        <source>1440*900</source>
        <translation>1440*900</translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation>Configure network parameters.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation>Display device information.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Modify user</source>
        <translation>Modify user</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (').</source>
        <translation>Password cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>The password is too long for the device.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Vedio Quality</source>
        <translation>Vedio Quality</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVUser</name>
    <message>
        <source>user parameters</source>
        <translation>user parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVVideoQuality</name>
    <message>
        <source>Max bit rate ranges from 32 to 8192.</source>
        <translation>Max bit rate ranges from 32 to 8192.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 8192.</source>
        <translation>Max bitrate ranges from 32 to 8192.</translation>
    </message>
    <message>
        <source>video quality parameters</source>
        <translation>video quality parameters</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZeroChannelPage</name>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Channel sequence Settings</translation>
    </message>
    <message>
        <source>Get zero channel parameter fail.</source>
        <translation>Get zero channel parameter fail.</translation>
    </message>
    <message>
        <source>Get zero channel preview parameter fail.</source>
        <translation>Get zero channel preview parameter fail.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneConfig</name>
    <message>
        <source>All Subsystem</source>
        <translation>All Subsystem</translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Defence Area Type</source>
        <translation>Defence Area Type</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to read defence area %1.</source>
        <translation>Failed to read defence area %1.</translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation>Module Address</translation>
    </message>
    <message>
        <source>Module Chan</source>
        <translation>Module Chan</translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation>Module Status</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Module Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Other Zones</source>
        <translation>Other Zones</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Probe Type</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Subsystem No.</source>
        <translation>Subsystem No.</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneListOperationPage</name>
    <message>
        <source>Defence Area</source>
        <translation>Defence Area</translation>
    </message>
    <message>
        <source>Defence area status</source>
        <translation>Defence area status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Get Defence Area failed.</source>
        <translation>Get Defence Area failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneOperationViewModel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass recovery</source>
        <translation>Bypass recovery</translation>
    </message>
    <message>
        <source>Defence Area No.</source>
        <translation>Defence Area No.</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Status of Alarm</source>
        <translation>Status of Alarm</translation>
    </message>
    <message>
        <source>Status of ByPass</source>
        <translation>Status of ByPass</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Status of Guard</translation>
    </message>
</context>
<context>
    <name>YKConfig::ChannelWndConfig</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>YKConfig::DataUpdateMode</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Data Upload Mode:</source>
        <translation>Data Upload Mode:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DataUploadWidget</name>
    <message>
        <source>By Channel</source>
        <translation>By Channel</translation>
    </message>
    <message>
        <source>By Point</source>
        <translation>By Point</translation>
    </message>
    <message>
        <source>Data Upload Mode</source>
        <translation>Data Upload Mode</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderAutoRebootPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>Minite:</source>
        <translation>Minite:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Restart config</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderGeneralPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Mode Switch</source>
        <translation>Device Mode Switch</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Display Mode:</translation>
    </message>
    <message>
        <source>Work Mode:</source>
        <translation>Work Mode:</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderRS232Page</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits Per Second:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Working Model:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderStatusPage</name>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Alarm Input Number:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarm Output Number:</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Encode Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderUsersPage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>YKConfig::DeviceWndConfig</name>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Alarm Input Number:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarm Output Number:</translation>
    </message>
    <message>
        <source>Analog Channels</source>
        <translation>Analog Channels</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Camera Order:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Custom Protocol Manage</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>DeviceConfig</translation>
    </message>
    <message>
        <source>Digital Channels </source>
        <translation>Digital Channels </translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Dwell Time:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>En/Disable</translation>
    </message>
    <message>
        <source>Enable Zero-channel Coding</source>
        <translation>Enable Zero-channel Coding</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Encode Version:</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>HDD Number:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC Module:</translation>
    </message>
    <message>
        <source>IPC State</source>
        <translation>IPC State</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Main BNC scale:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Net Config</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Network Disk R/W:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Password Config</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Playback:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Record Replace:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Resource Usage Status</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Resource User</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Split Screen settings</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Spot BNC scale:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchronous IPC</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Video Clips:</source>
        <translation>Video Clips:</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>ZeroChannel</translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</translation>
    </message>
</context>
<context>
    <name>YKConfig::DialParams</name>
    <message>
        <source>(hour)</source>
        <translation>(hour)</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Center Name:</source>
        <translation>Center Name:</translation>
    </message>
    <message>
        <source>Center Params</source>
        <translation>Center Params</translation>
    </message>
    <message>
        <source>Center Type:</source>
        <translation>Center Type:</translation>
    </message>
    <message>
        <source>Dial Delay:</source>
        <translation>Dial Delay:</translation>
    </message>
    <message>
        <source>DialParams</source>
        <translation>DialParams</translation>
    </message>
    <message>
        <source>First Report Time:</source>
        <translation>First Report Time:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Phone Number:</translation>
    </message>
    <message>
        <source>Pstn Protocol:</source>
        <translation>Pstn Protocol:</translation>
    </message>
    <message>
        <source>Pstn Trans Mode:</source>
        <translation>Pstn Trans Mode:</translation>
    </message>
    <message>
        <source>Reciver ID:</source>
        <translation>Reciver ID:</translation>
    </message>
    <message>
        <source>Repeat Call:</source>
        <translation>Repeat Call:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Report Period:</translation>
    </message>
    <message>
        <source>Report Valid:</source>
        <translation>Report Valid:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgAdvanceSettings</name>
    <message>
        <source>Alarm Host IP(IPv6):</source>
        <translation>Alarm Host IP(IPv6):</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>Alarm Host IP:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Alarm Host Port:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>DNS Server Address1(IPv6):</source>
        <translation>DNS Server Address1(IPv6):</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS Server Address1:</translation>
    </message>
    <message>
        <source>DNS Server Address2(IPv6):</source>
        <translation>DNS Server Address2(IPv6):</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS Server Address2:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ Linkage</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgDDNSSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Enable DDNS</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgDeviceBaseInfo</name>
    <message>
        <source>Analog Number:</source>
        <translation>Analog Number:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Extended Analog Number:</source>
        <translation>Extended Analog Number:</translation>
    </message>
    <message>
        <source>Extended Local Defence Area:</source>
        <translation>Extended Local Defence Area:</translation>
    </message>
    <message>
        <source>Extended RS485 Number:</source>
        <translation>Extended RS485 Number:</translation>
    </message>
    <message>
        <source>Extended Trigger Number:</source>
        <translation>Extended Trigger Number:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Global Keyboard Number:</source>
        <translation>Global Keyboard Number:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Keyboard Number:</source>
        <translation>Keyboard Number:</translation>
    </message>
    <message>
        <source>Local Analog Number:</source>
        <translation>Local Analog Number:</translation>
    </message>
    <message>
        <source>Local Defence Area:</source>
        <translation>Local Defence Area:</translation>
    </message>
    <message>
        <source>Local RS485 Number:</source>
        <translation>Local RS485 Number:</translation>
    </message>
    <message>
        <source>Local Trigger Number:</source>
        <translation>Local Trigger Number:</translation>
    </message>
    <message>
        <source>Overwrite Record Files:</source>
        <translation>Overwrite Record Files:</translation>
    </message>
    <message>
        <source>Public Sub-system Number:</source>
        <translation>Public Sub-system Number:</translation>
    </message>
    <message>
        <source>Siren Number:</source>
        <translation>Siren Number:</translation>
    </message>
    <message>
        <source>Sub-system Number:</source>
        <translation>Sub-system Number:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgEmailSettings</name>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Enable SSL</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Send Interval:</translation>
    </message>
    <message>
        <source>Sender/Receiver Details:</source>
        <translation>Sender/Receiver Details:</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Server Authentication</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgEmailUserSettings</name>
    <message>
        <source>Email Address:</source>
        <translation>Email Address:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgFTPSettings</name>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>Enable Anony:</source>
        <translation>Enable Anony:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Enable Channel Name</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Enable Device Name</translation>
    </message>
    <message>
        <source>Enable Main FTP</source>
        <translation>Enable Main FTP</translation>
    </message>
    <message>
        <source>Enable Second FTP</source>
        <translation>Enable Second FTP</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Enable Sub Two Directory</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Enable Top Directory</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP Port:</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP Server:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Save In Root Directory</translation>
    </message>
    <message>
        <source>Server Mode:</source>
        <translation>Server Mode:</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sub Directory:</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Top Directory:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgGBTAccess</name>
    <message>
        <source>28181 Stream:</source>
        <translation>28181 Stream:</translation>
    </message>
    <message>
        <source>Alarm Input ID:</source>
        <translation>Alarm Input ID:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation>Camera ID:</translation>
    </message>
    <message>
        <source>Enable 28181</source>
        <translation>Enable 28181</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Heartbeat Period:</source>
        <translation>Heartbeat Period:</translation>
    </message>
    <message>
        <source>Local SIP Port:</source>
        <translation>Local SIP Port:</translation>
    </message>
    <message>
        <source>Maximum Time-out Heartbeats:</source>
        <translation>Maximum Time-out Heartbeats:</translation>
    </message>
    <message>
        <source>Register Expiration:</source>
        <translation>Register Expiration:</translation>
    </message>
    <message>
        <source>SIP Authentication ID:</source>
        <translation>SIP Authentication ID:</translation>
    </message>
    <message>
        <source>SIP Authentication Password:</source>
        <translation>SIP Authentication Password:</translation>
    </message>
    <message>
        <source>SIP Server Address:</source>
        <translation>SIP Server Address:</translation>
    </message>
    <message>
        <source>SIP Server ID:</source>
        <translation>SIP Server ID:</translation>
    </message>
    <message>
        <source>SIP Server Port:</source>
        <translation>SIP Server Port:</translation>
    </message>
    <message>
        <source>SIP Sever Domain:</source>
        <translation>SIP Sever Domain:</translation>
    </message>
    <message>
        <source>SIP User name:</source>
        <translation>SIP User name:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgNFSSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>IPSAN Search</source>
        <translation>IPSAN Search</translation>
    </message>
    <message>
        <source>NAS Search</source>
        <translation>NAS Search</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgPPPOESettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Enable PPPOE</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPOE IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgRS485Config</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Communication Mode:</source>
        <translation>Communication Mode:</translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation>Data Bit:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>External Device Address:</source>
        <translation>External Device Address:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>RS485:</source>
        <translation>RS485:</translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation>Slot No.:</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>Stop Bit:</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Working Mode:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgSNMPSettings</name>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Enable SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2</source>
        <translation>Enable SNMP v2</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Enable SNMP v3</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>License Password Confirm:</translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation>License Password:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>License Type:</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Password Rank:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Private Password Confirm:</translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation>Private Password:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Private Type:</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Read Community Name:</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP Port:</translation>
    </message>
    <message>
        <source>SNMP v1/v2</source>
        <translation>SNMP v1/v2</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap IP:</translation>
    </message>
    <message>
        <source>Trap Name:</source>
        <translation>Trap Name:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Write Community Name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgUploadModeCfg</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Center Group Parameters</source>
        <translation>Center Group Parameters</translation>
    </message>
    <message>
        <source>Center Group:</source>
        <translation>Center Group:</translation>
    </message>
    <message>
        <source>Data Type:</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>None Zone Report:</source>
        <translation>None Zone Report:</translation>
    </message>
    <message>
        <source>Send Report:</source>
        <translation>Send Report:</translation>
    </message>
    <message>
        <source>Upload Method Configuration:</source>
        <translation>Upload Method Configuration:</translation>
    </message>
    <message>
        <source>UploadModeCfg</source>
        <translation>UploadModeCfg</translation>
    </message>
    <message>
        <source>Zone Report:</source>
        <translation>Zone Report:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgUserData</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation>Keyboard User</translation>
    </message>
    <message>
        <source>Network User</source>
        <translation>Network User</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>User Index:</source>
        <translation>User Index:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>User Permission:</source>
        <translation>User Permission:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgVCADetectPTZAction</name>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ Linkage</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgWifiSettings</name>
    <message>
        <source>128bit</source>
        <translation>128bit</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152bit</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64bit</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP PIN</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation>Anonymous Identity:</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Authentication Type:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA Certificate:</translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation>Certify Mode:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Connect Type:</translation>
    </message>
    <message>
        <source>DNS auto-obtain:</source>
        <translation>DNS auto-obtain:</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1 IP:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2 IP:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>Device PIN:</translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation>EAP-PEAP</translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation>EAP-TTLS</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL Version:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Enable DHCP:</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>Encryption Type:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identity:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Inner Authentication Type:</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Key Length:</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Key Type:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>NIC Mode:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Open Mode</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP Label:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP Version:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Private key Certificate:</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Router PIN Code:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Shared Mode</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>User Certificate:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation>WPA-enterprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-enterprise</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi Settings</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Wlan Settings</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Working Mode:</translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Privious</source>
        <translation>Privious</translation>
    </message>
</context>
<context>
    <name>YKConfig::ESATASASUsage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Record / Snapshot</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Save settings successful. Device is rebooting now...</translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation>eSATA </translation>
    </message>
    <message>
        <source>eSATA and miniSAS usage</source>
        <translation>eSATA and miniSAS usage</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation>miniSAS </translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS:</translation>
    </message>
</context>
<context>
    <name>YKConfig::EthernetChannel</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ethernet Channel</source>
        <translation>Ethernet Channel</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventAudioCfg</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Audio Abnormal</source>
        <translation>Enable Audio Abnormal</translation>
    </message>
    <message>
        <source>Enable Audio In Exception</source>
        <translation>Enable Audio In Exception</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventCoverCfg</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Enable Tampering Detection</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Whole Area</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventDefocusCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Defocus Detection</source>
        <translation>Enable Defocus Detection</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>focus</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventMotionCfg</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Enable Motion Detection</translation>
    </message>
    <message>
        <source>Enable Motion Dynamic Analysis</source>
        <translation>Enable Motion Dynamic Analysis</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Proportion of Object on Area:</source>
        <translation>Proportion of Object on Area:</translation>
    </message>
    <message>
        <source>Region ID:</source>
        <translation>Region ID:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Switch Day and Night Settings:</source>
        <translation>Switch Day and Night Settings:</translation>
    </message>
    <message>
        <source>Switch Day and Night:</source>
        <translation>Switch Day and Night:</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Whole Area</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventSceneCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Detect Sensitivity:</source>
        <translation>Detect Sensitivity:</translation>
    </message>
    <message>
        <source>EMap</source>
        <translation>EMap</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Scene Detection</source>
        <translation>Enable Scene Detection</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventScheduleCfg</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>CallBack Record</source>
        <translation>CallBack Record</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copy to ...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Offline Record</source>
        <translation>Offline Record</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Record Backup</translation>
    </message>
    <message>
        <source>Record Lock</source>
        <translation>Record Lock</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Record schedule:</translation>
    </message>
    <message>
        <source>Record type:</source>
        <translation>Record type:</translation>
    </message>
    <message>
        <source>Related HDD No.:</source>
        <translation>Related HDD No.:</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Snapshot schedule:</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Use DVR</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventVCADetectCfg</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable VCA Exception</source>
        <translation>Enable VCA Exception</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PTZ Linkage:</source>
        <translation>PTZ Linkage:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::EventVedioLossCfg</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Enable Video Loss Detection</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::Exception</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::FaceDetectCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Detect Sensitivity:</source>
        <translation>Detect Sensitivity:</translation>
    </message>
    <message>
        <source>EMap</source>
        <translation>EMap</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Display</source>
        <translation>Enable Display</translation>
    </message>
    <message>
        <source>Enable Face Detection</source>
        <translation>Enable Face Detection</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Wireless Audible and Visual Alarm</translation>
    </message>
</context>
<context>
    <name>YKConfig::FileDownloadDialog</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>FileDownloadDialog</source>
        <translation>FileDownloadDialog</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>YKConfig::FileDownloadModel</name>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Manual Stop</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
</context>
<context>
    <name>YKConfig::General</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Default Gateway(IPv4):</source>
        <translation>Default Gateway(IPv4):</translation>
    </message>
    <message>
        <source>Default Gateway(IPv6):</source>
        <translation>Default Gateway(IPv6):</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Default Route:</translation>
    </message>
    <message>
        <source>Device IPv4 Address:</source>
        <translation>Device IPv4 Address:</translation>
    </message>
    <message>
        <source>Device IPv6 Address:</source>
        <translation>Device IPv6 Address:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>IPv6 Mode:</source>
        <translation>IPv6 Mode:</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Load Balancing</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU(Byte):</translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation>Main NIC:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Multiple Settings</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>NIC1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>NIC2</translation>
    </message>
    <message>
        <source>NIC:</source>
        <translation>NIC:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>NetWork Fault Tolerant</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Rtsp Port:</translation>
    </message>
    <message>
        <source>Subnet Mask(IPv4):</source>
        <translation>Subnet Mask(IPv4):</translation>
    </message>
    <message>
        <source>Subnet Mask(IPv6):</source>
        <translation>Subnet Mask(IPv6):</translation>
    </message>
</context>
<context>
    <name>YKConfig::GeneralInfo</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Infomation</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Device No.:</translation>
    </message>
    <message>
        <source>GeneralInfo</source>
        <translation>GeneralInfo</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDAttribute</name>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>HDD Array No.:</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>HDD No.:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Read-Write</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDConfigGeneral</name>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Delete Invalid Disk</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Device Log Backup</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Install Disk</source>
        <translation>Install Disk</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation>N+1 Config</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Quick Configuration</source>
        <translation>Quick Configuration</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <source>Stroage Mode:</source>
        <translation>Stroage Mode:</translation>
    </message>
    <message>
        <source>Uninstall Disk</source>
        <translation>Uninstall Disk</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Update All</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS Config</translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDGroupAttribute</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD Array No.</translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearch</name>
    <message>
        <source>Channel No:</source>
        <translation>Channel No:</translation>
    </message>
    <message>
        <source>Channel Type:</source>
        <translation>Channel Type:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>HistorySearch</source>
        <translation>HistorySearch</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Point No:</source>
        <translation>Point No:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Slot No:</source>
        <translation>Slot No:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sub Type:</translation>
    </message>
    <message>
        <source>Variable No:</source>
        <translation>Variable No:</translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearchThread</name>
    <message>
        <source>485 Channel</source>
        <translation>485 Channel</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearchWidget</name>
    <message>
        <source>485 Channel</source>
        <translation>485 Channel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Time&amp;Type</source>
        <translation>By Time&amp;Type</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Channel No.</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Channel Type</translation>
    </message>
    <message>
        <source>Channel&amp;Slot&amp;Variable</source>
        <translation>Channel&amp;Slot&amp;Variable</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import data success.</source>
        <translation>Import data success.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Point No</source>
        <translation>Point No</translation>
    </message>
    <message>
        <source>Point No.</source>
        <translation>Point No.</translation>
    </message>
    <message>
        <source>Search History Data</source>
        <translation>Search History Data</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Slot No.</source>
        <translation>Slot No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Variable No.</source>
        <translation>Variable No.</translation>
    </message>
</context>
<context>
    <name>YKConfig::IPCParameter</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Adding Method:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Domain Name:</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>IPChannel No.:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Login Mode:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
</context>
<context>
    <name>YKConfig::MainContorlPanelCfg</name>
    <message>
        <source>Main Contorl Panel Config</source>
        <translation>Main Contorl Panel Config</translation>
    </message>
    <message>
        <source>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixAlarmConfig</name>
    <message>
        <source>Actions:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Matrix Alarm Config</source>
        <translation>Matrix Alarm Config</translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation>Max Value:</translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation>Min Value:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>Upload to center</source>
        <translation>Upload to center</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixConfig</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Matrix Config</source>
        <translation>Matrix Config</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation>Remote Config</translation>
    </message>
    <message>
        <source>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixPageMessages</name>
    <message>
        <source>Apply failed!</source>
        <translation>Apply failed!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Get %1 failed.</source>
        <translation>Get %1 failed.</translation>
    </message>
</context>
<context>
    <name>YKConfig::NATConfig</name>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable NAT</source>
        <translation>Enable NAT</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Internal Address:</source>
        <translation>Internal Address:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>NAT Config</source>
        <translation>NAT Config</translation>
    </message>
    <message>
        <source>NAT1 Address:</source>
        <translation>NAT1 Address:</translation>
    </message>
    <message>
        <source>NAT2 Address:</source>
        <translation>NAT2 Address:</translation>
    </message>
    <message>
        <source>Subsystem Network </source>
        <translation>Subsystem Network </translation>
    </message>
</context>
<context>
    <name>YKConfig::NasSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mounting Type:</source>
        <translation>Mounting Type:</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>PassWord:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>UserName:</translation>
    </message>
</context>
<context>
    <name>YKConfig::NetCenter</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>NetCenter</source>
        <translation>NetCenter</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>Upload to Center:</source>
        <translation>Upload to Center:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
</context>
<context>
    <name>YKConfig::Page</name>
    <message>
        <source>Memory is not enough.</source>
        <translation>Memory is not enough.</translation>
    </message>
</context>
<context>
    <name>YKConfig::Param</name>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
</context>
<context>
    <name>YKConfig::PointConfigWidget</name>
    <message>
        <source>485 Channel</source>
        <translation>485 Channel</translation>
    </message>
    <message>
        <source>Alarm Limit1 can't greater than Alarm Limit2.</source>
        <translation>Alarm Limit1 can't greater than Alarm Limit2.</translation>
    </message>
    <message>
        <source>Alarm Limit2 can't greater than Alarm Limit3.</source>
        <translation>Alarm Limit2 can't greater than Alarm Limit3.</translation>
    </message>
    <message>
        <source>Alarm Limit3 can't greater than Alarm Limit4.</source>
        <translation>Alarm Limit3 can't greater than Alarm Limit4.</translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>Device Param</source>
        <translation>Device Param</translation>
    </message>
    <message>
        <source>Get Variable List</source>
        <translation>Get Variable List</translation>
    </message>
    <message>
        <source>HHHH</source>
        <translation>HHHH</translation>
    </message>
    <message>
        <source>HHHL</source>
        <translation>HHHL</translation>
    </message>
    <message>
        <source>HHLL</source>
        <translation>HHLL</translation>
    </message>
    <message>
        <source>HLLL</source>
        <translation>HLLL</translation>
    </message>
    <message>
        <source>LLLL</source>
        <translation>LLLL</translation>
    </message>
    <message>
        <source>Local Sensor</source>
        <translation>Local Sensor</translation>
    </message>
    <message>
        <source>Local Switch</source>
        <translation>Local Switch</translation>
    </message>
    <message>
        <source>Measurement Lower Limit can't greater than Upper Limit.</source>
        <translation>Measurement Lower Limit can't greater than Upper Limit.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Point Config</source>
        <translation>Point Config</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Slot </source>
        <translation>Slot </translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>YKConfig::PrinterConfig</name>
    <message>
        <source>Alarm Information:</source>
        <translation>Alarm Information:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Device Information:</source>
        <translation>Device Information:</translation>
    </message>
    <message>
        <source>Enable Printer</source>
        <translation>Enable Printer</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Fault Detection</translation>
    </message>
    <message>
        <source>Operation Information:</source>
        <translation>Operation Information:</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Print Time</translation>
    </message>
    <message>
        <source>Printer Configuration:</source>
        <translation>Printer Configuration:</translation>
    </message>
</context>
<context>
    <name>YKConfig::PrinterConfigWidget</name>
    <message>
        <source>AC Power Break</source>
        <translation>AC Power Break</translation>
    </message>
    <message>
        <source>AC Power Recovery</source>
        <translation>AC Power Recovery</translation>
    </message>
    <message>
        <source>Arming</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Battery Undervoltage</source>
        <translation>Battery Undervoltage</translation>
    </message>
    <message>
        <source>Battery Undervoltage Recovery</source>
        <translation>Battery Undervoltage Recovery</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Recovery</source>
        <translation>Bypass Recovery</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>Device Offline</translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation>Device Online</translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Emergency Alarm</translation>
    </message>
    <message>
        <source>Enter Programming</source>
        <translation>Enter Programming</translation>
    </message>
    <message>
        <source>Exit Programming</source>
        <translation>Exit Programming</translation>
    </message>
    <message>
        <source>Expansion Bus Exception</source>
        <translation>Expansion Bus Exception</translation>
    </message>
    <message>
        <source>Expansion Bus Recovery</source>
        <translation>Expansion Bus Recovery</translation>
    </message>
    <message>
        <source>Hard Disk Failure</source>
        <translation>Hard Disk Failure</translation>
    </message>
    <message>
        <source>Hard Disk Fault Restore</source>
        <translation>Hard Disk Fault Restore</translation>
    </message>
    <message>
        <source>Hijack Alarm</source>
        <translation>Hijack Alarm</translation>
    </message>
    <message>
        <source>Host Recovery</source>
        <translation>Host Recovery</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Printer Configuration</translation>
    </message>
    <message>
        <source>Tamper Alarm</source>
        <translation>Tamper Alarm</translation>
    </message>
    <message>
        <source>Tamper Alarm Restore</source>
        <translation>Tamper Alarm Restore</translation>
    </message>
    <message>
        <source>Telephone Line Connect</source>
        <translation>Telephone Line Connect</translation>
    </message>
    <message>
        <source>Telephone Line Disconnect</source>
        <translation>Telephone Line Disconnect</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Test Report</translation>
    </message>
    <message>
        <source>Wired Network Exception</source>
        <translation>Wired Network Exception</translation>
    </message>
    <message>
        <source>Wired Network Recovery</source>
        <translation>Wired Network Recovery</translation>
    </message>
    <message>
        <source>Wireless Network Exception</source>
        <translation>Wireless Network Exception</translation>
    </message>
    <message>
        <source>Wireless Network Recovery</source>
        <translation>Wireless Network Recovery</translation>
    </message>
    <message>
        <source>Zone Alarm</source>
        <translation>Zone Alarm</translation>
    </message>
    <message>
        <source>Zone Alarm Restore</source>
        <translation>Zone Alarm Restore</translation>
    </message>
</context>
<context>
    <name>YKConfig::ROIConfig</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>Face Detection</translation>
    </message>
    <message>
        <source>Fixed Area Mode</source>
        <translation>Fixed Area Mode</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Move Track</source>
        <translation>Move Track</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Promote Level</source>
        <translation>Promote Level</translation>
    </message>
    <message>
        <source>Promote Level:</source>
        <translation>Promote Level:</translation>
    </message>
    <message>
        <source>ROI ID:</source>
        <translation>ROI ID:</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation>The Third Stream</translation>
    </message>
    <message>
        <source>Track Area Mode</source>
        <translation>Track Area Mode</translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation>Backup Device:</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Backup Player</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Free Space:</source>
        <translation>Free Space:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Refresh Backup Device</source>
        <translation>Refresh Backup Device</translation>
    </message>
    <message>
        <source>Space required:</source>
        <translation>Space required:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteLogSearchThreadMatrix</name>
    <message>
        <source>Alarm In/Out </source>
        <translation>Alarm In/Out </translation>
    </message>
    <message>
        <source>All Alarm Out</source>
        <translation>All Alarm Out</translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
</context>
<context>
    <name>YKConfig::ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
</context>
<context>
    <name>YKConfig::ScheduleWidget</name>
    <message>
        <source>Alarm Template</source>
        <translation>Alarm Template</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Business Day</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Day Template</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Do you want to change template?</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Event Capture</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Schedule Capture</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Schedule template was modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Template name already exist.</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Template name cannot be empty.</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Template01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Template02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Template03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Template04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Template05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Template06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Template07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Template08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Template09</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Templates Edit</translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation>Templates Select</translation>
    </message>
</context>
<context>
    <name>YKConfig::SnapShotDialog</name>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Image Files(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Preview Snapshot File</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
</context>
<context>
    <name>YKConfig::StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Analog Channel </source>
        <translation>Analog Channel </translation>
    </message>
    <message>
        <source>IP Channel </source>
        <translation>IP Channel </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>YKConfig::SubsysCfg</name>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Subsystem Config</source>
        <translation>Subsystem Config</translation>
    </message>
</context>
<context>
    <name>YKConfig::SubsysNetCfg</name>
    <message>
        <source>255.255.255.0</source>
        <translation>255.255.255.0</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>End IP:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Mask IP:</source>
        <translation>Mask IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Start IP:</translation>
    </message>
</context>
<context>
    <name>YKConfig::TriggerConfigWidget</name>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Trigger No.</source>
        <translation>Trigger No.</translation>
    </message>
</context>
<context>
    <name>YKConfig::UPnPSettings</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Enable UPnP</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>External IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>External Port</translation>
    </message>
    <message>
        <source>Friendly Name cannot be empty.</source>
        <translation>Friendly Name cannot be empty.</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Friendly Name:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS Port:</translation>
    </message>
    <message>
        <source>HTTPS port range is 1-65535.</source>
        <translation>HTTPS port range is 1-65535.</translation>
    </message>
    <message>
        <source>HTTPS port ranges from 1 to 65535.</source>
        <translation>HTTPS port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Internal port</source>
        <translation>Internal port</translation>
    </message>
    <message>
        <source>Mapping Types:</source>
        <translation>Mapping Types:</translation>
    </message>
    <message>
        <source>NAT Settings</source>
        <translation>NAT Settings</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Not Valid</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Port Status</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Port Type</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP Port:</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Server Port:</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Server port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>The friendly name contains characters the device cannot store.</source>
        <translation>The friendly name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnPSettings</source>
        <translation>UPnPSettings</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
</context>
<context>
    <name>YKConfig::Ui_EncVout</name>
    <message>
        <source>Display Channel Type:</source>
        <translation>Display Channel Type:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Ui_EncVout</source>
        <translation>Ui_EncVout</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Video Format:</translation>
    </message>
    <message>
        <source>Window Numbers:</source>
        <translation>Window Numbers:</translation>
    </message>
</context>
<context>
    <name>YKConfig::UserInfo</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>UserInfo</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVInformationPage</name>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVNetworkPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVServerWndConfig</name>
    <message>
        <source>ZHVServerConfig</source>
        <translation>ZHVServerConfig</translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVUserPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation>Confirm New Password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVVideoQualityPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max BitRate:</translation>
    </message>
    <message>
        <source>Vedio Quality:</source>
        <translation>Vedio Quality:</translation>
    </message>
</context>
<context>
    <name>YKConfig::ui_DisplayControl</name>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Code Channel:</source>
        <translation>Code Channel:</translation>
    </message>
    <message>
        <source>Display Region:</source>
        <translation>Display Region:</translation>
    </message>
    <message>
        <source>Window Output Status</source>
        <translation>Window Output Status</translation>
    </message>
    <message>
        <source>ui_DisplayControl</source>
        <translation>ui_DisplayControl</translation>
    </message>
</context>
<context>
    <name>qKelo7310</name>
    <message>
        <source>Kelo-7310</source>
        <translation>Kelo-7310</translation>
    </message>
</context>
<context>
    <name>uiAlarmDeviceCfg_AlarmIn</name>
    <message>
        <source>Defence Area No.:</source>
        <translation>Defence Area No.:</translation>
    </message>
    <message>
        <source>Defence Area Parameters Settings</source>
        <translation>Defence Area Parameters Settings</translation>
    </message>
    <message>
        <source>Defence Area Type:</source>
        <translation>Defence Area Type:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Probe Type:</source>
        <translation>Probe Type:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source>Siren Linkage</source>
        <translation>Siren Linkage</translation>
    </message>
    <message>
        <source>Support Array Bypass</source>
        <translation>Support Array Bypass</translation>
    </message>
    <message>
        <source>Trigger Linkage</source>
        <translation>Trigger Linkage</translation>
    </message>
    <message>
        <source>Upload Alarm Recovery Report</source>
        <translation>Upload Alarm Recovery Report</translation>
    </message>
</context>
</TS>
