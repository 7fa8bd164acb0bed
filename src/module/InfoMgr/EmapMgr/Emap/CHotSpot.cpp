#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"

#include <cstring>

#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

void CHotSpot::Store(const tagHotSpotData& data) {
    if (std::memcmp(&data, &m_hotSpotData, sizeof(data)) != 0) {
        CHotSpotDataProcess::Update(data);
        m_hotSpotData = data;
    }
}

bool CHotSpot::SetName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotSpotData data = m_hotSpotData;
    CopyFieldText(data.Name, name);
    Store(data);
    return true;
}

void CHotSpot::SetPosition(int x, int y) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotSpotData data = m_hotSpotData;
    data.XPos = x;
    data.YPos = y;
    Store(data);
}

bool CHotSpot::SetColor(unsigned int color) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotSpotData data = m_hotSpotData;
    data.Color = color;
    Store(data);
    return true;
}

bool CHotSpot::SetPicIndex(int picIndex) {
    std::lock_guard<std::mutex> lock(m_mutex);
    tagHotSpotData data = m_hotSpotData;
    data.PicIndex = picIndex;
    Store(data);
    return true;
}

tagHotSpotData CHotSpot::GetHotSpotData() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hotSpotData;
}

}  // namespace Kelo7310
