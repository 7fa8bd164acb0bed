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

SPagePlace AlarmPlace(EAlarmHostWindow window, int key, const char* header, Rule rule);

// Where the entries of one window land: in their page's row, or beside the
// rows for an entry without page.
struct SAlarmPlaces {
    EAlarmHostWindow window;
    std::map<Page, SHostedPageRow>& rows;
    std::vector<SPagePlace>& unhosted;

    void Add(int key, const char* header, Rule rule, Page page);
    // An entry the panel may list without a page of its own.
    void AddBare(int key, Rule rule) { unhosted.push_back(AlarmPlace(window, key, nullptr, rule)); }
};

// The operation and status pages stand in the configuration window too,
// as groups 7 and 8, under the same headers and rules.
void AddOperationEntries(SAlarmPlaces& rows, int group) {
    const int base = group * 100;
    rows.Add(base + 0, QT_TRANSLATE_NOOP("QObject", "Subsystem Operation."), Rule::SubSystem, Page::SubsystemOperation);
    rows.Add(base + 1, QT_TRANSLATE_NOOP("QObject", "Defence Area Operation."), Rule::Always, Page::ZoneOperation);
    rows.Add(base + 2, QT_TRANSLATE_NOOP("QObject", "Trigger Operation."), Rule::Always, Page::TriggerOperation);
    rows.Add(base + 3, QT_TRANSLATE_NOOP("QObject", "Siren Operation."), Rule::SirenControl, Page::SirenOperation);
    rows.Add(base + 4, QT_TRANSLATE_NOOP("QObject", "Power Control."), Rule::RS485Ports, Page::PowerControl);
    rows.Add(base + 5, QT_TRANSLATE_NOOP("QObject", "Fault Audio Warning Operation."), Rule::FaultAudioWarning,
             Page::FaultWarningOperation);
}

void AddStatusEntries(SAlarmPlaces& rows, int group) {
    const int base = group * 100;
    rows.Add(base + 0, QT_TRANSLATE_NOOP("QObject", "Defence area status."), Rule::Always, Page::ZoneStatus);
    rows.Add(base + 1, QT_TRANSLATE_NOOP("QObject", "Trigger status."), Rule::Always, Page::TriggerStatus);
    rows.Add(base + 2, QT_TRANSLATE_NOOP("QObject", "Siren status."), Rule::SirenStatus, Page::SirenStatus);
    rows.Add(base + 3, QT_TRANSLATE_NOOP("QObject", "Storage status."), Rule::BatteryVoltage, Page::BatteryStatus);
    rows.Add(base + 4, QT_TRANSLATE_NOOP("QObject", "External device status."), Rule::ExternalStatus,
             Page::ExternalDeviceStatus);
}

