#include "system/CSystemMaintenance.h"

#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QProgressBar>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "CFileDialog.h"
#include "CLabelLeft.h"
#include "CWarnInfoDlg.h"
#include "DeviceUpgrade.h"
#include "DynChannelAbility.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Button/CPushButton.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CProgress.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/CLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKRemOutputDebug.h"
#include "RecordSlot.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"
#include "ipc/CIPCUpgrade.h"
#include "ipc/CImportExportIPCConfig.h"
#include "system/CRemoteControlSet.h"
#include "system/MaintenanceRules.h"
#include "system/MaintenanceSteps.h"

namespace YKConfig {

namespace {

constexpr int kMaintenanceRebootByRemoteControl = 203;
constexpr int kMaintenancePollMs = 1000;
constexpr size_t kMaintenanceTargetBytes = 260;

}  // namespace

// The form of the maintenance page.
class Ui_DlgSystemMaintenance {
public:
    void setupUi(QWidget* form) {
        form->setObjectName(QStringLiteral("DlgSystemMaintenance"));
        form->resize(666, 556);
        auto* outer = new QGridLayout(form);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* grid = new QGridLayout();
        grid->setSpacing(6);
        outer->addLayout(grid, 0, 0);
        QFont bold;
        bold.setBold(true);
        bold.setWeight(75);

        label_21 = Heading(form, QStringLiteral("label_21"), bold);
        label_21->setFixedWidth(150);
        grid->addWidget(label_21, 0, 0, 1, 3);
        grid->addWidget(Line(form, QStringLiteral("line_7")), 1, 0, 1, 4);
        m_pRebootBtn = Button(form, QStringLiteral("m_pRebootBtn"));
        m_pRebootBtn->setMinimumWidth(160);
        grid->addWidget(m_pRebootBtn, 2, 0);
        // The management buttons' longer texts take the row's width rather
        // than the first column's, which would push the upgrade row past the
        // page area.
        m_pDefaultBtn = Button(form, QStringLiteral("m_pDefaultBtn"));
        grid->addWidget(m_pDefaultBtn, 3, 0, 1, 3, Qt::AlignLeft);
        m_pImportCfgBtn = Button(form, QStringLiteral("m_pImportCfgBtn"));
        grid->addWidget(m_pImportCfgBtn, 4, 0, 1, 3, Qt::AlignLeft);
        m_pExportCfgBtn = Button(form, QStringLiteral("m_pExportCfgBtn"));
        grid->addWidget(m_pExportCfgBtn, 5, 0, 1, 3, Qt::AlignLeft);
        m_pBtnSearch = Button(form, QStringLiteral("m_pBtnSearch"));
        grid->addWidget(m_pBtnSearch, 6, 0, 1, 3, Qt::AlignLeft);
        m_pBtnRegister = Button(form, QStringLiteral("m_pBtnRegister"));
        grid->addWidget(m_pBtnRegister, 7, 0, 1, 3, Qt::AlignLeft);
        m_pImportExportIPCConfigBtn = Button(form, QStringLiteral("m_pImportExportIPCConfigBtn"));
        grid->addWidget(m_pImportExportIPCConfigBtn, 8, 0, 1, 3, Qt::AlignLeft);

        label_214 = Heading(form, QStringLiteral("label_214"), bold);
        grid->addWidget(label_214, 9, 0, 1, 3);
        line_33 = Line(form, QStringLiteral("line_33"));
        grid->addWidget(line_33, 10, 0, 1, 4);
        m_pcomboBox_UpGradefile = new QComboBox(form);
        m_pcomboBox_UpGradefile->setObjectName(QStringLiteral("m_pcomboBox_UpGradefile"));
        m_pcomboBox_UpGradefile->setFixedWidth(160);
        grid->addWidget(m_pcomboBox_UpGradefile, 11, 0);
        auto* paths = new QVBoxLayout();
        m_pcomboBox_Updatefile = Path(form, QStringLiteral("m_pcomboBox_Updatefile"));
        m_pcomboBox_Updatefile->setFixedWidth(270);
        paths->addWidget(m_pcomboBox_Updatefile);
        m_pcomboBoxAutoUpgrade = Path(form, QStringLiteral("m_pcomboBoxAutoUpgrade"));
        m_pcomboBoxAutoUpgrade->setFixedWidth(270);
        paths->addWidget(m_pcomboBoxAutoUpgrade);
        grid->addLayout(paths, 11, 1);
        auto* upgrades = new QVBoxLayout();
        m_ppushButton_Update = Button(form, QStringLiteral("m_ppushButton_Update"));
        upgrades->addWidget(m_ppushButton_Update);
        m_pPButtonAutoUpgrade = Button(form, QStringLiteral("m_pPButtonAutoUpgrade"));
        upgrades->addWidget(m_pPButtonAutoUpgrade);
        grid->addLayout(upgrades, 11, 2);
        label_254 = new CLabel(form);
        label_254->setObjectName(QStringLiteral("label_254"));
        grid->addWidget(label_254, 12, 0);
        m_pprogressBar_Update = new QProgressBar(form);
        m_pprogressBar_Update->setObjectName(QStringLiteral("m_pprogressBar_Update"));
        m_pprogressBar_Update->setMaximumHeight(23);
        m_pprogressBar_Update->setValue(0);
        m_pprogressBar_Update->setTextVisible(false);
        m_pprogressBar_Update->setFormat(QStringLiteral("%p%"));
        grid->addWidget(m_pprogressBar_Update, 12, 1, 1, 2);

        plabelRemoteSet = Heading(form, QStringLiteral("plabelRemoteSet"), bold);
        grid->addWidget(plabelRemoteSet, 13, 0, 1, 3);
        plineRemoteSet = Line(form, QStringLiteral("plineRemoteSet"));
        grid->addWidget(plineRemoteSet, 14, 0, 1, 4);
        m_plabel_RemoteSet = new CLabel(form);
        m_plabel_RemoteSet->setObjectName(QStringLiteral("m_plabel_RemoteSet"));
        grid->addWidget(m_plabel_RemoteSet, 15, 0);
        m_pBtnSet = Button(form, QStringLiteral("m_pBtnSet"));
        m_pBtnSet->setMinimumWidth(0);
        m_pBtnSet->setMaximumWidth(90);
        grid->addWidget(m_pBtnSet, 15, 1, Qt::AlignLeft);

        plabelIPCUpgrade = Heading(form, QStringLiteral("plabelIPCUpgrade"), bold);
        grid->addWidget(plabelIPCUpgrade, 16, 0, 1, 3);
        plabelIPCUpgrade_2 = new CLabel(form);
        plabelIPCUpgrade_2->setObjectName(QStringLiteral("plabelIPCUpgrade_2"));
        grid->addWidget(plabelIPCUpgrade_2, 17, 0);
        m_pIPCUpgradeBtn = Button(form, QStringLiteral("m_pIPCUpgradeBtn"));
        m_pIPCUpgradeBtn->setMinimumWidth(0);
        m_pIPCUpgradeBtn->setFixedWidth(90);
        grid->addWidget(m_pIPCUpgradeBtn, 17, 1, Qt::AlignLeft);
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 18, 0);
        grid->setColumnStretch(3, 1);

