/*
 * Edits the use of each port in a local copy of the device's usage record, with one combo box and
 * one pair of radio buttons per port kind. ShowESATAminiSASInfo reads the record and fills the
 * controls. Changing the port in a combo box first stores the buttons' state for the port being
 * left, then shows the new one. OnSlotSettings stores the ports still on display and sends the
 * whole record.
 */
#include "storage/ESATASASUsage.h"

#include <cstring>

#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QRadioButton>

#include "CDevConfigUnify.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "storage/StorageRecords.h"
#include "ui_ESATASASUsage.h"

namespace YKConfig {

namespace {

// The combo boxes keep each item's port under the user role.
constexpr int kUsagePortRole = Qt::UserRole;
// Passed to CloseConfigWindow when the new usage makes the device reboot.
constexpr int kUsageRebootReason = 1;

using UsageRules = CESATASASUsageRules;

}  // namespace

ESATASASUsage::ESATASASUsage(QWidget* parent)
    : CContextPage(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_ESATASASUsage>()) {
    std::memset(&m_struUsage, 0, sizeof(m_struUsage));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(341, 119);
    SetBottomFixLocation(true);
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    RouteConfirmToSave(this, &ESATASASUsage::OnSlotSettings);
}

ESATASASUsage::~ESATASASUsage() = default;

// Each kind has its own pair of buttons; these two lookups let the port handling below be written
// once for both kinds.
QRadioButton* ESATASASUsage::RecordButton(EKind kind) const {
    return kind == EKind::ESata ? m_ui->m_pradioButtonRecord : m_ui->m_pradioButtonMRecord;
}

QRadioButton* ESATASASUsage::BackupButton(EKind kind) const {
    return kind == EKind::ESata ? m_ui->m_pradioButtonBackup : m_ui->m_pradioButtonMBackup;
}

bool ESATASASUsage::ShowESATAminiSASInfo(bool eSATA, bool miniSAS) {
    // A cleared record would list every port as present for backup, and
    // Apply would send that: a failed read offers nothing.
    m_usage.Bind(m_pDevConfigUnify);
    // The slot is constructed without a device, so it has to be bound before this read.
    const bool read = m_usage.Read().ok();
    if (read) {
        m_struUsage = m_usage.Get();
    }
    // A kind's controls are usable only if the caller says the device has it and the read
    // succeeded.
    const bool eSataShown = eSATA && read;
    const bool miniSasShown = miniSAS && read;
    m_ui->m_pcomboBoxESATA->setEnabled(eSataShown);
    m_ui->m_pradioButtonRecord->setEnabled(eSataShown);
    m_ui->m_pradioButtonBackup->setEnabled(eSataShown);
    m_ui->m_pcomboBoxminiSAS->setEnabled(miniSasShown);
    m_ui->m_pradioButtonMRecord->setEnabled(miniSasShown);
    m_ui->m_pradioButtonMBackup->setEnabled(miniSasShown);
    if (!read) {
        std::memset(&m_struUsage, 0, sizeof(m_struUsage));
        Context().ShowLastErrorOf(this, tr("eSATA and miniSAS usage"), true);
        return false;
    }
    InitInfo();
    // On the first showing the combo boxes are filled before their signals are connected, so no
    // slot has set the radio buttons yet. A value of -1 means that the kind has no present port.
    if (m_iShownESATA >= 0) {
        ShowPort(EKind::ESata, m_iShownESATA);
    }
    if (m_iShownMiniSAS >= 0) {
        ShowPort(EKind::MiniSas, m_iShownMiniSAS);
    }
    return true;
}

void ESATASASUsage::InitInfo() {
    struct SKindControls {
        EKind kind;
        QComboBox* combo;
        int* shown;
    };
    const SKindControls kinds[] = {{EKind::ESata, m_ui->m_pcomboBoxESATA, &m_iShownESATA},
                                   {EKind::MiniSas, m_ui->m_pcomboBoxminiSAS, &m_iShownMiniSAS}};
    for (const SKindControls& controls : kinds) {
        controls.combo->clear();
        *controls.shown = -1;
        // The item carries the port's index in the record, because absent ports are skipped and a
        // row number need not equal it. If only port 2 were present, row 0 would carry 2.
        for (const UsageRules::SPort& port : UsageRules::PresentPorts(m_struUsage, controls.kind)) {
            controls.combo->addItem(QIcon(), port.text, port.index);
            if (*controls.shown < 0) {
                *controls.shown = port.index;
            }
        }
    }
    // This method runs at every successful showing; without the unique flag the connections would
    // pile up and each change would run its slot several times.
    connect(m_ui->m_pcomboBoxESATA, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowESATA, Qt::UniqueConnection);
    connect(m_ui->m_pcomboBoxminiSAS, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowminiSAS, Qt::UniqueConnection);
}

void ESATASASUsage::ShowPort(EKind kind, int port) {
    if (UsageRules::Records(m_struUsage, kind, port)) {
        RecordButton(kind)->setChecked(true);
    } else {
        BackupButton(kind)->setChecked(true);
    }
}

void ESATASASUsage::StoreShown(EKind kind, int port) {
    UsageRules::Store(m_struUsage, kind, port, RecordButton(kind)->isChecked());
}

// Shared by both combo boxes; `shown` refers to the kind's own member and is updated here. The old
// port must be stored before ShowPort changes the buttons, or its choice would be overwritten by
// the new port's.
void ESATASASUsage::ChangePort(EKind kind, QComboBox* combo, int row, int& shown) {
    if (shown >= 0) {
        StoreShown(kind, shown);
    }
    // An emptied combo box reports row -1, which leaves no port to show.
    if (row < 0) {
        shown = -1;
        return;
    }
    shown = combo->itemData(row, kUsagePortRole).toInt();
    ShowPort(kind, shown);
}

void ESATASASUsage::OnShowESATA(int iIndex) { ChangePort(EKind::ESata, m_ui->m_pcomboBoxESATA, iIndex, m_iShownESATA); }

void ESATASASUsage::OnShowminiSAS(int iIndex) {
    ChangePort(EKind::MiniSas, m_ui->m_pcomboBoxminiSAS, iIndex, m_iShownMiniSAS);
}

void ESATASASUsage::OnSlotSettings() {
    // Without a successful read there is nothing meaningful to send, so the dialog just closes.
    if (!m_usage.WasRead()) {
        accept();
        return;
    }
    const struct {
        EKind kind;
        QComboBox* combo;
    } kinds[] = {{EKind::ESata, m_ui->m_pcomboBoxESATA}, {EKind::MiniSas, m_ui->m_pcomboBoxminiSAS}};
    for (const auto& controls : kinds) {
        const int row = controls.combo->currentIndex();
        if (row >= 0) {
            // Other ports were stored when the operator left them; the one on display has not been
            // stored since its last change.
            StoreShown(controls.kind, controls.combo->itemData(row, kUsagePortRole).toInt());
        }
    }
    m_usage.Put(m_struUsage);
    const SSlotSendResult sent = m_usage.Send();
    if (sent.state == ESlotSend::Failed) {
        Context().ShowLastErrorOf(this, tr("eSATA and miniSAS usage"), false);
        // The device keeps its usage; the hub must not offer the unsent
        // choice as the device's next time.
        ResetRecord<ESATAMiniSASConfig>(m_pDevConfigUnify);
    } else if (sent.state == ESlotSend::Sent &&
               m_pDevConfigUnify->GetBasicAbility().m_software.NeedReboot.EsataUseageChange) {
        // The message comes before the window closes, since the device is about to drop the
        // connection this window works on.
        Context().Inform(this, tr("Save settings successful. Device is rebooting now..."));
        accept();
        CloseConfigWindow(m_pDevConfigUnify->GetHandle(), kUsageRebootReason);
        return;
    }
    // Reached after a failed send as well, so the dialog closes once the failure has been shown.
    accept();
}

void ESATASASUsage::keyPressEvent(QKeyEvent* event) {
    // The save key takes the same path as the Apply button; other keys go to the base class.
    if (IsSaveKey(event)) {
        OnSlotSettings();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
