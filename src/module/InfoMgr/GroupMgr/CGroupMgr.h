#ifndef KELO_MODULE_INFOMGR_GROUPMGR_CGROUPMGR_H
#define KELO_MODULE_INFOMGR_GROUPMGR_CGROUPMGR_H

#include <functional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "InfoMgr/GroupMgr/CObserableGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The camera groups in display order; reached through
// CSingleton<CGroupMgr>::Instance(). Started after the device and stream
// media server managers (cameras resolve their channels and servers there)
// and before the e-map manager.
//
// m_lock guards the list; it is held shared while calling into groups and
// never while a group is destroyed or observers run. Lock order: this lock,
// a group's lock, a camera's lock.
class CGroupMgr : public CSingleton<CGroupMgr>, public CObserableGroupMgr {
    friend class CSingleton<CGroupMgr>;

public:
    ~CGroupMgr() override;

    // Loads every group with its cameras; a loader error (CError 4)
    // propagates, the groups loaded before it stay.
    void InitGroupMgr();
    // Saves group and camera order, then releases every group; the rows stay.
    void UninitGroupMgr();

    // Appended at the end; an empty handle when a group has that name (first
    // 64 bytes, case-sensitive).
    CHandle<CGroup> CreateGroup(const std::string& name);
    // Deletes the group's row with its cameras' rows and what refers to them,
    // and its map's rows; nothing for an unknown group or index.
    void Delete(const CHandle<CGroup>& group);
    void Delete(unsigned long index);
    // Releases every group and deletes every group row with the rows that
    // depend on them.
    void DeleteAll();
    bool ChangeOrder(const CHandle<CGroup>& group, unsigned long position);

    CHandle<CGroup> GetGroup(unsigned long index) const;
    void GetAllGroups(std::vector<CHandle<CGroup>>& out) const;
    int FindGroupIndex(const CHandle<CGroup>& group) const;
    CHandle<CGroup> FindGroup(const std::string& name) const;
    CHandle<CGroup> FindGroup(unsigned int groupLSH) const;
    // Throws the handle exception for an empty camera handle.
    CHandle<CGroup> FindGroup(const CHandle<CStream>& stream) const;
    // On a miss both handles become fresh empty ones; what they held before
    // is released, not emptied.
    bool FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, unsigned int streamLSH) const;
    bool FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                        unsigned int channelLSH) const;
    std::vector<unsigned int> FindGroupsByDeviceLSH(unsigned int deviceLSH) const;
    // The device's cameras leave every group, with their rows.
    void DelDevice(const CHandle<CDevice>& device);

    void StreamOrderIntoDB();
    void GroupOrderIntoDB();

private:
    CGroupMgr() = default;
    void ClearWithoutDB();
    // The first group in display order where `find` gives a camera.
    bool FindFirstStream(CHandle<CGroup>& group, CHandle<CStream>& stream,
                         const std::function<CHandle<CStream>(const CGroup&)>& find) const;

    std::vector<CRelinkableHandle<CGroup>> m_vecGroups;
    mutable std::shared_mutex m_lock;
};

}  // namespace Kelo7310

#endif
