#ifndef KELOSIM_CSIMLOCALDISK_H
#define KELOSIM_CSIMLOCALDISK_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace kelosim {

// What tests make the local disk look like to the local storage library and
// the utility library: free space of chosen folders, and how long a record
// file may grow, so that full disks and closed files happen within a test.
class CSimLocalDisk {
public:
    static CSimLocalDisk& Instance();

    // bytes < 0 removes the folder's override.
    void SetFreeSpace(const std::string& folder, int64_t bytes);
    // The override of the folder or of the nearest folder above it.
    bool FreeSpaceOf(const std::string& path, uint64_t* bytes);
    void SetRecordFileBytes(uint64_t bytes);
    // 0 when the library's own limit holds.
    uint64_t RecordFileBytes();
    void Clear();

private:
    std::mutex m_mutex;
    std::map<std::string, uint64_t> m_freeSpace;
    uint64_t m_recordFileBytes = 0;
};

}  // namespace kelosim

#endif
