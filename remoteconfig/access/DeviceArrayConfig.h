#ifndef YK_CONFIG_ACCESS_DEVICEARRAYCONFIG_H
#define YK_CONFIG_ACCESS_DEVICEARRAYCONFIG_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "CYKRemErrorCode.h"
#include "DeviceConfigInterface.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

// Settings that come as one record per alarm input, alarm output or
// channel: N records T kept as a device array and a working array, each one
// heap block allocated on first use. The pages hand over and receive all N
// records at once.
//
// Every operation holds the accessor's re-entrant mutex, as the whole-device
// accessors do: the configuration thread of a page may read while the GUI
// thread resets on a page switch.
template <class T>
class DeviceArrayConfig : public DeviceConfigInterface {
    static_assert(std::is_trivially_copyable<T>::value, "accessor records are copied as bytes");

public:
    using Record = T;

    explicit DeviceArrayConfig(int count) : m_iCount(count) {}
    DeviceArrayConfig(const DeviceArrayConfig&) = delete;
    DeviceArrayConfig& operator=(const DeviceArrayConfig&) = delete;
    ~DeviceArrayConfig() override {
        Free(m_pDevice);
        Free(m_pWorking);
    }

    void SetUserID(int userId) override {
        ZUL_AutoLock lock(m_mutex);
        m_lUserID = userId;
        m_bFetched = 0;
        if (m_pDevice) {
            std::memset(static_cast<void*>(m_pDevice), 0, Bytes());
        }
        if (m_pWorking) {
            std::memset(static_cast<void*>(m_pWorking), 0, Bytes());
        }
    }

    int SetConfig(const void* source) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        if (!m_pWorking) {
            m_pWorking = AllocateZeroed(m_iCount);
            if (!m_pWorking) {
                return NoMemory();
            }
        }
        std::memcpy(static_cast<void*>(m_pWorking), source, Bytes());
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
        if (!m_pDevice || !m_pWorking) {
            return 0;
        }
        if (buffer) {
            std::memcpy(buffer, m_pWorking, Bytes());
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
        if (!m_pDevice) {
            return m_pWorking ? 1 : 0;
        }
        if (!m_pWorking) {
            return 1;
        }
        return std::memcmp(m_pDevice, m_pWorking, Bytes()) != 0 ? 1 : 0;
    }

    int IsNeedReboot(int) override { return 0; }

    int ResetConfig() override {
        ZUL_AutoLock lock(m_mutex);
        if (m_pDevice && m_pWorking) {
            std::memcpy(static_cast<void*>(m_pWorking), m_pDevice, Bytes());
        }
        return 1;
    }

    // The number of records the pages' buffers hold.
    int EntryCount() const {
        ZUL_AutoLock lock(m_mutex);
        return m_iCount;
    }

protected:
    // Blocks are allocated without throwing; a byte count past 32 bits is
    // refused like an allocation that failed.
    static T* AllocateZeroed(int64_t count) {
        if (count < 0) {
            return nullptr;
        }
        const uint64_t bytes = static_cast<uint64_t>(count) * sizeof(T);
        if (bytes > std::numeric_limits<uint32_t>::max()) {
            return nullptr;
        }
        void* block = ::operator new(static_cast<size_t>(bytes), std::nothrow);
        if (block) {
            std::memset(block, 0, static_cast<size_t>(bytes));
        }
        return static_cast<T*>(block);
    }
    static void Free(T*& block) {
        ::operator delete(static_cast<void*>(block));
        block = nullptr;
    }
    static int NoMemory() {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return 0;
    }
    // The SDK's error of the call that just failed, as the thread's error.
    static int RecordSdkError() {
        const int code = static_cast<int>(NET_DVR_GetLastError());
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
        return code;
    }

    size_t Bytes() const { return static_cast<size_t>(m_iCount) * sizeof(T); }

    // A read that succeeded whole: `scratch` (m_iCount records, owned by
    // the caller) becomes both copies. 0 when the working array cannot be
    // had; the copies are then as they were.
    int CommitRead(const T* scratch) {
        if (!m_pDevice) {
            m_pDevice = AllocateZeroed(m_iCount);
        }
        if (!m_pWorking) {
            m_pWorking = AllocateZeroed(m_iCount);
        }
        if (!m_pDevice || !m_pWorking) {
            return NoMemory();
        }
        std::memcpy(static_cast<void*>(m_pDevice), scratch, Bytes());
        std::memcpy(static_cast<void*>(m_pWorking), scratch, Bytes());
        return 1;
    }

    // After the device took every changed record.
    void CommitWrite() {
        if (m_pDevice && m_pWorking) {
            std::memcpy(static_cast<void*>(m_pDevice), m_pWorking, Bytes());
        }
    }

    int m_iCount;
    T* m_pDevice = nullptr;
    T* m_pWorking = nullptr;
    int32_t m_lUserID = -1;
    int m_bFetched = 0;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace YKConfig

#endif
