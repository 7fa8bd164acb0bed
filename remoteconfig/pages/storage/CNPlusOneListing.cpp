#include "storage/CNPlusOneListing.h"

#include <cstring>

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "RaidOperator.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

constexpr LONG kPartnerReady = 1000;
constexpr LONG kPartnerNotYet = 1001;

}  // namespace

CNPlusOneListing::CNPlusOneListing(RaidOperator* raid, bool backupMachine, QObject* parent)
    : QObject(parent), m_raid(raid), m_backupMachine(backupMachine), m_timer(CTimerFactory::Create(this)) {
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CNPlusOneListing::OnTimeOutToSearch);
}

CNPlusOneListing::~CNPlusOneListing() {
    m_timer->Stop();
    if (m_raid != nullptr && m_handle >= 0) {
        m_raid->StopRemoteConfig(m_handle);
    }
}

CNPlusOneRules::SPartners CNPlusOneListing::Run(QWidget* parent) {
    m_partners.clear();
    m_handle = m_raid != nullptr ? static_cast<int>(m_raid->GetAddedMachine()) : -1;
    ChaseDialog busy(parent, QStringLiteral(":/images/Loading.gif"), tr("Searching..."), true);
    connect(this, &CNPlusOneListing::SignalStop, &busy, &ChaseDialog::OnImmediatelyStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CNPlusOneListing::OnSearchCancel);
    m_timer->Start(CNPlusOneRules::kPollMs);
    CModalSeam::ExecDialog(busy);
    disconnect(this, &CNPlusOneListing::SignalStop, &busy, nullptr);
    m_timer->Stop();
    if (m_raid != nullptr && m_handle >= 0) {
        m_raid->StopRemoteConfig(m_handle);
    }
    m_handle = -1;
    return m_partners;
}

void CNPlusOneListing::OnTimeOutToSearch() {
    CNPlusOneRules::SPartner partner;
    std::memset(&partner, 0, sizeof(partner));
    const LONG status = m_raid != nullptr ? m_raid->GetNextAddedMachine(m_handle, &partner) : -1;
    if (m_backupMachine) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "m_pDeviceCfgBusiness->GetNextAddedMachine_iRet:%d",
                           static_cast<int>(status));
    } else {
        YK_REM_OutputDebug(YK_REM_LOG_INFO, "m_pDevice->GetNextAddedMachine_iRet:%d", static_cast<int>(status));
    }
    if (status == kPartnerNotYet) {
        return;
    }
    if (status == kPartnerReady) {
        m_partners.push_back(partner);
        return;
    }
    m_timer->Stop();
    emit SignalStop();
}

void CNPlusOneListing::OnSearchCancel() { m_timer->Stop(); }

}  // namespace YKConfig
