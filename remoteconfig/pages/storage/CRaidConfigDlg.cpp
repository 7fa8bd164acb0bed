/*
 * Runs the RAID page, whose tabs for physical disks, arrays, virtual disks and the adapter are
 * read from the device again when they are opened. Visit is the entry: it loads the capability,
 * decides whether RAID can be configured and shows the first tab. The list tabs fill a member
 * record and draw the table from it, and the button handlers use the selected row as an index into
 * that record, so table and record must stay in step. Scan and unplug progress comes in through
 * static callbacks, which find the page by token and pass the state on as a signal.
 */
#include "storage/CRaidConfigDlg.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "DeviceTypePredicates.h"
#include "IStorageSdkCalls.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/GuiTextCodec.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "request/CCapabilityApp.h"
#include "WindowCloser.h"
#include "storage/CArrayQuickConfigDlg.h"
#include "storage/CCreateArrayDlg.h"
#include "storage/CCreateVirtualDiskDlg.h"
#include "storage/CHDDAttribute.h"
#include "storage/CMigrateArrayDlg.h"
#include "storage/CRebuildArrayDlg.h"
#include "storage/CSetSpareDlg.h"
#include "storage/RaidPageRules.h"
#include "storage/StorageRecords.h"
#include "ui_RaidConfigDlg.h"

namespace YKConfig {

namespace {

constexpr int kRaidPageUpgradePollMs = 1000;
constexpr int kRaidPageRebootReason = 1;

// The pages the SDK's callbacks may still reach, by token. A callback
// emits while holding the lock, and a page withdraws its token under the
// same lock before anything of it goes, so no callback ever sees a page
// half destroyed; tokens are never reused.
struct SRaidPageCallbacks {
    std::mutex mutex;
    std::map<quintptr, CRaidConfigDlg*> pages;
    // Counting starts at 1, so a token of 0 belongs to no page.
    quintptr next = 1;
};
SRaidPageCallbacks& RaidPageCallbacks() {
    // A local static is built on first use, and the language makes that thread-safe, so the first
    // page and a callback cannot build it twice.
    static SRaidPageCallbacks callbacks;
    return callbacks;
}

// The result is null when the page has no hub, so handlers test it before they call an operation
// on it.
RaidOperator* RaidPageOperator(CDevConfigUnify* hub) { return hub != nullptr ? hub->GetRaidOperatorPtr() : nullptr; }

}  // namespace

CRaidConfigDlg::CRaidConfigDlg(void* hub, QWidget* parent)
    : CContextPage(parent, true, false, false, false, true),
      m_ui(std::make_unique<Ui_CRaidConfigDlgClass>()),
      m_pVirtualDiskList(std::make_unique<tagNET_DVR_VD_LIST>()) {
    std::memset(&m_struPhyDiskList, 0, sizeof(m_struPhyDiskList));
    std::memset(&m_struArrayList, 0, sizeof(m_struArrayList));
    std::memset(m_pVirtualDiskList.get(), 0, sizeof(*m_pVirtualDiskList));
    std::memset(&m_struAdapterInfo, 0, sizeof(m_struAdapterInfo));
    std::memset(&m_struBtsCfg, 0, sizeof(m_struBtsCfg));
    {
        SRaidPageCallbacks& callbacks = RaidPageCallbacks();
        std::lock_guard<std::mutex> lock(callbacks.mutex);
        m_callbackToken = callbacks.next++;
        callbacks.pages[m_callbackToken] = this;
    }
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRaidConfigDlg::OnClose);
    // The hub arrives untyped, so the compiler cannot check this cast: the caller must pass null
    // or a CDevConfigUnify pointer, not a pointer to some other type.
    m_pDevConfigUnify = static_cast<CDevConfigUnify*>(hub);

