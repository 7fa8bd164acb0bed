/*
 * Edits one subsystem of an alarm panel, its links to zones, keyboards and users, and lists its
 * zones page by page. A visit first scans the subsystems to learn which are public and whom they
 * link; until EndScan the selector is closed, and after it OnSubsystemNoChanged loads each picked
 * one. That method is also the common way to reload after a save. The form and the linkage dialogs
 * edit the working copies m_struSubsystem and m_struSubsystemEx, which are put into the slots when
 * sent. The main record goes out with Apply, the extended one by itself when its dialog is
 * accepted. Two maps of flags mark the subsystems and zones whose records must be read anew.
 */
#include "zonepages/CSubsystemConfig.h"

#include <cstring>
#include <new>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/DeviceFieldText.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CLinkageUI.h"
#include "zonepages/ZoneRecordRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_SubsystemConfig.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

// These numbers must follow the order of the header labels set in the constructor, since
// doSetDefenceRow writes each cell by them.
enum ESubsystemZoneColumn {
    kSubsystemColumnZone = 0,
    kSubsystemColumnName = 1,
    kSubsystemColumnSubsystem = 2,
    kSubsystemColumnStatus = 3
};

}  // namespace

// Both slots follow the selector: they take the picked number, are read only while a single
// subsystem is picked, and ask PickedIsStale whether a fresh read is due. The extended slot also
// needs m_bExtended, so a panel without that part is never asked for it.
CSubsystemConfig::CSubsystemConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_SubsystemConfig>()),
      m_subsystem(AddRefreshedPointSlot<SubsystemConfig>([this] { return PickedSubsystem(); },
                                                         [this] { return OneSubsystemPicked(); },
                                                         [this] { return PickedIsStale(); })),
      m_subsystemEx(AddRefreshedPointSlot<SubsystemExConfig>([this] { return PickedSubsystem(); },
                                                             [this] { return m_bExtended && OneSubsystemPicked(); },
                                                             [this] { return PickedIsStale(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The working copies are plain structures and hold zeros until ShowForm or the scan fills
    // them.
    std::memset(&m_struSubsystem, 0, sizeof(m_struSubsystem));
    std::memset(&m_struSubsystemEx, 0, sizeof(m_struSubsystemEx));
    m_pMenu = new QMenu(this);
    // The page is the parent of the actions, so they outlive their removal from the menu, which is
    // cleared and filled again on every visit.
    m_pActionSubsystem = new QAction(tr("Subsystem Linkage"), this);
    m_pActionZone = new QAction(tr("Defence Area Linkage"), this);
    m_pActionKeyboard = new QAction(tr("Keyboard Linkage"), this);
    m_pActionKeyboardUser = new QAction(tr("Keyboard User Linkage"), this);
    m_ui->m_pDefenceTreeView->SetHeaderLabels(
        {tr("Defence Area"), tr("Name"), tr("Subsystem No."), tr("Module Status")});

    connect(m_pActionZone, &QAction::triggered, this, &CSubsystemConfig::OnDefenceAreaLinkage);
    connect(m_pActionSubsystem, &QAction::triggered, this, &CSubsystemConfig::OnSusystemLinkage);
    connect(m_pActionKeyboard, &QAction::triggered, this, &CSubsystemConfig::OnKeyBoardLinkage);
    connect(m_pActionKeyboardUser, &QAction::triggered, this, &CSubsystemConfig::OnKeyBoardUserLinkage);
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CSubsystemConfig::OnSlotApply);
    // The menu runs through the modal seam below the button: a button's own
    // menu would run an event loop of its own.
    connect(m_ui->m_pPushButtonLinkage, &QPushButton::clicked, this, &CSubsystemConfig::OnLinkageButton);
    connect(m_ui->m_pPushButtonFirstPage, &QPushButton::clicked, this, &CSubsystemConfig::OnShowFirstPage);
    connect(m_ui->m_pPushButtonPrevPage, &QPushButton::clicked, this, &CSubsystemConfig::OnShowPrevPage);
    connect(m_ui->m_pPushButtonNextPage, &QPushButton::clicked, this, &CSubsystemConfig::OnShowNextPage);
    connect(m_ui->m_pPushButtonLastPage, &QPushButton::clicked, this, &CSubsystemConfig::OnShowLastPage);
    connect(m_ui->m_pCheckBoxPublicSubsystem, &QCheckBox::stateChanged, this,
            &CSubsystemConfig::OnPublicSubsystemCkbStateChanged);
}

CSubsystemConfig::~CSubsystemConfig() = default;

QPushButton* CSubsystemConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

void CSubsystemConfig::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        // The key saves only what the button would: a subsystem shown closed
        // (all subsystems, or one whose read failed) holds no edit to send.
        if (m_ui->m_pPushButtonApply->isEnabled()) {
            OnSlotApply();
        }
        // Taken even when nothing was saved, so the base dialog never sees the save key.
        e->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(e);
}

// May be null; the callers then count 0 points.
CAlarmDeviceAbilityHelper* CSubsystemConfig::Counts() const {
    CDevConfigUnify* hub = Context().Hub();
    return hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
}

// Changes only entries already in the map. A number that was never entered stays absent, and
// RefreshFlag reports it as 0, not stale.
void CSubsystemConfig::SetNeedRefresh(std::map<int, int>& flags, int value) {
    for (auto& flag : flags) {
        flag.second = value;
    }
}

int CSubsystemConfig::RefreshFlag(const std::map<int, int>& flags, int key) const {
    const auto found = flags.find(key);
    return found != flags.end() ? found->second : 0;
}

// -1 when nothing is picked, which OneSubsystemPicked turns down along with the entry for all
// subsystems.
int CSubsystemConfig::PickedSubsystem() const {
    QComboBox* selector = m_ui->m_pComboBoxSubsystemNo;
    return selector->currentIndex() >= 0 ? selector->currentData().toInt() : -1;
}

bool CSubsystemConfig::OneSubsystemPicked() const {
    const int n = PickedSubsystem();
    return n >= 1 && n != SubsystemPageRules::kAllSubsystems;
}

bool CSubsystemConfig::PickedIsStale() const { return RefreshFlag(m_mapSubsystemRefresh, PickedSubsystem()) != 0; }

QString CSubsystemConfig::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<SubsystemExConfig>::ConfigId() ? tr("Subsystem External") : tr("Subsystem");
}

