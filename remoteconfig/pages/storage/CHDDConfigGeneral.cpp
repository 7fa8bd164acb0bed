#include "storage/CHDDConfigGeneral.h"

#include <cstring>
#include <new>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "CWindowWorkerSeat.h"
#include "CYKRemErrorCode.h"
#include "DeviceConfig/HDGroupRules.h"
#include "DeviceTypePredicates.h"
#include "HDConfig.h"
#include "IStorageSdkCalls.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"
#include "CWarnDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "storage/CDeviceLogBackup.h"
#include "storage/CDiskQuotaCfg.h"
#include "storage/CHDDAttribute.h"
#include "storage/CHDDDrawFrame.h"
#include "storage/CHDDGroupAttribute.h"
#include "storage/CBackupConfigDlg.h"
#include "storage/CNPlusOneCfgDlg.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"
#include "storage/CHardDiskBaseInfo.h"
#include "storage/CHDDUnmountDlg.h"
#include "storage/CHDDUnmountThread.h"
#include "storage/CQuickConfigThread.h"
#include "storage/ESATASASUsage.h"
#include "storage/StorageRecords.h"
#include "ui_HDDConfigGeneral.h"

namespace YKConfig {

namespace {

using DiskRules = CHDDConfigRules;

constexpr int kDiskStatusRole = 32;
constexpr int kModeOfferedRole = 33;
constexpr int kDiskAnalogCountByte = 124;

}  // namespace

CHDDConfigGeneral::CHDDConfigGeneral(CDevConfigUnify* hub, QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_HDDConfigGeneral>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    RemoveMargin();
    m_pDevConfigUnify = hub;

    CTableView* table = m_ui->m_pHDDTreeView;
    connect(table, &QAbstractItemView::clicked, this, &CHDDConfigGeneral::OnEnableHDDButton);
    connect(m_ui->m_pHDDModBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnModifyHDD);
    connect(m_ui->m_pHDDFromatBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnFormatHDD);
    connect(m_ui->m_pHDDDeleteBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnDeleteHDD);
    connect(m_ui->m_pMountBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnClickMountBtn);
    connect(m_ui->m_pUnmountBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnClickUnmountBtn);
    connect(table, &CTableView::SignalHeaderCheckStateChanged, this, &CHDDConfigGeneral::OnHeaderCheckStateChanged);
    connect(table, &QAbstractItemView::clicked, this, &CHDDConfigGeneral::OnClickTable);
    connect(m_ui->m_pLogBackupBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnBackupLog);
    connect(m_ui->m_pBtnUpateAll, &QPushButton::clicked, this, &CHDDConfigGeneral::OnUpdateDiskInfo);
    connect(m_ui->m_pNPlusOneBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnClickNPlusOneBtn);
    connect(m_ui->m_pSATASASConfigBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnESATAminiSASConfig);
    connect(m_ui->m_pQuickConfigBtn, &QPushButton::clicked, this, &CHDDConfigGeneral::OnClickQuickConfigBtn);
    InitialControls();
}

CHDDConfigGeneral::~CHDDConfigGeneral() {
    // A page torn down mid-run gives its format handle back all the same.
    CloseFormatHandle();
    delete m_pFormatTimer;
}

void CHDDConfigGeneral::InitialControls() {
    m_ui->m_pHDDModBtn->setEnabled(false);
    QStringList titles;
    for (int column = 0; column < DiskRules::kColumns; ++column) {
        titles << DiskRules::HeaderText(column);
    }
    m_ui->m_pHDDTreeView->SetHeaderLabels(titles);
    m_ui->m_pHDDTreeView->SetHeaderCheckState(0, false);
    m_ui->m_pHDDTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResizeHDDTreeColWidth();
    m_ui->m_pHDDProgressBar->setTextVisible(true);
    m_ui->m_pHDDProgressBar->setRange(0, 100);
    m_ui->m_pHDDProgressBar->setValue(0);
    m_ui->m_pMountBtn->setToolTip(tr("ESATA type HDD can be mounted"));
    m_ui->m_pUnmountBtn->setToolTip(tr("ESATA type HDD can be unmounted"));
    m_ui->m_pMountBtn->setEnabled(false);
    m_ui->m_pUnmountBtn->setEnabled(false);
}

int CHDDConfigGeneral::DeviceType() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetDeviceType() : 0;
}

bool CHDDConfigGeneral::Formatting() const { return m_pFormatTimer != nullptr && m_pFormatTimer->IsActive(); }

CHDDConfigRules::SCapabilities CHDDConfigGeneral::Capabilities() const {
    DiskRules::SCapabilities caps;
    caps.deviceType = DeviceType();
    if (m_pDevConfigUnify == nullptr) {
        return caps;
    }
    const BasicCapability& basic = m_pDevConfigUnify->GetBasicAbility();
    caps.delInvalidDisk = basic.m_software.DelInvalidDisk;
    caps.mountOrUnmountDisk = basic.m_software.MountOrUnmountDisk;
    caps.hdGroupConfig = basic.m_software.HDgroupConfig;
    caps.notSupportDiskQuota = basic.m_software.NotSupportDiskQuota;
    caps.drawFrameRecord = basic.m_software.DrawFrameRecord;
    caps.basicCapable = basic.m_bCapable && basic.m_hardware.m_bCapable;
    caps.eSataNum = basic.m_hardware.eSATANum;
    caps.miniSasNum = basic.m_hardware.miniSASNum;
    caps.nPlusOneCapable = m_pDevConfigUnify->GetNPlusOneAbility().m_bCapable;
    caps.sleepCapable = m_pDevConfigUnify->GetHardDiskAbility().hdStatus.m_bCapable;
    const CVRAbility& cvr = m_pDevConfigUnify->GetCVRAbility();
    caps.cvrOneKey = cvr.m_bCapable && cvr.oneKeyConfigCVR;
    return caps;
}

