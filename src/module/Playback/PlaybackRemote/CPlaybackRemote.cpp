#include "Playback/PlaybackRemote/CPlaybackRemote.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Playback/BegTimeLessFunctor.h"
#include "Playback/CalculateTotalSize.h"
#include "Playback/PlaybackRemote/GetNVRInfo.h"
#include "Playback/StreamDownloader/CStreamDownloaderParamEx.h"
#include "Public/CGeneralHandleException.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

constexpr int kZeroChannel = 2;

// The player's or downloader's parameters: a record of the storage server's
// own camera search is fetched by the device's address and identity.
template <class Plain, class ByAddress>
std::unique_ptr<Plain> SourceParam(bool byDeviceAddress, const tagDeviceData& device) {
    if (!byDeviceAddress) {
        return std::make_unique<Plain>();
    }
    auto param = std::make_unique<ByAddress>();
    param->wDevicePort = device.Port;
    param->strDeviceIP = std::string(device.Address, strnlen(device.Address, 64));
    param->strDeviceSerial = std::string(device.Identifier, strnlen(device.Identifier, 256));
    return param;
}
// Smart navigation looks this far past the moment on screen, so that the
// hit in view is not found again.
constexpr long kSmartStep = 5;

void SortByBegin(std::vector<CPlaybackFile*>& files) { std::sort(files.begin(), files.end(), BegTimeLessFunctor()); }

// The device's network disks keyed as the search takes them.
std::map<unsigned, NET_DVR_SINGLE_NET_DISK_INFO> SearchDisks(const CHandle<CChannel>& channel) {
    std::map<unsigned, NET_DVR_SINGLE_NET_DISK_INFO> disks;
    for (const auto& disk : channel->GetHostDeviceNetDiskInfo()) {
        disks.emplace(static_cast<unsigned>(disk.first), disk.second);
    }
    return disks;
}

bool OnlineChannel(const CHandle<CChannel>& channel) { return !channel.Empty() && channel->IsEnabled(); }

}  // namespace

CPlaybackRemote::CPlaybackRemote() {
    RegisterWith(&m_mixPlayer);
    RegisterWith(&m_downloader);
}

CPlaybackRemote::~CPlaybackRemote() {
    Disable();
    UnregisterWith(m_hStream.GetObservable());
    UnregisterWith(&m_mixPlayer);
    UnregisterWith(&m_downloader);
}

void* CPlaybackRemote::ThreadData() { return reinterpret_cast<void*>(static_cast<uintptr_t>(ZUL_Thread_GetSelfId())); }

// ---- binding ----

void CPlaybackRemote::SetStream(const CHandle<CStream>& stream) {
    if (stream == m_hStream) {
        return;
    }
    Disable();
    UnregisterWith(m_hStream.GetObservable());
    bool usable = false;
    try {
        if (!stream.Empty()) {
            const CHandle<CChannel> channel = stream->GetChannelHandle();
            usable = channel.Empty() || channel->GetChannelType() != kZeroChannel;
        }
    } catch (const CHandleException&) {
        usable = false;
    }
    m_hStream = usable ? stream : CHandle<CStream>();
    if (usable) {
        RegisterWith(m_hStream.GetObservable());
    }
}

bool CPlaybackRemote::IsEnable() const {
    try {
        const CHandle<CStream> stream = m_hStream;
        return !stream.Empty() && OnlineChannel(stream->GetChannelHandle());
    } catch (const CHandleException&) {
        return false;
    }
}

void CPlaybackRemote::Disable() {
    // Both report on this thread: no lock of ours is held meanwhile.
    m_mixPlayer.Disable();
    m_downloader.Disable();
    bool cleared = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexFiles);
        m_iNVRUserID = -1;
        m_uNVRChannelNo = static_cast<unsigned>(-1);
        if (!m_vecDVRFiles.empty() || !m_vecNVRFiles.empty()) {
            m_vecDVRFiles.clear();
            m_vecNVRFiles.clear();
            m_vecAllFiles.clear();
            cleared = true;
        }
    }
    if (cleared) {
        NotifyObservers(StateFilesCleared, ThreadData());
    }
}

