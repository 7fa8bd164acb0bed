#ifndef YK_CONFIG_PAGES_EVENT_CEVENTPICTURERECORDS_H
#define YK_CONFIG_PAGES_EVENT_CEVENTPICTURERECORDS_H

#include <cstring>
#include <functional>
#include <memory>

#include "RecordSlot.h"
#include "event/CEventLinkagePanel.h"

namespace YKConfig {

// The two records a detector of the picture settings keeps per channel: the
// picture record holding the detector, and the detector's own holiday
// record (`HolidayAccessor`), both slots of the page that the page points
// at the channel it shows. Edits go into the hub's working copies as the
// page makes them and reach the device only at a send; a record whose read
// failed on this visit is neither staged nor sent.
template <class HolidayAccessor>
class CEventPictureRecords {
public:
    using PictureSlot = CRecordSlot<PictureV40Config>;
    using HolidaySlot = CRecordSlot<HolidayAccessor>;
    using Week = NET_DVR_SCHEDTIME[CEventLinkageRules::kDays][CEventLinkageRules::kSegments];
    // Where the page's detector keeps its week in the picture record.
    using WeekOf = Week& (*)(NET_DVR_PICCFG_V40& picture);
    // Whether the page's detector is off in the picture record.
    using IsOff = bool (*)(const NET_DVR_PICCFG_V40& picture);

    // The week and the off state of the detector the picture record keeps
    // in `Detector`, whose `Switch` is 0 while it is off.
    template <auto Detector>
    static Week& WeekOfDetector(NET_DVR_PICCFG_V40& picture) {
        return (picture.*Detector).struAlarmTime;
    }
    template <auto Detector, auto Switch>
    static bool DetectorOff(const NET_DVR_PICCFG_V40& picture) {
        return (picture.*Detector).*Switch == 0;
    }

    // How the page's schedule is shown: the editor's holiday row, whether
    // the holiday record takes part, the most segments a day.
    struct SSchedule {
        bool holidayRow;
        bool holidayInUse;
        int maxSegments;
    };

    // The page's slots, which live as long as the page.
    void Attach(PictureSlot& picture, HolidaySlot& holiday) {
        m_picture = &picture;
        m_holiday = &holiday;
    }

    // The record as the hub holds it now (zeroed when it cannot be read);
    // false when it cannot be read.
    bool ReadPicture(NET_DVR_PICCFG_V40& picture) { return ReadInto(m_picture, picture); }
    bool ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday) { return ReadInto(m_holiday, holiday); }
    bool PictureRead() const { return m_picture != nullptr && m_picture->WasRead(); }
    bool HolidayRead() const { return m_holiday != nullptr && m_holiday->WasRead(); }

    // The edited record into the hub's working copy.
    bool StagePicture(const NET_DVR_PICCFG_V40& picture) { return StageFrom(m_picture, picture); }
    bool StageHoliday(const NET_DVR_HOLIDAY_HANDLE& holiday) { return StageFrom(m_holiday, holiday); }

    // The week as read (with the holiday's day when it takes part) named in
    // the panel's combo.
    void ShowSchedule(CEventLinkagePanel& panel, QWidget* parent, const SSchedule& schedule, const Week& days) {
        NET_DVR_HOLIDAY_HANDLE holiday{};
        const bool holidayShown = HolidayRead() && schedule.holidayInUse && ReadHoliday(holiday);
        panel.ShowPictureSchedule(parent, schedule.holidayRow, schedule.maxSegments, days,
                                  holidayShown ? &holiday : nullptr);
    }

    // The schedule editor over the records read; what it accepts is staged.
    // `readFailed` names a picture record that can no longer be read, and
    // nothing is edited then.
    void EditSchedule(CEventLinkagePanel& panel, QWidget* parent, const SSchedule& schedule, WeekOf week,
                      const std::function<void()>& readFailed) {
        if (!PictureRead() && !HolidayRead()) {
            return;
        }
        auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
        std::memset(static_cast<void*>(picture.get()), 0, sizeof(NET_DVR_PICCFG_V40));
        if (PictureRead() && !ReadPicture(*picture)) {
            if (readFailed) {
                readFailed();
            }
            return;
        }
        NET_DVR_HOLIDAY_HANDLE holiday{};
        const bool holidayShown = HolidayRead() && schedule.holidayInUse && ReadHoliday(holiday);
        Week& days = week(*picture);
        if (!panel.EditPictureSchedule(parent, schedule.holidayRow, schedule.maxSegments, days,
                                       PictureRead() ? &days : nullptr, holidayShown ? &holiday : nullptr)) {
            return;
        }
        if (PictureRead()) {
            StagePicture(*picture);
        }
        if (holidayShown) {
            StageHoliday(holiday);
        }
    }

    // Switching on a detector the device holds as off arms it all day, its
    // holiday too when that takes part, and names the all-day template; a
    // record that could not be read is left alone.
    void ArmAllDayWhenOff(CEventLinkagePanel& panel, QWidget* parent, const SSchedule& schedule, WeekOf week,
                          IsOff off) {
        auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
        if (!PictureRead() || !ReadPicture(*picture) || !off(*picture)) {
            return;
        }
        panel.ShowFirstTemplate(parent, schedule.holidayRow, schedule.maxSegments);
        CEventLinkageRules::SetAllDay(week(*picture));
        StagePicture(*picture);
        NET_DVR_HOLIDAY_HANDLE holiday{};
        if (HolidayRead() && schedule.holidayInUse && ReadHoliday(holiday)) {
            CEventLinkageRules::SetAllDay(holiday);
            StageHoliday(holiday);
        }
    }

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

    PictureSlot* m_picture = nullptr;
    HolidaySlot* m_holiday = nullptr;
};

}  // namespace YKConfig

#endif
