#ifndef YK_CONFIG_CAPABILITY_RECORDABILITY_H
#define YK_CONFIG_CAPABILITY_RECORDABILITY_H

// The record capability of a device: file labels, command-triggered and pack
// recording, the periods a day of a record schedule and what playback offers.
// The general page offers pack recording by packRecord, the file page its
// backup by playBack.playbackBackupRecordAbility, the schedule page limits
// the periods a day to recordScheduleNum when the document is capable.

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

class PlayBack : public CBaseCapability {
public:
    explicit PlayBack(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxAttributeElement controlSpeed;
    bool playBackReverseByName = false;
    bool playBackReverseByTime = false;
    bool playbackBackupRecordAbility = false;
};

// The document. Its children are searched below whatever the top-level
// element is called; only a label, the schedule periods and a backup said
// "true" make it capable.
class RecordAbility : public CBaseCapability {
public:
    explicit RecordAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool label = false;
    bool cmdTriggerRecord = false;
    bool packRecord = false;
    unsigned int recordScheduleNum = 0;
    PlayBack playBack;
    bool playbackBackupRecordAbility = false;
};

}  // namespace KELO_CORE_NS

#endif