bool CHDDConfigGeneral::ShowWnd() {
    DisconnectAllWidget();
    // The sleeping status, the disks, their work state and the storage
    // mode's records each fail on their own: a visit tells them together.
    std::vector<SReadFailure> failures;
    m_pVisitFailures = &failures;
    const auto tellVisit = [this, &failures] {
        m_pVisitFailures = nullptr;
        if (failures.size() == 1 && !failures.front().name.isEmpty()) {
            const SReadFailure& only = failures.front();
            Context().SetLastError(CYKRemErrorCode::KindOf(only.error), CYKRemErrorCode::CodeOf(only.error));
            Context().ShowLastErrorOf(this, only.name, true);
            return;
        }
        QStringList texts;
        for (const SReadFailure& failure : failures) {
            texts << failure.text;
        }
        if (!texts.isEmpty()) {
            Context().Inform(this, texts.join(QStringLiteral("\n")));
        }
    };
    ControlDisplay_HDD();
    if (!m_pDiskInfo) {
        m_pDiskInfo.reset(new (std::nothrow) CHardDiskBaseInfo(Context(), this));
        if (!m_pDiskInfo) {
            tellVisit();
            Context().SetLastError(0, 1);
            Context().Inform(this, tr("Memory is not enough."));
            ConnectAllWidget();
            return false;
        }
    }
    QStringList diskFailures;
    const bool diskRead = m_pDiskInfo->GetInfo(m_iRefresh, &diskFailures);
    if (!diskFailures.isEmpty()) {
        failures.push_back({QString(), diskFailures.join(QStringLiteral("\n")), Context().LastError()});
    }
    if (!diskRead) {
        setEnabled(false);
    } else {
        setEnabled(true);
        NET_DVR_HDCFG disks;
        NET_DVR_WORKSTATE_V30 state;
        std::memset(&disks, 0, sizeof(disks));
        std::memset(&state, 0, sizeof(state));
        m_pDiskInfo->GetDetailInfo(&disks, &state);
        ShowDeviceInfo_HDD(disks, state);
    }
    tellVisit();
    ConnectAllWidget();
    return true;
}

void CHDDConfigGeneral::TellReadFailure(const QString& name) {
    if (m_pVisitFailures != nullptr) {
        m_pVisitFailures->push_back({name, Context().LastErrorTextOf(this, name, true), Context().LastError()});
        return;
    }
    Context().ShowLastErrorOf(this, name, true);
}

void CHDDConfigGeneral::ControlDisplay_HDD() {
    const DiskRules::SControls shown = DiskRules::Controls(Capabilities());
    m_ui->m_pHDDModBtn->setVisible(shown.modify);
    m_ui->m_pHDDDeleteBtn->setVisible(shown.deleteInvalid);
    m_ui->m_pHDDDeleteBtn->setEnabled(false);
    m_ui->m_pMountBtn->setVisible(shown.mount);
    m_ui->m_pUnmountBtn->setVisible(shown.mount);
    m_ui->m_pMountBtn->setEnabled(false);
    m_ui->m_pUnmountBtn->setEnabled(false);
    m_ui->m_pNPlusOneBtn->setVisible(shown.nPlusOne);
    m_ui->m_pcheckBoxSleeping->setVisible(shown.sleeping);
    if (shown.sleeping && m_pDevConfigUnify != nullptr) {
        NET_DVR_HD_STATUS sleep;
        std::memset(&sleep, 0, sizeof(sleep));
        const bool read = ReadRecord<HDSleepingStatusConfig>(m_pDevConfigUnify, sleep);
        if (!read) {
            // Unticked then says nothing of the disks: the operator must
            // know the box shows no state of the device.
            TellReadFailure(tr("sleeping status"));
        }
        m_ui->m_pcheckBoxSleeping->setChecked(read && DiskRules::SleepOn(sleep));
    }
    m_ui->m_pSATASASConfigBtn->setVisible(shown.eSataMiniSas);
    m_ui->m_pQuickConfigBtn->setVisible(shown.quickConfig);
}

void CHDDConfigGeneral::ResizeHDDTreeColWidth() {
    CTableView* table = m_ui->m_pHDDTreeView;
    for (int column = 0; column < DiskRules::kColumns; ++column) {
        table->setColumnHidden(column, false);
    }
    for (int column = 0; column < DiskRules::kColumns; ++column) {
        table->setColumnWidth(column, DiskRules::ColumnWidth(column));
    }
}

