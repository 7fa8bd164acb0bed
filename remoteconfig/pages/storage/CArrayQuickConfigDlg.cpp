#include "storage/CArrayQuickConfigDlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>

#include "CWarnDlg.h"
#include "IStorageSdkCalls.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "RaidOperator.h"
#include "storage/RaidArrayRules.h"
#include "ui_ArrayQuickConfigDlg.h"

namespace YKConfig {

namespace {

// The fixed dialog leaves the status less room than its longer texts need
// at the program's font: the style draws them elided, the tooltip whole.
void QuickShowStatus(QLabel* label, const QString& status) {
    label->setText(status);
    label->setToolTip(status);
}

constexpr int kQuickPollMs = 100;
// The device reads the name as a C string from a buffer of this size.
constexpr size_t kQuickNameBytes = 128;

// Every free disk is erased by the run, and the dialog names none of them:
// the operator confirms, with No as the answer Return gives.
bool QuickArrayConfirmed(QWidget* parent) {
    return CWarnDlg::RunOver(parent, [](CWarnDlg& question) {
               question.SetDeclineAsDefault();
               return question.CheckMessageInfo(
                   QCoreApplication::translate("YKConfig::CArrayQuickConfigDlg", "Quick Config"),
                   QCoreApplication::translate("YKConfig::CArrayQuickConfigDlg",
                                               "All free disks will be made into one array and their data erased. "
                                               "Continue?"));
           }) == 1;
}

}  // namespace

CArrayQuickConfigDlg::CArrayQuickConfigDlg(void* raidOperator, RAID* ability, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CArrayQuickConfigDlgClass>()),
      m_pRaidOperator(static_cast<RaidOperator*>(raidOperator)),
      m_pRaidAbility(ability) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetConfirmBtnText(tr("Apply"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    SetBottomFixLocation(true);
    SetFixedSizeWithMargin(390, 83);
    m_ui->m_pConfigProgressBar->setRange(0, 100);
    m_ui->m_pConfigProgressBar->setValue(0);
    m_ui->m_pConfigProgressBar->setTextVisible(false);

    const RaidArrayRules::SNameRule rule = RaidArrayRules::NameRule(m_pRaidAbility, 11);
    if (rule.pattern) {
        m_ui->m_pNameEdit->setValidator(new QRegExpValidator(QRegExp(rule.expression), this));
        m_ui->m_pNameEdit->setMaxLength(rule.maxChars);
        m_ui->m_pNameEdit->setToolTip(rule.tooltip);
    } else {
        m_ui->m_pNameEdit->setValidator(new CDeviceRegExpValidator(rule.maxBytes, this));
    }

    m_pTimer = CTimerFactory::Create(this);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &CArrayQuickConfigDlg::OnQuickTimer);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CArrayQuickConfigDlg::OnOK);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CArrayQuickConfigDlg::OnClose);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CArrayQuickConfigDlg::OnClose);
}

CArrayQuickConfigDlg::~CArrayQuickConfigDlg() {
    if (m_lQuickHandle >= 0) {
        Context().Services().StorageSdk().CloseFastConfig(m_lQuickHandle);
        m_lQuickHandle = -1;
    }
}

void CArrayQuickConfigDlg::SetPageContext(const CPageContext& context) { m_context = context; }

void CArrayQuickConfigDlg::OnOK() {
    if (Running()) {
        return;
    }
    const QString name = m_ui->m_pNameEdit->text().trimmed();
    if (name.isEmpty()) {
        m_ui->m_pNameEdit->setFocus();
        CToolTip::showText(m_ui->m_pNameEdit->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                           m_ui->m_pNameEdit);
        return;
    }
    if (m_pRaidOperator == nullptr || !QuickArrayConfirmed(this)) {
        return;
    }
    // One byte more than the device reads keeps the text terminated.
    char buffer[kQuickNameBytes + 1];
    std::memset(buffer, 0, sizeof(buffer));
    const std::string deviceName = ConvertFromUnicodeQString(name, true);
    std::memcpy(buffer, deviceName.data(), std::min(deviceName.size(), kQuickNameBytes));
    m_lQuickHandle = m_pRaidOperator->RaidFastConfig(buffer);
    if (m_lQuickHandle < 0) {
        m_lQuickHandle = -1;
        Context().ShowLastError(this, tr("Failed to quick create array."));
        return;
    }
    SetOkBtnEnable(false);
    m_pTimer->Start(kQuickPollMs);
}

void CArrayQuickConfigDlg::OnClose() {
    if (!Running()) {
        reject();
    }
}

void CArrayQuickConfigDlg::EndRun() {
    Context().Services().StorageSdk().CloseFastConfig(m_lQuickHandle);
    m_lQuickHandle = -1;
    m_pTimer->Stop();
}

void CArrayQuickConfigDlg::OnQuickTimer() {
    if (!Running()) {
        return;
    }
    DWORD state = 0;
    QString status;
    IStorageSdkCalls& sdk = Context().Services().StorageSdk();
    if (!sdk.FastConfigProcess(m_lQuickHandle, &state)) {
        Context().SetLastError(1, static_cast<int>(sdk.LastError()));
        EndRun();
        status = tr("Failed to quick create array.");
        QuickShowStatus(m_ui->m_pStatusLabel, status);
        Context().ShowLastError(this, tr("Failed to quick create array."));
        m_ui->m_pConfigProgressBar->setValue(0);
        SetOkBtnEnable(true);
        return;
    }
    switch (RaidArrayRules::QuickEnd(state)) {
        case RaidArrayRules::EQuickEnd::Running:
            status = tr("Device is quick-creating array now...");
            m_ui->m_pConfigProgressBar->setValue(static_cast<int>(state));
            break;
        case RaidArrayRules::EQuickEnd::Succeeded:
            EndRun();
            status = tr("Quick create array successfully.");
            QuickShowStatus(m_ui->m_pStatusLabel, status);
            m_ui->m_pConfigProgressBar->setValue(100);
            Context().Inform(this, status);
            m_ui->m_pConfigProgressBar->setValue(0);
            SetOkBtnEnable(true);
            accept();
            return;
        case RaidArrayRules::EQuickEnd::Abnormal:
            EndRun();
            // The SDK's text is read once the handle is released.
            status = tr("Quick create array abnormally.") + QLatin1Char(' ') + GetXRNetSdkErrorInfo();
            break;
        case RaidArrayRules::EQuickEnd::Failed:
            EndRun();
            status = tr("Failed to quick create array.");
            break;
    }
    QuickShowStatus(m_ui->m_pStatusLabel, status);
    if (!Running()) {
        Context().Inform(this, status);
        m_ui->m_pConfigProgressBar->setValue(0);
        SetOkBtnEnable(true);
    }
}

void CArrayQuickConfigDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnOK();
            event->accept();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

void CArrayQuickConfigDlg::closeEvent(QCloseEvent* event) {
    // However the window is asked to close, a run keeps it open.
    if (Running()) {
        event->ignore();
        return;
    }
    CBaseDialog::closeEvent(event);
}

}  // namespace YKConfig
