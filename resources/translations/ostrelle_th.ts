<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AccessConfigUI</name>
    <message>
        <source>Delay time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock work mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessControl</name>
    <message>
        <source>Access Control No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccessControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>Audio Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmDeviceConfigUI</name>
    <message>
        <source>AlarmDeviceConfigUI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalogRealDataWidget</name>
    <message>
        <source>Abs Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnanlogRealData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CActivedIPCDlg</name>
    <message>
        <source>Confirm New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Admin Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAudioCtrl</name>
    <message>
        <source>Audio No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAudioCtrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBackgroundReader</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>Action Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Trigger Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCDParam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Suppress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corridor Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Aemode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Image Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Smart IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Compensate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Speed Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Stabilize Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Control Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Correct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Lens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LightInhibit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Focus Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Track:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIris Aperture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIris Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore CCD Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled- Switch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled- Switch;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Shutter Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Shutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart IR Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart IR Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Mode:</source>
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
        <source>WDR Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Speed Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDefenceAreaOperation</name>
    <message>
        <source>1/1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByPass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByPass Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDefenceAreaOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPCState</name>
    <message>
        <source>CIPCState</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMSConfigWidgetUI</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMSConfigWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>Array Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZTimeTask</name>
    <message>
        <source>All-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPacketSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>Array Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteUserNetAlarm</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (').</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contorlLocalOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diskConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formatDisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getwayControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensorControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serialControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voiceTalk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSubsystemOpreation</name>
    <message>
        <source>1/1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array ByPass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array ByPass Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSubsystemOpreation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTransactionSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{
border: transparent;
color: rgb(0, 0, 0);
}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-image: url(:/images/StreamConfig/example_pic.png);</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransparentConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent No:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTriggerOperation</name>
    <message>
        <source>1/1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTriggerOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTriggerRowReader</name>
    <message>
        <source>Failed to read trigger %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVoiceTalkBindConfigUI</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Two-way Audio Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-way audio record camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZoneConfig</name>
    <message>
        <source>CZoneConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraImage</name>
    <message>
        <source>AWB 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto *64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Sodiumlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorescent Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incandescent Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MWB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm Light Lamp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>ATM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Volumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N+1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgRemoteLog</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaultAudioWarningOperation</name>
    <message>
        <source>Fault keyboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FaultAudioWarningOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off fault audio warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDisplayCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Picture Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageQualityCfg</name>
    <message>
        <source>3000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environmental Noise Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Param:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velo264:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CBaseDialogClass</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSpeedLabelUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CVolumeWidgetUi</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::ProgressUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::UiLogBackup</name>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCopyUI</name>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>%p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config. File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config. File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetGeneral</name>
    <message>
        <source>1000M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetGeneral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OsdDateFormatText</name>
    <message>
        <source>DD MM YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointConfig</name>
    <message>
        <source>Alarm Limit 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Variable List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Lower:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Upper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerControl</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air-condition:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hour No Sound Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hour Standoff Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Chan Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>485 Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC power down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Infrared Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm module init failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias is duplicate (for TvDDNS).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm/Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 3 idle physical disks are required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio upload,download,control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto login external devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto search external devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery under voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beside Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMatrixConfig Init failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable network anomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade PTZ control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combustible Gas Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Data Upload Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure CMS parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure LED parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Point Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Transparent Channel parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure analog parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure audio associtate parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure audio safety cabin parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure call center parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure defence area parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure external device alarm limit parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure fault handling parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure gate way parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure motion detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network center parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure output schedule rule parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure printer information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure siren parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure subsystem parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure trigger parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure upload method parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video loss detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video tampering parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure wireless center parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP Exception(Buzzer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence area status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is backing up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support NFS config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisArming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Technology Motion Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Chan Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Sensor Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ABF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable IR Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Telnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion Bus exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config. File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export database records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External device status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load QnSdk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save defence area No. parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save trigger No. parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Audio Warning Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Status Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Status Execption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Chan Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get All Subsystem Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Analog Real Data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Plan Cyclle Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass Break Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Disk Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Tamper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host prevent apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config. File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export IPC Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input ranges from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interegated Tempature Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolationtempature Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED operation,including switch,Brightness,etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line got disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Delete HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: HDD Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Switch Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Switch to Start Trans Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Switch to Start Trans Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Switch to Stop Trans Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Switch to Stop Trans Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Status Execption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Chan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModuleNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Status Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network alarm restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network alarm start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the numeric, letter and hyphen are valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Delay(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Keypad Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive Infrared Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Transmitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Connect Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 connect Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 connection state is abnormal return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote IPC Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote IPC Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Delete HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote access alarm input parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote access alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote alarm host RS485 serial enable state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote alarm input parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote bypass recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote manual closing alarm output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote manual opening alarm output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual Chlorine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK has not initialized yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART state exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search history data in HDD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Subsystem Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Plan Cyclle Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Defence Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Zone Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start drawing function failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Alarm Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Board Start Exceptionly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RS485 connection state is abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array doesn't work in normal status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn't exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of network alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length requirement is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Delay Control Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlotage(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless network anomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down-down-down-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shen xun zhuan yong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-down-down-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-up-down-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-up-up-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-up-up-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordFileSearch</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteUserNetAlarm</name>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowLog</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SirenOperation</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SirenOperation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapshotFileSearch</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusUI</name>
    <message>
        <source>Channel One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamEncodeText</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubsystemConfig</name>
    <message>
        <source>Alarm Delay Time(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Hostage Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Delay(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Delay(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyToneOfArmOrDisarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyToneOfManualTestReport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyZoomArm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyZoomArmReport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyZoomDisarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyZoomDisarmReport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubsystemConfig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessSetting</name>
    <message>
        <source>APN Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Params</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DetectLink Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Center:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM Card IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM Card Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WirelessSetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x10(Unit:s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x30(Unit:s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AccessConfigWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupt Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AdvancedRecordCfg</name>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AdvancedSnapshotCfg</name>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AlarmDeviceConfigUI</name>
    <message>
        <source>Remote Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AnalogRealData</name>
    <message>
        <source>Analog Real Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::AuxAlarmCfg</name>
    <message>
        <source>Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAuxAlarmCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::BasicInfo</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasicInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAccessControl</name>
    <message>
        <source>Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close access control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open access control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarm</name>
    <message>
        <source>Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP alarm in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP alarm out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm input name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm output name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday alarm in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday alarm out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmAction</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceBaseUI</name>
    <message>
        <source>%1: %2, taken as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device states more than its records can hold; only what they hold is shown:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceOperationUI</name>
    <message>
        <source>Remote Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceStatusUI</name>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmDeviceUserData</name>
    <message>
        <source> IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buchefang,wubuchefang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buchefang,wubufangbaogao,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buchefang,youbuchefang,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buchefang,youbuchefang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danbufang,wubuchefang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danbufang,wubufang,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danbufang,youbufang,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danbufang,youbufang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danchefang,wubuchefang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danchefang,wuchefang,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danchefang,youchefang,nopanglu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danchefang,youchefang,yespanglu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAlarmOperationPage</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAnalogConfig</name>
    <message>
        <source>0~5V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4~20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit1 can't greater than Alarm Limit2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit1 range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit2 can't greater than Alarm Limit3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit2 range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit3 can't greater than Alarm Limit4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit3 range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit4 range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limte1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limte2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limte3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limte4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAnalogConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Lower Limit can't greater than Upper Limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Lower Limit range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Upper Limit range is %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitive(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Sensitive range from %1% to %2%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor joint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CArrayQuickConfigDlg</name>
    <message>
        <source>All free disks will be made into one array and their data erased. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CArrayQuickConfigDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAudioAssociate</name>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAudioAssociate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAudioCtrl</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the audio file is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prompt audio when welcome to customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The promt audio when prompt customers close the door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The promt audio when sameone is using protection class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The promt audio when suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The promt audio when the customer out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The promt audio when the door is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAuxAlarmAction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CAuxAlarmCfg</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aux alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CBackupConfigDlg</name>
    <message>
        <source>Add Standby Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Work Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Machine Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Data Callback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Delete Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup machine number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data callback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CBaseDialog</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CBasicInfoCfg</name>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>platform ability</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CBonjourCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CBonjourCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only numbers,English captials,'_' and '-' are accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The friendly name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CBusinessInterfaceMgr</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog channnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number range from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard disk information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDDayNightPage</name>
    <message>
        <source>The day start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDDomePage</name>
    <message>
        <source>Brightness range %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Suppress cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Suppress value from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Compensate value range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus speed level range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain limit value range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image stabilize value from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom speed level range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDParam</name>
    <message>
        <source> Network anomalies, fails to obtain capability set. Error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-235</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure time range [%1~%2]us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain value range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID ranges from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrAuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IrManual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park time ranges from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photosensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameter of flicker filter will take effect after rebooting device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamron 2.8-8mm F1.2(M13VP288-IR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exposure mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>focus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infrared parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low light parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>motion track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>park action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCDSetPage</name>
    <message>
        <source>Auto-Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled- Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CChannelConfig</name>
    <message>
        <source>Analog Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCodeDisplay</name>
    <message>
        <source>1 BNC of Multi-Dispalys </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCodeDisplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Card No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set Display window mode first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video output parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCopyToUI</name>
    <message>
        <source>%1 %2 copy to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying.Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create array failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateArrayDlgClass</name>
    <message>
        <source>Array Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateCertificateDlg</name>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCreateCertificateDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname/IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizational Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use uppercase characters.For example:CN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State or Province:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The country contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host name or IP contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The locality contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organization contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organizational unit contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The state or province contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validity ranges from 1 to 5000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validity:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateVirtualDiskDlg</name>
    <message>
        <source>Allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create virtual disk failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacity can't be lower than 100GB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CCreateVirtualDiskDlgClass</name>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DynDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server address contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TvDDNS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderAutoReboot</name>
    <message>
        <source>Hour ranges from 0 to 23.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute ranges from 0 to 59.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto reboot settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderConfig</name>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB28281</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satuday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StreamID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrisday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wensday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderGeneral</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>work mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderPage</name>
    <message>
        <source>Saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderRS232</name>
    <message>
        <source>RS232 parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderStatus</name>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDecoderUsers</name>
    <message>
        <source> IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get device information fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get user information fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaOperation</name>
    <message>
        <source>Arm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass resume failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaSettings</name>
    <message>
        <source>Copy to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time ranges from 1s to 65535s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defence area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDefenceAreaStatus</name>
    <message>
        <source>Defence area status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceBaseInfo</name>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceChannelsPage</name>
    <message>
        <source>Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera network parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel link state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel security level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying analog channel will take effect after rebooting device, are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoE add mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceConfig</name>
    <message>
        <source> Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28181 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Audio Exception detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Defocus detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Fisheye parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Intrusion detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure NFS parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure PTZ parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS232 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RS485 parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Traversing Virtual Plane detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Two-way Audio parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure VCA Exception parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure channel parameters of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure face detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure motion detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure raid parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure scene detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure service parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video loss detection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video tampering parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day/Night Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Bonjour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support HTTPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support IP address filiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support NAT config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support QoS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Socks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space is not enough!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ATM parameter fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Filter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Resource Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures can be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Alarm Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QoS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device's IP channel parameters are out of range: %1 groups, first IP channel %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free disk space cannot be read. Download anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traversing Virtual Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User </source>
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
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Channel Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceGeneralPage</name>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges from 1 to 300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>synchronous IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video clip length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceInfoPage</name>
    <message>
        <source>Rev:%1kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceLogBackup</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Backup Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start log backup failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disk list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceServerConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDeviceUsersPage</name>
    <message>
        <source> IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get device information fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get user information fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDialParams</name>
    <message>
        <source>The center name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDiskQuotaCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDiskQuotaCfgClass</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Ratio For Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Ratio For Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CDisplayControl</name>
    <message>
        <source>Get window status failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start window output failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop window output failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEmailSettings</name>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP server cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP server contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEmailUserSettings</name>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEncVout</name>
    <message>
        <source>BNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEthernetChannel</name>
    <message>
        <source>Ethernet channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetPort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventAudioConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventChannelPage</name>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventCoverConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video tampering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventDefocusConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defocus detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventException</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POE Power Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exception handling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventMotionConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autoSwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>motion detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheduleSwitch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventSceneCfg</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scece detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventScheduleConfig</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CABAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom(hour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock time should be more than %1 hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved before the failure: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capture parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capture schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy to other channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday record schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventVCADetectConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 alarm outputs can be linked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 recording channels can be linked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm output parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CEventVedioLossConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CExportPicture</name>
    <message>
        <source>All selected files size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CExportPicture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space is not enough!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free disk space cannot be read. Export anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CExternalDeviceAlarmLimitConfig</name>
    <message>
        <source>485 No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Surply Low Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Tempearture High Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Voltage Low Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CExternalDeviceAlarmLimitConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity High Limit Value(Unit:%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Low Limit Value(Unit:%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Frequence High Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Frequence Low Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Voltage High Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Voltage Low Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutPut Voltage High Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutPut Voltage Low Limit Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempearture High Limit Value(Unit:Celsius)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempearture Low Limit Value(Unit:Celsius)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Humidity Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>external device alarm limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CExternalDevieStatus</name>
    <message>
        <source>485 No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB Line Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apprent Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Bypass State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Line Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AveragePhaseVol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BC Line Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Estimated(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Load Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Test Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery1 Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery1 Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery2 Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery2 Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery3 Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery4 Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByPass Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA Line Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Convert Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Output Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electicity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External device status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow(Unit:ml/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity(Unit:%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverter Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2(Unit:%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase A Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase B Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase C Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase D Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseA Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseA Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseA Load Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseA Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseA Power Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseAVol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseB Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseB Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseB Load Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseB Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseB Power Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseBVol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseC Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseC Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseC Load Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseC Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseC Power Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhaseCVol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectifier Output Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectifier Output Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectifier State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectifier Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF6(Unit:ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Total Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Total Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Humidity Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature(Unit:Celsius)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnNormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFTPSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Lane Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second FTP Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaceDetectCfg</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaultAudioWarningOperation</name>
    <message>
        <source>All Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to turn off global keyboard fault audio warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to turn off subsystem keyboard fault audio warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFaultConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFaultConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Light Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator Light Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Output Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of Fault </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fault handling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFishEyeDisplayConfigUI</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish Eye:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RealTime Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CFisheyeDisplayConfigWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1: Fisheye + Panorama + 3 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2: Fisheye / 4 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3: Fisheye (Main Stream) + Fisheye (Sub Stream) + 3 PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fisheye display parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CGBTAccessSettings</name>
    <message>
        <source>28181 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&lt;-%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local SIP Port ranges from 1024 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Authentication ID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Authentication Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server ID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Port ranges from 1024 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Sever Domain cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP authentication ID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP authentication password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP server ID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP server address contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP server domain contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SIP user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm input ID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera ID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CGeneralInfoCfg</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDAttribute</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDConfigGeneral</name>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to change sleeping status?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiskGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATA type HDD can be mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATA type HDD can be unmounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format hard disk failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Umounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please all HDDs are eSATA type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one normal HDD at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one unmount HDD at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device will initialise its disks and set up its storage again; recordings on them are lost. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formatting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard disk group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mount failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mount successful!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleeping status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>umount failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>umount successful!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDDrawFrame</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw frame disk quota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard disk group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHDDUnmountDlg</name>
    <message>
        <source>HDD No. %1 is being unmounted; %2/%3 has been unmounted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHTTPSCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHTTPSCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate file path is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Certificate Request failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Certificate failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created Request:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Certificate Request failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Certificate Request failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Installed Certificate failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Certificate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate is downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Signed Certificate failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHardDiskBaseInfo</name>
    <message>
        <source>device work state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holiday name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayPage</name>
    <message>
        <source>holiday parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CHolidayTempModel</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPAddressFilter</name>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIPAddressFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Filter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address duplicate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure the IP address you are using %1 has been added to the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure the IP address you are using %1 is not in the list of forbidden IP addresses, or else the network access from this IP address may be disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP addresses do not fit in the device's list of 1023 bytes. Remove some addresses and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of allowed IP addresses is empty. The IP address filtering cannot be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCConfig</name>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCCustomProtocol</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main stream path contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sub stream path contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCParameter</name>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (').</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC%1already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPChannel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free IP device entry in this channel group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number range from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be longer than 16 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCPawwsord</name>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCState</name>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address conflict with other IP camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address conflict with the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPChannel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP camera is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP camera is disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP camera is excepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP camera is trying to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bandwith exceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device channel number is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The domain name is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream type is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username and password error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CIPCUpgrade</name>
    <message>
        <source>ALL Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIPCUpgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the IP camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash write failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language mismatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one channel at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(Manual Stop):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(No privilege):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(Upgrade exception):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(Upgrade failed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(Upgrade succeed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result(Upgrading...):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP camera is not support upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CImageDisplayConfig</name>
    <message>
        <source>12 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get logo overlay parameter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logo overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string overlay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CImageQualityCfg</name>
    <message>
        <source>1. Upgrade your video player to the latest version if live view or playback does not work properly due to compatibility.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as SVC are not supported.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, WDR, HLC, 4000*3000 resolution, 3840*2160 resolution, Counting, are not supported.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, High Frame Rate, are not supported.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared to H.264, D.264 Iruv reduces storage by up to 50% with the same maximum bitrate in most scenes.
Notes:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.264 Iruv:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_H265</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAV_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcoding Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V.265 Orod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CImportExportIPCConfig</name>
    <message>
        <source>CImportExportIPCConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type mismatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPC Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPC config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera address conflict with local IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera address or domain name is duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera address or domain name is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera number is duplicate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera number is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import IPC Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language mismatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin password contains illegal characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device channel number is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the management port is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the protocol is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transmission prototocol is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name contains illegal characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CLEDOperation</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEDOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED brightness,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED status,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED switch,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CLedConfig</name>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 gray dual color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLedConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OE polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LED name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display content contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CLinkageUI</name>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard User Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Linkage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CLogBackup</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMSConfigWidget</name>
    <message>
        <source>Get CMS parameter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set CMS parameter failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device ID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMainContorlPanelCfg</name>
    <message>
        <source>Config users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Ethernet Channel parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure NAT parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general parameters of device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display matrix information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Alarm Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time e.g. NTP,DST</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reboot matrix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed! Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMatrixAlarmConfig</name>
    <message>
        <source>Apply failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get matrix alarm parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value ranges from -25 to 85.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Min value can not bigger than max value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMatrixConfig</name>
    <message>
        <source>Alarm Subsystem Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Subsystem Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Subsystem Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load DecoderConfig Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load EncoderConfig Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Contorl Panel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Control Panel Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select subsystem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Subsystem Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subsystem information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CMigrateArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks.After migration completes, please reboot the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate array failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNATConfig</name>
    <message>
        <source>Apply failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get NAT parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get subsystem information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT1 and NAT2: IP address can not be the same!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub System Network Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Ip Num can not match all sub systems!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNFSSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)    Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ponit is NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address can't be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPSAN searching exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPSAN searching failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS searching exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS searching failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS setting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support %1 IP SAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support %1 NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNPlusOneCfgDlg</name>
    <message>
        <source>Add Standby Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Work Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to change the mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbackup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N+1 work mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one backup machines can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronized Progess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device doesn't exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNPlusOneListing</name>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNasSettingWidget</name>
    <message>
        <source>CIFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetAdvanceSettings</name>
    <message>
        <source>Advance Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server2 address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetGeneralCfg</name>
    <message>
        <source>Apply failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device mask is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CNetWorkGeneral</name>
    <message>
        <source>1000M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPMask is not Enable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router Advertisement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal and external network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multi net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::COutputSheduleRuleConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date(Month-Day):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time(Hour:Minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output schedule rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutputSheduleRuleConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date(Month-Day):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time(Hour:Minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date can't be later than the end date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date of rule %1 must be later than the end time of rule %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time can't be earlier than the end time of the last time segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time can't be later than the end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trigger off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trigger on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPPPOESettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPoE Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PPPoE config successful, reboot to make all changes take effect, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPTZTimeTask</name>
    <message>
        <source>Auto Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dome Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park Time ranges from 5 to 720.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Type ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time Duplicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timed tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPowerControl</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to close the Air Condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the Air Condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refrigeration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature range from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CPtzCtrlWnd</name>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CQosCfg</name>
    <message>
        <source>Alarm DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CQosCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable QoS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QoS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video&amp;Audio DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CQuickConfigThread</name>
    <message>
        <source>Checking disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating raid or single disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating record disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't support this type of raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existence of raid or DPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create DPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create Lun disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create arch-disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create backup disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create private disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create record disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get DPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get Lun disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get backup disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the disk information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the config file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start CVR service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to to get raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing CVR service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qucik Config failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qucik Config stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qucik Config successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SV and NS exist the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacity of disk is not enough</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CROIConfig</name>
    <message>
        <source>Fix ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track ROI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRS232Config</name>
    <message>
        <source>Alarm Box Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial port parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRS485Config</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115.2k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address range from 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The external device of slot %1 was saved; the port's parameters were not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRaidConfigDlg</name>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete array will make all the data of the array lost,are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost,are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get background task speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of disk raid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save background task speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid, please don't close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the upgrade file is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk, please don't close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRaidConfigDlgClass</name>
    <message>
        <source>Adapter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Task Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRaidConfigDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug savely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRankButton</name>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRebuildArrayDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild array failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRecordFileSearch</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteBackup</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 - %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup disk list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteControlSet</name>
    <message>
        <source>0s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector study failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-define</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteLog</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Upgrade/HDD/Shutdown/Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CResourceUsagePage</name>
    <message>
        <source>resource usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSNMPSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The license password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The private password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read community name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trap name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write community name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSafetyCabinConfiig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSafetyCabinConfiig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain delay time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain response time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Cabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use time out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curtain-sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infrared-shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody-doorLocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody-doorOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CShowLog</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matrix log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Delay(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren delay time ranges from %1s to %2s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The siren name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Siren Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Siren On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siren enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenOperation</name>
    <message>
        <source>Close siren failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open siren failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSirenStatus</name>
    <message>
        <source>Siren status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSmartRuleList</name>
    <message>
        <source>Analog Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Line Crossing Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Crossing Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSnapshotFileSearch</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSocksCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSocksCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use slash(/) to separate ip address and network mask.
For example:192.168.1.2/255.255.255.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CStorageBatteryStatus</name>
    <message>
        <source>Storage status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamConfig</name>
    <message>
        <source>Adjust ranges %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address ranges from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effect mode defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timed tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video input effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamConfigClass</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Adjust:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Adjust:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-image: url(:/images/StreamConfig/example_pic.png);</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CStreamPreviewWnd</name>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satuday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start preview failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrisday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wensday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsysCfg</name>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsysNetCfg</name>
    <message>
        <source>End IP address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway IP is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask IP address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP address is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end IP address cannot be smaller than the start IP address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start IP address and end IP address are not in the same network segment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Ip Num can not match all sub systems!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsystemConfig</name>
    <message>
        <source>All Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Delay ranges from %1s to %2s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Delay ranges from %1s to %2s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read zone %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard User Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren delay time range of %1s to %2s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSubsystemOpreation</name>
    <message>
        <source>Array Bypass Resume failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Bypass failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Arm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egress Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egress Arm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsideAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsideAlarm failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Arm failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSystemMaintenance</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export IPC Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No upgrade file found in the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regiser External Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search External Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long: at most %1 bytes can be passed to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed! Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CSystemTime</name>
    <message>
        <source>120min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTagTimeSlider</name>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTransactionSet</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTransparentConfig</name>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerConfig</name>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trigger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerOperation</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close trigger %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open trigger %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerSet</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time ranges from %1s to %2s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Trig Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Delay(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save event trig trigger parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save trigger parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CTriggerStatus</name>
    <message>
        <source>Trigger status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CUploadLogo</name>
    <message>
        <source>CUploadLogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is larger than 1 MB !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not a BMP picture !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size is 0 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max size is 128*128.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture Succeed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload logo failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CUploadModeCfg</name>
    <message>
        <source>Center Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CUserInfoCfg</name>
    <message>
        <source>The password can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can not contain(').</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CVCADetectPTZAction</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CVQDManual</name>
    <message>
        <source>ALL Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurred Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one channel at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CVQDThread</name>
    <message>
        <source>Manual Diagnosis Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Diagnosis failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Diagnosis finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Diagnosis stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CVoiceTalkBindWidget</name>
    <message>
        <source>Analog Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voice talk binding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CWifiSelect</name>
    <message>
        <source>Ad-Hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CWifiSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 2  is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 2 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 3 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 4 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key length ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 16 ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 32 Hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Key Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SSID contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anonymous identity contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The identity contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CWirelessSetting</name>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAL2300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Method Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVInformation</name>
    <message>
        <source>device parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVNetwork</name>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVPage</name>
    <message>
        <source>Saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVServerConfig</name>
    <message>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1376*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1440*900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display device information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (').</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedio Quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVUser</name>
    <message>
        <source>user parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZHVVideoQuality</name>
    <message>
        <source>Max bit rate ranges from 32 to 8192.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 8192.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video quality parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZeroChannelPage</name>
    <message>
        <source>Channel sequence Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get zero channel parameter fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get zero channel preview parameter fail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneConfig</name>
    <message>
        <source>All Subsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read defence area %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Chan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneListOperationPage</name>
    <message>
        <source>Defence Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence area status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Defence Area failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::CZoneOperationViewModel</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of ByPass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ChannelWndConfig</name>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DataUpdateMode</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Upload Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DataUploadWidget</name>
    <message>
        <source>By Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Upload Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderAutoRebootPage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderGeneralPage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Mode Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderRS232Page</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderStatusPage</name>
    <message>
        <source>Alarm Input Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DecoderUsersPage</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DeviceWndConfig</name>
    <message>
        <source>ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Zero-channel Coding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Clips:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DialParams</name>
    <message>
        <source>(hour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Params</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DialParams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Report Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pstn Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pstn Trans Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciver ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Valid:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgAdvanceSettings</name>
    <message>
        <source>Alarm Host IP(IPv6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address1(IPv6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address2(IPv6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgDDNSSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgDeviceBaseInfo</name>
    <message>
        <source>Analog Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Analog Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Local Defence Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended RS485 Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Trigger Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Keyboard Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Analog Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Defence Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local RS485 Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Trigger Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Record Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Sub-system Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-system Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgEmailSettings</name>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender/Receiver Details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgEmailUserSettings</name>
    <message>
        <source>Email Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgFTPSettings</name>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Anony:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Main FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Second FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgGBTAccess</name>
    <message>
        <source>28181 Stream:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable 28181</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartbeat Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local SIP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Time-out Heartbeats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Expiration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Authentication ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Authentication Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Sever Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgNFSSettings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPSAN Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgPPPOESettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgRS485Config</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Device Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgSNMPSettings</name>
    <message>
        <source>AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP v1/v2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgUploadModeCfg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Group Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None Zone Report:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Report:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Method Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UploadModeCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Report:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgUserData</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Permission:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgVCADetectPTZAction</name>
    <message>
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgWifiSelect</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgWifiSettings</name>
    <message>
        <source>128bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>152bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS auto-obtain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::DlgZeroOrder</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privious</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ESATASASUsage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA and miniSAS usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EthernetChannel</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventAudioCfg</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Audio Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Audio In Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventCoverCfg</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventDefocusCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Defocus Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>focus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventMotionCfg</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Motion Dynamic Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportion of Object on Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Day and Night:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventSceneCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Scene Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventScheduleCfg</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CallBack Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related HDD No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventVCADetectCfg</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable VCA Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Linkage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::EventVedioLossCfg</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::Exception</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::FaceDetectCfg</name>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::FileDownloadDialog</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileDownloadDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::FileDownloadModel</name>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::General</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway(IPv4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway(IPv6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IPv4 Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IPv6 Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask(IPv4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask(IPv6):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::GeneralInfo</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeneralInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDAttribute</name>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDConfigGeneral</name>
    <message>
        <source>%p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N+1 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroage Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HDDGroupAttribute</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearch</name>
    <message>
        <source>Channel No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HistorySearch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable No:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearchThread</name>
    <message>
        <source>485 Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::HistorySearchWidget</name>
    <message>
        <source>485 Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time&amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel&amp;Slot&amp;Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search History Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::IPCParameter</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::MainContorlPanelCfg</name>
    <message>
        <source>Main Contorl Panel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixAlarmConfig</name>
    <message>
        <source>Actions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Alarm Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixConfig</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-width : 4px;
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::MatrixPageMessages</name>
    <message>
        <source>Apply failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::NATConfig</name>
    <message>
        <source>255.255.255.255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT1 Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT2 Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Network </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::NasSettingUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::NetCenter</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::Page</name>
    <message>
        <source>Memory is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::Param</name>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::PointConfigWidget</name>
    <message>
        <source>485 Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit1 can't greater than Alarm Limit2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit2 can't greater than Alarm Limit3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Limit3 can't greater than Alarm Limit4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Variable List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HHHH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HHHL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HHLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Lower Limit can't greater than Upper Limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::PrinterConfig</name>
    <message>
        <source>Alarm Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::PrinterConfigWidget</name>
    <message>
        <source>AC Power Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Power Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Undervoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Undervoltage Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion Bus Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion Bus Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Disk Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Disk Fault Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hijack Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper Alarm Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Line Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Line Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired Network Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired Network Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Network Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Network Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Alarm Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ROIConfig</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Area Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promote Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promote Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Third Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Area Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteBackup</name>
    <message>
        <source>Backup Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Backup Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space required:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteLogSearchThreadMatrix</name>
    <message>
        <source>Alarm In/Out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Alarm Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ScheduleWidget</name>
    <message>
        <source>Alarm Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::SnapShotDialog</name>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::SubsysCfg</name>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsystem Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::SubsysNetCfg</name>
    <message>
        <source>255.255.255.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::TriggerConfigWidget</name>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::UPnPSettings</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping Types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAT Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The friendly name contains characters the device cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnPSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::Ui_EncVout</name>
    <message>
        <source>Display Channel Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ui_EncVout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::UserInfo</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVInformationPage</name>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVNetworkPage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVServerWndConfig</name>
    <message>
        <source>ZHVServerConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border-width : 4px; 
border-radius : 4px;
background-color: rgb(216, 215, 214);
padding : 4px;
qproperty-alignment: 'AlignVCenter | AlignLeft';</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVUserPage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ZHVVideoQualityPage</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedio Quality:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YKConfig::ui_DisplayControl</name>
    <message>
        <source>Audio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Output Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ui_DisplayControl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qKelo7310</name>
    <message>
        <source>Kelo-7310</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>uiAlarmDeviceCfg_AlarmIn</name>
    <message>
        <source>Defence Area No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Area Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Array Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Alarm Recovery Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
