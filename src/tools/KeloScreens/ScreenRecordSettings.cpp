#include <string>

#include "CScreenSite.h"
#include "JpegCaptureAbility.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "ScreenWindows.h"

// The program's advanced record options for a recorder of its type list
// (2201), so that every row can be changed.
QPixmap PictureAdvancedRecord(CScreenSite&) {
    AdvancedRecordCfg dialog(nullptr);
    dialog.SetTitle(AdvancedRecordCfg::tr("Advanced Settings"));
    dialog.m_struRecord.dwPreRecordTime = 2;
    dialog.m_struRecord.dwRecordTime = 3;
    dialog.m_struRecord.dwRecorderDuration = 30;
    dialog.m_struRecord.byRedundancyRec = 0;
    dialog.m_struRecord.byAudioRec = 1;
    dialog.m_iDeviceType = 2201;
    dialog.ShowAdvancedInfo(true);
    return ScreenDialogShot(dialog);
}

// The program's snapshot settings on the simulated camera capability: the
// quality as rank buttons, event capture typed in milliseconds.
QPixmap PictureAdvancedSnapshot(CScreenSite&) {
    // The simulated recorder's capture capability, as its fixture has it.
    const std::string text =
        "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO><SchedCapture><TimingCap>"
        "<ResolutionEntry><resolutionName>1920*1080</resolutionName><index>19</index></ResolutionEntry>"
        "<ResolutionEntry><resolutionName>1280*720</resolutionName><index>3</index></ResolutionEntry>"
        "<intervalUnit>ms</intervalUnit><interval min=\"1\" max=\"1\" opt=\"1,2,3,4,5,6,7,8,9,10\"/>"
        "<RecorderDuration min=\"1\" max=\"3600\"/></TimingCap><EventCap>"
        "<ResolutionEntry><resolutionName>1920*1080</resolutionName><index>19</index></ResolutionEntry>"
        "<intervalUnit>ms</intervalUnit><interval min=\"1000\" max=\"65535\"/><capTimes min=\"1\" max=\"8\"/>"
        "</EventCap></SchedCapture></JpegCaptureAbility>";
    const Kelo7310::JpegCaptureAbility ability(text);
    NET_DVR_JPEG_CAPTURE_CFG cfg{};
    cfg.dwSize = sizeof(cfg);
    cfg.wTimingPicSize = 19;
    cfg.wTimingPicQuality = 1;
    cfg.dwTimingInterval = 3;
    cfg.wEventPicSize = 19;
    cfg.wEventPicQuality = 0;
    cfg.dwEventInterval = 2000;
    cfg.byEventCapTimes = 4;
    AdvancedSnapshotCfg dialog(nullptr);
    dialog.SetTitle(AdvancedSnapshotCfg::tr("Advanced Settings"));
    dialog.SetSnapshotParam(-1, 1, &cfg, &ability, 1, 1);
    return ScreenDialogShot(dialog);
}
