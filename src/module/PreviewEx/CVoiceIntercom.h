#ifndef KELO_MODULE_PREVIEWEX_CVOICEINTERCOM_H
#define KELO_MODULE_PREVIEWEX_CVOICEINTERCOM_H

#include <atomic>
#include <mutex>

#include "PreviewEx/CObservableVoiceIntercom.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// Two-way audio with one device at a time, identified by its SDK login id;
// owns the SDK's talk handle. Reached through
// CSingleton<CVoiceIntercom>::Instance().
//
// Start and stop hold the mutex across the SDK call and the notifications
// that follow, so observers see the talks one after the other. StopVoice
// also runs on the SDK's exception thread: observers hand what they hear
// to the GUI thread themselves. Whether a talk runs is read without the
// mutex, hence the atomic handle.
class CVoiceIntercom : public CSingleton<CVoiceIntercom>, public CObservableVoiceIntercom, public CBaseErrorCode {
    friend class CSingleton<CVoiceIntercom>;

public:
    ~CVoiceIntercom() override;

    // False for a negative login id (no SDK call). True at once when a talk
    // with that login runs; a talk with another login is stopped first.
    // A failed start keeps (voice talk, SDK, error) as the last error.
    bool StartVoice(LONG userId);
    // Stops the talk when it runs with this login id; `abnormal` (the SDK
    // reported the talk failed) notifies StateException before StateStop.
    void StopVoice(LONG userId, bool abnormal);

    // -1 while no talk runs.
    LONG GetVoiceHandle() const { return m_lVoiceHandle.load(std::memory_order_acquire); }
    // The login of the running talk, or of the last one after it ended.
    LONG GetUserID() const { return m_lUserID.load(std::memory_order_acquire); }
    bool IsTalkingWith(LONG userId) const { return GetVoiceHandle() != -1 && GetUserID() == userId; }

protected:
    void NotifyObservers(StateType state) override;

private:
    CVoiceIntercom() = default;
    // Ends the running talk; the mutex is held by the caller.
    void StopLocked(bool abnormal);

    std::atomic<LONG> m_lVoiceHandle{-1};
    std::atomic<LONG> m_lUserID{-1};
    std::recursive_mutex m_mutex;
};

}  // namespace Kelo7310

#endif