        QWidget* order[] = {m_pRebootBtn,
                            m_pDefaultBtn,
                            m_pImportCfgBtn,
                            m_pExportCfgBtn,
                            m_pBtnSearch,
                            m_pBtnRegister,
                            m_pImportExportIPCConfigBtn,
                            m_pcomboBox_UpGradefile,
                            m_pcomboBox_Updatefile,
                            m_ppushButton_Update,
                            m_pcomboBoxAutoUpgrade,
                            m_pPButtonAutoUpgrade,
                            m_pBtnSet,
                            m_pIPCUpgradeBtn};
        for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i) {
            QWidget::setTabOrder(order[i - 1], order[i]);
        }
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form) {
        form->setWindowTitle(QObject::tr("Maintenance"));
        label_21->setText(QObject::tr("Management"));
        m_pRebootBtn->setText(QObject::tr("Reboot"));
        m_pDefaultBtn->setText(QObject::tr("Restore Factory Settings"));
        m_pImportCfgBtn->setText(QObject::tr("Import Config. File"));
        m_pExportCfgBtn->setText(QObject::tr("Export Config. File"));
        m_pBtnSearch->setText(QObject::tr("Auto search external devices"));
        m_pBtnRegister->setText(QObject::tr("Auto login external devices"));
        m_pImportExportIPCConfigBtn->setText(QObject::tr("Import/Export IPC Config"));
        label_214->setText(QObject::tr("Update Remotely"));
        m_ppushButton_Update->setText(QObject::tr("Upgrade"));
        m_pPButtonAutoUpgrade->setText(QObject::tr("Upgrade"));
        label_254->setText(QObject::tr("Process:"));
        plabelRemoteSet->setText(QObject::tr("Remote Control"));
        m_plabel_RemoteSet->setText(QObject::tr("Remote Control:"));
        m_pBtnSet->setText(QObject::tr("Setting"));
        plabelIPCUpgrade->setText(QObject::tr("Remote IPC Upgrade"));
        plabelIPCUpgrade_2->setText(QObject::tr("Remote IPC Upgrade:"));
        m_pIPCUpgradeBtn->setText(QObject::tr("IPC Upgrade"));
    }

    // The widgets of the upgrade block, shown or hidden together.
    std::vector<QWidget*> UpgradeBlock() const {
        return {label_214,
                line_33,
                m_pcomboBox_UpGradefile,
                m_pcomboBox_Updatefile,
                m_pcomboBoxAutoUpgrade,
                m_ppushButton_Update,
                m_pPButtonAutoUpgrade,
                label_254,
                m_pprogressBar_Update};
    }
    std::vector<QPushButton*> Buttons() const {
        return {
            m_pRebootBtn,    m_pDefaultBtn,        m_pImportCfgBtn,       m_pExportCfgBtn, m_pBtnSearch,
            m_pBtnRegister,  m_ppushButton_Update, m_pPButtonAutoUpgrade, m_pBtnSet,       m_pImportExportIPCConfigBtn,
            m_pIPCUpgradeBtn};
    }

    CLabelLeft* label_21 = nullptr;
    CPushButton* m_pRebootBtn = nullptr;
    CPushButton* m_pDefaultBtn = nullptr;
    CPushButton* m_pImportCfgBtn = nullptr;
    CPushButton* m_pExportCfgBtn = nullptr;
    CPushButton* m_pBtnSearch = nullptr;
    CPushButton* m_pBtnRegister = nullptr;
    CPushButton* m_pImportExportIPCConfigBtn = nullptr;
    CLabelLeft* label_214 = nullptr;
    QFrame* line_33 = nullptr;
    QComboBox* m_pcomboBox_UpGradefile = nullptr;
    CPathComboBox* m_pcomboBox_Updatefile = nullptr;
    CPathComboBox* m_pcomboBoxAutoUpgrade = nullptr;
    CPushButton* m_ppushButton_Update = nullptr;
    CPushButton* m_pPButtonAutoUpgrade = nullptr;
    CLabel* label_254 = nullptr;
    QProgressBar* m_pprogressBar_Update = nullptr;
    CLabelLeft* plabelRemoteSet = nullptr;
    QFrame* plineRemoteSet = nullptr;
    CLabel* m_plabel_RemoteSet = nullptr;
    CPushButton* m_pBtnSet = nullptr;
    CLabelLeft* plabelIPCUpgrade = nullptr;
    CLabel* plabelIPCUpgrade_2 = nullptr;
    CPushButton* m_pIPCUpgradeBtn = nullptr;

