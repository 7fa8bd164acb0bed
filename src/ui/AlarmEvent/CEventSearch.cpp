/*
 * Lets the operator search one day of a camera's or an alarm input's recordings and play what was
 * found in up to four windows. OnSearchEvent() checks the input and runs the search thread under a
 * modal dialog. The thread and the page share one playback object: the search's files are read
 * from it, ReParseChannelPermisson() binds its channels to windows, and OnStartPlayback() depends
 * on that binding. While something plays, a timer moves the slider and the window clocks and
 * notices the end. Reports from the device are posted to the page, which empties itself when the
 * searched source is gone.
 */
#include "AlarmEvent/CEventSearch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaType>
#include <QStandardItem>

#include <algorithm>
#include <map>
#include <string>

#include "AlarmEvent/CAlarmInputModel.h"
#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Public/CUiSingleton.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/ClientRestoreMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LocalLog/LocalLogEvent.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CCustomEvent.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/TimeLine/CUpdateEvent.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/GroupComboModel.h"
#include "ResourceModel/StreamComboModel.h"
#include "Zul.h"
#include "AlarmEvent/CPlayWndGroup.h"
#include "Public/struFrameTypeData.h"
#include "ui_CEventSearchClass.h"

using Kelo7310::CAlarmIn;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::CStreamPlayer;

namespace {

// Stands for "no key": Clear() puts it in the group and camera keys, and WriteLog() passes it for
// the fields that do not apply.
constexpr unsigned kEventSearchNoKey = static_cast<unsigned>(-1);
// Seconds from 00:00:00 to 23:59:59 of one day. A range of exactly 86399 seconds is accepted; one
// ending at 00:00:00 the next day is 86400 long and is refused.
constexpr int kEventSearchMaxSpan = 86399;
constexpr int kEventSearchSpeedTicks = 3;  // tick index of "1x"
// OnDoubleClicked() parses the text of the table's first column with this format, so a row written
// in another format would not start playback.
const char* const kEventSearchTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kEventSearchSoundOpen = ":/images/public/Volume/BigOpenSound.png";
const char* const kEventSearchSoundClosed = ":/images/public/Volume/BigCloseSound.png";

Kelo7310::CUserMgr* EventSearchUsers() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }

}  // namespace

