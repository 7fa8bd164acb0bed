#include <vector>

#include "LibraryScreens.h"
#include "XRNetSDK.h"
#include "preview/StreamCfgCopy.h"

// The copy-to picker as a page opens it on the demo recorder's first IP
// channel, with two of the other channels checked.
QPixmap PictureCopyTo() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    std::vector<int> analog;
    for (int i = 0; i < info.byChanNum; ++i) {
        analog.push_back(info.byStartChan + i);
    }
    std::vector<int> ip;
    const int ipCount = info.byIPChanNum + 256 * info.byHighDChanNum;
    const int firstIp = info.byStartDChan;
    for (int i = 0; i < ipCount; ++i) {
        ip.push_back(firstIp + i);
    }
    YKConfig::StreamCfgCopy picker;
    picker.SetTitle(QObject::tr("Copy to"));
    picker.AddChannelsToTable(analog, ip, firstIp, firstIp);
    picker.SetSeletectedChannels({firstIp + 1, firstIp + 3});
    const QPixmap picture = WithCaption(GrabShown(&picker), picker.windowTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}
