#include "windows/AlarmHostPageRows.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <QtGlobal>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "RecordSlot.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "devlog/CRemoteLog.h"
#include "devlog/DeviceLogPageRules.h"
#include "event/CChannelConfig.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "record/CFileSearch.h"
#include "request/CCapabilityApp.h"
#include "xrnetsdk/NetSdkAlarmHost.h"

#include "network/CDialParams.h"
#include "network/CMSConfigWidget.h"
#include "network/CNetCenter.h"
#include "network/CUploadModeCfg.h"
#include "network/CWirelessSetting.h"
#include "operation/CAccessControl.h"
#include "operation/CDefenceAreaOperation.h"
#include "operation/CFaultAudioWarningOperation.h"
#include "operation/CPowerControl.h"
#include "operation/CSirenOperation.h"
#include "operation/CSubsystemOpreation.h"
#include "operation/CTriggerOperation.h"
#include "peripheral/AccessConfigWidget.h"
#include "peripheral/CExternalDeviceAlarmLimitConfig.h"
#include "peripheral/CFaultConfig.h"
#include "peripheral/CLEDOperation.h"
#include "peripheral/CLedConfig.h"
#include "peripheral/CTransparentConfig.h"
#include "peripheral/PrinterConfigWidget.h"
#include "points/AnalogRealData.h"
#include "points/DataUploadWidget.h"
#include "points/HistorySearchWidget.h"
#include "points/PointConfigWidget.h"
#include "status/CDefenceAreaStatus.h"
#include "status/CExternalDevieStatus.h"
#include "status/CSirenStatus.h"
#include "status/CStorageBatteryStatus.h"
#include "status/CTriggerStatus.h"
#include "system/CAlarmDeviceUserData.h"
#include "system/CAudioCtrl.h"
#include "system/CDeviceBaseInfo.h"
#include "system/CRS485Config.h"
#include "zonepages/CAnalogConfig.h"
#include "zonepages/CAudioAssociate.h"
#include "zonepages/COutputSheduleRuleConfig.h"
#include "zonepages/CSafetyCabinConfiig.h"
#include "zonepages/CSirenConfig.h"
#include "zonepages/CSubsystemConfig.h"
#include "zonepages/CTriggerConfig.h"
#include "zonepages/CZoneConfig.h"

