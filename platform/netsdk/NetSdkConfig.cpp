/*
 * Reads and writes configuration records by command and channel, and reads the work state of a
 * login's device. Each entry point opens a CNetSdkCall, takes the error of Begin first, goes on to
 * the simulated world only while the error is zero, and returns through Finish. The two record
 * calls also ask CSimCommandFaults in between, and a read may have its answer cut short there.
 */
#include "xrnetsdk/NetSdkConfig.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CNetSdkCall.h"
#include "CSimChannelState.h"
#include "CSimCommandFaults.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkWorkState.h"

namespace {
// A test's failure or delay of this command of the login's device.
DWORD NetSdkCommandFault(LONG login, DWORD command, LONG channel) {
    const std::string device = kelosim::CSimWorld::Instance().DeviceIdOfLogin(login);
    return kelosim::CSimCommandFaults::Instance().Before(device, command, channel);
}

// The bytes a read of the login's device answers with, as a test cut them.
DWORD NetSdkAnswerBytes(LONG login, DWORD command, LONG channel, DWORD size) {
    const std::string device = kelosim::CSimWorld::Instance().DeviceIdOfLogin(login);
    // A login without a device keeps the full size, so the read goes on to GetConfig and the error
    // is decided there.
    return device.empty() ? size : kelosim::CSimCommandFaults::Instance().AnswerBytes(device, command, channel, size);
}

std::string NetSdkConfigDetail(DWORD command, LONG channel, DWORD size) {
    return "command=" + std::to_string(command) + " channel=" + std::to_string(channel) +
           " size=" + std::to_string(size);
}
}  // namespace

extern "C" {

BOOL NET_DVR_GetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, LPVOID lpOutBuffer, DWORD dwOutBufferSize,
                          LPDWORD lpBytesReturned) {
    CNetSdkCall call("NET_DVR_GetDVRConfig", lUserID, NetSdkConfigDetail(dwCommand, lChannel, dwOutBufferSize));
    DWORD error = call.Begin(dwCommand, lChannel);
    if (error == 0) {
        error = NetSdkCommandFault(lUserID, dwCommand, lChannel);
        if (error != 0) {
            // Reached for an error of the command fault alone; when Begin fails, the caller's
            // buffer is left as it was.
            kelosim::CSimCommandFaults::Instance().LeaveMarker(lpOutBuffer, dwOutBufferSize);
        }
    }
    DWORD answered = dwOutBufferSize;
    if (error == 0) {
        answered = NetSdkAnswerBytes(lUserID, dwCommand, lChannel, dwOutBufferSize);
        if (answered == dwOutBufferSize) {
            error =
                kelosim::CSimWorld::Instance().GetConfig(lUserID, dwCommand, lChannel, lpOutBuffer, dwOutBufferSize);
        } else {
            // Part of the record: only its first bytes reach the caller.
            std::vector<uint8_t> whole(dwOutBufferSize, 0);
            // A null output is passed on as null, so GetConfig judges the same arguments as in a
            // full read. With a buffer of 100 bytes and 40 answered, all 100 are read into whole,
            // 40 are copied, and the caller's other 60 stay untouched.
            error = kelosim::CSimWorld::Instance().GetConfig(
                lUserID, dwCommand, lChannel, lpOutBuffer != nullptr ? whole.data() : nullptr, dwOutBufferSize);
            if (error == 0) {
                std::memcpy(lpOutBuffer, whole.data(), answered);
            }
        }
    }
    // Set on success alone, and optional; for a cut answer it gives the cut size, not the
    // buffer's.
    if (error == 0 && lpBytesReturned != nullptr) {
        *lpBytesReturned = answered;
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, const void* lpInBuffer, DWORD dwInBufferSize) {
    CNetSdkCall call("NET_DVR_SetDVRConfig", lUserID, NetSdkConfigDetail(dwCommand, lChannel, dwInBufferSize));
    DWORD error = call.Begin(dwCommand, lChannel);
    if (error == 0) {
        error = NetSdkCommandFault(lUserID, dwCommand, lChannel);
    }
    if (error == 0) {
        error = kelosim::CSimWorld::Instance().SetConfig(lUserID, dwCommand, lChannel, lpInBuffer, dwInBufferSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDVRWorkState_V30(LONG lUserID, LPNET_DVR_WORKSTATE_V30 lpWorkState) {
    CNetSdkCall call("NET_DVR_GetDVRWorkState_V30", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimWorld::Instance().GetWorkState(lUserID, lpWorkState);
    }
    if (error == 0) {
        // Comes second and only on success, so it works on a structure that GetWorkState has
        // already accepted and filled.
        kelosim::CSimChannelState::Instance().Fill(lUserID, lpWorkState);
    }
    return call.Finish(error);
}

}  // extern "C"
