/*
 * Network device SDK: the network flow test, a live measurement of what one
 * network card of a device (or its bonded cards) sends and receives.
 */
#ifndef XRNETSDK_NETSDKNETWORKFLOW_H
#define XRNETSDK_NETSDKNETWORKFLOW_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The card index of the bonded cards. */
#define NET_DVR_FLOW_TEST_BONDING 0x80000000u

#pragma pack(push, 1)

/* What to measure (20 bytes). */
typedef struct tagNET_DVR_FLOW_TEST_PARAM {
    DWORD dwSize;     /* left 0 */
    DWORD lCardIndex; /* 0, 1, or NET_DVR_FLOW_TEST_BONDING */
    DWORD dwInterval; /* sampling interval, in the device's units (10) */
    BYTE byRes[8];
} NET_DVR_FLOW_TEST_PARAM, *LPNET_DVR_FLOW_TEST_PARAM;

/* One report of a running test (16 bytes). */
typedef struct tagNET_DVR_FLOW_INFO {
    DWORD dwSize;
    DWORD dwSendFlowSize; /* kbps */
    DWORD dwRecvFlowSize; /* kbps */
    BYTE byRes[4];
} NET_DVR_FLOW_INFO, *LPNET_DVR_FLOW_INFO;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_FLOW_TEST_PARAM) == 20, "NET_DVR_FLOW_TEST_PARAM is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FLOW_TEST_PARAM, lCardIndex) == 4, "card index at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_FLOW_TEST_PARAM, dwInterval) == 8, "interval at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_FLOW_INFO) == 16, "NET_DVR_FLOW_INFO is 16 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FLOW_INFO, dwSendFlowSize) == 4, "send figure at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_FLOW_INFO, dwRecvFlowSize) == 8, "receive figure at 8");

/* Called on an SDK thread once a second while the test runs. */
typedef void (*fFlowTestCallback)(LONG lFlowHandle, LPNET_DVR_FLOW_INFO pFlowInfo, void* pUser);

/* Starts measuring the card: the test's handle, or -1 when the device has no
 * such card or bond (NET_DVR_NOSUPPORT), when the login is unknown or the
 * parameters are missing (NET_DVR_PARAMETER_ERROR). */
NET_DVR_API LONG NET_DVR_StartNetworkFlowTest(LONG lUserID, LPNET_DVR_FLOW_TEST_PARAM pFlowTest,
                                              fFlowTestCallback fFlowCallback, void* pUser);
/* Ends the test; once it returns the callback is not called again for it. An
 * unknown handle fails with NET_DVR_PARAMETER_ERROR. */
NET_DVR_API BOOL NET_DVR_StopNetworkFlowTest(LONG lHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKNETWORKFLOW_H */
