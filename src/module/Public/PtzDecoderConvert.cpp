#include "Public/PtzDecoderConvert.h"

#include <cctype>
#include <cstring>

namespace KELO_CORE_NS {

namespace {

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
    record.wDecoderAddress = static_cast<WORD>(form.address);
}

unsigned int PtzAddressFromText(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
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
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + static_cast<unsigned long>(c - '0');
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

}  // namespace KELO_CORE_NS
