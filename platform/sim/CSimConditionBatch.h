#ifndef KELOSIM_CSIMCONDITIONBATCH_H
#define KELOSIM_CSIMCONDITIONBATCH_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace kelosim {

// What a condition record names, and where: the device must have it, else
// that item's status is an error.
enum class ECondTarget {
    ChannelAt4,   // a channel and group: the channel word at 4
    ChannelAt36,  // a stream information record: the channel word at 36,
                  // 1 standing for the device's first video channel
    StreamAt40,   // a stream of a channel: channel at 40, stream type at 76
    PanelPoint,   // a variable of an alarm panel's channel: the channel's
                  // type at 4, the variable at 16 (SimPanelPoints.h)
    AlarmInAt72,  // an alarm input counted from 1 (IP inputs from 33), at 72
    CentreGroup,  // the whole condition is a report-centre group, from 1
};

struct SCondBatchRow {
    uint32_t getCommand;
    uint32_t setCommand;
    uint32_t recordSize;
    uint32_t conditionSize;
    ECondTarget target;
    // Defaults of a fresh record (zeroed, size word set) for its condition;
    // null: none.
    void (*fill)(const uint8_t* condition, uint8_t* record);
};

// Settings kept per condition and moved in batches (NET_DVR_GetDeviceConfig
// and NET_DVR_SetDeviceConfig): one record per device, command pair and
// condition bytes, made zeroed with its size word on first read, so writes
// are read back. Tests can make one item of the next batch fail.
class CSimConditionBatch {
public:
    static CSimConditionBatch& Instance();
    static const SCondBatchRow* Find(uint32_t command);

    // 0 when the call as a whole went through (each item's status written),
    // else the error of the call.
    uint32_t Get(int32_t login, uint32_t command, uint32_t count, const void* conditions, uint32_t conditionBytes,
                 void* statuses, void* records, uint32_t recordBytes);
    uint32_t Set(int32_t login, uint32_t command, uint32_t count, const void* conditions, uint32_t conditionBytes,
                 void* statuses, const void* records, uint32_t recordBytes);

    // Item `item` (from 0) of the next batch fails with `status`.
    void FailItem(uint32_t item, uint32_t status);
    // The failures named for the next batch, handed to a batch answered
    // elsewhere (the default video effects, the FTP servers); they are gone
    // from here.
    std::map<uint32_t, uint32_t> TakeItemFailures();
    // The failures named for the next batch, on a batch read of `count`
    // items answered elsewhere that went through: each named item below the
    // count gets its status, and its value (of `valuesSize / count` bytes)
    // is left as a failed read leaves it.
    void FailNamedItems(uint32_t count, void* statuses, void* values, uint32_t valuesSize);
    // Item `item` of the next batch read, when it goes through, answers
    // with `stated` in its record's size word: a device that sends part of
    // the record and says so.
    void AnswerItemPart(uint32_t item, uint32_t stated);
    // The parts named for the next batch read, on one of `count` items that
    // went through (status 0): each such item's size word states its part.
    void StateNamedParts(uint32_t count, const void* statuses, void* values, uint32_t valuesSize);
    bool Record(const std::string& device, uint32_t getCommand, const void* condition, size_t conditionSize,
                std::vector<uint8_t>* record);
    // Sets the record a device keeps, as a device changed from elsewhere
    // would; false for a command of no pair or a record of another size.
    bool SetRecord(const std::string& device, uint32_t getCommand, const void* condition, size_t conditionSize,
                   const std::vector<uint8_t>& record);
    void Clear();

private:
    using Key = std::tuple<std::string, uint32_t, std::string>;

    uint32_t Transfer(bool write, int32_t login, const SCondBatchRow& row, uint32_t count, const void* conditions,
                      uint32_t conditionBytes, void* statuses, void* records, uint32_t recordBytes);
    std::vector<uint8_t>& RecordLocked(const Key& key, const SCondBatchRow& row);

    std::mutex m_mutex;
    std::map<Key, std::vector<uint8_t>> m_records;
    std::map<uint32_t, uint32_t> m_itemFailures;  // item -> status, next batch only
    std::map<uint32_t, uint32_t> m_itemParts;     // item -> stated size, next batch read only
};

}  // namespace kelosim

#endif
