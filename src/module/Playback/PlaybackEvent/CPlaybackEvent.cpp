#include "Playback/PlaybackEvent/CPlaybackEvent.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Log/LogText.h"
#include "Log/logmodule.h"
#include "Playback/SearchPasses.h"
#include "Public/CErrorMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/NetSdkConvention.h"

namespace Kelo7310 {

namespace {

// One event as the searches tell repeats apart: its times and channels.
std::string EventKey(long begin, long end, const BYTE (&channels)[NET_DVR_EVENT_MAX_CHANNELS]) {
    std::string key(reinterpret_cast<const char*>(&begin), sizeof(begin));
    key.append(reinterpret_cast<const char*>(&end), sizeof(end));
    key.append(reinterpret_cast<const char*>(channels), sizeof(channels));
    return key;
}

}  // namespace

CPlaybackEvent::CPlaybackEvent() { m_vecEventFiles.reserve(kListReserve); }

CPlaybackEvent::~CPlaybackEvent() {
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> threadLock(m_threadMutex);
        EndThread();
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        m_bPlaying = false;
        DisablePrepared();
    }
    // Leaves the device before the members go: a notification may be on its
    // way on another thread.
    CHandle<CDevice> device;
    {
        std::lock_guard<std::mutex> observeLock(m_observeMutex);
        {
            std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
            device = m_hDevice;
        }
        UnregisterWith(device.GetObservable());
    }
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    m_mapChannelFiles.clear();
    m_vecEventFiles.clear();
    m_pool.Release();
}

bool CPlaybackEvent::Refuse() {
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
    return false;
}

// ---- search ----

bool CPlaybackEvent::FindEventFiles(const CHandle<CChannel>& channel, long start, long end) {
    try {
        if (channel->GetChannelType() == CChannel::Zero) {
            return false;
        }
        {
            std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
            if (m_bPlaying) {
                return Refuse();
            }
        }
        if (!channel->IsEnabled()) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
            return false;
        }
        const unsigned deviceKey = static_cast<unsigned>(channel->GetHostDeviceData().LSH);
        const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(deviceKey);
        const int index = channel->GetChannelNo() - (device.Empty() ? 0 : device->GetChannelStartNo());
        return SearchDevice(device, ErrorCameraUnavailable, NET_DVR_EVENT_MAJOR_MOTION, index,
                            NET_DVR_EVENT_MAX_CHANNELS, start, end);
    } catch (const CHandleException& exception) {
        KELO_LOG(INF, "[tq][CPlaybackEvent::FindEventFiles]The device was deleted, exception ignored: %s",
                 exception.what());
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorCameraUnavailable);
        return false;
    }
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long start, long end) {
    try {
        const unsigned deviceKey = static_cast<unsigned>(alarmIn->GetHostDeviceData().LSH);
        const int number = static_cast<int>(alarmIn->GetNumber());
        const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(deviceKey);
        return SearchDevice(device, ErrorAlarmInUnavailable, NET_DVR_EVENT_MAJOR_ALARMIN, number,
                            NET_DVR_EVENT_MAX_ALARMIN, start, end);
    } catch (const CHandleException& exception) {
        KELO_LOG(INF, "[tq][CPlaybackEvent::FindEventFiles]The device was deleted, exception ignored: %s",
                 exception.what());
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorAlarmInUnavailable);
        return false;
    }
}

