#include "Playback/CRemoteFindLabelFile.h"

#include <algorithm>
#include <cstring>

#include "Playback/BegTimeLessFunctor.h"
#include "Playback/SearchPasses.h"
#include "Public/NetSdkConvention.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

namespace {

constexpr size_t kLabelPassReserve = 128;

template <size_t N>
void PutLabelText(char (&field)[N], const std::string& text) {
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::string LabelText(const void* field, size_t width) {
    const char* text = static_cast<const char*>(field);
    return std::string(text, strnlen(text, width));
}

}  // namespace

void CRemoteFindLabelFile::Clear() {
    m_vecFiles.clear();
    m_pool.Release();
}

bool CRemoteFindLabelFile::FindLabelFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin,
                                          long end, const std::string& nameFilter) {
    files.clear();
    if (loginId < 0 || begin >= end || begin < 0) {
        return false;
    }
    Clear();
    NET_DVR_FIND_LABEL cond;
    std::memset(&cond, 0, sizeof(cond));
    cond.dwSize = sizeof(cond);
    cond.lChannel = static_cast<LONG>(channel);
    cond.struStartTime = SearchConditionTime(begin);
    cond.struStopTime = SearchConditionTime(end);
    PutLabelText(cond.sLabelName, nameFilter);
    const bool complete = RunSearchPasses(m_vecFiles, cond.struStartTime, false,
                                          [&](std::vector<CPlaybackFile*>& pass, unsigned& received) {
                                              return FindLabelOnce(pass, received, loginId, &cond, begin);
                                          });
    files = m_vecFiles;
    return complete;
}

bool CRemoteFindLabelFile::FindLabelOnce(std::vector<CPlaybackFile*>& pass, unsigned& received, int loginId,
                                         const void* condition, long begin) {
    pass.clear();
    pass.reserve(kLabelPassReserve);
    received = 0;
    NET_DVR_FIND_LABEL cond;
    std::memcpy(&cond, condition, sizeof(cond));
    const LONG handle = NET_DVR_FindRecordLabel(loginId, &cond);
    if (handle < 0) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindLabelFile::FindLabelOnce]NET_DVR_FindRecordLabel failure");
        return false;
    }
    NET_DVR_FINDLABEL_DATA data;
    const NetSdkFindEnd end = NetSdkFindLoop(
        [&]() {
            std::memset(&data, 0, sizeof(data));
            return NET_DVR_FindNextLabel(handle, &data);
        },
        [&]() {
            ++received;
            const long time = static_cast<long>(NetSdkTimeToLocal(data.struTimeLabel));
            if (time < begin) {
                return;
            }
            pass.push_back(m_pool.Alloc(
                LabelText(data.sLabelName, sizeof(data.sLabelName)),
                LabelText(data.struLabelIdentify.sLabelIdentify, sizeof(data.struLabelIdentify.sLabelIdentify)), time));
        },
        std::function<bool()>());
    if (end == NetSdkFindFailed) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindLabelFile::FindLabelOnce]NET_DVR_FindNextLabel failure");
    }
    std::sort(pass.begin(), pass.end(), BegTimeLessFunctor());
    NET_DVR_StopFindLabel(handle);
    return end == NetSdkFindDone;
}

CPlaybackFile* CRemoteFindLabelFile::InsertLabelFile(int /*loginId*/, long time, int playHandle, std::string name) {
    NET_DVR_RECORD_LABEL label;
    std::memset(&label, 0, sizeof(label));
    label.dwSize = sizeof(label);
    label.struTimeLabel = SearchConditionTime(time);
    label.byQuickAdd = name.empty() ? 1 : 0;
    PutLabelText(label.sLabelName, name);
    NET_DVR_LABEL_IDENTIFY identify;
    std::memset(&identify, 0, sizeof(identify));
    if (!NET_DVR_InsertRecordLabel(playHandle, &label, &identify)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindLabelFile::InsertLabelFile]NET_DVR_InsertRecordLabel failure");
        return nullptr;
    }
    if (name.empty()) {
        name = kQuickTagName;
    }
    CDVRLabelFile* tag = m_pool.Alloc(name, LabelText(identify.sLabelIdentify, sizeof(identify.sLabelIdentify)), time);
    std::pair<unsigned long, long> pos;
    if (CPlaybackFile::FindFileAndPos(pos, m_vecFiles, time)) {
        m_vecFiles.insert(m_vecFiles.begin() + static_cast<long>(pos.first), tag);
    } else {
        m_vecFiles.push_back(tag);
    }
    return tag;
}

long CRemoteFindLabelFile::FindLabelAt(long time) const {
    std::pair<unsigned long, long> pos;
    if (!CPlaybackFile::FindFileAndPos(pos, m_vecFiles, time) || pos.second != time ||
        m_vecFiles[pos.first]->GetBegTime() != time) {
        return -1;
    }
    return static_cast<long>(pos.first);
}

bool CRemoteFindLabelFile::ModifyLabelFile(int loginId, const std::string& name, long time) {
    const long index = FindLabelAt(time);
    if (index < 0) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, kErrorLabelNotFound);
        return false;
    }
    auto* tag = static_cast<CDVRLabelFile*>(m_vecFiles[static_cast<size_t>(index)]);
    NET_DVR_MOD_RECORD_LABEL mod;
    std::memset(&mod, 0, sizeof(mod));
    PutLabelText(mod.sLabelName, name);
    const std::string newName = LabelText(mod.sLabelName, sizeof(mod.sLabelName));
    if (newName == tag->GetFileName()) {
        return true;
    }
    const std::string& id = tag->GetLabelID();
    std::memcpy(mod.struIdentify.sLabelIdentify, id.data(), std::min(id.size(), sizeof(mod.struIdentify)));
    if (!NET_DVR_ModifyRecordLabel(loginId, &mod)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindLabelFile::ModifyLabelFile]NET_DVR_ModifyRecordLabel failure");
        return false;
    }
    *tag = CDVRLabelFile(newName, id, tag->GetBegTime());
    return true;
}

bool CRemoteFindLabelFile::DeleteLabelFiles(int loginId, long time) {
    const long index = FindLabelAt(time);
    if (index < 0) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, kErrorLabelNotFound);
        return false;
    }
    const auto* tag = static_cast<const CDVRLabelFile*>(m_vecFiles[static_cast<size_t>(index)]);
    NET_DVR_DEL_LABEL_PARAM del;
    std::memset(&del, 0, sizeof(del));
    del.dwSize = sizeof(del);
    del.byMode = NET_DVR_LABEL_DEL_BY_IDENTIFY;
    del.wLabelNum = 1;
    const std::string& id = tag->GetLabelID();
    std::memcpy(del.struIndentify[0].sLabelIdentify, id.data(), std::min(id.size(), sizeof(del.struIndentify[0])));
    if (!NET_DVR_DelRecordLabel(loginId, &del)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CRemoteFindLabelFile::DeleteLabelFiles]NET_DVR_DelRecordLabel failure");
        return false;
    }
    m_vecFiles.erase(m_vecFiles.begin() + index);
    return true;
}

}  // namespace Kelo7310
