#ifndef KELO_UI_CNVRCHANNELBINDING_H
#define KELO_UI_CNVRCHANNELBINDING_H

#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

// Brings the client's record of which camera channels a storage server
// records into line with the server's IP channel record, after a save.
class CNVRChannelBinding {
public:
    CNVRChannelBinding() = delete;

    // Walks every camera of every group of the group tree: a channel that a
    // slot of `record` records is bound to `server`; a channel bound to this
    // server that no slot records is unbound, unless another camera of the
    // same channel matched first. Channels bound to other servers keep their
    // binding. A camera or channel whose handle is gone throws
    // CHandleException, leaving the channels before it done.
    static void Bind(const NET_DVR_IPPARACFG_V40& record, const Kelo7310::CHandle<Kelo7310::CNVR>& server);
};

#endif
