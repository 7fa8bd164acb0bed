#ifndef YK_CONFIG_PAGES_EVENT_CEVENTGROUPLINKAGERULES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTGROUPLINKAGERULES_H

#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "OptElement.h"
#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the scene change and face detection pages share, without widgets:
// one batch record per channel and group of 64 linked outputs and recording
// channels, the handling word with its eight boxes, the boxes laid out
// three a row from the capability's tokens, and the arm schedule bounded by
// the record's 8 segments a day. Each page passes where its record keeps
// the fields; the record bytes are the device's, so everything the pages do
// not name passes through untouched.
class CEventGroupLinkageRules {
public:
    CEventGroupLinkageRules() = delete;

    static constexpr int kGroupRows = 64;
    static constexpr DWORD kListEnd = 0xFFFFFFFF;
    static constexpr int kDays = NET_DVR_MAX_DAYS;
    static constexpr int kSegments = NET_DVR_MAX_TIMESEGMENT_V30;
    // The editor's alarm-schedule kind (segment type 4) with its confirm.
    static constexpr int kScheduleOptions = 34;
    // Stored templates of one kind; an editor match wraps by it.
    static constexpr int kTemplates = 11;

    // Where a page's record keeps the fields the family edits; `display`
    // is negative for a record without the display byte.
    struct SRecordForm {
        size_t size;
        size_t enable;
        size_t sensitivity;
        int display;
        size_t handle;
        size_t schedule;
        size_t outputCount;
        size_t outputs;
        size_t recordCount;
        size_t records;
    };
    static const SRecordForm& SceneForm();
    static const SRecordForm& FaceForm();

    // ---- the channel's settings ----

    struct SFields {
        bool enable = false;
        int sensitivity = 0;
        bool display = false;
        DWORD handle = 0;
    };
    static SFields ReadFields(const BYTE* record, const SRecordForm& form);
    // The switches go in as 0 or 1.
    static void WriteFields(const SFields& fields, const SRecordForm& form, BYTE* record);

    // ---- groups ----

    // max(outputs, records) / 64 + 1: 63 rows make one group, 64 two (the
    // second with empty lists).
    static int GroupCount(int outputRows, int recordRows);
    static NET_DVR_CHANNEL_GROUP Condition(int channel, int group);

    struct SRow {
        DWORD id;
        bool checked;
    };
    // The ids a group's lists name: outputs stored as id + 1 (0 and
    // 0xFFFFFFFF empty), recording channels as they are. All 64 entries are
    // looked at, whatever the count says; a count never reaches past them.
    static void MarkGroup(const BYTE* record, const SRecordForm& form, std::set<DWORD>& outputs,
                          std::set<DWORD>& records);
    // Group g (from 1) carries rows (g - 1) x 64 to (g - 1) x 64 + 63, as
    // far as they exist; the checked ones in row order.
    static std::vector<DWORD> GroupIds(const std::vector<SRow>& rows, int group);
    // The group's two lists and counts into the record: every entry
    // 0xFFFFFFFF first, so an output or channel unchecked since never comes
    // back at the next load.
    static void WriteGroup(const std::vector<SRow>& outputs, const std::vector<SRow>& records, int group,
                           const SRecordForm& form, BYTE* record);

    // ---- handling word and its boxes ----

    enum class EBox { Monitor, Audio, Center, AlarmOut, Email, Wireless, Emap, Ftp };
    typedef std::map<EBox, bool> BoxStates;
    static DWORD BitOf(EBox box);
    static std::vector<EBox> Boxes();
    static BoxStates BoxesOf(DWORD word);
    // Bits outside the eight boxes are written as 0; a box the states lack
    // counts as unchecked.
    static DWORD WordOf(const BoxStates& boxes);

    struct SCell {
        EBox box;
        int row;
        int column;
    };
    struct SArrangement {
        std::vector<SCell> cells;  // the handling grid, three a row
        bool alarmOut = false;     // "alarmout" listed: its own section
    };
    // The tokens in the device's order; unknown tokens and the e-map box
    // take no cell.
    static SArrangement Arrange(const OptElement& tokens);

    // ---- arm schedule ----

    // The editor's most segments a day: the capability's alarmTime, never
    // more than the record's 8; 0 (none said) gives 8.
    static int MaxSegments(unsigned int alarmTime);
    static NET_DVR_SCHEDTIME (&Week(BYTE* record, const SRecordForm& form))[kDays][kSegments];
    static const NET_DVR_SCHEDTIME (&Week(const BYTE* record, const SRecordForm& form))[kDays][kSegments];
    // The first `segments` segments of each day as the editor takes them.
    static ScheduleWeek ShowWeek(const NET_DVR_SCHEDTIME (&days)[kDays][kSegments], int segments);
    // An accepted week: the whole schedule zeroed, then each day's entries
    // in order, at most `segments` of them.
    static void StoreWeek(const ScheduleWeek& week, int segments, NET_DVR_SCHEDTIME (&days)[kDays][kSegments]);
    // The name slot of an editor match: the remainder keeps the sign, so
    // -1 (no match) stays -1.
    static int TemplateSlot(int match) { return match % kTemplates; }
};

}  // namespace YKConfig

#endif
