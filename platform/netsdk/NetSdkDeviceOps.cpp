/*
 * Answers device operations: remote controls, batched configuration, restarts and settings kept as
 * whole blocks. Each call opens a CNetSdkCall, takes the error of Begin first, works only while
 * the error is zero and returns through Finish. Remote controls and batch commands are routed by
 * number to the simulator part that takes them, while most plain getters and setters share
 * DeviceOpsRead and DeviceOpsWrite, which reach CSimWorld under a block number. A batch call can
 * succeed as a whole while single items carry their own error in the status list, so the two kinds
 * of error must be kept apart.
 */
#include "xrnetsdk/NetSdkDeviceOps.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "CNetSdkCall.h"
#include "CSimAlarmPanelState.h"
#include "CSimCertificates.h"
#include "CSimCodeCards.h"
#include "CSimCommandFaults.h"
#include "CSimConditionBatch.h"
#include "CSimFishEye.h"
#include "CSimRemoteControls.h"
#include "CSimStorage.h"
#include "NetSdkFishEyeCalls.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimDeviceChannelQuery.h"
#include "SimDeviceOps.h"
#include "SimLedScreen.h"
#include "SimNetServiceDefaults.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkDeviceChannels.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace {

kelosim::CSimWorld& DeviceOpsWorld() { return kelosim::CSimWorld::Instance(); }

// 0 when the login reaches a device, else the error to report.
DWORD DeviceOpsCheckLogin(LONG login, kelosim::SDeviceDesc* desc = nullptr) {
    // Receives the description when the caller passed no place for it, so DescribeLogin gets a
    // valid address either way. The clock is dropped.
    kelosim::SDeviceDesc ignored;
    int64_t clock = 0;
    return DeviceOpsWorld().DescribeLogin(login, desc != nullptr ? desc : &ignored, &clock);
}

// A setting kept under its own block (SimDeviceOps.h), read or written whole.
BOOL DeviceOpsRead(const char* function, LONG login, uint32_t block, LONG channel, void* out, DWORD size) {
    CNetSdkCall call(function, login, "channel=" + std::to_string(channel) + " size=" + std::to_string(size));
    // These functions carry no command number, so kNone goes in its place; the channel is still
    // handed over.
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, channel);
    if (error == 0) {
        error = DeviceOpsWorld().GetConfig(login, block, channel, out, size);
    }
    return call.Finish(error);
}

// The counterpart of DeviceOpsRead, with SetConfig in place of GetConfig. The buffer is not
// checked here but passed on even when null, which NET_DVR_SetVideoEffect relies on for values out
// of range.
BOOL DeviceOpsWrite(const char* function, LONG login, uint32_t block, LONG channel, const void* in, DWORD size) {
    CNetSdkCall call(function, login, "channel=" + std::to_string(channel) + " size=" + std::to_string(size));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, channel);
    if (error == 0) {
        error = DeviceOpsWorld().SetConfig(login, block, channel, in, size);
    }
    return call.Finish(error);
}

// One remote control that DeviceOpsRemoteControl knows, with the exact input size it demands. A
// size of 0 means the command comes without a block, and then a null input is accepted.
struct SRemoteCommand {
    DWORD command;
    DWORD size;
    bool sizeWord;  // the block must begin with its size
};
// Rows are matched by command alone and the first match decides, so a second row for the same
// command would have no effect. Set sizeWord only where the size is at least 4, because that check
// reads the first four input bytes. A command without a row ends as NET_DVR_NOSUPPORT unless an
// earlier branch has taken it.
constexpr SRemoteCommand kRemoteCommands[] = {
    {NET_DVR_REMOTECONTROL_ALARM, sizeof(NET_DVR_REMOTECONTROL_ALARM_PARAM), true},
    {NET_DVR_REMOTECONTROL_DISARM, sizeof(NET_DVR_REMOTECONTROL_ALARM_PARAM), true},
    {NET_DVR_REMOTECONTROL_STUDY, sizeof(NET_DVR_REMOTECONTROL_STUDY_PARAM), true},
    {NET_DVR_WIRELESS_ALARM_STUDY, sizeof(NET_DVR_WIRELESS_ALARM_STUDY_PARAM), true},
    {NET_DVR_WPS_CONNECT, sizeof(NET_DVR_WPS_CONNECT_PARAM_), false},
    {NET_DVR_UPDATE_PIN, 0, false},
    {NET_DVR_SET_SINGLE_VIDEO_EFFECT, sizeof(NET_DVR_VIDEOPARA_V40), false},
    {NET_DVR_DEL_INVALID_DISK, sizeof(NET_DVR_INVALID_DISK_PARAM), false},
    {NET_DVR_REBOOT_DEVICE_EX, 0, false},
    {NET_DVR_DOME_RESTORE_CAMERA_PARAM, sizeof(NET_DVR_DOME_RESTORE_PARAM), true},
};

