#include "storage/CHardDiskBaseInfo.h"

#include <cstring>

#include <QStringList>

#include "CDevConfigUnify.h"
#include "storage/CHDDConfigRules.h"
#include "storage/StorageRecords.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

CHardDiskBaseInfo::CHardDiskBaseInfo(const CPageContext& context, QWidget* parent)
    : m_context(context), m_pParent(parent) {
    std::memset(&m_disks, 0, sizeof(m_disks));
    std::memset(&m_state, 0, sizeof(m_state));
}

bool CHardDiskBaseInfo::GetInfo(int refresh, QStringList* untold) {
    m_bDisksValid = true;
    m_bStateValid = true;
    // One record may stand in for the other in the table, but the one lost
    // is still told: its columns are missing. A device's "not supported"
    // alone is no failure.
    QStringList failures;
    bool toldWorthy = false;
    const auto failed = [&](const QString& name) {
        failures << ReadFailureText(name);
        toldWorthy = toldWorthy || !m_context.LastErrorIsNotSupported();
    };
    if (!ReadRecord<HDConfig>(m_context.Hub(), m_disks, refresh != 0)) {
        m_bDisksValid = false;
        failed(tr("hard disk"));
    }
    if (!ReadRecord<DevWorkStatus>(m_context.Hub(), m_state, refresh != 0)) {
        m_bStateValid = false;
        failed(tr("device work state"));
    }
    const bool neither = !m_bDisksValid && !m_bStateValid;
    if (!neither && !toldWorthy) {
        return true;
    }
    if (untold != nullptr) {
        *untold << failures;
    } else {
        m_context.Inform(m_pParent, failures.join(QStringLiteral("\n")));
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
