/*
 * Saves a small file that names the device's type and id, and on the way back checks that a file
 * fits the device. Both calls start with ConfigFileCall, which yields the device description that
 * the header line is built from.
 */
#include "xrnetsdk/NetSdkConfigFile.h"

#include <fstream>
#include <string>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

// What a saved configuration file begins with; the device takes back only
// a file of its own kind.
const std::string kConfigFileHeader = "KELOSIM-CONFIG ";

// A configuration file call's start: 0 with the device, or the error.
DWORD ConfigFileCall(CNetSdkCall& call, LONG login, const char* path, kelosim::SDeviceDesc* desc) {
    DWORD error = call.Begin();
    int64_t clock = 0;
    if (error == 0) {
        error = kelosim::CSimWorld::Instance().DescribeLogin(login, desc, &clock);
    }
    // The login is checked before the path, so a bad login is reported even when the path is
    // missing too.
    if (error == 0 && (path == nullptr || path[0] == '\0')) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    return error;
}

std::string ConfigFileDetail(const char* path) { return path != nullptr ? std::string("file=") + path : "no file"; }

}  // namespace

extern "C" {

BOOL NET_DVR_GetConfigFile(LONG lUserID, char* sFileName) {
    CNetSdkCall call("NET_DVR_GetConfigFile", lUserID, ConfigFileDetail(sFileName));
    kelosim::SDeviceDesc desc;
    DWORD error = ConfigFileCall(call, lUserID, sFileName, &desc);
    if (error == 0) {
        std::ofstream file(sFileName, std::ios::binary | std::ios::trunc);
        file << kConfigFileHeader << desc.deviceType << "\n" << desc.id << "\n";
        // A file that could not be opened also fails here, because the stream is already in a
        // failed state; one test covers opening and writing.
        if (!file.flush()) {
            error = NET_DVR_FILEOPENFAIL;
        }
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetConfigFile(LONG lUserID, char* sFileName) {
    CNetSdkCall call("NET_DVR_SetConfigFile", lUserID, ConfigFileDetail(sFileName));
    kelosim::SDeviceDesc desc;
    DWORD error = ConfigFileCall(call, lUserID, sFileName, &desc);
    if (error == 0) {
        std::ifstream file(sFileName, std::ios::binary);
        std::string header;
        if (!file) {
            error = NET_DVR_FILEOPENFAIL;
        } else if (!std::getline(file, header) || header != kConfigFileHeader + std::to_string(desc.deviceType)) {
            // The type must match exactly: a device of type 30 takes a first line of
            // "KELOSIM-CONFIG 30" and refuses one ending in 31. An empty file fails at getline and
            // gets the same error.
            error = NET_DVR_PARAMETER_ERROR;
        }
    }
    return call.Finish(error);
}

}  // extern "C"