QString CSubsystemConfig::SaveFailureNameOf(int configId) const { return ReadFailureNameOf(configId); }

// Marks left from an earlier visit are dropped before the scan starts.
bool CSubsystemConfig::ShowWnd() {
    SetNeedRefresh(m_mapSubsystemRefresh, 0);
    SetNeedRefresh(m_mapZoneRefresh, 0);
    return InitUIControl();
}

// The remembered state keeps the connection single however often this is called; a second one
// would load each picked subsystem twice.
void CSubsystemConfig::ConnectSelector(bool connectIt) {
    if (connectIt && !m_bSelectorConnected) {
        connect(m_ui->m_pComboBoxSubsystemNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSubsystemConfig::OnSubsystemNoChanged);
    } else if (!connectIt && m_bSelectorConnected) {
        disconnect(m_ui->m_pComboBoxSubsystemNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CSubsystemConfig::OnSubsystemNoChanged);
    }
    m_bSelectorConnected = connectIt;
}

// Prepares everything that depends on the capability and then starts the scan. True means only
// that the scan was set off: the first subsystem appears when EndScan runs.
bool CSubsystemConfig::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    m_subsystemAbility = hub->GetAlarmHostAbility().SubSystem;
    const AlarmSubSystemPart1Config& part1 = m_subsystemAbility.SubSystemConfig.Part1Config;
    const AlarmSubSystemPart2Config& part2 = m_subsystemAbility.SubSystemConfig.Part2Config;

    // Must be set before any subsystem is loaded, since the extended slot's condition and ShowForm
    // both test it.
    m_bExtended = part2.m_bCapable;
    // The link to other subsystems is not added here. It depends on the picked subsystem being
    // public, so OnSubsystemNoChanged and the check box handle it.
    m_pMenu->clear();
    if (m_bExtended) {
        if (part2.jointZone) {
            m_pMenu->addAction(m_pActionZone);
        }
        if (part2.jointKeyboard) {
            m_pMenu->addAction(m_pActionKeyboard);
        }
        if (part2.jointOperaterUser) {
            m_pMenu->addAction(m_pActionKeyboardUser);
        }
    }
    m_ui->m_pLinkWidget->setVisible(m_bExtended);
    m_ui->m_pPushButtonLinkage->setVisible(m_bExtended);

    m_ui->m_pCheckBoxEnableHostageReport->setVisible(part1.hostageReportEnable);
    m_ui->m_pCheckBoxKeyToneOfArmOrDisarm->setVisible(part1.keyboardWarmingOfArmDisarmReport);
    m_ui->m_pCheckBoxKeyToneOfManualTestReport->setVisible(part1.keyboardWarmingOfTestReport);
    m_ui->m_pCheckBoxKeyZoomArm->setVisible(part1.keySwitchZoneArm);
    m_ui->m_pCheckBoxKeyZoomArmReport->setVisible(part1.keySwitchZoneArmReport);
    m_ui->m_pCheckBoxKeyZoomDisarm->setVisible(part1.keySwitchZoneDisarm);
    m_ui->m_pCheckBoxKeyZoomDisarmReport->setVisible(part1.keySwitchZoneDisarmReport);

    // The array is indexed by the delay constants, so enter, exit and alarm must stand in that
    // order; CheckUIData uses the same order for its refusals.
    QLineEdit* delays[3] = {m_ui->m_pLineEditEnterDelay, m_ui->m_pLineEditExitDelay, m_ui->m_pLineEditAlarmDelayTime};
    for (int field = SubsystemPageRules::kEnterDelay; field <= SubsystemPageRules::kAlarmDelay; ++field) {
        delays[field]->setValidator(BuildInputValidator(SubsystemPageRules::DelayRange(part1, field), delays[field]));
        delays[field]->setToolTip(SubsystemPageRules::DelayHint(part1, field));
    }
    m_ui->m_pLabelAlarmDelayTime->setVisible(part1.sirenDelayTime.m_bCapable);
    m_ui->m_pLineEditAlarmDelayTime->setVisible(part1.sirenDelayTime.m_bCapable);

    std::vector<QString> texts;
    std::vector<QVariant> values;
    for (const SSubsystemEntry& entry : SubsystemPageRules::SelectorEntries(m_subsystemAbility.subSystemNo.m_options)) {
        texts.push_back(entry.text);
        values.emplace_back(entry.value);
    }
    // Cut off before the box is emptied and filled, and joined again only by EndScan, so no
    // subsystem loads while the public ones are still unknown.
    ConnectSelector(false);
    m_ui->m_pComboBoxSubsystemNo->clear();
    InitCombox(m_ui->m_pComboBoxSubsystemNo, texts, values);

    ScanSubsystems();
    return true;
}