    m_ui->m_pPhysicalDiskList->SetHeaderLabels(
        {tr("HDD No."), tr("Capacity(GB)"), tr("Array"), tr("Type"), tr("Status"), tr("Serial No.")});
    m_ui->m_pArrayList->SetHeaderLabels({tr("Index"), tr("Name"), tr("Free Space(GB)/Capacity(GB)"),
                                         tr("Physical Disk"), tr("Spare Disk"), tr("Status"), tr("Type"), tr("Task")});
    m_ui->m_pVirtualDiskList->SetHeaderLabels(
        {tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Array"), tr("Status"), tr("Type"), tr("Task")});
    // One width per header label above, in the same order: 6 for disks, 8 for arrays and 7 for
    // virtual disks. A new column needs an entry in both lists and a cell in the row texts.
    const std::vector<int> diskWidths = {80, 100, 100, 80, 80, 140};
    const std::vector<int> arrayWidths = {40, 80, 100, 80, 60, 60, 60, 80};
    const std::vector<int> virtualWidths = {40, 100, 100, 80, 80, 80, 80};
    for (size_t i = 0; i < diskWidths.size(); ++i) {
        m_ui->m_pPhysicalDiskList->setColumnWidth(static_cast<int>(i), diskWidths[i]);
    }
    for (size_t i = 0; i < arrayWidths.size(); ++i) {
        m_ui->m_pArrayList->setColumnWidth(static_cast<int>(i), arrayWidths[i]);
    }
    for (size_t i = 0; i < virtualWidths.size(); ++i) {
        m_ui->m_pVirtualDiskList->setColumnWidth(static_cast<int>(i), virtualWidths[i]);
    }

    connect(m_ui->m_pQuickCfgBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnQuickConfigClick);
    connect(m_ui->m_pCreateArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnCreateArrayClick);
    connect(m_ui->m_pSetSpareBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnSetSpareClick);
    connect(m_ui->m_pPhysicalDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnPhysicalDiskSelectionChanged);
    connect(m_ui->m_pBtnRescan, &QPushButton::clicked, this, &CRaidConfigDlg::OnRescan);
    // The signal is emitted inside the SDK's callback. The connection is of Qt's automatic kind,
    // so a callback on another thread is queued and the slot still touches the widgets on the
    // page's own thread.
    connect(this, &CRaidConfigDlg::RescanInfo, this, &CRaidConfigDlg::OnRescanInfo);
    connect(m_ui->m_pDeleteArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnDeleteArray);
    connect(m_ui->m_pRebuildArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnRebuildArray);
    connect(m_ui->m_pMigrateArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnMigrateArray);
    connect(m_ui->m_pCreateVDBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnCreateVirtualDisk);
    connect(m_ui->m_pArrayList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnArraySelectionChanged);
    connect(m_ui->m_pBtnUnplugSavely, &QPushButton::clicked, this, &CRaidConfigDlg::OnUnplugSavely);
    connect(this, &CRaidConfigDlg::UnplugSavelyInfo, this, &CRaidConfigDlg::OnUnplugSavelyInfo);
    connect(m_ui->m_pFixBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnFixVirtualDisk);
    connect(m_ui->m_pDeleteVDBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnDeleteVirtualDisk);
    connect(m_ui->m_pVirtualDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnVirtualDiskSelectionChanged);

    m_ui->m_pUpgradeFileCmb->SetFileMode(QFileDialog::ExistingFile);
    m_ui->m_pUpgradeFileCmb->SetPathTitle(tr("Open Upgrade File"));
    m_ui->m_pUpgradeFileCmb->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") +
                                       tr("Upgrade Files") + QStringLiteral(" (*.tav)"));

    m_ui->m_pcomboxBackgroundTask->clear();
    m_ui->m_pcomboxBackgroundTask->addItem(tr("High Speed"), 0);
    m_ui->m_pcomboxBackgroundTask->addItem(tr("Medium Speed"), 1);
    m_ui->m_pcomboxBackgroundTask->addItem(tr("Low Speed"), 2);
    // Connected after the items are in, because adding the first item to an empty box selects it
    // and would call the slot during construction.
    connect(m_ui->m_pcomboxBackgroundTask, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRaidConfigDlg::OnBackgroundTaskChanged);

    m_pUpgradeTimer = CTimerFactory::Create(this);
    if (m_pUpgradeTimer != nullptr) {
        connect(m_pUpgradeTimer, &CWidgetTimer::SignalTimeout, this, &CRaidConfigDlg::OnUpgradeTimer);
    } else {
        Context().SetLastError(0, 1);
    }

    connect(m_ui->m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this, &CRaidConfigDlg::OnAutoRebuildStateChanged);
    connect(m_ui->m_pUpgradeBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnUpgradeClick);
    connect(m_ui->m_pRaidConfigTableWgt, &QTabWidget::currentChanged, this, &CRaidConfigDlg::OnTabWidgetChanged);
}

CRaidConfigDlg::~CRaidConfigDlg() {
    {
        SRaidPageCallbacks& callbacks = RaidPageCallbacks();
        std::lock_guard<std::mutex> lock(callbacks.mutex);
        callbacks.pages.erase(m_callbackToken);
    }
    // This applies to a page that goes away in the middle of an upgrade. OnUpgradeTimer sets the
    // handle to -1 when it closes it, so a finished upgrade is not closed a second time.
    if (m_iUpgradeHandle >= 0) {
        Context().Services().StorageSdk().CloseUpgradeHandle(m_iUpgradeHandle);
        m_iUpgradeHandle = -1;
    }
}

// ---- messages ----

void CRaidConfigDlg::Inform(const QString& text) { Context().Inform(this, text); }

void CRaidConfigDlg::InformWithSdkError(const QString& text) {
    Inform(text + QLatin1Char(' ') + GetXRNetSdkErrorInfo());
}

void CRaidConfigDlg::ShowLastError(const QString& prefix) { Context().ShowLastError(this, prefix); }

// ---- the window's calling order ----

void CRaidConfigDlg::Visit() {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    unsigned int status = 0;
    // Reset as a whole first, so that abilities found on an earlier visit do not linger if the
    // device answers only in part or not at all.
    m_raidAbility = RAID();
    CCapabilityApp::GetDeviceRAIDParam(m_raidAbility, status, hub != nullptr ? hub->GetUserID() : -1);
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    int deviceType = hub != nullptr ? hub->GetDeviceType() : 0;
    // The type in the device's own record takes precedence; if the record cannot be read, the type
    // known to the hub stays in use.
    if (ReadRecord<SoftHardwareConfig>(hub, device)) {
        deviceType = device.wDevType;
    }
    // There are two ways to a usable page. With the disk RAID ability the switch is shown, and the
    // visit goes on only if ShowSoftRaid reports RAID as switched on. Without it the switch is
    // hidden and IsSupportRaid decides; an answer of 0 disables the whole page.
    if (m_raidAbility.raidInfo.enable) {
        SetDiskRaidVisiable(true);
        setEnabled(true);
        if (!ShowSoftRaid()) {
            return;
        }
    } else {
        SetDiskRaidVisiable(false);
        if (IsSupportRaid(Context(), this) == 0) {
            setEnabled(false);
            ClearRaidInfo();
            return;
        }
        setEnabled(true);
    }
    // This call also applies m_raidAbility to the widgets through SetRaidAbility, so it has to
    // come after the ability has been loaded.
    SetDeviceX86NVR(IsDeviceX86NVR(deviceType));
    tagNET_DVR_RAID_ADAPTER_INFO adapter;
    std::memset(&adapter, 0, sizeof(adapter));
    ReadRecord<RaidAdapterConfig>(hub, adapter);
    SetSupportRaidType(adapter.wSupportRaidType);
    ShowRaidInfo();
}

void CRaidConfigDlg::ClearRaidInfo() { m_ui->m_pPhysicalDiskList->Clear(); }

void CRaidConfigDlg::ShowRaidInfo() {
    std::memset(&m_struArrayList, 0, sizeof(m_struArrayList));
    // The arrays are read although the disk tab comes first: the virtual disk rows are built with
    // this list, and that tab can be opened without passing through the array tab.
    GetArrayInfo(m_struArrayList);
    // The tab is filled by a direct call because setting an index that is already current emits no
    // signal, and OnTabWidgetChanged would not run.
    ShowPhysicalDiskTab();
    m_ui->m_pRaidConfigTableWgt->setCurrentIndex(0);
}

void CRaidConfigDlg::SetSupportRaidType(int mask) { m_iRaidTypes = mask; }

void CRaidConfigDlg::SetDiskRaidVisiable(bool visible) {
    m_bDiskRaidVisible = visible;
    m_ui->m_pcheckBoxRaid->setVisible(visible);
}

void CRaidConfigDlg::SetDeviceX86NVR(bool x86) {
    m_bX86 = x86;
    // What is hidden here is decided anew by SetRaidAbility at the end: the array and virtual disk
    // counts come back in any case, the unplug and rescan buttons only if the ability allows them.
    m_ui->m_pBtnUnplugSavely->hide();
    m_ui->m_pBtnRescan->hide();
    m_ui->m_plabelArray->hide();
    m_ui->m_pLabelArrayNum->hide();
    m_ui->m_plabelVD->hide();
    m_ui->m_pLabelVDNumber->hide();
    if (x86) {
        m_ui->m_plabelInterType->hide();
        m_ui->m_pInterfaceTypeLabel->hide();
    }
    SetRaidAbility();
}

void CRaidConfigDlg::SetRaidAbility() {
    const RaidPageRules::SAbilityView view = RaidPageRules::AbilityView(m_raidAbility);
    m_ui->m_pAutoRebuildCheckBtn->setEnabled(view.autoRebuildEnabled);
    if (!view.autoRebuildEnabled) {
        // UpdateAdapterInfo may still set this box from the adapter's record; with the slot
        // detached, such a change cannot be sent back to the device.
        disconnect(m_ui->m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
                   &CRaidConfigDlg::OnAutoRebuildStateChanged);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->m_plabelUpdate, m_ui->m_pline, m_ui->m_plabelUpdateFile, m_ui->m_plabelProgress,
             m_ui->m_pUpgradeProgressBar, m_ui->m_pUpgradeFileCmb, m_ui->m_pUpgradeBtn}) {
        widget->setVisible(view.upgradeShown);
    }
    m_ui->m_pRebuildArrayBtn->setVisible(view.rebuildShown);
    m_ui->m_pMigrateArrayBtn->setVisible(view.migrateShown);
    if (view.levelsCopied) {
        m_vecRaidLevels = m_raidAbility.raidMode.m_values;
    }
    m_ui->m_pBtnUnplugSavely->setVisible(view.unplugShown);
    m_ui->m_pBtnRescan->setVisible(view.rescanShown);
    // Tab 2 is the virtual disk tab, the same position that OnTabWidgetChanged uses.
    m_ui->m_pRaidConfigTableWgt->setTabEnabled(2, view.virtualTabEnabled);
    m_ui->m_pCreateVDBtn->setVisible(view.virtualTabEnabled);
    m_ui->label_backgroundTaskSpeed->setVisible(view.speedShown);
    m_ui->m_pcomboxBackgroundTask->setVisible(view.speedShown);
    m_ui->m_plabelArray->show();
    m_ui->m_pLabelArrayNum->show();
    m_ui->m_plabelVD->show();
    m_ui->m_pLabelVDNumber->show();
    m_ui->m_pLabelArrayNum->setText(view.arrayNumber);
    m_ui->m_pLabelVDNumber->setText(view.virtualDiskNumber);
}

