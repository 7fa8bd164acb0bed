/*
 * Searches a device's recordings and pictures, shows the results in two tables and starts the
 * download or backup of the chosen files. A search turns the form into a condition, and a panel
 * runs it with a worker thread; the worker's rows come back by signal, are posted to the page as
 * events and reach the table through customEvent. Visit refills the channel lists from the
 * configuration hub when a refresh is due. The window supplies its callbacks and the poll timer
 * through SetHost, and the hub through SetPageContext; without the timer no spare machines are
 * listed.
 */
#include "record/CDeviceFilesPage.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CFileDialog.h"
#include "CWarnInfoDlg.h"
#include "RecordSlot.h"
#include "DeviceTypePredicates.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Table/CTableView.h"
#include "RaidOperator.h"
#include "YKConfigUtility.h"
#include "YKRemOutputDebug.h"
#include "record/CExportPicture.h"
#include "record/DeviceFilesRules.h"
#include "record/CRemoteBackup.h"
#include "record/FileDownloadDialog.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"
#include "record/RecordSearchRows.h"
#include "ui_DeviceFilesPage.h"

namespace YKConfig {

namespace {

// Recorders of this type download nothing from the page.
constexpr int kNoDownloadType = 203;
// The picture searches' code for a login without the right; the window's
// own thread does not send it.
constexpr int kSnapshotNoPrivilege = 1;

}  // namespace

// PanelHost is called here while the page is still being built. That works because its lambdas
// capture only the page pointer and look up m_host when they run, not now.
CDeviceFilesPage::CDeviceFilesPage(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DeviceFilesPage>()),
      m_filePanel(this, m_context, PanelHost(), true),
      m_snapshotPanel(this, m_context, PanelHost(), true) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetBottomFixLocation(true);
    // The tests and the window's callers know the page by the name it had
    // in the window's form.
    setObjectName(QStringLiteral("m_pPageFiles"));
    TranslateForm();
    // Until a window lends its own: no progress to follow but the cancel,
    // no login, and failures named over the page.
    m_host.progressChanged = [](ProgressInfo) {};
    // These callbacks are called without a check, so each needs a default: calling an empty
    // std::function throws. Using the page as the context object ends the connection when the page
    // is destroyed.
    m_host.follow = [this](CProgress& progress, std::function<void()> cancel) {
        QObject::connect(&progress, &CProgress::SignalCancel, this, std::move(cancel));
    };
    m_host.stopChase = [] {};
    m_host.followStop = [](ChaseDialog&) {};
    m_host.deviceType = [] { return 0; };
    m_host.loginId = [] { return -1; };
    m_host.readError = [this] { m_context.ShowLastErrorOf(this, tr("record files"), true); };
    // The search threads' signals cross to this thread in Qt's event queue, which copies the
    // arguments by their registered type names. Without the registration Qt cannot queue the row
    // list and drops the call, so it has to happen before a search starts.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    RegisterRecordSearchTypes();
    CFileSearchPanel::LayTimes(m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit);
    CFileSearchPanel::LayTimes(m_ui->m_pSnapshotStartDateTime, m_ui->m_pSnapshotStopDateTime);
    CFileSearchPanel::ResetTimes(m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit);
    CFileSearchPanel::ResetTimes(m_ui->m_pSnapshotStartDateTime, m_ui->m_pSnapshotStopDateTime);
    m_filePanel.Attach(m_ui->m_pFileTableView,
                       {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status")},
                       FilePageRules::RecordColumnWidths());
    m_snapshotPanel.Attach(m_ui->m_pSnapshotFileList, {tr("ID"), tr("File Name"), tr("Start Time"), tr("Size")},
                           FilePageRules::PictureColumnWidths());
    // The box shows the translated text and carries the type code as item data, which
    // OnSnapshotSearchClick puts into the search condition. The order of the items therefore does
    // not matter to the search.
    for (const FilePageRules::SItem& item : FilePageRules::PictureTypes(FilePageRules::EPictureTypes::FilesPage)) {
        m_ui->m_pSnapshotTypeCmb->addItem(QCoreApplication::translate("DeviceWndConfig", item.text), item.data);
    }
    CComboBox* attribute = m_ui->m_pcomboBoxAttribute;
    for (const FilePageRules::SItem& item : FilePageRules::AttributeItems()) {
        attribute->addItem(QCoreApplication::translate("DeviceWndConfig", item.text), item.data);
    }
    // The snapshot conditions are wider than the record ones: hidden, they
    // pushed the record search's buttons past the page area's edge.
    CPageStackFitter::SizeByFrontPage(m_ui->m_pFileStackWidget);
    // The N+1 check box and machine list stay hidden until OnInitNPlusOneFile finds that the
    // device can list machines. The separate channel list is shown only while the N+1 box is
    // checked.
    m_ui->m_pComboBoxChannelNPO->hide();
    m_ui->m_pCheckBoxNPlusOne->hide();
    m_ui->m_pComboBoxNPlusOne->hide();

    QObject::connect(m_ui->m_pFileBackupBtn, &QPushButton::clicked, this, [this] { BackupFile(); });
    QObject::connect(m_ui->m_pFileDownloadBtn, &QPushButton::clicked, this, [this] { OnDownloadFile(); });
    QObject::connect(m_ui->m_pSnapshotSearchBtn, &QPushButton::clicked, this, [this] { OnSnapshotSearchClick(); });
    QObject::connect(m_ui->m_pCheckBoxNPlusOne, &QCheckBox::stateChanged, this,
                     [this](int state) { OnNPlusOneFileCheckBox(state); });
    QObject::connect(m_ui->m_pCheckBoxBackup, &QCheckBox::stateChanged, this,
                     [this](int state) { OnCheckBoxBackup(state); });
    QObject::connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, [this] { QueryRemoteFile(); });
    QObject::connect(m_ui->m_pRecordFileRadio, &QRadioButton::clicked, this, [this] { OnRecordFileRadioClick(); });
    QObject::connect(m_ui->m_pSnapshotFileRadio, &QRadioButton::clicked, this, [this] { OnSnapshotFileRadioClick(); });
    // The workers report from their threads: queued to the window's.
    QObject::connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
                     [this] { OnSetFileInfoNullToView(); });
    QObject::connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoToView, this,
                     [this](QList<CTreeViewItem*> rows, int shown, int total) {
                         OnSetFileInfoToView(std::move(rows), shown, total);
                     });
    QObject::connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoNoRightToView, this,
                     [this] { OnNoRightSearchToView(); });
    QObject::connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoFailedToView, this,
                     [this](int error) { OnSetFileInfoFailedToView(error); });
    QObject::connect(&m_RemoteSnapshotSearchThread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, this,
                     [this](int exception) { OnSnapshotSearchException(exception); });
    QObject::connect(
        &m_RemoteSnapshotSearchThread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this,
        [this](QList<CTreeViewItem*> rows, int shown, int total) { OnSetSnapshotInfo(std::move(rows), shown, total); });
}