bool CPlaybackEvent::SearchDevice(const CHandle<CDevice>& device, unsigned errorCode, int majorType, int selectIndex,
                                  size_t selectLimit, long start, long end) {
    std::lock_guard<std::mutex> observeLock(m_observeMutex);
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        if (m_bPlaying) {
            return Refuse();
        }
    }
    ObserveDevice(device);
    if (device.Empty()) {
        throw CHandleException("the device of the search is gone");
    }
    // The condition has one selection byte per channel or input: anything
    // beyond it cannot be searched, and must not be written past it.
    if (!device->IsLogin() || selectIndex < 0 || static_cast<size_t>(selectIndex) >= selectLimit) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, errorCode);
        return false;
    }
    NET_DVR_SEARCH_EVENT_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.wMajorType = static_cast<WORD>(majorType);
    param.wMinorType = NET_DVR_EVENT_MINOR_ALL;
    param.struStartTime = SearchConditionTime(start);
    param.struEndTime = SearchConditionTime(end);
    if (majorType == NET_DVR_EVENT_MAJOR_MOTION) {
        param.uSeniorParam.struMotionParam.byMotDetChanNo[selectIndex] = 1;
    } else {
        param.uSeniorParam.struAlarmParam.byAlarmInNo[selectIndex] = 1;
    }
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (m_bPlaying) {
        // Started while the observation moved.
        return Refuse();
    }
    return RunPasses(param, device, start);
}

void CPlaybackEvent::ObserveDevice(const CHandle<CDevice>& device) {
    CHandle<CDevice> old;
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        old = m_hDevice;
    }
    if (old == device) {
        return;
    }
    UnregisterWith(old.GetObservable());
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        m_hDevice = device;
    }
    RegisterWith(device.GetObservable());
}

bool CPlaybackEvent::RunPasses(NET_DVR_SEARCH_EVENT_PARAM param, const CHandle<CDevice>& device, long start) {
    // The records stay in the pool: lists handed out before still use them.
    m_vecEventFiles.clear();
    m_vecEventFiles.reserve(kListReserve);
    m_mapChannelFiles.clear();
    m_setFound.clear();
    unsigned succeeded = 0;
    RunSearchPasses(m_vecEventFiles, param.struStartTime, false,
                    [&](std::vector<CPlaybackFile*>& out, unsigned& counted) {
                        const bool ok = FindEventFilesOnce(out, counted, param, device, start);
                        succeeded += ok ? 1 : 0;
                        return ok;
                    });
    m_setFound.clear();
    return succeeded > 0;
}

bool CPlaybackEvent::FindEventFilesOnce(std::vector<CPlaybackFile*>& out, unsigned& counted,
                                        NET_DVR_SEARCH_EVENT_PARAM param, const CHandle<CDevice>& device, long start) {
    out.clear();
    counted = 0;
    const LONG login = device->GetUserID();
    const int firstChannel = device->GetChannelStartNo();
    const LONG handle = NET_DVR_FindFileByEvent(login, &param);
    if (handle < 0) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CPlaybackEvent::FindEventFilesOnce]NET_DVR_FindFileByEvent failure");
        return false;
    }
    NET_DVR_SEARCH_EVENT_RET result;
    const NetSdkFindEnd end = NetSdkFindLoop(
        [&]() {
            std::memset(&result, 0, sizeof(result));
            return NET_DVR_FindNextEvent(handle, &result);
        },
        [&]() {
            ++counted;
            long begin = static_cast<long>(NetSdkTimeToLocal(result.struStartTime));
            const long stop = static_cast<long>(NetSdkTimeToLocal(result.struEndTime));
            if (begin < start) {
                if (stop <= start) {
                    return;
                }
                begin = start;
            }
            if (stop <= begin) {
                return;
            }
            if (!m_setFound.insert(EventKey(begin, stop, result.byChan)).second) {
                return;
            }
            CPlaybackFile* record = m_pool.Alloc(begin, stop);
            out.push_back(record);
            for (int i = 0; i < NET_DVR_EVENT_MAX_CHANNELS; ++i) {
                if (result.byChan[i] != 1) {
                    continue;
                }
                std::vector<CPlaybackFile*>& list = m_mapChannelFiles[static_cast<unsigned>(firstChannel + i)];
                if (list.empty()) {
                    list.reserve(kListReserve);
                }
                list.push_back(record);
            }
        },
        std::function<bool()>());
    if (end == NetSdkFindFailed) {
        // The pass broke off: what it gave so far stays, the failure is told.
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CPlaybackEvent::FindEventFilesOnce]NET_DVR_FindNextEvent failure");
    }
    NET_DVR_FindClose_V30(handle);
    return end != NetSdkFindFailed;
}

