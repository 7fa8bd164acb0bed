#include "DeviceConfig/DeviceHostedPages.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include <QtGlobal>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CRecordPage.h"
#include "DeviceConfigClasses.h"
#include "DeviceTypePredicates.h"
#include "RecordSlot.h"
#include "alarm/CAlarm.h"
#include "alarm/CAuxAlarmCfg.h"
#include "alarm/CEventException.h"
#include "alarm/CEventVCADetectConfig.h"
#include "alarm/CVQDManual.h"
#include "event/CSmartRuleList.h"
#include "decoder/CCodeDisplay.h"
#include "decoder/CFisheyeDisplayConfigWidget.h"
#include "devlog/CRemoteLog.h"
#include "devlog/DeviceLogPageRules.h"
#include "event/CChannelConfig.h"
#include "image/CATMPage.h"
#include "image/CCDParam.h"
#include "matrix/CBasicInfoCfg.h"
#include "matrix/CEthernetChannel.h"
#include "matrix/CGeneralInfoCfg.h"
#include "matrix/CMatrixAlarmConfig.h"
#include "matrix/CNATConfig.h"
#include "matrix/CUserInfoCfg.h"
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
#include "record/CDeviceFilesPage.h"
#include "preview/CVoiceTalkBindWidget.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CNFSSettings.h"
#include "storage/CRaidConfigDlg.h"
#include "system/CDeviceServerConfig.h"
#include "system/CRS232Config.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"
#include "decoder/CDecoderAutoReboot.h"
#include "decoder/CDecoderGeneral.h"
#include "decoder/CDecoderRS232.h"
#include "decoder/CDecoderStatus.h"
#include "decoder/CDecoderUsers.h"
#include "windows/AlarmHostPageRows.h"
#include "zhv/CZHVInformation.h"
#include "zhv/CZHVNetwork.h"
#include "zhv/CZHVUser.h"
#include "zhv/CZHVVideoQuality.h"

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

// A place of a window other than the device window, whose own form or
// factory the row need not have.
SPagePlace PlaceAt(EHostFamily family, int group, int item, const char* header) {
    SPagePlace place;
    place.family = family;
    place.group = group;
    place.item = item;
    place.header = header;
    return place;
}

// The visit of a page known by its class; a stand-in a test made for the
// row is shown as any page.
template <class Page, void (Page::*visit)()>
void VisitAs(CBaseDlgWithBusiness& page, const SPageHost&) {
    if (auto* typed = dynamic_cast<Page*>(&page)) {
        (typed->*visit)();
    } else {
        page.ShowWnd();
    }
}

void Place(std::map<EHostedPage, SHostedPageRow>& rows, EHostedPage id, SPagePlace place) {
    rows[id].places.push_back(std::move(place));
}

// The stream page's two halves: the RS-485 (or coaxial PTZ) sub-page under
// the system group, the picture sub-page under the image group. The
// ability display makes the page; a visit before that changes nothing.
template <class PlaceOf>
void PlaceDeviceSerialPages(PlaceOf& placeOf) {
    SPagePlace& serial = placeOf(EHostedPage::Stream);
    serial.madeElsewhere = true;
    serial.headerOf = [](const SPageHost& host) {
        return host.basic != nullptr && host.basic->m_software.CoaxitronPTZControl.m_bCapable
                   ? QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure PTZ parameters.")
                   : QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure RS485 parameters.");
    };
    serial.visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CStreamConfig&>(page).ClickBtn(CStreamConfig::kPTZPage);
    };
    SPagePlace& picture = placeOf(EHostedPage::StreamPicture);
    picture.pageOf = EHostedPage::Stream;
    picture.madeElsewhere = true;
    picture.header = QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure video parameters.");
    picture.visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CStreamConfig&>(page).ClickBtn(CStreamConfig::kPicturePage);
    };
}

