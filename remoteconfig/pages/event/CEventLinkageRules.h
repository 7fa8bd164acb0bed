#ifndef YK_CONFIG_PAGES_EVENT_CEVENTLINKAGERULES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTLINKAGERULES_H

#include <QString>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OptElement.h"
#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the event pages (motion, tamper, video loss, defocus, audio
// exception) share in reading and writing a detector's alarm handling,
// without widgets: the arm schedule against the weekly editor, the handle
// word against the linkage boxes, where the boxes go by the capability's
// tokens, the alarm-output and record-channel lists, and the rows of the
// two tables. Each page passes its own tables; nothing here reads a device.
class CEventLinkageRules {
public:
    CEventLinkageRules() = delete;

    static constexpr int kDays = NET_DVR_MAX_DAYS;
    static constexpr int kSegments = NET_DVR_MAX_TIMESEGMENT_V30;
    static constexpr int kHolidayDay = 7;
    // The editor's alarm-schedule kind (segment type 4) with its confirm.
    static constexpr int kScheduleOptions = 34;
    // Stored templates of one kind; an editor match wraps by it.
    static constexpr int kTemplates = 11;
    static constexpr int kStorageServerType = 2301;

    // ---- arm schedule ----

    // The name slot of an editor match: the remainder keeps the sign, so
    // -1 (no match) stays -1 and names the custom entry.
    static int TemplateSlot(int match) { return match % kTemplates; }
    // The editor's most segments a day: the detector element's alarmTime
    // when the element is present, else the structure's 8. A present
    // element without alarmTime (0) would leave nothing to draw, and more
    // than 8 could never be stored: both give 8.
    static int MaxSegments(bool elementPresent, unsigned int alarmTime);
    // Whether the holiday record takes part in a page's schedule: a holiday
    // is enabled and the device type keeps holiday schedules.
    static bool HolidayInUse(bool holidayEnabled, int deviceType);

    // The editor's segment type of the detectors' arm schedules.
    static constexpr int kArmSegmentType = 4;
    // A detector's week as the editor takes it, with the holiday day when a
    // holiday record is given; every segment of the editor's kind
    // `segmentType` (the alarm pages draw theirs as another kind).
    static ScheduleWeek ShowWeek(const NET_DVR_SCHEDTIME (&days)[kDays][kSegments],
                                 const NET_DVR_HOLIDAY_HANDLE* holiday, int segmentType = kArmSegmentType);
    // An accepted week into the detector's days 0-6.
    static void StoreWeek(const ScheduleWeek& week, NET_DVR_SCHEDTIME (&days)[kDays][kSegments]);
    // The editor's day 7 into the holiday record, only when the editor
    // showed the holiday row: an editor without it says nothing of the
    // holiday, whose stored schedule then stays as read.
    static void StoreHoliday(const ScheduleWeek& week, bool holidayRowShown, NET_DVR_HOLIDAY_HANDLE& holiday);
    static void SetAllDay(NET_DVR_SCHEDTIME (&days)[kDays][kSegments]);
    static void SetAllDay(NET_DVR_HOLIDAY_HANDLE& holiday);

    // ---- handle word and linkage boxes ----

    enum class EBox { Monitor, Audio, Center, AlarmOut, Email, Wireless, Ftp, Focus };
    struct SBit {
        EBox box;
        int bit;
    };
    typedef std::vector<SBit> BitTable;
    typedef std::map<EBox, bool> BoxStates;

    // Video loss and tamper: bits 0-5.
    static const BitTable& PictureBits();
    // Motion: bits 0-5 and the FTP upload, bit 9.
    static const BitTable& MotionBits();
    // Defocus: bits 0-5 and the focus box, bit 10.
    static const BitTable& DefocusBits();
    // Audio exception: bits 0-4 and bit 9.
    static const BitTable& AudioBits();