private:
    static CLabelLeft* Heading(QWidget* form, const QString& name, const QFont& font) {
        auto* heading = new CLabelLeft(form);
        heading->setObjectName(name);
        heading->setFont(font);
        return heading;
    }
    static CPushButton* Button(QWidget* form, const QString& name) {
        auto* button = new CPushButton(form);
        button->setObjectName(name);
        button->setMinimumWidth(90);
        button->setMaximumSize(160, 24);
        button->setAutoDefault(false);
        return button;
    }
    static CPathComboBox* Path(QWidget* form, const QString& name) {
        auto* path = new CPathComboBox(form);
        path->setObjectName(name);
        path->setMaximumHeight(23);
        return path;
    }
    static QFrame* Line(QWidget* form, const QString& name) {
        auto* line = new QFrame(form);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
};

CSystemMaintenance::CSystemMaintenance(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_DlgSystemMaintenance>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    try {
        m_pUpgradeTimer = CTimerFactory::Create(this);
    } catch (const std::bad_alloc&) {
        m_pUpgradeTimer = nullptr;
    }
    if (m_pUpgradeTimer != nullptr) {
        connect(m_pUpgradeTimer, &CWidgetTimer::SignalTimeout, this, &CSystemMaintenance::UpdateOnTimer);
    }
}

CSystemMaintenance::~CSystemMaintenance() = default;

bool CSystemMaintenance::ShowWnd() {
    if (!UpgradeRunning()) {
        m_ui->m_pcomboBox_Updatefile->ClearAll();
        m_ui->m_pcomboBoxAutoUpgrade->ClearAll();
    }
    InitUIControl();
    InitConnectSlot();
    show();
    return true;
}

