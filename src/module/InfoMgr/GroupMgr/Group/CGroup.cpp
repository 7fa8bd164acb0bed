#include "InfoMgr/GroupMgr/Group/CGroup.h"

#include <algorithm>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CError.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

CGroup::CGroup(const tagGroupData& data) : m_groupData(data) {
    try {
        InitStreamsFromDB();
    } catch (...) {
        ClearWithoutDB();
        throw;
    }
}

CGroup::CGroup(const tagGroupData& data, const std::vector<tagStreamData>& rows) : m_groupData(data) {
    try {
        InitStreams(rows);
    } catch (...) {
        ClearWithoutDB();
        throw;
    }
}

CGroup::~CGroup() {
    ClearWithoutDB();
    LeaveStaleDevices();
    ForgetLockOrder(m_lock);
}

void CGroup::InitStreamsFromDB() {
    std::vector<tagStreamData> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, static_cast<unsigned int>(m_groupData.LSH));
    InitStreams(rows);
}

void CGroup::InitStreams(const std::vector<tagStreamData>& rows) {
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    m_vecStreams.reserve(rows.size());
    for (const tagStreamData& row : rows) {
        CHandle<CDevice> device;
        CHandle<CChannel> channel;
        devices->FindDeviceAndChannel(device, channel, static_cast<unsigned int>(row.ChannelLSH));
        if (device.Empty() || channel.Empty()) {
            throw CError(4, DatabaseDataAbnormalText() + "!hDevice.Empty() && !hChannel.Empty()", 0);
        }
        CRelinkableHandle<CStream> stream(new CStream(row, channel, this), true);
        std::vector<CHandle<CStream>>& entry = m_mapDeviceStreams[device];
        if (entry.empty()) {
            RegisterWith(device.GetObservable());
        }
        entry.push_back(stream);
        m_vecStreams.push_back(stream);
    }
}

CHandle<CStream> CGroup::CreateStream(const CHandle<CChannel>& channel, unsigned long position) {
    if (channel.Empty()) {
        return CHandle<CStream>();
    }
    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
    if (device.Empty()) {
        return CHandle<CStream>();
    }
    LeaveStaleDevices();
    CHandle<CStream> created;
    bool newEntry = false;
    try {
        const unsigned int channelLSH = channel->GetLSH();
        const std::string name = device->GetName() + "_" + channel->GetName();
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const auto entry = m_mapDeviceStreams.find(device);
        if (entry != m_mapDeviceStreams.end()) {
            for (const CHandle<CStream>& stream : entry->second) {
                if (stream->GetChannelLSH() == channelLSH) {
                    return CHandle<CStream>();
                }
            }
        }
        tagStreamData data;
        CopyFieldText(data.Name, name);
        data.GroupLSH = m_groupData.LSH;
        data.ChannelLSH = static_cast<int>(channelLSH);
        CStreamDataProcess::InsertInto(data);
        CRelinkableHandle<CStream> stream(new CStream(data, channel, this), true);
        m_vecStreams.insert(
            m_vecStreams.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(position, m_vecStreams.size())),
            stream);
        newEntry = entry == m_mapDeviceStreams.end();
        m_mapDeviceStreams[device].push_back(stream);
        created = stream;
    } catch (const CHandleException&) {
        // The channel or its device was deleted meanwhile.
        return CHandle<CStream>();
    }
    if (newEntry) {
        // Exactly one registration per device that has cameras here.
        UnregisterWith(device.GetObservable());
        RegisterWith(device.GetObservable());
    }
    NotifyObservers(StateStreamsAdded, std::vector<CHandle<CStream>>{created});
    return created;
}

CHandle<CStream> CGroup::CreateStream(unsigned int channelLSH, unsigned long position) {
    CHandle<CDevice> device;
    CHandle<CChannel> channel;
    if (!CSingleton<CDeviceMgr>::Instance()->FindDeviceAndChannel(device, channel, channelLSH)) {
        return CHandle<CStream>();
    }
    return CreateStream(channel, position);
}

void CGroup::Delete(const CHandle<CStream>& stream) {
    LeaveStaleDevices();
    Remove([&stream](const CHandle<CStream>& candidate, const CHandle<CDevice>&) { return candidate == stream; }, true,
           false);
}

