#include "BusinessRelated/RemoteConfigErrors.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

void g_InstallRemoteConfigErrorReporter() {
    Kelo7310::CSingleton<Kelo7310::CRemoteConfigMgr>::Instance()->SetErrorReporter(
        [](const std::string& text, QWidget* parent) {
            // The library writes its texts in the client's locale code page.
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInfoAtRightBottomANDAddEvent(qKelo7310::ConvertToUnicode(text.c_str(), false), parent);
            }
        });
}
