#ifndef XRNETSDK_NETSDKADDITIONALLIB_H
#define XRNETSDK_NETSDKADDITIONALLIB_H

#include "xrnetsdk/NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- additional libraries ---- */
/* Kinds of library the SDK can be told to load from a given path. */
#define NET_SDK_ADDITIONAL_LIB_PLAYER 0
#define NET_SDK_ADDITIONAL_LIB_FORMAT_CONVERT 2
#define NET_SDK_ADDITIONAL_LIB_STREAM_CLIENT 3

/* Notes where the SDK is to find a library of the kind. The library is only
 * looked for when the SDK first needs it, so the call succeeds whether or not
 * the file is there. */
NET_DVR_API BOOL NET_DVR_LoadAdditionalLib(int type, const char* path);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKADDITIONALLIB_H */