void CHDDConfigGeneral::ShowDeviceInfo_HDD(NET_DVR_HDCFG& disks, NET_DVR_WORKSTATE_V30& state) {
    ResizeHDDTreeColWidth();
    const int deviceType = DeviceType();
    m_table = DiskRules::Table(disks, state, deviceType);
    CTableView* table = m_ui->m_pHDDTreeView;
    table->Clear();
    for (size_t i = 0; i < m_table.rows.size(); ++i) {
        const DiskRules::SRow& row = m_table.rows[i];
        const int r = table->AddBottomLevelItem();
        for (int column = 0; column < DiskRules::kColumns; ++column) {
            if (!row.cells[column].isEmpty() || column == 0) {
                table->SetText(r, column, row.cells[column]);
            }
        }
        table->SetCheckState(r, 0, false);
        if (m_table.fromDiskList) {
            table->SetUserDefineData(r, 4, row.status, kDiskStatusRole);
        }
    }
    for (int column = 0; column < DiskRules::kColumns; ++column) {
        table->setColumnHidden(column, !m_table.shown[column]);
    }

    const DiskRules::SCapabilities caps = Capabilities();
    const bool comboShown = !DiskRules::StorageModes(caps).empty();
    int mode = -1;
    if (comboShown) {
        NET_DVR_DEVICECFG_V40 device;
        std::memset(&device, 0, sizeof(device));
        if (ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device, m_iRefresh != 0)) {
            mode = DiskRules::StorageMode(device);
        }
    }
    const std::vector<DiskRules::SModeItem> modes = DiskRules::ShownModes(caps, mode);
    m_ui->m_pHDDModeStackedWidget->setVisible(true);
    m_ui->m_pHDDModeComboBox->clear();
    for (const DiskRules::SModeItem& item : modes) {
        m_ui->m_pHDDModeComboBox->addItem(item.text, item.mode);
        m_ui->m_pHDDModeComboBox->setItemData(m_ui->m_pHDDModeComboBox->count() - 1, item.offered, kModeOfferedRole);
    }
    if (comboShown) {
        m_ui->m_pHDDModeComboBox->setVisible(true);
        m_ui->m_pLabelStorageMode->setVisible(true);
        const int index = DiskRules::ModeIndex(modes, mode);
        m_ui->m_pHDDModeComboBox->setCurrentIndex(index);
        OnShowStorageMode(index);
    } else {
        m_ui->m_pHDDModeComboBox->setVisible(false);
        m_ui->m_pLabelStorageMode->setVisible(false);
        m_ui->m_pHDDModeStackedWidget->setVisible(false);
    }
    // While no disk is listed the mode cannot be changed: the sub-pages
    // need the disks they divide.
    const bool modeUsable = disks.dwHDCount != 0 || !comboShown;
    m_ui->m_pHDDModeComboBox->setEnabled(modeUsable);
    m_ui->m_pLabelStorageMode->setEnabled(modeUsable);

    m_ui->m_pHDDModBtn->setEnabled(table->currentIndex().isValid());
    m_ui->m_pHDDDeleteBtn->setEnabled(DiskRules::AnyInvalidDisk(m_table));
    m_ui->m_pLogBackupBtn->setVisible(DiskRules::Controls(caps).logBackup);
    if (deviceType == DiskRules::kNoBackupType) {
        m_ui->m_pSATASASConfigBtn->setVisible(false);
    }
    m_ui->m_pMountBtn->setEnabled(false);
    m_ui->m_pUnmountBtn->setEnabled(false);
    m_ui->m_pLogBackupBtn->setEnabled(false);
    m_ui->m_pHDDFromatBtn->setEnabled(false);
}

void CHDDConfigGeneral::DisconnectAllWidget() {
    disconnect(m_ui->m_pHDDModeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CHDDConfigGeneral::OnShowStorageMode);
    disconnect(m_ui->m_pcheckBoxSleeping, &QCheckBox::stateChanged, this, &CHDDConfigGeneral::OnSleepStatusChanged);
}

void CHDDConfigGeneral::ConnectAllWidget() {
    DisconnectAllWidget();
    connect(m_ui->m_pHDDModeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CHDDConfigGeneral::OnShowStorageMode);
    connect(m_ui->m_pcheckBoxSleeping, &QCheckBox::stateChanged, this, &CHDDConfigGeneral::OnSleepStatusChanged);
}

// Choosing a mode only shows its sub-page: the device's storage mode
// changes when a sub-page is applied.
void CHDDConfigGeneral::OnShowStorageMode(int iMode) {
    if (iMode < 0) {
        return;
    }
    bool known = false;
    const int mode = m_ui->m_pHDDModeComboBox->itemData(iMode).toInt(&known);
    if (!known) {
        return;
    }
    // The device's own mode that the capability does not offer has no
    // sub-page: showing another one would let its Apply switch the mode.
    const bool offered = m_ui->m_pHDDModeComboBox->itemData(iMode, kModeOfferedRole).toBool();
    m_ui->m_pHDDModeStackedWidget->setVisible(offered);
    if (!offered) {
        return;
    }
    switch (mode) {
        case 0:
            ShowHDDGroupDlg();
            if (m_pHDDGroupAttribute != nullptr) {
                m_ui->m_pHDDModeStackedWidget->setCurrentWidget(m_pHDDGroupAttribute);
                m_pHDDGroupAttribute->show();
            }
            break;
        case 1:
            ChangePagetoHDD_Quotas();
            if (m_pDiskQuotaCfg != nullptr) {
                m_ui->m_pHDDModeStackedWidget->setCurrentWidget(m_pDiskQuotaCfg);
                m_pDiskQuotaCfg->show();
            }
            break;
        case 2:
            ChangePageToDrawFrame();
            if (m_pHDDDrawFrame != nullptr) {
                m_ui->m_pHDDModeStackedWidget->setCurrentWidget(m_pHDDDrawFrame);
                m_pHDDDrawFrame->show();
            }
            break;
        default:
            break;
    }
}