void CPlaybackRemote::GetFindRecordCondition(long& begin, long& end, int& recordType, LockedType::Type& locked,
                                             std::string& card) const {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    begin = m_tFindBegin;
    end = m_tFindEnd;
    recordType = m_iFindRecordType;
    locked = m_findLocked;
    card = m_strFindCard;
}

// ---- searches ----

bool CPlaybackRemote::FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int recordType,
                                      LockedType::Type locked, const std::string& card) {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    files.clear();
    // The lists' records live in the searches' pools: a new search would
    // free what the player or the downloader are using.
    if (m_mixPlayer.IsPlayback() || m_downloader.IsDownloading()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        return false;
    }
    const CHandle<CStream> stream = m_hStream;
    if (stream.Empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    // Records of an earlier search must not pass for this one's.
    m_vecDVRFiles.clear();
    m_vecNVRFiles.clear();
    bool result = true;
    bool deviceAsked = false;
    bool askServer = true;
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        if (OnlineChannel(channel)) {
            deviceAsked = true;
            if (!m_findDVR.FindRocordFiles(m_vecDVRFiles, channel->GetHostDeviceUserID(),
                                           static_cast<unsigned>(channel->GetChannelNo()), SearchDisks(channel), false,
                                           begin, end, recordType, locked, card)) {
                SetLastErrorCode(m_findDVR.GetLastErrorCode());
                m_vecDVRFiles.clear();
                m_findDVR.Clear();
                result = false;
                askServer = false;
            }
        }
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        result = false;
        askServer = false;
    }
    if (askServer) {
        bool byChannelFailed = false;
        bool byIdentityFailed = false;
        try {
            if (GetNVRInfo(m_iNVRUserID, m_uNVRChannelNo, m_bPCNVR, stream)) {
                std::vector<CPlaybackFile*> byChannel;
                if (!m_findNVR.FindRocordFiles(byChannel, m_iNVRUserID, m_uNVRChannelNo, {}, true, begin, end,
                                               recordType, locked, card)) {
                    byChannelFailed = true;
                } else if (!m_bPCNVR) {
                    m_vecNVRFiles = byChannel;
                } else {
                    const CHandle<CChannel> channel = stream->GetChannelHandle();
                    std::vector<CPlaybackFile*> byIdentity;
                    if (m_findPCNVR.FindRocordFiles(byIdentity, m_iNVRUserID,
                                                    static_cast<unsigned>(channel->GetChannelNo()), begin, end,
                                                    recordType, locked, card, channel->GetHostDeviceData())) {
                        m_vecNVRFiles = byIdentity;
                        m_vecNVRFiles.insert(m_vecNVRFiles.end(), byChannel.begin(), byChannel.end());
                        if (!byIdentity.empty() && !byChannel.empty()) {
                            SortByBegin(m_vecNVRFiles);
                        }
                    } else {
                        byIdentityFailed = true;
                        m_vecNVRFiles = byChannel;
                    }
                }
            }
            if (byChannelFailed) {
                SetLastErrorCode(m_findNVR.GetLastErrorCode());
                m_vecNVRFiles.clear();
                m_findNVR.Clear();
                result = false;
            } else if (byIdentityFailed) {
                SetLastErrorCode(m_findPCNVR.GetLastErrorCode());
                m_findPCNVR.Clear();
                result = false;
            } else if (m_iNVRUserID == -1 && !deviceAsked) {
                SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
                result = false;
            }
        } catch (const CHandleException&) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNVRLookup);
            result = false;
        }
    }
    files = m_vecDVRFiles;
    files.insert(files.end(), m_vecNVRFiles.begin(), m_vecNVRFiles.end());
    if (!m_vecDVRFiles.empty() && !m_vecNVRFiles.empty()) {
        SortByBegin(files);
    }
    m_vecAllFiles = files;
    m_tFindBegin = begin;
    m_tFindEnd = end;
    m_iFindRecordType = recordType;
    m_findLocked = locked;
    m_strFindCard = card;
    return result;
}

