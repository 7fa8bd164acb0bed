#include "status/CAlarmStatusPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "status/StatusUIForm.h"
#include "status/CStatusUIHelper.h"

namespace YKConfig {

CAlarmStatusPage::CAlarmStatusPage(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), m_ui(new Ui_StatusUI) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &CAlarmStatusPage::OnRefresh);
}

CAlarmStatusPage::~CAlarmStatusPage() = default;

bool CAlarmStatusPage::ShowWnd() {
    ShowStatus();
    return true;
}

void CAlarmStatusPage::HideChannelRows() {
    CStatusUIHelper helper(*m_ui);
    helper.SetChannelOneCtrlsVisible(false);
    helper.SetChannelTwoCtrlsVisible(false);
}

void CAlarmStatusPage::OnRefresh() { ShowWnd(); }

CTableView* CAlarmStatusPage::Table() const { return m_ui->m_ptreeView_Status; }

CAlarmDeviceIntegratedStatus* CAlarmStatusPage::StatusReader() {
    if (m_pStatus == nullptr && m_pDevConfigUnify != nullptr) {
        m_pStatus = m_pDevConfigUnify->GetAlarmDevIntegratedStatus();
    }
    return m_pStatus;
}

CAlarmDeviceAbilityHelper* CAlarmStatusPage::Abilities() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetAlarmDevAbilityHepler() : nullptr;
}

long long CAlarmStatusPage::ReadStatus(EnumStatusTypeID kind, tagStruGetStatusParam& request) {
    CAlarmDeviceIntegratedStatus* reader = StatusReader();
    if (reader == nullptr) {
        return -1;
    }
    if (reader->GetStatus(kind, request) == 0) {
        return -1;
    }
    return request.dwOutputLen;
}

void CAlarmStatusPage::ShowRows(const std::vector<QStringList>& rows) {
    CTableView* table = Table();
    for (const QStringList& cells : rows) {
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column) {
            table->SetText(row, column, cells.at(column));
        }
    }
}

}  // namespace YKConfig
