#include "InfoMgr/DeviceMgr/CDeviceMgr.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CPresetDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

bool DeviceMgrSame(const char* field, std::size_t width, const std::string& text) {
    return std::strncmp(field, text.c_str(), width) == 0;
}

}  // namespace

CDeviceMgr::~CDeviceMgr() { ClearWithoutDB(); }

void CDeviceMgr::InitDeviceMgr() {
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::SelectAll(rows);
    // Each table read once for all devices rather than once per device.
    std::unordered_map<int, std::vector<tagChannelData>> channelsOf;
    CChannelDataProcess::SelectAllByDevice(channelsOf);
    std::vector<tagPresetData> presets;
    CPresetDataProcess::SelectAll(presets);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_vecDevices.reserve(m_vecDevices.size() + rows.size());
    for (const tagDeviceData& row : rows) {
        const auto own = channelsOf.find(row.LSH);
        m_vecDevices.emplace_back(
            new CDevice(row, own == channelsOf.end() ? std::vector<tagChannelData>() : std::move(own->second), presets),
            true);
    }
}

void CDeviceMgr::UninitDeviceMgr() { ClearWithoutDB(); }

void CDeviceMgr::Release(CRelinkableHandle<CDevice>& handle) { handle.ClearAndDelete(); }

void CDeviceMgr::ClearWithoutDB() {
    List taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        taken.swap(m_vecDevices);
        ForgetChannelKeys();
    }
    for (CRelinkableHandle<CDevice>& handle : taken) {
        Release(handle);
    }
}

CHandle<CDevice> CDeviceMgr::Refuse(unsigned int code) {
    SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, code);
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIP(const std::string& name, const std::string& address, unsigned short port,
                                              const std::string& user, const std::string& password,
                                              const std::string& multicast) {
    return CreateDeviceByAddress(name, address, port, user, password, multicast, LoginType::IPAddress);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                        unsigned short port, const std::string& user,
                                                        const std::string& password, const std::string& multicast) {
    return CreateDeviceByAddress(name, address, port, user, password, multicast, LoginType::CommonDomain);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByAddress(const std::string& name, const std::string& address,
                                                   unsigned short port, const std::string& user,
                                                   const std::string& password, const std::string& multicast,
                                                   LoginType::Type type) {
    if (name.empty() || address.empty() || user.empty()) {
        return Refuse(CDevice::ErrorInvalidParam);
    }
    tagDeviceData data;
    CopyFieldText(data.Name, name);
    CopyFieldText(data.Address, address);
    data.Port = port;
    CopyFieldText(data.UserName, user);
    CopyFieldText(data.UserPwd, password);
    CopyFieldText(data.MulticastAddr, multicast);
    data.LoginType = type;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    for (const CRelinkableHandle<CDevice>& handle : m_vecDevices) {
        const tagDeviceData other = handle->GetDeviceData();
        if (DeviceMgrSame(other.Name, 64, data.Name) ||
            (DeviceMgrSame(other.Address, 64, data.Address) && other.Port == port)) {
            return Refuse(CDevice::ErrorAddressRepeated);
        }
    }
    return AppendStored(data);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByPrivateDomain(const std::string& name, const std::string& user,
                                                         const std::string& password, const std::string& serverAddr,
                                                         unsigned short serverPort, const std::string& identifier,
                                                         LoginType::Type type, const std::string& multicast) {
    if (name.empty() || serverAddr.empty() || user.empty() || identifier.empty() ||
        (type != LoginType::PrivateDomain && type != LoginType::DynamicDomain)) {
        return Refuse(CDevice::ErrorInvalidParam);
    }
    tagDeviceData data;
    CopyFieldText(data.Name, name);
    CopyFieldText(data.UserName, user);
    CopyFieldText(data.UserPwd, password);
    CopyFieldText(data.IPServerAddr, serverAddr);
    data.ServerPort = serverPort;
    CopyFieldText(data.IDForLoginIPServer, identifier);
    CopyFieldText(data.MulticastAddr, multicast);
    data.LoginType = type;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (FindIterator(FieldText(data.Name)) != m_vecDevices.end()) {
        return Refuse(CDevice::ErrorIdentifierRepeated);
    }
    return AppendStored(data);
}

CHandle<CDevice> CDeviceMgr::CreateDevice(tagDeviceData& data) {
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    return AppendStored(data);
}

CHandle<CDevice> CDeviceMgr::AppendStored(tagDeviceData& data) {
    // A device whose row was not stored would live under no key of its own:
    // its channels, cameras and rights would be stored under "none", mixed
    // with the next such device's, and lost or fatal at the next start.
    if (!CDeviceDataProcess::InsertInto(data)) {
        return Refuse(CDevice::ErrorNotStored);
    }
    NotePasswordWrite(data, true);
    m_vecDevices.emplace_back(new CDevice(data), true);
    return m_vecDevices.back();
}

void CDeviceMgr::TakeOutLocked(std::size_t index, CRelinkableHandle<CDevice>& taken) {
    taken = m_vecDevices[index];
    const unsigned int lsh = taken->GetLSH();
    {
        // A later device may get the same key: it must not inherit the
        // channels, presets and rights of this one.
        CDBTransaction transaction;
        CPermissionDataProcess::DeleteByDeviceLSH(lsh);
        CPresetDataProcess::DeleteByDeviceLSH(lsh);
        CChannelDataProcess::DeleteByDeviceLSH(lsh);
        CDeviceDataProcess::DeleteByLSH(lsh);
        transaction.Commit();
    }
    m_vecDevices.erase(m_vecDevices.begin() + static_cast<std::ptrdiff_t>(index));
    ForgetChannelKeys();
}

void CDeviceMgr::Delete(unsigned long index) {
    CRelinkableHandle<CDevice> taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (index >= m_vecDevices.size()) {
            SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, CDevice::ErrorDeviceIndex);
            return;
        }
        TakeOutLocked(index, taken);
    }
    Release(taken);
}

