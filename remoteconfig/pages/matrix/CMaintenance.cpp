#include "matrix/CMaintenance.h"

#include <new>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>

#include "CDevConfigUnify.h"
#include "CFileDialog.h"
#include "CLabelLeft.h"
#include "CMatrix.h"
#include "CWarnInfoDlg.h"
#include "DeviceUpgrade.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/CLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKRemOutputDebug.h"
#include "matrix/MatrixPageMessages.h"
#include "system/MaintenanceRules.h"
#include "system/MaintenanceSteps.h"
#include "ui_Maintenance.h"

namespace YKConfig {

namespace {

constexpr int kMatrixMaintenancePollMs = 1000;
// The library's own error code for a refused argument.
constexpr int kMatrixMaintenanceBadArgument = 2;

}  // namespace

CMaintenance::CMaintenance(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<::Ui_Maintenance>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pRebootBtn, &QPushButton::clicked, this, &CMaintenance::RebootDevice);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CMaintenance::ResetDevice);
    connect(m_ui->m_pImportCfgBtn, &QPushButton::clicked, this, &CMaintenance::ImportRemoteCfgFile);
    connect(m_ui->m_pExportCfgBtn, &QPushButton::clicked, this, &CMaintenance::ExportRemoteCfgFile);
    connect(m_ui->m_ppushButton_Update, &QPushButton::clicked, this, &CMaintenance::UpgradeDevice);

    CPathComboBox* file = m_ui->m_pcomboBox_Updatefile;
    file->ClearAll();
    file->SetFileMode(CPathComboBox::ExistingFile);
    file->SetPathTitle(tr("Open Upgrade File"));
    file->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") + tr("Upgrade Files") +
                    QStringLiteral(" (*.mav *.dav)"));
    m_ui->m_pprogressBar_Update->setRange(0, 100);
    SetBottomFixLocation(true);
}

CMaintenance::~CMaintenance() = default;

bool CMaintenance::ShowWnd() {
    show();
    return true;
}

void CMaintenance::SetDevConfigUnify(CDevConfigUnify* hub) { m_pDevConfigUnify = hub; }

bool CMaintenance::UpgradeRunning() const { return m_pUpgradeTimer != nullptr && m_pUpgradeTimer->IsActive(); }

std::vector<QPushButton*> CMaintenance::Buttons() const {
    return {m_ui->m_ppushButton_Update, m_ui->m_pDefaultBtn, m_ui->m_pRebootBtn, m_ui->m_pImportCfgBtn,
            m_ui->m_pExportCfgBtn};
}

void CMaintenance::SetButtonsEnabled(bool enabled) {
    for (QPushButton* button : Buttons()) {
        button->setEnabled(enabled);
    }
}

void CMaintenance::ShowLastError(const QString& prefix) { Context().ShowLastError(this, prefix); }

bool CMaintenance::Ask(const QString& title, const QString& text) {
    return CWarnInfoDlg::CheckMessageInfo(title, text, this) == 1;
}

bool CMaintenance::RebootAndTell(const QString& failed) {
    if (!MatrixPageMessages::MatrixOf(Context()).RebootMatrix()) {
        MatrixPageMessages::Inform(Context(), this, failed);
        return false;
    }
    MatrixPageMessages::Inform(Context(), this, tr("Reboot successful."));
    return true;
}

// ---- reboot and reset ----

void CMaintenance::RebootDevice() {
    if (!Ask(tr("Reboot"), tr("Are you sure you want to reboot matrix?"))) {
        return;
    }
    if (RebootAndTell(tr("Reboot failed."))) {
        emit SignalRebootMatrix();
    }
}

void CMaintenance::ResetDevice() {
    if (m_pDevConfigUnify == nullptr ||
        !Ask(tr("Reset Matrix"), tr("Are you sure you want to resume factory settings?"))) {
        return;
    }
    if (m_pDevConfigUnify->ResetDevice() == 0) {
        MatrixPageMessages::Inform(Context(), this, tr("Resume factory default failed!"));
        return;
    }
    if (!Ask(tr("Information"),
             tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"))) {
        return;
    }
    if (RebootAndTell(tr("Reboot failed!"))) {
        emit SignalRebootMatrix();
    }
}

// ---- the configuration file ----

void CMaintenance::ImportRemoteCfgFile() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const std::optional<std::string> path =
        MaintenanceSteps::ImportPath(this, tr("Import Remote Config File"), Context().Services().DefaultFilePath(),
                                     tr("Config Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") +
                                         tr("Config Files") + QStringLiteral(" (*.bin)"));
    if (!path) {
        return;
    }
    // Cut to the device library's limit the path would name another file.
    if (!MaintenanceRules::PathFits(*path, MaintenanceRules::kConfigPathBytes) ||
        m_pDevConfigUnify->ImportConfigFile(*path) == 0) {
        MatrixPageMessages::Inform(Context(), this, tr("Import Remote config file failed!"));
        return;
    }
    MaintenanceSteps::SImportAnswer answer;
    answer.afterReboot = tr("Import Remote config file successful!Take effect after reboot");
    answer.rebooting = tr("Import Remote config file successful!The device is rebooting now!");
    answer.inform = [this](const QString& text) { MatrixPageMessages::Inform(Context(), this, text); };
    answer.rebooted = [this] { emit SignalRebootMatrix(); };
    MaintenanceSteps::TellImported(
        m_pDevConfigUnify->GetBasicAbility().m_software.NeedReboot.ImportConfigurationFileReboot, answer);
}

