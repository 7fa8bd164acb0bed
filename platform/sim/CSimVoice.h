#ifndef KELOSIM_CSIMVOICE_H
#define KELOSIM_CSIMVOICE_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace kelosim {

// Voice talk and broadcast of the network device SDK: which device talks
// on which handle, whether the client's capture runs and which devices are
// broadcast members. No audio is made or delivered.
class CSimVoice {
public:
    static CSimVoice& Instance();

    // A talk handle (0 or more), or -1 with *error set.
    int32_t StartTalk(int32_t login, uint32_t* error);
    uint32_t StopTalk(int32_t handle);
    uint32_t StartClientAudio();
    uint32_t StopClientAudio();
    // A member index (0 or more), or -1 with *error set.
    int32_t AddMember(int32_t login, uint32_t* error);
    uint32_t DelMember(int32_t index);

    // Reports a failed talk of the device to the exception callback.
    bool FailTalk(const std::string& device);
    bool IsTalking(const std::string& device);
    bool IsBroadcasting();
    int MemberCount();
    void Reset();

private:
    struct STalk {
        int32_t login;
        std::string device;
    };

    // The id of the connected login's device and whether it has audio, or
    // the error to report.
    static uint32_t DeviceOfLogin(int32_t login, std::string* device);

    std::mutex m_mutex;
    std::map<int32_t, STalk> m_talks;  // by talk handle
    int32_t m_nextTalk = 0;
    bool m_clientAudio = false;
    std::map<int32_t, int32_t> m_members;  // member index -> login
};

}  // namespace kelosim

#endif
