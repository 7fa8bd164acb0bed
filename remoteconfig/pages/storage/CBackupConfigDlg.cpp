#include "storage/CBackupConfigDlg.h"

#include <cstring>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "storage/CNPlusOneListing.h"
#include "ui_BackupConfigDlg.h"

namespace YKConfig {

namespace {

using BackupRules = CNPlusOneRules;

constexpr int kBackupNoWidth = 50;
constexpr int kBackupIpWidth = 100;
constexpr int kBackupWorkWidth = 100;
constexpr int kBackupWorkColumn = 2;
constexpr int kBackupStatusColumn = 3;
constexpr int kBackupMaxMachines = 10;

void BackupInform(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, parent);
    }
}

void BackupConfigError(QWidget* parent, const QString& name, bool get) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(parent, name, get, true);
    }
}

void BackupReadError(QWidget* parent, const QString& name) { BackupConfigError(parent, name, true); }

}  // namespace

CBackupConfigDlg::CBackupConfigDlg(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CBackupConfigDlg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("N+1 Config"));
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    std::memset(&m_struMaxNum, 0, sizeof(m_struMaxNum));
    std::memset(&m_struDataCallback, 0, sizeof(m_struDataCallback));
    RouteConfirmToSave(this, &CBackupConfigDlg::SlotSettings);
    connect(m_ui->m_pCheckBoxDataCallback, &QCheckBox::stateChanged, this, &CBackupConfigDlg::OnDataCallbackCheck);
    connect(m_ui->m_pBtnAddDelete, &QPushButton::clicked, this, &CBackupConfigDlg::OnAddDeleteBtnClicked);
    connect(m_ui->m_pTreeView, &CTableView::currentItemChanged, this, &CBackupConfigDlg::OnCurrenItemChanged);
    m_ui->m_pLineEditNum->setValidator(new CIntValidator(0, kBackupMaxMachines, m_ui->m_pLineEditNum));
    CTableView* table = m_ui->m_pTreeView;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->SetHeaderLabels(BackupRules::BackupHeaderTexts());
    table->setColumnWidth(0, kBackupNoWidth);
    table->setColumnWidth(1, kBackupIpWidth);
    table->setColumnWidth(kBackupWorkColumn, kBackupWorkWidth);
    table->setColumnHidden(kBackupStatusColumn, true);
}

CBackupConfigDlg::~CBackupConfigDlg() = default;

void CBackupConfigDlg::ShowBackupInfo() { RefreshInfo(); }

void CBackupConfigDlg::RefreshInfo() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_pListing == nullptr) {
        m_pListing = new CNPlusOneListing(m_pDevConfigUnify->GetRaidOperatorPtr(), true, this);
    }
    m_iRole = BackupRules::kNoPartner;
    m_partners = m_pListing->Run(this);
    m_iRole = BackupRules::Role(m_partners);

    const bool roleShown = m_iRole != BackupRules::kNoPartner;
    m_ui->m_pLabelState->setVisible(roleShown);
    m_ui->m_pLabelCurrentState->setVisible(roleShown);
    m_ui->m_pLabelCurrentState->setText(BackupRules::RoleText(m_iRole));

    CTableView* table = m_ui->m_pTreeView;
    table->Clear();
    table->setColumnHidden(kBackupStatusColumn, true);
    table->setColumnHidden(kBackupWorkColumn, m_iRole == BackupRules::kStandbyRole);
    for (const BackupRules::SPartner& partner : m_partners) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        const QStringList texts = BackupRules::BackupRowTexts(partner, row + 1);
        for (int column = 0; column < texts.size(); ++column) {
            table->SetText(row, column, texts[column]);
        }
    }

    m_ui->m_pComboBoxType->clear();
    for (const auto& operation : BackupRules::BackupOperations(m_iRole)) {
        m_ui->m_pComboBoxType->addItem(operation.first, operation.second);
    }
    ShowRoleSettings();
}