void CGroup::Delete(unsigned long index) {
    const CHandle<CStream> stream = GetStream(index);
    if (!stream.Empty()) {
        Delete(stream);
    }
}

void CGroup::DeleteDevice(const CHandle<CDevice>& device) {
    LeaveStaleDevices();
    Remove([&device](const CHandle<CStream>&, const CHandle<CDevice>& owner) { return owner == device; }, true, false);
}

void CGroup::ClearWithoutDB() {
    Remove([](const CHandle<CStream>&, const CHandle<CDevice>&) { return true; }, false, false);
}

void CGroup::Remove(const std::function<bool(const CHandle<CStream>&, const CHandle<CDevice>&)>& select, bool withDB,
                    bool inDeviceNotice) {
    std::vector<CHandle<CStream>> chosen;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_mapDeviceStreams) {
            for (const CHandle<CStream>& stream : entry.second) {
                if (select(stream, entry.first)) {
                    chosen.push_back(stream);
                }
            }
        }
    }
    if (chosen.empty()) {
        return;
    }
    for (const CHandle<CStream>& stream : chosen) {
        try {
            stream->PreDelete();
        } catch (const CHandleException&) {
        }
    }
    std::vector<CRelinkableHandle<CStream>> taken;
    std::vector<CHandle<CDevice>> left;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        std::vector<std::vector<CRelinkableHandle<CStream>>::iterator> found;
        for (const CHandle<CStream>& stream : chosen) {
            const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
            if (it != m_vecStreams.end()) {
                found.push_back(it);
            }
        }
        if (withDB && !found.empty()) {
            // The rows that name the camera go with it: a hot spot left
            // behind stops the next start, a right would pass to a camera
            // that later gets the same key.
            CDBTransaction transaction;
            for (const auto& it : found) {
                const unsigned int lsh = (*it)->GetLSH();
                CHotSpotDataProcess::DeleteByStreamLSH(lsh);
                CPermissionDataProcess::DeleteByStreamLSH(lsh);
                CStreamDataProcess::DeleteByLSH(lsh);
            }
            transaction.Commit();
        }
        for (const auto& it : found) {
            taken.push_back(*it);
        }
        for (const CRelinkableHandle<CStream>& stream : taken) {
            m_vecStreams.erase(std::find(m_vecStreams.begin(), m_vecStreams.end(), stream));
            for (auto entry = m_mapDeviceStreams.begin(); entry != m_mapDeviceStreams.end(); ++entry) {
                const auto it = std::find(entry->second.begin(), entry->second.end(), stream);
                if (it != entry->second.end()) {
                    entry->second.erase(it);
                    if (entry->second.empty()) {
                        left.push_back(entry->first);
                        m_mapDeviceStreams.erase(entry);
                    }
                    break;
                }
            }
        }
    }
    if (inDeviceNotice) {
        // The notifying link holds its observer list; leave it later.
        std::lock_guard<std::mutex> lock(m_staleMutex);
        m_vecStaleDevices.insert(m_vecStaleDevices.end(), left.begin(), left.end());
    } else {
        for (const CHandle<CDevice>& device : left) {
            UnregisterWith(device.GetObservable());
        }
    }
    for (CRelinkableHandle<CStream>& stream : taken) {
        stream.ClearAndDelete();
    }
    if (!taken.empty()) {
        NotifyObservers(StateStreamsRemoved);
    }
}

void CGroup::LeaveStaleDevices() {
    std::vector<CHandle<CDevice>> stale;
    {
        std::lock_guard<std::mutex> lock(m_staleMutex);
        stale.swap(m_vecStaleDevices);
    }
    for (const CHandle<CDevice>& device : stale) {
        UnregisterWith(device.GetObservable());
    }
}

bool CGroup::ChangeOrder(const CHandle<CStream>& stream, unsigned long position) {
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
        if (it == m_vecStreams.end()) {
            return false;
        }
        const std::size_t index = static_cast<std::size_t>(it - m_vecStreams.begin());
        const std::size_t target = std::min<std::size_t>(position, m_vecStreams.size() - 1);
        if (index == target) {
            return true;
        }
        CRelinkableHandle<CStream> moved = *it;
        m_vecStreams.erase(it);
        m_vecStreams.insert(m_vecStreams.begin() + static_cast<std::ptrdiff_t>(target), moved);
    }
    NotifyObservers(StateOrderChanged);
    return true;
}