void CDeviceMgr::Delete(const CHandle<CDevice>& device) {
    CRelinkableHandle<CDevice> taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        const auto found = std::find(m_vecDevices.begin(), m_vecDevices.end(), device);
        if (found == m_vecDevices.end()) {
            SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, CDevice::ErrorDeviceIndex);
            return;
        }
        TakeOutLocked(static_cast<std::size_t>(found - m_vecDevices.begin()), taken);
    }
    Release(taken);
}

void CDeviceMgr::DeleteAll() {
    List taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        CDBTransaction transaction;
        for (const CRelinkableHandle<CDevice>& handle : m_vecDevices) {
            const unsigned int lsh = handle->GetLSH();
            CPermissionDataProcess::DeleteByDeviceLSH(lsh);
            CPresetDataProcess::DeleteByDeviceLSH(lsh);
            CChannelDataProcess::DeleteByDeviceLSH(lsh);
        }
        CDeviceDataProcess::DeleteAll();
        transaction.Commit();
        taken.swap(m_vecDevices);
        ForgetChannelKeys();
    }
    for (CRelinkableHandle<CDevice>& handle : taken) {
        Release(handle);
    }
}

CDeviceMgr::List CDeviceMgr::CopyList() const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_vecDevices;
}

bool CDeviceMgr::LoginAll() {
    bool all = true;
    for (const CRelinkableHandle<CDevice>& handle : CopyList()) {
        try {
            all = handle->Login() && all;
        } catch (const CHandleException&) {
            // Deleted meanwhile.
        }
    }
    if (!all) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, CDevice::ErrorLoginFailed);
    }
    return all;
}

void CDeviceMgr::LogoutAll() {
    for (const CRelinkableHandle<CDevice>& handle : CopyList()) {
        try {
            handle->Logout();
        } catch (const CHandleException&) {
            // Deleted meanwhile.
        }
    }
}

bool CDeviceMgr::CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed) {
    succeeded.clear();
    failed.clear();
    const CDeviceAbilityMgr* ability = CSingleton<CDeviceAbilityMgr>::Instance();
    for (const CRelinkableHandle<CDevice>& handle : CopyList()) {
        try {
            tagDeviceData data = handle->GetDeviceData();
            if (ability->IsMatrixEncDev(static_cast<unsigned short>(data.DVRType))) {
                continue;
            }
            const bool set = handle->CheckTime();
            // The list is shown to the operator: it never carries a password.
            std::memset(data.UserPwd, 0, sizeof(data.UserPwd));
            (set ? succeeded : failed).push_back(data);
        } catch (const CHandleException&) {
            // Deleted meanwhile.
        }
    }
    return failed.empty();
}