void CSubsystemConfig::ScanSubsystems() {
    // Drops a scan still running from an earlier visit before another is set up.
    m_scanReader.Drop();
    const int subsystems = Counts() != nullptr ? Counts()->GetSubsysyemNum() : 0;
    QList<int> asked;
    for (int i = 1; i <= subsystems; ++i) {
        asked << i;
    }
    // With no subsystems, or the public limit already reached, there is nothing to learn and the
    // page opens at once. A limit of 0 takes this way too, since even an empty record has reached
    // it.
    if (asked.isEmpty() || ScanIsFull()) {
        EndScan(true);
        return;
    }
    const bool started = m_scanReader.Read<SubsystemConfig>(
        Context().Hub(), asked, false, [this](int state, int subsystem) { OnSubsystemScanned(state, subsystem); },
        [this](ZUL_INT32) { EndScan(true); });
    if (!started) {
        Context().ShowLastErrorOf(this, tr("Subsystem"), true);
        EndScan(false);
        return;
    }
    // Until the scan ends the picked subsystem's public state is not known:
    // nothing is picked or edited meanwhile.
    m_ui->m_pComboBoxSubsystemNo->setEnabled(false);
    setConfigControlEnable(false);
}

// Compares the size of the public record with the panel's limit for public subsystems. With a
// limit of 1, the scan can stop as soon as the first one is recorded.
bool CSubsystemConfig::ScanIsFull() const {
    return m_publicRecord.Size() >= m_subsystemAbility.SubSystemConfig.Part1Config.publicSubSystemNum;
}

// Called for each subsystem the reader has dealt with. It takes the record from the hub's copy and
// hands it to the public record.
void CSubsystemConfig::OnSubsystemScanned(int state, int subsystem) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // Which subsystems are public, and whom they link, decides what the
    // picked one may become: each is read for it, in the hub's copy the
    // picked one's slot then reads.
    CRecordSlot<SubsystemConfig> slot = hub->Record<SubsystemConfig>(subsystem);
    if (state != 0 || !slot.Read(false).ok()) {
        // The selector stays deaf until the next show: its entries would
        // show subsystems whose public state is not known.
        StopScan();
        Context().ShowLastErrorOf(this, tr("Subsystem"), true);
        EndScan(false);
        return;
    }
    // SaveSubsystemLinkage takes the number and the record from these two members, so they are
    // borrowed during the scan. OnSubsystemNoChanged sets them again for the subsystem that is
    // really picked.
    m_iSubsystemNo = subsystem;
    m_struSubsystem = slot.Get();
    SaveSubsystemLinkage();
    m_mapSubsystemRefresh[subsystem] = 0;
    // Subsystems not yet reached need no reading now; each is read when it is picked.
    if (ScanIsFull()) {
        StopScan();
        EndScan(true);
    }
}

void CSubsystemConfig::StopScan() {
    // Its end, reported as the stop returns, is no end of this scan's.
    m_scanReader.Stop();
}

