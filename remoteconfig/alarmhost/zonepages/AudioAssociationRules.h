#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_AUDIOASSOCIATIONRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_AUDIOASSOCIATIONRULES_H

#include <vector>

#include <QString>

#include "MinMaxAttributeElement.h"
#include "XRNetSDK.h"

namespace YKConfig {

struct SAudioChoice {
    QString text;
    int value = 0;
};

// A gateway's or zone's row: the entry's index in the record and its name.
struct SAudioRow {
    int index = 0;
    QString name;
};

// What the page writes back for one row: the chosen audio of each of its
// boxes, -1 where no entry is chosen (the panel's byte stays).
struct SAudioGatewayChoice {
    int index = 0;
    int enter = -1;
    int exit = -1;
};
struct SAudioZoneChoice {
    int index = 0;
    int audio = -1;
};

// The prompt audio of the panel's gateways and zones without widgets. Byte
// 0 means no audio, byte n the panel's audio file n.
class AudioAssociationRules {
public:
    // The page is usable when the panel has audio files.
    static bool Enabled(const MinMaxAttributeElement& voiceNo) { return voiceNo.m_bCapable && voiceNo.m_nMax != 0; }
    // "Disable Audio", then "Audio1" to "Audio<files>".
    static std::vector<SAudioChoice> Choices(const MinMaxAttributeElement& voiceNo);
    // The entries the page lists rows for: those the record has bytes for
    // (8 gateways, 512 zones); 0 hides the table.
    static int GatewayRows(const MinMaxAttributeElement& mobileGateNo);
    static int ZoneRows(const MinMaxAttributeElement& extendZoneNo);
    static int EnterAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int gateway);
    static int ExitAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int gateway);
    static int ZoneAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int zone);
    // Each choice into its own entry's byte; entries past the record's and
    // unchosen boxes change nothing.
    static void Store(const std::vector<SAudioGatewayChoice>& gateways, const std::vector<SAudioZoneChoice>& zones,
                      KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record);
    // The name of a gateway or zone record, in the locale's code page.
    static QString GatewayName(const NET_DVR_GATEWAY_CFG& record);
    static QString ZoneName(const NET_DVR_ALARMIN_PARAM& record);
};

}  // namespace YKConfig

#endif