void CBackupConfigDlg::ShowRoleSettings() {
    const bool standby = m_iRole == BackupRules::kStandbyRole;
    const bool working = m_iRole == BackupRules::kWorkingRole;
    m_ui->m_pLabelNum->setVisible(standby);
    m_ui->m_pLineEditNum->setVisible(standby);
    m_ui->m_pCheckBoxDataCallback->setVisible(working);
    m_ui->m_pCheckBoxDelete->setVisible(working);
    bool applicable = true;
    if (working) {
        std::memset(&m_struDataCallback, 0, sizeof(m_struDataCallback));
        m_bDataCallbackRead = m_pDevConfigUnify->GetConfig(BackupRules::kDataCallbackId, &m_struDataCallback, 0) != 0;
        if (!m_bDataCallbackRead) {
            std::memset(&m_struDataCallback, 0, sizeof(m_struDataCallback));
            if (!m_bDataCallbackFailureShown) {
                m_bDataCallbackFailureShown = true;
                BackupReadError(this, tr("data callback"));
            }
        }
        // The call-back's own reaction unticks the delete box; its tick is
        // set after it.
        m_ui->m_pCheckBoxDataCallback->setChecked(m_struDataCallback.byEnable != 0);
        m_ui->m_pCheckBoxDelete->setEnabled(m_struDataCallback.byEnable != 0);
        m_ui->m_pCheckBoxDelete->setChecked(m_struDataCallback.byDelDataEnable != 0);
        applicable = m_bDataCallbackRead;
    } else if (standby) {
        std::memset(&m_struMaxNum, 0, sizeof(m_struMaxNum));
        m_bMaxNumRead = m_pDevConfigUnify->GetConfig(BackupRules::kMaxMachineId, &m_struMaxNum, 0) != 0;
        if (!m_bMaxNumRead) {
            std::memset(&m_struMaxNum, 0, sizeof(m_struMaxNum));
            if (!m_bMaxNumFailureShown) {
                m_bMaxNumFailureShown = true;
                BackupReadError(this, tr("backup machine number"));
            }
        }
        m_ui->m_pLineEditNum->setText(QString::number(m_struMaxNum.dwMaxNum));
        applicable = m_bMaxNumRead;
    }
    if (QPushButton* apply = ConfirmButtonOf(this)) {
        apply->setEnabled(applicable);
    }
}

void CBackupConfigDlg::OnDataCallbackCheck(int state) {
    m_ui->m_pCheckBoxDelete->setEnabled(state != 0);
    if (m_ui->m_pCheckBoxDataCallback->isChecked()) {
        m_ui->m_pCheckBoxDelete->setChecked(false);
    }
}

void CBackupConfigDlg::OnCurrenItemChanged(const QModelIndex& current, const QModelIndex&) {
    if (current.row() < 0 || current.column() < 0 || current.model() == nullptr) {
        return;
    }
    m_ui->m_pLineEditIP->setText(m_ui->m_pTreeView->GetText(current.row(), 1));
}

void CBackupConfigDlg::SlotSettings() {
    if (m_pDevConfigUnify == nullptr) {
        accept();
        return;
    }
    if (m_iRole == BackupRules::kStandbyRole) {
        if (!m_bMaxNumRead) {
            return;
        }
        NET_DVR_MACHINE_MAX_NUM_CFG record;
        std::memset(&record, 0, sizeof(record));
        if (m_pDevConfigUnify->GetConfig(BackupRules::kMaxMachineId, &record, 0) == 0) {
            BackupReadError(this, tr("backup machine number"));
            return;
        }
        bool number = false;
        const unsigned value = m_ui->m_pLineEditNum->text().toUInt(&number);
        record.dwMaxNum = number ? value : 0;
        m_pDevConfigUnify->SetConfig(BackupRules::kMaxMachineId, &record);
        if (m_pDevConfigUnify->Changed(BackupRules::kMaxMachineId) &&
            m_pDevConfigUnify->UpdateToDevice(BackupRules::kMaxMachineId) == 0) {
            BackupConfigError(this, tr("backup machine number"), false);
        }
        accept();
        return;
    }
    if (m_iRole == BackupRules::kWorkingRole) {
        if (!m_bDataCallbackRead) {
            return;
        }
        NET_DVR_DATA_CALLBACK_CFG record;
        std::memset(&record, 0, sizeof(record));
        if (m_pDevConfigUnify->GetConfig(BackupRules::kDataCallbackId, &record, 0) == 0) {
            BackupReadError(this, tr("data callback"));
            return;
        }
        record.byEnable = m_ui->m_pCheckBoxDataCallback->isChecked() ? 1 : 0;
        record.byDelDataEnable = m_ui->m_pCheckBoxDelete->isChecked() ? 1 : 0;
        m_pDevConfigUnify->SetConfig(BackupRules::kDataCallbackId, &record);
        if (m_pDevConfigUnify->Changed(BackupRules::kDataCallbackId) &&
            m_pDevConfigUnify->UpdateToDevice(BackupRules::kDataCallbackId) == 0) {
            BackupConfigError(this, tr("data callback"), false);
            return;
        }
    }
    accept();
}