void CSystemMaintenance::InitUIControl() {
    for (QPushButton* button : m_ui->Buttons()) {
        disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    }
    disconnect(m_ui->m_pcomboBox_UpGradefile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CSystemMaintenance::UpgradeModeChange);
    if (m_pDevConfigUnify == nullptr) {
        setEnabled(false);
        return;
    }
    CDevConfigUnify& hub = *m_pDevConfigUnify;

    // The first IP channel's capability decides the IP camera upgrade row.
    // What the page could not read is told once, named: its rows would
    // else be decided on records taken for empty.
    QStringList failures;
    const auto failed = [this, &failures](const SSlotReadResult& read, const QString& name) {
        if (!read.ok() && read.state != ESlotRead::NotSupported) {
            failures << Context().LastErrorTextOf(this, name, true);
        }
    };
    CRecordSlot<IPParamConfig> ipParam = hub.Record<IPParamConfig>();
    const SSlotReadResult ipAnswer = ipParam.Read();
    failed(ipAnswer, tr("IP channel parameters"));
    const bool ipRead = ipAnswer.ok();
    DynChannelAbility firstIpChannel;
    unsigned int abilityError = 0;
    CCapabilityApp::GetDynChannelAbility(
        firstIpChannel, abilityError, hub.GetUserID(),
        MaintenanceRules::FirstIpChannel(reinterpret_cast<const unsigned char*>(&ipParam.Get()), sizeof(ipParam.Get()),
                                         ipRead));
    MaintenanceRules::Device device =
        MaintenanceRules::FromDocuments(hub.GetBasicAbility(), hub.GetNetAppAbility(), hub.GetRemoteCtrlAbility(),
                                        hub.GetAlarmHostAbility(), hub.GetIPAccessFileAbility(), firstIpChannel);
    CRecordSlot<SoftHardwareConfig> parameters = hub.Record<SoftHardwareConfig>();
    const SSlotReadResult parametersAnswer = parameters.Read();
    failed(parametersAnswer, tr("device parameters"));
    if (parametersAnswer.ok()) {
        device.serial = MaintenanceRules::SerialOf(reinterpret_cast<const unsigned char*>(&parameters.Get()),
                                                   sizeof(parameters.Get()));
    }
    Context().InformAll(this, failures, tr("Error"));
    const MaintenanceRules::Rows rows = MaintenanceRules::Visibility(device);

    // A running upgrade keeps its block as it is: its path, its disabled
    // button and its progress stay until it ends.
    if (!UpgradeRunning()) {
        QComboBox* modes = m_ui->m_pcomboBox_UpGradefile;
        modes->clear();
        modes->addItem(tr("Upgrade File"), 0);
        modes->addItem(tr("Upgrade Directory"), 1);
        CPathComboBox* file = m_ui->m_pcomboBox_Updatefile;
        file->ClearAll();
        file->SetFileMode(CPathComboBox::ExistingFile);
        file->SetPathTitle(tr("Open Upgrade File"));
        file->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") + tr("Upgrade Files") +
                        QStringLiteral(" (*.mav *.dav)"));
        file->ClearAll();
        CPathComboBox* folder = m_ui->m_pcomboBoxAutoUpgrade;
        folder->SetFileMode(CPathComboBox::Directory);
        folder->SetPathTitle(QString());
        folder->SetFilter(QString());
        m_ui->m_pprogressBar_Update->setRange(0, 100);
        if (!rows.directoryMode) {
            modes->removeItem(1);
        }
        modes->setEnabled(rows.directoryMode);
        UpgradeModeChange(modes->currentIndex());
    }

    m_ui->m_pImportCfgBtn->setVisible(rows.configFile);
    m_ui->m_pExportCfgBtn->setVisible(rows.configFile);
    for (QWidget* widget : m_ui->UpgradeBlock()) {
        widget->setVisible(rows.upgrade);
    }
    if (rows.upgrade) {
        const int mode = m_ui->m_pcomboBox_UpGradefile->currentIndex();
        if (UpgradeRunning()) {
            ShowUpgradeMode(mode);
        } else {
            UpgradeModeChange(mode);
        }
    }
    if (rows.remoteControl) {
        for (QWidget* widget :
             {static_cast<QWidget*>(m_ui->plabelRemoteSet), static_cast<QWidget*>(m_ui->plineRemoteSet),
              static_cast<QWidget*>(m_ui->m_plabel_RemoteSet), static_cast<QWidget*>(m_ui->m_pBtnSet)}) {
            widget->setVisible(*rows.remoteControl);
        }
    }
    m_ui->m_pBtnSearch->setVisible(rows.autoSearch);
    m_ui->m_pBtnRegister->setVisible(rows.autoRegister);
    m_ui->m_pImportExportIPCConfigBtn->setVisible(rows.ipcConfig);
    m_ui->plabelIPCUpgrade->setVisible(rows.ipcUpgrade);
    m_ui->plabelIPCUpgrade_2->setVisible(rows.ipcUpgrade);
    m_ui->m_pIPCUpgradeBtn->setVisible(rows.ipcUpgrade);

    if (UpgradeRunning()) {
        // Shown again mid-upgrade (after another page): the poll goes on and
        // the window is locked again until it ends.
        SetParentWinEnable(false);
        return;
    }
    if (m_pUpgradeTimer != nullptr) {
        m_pUpgradeTimer->Stop();
    }
    setEnabled(true);
    m_ui->m_ppushButton_Update->setEnabled(true);
    m_ui->m_pPButtonAutoUpgrade->setEnabled(true);
    m_ui->m_pprogressBar_Update->setValue(0);
}

