<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvancedRecordCfg</name>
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
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I frame interval cannot be empty.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I frame interval ranges from 1 to 400.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max bit rate cannot be empty.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max bit rate ranges from 32 to 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %d to %d.</source>
        <translation>Max bitrate ranges from %d to %d.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max bitrate ranges from 32 to 16384.</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>TAV_H264</source>
        <translation>TAV_H264</translation>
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
        <source>self-define</source>
        <translation>self-define</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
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
    <name>CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Already has maximum cameras.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Create group failed!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Group number already achieved maximum.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Add failed!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Add succeed!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (').</source>
        <translation>Address cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Device Domain Name:</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>Device ID cannot be empty.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Device Name / Serial No.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Device domain name cannot be empty.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (').</source>
        <translation>Password cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Port No. ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>The failed device(s) are:</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>The import failed device(s) are:</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>This device already exist.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (').</source>
        <translation>User name cannot contain the following symbol (').</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Add failed!</source>
        <translation>Add failed!</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Add succeed!</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (').</source>
        <translation>Address cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS Address:</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Device identification cannot be empty.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (').</source>
        <translation>Password cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Port No. ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>The failed device(s) are:</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>This NVR already exist.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (').</source>
        <translation>User name cannot contain the following symbol (').</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP cannot be empty.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Modify stream media server failed!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Port No. ranges from 554 to 65535.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>This IP already exist.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>This name already exist.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Are you sure you want to clear alarm information?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Are you sure you want to clear event information?</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto Hide</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Clear Info</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Close AutoPreview</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Do you want to configure email?</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Open AutoPreview</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>Alarm Content</source>
        <translation>Alarm Content</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarm Detail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Alarm Source</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarm Time</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Start Preview</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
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
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>This operation will stop all cycle preview, do you want continue?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Select Video File</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snapshot failed!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Start Local Playback</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Start playback failed!</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Stop Local Playback</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>The video file does not support voice.</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video Files</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Start Preview Record</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Stop Preview Record</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Start broadcast succeed.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Stop broadcast succeed.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>The total patrol path number has already achieved maximum.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Network anomalies, %1 fails to obtain capability set. Error code: %2.</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto Iris</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Default.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Input exposure time is not correct.</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Manual Iris</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Save successful!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Settings modified, do you want to save?</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(e.g., image quality, record schedule, motion detection, etc.).</translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(e.g., network, alarm input/output, HDD, etc.) of the added device.</translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(e.g., picture capture, recording, PTZ control, etc.).</translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(e.g., record schedule, network, HDD, etc.) of the added storage server.</translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(e.g., saving path of files, alarm sound, Email, etc.).</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Camera Config: Configure camera parameters </translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Camera Import: Add, modify and delete groups; import/export camera.</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configure the general parameters </translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR Management: Add, modify and delete the encoding device; configure parameters </translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Emap View: Manage and display Emap and hot spots; realize Emap operations </translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Event Search: Search and play back event record files; realize playback operation.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Main View: Live view and playback; realize video operations </translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR Management: Add, modify and delete the storage server; configure parameters </translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Playback: Search and play back remote record files; realize playback operation.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Stream Media Server: Add, modify and delete the stream media server; configure parameters </translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>This operation will stop all cycle preview, do you want continue?</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>User Management: Add, modify and delete the user.</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Failed to export the database, can not operate dir. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Failed to export the database, can not operate file. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Failed to export the database, database file are not operated. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Failed to export the database, database file does not exist. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Failed to export the database, failed to compress database files. Error code: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Failed to import the database, failed to decompress database files. Error Code: </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Invalid parameters: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>No files can be imported.</translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>No imported database. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Unrecognized database: </translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Domain name cannot be empty.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (').</source>
        <translation>Domain name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation>Dyndns</translation>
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
        <source>Only the numeric,lowercase letter and hyphen are valid, </source>
        <translation>Only the numeric,lowercase letter and hyphen are valid, </translation>
    </message>
    <message>
        <source>Only the numeric,lowercase letter and hyphen are valid, the string must be started with lowercase letter and can't be end with hyphen.</source>
        <translation>Only the numeric,lowercase letter and hyphen are valid, the string must be started with lowercase letter and can't be end with hyphen.</translation>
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
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Server address cannot be empty.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (').</source>
        <translation>Server address cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>TKDDNS</source>
        <translation>TKDDNS</translation>
    </message>
    <message>
        <source>The domain name contains characters the device cannot store.</source>
        <translation>The domain name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The maximum length for this field is 64.</source>
        <translation>The maximum length for this field is 64.</translation>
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
        <source>The server address contains characters the device cannot store.</source>
        <translation>The server address contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot store.</source>
        <translation>The user name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (').</source>
        <translation>User name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>the string must be started with lowercase letter and can't be end with hyphen.</source>
        <translation>the string must be started with lowercase letter and can't be end with hyphen.</translation>
    </message>
    <message>
        <source>tkDDNS</source>
        <translation>tkDDNS</translation>
    </message>
</context>
<context>
    <name>CDeviceChangeThread</name>
    <message>
        <source>Waiting for the device...</source>
        <translation>Waiting for the device...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activating...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Add DVR</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Already has maximum cameras.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Are you sure you want to delete selected device?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Create group failed!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Group number already achieved maximum.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modify Device</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operate failed!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Remove Device</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>The device is activated.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>The failed channel(s) are:</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>There is some channel at preview or playback in this device. Are you sure to delete?</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Off Guard</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>On Guard</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Status of Guard</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Import to Group</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Get Device information failed.</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Get Disk Capacity information failed.</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Rev:%1kbps</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Send:%1kbps</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Total Disk Capacity(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Total Free Space(GB):</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Are you sure you want to delete selected files?</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Create Time:</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Image Files</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Local Snapshots</source>
        <translation>Local Snapshots</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>No backup capture file privilege.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Only support the snapshot query within one month period.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Please choose a picture.</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Remove file failed!</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Save as failed!</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Save as successed.</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Size(KB):</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Some files are already exist, do you want overwrite them?</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>The size of file(s) should be less than 5M.</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video Files</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Are you sure you want to delete selected files?</translation>
    </message>
    <message>
        <source>Local Clips</source>
        <translation>Local Clips</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>No backup record file privilege.</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Please choose a clip.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Size(MB):</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Start playback failed!</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>The size of file(s) should be less then 5M.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>clip</translation>
    </message>
</context>
<context>
    <name>CDownloadStatus</name>
    <message>
        <source>Download Completed</source>
        <translation>Download Completed</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Download Exception</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Manual Stop</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
</context>
<context>
    <name>CEMapAddDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Associated Camera</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Hotspot Color</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Hotspot Name</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Load map file failed.</translation>
    </message>
    <message>
        <source>Map Information</source>
        <translation>Map Information</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Open Image File</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>This file is not exist.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Associated Map</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>HotRegion Color</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>HotRegion Name</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Voice Talk</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Start 3D position failed.</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Start recording failed.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>The disk free space is not enough for recording.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Voice talk exception.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Add HotRegion</source>
        <translation>Add HotRegion</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Add Hotspot</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Are you sure you want to delete the hotregions?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Are you sure you want to delete this hotspot?</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modify HotRegion</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modify Hotspot</translation>
    </message>
    <message>
        <source>Modify hotregion failed.</source>
        <translation>Modify hotregion failed.</translation>
    </message>
    <message>
        <source>Modify hotspot failed.</source>
        <translation>Modify hotspot failed.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Search hotspot...</translation>
    </message>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Use multiple keywords separated by spaces.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source> synchronize time Successful.</source>
        <translation> synchronize time Successful.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> synchronize time failed.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Device </translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Channel_</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Network exception occurs during VOD, VOD is terminated.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>No remote record privilege.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>No remote snapshot privilege.</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Play complete.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Remote Capture</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Remote Stop Recording</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Select a channel</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Switch a channel</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizing</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>get stream timeout.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>start recording failed.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>All channels are not available.</source>
        <translation>All channels are not available.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>All channels no remote playback privilege.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Do you want to stop playback and go on?</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Do you want to stop playback?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>No files to find.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Remote Recording Files Query</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Zero channel does not support this function.</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Download Completed.</source>
        <translation>Download Completed.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Download Exception</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Please select download file.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Start Remote Files Download</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Stop Remote Files Download</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Motion Detection</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Clear Text</source>
        <translation>Clear Text</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>This group name already exist.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> monitoring camera add Wizard</translation>
    </message>
    <message>
        <source> needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation> needed to run the monitoring camera are added,to ensure the normal operation of.</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Entering Guide</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>This wizard helps you configure </source>
        <translation>This wizard helps you configure </translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Welcome to the </translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Go to map</translation>
    </message>
    <message>
        <source>HotRegion</source>
        <translation>HotRegion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Create group failed!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Group number already achieved maximum.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modify Camera</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modify Group</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Move cameras failed!</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>No add group privilege.</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>No modify group privilege.</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>No modify stream privilege.</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>No operate stream privilege.</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>No remove group privilege.</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>No remove stream privilege.</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Remove Camera</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Remove Group</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>The failed cameras(s) are:</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>There is some camera at preview or playback in this group.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>There is some camera at preview or playback in this group. Are you sure want to delete?</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>This camera is at preview or playback. Are you sure want to delete?</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Update Camera Name</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Update camera name failed!</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Add DVR</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>All channel(s) of this device are already existed in the group.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Already has maximum cameras.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Are you sure you want to delete selected device?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import Camera</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import succeed!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Some camera under this group is being previewed. Are you sure to stop?</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>The failed channel(s) are:</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>The selected channel(s) are already existed in the group.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>There is some channel at preview or playback in this device. Are you sure to delete?</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>This Group is cycle previewing. Are you sure to stop?</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>This group has maximum cameras.</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>The keyboard is currently PTZ control mode.</translation>
    </message>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>The keyboard is currently switch window mode.</translation>
    </message>
</context>
<context>
    <name>CKeloApplication</name>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm For Record Error</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Analog Alarms</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Array Exception</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Audio Exception Alarm</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Audio Mutation Alarm</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Capture a database exception, please restart the program. Error code: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Database is being upgraded.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Database is not existed or read only.</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Defocus Alarm</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Face Detection Alarm</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Failed to allocate memory, please restart the program.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, NVR name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, decoder name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Failed to setup alarm, device name: %s, error code: %d.</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Fan State Exception</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Fault Alarms</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Front Panel Excption</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD Full Alarm</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>HDD Read/Write Error Alarm</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>HDD Unformatted Alarm</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IPCamera</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Illegal Access Alarm</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Init Client...</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Initializing parameters,Please wait...</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Input/recording resolution mismatch</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Insert Sub Board</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Motion Detection Alarm</translation>
    </message>
    <message>
        <source>No table: </source>
        <translation>No table: </translation>
    </message>
    <message>
        <source>Not the same table: </source>
        <translation>Not the same table: </translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Optical Excption</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Over Temperature Min Limits</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Over temperature Max limits</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Pull Out Sub Board</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Restore State...</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Scence Change Alarm</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensor Alarm</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Sub System Exception</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Switch Alarms</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA intrusion Alarm</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA traverse plane Alarm</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Video Lost Alarm</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Video Signal Exception</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Video Standard Mismatch Alarm</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Video Tampering Alarm</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>ZeroCamera</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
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
    <name>CLocalLogWidget</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarm Detail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup successful.</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Local Log Backup</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Local Log Search</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>No log to backup.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Open file failed!</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Operation Time</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Writing...</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Use space to separate the keywords.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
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
    <name>CLogSearchThread</name>
    <message>
        <source>Local log search failed, database error %1.</source>
        <translation>Local log search failed, database error %1.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm for record error Alarm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Audio Exception Alarm</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Audio Mutation Alarm</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Channel Parameters Settings</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Defocus Alarm</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Device Manage</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Device Parameters Settings</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>EMap Manage</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Face Detection Alarm</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Group Manage</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD Full Alarm</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>HDD R/W error Alarm</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>HDD unFormatted Alarm</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Illegal Access Alarm</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Local File Backup</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Log Backup</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Log Search</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Motion Detection Alarm</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Network Preview</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Preview Snapshot File</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Scence Change Alarm</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensor Alarm</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>UnLock</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>User Manage</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA intrusion Alarm</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA traverse plane Alarm</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Video Signal error Alarm</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Video Standard Mismatch Alarm</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Video lost Alarm</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Video tampering Alarm</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm Log</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>System Log</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Do you want to configure email?</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Get stream state failed.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>No email privilege.</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Please stop download tag first.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Search failed!</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Start Cycling</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Stop Cycling</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Synchronize time successful.</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>This group is cycle preivewing. Are you sure to stop?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>This operation will stop current group cycle, do you want continue?</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>This operation will stop preview, do you want continue?</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>No close software privilege.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Local Clips</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>SnapShots</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>All Main Stream</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>All Sub Stream</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Setting succeed, it will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Start Playing</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Stop Playing</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbon</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, London</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Kathmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Darwin, Arteleku</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku'alofa</source>
        <translation>(GMT+13:00) Nuku'alofa</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azores, Cape Verde Islands</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaii</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway Island, Samoa</translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00)Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval cannot be empty.</translation>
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
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Server name cannot be empty.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (').</source>
        <translation>Server name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronization interval ranges from 1 to 10080.</translation>
    </message>
    <message>
        <source>The server address contains characters the device cannot store.</source>
        <translation>The server address contains characters the device cannot store.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Digital Channels number already achieved maximum.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Channel Information</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source> Camera Name:</source>
        <translation> Camera Name:</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> HDD formatting failed!</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(e.g., IP address, port, etc.).</translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(e.g., add/delete IP camera, etc.).</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(e.g., device name, device number, etc.).</translation>
    </message>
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
        <source>Add Channels</source>
        <translation>Add Channels</translation>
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
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Are you sure you want to delete channel?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Are you sure you want to reboot NVR?</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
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
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacity(MB)</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Channels </translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configure HDD parameters.</translation>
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
        <source>Configure channel parameters of a device </source>
        <translation>Configure channel parameters of a device </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configure general parameters of device </translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configure network parameters </translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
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
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Default Gateway is not correct.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Default gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Delete Channel</translation>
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
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Device NO. range is 1-255.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Device Port range is 2000-65535.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Digital Channels number already achieved maximum.</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Disk Driver</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Display device information, </translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Do you want to save the modified settings?</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <source>Exception </source>
        <translation>Exception </translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Failed to query files.</source>
        <translation>Failed to query files.</translation>
    </message>
    <message>
        <source>Failed to query log.</source>
        <translation>Failed to query log.</translation>
    </message>
    <message>
        <source>Failed to read the %1 settings.</source>
        <translation>Failed to read the %1 settings.</translation>
    </message>
    <message>
        <source>Failed to read the HDD settings.</source>
        <translation>Failed to read the HDD settings.</translation>
    </message>
    <message>
        <source>Failed to read the channel settings.</source>
        <translation>Failed to read the channel settings.</translation>
    </message>
    <message>
        <source>Failed to read the exception settings.</source>
        <translation>Failed to read the exception settings.</translation>
    </message>
    <message>
        <source>Failed to read the user settings.</source>
        <translation>Failed to read the user settings.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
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
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatting HDD </translation>
    </message>
    <message>
        <source>Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?</source>
        <translation>Formatting erases all data on the selected disks. Are you sure you want to format selected HDD?</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Free Space(MB)</translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Group Name:</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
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
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Hard disk </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP Address cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP Address is not correct.</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP camera has duplicated IP address</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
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
        <source>Local Operator</source>
        <translation>Local Operator</translation>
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
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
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
        <source>Local Time Configuration</source>
        <translation>Local Time Configuration</translation>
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
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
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
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP Settings</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>No file found!</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>No groups containing this camera are found.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>No privilege to format HDD.</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>No privilege to query files.</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>No privilege to reboot NVR.</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings!</source>
        <translation>No privilege to resume factory settings!</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>No query log privilege.</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normal Status</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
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
        <source>Please select one disk at least.</source>
        <translation>Please select one disk at least.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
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
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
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
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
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
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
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
        <source>Reset NVR</source>
        <translation>Reset NVR</translation>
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
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART State</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Save failed! Error item:</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Save failed! Reason:No privilege.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Save failed, Reason:User ID is error.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Search and view logs.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Search the record files of a device.</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signal Lost</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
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
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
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
        <source>The device name contains characters the device cannot store.</source>
        <translation>The device name contains characters the device cannot store.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>The groups containing this camera are:</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <source>User </source>
        <translation>User </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>User Parameters</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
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
        <source>View</source>
        <translation>View</translation>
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
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>including device type, channel number, etc.</translation>
    </message>
    <message>
        <source>network</source>
        <translation>network</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Add NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Are you sure you want to delete selected NVR?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR Parameters</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR number already achieved maximum.</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host IP address contain the following symbol (').</source>
        <translation>Alarm host IP address contain the following symbol (').</translation>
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
        <source>DDNS1 contain the following symbol (')!</source>
        <translation>DDNS1 contain the following symbol (')!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (')!</source>
        <translation>DDNS2 contain the following symbol (')!</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>DNS Server2 address is not correct.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS server1 address is not correct.</translation>
    </message>
</context>
<context>
    <name>COrbisComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Comeback</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Export File:</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Export completed.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Import File:</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Importing succeeded.</translation>
    </message>
    <message>
        <source>Modify the selected device</source>
        <translation>Modify the selected device</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operate failed!</translation>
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
        <source>Restore default password failed!</source>
        <translation>Restore default password failed!</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Restore default password succeed.</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
    <message>
        <source>The key file path is too long.</source>
        <translation>The key file path is too long.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>The password is reset.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>CPTZControl</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>controls PTZ failed.</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D Positioning</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Add Preset</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Add patrol point</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Add/Modify Preset</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Are you sure want to delete?</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Call Patrol</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Call Pattern</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Call Preset</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Delete preset failed: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Delete preset success.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Lens Initialization</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modify Preset</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modify patrol point</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>One-Touch Focus</source>
        <translation>One-Touch Focus</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Onekey focus failed.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Patrol speed ranges from 1 to 40.</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Patrol time ranges from 1 to 30.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Please stop recording pattern!</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remove Preset</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reset length failed.</translation>
    </message>
    <message>
        <source>Speed can't be empty.</source>
        <translation>Speed can't be empty.</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Start Recording Pattern</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Stop Patrol</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Stop Pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Stop Recording Pattern</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>The total patrol path number has already achieved maximum.</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>This preset name already exist.</translation>
    </message>
    <message>
        <source>Time can't be empty.</source>
        <translation>Time can't be empty.</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Wiper</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
</context>
<context>
    <name>CPasswordStrength</name>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
</context>
<context>
    <name>CPlayBackSearch</name>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Remote Stop Recording</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Area</source>
        <translation>All Area</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Card cannot be empty.</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Clear Area</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Close Analysis</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Do you want to stop playback?</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Draw Area</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Next Event</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Please select a camera to search.</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Previous Event</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Remote Recording Files Query</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Set Synchronizing playback failed!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Set volume failed!</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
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
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>CPlayWndFrame</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Download Completed.</source>
        <translation>Download Completed.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Download Exception.</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Duration 1 download failed, there is not videos to download.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Duration 2 download failed, there is not videos to download.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Duration 3 download failed, there is not videos to download.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Duration 4 download failed, there is not videos to download.</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flow control set failed.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flow control set successful.</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Flow control set when downloading.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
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
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>The segment</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>The time cross.</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>the start time should be earlier than end time.</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Are you sure you want to delete the tag?</translation>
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
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Please stop download tag first.</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Failed to find file camera(s) are:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Search for label files failed.</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Searching completed.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>no smart file.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add Custom Tag</source>
        <translation>Add Custom Tag</translation>
    </message>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Add tag failed, there is no video playback.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Draw the search area first.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye Expansion</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Network exception occurs during VOD, VOD is terminated.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>No remote record privilege.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>No remote snapshot privilege.</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Playback complete.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Please stop download first.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single Frame</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizing</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Tag Control</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Tag files edit</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>start recording failed.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>DownLoad Tag</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Open Voice</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Quick Add Tag</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Single Frame</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Preview failed!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source> No remote record privilege.</source>
        <translation> No remote record privilege.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Add Custom Tag</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Add tag failed!</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera Configure</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Close Voice</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Download Tag</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download complete!</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Files download</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye Expansion</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normal Play</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Open Voice</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Open sound failed.</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Play Single Frame</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Playback finished.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Please stop download first.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Quick Add Tag</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Synchronize time successful.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>The disk free space is not enough for recording.</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>This camera is recording, continue will stop recording first. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>start 3D position failed.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>start recording failed.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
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
    <name>CRecordFileTypeModel</name>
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
        <source>Approach Alarm</source>
        <translation>Approach Alarm</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>CashIn Alarm</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>CashOut Alarm</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Environment Alarm</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Intelligent Alarm</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Intelligent Record</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manual Record</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Vibration Alarm</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>The video file does not support voice.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flow Control(kbps):</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flow control set failed.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flow control set successful.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Please select download file.</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Start remote download failed!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tag Time</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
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
        <source>MAC address is not correct.</source>
        <translation>MAC address is not correct.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (').</source>
        <translation>Password cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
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
        <source>Remote Voice Talking</source>
        <translation>Remote Voice Talking</translation>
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
        <source>This user name already exist.</source>
        <translation>This user name already exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (').</source>
        <translation>User name cannot contain the following symbol (').</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Listen port cannot be same as private port.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Port No. ranges from 554 to 65535.</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>PortPool interval can not be less than 200.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Remote config failed!</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Save port pool parameters failed!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Stream Media Server Config</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Add Stream Media Server</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Are you sure you want to delete selected Stream Media Server?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Delete successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modify Stream Media Server</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Remove Stream Media Server</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Stream Media Servers number already achieved maximum.</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>There are some cameras at preview by Stream Media Server. Are you sure to delete?</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>There is some camera at preview by this stream media server.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>All Area</source>
        <translation>All Area</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Clear Area</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Draw Area</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Next Event</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Previous Event</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Start voice talking failed.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD Parameters</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Network anomalies, %1 fails to obtain capability set. Error code: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Network anomalies, %1 fails to obtain capability values.</translation>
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
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Stream Media Server Management</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Get stream failed, begin reconnect.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnect successful.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate(Kbps)</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camera State</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Connect Number</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Connected IP Camera</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardware Status</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>No Record</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Record Status</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Signal Status</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>%1 Days</source>
        <translation>%1 Days</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(Log expired time, image quality, etc.).</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(display scale, play performance, etc.).</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>A Month</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>A Week</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (').</source>
        <translation>Address cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audio Files</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configure Email sending/receiving parameters.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Configure alarm sound for motion detection, video abnormal,</translation>
    </message>
    <message>
        <source>Configure general settings of </source>
        <translation>Configure general settings of </translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Configure image settings</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Configure the saving path for record files, captured images,</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Do you still want to save the path(s)?</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Do you want to save the modified system settings?</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Email Test</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Email test send successful.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>File does not exist.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Hafe A Month</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (').</source>
        <translation>Name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Open Audio File</translation>
    </message>
    <message>
        <source>Password contain the following symbol (').</source>
        <translation>Password contain the following symbol (').</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Picture files directory space is not enough.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (').</source>
        <translation>SMTP cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Saved, but the SMTP password was not stored: it serves until the program ends. Make the key file of the stored passwords usable, restart the program, then enter the password again.</source>
        <translation>Saved, but the SMTP password was not stored: it serves until the program ends. Make the key file of the stored passwords usable, restart the program, then enter the password again.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>System Option</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>System configuration restore the default configuration.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>The CPU performance modified, please replay the videos.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>The network performance modified, please re-preview.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>The video file path modified, please reboot the client.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Video files directory space is not enough.</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarm input and device abnormal.</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>remote configuration files, etc.</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Add Customized Tag</source>
        <translation>Add Customized Tag</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Add Default Tag</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Tag Control</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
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
    <name>CTimeSliderFilterPopup</name>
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
    <name>CTitleBar</name>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Shrink</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Modify user level failed!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Modify user name failed!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Modify user password failed!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Register failed!</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Save succeed!</translation>
    </message>
    <message>
        <source>Save user permission failed!</source>
        <translation>Save user permission failed!</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>The length of password cannot be less than 6.</translation>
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
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Failed to register the super user.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Password is incorrect.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Password you typed do not match.</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Please register super user.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register Administrator</source>
        <translation>Register Administrator</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>The length of password cannot be less than 6.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>There is some camera at preview or playback, do you want to stop it.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>User Lock</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>User Logout</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>User Switch</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>User Unlock</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>User does not exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Are you sure you want to delete selected user?</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Input cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Being Exported Database</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Being Imported Into The Database</translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Being imported into the database.</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Camera Config</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera Import</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Cannot find the user manual.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR Management</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Database Files</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Device Setalarm</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Emap View</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Event Search</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export Client Config File</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Export Database File</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Export databases successful.</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Filed to Import the database, not allowed to import this file. </translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import Client Config File</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Import databases successful. Please restart the software.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Main View</translation>
    </message>
    <message>
        <source>Maximum Screen</source>
        <translation>Maximum Screen</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>No Export Configuration File privilege.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>No import Configuration File privilege.</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Open Guide</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Open Log File</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Open Snapshot File</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Open Video File</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Please Select A Database File</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Some device is proceeding voice talk broadcast or voice talk, please stop first.</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Stream Media Server</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Switch User</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>System Option</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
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
    <name>CutModeWidget</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>..TABLE_R_7Q.</source>
        <translation>..TABLE_R_7Q.</translation>
    </message>
    <message>
        <source>1 Fisheye + 3 PTZ</source>
        <translation>1 Fisheye + 3 PTZ</translation>
    </message>
    <message>
        <source>1 Fisheye + 8 PTZ</source>
        <translation>1 Fisheye + 8 PTZ</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>180Panorama</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>360Panorama</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>360Panorama + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>360Panorama + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>360Panorama + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>360Panorama + 8 PTZ</translation>
    </message>
    <message>
        <source>4 PTZ</source>
        <translation>4 PTZ</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Add Presets</translation>
    </message>
    <message>
        <source>CELL</source>
        <translation>CELL</translation>
    </message>
    <message>
        <source>CELL_C</source>
        <translation>CELL_C</translation>
    </message>
    <message>
        <source>CELL_C_2F</source>
        <translation>CELL_C_2F</translation>
    </message>
    <message>
        <source>CELL_C_4F</source>
        <translation>CELL_C_4F</translation>
    </message>
    <message>
        <source>CELL_C_9Q</source>
        <translation>CELL_C_9Q</translation>
    </message>
    <message>
        <source>CELL_L_A_4Q</source>
        <translation>CELL_L_A_4Q</translation>
    </message>
    <message>
        <source>CELL_R_2Q</source>
        <translation>CELL_R_2Q</translation>
    </message>
    <message>
        <source>CELL_R_4Q</source>
        <translation>CELL_R_4Q</translation>
    </message>
    <message>
        <source>CELL_R_7Q</source>
        <translation>CELL_R_7Q</translation>
    </message>
    <message>
        <source>CELL_R_9Q</source>
        <translation>CELL_R_9Q</translation>
    </message>
    <message>
        <source>CELL_R_C</source>
        <translation>CELL_R_C</translation>
    </message>
    <message>
        <source>CELL_V_C</source>
        <translation>CELL_V_C</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Call Presets</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Call/Stop Patrol</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>EXPAND</source>
        <translation>EXPAND</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Edit Patrol</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Expand Mode</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>FishEye</translation>
    </message>
    <message>
        <source>FishEye + 3 PTZ</source>
        <translation>FishEye + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>FishEye + 8 PTZ</translation>
    </message>
    <message>
        <source>Mounting Type</source>
        <translation>Mounting Type</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>Panorama + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>Panorama + 8 PTZ</translation>
    </message>
    <message>
        <source>Partol </source>
        <translation>Partol </translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Preset %1 : %2s</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Set Preset Position</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>TABLE_C</source>
        <translation>TABLE_C</translation>
    </message>
    <message>
        <source>TABLE_C_4F</source>
        <translation>TABLE_C_4F</translation>
    </message>
    <message>
        <source>TABLE_R_2Q</source>
        <translation>TABLE_R_2Q</translation>
    </message>
    <message>
        <source>TABLE_R_4Q</source>
        <translation>TABLE_R_4Q</translation>
    </message>
    <message>
        <source>TABLE_R_9Q</source>
        <translation>TABLE_R_9Q</translation>
    </message>
    <message>
        <source>TABLE_R_C</source>
        <translation>TABLE_R_C</translation>
    </message>
    <message>
        <source>TABLE_V_C</source>
        <translation>TABLE_V_C</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>WALL</translation>
    </message>
    <message>
        <source>WALL_C</source>
        <translation>WALL_C</translation>
    </message>
    <message>
        <source>WALL_C_4F</source>
        <translation>WALL_C_4F</translation>
    </message>
    <message>
        <source>WALL_L_A_4Q</source>
        <translation>WALL_L_A_4Q</translation>
    </message>
    <message>
        <source>WALL_L_R_1Q</source>
        <translation>WALL_L_R_1Q</translation>
    </message>
    <message>
        <source>WALL_L_R_4Q</source>
        <translation>WALL_L_R_4Q</translation>
    </message>
    <message>
        <source>WALL_L_R_9Q</source>
        <translation>WALL_L_R_9Q</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Zoom In (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Zoom Out (-)</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>could not read the fisheye mounting type; the camera keeps its own.</source>
        <translation>could not read the fisheye mounting type; the camera keeps its own.</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>refused a change of the patrol path; the paths are read again.</source>
        <translation>refused a change of the patrol path; the paths are read again.</translation>
    </message>
    <message>
        <source>refused the new fisheye mounting type; the camera keeps its own.</source>
        <translation>refused the new fisheye mounting type; the camera keeps its own.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Device Serial</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Password needed</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Safe Status</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>The password entered could not be stored while the key file of the stored passwords cannot be used: it serves until the program ends. Make the key file usable, restart the program, then enter the password again.</source>
        <translation>The password entered could not be stored while the key file of the stored passwords cannot be used: it serves until the program ends. Make the key file usable, restart the program, then enter the password again.</translation>
    </message>
    <message>
        <source>The stored password cannot be revealed on this computer, and no password can be stored while the key file of the stored passwords cannot be used. Make the key file usable, restart the program, then enter the password again.</source>
        <translation>The stored password cannot be revealed on this computer, and no password can be stored while the key file of the stored passwords cannot be used. Make the key file usable, restart the program, then enter the password again.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
</context>
<context>
    <name>EMapPalette</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Dwell Time(s):</translation>
    </message>
    <message>
        <source>Edit Patrol No</source>
        <translation>Edit Patrol No</translation>
    </message>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>0000-00-00 00-00-00</source>
        <translation>0000-00-00 00-00-00</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye Expansion</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>All Group</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>8000</source>
        <translation>8000</translation>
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
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Domain Name:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Import to Group</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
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
        <source>Private Domain</source>
        <translation>Private Domain</translation>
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
        <source>tkDDNS</source>
        <translation>tkDDNS</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::AddSMSDlgUi</name>
    <message>
        <source>554</source>
        <translation>554</translation>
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
        <source>Nick Name:</source>
        <translation>Nick Name:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>AdvancedResolutionCfg</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitrate Type:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Enable Drawn Frame</translation>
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
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Video Encode Complexity:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Video Encode Type:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Device Abnormal</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Video Abnormal</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Alarm Address:</source>
        <translation>Alarm Address:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>previous</source>
        <translation>previous</translation>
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
    <name>KeloUiForMac::CCDParamClass</name>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Auto Aperture Level:</translation>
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
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>CCDParam</source>
        <translation>CCDParam</translation>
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
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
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
        <source>Hue:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Iris Mode:</translation>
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
        <source>Mirror:</source>
        <translation>Mirror:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Mode Trans:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Night -&gt; Day:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Power Line Frequency:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Scene Mode:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Sharpness:</translation>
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
        <source>us</source>
        <translation>us</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CDeviceManageClass</name>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>CDeviceManage</source>
        <translation>CDeviceManage</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Show online devices</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Associated Camera:</source>
        <translation>Associated Camera:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Hotspot Color:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Hotspot Icon:</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Hotspot Name:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Associated Map:</source>
        <translation>Associated Map:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>HotRegion Color:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>HotRegion Icon:</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>HotRegion Name:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Map Name:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Map Path:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CElectronicMapClass</name>
    <message>
        <source>Add Camera</source>
        <translation>Add Camera</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Add HotRegion</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Add a map</translation>
    </message>
    <message>
        <source>CElectronicMap</source>
        <translation>CElectronicMap</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Edit Map</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Map View</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modify Camera</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modify Emap</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modify HotRegion</translation>
    </message>
    <message>
        <source>QFrame#m_pFrameOperate{background-color: rgb(60, 60, 60); border: 1px solid rgb(120, 120, 120);}</source>
        <translation>QFrame#m_pFrameOperate{background-color: rgb(60, 60, 60); border: 1px solid rgb(120, 120, 120);}</translation>
    </message>
    <message>
        <source>QFrame{border:none;}</source>
        <translation>QFrame{border:none;}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/decrease.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/decrease.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/down.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/down.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/enlarge.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/enlarge.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/left.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/left.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/middle.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/middle.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/right.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/right.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/eMap/OperateButton/up.png);}</source>
        <translation>QPushButton{border-image: url(:/images/eMap/OperateButton/up.png);}</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/public/separate/SepHide.png);}</source>
        <translation>QPushButton{border-image: url(:/images/public/separate/SepHide.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:Emap/images/eMap/HideNavigation.png);}</source>
        <translation>QToolButton{border-image: url(:Emap/images/eMap/HideNavigation.png);}</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Remove Camera</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Remove Emap</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Remove HotRegion</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Return to Parent Map</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>There is not the map file.</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CEventSearchClass</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>CEventSearch</source>
        <translation>CEventSearch</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Sigle Frame Forword</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CGuideDialogClass</name>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Add Success</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Add camera success!</translation>
    </message>
    <message>
        <source>CGuideDialog</source>
        <translation>CGuideDialog</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Device management or import camera all can add device</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Please choose to import into group of monitoring camera are introduced</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>This software is a packet based on control camera management</translation>
    </message>
    <message>
        <source>This wizard helps you configure Kelo7310 needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>This wizard helps you configure Kelo7310 needed to run the monitoring camera are added,to ensure the normal operation of.</translation>
    </message>
    <message>
        <source>Welcome to the Kelo7310 monitoring camera add Wizard</source>
        <translation>Welcome to the Kelo7310 monitoring camera add Wizard</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CImportStreamClass</name>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>CImportStream</source>
        <translation>CImportStream</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Import All</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Import Select</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select Device</translation>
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
    <name>KeloUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Log Type:</source>
        <translation>Log Type:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CLocalLogWidgetClass</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>CLocalLogWidget</source>
        <translation>CLocalLogWidget</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Log Type:</translation>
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
        <source>Sub Type:</source>
        <translation>Sub Type:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Email(less 5M)</source>
        <translation>Email(less 5M)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>QFrame#m_pFrameBottom{background-image: url(:/images/MainView/MainView_Bottom_Background.png);}</source>
        <translation>QFrame#m_pFrameBottom{background-image: url(:/images/MainView/MainView_Bottom_Background.png);}</translation>
    </message>
    <message>
        <source>QFrame#m_pFramePlayArea{border-image: url(:/images/MainView/PlayArea_Background.png);
}</source>
        <translation>QFrame#m_pFramePlayArea{border-image: url(:/images/MainView/PlayArea_Background.png);
}</translation>
    </message>
    <message>
        <source>QFrame#m_pFramePlayState{background-image: url(:/images/MainView/MainView_State_Background.png);}</source>
        <translation>QFrame#m_pFramePlayState{background-image: url(:/images/MainView/MainView_State_Background.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/MainView/ButtonIcon/cycle_ctrl.png);}</source>
        <translation>QToolButton{border-image: url(:/images/MainView/ButtonIcon/cycle_ctrl.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border: none; color: rgb(255, 255, 255);}
QToolButton:disabled{color: rgb(128, 128, 128);}</source>
        <translation>QToolButton{border: none; color: rgb(255, 255, 255);}
QToolButton:disabled{color: rgb(128, 128, 128);}</translation>
    </message>
    <message>
        <source>QWidget#KeloUiForMac__CMainViewMulitWndClass{background-color: rgb(204, 204, 204);}</source>
        <translation>QWidget#KeloUiForMac__CMainViewMulitWndClass{background-color: rgb(204, 204, 204);}</translation>
    </message>
    <message>
        <source>QWidget#widgetGap{background-image: url(:/images/MainView/frame_gap.png);}</source>
        <translation>QWidget#widgetGap{background-image: url(:/images/MainView/frame_gap.png);}</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Start Cycling</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Start Viewing</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>background-color: rgb(180, 180, 180);</source>
        <translation>background-color: rgb(180, 180, 180);</translation>
    </message>
    <message>
        <source>border-image: url(:/images/MainView/MainView_gap.png);</source>
        <translation>border-image: url(:/images/MainView/MainView_gap.png);</translation>
    </message>
    <message>
        <source>border-image: url(:/images/public/separate/SepHide.png);
border:none;</source>
        <translation>border-image: url(:/images/public/separate/SepHide.png);
border:none;</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrol Speed:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Patrol Time:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CPTZControlClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
    <name>KeloUiForMac::CPictureFilterBar</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
    <name>KeloUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>All selected files size:</source>
        <translation>All selected files size:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Download By File</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Download By Time</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Download Tags</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flow Control(kbps):</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>The remaining disk space size:</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Time Period 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Time Period 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Time Period 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Time Period 4</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>ranges from 0 to 32768</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Close Tag</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Custom Add Tag</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Quick Add Tag</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CPlaybackWidgetClass</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>CPlayBackWidget</source>
        <translation>CPlayBackWidget</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Query By Card No.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>StopAll</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronous</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchronous Playback</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CQuitClass</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>CQuit</source>
        <translation>CQuit</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSMSManageClass</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>CSMSManage</source>
        <translation>CSMSManage</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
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
    <name>KeloUiForMac::CStreamConfigClass</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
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
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio elements:</translation>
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
        <source>CStreamConfig</source>
        <translation>CStreamConfig</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Camera Information:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Camera Name:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Camera Type:</translation>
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
        <source>Date Format:</source>
        <translation>Date Format:</translation>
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
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Enable Motion Detection</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Enable Privacy Zones</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Enable Tampering Detection</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Enable Video Loss Detection</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Enable event param</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Event Image Quality:</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>File Size Per Day:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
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
        <source>Interface Type:</source>
        <translation>Interface Type:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Main Image Quality:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Main Stream(Event):</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Main Stream(Normal):</translation>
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
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Noise Reduction:</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD Attribute</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD Font Size:</translation>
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
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Record schedule:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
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
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Snapshot schedule:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Stream Media Server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Stream Media Servers</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Sub Image Quality:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Sub Stream:</translation>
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
        <source>Text display:</source>
        <translation>Text display:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Time Format:</translation>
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
        <source>Use DVR</source>
        <translation>Use DVR</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Use NVR</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Use Stream Media Server</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video elements:</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Whole Area</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CStreamStateClass</name>
    <message>
        <source>Camera Name:</source>
        <translation>Camera Name:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Group Name:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CSystemOptionWidget</name>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarm Sound</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatic Login</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Automatic Synchronize Time:</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM Joystick:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU Performance:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Device Abnormal:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Display Scale:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Email From:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Email To:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Enable Highlight</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Enable SSL</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Enable ToolBar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Image Quality:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Images Saved to:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Instant Playback Time:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Log Expire After:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Motion:</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR Playback Priority</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Network Performance:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Remote Configuration File Saved to:</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Resume Preview</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP Port:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP Server:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>TV Wall Dwell Time:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test Email</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>VCA Rule</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Video Abnormal:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Video Files Saved to:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::CUiPlayerWndBottom</name>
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
    <name>KeloUiForMac::CUserConfigWidget</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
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
        <source>Save</source>
        <translation>Save</translation>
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
    <name>KeloUiForMac::CUserManagementClass</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>CUserManagement</source>
        <translation>CUserManagement</translation>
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
    <name>KeloUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3m</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40s</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Cannot config when previewing.</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Dwell Time</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>More Windows Cycle</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Single Window Cycle</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::DlgAdvanceSettings</name>
    <message>
        <source>Alarm Host IP:</source>
        <translation>Alarm Host IP:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Alarm Host Port:</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS Server Address1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS Server Address2:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>QLineEdit,QComboBox{height: 24px;}</source>
        <translation>QLineEdit,QComboBox{height: 24px;}</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::DlgDDNSSettings</name>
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
        <source>QLineEdit,QComboBox{height: 24px;}</source>
        <translation>QLineEdit,QComboBox{height: 24px;}</translation>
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
    <name>KeloUiForMac::DlgNTPSettings</name>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Enable NTP</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP Port:</translation>
    </message>
    <message>
        <source>QLineEdit,QComboBox,QCheckBox,QLabel{height:24px;}</source>
        <translation>QLineEdit,QComboBox,QCheckBox,QLabel{height:24px;}</translation>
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
        <source>Synchronize Every:</source>
        <translation>Synchronize Every:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Add Channels</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::NVRScheCopy</name>
    <message>
        <source>Copy to:</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>NVRScheCopy</source>
        <translation>NVRScheCopy</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::NVRWndConfig</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Advanced:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Device IP Address:</translation>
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
        <source>Device No.</source>
        <translation>Device No.</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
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
        <source>Digital Channels:  </source>
        <translation>Digital Channels:  </translation>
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
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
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
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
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
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>NVRConfig</source>
        <translation>NVRConfig</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Record Replace:</translation>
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
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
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
</context>
<context>
    <name>KeloUiForMac::OrbisClassUi</name>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basic Info</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Comeback</translation>
    </message>
    <message>
        <source>Comeback Default Password:</source>
        <translation>Comeback Default Password:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
        <source>Input Password to Modify Network Info:</source>
        <translation>Input Password to Modify Network Info:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Mac Address:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Network Info</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Refresh(Orbis updates every 15 seconds)</source>
        <translation>Refresh(Orbis updates every 15 seconds)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>color: rgb(88, 166, 220);</source>
        <translation>color: rgb(88, 166, 220);</translation>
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
    <name>KeloUiForMac::RemoteUser</name>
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
    <message>
        <source>color: rgb(88, 166, 220);</source>
        <translation>color: rgb(88, 166, 220);</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::SMSConfigUi</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Channel Config</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Port Config</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Port pool lower limit:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Port pool upper limit:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Private Port:</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP listen Port:</translation>
    </message>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Stream Media Server Config</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::StreamCfgCopyDlg</name>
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
    <name>KeloUiForMac::UserLoginWidget</name>
    <message>
        <source>Automatic Login</source>
        <translation>Automatic Login</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Please create a super user for login.</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super User:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verification:</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::pAboutWnd</name>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>All rights to this software are reserved by its maker.</source>
        <translation>All rights to this software are reserved by its maker.</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Camera number for management:</translation>
    </message>
    <message>
        <source>Kelo-7310</source>
        <translation>Kelo-7310</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>v1.01.00.07</source>
        <translation>v1.01.00.07</translation>
    </message>
</context>
<context>
    <name>KeloUiForMac::pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>ControlPanelFrame</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarm Detail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarm Notation</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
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
        <source>Local Log</source>
        <translation>Local Log</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Log File is not match!</translation>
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
        <source>Open Log File</source>
        <translation>Open Log File</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Operation Time</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Remote Log</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR Serial</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <source> is not exist.</source>
        <translation> is not exist.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Add HotZone</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Add Map</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Add NVR</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Add accessories failed.</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Add hotspot</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarm Input dose not existed.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Alarm port number error.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Allocate memory failed.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Analyze data no resource.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA is running.</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Backup Local Record File</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Backup Local Snapshot File</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer is not enough.</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Camera Configuration</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Camera disable or not exists.</translation>
    </message>
    <message>
        <source>Camera don't have preview privilege.</source>
        <translation>Camera don't have preview privilege.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Camera exist.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Camera index out of range.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Camera not available.</translation>
    </message>
    <message>
        <source>Camera01</source>
        <translation>Camera01</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Can not create virtual disk with ATAPI drive.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Can not get enable decode channel!</translation>
    </message>
    <message>
        <source>Can't move to the specified position.</source>
        <translation>Can't move to the specified position.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Cannot find the file at this time.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Channel does not exist.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Channel index out of range.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Channel is empty.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Channel is in error status.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn't have corresponded channel, or this channel has been disabled.</source>
        <translation>Channel number error. The device doesn't have corresponded channel, or this channel has been disabled.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Channel or device is not exist.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Clear Alarm</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Client is already running.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip failure.</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Close Software</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Compare databses field!</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Connect the Media failed.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Construct mail failed.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Create an index management object error.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Create thread or event failed.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS of Decoder failure.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS of Device failure.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS of NVR failure.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR device is offline.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR files lookup failure.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Database disk image is malformed, try to repair.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Database logic exceptions!</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Decoder channel index out of range.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Decoder index out of range.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Decoder name can not be repeated, or Decoder identifier can not be repeated.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder not logged in.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Decoder output index out of range.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Delete the download/clip file failed!</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Delete the snapshot file failed!</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Device HDD error.</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Device Management</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Device Parameter Configuration</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Device command time out.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Device does not have picture capability set.</translation>
    </message>
    <message>
        <source>Device doesn't support this function.</source>
        <translation>Device doesn't support this function.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Device hark disk is full.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Device index out of range.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Device is busy. Multi-decoder-dedicated.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Device is doing voice talk  with other client software.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Device is not login or the logining operation is failed.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Device model does not match when importing parameters.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Device name can not be repeated, or Device address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Device name can not be repeated, or Device identifier can not be repeated.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Device not logged in.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Device operation failed.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Devices number already achieved maximum.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Did not start playing.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Disk detection of thread creation error.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk is already assigned as a spare drive for an array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk is missing from an array.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk space is too small to be assigned as spare drive.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Display resolution less than 1024*768,are you sure to start the program?</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Do not find the record label.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Do not get to the stream.</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Download Remote File</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Download failure.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Due to a busy device or network, response to the request timeout.</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Email send failed</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Email send success</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Email send successful.</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Emap Parameter Configuration</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Error code is %1.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Exception occurs while camera %1 download, stop download!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Exception occurs while camera %1 playback, stop playback!</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Existing name.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Failed to bind socket.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Failed to copy benchmark database, benchmark database is not existed.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Failed to copy benchmark database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to move the unreadable database aside.</source>
        <translation>Failed to copy benchmark database, unable to move the unreadable database aside.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Failed to create a file.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Failed to create log file.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Failed to establish socket.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Failed to get the current play time.</translation>
    </message>
    <message>
        <source>Failed to get the local PC's IP or MAC.</source>
        <translation>Failed to get the local PC's IP or MAC.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Failed to import database, error code:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Failed to import database, the database version is NOT valid. The database pathe: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Failed to import database, the database version is higher than the benchmark database.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Failed to import database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Failed to join the multicast group.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Failed to listen.</translation>
    </message>
    <message>
        <source>Failed to load Pravik.</source>
        <translation>Failed to load Pravik.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Failed to load to the current directory Player SDK.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Failed to modify in the device.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Failed to open a file.</translation>
    </message>
    <message>
        <source>Failed to open database, database in use by another program: </source>
        <translation>Failed to open database, database in use by another program: </translation>
    </message>
    <message>
        <source>Failed to open database, database unreadable: </source>
        <translation>Failed to open database, database unreadable: </translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Failed to play.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Failed to receive the data from the device.</translation>
    </message>
    <message>
        <source>Failed to repair database, error code:</source>
        <translation>Failed to repair database, error code:</translation>
    </message>
    <message>
        <source>Failed to repair database, the repaired database is NOT valid.</source>
        <translation>Failed to repair database, the repaired database is NOT valid.</translation>
    </message>
    <message>
        <source>Failed to repair database, unable to copy database.</source>
        <translation>Failed to repair database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Failed to replace database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Failed to send data to the device.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Failed to set socket.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Failed to upgrade database, error code:</translation>
    </message>
    <message>
        <source>Failed to upgrade database, the database version is NOT valid.</source>
        <translation>Failed to upgrade database, the database version is NOT valid.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Failed to upgrade database, unable to copy database.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Failed to upgrade device.</translation>
    </message>
    <message>
        <source>Failed to write on the device's flash during upgrade.</source>
        <translation>Failed to write on the device's flash during upgrade.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>File dir error.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Finding the parameterof stream media is failed.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formating read-only HDD is forbidden.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Frame analysis library error.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Get file information failed.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Get hard device information failed.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Get play ctrl resource failed.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Get steam media server status failed.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Get stream failure.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Get stream header failed.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Get stream size failed.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Getting data from media device is failed.</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Group Management</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Group index can not same.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>HDD number error. The HDD number does not exist when format the HDD.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Hard disk is formatting, operation cannot be done.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP address does not match.</translation>
    </message>
    <message>
        <source>IP channel isn't online when previewing.</source>
        <translation>IP channel isn't online when previewing.</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Import the databse field!</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | Export Configuration File</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Init player failure.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Input parameter is invalid.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Input user-level error.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Insert the record label failed.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Invalid PTZ Speed.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Invalid SMTP server login user name.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Invalid SMTP server password.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Invalid alarm input alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Invalid device abnormal alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Invalid email from address.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Invalid email to address.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Invalid input name of Channel.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Invalid input parameters of Decoder.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Invalid input parameters of Device.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Invalid input parameters of Group.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Invalid input parameters of NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Invalid input parameters of camera.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Invalid input parameters of decoder output.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Invalid input parameters of emap.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Invalid input parameters of hot spot.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Invalid input parameters of play.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Invalid input parameters of stream media server.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Invalid input user permission.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Invalid motion detection sound file path.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Invalid password.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Invalid remote configuration file path.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Invalid setting in the SMTP server address.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Invalid snapshot file path.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Invalid user name.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Invalid video abnormal alarm sound file path.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Invalid video file path.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Language mismatch. Language of the firmware does not match the language of the device.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Local Parameters Settings</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Login the Decoder failed.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Login the Device failed.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Login the NVR failed.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC address does not match.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migration is not necessary.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modify Device</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modify HotZone</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modify Map</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modify hotspot</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS files lookup failure.</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR Management</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR device is offline.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR files lookup failure.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR index out of range.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR name can not be repeated, or NVR address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR name can not be repeated, or NVR identifier can not be repeated.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR not logged in.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Need to repair the index.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Need to stop playing.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Network error.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>No Emap config privilege.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>No PTZ control privilege.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>No add group privilege.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>No audio broadcast privilege.</translation>
    </message>
    <message>
        <source>No benchmark database was found at: </source>
        <translation>No benchmark database was found at: </translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>No broadcast privilege.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>No camera configure privilege.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>No email privilege.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>No local record file backup privilege.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>No local snapshot file backup privilege.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>No matching file found.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>No modify device privilege.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>No play files.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>No playback video file privilege.</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>No privilege. The registered user has no permission to perform the current operation of the device.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>No record privilege.</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>No remote config privilege.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>No remote download privilege.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>No remote playback privilege.</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>No remove device privilege.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>No snapshot privilege.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>No support version.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>No synchronize time privilege.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>No virtual disk exist on the specified array.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>No voice talk privilege.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Not enough permissions.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Not initialized.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Number of arrays has reached its limit.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn't fit the specified RAID level.</source>
        <translation>Number of physical disks doesn't fit the specified RAID level.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Number of virtual disks has reached its limit.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Obtain resolution failure.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Only support the Remote Recording Files query within one day period.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Only support the log query within one month period.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Open the file failed.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operation failed! Please delete the virtual disk existed in the array first.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Operator All Logs</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Operator All Users</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ Cruise Operation</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ Preset Operation</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ Track Operation</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameter error.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parameters are incorrect.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Physical disk for rebuilding array is not idle.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Physical disk for rebuilding array is specified as spare drive.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Physical disk for rebuilding array is with error status.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Physical disks are not of the same type.</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Playback Remote File</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Playback Snapshot</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Please select a group.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Please select a single group.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Please select camera.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Preset index out of range.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Preview Snapshot</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Preview is started by channel mode.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Preview is started by stream mode.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Preview module is not inited.</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Query the database field!</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Read file failed.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Reboot stream media server failed.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Record has been started.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Record has not been started.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Remote Capture</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Remote Playback Snapshot</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Remote Record</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Remote setting</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Remove Device</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Remove HotZone</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Remove Map</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Remove hotspot</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Requires the application to repair a database.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device's memory may be not enough.</source>
        <translation>Resources allocation error. Device's memory may be not enough.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC's memory may be not enough.</source>
        <translation>Resources allocation error. PC's memory may be not enough.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the ROV_OVO_Dazo() interface before calling other interfaces.</source>
        <translation>SDK is uninitialized. Please call the ROV_OVO_Dazo() interface before calling other interfaces.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK program exception.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Send email failed.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Serial port number error. When send data to the serial port, the specified serial port does not exist.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Set Armed</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Set Record Schedule</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Set Unarmed</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Show Alarm History</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Smart files lookup failed.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snapshot failed.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Snapshot failure.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Socket is closed.</translation>
    </message>
    <message>
        <source>Some camera don't have preview privilege.</source>
        <translation>Some camera don't have preview privilege.</translation>
    </message>
    <message>
        <source>Some stored passwords cannot be used:</source>
        <translation>Some stored passwords cannot be used:</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Sound card is used exclusively by other application.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Sound card mode error. The audio play mode in use does not match the one in configuration.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Specified physical disk is assigned to a virtual disk.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Specified virtual disk is functional.</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Start Broadcast</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Start Playback</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Start Playback Download</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Start Preview</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Start Preview Record</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Start Remote Playback</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Start Voice Talk</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Start auto turn</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Start broadcast failed!</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Start remote playback failed!</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Starting play sound is failed.</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Stop Broadcast</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Stop Playback</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Stop Playback Download</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Stop Preview Record</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Stop Remote Playback</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Stop Voice Talk</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Stop auto turn</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Stopping playing sound failed.</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Stream Media Server Management</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream has not been setted to preview module.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Stream media server address and port number can not be repeated.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Stream media server error.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Stream media server init loading error.</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronize Time</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronize time failed.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Take effect after reboot.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Target physical disk is part of the virtual disk and is functional.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>The NVR already exists.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>The address of device is error.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>The bits of picture does not match.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>The called order error.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>The camera does not exist.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>The channel is unavailable.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>The channel of the device did not start coding.</translation>
    </message>
    <message>
        <source>The client database could not be loaded. The first level error code: %1. The second level error code: %2.</source>
        <translation>The client database could not be loaded. The first level error code: %1. The second level error code: %2.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>The data transmitted is incorrect. The data send to equipment or received from the device error.</translation>
    </message>
    <message>
        <source>The database could not be read and has been replaced. The unreadable file is kept as: </source>
        <translation>The database could not be read and has been replaced. The unreadable file is kept as: </translation>
    </message>
    <message>
        <source>The database could not be read and has been set aside. The unreadable file is kept as: </source>
        <translation>The database could not be read and has been set aside. The unreadable file is kept as: </translation>
    </message>
    <message>
        <source>The database file does not exist or is read-only: </source>
        <translation>The database file does not exist or is read-only: </translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>The database is locked.</translation>
    </message>
    <message>
        <source>The database was damaged and has been repaired. The damaged file is kept as: </source>
        <translation>The database was damaged and has been repaired. The damaged file is kept as: </translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>The decode card is initialed.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>The decoder already exists.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>The device already exists.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>The device does not exist.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>The device is not NVR.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>The device is not decoder.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>The device is not encoding equipment.</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>The device is proceeding voice talk broadcast, please stop first.</translation>
    </message>
    <message>
        <source>The device was not added: its password could not be stored.</source>
        <translation>The device was not added: its password could not be stored.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>The dimension is over 128*256.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>The file data is unknown.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>The file input format is not correct.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>The handle is error.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>The handle of the window is null.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>The head of stream data is error.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>The index management object initialization error.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>The language does not match when importing parameters.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>The last operation is not finished.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>The migration operation has been canceled.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>The migration operation has been paused.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>The number of clients connected to the device exceeds the maximum.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>The number of login users has reached the maximum number.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>The number of play channel has reached the maximum number.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>The password inputting format is not correct.</translation>
    </message>
    <message>
        <source>The password stored for this NVR cannot be replaced while the key file of the stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, restart the program, then enter the new password again.</source>
        <translation>The password stored for this NVR cannot be replaced while the key file of the stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, restart the program, then enter the new password again.</translation>
    </message>
    <message>
        <source>The password stored for this device cannot be replaced while the key file of the stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, restart the program, then enter the new password again.</source>
        <translation>The password stored for this device cannot be replaced while the key file of the stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, restart the program, then enter the new password again.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>The path is error.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>The player is not initialized.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>The preview has not been started.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>The query sql is error.</translation>
    </message>
    <message>
        <source>The report could not be written to: %1</source>
        <translation>The report could not be written to: %1</translation>
    </message>
    <message>
        <source>The report is written to: %1</source>
        <translation>The report is written to: %1</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>The session is ended.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>The size of picture is over 100K.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>The software version does not match when importing parameter.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>The sound is playing.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>The space of hard drive is not enough.</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>The start time should be earlier than  end time.</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>The stored password cannot be revealed on this computer; enter the password again.</source>
        <translation>The stored password cannot be revealed on this computer; enter the password again.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>The user ID is operating.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>The user does not exist. Registered User ID has written off or not available.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>The user to cancel the operation.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>There exist a user with the same name as in the remote user configuration structures.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>There is no appointed file when playback.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>There is no backup device.</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>There is no camera, or all cameras connected with the hotspots.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>There is no camera.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>There is no enough space to backup file.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>There is no hard disk.</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>There is no map, or all maps connected with the hotregions.</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>There is no map.</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>There is some channel at preview or recording in this device, please stop it before proceeding!</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>This Group is cycle previewing. Are you sure to stop?</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>This name already exist.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>This operation is not supported by stream media.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>This record file insert the record label to limit.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>This stream has not been playing sound.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>This window has been previewing.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Time input is not correct.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Unable to migrate from the current array type to the new array type.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Username and password error. Please check the username or password.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Version not match between SDK and device.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Video channel in the video.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Video file operation error.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Virtual disk slot is full.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Without the permission of the user-level.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Write file failed.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>logins failed.</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>starts preview failed.</translation>
    </message>
</context>
<context>
    <name>QtOrbis</name>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activating...</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Are you sure you want to add these devices?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Are you sure you want to add this device?</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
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
        <source>Modify network parameter failed!</source>
        <translation>Modify network parameter failed!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Modify network parameter succeed.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operate failed!</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Subnet mask cannot be empty.</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>The device is activated.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>These devices already exist.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>This device already exist.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
</context>
<context>
    <name>QtOrbisItemModel</name>
    <message>
        <source>Be Added</source>
        <translation>Be Added</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Safe Status</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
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
    <name>SnapShotDialog</name>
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
    <name>StatusMoreWidget</name>
    <message>
        <source>Login Time:</source>
        <translation>Login Time:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>System resource not enough, all preview will stopped.</translation>
    </message>
</context>
<context>
    <name>StreamAlarmPage</name>
    <message>
        <source>Holiday arming schedule</source>
        <translation>Holiday arming schedule</translation>
    </message>
</context>
<context>
    <name>StreamAlarmPageRules</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP Camera</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Motion Detection configuration</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensitivity(%1) </translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Tampering Detection configuration</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Video Loss Detection configuration</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>All Camera</translation>
    </message>
</context>
<context>
    <name>StreamConfigFrameRules</name>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(e.g., arming time, alarm triggered actions, etc.).</translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(e.g., brightness, hue, contrast, saturation, etc.).</translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(e.g., protocol, stream type, enable/disable stream media server, etc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configure connection parameters </translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configure display parameters, including OSD, privacy mask, etc.</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configure image quality, resolution and other parameters for the video.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configure motion detection parameters </translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configure record schedule.</translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configure video loss detection parameters </translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configure video parameters </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configure video tampering parameters </translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Connection settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Display settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Motion settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Quality settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Record settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Saved:</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Tampering settings modified, do you want to save now?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Video Loss settings modified, do you want to save now?</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>No preview privilege.</translation>
    </message>
</context>
<context>
    <name>StreamConnectionRules</name>
    <message>
        <source>MCAST</source>
        <translation>MCAST</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Network Connection configuration</translation>
    </message>
    <message>
        <source>RTP</source>
        <translation>RTP</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Save successful. It will take effect after reconnecting.</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>StreamDisplayPage</name>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Privacy zones</source>
        <translation>Privacy zones</translation>
    </message>
    <message>
        <source>Text overlays</source>
        <translation>Text overlays</translation>
    </message>
</context>
<context>
    <name>StreamDisplayRules</name>
    <message>
        <source>12 hour</source>
        <translation>12 hour</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hour</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Flash,not Transparent</translation>
    </message>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD configuration</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Privacy Zone configuration</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Save failed! Failed Camera:</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Text Display configuration</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparent,Flash</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparent,not Flash</translation>
    </message>
    <message>
        <source>large</source>
        <translation>large</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>not Transparent, not Flash</translation>
    </message>
    <message>
        <source>small</source>
        <translation>small</translation>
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
    <name>StreamPictureRules</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Effect mode defaults</source>
        <translation>Effect mode defaults</translation>
    </message>
    <message>
        <source>Get camera parameters failed. </source>
        <translation>Get camera parameters failed. </translation>
    </message>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Mode3</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Picture Settings: Brightness</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Picture Settings: Contrast</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Picture Settings: Hue</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Picture Settings: Noise Reduction</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Picture Settings: Saturation</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Picture Settings: Sharpness</translation>
    </message>
    <message>
        <source>Picture colours</source>
        <translation>Picture colours</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Set camera parameters failed. </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>StreamPtzPage</name>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>PTZ decoder</source>
        <translation>PTZ decoder</translation>
    </message>
</context>
<context>
    <name>StreamPtzPageRules</name>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ address ranges from 0 to 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ configuration</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Save failed! Failed Camera:</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
</context>
<context>
    <name>StreamQualityPage</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Audio compression</source>
        <translation>Audio compression</translation>
    </message>
    <message>
        <source>Audio input</source>
        <translation>Audio input</translation>
    </message>
    <message>
        <source>Camera information</source>
        <translation>Camera information</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configure image quality, resolution and other parameters for the video.</translation>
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
        <source>Setting access camera info...</source>
        <translation>Setting access camera info...</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Video compression</translation>
    </message>
</context>
<context>
    <name>StreamQualityRules</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Quality configuration</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Save failed! Failed Camera:</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Save successful. The parameters will take effect after rebooting device.</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>line in</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>mic in</translation>
    </message>
</context>
<context>
    <name>StreamSchedulePage</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>CABAC</source>
        <translation>CABAC</translation>
    </message>
    <message>
        <source>Holiday record schedule</source>
        <translation>Holiday record schedule</translation>
    </message>
    <message>
        <source>Record schedule</source>
        <translation>Record schedule</translation>
    </message>
    <message>
        <source>Snapshot schedule</source>
        <translation>Snapshot schedule</translation>
    </message>
    <message>
        <source>Snapshot settings</source>
        <translation>Snapshot settings</translation>
    </message>
</context>
<context>
    <name>StreamScheduleRules</name>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Camera is not added in NVR</translation>
    </message>
    <message>
        <source>Get parameters failed.</source>
        <translation>Get parameters failed.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Record configuration</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Save failed! Failed Camera:</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Unsupported record type.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>All User</source>
        <translation>All User</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
</context>
<context>
    <name>qKelo7310</name>
    <message>
        <source>Kelo-7310</source>
        <translation>Kelo-7310</translation>
    </message>
</context>
</TS>