namespace YKConfig {

namespace {

using Rule = EAlarmHostRule;
using Page = EHostedPage;

constexpr int kAlarmStorageGroup = 2;
constexpr int kAlarmEventGroup = 6;
// The event entries that ask channel 1 for its picture abilities.
constexpr int kAlarmLastPictureItem = 2;

SAlarmHostPageRow Entry(const char* header, Rule rule, Page page) {
    SAlarmHostPageRow row;
    row.header = header;
    row.rule = rule;
    row.page = page;
    return row;
}

// An entry the panel may list without a page of its own.
SAlarmHostPageRow BareEntry(Rule rule) {
    SAlarmHostPageRow row;
    row.rule = rule;
    return row;
}

// The operation and status pages stand in the configuration window too,
// as groups 7 and 8, under the same headers and rules.
void AddOperationEntries(AlarmHostPageTable& rows, int group) {
    const int base = group * 100;
    rows[base + 0] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Subsystem Operation."), Rule::SubSystem, Page::SubsystemOperation);
    rows[base + 1] = Entry(QT_TRANSLATE_NOOP("QObject", "Defence Area Operation."), Rule::Always, Page::ZoneOperation);
    rows[base + 2] = Entry(QT_TRANSLATE_NOOP("QObject", "Trigger Operation."), Rule::Always, Page::TriggerOperation);
    rows[base + 3] = Entry(QT_TRANSLATE_NOOP("QObject", "Siren Operation."), Rule::SirenControl, Page::SirenOperation);
    rows[base + 4] = Entry(QT_TRANSLATE_NOOP("QObject", "Power Control."), Rule::RS485Ports, Page::PowerControl);
    rows[base + 5] = Entry(QT_TRANSLATE_NOOP("QObject", "Fault Audio Warning Operation."), Rule::FaultAudioWarning,
                           Page::FaultWarningOperation);
}

void AddStatusEntries(AlarmHostPageTable& rows, int group) {
    const int base = group * 100;
    rows[base + 0] = Entry(QT_TRANSLATE_NOOP("QObject", "Defence area status."), Rule::Always, Page::ZoneStatus);
    rows[base + 1] = Entry(QT_TRANSLATE_NOOP("QObject", "Trigger status."), Rule::Always, Page::TriggerStatus);
    rows[base + 2] = Entry(QT_TRANSLATE_NOOP("QObject", "Siren status."), Rule::SirenStatus, Page::SirenStatus);
    rows[base + 3] = Entry(QT_TRANSLATE_NOOP("QObject", "Storage status."), Rule::BatteryVoltage, Page::BatteryStatus);
    rows[base + 4] = Entry(QT_TRANSLATE_NOOP("QObject", "External device status."), Rule::ExternalStatus,
                           Page::ExternalDeviceStatus);
}

AlarmHostPageTable ConfigEntries() {
    AlarmHostPageTable rows;
    // System.
    rows[0] = Entry(QT_TRANSLATE_NOOP("QObject", "Display device information."), Rule::Always, Page::AlarmBaseInfo);
    rows[1] = Entry(QT_TRANSLATE_NOOP("QObject", "Time e.g. NTP,DST"), Rule::TimeSource, Page::SystemTime);
    rows[2] = Entry(QT_TRANSLATE_NOOP("QObject", "System Maintenance"), Rule::Always, Page::SystemMaintenance);
    rows[3] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure RS232 parameters."), Rule::RS232, Page::RS232);
    rows[4] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure RS485 parameters."), Rule::RS485Ports, Page::AlarmRS485);
    rows[5] = Entry(QT_TRANSLATE_NOOP("QObject", "Search and view log."), Rule::Always, Page::RemoteLog);
    rows[6] = Entry(QT_TRANSLATE_NOOP("QObject", "Add, modify and delete the user."), Rule::Always, Page::AlarmUsers);
    rows[7] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Audio upload,download,control."), Rule::VoiceUpload, Page::AlarmAudio);

    // Network.
    rows[100] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure network parameters."), Rule::Always, Page::NetworkGeneral);
    rows[101] = Entry(QT_TRANSLATE_NOOP("QObject", "DDNS Settings"), Rule::DDNS, Page::DDNS);
    rows[102] = Entry(QT_TRANSLATE_NOOP("QObject", "PPPoE Settings"), Rule::PPPoE, Page::PPPoE);
    rows[103] = Entry(QT_TRANSLATE_NOOP("QObject", "UPnP Settings"), Rule::UPnP, Page::UPnP);
    rows[104] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure upload method parameters."), Rule::CenterGroups,
                      Page::AlarmUploadMode);
    rows[105] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure network center parameters."), Rule::NetCenters,
                      Page::AlarmNetCenter);
    rows[106] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure call center parameters."), Rule::TelCenters,
                      Page::AlarmDialParams);
    rows[107] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure wireless center parameters."), Rule::WirelessCenters,
                      Page::AlarmWireless);
    rows[108] = Entry(QT_TRANSLATE_NOOP("QObject", "Advance Network Settings"), Rule::Always, Page::NetAdvance);
    rows[109] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure CMS parameters."), Rule::CMS, Page::AlarmCMS);

    // Storage.
    rows[200] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure HDD parameters."), Rule::Disks, Page::HDDGeneral);
    rows[201] = Entry(QT_TRANSLATE_NOOP("QObject", "Search and view the record files of a device."), Rule::Disks,
                      Page::FileSearch);
    rows[202] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Search history data in HDD."), Rule::HistoryData, Page::AlarmHistorySearch);

    // Zones and outputs.
    rows[300] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure subsystem parameters."), Rule::SubSystem, Page::AlarmSubsystem);
    rows[301] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure defence area parameters."), Rule::Zone, Page::AlarmZone);
    rows[302] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure trigger parameters."), Rule::Trigger, Page::AlarmTrigger);
    rows[303] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure siren parameters."), Rule::Sirens, Page::AlarmSiren);
    rows[304] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure analog parameters."), Rule::Sensor, Page::AlarmAnalog);
    rows[305] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure audio associtate parameters"), Rule::AudioAssociate,
                      Page::AlarmAudioAssociate);
    rows[306] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure audio safety cabin parameters"), Rule::SafetyCabin,
                      Page::AlarmSafetyCabin);
    rows[307] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure output schedule rule parameters."), Rule::OutputSchedule,
                      Page::AlarmOutputSchedule);

    // Points and peripherals; item 3 is listed by no panel page.
    rows[400] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure fault handling parameters."), Rule::FaultHandling,
                      Page::AlarmFault);
    rows[401] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure external device alarm limit parameters."),
                      Rule::ExternalLimit, Page::AlarmExternalLimit);
    rows[402] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure printer information."), Rule::Printer, Page::AlarmPrinter);
    rows[404] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Get Analog Real Data."), Rule::SensorValue, Page::AlarmAnalogRealData);
    rows[405] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure Point Configure"), Rule::PointConfig, Page::AlarmPointConfig);
    rows[406] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Config Data Upload Mode."), Rule::DataUpload, Page::AlarmDataUpload);
    rows[407] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure gate way parameter."), Rule::Gateway, Page::AlarmGateway);
    rows[408] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure Transparent Channel parameters."), Rule::Transparent,
                      Page::AlarmTransparent);

    // Video and LED: two entries of the one per-channel page host.
    rows[500] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure image quality, resolution and other parameters for the video."),
              Rule::AnalogChannels, Page::AlarmChannelQuality);
    rows[501] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure display parameters, including OSD, privacy mask, etc."),
                      Rule::AnalogChannels, Page::AlarmChannelDisplay);
    rows[502] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure LED parameters."), Rule::LED, Page::AlarmLed);
    rows[503] = Entry(QT_TRANSLATE_NOOP("QObject", "LED operation,including switch,Brightness,etc."),
                      Rule::LEDOperation, Page::AlarmLedOperation);

    // Events and recording: four more entries of the host; the last four
    // entries have no page.
    rows[600] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure motion detection parameters."), Rule::Motion,
                      Page::AlarmChannelMotion);
    rows[601] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure video tampering parameters."), Rule::Tamper,
                      Page::AlarmChannelTamper);
    rows[602] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure video loss detection parameters."), Rule::VideoLoss,
                      Page::AlarmChannelVideoLoss);
    rows[603] =
        Entry(QT_TRANSLATE_NOOP("QObject", "Configure the device exception triggered actions for each exception type."),
              Rule::Exception, Page::EventException);
    rows[604] = Entry(QT_TRANSLATE_NOOP("QObject", "Configure record schedule."), Rule::RecordSchedule,
                      Page::AlarmChannelSchedule);
    rows[605] = BareEntry(Rule::Traverse);
    rows[606] = BareEntry(Rule::FieldDetection);
    rows[607] = BareEntry(Rule::VoiceDetection);
    rows[608] = BareEntry(Rule::DefocusDetection);

    AddOperationEntries(rows, 7);
    AddStatusEntries(rows, 8);
    return rows;
}

