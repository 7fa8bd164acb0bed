#ifndef MOVRA_CMOVRAPORTPOOL_H
#define MOVRA_CMOVRAPORTPOOL_H

#include <memory>
#include <mutex>
#include <vector>

#include "CMovraPort.h"

namespace movra {

// The process's decoder ports and the one sound output they share.
class CMovraPortPool {
public:
    static constexpr int kFirstPort = 1;  // fisheye callers take port 0 as "none"
    static constexpr int kPortCount = 512;

    static CMovraPortPool& Instance();

    // False when every port is taken.
    bool Reserve(int* port);
    bool Free(int port);
    // Null for a port that is not reserved.
    std::shared_ptr<CMovraPort> Find(int port);

    bool PlaySound(int port);
    void StopSound();
    int SoundPort();

private:
    CMovraPortPool();

    std::mutex m_mutex;
    std::vector<std::shared_ptr<CMovraPort>> m_ports;
    int m_next = 0;
    int m_soundPort = -1;
};

}  // namespace movra

#endif