    // Every box of the table, checked by its bit.
    static BoxStates BoxesOf(DWORD word, const BitTable& table);
    // The word of the table's boxes (a box the states lack counts as
    // unchecked); the boxes in `zeroed` write 0, bits outside the table 0.
    static DWORD WordOf(const BoxStates& boxes, const BitTable& table, const std::set<EBox>& zeroed = {});

    // ---- where the boxes go ----

    struct SCell {
        int row = -1;
        int column = -1;
    };
    enum class EShow { Show, Hide, Keep };
    // One box of a page's layout: its capability token and where it goes
    // when the element has no token list (a row below 0: the form's own
    // place), with what it shows then.
    struct SLayoutRow {
        EBox box;
        const char* token;
        SCell fixed;
        EShow withoutList;
    };
    struct SLayout {
        std::vector<SLayoutRow> rows;  // in the page's token order
        int startRow = 1;
        int columns = 2;
        // False: the listed boxes are shown in the form's places and never
        // laid out anew.
        bool relayout = true;
    };
    // Where one box goes: shown, hidden or left as it is, and moved to
    // `cell` when `move`.
    struct SPlace {
        EBox box;
        EShow show;
        bool move;
        SCell cell;
    };

    // Motion, tamper and video loss, in their token order; the FTP box only
    // on the motion page.
    static SLayout PictureLayout(bool withFtp);
    static SLayout DefocusLayout();
    static SLayout AudioLayout();

    // With a list, a box whose token is listed (or which is in `alsoShown`)
    // takes the next free cell of the grid from (startRow, 0), filled left
    // to right, then downwards; the others are hidden. Without one, the
    // fixed cells.
    static std::vector<SPlace> Place(const SLayout& layout, const OptElement& tokens,
                                     const std::set<EBox>& alsoShown = {});
    // An element lists tokens when its list holds at least one.
    static bool HasTokens(const OptElement& tokens) { return !tokens.m_options.empty(); }

    // ---- alarm-output and record-channel lists ----

    // How a page's list stores its numbers: `capacity` entries, each the
    // number plus `offset`; read up to the count (`byCount`) and/or up to
    // the first 0xFFFFFFFF (`stopAtEnd`); numbers from `limit` on are
    // marked nowhere.
    struct SListForm {
        size_t capacity;
        DWORD offset;
        bool byCount;
        bool stopAtEnd;
        DWORD limit;
    };
    // The picture structure's outputs (4,128, the index itself, up to the
    // count and the end) and the motion record channels (512, channel
    // number = number + 1).
    static const SListForm kPictureOutputs;
    static const SListForm kMotionRecords;
    // The batch settings' 64 outputs (number + 1; 0 and 0xFFFFFFFF empty,
    // read through) and records (numbers as they are, up to the end).
    static const SListForm kBatchOutputs;
    static const SListForm kBatchRecords;

    static constexpr DWORD kListEnd = 0xFFFFFFFF;

    // The numbers the list marks; never reads past `capacity` entries,
    // whatever the count says.
    static std::set<int> Marks(const DWORD* list, DWORD count, const SListForm& form);
    // All entries 0xFFFFFFFF, then the numbers in order, each plus the
    // offset, at most `capacity`; returns how many were stored.
    static DWORD WriteList(const std::vector<int>& numbers, const SListForm& form, DWORD* list);

    // ---- the tables' rows ----

    struct SRow {
        QString text;
        int number;
    };
    // The alarm-output table of an alarm-I/O-group device: "A->1" .. n.
    static std::vector<SRow> IoGroupRows(int count);
    // The local outputs a device filled (non-zero size word) among the first
    // 32 entries of the output settings.
    static std::vector<SRow> LocalOutputRows(const NET_DVR_ALARMOUTCFG_V30* entries, size_t entryCount);
    // IP outputs of the large table (config 21): each with a device id,
    // number 32 + index, named by the first group whose channels name it
    // (a storage server by the device id itself). The count never reaches
    // past the table's entries.
    static std::vector<SRow> IpOutputRows(const NET_DVR_IPALARMOUTCFG_V40& outputs,
                                          const std::vector<const NET_DVR_IPPARACFG_V40*>& groups, bool storageServer);
    // IP outputs of the older table (config 19) named through the device's
    // IP parameters (config 27).
    static std::vector<SRow> IpOutputRows(const NET_DVR_IPALARMOUTCFG& outputs, const NET_DVR_IPPARACFG_V40& ipParams,
                                          bool storageServer);
    // The group records a page reads besides group 0 to name IP alarms:
    // 1 .. count - 1. An alarm names a channel of its group, so a group past
    // the channels the device reports (or past a recorder's groups) names
    // none, however many groups group 0 states.
    static int IpGroupCount(const NET_DVR_IPPARACFG_V40& group0);

