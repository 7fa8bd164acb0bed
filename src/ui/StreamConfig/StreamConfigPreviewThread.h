#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGPREVIEWTHREAD_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGPREVIEWTHREAD_H

#include <atomic>
#include <mutex>

#include <QObject>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CBaseThread.h"
#include "Public/CHandle.h"

namespace Kelo7310 {
class CPreviewStream;
}

// Starts and stops the settings preview's live view on a worker of its own,
// so that the device login and the stream start never block the GUI. The
// requests form a one-place mailbox: a new one replaces one not yet taken,
// and one overtaken while the worker takes it is dropped, so quick switching
// between cameras carries out only the last wish. The outcome leaves as
// signals, emitted on whichever thread ran the step.
class StreamConfigPreviewThread : public QObject, public Kelo7310::CBaseThread {
    Q_OBJECT

public:
    // The live-view object stays the caller's.
    explicit StreamConfigPreviewThread(Kelo7310::CPreviewStream* pPreview);
    // UninitThread must have run.
    ~StreamConfigPreviewThread() override;

    bool InitThread();
    // Stops a running preview on the calling thread, then ends the worker; a
    // request still waiting is not carried out.
    int UninitThread();

    // GUI thread; neither waits for the worker.
    void ThreadStartPreview(const Kelo7310::CHandle<Kelo7310::CStream>& hStream, void* hWnd);
    void ThreadStopPreview();

    void StopOldPreview();
    bool StartCurPreview(Kelo7310::CHandle<Kelo7310::CStream>& hStream, void* hWnd);

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    void ShowNoPrivilege(const Kelo7310::CHandle<Kelo7310::CStream>& hStream);

    std::mutex m_mutexRequest;
    std::atomic<bool> m_bNewRequest{false};
    Kelo7310::CPreviewStream* m_pPreview;
    bool m_bRequestStart = false;
    Kelo7310::CHandle<Kelo7310::CStream> m_hRequestStream;
    void* m_hRequestWnd = nullptr;
    // Worker only: the next step pauses before it looks into the mailbox.
    // Set when the last look found it empty, and before the first look, so
    // requests posted together before the worker's first period are taken
    // as one.
    bool m_bPauseFirst = true;
};

#endif