// The order of the steps matters: the models fill the combo boxes before the first list is loaded,
// the windows and the timer exist before Reset(), which uses both, and the search controls are
// connected after Reset(), so setting their defaults runs none of the page's slots.
CEventSearch::CEventSearch(QWidget* parent)
    : CBaseFrame(parent), ui(std::make_unique<KeloUiForMac::Ui_CEventSearchClass>()) {
    if (objectName().isEmpty()) {
        setObjectName("KeloUiForMac__CEventSearchClass");
    }
    ui->setupUi(this);
    // A failed cast leaves null, so code in this class that calls the model directly tests the
    // pointer first.
    m_pGroupModel = dynamic_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));

    // Volume acts on the focused window's player, so the button stays off until OnClickPlayWnd()
    // or OnVoiceEnableChanded() finds that window ready for sound.
    ui->m_pVolumeBtn->setEnabled(false);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CEventSearch::OnVolumeChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CEventSearch::OnOpenVoice);
    ui->frameTimeSlider->ShowNormalSize();

    // This model and the stream model below get no parent, so the destructor deletes them; the
    // alarm input model belongs to the page.
    m_pGroupComboModel = new GroupComboModel(false);
    m_pGroupComboModel->LoadGroupModel(m_pGroupModel);
    ui->m_pCmbGroup->setModel(m_pGroupComboModel);
    m_pStreamComboModel = new StreamComboModel(false);
    m_pStreamComboModel->LoadStreamInfo(m_pGroupModel, 0);
    ui->m_pCmbStream->setModel(m_pStreamComboModel);
    m_pAlarmInputModel = new CAlarmInputModel(this);
    ui->m_pCmbIO->setModel(m_pAlarmInputModel);

    ui->m_pTimeStop->setDateTime(QDateTime(ui->m_pTimeStart->date(), QTime(23, 59, 59)));

    ui->m_pTableEvent->SetHeaderLabels({tr("Time"), tr("Type")});
    ui->m_pTableEvent->setColumnWidth(0, 140);
    // Times and types whole at the program's font.
    new CColumnFitter(ui->m_pTableEvent);

    ui->m_pLabelIO->hide();
    ui->m_pCmbIO->hide();
    ui->m_pLabelStream->show();
    ui->m_pCmbStream->show();
    GroupComboSelected(ui->m_pCmbGroup->currentIndex());

    // The position in this vector is the slot number in the playback object: framePlayArea1 shows
    // slot 0, framePlayArea4 slot 3. OnUpdateTime() and ReParseChannelPermisson() index it that
    // way.
    m_vecPlayWnd = {ui->framePlayArea1, ui->framePlayArea2, ui->framePlayArea3, ui->framePlayArea4};
    m_pPlayWndGroup = new CPlayWndGroup(this);
    m_pPlayWndGroup->AddPlay(m_vecPlayWnd);
    m_pPlayWndGroup->NextSelectState(ui->framePlayArea1);
    connect(m_pPlayWndGroup, &CPlayWndGroup::Clicked, this, &CEventSearch::OnClickPlayWnd);

    const int scale = DisplayScale();
    for (CEventPlaybackPlayWnd* window : m_vecPlayWnd) {
        window->SetScaleType(scale);
        window->SetPlayBackEvent(&m_playbackEvent);
        // The native window handles are kept in slot order, so that ReParseChannelPermisson() can
        // pass the first few of them along with the channels.
        m_vecPlayWndId.push_back(reinterpret_cast<void*>(window->GetPlayWndId()));
        connect(window, &CEventPlaybackPlayWnd::DoubleClicked, this, qOverload<int>(&CEventSearch::OnDoubleClicked));
        connect(window, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded, this, &CEventSearch::OnVoiceEnableChanded);
        connect(window, &CEventPlaybackPlayWnd::SignalVoiceStateChanged, this, &CEventSearch::OnVoiceStateChanged);
        connect(window, &CEventPlaybackPlayWnd::FullScreenCtrl, this, &CEventSearch::OnFullScreenCtrl);
        // The windows hear of the operator's pause before the page pauses,
        // so none of them takes it for a pause of its own.
        connect(ui->m_pBtnPause, &QToolButton::clicked, window, &CEventPlaybackPlayWnd::OnPause);
    }
    // Qt calls slots in the order they were connected, so this line has to stay after the loop
    // that connects the windows.
    connect(ui->m_pBtnPause, &QToolButton::clicked, this, &CEventSearch::OnPause);

    m_searchThread.SetPlaybackEvent(&m_playbackEvent);
    m_pUpdateTimer = CTimerFactory::Create(this);
    m_pUpdateTimer->SetInterval(kTickMs);
    connect(m_pUpdateTimer, &CWidgetTimer::SignalTimeout, this, &CEventSearch::OnUpdateTime);
    Reset();

    ui->framePlayArea->installEventFilter(this);
    connect(ui->frameTimeSlider, &CTimeSlider::MouseEnter, this, &CEventSearch::EnterTimeSliderArea);
    connect(ui->frameTimeSlider, &CTimeSlider::MouseLeave, this, &CEventSearch::LeaveTimeSliderArea);
    connect(ui->frameTimeSlider, qOverload<time_t>(&CTimeSlider::MouseClick), this, &CEventSearch::OnStartPlayback);
    connect(ui->m_pSlider, &CIntervalSlider::SetMultiple, this, &CEventSearch::OnMultiple);
    connect(ui->m_pBtnPlay, &QToolButton::clicked, this, &CEventSearch::OnPlay);
    connect(ui->m_pBtnStop, &QToolButton::clicked, this, &CEventSearch::OnStopAll);
    connect(ui->m_pBtnStepPlay, &QToolButton::clicked, this, &CEventSearch::OnStepPlay);
    connect(ui->m_pBtnFullScreen, &QToolButton::clicked, this, &CEventSearch::OnFullScreenCtrl);

    connect(ui->m_pRBtnMotion, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(ui->m_pRBtnInput, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(ui->m_pCmbGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, &CEventSearch::GroupComboSelected);
    connect(ui->m_pSearchBtn, &QPushButton::clicked, this, &CEventSearch::OnSearchEvent);

    // Signals emitted on the search thread reach the page through its event queue, and Qt can
    // queue only argument types that are registered with it.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
    connect(&m_searchThread, &CEventSearchThread::SetInfoToView, this, &CEventSearch::OnSetInfoToView);
    connect(&m_searchThread, &CEventSearchThread::SetTimeToView, this, &CEventSearch::OnSetTimeToView);
    connect(&m_searchThread, &CEventSearchThread::SendSearchError, this, &CEventSearch::OnSearchError);

    connect(ui->m_pTableEvent, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&CEventSearch::OnDoubleClicked));
    if (m_pGroupModel != nullptr) {
        // The signal comes before the rows go, so OnRowsRemoved() can still look up their items
        // and compare them with the searched camera's.
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CEventSearch::OnRowsRemoved);
    }
    connect(m_pAlarmInputModel, &CAlarmInputModel::SignalAlarmRemoved, this, &CEventSearch::OnAlarmRemoved);

    // Full screen stays reachable without the button, through the windows' FullScreenCtrl signal.
    ui->m_pBtnFullScreen->hide();
}

CEventSearch::~CEventSearch() {
    // No device report may post to the page while it goes.
    ForgetDevice();
    m_pUpdateTimer->Stop();
    // Stops playback and empties the windows while they still exist; the loop below then has only
    // idle windows to delete.
    Reset();
    // The windows and their download dialogs stop watching the slots'
    // players and downloaders while the playback object still stands.
    for (CEventPlaybackPlayWnd*& window : m_vecPlayWnd) {
        // Deleting a child widget also removes it from its parent, so the form does not delete it
        // a second time.
        delete window;
        window = nullptr;
    }
    m_vecPlayWnd.clear();
    // The search thread is declared first and so would outlive the playback
    // object it reads: it ends here, before the members go.
    // Rows of batches still on their way are the thread's to free.
    m_searchThread.StopThread();
    m_searchThread.wait();
    delete m_pGroupComboModel;
    delete m_pStreamComboModel;
}

// OnFullScreen() uses this value to look up the top-level window that holds the page.
int CEventSearch::GetType() { return qKelo7310::struFrameTypeData::EventSearch; }

// ---- page duties ----

bool CEventSearch::IsClose() {
    // Asks only while something plays; an answer other than 1 keeps the page open and leaves
    // playback alone.
    if (m_playbackEvent.IsPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1) {
        return false;
    }
    Reset();
    // Clear() of the page merely stops the playback object, so the object is cleared separately
    // here.
    m_playbackEvent.Clear();
    ui->m_pBtnPlay->setEnabled(false);
    return true;
}

