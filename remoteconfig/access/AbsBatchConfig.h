#ifndef YK_CONFIG_ACCESS_ABSBATCHCONFIG_H
#define YK_CONFIG_ACCESS_ABSBATCHCONFIG_H

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <type_traits>
#include <vector>

#include "BatchConfigInterface.h"
#include "BatchPlan.h"
#include "CMemPoolForConfig.h"
#include "CYKRemErrorCode.h"
#include "RecordAnswer.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

// Settings kept per condition (a channel group, a stream, an alarm input,
// a centre group...) and moved in batches. For every condition seen it
// keeps the device copy and the working copy of record T; a write sends
// only the items whose copies differ, and each read or write leaves a
// per-item error list (position in the caller's array -> code).
//
// Conditions are keys by their raw bytes in memcmp order, reserved bytes
// included, so callers zero a condition before filling it.
//
// The configuration thread and the GUI thread may both reach one accessor
// (a read on one while a page switch resets on the other), so every
// operation on the caches holds the accessor's mutex (re-entrant). The
// SDK arrays come from the calling thread's own pools.
template <class T, class Cond>
class AbsBatchConfig : public BatchConfigInterface {
    static_assert(std::is_trivially_copyable<T>::value, "records are copied as bytes");
    static_assert(std::is_trivially_copyable<Cond>::value, "conditions are copied as bytes");

public:
    // A condition held as bytes, the key of both caches.
    struct YK_REM_Self_Condition {
        Cond cond;
        YK_REM_Self_Condition() { std::memset(static_cast<void*>(&cond), 0, sizeof(Cond)); }
        explicit YK_REM_Self_Condition(const Cond& source) { std::memcpy(&cond, &source, sizeof(Cond)); }
    };
    // memcmp order over every byte; a bare condition compares as its key.
    struct KeyLess {
        using is_transparent = void;
        static const void* Bytes(const YK_REM_Self_Condition& key) { return &key.cond; }
        static const void* Bytes(const Cond& cond) { return &cond; }
        template <class L, class R>
        bool operator()(const L& left, const R& right) const {
            return std::memcmp(Bytes(left), Bytes(right), sizeof(Cond)) < 0;
        }
        template <class L, class R>
        static bool Same(const L& left, const R& right) {
            return std::memcmp(Bytes(left), Bytes(right), sizeof(Cond)) == 0;
        }
    };
    using Map = std::map<YK_REM_Self_Condition, T, KeyLess>;

    AbsBatchConfig(int getCommand, int setCommand) : m_iGetCmd(getCommand), m_iSetCmd(setCommand) {}
    AbsBatchConfig(const AbsBatchConfig&) = delete;
    AbsBatchConfig& operator=(const AbsBatchConfig&) = delete;

    void SetUserID(int userId) override {
        ZUL_AutoLock lock(m_mutex);
        m_mapDevice.clear();
        m_mapWorking.clear();
        m_lUserID = userId;
    }

