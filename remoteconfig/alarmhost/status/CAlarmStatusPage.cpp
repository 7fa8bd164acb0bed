#include "status/CAlarmStatusPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "Public/Table/CTableView.h"
#include "status/StatusUIForm.h"
#include "status/CStatusUIHelper.h"

namespace YKConfig {

CAlarmStatusPage::CAlarmStatusPage(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(new Ui_StatusUI) {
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
    CDevConfigUnify* hub = Context().Hub();
    if (m_pStatus == nullptr && hub != nullptr) {
        m_pStatus = hub->GetAlarmDevIntegratedStatus();
    }
    return m_pStatus;
}

CAlarmDeviceAbilityHelper* CAlarmStatusPage::Abilities() const {
    CDevConfigUnify* hub = Context().Hub();
    return hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
}

bool CAlarmStatusPage::ReadStatus(EnumStatusTypeID kind, tagStruGetStatusParam& request) {
    Table()->Clear();
    CAlarmDeviceIntegratedStatus* reader = StatusReader();
    if (reader == nullptr) {
        return false;
    }
    if (reader->GetStatus(kind, request) == 0) {
        Context().ShowLastErrorOf(this, StatusName(), true);
        return false;
    }
    return true;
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