// Both searches are closed in the destructor's body, while the panels, the form and the thread
// objects still exist; the members are destroyed only after it.
CDeviceFilesPage::~CDeviceFilesPage() { StopSearches(); }

// Gives the buttons and labels their texts from the "DeviceWndConfig" translation context, not the
// page's own, so plain tr() would not find them. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools; the lookup itself happens in the loops, and both must name the same context.
void CDeviceFilesPage::TranslateForm() {
    Ui_DeviceFilesPage& ui = *m_ui;
    const struct {
        QAbstractButton* button;
        const char* text;
    } buttons[] = {
        {ui.m_pRecordFileRadio, QT_TRANSLATE_NOOP("DeviceWndConfig", "Record File")},
        {ui.m_pSnapshotFileRadio, QT_TRANSLATE_NOOP("DeviceWndConfig", "Snapshot File")},
        {ui.m_pFileBackupBtn, QT_TRANSLATE_NOOP("DeviceWndConfig", "Backup")},
        {ui.m_pFileDownloadBtn, QT_TRANSLATE_NOOP("DeviceWndConfig", "Download")},
        {ui.m_pCheckBoxBackup, QT_TRANSLATE_NOOP("DeviceWndConfig", "Backup Volumn")},
        {ui.m_pCheckBoxNPlusOne, QT_TRANSLATE_NOOP("DeviceWndConfig", "N+1 File")},
        {ui.m_pFileSearchBtn, QT_TRANSLATE_NOOP("DeviceWndConfig", "Search")},
        {ui.m_pSnapshotSearchBtn, QT_TRANSLATE_NOOP("DeviceWndConfig", "Search")},
    };
    for (const auto& button : buttons) {
        button.button->setText(QCoreApplication::translate("DeviceWndConfig", button.text));
    }
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {
        {ui.label_19, QT_TRANSLATE_NOOP("DeviceWndConfig", "Channel:")},
        {ui.label_20, QT_TRANSLATE_NOOP("DeviceWndConfig", "Attribute:")},
        {ui.m_pStartLabel_3, QT_TRANSLATE_NOOP("DeviceWndConfig", "Start Time:")},
        {ui.m_pStopLabel_3, QT_TRANSLATE_NOOP("DeviceWndConfig", "Stop Time:")},
        {ui.label_30, QT_TRANSLATE_NOOP("DeviceWndConfig", "Channel:")},
        {ui.m_pSnapshotTypeLabel, QT_TRANSLATE_NOOP("DeviceWndConfig", "Type:")},
        {ui.label_32, QT_TRANSLATE_NOOP("DeviceWndConfig", "Start Time:")},
        {ui.label_33, QT_TRANSLATE_NOOP("DeviceWndConfig", "Stop Time:")},
    };
    for (const auto& label : labels) {
        label.label->setText(QCoreApplication::translate("DeviceWndConfig", label.text));
    }
}