// Unlike IsClose(), this refuses without asking: the page cannot be switched away from while it
// plays.
bool CEventSearch::IsEnableSwitch() { return !m_playbackEvent.IsPlaying(); }

// The timer is left running; its next tick finds nothing playing and sets the stopped look through
// SetStopState().
void CEventSearch::StopWorking() {
    StopAllDownLoad();
    StopPlayback();
}

void CEventSearch::OnUpdate() {
    // Downloads end first because the parse below resets the windows and hands the slots their
    // cameras anew.
    StopAllDownLoad();
    ReParseChannelPermisson();
}

void CEventSearch::OnClose() {
    // Stops the timer as well, so no tick comes between this and the end of playback.
    SetStopState();
    StopPlayback();
}

// The observer callback for the searched device. postEvent() may be called from any thread and
// takes over the event, so the check itself runs later, in customEvent() on the page's own thread.
void CEventSearch::Update() { QCoreApplication::postEvent(this, new qKelo7310::CUpdateEvent(kUpdateEventType)); }

// ---- search side ----

void CEventSearch::OnEventSearchTypeChanged(bool on) {
    // Switching between the two radio buttons fires the slot twice, once for the button going off
    // and once for the one going on; the second does the work.
    if (!on) {
        return;
    }
    // sender() is null outside a signal, so a direct call would show the alarm input fields.
    const bool camera = sender() == ui->m_pRBtnMotion;
    ui->m_pLabelIO->setVisible(!camera);
    ui->m_pCmbIO->setVisible(!camera);
    ui->m_pLabelStream->setVisible(camera);
    ui->m_pCmbStream->setVisible(camera);
    GroupComboSelected(ui->m_pCmbGroup->currentIndex());
}

void CEventSearch::SetEventSearchType(EventSearchType type) {
    // Any type but SearchCamera shows the alarm input fields. This changes visibility alone:
    // neither the radio buttons nor the lists follow.
    const bool camera = type == SearchCamera;
    ui->m_pLabelIO->setVisible(!camera);
    ui->m_pCmbIO->setVisible(!camera);
    ui->m_pLabelStream->setVisible(camera);
    ui->m_pCmbStream->setVisible(camera);
}

void CEventSearch::GroupComboSelected(int row) {
    // The radio button decides which list is loaded, not the visible field, so the buttons must be
    // right before this is called.
    if (ui->m_pRBtnMotion->isChecked()) {
        m_pStreamComboModel->LoadStreamInfo(m_pGroupModel, row);
        ui->m_pCmbStream->setModel(m_pStreamComboModel);
    } else {
        m_pAlarmInputModel->LoadAlarmInfo(m_pGroupModel, row);
        ui->m_pCmbIO->setModel(m_pAlarmInputModel);
    }
}

void CEventSearch::OnStartTimeChanged(const QDateTime& time) {
    // Ends the range at the last second of the start's day, which keeps it within the permitted
    // span: a start at 10:00:00 gives 50399 seconds.
    ui->m_pTimeStop->setDateTime(QDateTime(time.date(), QTime(23, 59, 59)));
}

