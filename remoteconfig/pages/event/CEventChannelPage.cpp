#include "event/CEventChannelPage.h"

#include <QKeyEvent>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

CEventChannelPage::CEventChannelPage(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

bool CEventChannelPage::ShowWnd() {
    m_bGroupsUnreadTold = false;
    m_bOutputsUnreadTold = false;
    SetChannelNo(m_iChannelNo);
    return true;
}

void CEventChannelPage::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                           int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

bool CEventChannelPage::VisitChannel() {
    PointSlots(m_iChannelNo);
    AimSlots();
    return CBaseDlgWithChannel::ShowWnd();
}

int CEventChannelPage::HubHandle() const { return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle(); }

void CEventChannelPage::keyPressEvent(QKeyEvent* e) {
    if (m_pApply != nullptr && IsSaveKey(e)) {
        if (m_pApply->isEnabled()) {
            m_pApply->click();
        }
        e->accept();
        return;
    }
    CBaseDlgWithChannel::keyPressEvent(e);
}

bool CEventChannelPage::ShowOutputsOffered(QWidget* box, QWidget* table) {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    const bool outputs = m_pDevConfigUnify->GetAlarmOutCount() != 0;
    box->setVisible(outputs);
    table->setVisible(outputs);
    return true;
}

void CEventChannelPage::ShowLastError(const QString& record, bool get) {
    Context().ShowLastErrorOf(parentWidget(), record, get);
}

void CEventChannelPage::BeginHostedVisit(bool listGroupsUnread) {
    m_bGroupsUnreadTold = false;
    m_bOutputsUnreadTold = false;
    if (listGroupsUnread) {
        TellGroupsUnread();
    }
}

void CEventChannelPage::TellGroupsUnread() {
    if (m_bGroupsUnreadTold) {
        return;
    }
    m_bGroupsUnreadTold = true;
    ShowLastError(tr("IP channel parameters"), true);
}

void CEventChannelPage::TellOutputsUnread() {
    if (m_bOutputsUnreadTold) {
        return;
    }
    m_bOutputsUnreadTold = true;
    ShowLastError(tr("alarm output parameters"), true);
}

}  // namespace YKConfig
