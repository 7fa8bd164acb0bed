/*
 * Makes the channels' server bindings agree with a saved record in one pass over the group tree,
 * matching each camera's source against the record's slots.
 */
#include "ServerManage/CNVRChannelBinding.h"

#include <set>

#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRIpChannels.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"

void CNVRChannelBinding::Bind(const NET_DVR_IPPARACFG_V40& record, const Kelo7310::CHandle<Kelo7310::CNVR>& server) {
    auto* groups = qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    // Without a group model or a server no binding is changed.
    if (groups == nullptr || server.Empty()) {
        return;
    }
    const int serverKey = static_cast<int>(server->GetLSH());
    // Channels bound during this pass: a later camera of the same channel
    // (in another group) must not undo them.
    std::set<unsigned int> bound;
    for (int row = 0; row < groups->GroupCount(); ++row) {
        for (int index = 0; index < groups->GetStreamCount(row); ++index) {
            const Kelo7310::CHandle<Kelo7310::CStream> camera = groups->GetStream(row, index);
            Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
            const CNVRIpChannels::SCameraSource source =
                CNVRIpChannels::SourceOf(channel->GetHostDeviceData(), channel->GetChannelNo());
            // A match binds the channel even if it belonged to another server until now.
            if (CNVRIpChannels::FindMatch(record, source, CNVRIpChannels::SaveRule) >= 0) {
                channel->SetNVR(server);
                // Order does not matter: a channel matched first is protected by this set, and one
                // unbound first is bound again when a later camera of it matches.
                bound.insert(channel->GetLSH());
            } else if (channel->GetNVRLSH() == serverKey && bound.count(channel->GetLSH()) == 0) {
                // An empty handle clears the binding.
                channel->SetNVR(Kelo7310::CHandle<Kelo7310::CNVR>());
            }
        }
    }
}
