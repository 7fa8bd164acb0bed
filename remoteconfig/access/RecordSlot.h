#ifndef YK_CONFIG_ACCESS_RECORDSLOT_H
#define YK_CONFIG_ACCESS_RECORDSLOT_H

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "BatchConfigRows.h"
#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceConfigRows.h"
#include "IPCCustomProConfig.h"
#include "PictureColorConfig.h"
#include "STDDeviceConfigRows.h"
#include "StreamConfigRows.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What a page learns of one record of its device. A page names a row (the
// accessor class of the row lists) and gets back the record's own type, so
// no page passes a config id or an untyped buffer: the id and the size come
// from the one row that the hub builds its accessors from.

enum class ESlotRead {
    Read,
    Failed,  // the device or the hub refused; the error pair says why
    // The row has no read direction (nothing was asked), or the device
    // answered that it lacks the setting.
    NotSupported,
};

enum class ESlotSend {
    Sent,
    Unchanged,  // the device already holds these bytes: nothing was sent
    Failed,     // the error pair says why
    // Never read: sending the page's starting bytes would overwrite
    // everything the device holds in the record.
    NotRead,
};

struct SSlotResult {
    int errorKind = 0;
    int errorCode = 0;

    // The SDK's answer for a setting the device lacks.
    static constexpr int kSdkNotSupported = 23;

    static SSlotResult FromLastError() {
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        return SSlotResult{CYKRemErrorCode::KindOf(pair), CYKRemErrorCode::CodeOf(pair)};
    }

    // Makes the read `read` (a hub call, 0 when it failed); `own` tells
    // whether the read recorded a last error of its own. The thread keeps
    // one pair, which some earlier call may have left: a read that gave up
    // before asking the device (a hub or accessor without a login) records
    // none, and its failure must not be told with that stale one. The
    // thread's pair is left as the read found it when it recorded none.
    template <class Read>
    static int MakeRead(const Read& read, bool& own) {
        CYKRemErrorCode* errors = CYKRemErrorCode::GetInstance();
        const uint64_t before = errors->GetYKRemInterLastError();
        errors->SetYKRemInterLastError(0, 0);
        const int done = read();
        own = errors->GetYKRemInterLastError() != 0;
        if (!own) {
            errors->SetYKRemInterLastError(CYKRemErrorCode::KindOf(before), CYKRemErrorCode::CodeOf(before));
        }
        return done;
    }
};

struct SSlotReadResult : SSlotResult {
    ESlotRead state = ESlotRead::Failed;
    // A failed read that recorded no error of its own: the pair above is
    // whatever an earlier call of the thread left, and says nothing of it.
    bool errorless = false;
    bool ok() const { return state == ESlotRead::Read; }
};

struct SSlotSendResult : SSlotResult {
    ESlotSend state = ESlotSend::Failed;
    // Unchanged counts as success: the device holds what the page shows.
    bool ok() const { return state == ESlotSend::Sent || state == ESlotSend::Unchanged; }
};

// The record type, id and read direction of each row, by its accessor class.
// A batch row's records are each addressed by a condition (a channel, an
// alarm input) that the slot holds; the other rows have none.
struct SNoCondition {};
template <class Accessor>
struct RecordRow;

constexpr bool HasDeviceCall(const char* call) { return call != nullptr; }

// A row of one of the record tables as the slots see it.
#define YK_RECORD_ROW(Class, id, Stru, readable, perChannel, batch, Cond) \
    class Class;                                                          \
    template <>                                                           \
    struct RecordRow<Class> {                                             \
        using Record = Stru;                                              \
        static constexpr int kConfigId = id;                              \
        static constexpr bool kReadable = readable;                       \
        static constexpr bool kPerChannel = perChannel;                   \
        static constexpr bool kBatch = batch;                             \
        using Condition = Cond;                                           \
    };

#define YK_RECORD_ROW_SAME_GET(Class, id, id2, Stru, bytes, get, set, channel, reboot) \
    YK_RECORD_ROW(Class, id, Stru, (get) != -999, false, false, SNoCondition)
YK_DEVICE_CONFIG_SAME_GET_ROWS(YK_RECORD_ROW_SAME_GET)
#undef YK_RECORD_ROW_SAME_GET