void PlaceConfigEntries(SAlarmPlaces& rows) {
    // System.
    rows.Add(0, QT_TRANSLATE_NOOP("QObject", "Display device information."), Rule::Always, Page::AlarmBaseInfo);
    rows.Add(1, QT_TRANSLATE_NOOP("QObject", "Time e.g. NTP,DST"), Rule::TimeSource, Page::SystemTime);
    rows.Add(2, QT_TRANSLATE_NOOP("QObject", "System Maintenance"), Rule::Always, Page::SystemMaintenance);
    rows.Add(3, QT_TRANSLATE_NOOP("QObject", "Configure RS232 parameters."), Rule::RS232, Page::RS232);
    rows.Add(4, QT_TRANSLATE_NOOP("QObject", "Configure RS485 parameters."), Rule::RS485Ports, Page::AlarmRS485);
    rows.Add(5, QT_TRANSLATE_NOOP("QObject", "Search and view log."), Rule::Always, Page::RemoteLog);
    rows.Add(6, QT_TRANSLATE_NOOP("QObject", "Add, modify and delete the user."), Rule::Always, Page::AlarmUsers);
    rows.Add(7, QT_TRANSLATE_NOOP("QObject", "Audio upload,download,control."), Rule::VoiceUpload, Page::AlarmAudio);

    // Network.
    rows.Add(100, QT_TRANSLATE_NOOP("QObject", "Configure network parameters."), Rule::Always, Page::NetworkGeneral);
    rows.Add(101, QT_TRANSLATE_NOOP("QObject", "DDNS Settings"), Rule::DDNS, Page::DDNS);
    rows.Add(102, QT_TRANSLATE_NOOP("QObject", "PPPoE Settings"), Rule::PPPoE, Page::PPPoE);
    rows.Add(103, QT_TRANSLATE_NOOP("QObject", "UPnP Settings"), Rule::UPnP, Page::UPnP);
    rows.Add(104, QT_TRANSLATE_NOOP("QObject", "Configure upload method parameters."), Rule::CenterGroups,
             Page::AlarmUploadMode);
    rows.Add(105, QT_TRANSLATE_NOOP("QObject", "Configure network center parameters."), Rule::NetCenters,
             Page::AlarmNetCenter);
    rows.Add(106, QT_TRANSLATE_NOOP("QObject", "Configure call center parameters."), Rule::TelCenters,
             Page::AlarmDialParams);
    rows.Add(107, QT_TRANSLATE_NOOP("QObject", "Configure wireless center parameters."), Rule::WirelessCenters,
             Page::AlarmWireless);
    rows.Add(108, QT_TRANSLATE_NOOP("QObject", "Advance Network Settings"), Rule::Always, Page::NetAdvance);
    rows.Add(109, QT_TRANSLATE_NOOP("QObject", "Configure CMS parameters."), Rule::CMS, Page::AlarmCMS);

    // Storage.
    rows.Add(200, QT_TRANSLATE_NOOP("QObject", "Configure HDD parameters."), Rule::Disks, Page::HDDGeneral);
    rows.Add(201, QT_TRANSLATE_NOOP("QObject", "Search and view the record files of a device."), Rule::Disks,
             Page::FileSearch);
    rows.Add(202, QT_TRANSLATE_NOOP("QObject", "Search history data in HDD."), Rule::HistoryData,
             Page::AlarmHistorySearch);

    // Zones and outputs.
    rows.Add(300, QT_TRANSLATE_NOOP("QObject", "Configure subsystem parameters."), Rule::SubSystem,
             Page::AlarmSubsystem);
    rows.Add(301, QT_TRANSLATE_NOOP("QObject", "Configure defence area parameters."), Rule::Zone, Page::AlarmZone);
    rows.Add(302, QT_TRANSLATE_NOOP("QObject", "Configure trigger parameters."), Rule::Trigger, Page::AlarmTrigger);
    rows.Add(303, QT_TRANSLATE_NOOP("QObject", "Configure siren parameters."), Rule::Sirens, Page::AlarmSiren);
    rows.Add(304, QT_TRANSLATE_NOOP("QObject", "Configure analog parameters."), Rule::Sensor, Page::AlarmAnalog);
    rows.Add(305, QT_TRANSLATE_NOOP("QObject", "Configure audio associtate parameters"), Rule::AudioAssociate,
             Page::AlarmAudioAssociate);
    rows.Add(306, QT_TRANSLATE_NOOP("QObject", "Configure audio safety cabin parameters"), Rule::SafetyCabin,
             Page::AlarmSafetyCabin);
    rows.Add(307, QT_TRANSLATE_NOOP("QObject", "Configure output schedule rule parameters."), Rule::OutputSchedule,
             Page::AlarmOutputSchedule);

    // Points and peripherals; item 3 is listed by no panel page.
    rows.Add(400, QT_TRANSLATE_NOOP("QObject", "Configure fault handling parameters."), Rule::FaultHandling,
             Page::AlarmFault);
    rows.Add(401, QT_TRANSLATE_NOOP("QObject", "Configure external device alarm limit parameters."),
             Rule::ExternalLimit, Page::AlarmExternalLimit);
    rows.Add(402, QT_TRANSLATE_NOOP("QObject", "Configure printer information."), Rule::Printer, Page::AlarmPrinter);
    rows.Add(404, QT_TRANSLATE_NOOP("QObject", "Get Analog Real Data."), Rule::SensorValue, Page::AlarmAnalogRealData);
    rows.Add(405, QT_TRANSLATE_NOOP("QObject", "Configure Point Configure"), Rule::PointConfig, Page::AlarmPointConfig);
    rows.Add(406, QT_TRANSLATE_NOOP("QObject", "Config Data Upload Mode."), Rule::DataUpload, Page::AlarmDataUpload);
    rows.Add(407, QT_TRANSLATE_NOOP("QObject", "Configure gate way parameter."), Rule::Gateway, Page::AlarmGateway);
    rows.Add(408, QT_TRANSLATE_NOOP("QObject", "Configure Transparent Channel parameters."), Rule::Transparent,
             Page::AlarmTransparent);

    // Video and LED: two entries of the one per-channel page host.
    rows.Add(500,
             QT_TRANSLATE_NOOP("QObject", "Configure image quality, resolution and other parameters for the video."),
             Rule::AnalogChannels, Page::AlarmChannelQuality);
    rows.Add(501, QT_TRANSLATE_NOOP("QObject", "Configure display parameters, including OSD, privacy mask, etc."),
             Rule::AnalogChannels, Page::AlarmChannelDisplay);
    rows.Add(502, QT_TRANSLATE_NOOP("QObject", "Configure LED parameters."), Rule::LED, Page::AlarmLed);
    rows.Add(503, QT_TRANSLATE_NOOP("QObject", "LED operation,including switch,Brightness,etc."), Rule::LEDOperation,
             Page::AlarmLedOperation);

    // Events and recording: four more entries of the host; the last four
    // entries have no page.
    rows.Add(600, QT_TRANSLATE_NOOP("QObject", "Configure motion detection parameters."), Rule::Motion,
             Page::AlarmChannelMotion);
    rows.Add(601, QT_TRANSLATE_NOOP("QObject", "Configure video tampering parameters."), Rule::Tamper,
             Page::AlarmChannelTamper);
    rows.Add(602, QT_TRANSLATE_NOOP("QObject", "Configure video loss detection parameters."), Rule::VideoLoss,
             Page::AlarmChannelVideoLoss);
    rows.Add(603,
             QT_TRANSLATE_NOOP("QObject", "Configure the device exception triggered actions for each exception type."),
             Rule::Exception, Page::EventException);
    rows.Add(604, QT_TRANSLATE_NOOP("QObject", "Configure record schedule."), Rule::RecordSchedule,
             Page::AlarmChannelSchedule);
    rows.AddBare(605, Rule::Traverse);
    rows.AddBare(606, Rule::FieldDetection);
    rows.AddBare(607, Rule::VoiceDetection);
    rows.AddBare(608, Rule::DefocusDetection);

    AddOperationEntries(rows, 7);
    AddStatusEntries(rows, 8);
}

