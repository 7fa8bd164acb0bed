#include "xrnetsdk/NetSdkNetworkFlow.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimFlowTests.h"

extern "C" {

LONG NET_DVR_StartNetworkFlowTest(LONG lUserID, LPNET_DVR_FLOW_TEST_PARAM pFlowTest, fFlowTestCallback fFlowCallback,
                                  void* pUser) {
    const std::string detail =
        pFlowTest == nullptr ? std::string("card=none") : "card=" + std::to_string(pFlowTest->lCardIndex);
    CNetSdkCall call("NET_DVR_StartNetworkFlowTest", lUserID, detail);
    uint32_t error = call.Begin();
    LONG handle = -1;
    if (error == 0) {
        handle = kelosim::CSimFlowTests::Instance().Start(lUserID, pFlowTest, fFlowCallback, pUser, &error);
    }
    call.Finish(error);
    return error == 0 ? handle : -1;
}

BOOL NET_DVR_StopNetworkFlowTest(LONG lHandle) {
    CNetSdkCall call("NET_DVR_StopNetworkFlowTest", -1, "handle=" + std::to_string(lHandle));
    uint32_t error = call.Begin();
    if (error == 0) {
        error = kelosim::CSimFlowTests::Instance().Stop(lHandle);
    }
    return call.Finish(error);
}

}  // extern "C"