void CSystemMaintenance::InitConnectSlot() {
    connect(m_ui->m_pRebootBtn, &QPushButton::clicked, this, &CSystemMaintenance::RebootDevice);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemMaintenance::ResetDevice);
    connect(m_ui->m_pImportCfgBtn, &QPushButton::clicked, this, &CSystemMaintenance::ImportRemoteCfgFile);
    connect(m_ui->m_pExportCfgBtn, &QPushButton::clicked, this, &CSystemMaintenance::ExportRemoteCfgFile);
    connect(m_ui->m_pBtnSearch, &QPushButton::clicked, this, &CSystemMaintenance::OnAutoSearch);
    connect(m_ui->m_pBtnRegister, &QPushButton::clicked, this, &CSystemMaintenance::OnAutoRegister);
    connect(m_ui->m_pcomboBox_UpGradefile, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSystemMaintenance::UpgradeModeChange);
    connect(m_ui->m_ppushButton_Update, &QPushButton::clicked, this, &CSystemMaintenance::UpgradeDevice);
    connect(m_ui->m_pPButtonAutoUpgrade, &QPushButton::clicked, this, &CSystemMaintenance::AutoUpgradeDevice);
    connect(m_ui->m_pBtnSet, &QPushButton::clicked, this, &CSystemMaintenance::OnRemoteControlSet);
    connect(m_ui->m_pImportExportIPCConfigBtn, &QPushButton::clicked, this,
            &CSystemMaintenance::OnImportExportIPCConfig);
    connect(m_ui->m_pIPCUpgradeBtn, &QPushButton::clicked, this, &CSystemMaintenance::OnIPCUpgrade);
}

void CSystemMaintenance::UpgradeModeChange(int index) {
    CPathComboBox* shown = index == 0 ? m_ui->m_pcomboBox_Updatefile : m_ui->m_pcomboBoxAutoUpgrade;
    shown->ClearAll();
    ShowUpgradeMode(index);
}

void CSystemMaintenance::ShowUpgradeMode(int index) {
    const bool file = index == 0;
    m_ui->m_pcomboBox_Updatefile->setVisible(file);
    m_ui->m_ppushButton_Update->setVisible(file);
    m_ui->m_pcomboBoxAutoUpgrade->setVisible(!file);
    m_ui->m_pPButtonAutoUpgrade->setVisible(!file);
}

// ---- messages ----

void CSystemMaintenance::Inform(const QString& text) { Context().Inform(this, text); }

void CSystemMaintenance::ShowLastError(const QString& prefix) { Context().ShowLastError(this, prefix); }

bool CSystemMaintenance::Ask(const QString& title, const QString& text) {
    return CWarnInfoDlg::CheckMessageInfo(title, text, this) == 1;
}

// ---- reboot and reset ----

bool CSystemMaintenance::RebootThroughHub() {
    if (m_pDevConfigUnify->GetDeviceType() == kMaintenanceRebootByRemoteControl) {
        return m_pDevConfigUnify->RebootDeviceEx() != 0;
    }
    return m_pDevConfigUnify->RebootDevice() != 0;
}

