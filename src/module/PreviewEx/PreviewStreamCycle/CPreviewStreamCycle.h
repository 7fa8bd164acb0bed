#ifndef KELO_MODULE_PREVIEWEX_PREVIEWSTREAMCYCLE_CPREVIEWSTREAMCYCLE_H
#define KELO_MODULE_PREVIEWEX_PREVIEWSTREAMCYCLE_CPREVIEWSTREAMCYCLE_H

#include <cstdint>
#include <mutex>
#include <vector>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CBaseThread.h"
#include "Public/CHandle.h"

namespace Kelo7310 {

class CPreviewStream;

// Shows a list of cameras in turn in a fixed set of play windows: a page of
// cameras per move, one move every interval while there are more cameras
// than windows, and the operator's steps at the next 40 ms poll. The
// live-view objects are the caller's; the cycle only stops, rebinds and
// starts them.
//
// Lock order: m_mutex, then a live-view object's mutex. StopCycle waits for
// the thread without holding m_mutex, since the pass takes it.
class CPreviewStreamCycle : public CBaseThread, public CBaseErrorCode {
public:
    static constexpr unsigned kMinInterval = 20;  // seconds
    static constexpr unsigned kPollMs = 40;

    CPreviewStreamCycle() = default;
    ~CPreviewStreamCycle() override;

    // Refused while the cycle runs; an invalid set leaves the cycle not
    // ready, so a later start cannot run on half-taken parameters.
    bool SetParams(const std::vector<void*>& windows, const std::vector<CPreviewStream*>& previews,
                   const std::vector<CHandle<CStream>>& streams, unsigned interval);
    bool StartCycle();
    void StopCycle();
    bool NextCycle();
    bool PrevCycle();
    // Puts a camera into one of the cycle's windows until the next move.
    bool TemporaryPreview(const CHandle<CStream>& stream, void* window);

    std::vector<CHandle<CStream>> GetAllStreams();
    bool IsStreamInCycle(const CHandle<CStream>& stream);
    bool IsRunning() const { return GetThreadId() != 0; }
    // Seconds between two moves, as last set.
    unsigned GetInterval() const { return m_dwInterval; }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    bool AddStep(int step);
    // Moves the windows on by `pages` pages; m_mutex held.
    void Cycle(int pages);
    void StopAllPreviews();

    std::vector<void*> m_vecWnd;
    std::vector<CPreviewStream*> m_vecPreview;
    std::vector<CHandle<CStream>> m_vecStream;
    bool m_bReady = false;
    int m_iCurIndex = -1;
    // On the program's monotonic tick, so a wall clock set back never holds
    // the cycle; -1 before the first move.
    int64_t m_tLastCycle = -1;
    int m_iStep = 0;
    unsigned m_dwInterval = kMinInterval;
    std::mutex m_mutex;
    std::mutex m_mutexStep;
};

}  // namespace Kelo7310

#endif
