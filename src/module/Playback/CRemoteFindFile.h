#ifndef KELO_MODULE_PLAYBACK_CREMOTEFINDFILE_H
#define KELO_MODULE_PLAYBACK_CREMOTEFINDFILE_H

#include <map>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CNASContinuousFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CRecordPool.h"
#include "Playback/LockedType.h"
#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// What a device or a storage server recorded for one channel between two
// times. The device ends a search pass after NET_DVR_FIND_PASS_LIMIT
// records; the search starts another pass where the last one ended, so the
// caller sees one list. The records stay valid until the next search, Clear
// or the destruction of this object. No lock: its owner calls it from one
// thread at a time, and every call blocks until the device has answered.
class CRemoteFindFile : public virtual CBaseErrorCode {
public:
    CRemoteFindFile() = default;
    virtual ~CRemoteFindFile() = default;
    CRemoteFindFile(const CRemoteFindFile&) = delete;
    CRemoteFindFile& operator=(const CRemoteFindFile&) = delete;

    // The device's own search of its channel. `asServer` makes every record
    // a storage-server record: the device searched is a storage server. The
    // network-disk map is not used.
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel,
                         const std::map<unsigned, tagNET_DVR_SINGLE_NET_DISK_INFO>& netDisks, bool asServer, long begin,
                         long end, int recordType, LockedType::Type locked, const std::string& cardNumber);
    // The storage server's search for the camera of `device` (its address,
    // port and serial number are sent).
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin, long end,
                         int recordType, LockedType::Type locked, const std::string& cardNumber,
                         const tagDeviceData& device);

    void Clear();

protected:
    // One search, whichever partner answers it.
    struct SSearch {
        bool viaServer = false;  // the storage server's camera search
        bool asServer = false;   // records become storage-server records
        long clipTime = 0;       // the begin of the whole search
        NET_DVR_FILECOND deviceCond;
        NET_DVR_FIND_FILE_PCNVR serverCond;
    };

    static CNVRContinuousFile* AllocNVRContiFile(CRecordPool<CNVRContinuousFile>& pool, const std::string& name,
                                                 uint32_t size, long begin, long end, int recordType, bool cardNumber,
                                                 bool fromServer);

    // Fills the condition's type, lock, card and times; false when the
    // record type is not one the search knows.
    static bool MakeCondition(SSearch& search, long begin, long end, int recordType, LockedType::Type locked,
                              const std::string& cardNumber);
    static bool IsKnownRecordType(int recordType, bool withCard);
    // The refusals and the condition both searches share; false (the list
    // empty, the last error unchanged) for a refused search.
    bool BeginSearch(std::vector<CPlaybackFile*>& files, SSearch& search, int loginId, long begin, long end,
                     int recordType, LockedType::Type locked, const std::string& cardNumber);
    bool RunSearch(std::vector<CPlaybackFile*>& files, int loginId, SSearch& search);
    // One pass: the records it kept, and how many it skipped.
    bool FindFileOnce(std::vector<CPlaybackFile*>& pass, unsigned& skipped, int loginId, const SSearch& search);

    std::vector<CPlaybackFile*> m_vecFiles;
    CRecordPool<CDVRContinuousFile> m_dvrPool;
    // Network-storage records are never produced by these searches; the
    // pool is released with the others all the same.
    CRecordPool<CNASContinuousFile> m_nasPool;
    CRecordPool<CNVRContinuousFile> m_nvrPool;
};

}  // namespace Kelo7310

#endif
