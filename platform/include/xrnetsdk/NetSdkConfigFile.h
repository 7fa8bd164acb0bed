/*
 * Network device SDK: a device's whole configuration as one file of the
 * client's disk.
 */
#ifndef XRNETSDK_NETSDKCONFIGFILE_H
#define XRNETSDK_NETSDKCONFIGFILE_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NET_DVR_FILEOPENFAIL 35 /* a file of the client could not be opened */

/* Saves the device's configuration into the file (made or replaced). */
NET_DVR_API BOOL NET_DVR_GetConfigFile(LONG lUserID, char* sFileName);
/* Sends a file that NET_DVR_GetConfigFile saved for a device of the same
 * type back to the device. */
NET_DVR_API BOOL NET_DVR_SetConfigFile(LONG lUserID, char* sFileName);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKCONFIGFILE_H */
