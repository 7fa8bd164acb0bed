#include "storage/CHDDAttribute.h"

#include <cstring>

#include <QCoreApplication>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "XRNetSDK.h"

namespace YKConfig {

int IsSupportRaid(QString, void* parent, void* hub, int) {
    const int kRaidAdapterId = 45;
    auto* unify = static_cast<CDevConfigUnify*>(hub);
    tagNET_DVR_RAID_ADAPTER_INFO adapter;
    std::memset(&adapter, 0, sizeof(adapter));
    if (unify != nullptr && unify->GetConfig(kRaidAdapterId, &adapter, 0) != 0) {
        return 1;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(static_cast<QWidget*>(parent),
                                   QCoreApplication::translate("YKConfig::CHDDAttribute",
                                                               "Failed to get the information of RAID adapter!"),
                                   true);
    }
    return 0;
}

}  // namespace YKConfig
