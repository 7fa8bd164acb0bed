#include "InfoMgr/EmapMgr/Emap/CEmap.h"

#include <algorithm>
#include <cmath>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CError.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

CEmap::CEmap(const tagEmapData& data, const CHandle<CGroup>& group) : m_emapData(data), m_hGroup(group) {
    try {
        std::vector<tagHotSpotData> spots;
        CHotSpotDataProcess::SelectByEMapLSH(spots, m_emapData.LSH);
        for (const tagHotSpotData& row : spots) {
            const CHandle<CStream> stream = m_hGroup->FindStream(row.StreamLSH);
            if (stream.Empty()) {
                throw CError(4, DatabaseDataAbnormalText() + "!hStream.Empty()", 0);
            }
            m_vecHotSpots.emplace_back(new CHotSpot(row, stream), true);
            RegisterWith(stream.GetObservable());
        }
        std::vector<tagHotZoneData> zones;
        CHotZoneDataProcess::SelectByLocationEMapLSH(zones, m_emapData.LSH);
        for (const tagHotZoneData& row : zones) {
            m_vecHotZones.emplace_back(new CHotZone(row), true);
        }
    } catch (...) {
        ClearWithoutDB();
        throw;
    }
}

CEmap::~CEmap() {
    ClearWithoutDB();
    ForgetLockOrder(m_mutex);
}

void CEmap::ClearWithoutDB() {
    std::vector<CRelinkableHandle<CHotSpot>> spots;
    std::vector<CRelinkableHandle<CHotZone>> zones;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        spots.swap(m_vecHotSpots);
        zones.swap(m_vecHotZones);
    }
    for (CRelinkableHandle<CHotSpot>& spot : spots) {
        try {
            UnregisterWith(spot->GetStreamHandle().GetObservable());
        } catch (const CHandleException&) {
        }
        spot.ClearAndDelete();
    }
    for (CRelinkableHandle<CHotZone>& zone : zones) {
        zone.ClearAndDelete();
    }
    LeaveStaleStreams();
}

void CEmap::LeaveStaleStreams() {
    std::vector<CHandle<CStream>> stale;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stale.swap(m_vecStaleStreams);
    }
    for (const CHandle<CStream>& stream : stale) {
        UnregisterWith(stream.GetObservable());
    }
}

bool CEmap::SetName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tagEmapData data = m_emapData;
        CopyFieldText(data.Name, name);
        if (FieldText(data.Name) == FieldText(m_emapData.Name)) {
            return true;
        }
        CEmapDataProcess::Update(data);
        m_emapData = data;
    }
    NotifyObservers(StateRenamed);
    return true;
}

bool CEmap::SetFilePath(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    tagEmapData data = m_emapData;
    CopyFieldText(data.MapFilePath, path);
    if (FieldText(data.MapFilePath) != FieldText(m_emapData.MapFilePath)) {
        CEmapDataProcess::Update(data);
        m_emapData = data;
    }
    return true;
}

void CEmap::SetViewPos(int x, int y) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_emapData.ViewXPos == x && m_emapData.ViewYPos == y) {
        return;
    }
    tagEmapData data = m_emapData;
    data.ViewXPos = x;
    data.ViewYPos = y;
    CEmapDataProcess::Update(data);
    m_emapData = data;
}

void CEmap::SetIsLockScale(bool lockScale) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_emapData.IsLockScale == lockScale) {
        return;
    }
    tagEmapData data = m_emapData;
    data.IsLockScale = lockScale;
    CEmapDataProcess::Update(data);
    m_emapData = data;
}

void CEmap::SetScale(double scale) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::fabs(m_emapData.Scale - scale) <= 1e-10) {
        return;
    }
    tagEmapData data = m_emapData;
    data.Scale = scale;
    CEmapDataProcess::Update(data);
    m_emapData = data;
}

CHandle<CHotSpot> CEmap::CreateHotSpot(const CHandle<CStream>& stream) {
    LeaveStaleStreams();
    CHandle<CHotSpot> created;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots) {
            if (spot->GetStreamHandle() == stream) {
                return spot;
            }
        }
        tagHotSpotData data;
        try {
            CopyFieldText(data.Name, stream->GetName());
            data.StreamLSH = stream->GetLSH();
        } catch (const CHandleException&) {
            return CHandle<CHotSpot>();
        }
        data.EmapLSH = m_emapData.LSH;
        CHotSpotDataProcess::InsertInto(data);
        m_vecHotSpots.emplace_back(new CHotSpot(data, stream), true);
        created = m_vecHotSpots.back();
    }
    RegisterWith(stream.GetObservable());
    NotifyObservers(StateHotSpotAdded, created);
    return created;
}

