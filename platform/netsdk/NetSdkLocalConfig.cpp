#include "xrnetsdk/NetSdkLocalConfig.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CNetSdkCall.h"
#include "xrnetsdk/NetSdkCore.h"
#include "CSimSdkLocalConfig.h"

extern "C" {

// The block belongs to the process, not to an initialisation: it may be
// read and written before the SDK is initialised.
BOOL NET_DVR_GetSDKLocalConfig(void* lpOutBuff) {
    CNetSdkCall call("NET_DVR_GetSDKLocalConfig", -1);
    if (lpOutBuff == nullptr) {
        return call.Finish(NET_DVR_PARAMETER_ERROR);
    }
    const NET_DVR_SDKLOCAL_CFG block = kelosim::CSimSdkLocalConfig::Instance().Get();
    std::memcpy(lpOutBuff, &block, sizeof(block));
    return call.Finish(0);
}

BOOL NET_DVR_SetSDKLocalConfig(void* lpInBuff) {
    CNetSdkCall call("NET_DVR_SetSDKLocalConfig", -1);
    if (lpInBuff == nullptr) {
        return call.Finish(NET_DVR_PARAMETER_ERROR);
    }
    NET_DVR_SDKLOCAL_CFG block;
    std::memcpy(&block, lpInBuff, sizeof(block));
    kelosim::CSimSdkLocalConfig::Instance().Set(block);
    return call.Finish(0);
}

BOOL NET_DVR_GetLocalIP(char strIP[16][16], DWORD* pValidNum, BOOL* pEnableBind) {
    CNetSdkCall call("NET_DVR_GetLocalIP", -1);
    DWORD error = call.Begin();
    if (error == 0 && (strIP == nullptr || pValidNum == nullptr || pEnableBind == nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error != 0) {
        return call.Finish(error);
    }
    const std::vector<std::string> addresses = kelosim::CSimSdkLocalConfig::Instance().LocalAddresses();
    std::memset(strIP, 0, 16 * 16);
    DWORD count = 0;
    for (const std::string& address : addresses) {
        if (count == 16) {
            break;
        }
        std::memcpy(strIP[count], address.data(), std::min<size_t>(address.size(), 15));
        ++count;
    }
    *pValidNum = count;
    *pEnableBind = FALSE;
    return call.Finish(0);
}

}  // extern "C"
