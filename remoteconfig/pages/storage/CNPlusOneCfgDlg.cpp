#include "storage/CNPlusOneCfgDlg.h"

#include <algorithm>
#include <cstring>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CRegExpValidator.h"
#include "storage/CNPlusOnePartnerEdit.h"
#include "YKConfigPageHelper.h"
#include "storage/StorageRecords.h"
#include "ui_NPlusOneCfgDlg.h"

namespace YKConfig {

namespace {

using NPlusOne = CNPlusOneRules;

constexpr int kNPlusOneWorkWidth = 450;
constexpr int kNPlusOneWorkHeight = 250;
constexpr int kNPlusOneStandbyWidth = 680;
constexpr int kNPlusOneStandbyHeight = 325;

}  // namespace

CNPlusOneCfgDlg::CNPlusOneCfgDlg(QWidget* parent)
    : CNPlusOneDlgBase(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CNPlusOneCfgDlg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("N+1 Config"));
    std::memset(&m_struModeCfg, 0, sizeof(m_struModeCfg));
    RouteConfirmToSave<CNPlusOneDlgBase>(this, &CNPlusOneDlgBase::OnAddDeleteBtnClicked);
    connect(m_ui->m_pRadioButtonWork, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
    connect(m_ui->m_pRadioButtonStandby, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
    m_ui->m_pLineEditIP->setValidator(new CRegExpValidator(NPlusOne::kAddressBytes, m_ui->m_pLineEditIP));
    m_ui->m_pLineEditPwd->setMaxLength(NPlusOne::kPasswordBytes);
    m_ui->m_pLineEditPwd->setEchoMode(QLineEdit::Password);
    m_ui->m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CNPlusOnePartnerEdit::SHooks hooks;
    hooks.addBlock = [this](bool addWorking) {
        const bool passwordShown = !m_ui->m_pLineEditPwd->isHidden();
        const bool backupDisabled = !m_ui->m_pCheckBoxBackup->isHidden() && m_ui->m_pCheckBoxBackup->isChecked();
        return NPlusOne::AddBlock(m_ui->m_pLineEditIP->text().trimmed(), addWorking, m_ui->m_pLineEditPwd->text(),
                                  passwordShown, backupDisabled);
    };
    hooks.standbyKnown = [this] { return !m_partners.empty(); };
    hooks.moreChecks = [this](int operation) {
        if (operation == NPlusOne::kAddStandby && !m_ui->m_pLineEditPwd->isHidden() &&
            m_ui->m_pLineEditPwd->text().isEmpty()) {
            Context().TipAt(this, m_ui->m_pLineEditPwd, NPlusOne::RefusalText(NPlusOne::ERefusal::EmptyPassword));
            return false;
        }
        return true;
    };
    TakePartnerEdit(std::make_unique<CNPlusOnePartnerEdit>(this, m_ui->m_pLineEditIP, m_ui->m_pTreeView,
                                                           NPlusOne::kIpColumn, false, std::move(hooks)),
                    m_ui->m_pComboBoxType);
}

CNPlusOneCfgDlg::~CNPlusOneCfgDlg() = default;

void CNPlusOneCfgDlg::ShowInfo() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    MakeListing(false);
    m_ability = m_pDevConfigUnify->GetNPlusOneAbility();
    m_mode.Bind(m_pDevConfigUnify);
    if (m_mode.Read().ok()) {
        m_struModeCfg = m_mode.Get();
    } else {
        // Shown once, here; the dialog goes on in work mode.
        std::memset(&m_struModeCfg, 0, sizeof(m_struModeCfg));
        Context().ShowLastErrorOf(this, tr("N+1 work mode"), true);
    }
    const bool standby = StandbyMode();

    m_ui->m_pComboBoxType->clear();
    for (const auto& operation : NPlusOne::Operations(standby)) {
        m_ui->m_pComboBoxType->addItem(operation.first, operation.second);
    }
    const NPlusOne::SModeButtons buttons = NPlusOne::ModeButtons(m_ability);
    m_ui->m_pRadioButtonWork->setVisible(buttons.work);
    m_ui->m_pRadioButtonStandby->setVisible(buttons.standby);

    const bool password = NPlusOne::PasswordRowShown(m_ability, standby);
    m_ui->m_pLabelPwd->setVisible(password);
    m_ui->m_pLineEditPwd->setVisible(password);
    const bool disbackup = NPlusOne::DisbackupRowShown(m_ability, standby);
    m_ui->m_pLabelBackup->setVisible(disbackup);
    m_ui->m_pCheckBoxBackup->setVisible(disbackup);

    if (standby) {
        SetFixedSizeWithMargin(kNPlusOneStandbyWidth, kNPlusOneStandbyHeight);
    } else {
        SetFixedSizeWithMargin(kNPlusOneWorkWidth, kNPlusOneWorkHeight);
    }

    CTableView* table = m_ui->m_pTreeView;
    table->Clear();
    table->SetHeaderLabels(NPlusOne::HeaderTexts());
    for (int column = 0; column < NPlusOne::kColumns; ++column) {
        table->setColumnHidden(column, !NPlusOne::ColumnShown(m_ability, column, standby));
    }
    PutModeButtonsBack(!standby);
    RefreshInfo();
}

void CNPlusOneCfgDlg::PutModeButtonsBack(bool workTicked) {
    disconnect(m_ui->m_pRadioButtonWork, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
    disconnect(m_ui->m_pRadioButtonStandby, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
    m_ui->m_pRadioButtonWork->setChecked(workTicked);
    m_ui->m_pRadioButtonStandby->setChecked(!workTicked);
    connect(m_ui->m_pRadioButtonWork, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
    connect(m_ui->m_pRadioButtonStandby, &QRadioButton::toggled, this, &CNPlusOneCfgDlg::OnModeRadioChanged);
}

void CNPlusOneCfgDlg::RefreshInfo() {
    if (m_pDevConfigUnify == nullptr || !HasListing()) {
        return;
    }
    const bool standby = StandbyMode();
    PutModeButtonsBack(!standby);
    m_ui->m_pLabelBackupIP->setVisible(!standby);
    m_ui->m_pLabelBackupIPInfo->setVisible(!standby);
    m_ui->m_pLabelBackupStatus->setVisible(standby);
    m_ui->m_pLabelBackupInfo->setVisible(standby);
    m_ui->m_pLabelPort->setVisible(standby);
    m_ui->m_pLabelPortInfo->setVisible(standby);
    m_ui->m_pLabelWorkStatus->setVisible(true);
    m_ui->m_pLabelWorkInfo->setVisible(true);
    // A caption keeps its width unless its text needs more: a cut caption
    // leaves the operator guessing which state the value is.
    const auto caption = [](QLabel* label, int width) {
        label->setFixedWidth(std::max(width, label->sizeHint().width()));
    };
    caption(m_ui->m_pLabelWorkStatus, standby ? 80 : 100);
    m_ui->m_pLabelWorkInfo->setFixedWidth(standby ? 80 : 150);
    caption(m_ui->m_pLabelBackupStatus, 80);
    m_ui->m_pLabelBackupInfo->setFixedWidth(80);
    caption(m_ui->m_pLabelPort, 50);
    m_ui->m_pLabelPortInfo->setFixedWidth(50);
    m_ui->m_pTreeView->setVisible(standby);

    ListPartners();

    const NPlusOne::SListing listing = NPlusOne::Listing(m_partners, standby);
    CTableView* table = m_ui->m_pTreeView;
    table->Clear();
    for (const QStringList& texts : listing.rows) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        for (int column = 0; column < texts.size(); ++column) {
            table->SetText(row, column, texts[column]);
        }
    }
    for (int column = 0; column < NPlusOne::kColumns; ++column) {
        table->resizeColumnToContents(column);
    }
    m_ui->m_pLabelWorkInfo->setText(listing.labels.work);
    if (standby) {
        m_ui->m_pLabelBackupInfo->setText(listing.labels.backup);
        m_ui->m_pLabelPortInfo->setText(listing.labels.port);
    } else {
        m_ui->m_pLabelBackupIPInfo->setText(listing.labels.backupAddress);
    }
}

void CNPlusOneCfgDlg::OnModeRadioChanged(bool checked) {
    if (checked) {
        return;
    }
    const bool workUnticked = sender() == m_ui->m_pRadioButtonWork;
    if (!m_mode.WasRead()) {
        // The device's mode is not known: nothing is asked or sent.
        PutModeButtonsBack(workUnticked);
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to change the mode"), this) != 1) {
        PutModeButtonsBack(workUnticked);
        return;
    }
    const BYTE before = m_struModeCfg.byWorkMode;
    m_struModeCfg.byWorkMode = workUnticked ? 1 : 0;
    m_mode.Put(m_struModeCfg);
    if (!m_mode.Send(true).ok()) {
        // A refused change is said, and the dialog stays with the device's
        // mode: closing as after a success would hide that nothing changed.
        Context().ShowLastErrorOf(this, tr("N+1 work mode"), false);
        m_struModeCfg.byWorkMode = before;
        m_mode.Put(m_struModeCfg);
        ResetRecord<NPlusOneModeConfig>(m_pDevConfigUnify);
        PutModeButtonsBack(workUnticked);
        m_bReboot = false;
        return;
    }
    m_bReboot = NPlusOne::ModeChangeReboots(m_ability);
    accept();
}

}  // namespace YKConfig