bool CPlaybackEvent::Clear() {
    std::lock_guard<std::mutex> observeLock(m_observeMutex);
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        if (m_bPlaying) {
            return Refuse();
        }
    }
    ObserveDevice(CHandle<CDevice>());
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    m_mapChannelFiles.clear();
    m_vecEventFiles.clear();
    m_pool.Release();
    m_vecPlayChannels.clear();
    m_vecPlayWnds.clear();
    m_strSourceName.clear();
    return true;
}

bool CPlaybackEvent::CheckIndexes(const std::vector<unsigned>& channels) const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return std::all_of(channels.begin(), channels.end(),
                       [this](unsigned channel) { return m_mapChannelFiles.count(channel) != 0; });
}

std::vector<CPlaybackFile*> CPlaybackEvent::GetEventFiles() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return m_vecEventFiles;
}

std::map<unsigned, std::vector<CPlaybackFile*>> CPlaybackEvent::GetChannelFiles() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return m_mapChannelFiles;
}

std::vector<unsigned> CPlaybackEvent::GetPlayChannels() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return std::vector<unsigned>(m_vecPlayChannels.begin(),
                                 m_vecPlayChannels.begin() + static_cast<std::ptrdiff_t>(Prepared()));
}

bool CPlaybackEvent::IsPlaying() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return m_bPlaying;
}

// ---- preparing windows ----

CHandle<CChannel> CPlaybackEvent::ChannelOf(unsigned channelNo) const {
    std::vector<CHandle<CChannel>> channels;
    m_hDevice->GetAllChannels(channels);
    for (const CHandle<CChannel>& channel : channels) {
        try {
            if (static_cast<unsigned>(channel->GetChannelNo()) == channelNo) {
                return channel;
            }
        } catch (const CHandleException&) {
            // Removed meanwhile: not a channel of the device any more.
        }
    }
    return CHandle<CChannel>();
}

void CPlaybackEvent::PreparePlayer(size_t window, const CHandle<CChannel>& channel, LONG login,
                                   const std::string& group, const std::string& name) {
    auto param = std::make_unique<CStreamPlayerParam>();
    param->hWnd = reinterpret_cast<MOVRA_HWND>(m_vecPlayWnds[window]);
    param->iUserID = login;
    param->uChannelNo = m_vecPlayChannels[window];
    param->uStreamLSH = static_cast<unsigned>(-1);
    param->uChannelLSH = channel->GetLSH();
    param->strGroupName = group;
    param->strCameraName = name;
    CStreamPlayer& player = m_streamPlayers[window];
    if (player.SetParams(param.get())) {
        param.release();
    }
    player.SetPlaybackFiles(m_mapChannelFiles[m_vecPlayChannels[window]]);
}

void CPlaybackEvent::PrepareDownloader(size_t window, const CHandle<CChannel>& channel, LONG login,
                                       const std::string& group, const std::string& name) {
    auto param = std::make_unique<CStreamDownloaderParam>();
    param->mapUserID[CPlaybackFile::TypeDVRContinuous] = login;
    param->mapChannelNo[CPlaybackFile::TypeDVRContinuous] = m_vecPlayChannels[window];
    param->uStreamLSH = static_cast<unsigned>(-1);
    param->uChannelLSH = channel->GetLSH();
    param->strGroupName = group;
    param->strCameraName = name;
    if (m_downloaders[window].SetParams(param.get())) {
        param.release();
    }
}

void CPlaybackEvent::EndThreadUnlocked(std::unique_lock<ZUL_CountedRecursiveMutex>& lock) {
    lock.unlock();
    EndThread();
    lock.lock();
}

void CPlaybackEvent::StopPreparedPlayers() {
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].StopPlayback(false);
    }
}

