/*
 * Translates between the raw bytes of a group record and what a page shows: fields, linked outputs
 * and channels, handling boxes and the week's schedule. An SRecordForm holds the byte offsets, so
 * the same functions serve the scene change and the face record. Linked rows are split by position
 * into groups of kGroupRows, and each group's record carries only its own part. The functions keep
 * no state apart from constant tables and trust the caller for a buffer of at least form.size
 * bytes.
 */
#include "event/CEventGroupLinkageRules.h"

#include <algorithm>
#include <cstring>

#include "Public/DeviceWeekConvert.h"

namespace YKConfig {

namespace {

using GroupWeekConvert = DeviceWeekConvert;

// Copies the bytes instead of casting the pointer, because a byte buffer promises no DWORD
// alignment at a given offset.
DWORD GroupDword(const BYTE* record, size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, record + offset, sizeof(value));
    return value;
}

void GroupSetDword(BYTE* record, size_t offset, DWORD value) { std::memcpy(record + offset, &value, sizeof(value)); }

// One row per box: its bit in the handling word and the capability token that offers it. The order
// sets what Boxes returns, while cell positions follow the tokens. Emap has no token, so Arrange
// never places it, but its bit is still read and written.
const struct {
    CEventGroupLinkageRules::EBox box;
    DWORD bit;
    const char* token;
} kGroupBoxes[] = {
    {CEventGroupLinkageRules::EBox::Monitor, 0x1, "monitor"},
    {CEventGroupLinkageRules::EBox::Audio, 0x2, "audio"},
    {CEventGroupLinkageRules::EBox::Center, 0x4, "center"},
    {CEventGroupLinkageRules::EBox::AlarmOut, 0x8, "alarmout"},
    {CEventGroupLinkageRules::EBox::Email, 0x10, "picture"},
    {CEventGroupLinkageRules::EBox::Wireless, 0x20, "wirelesslight"},
    {CEventGroupLinkageRules::EBox::Emap, 0x40, nullptr},
    {CEventGroupLinkageRules::EBox::Ftp, 0x200, "uploadftp"},
};

constexpr int kGroupColumns = 3;

}  // namespace

const CEventGroupLinkageRules::SRecordForm& CEventGroupLinkageRules::SceneForm() {
    // Static because callers keep a reference to the form. The -1 says that this record has no
    // display byte, and ReadFields and WriteFields test for it before they index.
    static const SRecordForm form{sizeof(NET_DVR_SCENECHANGE_DETECTION),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, byEnable),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, bySensitiveLevel),
                                  -1,
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, dwHandleType),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, struAlarmTime),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelAlarmOutNum),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelAlarmOut),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelRecordChanNum),
                                  offsetof(NET_DVR_SCENECHANGE_DETECTION, dwRelRecordChan)};
    return form;
}

const CEventGroupLinkageRules::SRecordForm& CEventGroupLinkageRules::FaceForm() {
    // Unlike the scene form, this one has a display offset. It is cast to int because the field is
    // signed to leave room for -1.
    static const SRecordForm form{sizeof(NET_DVR_DETECT_FACE),
                                  offsetof(NET_DVR_DETECT_FACE, byEnableDetectFace),
                                  offsetof(NET_DVR_DETECT_FACE, byDetectSensitive),
                                  static_cast<int>(offsetof(NET_DVR_DETECT_FACE, byEnableDisplay)),
                                  offsetof(NET_DVR_DETECT_FACE, dwHandleType),
                                  offsetof(NET_DVR_DETECT_FACE, struAlarmTime),
                                  offsetof(NET_DVR_DETECT_FACE, dwRelAlarmOutNum),
                                  offsetof(NET_DVR_DETECT_FACE, dwRelAlarmOut),
                                  offsetof(NET_DVR_DETECT_FACE, dwRelRecordChanNum),
                                  offsetof(NET_DVR_DETECT_FACE, dwRelRecordChan)};
    return form;
}

// ---- the channel's settings ----

CEventGroupLinkageRules::SFields CEventGroupLinkageRules::ReadFields(const BYTE* record, const SRecordForm& form) {
    SFields fields;
    fields.enable = record[form.enable] != 0;
    fields.sensitivity = record[form.sensitivity];
    // The sign test has to come first, or an offset of -1 would read the byte before the record.
    fields.display = form.display >= 0 && record[form.display] != 0;
    fields.handle = GroupDword(record, form.handle);
    return fields;
}