#define YK_RECORD_ROW_OWN(Class, id, id2, Stru, bytes, readCall, writeCall) \
    YK_RECORD_ROW(Class, id, Stru, HasDeviceCall(readCall), false, false, SNoCondition)
YK_DEVICE_CONFIG_OWN_ROWS(YK_RECORD_ROW_OWN)
#undef YK_RECORD_ROW_OWN

#define YK_RECORD_ROW_STREAM(Class, id, Stru, bytes, get, set, meaning) \
    YK_RECORD_ROW(Class, id, Stru, (get) != -999, true, false, SNoCondition)
YK_STREAM_CONFIG_SAME_GET_ROWS(YK_RECORD_ROW_STREAM)
#undef YK_RECORD_ROW_STREAM

// The per-channel rows whose classes add hooks of their own base.
#define YK_RECORD_ROW_HOOKED(Class, id, Stru, bytes, get, set, meaning, base) \
    YK_RECORD_ROW(Class, id, Stru, (get) != -999, true, false, SNoCondition)
YK_STREAM_CONFIG_HOOKED_ROWS(YK_RECORD_ROW_HOOKED)
#undef YK_RECORD_ROW_HOOKED

// Of the rows with calls of their own, only the read-only sensor reading is
// a page's slot so far; the others' records are not all SDK blocks this
// header knows.
YK_RECORD_ROW(AnalogRealDataConfig, 12305, NET_DVR_SENSOR_ALARM, true, true, false, SNoCondition)
// An alarm panel's network and keypad users, by user number.
YK_RECORD_ROW(NetUserConfig, 12295, NET_DVR_ALARM_DEVICE_USER, true, true, false, SNoCondition)
YK_RECORD_ROW(OperateUserConfig, 12296, NET_DVR_OPERATE_USER, true, true, false, SNoCondition)
// The device's accounts: one table, which the device keeps as key 0.
YK_RECORD_ROW(UserRightV40, 11, NET_DVR_USER_V40, true, true, false, SNoCondition)
// The space allocation of one disk array, by array number.
YK_RECORD_ROW(ArraySpaceAllocConfig, 8222, NET_DVR_ARRAY_SPACE_ALLOC_INFO, true, true, false, SNoCondition)

// A channel's colour levels, written by calls of their own, and the PTZ
// protocol lists, read-only: of the whole device, or of each channel on a
// device that keeps a list per channel.
YK_RECORD_ROW(PictureColorConfig, 8193, _tagPictureColor, true, true, false, SNoCondition)
YK_RECORD_ROW(PTZProtolConfig, 8218, NET_DVR_PTZCFG, true, true, false, SNoCondition)
YK_RECORD_ROW(PTZProtolExConfig, 8219, NET_DVR_PTZCFG, true, true, false, SNoCondition)

// The analog alarm inputs as one list, for a page that only looks them up.
struct SAlarmInList {
    NET_DVR_ALARMINCFG_V30 entries[160];
};
static_assert(sizeof(SAlarmInList) == 160 * 1020, "the alarm input row's 160 records");
YK_RECORD_ROW(AlarmInConfig, 14, SAlarmInList, true, false, false, SNoCondition)

#define YK_RECORD_ROW_BATCH(Class, Stru, bytes, Cond, condBytes, id, get, set) \
    YK_RECORD_ROW(Class, id, Stru, (get) != -999, false, true, Cond)
YK_BATCH_CONFIG_ROWS(YK_RECORD_ROW_BATCH)
#undef YK_RECORD_ROW_BATCH

// A whole-device list that the hub moves in one piece: every alarm
// output's settings, which the event and alarm pages read for the outputs'
// names.
template <class Entry, int Entries>
struct SRecordList {
    Entry entries[Entries];
    static constexpr int kEntries = Entries;
};
using SAlarmOutList = SRecordList<NET_DVR_ALARMOUTCFG_V30, 96>;
static_assert(sizeof(SAlarmOutList) == 96 * 280, "the output list is the accessor's 96 entries");
YK_RECORD_ROW(AlarmOutConfig, 13, SAlarmOutList, true, false, false, SNoCondition)
#undef YK_RECORD_ROW

