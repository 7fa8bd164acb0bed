/*
 * Maps the audio association record to list entries and rows, and a page's choices back into it.
 * The row counts and indexes are held to the record's arrays: reads outside them give 0 and writes
 * outside them are skipped.
 */
#include "zonepages/AudioAssociationRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

constexpr int kAudioGateways = NET_DVR_ALARMHOST_MAX_GATEWAYS;
constexpr int kAudioZones = NET_DVR_ALARMHOST_MAX_ZONES;

// A panel naming 600 zones gets 512 rows. The comparison is unsigned, so a huge maximum is cut to
// the array size before it becomes an int.
int AudioRows(const MinMaxAttributeElement& element, int bytes) {
    if (!element.m_bCapable) {
        return 0;
    }
    return static_cast<int>(std::min<unsigned int>(element.m_nMax, static_cast<unsigned int>(bytes)));
}

QString AssociationText(const char* text) { return QCoreApplication::translate("YKConfig::CAudioAssociate", text); }

}  // namespace

std::vector<SAudioChoice> AudioAssociationRules::Choices(const MinMaxAttributeElement& voiceNo) {
    // This entry is there even when the panel has no audio files, so the list is never empty.
    std::vector<SAudioChoice> choices{{AssociationText("Disable Audio"), 0}};
    if (!Enabled(voiceNo)) {
        return choices;
    }
    // A byte holds the file's number, so files past 255 have none.
    const int files = static_cast<int>(std::min<unsigned int>(voiceNo.m_nMax, 255u));
    // Files count from 1 because value 0 is taken by the entry without audio. The value is the
    // byte Store writes.
    for (int file = 1; file <= files; ++file) {
        choices.push_back({AssociationText("Audio") + QString::number(file), file});
    }
    return choices;
}

int AudioAssociationRules::GatewayRows(const MinMaxAttributeElement& mobileGateNo) {
    return AudioRows(mobileGateNo, kAudioGateways);
}

int AudioAssociationRules::ZoneRows(const MinMaxAttributeElement& extendZoneNo) {
    return AudioRows(extendZoneNo, kAudioZones);
}

// An index outside the record reads the same as a gateway without audio.
int AudioAssociationRules::EnterAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int gateway) {
    return gateway >= 0 && gateway < kAudioGateways ? record.byEnterDoor[gateway] : 0;
}

int AudioAssociationRules::ExitAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int gateway) {
    return gateway >= 0 && gateway < kAudioGateways ? record.byExitDoor[gateway] : 0;
}

int AudioAssociationRules::ZoneAudio(const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record, int zone) {
    return zone >= 0 && zone < kAudioZones ? record.byZone[zone] : 0;
}

// Works over the record as read, so entries not listed keep the panel's bytes.
void AudioAssociationRules::Store(const std::vector<SAudioGatewayChoice>& gateways,
                                  const std::vector<SAudioZoneChoice>& zones,
                                  KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record) {
    for (const SAudioGatewayChoice& gateway : gateways) {
        if (gateway.index < 0 || gateway.index >= kAudioGateways) {
            continue;
        }
        // The two boxes are tested apart, so one can change while the other keeps its byte.
        // Without the test, -1 would be cast to 255 and name audio file 255.
        if (gateway.enter >= 0) {
            record.byEnterDoor[gateway.index] = static_cast<BYTE>(gateway.enter);
        }
        if (gateway.exit >= 0) {
            record.byExitDoor[gateway.index] = static_cast<BYTE>(gateway.exit);
        }
    }
    for (const SAudioZoneChoice& zone : zones) {
        if (zone.index >= 0 && zone.index < kAudioZones && zone.audio >= 0) {
            record.byZone[zone.index] = static_cast<BYTE>(zone.audio);
        }
    }
}

QString AudioAssociationRules::GatewayName(const NET_DVR_GATEWAY_CFG& record) {
    return DeviceFieldText(record.byName, false);
}

QString AudioAssociationRules::ZoneName(const NET_DVR_ALARMIN_PARAM& record) {
    return DeviceFieldText(record.byName, false);
}

}  // namespace YKConfig
