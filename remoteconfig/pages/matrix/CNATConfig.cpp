#include "matrix/CNATConfig.h"

#include <cstring>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "CMatrix.h"
#include "CWarnInfoDlg.h"
#include "Public/Button/CPushButton.h"
#include "Public/CModalSeam.h"
#include "Public/Overlay/CLabel.h"
#include "YKConfigPageHelper.h"
#include "matrix/CSubsysNetCfg.h"
#include "matrix/MatrixNatRules.h"
#include "matrix/MatrixPageMessages.h"
#include "matrix/MatrixSubsystemRules.h"
#include "ui_NATConfig.h"

namespace YKConfig {

CNATConfig::CNATConfig(QWidget* parent)
    : CMatrixPanelPage(parent),
      m_ui(std::make_unique<Ui_NATConfig>()),
      m_pAllSubsysInfo(std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struNatCfg, 0, sizeof(m_struNatCfg));
    std::memset(m_pAllSubsysInfo.get(), 0, sizeof(*m_pAllSubsysInfo));
    connect(m_ui->m_pcheckBox_NAT, &QCheckBox::stateChanged, this, &CNATConfig::SetNatState);
    connect(m_ui->m_SaveBtn, &QPushButton::clicked, this, &CNATConfig::on_SaveBtn_clicked);
    connect(m_ui->m_ppushButton_SubsystemConfig, &QPushButton::clicked, this, &CNATConfig::OnBtnSubsysNetCfg);
    InitUI();
    SetBottomFixLocation(true);
    m_natRead.Built();
    m_subsysRead.Built();
}

CNATConfig::~CNATConfig() = default;

void CNATConfig::ReadRecords() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    if (!m_natRead.Held()) {
        m_natRead.Read(matrix->GetMatrixNatInfo(m_struNatCfg));
    }
    if (!m_subsysRead.Held()) {
        m_subsysRead.Read(matrix->GetAllSubsysInfo(*m_pAllSubsysInfo));
    }
}

void CNATConfig::InitUI() {
    ReadRecords();
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    std::memset(&ability, 0, sizeof(ability));
    MatrixPageMessages::MatrixOf(m_context).GetMatrixBility(ability);
    m_bSupportNat = ability.bySupportNat != 0;
    ShowNATInfo();
}

QLineEdit* CNATConfig::FieldOf(int field) const {
    switch (field) {
        case MatrixNatRules::kNat1Ip:
            return m_ui->m_plineEdit_NATIP1;
        case MatrixNatRules::kNat1Mask:
            return m_ui->m_plineEdit_NATMASK1;
        case MatrixNatRules::kNat1Gateway:
            return m_ui->m_plineEdit_NATGate1;
        case MatrixNatRules::kNat2Ip:
            return m_ui->m_plineEdit_NATIP2;
        case MatrixNatRules::kNat2Mask:
            return m_ui->m_plineEdit_NATMASK2;
        case MatrixNatRules::kNat2Gateway:
            return m_ui->m_plineEdit_NATGate1_2;
        case MatrixNatRules::kInternalIp:
            return m_ui->m_plineEdit_IntIP;
        case MatrixNatRules::kInternalMask:
            return m_ui->m_plineEdit_IntMask;
        default:
            return nullptr;
    }
}

void CNATConfig::ShowNATInfo() {
    // The construction's read serves its own showing; the visits read again
    // what is still unread.
    if (m_natRead.UnreadOnVisit() || m_subsysRead.UnreadOnVisit()) {
        ReadRecords();
    }
    if (m_natRead.UnreadOnVisit()) {
        MatrixPageMessages::Inform(m_context, this, tr("Get NAT parameters failed."));
    }
    if (m_subsysRead.UnreadOnVisit()) {
        MatrixPageMessages::Inform(m_context, this, tr("Get subsystem information failed."));
    }
    m_bNatNeedReboot = false;
    m_bSubsysNeedReboot = false;
    QCheckBox* nat = m_ui->m_pcheckBox_NAT;
    // An unread NAT record offers nothing to edit: it is never written.
    if (m_bSupportNat && m_natRead.Held()) {
        nat->setEnabled(true);
        nat->setChecked(MatrixNatRules::IsOn(m_struNatCfg));
    } else {
        nat->setEnabled(false);
        nat->setChecked(false);
    }
    SetNatState();
    const MatrixNatRules::SForm form = MatrixNatRules::FormOf(m_struNatCfg);
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        FieldOf(field)->setText(form[static_cast<size_t>(field)]);
    }
    m_ui->m_SaveBtn->setEnabled(m_natRead.Held() || m_subsysRead.Held());
}

void CNATConfig::SetNatState() {
    const bool on = m_ui->m_pcheckBox_NAT->isChecked();
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        FieldOf(field)->setEnabled(on);
    }
    // A board list never read is never readdressed.
    m_ui->m_ppushButton_SubsystemConfig->setEnabled(!on && m_subsysRead.Held());
}

