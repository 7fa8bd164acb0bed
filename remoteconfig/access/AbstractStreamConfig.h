#ifndef YK_CONFIG_ACCESS_ABSTRACTSTREAMCONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTSTREAMCONFIG_H

#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "CYKRemErrorCode.h"
#include "RecordAnswer.h"
#include "StreamConfigInterface.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

// A per-channel cache of one structure T: a device copy (as last read from
// or written to the device) and a working copy (as the pages last set it)
// per channel, made on first use. T is handled as raw bytes only; some are
// over half a megabyte, so every block lives on the heap and comes from a
// non-throwing allocation, whose failure is an ordinary failure result.
//
// The configuration thread of the pages fills channels while the GUI thread
// resets, sets and restores others of the same accessor, and windows reset
// on every page switch; so every operation that touches the maps holds the
// accessor's mutex. The mutex is re-entrant, which lets the device
// transfers of derived classes take it again where they touch the maps.
template <class T>
class AbstractStreamConfig : public StreamConfigInterface {
    static_assert(std::is_trivially_copyable<T>::value, "accessor structures are copied as bytes");

public:
    AbstractStreamConfig() = default;
    ~AbstractStreamConfig() override { ClearMap(); }
    AbstractStreamConfig(const AbstractStreamConfig&) = delete;
    AbstractStreamConfig& operator=(const AbstractStreamConfig&) = delete;

    int GetAbility(void*, int) override { return 0; }

    void SetUserID(int userId) override {
        ZUL_AutoLock lock(m_mutex);
        ClearMap();
        m_lUserID = userId;
    }

    int SetConfig(const void* source, int channel) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        return SetLocalStru(source, channel);
    }

    int GetConfig(void* buffer, int channel, int refresh) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        if (refresh != 0 || !Find(m_mapWorking, channel)) {
            if (refresh != 0) {
                Erase(m_mapDevice, channel);
                Erase(m_mapWorking, channel);
            }
            if (!GetStruFromDev(channel)) {
                return 0;
            }
        }
        const T* working = Find(m_mapWorking, channel);
        if (!working) {
            // A transfer that reported success without leaving a copy.
            return 0;
        }
        if (buffer) {
            std::memcpy(buffer, working, sizeof(T));
        }
        return 1;
    }

    int UpdateToDevice(int channel) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        return SaveStruToDev(channel) ? 1 : 0;
    }

    int Changed(int channel) const override {
        ZUL_AutoLock lock(m_mutex);
        return CompareMap(m_mapWorking, m_mapDevice, channel);
    }

    int IsNeedReboot(int, int) const override { return 0; }

    int CopyTo(int source, const std::vector<int>& targets) override {
        return CopyToWithError(source, targets).empty() ? 1 : 0;
    }

    std::map<int, int> CopyToWithError(int source, const std::vector<int>& targets) override {
        ZUL_AutoLock lock(m_mutex);
        std::map<int, int> failed;
        if (!Find(m_mapWorking, source) && !GetStruFromDev(source)) {
            failed[source] = static_cast<int>(NET_DVR_GetLastError());
            return failed;
        }
        const T* sourceBlock = Find(m_mapWorking, source);
        if (!sourceBlock) {
            failed[source] = static_cast<int>(NET_DVR_GetLastError());
            return failed;
        }
        if (targets.empty()) {
            return failed;
        }
        // Every target gets the source as it stands now: the source may be a
        // target itself, and a failed write of it erases its working copy.
        T* snapshot = NewBlock();
        if (!snapshot) {
            RecordNoMemory();
            failed.emplace(targets.front(), 0);
            return failed;
        }
        std::memcpy(snapshot, sourceBlock, sizeof(T));
        for (int target : targets) {
            T* working = FindOrAdd(m_mapWorking, target);
            if (!working) {
                failed.emplace(target, 0);
                break;
            }
            std::memcpy(working, snapshot, sizeof(T));
            if (!SaveStruToDev(target)) {
                Erase(m_mapWorking, target);
                failed.emplace(target, static_cast<int>(NET_DVR_GetLastError()));
            }
        }
        delete snapshot;
        return failed;
    }

    int ResetChannel(int channel) override {
        ZUL_AutoLock lock(m_mutex);
        if (channel == -1) {
            for (auto it = m_mapWorking.begin(); it != m_mapWorking.end();) {
                const T* device = Find(m_mapDevice, it->first);
                if (device) {
                    std::memcpy(it->second, device, sizeof(T));
                    ++it;
                } else {
                    delete it->second;
                    it = m_mapWorking.erase(it);
                }
            }
            return 1;
        }
        T* working = Find(m_mapWorking, channel);
        if (!working) {
            return 0;
        }
        const T* device = Find(m_mapDevice, channel);
        if (device) {
            std::memcpy(working, device, sizeof(T));
        } else {
            Erase(m_mapWorking, channel);
        }
        return 1;
    }

    int RestoreChannel(int channel) override {
        ZUL_AutoLock lock(m_mutex);
        if (channel == -1) {
            ClearMap();
        } else if (Find(m_mapWorking, channel)) {
            Erase(m_mapWorking, channel);
            Erase(m_mapDevice, channel);
        }
        return 1;
    }

    int ClearMap() {
        ZUL_AutoLock lock(m_mutex);
        for (auto& entry : m_mapDevice) {
            delete entry.second;
        }
        for (auto& entry : m_mapWorking) {
            delete entry.second;
        }
        m_mapDevice.clear();
        m_mapWorking.clear();
        return 1;
    }

    int CompareMap(const std::map<int, T*>& working, const std::map<int, T*>& device, int channel) const {
        ZUL_AutoLock lock(m_mutex);
        const T* left = Find(working, channel);
        const T* right = Find(device, channel);
        return left && right && std::memcmp(left, right, sizeof(T)) != 0 ? 1 : 0;
    }

    // Fills (or makes) the channel's working copy; 0 only when memory ran out.
    int SetLocalStru(const void* source, int channel) {
        ZUL_AutoLock lock(m_mutex);
        T* working = FindOrAdd(m_mapWorking, channel);
        if (!working) {
            return 0;
        }
        std::memcpy(working, source, sizeof(T));
        return 1;
    }

