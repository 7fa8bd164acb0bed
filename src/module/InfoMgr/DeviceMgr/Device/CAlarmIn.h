#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CALARMIN_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CALARMIN_H

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CObservableAlarmIn.h"

namespace Kelo7310 {

class CDevice;

// One alarm input of a logged-in device: its number (0-31 local inputs, 32
// and above those taken over from IP devices), name, kind and the channel
// numbers it records. It lives from login (or refresh) to logout (or
// refresh) and is never stored; only its device makes, renames and
// destroys it.
class CAlarmIn : public CObservableAlarmIn {
public:
    enum Type : int {
        Local = 0,  // an input of the device itself
        IP = 1,     // an input of an IP camera behind the device
    };

    CAlarmIn(unsigned int number, const std::string& name, Type type, CDevice* host,
             const std::vector<unsigned int>& channelNos);
    ~CAlarmIn() override;
    CAlarmIn(const CAlarmIn&) = delete;
    CAlarmIn& operator=(const CAlarmIn&) = delete;

    // A copy of the host device's record; the default record once the
    // input has left its device.
    tagDeviceData GetHostDeviceData() const;
    CDevice* GetHostDevice() const { return m_pHost.load(std::memory_order_acquire); }

    // False when the list equals the current one element by element;
    // otherwise keeps it and notifies StateChannelNos.
    bool TrySetChannelNos(const std::vector<unsigned int>& channelNos);
    std::vector<unsigned int> GetChannelNos() const;

    unsigned int GetNumber() const { return m_nNumber; }
    Type GetType() const { return m_type; }
    std::string GetName() const;
    // Only the host device renames its inputs.
    void SetName(const std::string& name);

private:
    const unsigned int m_nNumber;
    const Type m_type;
    std::atomic<CDevice*> m_pHost;
    mutable std::mutex m_mutex;  // over the name and the channel numbers
    std::string m_strName;
    std::vector<unsigned int> m_vecChannelNos;
};

}  // namespace Kelo7310

#endif
