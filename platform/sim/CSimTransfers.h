#ifndef KELOSIM_CSIMTRANSFERS_H
#define KELOSIM_CSIMTRANSFERS_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// File transfers of the simulated devices over the long link (uploads and
// downloads of the configuration file), disk formats and e-mail tests. Uploads and
// downloads walk a script of (state, progress) pairs on the simulated
// clock, one pair per step from their start, and keep the last pair.
// Operations return 0 or the SDK error.
class CSimTransfers {
public:
    using Step = std::pair<int, int>;  // state, percent

    static CSimTransfers& Instance();

    uint32_t Start(int32_t login, bool upload, uint32_t type, const void* data, uint32_t size, const char* path,
                   int32_t* handle);
    // The state of a transfer of that direction, with its progress; -1 for
    // a handle it does not know.
    int State(int32_t handle, bool upload, uint32_t* progress);
    uint32_t Close(int32_t handle, bool upload);

    uint32_t StartFormat(int32_t login, int32_t disk, int32_t* handle);
    uint32_t FormatProgress(int32_t handle, int32_t* disk, int32_t* position, int32_t* state);
    uint32_t CloseFormat(int32_t handle);
    // Format handles not given back yet.
    int OpenFormats();

    uint32_t StartEmailTest(int32_t login, int32_t* handle);

    // How the format of one disk of a device goes, step by step on the
    // simulated clock; without a script a format runs evenly to done.
    struct FormatStep {
        int percent = 0;
        int status = 0;     // 0 running, 1 done, 2 failed, other: the device's own
        bool fails = false; // the progress query fails during this step
    };
    void SetFormatScript(const std::string& device, int32_t disk, std::vector<FormatStep> steps, int64_t stepMs);

    void SetScript(const std::string& device, bool upload, std::vector<Step> steps, int64_t stepMs);
    int OpenTransfers();
    void Clear();

    static constexpr int64_t kFormatMs = 10000;

private:
    struct SScript {
        std::vector<Step> steps{{1, 100}};
        int64_t stepMs = 100;
    };
    struct STransfer {
        bool upload = true;
        int64_t start = 0;
        SScript script;
    };
    struct SFormatScript {
        std::vector<FormatStep> steps;
        int64_t stepMs = 1000;
    };
    struct SFormat {
        int32_t login = -1;
        int32_t disk = 0;
        int64_t start = 0;
        SFormatScript script;  // empty: the even run
    };

    std::mutex m_mutex;
    std::map<std::string, SScript> m_uploadScripts;
    std::map<std::string, SScript> m_downloadScripts;
    std::map<int32_t, STransfer> m_transfers;
    std::map<int32_t, SFormat> m_formats;
    std::map<std::pair<std::string, int32_t>, SFormatScript> m_formatScripts;
    int32_t m_nextHandle = 0;
};

}  // namespace kelosim

#endif
