#ifndef YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGEROWS_H
#define YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGEROWS_H

#include <functional>
#include <map>

#include "windows/AlarmHostPageRules.h"

class QWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CDevConfigUnify;

// The three alarm panel windows, each with a page table of its own.
enum class EAlarmHostWindow { Config, Operation, Status };

// One entry of a panel window's tree: what shows above its page, when the
// panel offers it and how its page is made. Rows are keyed by entry id,
// group x 100 + item.
struct SAlarmHostPageRow {
    // The header title, untranslated, in the context "QObject"; null for an
    // entry without header.
    const char* header = nullptr;
    EAlarmHostRule rule = EAlarmHostRule::Always;
    // A new page (not throwing; null without memory), for the hub, with the
    // parent given (which may be null); empty for an entry without page.
    std::function<CBaseDlgWithBusiness*(CDevConfigUnify*, QWidget*)> create;
    // The entries served by the one per-channel page host name its page
    // number (CChannelConfig::CHANNEL_PAGE_ENUM); -1 for the others.
    int channelPage = -1;
};

using AlarmHostPageTable = std::map<int, SAlarmHostPageRow>;

// The page table of one window. Tests may swap a row's factory (and put it
// back).
AlarmHostPageTable& AlarmHostPageRows(EAlarmHostWindow window);

}  // namespace YKConfig

#endif
