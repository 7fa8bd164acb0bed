#ifndef KELOSIM_CSIMDEVICELOG_H
#define KELOSIM_CSIMDEVICELOG_H

#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simctl/SimLogControl.h"

namespace kelosim {

struct SDeviceDesc;

// The description of the device of that id; false for none.
bool SimDescribeDevice(const std::string& id, SDeviceDesc* desc);

// The logs the simulated devices keep and the searches over them. A device
// without a log set by a test has a seeded one, made on first use around
// the simulated time of that moment and kept until Clear.
class CSimDeviceLog {
public:
    static CSimDeviceLog& Instance();

    // What a search asks; types 0 match every type.
    struct SQuery {
        int mode = 0;  // 0 all, 1 types, 2 times, 3 both
        uint32_t major = 0;
        uint32_t minor = 0;
        time_t from = 0;
        time_t to = 0;
        bool smartOnly = false;
        int board = -1;  // a matrix board, -1 for a device's own log
    };

    bool Set(const std::string& device, const std::vector<simctl::DeviceLogEntry>& entries);
    std::vector<simctl::DeviceLogEntry> Log(const std::string& device);

    // Opens a search on the login's device: 0 with *handle, or the error
    // (13 for a guest login, whose user may not read the log).
    uint32_t Open(int32_t login, const SQuery& query, int32_t* handle);
    // 1002 on the first fetch, then 1000 with the entry, then 1003 (1001
    // when nothing matched); -1 for an unknown handle.
    int Next(int32_t handle, simctl::DeviceLogEntry* entry);
    bool Close(int32_t handle);
    void Clear();

private:
    struct SSearch {
        std::vector<simctl::DeviceLogEntry> results;
        size_t next = 0;
        bool started = false;
    };

    std::vector<simctl::DeviceLogEntry>& LogLocked(const std::string& device);

    std::mutex m_mutex;
    std::map<std::string, std::vector<simctl::DeviceLogEntry>> m_logs;
    std::map<int32_t, SSearch> m_searches;
    int32_t m_nextHandle = 0;
};

}  // namespace kelosim

#endif