void CRaidConfigDlg::SetSwitchQuietly(bool ticked) {
    // OnRaidEnabled asks the operator and writes to the device, so it must not run when the
    // program itself moves the switch. The disconnect also keeps the connection single: without
    // it, each call would add one more and a click would run the slot several times.
    disconnect(m_ui->m_pcheckBoxRaid, &QCheckBox::stateChanged, this, &CRaidConfigDlg::OnRaidEnabled);
    m_ui->m_pcheckBoxRaid->setChecked(ticked);
    connect(m_ui->m_pcheckBoxRaid, &QCheckBox::stateChanged, this, &CRaidConfigDlg::OnRaidEnabled);
}

// A state that could not be read is shown as failed and the switch stays
// off and disabled: writing it back would send a zeroed record.
bool CRaidConfigDlg::ShowSoftRaid() {
    NET_DVR_DISK_RAID_INFO raid;
    std::memset(&raid, 0, sizeof(raid));
    const bool read = ReadRecord<DiskRaidInfoConfig>(m_pDevConfigUnify, raid);
    // Detached while the box is set from the device's answer. After a failed read it stays
    // detached, as the box is disabled then; the next good read connects it again. On the first
    // visit there is nothing to detach, which Qt accepts.
    disconnect(m_ui->m_pcheckBoxRaid, &QCheckBox::stateChanged, this, &CRaidConfigDlg::OnRaidEnabled);
    m_ui->m_pcheckBoxRaid->setEnabled(read);
    if (!read) {
        InformWithSdkError(tr("Failed to get the information of disk raid!"));
        m_ui->m_pcheckBoxRaid->setChecked(false);
        m_ui->m_pRaidConfigTableWgt->setEnabled(false);
        m_ui->m_pPhysicalDiskList->Clear();
        return false;
    }
    // Only the value 1 counts as on; any other value shows the switch off and the tabs disabled.
    const bool on = raid.byEnable == 1;
    m_ui->m_pcheckBoxRaid->setChecked(on);
    m_ui->m_pRaidConfigTableWgt->setEnabled(on);
    if (!on) {
        m_ui->m_pPhysicalDiskList->Clear();
    }
    connect(m_ui->m_pcheckBoxRaid, &QCheckBox::stateChanged, this, &CRaidConfigDlg::OnRaidEnabled);
    return on;
}

// ---- reads ----

bool CRaidConfigDlg::GetPhysicalDiskInfo(tagNET_DVR_PHY_DISK_LIST& disks) {
    if (ReadRecord<PhyDiskListConfig>(m_pDevConfigUnify, disks, true)) {
        return true;
    }
    Inform(tr("Failed to get the information of physical disk!"));
    return false;
}

bool CRaidConfigDlg::GetArrayInfo(tagNET_DVR_ARRAY_LIST& arrays) {
    if (ReadRecord<ArrayListConfig>(m_pDevConfigUnify, arrays, true)) {
        return true;
    }
    InformWithSdkError(tr("Failed to get the information of array!"));
    return false;
}

bool CRaidConfigDlg::GetVirtualDiskInfo(tagNET_DVR_VD_LIST& virtuals) {
    if (ReadRecord<VirtualDiskConfig>(m_pDevConfigUnify, virtuals, true)) {
        return true;
    }
    ShowLastError(QString());
    return false;
}

bool CRaidConfigDlg::GetAdapterInfo(tagNET_DVR_RAID_ADAPTER_INFO& adapter) {
    if (!ReadRecord<RaidAdapterConfig>(m_pDevConfigUnify, adapter)) {
        return false;
    }
    // The speed is a second, separate read. If it fails, the operator is told and the box is
    // disabled, but the method still returns true, because the adapter's own record was read and
    // can be shown.
    if (m_raidAbility.arrayTaskSpeed.m_bCapable) {
        m_speed.Bind(m_pDevConfigUnify);
        // The slot object remembers whether this read worked, and OnBackgroundTaskChanged depends
        // on that memory before it writes.
        const bool read = m_speed.Read().ok();
        if (read) {
            m_struBtsCfg = m_speed.Get();
        }
        m_ui->m_pcomboxBackgroundTask->setEnabled(read);
        if (!read) {
            InformWithSdkError(tr("Failed to get background task speed!"));
        }
    }
    return true;
}

bool CRaidConfigDlg::GetArrayAllocInfo(int arrayNumber, tagNET_DVR_ARRAY_SPACE_ALLOC_INFO& space) {
    return ReadRecord<ArraySpaceAllocConfig>(m_pDevConfigUnify, space, true, arrayNumber);
}

