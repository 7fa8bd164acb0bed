#include "StreamConfig/StreamDisplayRules.h"

#include <algorithm>
#include <cstring>

#include "OptElement.h"
#include "Public/DeviceFieldText.h"
#include "Public/OsdDateFormatText.h"

using qKelo7310::SShowStringRow;

namespace {

// The privacy record: the switch word, then per zone x, y, width and
// height, 16 bits each.
constexpr size_t kPrivacyZonesAt = 4;
constexpr size_t kPrivacyZoneBytes = 8;
static_assert(kPrivacyZonesAt + StreamDisplayRules::kZones * kPrivacyZoneBytes ==
                  sizeof(Kelo7310::_tagPrivacyParameters),
              "the switch and four zones fill the privacy record");

uint16_t PrivacyWord(const Kelo7310::_tagPrivacyParameters& privacy, size_t at) {
    return static_cast<uint16_t>(privacy.byData[at] | (privacy.byData[at + 1] << 8));
}

void PutPrivacyWord(Kelo7310::_tagPrivacyParameters& privacy, size_t at, int value) {
    const auto word = static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
    privacy.byData[at] = static_cast<uint8_t>(word & 0xFF);
    privacy.byData[at + 1] = static_cast<uint8_t>(word >> 8);
}

// A preview coordinate doubled into a device field.
uint16_t Doubled(int preview) { return static_cast<uint16_t>(std::clamp(preview * 2, 0, 0xFFFF)); }

}  // namespace

StreamDisplayRules::Items StreamDisplayRules::DateFormatItems(int language) {
    const std::vector<int> codes = language == 0 ? std::vector<int>{0, 1, 4} : std::vector<int>{0, 1, 2, 3, 4, 5};
    Items items;
    for (const int code : codes) {
        items.push_back({qKelo7310::OsdDateFormatText::Text(code), code});
    }
    return items;
}

StreamDisplayRules::Items StreamDisplayRules::DateFormatItemsOf(const Kelo7310::OptElement& osdType,
                                                                const Items& current) {
    Items items;
    for (const std::string& option : osdType.m_options) {
        if (option.size() == 1 && option[0] >= '0' && option[0] < '0' + qKelo7310::OsdDateFormatText::kCodes) {
            const int code = option[0] - '0';
            items.push_back({qKelo7310::OsdDateFormatText::Text(code), code});
        }
    }
    return osdType.m_options.empty() ? current : items;
}

StreamDisplayRules::Items StreamDisplayRules::TimeFormatItems() { return {{tr("24 hour"), 0}, {tr("12 hour"), 1}}; }

StreamDisplayRules::Items StreamDisplayRules::FontSizeItems() {
    return {{tr("small"), 0}, {tr("middle"), 1}, {tr("large"), 2}};
}

StreamDisplayRules::Items StreamDisplayRules::AttributeItems() {
    return {{tr("Transparent,Flash"), 1},
            {tr("Transparent,not Flash"), 2},
            {tr("Flash,not Transparent"), 3},
            {tr("not Transparent, not Flash"), 4}};
}

int StreamDisplayRules::IndexOf(const Items& items, int value) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

StreamDisplayRules::SForm StreamDisplayRules::FormOf(const Kelo7310::_tagOSDParameters& osd) {
    SForm form;
    form.showName = osd.dwShowChanName == 1;
    form.name = qKelo7310::DeviceFieldText(osd.sChanName, true);
    form.showDate = osd.dwShowOsd != 0;
    form.showWeek = osd.byDispWeek != 0;
    form.dateFormat = osd.byOSDType;
    form.hourFormat = osd.byHourOSDType;
    form.attribute = osd.byOSDAttrib;
    form.fontSize = osd.byFontSize;
    return form;
}

int StreamDisplayRules::ShownDateFormat(const Items& offered, const Kelo7310::_tagOSDParameters& working,
                                        Kelo7310::_tagOSDParameters& device) {
    const int index = IndexOf(offered, working.byOSDType);
    if (index >= 0 || offered.empty()) {
        return index;
    }
    device.byOSDType = static_cast<uint8_t>(offered.front().value);
    return 0;
}

