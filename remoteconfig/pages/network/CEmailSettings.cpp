/*
 * Edits the device's mail settings and lets the operator try them out. m_struEmailCfg is the
 * working copy: ShowForm fills it from the slot, the account table edits it at once, and the
 * remaining widgets are merged in on Apply or on a test. A test sends the form to the device,
 * starts the device's own mail test and polls it by timer behind a modal dialog; afterwards the
 * backup is sent back. m_lTestHandle marks a running test, -1 meaning none, and keeps its end from
 * being handled twice.
 */
#include "network/CEmailSettings.h"

#include <new>

#include "CDevConfigUnify.h"
#include "CEmailAddValidator.h"
#include "CSpecialSignValidator.h"
#include "CYKRemErrorCode.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "network/CEmailUserSettings.h"
#include "ui_DlgEmailSettings.h"

namespace YKConfig {

namespace {

const int kMailPollMs = 1000;
// Progress values of the mail test: 0 keeps the polling going, 100 is success, and
// EmailTestOnTimer takes everything else as failure.
const uint32_t kMailProcessing = 0;
const uint32_t kMailProcessSuccess = 100;
// Column 0 holds the row's title and is set once, when the table is built; ShowAccountRow
// refreshes these two.
const int kMailNameColumn = 1;
const int kMailAddressColumn = 2;

using MailRules = CEmailSettingsRules;

}  // namespace

CEmailSettings::CEmailSettings(EmailConfig*, QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgEmailSettings>()),
      m_email(AddSlot<EmailConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    SetOKBtnPos(m_ui->m_plineEdit_UserName);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);

    connect(m_ui->m_pModifyBtn, &QPushButton::clicked, this, &CEmailSettings::ModifyAccount);
    connect(m_ui->m_pTestBtn, &QPushButton::clicked, this, &CEmailSettings::TestEmail);
    connect(m_ui->m_pClearBtn, &QPushButton::clicked, this, &CEmailSettings::CleanAccount);
    connect(m_ui->m_pcheckBox_Authentication, &QCheckBox::stateChanged, this,
            &CEmailSettings::ChangeAuthenticationState);
    connect(m_ui->m_pcheckBox_Attachment, &QCheckBox::stateChanged, this, &CEmailSettings::ChangeIntervalState);
    connect(m_ui->m_ptreeView_Address, &QAbstractItemView::clicked, this, &CEmailSettings::ClickedAccountTable);
    connect(m_ui->m_ptreeView_Address, &QAbstractItemView::doubleClicked, this, &CEmailSettings::ModifyAccount);

    // The item's data is the device's code and its text the seconds, two more than the code: code
    // 0 reads "2s", code 3 "5s".
    for (int code = 0; code < MailRules::kIntervalCount; ++code) {
        m_ui->m_pcomboBox_Interval->addItem(tr("%1s").arg(code + 2), code);
    }

    m_ui->m_plineEdit_UserName->setValidator(new CSpecialSignValidator(MailRules::kNameBytes, this));
    m_ui->m_plineEdit_Password->setValidator(new CSpecialSignValidator(MailRules::kNameBytes, this));
    m_ui->m_plineEdit_ConfirmPassword->setValidator(new CSpecialSignValidator(MailRules::kNameBytes, this));
    m_ui->m_plineEdit_SMTP->setValidator(new CEmailAddValidator(MailRules::kAddressBytes, this));
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_Port->setToolTip(tr("SMTP port ranges from 1 to 65535."));
    ExplainRefusedKeys(m_ui->m_plineEdit_Port);
    // The passwords are never offered for copying out of the page.
    m_ui->m_plineEdit_Password->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->m_plineEdit_ConfirmPassword->setContextMenuPolicy(Qt::NoContextMenu);

    CTableView* table = m_ui->m_ptreeView_Address;
    table->SetHeaderLabels({tr("User Type"), tr("Name"), tr("Address")});
    // Cells are not edited in place; a change goes through ModifyAccount, which keeps the table
    // and the record in step.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 110);

    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_pTestBtn, confirm);
        // Nothing is written before a record was read.
        confirm->setEnabled(false);
    }
    // ShowEmailInfo enables the test button once there is a record to show; the other two also
    // wait for a current row in the table.
    m_ui->m_pTestBtn->setEnabled(false);
    m_ui->m_pModifyBtn->setEnabled(false);
    m_ui->m_pClearBtn->setEnabled(false);
}