void PlaceOperationEntries(SAlarmPlaces& rows) {
    AddOperationEntries(rows, 0);
    // Only the operation window opens the gates.
    rows.Add(6, QT_TRANSLATE_NOOP("QObject", "Access Control Operation."), Rule::Gates, Page::AccessControl);
}

void PlaceStatusEntries(SAlarmPlaces& rows) { AddStatusEntries(rows, 0); }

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

SPagePlace AlarmPlace(EAlarmHostWindow window, int key, const char* header, Rule rule) {
    SPagePlace place;
    place.family = AlarmHostFamily(window);
    place.group = key / 100;
    place.item = key % 100;
    place.header = header;
    place.rule = static_cast<int>(rule);
    const int group = place.group;
    const int item = place.item;
    place.gate = [window, rule, group, item](const CPageContext& context) {
        const SAlarmHostInputs in = AlarmHostInputsOf(context.Hub(), window, group, item);
        return in.hasCounts && AlarmHostPageRules::Holds(rule, in);
    };
    return place;
}

void SAlarmPlaces::Add(int key, const char* header, Rule rule, Page page) {
    SPagePlace place = AlarmPlace(window, key, header, rule);
    if (const std::optional<CChannelConfig::CHANNEL_PAGE_ENUM> channelPage = ChannelPageOf(page)) {
        // The host switched to the entry's page answers for the visit: a
        // page that could not be read is shown disabled. A page a test put
        // in the host's place shows itself.
        place.pageOf = Page::ChannelHost;
        const CChannelConfig::CHANNEL_PAGE_ENUM number = *channelPage;
        place.visit = [number](CBaseDlgWithBusiness& shown, const SPageHost&) {
            auto* host = dynamic_cast<CChannelConfig*>(&shown);
            shown.setEnabled(host != nullptr ? host->ChangeToPage(number) : shown.ShowWnd());
        };
    }
    if (page == Page::RemoteLog) {
        // The log page shows the panel's columns and log types from its
        // first show on.
        place.made = [](CBaseDlgWithBusiness& shown, const SPageHost&) {
            if (auto* log = dynamic_cast<CRemoteLog*>(&shown)) {
                log->m_iDeviceKind = DeviceLogPageRules::kAlarmHostLog;
            }
        };
    }
    rows[page].places.push_back(std::move(place));
}

}  // namespace

AlarmHostPageTable AlarmHostPageRows(EAlarmHostWindow window) {
    AlarmHostPageTable entries;
    const EHostFamily family = AlarmHostFamily(window);
    const auto add = [&entries](const SPagePlace& place, std::optional<Page> page) {
        SAlarmHostPageRow& entry = entries[place.group * 100 + place.item];
        entry.header = place.header;
        entry.rule = static_cast<Rule>(place.rule);
        entry.page = page;
    };
    for (const auto& row : DeviceHostedPageRows()) {
        if (const SPagePlace* place = row.second.PlaceIn(family)) {
            add(*place, row.first);
        }
    }
    for (const SPagePlace& place : DeviceUnhostedPlaces()) {
        if (place.family == family) {
            add(place, std::nullopt);
        }
    }
    return entries;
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

void PlaceAlarmHostPages(std::map<EHostedPage, SHostedPageRow>& rows, std::vector<SPagePlace>& unhosted) {
    AddAlarmHostRows(rows);
    SAlarmPlaces config{EAlarmHostWindow::Config, rows, unhosted};
    PlaceConfigEntries(config);
    SAlarmPlaces operation{EAlarmHostWindow::Operation, rows, unhosted};
    PlaceOperationEntries(operation);
    SAlarmPlaces status{EAlarmHostWindow::Status, rows, unhosted};
    PlaceStatusEntries(status);
}

}  // namespace YKConfig
