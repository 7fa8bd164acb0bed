#include "Playback/CRemoteFindFile.h"

#include <algorithm>
#include <cstring>

#include "Playback/SearchPasses.h"
#include "Public/NetSdkConvention.h"

namespace Kelo7310 {

namespace {

// Room for the records of a usual pass before the vector has to grow.
constexpr size_t kFindPassReserve = 128;

std::string FoundText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The fields a found record of either partner gives.
struct SFoundRecord {
    std::string name;
    long begin = 0;
    long end = 0;
    uint32_t size = 0;
    bool card = false;
    int type = 0;
};

// Both partners' found records have the same fields up to the size; only
// the card number's width differs.
template <class Found>
SFoundRecord ReadFound(const Found& data) {
    SFoundRecord f;
    f.name = FoundText(data.sFileName, sizeof(data.sFileName));
    f.begin = static_cast<long>(NetSdkTimeToLocal(data.struStartTime));
    f.end = static_cast<long>(NetSdkTimeToLocal(data.struStopTime));
    f.size = data.dwFileSize;
    f.card = data.sCardNum[0] != 0;
    f.type = data.byFileType;
    return f;
}

}  // namespace

CNVRContinuousFile* CRemoteFindFile::AllocNVRContiFile(CRecordPool<CNVRContinuousFile>& pool, const std::string& name,
                                                       uint32_t size, long begin, long end, int recordType,
                                                       bool cardNumber, bool fromServer) {
    return pool.Alloc(name, size, begin, end, recordType, cardNumber, fromServer);
}

void CRemoteFindFile::Clear() {
    m_vecFiles.clear();
    m_dvrPool.Release();
    m_nasPool.Release();
    m_nvrPool.Release();
}

bool CRemoteFindFile::IsKnownRecordType(int recordType, bool withCard) {
    return recordType == NET_DVR_RECORD_ALL || recordType < (withCard ? 10 : 8);
}

bool CRemoteFindFile::MakeCondition(SSearch& search, long begin, long end, int recordType, LockedType::Type locked,
                                    const std::string& cardNumber) {
    const bool withCard = !cardNumber.empty();
    if (!IsKnownRecordType(recordType, withCard)) {
        return false;
    }
    NET_DVR_FILECOND& dev = search.deviceCond;
    std::memset(&dev, 0, sizeof(dev));
    dev.dwFileType = static_cast<DWORD>(recordType);
    dev.dwIsLocked = static_cast<DWORD>(locked);
    dev.dwUseCardNo = withCard ? 1 : 0;
    std::memcpy(dev.sCardNumber, cardNumber.data(), std::min(cardNumber.size(), sizeof(dev.sCardNumber)));
    dev.struStartTime = SearchConditionTime(begin);
    dev.struStopTime = SearchConditionTime(end);

    NET_DVR_FIND_FILE_PCNVR& nvr = search.serverCond;
    std::memset(&nvr, 0, sizeof(nvr));
    nvr.dwSize = sizeof(nvr);
    nvr.dwFileType = dev.dwFileType;
    nvr.dwIsLocked = dev.dwIsLocked;
    nvr.dwUseCardNo = dev.dwUseCardNo;
    std::memcpy(nvr.sCardNumber, cardNumber.data(), std::min(cardNumber.size(), sizeof(nvr.sCardNumber)));
    nvr.struStartTime = dev.struStartTime;
    nvr.struStopTime = dev.struStopTime;
    search.clipTime = begin;
    return true;
}

bool CRemoteFindFile::BeginSearch(std::vector<CPlaybackFile*>& files, SSearch& search, int loginId, long begin,
                                  long end, int recordType, LockedType::Type locked, const std::string& cardNumber) {
    files.clear();
    if (begin == -1 || loginId < 0 || begin >= end) {
        return false;
    }
    Clear();
    return MakeCondition(search, begin, end, recordType, locked, cardNumber);
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel,
                                      const std::map<unsigned, tagNET_DVR_SINGLE_NET_DISK_INFO>& /*netDisks*/,
                                      bool asServer, long begin, long end, int recordType, LockedType::Type locked,
                                      const std::string& cardNumber) {
    SSearch search;
    if (!BeginSearch(files, search, loginId, begin, end, recordType, locked, cardNumber)) {
        return false;
    }
    search.asServer = asServer;
    search.deviceCond.lChannel = static_cast<LONG>(channel);
    return RunSearch(files, loginId, search);
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin,
                                      long end, int recordType, LockedType::Type locked, const std::string& cardNumber,
                                      const tagDeviceData& device) {
    SSearch search;
    if (!BeginSearch(files, search, loginId, begin, end, recordType, locked, cardNumber)) {
        return false;
    }
    search.viaServer = true;
    search.asServer = true;
    NET_DVR_FIND_FILE_PCNVR& nvr = search.serverCond;
    std::memcpy(nvr.sDeviceIP, device.Address, strnlen(device.Address, sizeof(nvr.sDeviceIP)));
    nvr.wDevicePort = device.Port;
    std::memcpy(nvr.sSerialNumber, device.Identifier, strnlen(device.Identifier, sizeof(nvr.sSerialNumber)));
    nvr.lChannel = static_cast<LONG>(channel);
    return RunSearch(files, loginId, search);
}

bool CRemoteFindFile::RunSearch(std::vector<CPlaybackFile*>& files, int loginId, SSearch& search) {
    NET_DVR_TIME& start = search.viaServer ? search.serverCond.struStartTime : search.deviceCond.struStartTime;
    const bool complete =
        RunSearchPasses(m_vecFiles, start, true, [&](std::vector<CPlaybackFile*>& pass, unsigned& counted) {
            unsigned skipped = 0;
            const bool ok = FindFileOnce(pass, skipped, loginId, search);
            counted = static_cast<unsigned>(pass.size()) + skipped;
            return ok;
        });
    files = m_vecFiles;
    return complete;
}

bool CRemoteFindFile::FindFileOnce(std::vector<CPlaybackFile*>& pass, unsigned& skipped, int loginId,
                                   const SSearch& search) {
    pass.clear();
    pass.reserve(kFindPassReserve);
    skipped = 0;
    NET_DVR_FILECOND deviceCond = search.deviceCond;
    NET_DVR_FIND_FILE_PCNVR serverCond = search.serverCond;
    const LONG handle =
        search.viaServer ? NET_DVR_FindFile_PCNVR(loginId, &serverCond) : NET_DVR_FindFile_V30(loginId, &deviceCond);
    if (handle < 0) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        search.viaServer ? "[tq][CRemoteFindFile::FindFileOnce]NET_DVR_FindFile_PCNVR failure"
                                         : "[tq][CRemoteFindFile::FindFileOnce]NET_DVR_FindFile_V30 failure");
        return false;
    }
    NET_DVR_FINDDATA_V30 deviceData;
    NET_DVR_FINDDATA_PCNVR serverData;
    auto next = [&]() -> LONG {
        if (search.viaServer) {
            std::memset(&serverData, 0, sizeof(serverData));
            return NET_DVR_FindNextFile_PCNVR(handle, &serverData);
        }
        std::memset(&deviceData, 0, sizeof(deviceData));
        return NET_DVR_FindNextFile_V30(handle, &deviceData);
    };
    auto take = [&]() {
        SFoundRecord f = search.viaServer ? ReadFound(serverData) : ReadFound(deviceData);
        // The server checks its records' times less strictly than a device.
        if (search.viaServer && f.begin >= f.end) {
            ++skipped;
            return;
        }
        const long clip = search.clipTime;
        if (f.begin < clip) {
            if (f.end <= clip) {
                ++skipped;
                return;
            }
            // Only the part after the clip time is played: the size shrinks with it.
            f.size = static_cast<uint32_t>(static_cast<double>(f.size) * static_cast<double>(f.end - clip) /
                                           static_cast<double>(f.end - f.begin));
            f.begin = clip;
        }
        if (f.begin >= f.end) {
            ++skipped;
            return;
        }
        if (search.asServer) {
            pass.push_back(
                AllocNVRContiFile(m_nvrPool, f.name, f.size, f.begin, f.end, f.type, f.card, search.viaServer));
        } else {
            pass.push_back(m_dvrPool.Alloc(f.name, f.size, f.begin, f.end, f.type, f.card));
        }
    };
    const NetSdkFindEnd end = NetSdkFindLoop(next, take, std::function<bool()>());
    if (end == NetSdkFindFailed) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        search.viaServer ? "[tq][CRemoteFindFile::FindFileOnce]NET_DVR_FindNextFile_PCNVR failure"
                                         : "[tq][CRemoteFindFile::FindFileOnce]NET_DVR_FindNextFile_V30 failure");
    }
    if (search.viaServer) {
        NET_DVR_FindClose_PCNVR(handle);
    } else {
        NET_DVR_FindClose_V30(handle);
    }
    return end == NetSdkFindDone;
}

}  // namespace Kelo7310