// Replaces all the constructor's defaults at once, so the given host must fill every callback the
// page uses. A null timer is accepted and keeps the spare-machine list off. Each call with a timer
// adds a connection, so passing the same timer twice would poll twice on one tick.
void CDeviceFilesPage::SetHost(SHost host, CWidgetTimer* pollTimer) {
    m_host = std::move(host);
    m_pollTimer = pollTimer;
    if (m_pollTimer != nullptr) {
        m_pollTimer->SetInterval(DeviceFilesRules::kNPlusOnePollMs);
        QObject::connect(m_pollTimer, &CWidgetTimer::SignalTimeout, this, [this] { OnTimeOutToSearch(); });
    }
}

void CDeviceFilesPage::SetPageContext(const CPageContext& context) {
    CContextPage::SetPageContext(context);
    // The handlers of this page read their hub and show their messages through this copy, so it
    // has to follow each change given to the base class.
    m_context = context;
}

// Returns true even if the device's settings could not be read; Visit tells the operator of that
// itself.
bool CDeviceFilesPage::ShowWnd() {
    Visit();
    return true;
}

void CDeviceFilesPage::StopSearches() {
    CFileSearchPanel::Close(m_RemoteFileSearchThread);
    CFileSearchPanel::Close(m_RemoteSnapshotSearchThread);
}

// Receives the result rows posted by OnSetFileInfoToView and OnSetSnapshotInfo. The event's type
// number alone does not decide: the cast must succeed as well, and an event that fails it goes on
// to the base class like any foreign one.
void CDeviceFilesPage::customEvent(QEvent* event) {
    if (event->type() == RemoteFileEvent::kType) {
        if (auto* rows = dynamic_cast<RemoteFileEvent*>(event)) {
            TakeFilePage(*rows);
            return;
        }
    }
    if (event->type() == RemoteSnapshotEvent::kType) {
        if (auto* rows = dynamic_cast<RemoteSnapshotEvent*>(event)) {
            TakeSnapshotPage(*rows);
            return;
        }
    }
    CContextPage::customEvent(event);
}

void CDeviceFilesPage::ClearTableView() {
    ClearFileTable();
    ClearSnapshotTable();
}

// The panels get forwarding lambdas instead of copies of the callbacks. SetHost can then replace
// m_host later and the panels use the new callbacks without being built again.
CFileSearchPanel::SHost CDeviceFilesPage::PanelHost() {
    return {[this](ProgressInfo info) { m_host.progressChanged(info); },
            [this](CProgress& progress, std::function<void()> cancel) { m_host.follow(progress, std::move(cancel)); }};
}

void CDeviceFilesPage::ClearFileTable() { m_filePanel.Clear(); }

void CDeviceFilesPage::ClearSnapshotTable() { m_snapshotPanel.Clear(); }

// Asked anew at each use, because the device type comes from the host and is 0 until SetHost
// replaces the default.
bool CDeviceFilesPage::SnapshotBackupSupported() const { return IsSupportSnapshotBackup(m_host.deviceType()); }