// ---- tabs ----

void CRaidConfigDlg::OnTabWidgetChanged(int iTabIndex) {
    // The case numbers are tab positions. The same numbers appear in SetRaidAbility, OnRescanInfo
    // and OnUnplugSavelyInfo, so moving a tab means changing all of these places.
    switch (iTabIndex) {
        case 0:
            ShowPhysicalDiskTab();
            break;
        case 1:
            ShowArrayTab();
            break;
        case 2:
            ShowVirtualDiskTab();
            break;
        case 3:
            ShowAdapterTab();
            break;
        default:
            break;
    }
}

void CRaidConfigDlg::SetBaseButtonsEnabled(bool enabled) {
    m_ui->m_pQuickCfgBtn->setEnabled(enabled);
    m_ui->m_pCreateArrayBtn->setEnabled(enabled);
    m_ui->m_pBtnRescan->setEnabled(enabled);
}

void CRaidConfigDlg::ShowPhysicalDiskTab() {
    // The buttons go off before the read and come back only through UpdatePhysicalDiskSelectInfo,
    // once a row is selected. A failed read or an empty list therefore leaves them off.
    SetBaseButtonsEnabled(false);
    m_ui->m_pSetSpareBtn->setEnabled(false);
    std::memset(&m_struPhyDiskList, 0, sizeof(m_struPhyDiskList));
    QWidget* page = m_ui->m_pRaidConfigTableWgt->currentWidget();
    if (!GetPhysicalDiskInfo(m_struPhyDiskList)) {
        if (page != nullptr) {
            page->setEnabled(false);
        }
        m_ui->m_pPhysicalDiskList->Clear();
        return;
    }
    if (page != nullptr) {
        page->setEnabled(true);
    }
    UpdatePhysicalDiskInfo();
    if (m_ui->m_pPhysicalDiskList->GetRowCount() > 0) {
        m_ui->m_pPhysicalDiskList->setCurrentIndex(m_ui->m_pPhysicalDiskList->SetIndex(0, 0));
        // Called directly so that the buttons are right whether or not setting the current row
        // raised a selection signal.
        UpdatePhysicalDiskSelectInfo();
    }
}

void CRaidConfigDlg::UpdatePhysicalDiskInfo() {
    CTableView* table = m_ui->m_pPhysicalDiskList;
    table->Clear();
    // Row i shows record i, with nothing skipped or sorted. The handlers rely on this when they
    // take the selected row as an index into m_struPhyDiskList; sorting the table would make them
    // act on another disk.
    for (int i = 0; i < RaidPageRules::DiskCount(m_struPhyDiskList); ++i) {
        const QStringList cells = RaidPageRules::DiskRow(*this, m_struPhyDiskList.struPhyDiskInfo[i]);
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column) {
            table->SetText(row, column, cells[column]);
        }
    }
}

int CRaidConfigDlg::GetPhysicalDiskSelectIndex() const {
    // With no current row Qt reports -1. Callers treat any negative result as nothing selected and
    // leave before they index the record.
    return RaidPageRules::SelectIndex(m_ui->m_pPhysicalDiskList->currentIndex().row(), RaidPageRules::kDiskRows);
}

void CRaidConfigDlg::UpdatePhysicalDiskSelectInfo() {
    const int row = GetPhysicalDiskSelectIndex();
    if (row < 0) {
        return;
    }
    // The button follows the disk's type code, so the same button offers to set a spare or to take
    // one back. The Unchanged case keeps the text and state left by the previous selection, or the
    // disabled state from ShowPhysicalDiskTab.
    switch (RaidPageRules::SpareButton(GetPhysicalDiskType(m_struPhyDiskList, row))) {
        case RaidPageRules::ESpareButton::NonSpare:
            m_ui->m_pSetSpareBtn->setEnabled(true);
            m_ui->m_pSetSpareBtn->setText(tr("Non-Spare"));
            break;
        case RaidPageRules::ESpareButton::SetSpareDisabled:
            m_ui->m_pSetSpareBtn->setEnabled(false);
            m_ui->m_pSetSpareBtn->setText(tr("Set Spare"));
            break;
        case RaidPageRules::ESpareButton::SetSpare:
            m_ui->m_pSetSpareBtn->setEnabled(true);
            m_ui->m_pSetSpareBtn->setText(tr("Set Spare"));
            break;
        case RaidPageRules::ESpareButton::Unchanged:
            break;
    }
    SetBaseButtonsEnabled(true);
}

void CRaidConfigDlg::OnPhysicalDiskSelectionChanged(const QItemSelection&, const QItemSelection&) {
    UpdatePhysicalDiskSelectInfo();
}

void CRaidConfigDlg::SetArrayButtonsEnabled(bool enabled) {
    // These buttons act on the selected array, creating a virtual disk and unplugging included.
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_ui->m_pDeleteArrayBtn), static_cast<QPushButton*>(m_ui->m_pRebuildArrayBtn),
          static_cast<QPushButton*>(m_ui->m_pMigrateArrayBtn), static_cast<QPushButton*>(m_ui->m_pCreateVDBtn),
          static_cast<QPushButton*>(m_ui->m_pBtnUnplugSavely)}) {
        button->setEnabled(enabled);
    }
}

void CRaidConfigDlg::ShowArrayTab() {
    // As on the disk tab, the buttons stay off unless the read works and a row becomes selected.
    SetArrayButtonsEnabled(false);
    QWidget* page = m_ui->m_pRaidConfigTableWgt->currentWidget();
    if (!GetArrayInfo(m_struArrayList)) {
        if (page != nullptr) {
            page->setEnabled(false);
        }
        return;
    }
    if (page != nullptr) {
        page->setEnabled(true);
    }
    UpdateArrayInfo();
    if (RaidPageRules::ArrayCount(m_struArrayList) > 0) {
        m_ui->m_pArrayList->setCurrentIndex(m_ui->m_pArrayList->SetIndex(0, 0));
        UpdateArraySelectInfo();
    }
}

void CRaidConfigDlg::UpdateArrayInfo() {
    CTableView* table = m_ui->m_pArrayList;
    table->Clear();
    for (int i = 0; i < RaidPageRules::ArrayCount(m_struArrayList); ++i) {
        const QStringList cells = RaidPageRules::ArrayRow(*this, m_struArrayList.struArrayInfo[i]);
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column) {
            table->SetText(row, column, cells[column]);
        }
    }
}

