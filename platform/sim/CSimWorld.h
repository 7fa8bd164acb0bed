#ifndef KELOSIM_CSIMWORLD_H
#define KELOSIM_CSIMWORLD_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CSimCallLog.h"
#include "CSimClock.h"
#include "CSimDevice.h"
#include "CSimDispatcher.h"
#include "CSimFaults.h"
#include "CSimScenario.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"
#include "xrnetsdk/NetSdkWorkState.h"

namespace kelosim {

// The one simulated world of the process: the devices and media servers of
// the scenario, the logins of the network device SDK, its callback thread,
// and the state of the stream client library. The libraries are thin C
// layers over it; tests and the demo steer it through simctl.
//
// Operations that reach a device return 0 or the SDK error number. They
// take the world's lock only for bookkeeping: waits (latency, connect time)
// and callbacks happen without it.
class CSimWorld {
public:
    static CSimWorld& Instance();

    CSimClock& Clock() { return m_clock; }
    CSimFaults& Faults() { return m_faults; }
    CSimCallLog& Calls() { return m_calls; }

    // ---- scenario and devices ----
    bool LoadDefaultScenario(std::string* error);
    void LoadScenario(SScenario scenario);
    bool AddDevice(const std::string& json, std::string* error);
    bool RemoveDevice(const std::string& id);
    std::vector<std::string> DeviceIds();
    std::vector<std::string> MediaServerIds();
    bool DropConnection(const std::string& id);
    bool RestoreConnection(const std::string& id);
    bool IsConnected(const std::string& id);
    int LoginCount(const std::string& id);
    bool ReadDeviceConfig(const std::string& id, uint32_t command, int32_t channel, std::vector<uint8_t>* block);
    // Lays a whole block over what the device keeps for a read command, as
    // the device itself would change it (a disk format, an array built).
    bool WriteDeviceConfig(const std::string& id, uint32_t command, int32_t channel, const std::vector<uint8_t>& block);
    bool SetDeviceLatency(const std::string& id, int milliseconds);
    bool SetDeviceClock(const std::string& id, int64_t msSinceEpoch);
    int64_t DeviceClock(const std::string& id);
    void Reset();

    // ---- network device SDK ----
    // *why, when given, gets the reason of a refusal in words.
    uint32_t InitSdk(std::string* why = nullptr);
    uint32_t CleanupSdk();
    bool SdkInitialised();
    void SetConnectTime(uint32_t milliseconds);
    int32_t Login(const std::string& address, uint16_t port, const std::string& user, const std::string& password,
                  NET_DVR_DEVICEINFO_V30* info, uint32_t* error);
    uint32_t Logout(int32_t login);
    uint32_t GetConfig(int32_t login, uint32_t command, int32_t channel, void* buffer, uint32_t size);
    uint32_t SetConfig(int32_t login, uint32_t command, int32_t channel, const void* buffer, uint32_t size);
    uint32_t GetWorkState(int32_t login, NET_DVR_WORKSTATE_V30* state);
    void SetExceptionCallback(NET_DVR_EXCEPTION_CALLBACK callback, void* user);
    bool HasExceptionCallback();
    // Queues an exception for a login on the callback thread.
    void PostException(DWORD type, int32_t login);
    // Pushed live view: the response callback stays set for the process
    // (the SDK's cleanup does not clear it), as programs register it once.
    void SetPreviewResponseCallback(NET_DVR_PREVIEW_RESPONSE_CALLBACK callback, void* user);
    // While withheld, preview requests are taken but never answered.
    void SetPreviewWithheld(bool withheld);
    bool PreviewWithheld();
    // Queues the answer to a login on the callback thread; `done` hears
    // what the callback returned (-2 without a callback). False when the
    // SDK is not initialised (nothing is queued then).
    bool PostPreviewResponse(int32_t login, int32_t handle, std::function<void(LONG result)> done);
    // The same, waiting for the answer; for tests that answer by hand.
    LONG AnswerPreview(int32_t login, int32_t handle);
    // The id of the device a login was made to; empty for an unknown login.
    std::string DeviceIdOfLogin(int32_t login);
    // The stream key of a login (NET_DVR_SetSDKSecretKey); it goes with the
    // login. False for an unknown login.
    bool SetSdkSecretKey(int32_t login, const std::string& key);
    std::string SdkSecretKey(int32_t login);
    // The level of the login's account (0 guest, 1 operator, 2 administrator)
    // as the device's user table has it now; -1 for an unknown login.
    int LoginLevel(int32_t login);
    // 0 when the login's account holds the remote right the SDK function
    // needs (SimRemoteRightOf), NET_DVR_OPERNOPERMIT when it does not; calls
    // that need none, and unknown logins, pass (their own checks report).
    uint32_t CheckCallRight(int32_t login, const char* function);
    // Restarts the login's device: every login to it ends, and it takes no
    // new one for its reboot time. 0 or the login's error.
    uint32_t Reboot(int32_t login);
    // A formatted disk of the login's device reads empty from now on.
    uint32_t MarkDiskFormatted(int32_t login, int32_t disk);
    // The device forgets the disks it no longer finds (status 14): they
    // leave its disks, its work state and a disk table it kept.
    uint32_t DropMissingDisks(int32_t login);
    // Mounts (status 13 becomes 0) or unmounts (0 becomes 13) the eSATA
    // disk of that number in the kept disk list and the work state; 17 for
    // a number the list does not hold or a disk of another type.
    uint32_t SetDiskMounted(int32_t login, uint32_t disk, bool mount);
    // Activates the inactive camera that feeds an IP channel of the login's
    // device with the given administrator password, or with the
    // recorder's own administrator password when `recorderPassword` is set;
    // 0 or the error.
    uint32_t ActivateIpCamera(int32_t login, int32_t channel, const std::string& password,
                              bool recorderPassword = false);