bool CPlaybackRemote::FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end,
                                     const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    try {
        const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
        if (!m_findLabel.FindLabelFiles(files, channel->GetHostDeviceUserID(),
                                        static_cast<unsigned>(channel->GetChannelNo()), begin, end, name)) {
            files.clear();
            m_findLabel.Clear();
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
            return false;
        }
        return true;
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        return false;
    }
}

bool CPlaybackRemote::FindSmartFiles(
    std::vector<CPlaybackFile*>& files, long begin, long end,
    const unsigned char (&grid)[CRemoteFindSmartFile::kGridRows][CRemoteFindSmartFile::kGridColumns], int sensitivity) {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    try {
        const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
        if (!m_findSmart.FindSmartFiles(files, channel->GetHostDeviceUserID(),
                                        static_cast<unsigned>(channel->GetChannelNo()), begin, end, grid,
                                        sensitivity)) {
            files.clear();
            m_vecSmartFiles.clear();
            m_findSmart.Clear();
            SetLastErrorCode(m_findSmart.GetLastErrorCode());
            return false;
        }
        m_vecSmartFiles = files;
        return true;
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        return false;
    }
}

bool CPlaybackRemote::IsFilesExisted(long day, int recordType, LockedType::Type locked, const std::string& card) {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    try {
        const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
        return m_findDates.IsFilesExisted(channel->GetHostDeviceUserID(),
                                          static_cast<unsigned>(channel->GetChannelNo()), day, recordType, locked,
                                          card);
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        return false;
    }
}

bool CPlaybackRemote::FindFileExistedDates(std::vector<long>& days, long begin, long end, int recordType,
                                           LockedType::Type locked, const std::string& card) {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    days.clear();
    const CHandle<CStream> stream = m_hStream;
    if (stream.Empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    std::vector<long> found;
    bool answered = true;
    const auto collect = [&found](const std::vector<long>& some) {
        found.insert(found.end(), some.begin(), some.end());
    };
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        std::vector<long> some;
        if (OnlineChannel(channel)) {
            answered = m_findDates.FindFileExistedDates(some, channel->GetHostDeviceUserID(),
                                                        static_cast<unsigned>(channel->GetChannelNo()), begin, end,
                                                        recordType, locked, card) &&
                       answered;
            collect(some);
        } else {
            answered = false;
        }
        int server = -1;
        unsigned serverChannel = static_cast<unsigned>(-1);
        bool pcnvr = false;
        if (GetNVRInfo(server, serverChannel, pcnvr, stream)) {
            answered =
                m_findDates.FindFileExistedDates(some, server, serverChannel, begin, end, recordType, locked, card) &&
                answered;
            collect(some);
            if (pcnvr) {
                answered = m_findDates.FindFileExistedDates(some, server,
                                                            static_cast<unsigned>(channel->GetChannelNo()), begin, end,
                                                            recordType, locked, card, channel->GetHostDeviceData()) &&
                           answered;
                collect(some);
            }
        }
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        return false;
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    days = found;
    return answered;
}

uint64_t CPlaybackRemote::CalculateTotalSize(long begin, long end) {
    if (end < begin) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    return details::CalculateTotalSize(m_vecAllFiles, begin, end);
}

// ---- tags ----

CPlaybackFile* CPlaybackRemote::InsertLabelFile(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return nullptr;
    }
    const time_t osd = m_mixPlayer.GetOSDTime();
    if (osd == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorInsertLabel);
        return nullptr;
    }
    try {
        const int login = m_hStream->GetChannelHandle()->GetHostDeviceUserID();
        CPlaybackFile* tag =
            m_findLabel.InsertLabelFile(login, static_cast<long>(osd), m_mixPlayer.GetPlayHandle(), name);
        if (tag == nullptr) {
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
        }
        return tag;
    } catch (const CHandleException&) {
        return nullptr;
    }
}