// Without snapshot backup the radios go and the record half stays; the
// spacer after them closes up so the buttons keep their place.
void CDeviceFilesPage::InitDisplaySnapshotFile(int snapshot) {
    m_fileRows.snapshot = snapshot;
    m_ui->m_pRecordFileRadio->setVisible(snapshot != 0);
    m_ui->m_pSnapshotFileRadio->setVisible(snapshot != 0);
    if (snapshot != 0) {
        m_ui->m_pFileRadioSpacer->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    } else {
        m_ui->m_pFileRadioSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Qt does not notice a spacer's changeSize once the spacer is in a layout; the new size counts
    // only after the layout is invalidated.
    m_ui->m_pFileTopLayout->invalidate();
    // setChecked does not emit clicked, so the radio handlers do not run here. The stack page and
    // both radios are therefore set one by one, back to the record half.
    m_ui->m_pFileStackWidget->setCurrentIndex(0);
    m_ui->m_pRecordFileRadio->setChecked(true);
    m_ui->m_pSnapshotFileRadio->setChecked(false);
    m_ui->m_pFileDownloadBtn->setVisible(m_host.deviceType() != kNoDownloadType);
}

// Three independent switches: the backup button, the attribute filter with its label, and the
// status column. The column is hidden rather than removed, so the numbers of the other columns
// stay as they are. Hiding the filter does not take it out of the search, as QueryRemoteFile still
// reads its current item.
void CDeviceFilesPage::ShowFileBackupAndLock(bool backup, bool lockFilter, bool statusColumn) {
    m_fileRows.backup = backup;
    m_fileRows.lockFilter = lockFilter;
    m_fileRows.statusColumn = statusColumn;
    m_ui->m_pFileBackupBtn->setVisible(backup);
    m_ui->label_20->setVisible(lockFilter);
    m_ui->m_pcomboBoxAttribute->setVisible(lockFilter);
    m_ui->m_pFileTableView->setColumnHidden(RemoteFileSearchThread::ColumnLock, !statusColumn);
}

// Old results go at each visit, but the lists are read again only while m_bFileNeedRefresh is set,
// because that goes through the device's settings. The report comes last since Refresh is what
// records a failed read; it also tells a failure left by an earlier fill.
void CDeviceFilesPage::Visit() {
    ClearTableView();
    if (m_bFileNeedRefresh) {
        Refresh();
        m_bFileNeedRefresh = false;
    }
    TellListsUnread();
}

// Tells a failed read once. The record is copied and cleared before the message is shown, so the
// next visit stays silent unless another read fails.
void CDeviceFilesPage::TellListsUnread() {
    if (!m_listsUnread.Failed()) {
        return;
    }
    const ChannelListRules::SUnread unread = m_listsUnread;
    m_listsUnread = ChannelListRules::SUnread();
    // The pair as that read left it: later reads may have replaced it.
    m_context.SetLastError(unread.errorKind, unread.errorCode);
    m_context.ShowLastErrorOf(this, unread.OfDeviceParameters() ? tr("device parameters") : tr("IP channel parameters"),
                              true);
}

void CDeviceFilesPage::Refresh() {
    OfferTraversingPlaneType();
    ShowDeviceInfo_File();
}

// Brings the picture type list in line with what the device can do. Looking for the item first
// keeps repeated refreshes from adding it twice, and it is removed again when the next device
// lacks the ability. A missing hub counts as lacking it.
void CDeviceFilesPage::OfferTraversingPlaneType() {
    CComboBox* types = m_ui->m_pSnapshotTypeCmb;
    const CDevConfigUnify* hub = m_context.Hub();
    const bool offered = hub != nullptr && DeviceFilesRules::OffersTraversingPlane(hub->GetEventAbility());
    const int index = types->findData(DeviceFilesRules::kTraversingPlaneType, Qt::UserRole, Qt::MatchExactly);
    if (offered && index < 0) {
        types->addItem(tr("Traversing Virtual Plane"), DeviceFilesRules::kTraversingPlaneType);
    } else if (!offered && index >= 0) {
        types->removeItem(index);
    }
}

// Resets the search times and refills the channel lists. The record and picture lists get the same
// items, analog channels first and IP channels after them, while the N+1 list gets its own.
// Without a hub the lists are left empty. The spare-machine controls are worked out at the end,
// which may hold the call in a busy dialog.
void CDeviceFilesPage::ShowDeviceInfo_File() {
    CFileSearchPanel::ResetTimes(m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit);
    CFileSearchPanel::ResetTimes(m_ui->m_pSnapshotStartDateTime, m_ui->m_pSnapshotStopDateTime);
    m_ui->m_pcomboBoxChannel->clear();
    m_ui->m_pSnapshotChannelCmb->clear();
    m_ui->m_pComboBoxChannelNPO->clear();
    CDevConfigUnify* hub = m_context.Hub();
    m_listsUnread = ChannelListRules::SUnread();
    if (hub != nullptr) {
        // A setting that cannot be read counts as zeros: no channels of it.
        // The first such read is kept for the next visit to tell, since the
        // lists are filled for the window too, with no one looking.
        CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
        const SSlotReadResult deviceRead = device.Read();
        std::vector<FilePageRules::SChannelItem> items =
            FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(device.Get()), tr("Camera "));

        auto whole = std::make_unique<CRecordSlot<IPParamConfig>>(hub, -1);
        const SSlotReadResult wholeRead = whole->Read();
        // At most one failure is kept. A failed read of the IP parameters is weighed first,
        // together with the device read; a failed device read alone is recorded only if the IP
        // read succeeded. A group's failure further down is taken only while nothing has been
        // recorded.
        if (!wholeRead.ok()) {
            m_listsUnread = ChannelListRules::IpParamsUnread(wholeRead, deviceRead, device.Get());
        } else if (!deviceRead.ok()) {
            m_listsUnread = {CRecordSlot<SoftHardwareConfig>::ConfigId(), deviceRead.errorKind, deviceRead.errorCode};
        }
        const int first = FilePageRules::FirstIpChannel(whole->Get());
        std::vector<std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>> groups;
        std::vector<const NET_DVR_IPPARACFG_V40*> groupViews;
        for (int g = 0; g < DeviceFilesRules::IpGroupCount(whole->Get()); ++g) {
            auto group = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(hub, g);
            const SSlotReadResult groupRead = group->Read();
            if (!groupRead.ok() && !m_listsUnread.Failed()) {
                m_listsUnread = {ChannelListRules::kIpGroupId, groupRead.errorKind, groupRead.errorCode};
            }
            // The views point into the slots, which is why each slot lives on the heap: moving its
            // unique_ptr into groups, or the vector growing, leaves the slot where it is. A group
            // that could not be read is added all the same, so that view g still belongs to group
            // g.
            groupViews.push_back(&group->Get());
            groups.push_back(std::move(group));
        }
        const auto ip = FilePageRules::IpItems(first, groupViews, tr("IP Camera "));
        items.insert(items.end(), ip.begin(), ip.end());
        for (const FilePageRules::SChannelItem& item : items) {
            m_ui->m_pcomboBoxChannel->addItem(item.text, item.data);
            m_ui->m_pSnapshotChannelCmb->addItem(item.text, item.data);
        }
        // These items come from the first IP channel and the count of digital channels alone; the
        // group settings read above play no part in them.
        for (const FilePageRules::SChannelItem& item : DeviceFilesRules::NPlusOneChannelItems(
                 first, DeviceFilesRules::DigitalChannelCount(whole->Get()), tr("IP Camera "))) {
            m_ui->m_pComboBoxChannelNPO->addItem(item.text, item.data);
        }
    }
    // Unchecking the box emits stateChanged only if it was checked before. The two channel lists
    // are therefore shown and hidden directly as well, so that they are right in both cases.
    m_ui->m_pComboBoxChannelNPO->hide();
    m_ui->m_pCheckBoxNPlusOne->setChecked(false);
    m_ui->m_pcomboBoxChannel->show();
    OnInitNPlusOneFile();
    m_ui->m_pCheckBoxBackup->setVisible(hub != nullptr && hub->GetRecordAbiliy().playBack.playbackBackupRecordAbility);
}

