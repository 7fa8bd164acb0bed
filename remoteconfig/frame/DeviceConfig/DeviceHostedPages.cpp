#include "DeviceConfig/DeviceHostedPages.h"

#include <new>
#include <utility>

#include <QtGlobal>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceConfigClasses.h"
#include "alarm/CAlarm.h"
#include "alarm/CAuxAlarmCfg.h"
#include "alarm/CEventException.h"
#include "alarm/CEventVCADetectConfig.h"
#include "alarm/CVQDManual.h"
#include "decoder/CCodeDisplay.h"
#include "decoder/CFisheyeDisplayConfigWidget.h"
#include "devlog/CRemoteLog.h"
#include "event/CChannelConfig.h"
#include "image/CCDParam.h"
#include "network/CBonjourCfg.h"
#include "network/CDDNSSettings.h"
#include "network/CEmailSettings.h"
#include "network/CFTPSettings.h"
#include "network/CGBTAccessSettings.h"
#include "network/CHTTPSCfg.h"
#include "network/CIPAddressFilter.h"
#include "network/CNetAdvanceSettings.h"
#include "network/CNetWorkGeneral.h"
#include "network/CPPPOESettings.h"
#include "network/CQosCfg.h"
#include "network/CSNMPSettings.h"
#include "network/CSocksCfg.h"
#include "network/CWifiSettings.h"
#include "network/UPnPSettings.h"
#include "preview/CStreamConfig.h"
#include "preview/CVoiceTalkBindWidget.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CNFSSettings.h"
#include "storage/CRaidConfigDlg.h"
#include "system/CDeviceServerConfig.h"
#include "system/CRS232Config.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"

namespace YKConfig {

namespace {

const char* const kNoMemory = QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Memory is not enough.");

// A page that takes only its parent.
template <class T>
CBaseDlgWithBusiness* MakePage(CDevConfigUnify*, QWidget* parent) {
    return new (std::nothrow) T(parent);
}

SHostedPageRow RowOf(std::function<CBaseDlgWithBusiness*(CDevConfigUnify*, QWidget*)> create, const char* title,
                     bool recordsFailure = true, const char* failureText = kNoMemory) {
    SHostedPageRow row;
    row.create = std::move(create);
    row.title = title;
    row.failureText = failureText;
    row.recordsFailure = recordsFailure;
    return row;
}

template <class T>
SHostedPageRow Row(const char* title, bool recordsFailure = true, const char* failureText = kNoMemory) {
    return RowOf(&MakePage<T>, title, recordsFailure, failureText);
}

std::map<EHostedPage, SHostedPageRow> BuildRows() {
    std::map<EHostedPage, SHostedPageRow> rows;
    rows[EHostedPage::SystemTime] = Row<CSystemTime>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Time e.g. NTP,DST"));
    rows[EHostedPage::SystemMaintenance] =
        Row<CSystemMaintenance>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "System Maintenance"), false);
    rows[EHostedPage::RS232] =
        Row<CRS232Config>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure RS232 parameters."));
    rows[EHostedPage::RemoteLog] =
        Row<CRemoteLog>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Search and view log."), false);
    rows[EHostedPage::DeviceServer] =
        Row<CDeviceServerConfig>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure service parameters."));
    rows[EHostedPage::VoiceTalkBind] =
        Row<CVoiceTalkBindWidget>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure Two-way Audio parameters."));
    rows[EHostedPage::FisheyeDisplay] =
        Row<CFisheyeDisplayConfigWidget>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure Fisheye parameters."));

