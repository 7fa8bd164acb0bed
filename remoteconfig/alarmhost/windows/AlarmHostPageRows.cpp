#include "windows/AlarmHostPageRows.h"

#include <new>
#include <utility>

#include <QtGlobal>

#include "CDevConfigUnify.h"
#include "devlog/CRemoteLog.h"
#include "devlog/DeviceLogPageRules.h"
#include "event/CChannelConfig.h"
#include "alarm/CEventException.h"
#include "network/CDDNSSettings.h"
#include "network/CNetAdvanceSettings.h"
#include "network/CNetWorkGeneral.h"
#include "network/CPPPOESettings.h"
#include "network/UPnPSettings.h"
#include "record/CFileSearch.h"
#include "storage/CHDDConfigGeneral.h"
#include "system/CRS232Config.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"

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

// A page that takes only its parent.
template <class T>
CBaseDlgWithBusiness* MakeAlarmHostPage(CDevConfigUnify*, QWidget* parent) {
    return new (std::nothrow) T(parent);
}

SAlarmHostPageRow AlarmRowOf(const char* header, Rule rule,
                             std::function<CBaseDlgWithBusiness*(CDevConfigUnify*, QWidget*)> create) {
    SAlarmHostPageRow row;
    row.header = header;
    row.rule = rule;
    row.create = std::move(create);
    return row;
}

template <class T>
SAlarmHostPageRow AlarmRow(const char* header, Rule rule) {
    return AlarmRowOf(header, rule, &MakeAlarmHostPage<T>);
}

// An entry the panel may list without a page of its own.
SAlarmHostPageRow AlarmBareRow(Rule rule) {
    SAlarmHostPageRow row;
    row.rule = rule;
    return row;
}

SAlarmHostPageRow AlarmChannelRow(const char* header, Rule rule, CChannelConfig::CHANNEL_PAGE_ENUM page) {
    SAlarmHostPageRow row = AlarmRow<CChannelConfig>(header, rule);
    row.channelPage = page;
    return row;
}

// The operation and status pages stand in the configuration window too,
// as groups 7 and 8, under the same headers and rules.
void AddOperationRows(AlarmHostPageTable& rows, int group) {
    const int base = group * 100;
    rows[base + 0] =
        AlarmRow<CSubsystemOpreation>(QT_TRANSLATE_NOOP("QObject", "Subsystem Operation."), Rule::SubSystem);
    rows[base + 1] =
        AlarmRow<CDefenceAreaOperation>(QT_TRANSLATE_NOOP("QObject", "Defence Area Operation."), Rule::Always);
    rows[base + 2] = AlarmRow<CTriggerOperation>(QT_TRANSLATE_NOOP("QObject", "Trigger Operation."), Rule::Always);
    rows[base + 3] = AlarmRow<CSirenOperation>(QT_TRANSLATE_NOOP("QObject", "Siren Operation."), Rule::SirenControl);
    rows[base + 4] = AlarmRow<CPowerControl>(QT_TRANSLATE_NOOP("QObject", "Power Control."), Rule::RS485Ports);
    rows[base + 5] = AlarmRow<CFaultAudioWarningOperation>(
        QT_TRANSLATE_NOOP("QObject", "Fault Audio Warning Operation."), Rule::FaultAudioWarning);
}

void AddStatusRows(AlarmHostPageTable& rows, int group) {
    const int base = group * 100;
    rows[base + 0] = AlarmRow<CDefenceAreaStatus>(QT_TRANSLATE_NOOP("QObject", "Defence area status."), Rule::Always);
    rows[base + 1] = AlarmRow<CTriggerStatus>(QT_TRANSLATE_NOOP("QObject", "Trigger status."), Rule::Always);
    rows[base + 2] = AlarmRow<CSirenStatus>(QT_TRANSLATE_NOOP("QObject", "Siren status."), Rule::SirenStatus);
    rows[base + 3] =
        AlarmRow<CStorageBatteryStatus>(QT_TRANSLATE_NOOP("QObject", "Storage status."), Rule::BatteryVoltage);
    rows[base + 4] =
        AlarmRow<CExternalDevieStatus>(QT_TRANSLATE_NOOP("QObject", "External device status."), Rule::ExternalStatus);
}

