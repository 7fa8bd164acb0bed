#ifndef KELO_MODULE_PLAYBACK_PLAYBACKEVENT_CPLAYBACKEVENT_H
#define KELO_MODULE_PLAYBACK_PLAYBACKEVENT_CPLAYBACKEVENT_H

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Playback/CDVREventFile.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CRecordPool.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CBaseThread.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "XRNetSDK.h"
#include "ZulWorkers.h"

namespace Kelo7310 {

// The recordings that events of one device triggered: the motion events of
// a channel or the events of an alarm input over a span, played in up to
// four windows side by side (one stream player per window, each with a
// downloader preset for its channel) and kept in step by a worker: a window
// on a later event, or 3 seconds or more ahead of the slowest, waits for
// the others. It observes the searched device; a logout or deletion ends
// playback and disables every prepared player and downloader.
//
// Threads: the search runs on the page's search thread, the controls on
// the GUI thread, Run on this object's worker, Update on whichever thread
// the device notifies. Locks, in this order:
// - m_observeMutex: moves the observation from one device to another; never
//   taken by Update, and no other lock of this object is held while the
//   registration changes, so a notification running into Update can always
//   finish (the subject's lock is held for the notification's whole walk);
// - m_threadMutex: beginning and ending the worker, from the GUI thread and
//   from Update alike;
// - m_mutex: the state below; every operation and each pass of the worker.
//   The worker is never ended with it held.
// The controls hold m_mutex while their players wait on the clock (for a
// first header, a snapshot's frame, a clip's check), and the worker's pass
// holds it while it asks the players, whose own lock their workers hold
// across such waits: those locks and this object's own are counted, so a
// worker blocked on one rests until the holder hands it over.
class CPlaybackEvent : public CObserver, public CBaseThread, public CBaseErrorCode {
public:
    // Last-error numbers of the client's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorRefused = 0,
        ErrorNoFiles = 6,              // "No play files."
        ErrorParam = 8,                // "Invalid input parameters of play."
        ErrorCameraUnavailable = 19,   // "Camera disable or not exists."
        ErrorAlarmInUnavailable = 21,  // "Alarm Input dose not existed."
    };
    static constexpr size_t kWindows = 4;
    static constexpr unsigned kPassMs = 500;
    static constexpr unsigned kPausedPollMs = 40;
    // Seconds ahead of the slowest window from which a window waits.
    static constexpr long kHoldBackSeconds = 3;
    static constexpr long kNoTime = LONG_MAX > 2147483647L ? 2147483647L : LONG_MAX;
    static constexpr size_t kListReserve = 128;

    CPlaybackEvent();
    ~CPlaybackEvent() override;
    CPlaybackEvent(const CPlaybackEvent&) = delete;
    CPlaybackEvent& operator=(const CPlaybackEvent&) = delete;