// The network group's kit pages name a device without their setting; the
// SNMP and FTP items ask the device's documents first. DDNS, SNMP, FTP and
// Wi-Fi are off while a visit could not read them.
template <class PlaceOf>
void PlaceDeviceNetworkPages(PlaceOf& placeOf) {
    const struct {
        EHostedPage id;
        const char* notSupported;
        bool disableUnread;
        bool answersRead;
    } pages[] = {
        {EHostedPage::DDNS, nullptr, true, false},
        {EHostedPage::SNMP, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support SNMP config."), true,
         true},
        {EHostedPage::FTP, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support Ftp config."), true, true},
        {EHostedPage::UPnP, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support NAT config."), false,
         true},
        {EHostedPage::Wifi, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support Wifi config."), true,
         true},
        {EHostedPage::IPFilter, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support IP address filiter."),
         false, true},
        {EHostedPage::Bonjour, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support Bonjour."), false,
         true},
        {EHostedPage::QoS, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support QoS."), false, true},
        {EHostedPage::Socks, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support Socks."), false, true},
        {EHostedPage::HTTPS, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Device not support HTTPS."), false, true},
    };
    for (const auto& page : pages) {
        SPagePlace& place = placeOf(page.id);
        place.notSupported = page.notSupported;
        place.disableUnread = page.disableUnread;
        place.answersRead = page.answersRead;
    }
    placeOf(EHostedPage::SNMP).offered = [](const SPageHost& host) {
        return host.basic != nullptr && host.basic->m_software.SNMPSupport;
    };
    placeOf(EHostedPage::FTP).offered = [](const SPageHost& host) {
        return host.netApp != nullptr && host.netApp->ftp.m_bCapable;
    };
    // The PPPoE page reads its record itself; the window tells it whether
    // the device dials with DHCP on. A page put in the row's place (a
    // test's) is visited as any other.
    placeOf(EHostedPage::PPPoE).visit = [](CBaseDlgWithBusiness& page, const SPageHost& host) {
        auto* pppoe = dynamic_cast<CPPPOESettings*>(&page);
        if (pppoe == nullptr) {
            page.ShowWnd();
            return;
        }
        const bool dhcp =
            host.netApp != nullptr && host.netApp->net.dhcpAndPPPoE.m_bCapable && host.netApp->net.dhcpAndPPPoE.enabled;
        pppoe->ShowPPPOEInfo(dhcp ? 1 : 0);
    };
}

// The pages built into the device window's form: the window shows
// them itself, under the header their place names.
void PlaceDeviceFormPages(std::map<EHostedPage, SHostedPageRow>& rows) {
    const EHostFamily device = EHostFamily::Device;
    // clang-format off
    const struct {
        EHostedPage id;
        int group;
        int item;
        const char* header;
    } pages[] = {
        {EHostedPage::DeviceInformation, 0, 0,
         QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Display device information.")},
        {EHostedPage::DeviceGeneral, 0, 1,
         QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure general parameters of device.")},
        {EHostedPage::DeviceUsers, 0, 7, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Add, modify and delete the user.")},
        {EHostedPage::ResourceUsage, 0, 8, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Network Resource Usage")},
        {EHostedPage::DeviceChannels, 0, 9, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure channels.")},
        {EHostedPage::Holiday, 2, 7, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Holiday Settings")},
        {EHostedPage::ZeroChannel, 16, 5, QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Zero Channel Settings.")},
    };
    // clang-format on
    for (const auto& page : pages) {
        Place(rows, page.id, PlaceAt(device, page.group, page.item, page.header));
    }
}

// The device window's tree. Its headers are the rows' titles; the channel
// page host stands at the event group's first item, the image and
// camera image pages at their groups' first, as each serves a whole
// group.
void PlaceDevicePages(std::map<EHostedPage, SHostedPageRow>& rows) {
    const EHostFamily device = EHostFamily::Device;
    const int kSystem = 0;
    const int kNetwork = 1;
    const int kEvent = 2;
    const int kStorage = 6;
    const int kCCD = 15;
    const int kImage = 16;
    const int kCodeDisplay = 17;
    const int kATM = 14;
    // clang-format off
    const struct {
        EHostedPage id;
        int group;
        int item;
    } places[] = {
        {EHostedPage::SystemTime, kSystem, 2},       {EHostedPage::SystemMaintenance, kSystem, 3},
        {EHostedPage::RS232, kSystem, 4},            {EHostedPage::Stream, kSystem, 5},
        {EHostedPage::RemoteLog, kSystem, 6},        {EHostedPage::DeviceServer, kSystem, 10},
        {EHostedPage::VoiceTalkBind, kSystem, 11},   {EHostedPage::FisheyeDisplay, kSystem, 12},
        {EHostedPage::NetworkGeneral, kNetwork, 0},  {EHostedPage::DDNS, kNetwork, 1},
        {EHostedPage::PPPoE, kNetwork, 2},           {EHostedPage::SNMP, kNetwork, 3},
        {EHostedPage::FTP, kNetwork, 4},             {EHostedPage::UPnP, kNetwork, 5},
        {EHostedPage::Wifi, kNetwork, 6},            {EHostedPage::IPFilter, kNetwork, 7},
        {EHostedPage::Bonjour, kNetwork, 8},         {EHostedPage::QoS, kNetwork, 9},
        {EHostedPage::Socks, kNetwork, 10},          {EHostedPage::HTTPS, kNetwork, 11},
        {EHostedPage::NetAdvance, kNetwork, 12},     {EHostedPage::GBTAccess, kNetwork, 13},
        {EHostedPage::ChannelHost, kEvent, 0},       {EHostedPage::Alarm, kEvent, 3},
        {EHostedPage::Email, kEvent, 4},             {EHostedPage::EventException, kEvent, 5},
        {EHostedPage::AuxAlarm, kEvent, 8},          {EHostedPage::VQDManual, kEvent, 9},
        {EHostedPage::VCADetect, kEvent, 15},        {EHostedPage::HDDGeneral, kStorage, 0},
        {EHostedPage::TraversePlane, kEvent, 11},    {EHostedPage::FieldDetection, kEvent, 12},
        {EHostedPage::NFS, kStorage, 1},             {EHostedPage::Raid, kStorage, 4},
        {EHostedPage::CCDParam, kCCD, 0},            {EHostedPage::CodeDisplay, kCodeDisplay, 0},
        {EHostedPage::StreamPicture, kImage, 2},     {EHostedPage::ATM, kATM, 0},
        {EHostedPage::DeviceFiles, kStorage, 5},
    };
    // clang-format on
    for (const auto& place : places) {
        Place(rows, place.id, PlaceAt(device, place.group, place.item, nullptr));
    }
    auto placeOf = [&rows, device](EHostedPage id) -> SPagePlace& {
        for (SPagePlace& place : rows[id].places) {
            if (place.family == device) {
                return place;
            }
        }
        return rows[id].places.front();
    };

    // A recorder in a matrix keeps its log under the matrix's own source.
    placeOf(EHostedPage::RemoteLog).visit = [](CBaseDlgWithBusiness& page, const SPageHost& host) {
        auto& log = static_cast<CRemoteLog&>(page);
        log.m_iDeviceKind = host.hub != nullptr && host.hub->GetMatrixUserID() >= 0 ? 1 : 0;
        log.m_iSlotNum = host.slot;
        log.ShowWnd();
    };
    placeOf(EHostedPage::DeviceServer).visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CDeviceServerConfig&>(page).ShowDevServerInfo();
    };
    // The files page is made with the window, whose ability display sets
    // its rows before the first visit.
    SPagePlace& files = placeOf(EHostedPage::DeviceFiles);
    files.madeElsewhere = true;
    files.header = QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Search and view the record files of a device.");
    // The ATM page is off until a visit reads its frame format.
    placeOf(EHostedPage::ATM).disableUnread = true;
    // Every visit of the device window reads the alarm settings again.
    placeOf(EHostedPage::Alarm).visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        // A page the row's factory was swapped for is shown as it is.
        if (auto* alarm = dynamic_cast<CAlarm*>(&page)) {
            alarm->m_bReload = true;
        }
        page.ShowWnd();
    };
    placeOf(EHostedPage::VQDManual).visitBeforeCurrent = true;
    placeOf(EHostedPage::CodeDisplay).headerAfterMade = true;
    // The e-mail page learns the device's type before its record is read;
    // a device without e-mail is told so and its page reads nothing.
    SPagePlace& email = placeOf(EHostedPage::Email);
    email.visitBeforeCurrent = true;
    email.visit = [](CBaseDlgWithBusiness& base, const SPageHost& host) {
        auto& page = static_cast<CEmailSettings&>(base);
        CDevConfigUnify* hub = host.hub;
        if (hub == nullptr) {
            return;
        }
        const QString lacking = QObject::tr("Device not support Email config.");
        if (!hub->GetBasicAbility().m_software.EmailSupport) {
            CPageContext(hub).Inform(host.window, lacking);
            return;
        }
        CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
        page.m_iDeviceType = device.Read().ok() ? device.Get().wDevType : hub->GetDeviceType();
        page.m_bQR4712 = IsDeviceTypeQR4712(page.m_iDeviceType);
        page.SetNotSupportedText(lacking);
        // A device that lacked the setting on an earlier visit may have it
        // now.
        page.setEnabled(true);
        page.ShowWnd();
    };
    // The NFS page names a device without the setting.
    placeOf(EHostedPage::NFS).visit = [](CBaseDlgWithBusiness& base, const SPageHost&) {
        auto& page = static_cast<CRecordPage&>(base);
        page.SetNotSupportedText(QObject::tr("Device not support NFS config."));
        page.ShowWnd();
    };
    PlaceDeviceSerialPages(placeOf);
    PlaceDeviceNetworkPages(placeOf);
    PlaceDeviceFormPages(rows);
    // A disk format holds the tree still, and a changed N+1 setup lists the
    // window's N+1 files again. Joined by the slots' names: the table knows
    // no window class.
    SPagePlace& disks = placeOf(EHostedPage::HDDGeneral);
    disks.headerAfterMade = true;
    disks.made = [](CBaseDlgWithBusiness& page, const SPageHost& host) {
        auto* made = dynamic_cast<CHDDConfigGeneral*>(&page);
        if (made == nullptr || host.window == nullptr) {
            return;
        }
        QObject::connect(made, SIGNAL(SignalFormatHDD(bool)), host.window, SLOT(OnFormatHDD(bool)));
        QObject::connect(made, SIGNAL(SignalNPORefresh()), host.window, SLOT(OnInitNPlusOneFile()));
    };
    SPagePlace& raid = placeOf(EHostedPage::Raid);
    raid.headerAfterMade = true;
    raid.visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        if (auto* made = dynamic_cast<CRaidConfigDlg*>(&page)) {
            made->Visit();
            return;
        }
        page.ShowWnd();
    };
}

// The decoder window's tree. The time, maintenance, RS-485, log, network,
// DDNS, advanced network, exception and alarm pages are made from their
// rows; the other five are the form's own.
void PlaceDecoderPages(std::map<EHostedPage, SHostedPageRow>& rows) {
    const EHostFamily decoder = EHostFamily::Decoder;
    // The PTZ (RS-485) sub-page of the picture page.
    const int kRS485SubPage = 8;
    // The log sources of a decoder and of a decoder board in a matrix.
    const int kDecoderLogKind = 4;
    const int kMatrixDecoderLogKind = 5;

    Place(rows, EHostedPage::DecoderStatus,
          PlaceAt(decoder, 0, 0, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Display device information.")));
    Place(rows, EHostedPage::DecoderGeneral,
          PlaceAt(decoder, 0, 1,
                  QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure general parameters of device.")));
    Place(rows, EHostedPage::SystemTime,
          PlaceAt(decoder, 0, 2, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Time e.g. NTP,DST")));
    Place(rows, EHostedPage::SystemMaintenance,
          PlaceAt(decoder, 0, 3, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "System Maintenance")));
    Place(rows, EHostedPage::DecoderRS232,
          PlaceAt(decoder, 0, 4, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure RS232 parameters.")));

    // The picture page finds the decoder window through its parent, and a
    // decoder has only its PTZ serial sub-page.
    SPagePlace rs485 =
        PlaceAt(decoder, 0, 5, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure RS485 parameters."));
    rs485.madeOnWindow = true;
    rs485.made = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CStreamConfig&>(page).SetDecoderDevice();
    };
    rs485.visit = [kRS485SubPage](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CStreamConfig&>(page).ClickBtn(kRS485SubPage);
    };
    Place(rows, EHostedPage::Stream, std::move(rs485));

    // A board in a matrix keeps its log under the matrix's own source.
    SPagePlace log = PlaceAt(decoder, 0, 6, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Search and view log."));
    log.visit = [kDecoderLogKind, kMatrixDecoderLogKind](CBaseDlgWithBusiness& page, const SPageHost& host) {
        auto& remoteLog = static_cast<CRemoteLog&>(page);
        CDevConfigUnify* hub = host.hub;
        const bool board = hub != nullptr && hub->GetMatrixUserID() >= 0;
        remoteLog.m_iDeviceKind = board ? kMatrixDecoderLogKind : kDecoderLogKind;
        remoteLog.m_iSlotNum = host.slot;
        remoteLog.ShowWnd();
    };
    Place(rows, EHostedPage::RemoteLog, std::move(log));

    Place(rows, EHostedPage::DecoderAutoReboot,
          PlaceAt(decoder, 0, 7, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Auto Reboot")));
    Place(rows, EHostedPage::DecoderUser,
          PlaceAt(decoder, 0, 8, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Add, modify and delete the user.")));
    Place(rows, EHostedPage::NetworkGeneral,
          PlaceAt(decoder, 1, 0, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure network parameters.")));

    // The page reads its record itself, once a visit, and names a failure;
    // a visit that reads enables it again. Known only as a record page, so
    // the row may make it as any.
    SPagePlace ddns = PlaceAt(decoder, 1, 1, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "DDNS Settings"));
    ddns.visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        auto* record = dynamic_cast<CRecordPage*>(&page);
        page.setEnabled(true);
        page.ShowWnd();
        if (record != nullptr) {
            page.setEnabled(record->LastVisitRead());
        }
    };
    Place(rows, EHostedPage::DDNS, std::move(ddns));

    SPagePlace advance =
        PlaceAt(decoder, 1, 2, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Advance Network Settings"));
    advance.visit = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CNetAdvanceSettings&>(page).ShowAdvanceInfo();
    };
    Place(rows, EHostedPage::NetAdvance, std::move(advance));

    Place(rows, EHostedPage::EventException,
          PlaceAt(decoder, 2, 0,
                  QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig",
                                    "Configure the device exception triggered actions for each exception type.")));
    Place(rows, EHostedPage::Alarm,
          PlaceAt(decoder, 2, 1,
                  QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure alarm input/output parameters.")));
}

// The ZHV server window's tree: four pages it makes as it is built.
void PlaceZHVServerPages(std::map<EHostedPage, SHostedPageRow>& rows) {
    const EHostFamily zhv = EHostFamily::ZHVServer;
    Place(rows, EHostedPage::ZHVInformation,
          PlaceAt(zhv, 0, 0, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Display device information.")));
    Place(rows, EHostedPage::ZHVUser,
          PlaceAt(zhv, 0, 1, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Modify user")));
    Place(rows, EHostedPage::ZHVNetwork,
          PlaceAt(zhv, 1, 0, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Configure network parameters.")));
    Place(rows, EHostedPage::ZHVVideoQuality,
          PlaceAt(zhv, 2, 0, QT_TRANSLATE_NOOP("YKConfig::CZHVServerConfig", "Vedio Quality")));
}

// The matrix main control panel's tree: every page made from its row, on
// the panel.
void PlacePanelPages(std::map<EHostedPage, SHostedPageRow>& rows) {
    const EHostFamily panel = EHostFamily::ControlPanel;
    const int kTimeZoneConfig = 52;
    const int kTimeZoneBytes = 68;

    auto onPanel = [panel](int group, int item, const char* header) {
        SPagePlace place = PlaceAt(panel, group, item, header);
        place.madeOnWindow = true;
        return place;
    };
    // A page that reboots the matrix tells the panel, which closes.
    auto rebootTold = [](auto* page, auto signal) {
        return [signal](CBaseDlgWithBusiness& made, const SPageHost& host) {
            auto* typed = dynamic_cast<decltype(page)>(&made);
            if (typed != nullptr && host.window != nullptr && host.rebooted) {
                QObject::connect(typed, signal, host.window, host.rebooted);
            }
        };
    };

    SPagePlace basic =
        onPanel(0, 0, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Display matrix information."));
    Place(rows, EHostedPage::PanelBasic, std::move(basic));
    SPagePlace general =
        onPanel(0, 1, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure general parameters of device."));
    Place(rows, EHostedPage::PanelGeneral, std::move(general));

    // A panel without time synchronisation whose time zone cannot be read
    // has no time to set.
    SPagePlace time = onPanel(0, 2, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Time e.g. NTP,DST"));
    time.gate = [kTimeZoneConfig, kTimeZoneBytes](const CPageContext& context) {
        CDevConfigUnify* hub = context.Hub();
        if (hub == nullptr || hub->GetNetAppAbility().ntp.m_bCapable) {
            return true;
        }
        unsigned char timeZone[kTimeZoneBytes];
        std::memset(timeZone, 0, sizeof(timeZone));
        return hub->GetConfig(kTimeZoneConfig, timeZone, 0) != 0;
    };
    Place(rows, EHostedPage::SystemTime, std::move(time));

    SPagePlace users = onPanel(0, 3, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Config users."));
    users.made = rebootTold(static_cast<CUserInfoCfg*>(nullptr), &CUserInfoCfg::SignalRebootMatrix);
    Place(rows, EHostedPage::PanelUser, std::move(users));

    SPagePlace log = onPanel(0, 4, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Search and view log."));
    log.made = [](CBaseDlgWithBusiness& page, const SPageHost&) {
        static_cast<CRemoteLog&>(page).m_iDeviceKind = DeviceLogPageRules::kMatrixPanelLog;
    };
    Place(rows, EHostedPage::RemoteLog, std::move(log));

    SPagePlace maintenance = onPanel(0, 5, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "System Maintenance"));
    maintenance.made = rebootTold(static_cast<CSystemMaintenance*>(nullptr), &CSystemMaintenance::SignalRebootMatrix);
    Place(rows, EHostedPage::SystemMaintenance, std::move(maintenance));

    SPagePlace network =
        onPanel(1, 0, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure network parameters."));
    network.made = rebootTold(static_cast<CNetWorkGeneral*>(nullptr), &CNetWorkGeneral::SignalRebootMatrix);
    Place(rows, EHostedPage::NetworkGeneral, std::move(network));

    SPagePlace nat = onPanel(1, 1, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure NAT parameters."));
    nat.made = rebootTold(static_cast<CNATConfig*>(nullptr), &CNATConfig::SignalReboot);
    Place(rows, EHostedPage::PanelNAT, std::move(nat));
    SPagePlace ethernet =
        onPanel(1, 2, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure Ethernet Channel parameters."));
    ethernet.gate = [](const CPageContext& context) {
        CDevConfigUnify* hub = context.Hub();
        return hub == nullptr || hub->GetNetAppAbility().ethernetChannel.supported;
    };
    Place(rows, EHostedPage::PanelEthernet, std::move(ethernet));
    SPagePlace alarm = onPanel(2, 0, QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Matrix Alarm Parameters"));
    Place(rows, EHostedPage::PanelAlarm, std::move(alarm));
}

// Built together: a family places each of its entries in a row or, without
// a page, beside the rows.
struct SHostedTable {
    std::map<EHostedPage, SHostedPageRow> rows;
    std::vector<SPagePlace> unhosted;
};

SHostedTable BuildTable() {
    SHostedTable table;
    std::map<EHostedPage, SHostedPageRow>& rows = table.rows;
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
    rows[EHostedPage::TraversePlane] = RowOf(
        [](CDevConfigUnify*, QWidget* parent) -> CBaseDlgWithBusiness* {
            return new (std::nothrow) CSmartRuleList(CSmartRuleList::EKind::Traverse, parent);
        },
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure Traversing Virtual Plane detection parameters."));
    rows[EHostedPage::FieldDetection] = RowOf(
        [](CDevConfigUnify*, QWidget* parent) -> CBaseDlgWithBusiness* {
            return new (std::nothrow) CSmartRuleList(CSmartRuleList::EKind::Field, parent);
        },
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure Intrusion detection parameters."));
    rows[EHostedPage::CCDParam] = Row<CCDParam>(nullptr, false);
    // The ability display makes it with the hub and the window.
    rows[EHostedPage::Stream] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget* parent) -> CBaseDlgWithBusiness* { return new (std::nothrow) CStreamConfig(hub, parent); },
              nullptr, false);
    rows[EHostedPage::DeviceFiles] = Row<CDeviceFilesPage>(
        QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Search and view the record files of a device."));
    rows[EHostedPage::ATM] = Row<CATMPage>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure ATM parameters."));
    rows[EHostedPage::CodeDisplay] =
        Row<CCodeDisplay>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Code Display."), false);
    rows[EHostedPage::HDDGeneral] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget*) -> CBaseDlgWithBusiness* { return new (std::nothrow) CHDDConfigGeneral(hub, nullptr); },
              QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure HDD parameters."), false);
    rows[EHostedPage::NFS] =
        Row<CNFSSettings>(QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure NFS parameters."));
    rows[EHostedPage::Raid] =
        RowOf([](CDevConfigUnify* hub,
                 QWidget*) -> CBaseDlgWithBusiness* { return new (std::nothrow) CRaidConfigDlg(hub, nullptr); },
              QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Configure raid parameters."), false);
    // The matrix main control panel's own pages, made on the panel.
    rows[EHostedPage::PanelBasic] = Row<CBasicInfoCfg>(nullptr, false);
    rows[EHostedPage::PanelGeneral] = Row<CGeneralInfoCfg>(nullptr, false);
    rows[EHostedPage::PanelUser] = Row<CUserInfoCfg>(nullptr, false);
    rows[EHostedPage::PanelNAT] = Row<CNATConfig>(nullptr, false);
    rows[EHostedPage::PanelEthernet] = Row<CEthernetChannel>(nullptr, false);
    rows[EHostedPage::PanelAlarm] = Row<CMatrixAlarmConfig>(nullptr, false);
    // The decoder window's own pages, made on the window.
    rows[EHostedPage::DecoderStatus] = Row<CDecoderStatus>(nullptr, false);
    rows[EHostedPage::DecoderGeneral] = Row<CDecoderGeneral>(nullptr, false);
    rows[EHostedPage::DecoderRS232] = Row<CDecoderRS232>(nullptr, false);
    rows[EHostedPage::DecoderAutoReboot] = Row<CDecoderAutoReboot>(nullptr, false);
    rows[EHostedPage::DecoderUser] = Row<CDecoderUsers>(nullptr, false);
    // The ZHV server window's pages, made on the window.
    rows[EHostedPage::ZHVInformation] = Row<CZHVInformation>(nullptr, false);
    rows[EHostedPage::ZHVUser] = Row<CZHVUser>(nullptr, false);
    rows[EHostedPage::ZHVNetwork] = Row<CZHVNetwork>(nullptr, false);
    rows[EHostedPage::ZHVVideoQuality] = Row<CZHVVideoQuality>(nullptr, false);
    PlaceDevicePages(rows);
    PlaceDecoderPages(rows);
    PlaceZHVServerPages(rows);
    PlacePanelPages(rows);
    PlaceAlarmHostPages(rows, table.unhosted);
    return table;
}

SHostedTable& HostedTable() {
    static SHostedTable table = BuildTable();
    return table;
}

}  // namespace

std::map<EHostedPage, SHostedPageRow>& DeviceHostedPageRows() { return HostedTable().rows; }

const std::vector<SPagePlace>& DeviceUnhostedPlaces() { return HostedTable().unhosted; }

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