// The spare-machine list is read only from a spare machine that names its
// peers by GUID; everywhere else its two controls stay hidden. The busy
// dialog lives only while the session is polled, so that no earlier one
// stays tied to the window's stop signal.
void CDeviceFilesPage::OnInitNPlusOneFile() {
    // Cleared ahead of the early return, so that a device without a machine list does not keep the
    // GUIDs of an earlier one.
    m_mapNPOGuid.clear();
    CDevConfigUnify* hub = m_context.Hub();
    bool lists = false;
    if (hub != nullptr) {
        const NPlusOneAbility& ability = hub->GetNPlusOneAbility();
        // The mode is read from the device only if the abilities allow a list at all. The two true
        // arguments below stand for the conditions tested here.
        if (ability.m_bCapable && ability.deviceInfo.workingDeviceInfo.supportGUID) {
            // A mode that cannot be read is no spare machine's.
            CRecordSlot<NPlusOneModeConfig> mode = hub->Record<NPlusOneModeConfig>();
            mode.Read();
            lists = DeviceFilesRules::ListsMachines(true, true, mode.Get());
        }
    }
    // Without a timer to poll the session the list cannot be read.
    lists = lists && m_pollTimer != nullptr;
    m_ui->m_pCheckBoxNPlusOne->setVisible(lists);
    m_ui->m_pComboBoxNPlusOne->setVisible(lists);
    if (!lists) {
        return;
    }
    m_ui->m_pComboBoxNPlusOne->clear();
    RaidOperator* raid = hub->GetRaidOperatorPtr();
    // A negative handle means that no session was opened, and the stop after the dialog is then
    // skipped.
    m_iNPOSearchHandle = raid != nullptr ? static_cast<int>(raid->GetAddedMachine()) : -1;
    // OnTimeOutToSearch appends to this vector while the dialog is open, so it has to be empty
    // before the timer starts.
    m_vecNPOMachine.clear();
    {
        // Over the hosting window, as the window's own listings are.
        ChaseDialog busy(window(), QStringLiteral(":/images/Loading.gif"), tr("Searching..."), true);
        // Both ways out are linked before the timer starts: the host's stop, called when the poll
        // reports the end of the list, and the operator's cancel, which also stops the timer.
        m_host.followStop(busy);
        QObject::connect(&busy, &ChaseDialog::SignalCancel, m_pollTimer, [this] { m_pollTimer->Stop(); });
        m_pollTimer->Start(DeviceFilesRules::kNPlusOnePollMs);
        // The call stays here until the dialog closes, and the timer's ticks are handled meanwhile
        // by the dialog's event loop. Afterwards m_vecNPOMachine holds the machines found, or
        // those gathered up to a cancel, which are listed all the same.
        CModalSeam::ExecDialog(busy);
    }
    // However the dialog went, nothing polls the session once it is ended.
    m_pollTimer->Stop();
    if (raid != nullptr && m_iNPOSearchHandle >= 0) {
        raid->StopRemoteConfig(m_iNPOSearchHandle);
    }
    m_iNPOSearchHandle = -1;
    for (const DeviceFilesRules::SMachineItem& item : DeviceFilesRules::MachineItems(m_vecNPOMachine)) {
        // The list box carries only a number for each machine. This map leads from that number
        // back to the GUID when QueryRemoteFile needs it.
        m_mapNPOGuid[item.data] = item.guid;
        m_ui->m_pComboBoxNPlusOne->addItem(item.text, item.data);
    }
}

