/*
 * Edits the NAT record of the matrix and, while NAT is off, hands out board addresses from a range
 * taken in a dialog. A visit reads the abilities and the board list if they are still unread, and
 * leaves the NAT slot to the base. For saving, FormFromWidgets() checks the batch and the NAT
 * fields, SendSlots() sends the NAT record, and AfterSend() writes the boards and asks about the
 * reboot. The dialog's answers wait in the page's members in between; an empty start address means
 * that no batch is waiting.
 */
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
#include "matrix/CSubsysNetCfg.h"
#include "matrix/MatrixNatRules.h"
#include "matrix/MatrixPageMessages.h"
#include "matrix/MatrixSubsystemRules.h"
#include "ui_NATConfig.h"

namespace YKConfig {

CNATConfig::CNATConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true, SKeepFrame()),
      m_ui(std::make_unique<Ui_NATConfig>()),
      m_nat(AddSlot<MatrixNatAssociateConfig>()),
      m_pAllSubsysInfo(std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(m_pAllSubsysInfo.get(), 0, sizeof(*m_pAllSubsysInfo));
    connect(m_ui->m_pcheckBox_NAT, &QCheckBox::stateChanged, this, &CNATConfig::SetNatState);
    connect(m_ui->m_SaveBtn, &QPushButton::clicked, this, &CNATConfig::on_SaveBtn_clicked);
    connect(m_ui->m_ppushButton_SubsystemConfig, &QPushButton::clicked, this, &CNATConfig::OnBtnSubsysNetCfg);
    // Apply stays off until ShowWnd() finds something that may be saved.
    m_ui->m_SaveBtn->setEnabled(false);
    SetBottomFixLocation(true);
}

CNATConfig::~CNATConfig() = default;

// Whether the platform supports NAT, once read: the matrix model keeps it.
// A failed read is tried again at the next visit, as the board list is,
// rather than leaving NAT off for the window's life.
void CNATConfig::InitUI() {
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    std::memset(&ability, 0, sizeof(ability));
    m_abilityRead.Read(MatrixPageMessages::MatrixOf(Context()).GetMatrixBility(ability));
    // A failed read counts as no support, whatever the structure holds.
    m_bSupportNat = m_abilityRead.Held() && ability.bySupportNat != 0;
}

void CNATConfig::ReadBoards() {
    // A list once read is kept as the page's working copy on later visits too, and
    // saveBatchSubsysInfo() changes it in place.
    if (!m_subsysRead.Held()) {
        m_subsysRead.Read(MatrixPageMessages::MatrixOf(Context()).GetAllSubsysInfo(*m_pAllSubsysInfo));
    }
}

bool CNATConfig::ShowWnd() {
    if (!m_abilityRead.Held()) {
        InitUI();
    }
    // Cleared before the slot is read, because TellLacking() sets it again for a matrix without
    // the record. The reboot flags likewise cover one visit.
    m_bNatLacking = false;
    m_bNatNeedReboot = false;
    m_bSubsysNeedReboot = false;
    const bool boardsUnread = !m_subsysRead.Held();
    // Has to come before the base's visit: showing the form ends in SetNatState(), which enables
    // the board button only if the list is already held.
    ReadBoards();
    // The slot's failure is told first, then the board list's.
    const bool read = CRecordPage::ShowWnd();
    // An unread NAT record still shows its zeros, disabled, beside the
    // boards.
    if (!AnySlotRead()) {
        ShowForm();
    }
    if (boardsUnread && !m_subsysRead.Held()) {
        MatrixPageMessages::Inform(Context(), this, tr("Get subsystem information failed."));
    }
    // Either half is enough for Apply, while the result below is true only if both the slot and
    // the board list were read.
    m_ui->m_SaveBtn->setEnabled(HoldsRecords());
    return read && m_subsysRead.Held();
}