void CEventGroupLinkageRules::WriteFields(const SFields& fields, const SRecordForm& form, BYTE* record) {
    record[form.enable] = fields.enable ? 1 : 0;
    // Without the clamp the cast would wrap: 300 would be stored as 44, where it now becomes 255.
    record[form.sensitivity] = static_cast<BYTE>(std::clamp(fields.sensitivity, 0, 255));
    if (form.display >= 0) {
        record[form.display] = fields.display ? 1 : 0;
    }
    GroupSetDword(record, form.handle, fields.handle);
}

// ---- groups ----

int CEventGroupLinkageRules::GroupCount(int outputRows, int recordRows) {
    // There is always at least one group, even without rows. With 64 rows to a group, 63 rows give
    // 1 group, 64 give 2 with the second one empty, and 100 give 2. The longer of the two tables
    // decides.
    return std::max({outputRows, recordRows, 0}) / kGroupRows + 1;
}

NET_DVR_CHANNEL_GROUP CEventGroupLinkageRules::Condition(int channel, int group) {
    NET_DVR_CHANNEL_GROUP condition;
    // Zeroes the whole structure, so the fields not set below go out as 0.
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    condition.dwGroup = static_cast<DWORD>(group);
    return condition;
}

void CEventGroupLinkageRules::MarkGroup(const BYTE* record, const SRecordForm& form, std::set<DWORD>& outputs,
                                        std::set<DWORD>& records) {
    // Scans the full list without looking at the stored count, and an end mark is skipped, not
    // taken as a stop. The sets gather over several calls, so one pair can collect all groups, and
    // duplicates fall together.
    for (int k = 0; k < kGroupRows; ++k) {
        const DWORD output = GroupDword(record, form.outputs + k * sizeof(DWORD));
        // Outputs are stored one higher than their row id: a stored 1 is id 0. A stored 0 names no
        // output, and subtracting from it would wrap around.
        if (output != 0 && output != kListEnd) {
            outputs.insert(output - 1);
        }
        const DWORD channel = GroupDword(record, form.records + k * sizeof(DWORD));
        // Channels are stored unshifted, so 0 is a valid entry here and only the end mark is left
        // out.
        if (channel != kListEnd) {
            records.insert(channel);
        }
    }
}

std::vector<DWORD> CEventGroupLinkageRules::GroupIds(const std::vector<SRow>& rows, int group) {
    std::vector<DWORD> ids;
    // Groups count from 1; a 0 would wrap to a huge index in the unsigned arithmetic below.
    if (group < 1) {
        return ids;
    }
    const size_t first = static_cast<size_t>(group - 1) * kGroupRows;
    // Group 2 of 100 rows covers rows 64 to 99. For a group past the last row, end lies at or
    // below first and the loop does not run.
    const size_t end = std::min(rows.size(), first + kGroupRows);
    for (size_t k = first; k < end; ++k) {
        if (rows[k].checked) {
            ids.push_back(rows[k].id);
        }
    }
    return ids;
}

void CEventGroupLinkageRules::WriteGroup(const std::vector<SRow>& outputs, const std::vector<SRow>& records, int group,
                                         const SRecordForm& form, BYTE* record) {
    const auto write = [record](const std::vector<DWORD>& ids, DWORD add, size_t countAt, size_t listAt) {
        // The whole list is filled with end marks first, so a shorter selection leaves no old ids
        // behind it. GroupIds returns at most kGroupRows ids, so the second loop stays inside the
        // list.
        for (int k = 0; k < kGroupRows; ++k) {
            GroupSetDword(record, listAt + k * sizeof(DWORD), kListEnd);
        }
        for (size_t k = 0; k < ids.size(); ++k) {
            GroupSetDword(record, listAt + k * sizeof(DWORD), ids[k] + add);
        }
        GroupSetDword(record, countAt, static_cast<DWORD>(ids.size()));
    };
    // Outputs go in one higher, the reverse of MarkGroup: ids 0 and 5 are stored as 1 and 6 with a
    // count of 2. Channels go in as they are.
    write(GroupIds(outputs, group), 1, form.outputCount, form.outputs);
    write(GroupIds(records, group), 0, form.recordCount, form.records);
}

// ---- handling word ----

DWORD CEventGroupLinkageRules::BitOf(EBox box) {
    for (const auto& entry : kGroupBoxes) {
        if (entry.box == box) {
            return entry.bit;
        }
    }
    // A box missing from the table contributes no bit.
    return 0;
}

std::vector<CEventGroupLinkageRules::EBox> CEventGroupLinkageRules::Boxes() {
    std::vector<EBox> boxes;
    for (const auto& entry : kGroupBoxes) {
        boxes.push_back(entry.box);
    }
    return boxes;
}