void CMaintenance::ExportRemoteCfgFile() {
    const QString chosen = CFileDialog::getSaveFileName(
        this, tr("Export Remote Config File"), Context().Services().DefaultFilePath(),
        tr("Config Files") + QStringLiteral("(*.bin)"), QString(), nullptr, QFileDialog::Options());
    if (chosen.isEmpty()) {
        return;
    }
    const QString failed = tr("Export Remote config file failed!") + QStringLiteral(" ");
    MaintenanceSteps::SExportHooks hooks;
    hooks.tooLong = [this, &failed] {
        Context().SetLastError(0, kMatrixMaintenanceBadArgument);
        ShowLastError(failed);
    };
    hooks.replace = [this](const QString& path) {
        return Ask(tr("Export Remote Config File"), tr("%1 already exists. Do you want to replace it?").arg(path));
    };
    hooks.notRemoved = [this] { MatrixPageMessages::Inform(Context(), this, tr("Remove Remote config file failed!")); };
    const std::optional<std::string> path = MaintenanceSteps::ExportPath(chosen, hooks);
    if (!path) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(Context()).ExportConfigFile(*path)) {
        ShowLastError(failed);
        return;
    }
    MatrixPageMessages::Inform(Context(), this, tr("Export Remote config file successful!"));
}

// ---- the upgrade ----

void CMaintenance::UpgradeDevice() {
    if (UpgradeRunning()) {
        return;
    }
    const QString chosen =
        MaintenanceSteps::ChosenPath(m_ui->m_pcomboBox_Updatefile, tr("Update file path cannot be empty."));
    if (chosen.isEmpty()) {
        return;
    }
    const QString failed = tr("Upgrade failed!") + QStringLiteral(" ");
    const std::string path = ConvertFromUnicodeQString(chosen, false);
    if (!MaintenanceRules::PathFits(path, MaintenanceRules::kUpgradePathBytes)) {
        Context().SetLastError(0, kMatrixMaintenanceBadArgument);
        ShowLastError(failed);
        return;
    }
    DeviceUpgrade* upgrade = MatrixPageMessages::MatrixOf(Context()).GetDeviceUpdatePtr();
    if (!upgrade->Update(path)) {
        ShowLastError(failed);
        return;
    }
    m_ui->m_pprogressBar_Update->setValue(0);
    m_ui->m_ppushButton_Update->setEnabled(false);
    if (m_pUpgradeTimer == nullptr) {
        try {
            m_pUpgradeTimer = CTimerFactory::Create(this);
        } catch (const std::bad_alloc&) {
            m_pUpgradeTimer = nullptr;
        }
        if (m_pUpgradeTimer == nullptr) {
            // Nobody would ever poll it: the started upgrade is let go and
            // the page stays usable.
            upgrade->CloseUpdate();
            m_ui->m_ppushButton_Update->setEnabled(true);
            MatrixPageMessages::Inform(Context(), nullptr, tr("Upgrade failed! Not enough memory."));
            return;
        }
    }
    connect(m_pUpgradeTimer, &CWidgetTimer::SignalTimeout, this, &CMaintenance::UpdateOnTimer, Qt::UniqueConnection);
    m_pUpgradeTimer->SetSingleShot(false);
    m_pUpgradeTimer->Start(kMatrixMaintenancePollMs);
    SetButtonsEnabled(false);
}

void CMaintenance::UpdateOnTimer() {
    DeviceUpgrade* upgrade = MatrixPageMessages::MatrixOf(Context()).GetDeviceUpdatePtr();
    const int state = upgrade->GetState();
    const int progress = upgrade->GetProgress();
    const MaintenanceRules::Poll poll = MaintenanceRules::PollOutcome(state, progress, true);
    if (poll.bar) {
        m_ui->m_pprogressBar_Update->setValue(*poll.bar);
    }
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "%s", poll.debugLine.toUtf8().constData());
    if (!poll.ended) {
        return;
    }
    upgrade->CloseUpdate();
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "%s", poll.closeLine.toUtf8().constData());
    if (m_pUpgradeTimer != nullptr) {
        disconnect(m_pUpgradeTimer, &CWidgetTimer::SignalTimeout, nullptr, nullptr);
        m_pUpgradeTimer->Stop();
    }
    bool rebooted = false;
    if (!poll.question.isEmpty()) {
        if (Ask(tr("Information"), poll.question)) {
            rebooted = RebootAndTell(tr("Reboot failed!"));
        }
    } else {
        // No bar left full beside a failure: a broken link reads 100 %.
        m_ui->m_pprogressBar_Update->setValue(0);
        MatrixPageMessages::Inform(Context(), this, poll.text);
    }
    SetButtonsEnabled(true);
    // Last: the host may close the page on it.
    if (rebooted) {
        emit SignalRebootMatrix();
    }
}

}  // namespace YKConfig