    // ---- device search library ----
    // The devices that answer on the local network now, in scenario order.
    std::vector<SDeviceDesc> LanDevices();
    // Runs `change` on the device under the world's lock (it may ask
    // DeviceAtLocked); its result, or `missing` for an unknown device.
    uint32_t ChangeDevice(const std::string& id, uint32_t missing, const std::function<uint32_t(CSimDevice&)>& change);
    // The same for the device that answers at address:port.
    uint32_t ChangeDeviceAt(const std::string& address, uint16_t port, uint32_t missing,
                            const std::function<uint32_t(CSimDevice&)>& change);

    // ---- address servers ----
    // Where the device answers that the address server at server:serverPort
    // knows by the given keys (an empty key is not asked for). When no
    // address server answers there, waits the connect time on the clock.
    uint32_t ResolveDevice(const std::string& server, uint16_t serverPort, const std::string& name,
                           const std::string& serial, std::string* address, uint16_t* port);

    // ---- stream client library ----
    int InitStreamClient();
    int FiniStreamClient();
    bool StreamClientInitialised();
    // The port settings of the media server whose management port answers
    // at address:port; false when none does.
    bool MediaServerPorts(const std::string& address, uint16_t port, SMediaServerDesc* desc);
    // Takes new port settings; sessions opened later use the listen port.
    // false when no media server answers at address:port any more.
    bool ConfigureMediaServer(const std::string& address, uint16_t port, uint16_t listenPort, uint16_t lowerPort,
                              uint16_t upperPort);

    // Whether a connection to this address with this account would be
    // accepted now. For live values of configuration blocks; the caller
    // holds the world's lock.
    bool IsReachableLocked(const std::string& address, uint16_t port, const std::string& user,
                           const std::string& password);
    // The device that answers at address:port, for configuration writes that
    // change another device; null for none. The caller holds the world's lock.
    CSimDevice* DeviceAtLocked(const std::string& address, uint16_t port);
    // The first device with this serial number, the same way; null for none.
    CSimDevice* DeviceWithSerialLocked(const std::string& serial);

    // ---- for the video side (CSimMedia) ----
    // The device of a connected login and its clock, or the error to report.
    uint32_t DescribeLogin(int32_t login, SDeviceDesc* desc, int64_t* clockMs);
    // A device by id: its description, whether it answers, its clock.
    bool DescribeDevice(const std::string& id, SDeviceDesc* desc, bool* online, int64_t* clockMs);
    // The id of the device at an address that takes this account now.
    bool FindReachable(const std::string& address, uint16_t port, const std::string& user, const std::string& password,
                       std::string* id);
    bool LoginConnected(int32_t login);
    bool DeviceOnline(const std::string& id);
    bool HasMediaServer(const std::string& address, uint16_t port);

private:
    struct SLogin {
        std::shared_ptr<CSimDevice> device;
        std::string user;
        std::string secretKey;
    };

    CSimWorld();

    std::shared_ptr<CSimDevice> FindDeviceLocked(const std::string& id) const;
    SMediaServerDesc* FindMediaServerLocked(const std::string& id);
    std::shared_ptr<CSimDevice> FindByAddressLocked(const std::string& address, uint16_t port) const;
    // The device of a login that is connected, or the error to report.
    std::shared_ptr<CSimDevice> DeviceOfLoginLocked(int32_t login, uint32_t* error) const;
    void WaitForDevice(int32_t login);
    // 0 when the device takes this configuration request, else the error.
    static uint32_t CheckConfigRequest(const CSimDevice& device, const SConfigRow* row, uint32_t command,
                                       int32_t channel, const void* buffer, uint32_t size);
    SConfigContext ContextLocked(CSimDevice& device);
    // The block of a read row as a read returns it: kept or derived, with
    // its live values.
    void ReadBlockLocked(CSimDevice& device, const SConfigRow& row, int32_t channel, uint8_t* out);
    void DropLocked(CSimDevice& device);
    void EndLogins(const std::vector<int32_t>& logins);
    void DeliverException(DWORD type, int32_t login);
    void FillDeviceInfo(const CSimDevice& device, NET_DVR_DEVICEINFO_V30* info) const;

    std::mutex m_mutex;
    std::vector<std::shared_ptr<CSimDevice>> m_devices;
    std::vector<SMediaServerDesc> m_mediaServers;
    std::vector<SAddressServerDesc> m_addressServers;
    std::map<int32_t, SLogin> m_logins;
    int32_t m_nextLogin;
    bool m_sdkInitialised;
    bool m_streamClientInitialised;
    uint32_t m_connectTimeMs;
    std::string m_scenarioError;

    std::mutex m_callbackMutex;
    NET_DVR_EXCEPTION_CALLBACK m_exceptionCallback;
    void* m_exceptionUser;
    NET_DVR_PREVIEW_RESPONSE_CALLBACK m_previewCallback = nullptr;
    void* m_previewUser = nullptr;
    bool m_previewWithheld = false;

    CSimDispatcher m_dispatcher;
    CSimClock m_clock;
    CSimFaults m_faults;
    CSimCallLog m_calls;
};

}  // namespace kelosim

#endif
