#include "PreviewEx/CWorkState.h"

#include <algorithm>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

std::string CWorkState::ModuleToString(int module) {
    switch (module) {
        case Preview:
            return "Preview";
        case EventSearch:
            return "EventSearch";
        case Other:
            return "Other";
        default:
            return "Unknow";
    }
}

bool CWorkState::AddStreamWorkState(const CHandle<CStream>& stream, Module module) {
    ZUL_AutoLock lock(m_mutex);
    try {
        if (stream.Empty()) {
            return false;
        }
        const tagStreamData data = stream->GetStreamData();
        const unsigned int key = static_cast<unsigned int>(data.LSH);
        for (StreamWorkState& record : m_lstStream) {
            if (record.key == key && record.module == module) {
                ++record.reference;
                return true;
            }
        }
        const unsigned int deviceKey = static_cast<unsigned int>(stream->GetChannelHandle()->GetHostDeviceData().LSH);
        m_lstStream.push_back({key, module, 1});
        StreamWorkState* record = &m_lstStream.back();
        m_mapGroup[static_cast<unsigned int>(data.GroupLSH)].push_back(record);
        m_mapDevice[deviceKey].push_back(record);
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

void CWorkState::Unindex(Index& index, StreamWorkState* record) {
    for (auto entry = index.begin(); entry != index.end();) {
        entry->second.remove(record);
        entry = entry->second.empty() ? index.erase(entry) : std::next(entry);
    }
}

void CWorkState::DelStreamWorkState(unsigned int streamKey, Module module) {
    ZUL_AutoLock lock(m_mutex);
    for (auto record = m_lstStream.begin(); record != m_lstStream.end(); ++record) {
        if (record->key != streamKey || record->module != module) {
            continue;
        }
        if (--record->reference <= 0) {
            Unindex(m_mapGroup, &*record);
            Unindex(m_mapDevice, &*record);
            m_lstStream.erase(record);
        }
        return;
    }
}

void CWorkState::AddGroupWorkState(unsigned int groupKey, Module module) {
    ZUL_AutoLock lock(m_mutex);
    for (StreamWorkState& record : m_lstGroup) {
        if (record.key == groupKey && record.module == module) {
            ++record.reference;
            return;
        }
    }
    m_lstGroup.push_back({groupKey, module, 1});
}

void CWorkState::DelGroupWorkState(unsigned int groupKey, Module module) {
    ZUL_AutoLock lock(m_mutex);
    for (auto record = m_lstGroup.begin(); record != m_lstGroup.end(); ++record) {
        if (record->key == groupKey && record->module == module) {
            if (record->reference > 1) {
                --record->reference;
            } else {
                m_lstGroup.erase(record);
            }
            return;
        }
    }
}

bool CWorkState::IsStreamWork(unsigned int streamKey) {
    ZUL_AutoLock lock(m_mutex);
    return std::any_of(m_lstStream.begin(), m_lstStream.end(),
                       [streamKey](const StreamWorkState& record) { return record.key == streamKey; });
}

bool CWorkState::IsGroupWork(unsigned int groupKey) {
    ZUL_AutoLock lock(m_mutex);
    return m_mapGroup.count(groupKey) != 0 ||
           std::any_of(m_lstGroup.begin(), m_lstGroup.end(),
                       [groupKey](const StreamWorkState& record) { return record.key == groupKey; });
}

bool CWorkState::IsDeviceWork(unsigned int deviceKey) {
    ZUL_AutoLock lock(m_mutex);
    return m_mapDevice.count(deviceKey) != 0;
}

void CWorkState::ClearStreamGroupByGroup(unsigned int groupKey) {
    ZUL_AutoLock lock(m_mutex);
    m_lstGroup.remove_if([groupKey](const StreamWorkState& record) { return record.key == groupKey; });
    const auto entry = m_mapGroup.find(groupKey);
    if (entry == m_mapGroup.end()) {
        return;
    }
    const std::list<StreamWorkState*> records = entry->second;
    m_mapGroup.erase(entry);
    for (StreamWorkState* gone : records) {
        Unindex(m_mapDevice, gone);
        m_lstStream.remove_if([gone](const StreamWorkState& record) { return &record == gone; });
    }
}

std::string CWorkState::Log() {
    ZUL_AutoLock lock(m_mutex);
    std::string text;
    for (const StreamWorkState& record : m_lstStream) {
        text += "Stream LSH: " + std::to_string(record.key) + ", " + ModuleToString(record.module) +
                ", reference: " + std::to_string(record.reference) + "\n";
    }
    return text;
}

}  // namespace Kelo7310