// Reached from every way a scan can finish. After a failure the box can be opened again, but it
// stays unconnected and the controls stay closed.
void CSubsystemConfig::EndScan(bool read) {
    m_scanReader.Stop();
    m_ui->m_pComboBoxSubsystemNo->setEnabled(true);
    if (!read) {
        return;
    }
    if (m_ui->m_pComboBoxSubsystemNo->count() > 0) {
        m_ui->m_pComboBoxSubsystemNo->setCurrentIndex(0);
        // Called directly because the selector is not connected yet and setCurrentIndex reaches
        // nobody. Connecting afterwards makes the first load happen exactly once.
        OnSubsystemNoChanged(0);
    }
    ConnectSelector(true);
}

// Loads the subsystem at this index: its records, its public state and its zones. AfterSend,
// ShowPanelsValues and ApplySubsystemExConfig call it with the current index to reload, so it must
// work when the index has not changed.
void CSubsystemConfig::OnSubsystemNoChanged(int index) {
    if (index < 0 || Context().Hub() == nullptr) {
        return;
    }
    const int n = m_ui->m_pComboBoxSubsystemNo->itemData(index).toInt();
    const AlarmSubSystemPart1Config& part1 = m_subsystemAbility.SubSystemConfig.Part1Config;
    m_ui->m_pCheckBoxPublicSubsystem->setVisible(n == 1);
    if (n != 1) {
        RemoveSubsystemLinkageAction();
    }
    m_iSubsystemNo = n;

    // The entry for all subsystems has no record to edit, so the form closes and no slot is read;
    // the zone list below is still filled for it.
    if (n == SubsystemPageRules::kAllSubsystems || n == -1) {
        setConfigControlEnable(false);
    } else {
        setConfigControlEnable(true);
        // A subsystem not read shows what its slot holds (nothing), never the
        // subsystem shown before, and stays closed until it reads.
        const bool read = ShowPoint();
        if (read) {
            // Cleared only after a good read. A failed one keeps its mark, so the next pick asks
            // the panel again.
            m_mapSubsystemRefresh[n] = 0;
        } else if (!AnySlotRead()) {
            ShowForm();
        }

        // The public state comes from m_publicRecord and overrides what ShowForm has just set in
        // the box. The menu entry is added or removed explicitly because the box signals only a
        // change, and it may already stand as wanted.
        if (IsPublicSubsystem(n)) {
            m_ui->m_pCheckBoxPublicSubsystem->setChecked(true);
            AddSubsystemLinkageAction();
        } else {
            m_ui->m_pCheckBoxPublicSubsystem->setChecked(false);
            RemoveSubsystemLinkageAction();
            // A subsystem that is not public can become so only while there is room under the
            // limit and no public one links it. This has to follow the general enabling above,
            // which would open the box again.
            m_ui->m_pCheckBoxPublicSubsystem->setEnabled(!(IsPublicSubsystemFull() || IsBeLinked(n)));
            m_ui->m_pCheckBoxPublicSubsystem->setVisible(part1.publicSubSystemNum != 0);
        }
        // Done last, since the lines above may have opened the public box again.
        if (!read) {
            setConfigControlEnable(false);
        }
    }

    m_ui->m_pDefenceTreeView->Clear();
    if (Context().Hub()->GetAlarmHostAbility().Zone.GetZoneList.enabled) {
        std::vector<int> zones;
        // The old pages must go first: Paging does not replace a page that exists, so the zones of
        // the subsystem shown before would stay.
        m_paging.m_mapPages.clear();
        m_iCurrentPage = 0;
        // A result other than 0 means the list was read.
        if (Context().Hub()->GetAlarmDevOperator()->GetSubsystemZoneList(n, zones) != 0) {
            m_paging.Paging(zones);
            doShowPage();
        } else {
            // The pages of the subsystem shown before would page through
            // zones that are not this subsystem's.
            UpdatePagingControl();
        }
    }
}

// Refreshes the working copies from the slots. Unsent changes in them, such as links just chosen,
// are replaced here.
void CSubsystemConfig::ShowForm() {
    m_struSubsystem = m_subsystem.Get();
    if (m_bExtended) {
        m_struSubsystemEx = m_subsystemEx.Get();
    }
    ShowSubsystem();
}