void StreamDisplayRules::Take(const SForm& form, bool fontSizeSettable, Kelo7310::_tagOSDParameters& working) {
    working.dwShowChanName = form.showName ? 1 : 0;
    qKelo7310::StoreDeviceField(working.sChanName, form.name, true);
    working.dwShowOsd = form.showDate ? 1 : 0;
    working.byDispWeek = form.showWeek ? 1 : 0;
    if (form.attribute) {
        working.byOSDAttrib = static_cast<uint8_t>(*form.attribute);
    }
    if (form.dateFormat) {
        working.byOSDType = static_cast<uint8_t>(*form.dateFormat);
    }
    if (form.hourFormat) {
        working.byHourOSDType = static_cast<uint8_t>(*form.hourFormat);
    }
    if (fontSizeSettable && form.fontSize) {
        working.byFontSize = static_cast<uint8_t>(*form.fontSize);
    }
}

Kelo7310::_tagOSDParameters StreamDisplayRules::Written(const Kelo7310::_tagOSDParameters& working,
                                                        const Kelo7310::_tagOSDParameters& device, bool keepName) {
    Kelo7310::_tagOSDParameters written = working;
    if (keepName) {
        std::memcpy(written.sChanName, device.sChanName, sizeof(written.sChanName));
    }
    return written;
}

std::vector<SShowStringRow> StreamDisplayRules::Rows(const NET_DVR_SHOWSTRING_V30& record) {
    return qKelo7310::ShowStringRows(record, qKelo7310::kShowStringEntries);
}

StreamDisplayRules::SSlots StreamDisplayRules::SlotsOf(const NET_DVR_SHOWSTRING_V30& overlays,
                                                       const Kelo7310::_tagOSDParameters& osd) {
    SSlots frames;
    for (int i = 0; i < kOverlays; ++i) {
        const NET_DVR_SHOWSTRINGINFO& entry = overlays.struStringInfo[i];
        if (entry.wShowString == 1) {
            frames.topLeft[i] = QPoint(entry.wShowStringTopLeftX / 2, entry.wShowStringTopLeftY / 2);
            std::memcpy(frames.text[i].data(), entry.sString, sizeof(entry.sString));
            frames.shown[i] = true;
        }
    }
    if (osd.dwShowChanName == 1) {
        frames.topLeft[kNameSlot] = QPoint(osd.wShowNameTopLeftX / 2, osd.wShowNameTopLeftY / 2);
        std::memcpy(frames.text[kNameSlot].data(), osd.sChanName, sizeof(osd.sChanName));
        frames.shown[kNameSlot] = true;
    }
    if (osd.dwShowOsd == 1) {
        // The preview writes the running date and time over it.
        frames.text[kDateSlot][0] = 1;
        frames.topLeft[kDateSlot] = QPoint(osd.wOSDTopLeftX / 2, osd.wOSDTopLeftY / 2);
        frames.shown[kDateSlot] = true;
    }
    return frames;
}

void StreamDisplayRules::TakeRows(const std::vector<SShowStringRow>& rows, const std::array<QPoint, kSlots>& corners,
                                  const std::array<bool, kSlots>& placed, const NET_DVR_SHOWSTRING_V30& device,
                                  NET_DVR_SHOWSTRING_V30& working, std::array<bool, kOverlays>& cleared) {
    cleared.fill(false);
    for (int i = 0; i < kOverlays; ++i) {
        NET_DVR_SHOWSTRINGINFO& entry = working.struStringInfo[i];
        const WORD x = entry.wShowStringTopLeftX;
        const WORD y = entry.wShowStringTopLeftY;
        qKelo7310::StoreShowStringRow(entry, i < static_cast<int>(rows.size()) ? rows[i] : SShowStringRow());
        if (entry.wStringSize != 0) {
            if (placed[i]) {
                entry.wShowStringTopLeftX = Doubled(corners[i].x());
                entry.wShowStringTopLeftY = Doubled(corners[i].y());
            } else {
                entry.wShowStringTopLeftX = x;
                entry.wShowStringTopLeftY = y;
            }
        } else if (device.struStringInfo[i].wStringSize != 0) {
            // The shared store has put it at 0, 0.
            cleared[i] = true;
        } else {
            entry.wShowStringTopLeftX = x;
            entry.wShowStringTopLeftY = y;
        }
    }
}