// One record of one device (and channel) as a page holds it: the bytes last
// read, or last put. It keeps whether a read ever succeeded, so a record
// whose read failed is never sent.
template <class Accessor>
class CRecordSlot {
public:
    using Row = RecordRow<Accessor>;
    using Record = typename Row::Record;
    static_assert(std::is_trivially_copyable<Record>::value, "records are plain SDK blocks");

    CRecordSlot(CDevConfigUnify* hub, int channel) : m_hub(hub), m_channel(channel) { Clear(); }

    // Reads the record; with `refresh` the device is asked again rather than
    // the hub's copy. A failed read leaves the bytes held before.
    SSlotReadResult Read(bool refresh = false) {
        SSlotReadResult result;
        if (!Row::kReadable) {
            result.state = ESlotRead::NotSupported;
            return result;
        }
        if (m_hub == nullptr) {
            result.state = ESlotRead::Failed;
            result.errorCode = CYKRemErrorCode::InvalidParameter;
            return result;
        }
        // On the heap: some records (the picture settings) are tens of
        // kilobytes, too many for the GUI thread's stack.
        std::unique_ptr<Record> fresh(new (std::nothrow) Record());
        if (!fresh) {
            result.state = ESlotRead::Failed;
            result.errorCode = CYKRemErrorCode::NoMemory;
            return result;
        }
        bool own = false;
        if (SSlotResult::MakeRead([&] { return Get(fresh.get(), refresh ? 1 : 0); }, own) == 0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.errorless = !own;
            const bool lacking = result.errorKind == 1 && result.errorCode == SSlotResult::kSdkNotSupported;
            result.state = lacking ? ESlotRead::NotSupported : ESlotRead::Failed;
            return result;
        }
        m_record = *fresh;
        m_read = true;
        result.state = ESlotRead::Read;
        return result;
    }

    bool WasRead() const { return m_read; }

    // The record a batch row's slot stands for; a slot made for another
    // record forgets what it read.
    void SetCondition(const typename Row::Condition& condition) {
        static_assert(Row::kBatch, "only a batch row's records have a condition");
        if (std::memcmp(&condition, &m_condition, sizeof(condition)) != 0) {
            m_condition = condition;
            Clear();
        }
    }

    // A page made before its window handed it the hub; another hub (a window
    // reused for another device) forgets what was read.
    void Bind(CDevConfigUnify* hub) {
        if (hub != m_hub) {
            m_hub = hub;
            Clear();
        }
    }
    const Record& Get() const { return m_record; }

    // The page's edited bytes, kept until sent.
    void Put(const Record& record) { m_record = record; }

    // Hands the held bytes to the hub and sends them when they differ from
    // what the device holds. Unchanged bytes are not sent unless
    // `evenUnchanged`: some settings are sent on every save, so a device that
    // changed the record behind the hub's copy gets the page's bytes anyway.
    SSlotSendResult Send(bool evenUnchanged = false) {
        SSlotSendResult result;
        if (!m_read || m_hub == nullptr) {
            result.state = ESlotSend::NotRead;
            return result;
        }
        if (Set(&m_record) == 0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.state = ESlotSend::Failed;
            return result;
        }
        return SendHubBytes(evenUnchanged);
    }

    // Hands the held bytes to the hub without sending them, so the hub can
    // tell what changed, and whether that needs a reboot, before the send
    // makes them the device's. A slot never read stages nothing.
    bool Stage() {
        if (!m_read || m_hub == nullptr) {
            return false;
        }
        return Set(&m_record) != 0;
    }

    // For a row that is a command rather than a setting (a connection to
    // start, a code to renew): hands the held bytes to the hub and sends them
    // whatever the device holds, read or not.
    SSlotSendResult SendCommand() {
        SSlotSendResult result;
        if (m_hub == nullptr) {
            result.state = ESlotSend::NotRead;
            return result;
        }
        if (Set(&m_record) == 0 || Update() == 0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.state = ESlotSend::Failed;
            return result;
        }
        result.state = ESlotSend::Sent;
        return result;
    }

