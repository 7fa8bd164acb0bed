#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_SUBSYSTEMPAGERULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_SUBSYSTEMPAGERULES_H

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"
#include "AlarmHostAbility.h"

namespace YKConfig {

// One entry of a subsystem selector: its text and the subsystem number it
// stands for (255 all subsystems, -1 the zones of none).
struct SSubsystemEntry {
    QString text;
    int value = 0;
};

// What the subsystem page's controls hold, as text and check states.
struct SSubsystemForm {
    QString enterDelay;
    QString exitDelay;
    QString alarmDelay;
    bool hostageReport = false;
    bool enable = false;
    bool keyToneArmDisarm = false;
    bool keyToneTest = false;
    bool publicSubsystem = false;
    bool keyZoneArm = false;
    bool keyZoneArmReport = false;
    bool keyZoneDisarm = false;
    bool keyZoneDisarmReport = false;
};

// The first delay field that is out of its range, and what is said there.
struct SDelayRefusal {
    int field = -1;  // ESubsystemDelay
    QString message;
    bool Refused() const { return field >= 0; }
};

// The paging row of a list shown page by page.
struct SPagingState {
    QString label;
    bool previousEnabled = false;
    bool nextEnabled = false;
};

// The subsystem page without widgets: its selector, the delays' ranges and
// check, the parameter record and the form, the public subsystems and the
// linkage masks.
class SubsystemPageRules {
public:
    enum ESubsystemDelay { kEnterDelay = 0, kExitDelay = 1, kAlarmDelay = 2 };
    static constexpr int kAllSubsystems = 255;

    // The panel's subsystem numbers in their order; "0xffffffff" is every
    // subsystem.
    static std::vector<SSubsystemEntry> SelectorEntries(const std::vector<std::string>& options);

    static const MinMaxAttributeElement& DelayRange(const AlarmSubSystemPart1Config& ability, int field);
    static QString DelayHint(const AlarmSubSystemPart1Config& ability, int field);
    // A field's text as the panel's unsigned seconds; empty or no number: 0.
    static unsigned int DelayValue(const QString& text);
    // Only the fields shown are checked, in the order enter, exit, alarm.
    static SDelayRefusal CheckDelays(const AlarmSubSystemPart1Config& ability, const SSubsystemForm& form,
                                     const bool shown[3]);

    static SSubsystemForm FormOf(const NET_DVR_ALARMSUBSYSTEMPARAM& record);
    // Every box and delay the form changed from what the record shows is
    // written, hidden boxes' too; one left as shown keeps its bytes, and
    // the linked-subsystem word is the linkage dialog's and stays as it is.
    static void StoreForm(NET_DVR_ALARMSUBSYSTEMPARAM& record, const SSubsystemForm& form);

    // The subsystems (from 1) a public subsystem's word links, below the
    // panel's subsystem count and the word's 32 bits.
    static std::vector<int> LinkedSubsystems(const NET_DVR_ALARMSUBSYSTEMPARAM& record, int subsystemCount);

    // A mask's first `count` bits as flags; a count past the mask's bits
    // gives all false, and such a list is never written back.
    static std::vector<bool> MaskFlags(const unsigned char* mask, unsigned int length, unsigned int count);
    static bool StoreMaskFlags(unsigned char* mask, unsigned int length, std::vector<bool>& flags);
    static std::vector<bool> LinkWordFlags(DWORD word, int count);
    static DWORD StoreLinkWordFlags(DWORD word, std::vector<bool>& flags);

    // After a change of a subsystem's member zones every subsystem and zone
    // read before is read from the panel again: the zones moved in left
    // other subsystems, and their own subsystem byte changed.
    static bool ZoneMembersChanged(const NET_DVR_SUBSYSTEM_PARAM_EX& before, const NET_DVR_SUBSYSTEM_PARAM_EX& after);
    static void MarkStale(std::map<int, int>& subsystemFlags, std::map<int, int>& zoneFlags);

    static SPagingState PagingState(int currentPage, int pageCount);
};

// The panel's public subsystems and the subsystems each links, as the page
// read or saved them.
class CPublicSubsystemRecord {
public:
    // Records the subsystem when its public byte is 1, else forgets it.
    void Save(int subsystem, const NET_DVR_ALARMSUBSYSTEMPARAM& record, int subsystemCount);
    bool IsPublic(int subsystem) const { return m_linked.count(subsystem) != 0; }
    bool IsFull(unsigned int limit) const { return m_linked.size() == limit; }
    // Linked by a public subsystem, and not public itself.
    bool IsBeLinked(int subsystem) const;
    size_t Size() const { return m_linked.size(); }

private:
    std::map<int, std::vector<int>> m_linked;
};

}  // namespace YKConfig

#endif
