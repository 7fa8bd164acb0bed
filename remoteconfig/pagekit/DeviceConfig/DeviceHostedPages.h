#ifndef YK_CONFIG_PAGEKIT_DEVICECONFIG_DEVICEHOSTEDPAGES_H
#define YK_CONFIG_PAGEKIT_DEVICECONFIG_DEVICEHOSTEDPAGES_H

#include "DeviceConfig/HostedPageTable.h"

class QWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CPageContext;

// Makes the page of a row through its factory, with the context's hub and
// the parent given, and hands the page its context, so every window makes
// a page alike. Null when the row is missing or has no memory; what to say
// then stays the window's.
CBaseDlgWithBusiness* MakeHostedPage(EHostedPage id, const CPageContext& context, QWidget* parent);

}  // namespace YKConfig

#endif
