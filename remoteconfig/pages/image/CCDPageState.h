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
// The page owns it; each sub-page edits its own part of the records.
struct CCDPageState {
    Ui_CCDParamClass* ui = nullptr;
    QWidget* page = nullptr;
    CDevConfigUnify* hub = nullptr;
    // How the page speaks and reaches the library's services.
    CPageContext context;
    // The window's live previews, null without them.
    CPreviewWndMgr* previews = nullptr;
    int userId = -1;
    int previewChannel = -1;

    NET_DVR_ISP_CAMERAPARAMCFG isp{};
    tagNET_DVR_LOW_LIGHT_CFG lowLight{};
    tagNET_DVR_FOCUSMODE_CFG focusMode{};
    tagNET_DVR_INFRARE_CFG infrared{};
    tagNET_DVR_AEMODECFG aeMode{};
    tagNET_DVR_PTZ_PARKACTION_CFG parkAction{};
    tagNET_DVR_MOTION_TRACK_CFG motionTrack{};

    CameraParaChannelEntry channelAbility;
    // The capability as the last refresh after a save found it.
    CameraParaChannelEntry channelAbilityCopy;
    PTZAbility ptzAbility;
    // The exposure times the camera gave for the current iris or WDR mode.
    Exposure exposureAbility;
};

}  // namespace YKConfig

#endif
