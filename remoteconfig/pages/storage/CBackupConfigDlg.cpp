#include "storage/CBackupConfigDlg.h"

#include <cstring>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "RaidOperator.h"
#include "storage/CNPlusOnePartnerEdit.h"
#include "YKConfigPageHelper.h"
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

}  // namespace

CBackupConfigDlg::CBackupConfigDlg(QWidget* parent)
    : CNPlusOneDlgBase(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CBackupConfigDlg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    CNPlusOnePartnerEdit::SHooks hooks;
    hooks.addBlock = [this](bool addWorking) {
        return BackupRules::BackupMachineAddBlock(m_ui->m_pLineEditIP->text().trimmed(), addWorking);
    };
    hooks.standbyKnown = [this] { return m_ui->m_pTreeView->GetRowCount() > 0; };
    TakePartnerEdit(
        std::make_unique<CNPlusOnePartnerEdit>(this, m_ui->m_pLineEditIP, m_ui->m_pTreeView, 1, true, std::move(hooks)),
        m_ui->m_pComboBoxType);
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
    LetNumbersStand(this);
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
    MakeListing(true);
    m_iRole = BackupRules::kNoPartner;
    ListPartners();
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
    // The form suits a smaller font than the program's; fitted to the rows
    // and operations the role shows. The program's skin draws a list's value
    // in less than the field the fit measures: the operation is named whole
    // in its tooltip and its list opens wide enough.
    CPageStackFitter::FitPage(this);
    ShowCombosWhole(GetSetUpUiWidget());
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
        m_dataCallback.Bind(m_pDevConfigUnify);
        if (m_dataCallback.Read().ok()) {
            m_struDataCallback = m_dataCallback.Get();
        } else if (!m_bDataCallbackFailureShown) {
            m_bDataCallbackFailureShown = true;
            Context().ShowLastErrorOf(this, tr("data callback"), true);
        }
        // The call-back's own reaction unticks the delete box; its tick is
        // set after it.
        m_ui->m_pCheckBoxDataCallback->setChecked(m_struDataCallback.byEnable != 0);
        m_ui->m_pCheckBoxDelete->setEnabled(m_struDataCallback.byEnable != 0);
        m_ui->m_pCheckBoxDelete->setChecked(m_struDataCallback.byDelDataEnable != 0);
        applicable = m_dataCallback.WasRead();
    } else if (standby) {
        std::memset(&m_struMaxNum, 0, sizeof(m_struMaxNum));
        m_maxNum.Bind(m_pDevConfigUnify);
        if (m_maxNum.Read().ok()) {
            m_struMaxNum = m_maxNum.Get();
        } else if (!m_bMaxNumFailureShown) {
            m_bMaxNumFailureShown = true;
            Context().ShowLastErrorOf(this, tr("backup machine number"), true);
        }
        m_ui->m_pLineEditNum->setText(QString::number(m_struMaxNum.dwMaxNum));
        applicable = m_maxNum.WasRead();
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
        if (!m_maxNum.WasRead()) {
            return;
        }
        if (RefuseNumberOutOfRange(this)) {
            return;
        }
        if (!m_maxNum.Read().ok()) {
            Context().ShowLastErrorOf(this, tr("backup machine number"), true);
            return;
        }
        NET_DVR_MACHINE_MAX_NUM_CFG record = m_maxNum.Get();
        bool number = false;
        const unsigned value = m_ui->m_pLineEditNum->text().toUInt(&number);
        record.dwMaxNum = number ? value : 0;
        m_maxNum.Put(record);
        if (!m_maxNum.Send().ok()) {
            Context().ShowLastErrorOf(this, tr("backup machine number"), false);
        }
        accept();
        return;
    }
    if (m_iRole == BackupRules::kWorkingRole) {
        if (!m_dataCallback.WasRead()) {
            return;
        }
        if (!m_dataCallback.Read().ok()) {
            Context().ShowLastErrorOf(this, tr("data callback"), true);
            return;
        }
        NET_DVR_DATA_CALLBACK_CFG record = m_dataCallback.Get();
        record.byEnable = m_ui->m_pCheckBoxDataCallback->isChecked() ? 1 : 0;
        record.byDelDataEnable = m_ui->m_pCheckBoxDelete->isChecked() ? 1 : 0;
        m_dataCallback.Put(record);
        if (!m_dataCallback.Send().ok()) {
            Context().ShowLastErrorOf(this, tr("data callback"), false);
            return;
        }
    }
    accept();
}

}  // namespace YKConfig
