/*
 * Turns the motion, tampering and video loss records of a camera into what their settings pages
 * show, and turns the pages' state back into those records. One table row per kind holds what
 * differs between the pages. The work runs in pairs: ActionsOf, CellsOf, RectOf and ShowWeek read
 * a record, while HandlingOf, StoreCells, StoreRect and StoreWeek write it back. The functions
 * keep no state between calls, so a caller has to hold on to the handling word it read and pass it
 * to HandlingOf when saving.
 */
#include "StreamConfig/StreamAlarmPageRules.h"

#include <algorithm>
#include <cstring>

#include "Public/IPAlarmName.h"
#include "Public/IpChannelRecordRules.h"
#include "StreamConfig/StreamConfigFrameRules.h"

using AlarmWeek = Kelo7310::DeviceWeekConvert;
using AlarmLog = Kelo7310::tagOperationLog;

namespace {

// clang-format off
const StreamAlarmPageRules::SKindRow kAlarmPageRows[StreamAlarmPageRules::kKinds] = {
    // kind, page, options, edit options, segment type, holiday read, write, log, name,
    // FTP box, record list, area, sensitivity, monitor as read on 2301, slider
    {StreamAlarmPageRules::Motion, StreamConfigFrameRules::PageMotion, 0x22, 0x24, 4, 1242, 1243, AlarmLog::StreamMotion,
     QT_TRANSLATE_NOOP("StreamAlarmPageRules", "Motion Detection configuration"),
     true, true, true, true, false, -1, 5},
    {StreamAlarmPageRules::Tamper, StreamConfigFrameRules::PageCover, 0x42, 0x44, 5, 1246, 1247, AlarmLog::StreamTampering,
     QT_TRANSLATE_NOOP("StreamAlarmPageRules", "Tampering Detection configuration"),
     false, false, true, true, false, 1, 3},
    {StreamAlarmPageRules::VideoLoss, StreamConfigFrameRules::PageVideoLoss, 0x82, 0x84, 6, 1244, 1245,
     AlarmLog::StreamVideoLoss,
     QT_TRANSLATE_NOOP("StreamAlarmPageRules", "Video Loss Detection configuration"),
     false, false, false, false, true, 0, 0},
};
// clang-format on

}  // namespace

const StreamAlarmPageRules::SKindRow& StreamAlarmPageRules::RowOf(Kind kind) {
    // The kind is the index and is not checked, so the table's rows must stay in the order of
    // Kind's values: Tamper is 1 and finds the second row.
    return kAlarmPageRows[static_cast<size_t>(kind)];
}

QString StreamAlarmPageRules::NameText(Kind kind) {
    switch (kind) {
        case Motion:
            return tr("Motion Detection configuration");
        case Tamper:
            return tr("Tampering Detection configuration");
        // VideoLoss leaves the switch for the return below, which also answers a value outside the
        // enum, so a name comes back on every path.
        case VideoLoss:
            break;
    }
    return tr("Video Loss Detection configuration");
}

QString StreamAlarmPageRules::SavedText() { return tr("Save successful."); }

QString StreamAlarmPageRules::FailedText(Kind kind) { return NameText(kind) + QLatin1Char(' ') + tr("Save failed!"); }

QString StreamAlarmPageRules::CustomText() { return tr("Custom"); }

QString StreamAlarmPageRules::ReadFailedText() { return tr("Get parameters failed."); }

QString StreamAlarmPageRules::SensitivityText(int value) { return tr("Sensitivity(%1) ").arg(value); }

AlarmWeek::TypeTable StreamAlarmPageRules::SegmentTypes(Kind kind) {
    if (kind == Motion) {
        return AlarmWeek::ArmScheduleTypes();
    }
    // Motion has a whole table of arming types; the other kinds have one segment type, paired with
    // 0. For Tamper this is {0, 5}.
    return AlarmWeek::TypeTable{{0, RowOf(kind).segmentType}};
}

// ---- handling -----------------------------------------------------------------

StreamAlarmPageRules::SActions StreamAlarmPageRules::ActionsOf(uint32_t handling) {
    // Bits other than the six tested here are dropped, so the boxes alone cannot rebuild the word
    // and HandlingOf also needs the word as read. For example, 0x209 gives monitor, alarmOut and
    // ftp.
    SActions actions;
    actions.monitor = (handling & kMonitor) != 0;
    actions.audio = (handling & kAudio) != 0;
    actions.center = (handling & kCenter) != 0;
    actions.alarmOut = (handling & kAlarmOut) != 0;
    actions.email = (handling & kEmail) != 0;
    actions.ftp = (handling & kFtp) != 0;
    return actions;
}

