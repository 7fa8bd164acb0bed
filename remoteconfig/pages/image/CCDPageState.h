#ifndef YK_CONFIG_PAGES_IMAGE_CCDPAGESTATE_H
#define YK_CONFIG_PAGES_IMAGE_CCDPAGESTATE_H

#include "CPageContext.h"
#include "CameraPara.h"
#include "Exposure.h"
#include "PTZAbility.h"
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
