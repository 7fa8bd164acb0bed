#ifndef KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADER_H
#define KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADER_H

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/Private/RemoteStream/CRemoteStream.h"
#include "Playback/Private/StorageStream/CStorageStreamEx.h"
#include "Playback/StreamDownloader/CObservableStreamDownloader.h"
#include "Playback/StreamDownloader/CStreamDownloaderParam.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CBaseThread.h"
#include "Zul.h"

namespace Kelo7310 {

// Copies recordings of one camera from its device or storage server into
// local files: a list of found records one after the other (by file), or
// what they hold between two times (by time). Each file is asked of the
// source as a playback, written as it arrives, and once complete renamed
// with its recorded times, given a thumbnail and entered as a downloaded
// clip. A file cut off earlier can be continued into the same local file.
//
// The owner's thread calls the operations; a worker watches the transfer
// every 40 ms; the remote stream's thread writes the data without a lock
// (the stream is always stopped before the file is closed).
class CStreamDownloader : public CObservableStreamDownloader, public CBaseThread, public CBaseErrorCode {
public:
    // Last-error numbers of the downloader's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorRefused = 0,         // busy, or an invalid download by time
        ErrorGetStream = 14,      // "Get stream failure."
        ErrorDownload = 15,       // "Download failure."
        ErrorOpenFile = 17,       // "Open file failed."
        ErrorDeviceOffline = 48,  // "DVR device is offline."
        ErrorNVROffline = 49,     // "NVR device is offline."
    };
    static constexpr unsigned kFirstHeaderWaitMs = 5000;
    static constexpr unsigned kPassMs = 40;
    static constexpr unsigned kNoKey = static_cast<unsigned>(-1);

    CStreamDownloader();
    ~CStreamDownloader() override;
    CStreamDownloader(const CStreamDownloader&) = delete;
    CStreamDownloader& operator=(const CStreamDownloader&) = delete;

    // Stops with an exception report; SetParams is needed again.
    void Disable();
    // Takes ownership of `param` when it is accepted.
    bool SetParams(const CStreamDownloaderParam* param);
    // The records belong to the caller and must outlive the download. Each
    // resume pair names a list position and the key of the clip record of
    // an earlier partial download of that file.
    bool Download(const std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& resumePositions,
                  const std::vector<unsigned>& resumeKeys);
    bool DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end);
    // The file in transfer is finished as far as it came (and recorded);
    // reports 2, or 4 with `exception`.
    void StopDownload(bool exception);
    // In kbit/s, for the file in transfer.
    bool SetDownloadSpeed(unsigned limit);

    // Percent of the expected bytes; at most 99 until the download is complete.
    int GetTotalDownloadPos() const;
    static int DownloadPercent(uint64_t downloaded, uint64_t total);
    // The expected bytes of a download by time: the records' shares of the
    // span, each by its own length.
    static uint64_t SpanTotal(const std::vector<CPlaybackFile*>& files, long begin, long end);

    bool IsDownloading() const { return m_iCurIndex != -1; }
    int GetCurIndex() const { return m_iCurIndex; }
    int GetLastIndex() const { return m_iLastIndex; }
    // The record of the file finished (or continued) last.
    tagClipFileData GetLastFileRecord() const;
    std::string GetFinalPath() const;

    static void DownloadStream(int playHandle, unsigned dataType, unsigned char* buffer, unsigned length, void* user);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    static std::shared_ptr<CPlaybackFile> Unowned(CPlaybackFile* file);
    void ResetList();
    // Makes m_spCurFile the file for moment t of a download by time.
    bool ChooseFileAt(long t);
    // Opens the local file and the remote stream of m_spCurFile.
    bool StartFile();
    // The first file: waits for its header, then the worker takes over.
    bool StartFirstFile(bool byTime);
    bool WaitForFirstHeader();
    void AbandonFile();
    // `whole` when the device sent the whole span; a file cut short is
    // recorded up to what it holds.
    bool FinishFile(bool whole);
    bool FinishContinuedFile();
    // Finishes the file in transfer and reports it (6) with the lock
    // released; a failure is kept for the end.
    void FinishAndReport(std::unique_lock<std::mutex>& lock);
    bool NextFile(std::unique_lock<std::mutex>& lock);
    bool NextFileByTime(std::unique_lock<std::mutex>& lock);
    // The download is over: 3 when every file made it, else 4.
    void ReportEnd(const char* failureLine);
    unsigned LastFileKey() const;
    void OnStreamData(unsigned dataType, const unsigned char* buffer, unsigned length);

    CRemoteStream m_stream;
    CStorageStreamEx m_writer;
    std::unique_ptr<const CStreamDownloaderParam> m_pParam;
    bool m_bParamSet = false;
    std::vector<CPlaybackFile*> m_vecFiles;
    std::vector<unsigned long> m_vecResumePositions;
    std::vector<unsigned> m_vecResumeKeys;
    std::shared_ptr<CPlaybackFile> m_spCurFile;
    std::atomic<int> m_iCurIndex{-1};
    std::atomic<int> m_iLastIndex{-1};
    unsigned m_uResumeKey = kNoKey;
    tagClipFileData m_struResumeRecord;
    std::atomic<uint64_t> m_ullDownloaded{0};
    std::atomic<uint64_t> m_ullTotal{0};
    std::string m_strFileName;
    std::string m_strFilePath;
    time_t m_tStart = 0;
    bool m_bByTime = false;
    long m_tBegin = 0;
    long m_tEnd = 0;
    bool m_bNVRFirst = false;
    // A file of this download could not be finished.
    bool m_bFileFailed = false;
    // Set by the data thread when a block could not be written: the rest is
    // dropped and the worker ends the download.
    std::atomic<bool> m_bWriteFailed{false};
    // Serialises the worker loop with SetParams and SetDownloadSpeed.
    std::mutex m_mutex;

    mutable std::mutex m_recordMutex;
    std::string m_strFinalPath;
    tagClipFileData m_struLastFile;

    // Exists only while a start waits for the first header; made, posted
    // and destroyed under m_semMutex so no post reaches a destroyed one.
    std::mutex m_semMutex;
    ZUL_SEM m_hFirstDataSem = nullptr;
};

}  // namespace Kelo7310

#endif
