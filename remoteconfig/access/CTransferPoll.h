#ifndef YK_CONFIG_ACCESS_CTRANSFERPOLL_H
#define YK_CONFIG_ACCESS_CTRANSFERPOLL_H

#include <cstdint>

#include "xrnetsdk/NetSdkTypes.h"

namespace YKConfig {

// How a poll of a long-link upload or download leaves it.
enum class ETransferEnd {
    Running,  // polled again
    Done,
    Failed,   // over without the device's done: told as a failure
    Stalled,  // over: neither its state nor its progress moved for the bound
};

// Watches one upload or download of the SDK, poll by poll. Only the
// device's done is a success: a transfer at 100 % still in progress may
// yet be refused, and a state the SDK names as neither done nor running
// (or a state call that failed) leaves nothing to wait for. A transfer that
// stands still is given up after the bound, so a device that never ends one
// cannot hold its caller for ever.
class CTransferPoll {
public:
    explicit CTransferPoll(uint64_t stallMs) : m_stallMs(stallMs) {}

    // What a state call's answer (-1 when the call itself failed) means.
    static ETransferEnd End(LONG state);
    // Whether the SDK's last error says why the transfer ended so: it does
    // for a failed or broken transfer and a failed call, not for a state it
    // does not name.
    static bool SdkErrorTells(LONG state);

    // For a download the SDK opened, once it is over: it writes at its path
    // from its start, so unless the device said done what stands there is
    // no file of the kind asked for and is removed. A download whose start
    // was refused wrote nothing: a file already at the path is not its own.
    static void DropUnlessDone(ETransferEnd end, const char* path);

    // For a transfer just started: its first poll starts the watch.
    void Restart() { m_watching = false; }
    // End(state), or Stalled for a transfer still running whose state and
    // progress stood as they are for the bound, on the program's clock.
    ETransferEnd Poll(LONG state, DWORD progress);

private:
    uint64_t m_stallMs;
    bool m_watching = false;
    LONG m_state = 0;
    DWORD m_progress = 0;
    uint64_t m_lastMove = 0;
};

}  // namespace YKConfig

#endif