void CSystemMaintenance::EndWindow() {
    if (IsMatrixMainPanel()) {
        emit SignalRebootMatrix();
        return;
    }
    if (Context().CanCloseWindow()) {
        Context().CloseWindow(YK_REM_MSGTYPE_DEVICE_REBOOT);
        return;
    }
    CloseConfigWindow(m_pDevConfigUnify->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
}

void CSystemMaintenance::RebootAndEnd() {
    if (!RebootThroughHub()) {
        ShowLastError(QString());
        return;
    }
    Inform(tr("Reboot successful."));
    EndWindow();
}

void CSystemMaintenance::RebootDevice() {
    if (m_pDevConfigUnify == nullptr || !Ask(tr("Reboot"), tr("Are you sure you want to reboot device?"))) {
        return;
    }
    RebootAndEnd();
}

void CSystemMaintenance::ResetDevice() {
    if (m_pDevConfigUnify == nullptr ||
        !Ask(tr("Reset Device"), tr("Are you sure you want to resume factory settings?"))) {
        return;
    }
    if (m_pDevConfigUnify->ResetDevice() == 0) {
        ShowLastError(QString());
        return;
    }
    switch (m_pDevConfigUnify->GetBasicAbility().m_software.NeedReboot.RestoreConfig) {
        case 1:
            Inform(tr("Save settings successful. Device is rebooting now..."));
            EndWindow();
            return;
        case 2:
            if (!Ask(tr("Information"),
                     tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"))) {
                return;
            }
            RebootAndEnd();
            return;
        default:
            return;
    }
}

// ---- the configuration file ----

void CSystemMaintenance::ImportRemoteCfgFile() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const std::optional<std::string> path =
        MaintenanceSteps::ImportPath(this, tr("Import Remote Config File"), Context().Services().DefaultFilePath(),
                                     tr("Config Files") + QStringLiteral(" (*)") + QStringLiteral(";;") +
                                         tr("Config Files") + QStringLiteral(" (*.bin)"));
    if (!path) {
        return;
    }
    if (!MaintenanceRules::PathFits(*path, MaintenanceRules::kConfigPathBytes)) {
        Inform(MaintenanceRules::PathTooLongText(MaintenanceRules::kConfigPathBytes));
        return;
    }
    const bool imported = m_pDevConfigUnify->GetBasicAbility().m_software.LongLinkConfigurationFile
                              ? m_pDevConfigUnify->LongLinkImportConfigFile(*path) != 0
                              : m_pDevConfigUnify->ImportConfigFile(*path) != 0;
    if (!imported) {
        Inform(tr("Import Remote config file failed!"));
        return;
    }
    MaintenanceSteps::SImportAnswer answer;
    answer.afterReboot = tr("Import Remote config file successful!Take effect after reboot");
    answer.rebooting = tr("Import Remote config file successful!The device is rebooting now!");
    answer.inform = [this](const QString& text) { Inform(text); };
    answer.rebooted = [this] { EndWindow(); };
    MaintenanceSteps::TellImported(
        m_pDevConfigUnify->GetBasicAbility().m_software.NeedReboot.ImportConfigurationFileReboot, answer);
}

void CSystemMaintenance::ExportRemoteCfgFile() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const QString chosen = CFileDialog::getSaveFileName(
        this, tr("Export Remote Config File"), Context().Services().DefaultFilePath(),
        tr("Config Files") + QStringLiteral("(*.bin)"), QObject::tr("configuration"), nullptr, QFileDialog::Options());
    if (chosen.isEmpty()) {
        return;
    }
    MaintenanceSteps::SExportHooks hooks;
    hooks.tooLong = [this] { Inform(MaintenanceRules::PathTooLongText(MaintenanceRules::kConfigPathBytes)); };
    hooks.replace = [this](const QString& path) {
        return Ask(tr("Export Remote Config File"), tr("%1 already exists. Do you want to replace it?").arg(path));
    };
    hooks.notRemoved = [this] { Inform(tr("Remove Remote config file failed!")); };
    const std::optional<std::string> path = MaintenanceSteps::ExportPath(chosen, hooks);
    if (!path) {
        return;
    }
    const bool exported = m_pDevConfigUnify->GetBasicAbility().m_software.LongLinkConfigurationFile
                              ? m_pDevConfigUnify->LongLinkExportConfigFile(*path) != 0
                              : m_pDevConfigUnify->ExportConfigFile(*path) != 0;
    if (!exported) {
        ShowLastError(QString());
        return;
    }
    Inform(tr("Export Remote config file successful!"));
}

// ---- the upgrade ----

int CSystemMaintenance::FindTargetFile(const char* folder, const char*, char* target) {
    if (folder == nullptr || target == nullptr) {
        return -1;
    }
    const QDir directory(ConvertToUnicode(folder, false));
    if (!directory.exists()) {
        return -1;
    }
    std::vector<QString> names;
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        names.push_back(name);
    }
    const std::optional<QString> file = MaintenanceRules::UpgradeFileAmong(names);
    if (!file) {
        return -1;
    }
    const std::string path = ConvertFromUnicodeQString(directory.filePath(*file), false);
    if (path.size() >= kMaintenanceTargetBytes) {
        return -1;
    }
    std::memset(target, 0, kMaintenanceTargetBytes);
    std::memcpy(target, path.data(), path.size());
    return 0;
}

