#ifndef KELOSIM_CSIMPICTURES_H
#define KELOSIM_CSIMPICTURES_H

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "simctl/SimDeviceControl.h"

namespace kelosim {

struct SDeviceDesc;

// The pictures the simulated devices keep per channel, and the picture
// searches over them: a pass gives at most NET_DVR_FIND_PASS_LIMIT. A
// channel that was given no exact list keeps the seeded pictures of its
// recordings.
class CSimPictures {
public:
    static CSimPictures& Instance();

    void Set(const std::string& device, int32_t channel, const std::vector<simctl::DevicePicture>& pictures);
    void SetFinding(const std::string& device, int32_t channel, int answers);
    // The search handle (0 or more); `type` 255 finds every type.
    int32_t Open(const std::string& device, int32_t channel, time_t from, time_t to, const std::string& cardNo,
                 uint8_t type = 255);
    // True while the search still answers "still searching", counting the
    // answer down; false for an unknown handle.
    bool Finding(int32_t handle);
    // 1000 with the picture, 1003 no more, -1 for an unknown handle.
    int Next(int32_t handle, simctl::DevicePicture* picture);
    bool Close(int32_t handle);
    bool Get(const std::string& device, const std::string& name, std::vector<uint8_t>* data);
    void Clear();

private:
    struct SSearch {
        std::vector<simctl::DevicePicture> results;
        size_t next = 0;
        // Seeded results are listed without their bytes; each is painted
        // when it is handed out.
        bool seeded = false;
        std::shared_ptr<SDeviceDesc> device;
        int32_t channel = 0;
        time_t now = 0;
        int finding = 0;  // "still searching" answers left
    };

    std::mutex m_mutex;
    std::map<std::pair<std::string, int32_t>, std::vector<simctl::DevicePicture>> m_pictures;
    std::map<int32_t, std::shared_ptr<SSearch>> m_searches;
    std::map<std::pair<std::string, int32_t>, int> m_finding;
    int32_t m_nextHandle = 0;
};

}  // namespace kelosim

#endif
