#ifndef KELO_MODULE_INFOMGR_GROUPMGR_GROUP_CGROUP_H
#define KELO_MODULE_INFOMGR_GROUPMGR_GROUP_CGROUP_H

#include <functional>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CGroupDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CObserableGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

// The operator's own folder of cameras, mirroring its row of TInfo_Group;
// it owns its cameras. It observes the device of every camera it holds, so
// that the cameras of channels a device removed leave the group.
//
// m_lock guards the record and both containers; it is never held while
// observers run or while registering with a subject. Lock order: the group
// manager's lock, this lock, a camera's lock, then the database.
class CGroup : public CObserableGroup, public CObserver {
public:
    // Loads the cameras; throws CError 4 when a row's channel, device or
    // media server is missing (nothing of the group is left then).
    explicit CGroup(const tagGroupData& data);
    // The same from the group's camera rows already read, in list order.
    CGroup(const tagGroupData& data, const std::vector<tagStreamData>& rows);
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    // An empty handle, and no change, for an empty channel, an unknown
    // device or a channel the group already shows. A position past the end
    // appends.
    CHandle<CStream> CreateStream(const CHandle<CChannel>& channel, unsigned long position);
    CHandle<CStream> CreateStream(unsigned int channelLSH, unsigned long position);
    // Deletes the camera's row with the rows that refer to it (its hot spots
    // and camera rights); nothing for a camera not in the group.
    void Delete(const CHandle<CStream>& stream);
    void Delete(unsigned long index);
    // Releases every camera; the rows stay.
    void DeleteAll() { ClearWithoutDB(); }
    bool ChangeOrder(const CHandle<CStream>& stream, unsigned long position);
    bool SetGroupName(const std::string& name);
    bool SetGroupIndex(const std::string& index);

    CHandle<CStream> GetStream(unsigned long index) const;
    void GetAllStreams(std::vector<CHandle<CStream>>& out) const;
    int FindStreamIndex(const CHandle<CStream>& stream) const;
    CHandle<CStream> FindStream(unsigned int streamLSH) const;
    CHandle<CStream> FindStreamByChannelLSH(unsigned int channelLSH) const;
    bool IsDeviceIn(unsigned int deviceLSH) const;
    void GetDevicesAndChannels(std::map<unsigned int, std::vector<unsigned int>>& out) const;
    // Deletes every camera of the device, with their dependent rows.
    void DeleteDevice(const CHandle<CDevice>& device);
    // Saves the camera order as the rows' Sequence, in one transaction.
    void OrderIntoDB();

    void Update() override;

    tagGroupData GetGroupData() const;
    unsigned int GetLSH() const;
    std::string GetName() const;

private:
    using Entries = std::map<CHandle<CDevice>, std::vector<CHandle<CStream>>>;

    void InitStreamsFromDB();
    void InitStreams(const std::vector<tagStreamData>& rows);
    // Removes the cameras that `select` picks: pre-delete notice, rows (when
    // asked), out of the containers, handles emptied, objects destroyed,
    // state 2 once. `inDeviceNotice` when a device's link is notifying.
    void Remove(const std::function<bool(const CHandle<CStream>&, const CHandle<CDevice>&)>& select, bool withDB,
                bool inDeviceNotice);
    void ClearWithoutDB();
    // Unregisters from the device links that lost their entries during a
    // device's notification (when unregistering was not possible).
    void LeaveStaleDevices();

    tagGroupData m_groupData;
    std::vector<CRelinkableHandle<CStream>> m_vecStreams;
    Entries m_mapDeviceStreams;
    mutable std::shared_mutex m_lock;
    std::mutex m_staleMutex;
    std::vector<CHandle<CDevice>> m_vecStaleDevices;
};

}  // namespace Kelo7310

#endif