int CRaidConfigDlg::GetArraySelectIndex() const {
    return RaidPageRules::SelectIndex(m_ui->m_pArrayList->currentIndex().row(), RaidPageRules::kArrayRows);
}

void CRaidConfigDlg::UpdateArraySelectInfo() { SetArrayButtonsEnabled(GetArraySelectIndex() >= 0); }

void CRaidConfigDlg::OnArraySelectionChanged(const QItemSelection&, const QItemSelection&) { UpdateArraySelectInfo(); }

void CRaidConfigDlg::ShowVirtualDiskTab() {
    m_ui->m_pFixBtn->setEnabled(false);
    m_ui->m_pDeleteVDBtn->setEnabled(false);
    QWidget* page = m_ui->m_pRaidConfigTableWgt->currentWidget();
    if (!GetVirtualDiskInfo(*m_pVirtualDiskList)) {
        if (page != nullptr) {
            page->setEnabled(false);
        }
        return;
    }
    if (page != nullptr) {
        page->setEnabled(true);
    }
    UpdateVirtualDiskInfo();
    if (RaidPageRules::VirtualCount(*m_pVirtualDiskList) > 0) {
        m_ui->m_pVirtualDiskList->setCurrentIndex(m_ui->m_pVirtualDiskList->SetIndex(0, 0));
        UpdateVirtualDiskSelectInfo();
    }
}

void CRaidConfigDlg::UpdateVirtualDiskInfo() {
    CTableView* table = m_ui->m_pVirtualDiskList;
    table->Clear();
    for (int i = 0; i < RaidPageRules::VirtualCount(*m_pVirtualDiskList); ++i) {
        // The array list is passed along because a virtual disk's row is built with data from it;
        // the list is the one read last by ShowRaidInfo or by an array read since.
        const QStringList cells = RaidPageRules::VirtualRow(*this, m_pVirtualDiskList->struVDInfo[i], m_struArrayList);
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column) {
            table->SetText(row, column, cells[column]);
        }
    }
}

int CRaidConfigDlg::GetVirtualDiskSelectIndex() const {
    return RaidPageRules::SelectIndex(m_ui->m_pVirtualDiskList->currentIndex().row(), RaidPageRules::kVirtualRows);
}

void CRaidConfigDlg::UpdateVirtualDiskSelectInfo() {
    const int row = GetVirtualDiskSelectIndex();
    m_ui->m_pDeleteVDBtn->setEnabled(row >= 0);
    // The row is tested first: the && stops there for a negative row, which would otherwise index
    // before the start of the list. Fixing also needs a nonzero byRepair in the record.
    m_ui->m_pFixBtn->setEnabled(row >= 0 && m_pVirtualDiskList->struVDInfo[row].byRepair != 0);
}

void CRaidConfigDlg::OnVirtualDiskSelectionChanged(const QItemSelection&, const QItemSelection&) {
    UpdateVirtualDiskSelectInfo();
}

void CRaidConfigDlg::ShowAdapterTab() {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->label_3, m_ui->m_pInterfaceNumLabel, m_ui->m_plabelInterType,
                                         m_ui->m_pInterfaceTypeLabel, m_ui->label_11, m_ui->m_pExpandSupportLabel}) {
        widget->hide();
    }
    QWidget* page = m_ui->m_pRaidConfigTableWgt->currentWidget();
    if (!GetAdapterInfo(m_struAdapterInfo)) {
        if (page != nullptr) {
            page->setEnabled(false);
        }
        InformWithSdkError(tr("Failed to get the information of RAID adapter!"));
        return;
    }
    if (page != nullptr) {
        page->setEnabled(true);
    }
    UpdateAdapterInfo();
}

void CRaidConfigDlg::ClearAdapterInfo() {
    for (QLabel* label :
         {static_cast<QLabel*>(m_ui->m_pVersionLabel), static_cast<QLabel*>(m_ui->m_pInterfaceNumLabel),
          static_cast<QLabel*>(m_ui->m_pInterfaceTypeLabel), static_cast<QLabel*>(m_ui->m_pRaidTypeLabel),
          static_cast<QLabel*>(m_ui->m_pMigrateSupportLabel), static_cast<QLabel*>(m_ui->m_pExpandSupportLabel)}) {
        label->clear();
    }
    m_ui->m_pUpgradeProgressBar->setValue(0);
}

void CRaidConfigDlg::UpdateAdapterInfo() {
    ClearAdapterInfo();
    if (m_raidAbility.arrayTaskSpeed.m_bCapable) {
        QComboBox* speed = m_ui->m_pcomboxBackgroundTask;
        // Detached while the device's speed is put into the box; otherwise showing it would look
        // like a choice by the operator and send the speed straight back.
        disconnect(speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CRaidConfigDlg::OnBackgroundTaskChanged);
        int match = -1;
        for (int i = 0; i < speed->count(); ++i) {
            // The match goes by item data, not by position. Items carry 0, 1 and 2, so a speed of
            // 3 leaves match at -1 and the box blank.
            if (speed->itemData(i).toInt() == m_struBtsCfg.bySpeed) {
                match = i;
            }
        }
        // A speed that was not read also shows as blank, so the zeroed record is not displayed as
        // High Speed, whose data is 0.
        speed->setCurrentIndex(m_speed.WasRead() ? match : -1);
        connect(speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CRaidConfigDlg::OnBackgroundTaskChanged);
    }
    const RaidPageRules::SAdapterValues values =
        RaidPageRules::AdapterValues(*this, m_raidAbility, m_vecRaidLevels, m_struAdapterInfo);
    m_ui->m_pVersionLabel->setText(values.version);
    m_ui->m_pInterfaceNumLabel->setText(values.interfaceNumber);
    m_ui->m_pInterfaceTypeLabel->setText(values.interfaceType);
    m_ui->m_pRaidTypeLabel->setText(values.raidType);
    m_ui->m_pMigrateSupportLabel->setText(values.migrate);
    m_ui->m_pExpandSupportLabel->setText(values.expand);
    if (m_raidAbility.m_bCapable) {
        m_ui->m_pAutoRebuildCheckBtn->setVisible(values.autoRebuildShown);
    }
    // isHidden tells whether the box itself was hidden. isVisible would also be false while a
    // parent is not on screen, and the tick would then be skipped.
    if (!m_ui->m_pAutoRebuildCheckBtn->isHidden()) {
        // This can call OnAutoRebuildStateChanged, which compares the tick with the same field;
        // for 0 and 1 the two agree and nothing is sent.
        m_ui->m_pAutoRebuildCheckBtn->setChecked(m_struAdapterInfo.byAutoRebuild == 1);
    }
}

// ---- closing ----