// One step of the machine listing, run on each tick. A tick takes at most one record, so five
// machines need at least five ticks and one more that reports the end. Only that end stops the
// timer and asks the host to close the busy dialog; until then the next tick asks again.
void CDeviceFilesPage::OnTimeOutToSearch() {
    CDevConfigUnify* hub = m_context.Hub();
    RaidOperator* raid = hub != nullptr ? hub->GetRaidOperatorPtr() : nullptr;
    NET_DVR_N_PLUS_ONE_DEVICE_INFO record;
    // Zeroed for each call, so that fields the call leaves alone do not carry stack leftovers into
    // the stored list.
    std::memset(&record, 0, sizeof(record));
    const int result = raid != nullptr ? static_cast<int>(raid->GetNextAddedMachine(m_iNPOSearchHandle, &record)) : -1;
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "m_pDeviceCfgBusiness->GetNextAddedMachine_iRet:%d", result);
    switch (DeviceFilesRules::Poll(result)) {
        case DeviceFilesRules::EPoll::Again:
            return;
        case DeviceFilesRules::EPoll::Append:
            m_vecNPOMachine.push_back(record);
            return;
        case DeviceFilesRules::EPoll::End:
            m_pollTimer->Stop();
            m_host.stopChase();
            return;
    }
}

// Shows one of the two channel lists and hides the other. QueryRemoteFile looks at the same check
// box, so the visible list is the one whose channel belongs to the search.
void CDeviceFilesPage::OnNPlusOneFileCheckBox(int iState) {
    const bool nPlusOne = iState == Qt::Checked;
    m_ui->m_pcomboBoxChannel->setVisible(!nPlusOne);
    m_ui->m_pComboBoxChannelNPO->setVisible(nPlusOne);
}

// The listed rows were found under the other setting, so they are dropped before the name column
// is hidden or shown again.
void CDeviceFilesPage::OnCheckBoxBackup(int iState) {
    ClearFileTable();
    m_ui->m_pFileTableView->setColumnHidden(RemoteFileSearchThread::ColumnName, iState == Qt::Checked);
}

// BackupFile and OnDownloadFile test only the record radio to choose between files and pictures.
// Both radio handlers therefore uncheck the other radio and switch the stack, where page 0 is the
// record search and page 1 the picture search.
void CDeviceFilesPage::OnRecordFileRadioClick() {
    m_ui->m_pFileStackWidget->setCurrentIndex(0);
    m_ui->m_pSnapshotFileRadio->setChecked(false);
}

void CDeviceFilesPage::OnSnapshotFileRadioClick() {
    m_ui->m_pFileStackWidget->setCurrentIndex(1);
    m_ui->m_pRecordFileRadio->setChecked(false);
}

void CDeviceFilesPage::OnSnapshotSearchClick() {
    const QDateTime start = m_ui->m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = m_ui->m_pSnapshotStopDateTime->dateTime();
    NET_DVR_FIND_PICTURE_PARAM condition =
        FilePageRules::PictureCondition(FilePageRules::SearchedChannel(m_ui->m_pSnapshotChannelCmb->currentData()),
                                        m_ui->m_pSnapshotTypeCmb->currentData().toInt(), start, stop);
    // The starting lambda holds the local condition by reference, so it may run only while this
    // call lasts. The cancel lambda captures just the page and can be called later.
    m_snapshotPanel.Run(
        m_RemoteSnapshotSearchThread, start, stop,
        [this, &condition] {
            m_RemoteSnapshotSearchThread.SetSearchInfo(m_context.Hub()->GetDiskListConfigPtr(), condition);
            m_RemoteSnapshotSearchThread.start(QThread::InheritPriority);
            return true;
        },
        [this] { OnCancelSearchSnapshot(); });
}

