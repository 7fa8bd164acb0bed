#include "xrnetsdk/NetSdkTransfer.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimFaults.h"
#include "CSimTransfers.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

kelosim::CSimTransfers& SdkTransfers() { return kelosim::CSimTransfers::Instance(); }

std::string TransferPathDetail(const char* path) { return std::string("path=") + (path != nullptr ? path : "-"); }

LONG TransferStart(const char* function, LONG login, bool upload, DWORD type, LPVOID data, DWORD size,
                   const char* path) {
    CNetSdkCall call(function, login,
                     "type=" + std::to_string(type) + " size=" + std::to_string(size) + " " + TransferPathDetail(path));
    DWORD error = call.Begin(type, kelosim::CSimFaults::kNone);
    int32_t handle = -1;
    if (error == 0) {
        error = SdkTransfers().Start(login, upload, type, data, size, path, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

// The state is the result; the progress is written only when it is known.
LONG TransferState(const char* function, LONG handle, bool upload, DWORD* progress) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, handle);
    uint32_t percent = 0;
    uint32_t reason = 0;
    int state = -1;
    if (error == 0) {
        state = SdkTransfers().State(handle, upload, &percent, &reason);
        if (state < 0) {
            error = NET_DVR_PARAMETER_ERROR;
        }
    }
    if (!call.Finish(error)) {
        return -1;
    }
    if (progress != nullptr) {
        *progress = percent;
    }
    if (reason != 0) {
        CNetSdkCall::SetReason(reason);
    }
    return state;
}

BOOL TransferClose(const char* function, LONG handle, bool upload) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, handle);
    if (error == 0) {
        error = SdkTransfers().Close(handle, upload);
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

LONG NET_DVR_UploadFile(LONG lUserID, DWORD dwUploadType, LPVOID lpInBuffer, DWORD dwInBufferSize, char* sFileName) {
    return TransferStart("NET_DVR_UploadFile", lUserID, true, dwUploadType, lpInBuffer, dwInBufferSize, sFileName);
}

LONG NET_DVR_GetUploadState(LONG lUploadHandle, DWORD* pProgress) {
    return TransferState("NET_DVR_GetUploadState", lUploadHandle, true, pProgress);
}

BOOL NET_DVR_UploadClose(LONG lUploadHandle) { return TransferClose("NET_DVR_UploadClose", lUploadHandle, true); }

LONG NET_DVR_StartDownload(LONG lUserID, DWORD dwDownloadType, LPVOID lpInBuffer, DWORD dwInBufferSize,
                           char* sFileName) {
    return TransferStart("NET_DVR_StartDownload", lUserID, false, dwDownloadType, lpInBuffer, dwInBufferSize,
                         sFileName);
}

LONG NET_DVR_GetDownloadState(LONG lDownloadHandle, DWORD* pProgress) {
    return TransferState("NET_DVR_GetDownloadState", lDownloadHandle, false, pProgress);
}

BOOL NET_DVR_StopDownload(LONG lDownloadHandle) {
    return TransferClose("NET_DVR_StopDownload", lDownloadHandle, false);
}

LONG NET_DVR_FormatDisk(LONG lUserID, LONG lDiskNumber) {
    CNetSdkCall call("NET_DVR_FormatDisk", lUserID, "disk=" + std::to_string(lDiskNumber));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, lDiskNumber);
    int32_t handle = -1;
    if (error == 0) {
        error = SdkTransfers().StartFormat(lUserID, lDiskNumber, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_GetFormatProgress(LONG lFormatHandle, LONG* pCurrentFormatDisk, LONG* pCurrentDiskPos,
                               LONG* pFormatStatic) {
    CNetSdkCall call("NET_DVR_GetFormatProgress", -1, "handle=" + std::to_string(lFormatHandle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, lFormatHandle);
    int32_t disk = 0, position = 0, state = 0;
    if (error == 0) {
        error = SdkTransfers().FormatProgress(lFormatHandle, pCurrentFormatDisk ? &disk : nullptr,
                                              pCurrentDiskPos ? &position : nullptr, pFormatStatic ? &state : nullptr);
    }
    if (error == 0) {
        *pCurrentFormatDisk = disk;
        *pCurrentDiskPos = position;
        *pFormatStatic = state;
    }
    return call.Finish(error);
}

BOOL NET_DVR_CloseFormatHandle(LONG lFormatHandle) {
    CNetSdkCall call("NET_DVR_CloseFormatHandle", -1, "handle=" + std::to_string(lFormatHandle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, lFormatHandle);
    if (error == 0) {
        error = SdkTransfers().CloseFormat(lFormatHandle);
    }
    return call.Finish(error);
}

LONG NET_DVR_StartEmailTest(LONG lUserID) {
    CNetSdkCall call("NET_DVR_StartEmailTest", lUserID);
    DWORD error = call.Begin();
    int32_t handle = -1;
    if (error == 0) {
        error = SdkTransfers().StartEmailTest(lUserID, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_GetEmailTestProgress(LONG lEmailTestHandle, DWORD* pState) {
    CNetSdkCall call("NET_DVR_GetEmailTestProgress", -1, "handle=" + std::to_string(lEmailTestHandle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, lEmailTestHandle);
    uint32_t state = 0;
    uint32_t reason = 0;
    if (error == 0) {
        error = pState != nullptr ? SdkTransfers().EmailTestProgress(lEmailTestHandle, &state, &reason)
                                  : NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        *pState = state;
    }
    const BOOL done = call.Finish(error);
    if (done && state != 0 && state != 100) {
        CNetSdkCall::SetReason(reason);
    }
    return done;
}

BOOL NET_DVR_StopEmailTest(LONG lEmailTestHandle) {
    CNetSdkCall call("NET_DVR_StopEmailTest", -1, "handle=" + std::to_string(lEmailTestHandle));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, lEmailTestHandle);
    if (error == 0) {
        error = SdkTransfers().StopEmailTest(lEmailTestHandle);
    }
    return call.Finish(error);
}

BOOL NET_DVR_MatrixPicAdjust(LONG lUserID, DWORD dwDispChan, DWORD dwPicAdjust, DWORD dwCmdParam) {
    CNetSdkCall call("NET_DVR_MatrixPicAdjust", lUserID,
                     "output=" + std::to_string(dwDispChan) + " adjust=" + std::to_string(dwPicAdjust) +
                         " value=" + std::to_string(dwCmdParam));
    DWORD error = call.Begin();
    if (error == 0) {
        kelosim::SDeviceDesc desc;
        int64_t clock = 0;
        error = kelosim::CSimWorld::Instance().DescribeLogin(lUserID, &desc, &clock);
    }
    return call.Finish(error);
}

}  // extern "C"