void CRaidConfigDlg::OnClose() {
    // A request to close while Busy is true is dropped and not remembered, so the operator has to
    // ask again afterwards.
    if (!Busy()) {
        close();
    }
}

// ---- physical disk tab operations ----

void CRaidConfigDlg::OnQuickConfigClick() {
    CArrayQuickConfigDlg dialog(RaidPageOperator(m_pDevConfigUnify), &m_raidAbility, this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Quick Config"));
    CModalSeam::ExecDialog(dialog);
    // Reloaded whatever the dialog returned, so a change made before it was cancelled shows as
    // well.
    ShowPhysicalDiskTab();
}

void CRaidConfigDlg::OnCreateArrayClick() {
    CCreateArrayDlg dialog(m_pDevConfigUnify, m_iRaidTypes, &m_struPhyDiskList, &m_raidAbility, this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Create Array"));
    CModalSeam::ExecDialog(dialog);
    ShowPhysicalDiskTab();
}

void CRaidConfigDlg::OnSetSpareClick() {
    const int row = GetPhysicalDiskSelectIndex();
    if (row < 0) {
        return;
    }
    // The kind picks the action: 1 to 3 goes straight to the device with spare type 0, which makes
    // it a non-spare disk, and 0 opens the dialog. A general disk inside an array gives -1 and
    // nothing happens.
    const int kind = GetPhysicalDiskType(m_struPhyDiskList, row);
    const int slot = m_struPhyDiskList.struPhyDiskInfo[row].wPhySlot;
    if (kind >= 1 && kind <= 3) {
        NET_DVR_SPARE_DISK_PARAM request;
        std::memset(&request, 0, sizeof(request));
        request.wPhySlot = static_cast<WORD>(slot);
        request.bySpareType = 0;
        RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
        // The operation calls of this kind return nonzero for success, unlike the scan, unplug and
        // upgrade starts, where a negative value means refusal. The two tests must not be mixed
        // up.
        if (raid != nullptr && raid->SetSpareDisk(&request) != 0) {
            ShowPhysicalDiskTab();
        } else {
            InformWithSdkError(tr("Failed to set the disk as Non-spare disk!"));
        }
        return;
    }
    if (kind != 0) {
        return;
    }
    if (!GetArrayInfo(m_struArrayList)) {
        InformWithSdkError(tr("Failed to get the information of array!"));
        return;
    }
    CSetSpareDlg dialog(RaidPageOperator(m_pDevConfigUnify), slot, &m_struArrayList, &m_raidAbility, this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Set Spare"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        ShowPhysicalDiskTab();
    }
}

void CRaidConfigDlg::OnRescan() {
    if (RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify)) {
        // A scan the SDK refuses to start would otherwise show nothing.
        if (raid->ScanRaidStart(&CRaidConfigDlg::RescanCallback, reinterpret_cast<void*>(m_callbackToken)) < 0) {
            ShowLastError(QString());
        }
    }
}

void CRaidConfigDlg::RescanCallback(int, unsigned int state, void* user) {
    SRaidPageCallbacks& callbacks = RaidPageCallbacks();
    std::lock_guard<std::mutex> lock(callbacks.mutex);
    // The user pointer carries a number and is not dereferenced. A callback that comes after the
    // page has gone finds no entry and ends quietly, where a page address would point to freed
    // memory.
    auto found = callbacks.pages.find(reinterpret_cast<quintptr>(user));
    if (found != callbacks.pages.end()) {
        emit found->second->RescanInfo(static_cast<long>(state));
    }
}

void CRaidConfigDlg::UnplugSavelyCallback(int, unsigned int state, void* user) {
    SRaidPageCallbacks& callbacks = RaidPageCallbacks();
    std::lock_guard<std::mutex> lock(callbacks.mutex);
    auto found = callbacks.pages.find(reinterpret_cast<quintptr>(user));
    if (found != callbacks.pages.end()) {
        emit found->second->UnplugSavelyInfo(static_cast<long>(state));
    }
}

void CRaidConfigDlg::OnRescanInfo(long dwState) {
    // The rules answer three separate questions for a state: whether the label changes, whether
    // the scan is still running and whether the disks have to be read again. The running flag is
    // updated before the early return, so it also follows states that need no reload.
    const RaidPageRules::SProgressState state = RaidPageRules::RescanState(dwState);
    if (state.textChanged) {
        m_ui->m_plabelRescanInfo->setText(state.text);
    }
    m_bRescanRunning = state.running;
    if (!state.reload) {
        return;
    }
    m_ui->m_pPhysicalDiskList->Clear();
    // The tab is taken by position and not as the current one, because the operator may have moved
    // to another tab before the scan reported this state.
    QWidget* tab = m_ui->m_pRaidConfigTableWgt->widget(0);
    // Emptied together with the table, so that the record does not keep disks the table no longer
    // shows.
    std::memset(&m_struPhyDiskList, 0, sizeof(m_struPhyDiskList));
    if (GetPhysicalDiskInfo(m_struPhyDiskList)) {
        tab->setEnabled(true);
        UpdatePhysicalDiskInfo();
    } else {
        tab->setEnabled(false);
    }
}

// ---- array tab operations ----

void CRaidConfigDlg::OnDeleteArray() {
    const int row = GetArraySelectIndex();
    if (row < 0) {
        return;
    }
    // An answer of 0 is a refusal, and nothing has been sent to the device up to this point.
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Delete Array"),
            tr("Delete array will make all the data of the array lost,are you sure you want to continue?"),
            this) == 0) {
        return;
    }
    RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
    // The device is given the array's own number from the record, not the table row: row 0 may
    // well hold array 3.
    if (raid != nullptr && raid->DelArray(m_struArrayList.struArrayInfo[row].wArrayID) != 0) {
        Inform(tr("Delete array succeed."));
        ShowArrayTab();
    } else {
        ShowLastError(QString());
    }
}

void CRaidConfigDlg::GetMigrateType(int level, std::vector<int>& targets) {
    RaidPageRules::MigrateTargets(m_raidAbility, level, targets);
}

void CRaidConfigDlg::OnRebuildArray() {
    const int row = GetArraySelectIndex();
    // The disks are read again because the dialog gets the list by pointer, and the copy in memory
    // may date from the last look at the disk tab. If the read fails, the message has already been
    // shown and no dialog opens.
    if (row < 0 || !GetPhysicalDiskInfo(m_struPhyDiskList)) {
        return;
    }
    CRebuildArrayDlg dialog(RaidPageOperator(m_pDevConfigUnify), &m_struArrayList.struArrayInfo[row],
                            &m_struPhyDiskList, this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Rebuild Array"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        ShowArrayTab();
    }
}