void CNATConfig::TellLacking(int configId) {
    if (configId != m_nat.ConfigId()) {
        return;
    }
    m_bNatLacking = true;
    MatrixPageMessages::Inform(Context(), this, tr("Get NAT parameters failed."));
}

// If the NAT record is neither read nor known to be lacking, the boards stay closed even with
// their list at hand.
bool CNATConfig::BoardsOffered() const { return m_subsysRead.Held() && (m_nat.WasRead() || m_bNatLacking); }

bool CNATConfig::HoldsRecords() const { return m_nat.WasRead() || BoardsOffered(); }

QString CNATConfig::ReadFailureTextOf(int) const { return tr("Get NAT parameters failed."); }

QPushButton* CNATConfig::ApplyButton() { return m_ui->m_SaveBtn; }

// Maps the field numbers of the rules to the widgets. The loops run from 0 to kFieldCount - 1 and
// use the result without a null test, so a field added to the rules needs a case here.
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

void CNATConfig::ShowForm() {
    const tagNET_DVR_NATASSOCIATECFG& nat = m_nat.Get();
    QCheckBox* box = m_ui->m_pcheckBox_NAT;
    // An unread NAT record offers nothing to edit: it is never written.
    if (m_bSupportNat && m_nat.WasRead()) {
        box->setEnabled(true);
        box->setChecked(MatrixNatRules::IsOn(nat));
    } else {
        box->setEnabled(false);
        box->setChecked(false);
    }
    // setChecked() emits nothing when the box already has that state, so the enabling is worked
    // out directly. This also picks up a board list that was read since the last visit.
    SetNatState();
    const MatrixNatRules::SForm form = MatrixNatRules::FormOf(nat);
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        FieldOf(field)->setText(form[static_cast<size_t>(field)]);
    }
}

// Keeps the two halves of the page exclusive: the address fields are open with NAT on, the board
// dialog only with NAT off.
void CNATConfig::SetNatState() {
    const bool on = m_ui->m_pcheckBox_NAT->isChecked();
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        FieldOf(field)->setEnabled(on);
    }
    // A board list never read, or a page that saves nothing, readdresses
    // no board.
    m_ui->m_ppushButton_SubsystemConfig->setEnabled(!on && BoardsOffered());
}

bool CNATConfig::check() {
    MatrixNatRules::SForm form;
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        form[static_cast<size_t>(field)] = FieldOf(field)->text();
    }
    // The rules name the field they refuse; kNoField is sorted out before FieldOf() is asked,
    // which has no widget for it.
    const MatrixNatRules::SCheck refused = MatrixNatRules::Check(form);
    if (refused.field == MatrixNatRules::kNoField) {
        return true;
    }
    Context().TipAt(this, FieldOf(refused.field), refused.message);
    return false;
}

// Returns the prepared refusal to stop the save and a fresh SPageRefusal to let it go on. The
// batch is tested first, so a range that is too small stops the NAT record as well.
SPageRefusal CNATConfig::FormFromWidgets() {
    SPageRefusal refusal;
    // Told here, so the base tips nothing more.
    refusal.shown = true;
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
        MatrixPageMessages::Inform(Context(), this, tr("the Ip Num can not match all sub systems!"));
        refusal.field = m_ui->m_SaveBtn;
        return refusal;
    }
    // Without a NAT record nothing is put into the slot, yet the save goes on so that the boards'
    // batch can still run.
    if (!m_nat.WasRead()) {
        return SPageRefusal();
    }
    // With NAT off the fields are disabled and go into the record unchecked.
    if (natOn && !check()) {
        refusal.field = m_ui->m_SaveBtn;
        return refusal;
    }
    MatrixNatRules::SForm form;
    for (int field = 0; field < MatrixNatRules::kFieldCount; ++field) {
        form[static_cast<size_t>(field)] = FieldOf(field)->text();
    }
    // Starting from the slot's record keeps whatever the form does not show.
    tagNET_DVR_NATASSOCIATECFG nat = m_nat.Get();
    MatrixNatRules::Apply(form, natOn, &nat);
    m_nat.Put(nat);
    return SPageRefusal();
}

