/*
 * Network device SDK: lens commands of a PTZ channel of a logged-in device.
 *
 * Only PTZ cameras take them; another channel fails with NET_DVR_NOSUPPORT,
 * as the PTZ commands do.
 */
#ifndef XRNETSDK_NETSDKLENS_H
#define XRNETSDK_NETSDKLENS_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Focuses once on what the picture shows now. */
NET_DVR_API BOOL NET_DVR_FocusOnePush(LONG lUserID, LONG lChannel);
/* Returns the lens to its initial zoom and focus. */
NET_DVR_API BOOL NET_DVR_ResetLens(LONG lUserID, LONG lChannel);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKLENS_H */