// Fills hidden controls as well. SaveConfig reads every control without asking whether it is
// shown, so an option the panel does not offer goes back with the value it came with.
void CSubsystemConfig::ShowSubsystem() {
    const SSubsystemForm form = SubsystemPageRules::FormOf(m_struSubsystem);
    m_ui->m_pLineEditEnterDelay->setText(form.enterDelay);
    m_ui->m_pLineEditExitDelay->setText(form.exitDelay);
    m_ui->m_pLineEditAlarmDelayTime->setText(form.alarmDelay);
    m_ui->m_pCheckBoxEnableHostageReport->setChecked(form.hostageReport);
    m_ui->m_pCheckBoxEnableSubsystem->setChecked(form.enable);
    m_ui->m_pCheckBoxKeyToneOfArmOrDisarm->setChecked(form.keyToneArmDisarm);
    m_ui->m_pCheckBoxKeyToneOfManualTestReport->setChecked(form.keyToneTest);
    m_ui->m_pCheckBoxPublicSubsystem->setChecked(form.publicSubsystem);
    m_ui->m_pCheckBoxKeyZoomArm->setChecked(form.keyZoneArm);
    m_ui->m_pCheckBoxKeyZoomArmReport->setChecked(form.keyZoneArmReport);
    m_ui->m_pCheckBoxKeyZoomDisarm->setChecked(form.keyZoneDisarm);
    m_ui->m_pCheckBoxKeyZoomDisarmReport->setChecked(form.keyZoneDisarmReport);
}

// Covers Apply too, whose state keyPressEvent consults, so closing the form also stops the save
// key. The selector and the paging buttons are left out and stay usable.
void CSubsystemConfig::setConfigControlEnable(bool enable) {
    QWidget* controls[] = {m_ui->m_pPushButtonLinkage,
                           m_ui->m_pCheckBoxEnableSubsystem,
                           m_ui->m_pCheckBoxPublicSubsystem,
                           m_ui->m_pLabelEnterDelay,
                           m_ui->m_pLineEditEnterDelay,
                           m_ui->m_pLabelExitDelay,
                           m_ui->m_pLineEditExitDelay,
                           m_ui->m_pLabelAlarmDelayTime,
                           m_ui->m_pLineEditAlarmDelayTime,
                           m_ui->m_pCheckBoxEnableHostageReport,
                           m_ui->m_pCheckBoxKeyToneOfArmOrDisarm,
                           m_ui->m_pCheckBoxKeyToneOfManualTestReport,
                           m_ui->m_pCheckBoxKeyZoomArm,
                           m_ui->m_pCheckBoxKeyZoomArmReport,
                           m_ui->m_pCheckBoxKeyZoomDisarm,
                           m_ui->m_pCheckBoxKeyZoomDisarmReport,
                           m_ui->m_pPushButtonApply};
    for (QWidget* control : controls) {
        control->setEnabled(enable);
    }
}

// Shows the page m_iCurrentPage names. The table is emptied at once, and its rows arrive one by
// one through OnZoneRead.
void CSubsystemConfig::doShowPage() {
    std::vector<int> zones;
    // A page that does not exist leaves the list empty, so the table ends up empty and nothing is
    // asked of the panel.
    m_paging.GetPage(m_iCurrentPage, zones);
    m_ui->m_pDefenceTreeView->Clear();
    // A page turned before its rows all came drops what the earlier reader
    // still had queued: its rows would land among the new page's.
    m_zoneReader.Drop();
    UpdatePagingControl();
    if (zones.empty() || Context().Hub() == nullptr) {
        return;
    }
    QList<int> asked;
    bool stale = false;
    for (int zone : zones) {
        asked << zone;
        // One flag serves the whole request: a single marked zone makes every zone of the page be
        // read anew. Setting the zone's mark to 0 also enters it in the map, so a later
        // SetNeedRefresh can reach it.
        stale = stale || RefreshFlag(m_mapZoneRefresh, zone) != 0;
        m_mapZoneRefresh[zone] = 0;
    }
    if (!m_zoneReader.Read<ZoneConfig>(
            Context().Hub(), asked, stale, [this](int state, int zone) { OnZoneRead(state, zone); },
            [this](ZUL_INT32 state) { OnZonesRead(state); })) {
        Context().ShowLastErrorOf(this, tr("Zone"), true);
    }
}

// Adds one row, in the order the zones arrive. A zone that cannot be read gets no row and is only
// noted, so the rest of the page still comes and OnZonesRead can name the failures together.
void CSubsystemConfig::OnZoneRead(int state, int zone) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // The reader brought the record into the hub's copy, which serves it.
    CRecordSlot<ZoneConfig> slot = hub->Record<ZoneConfig>(zone);
    if (state != 0 || !slot.Read(false).ok()) {
        m_zoneReader.NoteUnread(zone);
        return;
    }
    CTableView* table = m_ui->m_pDefenceTreeView;
    doSetDefenceRow(table->AddBottomLevelItem(), slot.Get());
    // A row that comes after the window fitted the page is measured now,
    // not after a burst that may still be queued when the page is looked at.
    CColumnFitter::FitArrivedRows(table);
}

