#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_CBASEPREVIEW_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_CBASEPREVIEW_H

#include <atomic>
#include <mutex>
#include <string>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"
#include "Movra.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "PreviewEx/CRecord.h"
#include "PreviewEx/Preview/CObservablePreview.h"
#include "PreviewEx/Preview/CRealStreamWrapper.h"
#include "PreviewEx/Preview/PreviewRecordParam.h"
#include "PreviewEx/Preview/PreviewSnapshotParam.h"
#include "PreviewEx/Private/RealStream/CRealStreamImpl.h"
#include "PreviewEx/Private/RealStream/RealStreamParam.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

// One camera in one render window: joins the shared stream of its request,
// opens its decoder on every new stream header, feeds the decoder and, while
// recording, the recorder, and turns what its stream, decoder and recorder
// tell it into its own states. Subclasses say what is shown.
//
// Locks: m_mutex (recursive) guards previewing, the window and joining;
// then the wrapper's mutex, then the stream's. InputData comes on the
// stream's data thread with the stream's data mutex held and takes no lock
// of this object, since leaving holds m_mutex while it waits for that data
// mutex. Owners call StopPreview before they go (a subclass's AfterPreview
// cannot run from the base destructor).
class CBasePreview : public CObservablePreview, public CObserver, public CRealStreamImpl, public CBaseErrorCode {
public:
    // Error numbers of the live-view module's own.
    enum ErrorCode : unsigned int {
        ErrorUnknown = 1,             // "Unknown error."
        ErrorNoResource = 25,         // the decoder has no port or error of its own
        ErrorChannelUnavailable = 24  // "The channel is unavailable."
    };

    CBasePreview();
    ~CBasePreview() override;
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    bool StartPreview(MOVRA_HWND window);
    void StopPreview();
    virtual void Disable();

    bool Display(bool show);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);
    bool RefreshPlay() { return m_playStream.RefreshPlay(); }
    int getPort() const { return m_playStream.getPort(); }
    time_t getOSDTime() { return m_playStream.GetOSDTime(); }

    bool Snapshot();
    bool StartRecord();

    void Update() override;
    void InputData(const unsigned char* data, unsigned int length, int type) override;

    bool IsEnabled() const { return m_bEnable.load(); }
    bool IsPreviewing() const { return m_bPreviewing.load(); }
    bool IsRecording() const { return m_record.IsRecording(); }
    MOVRA_HWND GetPlayWnd() const { return m_hPlayWnd; }
    // The handle of the live stream this preview holds, -1 while none.
    int GetStreamHandle() { return m_realStream.GetStreamHandle(); }
    tagSnapshotFileData GetSnapshotFile();
    tagClipFileData GetClipFile();
    CRecord& GetRecord() { return m_record; }

    virtual bool GetRealStreamParam(RealStreamParam& param) = 0;
    virtual int GetUserID() const = 0;
    virtual int GetChannelNo() const = 0;
    virtual bool GetSnapshotParam(PreviewSnapshotParam& param) = 0;
    virtual bool GetRecordParam(PreviewRecordParam& param) = 0;
    virtual bool BeforPreview() { return true; }
    virtual void AfterPreview() {}

    // The UI calls the decoder's sound operations directly.
    CPlayStream m_playStream;

protected:
    bool Fail(unsigned int subModule, unsigned int code);
    // Which of the three parts notified: handled and true, or false.
    bool UpdateParts();
    // Leaves the shared stream and joins it again with fresh parameters
    // (the camera came online); false when there are none.
    bool Rejoin();
    // Leaves the shared stream but stays previewing (the camera went
    // offline): the decoder keeps its last picture.
    void LeaveKeepingPicture();
    void SetEnable(bool enable) { m_bEnable = enable; }
    // Stops hearing the stream, decoder and recorder; waits for a running
    // notification. Subclass destructors call it after StopPreview, so a
    // file the stop closed is not handled by a half-destroyed object.
    void DetachParts();
    std::recursive_mutex& Mutex() { return m_mutex; }

private:
    // Stops without AfterPreview and without telling anyone; true when it
    // was previewing.
    bool StopLocked();
    bool Replay(const unsigned char* header, bool sound);
    void ReadPerformanceOptions();
    void OnRecordFileClosed(const std::string& path);
    // Asks the device for the picture first, then the decoder.
    bool TakeSnapshot(const PreviewSnapshotParam& param, const std::string& path);

    CRealStreamWrapper m_realStream;
    CRecord m_record;
    std::once_flag m_detached;
    std::atomic<bool> m_bEnable{false};
    std::atomic<bool> m_bPreviewing{false};
    // Mirrors the decoder's pause for the data thread.
    std::atomic<bool> m_bHidden{false};
    MOVRA_HWND m_hPlayWnd = 0;
    std::mutex m_mutexFiles;
    tagSnapshotFileData m_struSnapshotFile;
    tagClipFileData m_struClipFile;
    unsigned m_dwThrowBFrame = 0;
    unsigned m_dwDisplayBuf = 15;
    std::atomic<MOVRA4_DRAW_CB> m_pDrawFun{nullptr};
    std::atomic<void*> m_nDrawUser{nullptr};
    // The header the stream gave last, for a recording that starts without
    // one; touched on the data thread only.
    unsigned char m_byLastHead[CRealStream::kHeadSize] = {};
    std::recursive_mutex m_mutex;
};

}  // namespace Kelo7310

#endif
