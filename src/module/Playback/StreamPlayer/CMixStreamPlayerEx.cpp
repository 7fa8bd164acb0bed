#include "Playback/StreamPlayer/CMixStreamPlayerEx.h"

#include <ctime>

#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "Playback/CNVRContinuousFile.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

std::string MixLogTime(long t) {
    if (t < 0) {
        return "0000-00-00 00:00:00";
    }
    const std::time_t value = static_cast<std::time_t>(t);
    struct tm local {};
    localtime_r(&value, &local);
    char text[32] = {0};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Where a list would play a moment from.
struct SMixHit {
    bool found = false;
    unsigned long index = 0;
    long position = 0;
    bool exact = false;  // the moment lies inside the file
};

SMixHit MixSearch(const std::vector<CPlaybackFile*>& list, std::atomic<int>& index, long time) {
    SMixHit hit;
    if (index == -1) {
        return hit;
    }
    std::pair<unsigned long, long> found;
    if (!CPlaybackFile::FindFileAndPos(found, list, time)) {
        index = -1;
        return hit;
    }
    hit.found = true;
    hit.index = found.first;
    hit.position = found.second;
    hit.exact = found.second == time;
    index = static_cast<int>(found.first);
    return hit;
}

}  // namespace

CMixStreamPlayerEx::CMixStreamPlayerEx(bool keepFileRecords) : CStreamPlayer(keepFileRecords) {}

CMixStreamPlayerEx::~CMixStreamPlayerEx() {
    StopPlayback(true);
    // A worker that has told the end of the last file may still be leaving
    // (its thread's exit call): it must be gone before this part of the
    // object is, not only by the time the base destructor joins it.
    EndThread();
}

bool CMixStreamPlayerEx::SetPlaybackFiles(const std::vector<CPlaybackFile*>& deviceFiles,
                                          const std::vector<CPlaybackFile*>& nvrFiles) {
    if (IsPlayback()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNeedStop);
        return false;
    }
    m_vecFiles = deviceFiles;
    m_vecNVRFiles = nvrFiles;
    return true;
}

bool CMixStreamPlayerEx::IsPlayback() const { return m_iCurIndex != -1 || m_iNVRIndex != -1; }

void CMixStreamPlayerEx::ClearIndexes() {
    m_iCurIndex = -1;
    m_iNVRIndex = -1;
}

CPlaybackFile* CMixStreamPlayerEx::GetCurPlayFile() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return IsPlayback() ? m_spCurFile.get() : nullptr;
}

bool CMixStreamPlayerEx::StartPlayback(long time) {
    if (RefuseStart(time, time == -1)) {
        return false;
    }
    StopPlayback(false);
    ApplyPlayPerformance();
    m_bNVRFirst = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetPlaybackPriority() ==
                  tagSystemParamData::PlaybackFromNVR;
    m_iCurIndex = 0;
    m_iNVRIndex = 0;
    if (LocateFileAndPlay(time)) {
        return BeginPlaying();
    }
    StopEverything();
    return false;
}

void CMixStreamPlayerEx::StopPlayback(bool exception) {
    StopAndReport(exception,
                  "[tq][CMixStreamPlayerEx::StopPlayback] StatePlayException after failed to "
                  "CMixStreamPlayerEx::StopPlayback with bException = true");
}

bool CMixStreamPlayerEx::LocateFileAndPlay(long time) {
    const SMixHit device = MixSearch(m_vecFiles, m_iCurIndex, time);
    const SMixHit nvr = MixSearch(m_vecNVRFiles, m_iNVRIndex, time);
    if (!device.found && !nvr.found) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNoFile);
        return false;
    }
    bool useNvr = false;
    if (!device.found || !nvr.found) {
        useNvr = nvr.found;
    } else if (device.exact != nvr.exact) {
        useNvr = nvr.exact;
    } else if (device.exact || nvr.position == device.position) {
        useNvr = m_bNVRFirst;
    } else {
        useNvr = nvr.position < device.position;
    }
    const SMixHit& hit = useNvr ? nvr : device;
    const std::vector<CPlaybackFile*>& list = useNvr ? m_vecNVRFiles : m_vecFiles;
    SetCurFile(std::shared_ptr<CPlaybackFile>(list[hit.index]->Duplicate(hit.position, -1)));
    if (!GetStreamAndPlayFile(m_spCurFile)) {
        return false;
    }
    KELO_LOG(DBG,
             useNvr ? "[tq][CMixStreamPlayerEx::LocateFileAndPlay]Play a NVR video file successfully. [%s, %s]"
                    : "[tq][CMixStreamPlayerEx::LocateFileAndPlay]Play a Non-NVR video file successfully. [%s, %s]",
             MixLogTime(m_spCurFile->GetStreamBegTime()).c_str(), MixLogTime(m_spCurFile->GetStreamEndTime()).c_str());
    return true;
}