void CPlaybackEvent::DisablePrepared() {
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].Disable();
        m_downloaders[i].Disable();
    }
}

bool CPlaybackEvent::SetPlayChannels(const std::vector<unsigned>& channels, const std::vector<void*>& windows,
                                     const std::vector<std::string>& names, const std::string& sourceName) {
    std::lock_guard<ZUL_CountedRecursiveMutex> threadLock(m_threadMutex);
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    bool loggedIn = false;
    try {
        loggedIn = !m_hDevice.Empty() && m_hDevice->IsLogin();
    } catch (const CHandleException&) {
        loggedIn = false;
    }
    if (!loggedIn || channels.size() > kWindows || windows.size() != channels.size() ||
        names.size() != channels.size() || !CheckIndexes(channels)) {
        return Refuse();
    }
    if (m_bPlaying) {
        EndThreadUnlocked(lock);
        m_bPlaying = false;
        StopPreparedPlayers();
        m_bPause = false;
    }
    m_vecPlayChannels = channels;
    m_vecPlayWnds = windows;
    m_strSourceName = sourceName;
    try {
        const LONG login = m_hDevice->GetUserID();
        for (size_t i = 0; i < channels.size(); ++i) {
            const CHandle<CChannel> channel = ChannelOf(channels[i]);
            if (channel.Empty()) {
                continue;  // gone from the device: the window keeps what it had
            }
            m_streamPlayers[i].StopPlayback(false);
            m_downloaders[i].StopDownload(false);
            PreparePlayer(i, channel, login, sourceName, names[i]);
            PrepareDownloader(i, channel, login, sourceName, names[i]);
        }
    } catch (const CHandleException&) {
        return false;
    }
    return true;
}

bool CPlaybackEvent::SwitchChannel(unsigned long window, unsigned channelNo, const std::string& name) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (m_vecPlayChannels.empty() || window >= Prepared()) {
        return Refuse();
    }
    try {
        const CHandle<CChannel> channel = ChannelOf(channelNo);
        if (channel.Empty() || m_mapChannelFiles.count(channelNo) == 0) {
            return Refuse();
        }
        CStreamPlayer& player = m_streamPlayers[window];
        const int level = player.GetPlayStream().GetSpeed();
        m_vecPlayChannels[window] = channelNo;
        player.StopPlayback(false);
        m_downloaders[window].StopDownload(false);
        const LONG login = m_hDevice->GetUserID();
        PreparePlayer(window, channel, login, std::string(), name);
        PrepareDownloader(window, channel, login, std::string(), name);
        if (!m_bPlaying) {
            return true;
        }
        // Joins the others on the event they play, at the moment they show.
        const long eventBegin = GetCurFileBegTime();
        const std::vector<CPlaybackFile*>& files = m_mapChannelFiles[channelNo];
        const auto at = std::find_if(files.begin(), files.end(), [eventBegin](const CPlaybackFile* file) {
            return file->GetBegTime() == eventBegin;
        });
        if (at == files.end()) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNoFiles);
            return false;
        }
        const long osd = GetOSDTime();
        if (osd == -1) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
            return false;
        }
        if (!player.StartPlayback(static_cast<int>(at - files.begin()), osd)) {
            SetLastErrorCode(player.GetLastErrorCode());
            return false;
        }
        if (m_bPause) {
            player.Pause(true);
        } else if (level != 0) {
            player.SetSpeedTo(level);
        }
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

// ---- playback ----

bool CPlaybackEvent::StartPlayback(long time) {
    std::lock_guard<ZUL_CountedRecursiveMutex> threadLock(m_threadMutex);
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (Prepared() == 0) {
        return false;
    }
    bool started = false;
    for (size_t i = 0; i < Prepared(); ++i) {
        if (m_streamPlayers[i].StartPlayback(time)) {
            started = true;
        } else {
            SetLastErrorCode(m_streamPlayers[i].GetLastErrorCode());
        }
    }
    m_bPause = false;
    if (started) {
        if (!m_bPlaying) {
            // A worker that ended by itself is past its last pass: collect
            // it, or the new one would not start.
            EndThreadUnlocked(lock);
            m_bPlaying = BeginThread();
        }
        return true;
    }
    if (m_bPlaying) {
        EndThreadUnlocked(lock);
        m_bPlaying = false;
        StopPreparedPlayers();
    }
    return false;
}