// Polling stops before the timer is deleted. TestEmail ends its test before it returns, so there
// is normally none left to stop here.
CEmailSettings::~CEmailSettings() {
    if (m_pTestTimer != nullptr) {
        m_pTestTimer->Stop();
        delete m_pTestTimer;
    }
}

// Turns a lack of memory into null. By the time TestEmail asks for the timer the test is already
// running, and an exception passing through would skip ending it and restoring the settings.
CWidgetTimer* CEmailSettings::CreateTestTimer() {
    try {
        return CTimerFactory::Create(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

QString CEmailSettings::ReadFailureName() const { return tr("Email Settings"); }

// Takes a fresh working copy, which replaces account edits that were not applied.
void CEmailSettings::ShowForm() {
    m_struEmailCfg = m_email.Get();
    ShowEmailInfo();
}

void CEmailSettings::ShowEmailInfo() {
    ++m_iShown;
    m_iTestResult = 1;
    m_lTestHandle = -1;
    // Without an ability from the device the page assumes no receivers and no test; RowCount and
    // TestShown decide what that leaves on the page.
    int receiverNum = 0;
    bool emailTest = false;
    if (const NetAppAbility* ability = Context().NetApp()) {
        receiverNum = ability->email.receiverNum;
        emailTest = ability->email.emailTest;
    }
    m_ui->label_7->setVisible(true);
    m_ui->m_plineEdit_Port->setVisible(true);
    m_ui->m_pcheckBox_SSL->setVisible(true);
    m_ui->m_pTestBtn->setVisible(MailRules::TestShown(m_iDeviceType, emailTest));
    m_ui->label_5->setVisible(MailRules::IntervalShown(m_iDeviceType));
    m_ui->m_pcomboBox_Interval->setVisible(MailRules::IntervalShown(m_iDeviceType));

    const MailRules::SForm form = MailRules::FormOf(m_struEmailCfg);
    m_ui->m_pcheckBox_Authentication->setChecked(form.authentication);
    // Called directly, because setChecked signals a change of state and stays silent when the box
    // already had it; the edits would then keep the wrong enabled state. ChangeIntervalState below
    // is called for the same reason.
    ChangeAuthenticationState();
    ShowDeviceText(m_ui->m_plineEdit_UserName, form.userName);
    ShowDeviceText(m_ui->m_plineEdit_Password, form.password);
    ShowDeviceText(m_ui->m_plineEdit_ConfirmPassword, form.password);

    CTableView* table = m_ui->m_ptreeView_Address;
    table->Clear();
    for (int row = 0; row < MailRules::RowCount(receiverNum); ++row) {
        table->AddBottomLevelItem();
        table->SetText(row, 0, MailRules::RowTitle(row));
        ShowAccountRow(row);
    }

    m_ui->m_pcheckBox_Attachment->setChecked(form.attachment);
    ChangeIntervalState();
    // A stored interval without an item gives -1 here, and the box shows no choice.
    m_ui->m_pcomboBox_Interval->setCurrentIndex(m_ui->m_pcomboBox_Interval->findData(form.interval));
    ShowDeviceText(m_ui->m_plineEdit_SMTP, form.server);
    ShowDeviceText(m_ui->m_plineEdit_Port, form.port);
    m_ui->m_pcheckBox_SSL->setChecked(form.ssl);
    UpdateAccountButtons();

    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(true);
    }
    m_ui->m_pTestBtn->setEnabled(true);
    // Read back from the widgets rather than kept from FormOf: what a widget cannot express then
    // looks the same now and on Apply. A stored interval without an item reads as -1 both times
    // and so does not pass for a change by the operator. It has to come last, after the widgets
    // are filled.
    m_shown = ReadForm();
}

// A row without a party in the record keeps its title and nothing else.
void CEmailSettings::ShowAccountRow(int row) {
    const NET_DVR_EMAIL_PARTY* party = MailRules::PartyOfRow(m_struEmailCfg, row);
    if (party == nullptr) {
        return;
    }
    m_ui->m_ptreeView_Address->SetText(row, kMailNameColumn, MailRules::PartyName(*party));
    m_ui->m_ptreeView_Address->SetText(row, kMailAddressColumn, MailRules::PartyAddress(*party));
}

// Gives the row of the account table that the buttons act on, or -1 when there is none. Child
// items and rows beyond the table's count are turned down, since the row is used to pick a party
// from the record.
int CEmailSettings::CurrentAccountRow() const {
    const QModelIndex current = m_ui->m_ptreeView_Address->currentIndex();
    if (!current.isValid() || current.parent().isValid()) {
        return -1;
    }
    return current.row() < m_ui->m_ptreeView_Address->GetRowCount() ? current.row() : -1;
}

void CEmailSettings::UpdateAccountButtons() {
    const bool current = CurrentAccountRow() >= 0;
    m_ui->m_pModifyBtn->setEnabled(current);
    m_ui->m_pClearBtn->setEnabled(current);
}

void CEmailSettings::ChangeAuthenticationState() {
    const bool on = m_ui->m_pcheckBox_Authentication->isChecked();
    m_ui->m_plineEdit_UserName->setEnabled(on);
    m_ui->m_plineEdit_Password->setEnabled(on);
    m_ui->m_plineEdit_ConfirmPassword->setEnabled(on);
}

void CEmailSettings::ChangeIntervalState() {
    m_ui->m_pcomboBox_Interval->setEnabled(m_ui->m_pcheckBox_Attachment->isChecked());
}

void CEmailSettings::ClickedAccountTable() { UpdateAccountButtons(); }

// Runs for the button and for a double click, hence its own check for a usable row. The dialog
// works on a copy of the party, so leaving it with a result other than 1 changes nothing; on 1 the
// copy goes into m_struEmailCfg, and the device learns of it with the next send.
void CEmailSettings::ModifyAccount() {
    const int row = CurrentAccountRow();
    NET_DVR_EMAIL_PARTY* party = MailRules::PartyOfRow(m_struEmailCfg, row);
    if (row < 0 || party == nullptr) {
        return;
    }
    CEmailUserSettings dialog(this);
    dialog.SetTitle(tr("Email Settings"));
    dialog.m_struUser = *party;
    dialog.ShowUserInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    *party = dialog.m_struUser;
    ShowAccountRow(row);
}

// Empties the party but keeps its row: a row stands for a fixed place in the record. As with
// ModifyAccount, the device is not told yet.
void CEmailSettings::CleanAccount() {
    const int row = CurrentAccountRow();
    NET_DVR_EMAIL_PARTY* party = MailRules::PartyOfRow(m_struEmailCfg, row);
    if (row < 0 || party == nullptr) {
        return;
    }
    *party = NET_DVR_EMAIL_PARTY{};
    ShowAccountRow(row);
}

MailRules::SForm CEmailSettings::ReadForm() const {
    MailRules::SForm form;
    form.authentication = m_ui->m_pcheckBox_Authentication->isChecked();
    form.userName = m_ui->m_plineEdit_UserName->text();
    form.password = m_ui->m_plineEdit_Password->text();
    form.confirmation = m_ui->m_plineEdit_ConfirmPassword->text();
    form.server = m_ui->m_plineEdit_SMTP->text();
    form.port = m_ui->m_plineEdit_Port->text();
    form.attachment = m_ui->m_pcheckBox_Attachment->isChecked();
    const int item = m_ui->m_pcomboBox_Interval->currentIndex();
    // Returns the item's code, or -1 when nothing is chosen.
    form.interval = item >= 0 ? m_ui->m_pcomboBox_Interval->itemData(item, Qt::UserRole).toInt() : -1;
    form.ssl = m_ui->m_pcheckBox_SSL->isChecked();
    // Comes from the working copy and not from a widget, as table edits are already in there.
    form.accounts = MailRules::HasAccount(m_struEmailCfg);
    return form;
}

QWidget* CEmailSettings::FieldOf(const MailRules::SRefusal& refusal) const {
    switch (refusal.field) {
        case MailRules::EField::Port:
            return m_ui->m_plineEdit_Port;
        case MailRules::EField::Server:
            return m_ui->m_plineEdit_SMTP;
        case MailRules::EField::UserName:
            return m_ui->m_plineEdit_UserName;
        case MailRules::EField::Password:
            return m_ui->m_plineEdit_Password;
        default:
            // The fields not named above end at the confirmation edit, so a new kind of refusal
            // needs its own case to point elsewhere.
            return m_ui->m_plineEdit_ConfirmPassword;
    }
}

// The record as the page holds it, account table edits included.
SPageRefusal CEmailSettings::FormFromWidgets() {
    const MailRules::SForm form = ReadForm();
    const MailRules::SRefusal refusal = MailRules::CheckSave(form);
    if (refusal.Refused()) {
        return {FieldOf(refusal), refusal.text};
    }
    // Reached only after the check, so a refused Apply leaves the record as it was. m_shown goes
    // along to tell the operator's changes from values that were merely displayed.
    MailRules::Fill(form, m_shown, m_struEmailCfg);
    m_email.Put(m_struEmailCfg);
    // The slot now holds these values: the next Apply measures against them.
    m_shown = form;
    return {};
}

// The context shows whatever its last error is, so the error to be told is put there first.
void CEmailSettings::ShowError(const SSlotResult& error) {
    Context().SetLastError(error.errorKind, error.errorCode);
    Context().ShowLastError(this);
}

// Tells a failed restore once: the flag is cleared before the message, and a later call stays
// silent.
void CEmailSettings::ShowRestoreFailure() {
    if (!m_bRestoreFailed) {
        return;
    }
    m_bRestoreFailed = false;
    ShowError(m_restoreError);
}

// Brings both the working copy and the device back to the state backed up by TestEmail. A failure
// is noted, not shown, because callers have the test's outcome to tell first.
void CEmailSettings::Restore() {
    m_struEmailCfg = m_struBackupCfg;
    // What the test's own result says comes first; a failed restore is told
    // after it, as the device may still hold the test's settings.
    const SSlotResult before = SSlotResult::FromLastError();
    m_email.Put(m_struEmailCfg);
    const SSlotSendResult sent = m_email.Send();
    if (!sent.ok()) {
        m_bRestoreFailed = true;
        m_restoreError = sent;
        Context().SetLastError(before.errorKind, before.errorCode);
    }
}

// Ends a running test: no more polling, the test stopped on the device, then the old settings
// sent. The handle is cleared before the restore, so a late tick finds no test. Restore runs
// without a condition, which is why the timer and cancel paths check the handle before coming
// here.
void CEmailSettings::EndTest() {
    if (m_pTestTimer != nullptr) {
        m_pTestTimer->Stop();
    }
    if (m_lTestHandle != -1) {
        NET_DVR_StopEmailTest(m_lTestHandle);
        m_lTestHandle = -1;
    }
    Restore();
}

// The device tests the settings it holds, not ones passed to the test, so the form has to be sent
// first and the backup afterwards. The method blocks in the busy dialog until the test ends or is
// cancelled. A second call during a test, or one before a record was read, does nothing.
void CEmailSettings::TestEmail() {
    if (!AnySlotRead() || m_lTestHandle != -1) {
        return;
    }
    // Must come before Fill puts the widgets' values into the working copy; later it would back up
    // the settings under test.
    m_struBackupCfg = m_struEmailCfg;
    const MailRules::SForm form = ReadForm();
    const MailRules::SRefusal refusal = MailRules::CheckTest(form, m_bQR4712);
    if (refusal.Refused()) {
        Context().TipAt(this, FieldOf(refusal), refusal.text);
        return;
    }
    // Unlike Apply, this takes the form without comparing it to m_shown, and leaves m_shown alone,
    // as the values are not there to stay.
    MailRules::Fill(form, m_struEmailCfg);
    m_bRestoreFailed = false;
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        ShowError(SSlotResult{0, CYKRemErrorCode::NoMemory});
        return;
    }
    m_email.Put(m_struEmailCfg);
    const SSlotSendResult sent = m_email.Send();
    if (!sent.ok()) {
        ShowError(sent);
        return;
    }
    const int handle = hub->StartEmailTest();
    if (handle == -1) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_StartEmailTest Failed.");
        // Caught before Restore, which talks to the device again and can replace the last error.
        const SSlotResult error = SSlotResult::FromLastError();
        Restore();
        ShowError(error);
        ShowRestoreFailure();
        return;
    }
    m_lTestHandle = handle;
    // Created at the first test and kept. The connection is made along with it, so later tests do
    // not get two calls per tick.
    if (m_pTestTimer == nullptr) {
        m_pTestTimer = CreateTestTimer();
        if (m_pTestTimer == nullptr) {
            // A started test is never left running on the device with its
            // settings in force.
            EndTest();
            ShowError(SSlotResult{0, CYKRemErrorCode::NoMemory});
            ShowRestoreFailure();
            return;
        }
        connect(m_pTestTimer, &CWidgetTimer::SignalTimeout, this, &CEmailSettings::EmailTestOnTimer);
    }

    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Testing..."), true);
    // Ties the two ends together: a finished test closes the dialog, and Cancel in the dialog ends
    // the test.
    connect(this, &CEmailSettings::EmailTestStopSig, &busy, &ChaseDialog::OnImmediatelyStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CEmailSettings::EmailTestStop);
    // Has to start before ExecDialog, which does not return while the dialog is open; the ticks
    // arrive during that call.
    m_pTestTimer->Start(kMailPollMs);
    const int result = CModalSeam::ExecDialog(busy);
    disconnect(this, &CEmailSettings::EmailTestStopSig, &busy, nullptr);
    if (m_lTestHandle != -1) {
        // The dialog went away without the test's end or its Cancel.
        EmailTestStop();
    }
    // With 1 the outcome of the test is told; with any other result there is none to tell, just a
    // failed restore.
    if (result == 1) {
        EmailTestResult();
        return;
    }
    ShowRestoreFailure();
}

