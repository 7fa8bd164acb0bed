#include "StreamConfig/StreamConnectionRules.h"

StreamConnectionRules::Items StreamConnectionRules::ProtocolItems(int deviceType) {
    Items items = {{tr("TCP"), kTcp}, {tr("UDP"), kUdp}};
    if (deviceType != kUnicastOnlyType) {
        items.push_back({tr("MCAST"), kMulticast});
        items.push_back({tr("RTP"), kRtp});
    }
    return items;
}

StreamConnectionRules::Items StreamConnectionRules::CameraTypeItems() {
    return {{tr("Main Stream"), 0}, {tr("Sub Stream"), 1}};
}

StreamConnectionRules::Settings StreamConnectionRules::FromCamera(int protocolType, int streamType, int serverKey) {
    Settings settings;
    settings.protocol = static_cast<uint8_t>(protocolType >= kUdp && protocolType <= kRtp ? protocolType : kTcp);
    settings.streamType = static_cast<uint8_t>(streamType == 1 ? 1 : 0);
    settings.serverKey = serverKey;
    settings.useServer = static_cast<uint8_t>(serverKey != kNoServer ? 1 : 0);
    return settings;
}

StreamConnectionRules::Settings StreamConnectionRules::Collect(std::optional<int> protocol,
                                                               std::optional<int> streamType, bool useServer,
                                                               std::optional<int> serverKey) {
    Settings settings;
    settings.protocol = static_cast<uint8_t>(protocol.value_or(kTcp));
    settings.streamType = static_cast<uint8_t>(streamType.value_or(0));
    if (useServer && serverKey && *serverKey != kNoServer) {
        settings.serverKey = *serverKey;
        settings.useServer = 1;
    }
    return settings;
}

int StreamConnectionRules::CameraProtocol(const Settings& settings) {
    return settings.protocol <= kRtp ? static_cast<int>(settings.protocol) : static_cast<int>(kTcp);
}

int StreamConnectionRules::CameraStreamType(const Settings& settings, int channelType) {
    if (channelType == kZeroChannelType) {
        return 0;
    }
    return settings.streamType <= 1 ? settings.streamType : 0;
}

QString StreamConnectionRules::LogText() { return tr("Network Connection configuration"); }

QString StreamConnectionRules::SavedText() { return tr("Save successful. It will take effect after reconnecting."); }