uint32_t StreamAlarmPageRules::HandlingOf(Kind kind, int deviceType, bool ftpOffered, const SActions& boxes,
                                          uint32_t read) {
    const SKindRow& row = RowOf(kind);
    // The mask of bits the boxes decide. FTP joins it only if the page has that box and it is
    // offered; otherwise the bit stays out of the mask and survives from the read word.
    uint32_t boxed = kMonitor | kAudio | kCenter | kAlarmOut | kEmail;
    if (row.ftpBox && ftpOffered) {
        boxed |= kFtp;
    }
    bool monitor = boxes.monitor;
    // On a storage server the monitor bit is cleared for Motion and Tamper whatever the box says.
    // VideoLoss lets boxes.monitor through, so the bit stays as read only if the caller filled the
    // boxes from the read word with ActionsOf.
    if (deviceType == kStorageServerType && !row.monitorAsReadOnStorageServer) {
        monitor = false;
    }
    // The decided bits are cleared first because the steps below can only set bits. Take Motion
    // with no FTP offered, 0x209 read and only audio ticked: the mask is 0x1F, 0x200 remains, and
    // the result is 0x202.
    uint32_t word = read & ~boxed;
    word |= monitor ? kMonitor : 0;
    word |= boxes.audio ? kAudio : 0;
    word |= boxes.center ? kCenter : 0;
    word |= boxes.alarmOut ? kAlarmOut : 0;
    word |= boxes.email ? kEmail : 0;
    if ((boxed & kFtp) != 0 && boxes.ftp) {
        word |= kFtp;
    }
    return word;
}

// ---- lists --------------------------------------------------------------------

std::vector<StreamAlarmPageRules::SRow> StreamAlarmPageRules::OutputRows(
    const StreamConfigDeviceRecords::AlarmOutputs& outputs, const NET_DVR_IPPARACFG_V40& ip, int deviceType) {
    std::vector<SRow> rows;
    for (int i = 0; i < kAnalogOutputs; ++i) {
        // A slot whose dwSize is zero counts as absent. The flag is the slot index, not the row
        // number, so gaps do not shift later outputs: slots 0 and 2 give A->1 with flag 0 and A->3
        // with flag 2.
        if (outputs.outputs[i].dwSize != 0) {
            rows.push_back({QString::asprintf("A->%d", i + 1), i});
        }
    }
    for (int j = 0; j < kIpOutputs; ++j) {
        const NET_DVR_IPALARMOUTINFO& entry = outputs.ipOutputs.struIPAlarmOutInfo[j];
        if (entry.byIPID == 0) {
            continue;
        }
        const std::string name = deviceType == kStorageServerType ? Kelo7310::GetPCNVRIPAlarmOutName(ip, entry)
                                                                  : Kelo7310::GetIPAlarmOutName(ip, entry);
        // IP outputs follow the 32 analog flags: entry 0 has flag 32 and entry 63 has flag 95, the
        // last one the record holds.
        rows.push_back({QString::fromStdString(name), kAnalogOutputs + j});
    }
    return rows;
}

bool StreamAlarmPageRules::FlagSet(const BYTE (&flags)[kOutputFlags], int flag) {
    return flag >= 0 && flag < kOutputFlags && flags[flag] != 0;
}

void StreamAlarmPageRules::StoreOutputFlags(const std::vector<int>& checkedFlags, BYTE (&flags)[kOutputFlags]) {
    // Clearing first is what switches off the unticked outputs, as the list names only the ticked
    // ones. A repeated flag changes nothing and one out of range is skipped.
    std::fill(std::begin(flags), std::end(flags), BYTE(0));
    for (int flag : checkedFlags) {
        if (flag >= 0 && flag < kOutputFlags) {
            flags[flag] = 1;
        }
    }
}

std::vector<StreamAlarmPageRules::SRow> StreamAlarmPageRules::RecordRows(int analogChannels,
                                                                         const NET_DVR_IPPARACFG_V40& ip) {
    std::vector<SRow> rows;
    for (int i = 0; i < analogChannels; ++i) {
        rows.push_back({tr("Camera") + QString::asprintf("%02d", i + 1), i});
    }
    for (int j = 0; j < kIpChannels; ++j) {
        if (ip.struStreamMode[j].uGetStream.struChanInfo.byIPID == 0) {
            continue;
        }
        // The index is the channel number less one: with digital channels starting at 33, entry 0
        // gets 32. kRecordFlags is passed for a number that does not fit; at 64 it lies one past
        // the array, so RecordSet and StoreRecordFlags ignore that row.
        rows.push_back({tr("IP Camera") + QString::asprintf("%02d", j + 1),
                        Kelo7310::IpChannelRecordRules::OffsetChannel(ip.lStartDigitalChan, j - 1, kRecordFlags)});
    }
    return rows;
}

bool StreamAlarmPageRules::RecordSet(const BYTE (&flags)[kRecordFlags], int index) {
    return index >= 0 && index < kRecordFlags && flags[index] != 0;
}

