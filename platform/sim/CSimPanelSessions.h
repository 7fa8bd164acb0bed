#ifndef KELOSIM_CSIMPANELSESSIONS_H
#define KELOSIM_CSIMPANELSESSIONS_H

#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kelosim {

// The lists an alarm panel hands out record by record to a client that
// polls for them: the zones of a subsystem (2034), every trigger (2035), the
// variables of a point's channel (2057) and the readings a history search
// finds (2060). The records are made when the session starts, from the
// panel as it is then; each fetch answers at once, so nothing here waits on
// the clock. Operations return 0 or the SDK error.
class CSimPanelSessions {
public:
    static CSimPanelSessions& Instance();

    static bool Takes(uint32_t command);
    bool Owns(int32_t handle);
    uint32_t Start(int32_t login, uint32_t command, const void* in, uint32_t size, int32_t* handle);
    // A NET_SDK_GET_NEXT_STATUS_* status, or an SDK error as -(error).
    int32_t Next(int32_t handle, void* out, uint32_t size);
    uint32_t Stop(int32_t handle);
    int OpenSessions();

    // What the device's sessions of `command` started from now on answer,
    // see simctl::SetRemoteConfigScript; an empty device id: every device
    // without a script of its own. False, and nothing changed, for a text
    // that is no script.
    bool SetScript(const std::string& device, uint32_t command, const std::string& steps);
    void Clear();

    // A step of a script that hands out the next record.
    static constexpr int32_t kItem = INT32_MIN;
    // A step that fails the fetch itself with a network error.
    static constexpr int32_t kFetchFails = -1;

private:
    struct SSession {
        uint32_t recordSize = 0;
        std::vector<std::vector<uint8_t>> records;
        size_t next = 0;
        std::vector<int32_t> steps;  // empty: the records, then 1002
        size_t step = 0;
    };

    CSimPanelSessions() = default;
    static bool ParseScript(const std::string& text, std::vector<int32_t>* steps);
    static int32_t HandOut(SSession& session, void* out);

    std::mutex m_mutex;
    std::map<std::string, std::vector<int32_t>> m_scripts;  // key: device id + "/" + command
    std::map<int32_t, SSession> m_sessions;
    int32_t m_nextHandle = 400000;
};

}  // namespace kelosim

#endif