// One poll. While the device reports 0 it returns and waits for the next tick; success, failure or
// a failed query each end the test here. A tick that arrives after the end is ignored.
void CEmailSettings::EmailTestOnTimer() {
    if (m_lTestHandle == -1) {
        return;
    }
    DWORD state = 0;
    if (NET_DVR_GetEmailTestProgress(m_lTestHandle, &state)) {
        if (state == kMailProcessing) {
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "-------PROCESSING");
            return;
        }
        if (state == kMailProcessSuccess) {
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "-------PROCESS_SUCCESS");
            m_iTestResult = 1;
        } else {
            m_iTestResult = 0;
        }
    } else {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "------- NET_DVR_GetEmailTestProgress Error");
        m_iTestResult = 0;
    }
    // The SDK's error is picked up and kept in m_testError before EndTest, whose stop and restore
    // calls can replace it. EmailTestResult shows it later.
    if (m_iTestResult == 0) {
        Context().TakeSdkError();
    }
    m_testError = SSlotResult::FromLastError();
    // Runs before the signal that closes the dialog: TestEmail then finds the handle at -1 and
    // does not end the test a second time.
    EndTest();
    emit EmailTestStopSig();
}

// Serves Cancel and the fallback in TestEmail. Whichever comes second finds the handle cleared, so
// the backup is sent once.
void CEmailSettings::EmailTestStop() {
    if (m_lTestHandle == -1) {
        return;
    }
    EndTest();
}

void CEmailSettings::EmailTestResult() {
    if (m_iTestResult == 1) {
        Context().Inform(this, MailRules::SuccessText());
    } else {
        // Puts the test's own error back in place, since the restore has run in between. If the
        // context has no text for it, the general failure message is shown instead.
        Context().SetLastError(m_testError.errorKind, m_testError.errorCode);
        if (!Context().ShowKnownLastError(this)) {
            Context().Inform(this, MailRules::FailureText());
        }
    }
    m_iTestResult = 1;
    // Comes after the outcome, so the operator reads the test's result first and then that the old
    // settings did not get back.
    ShowRestoreFailure();
}

}  // namespace YKConfig