void CHDDConfigGeneral::ShowHDDGroupDlg() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_pHDDGroupAttribute == nullptr) {
        m_pHDDGroupAttribute = new (std::nothrow) CHDDGroupAttribute(nullptr);
        if (m_pHDDGroupAttribute == nullptr) {
            Context().SetLastError(0, 1);
            Context().Inform(this, tr("Memory is not enough."));
            return;
        }
        m_pHDDGroupAttribute->SetPageContext(Context());
        m_ui->m_pHDDModeStackedWidget->addWidget(m_pHDDGroupAttribute);
    }
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device);
    m_pHDDGroupAttribute->m_byAnalogChanNum = reinterpret_cast<const uint8_t*>(&device)[kDiskAnalogCountByte];
    // Read aside first: a failed read leaves the page's copy as it was.
    NET_DVR_HDGROUP_CFG_V40 groups;
    std::memset(&groups, 0, sizeof(groups));
    if (!ReadRecord<HDGroupV40Config>(m_pDevConfigUnify, groups, m_iRefresh != 0, 0)) {
        TellReadFailure(tr("hard disk group"));
        m_pHDDGroupAttribute->setEnabled(false);
        return;
    }
    m_pHDDGroupAttribute->m_struHDGroupCfg = groups;
    std::memset(&m_pHDDGroupAttribute->m_struIPParaCfgV40, 0, sizeof(m_pHDDGroupAttribute->m_struIPParaCfgV40));
    ReadRecord<IPParamConfig>(m_pDevConfigUnify, m_pHDDGroupAttribute->m_struIPParaCfgV40);
    m_pHDDGroupAttribute->setEnabled(true);
    m_pHDDGroupAttribute->ShowHDDGroupInfo();
}

bool CHDDConfigGeneral::ChangePagetoHDD_Quotas() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    if (m_pDiskQuotaCfg == nullptr) {
        m_pDiskQuotaCfg = new (std::nothrow) CDiskQuotaCfg(nullptr);
        if (m_pDiskQuotaCfg == nullptr) {
            Context().SetLastError(0, 1);
            Context().Inform(this, tr("Memory is not enough."));
            return false;
        }
        m_pDiskQuotaCfg->SetPageContext(Context());
        m_pDiskQuotaCfg->SetHardDiskInfo(m_pDiskInfo.get());
        m_ui->m_pHDDModeStackedWidget->insertWidget(0, m_pDiskQuotaCfg);
    }
    if (Capabilities().notSupportDiskQuota == 1) {
        m_pDiskQuotaCfg->setEnabled(false);
        return false;
    }
    m_pDiskQuotaCfg->setEnabled(!m_table.rows.empty());
    if (m_pDiskQuotaCfg->ShowWnd(m_iRefresh) == 0) {
        m_pDiskQuotaCfg->setEnabled(false);
        return false;
    }
    return true;
}

bool CHDDConfigGeneral::ChangePageToDrawFrame() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    if (m_pHDDDrawFrame == nullptr) {
        m_pHDDDrawFrame = new (std::nothrow) CHDDDrawFrame(nullptr);
        if (m_pHDDDrawFrame == nullptr) {
            Context().SetLastError(0, 1);
            Context().Inform(this, tr("Memory is not enough."));
            return false;
        }
        m_pHDDDrawFrame->SetPageContext(Context());
        m_ui->m_pHDDModeStackedWidget->insertWidget(0, m_pHDDDrawFrame);
    }
    m_pHDDDrawFrame->setEnabled(!m_table.rows.empty());
    if (!m_pHDDDrawFrame->isEnabled()) {
        return false;
    }
    if (m_pHDDDrawFrame->ShowWnd(m_iRefresh) == 0) {
        m_pHDDDrawFrame->setEnabled(false);
        return false;
    }
    return true;
}

void CHDDConfigGeneral::OnEnableHDDButton() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    NET_DVR_HDCFG disks;
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&disks, 0, sizeof(disks));
    std::memset(&device, 0, sizeof(device));
    ReadRecord<HDConfig>(m_pDevConfigUnify, disks);
    ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device);
    if (disks.dwHDCount == 0 || DiskRules::StorageMode(device) == 1) {
        m_ui->m_pHDDModBtn->setEnabled(false);
    } else if (m_ui->m_pHDDTreeView->currentIndex().isValid()) {
        m_ui->m_pHDDModBtn->setEnabled(true);
    }
}

void CHDDConfigGeneral::OnClickTable(QModelIndex index) {
    if (index.column() != 0) {
        return;
    }
    CTableView* table = m_ui->m_pHDDTreeView;
    std::vector<DiskRules::STick> ticks;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        DiskRules::STick tick;
        tick.ticked = table->GetCheckState(row, 0) == Qt::Checked;
        tick.eSata = table->GetText(row, 5) == DiskRules::TypeText(DiskRules::kEsataType);
        const QVariant status = table->GetUserDefineData(row, 4, kDiskStatusRole);
        tick.status = status.isValid() ? status.toInt() : -1;
        ticks.push_back(tick);
    }
    const DiskRules::STickButtons enabled = DiskRules::TickButtons(ticks);
    m_ui->m_pMountBtn->setEnabled(enabled.install);
    m_ui->m_pUnmountBtn->setEnabled(enabled.uninstall);
    m_ui->m_pLogBackupBtn->setEnabled(enabled.logBackup);
    m_ui->m_pHDDFromatBtn->setEnabled(enabled.format);
}