AlarmHostPageTable OperationEntries() {
    AlarmHostPageTable rows;
    AddOperationEntries(rows, 0);
    // Only the operation window opens the gates.
    rows[6] = Entry(QT_TRANSLATE_NOOP("QObject", "Access Control Operation."), Rule::Gates, Page::AccessControl);
    return rows;
}

AlarmHostPageTable StatusEntries() {
    AlarmHostPageTable rows;
    AddStatusEntries(rows, 0);
    return rows;
}

// A page that takes only its parent.
template <class T>
CBaseDlgWithBusiness* MakeAlarmHostPage(CDevConfigUnify*, QWidget* parent) {
    return new (std::nothrow) T(parent);
}

// The windows say for themselves what a page that cannot be made means.
template <class T>
SHostedPageRow AlarmPageRow() {
    SHostedPageRow row;
    row.create = &MakeAlarmHostPage<T>;
    row.recordsFailure = false;
    return row;
}

void AddAlarmHostRows(std::map<EHostedPage, SHostedPageRow>& rows) {
    rows[Page::AlarmBaseInfo] = AlarmPageRow<CDeviceBaseInfo>();
    rows[Page::AlarmRS485] = AlarmPageRow<CRS485Config>();
    rows[Page::AlarmUsers] = AlarmPageRow<CAlarmDeviceUserData>();
    rows[Page::AlarmAudio] = AlarmPageRow<CAudioCtrl>();
    rows[Page::AlarmUploadMode] = AlarmPageRow<CUploadModeCfg>();
    rows[Page::AlarmNetCenter] = AlarmPageRow<CNetCenter>();
    rows[Page::AlarmDialParams] = AlarmPageRow<CDialParams>();
    rows[Page::AlarmWireless] = AlarmPageRow<CWirelessSetting>();
    rows[Page::AlarmCMS] = AlarmPageRow<CMSConfigWidget>();
    rows[Page::FileSearch] = AlarmPageRow<CFileSearch>();
    rows[Page::AlarmHistorySearch] = AlarmPageRow<HistorySearchWidget>();
    rows[Page::AlarmSubsystem] = AlarmPageRow<CSubsystemConfig>();
    rows[Page::AlarmZone] = AlarmPageRow<CZoneConfig>();
    rows[Page::AlarmTrigger] = AlarmPageRow<CTriggerConfig>();
    rows[Page::AlarmSiren] = AlarmPageRow<CSirenConfig>();
    rows[Page::AlarmAnalog] = AlarmPageRow<CAnalogConfig>();
    rows[Page::AlarmAudioAssociate] = AlarmPageRow<CAudioAssociate>();
    rows[Page::AlarmSafetyCabin] = AlarmPageRow<CSafetyCabinConfiig>();
    rows[Page::AlarmOutputSchedule] = AlarmPageRow<COutputSheduleRuleConfig>();
    rows[Page::AlarmFault] = AlarmPageRow<CFaultConfig>();
    rows[Page::AlarmExternalLimit] = AlarmPageRow<CExternalDeviceAlarmLimitConfig>();
    rows[Page::AlarmPrinter] = AlarmPageRow<PrinterConfigWidget>();
    rows[Page::AlarmAnalogRealData] = AlarmPageRow<AnalogRealData>();
    rows[Page::AlarmPointConfig] = AlarmPageRow<PointConfigWidget>();
    rows[Page::AlarmDataUpload] = AlarmPageRow<DataUploadWidget>();
    rows[Page::AlarmGateway] = AlarmPageRow<AccessConfigWidget>();
    rows[Page::AlarmTransparent] = AlarmPageRow<CTransparentConfig>();
    rows[Page::AlarmLed] = AlarmPageRow<CLedConfig>();
    rows[Page::AlarmLedOperation] = AlarmPageRow<CLEDOperation>();
    rows[Page::SubsystemOperation] = AlarmPageRow<CSubsystemOpreation>();
    rows[Page::ZoneOperation] = AlarmPageRow<CDefenceAreaOperation>();
    rows[Page::TriggerOperation] = AlarmPageRow<CTriggerOperation>();
    rows[Page::SirenOperation] = AlarmPageRow<CSirenOperation>();
    rows[Page::PowerControl] = AlarmPageRow<CPowerControl>();
    rows[Page::FaultWarningOperation] = AlarmPageRow<CFaultAudioWarningOperation>();
    rows[Page::AccessControl] = AlarmPageRow<CAccessControl>();
    rows[Page::ZoneStatus] = AlarmPageRow<CDefenceAreaStatus>();
    rows[Page::TriggerStatus] = AlarmPageRow<CTriggerStatus>();
    rows[Page::SirenStatus] = AlarmPageRow<CSirenStatus>();
    rows[Page::BatteryStatus] = AlarmPageRow<CStorageBatteryStatus>();
    rows[Page::ExternalDeviceStatus] = AlarmPageRow<CExternalDevieStatus>();
    // The channel entries show the page of the channel host's row: a row
    // of their own for each, making nothing.
    for (const Page channel : {Page::AlarmChannelQuality, Page::AlarmChannelDisplay, Page::AlarmChannelMotion,
                               Page::AlarmChannelTamper, Page::AlarmChannelVideoLoss, Page::AlarmChannelSchedule}) {
        rows[channel] = SHostedPageRow();
    }
}

