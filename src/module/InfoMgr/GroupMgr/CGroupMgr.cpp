#include "InfoMgr/GroupMgr/CGroupMgr.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CEmapDataProcess.h"
#include "InfoMgr/DataProcess/CGroupDataProcess.h"
#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"
#include "InfoMgr/DataProcess/CHotZoneDataProcess.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

CGroupMgr::~CGroupMgr() { ClearWithoutDB(); }

void CGroupMgr::InitGroupMgr() {
    CSingleton<CDeviceMgr>::Instance();
    std::vector<tagGroupData> rows;
    CGroupDataProcess::SelectAll(rows);
    // The camera table read once for all groups, not once per group.
    std::unordered_map<int, std::vector<tagStreamData>> streamsOf;
    CStreamDataProcess::SelectAllByGroup(streamsOf);
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_vecGroups.reserve(m_vecGroups.size() + rows.size());
    for (const tagGroupData& row : rows) {
        // Each group's rows freed once it is made, for the next ones to use.
        std::vector<tagStreamData> own;
        const auto found = streamsOf.find(row.LSH);
        if (found != streamsOf.end()) {
            own.swap(found->second);
        }
        m_vecGroups.emplace_back(new CGroup(row, own), true);
    }
}

void CGroupMgr::UninitGroupMgr() {
    StreamOrderIntoDB();
    GroupOrderIntoDB();
    ClearWithoutDB();
}

void CGroupMgr::ClearWithoutDB() {
    std::vector<CRelinkableHandle<CGroup>> taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        taken.swap(m_vecGroups);
    }
    for (CRelinkableHandle<CGroup>& group : taken) {
        group.ClearAndDelete();
    }
}

CHandle<CGroup> CGroupMgr::CreateGroup(const std::string& name) {
    if (!FindGroup(name).Empty()) {
        return CHandle<CGroup>();
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    tagGroupData data;
    CopyFieldText(data.Name, name);
    CGroupDataProcess::InsertInto(data);
    m_vecGroups.emplace_back(new CGroup(data), true);
    return m_vecGroups.back();
}

void CGroupMgr::Delete(unsigned long index) {
    CRelinkableHandle<CGroup> taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (index >= m_vecGroups.size()) {
            return;
        }
        taken = m_vecGroups[index];
        const unsigned int lsh = taken->GetLSH();
        {
            // The group's cameras and map go with it: rows left behind stop
            // the next start (a map of a missing group) or pass to a group
            // that later gets the same key. Dependants first, the subqueries
            // read the camera and map rows.
            CDBTransaction transaction;
            CHotSpotDataProcess::DeleteByGroupLSH(lsh);
            CHotZoneDataProcess::DeleteByGroupLSH(lsh);
            CPermissionDataProcess::DeleteByGroupLSH(lsh);
            CEmapDataProcess::DeleteByGroupLSH(lsh);
            CStreamDataProcess::DeleteByGroupLSH(lsh);
            CGroupDataProcess::DeleteByLSH(lsh);
            transaction.Commit();
        }
        m_vecGroups.erase(m_vecGroups.begin() + static_cast<std::ptrdiff_t>(index));
    }
    taken.ClearAndDelete();
}

void CGroupMgr::Delete(const CHandle<CGroup>& group) {
    const int index = FindGroupIndex(group);
    if (index >= 0) {
        Delete(static_cast<unsigned long>(index));
    }
}

void CGroupMgr::DeleteAll() {
    ClearWithoutDB();
    CDBTransaction transaction;
    CHotSpotDataProcess::DeleteAll();
    CHotZoneDataProcess::DeleteAll();
    CPermissionDataProcess::DeleteAllStreamRights();
    CEmapDataProcess::DeleteAll();
    CStreamDataProcess::DeleteAll();
    CGroupDataProcess::DeleteAll();
    transaction.Commit();
}

bool CGroupMgr::ChangeOrder(const CHandle<CGroup>& group, unsigned long position) {
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), group);
        if (it == m_vecGroups.end()) {
            return false;
        }
        const std::size_t index = static_cast<std::size_t>(it - m_vecGroups.begin());
        const std::size_t target = std::min<std::size_t>(position, m_vecGroups.size() - 1);
        if (index == target) {
            return true;
        }
        CRelinkableHandle<CGroup> moved = *it;
        m_vecGroups.erase(it);
        m_vecGroups.insert(m_vecGroups.begin() + static_cast<std::ptrdiff_t>(target), moved);
    }
    NotifyObservers(StateOrderChanged);
    return true;
}

CHandle<CGroup> CGroupMgr::GetGroup(unsigned long index) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return index < m_vecGroups.size() ? CHandle<CGroup>(m_vecGroups[index]) : CHandle<CGroup>();
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& out) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    out.assign(m_vecGroups.begin(), m_vecGroups.end());
}

int CGroupMgr::FindGroupIndex(const CHandle<CGroup>& group) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), group);
    return it == m_vecGroups.end() ? -1 : static_cast<int>(it - m_vecGroups.begin());
}

CHandle<CGroup> CGroupMgr::FindGroup(const std::string& name) const {
    tagGroupData probe;
    CopyFieldText(probe.Name, name);
    const std::string wanted = FieldText(probe.Name);
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        if (group->GetName() == wanted) {
            return group;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::FindGroup(unsigned int groupLSH) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        if (group->GetLSH() == groupLSH) {
            return group;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::FindGroup(const CHandle<CStream>& stream) const {
    const unsigned int lsh = stream->GetLSH();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        if (!group->FindStream(lsh).Empty()) {
            return group;
        }
    }
    return CHandle<CGroup>();
}

bool CGroupMgr::FindFirstStream(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                const std::function<CHandle<CStream>(const CGroup&)>& find) const {
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const CRelinkableHandle<CGroup>& candidate : m_vecGroups) {
            const CHandle<CStream> found = find(*candidate.CurrentLink());
            if (!found.Empty()) {
                group = candidate;
                stream = found;
                return true;
            }
        }
    }
    group = CHandle<CGroup>();
    stream = CHandle<CStream>();
    return false;
}

bool CGroupMgr::FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, unsigned int streamLSH) const {
    return FindFirstStream(group, stream, [streamLSH](const CGroup& g) { return g.FindStream(streamLSH); });
}

bool CGroupMgr::FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                               unsigned int channelLSH) const {
    return FindFirstStream(group, stream,
                           [channelLSH](const CGroup& g) { return g.FindStreamByChannelLSH(channelLSH); });
}

std::vector<unsigned int> CGroupMgr::FindGroupsByDeviceLSH(unsigned int deviceLSH) const {
    std::vector<unsigned int> out;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        if (group->IsDeviceIn(deviceLSH)) {
            out.push_back(group->GetLSH());
        }
    }
    return out;
}

void CGroupMgr::DelDevice(const CHandle<CDevice>& device) {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        group->DeleteDevice(device);
    }
}

void CGroupMgr::StreamOrderIntoDB() {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        group->OrderIntoDB();
    }
}

void CGroupMgr::GroupOrderIntoDB() {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // Keys first: a group's lock is not taken inside the transaction.
    std::vector<unsigned int> keys;
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups) {
        keys.push_back(group->GetLSH());
    }
    CDBTransaction transaction;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        CGroupDataProcess::UpdateSequence(static_cast<unsigned int>(i), keys[i]);
    }
    transaction.Commit();
}

}  // namespace Kelo7310