void CEventSearch::OnSearchEvent() {
    const QDateTime start = ui->m_pTimeStart->dateTime();
    const QDateTime end = ui->m_pTimeStop->dateTime();
    // Equal times pass and search a single second.
    if (end < start) {
        Notice(QObject::tr("The start time should be earlier than  end time."));
        return;
    }
    if (start.addSecs(kEventSearchMaxSpan) < end) {
        Notice(QObject::tr("Only support the Remote Recording Files query within one day period."));
        return;
    }
    if (m_playbackEvent.IsPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback and go on?"), this) != 1) {
        return;
    }
    // The old result goes here, before the new search is known to be possible; a return further
    // down leaves the page empty. It also resets the search type and the camera key that the code
    // below relies on.
    Clear();
    m_hGroup = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(
        ui->m_pCmbGroup->currentData(Qt::UserRole).toUInt());
    if (m_hGroup.Empty()) {
        return;
    }
    const long tStart = static_cast<long>(start.toSecsSinceEpoch());
    const long tEnd = static_cast<long>(end.toSecsSinceEpoch());

    ChaseDialog busy(this, ":/images/Loading.gif", tr("Search..."), true);
    // Connected before the thread starts, so the end of even a very short search reaches the
    // dialog. The connections go with the dialog when this method returns.
    connect(&m_searchThread, &CEventSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
    connect(&m_searchThread, &CEventSearchThread::SignalSearchFail, &busy, &ChaseDialog::OnSlotRejectChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CEventSearch::OnCancelEventSearch);
    // A thread that still runs is reading its search data, so that data is not replaced under it.
    if (m_searchThread.isRunning()) {
        return;
    }
    // Ends the watch on the last search's device before m_hDevice is overwritten; the handle is
    // needed to unregister.
    ForgetDevice();

    // Held locally until the thread has started: after an early return the type is still
    // SearchNone, and ResourceCheck() then does nothing.
    EventSearchType kind = SearchNone;
    try {
        if (ui->m_pRBtnMotion->isChecked()) {
            const int groupRow = ui->m_pCmbGroup->currentIndex();
            const int cameraRow = ui->m_pCmbStream->currentIndex();
            // With no selection the row is -1, which as an unsigned long would be a huge index,
            // hence the empty handle. The same row indexes the group's streams here and the
            // group's children in the model below, so both must keep the combo box's order.
            m_hStream = cameraRow < 0 ? CHandle<CStream>() : m_hGroup->GetStream(static_cast<unsigned long>(cameraRow));
            if (m_pGroupModel != nullptr) {
                // Remembered so that OnRowsRemoved() can recognise the camera's row; the pointer
                // is compared there, not followed.
                m_pStreamItem =
                    m_pGroupModel->itemFromIndex(m_pGroupModel->index(cameraRow, 0, m_pGroupModel->index(groupRow, 0)));
            }
            if (m_hStream.Empty()) {
                return;
            }
            // Listing a camera's recordings is remote playback, which the
            // playback page's record search demands the right for too.
            if (!EventSearchUsers()->VerifyCurUserPermis(Kelo7310::tagPermissionData::PlaybackRemoteFile,
                                                         m_hStream->GetLSH())) {
                Notice(qKelo7310::ConvertToUnicode(m_hStream->GetName().c_str(), false) + " " +
                       tr("No remote playback privilege."));
                return;
            }
            // For the operation log. An alarm input search leaves the key at the "none" that
            // Clear() set, so its log entries name no camera.
            m_nStreamLSH = m_hStream->GetLSH();
            const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
            if (channel.Empty()) {
                return;
            }
            if (channel->GetChannelType() == CChannel::Zero) {
                Notice(tr("Zero channel does not support this function."));
                return;
            }
            m_hDevice = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
            m_searchThread.SetEventInfo(channel, tStart, tEnd);
            kind = SearchCamera;
        } else {
            // An alarm input is identified by its device's key plus its number on that device; the
            // handle is then found by walking the device's inputs.
            const unsigned deviceKey = ui->m_pCmbIO->currentData(CAlarmInputModel::kDeviceKeyRole).toUInt();
            const unsigned number = ui->m_pCmbIO->currentData(CAlarmInputModel::kAlarmInNumberRole).toUInt();
            m_hDevice = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(deviceKey);
            if (m_hDevice.Empty()) {
                return;
            }
            std::vector<CHandle<CAlarmIn>> inputs;
            m_hDevice->GetAlarmIns(inputs);
            // Emptied first, so that an input left from an earlier search is not taken when no
            // number matches.
            m_hAlarmIn = CHandle<CAlarmIn>();
            for (const CHandle<CAlarmIn>& input : inputs) {
                if (input->GetNumber() == number) {
                    m_hAlarmIn = input;
                    break;
                }
            }
            if (m_hAlarmIn.Empty()) {
                return;
            }
            m_searchThread.SetEventInfo(m_hAlarmIn, tStart, tEnd);
            kind = SearchAlarmInput;
        }
        // Catches a camera whose channel has no device; the alarm input branch has already tested
        // its own.
        if (m_hDevice.Empty()) {
            return;
        }
        // From here the device's reports arrive through Update(). ForgetDevice() undoes this
        // before the next search or when the page is destroyed.
        RegisterWith(m_hDevice.GetObservable());
        if (!m_hDevice->IsLogin()) {
            // A device that stays offline makes the search itself fail.
            m_hDevice->Login();
        }
        m_nGroupLSH = m_hGroup->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        // A handle that throws while it is followed ends the attempt quietly, before the thread
        // has started.
        return;
    }
    // Written after the group and camera keys are set, because WriteLog() takes both from the
    // members.
    WriteLog(Kelo7310::tagOperationLog::StartRemotePlayback, tr("Remote Recording Files Query"));

    m_searchThread.StartThread();
    m_eSearchType = kind;
    // Blocks this method but keeps handling events, so the batches of rows, the time spans and an
    // error text reach the page while the dialog is open.
    if (CModalSeam::ExecDialog(busy) != QDialog::Accepted) {
        // Cancelled, or failed: the failure's text comes through OnSearchError.
        return;
    }
    if (!m_playbackEvent.GetChannelFiles().empty()) {
        ReParseChannelPermisson();
    } else {
        Notice(tr("No files to find."));
    }
}

void CEventSearch::OnSetInfoToView(QList<CTreeViewItem*> rows, int end, int total) {
    // The batch goes through the event queue once more; customEvent() puts its rows in the table.
    // `end` and `total` travel along but are not read there.
    QCoreApplication::postEvent(this, new LocalLogEvent(rows, end, total));
}

void CEventSearch::OnSetTimeToView(QList<CDateTimePair> spans) { ui->frameTimeSlider->AddTime(spans); }

void CEventSearch::OnSearchError(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

void CEventSearch::OnCancelEventSearch() {
    m_searchThread.StopThread();
    // Blocks the GUI thread until the search thread has ended, so the next search does not find it
    // still running.
    m_searchThread.wait();
}

void CEventSearch::customEvent(QEvent* event) {
    // Row batches are recognised by their class, the page's other two events by their type number.
    if (auto* rows = dynamic_cast<LocalLogEvent*>(event)) {
        ui->m_pTableEvent->AddTopLevelItems(rows->GetKvp());
        // Called once the batch is in the table, not when it was posted, so the thread is told to
        // go on only after its rows have been taken.
        m_searchThread.StartNow();
        return;
    }
    if (event->type() == static_cast<QEvent::Type>(kSpaceEventType)) {
        if (auto* notice = dynamic_cast<qKelo7310::CCustomEvent*>(event)) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInfoAtRightBottomANDAddEvent(notice->GetData(Qt::UserRole).toString(), this);
            }
        }
        return;
    }
    if (event->type() == static_cast<QEvent::Type>(kUpdateEventType)) {
        ResourceCheck();
        return;
    }
    CBaseFrame::customEvent(event);
}