CRecordPage::SPageSent CNATConfig::SendSlots() {
    SPageSent outcome;
    const SSlotSendResult sent = m_nat.Send();
    if (sent.state == ESlotSend::Failed) {
        MatrixPageMessages::Inform(Context(), this, tr("Apply failed!"));
        outcome.failed = true;
        return outcome;
    }
    if (sent.state == ESlotSend::Sent) {
        outcome.changed = true;
        // Only a new visit clears this flag, so after a declined reboot AfterSend() can ask again
        // in the same visit.
        m_bNatNeedReboot = true;
        // The matrix window tells from the model's copy whether a board's
        // address is the NAT's: the model reads the record again.
        MatrixPageMessages::MatrixOf(Context()).RefetchNatInfo();
    }
    return outcome;
}

bool CNATConfig::AfterSend(bool) {
    // The boards are written before the question, so one reboot covers both changes. If that write
    // fails, the question is dropped, even when the NAT record was sent.
    if (!saveBatchSubsysInfo()) {
        MatrixPageMessages::Inform(Context(), this, tr("Apply failed!"));
        return true;
    }
    if (!m_bNatNeedReboot && !m_bSubsysNeedReboot) {
        return true;
    }
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Reboot"), tr("The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return true;
    }
    if (!MatrixPageMessages::MatrixOf(Context()).RebootMatrix()) {
        MatrixPageMessages::Inform(Context(), this, tr("Reboot failed."));
        return true;
    }
    MatrixPageMessages::Inform(Context(), this, tr("Reboot successful."));
    // Emitted only once the matrix has accepted the reboot.
    emit SignalReboot();
    return true;
}

// True means written or nothing to do; false means only that the matrix refused the list.
bool CNATConfig::saveBatchSubsysInfo() {
    // With NAT on the boards' addresses are the NAT's; an unread list or no
    // accepted dialog leaves nothing to hand out.
    if (MatrixNatRules::IsOn(m_nat.Get()) || m_ui->m_pcheckBox_NAT->isChecked() || m_strStartIP.isEmpty() ||
        !m_subsysRead.Held()) {
        return true;
    }
    // The copy taken before the batch shows afterwards whether it changed anything. Without a
    // change there is no write and no reboot flag.
    auto snapshot = std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>();
    std::memcpy(snapshot.get(), m_pAllSubsysInfo.get(), sizeof(*snapshot));
    // Takes the number after the last dot: a start ending in .20 gives 20. Without a dot
    // lastIndexOf() returns -1, so mid(0) takes the whole text.
    int octet = m_strStartIP.mid(m_strStartIP.lastIndexOf(QLatin1Char('.')) + 1).toInt();
    for (const int type : MatrixSubsystemRules::kBatchTypes) {
        // Each call returns the octet at which the next type goes on, so the order of kBatchTypes
        // decides which boards get the lower addresses.
        octet = SetSubsys(type, octet);
    }
    if (std::memcmp(snapshot.get(), m_pAllSubsysInfo.get(), sizeof(*snapshot)) == 0) {
        return true;
    }
    if (!MatrixPageMessages::MatrixOf(Context()).SetAllSubsysInfo(*m_pAllSubsysInfo)) {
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
    if (!BoardsOffered()) {
        return;
    }
    CSubsysNetCfg dialog(this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Sub System Network Config"));
    // The dialog works with the page's own list through this pointer and ends before the page
    // does.
    dialog.SetSubsystems(m_pAllSubsysInfo.get());
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    // Only remembered here; the boards are written at the next Apply. A cancelled dialog keeps the
    // range accepted earlier.
    m_strStartIP = dialog.m_strStartIP;
    m_strEndIP = dialog.m_strEndIP;
    m_strMask = dialog.m_strMask;
    m_strGateway = dialog.m_strGateway;
    m_iPort = dialog.m_iPort;
}

}  // namespace YKConfig
