#ifndef KELOSIM_CSIMAUDIOLEVELS_H
#define KELOSIM_CSIMAUDIOLEVELS_H

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "xrnetsdk/NetSdkRemoteConfig.h"

namespace kelosim {

// The live audio input level of a channel, a remote-configuration session
// that sends one level every 100 ms of the program's clock to its callback,
// from a thread of its own (a worker of the world). The levels follow a
// repeatable wave from 0 up to 150 and back, so a chart of them crosses any
// threshold in the middle. A session ends when it is stopped, when its login
// goes, or when the world is reset; a stop that returned waits for a
// callback in flight, so no level arrives after it.
//
// Operations return 0 or the SDK error number.
class CSimAudioLevels {
public:
    static constexpr uint32_t kCommand = 3370;
    static constexpr uint32_t kConditionSize = 68;
    static constexpr int64_t kPeriodMs = 100;
    static constexpr int32_t kTop = 150;

    static CSimAudioLevels& Instance();

    static bool Takes(uint32_t command) { return command == kCommand; }
    // The level the session sends as its n-th (from 0).
    static int32_t LevelAt(uint64_t n);

    bool Owns(int32_t handle);
    uint32_t Start(int32_t login, const void* condition, uint32_t conditionSize,
                   NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user, int32_t* handle);
    uint32_t Stop(int32_t handle);
    int OpenSessions();
    // Stops every session.
    void Clear();

private:
    struct SSession;

    CSimAudioLevels() = default;
    static void Run(SSession* session);
    static void EndSession(std::unique_ptr<SSession> session);

    std::mutex m_mutex;
    std::map<int32_t, std::unique_ptr<SSession>> m_sessions;
    int32_t m_nextHandle = 370000;
};

}  // namespace kelosim

#endif