void CEventSearch::ResourceCheck() {
    if (m_eSearchType == SearchAlarmInput) {
        // OnAlarmRemoved() makes the same check for an alarm input: it clears the page unless the
        // model still has the input.
        OnAlarmRemoved();
        return;
    }
    if (m_eSearchType != SearchCamera) {
        return;
    }
    try {
        if (!m_hStream.Empty()) {
            const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
            if (!channel.Empty() && channel->IsEnabled()) {
                return;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    // Reached when the camera handle is empty, when its channel is gone or disabled, or when
    // following a handle threw. An enabled channel has already returned above.
    Clear();
}

void CEventSearch::OnRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (m_eSearchType != SearchCamera) {
        return;
    }
    // While the model still knows the camera, the page is cleared only if the camera's own item is
    // among the rows going. If the model no longer has it, the last line clears the page whatever
    // rows were named.
    if (m_pStreamItem != nullptr && m_pGroupModel != nullptr && !m_hStream.Empty() &&
        m_pGroupModel->GetStreamIndex(m_hStream).isValid()) {
        for (int row = first; row <= last; ++row) {
            if (m_pGroupModel->itemFromIndex(m_pGroupModel->index(row, 0, parent)) == m_pStreamItem) {
                Clear();
                return;
            }
        }
        return;
    }
    Clear();
}

void CEventSearch::OnAlarmRemoved() {
    if (m_eSearchType == SearchCamera) {
        // The removal signal also comes during a camera search, which does not depend on alarm
        // inputs.
        return;
    }
    if (!m_hAlarmIn.Empty() && m_pAlarmInputModel->HasAlarmIn(m_hAlarmIn)) {
        return;
    }
    Clear();
}

void CEventSearch::Reset() {
    Clear();
    // After construction, a real change of this button or of the group below runs the connected
    // slots, which reload the camera list.
    ui->m_pRBtnMotion->setChecked(true);
    ui->m_pCmbGroup->setCurrentIndex(0);
    const QDate today = QDateTime::fromSecsSinceEpoch(NowSeconds()).date();
    ui->m_pTimeStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->m_pTimeStop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CEventSearch::Clear() {
    SetControlState(ControlsEmpty);
    m_pUpdateTimer->Stop();
    // Must come before the keys are reset: StopPlayback() writes a log entry that takes the group
    // and camera keys from the members.
    StopPlayback();
    m_nGroupLSH = kEventSearchNoKey;
    m_nStreamLSH = kEventSearchNoKey;
    ui->m_pTableEvent->Clear();
    ui->frameTimeSlider->Reset();
    ui->frameTimeSlider->OnSetCurTime(ui->m_pTimeStart->date());
    for (CEventPlaybackPlayWnd* window : m_vecPlayWnd) {
        window->Reset();
    }
    m_pStreamItem = nullptr;
    // The device stays registered, but with SearchNone its reports lead ResourceCheck() to do
    // nothing.
    m_eSearchType = SearchNone;
}

// Matches the channel numbers found by the search to the group's cameras, and gives windows to
// those the user may play. It works from the files the playback object holds, so OnUpdate() can
// repeat it after a change without a new search.
void CEventSearch::ReParseChannelPermisson() {
    std::vector<unsigned int> found;
    for (const auto& channel : m_playbackEvent.GetChannelFiles()) {
        found.push_back(channel.first);
    }
    if (found.empty()) {
        return;
    }
    QString groupName;
    std::vector<CHandle<CStream>> cameras;
    unsigned deviceKey = kEventSearchNoKey;
    try {
        if (m_hGroup.Empty()) {
            return;
        }
        groupName = qKelo7310::ConvertToUnicode(m_hGroup->GetName().c_str(), false);
        m_hGroup->GetAllStreams(cameras);
        if (!m_hDevice.Empty()) {
            deviceKey = m_hDevice->GetLSH();
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    // Two results are kept apart so that OnStartPlayback() can give the right message: this flag
    // says that some camera matched at all, while m_vecPlayChannel lists the matches that are
    // permitted and have a window.
    m_bChannelAvailable = false;
    m_vecPlayChannel.clear();
    m_vecPermitChannel.clear();
    std::vector<std::string> names;
    for (CEventPlaybackPlayWnd* window : m_vecPlayWnd) {
        window->Reset();
    }
    // Windows fill in the order the channels are listed. If channels 1, 3 and 5 are found and 3 is
    // not permitted, slot 0 shows 1 and slot 1 shows 5.
    for (unsigned int number : found) {
        for (const CHandle<CStream>& camera : cameras) {
            try {
                const CHandle<CChannel> channel = camera->GetChannelHandle();
                if (channel.Empty()) {
                    continue;
                }
                const Kelo7310::tagChannelData data = channel->GetChannelData();
                // Channel numbers repeat between devices, so the number counts only together with
                // the searched device's key.
                if (static_cast<unsigned>(data.DeviceLSH) != deviceKey || data.ChannelType == CChannel::Zero ||
                    data.ChannelNo != static_cast<int>(number)) {
                    continue;
                }
                m_bChannelAvailable = true;
                if (EventSearchUsers()->VerifyCurUserPermis(Kelo7310::tagPermissionData::PlaybackRemoteFile,
                                                            camera->GetLSH())) {
                    // The size before the push is the next free slot. It indexes m_vecPlayWnd, so
                    // kWindows must not exceed the number of windows.
                    if (m_vecPlayChannel.size() < Kelo7310::CPlaybackEvent::kWindows) {
                        CEventPlaybackPlayWnd* window = m_vecPlayWnd[m_vecPlayChannel.size()];
                        // Read before the window is touched: if this throws, the window stays
                        // empty and the parallel lists keep equal lengths.
                        const std::string name = camera->GetName();
                        window->SetStream(camera);
                        window->SetGroupAndStreamName(groupName, qKelo7310::ConvertToUnicode(name.c_str(), false));
                        m_vecPlayChannel.push_back(number);
                        names.push_back(name);
                    }
                    // Permitted channels beyond the last window are kept too, for the window group
                    // to offer.
                    m_vecPermitChannel.push_back(number);
                }
                // The first camera that matches settles the channel, whether or not the user may
                // play it.
                break;
            } catch (const Kelo7310::CHandleException&) {
                continue;
            }
        }
    }
    m_pPlayWndGroup->SetAllPerIndex(m_vecPermitChannel, cameras);
    // Cut to the number of windows filled, so that channels, handles and names line up by index:
    // two cameras pass the first two handles.
    const std::vector<void*> windows(m_vecPlayWndId.begin(),
                                     m_vecPlayWndId.begin() + static_cast<long>(m_vecPlayChannel.size()));
    m_playbackEvent.SetPlayChannels(m_vecPlayChannel, windows, names,
                                    qKelo7310::ConvertFromUnicodeQString(ui->m_pCmbGroup->currentText(), false));
    QAbstractItemModel* rows = ui->m_pTableEvent->model();
    if (rows != nullptr && rows->rowCount() > 0) {
        // OnPlay() starts from the current row, so selecting the first one lets Play work without
        // a click in the table.
        ui->m_pTableEvent->setCurrentIndex(rows->index(0, 0));
    }
    // Enabled even when no channel is permitted; pressing Play then tells the operator why nothing
    // starts.
    ui->m_pBtnPlay->setEnabled(true);
}

// ---- playback side ----

void CEventSearch::SetControlState(ControlState state) {
    // Everything starts switched off, so each state below names only what it turns on.
    bool play = false;
    bool pause = false;
    bool stop = false;
    bool frame = false;
    bool speed = false;
    bool resetSpeed = false;
    switch (state) {
        case ControlsEmpty:
            resetSpeed = true;
            break;
        case ControlsPrepared:
            play = true;
            break;
        case ControlsPlaying:
        case ControlsPlayingNormal:
            pause = stop = frame = speed = true;
            resetSpeed = state == ControlsPlayingNormal;
            break;
        case ControlsPaused:
            // The speed slider is disabled but keeps its position while paused; going on through
            // OnPlay() resets it.
            play = stop = true;
            break;
        case ControlsSingleFrame:
            // Stop and Single frame stay as they are.
            stop = ui->m_pBtnStop->isEnabled();
            frame = ui->m_pBtnStepPlay->isEnabled();
            play = resetSpeed = true;
            break;
        case ControlsStopped:
            play = resetSpeed = true;
            break;
    }
    ui->m_pBtnPlay->setEnabled(play);
    ui->m_pBtnPause->setEnabled(pause);
    ui->m_pBtnStop->setEnabled(stop);
    ui->m_pBtnStepPlay->setEnabled(frame);
    ui->m_pSlider->setEnabled(speed);
    if (resetSpeed) {
        ui->m_pSlider->Reset();
    }
}

void CEventSearch::OnDoubleClicked(const QModelIndex& index) {
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        return;
    }
    // Column 0 holds the time, so a double click on the type column works as well. The text is
    // read as local time.
    const QString text = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
    const QDateTime time = QDateTime::fromString(text, kEventSearchTimeFormat);
    if (!time.isValid()) {
        return;
    }
    OnStartPlayback(static_cast<time_t>(time.toSecsSinceEpoch()));
}

void CEventSearch::OnStartPlayback(time_t time) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (!m_bChannelAvailable) {
        if (service != nullptr) {
            service->ShowInformationAtScreenRightBottom(tr("All channels are not available."), nullptr, false);
        }
        return;
    }
    if (m_vecPlayChannel.empty()) {
        Notice(tr("All channels no remote playback privilege."));
        return;
    }
    // Set before the outcome is known. If the start fails, the next tick finds nothing playing,
    // and SetStopState() enables Play again and stops the timer.
    SetControlState(ControlsPlaying);
    bool done = false;
    if (!m_playbackEvent.IsPlaying()) {
        if (!m_pUpdateTimer->IsActive()) {
            m_pUpdateTimer->Start(kTickMs);
        }
        done = m_playbackEvent.StartPlayback(static_cast<long>(time));
    } else {
        // Already playing: this moves the running playback to the new time. A successful move is
        // logged as a start, too.
        done = m_playbackEvent.SetPlaybackTime(static_cast<long>(time));
    }
    if (done) {
        WriteLog(Kelo7310::tagOperationLog::StartRemotePlayback, tr("Start Remote Playback"));
        return;
    }
    // A time that no recording covers: the next tick finds nothing playing.
    if (m_playbackEvent.GetLastErrorNumber() != kNoRecordingAtTime && service != nullptr) {
        service->ShowLastErrorInfo(m_playbackEvent.GetLastErrorModuleCode(), m_playbackEvent.GetLastErrorNumber(),
                                   QString(), tr("Start remote playback failed!"), this);
    }
}

// Play has two meanings: with nothing playing it starts from the selected row; otherwise it
// returns a paused, stepped or sped-up playback to normal and resets the slider.
void CEventSearch::OnPlay() {
    if (!m_playbackEvent.IsPlaying()) {
        OnDoubleClicked(ui->m_pTableEvent->currentIndex());
        return;
    }
    if (m_playbackEvent.Normal()) {
        SetControlState(ControlsPlayingNormal);
    } else {
        ShowErrorCode();
    }
}

void CEventSearch::OnPause() {
    if (m_playbackEvent.Pause(true)) {
        SetControlState(ControlsPaused);
    } else {
        ShowErrorCode();
    }
}

void CEventSearch::OnStepPlay() {
    if (m_playbackEvent.Frame()) {
        SetControlState(ControlsSingleFrame);
    } else {
        ShowErrorCode();
    }
}

void CEventSearch::OnStopAll() {
    SetStopState();
    StopPlayback();
}

// Changes the buttons and the timer but does not stop playback itself, so OnUpdateTime() can also
// use it when playback has already ended.
void CEventSearch::SetStopState() {
    SetControlState(ControlsStopped);
    m_pUpdateTimer->Stop();
}

// Turns a slider tick into a signed step from normal speed: tick 3 gives 0, tick 5 gives 2, tick 1
// gives -2.
void CEventSearch::OnMultiple(int tick) { m_playbackEvent.SetSpeedTo(tick - kEventSearchSpeedTicks); }

bool CEventSearch::StopPlayback() {
    if (!m_playbackEvent.IsPlaying()) {
        return false;
    }
    // Logged only when something was playing, so repeated stops add no entries.
    WriteLog(Kelo7310::tagOperationLog::StopRemotePlayback, tr("Stop Remote Playback"));
    m_playbackEvent.StopPlayback();
    return true;
}

void CEventSearch::StopAllDownLoad() {
    for (unsigned long slot = 0; slot < Kelo7310::CPlaybackEvent::kWindows; ++slot) {
        if (Kelo7310::CStreamDownloader* downloader = m_playbackEvent.GetStreamDownloader(slot)) {
            downloader->StopDownload(false);
        }
    }
}

void CEventSearch::ShowErrorCode() {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(&m_playbackEvent, QString(), QString(), this);
    }
}

void CEventSearch::OnUpdateTime() {
    const long osd = m_playbackEvent.GetOSDTime();
    // -1 means there is no time to show; the slider then stays where it is.
    if (osd != -1) {
        ui->frameTimeSlider->OnPlayTime(static_cast<unsigned int>(osd));
    }
    if (m_playbackEvent.IsPlaying()) {
        for (unsigned long slot = 0; slot < Kelo7310::CPlaybackEvent::kWindows; ++slot) {
            CStreamPlayer* player = m_playbackEvent.GetStreamPlayer(slot);
            if (player != nullptr && player->IsPlayback()) {
                m_vecPlayWnd[slot]->SetOSDTime(static_cast<long>(player->GetOSDTime()));
            }
        }
    } else {
        // Playback ended without the Stop button, or never began. This also stops the timer, so
        // the current tick is the last until the next start.
        SetStopState();
    }
    bool clips = false;
    for (unsigned long slot = 0; slot < Kelo7310::CPlaybackEvent::kWindows; ++slot) {
        clips = clips || m_playbackEvent.IsClips(slot);
    }
    if (!clips) {
        return;
    }
    // Checked only while a clip is being recorded. 0 means there is room; any other value is the
    // error code whose text is shown below.
    const int space = CheckVedioSpace(QString());
    if (space == 0) {
        return;
    }
    for (unsigned long slot = 0; slot < Kelo7310::CPlaybackEvent::kWindows; ++slot) {
        // Every slot's clip is stopped, since the clips share the shortage, not just the one that
        // was noticed first.
        m_playbackEvent.StopClips(slot);
    }
    auto* notice = new qKelo7310::CCustomEvent(kSpaceEventType);
    notice->SetData(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)),
                    Qt::UserRole);
    // Posted, so this tick finishes before customEvent() shows the message.
    QCoreApplication::postEvent(this, notice);
}