    // Whether the device asks for a reboot after the last send.
    bool NeedsReboot(int what = 0) const {
        if (m_hub == nullptr) {
            return false;
        }
        if constexpr (Row::kBatch) {
            (void)what;
            return false;
        } else if constexpr (Row::kPerChannel) {
            return m_hub->IsNeedReboot(Row::kConfigId, m_channel, what) != 0;
        } else {
            return m_hub->IsNeedReboot(Row::kConfigId, what) != 0;
        }
    }

    // Sends the hub's copy as it stands, for a page whose edits the hub
    // holds (its lists and dialogs put them there): nothing when it equals
    // the device's, and the hub tells a change only of a record it read.
    SSlotSendResult SendHubCopy() {
        if (m_hub == nullptr) {
            SSlotSendResult result;
            result.state = ESlotSend::NotRead;
            return result;
        }
        return SendHubBytes(false);
    }

    // Whether the hub's copy holds edits the device has not taken.
    bool Changed() { return m_hub != nullptr && IsChanged() != 0; }

    // Sends the hub's copy of this channel's record to each target channel
    // (this channel among them when it is listed); the channels the device
    // refused, with their error codes. Without a hub every target failed.
    std::map<int, int> CopyToWithError(const std::vector<int>& targets) {
        static_assert(Row::kPerChannel, "only a per-channel row is copied to channels");
        if (m_hub == nullptr) {
            std::map<int, int> failed;
            for (const int target : targets) {
                failed[target] = CYKRemErrorCode::InvalidParameter;
            }
            return failed;
        }
        return m_hub->CopyToWithError(Row::kConfigId, m_channel, targets);
    }

    // Drops the hub's unsent edits of the record: its copy is the device's
    // again. The slot keeps what it read or was put.
    void Reset() {
        if (m_hub == nullptr) {
            return;
        }
        if constexpr (Row::kBatch) {
            m_hub->ResetConfig(Row::kConfigId, &m_condition, 1);
        } else if constexpr (Row::kPerChannel) {
            m_hub->ResetChannel(Row::kConfigId, m_channel);
        } else {
            m_hub->ResetConfig(Row::kConfigId);
        }
    }

    // Drops the hub's unsent edits of the row on every channel, for a save
    // whose failure gives up all of them.
    void ResetEveryChannel() {
        static_assert(Row::kPerChannel, "only a per-channel row has channels");
        if (m_hub != nullptr) {
            m_hub->ResetChannel(Row::kConfigId, -1);
        }
    }

    // Back to a slot that was never read, for a window reused for another
    // device.
    void Clear() {
        std::memset(static_cast<void*>(&m_record), 0, sizeof(Record));
        m_read = false;
    }

    int Channel() const { return m_channel; }
    static constexpr int ConfigId() { return Row::kConfigId; }

private:
    // Sends what the hub holds, unless it equals the device's bytes and
    // `evenUnchanged` is not set.
    SSlotSendResult SendHubBytes(bool evenUnchanged) {
        SSlotSendResult result;
        if (!evenUnchanged && IsChanged() == 0) {
            result.state = ESlotSend::Unchanged;
            return result;
        }
        if (Update() == 0) {
            static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
            result.state = ESlotSend::Failed;
            return result;
        }
        result.state = ESlotSend::Sent;
        return result;
    }

    int Get(Record* out, int refresh) {
        if constexpr (Row::kBatch) {
            return m_hub->GetConfig(Row::kConfigId, out, &m_condition, 1, refresh);
        } else if constexpr (Row::kPerChannel) {
            return m_hub->GetConfig(Row::kConfigId, m_channel, out, refresh);
        } else {
            return m_hub->GetConfig(Row::kConfigId, out, refresh);
        }
    }
    int Set(Record* in) {
        if constexpr (Row::kBatch) {
            return m_hub->SetConfig(Row::kConfigId, in, &m_condition, 1);
        } else if constexpr (Row::kPerChannel) {
            return m_hub->SetConfig(Row::kConfigId, m_channel, in);
        } else {
            return m_hub->SetConfig(Row::kConfigId, in);
        }
    }
    int IsChanged() {
        if constexpr (Row::kBatch) {
            return m_hub->Changed(Row::kConfigId, &m_condition, 1);
        } else if constexpr (Row::kPerChannel) {
            return m_hub->Changed(Row::kConfigId, m_channel);
        } else {
            return m_hub->Changed(Row::kConfigId);
        }
    }
    int Update() {
        if constexpr (Row::kBatch) {
            return m_hub->UpdateToDevice(Row::kConfigId, &m_condition, 1);
        } else if constexpr (Row::kPerChannel) {
            return m_hub->UpdateToDevice(Row::kConfigId, m_channel);
        } else {
            return m_hub->UpdateToDevice(Row::kConfigId);
        }
    }