void CPlaybackEvent::StopPlayback() {
    std::lock_guard<ZUL_CountedRecursiveMutex> threadLock(m_threadMutex);
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return;
    }
    EndThreadUnlocked(lock);
    m_bPlaying = false;
    StopPreparedPlayers();
    m_bPause = false;
}

bool CPlaybackEvent::SetPlaybackTime(long time) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].SetPlaybackTime(time);
    }
    m_bPause = false;
    return true;
}

long CPlaybackEvent::GetCurFileBegTime() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    long earliest = kNoTime;
    for (size_t i = 0; i < Prepared(); ++i) {
        if (const CPlaybackFile* file = m_streamPlayers[i].GetCurPlayFile()) {
            earliest = std::min(earliest, file->GetBegTime());
        }
    }
    return earliest;
}

long CPlaybackEvent::GetOSDTime() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    long earliest = -1;
    for (size_t i = 0; i < Prepared(); ++i) {
        const long t = static_cast<long>(m_streamPlayers[i].GetOSDTime());
        if (t != -1 && (earliest == -1 || t < earliest)) {
            earliest = t;
        }
    }
    return earliest;
}

bool CPlaybackEvent::Pause(bool pause) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return Refuse();
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].Pause(pause);
    }
    m_bPause = pause;
    return true;
}

bool CPlaybackEvent::Frame() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return Refuse();
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].Frame();
    }
    m_bPause = true;
    return true;
}

bool CPlaybackEvent::Fast() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return Refuse();
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        if (!m_streamPlayers[i].Fast()) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        }
    }
    return true;
}

bool CPlaybackEvent::Slow() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return Refuse();
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        if (!m_streamPlayers[i].Slow()) {
            return Refuse();
        }
    }
    return true;
}

bool CPlaybackEvent::SetSpeedTo(int level) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].SetSpeedTo(level);
        if (m_streamPlayers[i].GetPlayStream().GetSpeed() != level) {
            SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        }
    }
    return true;
}

bool CPlaybackEvent::Normal() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!m_bPlaying) {
        return false;
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        m_streamPlayers[i].Normal();
    }
    m_bPause = false;
    return true;
}

// ---- snapshots, clips, downloads ----

bool CPlaybackEvent::Snapshot(unsigned long window) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (window >= Prepared()) {
        return false;
    }
    if (!m_streamPlayers[window].Snapshot()) {
        SetLastErrorCode(m_streamPlayers[window].GetLastErrorCode());
        return false;
    }
    return true;
}

std::string CPlaybackEvent::GetLastSnapshotPath(unsigned long window) const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return window < kWindows ? std::string(m_streamPlayers[window].GetLastSnapshot().FilePath) : std::string();
}

bool CPlaybackEvent::StartClips(unsigned long window) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (window >= Prepared()) {
        return Refuse();
    }
    if (!m_streamPlayers[window].StartClips()) {
        SetLastErrorCode(m_streamPlayers[window].GetLastErrorCode());
        return false;
    }
    return true;
}

void CPlaybackEvent::StopClips(unsigned long window) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (window < kWindows) {
        m_streamPlayers[window].StopClips();
    }
}

bool CPlaybackEvent::IsClips(unsigned long window) const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return window < kWindows && m_streamPlayers[window].GetPlayStream().IsClipping();
}

std::string CPlaybackEvent::GetLastClipsPath(unsigned long window) const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return window < kWindows ? std::string(m_streamPlayers[window].GetLastClip().FilePath) : std::string();
}

