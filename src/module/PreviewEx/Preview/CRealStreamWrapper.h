#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_CREALSTREAMWRAPPER_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_CREALSTREAMWRAPPER_H

#include <atomic>
#include <mutex>

#include "PreviewEx/Private/RealStream/CObservableCRealStream.h"
#include "PreviewEx/Private/RealStream/CRealStream.h"
#include "PreviewEx/Private/RealStream/CRealStreamImpl.h"
#include "PreviewEx/Private/RealStream/RealStreamParam.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

// A live-view object's membership in a shared stream: it takes the stream
// from the manager, joins and leaves it, and passes the stream's
// notifications on as its own.
//
// Update runs on the stream's watchdog thread and takes no lock of the
// wrapper: leaving holds the wrapper mutex while it waits for that thread.
class CRealStreamWrapper : public CObservableCRealStream, public CObserver {
public:
    CRealStreamWrapper() = default;
    ~CRealStreamWrapper() override;
    CRealStreamWrapper(const CRealStreamWrapper&) = delete;
    CRealStreamWrapper& operator=(const CRealStreamWrapper&) = delete;

    bool StartTakeStream(bool& started, CRealStreamImpl* taker, const RealStreamParam& param);
    void StopTakeStream(CRealStreamImpl* taker);

    // The stream's kept header; unchanged when no stream is held.
    void GetHeader(unsigned char (&header)[CRealStream::kHeadSize]);
    int GetStreamHandle();
    // The held stream's last error; without one, that of the last refused
    // join (0 and 1 before any).
    int GetSubModule();
    int GetLastErrorCode();
    bool MakeKeyFrame();
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);
    bool IsHoldingStream();

    void Update() override;

private:
    // Stops observing the held stream and gives it back; under m_mutex.
    void Release();

    // Written under m_mutex; Update reads it without.
    std::atomic<CRealStream*> m_pRealStream{nullptr};
    int m_iLastSubModule = 0;
    int m_iLastErrorCode = 1;
    std::mutex m_mutex;
};

}  // namespace Kelo7310

#endif
