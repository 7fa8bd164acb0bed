#include "storage/CHardDiskBaseInfo.h"

#include <cstring>

#include <QStringList>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "storage/CHDDConfigRules.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

CHardDiskBaseInfo::CHardDiskBaseInfo(CDevConfigUnify* hub, QWidget* parent) : m_pHub(hub), m_pParent(parent) {
    std::memset(&m_disks, 0, sizeof(m_disks));
    std::memset(&m_state, 0, sizeof(m_state));
}

bool CHardDiskBaseInfo::GetInfo(int refresh) {
    m_bDisksValid = true;
    m_bStateValid = true;
    // One record may stand in for the other in the table, but the one lost
    // is still told: its columns are missing. A device's "not supported"
    // alone is no failure.
    QStringList failures;
    bool toldWorthy = false;
    const auto failed = [&](const QString& name) {
        failures << ReadFailureText(name);
        toldWorthy = toldWorthy || !LastErrorIsNotSupported();
    };
    if (m_pHub == nullptr || m_pHub->GetConfig(CHDDConfigRules::kDiskListId, &m_disks, refresh) == 0) {
        m_bDisksValid = false;
        failed(tr("hard disk"));
    }
    if (m_pHub == nullptr || m_pHub->GetConfig(CHDDConfigRules::kWorkStateId, &m_state, refresh) == 0) {
        m_bStateValid = false;
        failed(tr("device work state"));
    }
    const bool neither = !m_bDisksValid && !m_bStateValid;
    if (neither || toldWorthy) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformation(failures.join(QStringLiteral("\n")), QString(), m_pParent);
        }
    }
    return !neither;
}

bool CHardDiskBaseInfo::GetDetailInfo(NET_DVR_HDCFG* disks, NET_DVR_WORKSTATE_V30* state) const {
    bool copied = false;
    if (m_bDisksValid && disks != nullptr) {
        *disks = m_disks;
        copied = true;
    }
    if (m_bStateValid && state != nullptr) {
        *state = m_state;
        copied = true;
    }
    return copied;
}

float CHardDiskBaseInfo::GetSpace() const {
    return CHDDConfigRules::Space(m_bDisksValid ? &m_disks : nullptr, m_bStateValid ? &m_state : nullptr);
}

}  // namespace YKConfig