// Tells the zones noted by OnZoneRead in one message at the end. State 2, or a page with nothing
// noted, ends silently.
void CSubsystemConfig::OnZonesRead(ZUL_INT32 state) {
    if (state == 2 || m_zoneReader.Unread().empty()) {
        return;
    }
    m_zoneReader.TellUnread(Context(), this, tr("Failed to read zone %1.").arg(NumberRuns(m_zoneReader.Unread())));
}

void CSubsystemConfig::doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone) {
    CTableView* table = m_ui->m_pDefenceTreeView;
    // The record counts zones from 0 and the table from 1: wZoneIndex 0 is shown as 1.
    table->SetText(row, kSubsystemColumnZone, QString::number(zone.wZoneIndex + 1));
    table->SetText(row, kSubsystemColumnName, DeviceFieldText(zone.byName, true));
    table->SetText(row, kSubsystemColumnSubsystem, QString::number(zone.bySubSystemNo));
    // The number is also kept as an int beside the text, so it can be taken from the row without
    // parsing.
    table->SetUserDefineData(row, kSubsystemColumnSubsystem, static_cast<int>(zone.bySubSystemNo), Qt::UserRole);
    table->SetText(row, kSubsystemColumnStatus, ZoneRecordRules::ModuleStatusText(zone.byModuleStatus));
}

// Also run when there are no pages, so that label and buttons do not keep the state of the list
// shown before.
void CSubsystemConfig::UpdatePagingControl() {
    const SPagingState state = SubsystemPageRules::PagingState(m_iCurrentPage, m_paging.PageCount());
    m_ui->m_pLabelCurrentPage->setText(state.label);
    m_ui->m_pPushButtonPrevPage->setEnabled(state.previousEnabled);
    m_ui->m_pPushButtonNextPage->setEnabled(state.nextEnabled);
}

void CSubsystemConfig::OnShowFirstPage() {
    m_iCurrentPage = 0;
    doShowPage();
}

// The page number is not checked here or in OnShowNextPage. The limit is the button state
// UpdatePagingControl sets after every turn, so any other caller must check the range first.
void CSubsystemConfig::OnShowPrevPage() {
    --m_iCurrentPage;
    doShowPage();
}

void CSubsystemConfig::OnShowNextPage() {
    ++m_iCurrentPage;
    doShowPage();
}

void CSubsystemConfig::OnShowLastPage() {
    // Pages count from 0: three pages make 2 the last, and an empty list stays at 0.
    m_iCurrentPage = m_paging.PageCount() > 0 ? m_paging.PageCount() - 1 : 0;
    doShowPage();
}

// Only the three delays can be refused. Which of them are shown is passed along, so a field the
// panel does not offer can be told from one the user can correct. The refusal's field is an index
// into the array, so 2 points at the alarm delay.
SPageRefusal CSubsystemConfig::CheckUIData() {
    SSubsystemForm form;
    form.enterDelay = m_ui->m_pLineEditEnterDelay->displayText();
    form.exitDelay = m_ui->m_pLineEditExitDelay->displayText();
    form.alarmDelay = m_ui->m_pLineEditAlarmDelayTime->displayText();
    QLineEdit* fields[3] = {m_ui->m_pLineEditEnterDelay, m_ui->m_pLineEditExitDelay, m_ui->m_pLineEditAlarmDelayTime};
    const bool shown[3] = {!fields[0]->isHidden(), !fields[1]->isHidden(), !fields[2]->isHidden()};
    const SDelayRefusal refusal =
        SubsystemPageRules::CheckDelays(m_subsystemAbility.SubSystemConfig.Part1Config, form, shown);
    if (refusal.Refused()) {
        return {fields[refusal.field], refusal.message};
    }
    return {};
}

// Writes the controls into the working copy and not into a new record, so the link word chosen in
// OnSusystemLinkage is in the record the form is stored over. Nothing is sent here, and the result
// is always true.
bool CSubsystemConfig::SaveConfig() {
    SSubsystemForm form;
    form.enterDelay = m_ui->m_pLineEditEnterDelay->displayText();
    form.exitDelay = m_ui->m_pLineEditExitDelay->displayText();
    form.alarmDelay = m_ui->m_pLineEditAlarmDelayTime->displayText();
    form.hostageReport = m_ui->m_pCheckBoxEnableHostageReport->isChecked();
    form.enable = m_ui->m_pCheckBoxEnableSubsystem->isChecked();
    form.keyToneArmDisarm = m_ui->m_pCheckBoxKeyToneOfArmOrDisarm->isChecked();
    form.keyToneTest = m_ui->m_pCheckBoxKeyToneOfManualTestReport->isChecked();
    form.publicSubsystem = m_ui->m_pCheckBoxPublicSubsystem->isChecked();
    form.keyZoneArm = m_ui->m_pCheckBoxKeyZoomArm->isChecked();
    form.keyZoneArmReport = m_ui->m_pCheckBoxKeyZoomArmReport->isChecked();
    form.keyZoneDisarm = m_ui->m_pCheckBoxKeyZoomDisarm->isChecked();
    form.keyZoneDisarmReport = m_ui->m_pCheckBoxKeyZoomDisarmReport->isChecked();
    SubsystemPageRules::StoreForm(m_struSubsystem, form);
    return true;
}