protected:
    static T* NewBlock() { return new (std::nothrow) T; }
    static void RecordNoMemory() {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
    }
    static T* Find(const std::map<int, T*>& map, int channel) {
        auto it = map.find(channel);
        return it == map.end() ? nullptr : it->second;
    }
    // The channel's block, made when it has none; null when memory ran out
    // (recorded).
    static T* FindOrAdd(std::map<int, T*>& map, int channel) {
        T* block = Find(map, channel);
        if (!block) {
            block = NewBlock();
            if (!block) {
                RecordNoMemory();
                return nullptr;
            }
            map[channel] = block;
        }
        return block;
    }
    static void Erase(std::map<int, T*>& map, int channel) {
        auto it = map.find(channel);
        if (it != map.end()) {
            delete it->second;
            map.erase(it);
        }
    }

    // Enters a freshly read structure as both copies of a channel. A device
    // copy that is already there (left by a failed copy-to write) stays,
    // unless the caller replaces it. 0 when memory ran out; the channel then
    // gains nothing.
    // A part-record (fewer bytes `returned` than the record, or a size
    // word below it) is a failed read: the channel keeps what it had.
    int StoreRead(const T& read, int channel, bool replaceDevice = false, size_t returned = sizeof(T)) {
        if (!RecordAnswer::Whole(read, returned)) {
            RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(read), sizeof(T));
            return 0;
        }
        ZUL_AutoLock lock(m_mutex);
        T* device = NewBlock();
        T* working = NewBlock();
        if (!device || !working) {
            delete device;
            delete working;
            RecordNoMemory();
            return 0;
        }
        std::memcpy(device, &read, sizeof(T));
        // Whole as judged above: taking it in only states its own size.
        if (!RecordAnswer::Take(*device, returned)) {
            delete device;
            delete working;
            return 0;
        }
        std::memcpy(working, device, sizeof(T));
        if (replaceDevice) {
            Erase(m_mapDevice, channel);
        }
        if (!m_mapDevice.emplace(channel, device).second) {
            delete device;
        }
        Erase(m_mapWorking, channel);
        m_mapWorking[channel] = working;
        return 1;
    }

    // The read of a class with its own SDK call: `read(block)` fills a
    // zeroed block and returns the SDK's result; a success becomes both
    // copies of the channel, replacing what was there. A failure records the
    // SDK's error and logs `failure`. A read that can tell the bytes the
    // device returned takes them as its second argument, and part of the
    // record is a failed read; one that cannot is taken as whole.
    template <class Read>
    int ReadOwn(int channel, const char* failure, Read read) {
        std::unique_ptr<T> block(NewBlock());
        if (!block) {
            RecordNoMemory();
            return 0;
        }
        std::memset(static_cast<void*>(block.get()), 0, sizeof(T));
        DWORD returned = sizeof(T);
        bool answered = false;
        if constexpr (std::is_invocable_v<Read&, T&, DWORD&>) {
            answered = read(*block, returned);
        } else {
            answered = read(*block);
        }
        if (!answered) {
            RecordSdkFailure(failure);
            return 0;
        }
        return StoreRead(*block, channel, true, returned);
    }

    // The write of a class with its own SDK call: `write(working)` sends the
    // channel's working copy. A channel without one has nothing to send,
    // which counts as done.
    template <class Write>
    int WriteOwn(int channel, const char* failure, Write write) {
        ZUL_AutoLock lock(m_mutex);
        const T* working = Find(m_mapWorking, channel);
        if (!working) {
            return 1;
        }
        if (!write(*working)) {
            RecordSdkFailure(failure);
            return 0;
        }
        return CommitWrite(channel);
    }

    static void RecordSdkFailure(const char* failure) {
        // The store logs its own line; read the SDK's error before that.
        const int code = static_cast<int>(NET_DVR_GetLastError());
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "%s", failure);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
    }

    // After the device took the working copy: the device copy follows it.
    int CommitWrite(int channel) {
        ZUL_AutoLock lock(m_mutex);
        const T* working = Find(m_mapWorking, channel);
        if (!working) {
            return 0;
        }
        T* device = FindOrAdd(m_mapDevice, channel);
        if (!device) {
            return 0;
        }
        std::memcpy(device, working, sizeof(T));
        return 1;
    }

    std::map<int, T*> m_mapDevice;
    std::map<int, T*> m_mapWorking;
    int32_t m_lUserID = -1;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace YKConfig

#endif