void CEventSearch::EnterTimeSliderArea() {
    ui->frameTimeSlider->ShowMaxsize();
    ui->m_pFrameBtn->hide();
}

void CEventSearch::LeaveTimeSliderArea() {
    ui->frameTimeSlider->ShowNormalSize();
    ui->m_pFrameBtn->show();
}

void CEventSearch::OnClickPlayWnd(int id) {
    m_nFocusWnd = id;
    // A negative id means no window and must not be cast to a slot number. The remembered id is
    // what OnOpenVoice() and OnVolumeChanged() act on later.
    CStreamPlayer* player = id < 0 ? nullptr : m_playbackEvent.GetStreamPlayer(static_cast<unsigned long>(id));
    ui->m_pVolumeBtn->setEnabled(player != nullptr && player->IsPlayback());
}

void CEventSearch::OnVoiceEnableChanded(int id, bool enable) {
    // The page has a single volume button, so reports from windows without the focus are ignored.
    if (id == m_pPlayWndGroup->GetFocusId()) {
        ui->m_pVolumeBtn->setEnabled(enable);
    }
}

void CEventSearch::OnVoiceStateChanged(int id, bool open) {
    if (id != m_pPlayWndGroup->GetFocusId()) {
        return;
    }
    ui->m_pVolumeBtn->SetVoiceOpened(open);
    ui->m_pVolumeBtn->setIcon(QIcon(open ? kEventSearchSoundOpen : kEventSearchSoundClosed));
}

