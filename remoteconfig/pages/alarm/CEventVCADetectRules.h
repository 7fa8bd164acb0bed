#ifndef YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTRULES_H
#define YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTRULES_H

#include <QString>

#include <map>
#include <set>
#include <vector>

#include "EventAbility.h"
#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

// The smart-detection exception page without widgets: which IP channels
// it lists, the batch condition of a channel, the record against the
// page's boxes, schedule and tables, and which boxes a channel's
// capability offers. The record is the device's: bytes the page does not
// name pass through untouched.
class CEventVCADetectRules {
public:
    CEventVCADetectRules() = delete;

    typedef CEventLinkageRules::EBox EBox;
    typedef CEventLinkageRules::BoxStates BoxStates;
    typedef CEventLinkageRules::SRow SRow;

    static constexpr int kListEntries = NET_DVR_VCA_DETION_CHANNELS;
    static constexpr int kStorageServerType = CEventLinkageRules::kStorageServerType;
    static constexpr int kScheduleOptions = CEventLinkageRules::kScheduleOptions;

    // Whether the stream-source entry of an IP channel is in use: a direct
    // source with its enable byte 1 and a device; a stream server whose
    // entry is valid; a source of kind 6 enabled with a device number.
    static bool ChannelInUse(const NET_DVR_STREAM_MODE& entry);
    // "IP Channel" + i for the i-th digital channel in use (at most 64),
    // carrying the channel number first digital channel + i - 1.
    static std::vector<SRow> ChannelRows(const NET_DVR_IPPARACFG_V40& ipParams);
    static NET_DVR_CHANNEL_GROUP Condition(int channel);

    // The handling bits: monitor 0 to wireless light 5.
    static const CEventLinkageRules::BitTable& Bits() { return CEventLinkageRules::PictureBits(); }

    struct SForm {
        bool enabled = false;
        BoxStates boxes;
        std::set<int> outputs;  // output indexes
        std::set<int> records;  // channel indexes
    };
    // The record as the page shows it; both lists are read up to the first
    // -1 and never past their 64 entries, whatever the counts say.
    static SForm Read(const NET_DVR_VCA_DETION_CFG& record);

    enum class EWrite { Written, TooManyOutputs, TooManyRecords };
    // The form into the record: the enable byte, the word rebuilt from the
    // boxes (other bits 0), both lists -1 and then the checked rows in
    // order, with their counts. More checked rows than a list holds write
    // nothing at all: the operator is told instead of losing the rest.
    static EWrite Write(bool enabled, const BoxStates& boxes, const std::vector<int>& outputs,
                        const std::vector<int>& records, NET_DVR_VCA_DETION_CFG& record);

    // The arm week as the editor takes it and an accepted week back.
    static ScheduleWeek ShowWeek(const NET_DVR_VCA_DETION_CFG& record);
    static void StoreWeek(const ScheduleWeek& week, NET_DVR_VCA_DETION_CFG& record);
    // The week a reaction gets when it is switched on: all day, every day.
    static void SetDefaultSchedule(NET_DVR_VCA_DETION_CFG& record);
    // The editor's most segments a day: the element's alarmTime when it is
    // capable, never more than the record's 8.
    static int MaxSegments(const VCADetection& element);

    // Which action boxes the channel offers: with a token list the listed
    // ones; without one all five. A storage server has no monitor box.
    static std::map<EBox, bool> VisibleBoxes(const VCADetection& element, int deviceType);
    static bool PtzShown(const VCADetection& element) { return element.preset || element.cruise || element.ptzTrack; }
    // Whether a channel's document rules the page out: a capable document
    // without a capable element.
    static bool Unsupported(const EventAbility& ability) {
        return ability.m_bCapable && !ability.vcaDetection.m_bCapable;
    }

    // Output rows: the local outputs the device filled, then the IP
    // outputs of the older table named through the IP parameters (a
    // storage server's straight from their device number).
    static std::vector<SRow> OutputRows(const NET_DVR_ALARMOUTCFG_V30* locals, size_t localCount,
                                        const NET_DVR_IPALARMOUTCFG& ipOutputs, const NET_DVR_IPPARACFG_V40& ipParams,
                                        int deviceType);
    // Recording rows: analog channel k as k, IP camera m with a device as
    // first digital channel + m - 1.
    static std::vector<SRow> RecordRows(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_IPPARACFG_V40& ipParams);
};

}  // namespace YKConfig

#endif
