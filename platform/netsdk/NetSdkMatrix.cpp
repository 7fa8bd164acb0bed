#include "xrnetsdk/NetSdkMatrix.h"

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "SimMatrixBlocks.h"
#include "simctl/SimBackupControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

// 0 when the login's device is a main panel and the record carries its
// size, else the error to report.
DWORD MatrixRequest(LONG login, const NET_DVR_ALLSUBSYSTEMINFO_V40* info) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    if (const DWORD error = kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (!kelosim::SimIsMatrixPanel(desc.deviceType)) {
        return NET_DVR_NOSUPPORT;
    }
    return info != nullptr && info->dwSize == sizeof(*info) ? 0 : NET_DVR_PARAMETER_ERROR;
}

// The subsystem list read into the record or written from it.
BOOL MatrixSubsystems(const char* function, LONG login, NET_DVR_ALLSUBSYSTEMINFO_V40* info, bool write) {
    CNetSdkCall call(function, login);
    DWORD error = call.Begin();
    if (error == 0) {
        error = MatrixRequest(login, info);
    }
    if (error == 0) {
        kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
        error = write ? world.SetConfig(login, simctl::kMatrixSubsystems, 0, info, sizeof(*info))
                      : world.GetConfig(login, simctl::kMatrixSubsystems, 0, info, sizeof(*info));
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

BOOL NET_DVR_MatrixGetSubSystemInfo_V40(LONG lUserID, LPNET_DVR_ALLSUBSYSTEMINFO_V40 lpInfo) {
    return MatrixSubsystems("NET_DVR_MatrixGetSubSystemInfo_V40", lUserID, lpInfo, false);
}

BOOL NET_DVR_MatrixSetSubSystemInfo_V40(LONG lUserID, LPNET_DVR_ALLSUBSYSTEMINFO_V40 lpInfo) {
    return MatrixSubsystems("NET_DVR_MatrixSetSubSystemInfo_V40", lUserID, lpInfo, true);
}

}  // extern "C"