bool CNATConfig::check() {
    MatrixNatRules::SForm form;
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        form[static_cast<size_t>(field)] = FieldOf(field)->text();
    }
    const MatrixNatRules::SCheck refused = MatrixNatRules::Check(form);
    if (refused.field == MatrixNatRules::kNoField) {
        return true;
    }
    RefuseField(this, FieldOf(refused.field), refused.message);
    return false;
}

void CNATConfig::on_SaveBtn_clicked() {
    if (!m_natRead.Held() && !m_subsysRead.Held()) {
        return;
    }
    const bool natOn = m_ui->m_pcheckBox_NAT->isChecked();
    // The batch hands out one address per board from the accepted start:
    // one that would run past the accepted end (or past .254) is refused
    // before anything is written.
    MatrixSubsystemRules::SBatch batch;
    batch.startIp = m_strStartIP;
    batch.endIp = m_strEndIP;
    batch.mask = m_strMask;
    batch.gateway = m_strGateway;
    batch.port = m_iPort;
    const bool batchRuns = !natOn && m_subsysRead.Held() && !m_strStartIP.isEmpty();
    if (batchRuns && !MatrixSubsystemRules::BatchFits(batch, *m_pAllSubsysInfo)) {
        MatrixPageMessages::Inform(m_context, this, tr("the Ip Num can not match all sub systems!"));
        return;
    }
    if (m_natRead.Held()) {
        MatrixNatRules::SForm form;
        for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
            form[static_cast<size_t>(field)] = FieldOf(field)->text();
        }
        if (natOn && !check()) {
            return;
        }
        tagNET_DVR_NATASSOCIATECFG snapshot;
        std::memcpy(&snapshot, &m_struNatCfg, sizeof(snapshot));
        MatrixNatRules::Apply(form, natOn, &m_struNatCfg);
        if (MatrixNatRules::Differs(snapshot, m_struNatCfg)) {
            if (!MatrixPageMessages::MatrixOf(m_context).SetMatrixNatInfo(m_struNatCfg)) {
                MatrixPageMessages::Inform(m_context, this, tr("Apply failed!"));
                return;
            }
            m_bNatNeedReboot = true;
        }
    }
    if (!saveBatchSubsysInfo()) {
        MatrixPageMessages::Inform(m_context, this, tr("Apply failed!"));
        return;
    }
    if (!m_bNatNeedReboot && !m_bSubsysNeedReboot) {
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Reboot"), tr("The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).RebootMatrix()) {
        MatrixPageMessages::Inform(m_context, this, tr("Reboot failed."));
        return;
    }
    MatrixPageMessages::Inform(m_context, this, tr("Reboot successful."));
    emit SignalReboot();
}

bool CNATConfig::saveBatchSubsysInfo() {
    // With NAT on the boards' addresses are the NAT's; an unread list or no
    // accepted dialog leaves nothing to hand out.
    if (MatrixNatRules::IsOn(m_struNatCfg) || m_ui->m_pcheckBox_NAT->isChecked() || m_strStartIP.isEmpty() ||
        !m_subsysRead.Held()) {
        return true;
    }
    auto snapshot = std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>();
    std::memcpy(snapshot.get(), m_pAllSubsysInfo.get(), sizeof(*snapshot));
    int octet = m_strStartIP.mid(m_strStartIP.lastIndexOf(QLatin1Char('.')) + 1).toInt();
    for (const int type : MatrixSubsystemRules::kBatchTypes) {
        octet = SetSubsys(type, octet);
    }
    if (std::memcmp(snapshot.get(), m_pAllSubsysInfo.get(), sizeof(*snapshot)) == 0) {
        return true;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).SetAllSubsysInfo(*m_pAllSubsysInfo)) {
        return false;
    }
    m_bSubsysNeedReboot = true;
    return true;
}

int CNATConfig::SetSubsys(int type, int octet) {
    MatrixSubsystemRules::SBatch batch;
    batch.startIp = m_strStartIP;
    batch.endIp = m_strEndIP;
    batch.mask = m_strMask;
    batch.gateway = m_strGateway;
    batch.port = m_iPort;
    return MatrixSubsystemRules::SetSubsys(batch, type, octet, m_pAllSubsysInfo.get());
}

void CNATConfig::OnBtnSubsysNetCfg() {
    if (!m_subsysRead.Held()) {
        return;
    }
    CSubsysNetCfg dialog(this);
    dialog.SetPageContext(m_context);
    dialog.SetTitle(tr("Sub System Network Config"));
    dialog.SetSubsystems(m_pAllSubsysInfo.get());
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    m_strStartIP = dialog.m_strStartIP;
    m_strEndIP = dialog.m_strEndIP;
    m_strMask = dialog.m_strMask;
    m_strGateway = dialog.m_strGateway;
    m_iPort = dialog.m_iPort;
}

}  // namespace YKConfig