void CHDDConfigGeneral::OnHeaderCheckStateChanged(int iState) {
    m_ui->m_pMountBtn->setEnabled(false);
    m_ui->m_pUnmountBtn->setEnabled(false);
    bool ticked = false;
    CTableView* table = m_ui->m_pHDDTreeView;
    for (int row = 0; iState != 0 && row < table->GetRowCount(); ++row) {
        ticked = ticked || table->GetCheckState(row, 0) == Qt::Checked;
    }
    m_ui->m_pLogBackupBtn->setEnabled(ticked);
    m_ui->m_pHDDFromatBtn->setEnabled(ticked);
}

void CHDDConfigGeneral::OnGetItemStatus(QModelIndex) {}

void CHDDConfigGeneral::OnSleepStatusChanged(int state) {
    QCheckBox* box = m_ui->m_pcheckBoxSleeping;
    disconnect(box, &QCheckBox::stateChanged, this, &CHDDConfigGeneral::OnSleepStatusChanged);
    bool kept = false;
    if (CWarnInfoDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to change sleeping status?"), this) == 1 &&
        m_pDevConfigUnify != nullptr) {
        // A record that could not be read is never sent: zeroes in its
        // other bytes would reach the device as settings.
        NET_DVR_HD_STATUS sleep;
        std::memset(&sleep, 0, sizeof(sleep));
        if (!ReadRecord<HDSleepingStatusConfig>(m_pDevConfigUnify, sleep)) {
            Context().ShowLastErrorOf(this, tr("sleeping status"), true);
        } else {
            DiskRules::SetSleep(sleep, state != Qt::Unchecked);
            if (SendRecord<HDSleepingStatusConfig>(m_pDevConfigUnify, sleep, false).ok()) {
                kept = true;
            } else {
                Context().ShowLastErrorOf(this, tr("sleeping status"), false);
                ResetRecord<HDSleepingStatusConfig>(m_pDevConfigUnify);
            }
        }
    }
    if (!kept) {
        box->setCheckState(state != Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
    }
    connect(box, &QCheckBox::stateChanged, this, &CHDDConfigGeneral::OnSleepStatusChanged);
}

void CHDDConfigGeneral::OnUpdateDiskInfo() {
    m_iRefresh = 1;
    ShowWnd();
    m_iRefresh = 0;
}

// ---- formatting ----

void CHDDConfigGeneral::OnFormatHDD() {
    m_formatRun.Begin(QStringList());
    CTableView* table = m_ui->m_pHDDTreeView;
    QStringList ticked;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) == Qt::Checked) {
            ticked << table->GetText(row, 0);
        }
    }
    if (ticked.isEmpty()) {
        CWarnInfoDlg::showMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Format HDD"), tr("Are you sure you want to format selected HDD?"), this) !=
        1) {
        return;
    }
    m_formatRun.Begin(ticked);
    FormatHDD();
}

void CHDDConfigGeneral::FormatHDD() {
    if (m_formatRun.AtEnd() || m_pDevConfigUnify == nullptr) {
        EndFormatRun();
        return;
    }
    m_lFormatHandle = m_pDevConfigUnify->FormatDisk(m_formatRun.Current().disk);
    m_formatRun.Started(static_cast<int64_t>(ZUL_GetTimeTick64()));
    if (m_lFormatHandle >= 0) {
        m_ui->m_pHDDProgressBar->setValue(0);
        YK_REM_OutputDebug(YK_REM_LOG_INFO, "Status:Is to reformat your hard disk, please wait");
    } else {
        if (Context().LastErrorIsNotSupported()) {
            Context().ShowLastError(this, tr("Format hard disk failed."));
            if (m_pFormatTimer != nullptr) {
                m_pFormatTimer->Stop();
            }
            setEnabled(true);
            m_ui->m_pHDDFromatBtn->setEnabled(true);
            m_ui->m_pHDDProgressBar->setValue(0);
            m_ui->m_plabelFormatHDDNum->clear();
            emit SignalFormatHDD(false);
            return;
        }
        m_formatRun.StartFailed(CErrorInfoMgr::GetErrorInfo());
    }
    m_ui->m_pHDDFromatBtn->setEnabled(false);
    setEnabled(false);
    if (m_pFormatTimer == nullptr) {
        m_pFormatTimer = CTimerFactory::Create(this);
        connect(m_pFormatTimer, &CWidgetTimer::SignalTimeout, this, &CHDDConfigGeneral::OnFormatOnTimer);
    }
    m_pFormatTimer->Start(CHDDFormatRun::kPollMs);
    emit SignalFormatHDD(true);
}

void CHDDConfigGeneral::OnFormatOnTimer() {
    if (m_formatRun.AtEnd()) {
        return;
    }
    if (m_lFormatHandle < 0) {
        NextFormatDisk();
        return;
    }
    int current = 0;
    int percent = 0;
    int state = 0;
    const bool answered = m_pDevConfigUnify != nullptr &&
                          m_pDevConfigUnify->GetFormatDiskProcess(m_lFormatHandle, &current, &percent, &state) != 0;
    const int64_t now = static_cast<int64_t>(ZUL_GetTimeTick64());
    if (!answered) {
        const CHDDFormatRun::SAnswer answer = m_formatRun.Poll(false, 0, 0, now, CErrorInfoMgr::GetErrorInfo());
        if (answer.step == CHDDFormatRun::EStep::Failed) {
            CloseFormatHandle();
            NextFormatDisk();
        }
        return;
    }
    m_ui->m_plabelFormatHDDNum->setText(tr("Formatting HDD ") + QString::asprintf("%d", m_formatRun.Current().shown));
    const CHDDFormatRun::SAnswer answer = m_formatRun.Poll(true, state, percent, now, QString());
    switch (state) {
        case 0:
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "Status: formatting hard disk");
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "NET_DVR_GetFormatProgress  ----- [%d]", percent);
            break;
        case 1:
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "Status: format hard disk successfully");
            break;
        case 2:
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "Status: Unusual format, status unknown, HD");
            break;
        case 3:
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "Status: Network exception");
            break;
        default:
            break;
    }
    if (answer.percent >= 0) {
        m_ui->m_pHDDProgressBar->setValue(answer.percent);
    }
    if (answer.closeHandle) {
        CloseFormatHandle();
    }
    if (answer.step != CHDDFormatRun::EStep::Progress) {
        NextFormatDisk();
    }
}

