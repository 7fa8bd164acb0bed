#include "InfoMgr/EmapMgr/CEmapMgr.h"

#include <algorithm>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CError.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

CEmapMgr::~CEmapMgr() { ClearWithoutDB(); }

void CEmapMgr::InitEmapMgr() {
    std::vector<tagEmapData> rows;
    CEmapDataProcess::SelectAll(rows);
    for (const tagEmapData& row : rows) {
        const CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->FindGroup(row.GroupLSH);
        if (group.Empty()) {
            throw CError(4, DatabaseDataAbnormalText() + "!hGroup.Empty()", 0);
        }
        CRelinkableHandle<CEmap> emap(new CEmap(row, group), true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_vecEmaps.push_back(emap);
        }
        RegisterWith(group.GetObservable());
    }
}

void CEmapMgr::ClearWithoutDB() {
    std::vector<CRelinkableHandle<CEmap>> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taken.swap(m_vecEmaps);
    }
    for (CRelinkableHandle<CEmap>& emap : taken) {
        try {
            UnregisterWith(emap->GetGroupHandle().GetObservable());
        } catch (const CHandleException&) {
        }
        emap.ClearAndDelete();
    }
    LeaveStaleGroups();
}

void CEmapMgr::LeaveStaleGroups() {
    std::vector<CHandle<CGroup>> stale;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stale.swap(m_vecStaleGroups);
    }
    for (const CHandle<CGroup>& group : stale) {
        UnregisterWith(group.GetObservable());
    }
}

CHandle<CEmap> CEmapMgr::CreateEmap(const CHandle<CGroup>& group, const std::string& picturePath) {
    if (group.Empty()) {
        return CHandle<CEmap>();
    }
    LeaveStaleGroups();
    CHandle<CEmap> created;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps) {
            if (emap->GetGroupHandle() == group) {
                return emap;
            }
        }
        tagEmapData data;
        try {
            const tagGroupData groupData = group->GetGroupData();
            CopyFieldText(data.Name, FieldText(groupData.Name));
            data.GroupLSH = static_cast<unsigned int>(groupData.LSH);
        } catch (const CHandleException&) {
            return CHandle<CEmap>();
        }
        CopyFieldText(data.MapFilePath, picturePath);
        CEmapDataProcess::InsertInto(data);
        m_vecEmaps.emplace_back(new CEmap(data, group), true);
        created = m_vecEmaps.back();
    }
    RegisterWith(group.GetObservable());
    return created;
}

CHandle<CEmap> CEmapMgr::FindEmap(const CHandle<CGroup>& group) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps) {
        if (emap->GetGroupHandle() == group) {
            return emap;
        }
    }
    return CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::FindEmap(unsigned int emapLSH) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps) {
        if (emap->GetEmapData().LSH == emapLSH) {
            return emap;
        }
    }
    return CHandle<CEmap>();
}

void CEmapMgr::GetAllEmaps(std::vector<CHandle<CEmap>>& out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.assign(m_vecEmaps.begin(), m_vecEmaps.end());
}

void CEmapMgr::Delete(const CHandle<CEmap>& emap) {
    LeaveStaleGroups();
    CRelinkableHandle<CEmap> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find(m_vecEmaps.begin(), m_vecEmaps.end(), emap);
        if (it == m_vecEmaps.end()) {
            return;
        }
        taken = *it;
        const unsigned int lsh = taken->GetEmapData().LSH;
        {
            // The map's hot spots and the regions on it go with it: the
            // loader reads them by the map's key, which a later map may get.
            CDBTransaction transaction;
            CHotSpotDataProcess::DeleteByEMapLSH(lsh);
            CHotZoneDataProcess::DeleteByLocationEMapLSH(lsh);
            CEmapDataProcess::Delete(lsh);
            transaction.Commit();
        }
        m_vecEmaps.erase(it);
    }
    UnregisterWith(taken->GetGroupHandle().GetObservable());
    taken.ClearAndDelete();
}

void CEmapMgr::DeleteAll() {
    ClearWithoutDB();
    CDBTransaction transaction;
    CHotSpotDataProcess::DeleteAll();
    CHotZoneDataProcess::DeleteAll();
    CEmapDataProcess::DeleteAll();
    transaction.Commit();
}

void CEmapMgr::Update() {
    CRelinkableHandle<CEmap> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find_if(m_vecEmaps.begin(), m_vecEmaps.end(), [](const CRelinkableHandle<CEmap>& emap) {
            return emap->GetGroupHandle().Empty();
        });
        if (it == m_vecEmaps.end()) {
            return;
        }
        taken = *it;
        m_vecEmaps.erase(it);
        // The group's link is the one notifying: it cannot be left now.
        m_vecStaleGroups.push_back(taken->GetGroupHandle());
    }
    taken.ClearAndDelete();
}

}  // namespace Kelo7310