void CEventSearch::OnOpenVoice(bool open) {
    CStreamPlayer* player =
        m_nFocusWnd < 0 ? nullptr : m_playbackEvent.GetStreamPlayer(static_cast<unsigned long>(m_nFocusWnd));
    if (player == nullptr) {
        return;
    }
    if (open) {
        player->GetPlayStream().OpenSound();
    } else {
        player->GetPlayStream().CloseSound();
    }
}

void CEventSearch::OnVolumeChanged(int value) {
    CStreamPlayer* player =
        m_nFocusWnd < 0 ? nullptr : m_playbackEvent.GetStreamPlayer(static_cast<unsigned long>(m_nFocusWnd));
    if (player != nullptr) {
        player->GetPlayStream().SetVolume(static_cast<unsigned short>(value));
    }
}

void CEventSearch::OnDoubleClicked(int id) {
    // isHidden() tells whether a window was hidden explicitly, so a hidden page does not make its
    // windows count as hidden.
    const bool anyHidden = std::any_of(m_vecPlayWnd.begin(), m_vecPlayWnd.end(),
                                       [](const CEventPlaybackPlayWnd* window) { return window->isHidden(); });
    if (anyHidden) {
        // Comes before the playing test, so an enlarged window can be shrunk back after playback
        // has ended.
        for (CEventPlaybackPlayWnd* window : m_vecPlayWnd) {
            window->show();
        }
        return;
    }
    if (!m_playbackEvent.IsPlaying()) {
        return;
    }
    for (size_t i = 0; i < m_vecPlayWnd.size(); ++i) {
        m_vecPlayWnd[i]->setVisible(static_cast<int>(i) == id);
    }
}