    // Searches; each replaces the records of the last one. A later pass that
    // fails keeps what the earlier ones found and the result stays true.
    bool FindEventFiles(const CHandle<CChannel>& channel, long start, long end);
    bool FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long start, long end);
    bool Clear();

    bool SetPlayChannels(const std::vector<unsigned>& channels, const std::vector<void*>& windows,
                         const std::vector<std::string>& names, const std::string& sourceName);
    bool CheckIndexes(const std::vector<unsigned>& channels) const;
    // Copies of what the last search found and of the played channels by
    // window, as they stand now; the records stay this object's.
    std::vector<CPlaybackFile*> GetEventFiles() const;
    std::map<unsigned, std::vector<CPlaybackFile*>> GetChannelFiles() const;
    std::vector<unsigned> GetPlayChannels() const;
    bool IsPlaying() const;
    bool SwitchChannel(unsigned long window, unsigned channel, const std::string& name);

    bool StartPlayback(long time);
    void StopPlayback();
    bool SetPlaybackTime(long time);
    long GetCurFileBegTime();
    long GetOSDTime() const;
    bool Pause(bool pause);
    bool Frame();
    bool Fast();
    bool Slow();
    bool SetSpeedTo(int level);
    bool Normal();

    bool Snapshot(unsigned long window);
    std::string GetLastSnapshotPath(unsigned long window) const;
    bool StartClips(unsigned long window);
    void StopClips(unsigned long window);
    bool IsClips(unsigned long window) const;
    std::string GetLastClipsPath(unsigned long window) const;

    bool IsDownload() const;
    void StopDownload();

    CStreamPlayer* GetStreamPlayer(unsigned long window);
    CStreamDownloader* GetStreamDownloader(unsigned long window);

    void Disable();
    // The device's notifications.
    void Update() override;

    // Passes the worker has made, for whoever waits for the next one.
    unsigned long GetPassCount() const { return m_ulPasses.load(std::memory_order_acquire); }

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

    // One pass of the search from the condition's start: the records it
    // kept in `out` (listed per channel as well), and in `counted` every
    // result the device sent, kept or not, so that a pass the device filled
    // is known however many of its results were dropped.
    bool FindEventFilesOnce(std::vector<CPlaybackFile*>& out, unsigned& counted, NET_DVR_SEARCH_EVENT_PARAM param,
                            const CHandle<CDevice>& device, long start);

private:
    // What a search of either kind needs once the device is known.
    bool SearchDevice(const CHandle<CDevice>& device, unsigned errorCode, int majorType, int selectIndex,
                      size_t selectLimit, long start, long end);
    bool RunPasses(NET_DVR_SEARCH_EVENT_PARAM param, const CHandle<CDevice>& device, long start);
    // Moves the observation to `device`; m_observeMutex held, m_mutex not.
    void ObserveDevice(const CHandle<CDevice>& device);
    bool Refuse();
    // Ends the worker with m_mutex released for the wait; m_threadMutex held.
    void EndThreadUnlocked(std::unique_lock<ZUL_CountedRecursiveMutex>& lock);
    void StopPreparedPlayers();
    void DisablePrepared();
    // The channel of the device with that number; empty when it has none.
    // Throws CHandleException when the device is gone.
    CHandle<CChannel> ChannelOf(unsigned channelNo) const;
    void PreparePlayer(size_t window, const CHandle<CChannel>& channel, LONG login, const std::string& group,
                       const std::string& name);
    void PrepareDownloader(size_t window, const CHandle<CChannel>& channel, LONG login, const std::string& group,
                           const std::string& name);
    bool DeviceGoing() const;

protected:
    size_t Prepared() const { return std::min(m_vecPlayChannels.size(), kWindows); }

    CHandle<CDevice> m_hDevice;
    // Every record the searches made, until Clear: lists handed out before
    // a later search may still point into it.
    CRecordPool<CDVREventFile> m_pool;
    std::vector<CPlaybackFile*> m_vecEventFiles;
    std::map<unsigned, std::vector<CPlaybackFile*>> m_mapChannelFiles;
    // What the running search found so far, by times and channels: a pass
    // starts where the last record ends, and a device that also sends the
    // events touching that moment sends that record again.
    std::set<std::string> m_setFound;
    mutable CStreamPlayer m_streamPlayers[kWindows] = {CStreamPlayer(true), CStreamPlayer(true), CStreamPlayer(true),
                                                       CStreamPlayer(true)};
    CStreamDownloader m_downloaders[kWindows];
    std::string m_strSourceName;
    std::vector<unsigned> m_vecPlayChannels;
    std::vector<void*> m_vecPlayWnds;
    bool m_bPlaying = false;
    bool m_bPause = false;
    std::atomic<unsigned long> m_ulPasses{0};

private:
    std::mutex m_observeMutex;
    ZUL_CountedRecursiveMutex m_threadMutex;
    mutable ZUL_CountedRecursiveMutex m_mutex;
};

}  // namespace Kelo7310

#endif
