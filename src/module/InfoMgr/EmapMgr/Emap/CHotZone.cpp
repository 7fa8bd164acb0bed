#include "InfoMgr/EmapMgr/Emap/CHotZone.h"

#include <cstring>

#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

void CHotZone::Store(const tagHotZoneData& data) {
    if (std::memcmp(&data, &m_hotZoneData, sizeof(data)) != 0) {
        CHotZoneDataProcess::Update(data);
        m_hotZoneData = data;
    }
}

bool CHotZone::SetName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotZoneData data = m_hotZoneData;
    CopyFieldText(data.Name, name);
    Store(data);
    return true;
}

void CHotZone::SetPosition(int x, int y) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotZoneData data = m_hotZoneData;
    data.XPos = x;
    data.YPos = y;
    Store(data);
}

bool CHotZone::SetColor(unsigned int color) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotZoneData data = m_hotZoneData;
    data.Color = color;
    Store(data);
    return true;
}

bool CHotZone::SetPicIndex(int picIndex) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotZoneData data = m_hotZoneData;
    data.PicIndex = picIndex;
    Store(data);
    return true;
}

tagHotZoneData CHotZone::GetHotZoneData() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hotZoneData;
}

}  // namespace Kelo7310
