/*
 * Copies a decoder record's serial and bus settings into a form and back, reads a typed address,
 * lists the protocols a device reports and supplies the line combos' choices. The two record
 * functions mirror each other field by field, so a setting added to one belongs in the other too.
 * No mutable state is shared and no call order is needed.
 */
#include "Public/PtzDecoderConvert.h"

#include <cctype>
#include <cstring>

namespace KELO_CORE_NS {

namespace {

// Both limits are taken from the SDK's own array declarations, so the loops below follow the
// header if its arrays change size.
constexpr size_t kPtzProtocolSlots = sizeof(NET_DVR_PTZCFG::struPtz) / sizeof(NET_DVR_PTZCFG::struPtz[0]);
constexpr size_t kPtzNameBytes = sizeof(NET_DVR_PTZ_PROTOCOL::byDescribe);

}  // namespace

PtzDecoderForm PtzDecoderToForm(const NET_DVR_DECODERCFG_V30& record) {
    PtzDecoderForm form;
    form.baudRate = record.dwBaudRate;
    form.dataBit = record.byDataBit;
    form.stopBit = record.byStopBit;
    form.parity = record.byParity;
    form.flowControl = record.byFlowcontrol;
    form.decoderType = record.wDecoderType;
    form.address = record.wDecoderAddress;
    return form;
}

void PtzDecoderFromForm(const PtzDecoderForm& form, NET_DVR_DECODERCFG_V30& record) {
    record.dwBaudRate = form.baudRate;
    record.byDataBit = static_cast<BYTE>(form.dataBit);
    record.byStopBit = static_cast<BYTE>(form.stopBit);
    record.byParity = static_cast<BYTE>(form.parity);
    record.byFlowcontrol = static_cast<BYTE>(form.flowControl);
    record.wDecoderType = static_cast<WORD>(form.decoderType);
    // An address of 65537 would be stored as 1. Text read by PtzAddressFromText stays within 65535
    // and so arrives unchanged.
    record.wDecoderAddress = static_cast<WORD>(form.address);
}

unsigned int PtzAddressFromText(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // isspace needs an unsigned char value or EOF; without the cast, a byte above 127 could arrive
    // negative, which is undefined behaviour.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    if (begin == end) {
        return 0;
    }
    unsigned long value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        // Signs, inner blanks and prefixes are refused as well: "-1", "1 2" and "0x10" all give 0,
        // which a caller cannot tell from a typed 0.
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // Testing after each digit keeps the value at 655359 or less, so a long text cannot
        // overflow it. "65536" passes at 6553 and is refused at the last digit; "00012" gives 12.
        if (value > 0xFFFF) {
            return 0;
        }
    }
    return static_cast<unsigned int>(value);
}

std::vector<PtzProtocolEntry> PtzProtocolList(const NET_DVR_PTZCFG& record) {
    const size_t count = record.dwPtzNum < kPtzProtocolSlots ? record.dwPtzNum : kPtzProtocolSlots;
    std::vector<PtzProtocolEntry> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const NET_DVR_PTZ_PROTOCOL& entry = record.struPtz[i];
        const auto* bytes = reinterpret_cast<const char*>(entry.byDescribe);
        // A name that fills the field has no terminator, so the search is bounded where strlen
        // would read on into the next entry.
        const void* nul = std::memchr(bytes, '\0', kPtzNameBytes);
        const size_t length =
            nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : kPtzNameBytes;
        PtzProtocolEntry out;
        out.number = entry.dwType;
        out.name.assign(bytes, length);
        list.push_back(std::move(out));
    }
    return list;
}

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid; a caller that narrows a list needs its own copy. An option and its text can differ,
// as in 115.2k and 115.2K.
const std::vector<PtzLineOption>& PtzLineOptions(PtzLineCombo combo) {
    // clang-format off
    static const std::vector<PtzLineOption> baud = {
        {0, "50", "50", false},        {1, "75", "75", false},        {2, "110", "110", false},
        {3, "150", "150", false},      {4, "300", "300", false},      {5, "600", "600", false},
        {6, "1200", "1200", false},    {7, "2400", "2400", false},    {8, "4800", "4800", false},
        {9, "9600", "9600", false},    {10, "19200", "19200", false}, {11, "38400", "38400", false},
        {12, "57600", "57600", false}, {13, "76800", "76800", false}, {14, "115.2k", "115.2K", false}};
    static const std::vector<PtzLineOption> data = {
        {0, "5", "5", false}, {1, "6", "6", false}, {2, "7", "7", false}, {3, "8", "8", false}};
    static const std::vector<PtzLineOption> stop = {{0, "1", "1", false}, {1, "2", "2", false}};
    static const std::vector<PtzLineOption> parity = {
        {0, "none", "None", true}, {1, "odd", "Odd", true}, {2, "even", "Even", true}};
    static const std::vector<PtzLineOption> flow = {
        {0, "none", "None", true}, {1, "soft", "Software", true}, {2, "hard", "Hardware", true}};
    // clang-format on
    switch (combo) {
        case kPtzBaudRate:
            return baud;
        case kPtzDataBit:
            return data;
        case kPtzStopBit:
            return stop;
        case kPtzParity:
            return parity;
        // Serves kPtzFlowControl, and also gives any value outside the cases a valid list to refer
        // to.
        default:
            return flow;
    }
}

}  // namespace KELO_CORE_NS