bool CPlaybackEvent::IsDownload() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    for (size_t i = 0; i < Prepared(); ++i) {
        if (m_downloaders[i].GetCurIndex() != -1) {
            return true;
        }
    }
    return false;
}

void CPlaybackEvent::StopDownload() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!IsDownload()) {
        return;
    }
    for (size_t i = 0; i < Prepared(); ++i) {
        m_downloaders[i].StopDownload(false);
    }
}

CStreamPlayer* CPlaybackEvent::GetStreamPlayer(unsigned long window) {
    return window < kWindows ? &m_streamPlayers[window] : nullptr;
}

CStreamDownloader* CPlaybackEvent::GetStreamDownloader(unsigned long window) {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return window < Prepared() ? &m_downloaders[window] : nullptr;
}

void CPlaybackEvent::Disable() {
    std::lock_guard<ZUL_CountedRecursiveMutex> threadLock(m_threadMutex);
    EndThread();
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    m_bPlaying = false;
    DisablePrepared();
}

// ---- the device ----

bool CPlaybackEvent::DeviceGoing() const {
    CHandle<CDevice> device;
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        device = m_hDevice;
    }
    try {
        if (device.Empty()) {
            return true;
        }
        const CObservableDevice::StateType state = device->GetState();
        return state == CObservableDevice::StatePreLogout || state == CObservableDevice::StateLogout;
    } catch (const CHandleException&) {
        return true;
    }
}

void CPlaybackEvent::Update() {
    // Runs on the device's notifying thread with the device's subject lock
    // held: it may wait for the controls (m_threadMutex, m_mutex), which
    // never wait for that lock, but it never touches the observation.
    if (!DeviceGoing()) {
        return;
    }
    Disable();
}

// ---- keeping in step ----

bool CPlaybackEvent::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][CPlaybackEvent::InitInstance]开始线程");
    return true;
}

void CPlaybackEvent::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][CPlaybackEvent::ExitInstance]结束线程"); }

bool CPlaybackEvent::Run() {
    {
        std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
        if (m_bPause) {
            lock.unlock();
            m_ulPasses.fetch_add(1, std::memory_order_acq_rel);
            WaitForPeriod(kPausedPollMs);
            return true;
        }
        const size_t count = Prepared();
        long current[kWindows];
        long earliest = kNoTime;
        for (size_t i = 0; i < count; ++i) {
            const CPlaybackFile* file = m_streamPlayers[i].GetCurPlayFile();
            current[i] = file != nullptr ? file->GetBegTime() : -1;
            if (current[i] != -1) {
                earliest = std::min(earliest, current[i]);
            }
        }
        if (earliest == kNoTime) {
            m_bPlaying = false;
            m_bPause = false;
            m_ulPasses.fetch_add(1, std::memory_order_acq_rel);
            return false;
        }
        long osd[kWindows];
        long slowest = -1;
        for (size_t i = 0; i < count; ++i) {
            osd[i] = current[i] == earliest ? static_cast<long>(m_streamPlayers[i].GetOSDTime()) : -2;
            if (osd[i] >= 0 && (slowest == -1 || osd[i] < slowest)) {
                slowest = osd[i];
            }
        }
        // A held-back window resumes only once it is the slowest, so that it
        // does not flicker at the edge.
        for (size_t i = 0; i < count; ++i) {
            if (current[i] == -1) {
                continue;
            }
            if (current[i] > earliest) {
                m_streamPlayers[i].Pause(true);
            } else if (osd[i] != -1 && slowest != -1 && osd[i] - slowest >= kHoldBackSeconds) {
                m_streamPlayers[i].Pause(true);
            } else if (osd[i] == -1 || slowest == -1 || osd[i] - slowest <= 0) {
                m_streamPlayers[i].Pause(false);
            }
        }
    }
    m_ulPasses.fetch_add(1, std::memory_order_acq_rel);
    WaitForPeriod(kPassMs);
    return true;
}

}  // namespace Kelo7310
