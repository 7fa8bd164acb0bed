#ifndef XRNETSDK_CNETSDKCALL_H
#define XRNETSDK_CNETSDKCALL_H

#include <cstdint>
#include <string>

#include "xrnetsdk/NetSdkTypes.h"

// One call into the SDK from start to result: refuses it before the SDK is
// initialised, applies the delays and failures a test asked for, keeps the
// calling thread's last error and records the call in the call log and the
// SDK's own log file.
class CNetSdkCall {
public:
    CNetSdkCall(const char* function, LONG login, std::string detail = std::string());
    ~CNetSdkCall();
    CNetSdkCall(const CNetSdkCall&) = delete;
    CNetSdkCall& operator=(const CNetSdkCall&) = delete;

    // 0 to go on, else the error the call fails with. A call that names a
    // command or channel passes them, so that a test's failure can aim at it.
    DWORD Begin();
    DWORD Begin(int64_t command, int64_t channel);
    // The start of a search's next call: true to go on; otherwise the call
    // is finished and *status is its answer (-1 before the SDK is
    // initialised or without a record to fill, 1004 for an injected
    // failure, which breaks the search the way a device fault does).
    bool BeginNext(const void* record, LONG* status);
    // Records the outcome; TRUE when error is 0.
    BOOL Finish(DWORD error);
    // The same, with the reason in words that the thread's last error text
    // gives until its next failure.
    BOOL Finish(DWORD error, const std::string& why);
    void SetLogin(LONG login) { m_login = login; }

    static DWORD LastError();
    // The words of the thread's last failure, or null when the failing call
    // had none beyond its number; kept, like the numbers' texts, for good.
    static const char* LastErrorText();
    // What a call that succeeded reports as the device's reason for a
    // failure it answered with (a failed state rather than a failed call).
    static void SetReason(DWORD reason);

private:
    const char* m_function;
    LONG m_login;
    std::string m_detail;
};

#endif