CEventGroupLinkageRules::BoxStates CEventGroupLinkageRules::BoxesOf(DWORD word) {
    BoxStates boxes;
    // Each box in the table gets a state, set or not: 0x249 checks Monitor, AlarmOut, Emap and Ftp
    // and clears the others. Bits without a row in the table are not represented.
    for (const auto& entry : kGroupBoxes) {
        boxes[entry.box] = (word & entry.bit) != 0;
    }
    return boxes;
}

DWORD CEventGroupLinkageRules::WordOf(const BoxStates& boxes) {
    DWORD word = 0;
    for (const auto& entry : kGroupBoxes) {
        const auto state = boxes.find(entry.box);
        // A box missing from the map counts as unchecked, so callers may pass just some of them.
        if (state != boxes.end() && state->second) {
            word |= entry.bit;
        }
    }
    return word;
}

// Lays the boxes out in the order of the capability's tokens, three to a row. The tokens monitor,
// alarmout, center, picture and uploadftp put Monitor, Center and Email in row 0 and Ftp at row 1,
// column 0. AlarmOut only raises its flag and uses no cell; unknown tokens are passed over.
CEventGroupLinkageRules::SArrangement CEventGroupLinkageRules::Arrange(const OptElement& tokens) {
    SArrangement out;
    int cell = 0;
    for (const std::string& token : tokens.m_options) {
        for (const auto& entry : kGroupBoxes) {
            // The null test has to precede the comparison, since a std::string must not be
            // compared with a null pointer.
            if (entry.token == nullptr || token != entry.token) {
                continue;
            }
            if (entry.box == EBox::AlarmOut) {
                out.alarmOut = true;
            } else if (std::none_of(out.cells.begin(), out.cells.end(),
                                    [&entry](const SCell& placed) { return placed.box == entry.box; })) {
                // A token listed twice keeps its first cell.
                out.cells.push_back({entry.box, cell / kGroupColumns, cell % kGroupColumns});
                ++cell;
            }
        }
    }
    return out;
}

// ---- arm schedule ----

int CEventGroupLinkageRules::MaxSegments(unsigned int alarmTime) {
    // A missing count and one above the record's room both give the full number: with 8 segments,
    // 0 and 12 become 8, while 4 stays 4.
    if (alarmTime == 0 || alarmTime > static_cast<unsigned int>(kSegments)) {
        return kSegments;
    }
    return static_cast<int>(alarmTime);
}

// Returns a view into the record, not a copy, so writing through it changes the buffer. It holds
// only as long as that buffer stays in place.
NET_DVR_SCHEDTIME (&CEventGroupLinkageRules::Week(BYTE* record, const SRecordForm& form))[kDays][kSegments] {
    return *reinterpret_cast<NET_DVR_SCHEDTIME(*)[kDays][kSegments]>(record + form.schedule);
}

const NET_DVR_SCHEDTIME (&CEventGroupLinkageRules::Week(const BYTE* record,
                                                        const SRecordForm& form))[kDays][kSegments] {
    return *reinterpret_cast<const NET_DVR_SCHEDTIME(*)[kDays][kSegments]>(record + form.schedule);
}

ScheduleWeek CEventGroupLinkageRules::ShowWeek(const NET_DVR_SCHEDTIME (&days)[kDays][kSegments], int segments) {
    ScheduleWeek week;
    GroupWeekConvert::ShowWeek(days, GroupWeekConvert::ArmScheduleTypes(), week);
    // Clamped before the cast, because a negative count would turn into a huge size and cut
    // nothing off.
    const size_t keep = static_cast<size_t>(std::clamp(segments, 0, kSegments));
    for (auto day = week.begin(); day != week.end(); ++day) {
        if (day->size() > keep) {
            day->resize(keep);
        }
    }
    return week;
}

void CEventGroupLinkageRules::StoreWeek(const ScheduleWeek& week, int segments,
                                        NET_DVR_SCHEDTIME (&days)[kDays][kSegments]) {
    const size_t keep = static_cast<size_t>(std::clamp(segments, 0, kSegments));
    for (int day = 0; day < kDays; ++day) {
        // Works on a copy, so the caller's week keeps its extra entries. A day missing from the
        // week gives an empty list, which is passed on to StoreDay like any other.
        std::vector<ScheduleData> entries = week.value(day);
        if (entries.size() > keep) {
            entries.resize(keep);
        }
        GroupWeekConvert::StoreDay(entries, days[day]);
    }
}

}  // namespace YKConfig
