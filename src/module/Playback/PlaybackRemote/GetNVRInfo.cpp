/*
 * Works out on which digital channel of a storage server a camera is recorded. GetNVRInfo gets the
 * server from the camera's channel, reads the server's channel table through the network SDK and
 * passes it to FindCameraChannel, which tests the entries in order against the camera's address or
 * identifier and its channel number. Nothing is kept between calls, so a changed table is seen at
 * the next call.
 */
#include "Playback/PlaybackRemote/GetNVRInfo.h"

#include <cstring>
#include <memory>
#include <string>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/RecordWhole.h"

namespace Kelo7310 {

namespace {

// A text field of the table, as far as its terminator or its width.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    // strnlen stops at the array's width, so a field filled to the last byte without a terminator
    // yields N characters and no read beyond it.
    return std::string(field, strnlen(field, N));
}

// The device's address names the source when it equals one of its texts.
bool AddressIsOneOf(const std::string& address, const std::string& a, const std::string& b, const std::string& c) {
    return address == a || address == b || address == c;
}

bool EntryNamesCamera(const NET_DVR_IPPARACFG_V40& table, const NET_DVR_STREAM_MODE& entry, const tagDeviceData& device,
                      unsigned channel) {
    const std::string address = FieldText(device.Address);
    const std::string identifier = FieldText(device.Identifier);
    const NET_DVR_STREAM_SOURCE& source = entry.uGetStream;
    switch (entry.byGetStreamType) {
        case NET_DVR_STREAM_FROM_DEVICE: {
            const unsigned index = source.struChanInfo.byIPID;
            // The id counts from 1: id 1 reads struIPDevInfo[0], and 0 names no device. Without
            // this check, 0 would wrap in the subtraction below.
            if (index == 0 || index > NET_DVR_MAX_IP_DEVICE_V40) {
                return false;
            }
            const NET_DVR_IPDEVINFO& ipDevice = table.struIPDevInfo[index - 1];
            return ipDevice.byEnable == 1 && ipDevice.wPort == device.Port &&
                   source.struChanInfo.byChannel == channel &&
                   AddressIsOneOf(address, FieldText(ipDevice.struIP.sIpV4), FieldText(ipDevice.struIP.sIpV6),
                                  FieldText(ipDevice.sDomain));
        }
        case NET_DVR_STREAM_FROM_MEDIA_SERVER: {
            const NET_DVR_STREAM_SERVER_SOURCE& relay = source.struServerSource;
            return relay.wDevPort == device.Port && relay.byChannel == channel &&
                   AddressIsOneOf(address, FieldText(relay.struDevIP.sIpV4), FieldText(relay.struDevIP.sIpV6),
                                  FieldText(relay.sDomain));
        }
        // This source and the next are matched by serial number, so the camera's address and port
        // play no part here.
        case NET_DVR_STREAM_FROM_IP_SERVER:
            return identifier == FieldText(source.struIPServerSource.sSerialNumber) &&
                   source.struIPServerSource.byChannel == channel;
        case NET_DVR_STREAM_FROM_DDNS:
            return identifier == FieldText(source.struDDNSSource.sSerialNumber) &&
                   source.struDDNSSource.byChannel == channel;
        default:
            return false;
    }
}

}  // namespace

bool FindCameraChannel(const NET_DVR_IPPARACFG_V40& table, const tagDeviceData& device, unsigned channel,
                       unsigned& channelNo) {
    // The server reports the count; the cap bounds the loop whatever the server says.
    const unsigned count =
        table.dwDigitalChanNum < NET_DVR_MAX_CHANNUM_V30 ? table.dwDigitalChanNum : NET_DVR_MAX_CHANNUM_V30;
    for (unsigned i = 0; i < count; ++i) {
        if (EntryNamesCamera(table, table.struStreamMode[i], device, channel)) {
            // The index is relative to the server's first digital channel: entry 2 with a start of
            // 33 gives channel 35.
            channelNo = i + static_cast<unsigned>(table.lStartDigitalChan);
            return true;
        }
    }
    return false;
}

bool GetNVRInfo(int& loginId, unsigned& channelNo, bool& pcnvr, const CHandle<CStream>& stream) {
    // The outputs are set before the first early return, so no values of an earlier camera remain
    // in them.
    loginId = -1;
    channelNo = static_cast<unsigned>(-1);
    pcnvr = false;
    const CHandle<CChannel> channel = stream->GetChannelHandle();
    const CHandle<CNVR> nvr = channel->GetNVR();
    if (nvr.Empty() || nvr->GetUserID() < 0) {
        return false;
    }
    loginId = static_cast<int>(nvr->GetUserID());
    pcnvr = nvr->IsNewVersion();
    // The empty parentheses zero the table before the SDK fills it.
    std::unique_ptr<NET_DVR_IPPARACFG_V40> table(new NET_DVR_IPPARACFG_V40());
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(loginId, NET_DVR_GET_IPPARACFG_V40, 0, table.get(), sizeof(*table), &returned) ||
        !RecordTakeWhole(*table, returned)) {
        // The id alone is taken back; pcnvr keeps the server's flag.
        loginId = -1;
        return false;
    }
    return FindCameraChannel(*table, channel->GetHostDeviceData(), static_cast<unsigned>(channel->GetChannelNo()),
                             channelNo);
}

}  // namespace Kelo7310