void CBackupConfigDlg::OnAddDeleteBtnClicked() {
    const int operation = m_ui->m_pComboBoxType->currentData().toInt();
    if (operation == BackupRules::kDeleteAll) {
        m_iResult = 0;
        DeleteMachine(1);
        if (m_iResult == 0) {
            RefreshInfo();
        }
        return;
    }
    const QString address = m_ui->m_pLineEditIP->text().trimmed();
    const BackupRules::ERefusal refusal = BackupRules::CheckAddress(address);
    if (refusal != BackupRules::ERefusal::None) {
        RefuseField(this, m_ui->m_pLineEditIP, BackupRules::RefusalText(refusal),
                    refusal == BackupRules::ERefusal::EmptyAddress);
        return;
    }
    QStringList shown;
    for (int row = 0; row < m_ui->m_pTreeView->GetRowCount(); ++row) {
        shown << m_ui->m_pTreeView->GetText(row, 1);
    }
    m_bListed = BackupRules::Listed(address, shown);
    m_iResult = 0;
    if (operation == BackupRules::kAddWorking) {
        AddMachine(1);
    } else if (operation == BackupRules::kAddStandby) {
        AddMachine(0);
    } else if (operation == BackupRules::kDeleteOne) {
        DeleteMachine(0);
    }
    if (m_iResult == 0) {
        RefreshInfo();
    }
}

int CBackupConfigDlg::AddMachine(int addWorking) {
    if (m_bListed) {
        RefuseField(this, m_ui->m_pLineEditIP, BackupRules::RefusalText(BackupRules::ERefusal::Listed), false);
        m_iResult = -1;
        return m_iResult;
    }
    if (addWorking == 0 && m_ui->m_pTreeView->GetRowCount() > 0) {
        BackupInform(BackupRules::RefusalText(BackupRules::ERefusal::OneBackupOnly), this);
        m_iResult = -1;
        return m_iResult;
    }
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block =
        BackupRules::BackupMachineAddBlock(m_ui->m_pLineEditIP->text().trimmed(), addWorking != 0);
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    m_iResult = raid != nullptr ? raid->AddSpareMachine(&block) : -1;
    if (m_iResult != 0) {
        BackupInform(GetErrInfo(m_iResult), this);
    }
    return m_iResult;
}

int CBackupConfigDlg::DeleteMachine(int all) {
    if (!m_bListed && all != 1) {
        RefuseField(this, m_ui->m_pLineEditIP, BackupRules::RefusalText(BackupRules::ERefusal::NotListed), false);
        m_iResult = -1;
        return m_iResult;
    }
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block =
        BackupRules::DeleteBlock(all == 1 ? QString() : m_ui->m_pLineEditIP->text().trimmed(), all == 1);
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    m_iResult = raid != nullptr ? raid->DeleteSpareMachine(&block) : -1;
    if (m_iResult != 0) {
        BackupInform(GetErrInfo(m_iResult), this);
    }
    return m_iResult;
}

}  // namespace YKConfig
