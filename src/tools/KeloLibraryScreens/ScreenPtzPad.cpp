#include "LibraryScreens.h"
#include "XRNetSDK.h"
#include "preview/CPtzCtrlWnd.h"

// The PTZ pad as the region-of-interest page holds it, on the demo's gate
// camera.
QPixmap PicturePtzPad() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.22", 8000, "admin", "Demo12345", &info);
    YKConfig::CPtzCtrlWnd pad;
    pad.SetDevParam(login, 1);
    pad.setFixedWidth(260);
    const QPixmap picture = GrabShown(&pad);
    NET_DVR_Logout_V30(login);
    return picture;
}