CHandle<CDevice> CDeviceMgr::GetDevice(unsigned long index) {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    if (index >= m_vecDevices.size()) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, CDevice::ErrorDeviceIndex);
        return CHandle<CDevice>();
    }
    return m_vecDevices[index];
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices) const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    devices.assign(m_vecDevices.begin(), m_vecDevices.end());
}

CHandle<CDevice> CDeviceMgr::FindFirst(const std::function<bool(const CDevice&)>& predicate) const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const CRelinkableHandle<CDevice>& handle : m_vecDevices) {
        const CDevice* device = nullptr;
        try {
            device = handle.CurrentLink();
        } catch (const CHandleException&) {
            continue;
        }
        if (predicate(*device)) {
            return handle;
        }
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::FindDevice(unsigned int lsh) const {
    return FindFirst([lsh](const CDevice& device) { return device.GetLSH() == lsh; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& name) const {
    return FindFirst([&name](const CDevice& device) { return device.GetName() == name; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& address, unsigned short port) const {
    if (address.empty()) {
        return CHandle<CDevice>();
    }
    return FindFirst([&](const CDevice& device) {
        const tagDeviceData data = device.GetDeviceData();
        return DeviceMgrSame(data.Address, 64, address) && data.Port == port;
    });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const CHandle<CChannel>& channel) const {
    return FindFirst([&channel](const CDevice& device) { return device.FindChannelIndex(channel) != -1; });
}

CHandle<CDevice> CDeviceMgr::FindDeviceBySN(const std::string& serial) const {
    return FindFirst([&serial](const CDevice& device) { return device.HasSerial(serial); });
}

CHandle<CDevice> CDeviceMgr::FindDeviceByUserID(LONG userId) const {
    return FindFirst([userId](const CDevice& device) { return device.GetUserID() == userId; });
}

bool CDeviceMgr::FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel,
                                      unsigned int channelLsh) const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    // Loading the groups asks once per camera: a walk of every device's
    // channels per question would grow with the square of the installation.
    // A channel never moves to another device.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::lock_guard<std::mutex> indexLock(m_indexMutex);
        if (attempt == 1) {
            IndexChannelKeysLocked();
        }
        const auto found = m_mapChannelDevice.find(channelLsh);
        // A removed channel's handles are emptied: an empty one means the
        // index is out of date.
        if (found != m_mapChannelDevice.end() && !found->second.first.Empty() && !found->second.second.Empty()) {
            device = found->second.first;
            channel = found->second.second;
            return true;
        }
    }
    device = CHandle<CDevice>();
    channel = CHandle<CChannel>();
    return false;
}

void CDeviceMgr::IndexChannelKeysLocked() const {
    m_mapChannelDevice.clear();
    std::vector<CHandle<CChannel>> channels;
    for (const CRelinkableHandle<CDevice>& handle : m_vecDevices) {
        try {
            handle->GetAllChannels(channels);
            for (const CHandle<CChannel>& channel : channels) {
                // The first device wins, as the plain walk would find it.
                m_mapChannelDevice.emplace(channel->GetLSH(), std::make_pair(CHandle<CDevice>(handle), channel));
            }
        } catch (const CHandleException&) {
        }
    }
}

void CDeviceMgr::ForgetChannelKeys() const {
    std::lock_guard<std::mutex> indexLock(m_indexMutex);
    m_mapChannelDevice.clear();
}

int CDeviceMgr::FindDeviceIndex(const CHandle<CDevice>& device) const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    const auto found = std::find(m_vecDevices.begin(), m_vecDevices.end(), device);
    return found == m_vecDevices.end() ? -1 : static_cast<int>(found - m_vecDevices.begin());
}

bool CDeviceMgr::IsNameExist(const std::string& name) const {
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return FindIterator(name) != m_vecDevices.end();
}

CDeviceMgr::List::const_iterator CDeviceMgr::FindIterator(unsigned int lsh) const {
    return std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                        [lsh](const CRelinkableHandle<CDevice>& handle) { return handle->GetLSH() == lsh; });
}

CDeviceMgr::List::const_iterator CDeviceMgr::FindIterator(const std::string& name) const {
    return std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&name](const CRelinkableHandle<CDevice>& handle) {
        return DeviceMgrSame(handle->GetDeviceData().Name, 64, name);
    });
}

}  // namespace Kelo7310