// The host's page each channel entry switches to.
std::optional<CChannelConfig::CHANNEL_PAGE_ENUM> ChannelPageOf(Page id) {
    switch (id) {
        case Page::AlarmChannelQuality:
            return CChannelConfig::ENCODE_QUALITY_PAGE;
        case Page::AlarmChannelDisplay:
            return CChannelConfig::OSD_PAGE;
        case Page::AlarmChannelMotion:
            return CChannelConfig::MOTION_PAGE;
        case Page::AlarmChannelTamper:
            return CChannelConfig::TAMPER_PAGE;
        case Page::AlarmChannelVideoLoss:
            return CChannelConfig::VIDEOLOSS_PAGE;
        case Page::AlarmChannelSchedule:
            return CChannelConfig::RECORD_SCHEDULE_PAGE;
        default:
            return std::nullopt;
    }
}

SPagePlace AlarmPlace(EAlarmHostWindow window, int key, const SAlarmHostPageRow& entry) {
    SPagePlace place;
    place.family = AlarmHostFamily(window);
    place.group = key / 100;
    place.item = key % 100;
    place.header = entry.header;
    const Rule rule = entry.rule;
    const int group = place.group;
    const int item = place.item;
    place.gate = [window, rule, group, item](const CPageContext& context) {
        const SAlarmHostInputs in = AlarmHostInputsOf(context.Hub(), window, group, item);
        return in.hasCounts && AlarmHostPageRules::Holds(rule, in);
    };
    if (const std::optional<CChannelConfig::CHANNEL_PAGE_ENUM> channelPage = ChannelPageOf(*entry.page)) {
        // The host switched to the entry's page answers for the visit: a
        // page that could not be read is shown disabled. A page a test put
        // in the host's place shows itself.
        place.pageOf = Page::ChannelHost;
        const CChannelConfig::CHANNEL_PAGE_ENUM number = *channelPage;
        place.visit = [number](CBaseDlgWithBusiness& page, const SPageHost&) {
            auto* host = dynamic_cast<CChannelConfig*>(&page);
            page.setEnabled(host != nullptr ? host->ChangeToPage(number) : page.ShowWnd());
        };
    }
    if (*entry.page == Page::RemoteLog) {
        // The log page shows the panel's columns and log types from its
        // first show on.
        place.made = [](CBaseDlgWithBusiness& page, const SPageHost&) {
            if (auto* log = dynamic_cast<CRemoteLog*>(&page)) {
                log->m_iDeviceKind = DeviceLogPageRules::kAlarmHostLog;
            }
        };
    }
    return place;
}

}  // namespace