// These numbers are compared with the command a caller passes: reading a certificate comes through
// NET_DVR_GetDeviceConfig, making and removing one through NET_DVR_RemoteControl.
constexpr DWORD kDeviceOpsGetCert = 6147;
constexpr DWORD kDeviceOpsCreateCert = 6138;
constexpr DWORD kDeviceOpsRemoveCert = 6139;
constexpr DWORD kDeviceOpsGetFtp = 6162;
constexpr DWORD kDeviceOpsSetFtp = 6163;
// Not matched against a caller's command: DeviceOpsRenewWpsPin uses it as the block number under
// which it reads the current PIN.
constexpr DWORD kDeviceOpsGetWpsPin = 3221;

// One FTP server per call: a 4-byte condition whose first byte is the
// server index and the rest zero. The servers are kept under the read
// command, one block per index, so they fail as a whole call
// (simctl::FailCommand with the index as channel) and read back as
// configuration blocks do. The call goes through for a well-formed request;
// what became of the server is its item's status (the device's own error,
// or simctl::FailBatchItem's), and a refused write keeps the server as it was.
DWORD DeviceOpsFtp(LONG login, DWORD command, DWORD count, const void* condition, DWORD conditionSize, void* status,
                   void* value, DWORD valueSize) {
    // Checked ahead of the faults, so a malformed request reaches neither the command fault nor
    // TakeItemFailures. The value size is not judged here; it goes on to GetConfig or SetConfig.
    if (count != 1 || conditionSize != 4 || !condition || !status || !value) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const auto* bytes = static_cast<const uint8_t*>(condition);
    if (bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The condition bytes 2, 0, 0, 0 select server 2; 2, 1, 0, 0 has already been refused above.
    const int32_t server = bytes[0];
    const std::string device = DeviceOpsWorld().DeviceIdOfLogin(login);
    // A fault of the whole call returns before the status is written. The marker is left for a
    // read only, because in a write the value buffer is the caller's input and must stay as it is.
    if (const DWORD error = kelosim::CSimCommandFaults::Instance().Before(device, command, server)) {
        if (command == kDeviceOpsGetFtp) {
            kelosim::CSimCommandFaults::Instance().LeaveMarker(value, valueSize);
        }
        return error;
    }
    // Maps an item's index to its error. A call carries one server, so only index 0 is looked up,
    // and an error found there keeps the read or write from being tried at all.
    const std::map<uint32_t, uint32_t> refused = kelosim::CSimConditionBatch::Instance().TakeItemFailures();
    DWORD item = refused.count(0) != 0 ? refused.at(0) : 0;
    if (item == 0) {
        item = command == kDeviceOpsGetFtp
                   ? DeviceOpsWorld().GetConfig(login, kDeviceOpsGetFtp, server, value, valueSize)
                   : DeviceOpsWorld().SetConfig(login, kDeviceOpsSetFtp, server, value, valueSize);
    }
    if (item != 0 && command == kDeviceOpsGetFtp) {
        kelosim::CSimCommandFaults::Instance().LeaveMarker(value, valueSize);
    }
    // From here on the function returns 0 whatever became of the item: if the item's error is 7,
    // the status holds 7 and the call still succeeds. Copying bytes puts no alignment demand on
    // the caller's status address.
    std::memcpy(status, &item, 4);
    if (command == kDeviceOpsGetFtp) {
        // Must follow the status and value writes above, since it is handed both buffers as the
        // answer for one item.
        kelosim::CSimConditionBatch::Instance().StateNamedParts(1, status, value, valueSize);
    }
    return 0;
}

// The web service certificates: made from the request's record, removed
// by naming them (CSimCertificates keeps them per device).
DWORD DeviceOpsCertificate(LONG login, DWORD command, const void* in, DWORD size) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    if (const DWORD error = DeviceOpsWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    // Anything but the create command is treated as a removal further down, so a caller must pass
    // one of these two and nothing else.
    if (command == kDeviceOpsCreateCert) {
        if (size != sizeof(NET_DVR_CERT_INFO) || !in) {
            return NET_DVR_PARAMETER_ERROR;
        }
        NET_DVR_CERT_INFO info;
        // The record is copied into a local structure, so the caller's buffer may lie at any
        // address. The size test above has to match exactly for this copy to stay within the
        // input.
        std::memcpy(&info, in, sizeof(info));
        return kelosim::CSimCertificates::Instance().Create(desc, clock, info);
    }
    if (size != sizeof(NET_DVR_CERT_PARAM) || !in) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_CERT_PARAM param;
    std::memcpy(&param, in, sizeof(param));
    return kelosim::CSimCertificates::Instance().Remove(desc, clock, param);
}

// The device makes the next PIN (a valid WPS checksum) and reports it on
// its next PIN read.
DWORD DeviceOpsRenewWpsPin(LONG login) {
    NET_DVR_PIN_PARAM pin{};
    // The whole record is read first, because it is written back whole and its other fields must
    // survive the change of PIN.
    if (const DWORD error = DeviceOpsWorld().GetConfig(login, kDeviceOpsGetWpsPin, -1, &pin, sizeof(pin))) {
        return error;
    }
    // A PIN may fill its field without a closing zero, so the search for its end stops at the
    // field's size.
    const size_t length = strnlen(reinterpret_cast<const char*>(pin.sPIN), sizeof(pin.sPIN));
    const std::string next = kelosim::SimNextWpsPin(std::string(reinterpret_cast<const char*>(pin.sPIN), length));
    // Cleared first, so that a shorter PIN leaves no digits of the old one behind; the min below
    // keeps a longer one inside the field.
    std::memset(pin.sPIN, 0, sizeof(pin.sPIN));
    std::memcpy(pin.sPIN, next.data(), std::min(next.size(), sizeof(pin.sPIN)));
    pin.dwSize = sizeof(pin);
    // Read and write use different numbers for the same PIN record, 3221 above and
    // NET_DVR_UPDATE_PIN here, both with channel -1.
    return DeviceOpsWorld().SetConfig(login, NET_DVR_UPDATE_PIN, -1, &pin, sizeof(pin));
}

// One value of a channel's video input effect, applied to the channel's
// 1286/1287 block so that the next read shows it.
DWORD DeviceOpsApplyVideoEffect(LONG login, const uint8_t* in) {
    // The input holds three words: the channel at byte 0, the kind of value at byte 4 and the new
    // value at byte 8. Its size and address were checked against the command's row before this
    // call.
    const auto channel = static_cast<int32_t>(kelosim::GetU32(in, 0));
    const uint32_t type = kelosim::GetU32(in, 4);
    // The type becomes an index into the block below, so this limit is what keeps the write within
    // six consecutive words.
    if (type > 5) {
        return NET_DVR_PARAMETER_ERROR;
    }
    uint8_t block[sizeof(NET_DVR_VIDEO_INPUT_EFFECT)] = {};
    // The command is taken for any channel, as callers of the block's own
    // checks rely on; a channel without the block keeps nothing.
    if (DeviceOpsWorld().GetConfig(login, 1286, channel, block, sizeof(block)) != 0) {
        return 0;
    }
    // Type 0 changes dwBrightValue itself and type 2 the word 8 bytes after it. The rest of the
    // block goes back as it was read, so only one value of the channel changes.
    kelosim::PutU32(block, offsetof(NET_DVR_VIDEO_INPUT_EFFECT, dwBrightValue) + 4 * type, kelosim::GetU32(in, 8));
    return DeviceOpsWorld().SetConfig(login, 1287, channel, block, sizeof(block));
}

// Handles the commands that no special taker in NET_DVR_RemoteControl has claimed. The login is
// settled first, then storage, certificates and the table of known commands are tried in that
// order. Storage commands leave before the device's list of unsupported commands is consulted
// here.
DWORD DeviceOpsRemoteControl(LONG login, DWORD command, const void* in, DWORD size) {
    kelosim::SDeviceDesc desc;
    if (const DWORD error = DeviceOpsCheckLogin(login, &desc)) {
        return error;
    }
    if (kelosim::CSimStorage::TakesRemoteControl(command)) {
        return kelosim::CSimStorage::Instance().RemoteControl(login, command, in, size);
    }
    if (command == kDeviceOpsCreateCert || command == kDeviceOpsRemoveCert) {
        // Support is tested before the arguments, so a device without the command answers
        // NET_DVR_NOSUPPORT even to a malformed record.
        return desc.unsupportedCommands.count(command) != 0 ? NET_DVR_NOSUPPORT
                                                            : DeviceOpsCertificate(login, command, in, size);
    }
    for (const SRemoteCommand& known : kRemoteCommands) {
        if (known.command != command) {
            continue;
        }
        if (desc.unsupportedCommands.count(command) != 0) {
            return NET_DVR_NOSUPPORT;
        }
        // The size must match exactly, neither shorter nor longer. For a command with size 0, the
        // caller must pass 0 and the input address is not looked at.
        if (size != known.size || (known.size != 0 && in == nullptr)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        // Compares the size the block states about itself with the table's. The line above has
        // already ruled out a null input for any row with a size.
        if (known.sizeWord && kelosim::GetU32(static_cast<const uint8_t*>(in), 0) != known.size) {
            return NET_DVR_PARAMETER_ERROR;
        }
        // The other way to restart a device: its logins end as with
        // NET_DVR_RebootDVR.
        if (command == NET_DVR_REBOOT_DEVICE_EX) {
            return DeviceOpsWorld().Reboot(login);
        }
        if (command == NET_DVR_UPDATE_PIN) {
            return DeviceOpsRenewWpsPin(login);
        }
        // Byte 8 asks for every invalid disk at once.
        if (command == NET_DVR_DEL_INVALID_DISK && static_cast<const uint8_t*>(in)[8] == 1) {
            // This covers the request for all disks; with another value in byte 8 the command
            // passes on to the plain success at the end of the loop body.
            return DeviceOpsWorld().DropMissingDisks(login);
        }
        if (command == NET_DVR_SET_SINGLE_VIDEO_EFFECT) {
            return DeviceOpsApplyVideoEffect(login, static_cast<const uint8_t*>(in));
        }
        // Kept apart from the call log, which must not hold the PIN.
        if (command == NET_DVR_WPS_CONNECT) {
            return DeviceOpsWorld().SetConfig(login, kelosim::kSimWpsConnectBlock, 0, in, size);
        }
        // A known command without a branch of its own needs nothing beyond the checks. It succeeds
        // here, and NET_DVR_RemoteControl then passes it to CSimRemoteControls.
        return 0;
    }
    return NET_DVR_NOSUPPORT;
}

// The channels of the camera device a request names, one page per call.
// The log shows the page and where the recorder was sent, never the login;
// the page is the call's channel, so a fault can aim at one page.
BOOL DeviceOpsChannelQuery(LONG login, DWORD count, const void* in, DWORD inSize, void* status, void* out,
                           DWORD outSize) {
    std::string detail = "command=" + std::to_string(NET_DVR_GET_DEVICE_CHANNELS) + " count=" + std::to_string(count);
    // Stays kNone if the request is missing or too short to hold a page, so the call is still
    // opened and Begin still runs.
    int64_t page = kelosim::CSimFaults::kNone;
    // This test serves the detail text and the page only. A short request is not refused here; it
    // travels on to SimQueryDeviceChannels with its size.
    if (in != nullptr && inSize >= sizeof(NET_DVR_DEVICE_CHANNEL_COND)) {
        NET_DVR_DEVICE_CHANNEL_COND request;
        std::memcpy(&request, in, sizeof(request));
        const auto* bytes = reinterpret_cast<const uint8_t*>(&request);
        page = request.byPage;
        // The address structure begins with the IPv4 text and the IPv6 text follows directly, so
        // the second offset is this one plus NET_DVR_IPV4_ADDR_LEN. Each text is read with its own
        // field length.
        const size_t ip = offsetof(NET_DVR_DEVICE_CHANNEL_COND, struIP);
        detail +=
            " page=" + std::to_string(request.byPage) + " kind=" + std::to_string(request.byAddressType) +
            " domain=" + kelosim::GetText(bytes, offsetof(NET_DVR_DEVICE_CHANNEL_COND, sDomain), NET_DVR_DOMAIN_LEN) +
            " ipv4=" + kelosim::GetText(bytes, ip, NET_DVR_IPV4_ADDR_LEN) +
            " ipv6=" + kelosim::GetText(bytes, ip + NET_DVR_IPV4_ADDR_LEN, NET_DVR_IPV6_ADDR_LEN) +
            " port=" + std::to_string(request.wPort);
    }
    CNetSdkCall call("NET_DVR_GetDeviceConfig", login, detail);
    DWORD error = call.Begin(NET_DVR_GET_DEVICE_CHANNELS, page);
    if (error == 0) {
        error = DeviceOpsCheckLogin(login);
    }
    // This command is not a batch: the count must be 0 and the status list null, unlike the other
    // reads behind NET_DVR_GetDeviceConfig.
    if (error == 0 && (count != 0 || status != nullptr)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = kelosim::SimQueryDeviceChannels(DeviceOpsWorld(), in, inSize, out, outSize);
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

BOOL NET_DVR_RemoteControl(LONG lUserID, DWORD dwCommand, LPVOID lpInBuffer, DWORD dwInBufferSize) {
    // Both flags are needed before the call opens, because only these two kinds write their input
    // bytes into the detail. For other commands the detail gives the number and the size, which
    // keeps a PIN in the input out of it.
    const bool fishEye = NetSdkIsFishEyeRemoteControl(dwCommand);
    const bool codeCard = kelosim::CSimCodeCards::Takes(dwCommand);
    CNetSdkCall call("NET_DVR_RemoteControl", lUserID,
                     "command=" + std::to_string(dwCommand) + " size=" + std::to_string(dwInBufferSize) +
                         (fishEye || codeCard ? " in=" + NetSdkFishEyeHex(lpInBuffer, dwInBufferSize) : std::string()));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    // An alarm panel's arm, bypass and fault alarm controls.
    if (error == 0 && kelosim::CSimAlarmPanelState::TakesRemoteControl(dwCommand)) {
        // The first taker that claims the command decides it, so the order of this chain matters
        // if two would claim the same number. DeviceOpsRemoteControl comes last and is also where
        // an unknown command is turned down.
        error = kelosim::CSimAlarmPanelState::Instance().RemoteControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    } else if (error == 0 && kelosim::SimTakesLedControl(dwCommand)) {
        error = kelosim::SimLedControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    } else if (error == 0 && codeCard) {
        error = kelosim::CSimCodeCards::Instance().RemoteControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    } else if (error == 0 && fishEye) {
        error = kelosim::CSimFishEye::Instance().RemoteControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    } else if (error == 0) {
        error = DeviceOpsRemoteControl(lUserID, dwCommand, lpInBuffer, dwInBufferSize);
    }
    if (error == 0) {
        // Done after success only, so a refused or failed control is not kept.
        kelosim::CSimRemoteControls::Instance().Keep(DeviceOpsWorld().DeviceIdOfLogin(lUserID), dwCommand, lpInBuffer,
                                                     dwInBufferSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer, DWORD dwInSize,
                             LPVOID lpStatusList, LPVOID lpOutBuffer, DWORD dwOutSize) {
    // Leaves before a CNetSdkCall exists here, because DeviceOpsChannelQuery opens its own; moving
    // this below would open two for one request.
    if (dwCommand == NET_DVR_GET_DEVICE_CHANNELS) {
        return DeviceOpsChannelQuery(lUserID, dwCount, lpInBuffer, dwInSize, lpStatusList, lpOutBuffer, dwOutSize);
    }
    const bool fishEye = NetSdkIsFishEyeBatch(dwCommand);
    CNetSdkCall call(
        "NET_DVR_GetDeviceConfig", lUserID,
        "command=" + std::to_string(dwCommand) + " count=" + std::to_string(dwCount) +
            (fishEye ? " in=" + NetSdkFishEyeHex(lpInBuffer, dwInSize) + " size=" + std::to_string(dwOutSize)
                     : std::string()));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    // Fish eye batches are taken before the common login check below, so CSimFishEye gets the
    // login unchecked by this function.
    if (error == 0 && fishEye) {
        error = kelosim::CSimFishEye::Instance().GetConfig(lUserID, dwCommand, dwCount, lpInBuffer, dwInSize,
                                                           lpStatusList, lpOutBuffer, dwOutSize);
        if (error == 0) {
            // Laid over lists that are already filled, and only when the batch as a whole went
            // through.
            kelosim::CSimConditionBatch::Instance().FailNamedItems(dwCount, lpStatusList, lpOutBuffer, dwOutSize);
        }
        return call.Finish(error);
    }
    if (error == 0) {
        error = DeviceOpsCheckLogin(lUserID);
    }
    // This branch and the FTP and certificate ones after it finish the call themselves. With an
    // error already set, all of them are skipped and the Finish at the end reports it.
    if (error == 0 && kelosim::CSimConditionBatch::Find(dwCommand) != nullptr) {
        error = kelosim::CSimConditionBatch::Instance().Get(lUserID, dwCommand, dwCount, lpInBuffer, dwInSize,
                                                            lpStatusList, lpOutBuffer, dwOutSize);
        return call.Finish(error);
    }
    if (error == 0 && dwCommand == kDeviceOpsGetFtp) {
        error = DeviceOpsFtp(lUserID, dwCommand, dwCount, lpInBuffer, dwInSize, lpStatusList, lpOutBuffer, dwOutSize);
        return call.Finish(error);
    }
    if (error == 0 && dwCommand == kDeviceOpsGetCert) {
        // One certificate is named without a count, so dwCount must be 0 here, although
        // FailNamedItems below is told of 1 item. The input's size is checked twice, as dwInSize
        // and as the word the block begins with.
        if (dwCount != 0 || dwInSize != sizeof(NET_DVR_CERT_PARAM) || dwOutSize != sizeof(NET_DVR_CERT_INFO) ||
            !lpInBuffer || !lpOutBuffer || kelosim::GetU32(static_cast<const uint8_t*>(lpInBuffer), 0) != dwInSize) {
            error = NET_DVR_PARAMETER_ERROR;
        } else {
            kelosim::SDeviceDesc desc;
            int64_t clock = 0;
            error = DeviceOpsWorld().DescribeLogin(lUserID, &desc, &clock);
            NET_DVR_CERT_PARAM param;
            std::memcpy(&param, lpInBuffer, sizeof(param));
            NET_DVR_CERT_INFO info{};
            if (error == 0) {
                error = kelosim::CSimCertificates::Instance().Read(desc, clock, param, &info);
            }
            // The output is filled from a local record on success only, so a failed read leaves
            // the caller's buffer as it was.
            if (error == 0) {
                std::memcpy(lpOutBuffer, &info, sizeof(info));
            }
            // The status list is optional for this command. If given, it receives the same error
            // as the call, since there is just one item to report.
            if (lpStatusList != nullptr) {
                std::memcpy(lpStatusList, &error, 4);
            }
            // A certificate the device has not got refuses the call; a
            // fault named for the item lets it through with the item refused.
            if (error == 0) {
                kelosim::CSimConditionBatch::Instance().FailNamedItems(1, lpStatusList, lpOutBuffer, dwOutSize);
            }
        }
        return call.Finish(error);
    }
    // Every other command has been dealt with above, so the rest of the function serves the
    // default video effects alone.
    if (error == 0 && dwCommand != NET_DVR_GET_DEFAULT_VIDEO_EFFECT) {
        error = NET_DVR_NOSUPPORT;
    }
    const DWORD condSize = sizeof(NET_DVR_DEFAULT_VIDEO_COND);
    const DWORD valueSize = sizeof(NET_DVR_VIDEO_EFFECT);
    // An empty batch is refused. With a dwCount of 3 the input must be exactly three conditions
    // and the output three values, so item i starts at i times the item size in each list.
    if (error == 0 && (dwCount == 0 || dwInSize != condSize * dwCount || dwOutSize != valueSize * dwCount ||
                       !lpInBuffer || !lpStatusList || !lpOutBuffer)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    // Taken once for the whole batch and only when the request is well formed; a refused request
    // leaves the planned item failures where they are.
    const std::map<uint32_t, uint32_t> refusedItems =
        error == 0 ? kelosim::CSimConditionBatch::Instance().TakeItemFailures() : std::map<uint32_t, uint32_t>();
    // An item's error goes into its status and not into error, so a bad channel in item 0 does not
    // keep item 1 from being read.
    for (DWORD i = 0; error == 0 && i < dwCount; ++i) {
        const auto* cond = static_cast<const uint8_t*>(lpInBuffer) + condSize * i;
        auto* value = static_cast<uint8_t*>(lpOutBuffer) + valueSize * i;
        // This is what an item keeps when its condition does not begin with the condition's own
        // size.
        DWORD status = NET_DVR_PARAMETER_ERROR;
        const auto refused = refusedItems.find(i);
        if (refused != refusedItems.end()) {
            status = refused->second;
        } else if (kelosim::GetU32(cond, 0) == condSize) {
            const auto channel = static_cast<int32_t>(kelosim::GetU32(cond, 4));
            status = DeviceOpsWorld().GetConfig(lUserID, kelosim::kSimDefaultEffectBlock, channel, value, valueSize);
            if (status == 0) {
                // Changes the value just read in place, guided by the third word of the condition,
                // so it may only follow a successful read.
                kelosim::SimShiftDefaultEffect(kelosim::GetU32(cond, 8), value);
            }
        }
        // Status words lie 4 bytes apart, so item 2 has its own at byte 8. It is written for
        // refused items as well, which leaves no gaps in the list.
        std::memcpy(static_cast<uint8_t*>(lpStatusList) + 4 * i, &status, 4);
    }
    if (error == 0) {
        kelosim::CSimConditionBatch::Instance().StateNamedParts(dwCount, lpStatusList, lpOutBuffer, dwOutSize);
    }
    return call.Finish(error);
}

BOOL NET_DVR_SetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, LPVOID lpInBuffer, DWORD dwInSize,
                             LPVOID lpStatusList, LPVOID lpValueBuffer, DWORD dwValueSize) {
    CNetSdkCall call("NET_DVR_SetDeviceConfig", lUserID,
                     "command=" + std::to_string(dwCommand) + " count=" + std::to_string(dwCount));
    DWORD error = call.Begin(dwCommand, kelosim::CSimFaults::kNone);
    if (error == 0) {
        error = DeviceOpsCheckLogin(lUserID);
    }
    if (error == 0 && kelosim::CSimConditionBatch::Find(dwCommand) != nullptr) {
        error = kelosim::CSimConditionBatch::Instance().Set(lUserID, dwCommand, dwCount, lpInBuffer, dwInSize,
                                                            lpStatusList, lpValueBuffer, dwValueSize);
    } else if (error == 0) {
        // Outside the condition batches the FTP write is the one command taken here. Its refusal
        // by the device shows in the status list, while an error returned from this line fails the
        // whole call.
        error = dwCommand == kDeviceOpsSetFtp ? DeviceOpsFtp(lUserID, dwCommand, dwCount, lpInBuffer, dwInSize,
                                                             lpStatusList, lpValueBuffer, dwValueSize)
                                              : NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

BOOL NET_DVR_RebootDVR(LONG lUserID) {
    CNetSdkCall call("NET_DVR_RebootDVR", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        // The same Reboot serves the NET_DVR_REBOOT_DEVICE_EX remote control, so a change in its
        // effect shows in both.
        error = DeviceOpsWorld().Reboot(lUserID);
    }
    return call.Finish(error);
}

BOOL NET_DVR_RestoreConfig(LONG lUserID) {
    CNetSdkCall call("NET_DVR_RestoreConfig", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        error = DeviceOpsCheckLogin(lUserID);
    }
    return call.Finish(error);
}

// The second argument has no influence on the read. The size comes from the caller, whereas most
// getters below pass the size of their structure.
BOOL NET_DVR_GetRtspConfig(LONG lUserID, DWORD, LPNET_DVR_RTSPCFG lpOutBuffer, DWORD dwOutBufferSize) {
    return DeviceOpsRead("NET_DVR_GetRtspConfig", lUserID, kelosim::kSimRtspBlock, 0, lpOutBuffer, dwOutBufferSize);
}

BOOL NET_DVR_SetRtspConfig(LONG lUserID, DWORD, LPNET_DVR_RTSPCFG lpInBuffer, DWORD dwInBufferSize) {
    return DeviceOpsWrite("NET_DVR_SetRtspConfig", lUserID, kelosim::kSimRtspBlock, 0, lpInBuffer, dwInBufferSize);
}

BOOL NET_DVR_GetScaleCFG_V30(LONG lUserID, LPNET_DVR_SCALECFG pScalecfg) {
    return DeviceOpsRead("NET_DVR_GetScaleCFG_V30", lUserID, kelosim::kSimScaleBlock, 0, pScalecfg,
                         sizeof(NET_DVR_SCALECFG));
}

BOOL NET_DVR_SetScaleCFG_V30(LONG lUserID, LPNET_DVR_SCALECFG pScalecfg) {
    return DeviceOpsWrite("NET_DVR_SetScaleCFG_V30", lUserID, kelosim::kSimScaleBlock, 0, pScalecfg,
                          sizeof(NET_DVR_SCALECFG));
}

// The ATM channel is used directly as the channel of the block, so each number has its own frame
// format; the protocol read below uses channel 0 throughout.
BOOL NET_DVR_GetAtmFrameFormat_V30(LONG lUserID, LONG lAtmChannel, LPNET_DVR_ATM_FRAMEFORMAT_V30 lpFrameFormat) {
    return DeviceOpsRead("NET_DVR_GetAtmFrameFormat_V30", lUserID, kelosim::kSimAtmFrameBlock, lAtmChannel,
                         lpFrameFormat, sizeof(NET_DVR_ATM_FRAMEFORMAT_V30));
}

BOOL NET_DVR_SetAtmFrameFormat_V30(LONG lUserID, LONG lAtmChannel, LPNET_DVR_ATM_FRAMEFORMAT_V30 lpFrameFormat) {
    return DeviceOpsWrite("NET_DVR_SetAtmFrameFormat_V30", lUserID, kelosim::kSimAtmFrameBlock, lAtmChannel,
                          lpFrameFormat, sizeof(NET_DVR_ATM_FRAMEFORMAT_V30));
}

BOOL NET_DVR_GetAtmProtocol(LONG lUserID, LPNET_DVR_ATM_PROTOCOL lpAtmProtocol) {
    return DeviceOpsRead("NET_DVR_GetAtmProtocol", lUserID, kelosim::kSimAtmProtocolBlock, 0, lpAtmProtocol,
                         sizeof(NET_DVR_ATM_PROTOCOL));
}

BOOL NET_DVR_GetIPCProtoList(LONG lUserID, LPNET_DVR_IPC_PROTO_LIST lpProtoList) {
    return DeviceOpsRead("NET_DVR_GetIPCProtoList", lUserID, kelosim::kSimIpcProtoBlock, 0, lpProtoList,
                         sizeof(NET_DVR_IPC_PROTO_LIST));
}

BOOL NET_DVR_GetUpnpNatState(LONG lUserID, LPNET_DVR_UPNP_NAT_STATE lpState) {
    return DeviceOpsRead("NET_DVR_GetUpnpNatState", lUserID, kelosim::kSimUpnpStateBlock, 0, lpState,
                         sizeof(NET_DVR_UPNP_NAT_STATE));
}

BOOL NET_DVR_GetPDList(LONG lUserID, LPNET_DVR_PHY_DISK_LIST lpPhyDiskList) {
    // Runs ahead of the read, so that the list is taken after the RAID tasks have moved on. It
    // stands outside the call that DeviceOpsRead opens and therefore happens even if that call
    // then fails.
    kelosim::CSimStorage::Instance().AdvanceRaidTasks(lUserID);
    return DeviceOpsRead("NET_DVR_GetPDList", lUserID, kelosim::kSimPhyDiskBlock, 0, lpPhyDiskList,
                         sizeof(NET_DVR_PHY_DISK_LIST));
}

BOOL NET_DVR_GetArrayList(LONG lUserID, LPNET_DVR_ARRAY_LIST lpArrayList) {
    // The same step as for the physical disks: asking for either list advances the tasks.
    kelosim::CSimStorage::Instance().AdvanceRaidTasks(lUserID);
    return DeviceOpsRead("NET_DVR_GetArrayList", lUserID, kelosim::kSimArrayListBlock, 0, lpArrayList,
                         sizeof(NET_DVR_ARRAY_LIST));
}

BOOL NET_DVR_GetVDList(LONG lUserID, LPNET_DVR_VD_LIST lpVDList) {
    // Unlike the two lists above, this read does not advance the RAID tasks.
    return DeviceOpsRead("NET_DVR_GetVDList", lUserID, kelosim::kSimVirtualDiskBlock, 0, lpVDList,
                         sizeof(NET_DVR_VD_LIST));
}

// The block's checks as any read; its slots from the array as it stands.
BOOL NET_DVR_GetArraySpaceAlloc(LONG lUserID, DWORD dwSlot, LPNET_DVR_ARRAY_SPACE_ALLOC_INFO lpSpaceAllocInfo) {
    const LONG channel = static_cast<LONG>(dwSlot);
    // The sizeof does not evaluate its operand, so a null lpSpaceAllocInfo is not followed here.
    CNetSdkCall call("NET_DVR_GetArraySpaceAlloc", lUserID,
                     "channel=" + std::to_string(channel) + " size=" + std::to_string(sizeof(*lpSpaceAllocInfo)));
    DWORD error = call.Begin(kelosim::CSimFaults::kNone, channel);
    if (error == 0) {
        error = DeviceOpsWorld().GetConfig(lUserID, kelosim::kSimArraySpaceBlock, channel, lpSpaceAllocInfo,
                                           sizeof(NET_DVR_ARRAY_SPACE_ALLOC_INFO));
    }
    if (error == 0) {
        // Has to come after GetConfig: that read fills the whole structure and would overwrite
        // what is worked out here.
        error = kelosim::CSimStorage::Instance().ArraySpace(lUserID, dwSlot, lpSpaceAllocInfo);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetVideoEffect(LONG lUserID, LONG lChannel, DWORD* pBrightValue, DWORD* pContrastValue,
                            DWORD* pSaturationValue, DWORD* pHueValue) {
    // Four words in a fixed order: brightness at byte 0, contrast at 4, saturation at 8 and hue at
    // 12. NET_DVR_SetVideoEffect writes the same layout under the same block number.
    uint8_t block[16] = {};
    DWORD* values[4] = {pBrightValue, pContrastValue, pSaturationValue, pHueValue};
    const bool complete = pBrightValue && pContrastValue && pSaturationValue && pHueValue;
    // A missing value address reads into nothing: the block's size is refused.
    if (!DeviceOpsRead("NET_DVR_GetVideoEffect", lUserID, kelosim::kSimVideoEffectBlock, lChannel,
                       complete ? block : nullptr, sizeof(block))) {
        return FALSE;
    }
    // The caller's values are touched only after the read has succeeded, so a failed call changes
    // none of the four.
    for (size_t i = 0; i < 4; ++i) {
        *values[i] = kelosim::GetU32(block, 4 * i);
    }
    return TRUE;
}

BOOL NET_DVR_SetVideoEffect(LONG lUserID, LONG lChannel, DWORD dwBrightValue, DWORD dwContrastValue,
                            DWORD dwSaturationValue, DWORD dwHueValue) {
    const DWORD values[4] = {dwBrightValue, dwContrastValue, dwSaturationValue, dwHueValue};
    uint8_t block[16] = {};
    bool inRange = true;
    for (size_t i = 0; i < 4; ++i) {
        // One value above 255 spoils the whole request: with 256 as contrast, a null block is
        // passed below and none of the four values is handed over. The call is still opened and
        // ended by DeviceOpsWrite. Being unsigned, the values need no lower limit.
        inRange = inRange && values[i] <= 255;
        kelosim::PutU32(block, 4 * i, values[i]);
    }
    return DeviceOpsWrite("NET_DVR_SetVideoEffect", lUserID, kelosim::kSimVideoEffectBlock, lChannel,
                          inRange ? block : nullptr, sizeof(block));
}

BOOL NET_DVR_GetPTZProtocol(LONG lUserID, LPNET_DVR_PTZCFG pPtzcfg) {
    return DeviceOpsRead("NET_DVR_GetPTZProtocol", lUserID, kelosim::kSimPtzProtocolBlock, 0, pPtzcfg,
                         sizeof(NET_DVR_PTZCFG));
}

// Differs from NET_DVR_GetPTZProtocol in two ways: it reads another block, and it takes the
// caller's channel instead of 0.
BOOL NET_DVR_GetPTZProtocol_Ex(LONG lUserID, LONG lChannel, LPNET_DVR_PTZCFG pPtzcfg) {
    return DeviceOpsRead("NET_DVR_GetPTZProtocol_Ex", lUserID, kelosim::kSimPtzProtocolExBlock, lChannel, pPtzcfg,
                         sizeof(NET_DVR_PTZCFG));
}

// The user's index travels as the channel of the block, so it appears as "channel=" in the call's
// detail.
BOOL NET_DVR_GetAlarmDeviceUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_ALARM_DEVICE_USER lpDeviceUser) {
    return DeviceOpsRead("NET_DVR_GetAlarmDeviceUser", lUserID, kelosim::kSimPanelUserBlock, lUserIndex, lpDeviceUser,
                         sizeof(NET_DVR_ALARM_DEVICE_USER));
}

BOOL NET_DVR_SetAlarmDeviceUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_ALARM_DEVICE_USER lpDeviceUser) {
    return DeviceOpsWrite("NET_DVR_SetAlarmDeviceUser", lUserID, kelosim::kSimPanelUserBlock, lUserIndex, lpDeviceUser,
                          sizeof(NET_DVR_ALARM_DEVICE_USER));
}

// Operators are indexed the same way but kept under another block, so index 1 here and index 1 of
// the panel users are separate records.
BOOL NET_DVR_GetOperateUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_OPERATE_USER lpOperateUser) {
    return DeviceOpsRead("NET_DVR_GetOperateUser", lUserID, kelosim::kSimOperatorBlock, lUserIndex, lpOperateUser,
                         sizeof(NET_DVR_OPERATE_USER));
}

// The caller states no size; it is fixed by the structure, as in the matching read, and the two
// must stay the same type.
BOOL NET_DVR_SetOperateUser(LONG lUserID, LONG lUserIndex, LPNET_DVR_OPERATE_USER lpOperateUser) {
    return DeviceOpsWrite("NET_DVR_SetOperateUser", lUserID, kelosim::kSimOperatorBlock, lUserIndex, lpOperateUser,
                          sizeof(NET_DVR_OPERATE_USER));
}

}  // extern "C"
