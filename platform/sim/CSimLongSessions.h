#ifndef KELOSIM_CSIMLONGSESSIONS_H
#define KELOSIM_CSIMLONGSESSIONS_H

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CSimScenario.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkRemoteConfig.h"

class QByteArray;

namespace kelosim {

// The remote-configuration sessions that report a long operation of the
// device through their callback alone: progress messages on the program's
// clock, then a status (or nothing, as a device that went quiet). Each
// running session has a thread of its own, a worker of the world, so an
// idle wait returns while the session waits for the clock and never while a
// callback runs. Stopping a session waits for a callback in flight, so a
// caller may free what its callback reaches once the stop returned.
//
// Operations return 0 or the SDK error number.
class CSimLongSessions {
public:
    static CSimLongSessions& Instance();

    // The commands answered here.
    static bool Takes(uint32_t command);
    bool Owns(int32_t handle);
    // `input` is the session's request: the IP camera list import (6172)
    // names its file there.
    uint32_t Start(int32_t login, uint32_t command, const void* input, uint32_t inputSize,
                   NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user, int32_t* handle);
    uint32_t Stop(int32_t handle);
    // The write of the camera behind a channel: its statuses (3 running,
    // then 1 done or 2 refused) reach the callback on the session's thread
    // as the clock steps; the script of simctl::kAccessCameraSession, when
    // a test set one, gives the statuses as its steps' types.
    using AccessCameraCallback = void (*)(LONG handle, DWORD status, void* user);
    uint32_t StartAccessCamera(int32_t login, int32_t channel, AccessCameraCallback callback, void* user,
                               int32_t* handle);

    // The script of every session of the command the device starts from now
    // on; an empty device id sets the default of every device.
    void SetScript(const std::string& device, uint32_t command, std::vector<simctl::LongSessionStep> steps);
    // The period between the states of the device's IP camera list imports
    // started from now on (an empty id: every device); 0 answers them all at
    // once. Until set: kImportStepMs.
    void SetImportStepMs(const std::string& device, int64_t ms);
    static constexpr int64_t kImportStepMs = 500;
    // The result code the camera (by device id) gives every upgrade from
    // now on, in place of what the world says (1 reachable, 2 cut off, 3
    // refusing the command); until Clear.
    void SetUpgradeCode(const std::string& camera, uint16_t code);
    // How long an upgrade runs; 1001 comes every kUpgradeStepMs before its end.
    static constexpr int64_t kUpgradeMs = 3000;
    static constexpr int64_t kUpgradeStepMs = 1000;
    // Sessions open now.
    int OpenSessions();
    // Stops every session and forgets the scripts.
    void Clear();

    // What a session answers without a script: a quarter more every second,
    // then success.
    static std::vector<simctl::LongSessionStep> DefaultScript();
    static std::vector<simctl::LongSessionStep> AccessCameraScript(bool refused);

private:
    struct SSession;

    CSimLongSessions() = default;
    static void Run(SSession* session);
    // The states an import of the file's bytes answers, `stepMs` apart, and
    // the groups it writes before its success.
    static void ImportScript(const SDeviceDesc& device, const QByteArray& file, int64_t stepMs, SSession* session);
    static void StopSession(std::unique_ptr<SSession> session);
    // The states of an upgrade of the request's channels; the last one is
    // decided when it is due, from the cameras as they are then.
    static void UpgradeScript(const std::string& device, std::vector<int32_t> channels, SSession* session);
    static simctl::LongSessionStep UpgradeOutcome(const std::string& device, const std::vector<int32_t>& channels);
    uint16_t UpgradeCodeOf(const std::string& device, int32_t channel);

    std::mutex m_mutex;
    std::map<std::string, std::vector<simctl::LongSessionStep>> m_scripts;  // key: device id + "/" + command
    std::map<int32_t, std::unique_ptr<SSession>> m_sessions;
    std::map<std::string, int64_t> m_importStepMs;   // key: device id
    std::map<std::string, uint16_t> m_upgradeCodes;  // key: camera id
    int32_t m_nextHandle = 300000;
};

}  // namespace kelosim

#endif
