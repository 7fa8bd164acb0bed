/*
 * Turns the overlay entries of a device record into rows for editing and writes rows back.
 * StoreShowStringRows hands each entry to StoreShowStringRow, which keeps its text, length, show
 * flag and position in step.
 */
#include "Public/ShowStringOverlays.h"

#include <algorithm>
#include <cstring>

#include "Public/DeviceFieldText.h"

namespace KELO_GUI_NS {

std::vector<SShowStringRow> ShowStringRows(const NET_DVR_SHOWSTRING_V30& record, unsigned offered) {
    std::vector<SShowStringRow> rows;
    const unsigned count = std::min(offered, kShowStringEntries);
    for (unsigned i = 0; i < count; ++i) {
        const NET_DVR_SHOWSTRINGINFO& entry = record.struStringInfo[i];
        SShowStringRow row;
        row.text = DeviceFieldText(entry.sString, true);
        row.shown = entry.wShowString != 0;
        rows.push_back(row);
    }
    return rows;
}

void StoreShowStringRow(NET_DVR_SHOWSTRINGINFO& entry, const SShowStringRow& row) {
    StoreDeviceField(entry.sString, row.text, true);
    // The length is read back from the stored bytes, not taken from the QString, whose character
    // count can differ. With the first zero at byte 5 it is 5; a text that fills the field has no
    // zero and counts the whole field.
    const void* end = std::memchr(entry.sString, 0, sizeof(entry.sString));
    entry.wStringSize =
        static_cast<WORD>(end == nullptr ? sizeof(entry.sString) : static_cast<const char*>(end) - entry.sString);
    entry.wShowString = row.shown ? 1 : 0;
    if (entry.wStringSize == 0) {
        entry.wShowStringTopLeftX = 0;
        entry.wShowStringTopLeftY = 0;
    }
}

void StoreShowStringRows(NET_DVR_SHOWSTRING_V30& record, const std::vector<SShowStringRow>& rows) {
    for (unsigned i = 0; i < kShowStringEntries; ++i) {
        StoreShowStringRow(record.struStringInfo[i], i < rows.size() ? rows[i] : SShowStringRow());
    }
}

}  // namespace KELO_GUI_NS
