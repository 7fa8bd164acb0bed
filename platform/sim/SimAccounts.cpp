#include "SimAccounts.h"

#include <cstring>
#include <vector>

#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkUserV40.h"

namespace kelosim {

namespace {

std::vector<uint8_t>& AccountsBlock(const SConfigContext& ctx, CSimDevice& device, uint32_t command, int32_t channel) {
    return device.Block(*CSimConfigRegistry::FindRead(command), channel, ctx);
}

NET_DVR_USER_V30& AccountsV30(const SConfigContext& ctx, CSimDevice& device) {
    return *reinterpret_cast<NET_DVR_USER_V30*>(AccountsBlock(ctx, device, NET_DVR_GET_USERCFG_V30, 0).data());
}

// The fields both layouts have, which make one account; the general
// rights as far as the smaller layout holds them.
template <class From, class To>
void AccountsCopyIdentity(const From& from, To& to) {
    using V30 = NET_DVR_USER_INFO_V30;
    std::memcpy(to.sUserName, from.sUserName, sizeof(V30::sUserName));
    std::memcpy(to.sPassword, from.sPassword, sizeof(V30::sPassword));
    std::memcpy(to.byLocalRight, from.byLocalRight, sizeof(V30::byLocalRight));
    std::memcpy(to.byRemoteRight, from.byRemoteRight, sizeof(V30::byRemoteRight));
    to.struUserIP = from.struUserIP;
    std::memcpy(to.byMACAddr, from.byMACAddr, sizeof(V30::byMACAddr));
    to.byPriority = from.byPriority;
}

// A per-channel right of the smaller table (one byte per channel, from
// channel 1) as the larger table's list of channel numbers.
void AccountsChannelList(const BYTE (&flags)[64], DWORD (&list)[NET_DVR_MAX_CHANNUM_V40]) {
    size_t next = 0;
    for (size_t i = 0; i < sizeof(flags); ++i) {
        if (flags[i] != 0) {
            list[next++] = static_cast<DWORD>(i + 1);
        }
    }
    list[next] = NET_DVR_CHANNEL_LIST_END;
}

}  // namespace

void SimFillUsersV40(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* table = reinterpret_cast<NET_DVR_USER_V40*>(block);
    table->dwMaxUserNum = NET_DVR_MAX_USERNUM_V30;
    const NET_DVR_USER_V30& accounts = AccountsV30(ctx, *ctx.device);
    for (int i = 0; i < NET_DVR_MAX_USERNUM_V30; ++i) {
        const NET_DVR_USER_INFO_V30& from = accounts.struUser[i];
        NET_DVR_USER_INFO_V40& to = table->struUser[i];
        AccountsCopyIdentity(from, to);
        AccountsChannelList(from.byNetPreviewRight, to.dwNetPreviewRight);
        AccountsChannelList(from.byLocalPlaybackRight, to.dwLocalPlaybackRight);
        AccountsChannelList(from.byNetPlaybackRight, to.dwNetPlaybackRight);
        AccountsChannelList(from.byLocalRecordRight, to.dwLocalRecordRight);
        AccountsChannelList(from.byNetRecordRight, to.dwNetRecordRight);
        AccountsChannelList(from.byLocalPTZRight, to.dwLocalPTZRight);
        AccountsChannelList(from.byNetPTZRight, to.dwNetPTZRight);
        AccountsChannelList(from.byLocalBackupRight, to.dwLocalBackupRight);
    }
}

void SimOverlayUsersV40(const SConfigContext& ctx, int32_t, uint8_t* out) {
    auto* table = reinterpret_cast<NET_DVR_USER_V40*>(out);
    const NET_DVR_USER_V30& accounts = AccountsV30(ctx, *ctx.device);
    for (int i = 0; i < NET_DVR_MAX_USERNUM_V30; ++i) {
        AccountsCopyIdentity(accounts.struUser[i], table->struUser[i]);
    }
}

uint32_t SimWriteUsersV40(SConfigContext& ctx, int32_t channel, const uint8_t* in) {
    std::vector<uint8_t>& kept = AccountsBlock(ctx, *ctx.device, NET_DVR_GET_USER_V40, channel);
    std::memcpy(kept.data(), in, kept.size());
    const auto* table = reinterpret_cast<const NET_DVR_USER_V40*>(in);
    NET_DVR_USER_V30& accounts = AccountsV30(ctx, *ctx.device);
    for (int i = 0; i < NET_DVR_MAX_USERNUM_V30; ++i) {
        AccountsCopyIdentity(table->struUser[i], accounts.struUser[i]);
    }
    return 0;
}

namespace {

// The camera behind an IP channel of the recorder: its entry in the
// channel's group as the recorder keeps it, and the world's device that
// answers there; the error for a channel without one.
uint32_t AccountsIpCamera(SConfigContext& ctx, int32_t channel, NET_DVR_IPDEVINFO** entry, CSimDevice** camera) {
    const SDeviceDesc& desc = ctx.device->Desc();
    const SChannelDesc* bound = desc.FindChannel(channel);
    if (bound == nullptr || bound->kind != EChannelKind::Ip) {
        return NET_DVR_CHANNEL_ERROR;
    }
    const int slot = channel - desc.firstIpChannel;
    std::vector<uint8_t>& block = AccountsBlock(ctx, *ctx.device, NET_DVR_GET_IPPARACFG_V40, slot / 64);
    auto* ip = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block.data());
    const NET_DVR_STREAM_MODE& mode = ip->struStreamMode[slot % 64];
    const NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
    const int id = chan.byIPID | (chan.byIPIDHigh << 8);
    if (mode.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE || id == 0 || id > NET_DVR_MAX_IP_DEVICE_V40) {
        return NET_DVR_IPCHAN_NOTALIVE;
    }
    NET_DVR_IPDEVINFO& dev = ip->struIPDevInfo[id - 1];
    std::string address = GetText(reinterpret_cast<const uint8_t*>(dev.struIP.sIpV4), 0, sizeof(dev.struIP.sIpV4));
    if (address.empty() || address == "0.0.0.0") {
        address = GetText(reinterpret_cast<const uint8_t*>(dev.sDomain), 0, sizeof(dev.sDomain));
    }
    CSimDevice* found = ctx.world != nullptr ? ctx.world->DeviceAtLocked(address, dev.wPort) : nullptr;
    if (found == nullptr || !found->Online() || !found->Desc().activated) {
        return NET_DVR_IPCHAN_NOTALIVE;
    }
    *entry = &dev;
    *camera = found;
    return 0;
}

}  // namespace