AlarmHostPageTable ConfigRows() {
    AlarmHostPageTable rows;
    // System.
    rows[0] = AlarmRow<CDeviceBaseInfo>(QT_TRANSLATE_NOOP("QObject", "Display device information."), Rule::Always);
    rows[1] = AlarmRow<CSystemTime>(QT_TRANSLATE_NOOP("QObject", "Time e.g. NTP,DST"), Rule::TimeSource);
    rows[2] = AlarmRow<CSystemMaintenance>(QT_TRANSLATE_NOOP("QObject", "System Maintenance"), Rule::Always);
    rows[3] = AlarmRow<CRS232Config>(QT_TRANSLATE_NOOP("QObject", "Configure RS232 parameters."), Rule::RS232);
    rows[4] = AlarmRow<CRS485Config>(QT_TRANSLATE_NOOP("QObject", "Configure RS485 parameters."), Rule::RS485Ports);
    // The log page shows the panel's columns and log types from its first
    // show on.
    rows[5] = AlarmRowOf(QT_TRANSLATE_NOOP("QObject", "Search and view log."), Rule::Always,
                         [](CDevConfigUnify*, QWidget* parent) -> CBaseDlgWithBusiness* {
                             auto* page = new (std::nothrow) CRemoteLog(parent);
                             if (page != nullptr) {
                                 page->m_iDeviceKind = DeviceLogPageRules::kAlarmHostLog;
                             }
                             return page;
                         });
    rows[6] =
        AlarmRow<CAlarmDeviceUserData>(QT_TRANSLATE_NOOP("QObject", "Add, modify and delete the user."), Rule::Always);
    rows[7] = AlarmRow<CAudioCtrl>(QT_TRANSLATE_NOOP("QObject", "Audio upload,download,control."), Rule::VoiceUpload);

    // Network.
    rows[100] = AlarmRow<CNetWorkGeneral>(QT_TRANSLATE_NOOP("QObject", "Configure network parameters."), Rule::Always);
    rows[101] = AlarmRow<CDDNSSettings>(QT_TRANSLATE_NOOP("QObject", "DDNS Settings"), Rule::DDNS);
    rows[102] = AlarmRow<CPPPOESettings>(QT_TRANSLATE_NOOP("QObject", "PPPoE Settings"), Rule::PPPoE);
    rows[103] = AlarmRow<UPnPSettings>(QT_TRANSLATE_NOOP("QObject", "UPnP Settings"), Rule::UPnP);
    rows[104] = AlarmRow<CUploadModeCfg>(QT_TRANSLATE_NOOP("QObject", "Configure upload method parameters."),
                                         Rule::CenterGroups);
    rows[105] =
        AlarmRow<CNetCenter>(QT_TRANSLATE_NOOP("QObject", "Configure network center parameters."), Rule::NetCenters);
    rows[106] =
        AlarmRow<CDialParams>(QT_TRANSLATE_NOOP("QObject", "Configure call center parameters."), Rule::TelCenters);
    rows[107] = AlarmRow<CWirelessSetting>(QT_TRANSLATE_NOOP("QObject", "Configure wireless center parameters."),
                                           Rule::WirelessCenters);
    rows[108] = AlarmRow<CNetAdvanceSettings>(QT_TRANSLATE_NOOP("QObject", "Advance Network Settings"), Rule::Always);
    rows[109] = AlarmRow<CMSConfigWidget>(QT_TRANSLATE_NOOP("QObject", "Configure CMS parameters."), Rule::CMS);

    // Storage; the disk page is made with the hub.
    rows[200] = AlarmRowOf(QT_TRANSLATE_NOOP("QObject", "Configure HDD parameters."), Rule::Disks,
                           [](CDevConfigUnify* hub, QWidget* parent) -> CBaseDlgWithBusiness* {
                               return new (std::nothrow) CHDDConfigGeneral(hub, parent);
                           });
    rows[201] = AlarmRow<CFileSearch>(QT_TRANSLATE_NOOP("QObject", "Search and view the record files of a device."),
                                      Rule::Disks);
    rows[202] =
        AlarmRow<HistorySearchWidget>(QT_TRANSLATE_NOOP("QObject", "Search history data in HDD."), Rule::HistoryData);

    // Zones and outputs.
    rows[300] =
        AlarmRow<CSubsystemConfig>(QT_TRANSLATE_NOOP("QObject", "Configure subsystem parameters."), Rule::SubSystem);
    rows[301] = AlarmRow<CZoneConfig>(QT_TRANSLATE_NOOP("QObject", "Configure defence area parameters."), Rule::Zone);
    rows[302] = AlarmRow<CTriggerConfig>(QT_TRANSLATE_NOOP("QObject", "Configure trigger parameters."), Rule::Trigger);
    rows[303] = AlarmRow<CSirenConfig>(QT_TRANSLATE_NOOP("QObject", "Configure siren parameters."), Rule::Sirens);
    rows[304] = AlarmRow<CAnalogConfig>(QT_TRANSLATE_NOOP("QObject", "Configure analog parameters."), Rule::Sensor);
    rows[305] = AlarmRow<CAudioAssociate>(QT_TRANSLATE_NOOP("QObject", "Configure audio associtate parameters"),
                                          Rule::AudioAssociate);
    rows[306] = AlarmRow<CSafetyCabinConfiig>(QT_TRANSLATE_NOOP("QObject", "Configure audio safety cabin parameters"),
                                              Rule::SafetyCabin);
    rows[307] = AlarmRow<COutputSheduleRuleConfig>(
        QT_TRANSLATE_NOOP("QObject", "Configure output schedule rule parameters."), Rule::OutputSchedule);

    // Points and peripherals; item 3 is listed by no panel page.
    rows[400] = AlarmRow<CFaultConfig>(QT_TRANSLATE_NOOP("QObject", "Configure fault handling parameters."),
                                       Rule::FaultHandling);
    rows[401] = AlarmRow<CExternalDeviceAlarmLimitConfig>(
        QT_TRANSLATE_NOOP("QObject", "Configure external device alarm limit parameters."), Rule::ExternalLimit);
    rows[402] =
        AlarmRow<PrinterConfigWidget>(QT_TRANSLATE_NOOP("QObject", "Configure printer information."), Rule::Printer);
    rows[404] = AlarmRow<AnalogRealData>(QT_TRANSLATE_NOOP("QObject", "Get Analog Real Data."), Rule::SensorValue);
    rows[405] =
        AlarmRow<PointConfigWidget>(QT_TRANSLATE_NOOP("QObject", "Configure Point Configure"), Rule::PointConfig);
    rows[406] = AlarmRow<DataUploadWidget>(QT_TRANSLATE_NOOP("QObject", "Config Data Upload Mode."), Rule::DataUpload);
    rows[407] =
        AlarmRow<AccessConfigWidget>(QT_TRANSLATE_NOOP("QObject", "Configure gate way parameter."), Rule::Gateway);
    rows[408] = AlarmRow<CTransparentConfig>(QT_TRANSLATE_NOOP("QObject", "Configure Transparent Channel parameters."),
                                             Rule::Transparent);

    // Video and LED: two entries of the one per-channel page host.
    rows[500] = AlarmChannelRow(
        QT_TRANSLATE_NOOP("QObject", "Configure image quality, resolution and other parameters for the video."),
        Rule::AnalogChannels, CChannelConfig::ENCODE_QUALITY_PAGE);
    rows[501] =
        AlarmChannelRow(QT_TRANSLATE_NOOP("QObject", "Configure display parameters, including OSD, privacy mask, etc."),
                        Rule::AnalogChannels, CChannelConfig::OSD_PAGE);
    rows[502] = AlarmRow<CLedConfig>(QT_TRANSLATE_NOOP("QObject", "Configure LED parameters."), Rule::LED);
    rows[503] = AlarmRow<CLEDOperation>(QT_TRANSLATE_NOOP("QObject", "LED operation,including switch,Brightness,etc."),
                                        Rule::LEDOperation);

    // Events and recording: four more entries of the host; the last four
    // entries have no page.
    rows[600] = AlarmChannelRow(QT_TRANSLATE_NOOP("QObject", "Configure motion detection parameters."), Rule::Motion,
                                CChannelConfig::MOTION_PAGE);
    rows[601] = AlarmChannelRow(QT_TRANSLATE_NOOP("QObject", "Configure video tampering parameters."), Rule::Tamper,
                                CChannelConfig::TAMPER_PAGE);
    rows[602] = AlarmChannelRow(QT_TRANSLATE_NOOP("QObject", "Configure video loss detection parameters."),
                                Rule::VideoLoss, CChannelConfig::VIDEOLOSS_PAGE);
    rows[603] = AlarmRow<CEventException>(
        QT_TRANSLATE_NOOP("QObject", "Configure the device exception triggered actions for each exception type."),
        Rule::Exception);
    rows[604] = AlarmChannelRow(QT_TRANSLATE_NOOP("QObject", "Configure record schedule."), Rule::RecordSchedule,
                                CChannelConfig::RECORD_SCHEDULE_PAGE);
    rows[605] = AlarmBareRow(Rule::Traverse);
    rows[606] = AlarmBareRow(Rule::FieldDetection);
    rows[607] = AlarmBareRow(Rule::VoiceDetection);
    rows[608] = AlarmBareRow(Rule::DefocusDetection);

    AddOperationRows(rows, 7);
    AddStatusRows(rows, 8);
    return rows;
}

AlarmHostPageTable OperationRows() {
    AlarmHostPageTable rows;
    AddOperationRows(rows, 0);
    // Only the operation window opens the gates.
    rows[6] = AlarmRow<CAccessControl>(QT_TRANSLATE_NOOP("QObject", "Access Control Operation."), Rule::Gates);
    return rows;
}

AlarmHostPageTable StatusRows() {
    AlarmHostPageTable rows;
    AddStatusRows(rows, 0);
    return rows;
}

}  // namespace

AlarmHostPageTable& AlarmHostPageRows(EAlarmHostWindow window) {
    static AlarmHostPageTable config = ConfigRows();
    static AlarmHostPageTable operation = OperationRows();
    static AlarmHostPageTable status = StatusRows();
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

}  // namespace YKConfig