void CHDDConfigGeneral::NextFormatDisk() {
    if (m_pFormatTimer != nullptr && m_pFormatTimer->IsActive()) {
        m_pFormatTimer->Stop();
    }
    m_formatRun.Next();
    FormatHDD();
}

void CHDDConfigGeneral::CloseFormatHandle() {
    if (m_lFormatHandle < 0) {
        return;
    }
    IStorageSdkCalls& sdk = Context().Services().StorageSdk();
    if (!sdk.CloseFormatHandle(m_lFormatHandle)) {
        Context().SetLastError(1, static_cast<int>(sdk.LastError()));
    }
    m_lFormatHandle = -1;
}

void CHDDConfigGeneral::EndFormatRun() {
    if (m_pFormatTimer != nullptr) {
        m_pFormatTimer->Stop();
    }
    setEnabled(true);
    m_ui->m_pHDDFromatBtn->setEnabled(true);
    m_ui->m_pHDDProgressBar->setValue(0);
    std::vector<int> disks = m_formatRun.DiskNumbers();
    if (!m_formatRun.Failed()) {
        m_ui->m_plabelFormatHDDNum->setText(tr("Format Completed"));
        if (IsNeedRebootAfterFormat(DeviceType())) {
            RebootDeviceInConfig(
                this, m_pDevConfigUnify,
                tr("HDD formatting succeed. This will take effect after rebooting device, reboot now?"));
        } else {
            UpdateHDDInfoAfterFormat(disks);
            Context().Inform(this, tr("HDD formatting succeed."));
        }
    } else {
        UpdateHDDInfoAfterFormat(disks);
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Format fail");
        Context().Inform(this, m_formatRun.FailureReport());
    }
    m_ui->m_plabelFormatHDDNum->clear();
    emit SignalFormatHDD(false);
}

void CHDDConfigGeneral::UpdateHDDInfoAfterFormat(std::vector<int>& diskNumbers) {
    if (diskNumbers.empty() || m_pDevConfigUnify == nullptr) {
        return;
    }
    NET_DVR_HDCFG disks;
    std::memset(&disks, 0, sizeof(disks));
    ReadRecord<HDConfig>(m_pDevConfigUnify, disks);
    auto* accessor = dynamic_cast<HDConfig*>(m_pDevConfigUnify->GetDvrConfigByID(RecordRow<HDConfig>::kConfigId));
    QList<int> entries;
    for (int number : diskNumbers) {
        if (number < 0) {
            continue;
        }
        const int entry = HDGroupRules::DiskIndexByNumber(disks, number);
        if (entry >= 0) {
            entries << entry;
            if (accessor != nullptr && accessor->UpdateHDDInfoAfterFormat(entries) == 0) {
                // The disks as they stood before the format are no longer
                // the device's: shown, or sent back by a modify, they would
                // stand for it. The page stays off until it is shown again
                // and reads them anew.
                TellReadFailure(tr("hard disk"));
                setEnabled(false);
                return;
            }
        }
    }
    ShowFreshDisks(0, 1);
}

void CHDDConfigGeneral::ShowFreshDisks(int refreshDisks, int refreshState) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    NET_DVR_HDCFG disks;
    NET_DVR_WORKSTATE_V30 state;
    std::memset(&disks, 0, sizeof(disks));
    std::memset(&state, 0, sizeof(state));
    ReadRecord<DevWorkStatus>(m_pDevConfigUnify, state, refreshState != 0);
    ReadRecord<HDConfig>(m_pDevConfigUnify, disks, refreshDisks != 0);
    ShowDeviceInfo_HDD(disks, state);
}

int CHDDConfigGeneral::StopAction() {
    if (m_pFormatTimer == nullptr || !m_pFormatTimer->IsActive()) {
        return 1;
    }
    m_pFormatTimer->Stop();
    m_ui->m_pHDDProgressBar->setValue(0);
    setEnabled(true);
    m_ui->m_plabelFormatHDDNum->clear();
    CloseFormatHandle();
    emit SignalFormatHDD(false);
    return 1;
}

// ---- modify and delete ----