void CRaidConfigDlg::OnMigrateArray() {
    const int row = GetArraySelectIndex();
    if (row < 0 || !GetPhysicalDiskInfo(m_struPhyDiskList)) {
        return;
    }
    std::vector<int> targets;
    // The targets are worked out from the array's present level and the page's ability before the
    // dialog opens.
    GetMigrateType(m_struArrayList.struArrayInfo[row].byRaidType, targets);
    // The dialog gets pointers into this page's members. It is modal and local, so it is gone
    // before the page reads these lists again through ShowArrayTab.
    CMigrateArrayDlg dialog(RaidPageOperator(m_pDevConfigUnify), &m_struArrayList.struArrayInfo[row],
                            &m_struPhyDiskList, targets, &m_raidAbility, this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Migrate Array"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        ShowArrayTab();
    }
}

void CRaidConfigDlg::OnCreateVirtualDisk() {
    const int row = GetArraySelectIndex();
    if (row < 0 || !GetVirtualDiskInfo(*m_pVirtualDiskList)) {
        return;
    }
    tagNET_DVR_ARRAY_SPACE_ALLOC_INFO space;
    std::memset(&space, 0, sizeof(space));
    if (!GetArrayAllocInfo(m_struArrayList.struArrayInfo[row].wArrayID, space)) {
        ShowLastError(QString());
    }
    {
        // The dialog is given the row together with the whole list, while the free space above was
        // asked for by the array's own number; the two are not interchangeable.
        CCreateVirtualDiskDlg dialog(m_pDevConfigUnify, row, &m_struArrayList, m_pVirtualDiskList.get(), &space,
                                     &m_raidAbility, this);
        dialog.SetPageContext(Context());
        dialog.SetTitle(tr("Create Virtual Disk"));
        if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
            ShowArrayTab();
        }
    }
    // Draws again from the record in memory, without another device read, and moves the selection
    // back to the first array. This happens after a cancel too.
    UpdateArrayInfo();
    if (RaidPageRules::ArrayCount(m_struArrayList) > 0) {
        m_ui->m_pArrayList->setCurrentIndex(m_ui->m_pArrayList->SetIndex(0, 0));
        SetArrayButtonsEnabled(true);
    }
}

void CRaidConfigDlg::OnUnplugSavely() {
    const int row = GetArraySelectIndex();
    if (row < 0) {
        return;
    }
    RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
    // Only the start is judged here. Later progress comes through UnplugSavelyCallback, which
    // finds this page by the same token that the scan uses.
    if (raid != nullptr &&
        raid->RaidPullDiskStart(m_struArrayList.struArrayInfo[row].wArrayID, &CRaidConfigDlg::UnplugSavelyCallback,
                                reinterpret_cast<void*>(m_callbackToken)) < 0) {
        ShowLastError(QString());
    }
}

void CRaidConfigDlg::OnUnplugSavelyInfo(long dwState) {
    const RaidPageRules::SProgressState state = RaidPageRules::UnplugState(dwState);
    if (state.textChanged) {
        m_ui->m_plabelUnplugInfo->setText(state.text);
    }
    m_bUnplugRunning = state.running;
    if (!state.reload) {
        return;
    }
    m_ui->m_pArrayList->Clear();
    // Tab 1, the array tab, is addressed by position for the same reason as in OnRescanInfo: it
    // need not be the current one when the state arrives.
    QWidget* tab = m_ui->m_pRaidConfigTableWgt->widget(1);
    if (GetArrayInfo(m_struArrayList)) {
        tab->setEnabled(true);
        UpdateArrayInfo();
    } else {
        tab->setEnabled(false);
    }
}

// ---- virtual disk tab operations ----

void CRaidConfigDlg::OnFixVirtualDisk() {
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0) {
        return;
    }
    RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
    // Virtual disks are named to the device by the slot in their record, for fixing as well as for
    // deleting, and not by the table row.
    if (raid != nullptr && raid->RepairVD(m_pVirtualDiskList->struVDInfo[row].wSlot) != 0) {
        Inform(tr("Fix virtual disk succeed."));
        ShowVirtualDiskTab();
    } else {
        InformWithSdkError(tr("Failed to fix virtual disk!"));
    }
}

void CRaidConfigDlg::OnDeleteVirtualDisk() {
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0) {
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete Virtual Disk"),
                                       tr("Delete virtual disk will make all the data of the virtual disk "
                                          "lost,are you sure you want to continue?"),
                                       this) == 0) {
        return;
    }
    RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
    if (raid != nullptr && raid->DelVD(m_pVirtualDiskList->struVDInfo[row].wSlot) != 0) {
        Inform(tr("Delete virtual disk succeed."));
        ShowVirtualDiskTab();
        // Done after a delete, where a disk has disappeared, but not after a fix, which keeps the
        // virtual disk.
        UpdateHardDiskInfo(m_pDevConfigUnify, this);
    } else {
        ShowLastError(QString());
    }
}

// ---- adapter settings ----

void CRaidConfigDlg::OnBackgroundTaskChanged(int iIndex) {
    // A speed never read is never written: the record would go out zeroed.
    if (!m_speed.WasRead() || iIndex < 0) {
        return;
    }
    // The value comes from the item's data, and only this byte changes; the rest of the record
    // goes back as it was read.
    m_struBtsCfg.bySpeed = static_cast<BYTE>(m_ui->m_pcomboxBackgroundTask->itemData(iIndex).toInt());
    m_speed.Put(m_struBtsCfg);
    if (!m_speed.Send().ok()) {
        Inform(tr("Failed to save background task speed!"));
    }
}

void CRaidConfigDlg::OnAutoRebuildStateChanged() {
    const BYTE before = m_struAdapterInfo.byAutoRebuild;
    const bool ticked = m_ui->m_pAutoRebuildCheckBtn->isChecked();
    // The comparison filters out calls where the tick already agrees with the record, as when
    // UpdateAdapterInfo sets the box. Only a real change reaches the device.
    if ((ticked ? 1 : 0) == before || m_pDevConfigUnify == nullptr) {
        return;
    }
    m_struAdapterInfo.byAutoRebuild = ticked ? 1 : 0;
    if (SendRecord<RaidAdapterConfig>(m_pDevConfigUnify, m_struAdapterInfo, false).state == ESlotSend::Sent) {
        Inform(tr("Save RAID adapter information succeed."));
        return;
    }
    {
        // Without the blocker, putting the tick back would enter this slot again while the record
        // still holds the new value. Starting from 0, the record holds 1 at this point; the
        // unticked box would differ from it, and a second write would go out.
        const QSignalBlocker blocker(m_ui->m_pAutoRebuildCheckBtn);
        m_ui->m_pAutoRebuildCheckBtn->setChecked(!ticked);
    }
    // Restored so that the record matches the device and the box again; the next click is compared
    // with this value.
    m_struAdapterInfo.byAutoRebuild = before;
    ShowLastError(QString());
}

