#ifndef KELOSIM_CSIMPTZPATROL_H
#define KELOSIM_CSIMPTZPATROL_H

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kelosim {

// Patrol routes running on PTZ cameras: the camera goes to each point's
// position in turn, stays the point's dwell on the simulated clock, and
// starts over after the last point, until stopped.
class CSimPtzPatrol {
public:
    struct SStop {
        std::function<void()> moveThere;
        unsigned dwellMs = 0;
    };

    static CSimPtzPatrol& Instance();

    // Replaces a route already running on the camera.
    void Start(const std::string& camera, std::vector<SStop> stops);
    void Stop(const std::string& camera);
    void StopAll();

private:
    struct SRun;

    CSimPtzPatrol() = default;

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<SRun>> m_runs;
};

}  // namespace kelosim

#endif
