#ifndef KELO_UI_STREAMCONFIG_STREAMPTZPAGERULES_H
#define KELO_UI_STREAMCONFIG_STREAMPTZPAGERULES_H

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

#include "Public/PtzDecoderConvert.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

// The camera settings view's PTZ page without widgets: the decoder line
// combos, the protocol list a device sends, the record as read and what
// the form makes of it on Save.
class StreamPtzPageRules {
    Q_DECLARE_TR_FUNCTIONS(StreamPtzPageRules)

public:
    // Protocol values from here on name no entry of the device's list.
    static constexpr unsigned int kProtocolLimit = 200;
    // Keeps a protocol list per channel.
    static constexpr int kStorageServerType = 2301;

    struct SItem {
        QString text;
        int value = 0;
    };
    using Items = std::vector<SItem>;

    static Items LineItems(KELO_CORE_NS::PtzLineCombo combo);
    static Items ProtocolItems(const NET_DVR_PTZCFG& list);
    static bool ReadsChannelProtocols(int deviceType) { return deviceType == kStorageServerType; }

    // The record as the page keeps it: a protocol the list cannot hold
    // reads as the first one, in both copies.
    static void Read(NET_DVR_DECODERCFG_V30& record);
    static QString AddressText(const NET_DVR_DECODERCFG_V30& record);

    // What the form holds; an empty value is a combo without a current item,
    // which leaves its field as read.
    struct SControls {
        std::optional<int> baudRate;
        std::optional<int> dataBit;
        std::optional<int> stopBit;
        std::optional<int> parity;
        std::optional<int> flowControl;
        std::optional<int> protocol;
        QString address;
    };
    static void Collect(const SControls& controls, NET_DVR_DECODERCFG_V30& working);

    static QString AddressToolTip();
    static QString LogText();
    static QString SavedText();
    static QString FailedText(const QString& names);
};

#endif