    CDevConfigUnify* m_hub;
    int m_channel;
    Record m_record;
    typename Row::Condition m_condition{};
    bool m_read = false;
};

// Several records of one batch row moved in one call, each under its own
// condition: for a page whose device answers them together (the streams of
// a channel). The device answers item by item, so which items came back is
// the page's to judge from their bytes; a page sends only those.
template <class Accessor>
class CRecordBatch {
public:
    using Row = RecordRow<Accessor>;
    using Record = typename Row::Record;
    using Condition = typename Row::Condition;
    static_assert(Row::kBatch, "only a batch row's records have conditions");

    explicit CRecordBatch(CDevConfigUnify* hub) : m_hub(hub) {}

    // Reads the records of the conditions, in their order, from the hub's
    // copies (with `refresh` from the device); false when the call failed.
    bool Read(std::vector<Condition>& conditions, std::vector<Record>& records, bool refresh = false) {
        records.resize(conditions.size());
        if (m_hub == nullptr || conditions.empty()) {
            return false;
        }
        return m_hub->GetConfig(Row::kConfigId, records.data(), conditions.data(),
                                static_cast<unsigned int>(conditions.size()), refresh ? 1 : 0) != 0;
    }

    // Hands the records to the hub under their conditions and sends them;
    // false, the error the last one, when the device refused.
    bool Send(std::vector<Condition>& conditions, std::vector<Record>& records) {
        if (m_hub == nullptr || conditions.empty() || records.size() != conditions.size()) {
            return false;
        }
        const unsigned int count = static_cast<unsigned int>(conditions.size());
        m_hub->SetConfig(Row::kConfigId, records.data(), conditions.data(), count);
        return m_hub->UpdateToDevice(Row::kConfigId, conditions.data(), count) != 0;
    }

    // Hands the records to the hub under their conditions without sending
    // them, for a page that sends its edits of several visits in one go.
    bool Stage(std::vector<Condition>& conditions, std::vector<Record>& records) {
        if (m_hub == nullptr || conditions.empty() || records.size() != conditions.size()) {
            return false;
        }
        return m_hub->SetConfig(Row::kConfigId, records.data(), conditions.data(),
                                static_cast<unsigned int>(conditions.size())) != 0;
    }

    // Sends what the hub holds under the conditions.
    bool SendStaged(std::vector<Condition>& conditions) {
        if (m_hub == nullptr || conditions.empty()) {
            return false;
        }
        const unsigned int count = static_cast<unsigned int>(conditions.size());
        return m_hub->UpdateToDevice(Row::kConfigId, conditions.data(), count) != 0;
    }

    // After a read that failed: the positions among the conditions whose
    // records the hub never got from the device. False when the hub has no
    // accessor of the row, so nothing can be told read.
    bool Unread(std::vector<Condition>& conditions, std::vector<int>& positions) {
        auto* accessor =
            m_hub != nullptr ? dynamic_cast<Accessor*>(m_hub->GetBatchConfigByID(Row::kConfigId)) : nullptr;
        if (accessor == nullptr) {
            return false;
        }
        positions = accessor->GetNoInitSuccessList(conditions.data(), static_cast<unsigned int>(conditions.size()));
        return true;
    }

private:
    CDevConfigUnify* m_hub;
};

template <class Accessor>
CRecordSlot<Accessor> CDevConfigUnify::Record() {
    static_assert(!RecordRow<Accessor>::kPerChannel, "a per-channel row needs its channel");
    return CRecordSlot<Accessor>(this, -1);
}

template <class Accessor>
CRecordSlot<Accessor> CDevConfigUnify::Record(int channel) {
    static_assert(RecordRow<Accessor>::kPerChannel, "a whole-device row has no channel");
    return CRecordSlot<Accessor>(this, channel);
}

}  // namespace YKConfig

#endif
