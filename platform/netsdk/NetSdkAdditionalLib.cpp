#include "xrnetsdk/NetSdkAdditionalLib.h"

#include <string>

#include "CNetSdkCall.h"

extern "C" {

BOOL NET_DVR_LoadAdditionalLib(int type, const char* path) {
    // Only recorded: the simulated SDK plays and converts streams itself,
    // and the program ignores the result anyway.
    CNetSdkCall call("NET_DVR_LoadAdditionalLib", -1,
                     "type=" + std::to_string(type) + " path=" + (path != nullptr ? path : "-"));
    return call.Finish(0);
}

}  // extern "C"