CHandle<CHotSpot> CEmap::FindHotSpot(const CHandle<CStream>& stream) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots) {
        if (spot->GetStreamHandle() == stream) {
            return spot;
        }
    }
    return CHandle<CHotSpot>();
}

CHandle<CHotSpot> CEmap::FindHotSpot(unsigned int hotSpotLSH) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots) {
        if (spot->GetHotSpotData().LSH == hotSpotLSH) {
            return spot;
        }
    }
    return CHandle<CHotSpot>();
}

int CEmap::FindHotSpotIndex(const CHandle<CHotSpot>& hotSpot) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find(m_vecHotSpots.begin(), m_vecHotSpots.end(), hotSpot);
    return it == m_vecHotSpots.end() ? -1 : static_cast<int>(it - m_vecHotSpots.begin());
}

int CEmap::FindHotZoneIndex(const CHandle<CHotZone>& hotZone) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find(m_vecHotZones.begin(), m_vecHotZones.end(), hotZone);
    return it == m_vecHotZones.end() ? -1 : static_cast<int>(it - m_vecHotZones.begin());
}

void CEmap::GetAllHotSpots(std::vector<CHandle<CHotSpot>>& out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.assign(m_vecHotSpots.begin(), m_vecHotSpots.end());
}

void CEmap::GetAllHotZones(std::vector<CHandle<CHotZone>>& out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    out.assign(m_vecHotZones.begin(), m_vecHotZones.end());
}

void CEmap::Delete(const CHandle<CHotSpot>& hotSpot) {
    const int index = FindHotSpotIndex(hotSpot);
    if (index >= 0) {
        Delete(static_cast<unsigned long>(index));
    }
}

void CEmap::Delete(unsigned long index) {
    LeaveStaleStreams();
    CRelinkableHandle<CHotSpot> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index >= m_vecHotSpots.size()) {
            return;
        }
        taken = m_vecHotSpots[index];
        CHotSpotDataProcess::Delete(taken->GetHotSpotData().LSH);
        m_vecHotSpots.erase(m_vecHotSpots.begin() + static_cast<std::ptrdiff_t>(index));
    }
    UnregisterWith(taken->GetStreamHandle().GetObservable());
    taken.ClearAndDelete();
    NotifyObservers(StateHotSpotRemoved);
}

CHandle<CHotZone> CEmap::CreateHotZone(const std::string& name, int x, int y, unsigned int color, int picIndex,
                                       unsigned int associatedEmapLSH) {
    CHandle<CHotZone> created;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tagHotZoneData data;
        CopyFieldText(data.Name, name);
        data.XPos = x;
        data.YPos = y;
        data.Color = color;
        data.PicIndex = picIndex;
        data.LocationEMapLSH = m_emapData.LSH;
        data.AssociatedEMapLSH = associatedEmapLSH;
        CHotZoneDataProcess::InsertInto(data);
        m_vecHotZones.emplace_back(new CHotZone(data), true);
        created = m_vecHotZones.back();
    }
    NotifyObservers(StateHotZoneAdded, created);
    return created;
}

void CEmap::DelHotZone(const CHandle<CHotZone>& hotZone) {
    const int index = FindHotZoneIndex(hotZone);
    if (index >= 0) {
        DelHotZone(static_cast<unsigned long>(index));
    }
}

void CEmap::DelHotZone(unsigned long index) {
    CRelinkableHandle<CHotZone> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index >= m_vecHotZones.size()) {
            return;
        }
        taken = m_vecHotZones[index];
        CHotZoneDataProcess::Delete(taken->GetHotZoneData().LSH);
        m_vecHotZones.erase(m_vecHotZones.begin() + static_cast<std::ptrdiff_t>(index));
    }
    taken.ClearAndDelete();
    NotifyObservers(StateHotZoneRemoved);
}

void CEmap::Update() {
    CRelinkableHandle<CHotSpot> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it =
            std::find_if(m_vecHotSpots.begin(), m_vecHotSpots.end(),
                         [](const CRelinkableHandle<CHotSpot>& spot) { return spot->GetStreamHandle().Empty(); });
        if (it == m_vecHotSpots.end()) {
            return;
        }
        taken = *it;
        m_vecHotSpots.erase(it);
        // The camera's link is the one notifying: it cannot be left now.
        m_vecStaleStreams.push_back(taken->GetStreamHandle());
    }
    taken.ClearAndDelete();
    NotifyObservers(StateHotSpotRemoved);
}

tagEmapData CEmap::GetEmapData() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_emapData;
}

}  // namespace Kelo7310