    // Record channels of the motion page: the analog channels (number k)
    // and group 0's digital channels with a device (first digital channel
    // + e - 1); the list stores number + 1. A digital channel whose number
    // no int holds (a start near either end of int) is not listed: it could
    // be neither marked nor stored.
    static std::vector<SRow> RecordRowsOfGroup(const NET_DVR_DEVICECFG_V40& device,
                                               const NET_DVR_IPPARACFG_V40& group0);
    // Record channels of the batch pages: the channel numbers themselves
    // (first analog channel + k, first digital channel + j), without the
    // digital ones no int holds.
    static std::vector<SRow> RecordRowsOfDevice(const NET_DVR_DEVICECFG_V40& device,
                                                const NET_DVR_IPPARACFG_V40& ipParams);

    // ---- the alarm dialogs (alarm input, auxiliary alarm, smart detection) ----

    // Bits 0-5 and the FTP upload, bit 9; a hidden box still carries its bit.
    static const BitTable& AlarmBits();
    // The alarm input dialog: three boxes a row from row 0 in the order
    // audio, e-mail, centre, monitor, FTP, wireless light; without a list
    // the fixed places with the wireless light hidden.
    static SLayout AlarmInputLayout();
    // The auxiliary alarm's PIR kind: three a row from row 0 in the order
    // monitor, audio, centre, e-mail, FTP, wireless light; without a list
    // every box stays in the form's place.
    static SLayout AuxPirLayout();
    // The alarm input record's lists, read up to the end mark whatever the
    // count says: 4,128 outputs as indexes, 512 channels as index + 1.
    static const SListForm kAlarmInputOutputs;
    static const SListForm kAlarmInputRecords;
    // The exception page's grid: two boxes a row.
    static constexpr int kExceptionColumns = 2;

    // Whether IP slot m of group 0 is a camera in use. The alarm input
    // dialog also counts the high byte of the device number (other source
    // layouts); the smart-detection dialog takes direct sources only.
    static bool AlarmInputIpCameraInUse(const NET_DVR_STREAM_MODE& entry);
    static bool VcaIpCameraInUse(const NET_DVR_STREAM_MODE& entry);

    // Camera rows of the alarm input dialog: analog k as k, IP slot m in
    // use as first digital channel + m - 1, unless no int holds that.
    static std::vector<SRow> AlarmInputCameraRows(const NET_DVR_DEVICECFG_V40& device,
                                                  const NET_DVR_IPPARACFG_V40& group0);
    // Camera rows of the smart-detection PTZ dialog: IP slots only when the
    // first digital channel is above 0, and only those whose index the
    // record's 64 PTZ places can hold.
    static std::vector<SRow> VcaCameraRows(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_IPPARACFG_V40& ipParams);
    // Output rows of the alarm dialogs: the local outputs, then, unless
    // `withIpRows` is false (the exception page without group 0), the IP
    // outputs named by the first group that names them.
    static std::vector<SRow> AlarmOutputRows(const NET_DVR_ALARMOUTCFG_V30* locals, size_t localCount,
                                             const NET_DVR_IPALARMOUTCFG_V40& ipOutputs,
                                             const std::vector<const NET_DVR_IPPARACFG_V40*>& groups, bool withIpRows);
};

}  // namespace YKConfig

#endif
