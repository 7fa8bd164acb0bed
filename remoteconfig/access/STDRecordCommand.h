#ifndef YK_CONFIG_ACCESS_STDRECORDCOMMAND_H
#define YK_CONFIG_ACCESS_STDRECORDCOMMAND_H

#include <cstring>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "STDDeviceConfigRows.h"

namespace YKConfig {

// A standard-protocol command (a camera to activate): the page names the
// row and hands its record, the request around it is built here. The
// command is sent whatever the device holds; nothing is read first.
template <class Accessor>
SSlotSendResult SendSTDCommand(CDevConfigUnify* hub, typename STDRecordOf<Accessor>::Record& record) {
    SSlotSendResult result;
    if (hub == nullptr) {
        result.state = ESlotSend::NotRead;
        return result;
    }
    NET_DVR_STD_CONFIG request;
    std::memset(&request, 0, sizeof(request));
    request.lpInBuffer = &record;
    request.dwInSize = sizeof(record);
    if (hub->STDSetConfig(STDRecordOf<Accessor>::kConfigId, request) == 0) {
        static_cast<SSlotResult&>(result) = SSlotResult::FromLastError();
        result.state = ESlotSend::Failed;
        return result;
    }
    result.state = ESlotSend::Sent;
    return result;
}

}  // namespace YKConfig

#endif
