#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CCHANNEL_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CCHANNEL_H

#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CPresetDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CObservableChannel.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

class CDevice;
class CStream;

// One video channel of a device (analog, IP or zero channel), mirroring its
// row of TInfo_Channel. Only its device's channel set makes and destroys it;
// everything else holds it through CHandle<CChannel>.
//
// It watches its storage server through the server's handle, so that a
// deleted server unassigns itself and a server's logout reaches the
// channel's observers.
//
// Locks: the data lock over the record (shared for readers), the preset
// mutex over the presets and the storage server mutex over the server
// handle; none of them is held while the host device is asked for anything
// but its record. The enabled flag is written by the host device only.
class CChannel : public CObservableChannel, public CObserver {
public:
    enum ChannelType : int {
        Analog = 0,
        IP = 1,
        Zero = 2,
    };
    static constexpr int kPresetCount = 256;

    // Loads the presets; a storage server key that names no server throws
    // CError 4. The device's channel set always passes enabled = false.
    CChannel(const tagChannelData& data, CDevice* host, bool enabled);
    // The same with the channel's presets read already (none for a new row).
    CChannel(const tagChannelData& data, CDevice* host, bool enabled, std::vector<tagPresetData> presets);
    ~CChannel() override;
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

    // Change the online flag and notify StateEnable / StateDisable; nothing
    // when the flag is as asked.
    void Enable();
    void Disable();
    bool IsEnabled() const { return m_bEnable.load(std::memory_order_acquire); }
    // Told by the device's channel set before the channel's handles go.
    void NotifyPreDelete() { NotifyObservers(StatePreDelete); }

    // Each saves the row when the value changes.
    void SetChannelNo(unsigned int channelNo);
    void SetChannelType(ChannelType type);
    // False for an empty name; no notification.
    bool SetChannelName(const std::string& name);
    void SetPicturePath(const std::string& path);
    // Takes the channel's name from the device (GB2312 there); false for an
    // offline channel or a failed read (the last error holds the SDK's).
    bool RefreshChannelName();

    // Assigns a storage server (an empty handle unassigns): notifies
    // StateNVRRemoved for the one it had, StateNVRAssigned for a new one.
    void SetNVR(const CHandle<CNVR>& nvr);
    CHandle<CNVR> GetNVR() const;
    // The storage server's link notified: deleted, or logged out.
    void Update() override;

    // 1 to 7; anything else is refused.
    bool SetPTZSpeed(int speed);
    int GetPTZSpeed() const { return m_nPTZSpeed.load(std::memory_order_acquire); }

    // Presets 1 to 256; the first name given creates all 256 rows at once.
    std::string GetPresetName(int presetNo) const;
    bool SetPresetName(const std::string& name, int presetNo);
    // Exactly 256 entries, entry k for preset k + 1.
    void GetPresetName(std::vector<std::string>& names) const;

    // Which picture of an online zero channel fills it; false for any other
    // channel and when the device refuses.
    bool SetZeroState(float x, float y, bool fullScreen);
    bool GetZeroState(float& x, float& y, bool& fullScreen) const;

    // The host device's state, without holding any of its locks for long.
    LONG GetHostDeviceUserID() const;
    tagDeviceData GetHostDeviceData() const;
    // A copy of the host's network disks, by disk index.
    std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> GetHostDeviceNetDiskInfo() const;
    BYTE GetHostDeviceSupport() const;
    std::string GetHostDeviceIPAddr() const;
    CDevice* GetHostDevice() const { return m_pHost.load(std::memory_order_acquire); }

    tagChannelData GetChannelData() const;
    unsigned int GetLSH() const;
    std::string GetName() const;
    int GetChannelType() const;
    int GetChannelNo() const;
    int GetNVRLSH() const;

    // The streams of the groups that show this channel.
    void AddStream(CStream* stream);
    void RemoveStream(CStream* stream);
    bool HasStreams() const;

    // PTZ panel state, not stored.
    std::atomic<bool> m_b3DPosition{false};
    std::atomic<bool> m_bLight{false};
    std::atomic<bool> m_bWiper{false};
    std::atomic<bool> m_bAutoTurn{false};
    std::atomic<bool> m_bRecordPattern{false};
    std::atomic<bool> m_bRunPattern{false};

protected:
    void NotifyObservers(StateType state) override;

private:
    // Saves the record as it stands; the data lock is not held.
    void Save();
    bool IsZeroOnline() const;

    std::atomic<CDevice*> m_pHost;
    std::atomic<bool> m_bEnable;
    std::atomic<int> m_nPTZSpeed{1};

    mutable std::shared_mutex m_dataMutex;
    tagChannelData m_data;

    std::mutex m_nvrAssignMutex;
    mutable std::recursive_mutex m_nvrMutex;
    CHandle<CNVR> m_nvr;
    bool m_bObservingNVR = false;

    mutable std::mutex m_presetMutex;
    std::vector<tagPresetData> m_vecPresets;

    mutable std::mutex m_streamMutex;
    std::vector<CStream*> m_vecStreams;
};

}  // namespace Kelo7310

#endif
