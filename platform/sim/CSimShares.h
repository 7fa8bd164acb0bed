#ifndef KELOSIM_CSIMSHARES_H
#define KELOSIM_CSIMSHARES_H

#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

#include "CSimMediaSessions.h"
#include "SimVideoFormat.h"

namespace kelosim {

// Network storage of the simulated world: shares mounted at folders, each
// with a recording timeline per disk that a share stream plays at once.
// Errors are the recorded-file SDK's numbers.
class CSimShares {
public:
    explicit CSimShares(CSimMediaSessions& sessions) : m_sessions(sessions) {}

    bool Mount(const std::string& folder, const std::string& share);
    bool Unmount(const std::string& folder);
    std::string ShareOf(const std::string& folder);
    uint32_t StartStream(const std::string& folder, time_t from, time_t to, int disk, const SSimVideoFormat& format,
                         SSimSinkHolder::Sink sink, int32_t* handle);
    int Position(int32_t handle);  // -1 for an unknown handle
    uint32_t StopStream(int32_t handle);
    void Clear();

private:
    CSimMediaSessions& m_sessions;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_shares;  // mount folder -> share
};

}  // namespace kelosim

#endif
