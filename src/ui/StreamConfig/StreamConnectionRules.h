#ifndef KELO_UI_STREAMCONFIG_STREAMCONNECTIONRULES_H
#define KELO_UI_STREAMCONFIG_STREAMCONNECTIONRULES_H

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The camera settings view's Connection page without widgets: how the
// client itself opens the camera's stream (protocol, main or sub stream,
// stream media server), taken from the camera object and given back to it
// and its copy targets on Save.
class StreamConnectionRules {
    Q_DECLARE_TR_FUNCTIONS(StreamConnectionRules)

public:
    static constexpr int kNoServer = -1;
    // A device of this type streams over TCP and UDP only.
    static constexpr int kUnicastOnlyType = 200;
    static constexpr int kZeroChannelType = 2;
    enum Protocol { kTcp = 0, kUdp = 1, kMulticast = 2, kRtp = 3 };

    struct Settings {
        uint8_t protocol = kTcp;
        uint8_t streamType = 0;
        uint8_t useServer = 0;
        int32_t serverKey = kNoServer;
        bool operator==(const Settings& o) const {
            return protocol == o.protocol && streamType == o.streamType && useServer == o.useServer &&
                   serverKey == o.serverKey;
        }
        bool operator!=(const Settings& o) const { return !(*this == o); }
    };

    struct SItem {
        QString text;
        int value = 0;
    };
    using Items = std::vector<SItem>;

    static Items ProtocolItems(int deviceType);
    static Items CameraTypeItems();

    static Settings FromCamera(int protocolType, int streamType, int serverKey);
    // The form's values; an empty value is a combo without a current item.
    // A checked box without a server the model still holds unbinds.
    static Settings Collect(std::optional<int> protocol, std::optional<int> streamType, bool useServer,
                            std::optional<int> serverKey);

    // What the camera objects take: values they know, the main stream for
    // a zero channel.
    static int CameraProtocol(const Settings& settings);
    static int CameraStreamType(const Settings& settings, int channelType);

    static QString LogText();
    static QString SavedText();
};

#endif