// Posts the rows instead of adding them here, so the table is filled from customEvent in a later
// turn of the event loop. Qt takes ownership of a posted event and deletes it after delivery, so
// it must be created with new.
void CDeviceFilesPage::OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteSnapshotEvent(listItems, iCurrent, iTotal));
}

void CDeviceFilesPage::TakeSnapshotPage(RemoteSnapshotEvent& rows) {
    m_snapshotPanel.Take(rows, m_RemoteSnapshotSearchThread);
}

// An unknown code leaves the text empty, but the panel is told of the end in every case, so a
// search does not stay open because its code has no message.
void CDeviceFilesPage::OnSnapshotSearchException(int iExceptionType) {
    QString text;
    if (iExceptionType == RemoteSnapshotSearchThread::ExceptionNothingFound) {
        text = tr("No file found.");
    } else if (iExceptionType == RemoteSnapshotSearchThread::ExceptionSearchFailed) {
        text = tr("Query remote snapshot file failed!");
    } else if (iExceptionType == kSnapshotNoPrivilege) {
        text = tr("No query file privilege.");
    }
    m_snapshotPanel.Ended(m_RemoteSnapshotSearchThread, text);
}

void CDeviceFilesPage::OnCancelSearchSnapshot() { m_snapshotPanel.Cancel(m_RemoteSnapshotSearchThread); }

// Builds the condition in two steps: channel, attribute and times first, then ApplySearchScope
// works the N+1 and backup choices into that same condition. The second step needs the finished
// first one, so their order is fixed.
void CDeviceFilesPage::QueryRemoteFile() {
    const QDateTime start = m_ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui->m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND_V40 condition =
        FilePageRules::RecordCondition(FilePageRules::SearchedChannel(m_ui->m_pcomboBoxChannel->currentData()),
                                       m_ui->m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    DeviceFilesRules::SNPlusOneChoice nPlusOne;
    // A box that is checked but disabled does not count. When the choice is off, the channel and
    // GUID keep their defaults and the N+1 lists are not read at all.
    nPlusOne.on = m_ui->m_pCheckBoxNPlusOne->isEnabled() && m_ui->m_pCheckBoxNPlusOne->isChecked();
    if (nPlusOne.on) {
        nPlusOne.channel = FilePageRules::SearchedChannel(m_ui->m_pComboBoxChannelNPO->currentData());
        nPlusOne.guid = DeviceFilesRules::GuidFor(m_mapNPOGuid,
                                                  static_cast<int>(m_ui->m_pComboBoxNPlusOne->currentData().toUInt()));
    }
    DeviceFilesRules::ApplySearchScope(condition, nPlusOne,
                                       m_ui->m_pCheckBoxBackup->isEnabled() && m_ui->m_pCheckBoxBackup->isChecked());
    m_filePanel.Run(
        m_RemoteFileSearchThread, start, stop,
        [this, &condition] {
            // A result of 0 means the condition was not accepted. The thread is then not started,
            // the error is shown at once, before another device call can replace it, and false
            // tells the panel that nothing is running.
            if (m_RemoteFileSearchThread.SetFileInfo(m_context.Hub()->GetDiskListConfigPtr(), condition) == 0) {
                m_host.readError();
                return false;
            }
            m_RemoteFileSearchThread.StartThread();
            return true;
        },
        [this] { OnCancelFindFile(); });
}

void CDeviceFilesPage::OnCancelFindFile() { m_filePanel.Cancel(m_RemoteFileSearchThread); }

void CDeviceFilesPage::OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    // Same path as the picture rows: the event goes to customEvent, which hands it to
    // TakeFilePage.
    QCoreApplication::postEvent(this, new RemoteFileEvent(listItems, iCurrent, iTotal));
}

void CDeviceFilesPage::TakeFilePage(RemoteFileEvent& rows) { m_filePanel.Take(rows, m_RemoteFileSearchThread); }

void CDeviceFilesPage::OnSetFileInfoNullToView() { m_filePanel.Ended(m_RemoteFileSearchThread, tr("No file found!")); }

// The panel is told first and its answer decides whether the error is shown; on false the operator
// sees nothing.
void CDeviceFilesPage::OnNoRightSearchToView() {
    if (m_filePanel.Refused(m_RemoteFileSearchThread)) {
        m_host.readError();
    }
}