void CSubsystemConfig::OnSlotApply() { ApplySubsystemConfig(); }

// Puts only the main record. The extended one has no fields on the form and goes out through
// ApplySubsystemExConfig.
SPageRefusal CSubsystemConfig::FormFromWidgets() {
    if (!OneSubsystemPicked()) {
        return {};
    }
    // Checked before SaveConfig, so a refused delay leaves the working copy as it was.
    const SPageRefusal refusal = CheckUIData();
    if (refusal.Refused()) {
        return refusal;
    }
    SaveConfig();
    m_subsystem.Put(m_struSubsystem);
    return {};
}

void CSubsystemConfig::ApplySubsystemConfig() {
    if (Context().Hub() == nullptr || !OneSubsystemPicked()) {
        return;
    }
    // SaveSubsystemLinkage files the record under this number once it is sent, so it must name the
    // subsystem being saved.
    m_iSubsystemNo = PickedSubsystem();
    // TellSaveFailed raises this during Save. It is lowered first so that a refusal from an
    // earlier Apply does not count, and read right after.
    m_sendRefused = false;
    Save();
    if (m_sendRefused) {
        ShowPanelsValues();
    }
}

// Only notes the refusal. The reload is left to ApplySubsystemConfig, which does it once Save has
// returned.
void CSubsystemConfig::TellSaveFailed(int configId) {
    CRecordPage::TellSaveFailed(configId);
    m_sendRefused = true;
}

bool CSubsystemConfig::AfterSend(bool changed) {
    if (changed) {
        // The public record must know the new state before the reload, which asks it whether the
        // subsystem is public, linked or over the limit.
        SaveSubsystemLinkage();
        OnSubsystemNoChanged(m_ui->m_pComboBoxSubsystemNo->currentIndex());
    }
    return false;
}

void CSubsystemConfig::ShowPanelsValues() {
    // The hub's copy is the panel's again, and the visit shows it.
    m_subsystem.Reset();
    m_subsystemEx.Reset();
    OnSubsystemNoChanged(m_ui->m_pComboBoxSubsystemNo->currentIndex());
}

void CSubsystemConfig::ApplySubsystemExConfig() {
    if (Context().Hub() == nullptr || !OneSubsystemPicked()) {
        return;
    }
    // The linkage goes out on its own as the dialog is accepted, whatever
    // the form holds unapplied; a record never read is never sent.
    m_subsystemEx.Put(m_struSubsystemEx);
    const SSlotSendResult sent = m_subsystemEx.Send();
    // Nothing went out, so there is neither an error to tell nor a new state to show.
    if (sent.state == ESlotSend::Unchanged || sent.state == ESlotSend::NotRead) {
        return;
    }
    if (sent.ok()) {
        OnSubsystemNoChanged(m_ui->m_pComboBoxSubsystemNo->currentIndex());
        return;
    }
    // The page keeps the masks chosen, so the dialog opened again shows them.
    m_subsystemEx.Reset();
    // The error comes from the send's own result and is set again just before it is shown, so the
    // message does not depend on what the last error is by now.
    Context().SetLastError(sent.errorKind, sent.errorCode);
    Context().ShowLastErrorOf(this, tr("Subsystem External"), false);
}

// m_iSubsystemNo and m_struSubsystem must belong to the same subsystem when this is called, or the
// links are filed under the wrong number.
void CSubsystemConfig::SaveSubsystemLinkage() {
    const int subsystems = Counts() != nullptr ? Counts()->GetSubsysyemNum() : 0;
    m_publicRecord.Save(m_iSubsystemNo, m_struSubsystem, subsystems);
}

bool CSubsystemConfig::IsPublicSubsystem(int subsystem) const { return m_publicRecord.IsPublic(subsystem); }

bool CSubsystemConfig::IsPublicSubsystemFull() const {
    return m_publicRecord.IsFull(m_subsystemAbility.SubSystemConfig.Part1Config.publicSubSystemNum);
}

bool CSubsystemConfig::IsBeLinked(int subsystem) const { return m_publicRecord.IsBeLinked(subsystem); }

