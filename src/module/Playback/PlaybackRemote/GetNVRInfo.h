#ifndef KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_GETNVRINFO_H
#define KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_GETNVRINFO_H

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// The storage server that records the camera: its login id, the camera's
// channel there and the server's version flag. False with (-1, -1, false)
// when the camera's channel has no logged-in server; false with the login
// id set when the server names the camera on none of its channels, and
// with -1 when its channel table cannot be read. A camera that vanishes
// meanwhile throws CHandleException.
bool GetNVRInfo(int& loginId, unsigned& channelNo, bool& pcnvr, const CHandle<CStream>& stream);

// The first of the table's digital channels (at most 64) whose source names
// the camera `channel` of `device`: its channel number on the server.
bool FindCameraChannel(const NET_DVR_IPPARACFG_V40& table, const tagDeviceData& device, unsigned channel,
                       unsigned& channelNo);

}  // namespace Kelo7310

#endif