    // The general page stays under the group's header.
    rows[EHostedPage::NetworkGeneral] = Row<CNetWorkGeneral>(nullptr, false);
    rows[EHostedPage::DDNS] = Row<CDDNSSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "DDNS Settings"));
    rows[EHostedPage::PPPoE] = Row<CPPPOESettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "PPPoE Settings"));
    rows[EHostedPage::SNMP] = Row<CSNMPSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "SNMP Settings"));
    rows[EHostedPage::FTP] = Row<CFTPSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "FTP Settings"), true,
                                               QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Not enough memory."));
    rows[EHostedPage::UPnP] = Row<UPnPSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "NAT Settings"));
    rows[EHostedPage::Wifi] = Row<CWifiSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Wi-Fi Settings"));
    rows[EHostedPage::IPFilter] =
        Row<CIPAddressFilter>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "IP Filter Settings"));
    rows[EHostedPage::Bonjour] = Row<CBonjourCfg>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Bonjour Settings"));
    rows[EHostedPage::QoS] = Row<CQosCfg>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "QoS Settings"));
    rows[EHostedPage::Socks] = Row<CSocksCfg>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "SOCKS Settings"));
    rows[EHostedPage::HTTPS] = Row<CHTTPSCfg>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "HTTPS Settings"));
    rows[EHostedPage::NetAdvance] =
        Row<CNetAdvanceSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Advance Network Settings"));
    rows[EHostedPage::GBTAccess] =
        Row<CGBTAccessSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "28181 Settings"));

    // The event, camera image, image, code display and storage groups. The
    // channel page host and the camera image page set no header of their
    // own; the switches of the event group and of the code display and
    // storage pages do.
    rows[EHostedPage::ChannelHost] = Row<CChannelConfig>(nullptr);
    rows[EHostedPage::Alarm] =
        Row<CAlarm>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure alarm input/output parameters."));
    rows[EHostedPage::Email] = RowOf(
        [](CDevConfigUnify* hub, QWidget* parent) -> CBaseDlgWithBusiness* {
            const int kEmailId = 4;
            auto* accessor = hub != nullptr ? dynamic_cast<EmailConfig*>(hub->GetDvrConfigByID(kEmailId)) : nullptr;
            return new (std::nothrow) CEmailSettings(accessor, parent);
        },
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Email"));
    rows[EHostedPage::EventException] = Row<CEventException>(
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig",
                          "Configure the device exception triggered actions for each exception type."),
        false);
    rows[EHostedPage::AuxAlarm] =
        Row<CAuxAlarmCfg>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Other Alarm Parameters"), false);
    rows[EHostedPage::VQDManual] = Row<CVQDManual>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Manual Diagnosis"));
    rows[EHostedPage::VCADetect] = Row<CEventVCADetectConfig>(
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure VCA Exception parameters."), false);
    rows[EHostedPage::CCDParam] = Row<CCDParam>(nullptr, false);
    // The ability display makes it with the hub and the window.
    rows[EHostedPage::Stream] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget* parent) -> CBaseDlgWithBusiness* { return new (std::nothrow) CStreamConfig(hub, parent); },
              nullptr, false);
    rows[EHostedPage::CodeDisplay] =
        Row<CCodeDisplay>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Code Display."), false);
    rows[EHostedPage::HDDGeneral] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget*) -> CBaseDlgWithBusiness* { return new (std::nothrow) CHDDConfigGeneral(hub, nullptr); },
              QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure HDD parameters."), false);
    rows[EHostedPage::NFS] = Row<CNFSSettings>(nullptr);
    rows[EHostedPage::Raid] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget*) -> CBaseDlgWithBusiness* { return new (std::nothrow) CRaidConfigDlg(hub, nullptr); },
              QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure raid parameters."), false);
    return rows;
}

}  // namespace

std::map<EHostedPage, SHostedPageRow>& DeviceHostedPageRows() {
    static std::map<EHostedPage, SHostedPageRow> rows = BuildRows();
    return rows;
}

CBaseDlgWithBusiness* MakeHostedPage(EHostedPage id, const CPageContext& context, QWidget* parent) {
    const std::map<EHostedPage, SHostedPageRow>& rows = DeviceHostedPageRows();
    const auto row = rows.find(id);
    if (row == rows.end() || !row->second.create) {
        return nullptr;
    }
    CBaseDlgWithBusiness* page = row->second.create(context.Hub(), parent);
    if (page != nullptr) {
        page->SetPageContext(context);
    }
    return page;
}

}  // namespace YKConfig