void CHDDConfigGeneral::OnModifyHDD() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CTableView* table = m_ui->m_pHDDTreeView;
    std::vector<int> ticks;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        ticks.push_back(table->GetCheckState(row, 0));
    }
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const int shown = table->GetText(current.row(), 0).toInt();
    if (shown - 1 < 0) {
        return;
    }
    NET_DVR_HDCFG disks;
    std::memset(&disks, 0, sizeof(disks));
    ReadRecord<HDConfig>(m_pDevConfigUnify, disks);
    const int entry = DiskRules::CountedEntryOfDisk(disks, shown - 1);
    if (entry < 0) {
        return;
    }
    std::unique_ptr<CHDDAttribute> dialog(new (std::nothrow) CHDDAttribute(this));
    if (!dialog) {
        return;
    }
    dialog->SetTitle(tr("HDD Attribute Settings"));
    dialog->m_iHDDNo = shown - 1;
    dialog->m_iAttribute = disks.struHDInfo[entry].byHDAttr;
    dialog->m_dwGroupNo = disks.struHDInfo[entry].dwHdGroup;
    dialog->m_iHDDCount = static_cast<int>(disks.dwHDCount);
    dialog->m_bDeviceType = DeviceType() == DiskRules::kRecyclingType;
    const bool groupsRead = ReadRecord<HDGroupV40Config>(m_pDevConfigUnify, dialog->m_struHDGroupCfg, false, 0);
    dialog->ShowHDDAttribute();
    if (CModalSeam::ExecDialog(*dialog) != QDialog::Accepted) {
        return;
    }
    DiskRules::ApplyModify(disks, entry, dialog->m_iAttribute, dialog->m_dwGroupNo);
    if (!SendRecord<HDConfig>(m_pDevConfigUnify, disks, false).ok()) {
        Context().ShowLastError(this);
        ReadRecord<HDConfig>(m_pDevConfigUnify, disks, true);
    }
    // A group table that could not be read is not rebuilt: the zeroes would
    // reach the device when the group page is applied.
    if (groupsRead) {
        ResetHDGroupInfo(disks, dialog->m_struHDGroupCfg);
    }
    NET_DVR_WORKSTATE_V30 state;
    std::memset(&state, 0, sizeof(state));
    ReadRecord<DevWorkStatus>(m_pDevConfigUnify, state);
    ShowDeviceInfo_HDD(disks, state);
    m_ui->m_pHDDModBtn->setEnabled(false);
    for (int row = 0; row < table->GetRowCount() && row < static_cast<int>(ticks.size()); ++row) {
        table->SetCheckState(row, 0, ticks[row] == Qt::Checked);
    }
}

void CHDDConfigGeneral::ResetHDGroupInfo(NET_DVR_HDCFG& disks, NET_DVR_HDGROUP_CFG_V40& groups) {
    HDGroupRules::Repair(groups, disks);
    // Staged only: the group page sends it when it is applied.
    CRecordSlot<HDGroupV40Config> staged(m_pDevConfigUnify, 0);
    if (staged.Read().ok()) {
        staged.Put(groups);
        staged.Stage();
    }
}

void CHDDConfigGeneral::OnDeleteHDD() {
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    NET_DVR_INVALID_DISK_PARAM request = DiskRules::InvalidDiskRequest();
    if (raid != nullptr && raid->DeleteInvalidDisk(&request) == 1) {
        Context().Inform(this, tr("Delete invalid disks successful."));
        ShowFreshDisks(1, 1);
        return;
    }
    Context().ShowLastError(this, tr("Delete invalid disks failed."));
}

// ---- mount, unmount and the companion dialogs ----

std::vector<CHDDMountRules::SRow> CHDDConfigGeneral::OperationRows() const {
    const CTableView* table = m_ui->m_pHDDTreeView;
    std::vector<CHDDMountRules::SRow> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        CHDDMountRules::SRow read;
        read.ticked = table->GetCheckState(row, 0) == Qt::Checked;
        read.eSata = table->GetText(row, 5) == DiskRules::TypeText(DiskRules::kEsataType);
        const QVariant status = table->GetUserDefineData(row, 4, kDiskStatusRole);
        read.status = status.isValid() ? status.toInt() : -1;
        read.shown = table->GetText(row, 0).toInt();
        rows.push_back(read);
    }
    return rows;
}

void CHDDConfigGeneral::ReportDiskOperation(const std::vector<CHDDMountRules::SDisk>& disks,
                                            CHDDMountRules::EOperation operation) {
    const QString report = CHDDMountRules::Report(disks, operation);
    if (report.isEmpty()) {
        return;
    }
    Context().Inform(this, report);
    ShowFreshDisks(1, 1);
}

void CHDDConfigGeneral::OnClickMountBtn() {
    CHDDMountRules::SCollected collected = CHDDMountRules::Collect(OperationRows(), CHDDMountRules::EOperation::Mount);
    if (!collected.refusal.isEmpty()) {
        Context().Inform(this, collected.refusal);
        return;
    }
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    for (CHDDMountRules::SDisk& disk : collected.disks) {
        NET_DVR_INVALID_MOUNT_DISK_PARAM request = CHDDMountRules::Request(disk.number);
        disk.succeeded = raid != nullptr && raid->MountDisk(&request) != 0;
    }
    ReportDiskOperation(collected.disks, CHDDMountRules::EOperation::Mount);
}

