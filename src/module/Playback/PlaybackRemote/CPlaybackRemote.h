#ifndef KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_CPLAYBACKREMOTE_H
#define KELO_MODULE_PLAYBACK_PLAYBACKREMOTE_CPLAYBACKREMOTE_H

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/CRemoteFindFile.h"
#include "Playback/CRemoteFindFileDatas.h"
#include "Playback/CRemoteFindLabelFile.h"
#include "Playback/CRemoteFindSmartFile.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CObservablePlaybackRemote.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamPlayer/CMixStreamPlayerEx.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

class CStreamDownloaderParam;

// The remote playback of one play window: bound to one camera, it finds
// the camera's recordings on its device and on the storage server that
// records it, plays them as one time line, handles tags and smart-search
// hits, estimates and downloads, and relays what its player and downloader
// report. Searches block: the page runs them on its search thread.
//
// Notifications of the player, the downloader and the camera arrive on
// their own threads and are relayed on the same thread; no lock of this
// object is held while its player or downloader report.
class CPlaybackRemote : public CObservablePlaybackRemote, public CObserver, public CBaseErrorCode {
public:
    // Last-error numbers of the playback's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorRefused = 0,
        ErrorCameraUnavailable = 2,  // "Camera not available."
        ErrorDVRLookup = 3,          // "DVR files lookup failure."
        ErrorNVRLookup = 4,          // "NVR files lookup failure."
        ErrorNoFiles = 6,            // "No play files."
        ErrorParam = 8,              // "Invalid input parameters of play."
        ErrorInsertLabel = 24,       // "Insert the record label failed."
        ErrorSmartLookup = 26,       // "Smart files lookup failed."
    };

    CPlaybackRemote();
    ~CPlaybackRemote() override;
    CPlaybackRemote(const CPlaybackRemote&) = delete;
    CPlaybackRemote& operator=(const CPlaybackRemote&) = delete;

    // Binding. A zero channel cannot be played back: it binds nothing.
    void SetStream(const CHandle<CStream>& stream);
    bool IsEnable() const;
    // Stops player and download, forgets the storage server and the found
    // records (reported as 28 when there were any).
    void Disable();
    void GetFindRecordCondition(long& begin, long& end, int& recordType, LockedType::Type& locked,
                                std::string& card) const;

    // Searches.
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int recordType,
                         LockedType::Type locked, const std::string& card);
    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end, const std::string& name);
    bool FindSmartFiles(
        std::vector<CPlaybackFile*>& files, long begin, long end,
        const unsigned char (&grid)[CRemoteFindSmartFile::kGridRows][CRemoteFindSmartFile::kGridColumns],
        int sensitivity);
    bool IsFilesExisted(long day, int recordType, LockedType::Type locked, const std::string& card);
    // False when the camera, its device or its storage server could not be
    // asked; the days found by the others are kept all the same.
    bool FindFileExistedDates(std::vector<long>& days, long begin, long end, int recordType, LockedType::Type locked,
                              const std::string& card);
    uint64_t CalculateTotalSize(long begin, long end);

    // Tags.
    CPlaybackFile* InsertLabelFile(const std::string& name);
    bool ModifyLabelFile(const std::string& name, long time);
    bool DeleteLabelFiles(long time);
    // A copy of the tag list, in time order; the tags stay valid until the
    // next tag search.
    std::vector<CPlaybackFile*> GetLabelFiles() const;

    // Playback.
    bool StartPlayback(void* window, long time);
    void StopPlayback();
    bool SetPlaybackTime(long time);
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool Frame();
    bool Normal();
    bool RefreshPlay() const;
    bool Snapshot();
    bool StartClips();
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    int getPort() const { return m_mixPlayer.getPort(); }
    bool OpenSound();
    bool SetVolume(unsigned short volume);

    // Smart hits: the moment sought, or -1.
    long PlaybackToNextSmartFile();
    long PlaybackToPrevSmartFile();
    bool HasNextSmartFile(long osdTime) const;
    bool HasPrevSmartFile(long osdTime) const;
    // Where to go from the moment t among hits sorted by time; -1: nowhere.
    static long NextSmartTarget(const std::vector<CPlaybackFile*>& hits, long t);
    static long PrevSmartTarget(const std::vector<CPlaybackFile*>& hits, long t);

    // Downloads.
    bool StartDownload(std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& resumePositions,
                       const std::vector<unsigned>& resumeKeys);
    bool StartDownloadByTime(long begin, long end);
    void StopDownload();

    void Update() override;

    // What a notification's event takes while observers are told.
    CHandle<CStream> GetStreamHandle() const { return m_hStream; }
    // The storage server that records the camera also plays it by the
    // camera's own identity; its files take no tags then.
    bool IsPCNVR() const { return m_bPCNVR; }
    const CMixStreamPlayerEx& GetPlayer() const { return m_mixPlayer; }
    // For a group of windows kept in step: time on screen, speed level.
    CMixStreamPlayerEx& GetPlayer() { return m_mixPlayer; }
    const CStreamDownloader& GetDownloader() const { return m_downloader; }
    // For the flow limit of the running download.
    CStreamDownloader& GetDownloader() { return m_downloader; }
    int GetTotalDownloadPos() const { return m_downloader.GetTotalDownloadPos(); }

private:
    // The id of the calling thread, as the data of a notification.
    static void* ThreadData();
    // Hands the downloader fresh parameters for the camera, then `start`s
    // it; false with the error when the camera vanished or a step failed.
    bool RunDownload(const CHandle<CStream>& stream, const std::function<bool()>& start);
    std::unique_ptr<CStreamDownloaderParam> MakeDownloaderParam(const CHandle<CStream>& stream);
    // Where the camera is recorded on a storage server, kept for the later
    // searches and reports; true when the server knows the camera only by
    // its address (the player and downloader then name the device so).
    bool FindServerSource(const CHandle<CStream>& stream, int& server, unsigned& serverChannel);
    bool PlayerResult(bool ok);
    // Seeks to the hit that `target` picks from the moment on screen.
    long SeekSmartHit(long (*target)(const std::vector<CPlaybackFile*>&, long));

    CMixStreamPlayerEx m_mixPlayer{true};
    CStreamDownloader m_downloader;
    CHandle<CStream> m_hStream;
    int m_iNVRUserID = -1;
    unsigned m_uNVRChannelNo = static_cast<unsigned>(-1);
    bool m_bPCNVR = false;
    std::vector<CPlaybackFile*> m_vecDVRFiles;
    std::vector<CPlaybackFile*> m_vecNVRFiles;
    std::vector<CPlaybackFile*> m_vecAllFiles;
    std::vector<CPlaybackFile*> m_vecSmartFiles;
    CRemoteFindFile m_findDVR;
    CRemoteFindFile m_findNVR;
    CRemoteFindFile m_findPCNVR;
    CRemoteFindLabelFile m_findLabel;
    CRemoteFindSmartFile m_findSmart;
    CRemoteFindFileDatas m_findDates;
    long m_tFindBegin = 0;
    long m_tFindEnd = 0;
    int m_iFindRecordType = 255;
    LockedType::Type m_findLocked = LockedType::All;
    std::string m_strFindCard;
    mutable std::mutex m_mutexFiles;
    mutable std::mutex m_mutexLabel;
};

}  // namespace Kelo7310

#endif
