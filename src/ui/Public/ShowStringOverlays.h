#ifndef KELO_UI_PUBLIC_SHOWSTRINGOVERLAYS_H
#define KELO_UI_PUBLIC_SHOWSTRINGOVERLAYS_H

#include "Public/GuiVariant.h"

#include <QString>

#include <vector>

#include "XRNetSDK.h"

// The text overlays of a channel as the display pages of both binaries edit
// them: one row per overlay the device offers, its text in the device code
// page and whether it is shown. The positions are the caller's (they come
// from the preview); the texts and lengths are kept here, so no page reads
// past an entry or stores a length its text does not have.
namespace KELO_GUI_NS {

struct SShowStringRow {
    QString text;
    bool shown = false;
};

// The record holds eight entries whatever the device says it offers.
constexpr unsigned kShowStringEntries =
    sizeof(NET_DVR_SHOWSTRING_V30::struStringInfo) / sizeof(NET_DVR_SHOWSTRING_V30::struStringInfo[0]);

// The first `offered` entries as rows, never more than the record holds.
std::vector<SShowStringRow> ShowStringRows(const NET_DVR_SHOWSTRING_V30& record, unsigned offered);

// One entry from a row: the text cut to the field at a whole character, the
// length its bytes before the first zero, the show flag 0 or 1. An empty
// text is placed at 0, 0; other positions stay as they are.
void StoreShowStringRow(NET_DVR_SHOWSTRINGINFO& entry, const SShowStringRow& row);

// Every entry of the record from the rows; entries beyond the rows become
// empty and hidden.
void StoreShowStringRows(NET_DVR_SHOWSTRING_V30& record, const std::vector<SShowStringRow>& rows);

}  // namespace KELO_GUI_NS

#endif