bool CGroup::SetGroupName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        tagGroupData data = m_groupData;
        CopyFieldText(data.Name, name);
        if (FieldText(data.Name) == FieldText(m_groupData.Name)) {
            return true;
        }
        CGroupDataProcess::Update(data);
        m_groupData = data;
    }
    NotifyObservers(StateRenamed);
    return true;
}

bool CGroup::SetGroupIndex(const std::string& index) {
    if (index.empty()) {
        return false;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    tagGroupData data = m_groupData;
    CopyFieldText(data.GroupIndex, index);
    const std::string text = FieldText(data.GroupIndex);
    if (text == FieldText(m_groupData.GroupIndex)) {
        return true;
    }
    if (CGroupDataProcess::IsGroupIndexExist(text)) {
        return false;
    }
    CGroupDataProcess::Update(data);
    m_groupData = data;
    return true;
}

CHandle<CStream> CGroup::GetStream(unsigned long index) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return index < m_vecStreams.size() ? CHandle<CStream>(m_vecStreams[index]) : CHandle<CStream>();
}

void CGroup::GetAllStreams(std::vector<CHandle<CStream>>& out) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    out.assign(m_vecStreams.begin(), m_vecStreams.end());
}

int CGroup::FindStreamIndex(const CHandle<CStream>& stream) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
    return it == m_vecStreams.end() ? -1 : static_cast<int>(it - m_vecStreams.begin());
}

CHandle<CStream> CGroup::FindStream(unsigned int streamLSH) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CStream>& stream : m_vecStreams) {
        try {
            if (stream->GetLSH() == streamLSH) {
                return stream;
            }
        } catch (const CHandleException&) {
        }
    }
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::FindStreamByChannelLSH(unsigned int channelLSH) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const CRelinkableHandle<CStream>& stream : m_vecStreams) {
        try {
            if (!stream->GetChannelHandle().Empty() && stream->GetChannelLSH() == channelLSH) {
                return stream;
            }
        } catch (const CHandleException&) {
        }
    }
    return CHandle<CStream>();
}

bool CGroup::IsDeviceIn(unsigned int deviceLSH) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapDeviceStreams) {
        try {
            if (entry.first->GetLSH() == deviceLSH) {
                return true;
            }
        } catch (const CHandleException&) {
        }
    }
    return false;
}

void CGroup::GetDevicesAndChannels(std::map<unsigned int, std::vector<unsigned int>>& out) const {
    out.clear();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapDeviceStreams) {
        try {
            std::vector<unsigned int>& channels = out[entry.first->GetLSH()];
            for (const CHandle<CStream>& stream : entry.second) {
                channels.push_back(stream->GetChannelLSH());
            }
        } catch (const CHandleException&) {
        }
    }
}

void CGroup::OrderIntoDB() {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    CDBTransaction transaction;
    for (std::size_t i = 0; i < m_vecStreams.size(); ++i) {
        CStreamDataProcess::UpdateSequence(static_cast<unsigned int>(i), m_vecStreams[i]->GetLSH());
    }
    transaction.Commit();
}

void CGroup::Update() {
    std::vector<CHandle<CDevice>> devices;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_mapDeviceStreams) {
            devices.push_back(entry.first);
        }
    }
    for (const CHandle<CDevice>& device : devices) {
        CDevice* notifying = nullptr;
        try {
            notifying = device.CurrentLink();
        } catch (const CHandleException&) {
            return;
        }
        const CObservableDevice::StateType state = notifying->GetState();
        if (state == CObservableDevice::StateNone) {
            continue;
        }
        if (state == CObservableDevice::StateChannelsRemoved) {
            Remove(
                [&device](const CHandle<CStream>& stream, const CHandle<CDevice>& owner) {
                    return owner == device && stream->GetChannelHandle().Empty();
                },
                true, true);
        }
        return;
    }
}

tagGroupData CGroup::GetGroupData() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_groupData;
}

unsigned int CGroup::GetLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<unsigned int>(m_groupData.LSH);
}

std::string CGroup::GetName() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_groupData.Name);
}

}  // namespace Kelo7310