void CSystemMaintenance::UpgradeDevice() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const QString chosen =
        MaintenanceSteps::ChosenPath(m_ui->m_pcomboBox_Updatefile, tr("Update file path cannot be empty."));
    if (chosen.isEmpty()) {
        return;
    }
    const std::string path = ConvertFromUnicodeQString(chosen, false);
    if (!MaintenanceRules::PathFits(path, MaintenanceRules::kUpgradePathBytes)) {
        Inform(MaintenanceRules::PathTooLongText(MaintenanceRules::kUpgradePathBytes));
        return;
    }
    StartUpgrade(path, m_ui->m_ppushButton_Update);
}

void CSystemMaintenance::AutoUpgradeDevice() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const QString chosen =
        MaintenanceSteps::ChosenPath(m_ui->m_pcomboBoxAutoUpgrade, tr("Update file path cannot be empty."));
    if (chosen.isEmpty()) {
        return;
    }
    const std::string folder = ConvertFromUnicodeQString(chosen, false);
    if (!MaintenanceRules::PathFits(folder, MaintenanceRules::kFolderPathBytes)) {
        Inform(MaintenanceRules::PathTooLongText(MaintenanceRules::kFolderPathBytes));
        return;
    }
    // An unread record stays zeroed; the search needs nothing of it.
    CRecordSlot<FuzzyUpgradConfig> info = m_pDevConfigUnify->Record<FuzzyUpgradConfig>();
    info.Read();
    char target[kMaintenanceTargetBytes] = {};
    if (FindTargetFile(folder.c_str(), reinterpret_cast<const char*>(&info.Get()), target) < 0) {
        Inform(tr("No upgrade file found in the folder."));
        return;
    }
    StartUpgrade(std::string(target), m_ui->m_pPButtonAutoUpgrade);
}

void CSystemMaintenance::StartUpgrade(const std::string& path, QWidget* button) {
    if (UpgradeRunning()) {
        return;
    }
    DeviceUpgrade* upgrade = m_pDevConfigUnify->GetDeviceUpdatePtr();
    if (upgrade == nullptr) {
        Context().SetLastError(0, 1);
        ShowLastError(tr("Upgrade failed!") + QStringLiteral(" "));
        return;
    }
    if (!upgrade->Update(path)) {
        ShowLastError(tr("Upgrade failed!") + QStringLiteral(" "));
        return;
    }
    m_ui->m_pprogressBar_Update->setValue(0);
    button->setEnabled(false);
    if (m_pUpgradeTimer == nullptr) {
        Context().Inform(nullptr, tr("Upgrade failed! Not enough memory."));
        return;
    }
    m_upgrade = upgrade;
    m_pUpgradeTimer->SetSingleShot(false);
    m_pUpgradeTimer->Start(kMaintenancePollMs);
    SetParentWinEnable(false);
}

void CSystemMaintenance::UpdateOnTimer() {
    if (m_upgrade == nullptr) {
        if (m_pUpgradeTimer != nullptr) {
            m_pUpgradeTimer->Stop();
        }
        return;
    }
    const int state = m_upgrade->GetState();
    const int progress = m_upgrade->GetProgress();
    const MaintenanceRules::Poll poll = MaintenanceRules::PollOutcome(state, progress);
    if (poll.bar) {
        m_ui->m_pprogressBar_Update->setValue(*poll.bar);
    }
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "%s", poll.debugLine.toUtf8().constData());
    if (!poll.ended) {
        return;
    }
    m_upgrade->CloseUpdate();
    m_upgrade = nullptr;
    m_pUpgradeTimer->Stop();
    bool rebooted = false;
    if (!poll.question.isEmpty()) {
        if (Ask(tr("Information"), poll.question)) {
            rebooted = RebootThroughHub();
            Inform(rebooted ? tr("Reboot successful.") : tr("Reboot failed!"));
        }
    } else {
        Inform(poll.text);
    }
    EndUpgrade();
    if (rebooted) {
        EndWindow();
    }
}

void CSystemMaintenance::EndUpgrade() {
    m_ui->m_ppushButton_Update->setEnabled(true);
    m_ui->m_pPButtonAutoUpgrade->setEnabled(true);
    m_ui->m_pprogressBar_Update->setValue(0);
    SetParentWinEnable(true);
}