void CEventSearch::OnFullScreenCtrl() {
    if (!m_bFullScreen) {
        OnFullScreen();
    } else {
        ExitFullScreen();
    }
}

// Picks the screen that holds the widget's centre, else the one sharing the largest area, else the
// first. With screens starting at x 0 and 1920, a page at x 1500 that is 1000 wide has its centre
// at 1999 and belongs to the second.
QRect CEventSearch::ScreenOfWidget(const QRect& widget, const QVector<QRect>& screens) {
    if (screens.isEmpty()) {
        return QRect();
    }
    const QPoint centre = widget.center();
    for (const QRect& screen : screens) {
        if (screen.contains(centre)) {
            return screen;
        }
    }
    QRect best = screens.front();
    long bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(widget);
        const long area = common.isEmpty() ? 0 : static_cast<long>(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best;
}

void CEventSearch::OnFullScreen() {
    m_pFullScreenParent = CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndByValue(
        static_cast<qKelo7310::struFrameTypeData::FrameType>(GetType()));
    if (m_pFullScreenParent == nullptr) {
        return;
    }
    const QRect page(mapToGlobal(QPoint(0, 0)), size());
    const QRect screen = ScreenOfWidget(page, ClientRestoreMgr::CurrentScreens());
    // The play windows read the mode from this frameless flag.
    ui->framePlayArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Changing the window flags hides the widget and makes it a window of its own, so it is placed
    // on the page's screen before being shown maximized there.
    ui->framePlayArea->move(screen.topLeft());
    ui->framePlayArea->showMaximized();
    m_pFullScreenParent->hide();
    m_bFullScreen = true;
}

void CEventSearch::ExitFullScreen() {
    if (m_pFullScreenParent == nullptr) {
        return;
    }
    ui->framePlayArea->setWindowFlags(Qt::SubWindow);
    // Back as a child widget, the play area takes its grid cell again. The flag change has hidden
    // it, so showNormal() has to follow.
    ui->gridLayout->addWidget(ui->framePlayArea, 0, 1);
    ui->framePlayArea->showNormal();
    m_pFullScreenParent->show();
    m_bFullScreen = false;
}

bool CEventSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->framePlayArea && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_bFullScreen) {
            ExitFullScreen();
        }
        // Escape on the play area is consumed even outside full screen, so it goes no further.
        return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CEventSearch::OnDisplayScaleChanged() {
    const int scale = DisplayScale();
    for (CEventPlaybackPlayWnd* window : m_vecPlayWnd) {
        window->SetScaleType(scale);
    }
}

// ---- helpers ----

void CEventSearch::WriteLog(int type, const QString& text) const {
    // The entry carries the group and camera of the current search and the logged-in user. The
    // trailing false and "no key" pairs say that no snapshot or clip belongs to it.
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kEventSearchNoKey, m_nGroupLSH, m_nStreamLSH, NowSeconds(),
        static_cast<Kelo7310::tagOperationLog::LogType>(type), qKelo7310::ConvertFromUnicodeQString(text, false),
        g_LoggedInUserKey(), false, kEventSearchNoKey, false, kEventSearchNoKey);
}

void CEventSearch::Notice(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

void CEventSearch::ForgetDevice() {
    // The link stays observable after its device is gone.
    UnregisterWith(m_hDevice.GetObservable());
    // Emptied last, because the line above still needs the handle to reach the link.
    m_hDevice = CHandle<CDevice>();
}

int CEventSearch::DisplayScale() {
    Kelo7310::CSystemCfgMgr* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance();
    // Without a configuration this gives 0, which the windows treat as filling their area.
    return options->GetSystemCfg() != nullptr ? static_cast<int>(options->GetSystemCfg()->GetDisplayScale()) : 0;
}

// The wall clock counts milliseconds; the division drops the fraction, so 5999 becomes 5.
long CEventSearch::NowSeconds() { return static_cast<long>(ZUL_GetWallTime() / 1000); }
