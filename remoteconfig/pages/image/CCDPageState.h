#ifndef YK_CONFIG_PAGES_IMAGE_CCDPAGESTATE_H
#define YK_CONFIG_PAGES_IMAGE_CCDPAGESTATE_H

#include "CPageContext.h"
#include "CameraPara.h"
#include "Exposure.h"
#include "PTZAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

class QWidget;
class Ui_CCDParamClass;

namespace YKConfig {

class CDevConfigUnify;
class CPreviewWndMgr;

// What the sub-pages of the camera image page share: the one form they
// bind to, the page that shows them, the hub and preview of the window, the
// working copies of the records Apply sends, and the camera's documents.
// The page owns it; each sub-page edits its own part of the records. The
// fields keep the names the page's members always had.
struct CCDPageState {
    Ui_CCDParamClass* ui = nullptr;
    QWidget* page = nullptr;
    CDevConfigUnify* hub = nullptr;
    // How the page speaks and reaches the library's services.
    CPageContext context;
    // The window's live previews, null without them.
    CPreviewWndMgr* m_pPreviewWndMgr = nullptr;
    int m_lUserID = -1;
    int m_iPreviewChannel = -1;

    // The page's records at the hub, every one addressed without a channel:
    // a slot keeps whether its last read came back, so the page never sends
    // a record the camera did not give. The working copies below are what
    // the sub-pages edit and Apply puts into the slots.
    CRecordSlot<CameraConfigIsp> m_ispSlot{nullptr, -1};
    CRecordSlot<LowLightConfig> m_lowLightSlot{nullptr, -1};
    CRecordSlot<FocusModeConfig> m_focusModeSlot{nullptr, -1};
    CRecordSlot<InfrareConfig> m_infraredSlot{nullptr, -1};
    CRecordSlot<AeModeConfig> m_aeModeSlot{nullptr, -1};
    CRecordSlot<ParkActionConfig> m_parkActionSlot{nullptr, -1};
    CRecordSlot<MotionTrackConfig> m_motionTrackSlot{nullptr, -1};

    NET_DVR_ISP_CAMERAPARAMCFG m_struIspParam{};
    tagNET_DVR_LOW_LIGHT_CFG m_struLowLight{};
    tagNET_DVR_FOCUSMODE_CFG m_struFocusMode{};
    tagNET_DVR_INFRARE_CFG m_struInfrared{};
    tagNET_DVR_AEMODECFG m_struAeMode{};
    tagNET_DVR_PTZ_PARKACTION_CFG m_struParkAction{};
    tagNET_DVR_MOTION_TRACK_CFG m_struMotionTrack{};

    CameraParaChannelEntry m_channelAbility;
    // The capability as the last refresh after a save found it.
    CameraParaChannelEntry m_channelAbilityCopy;
    PTZAbility m_ptzAbility;
    // The exposure times the camera gave for the current iris or WDR mode.
    Exposure m_exposureAbility;
};

}  // namespace YKConfig

#endif
