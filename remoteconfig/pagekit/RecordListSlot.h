#ifndef YK_CONFIG_PAGEKIT_RECORDLISTSLOT_H
#define YK_CONFIG_PAGEKIT_RECORDLISTSLOT_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfig.h"
#include "DeviceArrayConfigRows.h"
#include "RecordSlot.h"

namespace YKConfig {

// The rows whose records come as one entry per alarm input or output, as
// many as the device counts: the entry type, the id and the most entries
// the row ever holds, by the row's accessor class.
template <class Accessor>
struct RecordListRow;

#define YK_RECORD_LIST_ROW(Class, id, Template, Stru, bytes, get, set, entries) \
    class Class;                                                                \
    template <>                                                                 \
    struct RecordListRow<Class> {                                               \
        using Entry = Stru;                                                     \
        static constexpr int kConfigId = id;                                    \
        static constexpr int kMaxEntries = entries;                             \
    };
YK_ALARM_CONFIG_ROWS(YK_RECORD_LIST_ROW)
#undef YK_RECORD_LIST_ROW

// A device-sized list of a page: the hub keeps the entries (the alarm
// input list may be a hundred megabytes), the slot keeps whether the list
// was ever read and lends a page the entries for one operation at a time.
// The length is the hub's, which the device's counts set at the read; it is
// taken only within the row's bound, and a table is handed back only when
// it still has the hub's length, so no count the device sends makes a copy
// reach past the records either side holds.
template <class Accessor>
class CRecordListSlot {
public:
    using Row = RecordListRow<Accessor>;
    using Entry = typename Row::Entry;
    static_assert(std::is_trivially_copyable<Entry>::value, "entries are plain SDK blocks");

    // The entries of one operation, zeroed when made; freed with the
    // operation.
    class CTable {
    public:
        int Count() const { return m_count; }
        explicit operator bool() const { return m_valid; }
        // Null for an index the table does not hold.
        Entry* At(int index) { return index >= 0 && index < m_count ? &m_entries[index] : nullptr; }
        const Entry* At(int index) const { return index >= 0 && index < m_count ? &m_entries[index] : nullptr; }
        Entry* Data() { return m_entries.get(); }
        const Entry* Data() const { return m_entries.get(); }

    private:
        friend class CRecordListSlot;
        struct SFree {
            void operator()(Entry* entries) const { std::free(entries); }
        };
        std::unique_ptr<Entry[], SFree> m_entries;
        int m_count = 0;
        bool m_valid = false;
    };

    CRecordListSlot(CDevConfigUnify* hub, int channel = -1) : m_hub(hub) { (void)channel; }

    // Reads the list (the hub's copy after its first read; with `refresh`
    // the device again). A length past the row's bound is refused as a
    // failed read.
    SSlotReadResult Read(bool refresh = false) {
        SSlotReadResult result;
        if (m_hub == nullptr) {
            result.errorCode = CYKRemErrorCode::InvalidParameter;
            return result;
        }
        bool own = false;
        if (SSlotResult::MakeRead([&] { return m_hub->GetConfig(Row::kConfigId, nullptr, refresh ? 1 : 0); }, own) ==
            0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.errorless = !own;
            const bool lacking = result.errorKind == 1 && result.errorCode == SSlotResult::kSdkNotSupported;
            result.state = lacking ? ESlotRead::NotSupported : ESlotRead::Failed;
            return result;
        }
        const int count = HubCount();
        if (count < 0) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            return result;
        }
        m_count = count;
        m_read = true;
        result.state = ESlotRead::Read;
        return result;
    }

    bool WasRead() const { return m_read; }
    // The length of the last read.
    int Count() const { return m_read ? m_count : 0; }

    // The hub's working entries now; an empty table that tests false when
    // the list was never read, its length is out of bounds or the memory
    // is not there.
    CTable Fetch() const {
        CTable table;
        if (!m_read || m_hub == nullptr) {
            return table;
        }
        const int count = HubCount();
        if (count < 0) {
            return table;
        }
        if (count > 0) {
            table.m_entries.reset(static_cast<Entry*>(std::calloc(static_cast<size_t>(count), sizeof(Entry))));
            if (!table.m_entries || m_hub->GetConfig(Row::kConfigId, table.m_entries.get(), 0) == 0) {
                table.m_entries.reset();
                return table;
            }
        }
        table.m_count = count;
        table.m_valid = true;
        return table;
    }
    // Hands an edited table back as the hub's working entries; refused when
    // the list was never read or the hub's length changed since the fetch.
    bool Put(const CTable& table) {
        if (!m_read || m_hub == nullptr || !table.m_valid || table.m_count != HubCount()) {
            return false;
        }
        if (table.m_count == 0) {
            return true;
        }
        return m_hub->SetConfig(Row::kConfigId, const_cast<Entry*>(table.m_entries.get())) != 0;
    }

    // Whether the hub holds edits of a read list that the device lacks.
    bool Changed() const { return m_read && m_hub != nullptr && m_hub->Changed(Row::kConfigId) != 0; }

    // Sends the hub's working entries when they differ from the device's
    // (or whatever they are with `evenUnchanged`); a list never read is
    // never sent.
    SSlotSendResult Send(bool evenUnchanged = false) {
        SSlotSendResult result;
        if (!m_read || m_hub == nullptr) {
            result.state = ESlotSend::NotRead;
            return result;
        }
        if (!evenUnchanged && m_hub->Changed(Row::kConfigId) == 0) {
            result.state = ESlotSend::Unchanged;
            return result;
        }
        if (m_hub->UpdateToDevice(Row::kConfigId) == 0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.state = ESlotSend::Failed;
            return result;
        }
        result.state = ESlotSend::Sent;
        return result;
    }

    bool NeedsReboot(int what = 0) const { return m_hub != nullptr && m_hub->IsNeedReboot(Row::kConfigId, what) != 0; }

    // Another hub (a window reused for another device) forgets the read.
    void Bind(CDevConfigUnify* hub) {
        if (hub != m_hub) {
            m_hub = hub;
            Clear();
        }
    }
    void Clear() {
        m_read = false;
        m_count = 0;
    }

    static constexpr int ConfigId() { return Row::kConfigId; }
    static constexpr int MaxEntries() { return Row::kMaxEntries; }

private:
    // The hub's length within the row's bound and a 32-bit byte count; -1
    // when it has none or it lies outside.
    int HubCount() const {
        auto* accessor = dynamic_cast<DeviceArrayConfig<Entry>*>(m_hub->GetDvrConfigByID(Row::kConfigId));
        if (accessor == nullptr) {
            return -1;
        }
        const int count = accessor->EntryCount();
        const uint64_t bytes = static_cast<uint64_t>(count < 0 ? 0 : count) * sizeof(Entry);
        if (count < 0 || count > Row::kMaxEntries || bytes > std::numeric_limits<uint32_t>::max()) {
            return -1;
        }
        return count;
    }

    CDevConfigUnify* m_hub;
    int m_count = 0;
    bool m_read = false;
};

}  // namespace YKConfig

#endif