void StreamDisplayRules::TakePositions(const std::array<QPoint, kSlots>& corners,
                                       const std::array<bool, kSlots>& placed, Kelo7310::_tagOSDParameters& working) {
    if (working.dwShowChanName == 1 && placed[kNameSlot]) {
        working.wShowNameTopLeftX = Doubled(corners[kNameSlot].x());
        working.wShowNameTopLeftY = Doubled(corners[kNameSlot].y());
    }
    if (working.dwShowOsd == 1 && placed[kDateSlot]) {
        working.wOSDTopLeftX = Doubled(corners[kDateSlot].x());
        working.wOSDTopLeftY = Doubled(corners[kDateSlot].y());
    }
}

bool StreamDisplayRules::PrivacyOn(const Kelo7310::_tagPrivacyParameters& privacy) {
    uint32_t on = 0;
    std::memcpy(&on, privacy.byData, sizeof(on));
    return on != 0;
}

void StreamDisplayRules::SetPrivacyOn(Kelo7310::_tagPrivacyParameters& privacy, bool on) {
    const uint32_t word = on ? 1 : 0;
    std::memcpy(privacy.byData, &word, sizeof(word));
}

StreamDisplayRules::SZone StreamDisplayRules::ZoneOf(const Kelo7310::_tagPrivacyParameters& privacy, int zone) {
    const size_t at = kPrivacyZonesAt + static_cast<size_t>(zone) * kPrivacyZoneBytes;
    return {PrivacyWord(privacy, at), PrivacyWord(privacy, at + 2), PrivacyWord(privacy, at + 4),
            PrivacyWord(privacy, at + 6)};
}

void StreamDisplayRules::SetZone(Kelo7310::_tagPrivacyParameters& privacy, int zone, const SZone& area) {
    const size_t at = kPrivacyZonesAt + static_cast<size_t>(zone) * kPrivacyZoneBytes;
    PutPrivacyWord(privacy, at, area.x);
    PutPrivacyWord(privacy, at + 2, area.y);
    PutPrivacyWord(privacy, at + 4, area.width);
    PutPrivacyWord(privacy, at + 6, area.height);
}

QRect StreamDisplayRules::PreviewZone(const SZone& zone) {
    QRect corners;
    corners.setCoords(zone.x / 2, zone.y / 2, (zone.x + zone.width) / 2, (zone.y + zone.height) / 2);
    return corners;
}

StreamDisplayRules::SZone StreamDisplayRules::DeviceZone(const QRect& corners) {
    const int left = std::min(corners.left(), corners.right());
    const int right = std::max(corners.left(), corners.right());
    const int top = std::min(corners.top(), corners.bottom());
    const int bottom = std::max(corners.top(), corners.bottom());
    return {left * 2, top * 2, (right - left) * 2, (bottom - top) * 2};
}

QString StreamDisplayRules::ReadFailedText() { return tr("Get parameters failed."); }

QString StreamDisplayRules::SavedText() { return tr("Save successful."); }

QString StreamDisplayRules::FailedText(const QString& names) { return tr("Save failed! Failed Camera:") + names; }

QString StreamDisplayRules::OsdLogText() { return tr("OSD configuration"); }

QString StreamDisplayRules::OverlaysLogText() { return tr("Text Display configuration"); }

QString StreamDisplayRules::PrivacyLogText() { return tr("Privacy Zone configuration"); }
