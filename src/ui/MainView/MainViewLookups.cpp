/*
 * Lists a group's cameras, and finds a camera with its group by key through the group manager
 * singleton.
 */
#include "MainView/MainViewLookups.h"

#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

std::vector<CHandle<CStream>> MainViewCamerasOf(CHandle<CGroup>& group) {
    std::vector<CHandle<CStream>> cameras;
    try {
        if (!group.Empty()) {
            group->GetAllStreams(cameras);
        }
    } catch (const Kelo7310::CHandleException&) {
        // The list may be partly filled when the group vanishes, so it is emptied rather than
        // returned short.
        cameras.clear();
    }
    return cameras;
}

bool MainViewFindCamera(unsigned int streamKey, CHandle<CGroup>& group, CHandle<CStream>& stream) {
    return Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, streamKey) &&
           !group.Empty() && !stream.Empty();
}