// The empty text keeps the panel from naming a reason, as the device's own error follows below. If
// the panel answers false, the last error is left untouched and no message appears.
void CDeviceFilesPage::OnSetFileInfoFailedToView(int error) {
    if (!m_filePanel.Ended(m_RemoteFileSearchThread, QString())) {
        return;
    }
    // The error was met on the search thread; the text is read on this one.
    m_context.SetLastError(1, error);
    // Comes after SetLastError because the page's default readError shows the context's last
    // error, not the number passed to this method.
    m_host.readError();
}

// ---- download and backup ----

void CDeviceFilesPage::BackupFile() {
    if (m_ui->m_pRecordFileRadio->isChecked()) {
        BackupRecordFile();
    } else {
        BackupSnapshotFile();
    }
}

void CDeviceFilesPage::OnDownloadFile() {
    if (m_ui->m_pRecordFileRadio->isChecked()) {
        DownloadFile();
    } else {
        DownloadSnapShot();
    }
}

void CDeviceFilesPage::BackupRecordFile() {
    // QObject::tr looks its text up in QObject's translation context and not in the page's, so
    // changing it to plain tr would search for a different entry.
    FileSearchSteps::BackupRecords(
        this, window()->geometry(), *m_ui->m_pFileTableView->model(), m_context.Hub(),
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { m_context.Inform(this, text); });
}

void CDeviceFilesPage::BackupSnapshotFile() {
    // Tested here as well as on the form: InitDisplaySnapshotFile shows the picture radio by its
    // argument, not by this test, so a visible radio does not prove that the device supports the
    // backup.
    if (!SnapshotBackupSupported()) {
        return;
    }
    FileSearchSteps::BackupPictures(
        this, window()->geometry(), *m_ui->m_pSnapshotFileList->model(), m_context.Hub(),
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { m_context.Inform(this, text); });
}

// A volume whose free space cannot be read is not taken as big enough: the
// operator decides whether to download all the same.
void CDeviceFilesPage::DownloadFile() {
    DeviceFilesRules::SRecordDownload download = DeviceFilesRules::RecordDownload(*m_ui->m_pFileTableView->model());
    if (download.items.empty()) {
        m_context.Inform(this, QObject::tr("Please select one file at least."));
        return;
    }
    // The chooser starts from the folder of the last download. A cancelled chooser returns an
    // empty string, which ends the method and leaves the remembered folder as it was.
    const QString folder = CFileDialog::getExistingDirectory(
        this, tr("Select Directory"), DeviceFilesRules::ChooserStart(m_strDownloadPath), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        return;
    }
    // Remembered as soon as it is chosen, so the next chooser can start there even if this
    // download is given up for lack of space.
    m_strDownloadPath = folder;
    unsigned long long total = 0;
    unsigned long long free = 0;
    // The result is kept apart from the number: after a failed read free may still be 0, which on
    // its own would look like a full disk and refuse the download instead of asking.
    const bool read = GetHDSpace(folder, total, free);
    switch (DeviceFilesRules::Space(read, free, download.totalKB)) {
        case DeviceFilesRules::ESpace::Enough:
            break;
        case DeviceFilesRules::ESpace::Short:
            m_context.Inform(this, tr("Free disk space is not enough!"));
            return;
        case DeviceFilesRules::ESpace::Unreadable:
            // Only an answer of 1 continues; any other result ends the method without a download.
            if (CWarnInfoDlg::CheckMessageInfo(tr("Information"),
                                               tr("The free disk space cannot be read. Download anyway?"), this) != 1) {
                return;
            }
            break;
    }
    FileDownloadDialog dialog(this);
    // The items are moved into the dialog, so the size check and the test for an empty choice have
    // to come before this line.
    dialog.Init(std::move(download.items), folder, m_host.loginId());
    CModalSeam::ExecDialog(dialog);
}

void CDeviceFilesPage::DownloadSnapShot() {
    if (!SnapshotBackupSupported()) {
        return;
    }
    // An empty table and a table with nothing chosen are told apart, so the operator learns
    // whether to search first or to pick a file.
    if (m_ui->m_pSnapshotFileList->GetRowCount() == 0) {
        m_context.Inform(this, tr("No pictures can be exported."));
        return;
    }
    DeviceFilesRules::SPictureDownload download = DeviceFilesRules::PictureDownload(
        *m_ui->m_pSnapshotFileList->model(), RemoteSnapshotSearchThread::ColumnRecord);
    if (download.pictures.empty()) {
        m_context.Inform(this, tr("Please select one file at least."));
        return;
    }
    CExportPicture dialog(download.pictures, download.totalBytes, m_host.loginId(), QString(), QString(), this);
    // Has to come before ExecDialog, which does not return until the dialog is closed.
    dialog.JoinWindowOf(m_context.Hub());
    CModalSeam::ExecDialog(dialog);
}

}  // namespace YKConfig
