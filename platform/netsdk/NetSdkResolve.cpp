#include <algorithm>
#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

// A key as the caller passed it: at most `length` bytes, ending early at a
// zero byte; empty for a null pointer.
std::string ResolveKey(const BYTE* key, WORD length) {
    if (key == nullptr) {
        return std::string();
    }
    const void* end = std::memchr(key, 0, length);
    const size_t size = end != nullptr ? static_cast<size_t>(static_cast<const BYTE*>(end) - key) : length;
    return std::string(reinterpret_cast<const char*>(key), size);
}

BOOL ResolveDevice(const char* function, const char* sServerIP, WORD wServerPort, const BYTE* sDVRName,
                   WORD wDVRNameLen, const BYTE* sDVRSerialNumber, WORD wDVRSerialLen, char* sGetIP, DWORD* pPort) {
    const std::string name = ResolveKey(sDVRName, wDVRNameLen);
    const std::string serial = ResolveKey(sDVRSerialNumber, wDVRSerialLen);
    CNetSdkCall call(function, -1,
                     "server=" + std::string(sServerIP != nullptr ? sServerIP : "(null)") +
                         " port=" + std::to_string(wServerPort) + " name=" + name + " serial=" + serial);
    DWORD error = call.Begin();
    if (error == 0 && (sServerIP == nullptr || sGetIP == nullptr || (name.empty() && serial.empty()))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        std::string address;
        uint16_t port = 0;
        error = kelosim::CSimWorld::Instance().ResolveDevice(sServerIP, wServerPort, name, serial, &address, &port);
        if (error == 0) {
            std::memset(sGetIP, 0, NET_DVR_RESOLVE_ADDR_LEN);
            std::memcpy(sGetIP, address.data(), std::min<size_t>(address.size(), NET_DVR_RESOLVE_ADDR_LEN - 1));
            if (pPort != nullptr) {
                *pPort = port;
            }
        }
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

BOOL NET_DVR_GetDVRIPByResolveSvr(const char* sServerIP, WORD wServerPort, const BYTE* sDVRName, WORD wDVRNameLen,
                                  const BYTE* sDVRSerialNumber, WORD wDVRSerialLen, char* sGetIP) {
    return ResolveDevice("NET_DVR_GetDVRIPByResolveSvr", sServerIP, wServerPort, sDVRName, wDVRNameLen,
                         sDVRSerialNumber, wDVRSerialLen, sGetIP, nullptr);
}

BOOL NET_DVR_GetDVRIPByResolveSvr_EX(const char* sServerIP, WORD wServerPort, const BYTE* sDVRName, WORD wDVRNameLen,
                                     const BYTE* sDVRSerialNumber, WORD wDVRSerialLen, char* sGetIP, DWORD* pPort) {
    return ResolveDevice("NET_DVR_GetDVRIPByResolveSvr_EX", sServerIP, wServerPort, sDVRName, wDVRNameLen,
                         sDVRSerialNumber, wDVRSerialLen, sGetIP, pPort);
}

}  // extern "C"
