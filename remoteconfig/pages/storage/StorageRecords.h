#ifndef YK_CONFIG_PAGES_STORAGE_STORAGERECORDS_H
#define YK_CONFIG_PAGES_STORAGE_STORAGERECORDS_H

#include "CDevConfigUnify.h"
#include "RecordSlot.h"

namespace YKConfig {

// The storage pages' single reads and writes of one record, by its row: the
// disk and RAID pages act on the device at each button rather than on one
// Save, so they hold no slot beyond the call. A record is written only over
// one the device gave: the write reads the hub's copy first, and a record
// that cannot be read is never sent.

// Reads the record into `out`: the hub's copy, or the device's with
// `refresh`. False, with `out` as it was, when it could not be read.
template <class Row>
bool ReadRecord(CDevConfigUnify* hub, typename RecordRow<Row>::Record& out, bool refresh = false, int channel = -1) {
    CRecordSlot<Row> slot(hub, channel);
    if (!slot.Read(refresh).ok()) {
        return false;
    }
    out = slot.Get();
    return true;
}

// Sends the record; with `onlyChanged` bytes the device already holds are
// not sent again (and count as sent).
template <class Row>
SSlotSendResult SendRecord(CDevConfigUnify* hub, const typename RecordRow<Row>::Record& record, bool onlyChanged,
                           int channel = -1) {
    CRecordSlot<Row> slot(hub, channel);
    const SSlotReadResult read = slot.Read();
    if (!read.ok()) {
        SSlotSendResult refused;
        static_cast<SSlotResult&>(refused) = read;
        refused.state = ESlotSend::NotRead;
        return refused;
    }
    slot.Put(record);
    return slot.Send(!onlyChanged);
}

// Drops the hub's unsent bytes of the record, so it holds the device's
// again.
template <class Row>
void ResetRecord(CDevConfigUnify* hub, int channel = -1) {
    if (hub == nullptr) {
        return;
    }
    if constexpr (RecordRow<Row>::kPerChannel) {
        hub->ResetChannel(RecordRow<Row>::kConfigId, channel);
    } else {
        (void)channel;
        hub->ResetConfig(RecordRow<Row>::kConfigId);
    }
}

}  // namespace YKConfig

#endif