    int SetConfig(const void* records, const void* conditions, unsigned int count) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        if (count == 0) {
            return 1;
        }
        if (!records || !conditions) {
            RecordLibraryError(CYKRemErrorCode::InvalidParameter);
            return 0;
        }
        const auto* conds = static_cast<const Cond*>(conditions);
        const auto* recs = static_cast<const T*>(records);
        for (unsigned int i = 0; i < count; ++i) {
            std::memcpy(&m_mapWorking[YK_REM_Self_Condition(conds[i])], &recs[i], sizeof(T));
        }
        return 1;
    }

    int GetConfig(void* records, void* conditions, unsigned int count, int refresh) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        if (count != 0 && !conditions) {
            RecordLibraryError(CYKRemErrorCode::InvalidParameter);
            return 0;
        }
        auto* conds = static_cast<Cond*>(conditions);
        std::vector<int> positions;
        if (refresh == 0) {
            positions = BatchPlan::NotLoaded(m_mapDevice, conds, count);
        } else {
            for (unsigned int i = 0; i < count; ++i) {
                EraseKey(m_mapDevice, conds[i]);
                EraseKey(m_mapWorking, conds[i]);
                positions.push_back(static_cast<int>(i));
            }
        }
        const int read = positions.empty() ? 1 : GetStruFromDev(conds, count, positions);
        if (!read && m_mapErrors.empty()) {
            return 0;
        }
        // Items that failed are not held, so their batch stay as they were.
        if (records) {
            auto* out = static_cast<T*>(records);
            BatchPlan::CKeyCursor<Map> working(m_mapWorking);
            for (unsigned int i = 0; i < count; ++i) {
                auto held = working.Find(conds[i]);
                if (held != m_mapWorking.end()) {
                    std::memcpy(&out[i], &held->second, sizeof(T));
                }
            }
        }
        return read ? 1 : 0;
    }

    int UpdateToDevice(void* conditions, unsigned int count) override {
        ZUL_AutoLock lock(m_mutex);
        if (m_lUserID < 0) {
            return 0;
        }
        return SaveStruToDev(static_cast<Cond*>(conditions), count) ? 1 : 0;
    }

    std::map<int, int> GetConfigWithError(void* records, void* conditions, unsigned int count, int refresh) override {
        ZUL_AutoLock lock(m_mutex);
        GetConfig(records, conditions, count, refresh);
        return m_mapErrors;
    }

    std::map<int, int> UpdateToDeviceWithError(void* conditions, unsigned int count) override {
        ZUL_AutoLock lock(m_mutex);
        UpdateToDevice(conditions, count);
        return m_mapErrors;
    }

    std::map<int, int> CopyToWithError(int sourceChannel, const std::vector<int>& targetChannels) override {
        ZUL_AutoLock lock(m_mutex);
        std::map<int, int> failed;
        int count = 0;
        Cond* targets = GetNeedCopyByChannel(sourceChannel, targetChannels, count);
        if (!targets) {
            for (int channel : targetChannels) {
                failed.emplace(channel, 0);
            }
            return failed;
        }
        UpdateToDevice(targets, static_cast<unsigned int>(count));
        for (const auto& entry : m_mapErrors) {
            if (entry.first < count) {
                failed.emplace(GetConditionChan(&targets[entry.first]), entry.second);
            }
        }
        g_ConditionUsedCopyMem.DelAlloc();
        return failed;
    }

    int Changed(void* conditions, unsigned int count) const override {
        ZUL_AutoLock lock(m_mutex);
        if (!conditions) {
            auto device = m_mapDevice.begin();
            for (const auto& entry : m_mapWorking) {
                if (device == m_mapDevice.end() || !BatchPlan::SameBytes(entry.second, device->second)) {
                    return 1;
                }
                ++device;
            }
            return 0;
        }
        const auto* conds = static_cast<const Cond*>(conditions);
        for (unsigned int i = 0; i < count; ++i) {
            auto working = m_mapWorking.find(conds[i]);
            auto device = m_mapDevice.find(conds[i]);
            if (working != m_mapWorking.end() && device != m_mapDevice.end() &&
                !BatchPlan::SameBytes(working->second, device->second)) {
                return 1;
            }
        }
        return 0;
    }

    int IsNeedReboot(int) const override { return 0; }

    int ResetConfig(const void* conditions, unsigned int count) override {
        ZUL_AutoLock lock(m_mutex);
        if (!conditions) {
            m_mapWorking = m_mapDevice;
            return 1;
        }
        int result = 1;
        const auto* conds = static_cast<const Cond*>(conditions);
        for (unsigned int i = 0; i < count; ++i) {
            if (m_mapDevice.find(conds[i]) == m_mapDevice.end() && m_mapWorking.find(conds[i]) == m_mapWorking.end()) {
                RecordLibraryError(CYKRemErrorCode::InvalidParameter);
                result = 0;
                continue;
            }
            BatchPlan::RestoreOne(m_mapDevice, m_mapWorking, conds[i]);
        }
        return result;
    }

    int RestoreChannel(int channel) override {
        ZUL_AutoLock lock(m_mutex);
        if (channel == -1) {
            if (!m_mapWorking.empty() && GetConditionChan(&m_mapWorking.begin()->first.cond) != -1) {
                m_mapWorking.clear();
                m_mapDevice.clear();
            }
            return 1;
        }
        EraseChannel(m_mapWorking, channel);
        EraseChannel(m_mapDevice, channel);
        return 0;
    }

    // The device read of the given positions of the caller's conditions.
    virtual int GetStruFromDev(Cond* conditions, unsigned int count, std::vector<int> positions) {
        ZUL_AutoLock lock(m_mutex);
        m_mapErrors.clear();
        if (positions.size() > count || m_iGetCmd == -999) {
            return 0;
        }
        const size_t n = positions.size();
        CPoolLoan condLoan(g_ConditionMem, n * sizeof(Cond));
        CPoolLoan recordLoan(g_ConfigMem, n * sizeof(T));
        CPoolLoan statusLoan(g_iStateMem, n * 4);
        if (!condLoan || !recordLoan || !statusLoan) {
            return 0;
        }
        auto* slotConds = static_cast<Cond*>(condLoan.Data());
        for (size_t k = 0; k < n; ++k) {
            std::memcpy(&slotConds[k], &conditions[positions[k]], sizeof(Cond));
        }
        auto* statuses = static_cast<uint32_t*>(statusLoan.Data());
        if (!NET_DVR_GetDeviceConfig(m_lUserID, static_cast<DWORD>(m_iGetCmd), static_cast<DWORD>(n), slotConds,
                                     static_cast<DWORD>(n * sizeof(Cond)), statuses, recordLoan.Data(),
                                     static_cast<DWORD>(n * sizeof(T)))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDeviceConfig failed! rrorcode is %d", code);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            return 0;
        }
        m_mapErrors = BatchPlan::MergeRead(m_mapDevice, m_mapWorking, positions, slotConds,
                                           static_cast<T*>(recordLoan.Data()), statuses);
        for (const auto& failed : m_mapErrors) {
            RecordAnswer::RecordItemFailed("NET_DVR_GetDeviceConfig Single", failed.second);
        }
        // An item that failed is not cached: the caller must not take the
        // SDK's leftovers for the device's settings.
        return m_mapErrors.empty() ? 1 : 0;
    }

    // The device write of the changed items among the given conditions
    // (all of them when null).
    virtual int SaveStruToDev(Cond* conditions, unsigned int count) {
        ZUL_AutoLock lock(m_mutex);
        m_mapErrors.clear();
        if (m_iSetCmd == -999) {
            return 0;
        }
        // The pools must have room for the whole request, sent or not; they
        // lend only when something is sent, so a write of unchanged items
        // costs no wiping.
        const size_t held = m_mapWorking.size();
        const size_t items = conditions ? count : held;
        const size_t condRoom = conditions ? std::max<size_t>(held, count) : held;
        if (!g_ConfigMem.CanLend(items * sizeof(T)) || !g_iStateMem.CanLend(items * 4) ||
            !g_ConditionMem.CanLend(condRoom * sizeof(Cond))) {
            return 0;
        }
        const BatchPlan::SWritePlan<Map> plan = BatchPlan::PlanWrite(m_mapDevice, m_mapWorking, conditions, count);
        if (plan.notHeld >= 0) {
            m_mapErrors.emplace(plan.notHeld, BatchPlan::kNotHeld);
            RecordLibraryError(CYKRemErrorCode::InvalidParameter);
            return 0;
        }
        if (plan.batch.empty()) {
            return 1;
        }
        const size_t n = plan.batch.size();
        CPoolLoan recordLoan(g_ConfigMem, n * sizeof(T));
        CPoolLoan statusLoan(g_iStateMem, n * 4);
        CPoolLoan condLoan(g_ConditionMem, n * sizeof(Cond));
        if (!recordLoan || !statusLoan || !condLoan) {
            return 0;
        }
        auto* slotConds = static_cast<Cond*>(condLoan.Data());
        auto* slotRecords = static_cast<T*>(recordLoan.Data());
        for (size_t k = 0; k < n; ++k) {
            std::memcpy(&slotConds[k], &plan.batch[k].working->first.cond, sizeof(Cond));
            std::memcpy(&slotRecords[k], &plan.batch[k].working->second, sizeof(T));
        }
        auto* statuses = static_cast<uint32_t*>(statusLoan.Data());
        if (!NET_DVR_SetDeviceConfig(m_lUserID, static_cast<DWORD>(m_iSetCmd), static_cast<DWORD>(n), slotConds,
                                     static_cast<DWORD>(n * sizeof(Cond)), statuses, slotRecords,
                                     static_cast<DWORD>(n * sizeof(T)))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_SetDeviceConfig failed! errorcode is %d", code);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
            m_mapErrors = BatchPlan::MergeFailedWrite(m_mapDevice, m_mapWorking, plan.batch, code);
            return 0;
        }
        m_mapErrors = BatchPlan::MergeWrite(m_mapDevice, m_mapWorking, plan.batch, statuses);
        for (const auto& failed : m_mapErrors) {
            RecordAnswer::RecordItemFailed("NET_DVR_SetDeviceConfig", failed.second);
        }
        return m_mapErrors.empty() ? 1 : 0;
    }

    // The channel inside a condition; a class whose conditions carry one
    // overrides both.
    virtual int FillConditionChan(void*, int) { return 0; }
    virtual int GetConditionChan(const void*) const { return -1; }

    int RestoreByConditon(Cond* conditions, unsigned int count) {
        ZUL_AutoLock lock(m_mutex);
        if (!conditions) {
            RecordLibraryError(CYKRemErrorCode::InvalidParameter);
            return 0;
        }
        for (unsigned int i = 0; i < count; ++i) {
            BatchPlan::RestoreOne(m_mapDevice, m_mapWorking, conditions[i]);
        }
        return 1;
    }

    // The target conditions of a copy: every device-copy condition of the
    // source channel, once per target, each given the source's working
    // record. The buffer stays lent from the copy pool; null when refused.
    Cond* GetNeedCopyByChannel(int sourceChannel, const std::vector<int>& targetChannels, int& count) {
        ZUL_AutoLock lock(m_mutex);
        count = 0;
        size_t sourceItems = 0;
        for (const auto& entry : m_mapDevice) {
            if (GetConditionChan(&entry.first.cond) == sourceChannel) {
                ++sourceItems;
            }
        }
        const size_t room = std::max(4 * targetChannels.size(), sourceItems * targetChannels.size());
        auto* targets = static_cast<Cond*>(g_ConditionUsedCopyMem.NewAlloc(room * sizeof(Cond)));
        if (!targets) {
            RecordLibraryError(CYKRemErrorCode::NoMemory);
            return nullptr;
        }
        for (const auto& entry : m_mapDevice) {
            if (GetConditionChan(&entry.first.cond) != sourceChannel) {
                continue;
            }
            const T source = m_mapWorking[entry.first];
            for (int channel : targetChannels) {
                std::memcpy(&targets[count], &entry.first.cond, sizeof(Cond));
                FillConditionChan(&targets[count], channel);
                std::memcpy(&m_mapWorking[YK_REM_Self_Condition(targets[count])], &source, sizeof(T));
                ++count;
            }
        }
        if (!targetChannels.empty() && count == 0) {
            RecordLibraryError(CYKRemErrorCode::InvalidParameter);
        }
        return targets;
    }

    std::vector<int> GetNoInitSuccessList(Cond* conditions, unsigned int count) {
        ZUL_AutoLock lock(m_mutex);
        return BatchPlan::NotLoaded(m_mapDevice, conditions, count);
    }

protected:
    static void RecordLibraryError(int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, code); }

    static void EraseKey(Map& map, const Cond& cond) {
        auto found = map.find(cond);
        if (found != map.end()) {
            map.erase(found);
        }
    }

    void EraseChannel(Map& map, int channel) {
        for (auto it = map.begin(); it != map.end();) {
            it = GetConditionChan(&it->first.cond) == channel ? map.erase(it) : std::next(it);
        }
    }

    Map m_mapDevice;
    Map m_mapWorking;
    int m_lUserID = -1;
    mutable ZUL_Mutex m_mutex;
    int m_iGetCmd;
    int m_iSetCmd;
    std::map<int, int> m_mapErrors;
};

}  // namespace YKConfig

#endif
