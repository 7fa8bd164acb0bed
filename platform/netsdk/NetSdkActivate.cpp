#include "xrnetsdk/NetSdkActivate.h"

#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimLanSearch.h"
#include "xrnetsdk/NetSdkCore.h"

extern "C" {

BOOL NET_DVR_ActivateDevice(const char* sDVRIP, WORD wDVRPort, LPNET_DVR_ACTIVATECFG lpActivateCfg) {
    const std::string address = sDVRIP != nullptr ? std::string(sDVRIP, strnlen(sDVRIP, 129)) : std::string();
    CNetSdkCall call("NET_DVR_ActivateDevice", -1, "address=" + address + " port=" + std::to_string(wDVRPort));
    DWORD error = call.Begin();
    if (error == 0) {
        if (lpActivateCfg == nullptr || lpActivateCfg->dwSize != sizeof(NET_DVR_ACTIVATECFG) || address.empty()) {
            error = NET_DVR_PARAMETER_ERROR;
        } else {
            kelosim::CSimLanSearch::Instance().Capture("NET_DVR_ActivateDevice", lpActivateCfg, sizeof(*lpActivateCfg));
            const auto* password = reinterpret_cast<const char*>(lpActivateCfg->sPassword);
            error = kelosim::CSimLanSearch::Instance().ActivateAt(
                address, wDVRPort, std::string(password, strnlen(password, sizeof(lpActivateCfg->sPassword))));
        }
    }
    return call.Finish(error);
}

}  // extern "C"
