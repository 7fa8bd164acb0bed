#ifndef KELO_MODULE_PREVIEWEX_CSTREAMVOICEINTERCOM_H
#define KELO_MODULE_PREVIEWEX_CSTREAMVOICEINTERCOM_H

#include <atomic>
#include <mutex>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CObservableStreamVoiceIntercom.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// The device voice talk started from a camera stream of a group: it
// remembers the stream, so that exactly one play window shows the talk,
// and turns the device talk's notifications into the stream's. Reached
// through CSingleton<CStreamVoiceIntercom>::Instance().
//
// Lock order: m_mutex (held while asking the device talk to stop), then the
// device talk's mutex. The stream handle is read and written under
// m_streamMutex, never held while registering or notifying.
class CStreamVoiceIntercom : public CSingleton<CStreamVoiceIntercom>,
                             public CObservableStreamVoiceIntercom,
                             public CBaseErrorCode,
                             public CObserver {
    friend class CSingleton<CStreamVoiceIntercom>;

public:
    // Leaves its subjects; a running talk is not stopped.
    ~CStreamVoiceIntercom() override;

    // False for an empty stream handle. A talk with the same device moves to
    // this stream (stop for the old one, start for this one, no SDK call);
    // a talk with another device is stopped first.
    bool StartVoice(const CHandle<CStream>& stream);
    bool IsVoice(const CHandle<CStream>& stream) const;
    void StopVoice(const CHandle<CStream>& stream, bool abnormal);
    // The camera whose talk runs; IsVoice of it tells whether any talk runs.
    CHandle<CStream> CurrentStream() const;

    void Update() override;

protected:
    void NotifyObservers(StateType state) override;

private:
    CStreamVoiceIntercom();

    std::atomic<LONG> m_lVoiceHandle{-1};
    mutable std::mutex m_streamMutex;
    CHandle<CStream> m_hStream;
    std::mutex m_mutex;
};

}  // namespace Kelo7310

#endif
