#include "xrnetsdk/NetSdkAbility.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimAbilities.h"
#include "CSimCapture.h"
#include "CSimWorld.h"
#include "SimMatrixBlocks.h"
#include "xrnetsdk/NetSdkMatrix.h"

namespace {

// The request as the call log shows it: the text itself when it is
// printable (a terminating zero that the length counts is left out; the
// length tells), else its bytes in hexadecimal (a channel number, say).
std::string NetSdkAbilityRequestText(const char* request, DWORD length) {
    if (request == nullptr || length == 0) {
        return "-";
    }
    std::string bytes(request, length);
    if (bytes.size() > 1 && bytes.back() == '\0') {
        const std::string text = bytes.substr(0, bytes.size() - 1);
        if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isprint(c) != 0; })) {
            return text;
        }
    }
    if (std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) { return std::isprint(c) != 0; })) {
        return bytes;
    }
    std::string hex;
    char pair[3];
    for (const unsigned char c : bytes) {
        std::snprintf(pair, sizeof(pair), "%02x", c);
        hex += pair;
    }
    return hex;
}

std::string NetSdkAbilityDetail(DWORD type, const char* request, DWORD length, DWORD size) {
    return "type=" + std::to_string(type) + " request=" + NetSdkAbilityRequestText(request, length) +
           " length=" + std::to_string(length) + " size=" + std::to_string(size);
}

DWORD NetSdkAbilityAnswer(LONG login, DWORD type, const char* request, DWORD length, char* out, DWORD size) {
    kelosim::SDeviceDesc device;
    int64_t clock = 0;
    const DWORD error = kelosim::CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    const std::string text = request != nullptr ? std::string(request, length) : std::string();
    kelosim::CSimAbilities& abilities = kelosim::CSimAbilities::Instance();
    // The capture ability follows the channels' picture sizes unless a test
    // or the scenario answers it.
    if (type == PIC_CAPTURE_ABILITY && !abilities.HasEntry(device, type, text)) {
        if (request == nullptr || length < sizeof(int32_t)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        int32_t channel = 0;
        std::memcpy(&channel, request, sizeof(channel));
        return kelosim::CSimCapture::Ability(login, channel, out, size);
    }
    // A matrix main panel describes its boards in a record it keeps.
    if (type == VIDEOPLATFORM_ABILITY_V40 && kelosim::SimIsMatrixPanel(device.deviceType) &&
        !abilities.HasEntry(device, type, text)) {
        return kelosim::SimMatrixAbility(login, out, size);
    }
    return abilities.Answer(device, type, text, out, size);
}

}  // namespace

extern "C" {

BOOL NET_DVR_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, char* pInBuf, DWORD dwInLength, char* pOutBuf,
                              DWORD dwOutLength) {
    CNetSdkCall call("NET_DVR_GetDeviceAbility", lUserID,
                     NetSdkAbilityDetail(dwAbilityType, pInBuf, dwInLength, dwOutLength));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkAbilityAnswer(lUserID, dwAbilityType, pInBuf, dwInLength, pOutBuf, dwOutLength);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetSTDAbility(LONG lUserID, DWORD dwAbilityType, LPNET_DVR_STD_ABILITY lpAbilityParam) {
    if (lpAbilityParam == nullptr) {
        CNetSdkCall call("NET_DVR_GetSTDAbility", lUserID, "type=" + std::to_string(dwAbilityType));
        DWORD error = call.Begin();
        return call.Finish(error != 0 ? error : NET_DVR_PARAMETER_ERROR);
    }
    const char* condition = static_cast<const char*>(lpAbilityParam->lpCondBuffer);
    CNetSdkCall call(
        "NET_DVR_GetSTDAbility", lUserID,
        NetSdkAbilityDetail(dwAbilityType, condition, lpAbilityParam->dwCondSize, lpAbilityParam->dwOutSize));
    DWORD error = call.Begin();
    if (error == 0) {
        error = NetSdkAbilityAnswer(lUserID, dwAbilityType, condition, lpAbilityParam->dwCondSize,
                                    static_cast<char*>(lpAbilityParam->lpOutBuffer), lpAbilityParam->dwOutSize);
    }
    return call.Finish(error);
}

}  // extern "C"
