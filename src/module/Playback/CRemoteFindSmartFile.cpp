#include "Playback/CRemoteFindSmartFile.h"

#include <cstring>
#include <memory>

#include "Playback/SearchPasses.h"
#include "Public/NetSdkConvention.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

namespace {

constexpr size_t kSmartPassReserve = 128;

static_assert(sizeof(NET_DVR_SMART_SEARCH_PARAM::byMotionScope) ==
                  CRemoteFindSmartFile::kGridRows * CRemoteFindSmartFile::kGridColumns,
              "the page's grid is the device's motion grid");

}  // namespace

void CRemoteFindSmartFile::Clear() {
    m_vecFiles.clear();
    m_pool.Release();
}

bool CRemoteFindSmartFile::FindSmartFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin,
                                          long end, const unsigned char (&grid)[kGridRows][kGridColumns],
                                          int sensitivity) {
    files.clear();
    if (loginId < 0 || begin < 0 || begin >= end || sensitivity < 1 || sensitivity > 3) {
        return false;
    }
    Clear();
    // 6 KiB: kept off the stack of the page's search thread.
    auto param = std::make_unique<NET_DVR_SMART_SEARCH_PARAM>();
    std::memset(param.get(), 0, sizeof(*param));
    param->byChan = static_cast<BYTE>(channel);
    param->struStartTime = SearchConditionTime(begin);
    param->struEndTime = SearchConditionTime(end);
    std::memcpy(param->byMotionScope, grid, sizeof(param->byMotionScope));
    param->bySensitivity = static_cast<BYTE>(sensitivity);
    const bool complete = RunSearchPasses(m_vecFiles, param->struStartTime, false,
                                          [&](std::vector<CPlaybackFile*>& pass, unsigned& received) {
                                              return FindSmartOnce(pass, received, loginId, param.get(), begin);
                                          });
    files = m_vecFiles;
    return complete;
}

bool CRemoteFindSmartFile::FindSmartOnce(std::vector<CPlaybackFile*>& pass, unsigned& received, int loginId,
                                         const void* param, long begin) {
    pass.clear();
    pass.reserve(kSmartPassReserve);
    received = 0;
    const LONG handle = NET_DVR_SmartSearch(
        loginId, const_cast<LPNET_DVR_SMART_SEARCH_PARAM>(static_cast<const NET_DVR_SMART_SEARCH_PARAM*>(param)));
    if (handle < 0) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindSmartFile::FindSmartOnce]NET_DVR_SmartSearch failure");
        return false;
    }
    NET_DVR_SMART_SEARCH_RET hit;
    const NetSdkFindEnd end = NetSdkFindLoop(
        [&]() {
            std::memset(&hit, 0, sizeof(hit));
            return NET_DVR_SearchNextInfo(handle, &hit);
        },
        [&]() {
            ++received;
            long from = static_cast<long>(NetSdkTimeToLocal(hit.struStartTime));
            const long to = static_cast<long>(NetSdkTimeToLocal(hit.struEndTime));
            if (from < begin) {
                if (to <= begin) {
                    return;
                }
                from = begin;
            }
            pass.push_back(m_pool.Alloc(from, to));
        },
        std::function<bool()>());
    if (end == NetSdkFindFailed) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindSmartFile::FindSmartOnce]NET_DVR_SearchNextInfo failure");
    }
    NET_DVR_StopSearch(handle);
    return end == NetSdkFindDone;
}

}  // namespace Kelo7310