void StreamAlarmPageRules::StoreRecordFlags(const std::vector<int>& checkedIndexes, BYTE (&flags)[kRecordFlags]) {
    std::fill(std::begin(flags), std::end(flags), BYTE(0));
    for (int index : checkedIndexes) {
        if (index >= 0 && index < kRecordFlags) {
            flags[index] = 1;
        }
    }
}

// ---- drawing ------------------------------------------------------------------

QVector<bool> StreamAlarmPageRules::CellsOf(const NET_DVR_MOTION_V30& motion, int rows) {
    // The limit keeps the row index inside byMotionScope, and a negative count gives an empty
    // grid.
    rows = std::max(0, std::min(rows, 64));
    QVector<bool> cells(rows * kGridColumns, false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            // Cells lie row after row, so row 2, column 3 is at 2 * 22 + 3 = 47. StoreCells uses
            // the same formula, and the two must change together.
            cells[r * kGridColumns + c] = motion.byMotionScope[r][c] == 1;
        }
    }
    return cells;
}

void StreamAlarmPageRules::StoreCells(const QVector<bool>& cells, int rows, NET_DVR_MOTION_V30& motion) {
    rows = std::max(0, std::min(rows, 64));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int at = r * kGridColumns + c;
            // A vector shorter than the grid clears the cells it does not reach.
            motion.byMotionScope[r][c] = at < cells.size() && cells[at] ? 1 : 0;
        }
    }
}

int StreamAlarmPageRules::SliderOfSensitivity(BYTE sensitivity) { return sensitivity == 255 ? -1 : sensitivity; }

BYTE StreamAlarmPageRules::SensitivityOfSlider(int value) { return value < 0 ? BYTE(255) : static_cast<BYTE>(value); }

QRect StreamAlarmPageRules::RectOf(const NET_DVR_HIDEALARM_V30& tamper) {
    const int x = tamper.wHideAlarmAreaTopLeftX;
    const int y = tamper.wHideAlarmAreaTopLeftY;
    // The rectangle is built from two corners, so right() and bottom() are the halved far edges.
    // Halving drops an odd unit: x 101 with width 200 gives left 50 and right 150, which StoreRect
    // writes back as x 100 and width 200.
    return QRect(QPoint(x / 2, y / 2),
                 QPoint((x + tamper.wHideAlarmAreaWidth) / 2, (y + tamper.wHideAlarmAreaHeight) / 2));
}

void StreamAlarmPageRules::StoreRect(const QRect& rect, NET_DVR_HIDEALARM_V30& tamper) {
    tamper.wHideAlarmAreaTopLeftX = static_cast<WORD>(rect.left() * 2);
    tamper.wHideAlarmAreaTopLeftY = static_cast<WORD>(rect.top() * 2);
    // The difference of the edges is taken because QRect::width() is one greater, which would add
    // two device units to the area on each save.
    tamper.wHideAlarmAreaWidth = static_cast<WORD>((rect.right() - rect.left()) * 2);
    tamper.wHideAlarmAreaHeight = static_cast<WORD>((rect.bottom() - rect.top()) * 2);
}

QRect StreamAlarmPageRules::WholeArea(int previewHeight) {
    // The far corner is at 352, not 351, so that StoreRect gets a width of 704 from it.
    return QRect(QPoint(0, 0), QPoint(kPreviewWidth, previewHeight));
}

int StreamAlarmPageRules::TamperSlider(const NET_DVR_HIDEALARM_V30& tamper) {
    // The tamper slider starts at 1 and has no position for the stored 0, so off and level 1 look
    // the same here.
    return tamper.dwEnableHideAlarm == 0 ? 1 : static_cast<int>(tamper.dwEnableHideAlarm);
}

// ---- weeks --------------------------------------------------------------------

ScheduleWeek StreamAlarmPageRules::ShowWeek(
    Kind kind, const NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30],
    const NET_DVR_HOLIDAY_HANDLE* holiday) {
    const AlarmWeek::TypeTable types = SegmentTypes(kind);
    ScheduleWeek shown;
    AlarmWeek::ShowWeek(week, types, shown);
    // Without a handle the shown week gets no holiday row from here, and StoreWeek takes a missing
    // row as the sign to leave the handle alone.
    if (holiday != nullptr) {
        shown.insert(AlarmWeek::kHolidayDay, AlarmWeek::ShowDay<ScheduleData>(holiday->struAlarmTime, types));
    }
    return shown;
}

void StreamAlarmPageRules::StoreWeek(const ScheduleWeek& edited,
                                     NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30],
                                     NET_DVR_HOLIDAY_HANDLE* holiday) {
    AlarmWeek::StoreWeek(edited, week);
    if (holiday != nullptr && edited.contains(AlarmWeek::kHolidayDay)) {
        AlarmWeek::StoreDay(edited.value(AlarmWeek::kHolidayDay), holiday->struAlarmTime);
    }
}

void StreamAlarmPageRules::SetDefaultWeek(NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30]) {
    AlarmWeek::SetAllDay(week);
}