uint32_t SimWriteIpcPassword(SConfigContext& ctx, int32_t channel, const uint8_t* in) {
    NET_DVR_IPDEVINFO* entry = nullptr;
    CSimDevice* camera = nullptr;
    if (const uint32_t error = AccountsIpCamera(ctx, channel, &entry, &camera)) {
        return error;
    }
    NET_DVR_IPDEVINFO& dev = *entry;
    const auto* change = reinterpret_cast<const NET_DVR_IPC_PASSWD*>(in);
    const auto* oldText = reinterpret_cast<const uint8_t*>(change->sOldPasswd);
    const std::string newPassword =
        GetText(reinterpret_cast<const uint8_t*>(change->sNewPasswd), 0, sizeof(change->sNewPasswd));
    const std::string user = GetText(reinterpret_cast<const uint8_t*>(dev.sUserName), 0, sizeof(dev.sUserName));
    if (!camera->AcceptsLogin(user, GetText(oldText, 0, sizeof(change->sOldPasswd)))) {
        return NET_DVR_PASSWORD_ERROR;
    }
    if (newPassword.empty()) {
        return NET_DVR_PASSWORD_FORMAT_ERROR;
    }
    SConfigContext cameraCtx = ctx;
    cameraCtx.device = camera;
    NET_DVR_USER_V30& accounts = AccountsV30(cameraCtx, *camera);
    for (NET_DVR_USER_INFO_V30& entry : accounts.struUser) {
        if (entry.sUserName[0] != 0 && GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == user) {
            PutText(entry.sPassword, 0, sizeof(entry.sPassword), newPassword);
        }
    }
    PutText(reinterpret_cast<uint8_t*>(dev.sPassword), 0, sizeof(dev.sPassword), newPassword);
    return 0;
}

uint32_t SimWriteIpcNetwork(SConfigContext& ctx, int32_t channel, const uint8_t* in) {
    NET_DVR_IPDEVINFO* entry = nullptr;
    CSimDevice* camera = nullptr;
    if (const uint32_t error = AccountsIpCamera(ctx, channel, &entry, &camera)) {
        return error;
    }
    const auto* change = reinterpret_cast<const NET_DVR_IPC_NETCFG*>(in);
    const std::string address =
        GetText(reinterpret_cast<const uint8_t*>(change->struIP.sIpV4), 0, sizeof(change->struIP.sIpV4));
    if (address.empty() || change->wPort == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    CSimDevice* other = ctx.world->DeviceAtLocked(address, change->wPort);
    if (other != nullptr && other != camera) {
        return NET_DVR_PARAMETER_ERROR;
    }
    SDeviceDesc& moved = camera->MutableDesc();
    moved.address = address;
    moved.port = change->wPort;
    // The recorder reaches the camera where it went, by its address.
    PutText(reinterpret_cast<uint8_t*>(entry->struIP.sIpV4), 0, sizeof(entry->struIP.sIpV4), address);
    std::memset(entry->sDomain, 0, sizeof(entry->sDomain));
    entry->wPort = change->wPort;
    return 0;
}

namespace {

struct SRightedCall {
    const char* function;
    int remoteRight;
};

// Calls a device refuses to an account without the right: file and picture
// searches need playback, log searches the log query, restarts the shutdown
// right, factory restore, disk formats and the IP cameras' firmware upgrade
// (its session, named here as the command) the advanced management.
const SRightedCall kRightedCalls[] = {
    {"NET_DVR_FindFile_V30", 2},   {"NET_DVR_FindFile_V40", 2}, {"NET_DVR_FindPicture", 2},
    {"NET_DVR_FindDVRLog_V30", 4}, {"NET_DVR_RebootDVR", 13},   {"NET_DVR_RestoreConfig", 5},
    {"NET_DVR_FormatDisk", 5},     {"NET_DVR_IPC_UPGRADE", 5},
};

}  // namespace

int SimRemoteRightOf(const char* function) {
    for (const SRightedCall& call : kRightedCalls) {
        if (std::strcmp(call.function, function) == 0) {
            return call.remoteRight;
        }
    }
    return -1;
}

}  // namespace kelosim
