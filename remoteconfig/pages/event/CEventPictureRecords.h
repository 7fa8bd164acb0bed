#ifndef YK_CONFIG_PAGES_EVENT_CEVENTPICTURERECORDS_H
#define YK_CONFIG_PAGES_EVENT_CEVENTPICTURERECORDS_H

#include <cstring>
#include <memory>

#include "RecordSlot.h"

namespace YKConfig {

// The two records a detector of the picture settings keeps per channel: the
// picture record holding the detector, and the detector's own holiday
// record (`HolidayAccessor`). Edits go into the hub's working copies as the
// page makes them and reach the device only at a send; a record whose read
// failed on this visit is neither staged nor sent.
template <class HolidayAccessor>
class CEventPictureRecords {
public:
    using PictureSlot = CRecordSlot<PictureV40Config>;
    using HolidaySlot = CRecordSlot<HolidayAccessor>;

    // A visit of `channel`: what an earlier visit read no longer counts.
    void Visit(CDevConfigUnify* hub, int channel) {
        m_picture = std::make_unique<PictureSlot>(hub, channel);
        m_holiday = std::make_unique<HolidaySlot>(hub, channel);
    }

    // The record as the hub holds it now (zeroed when it cannot be read);
    // false when it cannot be read.
    bool ReadPicture(NET_DVR_PICCFG_V40& picture) { return ReadInto(m_picture.get(), picture); }
    bool ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday) { return ReadInto(m_holiday.get(), holiday); }
    bool PictureRead() const { return m_picture != nullptr && m_picture->WasRead(); }
    bool HolidayRead() const { return m_holiday != nullptr && m_holiday->WasRead(); }

    // The edited record into the hub's working copy.
    bool StagePicture(const NET_DVR_PICCFG_V40& picture) { return StageFrom(m_picture.get(), picture); }
    bool StageHoliday(const NET_DVR_HOLIDAY_HANDLE& holiday) { return StageFrom(m_holiday.get(), holiday); }
    // The working copy to the device.
    bool SendPicture() { return m_picture != nullptr && m_picture->Send(true).ok(); }
    bool SendHoliday() { return m_holiday != nullptr && m_holiday->Send(true).ok(); }

private:
    template <class Slot, class Record>
    static bool ReadInto(Slot* slot, Record& record) {
        std::memset(static_cast<void*>(&record), 0, sizeof(Record));
        if (slot == nullptr || !slot->Read().ok()) {
            return false;
        }
        record = slot->Get();
        return true;
    }
    template <class Slot, class Record>
    static bool StageFrom(Slot* slot, const Record& record) {
        if (slot == nullptr || !slot->WasRead()) {
            return false;
        }
        slot->Put(record);
        return slot->Stage();
    }

    std::unique_ptr<PictureSlot> m_picture;
    std::unique_ptr<HolidaySlot> m_holiday;
};

}  // namespace YKConfig

#endif