bool CMixStreamPlayerEx::GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file) {
    if (!PrepareOpen()) {
        return false;
    }
    int userId = m_pParam->iUserID;
    unsigned channel = m_pParam->uChannelNo;
    bool opened = false;
    if (file->GetFileType() != CPlaybackFile::TypeNVRContinuous) {
        if (userId == -1) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDeviceOffline);
            AbandonOpen();
            return false;
        }
        opened = m_stream.StartByTime(file, userId, channel);
    } else {
        const auto* mix = dynamic_cast<const CMixStreamPlayerParam*>(m_pParam.get());
        if (mix == nullptr || mix->iNVRUserID == -1) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNVROffline);
            AbandonOpen();
            return false;
        }
        userId = mix->iNVRUserID;
        const auto* record = dynamic_cast<const CNVRContinuousFile*>(file.get());
        const auto* ex = dynamic_cast<const CMixStreamPlayerParamEx*>(mix);
        if (mix->bPCNVR && ex != nullptr && record != nullptr && record->IsFromServer()) {
            NVRParamEx device;
            device.wDevicePort = static_cast<uint16_t>(ex->wDevicePort);
            device.strDeviceIP = ex->strDeviceIP;
            device.strDeviceSerial = ex->strDeviceSerial;
            opened = m_stream.StartByTime(file, userId, channel, device);
        } else {
            channel = mix->uNVRChannelNo;
            opened = m_stream.StartByTime(file, userId, channel);
        }
    }
    if (!opened) {
        KELO_LOG(ERR,
                 "[tq][CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, UserID; %d, ChannelNo: %d.",
                 userId, static_cast<int>(channel));
        AbandonOpen();
        SetLastErrorCode(m_stream.GetLastErrorCode());
        return false;
    }
    return WaitForFirstHeader(userId, channel);
}

bool CMixStreamPlayerEx::Run() {
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    const int position = m_stream.GetStreamPos();
    if (position == 200) {
        const int handle = m_stream.GetPlayHandle();
        KELO_LOG(
            ERR,
            "[tq][CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() == 200. StreamHandle = [%d]",
            handle);
        StopEverything();
        lock.unlock();
        NotifyObservers(StatePlayException);
        return false;
    }
    if (position == 100 && m_player.GetSourceBufferRemain() == 0) {
        // The next second after the span played, in whichever list has it.
        if (LocateFileAndPlay(m_spCurFile->GetEndTime() + 1)) {
            lock.unlock();
            NotifyObservers(StateFileChanged);
            return true;
        }
        const bool nothingLeft = m_iCurIndex == -1 && m_iNVRIndex == -1;
        StopEverything();
        lock.unlock();
        if (nothingLeft) {
            NotifyObservers(StatePlayEnd);
        } else {
            KELO_LOG(ERR, "[tq][CMixStreamPlayerEx::Run] StatePlayException after failed to LocateFileAndPlay");
            NotifyObservers(StatePlayException);
        }
        return false;
    }
    lock.unlock();
    return WaitForPeriod(kPassMs);
}

bool CMixStreamPlayerEx::SetPlaybackTime(long time) {
    // Outside the lock, which an observer told of the end may wait for.
    CollectEndedWorker();
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!IsPlayback()) {
        return StartPlayback(time);
    }
    if (time == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return false;
    }
    m_iCurIndex = 0;
    m_iNVRIndex = 0;
    if (LocateFileAndPlay(time)) {
        lock.unlock();
        NotifyObservers(StateFileChanged);
        return true;
    }
    const bool nothingLeft = m_iCurIndex == -1 && m_iNVRIndex == -1;
    lock.unlock();
    EndThread();
    StopEverything();
    if (nothingLeft) {
        NotifyObservers(StatePlayStop);
    } else {
        KELO_LOG(ERR, "[tq][CMixStreamPlayerEx::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay");
        NotifyObservers(StatePlayException);
    }
    return false;
}

}  // namespace Kelo7310