const AlarmHostPageTable& AlarmHostPageRows(EAlarmHostWindow window) {
    static const AlarmHostPageTable config = ConfigEntries();
    static const AlarmHostPageTable operation = OperationEntries();
    static const AlarmHostPageTable status = StatusEntries();
    switch (window) {
        case EAlarmHostWindow::Operation:
            return operation;
        case EAlarmHostWindow::Status:
            return status;
        case EAlarmHostWindow::Config:
            break;
    }
    return config;
}

EHostFamily AlarmHostFamily(EAlarmHostWindow window) {
    switch (window) {
        case EAlarmHostWindow::Operation:
            return EHostFamily::AlarmOperation;
        case EAlarmHostWindow::Status:
            return EHostFamily::AlarmStatus;
        case EAlarmHostWindow::Config:
            break;
    }
    return EHostFamily::AlarmConfig;
}

SAlarmHostInputs AlarmHostInputsOf(CDevConfigUnify* hub, EAlarmHostWindow window, int group, int item) {
    SAlarmHostInputs in;
    const CAlarmDeviceAbilityHelper* helper = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    if (helper == nullptr) {
        return in;
    }
    in.hasCounts = true;
    in.counts = SAlarmHostCounts::Of(*helper);
    in.alarm = &hub->GetAlarmHostAbility();
    in.basic = &hub->GetBasicAbility();
    in.netApp = &hub->GetNetAppAbility();
    in.serial = &hub->GetSerialAbility();
    in.event = &hub->GetEventAbility();
    in.record = &hub->GetRecordAbiliy();
    // The operation and status windows read only what the hub parsed.
    if (window != EAlarmHostWindow::Config) {
        return in;
    }
    if (group == kAlarmStorageGroup) {
        // Every storage entry reads the device information first; a failed
        // read counts no disk.
        auto device = hub->Record<SoftHardwareConfig>();
        device.Read();
        in.diskCount = device.Get().byDiskNum;
    }
    in.hostAbilityByte72 = [hub]() -> std::optional<int> {
        NET_DVR_ALARMHOST_ABILITY ability;
        std::memset(&ability, 0, sizeof(ability));
        if (hub->GetAlarmDevOperator()->GetAlarmHostStruAbility(ability) == 0) {
            return std::nullopt;
        }
        return ability.byDevType;
    };
    in.timeZoneRead = [hub]() { return hub->Record<ZoneAndDstConfig>().Read().ok(); };
    if (group == kAlarmEventGroup && item >= 0 && item <= kAlarmLastPictureItem) {
        in.channelOnePicture = [hub]() {
            VideoPicAbility picture;
            unsigned int error = 0;
            if (!CCapabilityApp::GetVideoPicAbility(picture, error, hub->GetUserID(), 1, std::string())) {
                return VideoPicAbility();
            }
            return picture;
        };
    }
    return in;
}

void PlaceAlarmHostPages(std::map<EHostedPage, SHostedPageRow>& rows) {
    AddAlarmHostRows(rows);
    for (const EAlarmHostWindow window :
         {EAlarmHostWindow::Config, EAlarmHostWindow::Operation, EAlarmHostWindow::Status}) {
        for (const auto& entry : AlarmHostPageRows(window)) {
            if (entry.second.page) {
                rows[*entry.second.page].places.push_back(AlarmPlace(window, entry.first, entry.second));
            }
        }
    }
}

}  // namespace YKConfig
