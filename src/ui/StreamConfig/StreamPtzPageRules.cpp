/*
 * Converts PTZ decoder settings between device records and what a form shows, without touching a
 * widget. A fetched record first goes through Read, which brings its protocol into range; the item
 * builders then give the combos their text and value pairs, and Collect lays the form's choices
 * over the working record for saving. Nothing is kept between calls, so each result depends on the
 * arguments and the current translation.
 */
#include "StreamConfig/StreamPtzPageRules.h"

#include "Public/GuiTextCodec.h"

namespace {

// The shared table's words, listed so that this page's catalogue holds them.
[[maybe_unused]] const char* const kPtzLineWords[] = {
    QT_TRANSLATE_NOOP("StreamPtzPageRules", "None"), QT_TRANSLATE_NOOP("StreamPtzPageRules", "Odd"),
    QT_TRANSLATE_NOOP("StreamPtzPageRules", "Even"), QT_TRANSLATE_NOOP("StreamPtzPageRules", "Software"),
    QT_TRANSLATE_NOOP("StreamPtzPageRules", "Hardware")};

}  // namespace

StreamPtzPageRules::Items StreamPtzPageRules::LineItems(KELO_CORE_NS::PtzLineCombo combo) {
    Items items;
    for (const KELO_CORE_NS::PtzLineOption& option : KELO_CORE_NS::PtzLineOptions(combo)) {
        // Only options marked as translated go through tr; the others are shown as they stand,
        // read as Latin-1.
        items.push_back({option.translated ? tr(option.text) : QString::fromLatin1(option.text), option.value});
    }
    return items;
}

StreamPtzPageRules::Items StreamPtzPageRules::ProtocolItems(const NET_DVR_PTZCFG& list) {
    Items items;
    for (const KELO_CORE_NS::PtzProtocolEntry& entry : KELO_CORE_NS::PtzProtocolList(list)) {
        items.push_back({KELO_GUI_NS::ConvertToUnicode(entry.name.c_str(), true), static_cast<int>(entry.number)});
    }
    return items;
}

void StreamPtzPageRules::Read(NET_DVR_DECODERCFG_V30& record) {
    // The limit itself is already out of range: 199 is kept, 200 becomes 0.
    if (record.wDecoderType >= kProtocolLimit) {
        record.wDecoderType = 0;
    }
}

QString StreamPtzPageRules::AddressText(const NET_DVR_DECODERCFG_V30& record) {
    return QString::number(record.wDecoderAddress);
}

void StreamPtzPageRules::Collect(const SControls& controls, NET_DVR_DECODERCFG_V30& working) {
    // The form starts with the record's own values, which is what lets an empty optional below
    // keep its field.
    KELO_CORE_NS::PtzDecoderForm form = KELO_CORE_NS::PtzDecoderToForm(working);
    if (controls.baudRate) {
        form.baudRate = static_cast<unsigned int>(*controls.baudRate);
    }
    if (controls.dataBit) {
        form.dataBit = *controls.dataBit;
    }
    if (controls.stopBit) {
        form.stopBit = *controls.stopBit;
    }
    if (controls.parity) {
        form.parity = *controls.parity;
    }
    if (controls.flowControl) {
        form.flowControl = *controls.flowControl;
    }
    if (controls.protocol) {
        form.decoderType = static_cast<unsigned int>(*controls.protocol);
    }
    // The address has no empty state, so the text is converted and stored on each call, even when
    // the field is blank.
    form.address = KELO_CORE_NS::PtzAddressFromText(controls.address.toStdString());
    KELO_CORE_NS::PtzDecoderFromForm(form, working);
}

QString StreamPtzPageRules::AddressToolTip() { return tr("PTZ address ranges from 0 to 255."); }

QString StreamPtzPageRules::LogText() { return tr("PTZ configuration"); }

QString StreamPtzPageRules::SavedText() { return tr("Save successful."); }

QString StreamPtzPageRules::FailedText(const QString& names) {
    return tr("PTZ configuration") + QLatin1Char(' ') + tr("Save failed! Failed Camera:") + names;
}
