#ifndef YK_CONFIG_FRAME_DEVICECONFIG_DEVICEHOSTEDPAGES_H
#define YK_CONFIG_FRAME_DEVICECONFIG_DEVICEHOSTEDPAGES_H

#include <functional>
#include <map>

class QWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;
class CPageContext;

// The pages of other areas that the device configuration window hosts in
// its page stack, each made on its first visit and kept by this id.
enum class EHostedPage {
    SystemTime,
    SystemMaintenance,
    RS232,
    RemoteLog,
    DeviceServer,
    VoiceTalkBind,
    FisheyeDisplay,
    NetworkGeneral,
    DDNS,
    PPPoE,
    SNMP,
    FTP,
    UPnP,
    Wifi,
    IPFilter,
    Bonjour,
    QoS,
    Socks,
    HTTPS,
    NetAdvance,
    GBTAccess,
    // Made by the ability display, not by a tree visit.
    Stream,
    ChannelHost,
    Email,
    CCDParam,
    CodeDisplay,
    Alarm,
    EventException,
    AuxAlarm,
    VQDManual,
    VCADetect,
    HDDGeneral,
    NFS,
    Raid,
};

// How the window makes a hosted page and what it says when it cannot.
struct SHostedPageRow {
    // A new page (not throwing; null without memory), for the hub, with the
    // parent given (which may be null).
    std::function<CBaseDlgWithBusiness*(CDevConfigUnify*, QWidget*)> create;
    // The header title, untranslated (the window's translation context);
    // null: the switch sets its own header.
    const char* title = nullptr;
    // Shown when the page cannot be made.
    const char* failureText = nullptr;
    // Whether that failure is recorded as the library's last error (0, 1).
    bool recordsFailure = true;
};

// The one table of the hosted pages, by page id. Tests may swap a row's
// factory (and put it back).
std::map<EHostedPage, SHostedPageRow>& DeviceHostedPageRows();

// Makes the page of a row through its factory, with the context's hub and
// the parent given, and hands the page its context, so every window makes
// a page alike. Null when the row is missing or has no memory; what to say
// then stays the window's.
CBaseDlgWithBusiness* MakeHostedPage(EHostedPage id, const CPageContext& context, QWidget* parent);

}  // namespace YKConfig

#endif
