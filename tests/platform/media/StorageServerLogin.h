#ifndef KELO_TESTS_PLATFORM_MEDIA_STORAGESERVERLOGIN_H
#define KELO_TESTS_PLATFORM_MEDIA_STORAGESERVERLOGIN_H

#include <gtest/gtest.h>

#include <string>

#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace kelotest {

// Adds the storage server the storage suites run against (IP channels from
// 33, recording "cam" on 33 and the cut-off "cam-off" on 34) and logs in to
// it as admin. Call under ASSERT_NO_FATAL_FAILURE.
inline void AddStorageServerAndLogIn(LONG* login) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "store", "address": "192.0.2.50", "password": "Store123",
            "serial": "SN-STORE-1", "deviceType": 202, "ipChannels": 4, "firstIpChannel": 33,
            "channels": [{"number": 33, "camera": "cam"}, {"number": 34, "camera": "cam-off"}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    *login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Store123", &info);
    ASSERT_GE(*login, 0) << NET_DVR_GetLastError();
}

}  // namespace kelotest

#endif
