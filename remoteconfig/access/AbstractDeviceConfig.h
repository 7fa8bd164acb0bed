#ifndef YK_CONFIG_ACCESS_ABSTRACTDEVICECONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTDEVICECONFIG_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "CYKRemErrorCode.h"
#include "DeviceConfigInterface.h"
#include "RecordAnswer.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

// One structure T for the whole device: the device copy (as last read from
// or accepted by the device) and the working copy (as the pages last set
// it), both inside the object so nothing is allocated after construction.
// Some structures are over 160 kB, so accessors always live on the heap.
//
// The configuration thread of a page reads while the GUI thread resets on a
// page switch, so every operation on the copies holds the accessor's mutex.
// The mutex is re-entrant: device steps of derived classes take it again
// where they touch the copies.
template <class T>
class AbstractDeviceConfig : public DeviceConfigInterface {
    static_assert(std::is_trivially_copyable<T>::value, "accessor structures are copied as bytes");

public:
    using Record = T;

    AbstractDeviceConfig() {
        std::memset(static_cast<void*>(&m_struDevice), 0, sizeof(T));
        std::memset(static_cast<void*>(&m_struWorking), 0, sizeof(T));
    }
    AbstractDeviceConfig(const AbstractDeviceConfig&) = delete;
    AbstractDeviceConfig& operator=(const AbstractDeviceConfig&) = delete;

    void SetUserID(int userId) override {
        ZUL_AutoLock lock(m_mutex);
        m_bFetched = 0;
        m_lUserID = userId;
    }

    int SetConfig(const void* source) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        std::memcpy(static_cast<void*>(&m_struWorking), source, sizeof(T));
        return 1;
    }

    int GetConfig(void* buffer, int refresh) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        if (m_bFetched == 0 || refresh != 0) {
            if (!GetStruFromDev()) {
                return 0;
            }
            m_bFetched = 1;
        }
        if (buffer) {
            std::memcpy(buffer, &m_struWorking, sizeof(T));
        }
        return 1;
    }

    int UpdateToDevice() override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        return SaveStruToDev() ? 1 : 0;
    }

    int Changed() const override {
        ZUL_AutoLock lock(m_mutex);
        return std::memcmp(&m_struDevice, &m_struWorking, sizeof(T)) != 0 ? 1 : 0;
    }

    int IsNeedReboot(int) override { return 0; }

    int ResetConfig() override {
        ZUL_AutoLock lock(m_mutex);
        std::memcpy(static_cast<void*>(&m_struWorking), &m_struDevice, sizeof(T));
        return 1;
    }

protected:
    // Structures up to this size are read into a scratch record on the stack.
    static constexpr size_t kStackScratch = 4096;

    // A read into a scratch record: `read(scratch)` fills it and returns the
    // SDK's result. Only a success with the whole record replaces both
    // copies; a failed call may leave anything in its output buffer, and a
    // part-record zeros where settings were, and neither must reach the
    // pages nor be sent back by a later write.
    template <class Read>
    int ReadRecord(Read read) {
        ZUL_AutoLock lock(m_mutex);
        if constexpr (sizeof(T) <= kStackScratch) {
            T scratch;
            return ReadVia(scratch, read);
        } else {
            std::unique_ptr<T> scratch(new (std::nothrow) T);
            if (!scratch) {
                CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
                return 0;
            }
            return ReadVia(*scratch, read);
        }
    }

    // After the device took the working copy: the device copy follows it.
    void CommitWrite() {
        ZUL_AutoLock lock(m_mutex);
        std::memcpy(static_cast<void*>(&m_struDevice), &m_struWorking, sizeof(T));
    }

    // The SDK's error of the call that just failed, as the thread's error.
    static int RecordSdkError() {
        const int code = static_cast<int>(NET_DVR_GetLastError());
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
        return code;
    }

    // A rule over the two copies, under the mutex.
    template <class Rule, class... Args>
    int Judge(Rule rule, Args... args) const {
        ZUL_AutoLock lock(m_mutex);
        return rule(m_struWorking, m_struDevice, args...);
    }

    // The reboot hook of a table row: no rule, or a rule over the copies.
    int RebootBy(std::nullptr_t, int) const { return 0; }
    int RebootBy(int (*rule)(const T&, const T&, int), int which) const { return Judge(rule, which); }

    T m_struDevice;
    T m_struWorking;
    int32_t m_lUserID = -1;
    int m_bFetched = 0;
    mutable ZUL_Mutex m_mutex;

private:
    // A read that can tell the bytes the device returned takes them as its
    // second argument; one that cannot is taken as whole by that count.
    template <class Read>
    int ReadVia(T& scratch, Read& read) {
        std::memset(static_cast<void*>(&scratch), 0, sizeof(T));
        DWORD returned = sizeof(T);
        bool answered = false;
        if constexpr (std::is_invocable_v<Read&, T&, DWORD&>) {
            answered = read(scratch, returned);
        } else {
            answered = read(scratch);
        }
        if (!answered) {
            return 0;
        }
        if (!RecordAnswer::Take(scratch, returned)) {
            RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(scratch), sizeof(T));
            return 0;
        }
        std::memcpy(static_cast<void*>(&m_struDevice), &scratch, sizeof(T));
        std::memcpy(static_cast<void*>(&m_struWorking), &scratch, sizeof(T));
        return 1;
    }
};

}  // namespace YKConfig

#endif
