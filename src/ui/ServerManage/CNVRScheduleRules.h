#ifndef KELO_UI_CNVRSCHEDULERULES_H
#define KELO_UI_CNVRSCHEDULERULES_H

#include <QString>

#include <cstddef>
#include <vector>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

// What the storage server window's schedule page does with the per-channel
// record settings, free of widgets: which channels it lists, a record as the
// weekly editor's week and back, and the copy of one channel's segments.
class CNVRScheduleRules {
public:
    CNVRScheduleRules() = delete;

    static constexpr int kDays = NET_DVR_MAX_DAYS;
    static constexpr int kSegments = NET_DVR_MAX_TIMESEGMENT_V30;
    // The window keeps records for channel numbers 1 to this.
    static constexpr int kRecords = 64;
    // Stored templates of one schedule kind; a match index wraps by it.
    static constexpr int kTemplates = 11;
    static constexpr size_t kSegmentBytes = sizeof(NET_DVR_RECORD_V30::struRecordSched);

    // One entry of the channel list: its text and the zero-based position
    // whose record (channel number position + 1) the page works on.
    struct ChannelEntry {
        QString text;
        int position = 0;
    };

    // Analog channels, then the digital channels in use, numbered by their
    // place among the server's digital channels (gaps stay). Only positions
    // with a record and stream entries 0 to 63 are listed, whatever the
    // counts and the first digital channel say.
    static std::vector<ChannelEntry> ChannelEntries(const NET_DVR_DEVICECFG_V40& device,
                                                    const NET_DVR_IPPARACFG_V40& channels);
    static bool HasRecord(int channelNumber) { return channelNumber >= 1 && channelNumber <= kRecords; }

    static ScheduleTimeItem::ScheduleItemType EditorType(BYTE recordType);
    static BYTE RecordType(int editorType);

    // The record's week with eight entries a day. A whole-day day is first
    // rewritten in the record as one 00:00 to 24:00 segment of its type.
    static ScheduleWeek ShowWeek(NET_DVR_RECORD_V30& record);
    // The same week from a copy: a look at a channel leaves its record as
    // the server sent it, so an untouched window has nothing to save.
    static ScheduleWeek ShownWeek(const NET_DVR_RECORD_V30& record);
    // The editor's week into the record: all segments replaced, the whole-day
    // flags cleared (their types kept), at most eight segments a day.
    static void StoreWeek(NET_DVR_RECORD_V30& record, const ScheduleWeek& week);
    // Only the time segments go; the target keeps everything else.
    static void CopySegments(const NET_DVR_RECORD_V30& from, NET_DVR_RECORD_V30& to);
    // The template slot a match index names; -1 (no match) stays -1, which
    // names the custom entry.
    static int TemplateSlot(int match) { return match % kTemplates; }
};

#endif