bool CPlaybackRemote::ModifyLabelFile(const std::string& name, long time) {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    try {
        if (!m_findLabel.ModifyLabelFile(m_hStream->GetChannelHandle()->GetHostDeviceUserID(), name, time)) {
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
            return false;
        }
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

bool CPlaybackRemote::DeleteLabelFiles(long time) {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    if (!IsEnable()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    try {
        if (!m_findLabel.DeleteLabelFiles(m_hStream->GetChannelHandle()->GetHostDeviceUserID(), time)) {
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
            return false;
        }
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

std::vector<CPlaybackFile*> CPlaybackRemote::GetLabelFiles() const {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    return m_findLabel.GetLabelFiles();
}

// ---- playback ----

bool CPlaybackRemote::PlayerResult(bool ok) {
    if (!ok) {
        SetLastErrorCode(m_mixPlayer.GetLastErrorCode());
    }
    return ok;
}

bool CPlaybackRemote::StartPlayback(void* window, long time) {
    const CHandle<CStream> stream = m_hStream;
    std::vector<CPlaybackFile*> deviceFiles;
    std::vector<CPlaybackFile*> serverFiles;
    {
        std::lock_guard<std::mutex> lock(m_mutexFiles);
        deviceFiles = m_vecDVRFiles;
        serverFiles = m_vecNVRFiles;
    }
    if (stream.Empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    if (deviceFiles.empty() && serverFiles.empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNoFiles);
        return false;
    }
    m_mixPlayer.StopPlayback(false);
    std::unique_ptr<CMixStreamPlayerParam> param;
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        int server = -1;
        unsigned serverChannel = static_cast<unsigned>(-1);
        const bool pcnvr = FindServerSource(stream, server, serverChannel);
        param = SourceParam<CMixStreamPlayerParam, CMixStreamPlayerParamEx>(pcnvr, channel->GetHostDeviceData());
        param->hWnd = reinterpret_cast<MOVRA_HWND>(window);
        param->iUserID = channel->GetHostDeviceUserID();
        param->uChannelNo = static_cast<unsigned>(channel->GetChannelNo());
        param->uStreamLSH = stream->GetLSH();
        param->uChannelLSH = channel->GetLSH();
        param->strGroupName = stream->GetHostGroupData().Name;
        param->strCameraName = stream->GetName();
        param->iNVRUserID = server;
        param->uNVRChannelNo = serverChannel;
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return false;
    }
    if (!PlayerResult(m_mixPlayer.SetParams(param.get()))) {
        return false;
    }
    param.release();
    return PlayerResult(m_mixPlayer.SetPlaybackFiles(deviceFiles, serverFiles)) &&
           PlayerResult(m_mixPlayer.StartPlayback(time));
}

void CPlaybackRemote::StopPlayback() { m_mixPlayer.StopPlayback(false); }

bool CPlaybackRemote::SetPlaybackTime(long time) { return PlayerResult(m_mixPlayer.SetPlaybackTime(time)); }

bool CPlaybackRemote::Pause(bool pause) { return PlayerResult(m_mixPlayer.Pause(pause)); }

bool CPlaybackRemote::Fast() { return PlayerResult(m_mixPlayer.Fast()); }

bool CPlaybackRemote::Slow() { return PlayerResult(m_mixPlayer.Slow()); }

bool CPlaybackRemote::Frame() { return PlayerResult(m_mixPlayer.Frame()); }

bool CPlaybackRemote::Normal() { return PlayerResult(m_mixPlayer.Normal()); }

bool CPlaybackRemote::RefreshPlay() const { return const_cast<CMixStreamPlayerEx&>(m_mixPlayer).RefreshPlay(); }

bool CPlaybackRemote::Snapshot() { return PlayerResult(m_mixPlayer.Snapshot()); }

bool CPlaybackRemote::StartClips() { return PlayerResult(m_mixPlayer.StartClips()); }

bool CPlaybackRemote::SetDisplayRegion(float left, float top, float right, float bottom) {
    return PlayerResult(m_mixPlayer.SetDisplayRegion(left, top, right, bottom));
}

bool CPlaybackRemote::OpenSound() {
    CPlayStream& decoder = m_mixPlayer.GetPlayStream();
    if (!decoder.OpenSound()) {
        SetLastErrorCode(decoder.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::SetVolume(unsigned short volume) {
    CPlayStream& decoder = m_mixPlayer.GetPlayStream();
    if (!decoder.SetVolume(volume)) {
        SetLastErrorCode(decoder.GetLastErrorCode());
        return false;
    }
    return true;
}

// ---- smart hits ----

long CPlaybackRemote::NextSmartTarget(const std::vector<CPlaybackFile*>& hits, long t) {
    std::pair<unsigned long, long> found;
    if (!CPlaybackFile::FindFileAndPos(found, hits, t + kSmartStep)) {
        return -1;
    }
    const size_t k = found.first;
    if (hits[k]->GetBegTime() > t + kSmartStep) {
        return hits[k]->GetBegTime();
    }
    return k + 1 < hits.size() ? hits[k + 1]->GetBegTime() : -1;
}

long CPlaybackRemote::PrevSmartTarget(const std::vector<CPlaybackFile*>& hits, long t) {
    if (hits.empty()) {
        return -1;
    }
    std::pair<unsigned long, long> found;
    const size_t k = CPlaybackFile::FindFileAndPos(found, hits, t - kSmartStep) ? found.first : hits.size();
    return k == 0 ? -1 : hits[k - 1]->GetStreamBegTime();
}

long CPlaybackRemote::SeekSmartHit(long (*target)(const std::vector<CPlaybackFile*>&, long)) {
    const time_t osd = m_mixPlayer.GetOSDTime();
    if (osd == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        return -1;
    }
    long moment = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutexLabel);
        moment = target(m_vecSmartFiles, static_cast<long>(osd));
    }
    if (moment == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorSmartLookup);
        return -1;
    }
    // The seek reports: the hit list is not held meanwhile.
    return PlayerResult(m_mixPlayer.SetPlaybackTime(moment)) ? moment : -1;
}

long CPlaybackRemote::PlaybackToNextSmartFile() { return SeekSmartHit(&CPlaybackRemote::NextSmartTarget); }

long CPlaybackRemote::PlaybackToPrevSmartFile() { return SeekSmartHit(&CPlaybackRemote::PrevSmartTarget); }

bool CPlaybackRemote::HasNextSmartFile(long osdTime) const {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    return osdTime != -1 && !m_vecSmartFiles.empty() && osdTime + kSmartStep < m_vecSmartFiles.back()->GetEndTime();
}

bool CPlaybackRemote::HasPrevSmartFile(long osdTime) const {
    std::lock_guard<std::mutex> lock(m_mutexLabel);
    return osdTime != -1 && !m_vecSmartFiles.empty() && m_vecSmartFiles.front()->GetEndTime() < osdTime - kSmartStep;
}

// ---- downloads ----

bool CPlaybackRemote::FindServerSource(const CHandle<CStream>& stream, int& server, unsigned& serverChannel) {
    bool pcnvr = false;
    GetNVRInfo(server, serverChannel, pcnvr, stream);
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    m_iNVRUserID = server;
    m_uNVRChannelNo = serverChannel;
    m_bPCNVR = pcnvr;
    return pcnvr;
}

std::unique_ptr<CStreamDownloaderParam> CPlaybackRemote::MakeDownloaderParam(const CHandle<CStream>& stream) {
    const CHandle<CChannel> channel = stream->GetChannelHandle();
    int server = -1;
    unsigned serverChannel = static_cast<unsigned>(-1);
    const bool pcnvr = FindServerSource(stream, server, serverChannel);
    std::unique_ptr<CStreamDownloaderParam> param =
        SourceParam<CStreamDownloaderParam, CStreamDownloaderParamEx>(pcnvr, channel->GetHostDeviceData());
    param->mapUserID[CPlaybackFile::TypeDVRContinuous] = channel->GetHostDeviceUserID();
    param->mapChannelNo[CPlaybackFile::TypeDVRContinuous] = static_cast<unsigned>(channel->GetChannelNo());
    if (server != -1) {
        param->mapUserID[CPlaybackFile::TypeNVRContinuous] = server;
        param->mapChannelNo[CPlaybackFile::TypeNVRContinuous] = serverChannel;
    }
    param->uStreamLSH = stream->GetLSH();
    param->uChannelLSH = channel->GetLSH();
    param->strGroupName = stream->GetHostGroupData().Name;
    param->strCameraName = stream->GetName();
    return param;
}

bool CPlaybackRemote::RunDownload(const CHandle<CStream>& stream, const std::function<bool()>& start) {
    m_downloader.StopDownload(false);
    std::unique_ptr<CStreamDownloaderParam> param;
    try {
        param = MakeDownloaderParam(stream);
    } catch (const CHandleException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDVRLookup);
        return false;
    }
    if (!m_downloader.SetParams(param.get())) {
        SetLastErrorCode(m_downloader.GetLastErrorCode());
        return false;
    }
    param.release();
    if (!start()) {
        SetLastErrorCode(m_downloader.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::StartDownload(std::vector<CPlaybackFile*>& files,
                                    const std::vector<unsigned long>& resumePositions,
                                    const std::vector<unsigned>& resumeKeys) {
    const CHandle<CStream> stream = m_hStream;
    if (stream.Empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexFiles);
        if (m_vecDVRFiles.empty() && m_vecNVRFiles.empty()) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
            return false;
        }
    }
    return RunDownload(stream, [&]() { return m_downloader.Download(files, resumePositions, resumeKeys); });
}

bool CPlaybackRemote::StartDownloadByTime(long begin, long end) {
    const CHandle<CStream> stream = m_hStream;
    std::vector<CPlaybackFile*> files;
    {
        std::lock_guard<std::mutex> lock(m_mutexFiles);
        files = m_vecAllFiles;
    }
    if (stream.Empty() || begin >= end || begin < 0 || files.empty()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        return false;
    }
    return RunDownload(stream, [&]() { return m_downloader.DownloadByTime(files, begin, end); });
}

void CPlaybackRemote::StopDownload() { m_downloader.StopDownload(false); }

// ---- reports ----

void CPlaybackRemote::Update() {
    const uint64_t self = ZUL_Thread_GetSelfId();
    const int playerState = m_mixPlayer.GetState();
    if (playerState != CObservableStreamPlayer::StateNone && m_mixPlayer.GetNotifyThreadId() == self) {
        // The player's first-data timeout is its own business; sound states
        // close the gap it leaves.
        if (playerState >= CObservableStreamPlayer::StateSoundOpened &&
            playerState <= CObservableStreamPlayer::StateVolumeChanged) {
            NotifyObservers(static_cast<StateType>(playerState - 1), ThreadData());
        } else if (playerState < CObservableStreamPlayer::StateFirstDataTimeout) {
            NotifyObservers(static_cast<StateType>(playerState), ThreadData());
        }
        return;
    }
    const int downloaderState = m_downloader.GetState();
    if (downloaderState != CObservableStreamDownloader::StateNone && m_downloader.GetNotifyThreadId() == self) {
        if (downloaderState == CObservableStreamDownloader::StateException) {
            NotifyObservers(StateDownloadException, m_downloader.GetValue(), ThreadData());
        } else if (downloaderState <= CObservableStreamDownloader::StateFileFinished) {
            NotifyObservers(static_cast<StateType>(StateDownloadStart + downloaderState - 1), ThreadData());
        }
        return;
    }
    const CHandle<CStream> stream = m_hStream;
    int cameraState = CObservableStream::StateNone;
    try {
        if (stream.Empty()) {
            Disable();
            return;
        }
        cameraState = stream->GetState();
    } catch (const CHandleException&) {
        Disable();
        return;
    }
    if (cameraState == CObservableStream::StateDisable) {
        m_mixPlayer.StopPlayback(true);
        m_downloader.StopDownload(true);
    }
}

}  // namespace Kelo7310