void CSystemMaintenance::SetParentWinEnable(bool enable) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (EnableConfigWindow(m_pDevConfigUnify->GetHandle(), enable)) {
        setEnabled(enable);
    }
}

void CSystemMaintenance::hideEvent(QHideEvent* event) {
    // A page out of sight must not leave its window locked; the poll goes on.
    SetParentWinEnable(true);
    CContextPage::hideEvent(event);
}

// ---- the external modules ----

void CSystemMaintenance::OnAutoSearch() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CProgress progress(this);
    connect(&m_searchExternalDevice, &ExternalModuleSession::signalSuccess, &progress, &QDialog::accept,
            Qt::QueuedConnection);
    connect(&m_searchExternalDevice, &ExternalModuleSession::signalFailed, &progress, &QDialog::accept,
            Qt::QueuedConnection);
    connect(&m_searchExternalDevice, &ExternalModuleSession::signalProcess, &progress,
            QOverload<int>::of(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(&progress, &CProgress::SignalCancel, this, &CSystemMaintenance::OnSearchExternalDeviceFinish);
    if (!m_searchExternalDevice.startSearch(m_pDevConfigUnify->GetUserID())) {
        Context().ShowLastErrorOf(this, tr("Search External Device"), true);
        return;
    }
    CModalSeam::ExecDialog(progress);
}

void CSystemMaintenance::OnAutoRegister() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CProgress progress(this);
    disconnect(&m_registerExternalDevice, &ExternalModuleSession::signalSuccess, nullptr, nullptr);
    disconnect(&m_registerExternalDevice, &ExternalModuleSession::signalFailed, nullptr, nullptr);
    disconnect(&m_registerExternalDevice, &ExternalModuleSession::signalProcess, nullptr, nullptr);
    for (auto signal : {&ExternalModuleSession::signalSuccess, &ExternalModuleSession::signalFailed}) {
        connect(&m_registerExternalDevice, signal, &progress, &QDialog::accept, Qt::QueuedConnection);
        connect(&m_registerExternalDevice, signal, this, &CSystemMaintenance::OnRegisterExternalDeviceFinish,
                Qt::QueuedConnection);
    }
    connect(&m_registerExternalDevice, &ExternalModuleSession::signalProcess, &progress,
            QOverload<int>::of(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(&progress, &CProgress::SignalCancel, this, &CSystemMaintenance::OnRegisterExternalDeviceFinish);
    if (!m_registerExternalDevice.startRegister(m_pDevConfigUnify->GetUserID())) {
        Context().ShowLastErrorOf(this, tr("Regiser External Device"), true);
        return;
    }
    CModalSeam::ExecDialog(progress);
}

void CSystemMaintenance::OnSearchExternalDeviceFinish() { m_searchExternalDevice.stopSearch(); }

void CSystemMaintenance::OnRegisterExternalDeviceFinish() { m_registerExternalDevice.stopRegister(); }

// ---- the dialogs ----

void CSystemMaintenance::OnRemoteControlSet() {
    CRemoteControlSet dialog(this);
    dialog.SetTitle(tr("Remote Control"));
    dialog.SetInfo(m_pDevConfigUnify);
    CModalSeam::ExecDialog(dialog);
}

void CSystemMaintenance::OnImportExportIPCConfig() {
    CImportExportIPCConfig dialog(this);
    dialog.SetTitle(tr("Import/Export IPC Config"));
    dialog.SetDevConfigUnify(m_pDevConfigUnify);
    dialog.Run();
}

void CSystemMaintenance::OnIPCUpgrade() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // An unread group goes to the dialog zeroed: a slot keeps no bytes of
    // a failed read.
    std::map<int, NET_DVR_IPPARACFG_V40> groups;
    CRecordSlot<IPPramWithGroupConfig> first = m_pDevConfigUnify->Record<IPPramWithGroupConfig>(0);
    const bool read = first.Read().ok();
    groups[0] = first.Get();
    const int count = MaintenanceRules::IpGroupCount(first.Get().lGroupNum, read);
    for (int group = 1; group < count; ++group) {
        CRecordSlot<IPPramWithGroupConfig> record = m_pDevConfigUnify->Record<IPPramWithGroupConfig>(group);
        record.Read();
        groups[group] = record.Get();
    }
    CIPCUpgrade dialog(this);
    dialog.SetTitle(tr("IPC Upgrade"));
    dialog.SetUpgradeInfo(m_pDevConfigUnify->GetUserID(), groups);
    dialog.InitWindow();
    dialog.Run();
}

}  // namespace YKConfig