void CHDDConfigGeneral::OnClickUnmountBtn() {
    CHDDMountRules::SCollected collected =
        CHDDMountRules::Collect(OperationRows(), CHDDMountRules::EOperation::Unmount);
    if (!collected.refusal.isEmpty()) {
        Context().Inform(this, collected.refusal);
        return;
    }
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    CHDDUnmountThread worker(this);
    worker.SetParams(raid, &collected.disks);
    {
        // Gone before the report: a report box's event loop must not hand
        // the worker's late signals to a finished dialog.
        CHDDUnmountDlg busy(this, QStringLiteral(":/images/Loading.gif"), tr("Umounting"), true);
        busy.SetTitle(tr("HDD Umounting"));
        busy.SetDiskNum(static_cast<int>(collected.disks.size()));
        busy.ShowLableInfo(true);
        connect(&worker, &CHDDUnmountThread::SignalStop, &busy, &ChaseDialog::OnImmediatelyStopChase,
                Qt::QueuedConnection);
        connect(&busy, &ChaseDialog::SignalCancel, &worker, &CHDDUnmountThread::OnStopUnmount, Qt::DirectConnection);
        connect(&worker, &CHDDUnmountThread::SignalInfo, &busy, &CHDDUnmountDlg::OnRecvInfo, Qt::QueuedConnection);
        // The window's close ends the unmounting after the disk under way,
        // and the dialog with it; the page reports nothing of it.
        CWindowWorkerSeat seat([&worker, &busy] {
            worker.OnStopUnmount();
            busy.reject();
            worker.wait();
        });
        seat.Join(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->Workers() : nullptr);
        worker.start();
        CModalSeam::ExecDialog(busy);
        // The results are the worker's until it has ended.
        worker.wait();
        if (seat.StoppedWithWindow()) {
            return;
        }
    }
    ReportDiskOperation(collected.disks, CHDDMountRules::EOperation::Unmount);
}

void CHDDConfigGeneral::OnBackupLog() {
    NET_DVR_BACKUP_LOG_PARAM param = CHDDMountRules::LogBackupParam(OperationRows());
    if (param.byHardDiskNum == 0) {
        Context().Inform(this, tr("Please select one disk at least."));
        return;
    }
    std::unique_ptr<CDeviceLogBackup> dialog(new (std::nothrow) CDeviceLogBackup(this));
    if (!dialog) {
        return;
    }
    dialog->SetTitle(tr("Backup Log"));
    dialog->SetPageContext(Context());
    dialog->SetBackupLogInfo(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetUserID() : -1, param);
    if (dialog->ShowBackup()) {
        CModalSeam::ExecDialog(*dialog);
    }
}

void CHDDConfigGeneral::OnESATAminiSASConfig() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    ESATASASUsage dialog(this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("eSATA And miniSAS Usage"));
    const BasicCapability& basic = m_pDevConfigUnify->GetBasicAbility();
    if (dialog.ShowESATAminiSASInfo(basic.m_hardware.eSATANum != 0, basic.m_hardware.miniSASNum != 0)) {
        CModalSeam::ExecDialog(dialog);
    }
}

void CHDDConfigGeneral::OnClickQuickConfigBtn() {
    // The device sets its storage up anew: what its disks hold is lost.
    const int answer = CWarnDlg::RunOver(this, [this](CWarnDlg& question) {
        question.SetDeclineAsDefault();
        return question.CheckMessageInfo(tr("Quick Configuration"),
                                         tr("The device will initialise its disks and set up its storage again; "
                                            "recordings on them are lost. Continue?"));
    });
    if (answer != 1) {
        return;
    }
    CQuickConfigThread worker(this);
    worker.SetParams(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetUserID() : -1);
    worker.SetPageContext(Context());
    connect(&worker, &CQuickConfigThread::SignalResult, this, &CHDDConfigGeneral::OnQuickConfigResult,
            Qt::QueuedConnection);
    {
        ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Processing..."), true);
        busy.ShowLableInfo(true);
        connect(&worker, &CQuickConfigThread::SignalStop, &busy, &ChaseDialog::OnImmediatelyStopChase,
                Qt::QueuedConnection);
        connect(&worker, &CQuickConfigThread::SignalProcess, &busy, &ChaseDialog::OnSetLableInfo, Qt::QueuedConnection);
        connect(&busy, &ChaseDialog::SignalCancel, &worker, &CQuickConfigThread::OnStopConfig, Qt::DirectConnection);
        // The window's close ends the configuration's watch and the dialog
        // with it; a result the worker had queued for the page is dropped.
        CWindowWorkerSeat seat([this, &worker, &busy] {
            worker.OnStopConfig();
            busy.reject();
            worker.wait();
            QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        });
        seat.Join(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->Workers() : nullptr);
        worker.start();
        CModalSeam::ExecDialog(busy);
        worker.wait();
    }
}

void CHDDConfigGeneral::OnQuickConfigResult(QString strRet) { Context().Inform(this, strRet); }

// ---- N+1 ----

void CHDDConfigGeneral::OnClickNPlusOneBtn() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (DeviceType() == CNPlusOneRules::kBackupMachineType) {
        std::unique_ptr<CBackupConfigDlg> backup(new (std::nothrow) CBackupConfigDlg(this));
        if (!backup) {
            return;
        }
        backup->SetPageContext(Context());
        backup->ShowBackupInfo();
        CModalSeam::ExecDialog(*backup);
        return;
    }
    std::unique_ptr<CNPlusOneCfgDlg> dialog(new (std::nothrow) CNPlusOneCfgDlg(this));
    if (!dialog) {
        return;
    }
    dialog->SetPageContext(Context());
    dialog->ShowInfo();
    if (CModalSeam::ExecDialog(*dialog) == QDialog::Accepted && dialog->RebootNeeded()) {
        // A reboot the device refused leaves it in the old mode: the window
        // stays, and says so, instead of closing on a reboot that never came.
        if (m_pDevConfigUnify->RebootDevice() == 0) {
            Context().Inform(this, tr("Reboot failed!"));
        } else {
            Context().Inform(this, tr("Save settings successful. Device is rebooting now..."));
            CloseConfigWindow(m_pDevConfigUnify->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
        }
    }
    emit SignalNPORefresh();
}

}  // namespace YKConfig
