#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_CDEVICEMGR_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_CDEVICEMGR_H

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

// The registered devices, in database order then creation order; reached
// through CSingleton<CDeviceMgr>::Instance(). Refused operations leave a
// code of CDevice::ErrorCode in the last error.
//
// The list lock guards the list only. Devices leave the list under it, but
// they are emptied, logged out and destroyed after it is released: a logout
// waits for the SDK's running callbacks, and those look devices up here
// (FindDeviceByUserID). Lock order: this lock before a device's locks.
class CDeviceMgr : public CBaseErrorCode {
public:
    using List = std::vector<CRelinkableHandle<CDevice>>;

    CDeviceMgr() = default;
    ~CDeviceMgr();
    CDeviceMgr(const CDeviceMgr&) = delete;
    CDeviceMgr& operator=(const CDeviceMgr&) = delete;

    // Builds every stored device with its channels; a CError of a row
    // propagates, the devices built before it stay.
    void InitDeviceMgr();
    // Empties every handle and destroys the devices; the rows stay.
    void UninitDeviceMgr();
    void ClearWithoutDB();

    // An empty handle, with the last error set, for empty or invalid
    // arguments (65796) or a name, or address and port, in use (65797), and
    // when the row could not be stored (65805; a password the key at hand
    // refused, which the operator was told of): no device without its row.
    CHandle<CDevice> CreateDeviceByIP(const std::string& name, const std::string& address, unsigned short port,
                                      const std::string& user, const std::string& password,
                                      const std::string& multicast);
    CHandle<CDevice> CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                unsigned short port, const std::string& user,
                                                const std::string& password, const std::string& multicast);
    // Type 2 or 3; a name in use gives 65798. Identifiers may repeat.
    CHandle<CDevice> CreateDeviceByPrivateDomain(const std::string& name, const std::string& user,
                                                 const std::string& password, const std::string& serverAddr,
                                                 unsigned short serverPort, const std::string& identifier,
                                                 LoginType::Type type, const std::string& multicast);
    // Stores the row (the record receives its key) and adds the device; an
    // empty handle and 65805 when the row could not be stored.
    CHandle<CDevice> CreateDevice(tagDeviceData& data);

    // Deletes the device with its channel, preset and device-right rows;
    // every copy of its handles and of its channels' handles is empty
    // before it goes. A position outside the list gives 65800.
    void Delete(unsigned long index);
    void Delete(const CHandle<CDevice>& device);
    void DeleteAll();

    // True when every device is logged in afterwards; else 65795.
    bool LoginAll();
    void LogoutAll();
    // Sets every device clock but those of matrix encoders; true when none
    // failed. A device that is not logged in fails.
    bool CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed);

    // Lookups: a copy of a handle, or an empty one.
    CHandle<CDevice> GetDevice(unsigned long index);
    void GetAllDevices(std::vector<CHandle<CDevice>>& devices) const;
    CHandle<CDevice> FindDevice(unsigned int lsh) const;
    CHandle<CDevice> FindDevice(const std::string& name) const;
    CHandle<CDevice> FindDevice(const std::string& address, unsigned short port) const;
    CHandle<CDevice> FindDevice(const CHandle<CChannel>& channel) const;
    CHandle<CDevice> FindDeviceBySN(const std::string& serial) const;
    // By the current SDK login id; safe from SDK callback threads.
    CHandle<CDevice> FindDeviceByUserID(LONG userId) const;
    bool FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel, unsigned int channelLsh) const;
    int FindDeviceIndex(const CHandle<CDevice>& device) const;
    bool IsNameExist(const std::string& name) const;
    // The first match or end(), without locking: for callers that hold the
    // list lock already.
    List::const_iterator FindIterator(unsigned int lsh) const;
    List::const_iterator FindIterator(const std::string& name) const;

private:
    CHandle<CDevice> CreateDeviceByAddress(const std::string& name, const std::string& address, unsigned short port,
                                           const std::string& user, const std::string& password,
                                           const std::string& multicast, LoginType::Type type);
    CHandle<CDevice> Refuse(unsigned int code);
    // Stores the row and appends its device (list lock held).
    CHandle<CDevice> AppendStored(tagDeviceData& data);
    // Deletes the rows and takes the handle out of the list (lock held).
    void TakeOutLocked(std::size_t index, CRelinkableHandle<CDevice>& taken);
    // Empties every copy of the handle, then destroys its device.
    static void Release(CRelinkableHandle<CDevice>& handle);
    CHandle<CDevice> FindFirst(const std::function<bool(const CDevice&)>& predicate) const;
    List CopyList() const;
    // The channel key index behind FindDeviceAndChannel: rebuilt from the
    // list (list lock held) when a key is not found, forgotten when devices
    // leave the list.
    void IndexChannelKeysLocked() const;
    void ForgetChannelKeys() const;

    mutable std::shared_mutex m_mutex;
    List m_vecDevices;
    mutable std::mutex m_indexMutex;
    mutable std::unordered_map<unsigned int, std::pair<CHandle<CDevice>, CHandle<CChannel>>> m_mapChannelDevice;
};

}  // namespace Kelo7310

#endif