// Removing before adding keeps one entry, last in the menu, however often this runs for the same
// subsystem.
void CSubsystemConfig::AddSubsystemLinkageAction() {
    m_pMenu->removeAction(m_pActionSubsystem);
    m_pMenu->addAction(m_pActionSubsystem);
}

void CSubsystemConfig::RemoveSubsystemLinkageAction() { m_pMenu->removeAction(m_pActionSubsystem); }

// Follows the box at once, before any save: ticking it offers the link entry, so the links can be
// chosen and sent together with the new public state.
void CSubsystemConfig::OnPublicSubsystemCkbStateChanged(int state) {
    if (state == Qt::Checked) {
        AddSubsystemLinkageAction();
    } else {
        RemoveSubsystemLinkageAction();
    }
}

void CSubsystemConfig::OnLinkageButton() {
    QPushButton* button = m_ui->m_pPushButtonLinkage;
    // The point (0, height) is the button's lower left corner, so the menu opens directly below
    // it.
    CModalSeam::ExecMenu(*m_pMenu, button->mapToGlobal(QPoint(0, button->height())));
}

// Shared by the zone, keyboard and user links. The mask must point into m_struSubsystemEx, since
// ApplySubsystemExConfig sends that structure and not the mask itself; length is the mask's size
// in bytes, count the number of entries the dialog offers.
void CSubsystemConfig::doOnLinkage(EnumLinkType type, unsigned int count, unsigned char* mask, unsigned int length) {
    std::vector<bool> flags = SubsystemPageRules::MaskFlags(mask, length, count);
    // Copied before the dialog, because StoreMaskFlags writes into the live structure and the
    // comparison below needs the old zone mask.
    const NET_DVR_SUBSYSTEM_PARAM_EX before = m_struSubsystemEx;
    CLinkageUI dialog(type, this);
    dialog.SetLinkData(&flags, -1);
    // Until this point only the local flags can have changed, so a cancelled dialog leaves the
    // record alone.
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    SubsystemPageRules::StoreMaskFlags(mask, length, flags);
    // Marked before the save reloads the page, so the list shown after it
    // reads the moved zones from the panel.
    if (type == LINK_TYPE_ZONE && SubsystemPageRules::ZoneMembersChanged(before, m_struSubsystemEx)) {
        SubsystemPageRules::MarkStale(m_mapSubsystemRefresh, m_mapZoneRefresh);
    }
    ApplySubsystemExConfig();
}

void CSubsystemConfig::OnDefenceAreaLinkage() {
    const int zones = Counts() != nullptr ? Counts()->GetTotalDefenceAreaNum() : 0;
    // A negative count is raised to 0 before the cast; -1 would otherwise become 4294967295
    // entries in a 32-bit unsigned int.
    doOnLinkage(LINK_TYPE_ZONE, static_cast<unsigned int>(zones > 0 ? zones : 0), m_struSubsystemEx.byJointZone,
                sizeof(m_struSubsystemEx.byJointZone));
}

void CSubsystemConfig::OnKeyBoardLinkage() {
    const int keyboards = Counts() != nullptr ? Counts()->GetKeyboardNum() : 0;
    doOnLinkage(LINK_TYPE_KEYBOARD, static_cast<unsigned int>(keyboards > 0 ? keyboards : 0),
                m_struSubsystemEx.byJointKeyboard, sizeof(m_struSubsystemEx.byJointKeyboard));
}

void CSubsystemConfig::OnKeyBoardUserLinkage() {
    const int users = Counts() != nullptr ? Counts()->GetOperatorUserNum() : 0;
    doOnLinkage(LINK_TYPE_KEYBOARD_USER, static_cast<unsigned int>(users > 0 ? users : 0),
                m_struSubsystemEx.byJointOpetaterUser, sizeof(m_struSubsystemEx.byJointOpetaterUser));
}

// These links are a word in the main record and not a mask in the extended one. An accepted dialog
// therefore goes through ApplySubsystemConfig, which checks and sends the form's other edits along
// with it.
void CSubsystemConfig::OnSusystemLinkage() {
    const int subsystems = Counts() != nullptr ? Counts()->GetSubsysyemNum() : 0;
    std::vector<bool> flags = SubsystemPageRules::LinkWordFlags(m_struSubsystem.dwJointSubSystem, subsystems);
    CLinkageUI dialog(LINK_TYPE_SUBSYSTEM, this);
    dialog.SetLinkData(&flags, m_ui->m_pComboBoxSubsystemNo->currentIndex());
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    m_struSubsystem.dwJointSubSystem = SubsystemPageRules::StoreLinkWordFlags(m_struSubsystem.dwJointSubSystem, flags);
    ApplySubsystemConfig();
}

}  // namespace YKConfig