void CRaidConfigDlg::OnRaidEnabled() {
    const bool ticked = m_ui->m_pcheckBoxRaid->isChecked();
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Raid Switch"),
            tr("Switch of the raid will take effect after rebooting device, are you sure you want to continue?"),
            this) == 0) {
        // The box has already changed when this slot runs, so undoing it means setting the
        // opposite of what it shows now.
        SetSwitchQuietly(!ticked);
        return;
    }
    NET_DVR_DISK_RAID_INFO raid;
    std::memset(&raid, 0, sizeof(raid));
    // Only a state read from the device is sent back, changed in its one byte.
    if (!ReadRecord<DiskRaidInfoConfig>(m_pDevConfigUnify, raid)) {
        SetSwitchQuietly(!ticked);
        InformWithSdkError(tr("Failed to get the information of disk raid!"));
        return;
    }
    raid.byEnable = ticked ? 1 : 0;
    if (SendRecord<DiskRaidInfoConfig>(m_pDevConfigUnify, raid, false).state == ESlotSend::Sent) {
        // The window goes, and the page with it.
        CloseConfigWindow(m_pDevConfigUnify->GetHandle(), kRaidPageRebootReason);
        return;
    }
    SetSwitchQuietly(!ticked);
    ShowLastError(QString());
}

// ---- firmware upgrade ----

QString CRaidConfigDlg::GetUpgradeStatusStr(int state) {
    const RaidPageRules::SUpgradeState shown = RaidPageRules::UpgradeState(state);
    // A negative bar value means that the state leaves the bar alone. The method thus has a side
    // effect on the bar besides returning the text.
    if (shown.bar >= 0) {
        m_ui->m_pUpgradeProgressBar->setValue(shown.bar);
    }
    return shown.text;
}

void CRaidConfigDlg::SetBaseButtonsEnabledForUpgrade(bool enabled) {
    for (const char* name : {"m_pConfirmBtn", "m_pCancelBtn"}) {
        // The buttons are searched by object name among this page's children, and a name that is
        // not found is skipped. Renaming either button in the form would leave it enabled during
        // an upgrade without any error.
        if (auto* button = findChild<QPushButton*>(QLatin1String(name))) {
            button->setEnabled(enabled);
        }
    }
}

void CRaidConfigDlg::OnUpgradeClick() {
    const QByteArray path = QByteArray::fromStdString(
        KELO_GUI_NS::ConvertFromUnicodeQString(m_ui->m_pUpgradeFileCmb->currentText().trimmed(), false));
    char buffer[RaidPageRules::kUpgradePathBytes];
    // A path that does not fit the fixed buffer is refused and not cut, since a shortened path
    // would name a different file.
    if (!RaidPageRules::UpgradePath(path, buffer)) {
        Inform(tr("The path of the upgrade file is too long."));
        return;
    }
    RaidOperator* raid = RaidPageOperator(m_pDevConfigUnify);
    m_iUpgradeHandle = raid != nullptr ? raid->AdapterUpgrade(buffer) : -1;
    if (m_iUpgradeHandle < 0) {
        // Any negative answer becomes -1, the value that marks no upgrade for OnUpgradeTimer and
        // the destructor.
        m_iUpgradeHandle = -1;
        ShowLastError(tr("Upgrade failed!") + QLatin1Char(' '));
        return;
    }
    m_ui->m_pUpgradeProgressBar->setValue(0);
    m_ui->m_pUpgradeBtn->setEnabled(false);
    if (m_pUpgradeTimer != nullptr) {
        m_pUpgradeTimer->Start(kRaidPageUpgradePollMs);
    }
    // The tabs and the two buttons stay locked as long as the upgrade runs, so no other RAID
    // operation can be started from this page. OnUpgradeTimer unlocks them when a state other than
    // running arrives.
    m_ui->m_pRaidConfigTableWgt->setEnabled(false);
    SetBaseButtonsEnabledForUpgrade(false);
}

void CRaidConfigDlg::OnUpgradeTimer() {
    // A tick that still arrives after the upgrade has ended finds -1 here and does not ask the SDK
    // about a closed handle.
    if (m_iUpgradeHandle < 0) {
        return;
    }
    IStorageSdkCalls& sdk = Context().Services().StorageSdk();
    const int state = sdk.GetUpgradeState(m_iUpgradeHandle);
    const QString text = GetUpgradeStatusStr(state);
    if (state == NET_DVR_UPGRADE_RUNNING) {
        // A negative progress answer is shown as 0. The timer keeps running, and the next tick
        // asks again.
        m_ui->m_pUpgradeProgressBar->setValue(std::max(0, sdk.GetUpgradeProgress(m_iUpgradeHandle)));
        return;
    }
    const bool success = state == NET_DVR_UPGRADE_SUCCESS;
    // The upgrade is over: its handle and timer end before any box, whose
    // loop may see the window deleted (and this page with it).
    sdk.CloseUpgradeHandle(m_iUpgradeHandle);
    m_iUpgradeHandle = -1;
    if (m_pUpgradeTimer != nullptr) {
        m_pUpgradeTimer->Stop();
    }
    // Everything locked by OnUpgradeClick is released before the outcome is shown, on failure as
    // well as on success, so that another attempt is possible.
    m_ui->m_pUpgradeBtn->setEnabled(true);
    SetBaseButtonsEnabledForUpgrade(true);
    m_ui->m_pRaidConfigTableWgt->setEnabled(true);
    if (success) {
        m_ui->m_pUpgradeProgressBar->setValue(100);
    } else {
        // Not every end state opens a box; the rules decide. In either case the method ends here,
        // because a reboot is offered only after a successful upgrade.
        if (RaidPageRules::UpgradeState(state).boxed) {
            Inform(text);
        }
        return;
    }
    // Only the answer 1 leads on to the reboot; any other answer leaves the device running and the
    // page open.
    if (CWarnInfoDlg::CheckMessageInfo(tr("Information"), text, this) != 1) {
        return;
    }
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->RebootDevice() != 0) {
        Inform(tr("Reboot successful."));
        CloseConfigWindow(m_pDevConfigUnify->GetHandle(), kRaidPageRebootReason);
        return;
    }
    Inform(tr("Reboot failed!"));
}

}  // namespace YKConfig
