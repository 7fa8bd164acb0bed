/*
 * Drives the remote playback page: a camera tree and search fields on one side, numbered play
 * windows and a shared timeline on the other. A search assigns cameras to consecutive windows,
 * stores the condition in the shared page data, runs a worker thread behind a modal dialog and
 * then draws the found spans. Window number, index in the window list, key of the remote playback
 * map and timeline row are the same number, and most handlers rely on that. One set of control
 * buttons and floating bars serves all windows, so selecting a window re-aims them and refreshes
 * their state.
 */
#include "playback/CPlayBackWidget.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "playback/CInterfaceSplitManager.h"
#include "ResourceModel/CModelManager.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "playback/CheckRemoteFileExistThread.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/GuiTextCodec.h"
#include "Public/Slider/CSlider.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlayWndBottom.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackSearchThread.h"
#include "playback/CPlaybackTagToolBar.h"
#include "playback/CPlaybackWnd.h"
#include "playback/CRecordFileTypeModel.h"
#include "Public/struFrameTypeData.h"
#include "ui_CPlaybackWidgetClass.h"

using Kelo7310::CPlaybackRemote;

namespace {

const char* const kSmartButtonStyle =
    " QToolButton{border: transparent;color: rgb(255, 255, 255);}QToolButton:hover{border-image: "
    "url(:/images/MainView/Preview/hover.png);}";
const char* const kChecked = ":/images/public/CheckBox/checkbox.png";
const char* const kUnchecked = ":/images/public/CheckBox/uncheckbox.png";

QToolButton* SmartButton(QWidget* bar, const char* icon, const QString& tip) {
    auto* button = new QToolButton(bar);
    button->setFixedSize(22, 22);
    button->setStyleSheet(kSmartButtonStyle);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    return button;
}

// The span of the remote playback's last record search; zeros before any.
void StoredSearchSpan(const CPlaybackRemote& remote, long& begin, long& end) {
    // GetFindRecordCondition fills five values at once; type, lock state and card are taken just
    // to satisfy the call and then dropped.
    int recordType = 255;
    Kelo7310::LockedType::Type locked = Kelo7310::LockedType::All;
    std::string card;
    remote.GetFindRecordCondition(begin, end, recordType, locked, card);
}

}  // namespace

CPlayBackWidget::CPlayBackWidget(QWidget* parent)
    : CBaseFrame(parent), ui(std::make_unique<KeloUiForMac::Ui_CPlaybackWidgetClass>()) {
    // Must exist before anything else here: the floating bars, the windows and the split manager
    // are all stored in it.
    m_pPrivate = new CPlayBackWidgetPrivate();
    if (objectName().isEmpty()) {
        setObjectName("KeloUiForMac__CPlaybackWidgetClass");
    }
    ui->setupUi(this);
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    data.m_pPlayBackWidget = this;
    data.m_pWindows = this;
    ui->m_pSyncBtn->hide();
    data.m_pMultiTimeSlider = ui->m_pMultiTimeSlider;
    data.m_pSynchronousChkBox = ui->m_pSynchronousChkBox;
    data.m_pVolumeBtn = ui->m_pVolumeBtn;
    data.m_pFullScreenBtn = ui->m_pFullScreenBtn;

    // Both floating bars are made before the windows, because ConnectWindow connects to the tag
    // bar and the connections further down need the buttons of the other one.
    data.m_pTagToolBar = new CPlaybackTagToolBar(this);
    BuildDynamicFrame();

    // The control buttons start disabled; from then on UpdateHandleButton switches them according
    // to the selected window.
    ui->m_pBtnStartPlay->setEnabled(false);
    ui->m_pBtnFastPlay->setEnabled(false);
    ui->m_pBtnFastPlay->setToolTip(tr("Fast"));
    ui->m_pBtnSlowPlay->setEnabled(false);
    ui->m_pBtnSlowPlay->setToolTip(tr("Slow"));
    ui->m_pBtnFramePlay->setEnabled(false);
    ui->m_pBtnFramePlay->setToolTip(tr("Frame"));
    ui->m_pBtnStopPlay->setEnabled(false);
    ui->m_pBtnStopPlay->setToolTip(tr("Stop"));

    ui->m_pMultiTimeSlider->SetTimeSliderCount(CPlayBackWidgetPrivate::kWindowCount);
    data.m_pSynPlayback = new Kelo7310::SynPlaybackRemote();

    // Accepts up to 32 digits. An empty field is not the validator's business; IsCardMissing
    // catches it when a search starts.
    ui->m_pCardLEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{1,32}"), ui->m_pCardLEdit));
    ui->m_pCalendarWidget->SetSelectionMode(CCalendarWidget::MultiSelection);

    // The cast gives null when the registered model is of another type, which is why the handlers
    // test m_pGroupModel before using it.
    m_pGroupModel = dynamic_cast<CPlaybackGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kPlaybackGroupModel));
    ui->m_pPlayBackTreeView->setModel(m_pGroupModel);
    ui->m_pPlayBackTreeView->SetMultiSelectEnabled(true);
    ui->m_pPlayBackTreeView->SetViewDragEnable(true);
    ui->m_pPlayBackTreeView->SetDragRootItemEnable(false);
    ui->m_pPlayBackTreeView->SetMimeType("Playback/Stream");
    ui->m_pFilterWidget->SetView(ui->m_pPlayBackTreeView);
    m_pRecordTypeModel = new CRecordFileTypeModel(this);
    ui->m_pRecordTypeComboBox->setModel(m_pRecordTypeModel);

    data.m_pSplitManager = new CInterfaceSplitManager();
    const int scale = DisplayScale();
    QStringList rowNames;
    QList<QWidget*> windows;
    // The id given here is the window's index in the list and its row on the timeline. Labels
    // count from 1 with two digits, so id 0 is shown as 01 and id 9 as 10.
    for (int id = 0; id < CPlayBackWidgetPrivate::kWindowCount; ++id) {
        auto* window = new CPlaybackWnd(m_pPrivate, ui->m_pPlayAreaWidget);
        window->setObjectName(QString("pPlaybackWnd%1").arg(id));
        window->SetId(static_cast<unsigned>(id));
        data.m_vecPlaybackWnd.append(window);
        windows.append(window);
        rowNames << tr("Window") + QString("%1").arg(id + 1, 2, 10, QChar('0'));
        window->SetScaleType(scale);
        ConnectWindow(window);
    }
    ui->m_pMultiTimeSlider->SetChartNames(rowNames);
    data.SetSelectWnd(0);
    // The split manager numbers the widgets in list order, so its numbers match the window ids.
    // The page starts in the 2x2 division, the one that allows synchronous playback.
    data.m_pSplitManager->Init(":/template/Default.xml", ui->m_pPlayAreaWidget, windows,
                               CInterfaceSplitManager::Split2x2_4);

    m_pCheckFileThread = new CCheckRemoteFileExistThread();
    m_pCheckFileThread->InitThread();

    m_pExpandAllAction = new QAction(tr("All Expand"), this);
    m_pShrinkAllAction = new QAction(tr("All Shrink"), this);
    // Sets the first icons of the two actions, so it has to follow their creation.
    OnExpandStateChanged();

    connect(data.m_pTagToolBar, &CPlaybackTagToolBar::SignalHideTag, this, &CPlayBackWidget::OnHideTagToolBar);
    connect(data.m_pCloseAnalysisBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnHideDynamicFrame);
    // Closing the analysis bar is told to all windows, not just the selected one. These
    // connections last, as OnShowDynamicFrame does not touch the close button.
    for (CPlaybackWnd* window : data.m_vecPlaybackWnd) {
        connect(data.m_pCloseAnalysisBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnCloseDynamic);
    }
    connect(ui->m_pBtnStartPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleStartorStopPlay);
    connect(ui->m_pBtnFastPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleFastPlay);
    connect(ui->m_pBtnSlowPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleSlowPlay);
    connect(ui->m_pBtnFramePlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleFramePlay);
    connect(ui->m_pBtnStopPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleStopPlay);
    // A view gets its selection model with setModel, so this connection can be made only after the
    // model was set above.
    if (ui->m_pPlayBackTreeView->selectionModel() != nullptr) {
        connect(ui->m_pPlayBackTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CPlayBackWidget::OnSelectionChanged);
    }
    if (m_pGroupModel != nullptr) {
        // Only a check-box change decides the card option: the camera rows
        // change their names and state icons by the thousand as devices log
        // in, and each walk over every camera would make that quadratic.
        connect(m_pGroupModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                    // In Qt an empty role list means that any role may have changed, so it must
                    // count as a possible check change.
                    if (roles.isEmpty() || roles.contains(Qt::CheckStateRole)) {
                        OnCheckBoxChanged(topLeft, bottomRight);
                    }
                });
    }
    connect(m_pExpandAllAction, &QAction::triggered, ui->m_pPlayBackTreeView, &QTreeView::expandAll);
    connect(m_pShrinkAllAction, &QAction::triggered, ui->m_pPlayBackTreeView, &QTreeView::collapseAll);
    connect(ui->m_pPlayBackTreeView, &CGroupTreeView::ItemRightClicked, this, &CPlayBackWidget::OnItemRightClicked);
    connect(ui->m_pPlayBackTreeView, &QTreeView::expanded, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(ui->m_pPlayBackTreeView, &QTreeView::collapsed, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CPlayBackWidget::OnVolumeChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CPlayBackWidget::OnOpenVoice);
    connect(ui->m_pCardCkBox, &QCheckBox::toggled, m_pRecordTypeModel, &CRecordFileTypeModel::OnEnableCard);
    connect(ui->m_pSynchronousChkBox, &QCheckBox::toggled, this, &CPlayBackWidget::OnSynchronous);
    // The day ticks belong to the month on display, so turning the page asks for them again, just
    // as a new date does.
    connect(ui->m_pCalendarWidget, &CCalendarWidget::SignalSelectDate, this, [this]() { OnCheckRemoteFile(); });
    connect(ui->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this, [this]() { OnCheckRemoteFile(); });
    connect(ui->m_pCalendarWidget, &CCalendarWidget::clicked, this,
            [this](const QDate& date) { OnClickedCalendar(date); });
    connect(ui->m_pMultiTimeSlider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick), this,
            &CPlayBackWidget::OnStartPlayback);
    connect(ui->m_pSearchBtn, &QPushButton::clicked, this, &CPlayBackWidget::OnSearchPlayback);
    connect(ui->m_pFullScreenBtn, &QToolButton::clicked, ui->m_pPlayAreaWidget, &CFullScreenWidget::OnChangeScreen);
    connect(ui->m_pStopAllBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnStopAllPlayback);
    connect(ui->m_pOneCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnOneCut);
    connect(ui->m_pFourCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFourCut);
    connect(ui->m_pNineBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnNineCut);
    connect(ui->m_pMoreCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnMoreCut);
    // Queued, so the calendar is updated from the GUI thread's event loop and not in the thread
    // that emits the signal.
    connect(m_pCheckFileThread, &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CPlayBackWidget::OnRemoteCheckFinish, Qt::QueuedConnection);
    if (m_pGroupModel != nullptr) {
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex& parent, int first, int last) { OnRowsRemoved(parent, first, last); });
    }
    // The analysis buttons start out aimed at window 0, matching the selection made above;
    // OnShowDynamicFrame aims them at the selected window later.
    CPlaybackWnd* first = data.m_vecPlaybackWnd.front();
    connect(data.m_pDrawAreaBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnDrawArea);
    connect(data.m_pAllAreaBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnDrawFullScreen);
    connect(data.m_pClearAreaBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnClearScreen);
    connect(data.m_pAnalysisBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnAnalysis);
    connect(data.m_pPrevEventBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnDynamicPrevious);
    connect(data.m_pNextEventBtn, &QToolButton::clicked, first, &CPlaybackWnd::OnDynamicNext);
    connect(data.m_pSensitivitySlider, &CSlider::SignalLevelChanged, this, &CPlayBackWidget::OnSensitivity);
    ui->m_pFullScreenBtn->hide();
}

CPlayBackWidget::~CPlayBackWidget() {
    // Ends the checking thread and the playback while the windows are still there. The split
    // manager goes next, as it points to the windows but does not delete them.
    OnClose();
    delete m_pPrivate->m_pSplitManager;
    m_pPrivate->m_pSplitManager = nullptr;
    // The windows go before the page data they point to.
    qDeleteAll(m_pPrivate->m_vecPlaybackWnd);
    m_pPrivate->m_vecPlaybackWnd.clear();
    delete m_pCheckFileThread;
    delete m_pPrivate;
}

// The index is not checked here: callers must pass the number of an existing window.
void CPlayBackWidget::ResetWindow(int window) { m_pPrivate->m_vecPlaybackWnd[window]->Reset(); }

// Lets the page data attach a window to a playback object or detach it; the object must still be
// alive when it is detached.
void CPlayBackWidget::ObserveRemote(int window, Kelo7310::CPlaybackRemote* remote, bool observe) {
    CPlaybackWnd* playWnd = m_pPrivate->m_vecPlaybackWnd[window];
    if (observe) {
        playWnd->RegisterWith(remote);
    } else {
        playWnd->UnregisterWith(remote);
    }
}

void CPlayBackWidget::SetWindowBorder(int window, int color) {
    m_pPrivate->m_vecPlaybackWnd[window]->SetBorderColor(color);
}

void CPlayBackWidget::BuildDynamicFrame() {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    // A frameless tool window floats above the page instead of taking part in its layout, yet as a
    // child of the page it is deleted with it.
    auto* bar = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    bar->setMinimumWidth(300);
    bar->setStyleSheet("QFrame{background:black;border:2px solid gray;}");
    auto* grid = new QGridLayout(bar);
    grid->setObjectName("pDynamicGridLayout");
    grid->setContentsMargins(4, 2, 4, 2);
    data.m_pDrawAreaBtn = SmartButton(bar, ":/images/Playback/DynamicPainter.png", tr("Draw Area"));
    data.m_pAllAreaBtn = SmartButton(bar, ":/images/Playback/DynamicFullScreen.png", tr("All Area"));
    data.m_pClearAreaBtn = SmartButton(bar, ":/images/Playback/DynamicClearScreen.png", tr("Clear Area"));
    data.m_pSensitivitySlider = new CSlider(Qt::Horizontal, bar);
    data.m_pSensitivitySlider->SetShowTicks(true);
    data.m_pSensitivitySlider->SetTickStrings({"1", "2", "3"});
    data.m_pSensitivitySlider->setFixedSize(100, 24);
    data.m_pSensitivitySlider->setFocusPolicy(Qt::NoFocus);
    data.m_pAnalysisBtn = SmartButton(bar, ":/images/Playback/DynamicAnalysis.png", tr("Start"));
    data.m_pPrevEventBtn = SmartButton(bar, ":/images/Playback/DynamicPre.png", tr("Previous Event"));
    data.m_pNextEventBtn = SmartButton(bar, ":/images/Playback/DynamicNext.png", tr("Next Event"));
    data.m_pCloseAnalysisBtn = SmartButton(bar, ":/images/Playback/CloseDynamicAnalysis.png", tr("Close Analysis"));
    QWidget* row[] = {data.m_pDrawAreaBtn, data.m_pAllAreaBtn,   data.m_pClearAreaBtn, data.m_pSensitivitySlider,
                      data.m_pAnalysisBtn, data.m_pPrevEventBtn, data.m_pNextEventBtn, data.m_pCloseAnalysisBtn};
    // The bound is the length of the row array above; adding a button means changing both.
    for (int column = 0; column < 8; ++column) {
        grid->addWidget(row[column], 0, column);
    }
    data.m_pDynamicFrame = bar;
}

void CPlayBackWidget::ConnectWindow(CPlaybackWnd* window) {
    // Qt calls the slots of one signal in the order of connection, so the page first takes over
    // the window's camera and search fields and then updates the control buttons.
    connect(window, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnSelectedPlaybackWnd);
    connect(window, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnPlaybackWndHandleState);
    connect(window, &CPlaybackWnd::SignalPlay, this, &CPlayBackWidget::OnShowToolBar);
    connect(window, &CPlaybackWnd::SignalShowTagToolBar, this, &CPlayBackWidget::OnShowTagToolBar);
    connect(window, &CPlaybackWnd::SignalShowDynamicFrame, this, &CPlayBackWidget::OnShowDynamicFrame);
    connect(window, &CPlaybackWnd::SignalEnableAddTag, m_pPrivate->m_pTagToolBar, &CPlaybackTagToolBar::OnEnableAddTag);
    connect(window, &CPlaybackWnd::SignalSetPlaybackTime, this, &CPlayBackWidget::OnStartPlayback);
    connect(window, &CPlaybackWnd::SignalSearchSelected, this, &CPlayBackWidget::OnSearchSelected);
    connect(window, &CPlaybackWnd::SignalPlayStateChanged, this, &CPlayBackWidget::OnPlaybackWndHandleState);
}

int CPlayBackWidget::DisplayScale() {
    Kelo7310::CSystemCfgMgr* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance();
    // Falls back to 0 when there is no system configuration.
    return options->GetSystemCfg() != nullptr ? static_cast<int>(options->GetSystemCfg()->GetDisplayScale()) : 0;
}

int CPlayBackWidget::GetType() { return qKelo7310::struFrameTypeData::Playback; }

// ---- divisions, stop, reset and the page's duties ----

void CPlayBackWidget::ShowDivision(int splitType, int keepBelow) {
    m_pPrivate->m_pSplitManager->ReDisplay(static_cast<CInterfaceSplitManager::SplitType>(splitType));
    // Synchronous playback covers windows 0 to 3, so its box is enabled in the 2x2 division and
    // disabled in the others.
    ui->m_pSynchronousChkBox->setEnabled(splitType == CInterfaceSplitManager::Split2x2_4);
    // Compared unsigned: no selection (-1) counts as not shown.
    if (static_cast<unsigned>(m_pPrivate->m_iSelectWnd) >= static_cast<unsigned>(keepBelow)) {
        m_pPrivate->SetSelectWnd(0);
    }
}

void CPlayBackWidget::OnOneCut() { ShowDivision(CInterfaceSplitManager::Split1x1_1, 1); }

void CPlayBackWidget::OnFourCut() { ShowDivision(CInterfaceSplitManager::Split2x2_4, 4); }

void CPlayBackWidget::OnNineCut() { ShowDivision(CInterfaceSplitManager::Split3x3_9, 9); }

void CPlayBackWidget::OnMoreCut() { ShowDivision(CInterfaceSplitManager::Split4x4_16, 16); }

// Entries without a playback object and players that are idle are passed over; downloads keep
// running, StopAllDownLoad is for those.
void CPlayBackWidget::OnStopAllPlayback() {
    for (auto it = m_pPrivate->m_mapPlaybackRemote.cbegin(); it != m_pPrivate->m_mapPlaybackRemote.cend(); ++it) {
        if (it.value() != nullptr && it.value()->GetPlayer().IsPlayback()) {
            it.value()->StopPlayback();
        }
    }
}

void CPlayBackWidget::StopAllDownLoad() {
    for (auto it = m_pPrivate->m_mapPlaybackRemote.cbegin(); it != m_pPrivate->m_mapPlaybackRemote.cend(); ++it) {
        if (it.value() != nullptr && it.value()->GetDownloader().IsDownloading()) {
            it.value()->StopDownload();
        }
    }
}

void CPlayBackWidget::Reset() {
    // Playback has to stop before Clear, which drops the page data that the running players belong
    // to.
    OnStopAllPlayback();
    m_pPrivate->Clear();
    ui->m_pMultiTimeSlider->Reset();
    ui->m_pMultiTimeSlider->ClearAllTimeLevel();
    if (m_pGroupModel != nullptr) {
        for (int group = 0; group < m_pGroupModel->rowCount(); ++group) {
            const QModelIndex groupIndex = m_pGroupModel->index(group, 0);
            for (int row = 0; row < m_pGroupModel->rowCount(groupIndex); ++row) {
                const QModelIndex camera = m_pGroupModel->index(row, 0, groupIndex);
                // Cameras sit on the second level, below the groups. Rows that are not checked are
                // left alone, which saves change notices that would each lead to a walk over all
                // cameras.
                if (camera.data(Qt::CheckStateRole).toUInt() == Qt::Checked) {
                    m_pGroupModel->setData(camera, 0, Qt::CheckStateRole);
                }
            }
        }
    }
    InitSearchCondition();
    ui->m_pSynchronousChkBox->setChecked(false);
    ui->m_pSynchronousChkBox->setEnabled(true);
    // Also brings the grid back when a window is maximised, because ReDisplay does not take its
    // early exit then.
    m_pPrivate->m_pSplitManager->ReDisplay(CInterfaceSplitManager::Split2x2_4);
    if (static_cast<unsigned>(m_pPrivate->m_iSelectWnd) >= 4u) {
        m_pPrivate->SetSelectWnd(0);
    }
}

// Not a plain query: when nothing plays or the user agrees, the page is reset before true is
// returned. An answer other than 1 leaves everything as it was.
bool CPlayBackWidget::IsClose() {
    bool playing = false;
    for (int id = 0; id < CPlayBackWidgetPrivate::kWindowCount; ++id) {
        playing = playing || m_pPrivate->IsPlaying(id);
    }
    if (playing && CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1) {
        return false;
    }
    Reset();
    return true;
}

// One playing window is enough to refuse; downloads are not looked at.
bool CPlayBackWidget::IsEnableSwitch() {
    for (int id = 0; id < CPlayBackWidgetPrivate::kWindowCount; ++id) {
        if (m_pPrivate->IsPlaying(id)) {
            return false;
        }
    }
    return true;
}

void CPlayBackWidget::StopWorking() {
    StopAllDownLoad();
    OnStopAllPlayback();
}

void CPlayBackWidget::OnUpdate() { StopAllDownLoad(); }

void CPlayBackWidget::OnClose() {
    if (m_pCheckFileThread != nullptr) {
        // The checking thread ends first, so that it does not run on while the page is taken down.
        m_pCheckFileThread->UninitThread();
    }
    OnStopAllPlayback();
    m_pPrivate->Clear();
    delete m_pPrivate->m_pSynPlayback;
    // Set to null because the destructor calls OnClose as well: a second delete then does nothing,
    // and OnSynchronous and AssignWindow see that the group is gone.
    m_pPrivate->m_pSynPlayback = nullptr;
}

void CPlayBackWidget::showEvent(QShowEvent* event) { CBaseFrame::showEvent(event); }

void CPlayBackWidget::hideEvent(QHideEvent* event) {
    // The floating bars are placed in screen coordinates apart from the page, so they are hidden
    // along with it explicitly.
    if (m_pPrivate->m_pDynamicFrame != nullptr) {
        m_pPrivate->m_pDynamicFrame->hide();
    }
    if (m_pPrivate->m_pTagToolBar != nullptr) {
        m_pPrivate->m_pTagToolBar->hide();
    }
    CBaseFrame::hideEvent(event);
}

void CPlayBackWidget::OnDisplayScaleChanged() {
    const int scale = DisplayScale();
    for (CPlaybackWnd* window : m_pPrivate->m_vecPlaybackWnd) {
        window->SetScaleType(scale);
    }
}

// ---- camera tree ----

void CPlayBackWidget::OnSelectionChanged(QItemSelection selected, QItemSelection) {
    // Ticks describe one camera. When the change selects nothing new there is no camera to ask
    // for, so the old ticks are removed instead of being left to look valid.
    if (selected.isEmpty()) {
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::DayTickRecord);
        return;
    }
    OnCheckRemoteFile();
}

void CPlayBackWidget::OnRowsRemoved(QModelIndex, int, int) {
    // With no row left selected, the calendar would go on showing the days of a camera that is
    // gone.
    QItemSelectionModel* selection = ui->m_pPlayBackTreeView->selectionModel();
    if (selection != nullptr && selection->selectedRows(0).isEmpty()) {
        selection->clear();
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::DayTickRecord);
    }
    if (m_bSearching) {
        // The search thread writes the windows' results and uses their
        // remote playbacks: resetting a window now would pull them from
        // under it. RunSearch applies this once the thread has ended.
        m_bRowsRemovedMeanwhile = true;
        return;
    }
    ResetWindowsOfRemovedCameras();
}

// Goes through the windows that have a playback object and empties those whose camera the tree no
// longer knows. An empty camera handle counts as removed too.
void CPlayBackWidget::ResetWindowsOfRemovedCameras() {
    for (auto it = m_pPrivate->m_mapPlaybackRemote.cbegin(); it != m_pPrivate->m_mapPlaybackRemote.cend(); ++it) {
        if (it.value() == nullptr) {
            continue;
        }
        const Kelo7310::CHandle<Kelo7310::CStream> camera = it.value()->GetStreamHandle();
        if (camera.Empty() || m_pGroupModel == nullptr || !m_pGroupModel->GetStreamIndex(camera).isValid()) {
            // The window lets go first and the page data is cleared after it, since the window
            // still works with that data while it resets.
            m_pPrivate->m_vecPlaybackWnd[static_cast<int>(it.key())]->Reset();
            m_pPrivate->ClearOne(static_cast<int>(it.key()));
        }
    }
}

void CPlayBackWidget::OnItemRightClicked(QModelIndex& index) {
    // A valid parent means a camera row; the menu is for the group rows at the top level.
    if (index.parent().isValid()) {
        return;
    }
    QMenu menu(this);
    menu.addAction(m_pExpandAllAction);
    menu.addAction(m_pShrinkAllAction);
    connect(&menu, &QMenu::triggered, this, &CPlayBackWidget::OnExpandStateChanged);
    // The menu lives on the stack, which works because ExecMenu returns after it has closed. The
    // two actions belong to the page and outlive it.
    CModalSeam::ExecMenu(menu, QCursor::pos());
}

void CPlayBackWidget::OnExpandStateChanged() {
    const int state = ui->m_pPlayBackTreeView->GetExpandState();
    // State 2 ticks "All Expand" and state 0 ticks "All Shrink"; with any other state, as in a
    // partly open tree, neither is ticked.
    m_pExpandAllAction->setIcon(QIcon(state == 2 ? kChecked : kUnchecked));
    m_pShrinkAllAction->setIcon(QIcon(state == 0 ? kChecked : kUnchecked));
}

// ---- floating bars ----

QPoint CPlayBackWidget::PlaceDynamicFrame(const QPoint& anchor, const QSize& bar, const QVector<QRect>& areas,
                                          const QRect& pageArea, int bannerHeight) {
    // The bar under a play window follows the rule of a tool bar's pop-up.
    return CPlayWndBottom::PlaceExtendWnd(anchor, bar, bannerHeight, areas, pageArea);
}

void CPlayBackWidget::MoveBar(QWidget* bar) {
    CPlaybackWnd* window = m_pPrivate->SelectedWnd();
    if (window == nullptr) {
        return;
    }
    // Puts the bar's right edge one pixel inside the window's and its top at the window's last
    // pixel row: for a window 800 wide and a bar 300 wide, x is 499 within the window.
    const QPoint anchor = window->mapToGlobal(QPoint(window->width() - bar->width() - 1, window->height() - 1));
    QVector<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    QScreen* pageScreen = screen();
    // Without a screen for the page, a rectangle of the bar's own size at the anchor serves as the
    // page area.
    const QRect pageArea = pageScreen != nullptr ? pageScreen->availableGeometry() : QRect(anchor, bar->size());
    // The height of the window's bottom bar counts just while that bar is shown.
    const int banner = window->IsShowBottom() ? window->GetBottomHeight() : 0;
    bar->move(PlaceDynamicFrame(anchor, bar->size(), areas, pageArea, banner));
}

void CPlayBackWidget::OnShowToolBar(int iIndex) {
    if (!m_pPrivate->m_mapToolBarType.contains(iIndex)) {
        m_pPrivate->m_mapToolBarType.insert(iIndex, 0);
    }
    // The map remembers for each window which bar it had: 1 is the analysis bar, 2 the tag bar and
    // anything else none. Selecting a window therefore brings its own bar back.
    switch (m_pPrivate->m_mapToolBarType.value(iIndex)) {
        case 1:
            OnShowDynamicFrame(iIndex);
            break;
        case 2:
            OnShowTagToolBar(iIndex);
            break;
        default:
            m_pPrivate->m_pDynamicFrame->hide();
            m_pPrivate->m_pTagToolBar->hide();
            break;
    }
}

void CPlayBackWidget::OnShowDynamicFrame(int iIndex) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    QToolButton* buttons[] = {data.m_pDrawAreaBtn, data.m_pAllAreaBtn,   data.m_pClearAreaBtn,
                              data.m_pAnalysisBtn, data.m_pPrevEventBtn, data.m_pNextEventBtn};
    // The buttons are shared by all windows. Without dropping the earlier receivers, a click would
    // also act on the window selected before, and repeated calls would make one click act several
    // times.
    for (QToolButton* button : buttons) {
        disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    }
    if (CPlaybackWnd* window = data.SelectedWnd()) {
        connect(data.m_pDrawAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDrawArea);
        connect(data.m_pAllAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDrawFullScreen);
        connect(data.m_pClearAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnClearScreen);
        connect(data.m_pAnalysisBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnAnalysis);
        connect(data.m_pPrevEventBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDynamicPrevious);
        connect(data.m_pNextEventBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDynamicNext);
    }
    // A window without a playback object has nothing to analyse or tag.
    if (data.GetPlaybackRemote(iIndex) == nullptr) {
        data.m_pTagToolBar->hide();
        return;
    }
    // Smart search needs a running playback and a camera that supports it; otherwise the bar is
    // hidden.
    if (data.IsPlaying(iIndex) && data.IsSupportSmart(iIndex)) {
        if (data.ToolBarType(iIndex) == 0) {
            return;
        }
        MoveBar(data.m_pDynamicFrame);
        // Shown only where play windows keep their tool bars on screen;
        // elsewhere the smart search stays in the window's menu.
        data.m_pDynamicFrame->setVisible(IsShowPlayWndToolsBar() && data.ToolBarType(data.m_iSelectWnd) == 1);
        data.m_pTagToolBar->hide();
    } else {
        data.m_pDynamicFrame->hide();
    }
}

void CPlayBackWidget::OnShowTagToolBar(int iIndex) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    CPlaybackTagToolBar* bar = data.m_pTagToolBar;
    // Same re-aiming as for the analysis buttons: the three tag signals go to the selected window
    // alone.
    disconnect(bar, &CPlaybackTagToolBar::SignalDefaultAddTag, nullptr, nullptr);
    disconnect(bar, &CPlaybackTagToolBar::SignalCustomAddTag, nullptr, nullptr);
    disconnect(bar, &CPlaybackTagToolBar::SignalEditTag, nullptr, nullptr);
    if (CPlaybackWnd* window = data.SelectedWnd()) {
        connect(bar, &CPlaybackTagToolBar::SignalDefaultAddTag, window, &CPlaybackWnd::OnAddDefaultTag);
        connect(bar, &CPlaybackTagToolBar::SignalCustomAddTag, window, &CPlaybackWnd::OnAddCustomTag);
        connect(bar, &CPlaybackTagToolBar::SignalEditTag, window, &CPlaybackWnd::OnEditTag);
    }
    if (data.GetPlaybackRemote(iIndex) == nullptr) {
        bar->hide();
        return;
    }
    if (data.IsSupportTag(iIndex)) {
        // The two bars take the same place under the window, so the analysis bar makes way before
        // the tag bar is shown.
        data.m_pDynamicFrame->hide();
        if (IsShowPlayWndToolsBar() && data.ToolBarType(data.m_iSelectWnd) == 2) {
            MoveBar(bar);
            bar->show();
        }
    } else {
        bar->hide();
    }
}

void CPlayBackWidget::OnHideDynamicFrame() {
    m_pPrivate->m_pDynamicFrame->hide();
    // Stores 0 so that the bar stays closed when this window is selected again; hiding it alone
    // would let OnShowToolBar bring it back.
    m_pPrivate->m_mapToolBarType.insert(m_pPrivate->m_iSelectWnd, 0);
}

void CPlayBackWidget::OnHideTagToolBar() {
    m_pPrivate->m_pTagToolBar->hide();
    m_pPrivate->m_mapToolBarType.insert(m_pPrivate->m_iSelectWnd, 0);
}

// Slider levels count from 0 while the ticks are labelled 1 to 3, so level 0 is stored as 1 and
// level 2 as 3.
void CPlayBackWidget::OnSensitivity(int iLevel) { m_pPrivate->m_iSensitivity = iLevel + 1; }

// ---- window control ----

void CPlayBackWidget::OnSelectedPlaybackWnd(int iIndex) {
    OnShowToolBar(iIndex);
    CPlaybackRemote* remote = m_pPrivate->GetPlaybackRemote(iIndex);
    const Kelo7310::CHandle<Kelo7310::CStream> camera =
        remote != nullptr ? remote->GetStreamHandle() : Kelo7310::CHandle<Kelo7310::CStream>();
    // A window without a camera has no condition to show, so the search fields go back to their
    // defaults.
    if (remote == nullptr || camera.Empty()) {
        m_pPrivate->m_pDynamicFrame->hide();
        InitSearchCondition();
        return;
    }
    if (m_pGroupModel != nullptr) {
        // Makes the window's camera the current row, on which the calendar's day ticks and the
        // check state read below depend.
        ui->m_pPlayBackTreeView->setCurrentIndex(m_pGroupModel->GetStreamIndex(camera));
    }
    long begin = 0;
    long end = 0;
    int recordType = 255;
    Kelo7310::LockedType::Type locked = Kelo7310::LockedType::All;
    std::string card;
    remote->GetFindRecordCondition(begin, end, recordType, locked, card);
    // A zero start means that this window has not been searched yet; the search fields keep what
    // they show.
    if (begin == 0) {
        return;
    }
    if (!card.empty()) {
        ui->m_pCardCkBox->setChecked(true);
        ui->m_pCardLEdit->setText(qKelo7310::ConvertToUnicode(card.c_str(), false));
        // The card fields can be edited only if the camera is checked in the tree. This is set
        // after setChecked, whose toggle may enable the edit itself.
        const bool checked = ui->m_pPlayBackTreeView->currentIndex().data(Qt::CheckStateRole).toInt() != 0;
        ui->m_pCardCkBox->setEnabled(checked);
        ui->m_pCardLEdit->setEnabled(checked);
    } else {
        ui->m_pCardCkBox->setChecked(false);
        ui->m_pCardLEdit->clear();
    }
    // Entry 0 of the list stands for all types (255), so the others are shifted by one: type 0 is
    // entry 1 and type 3 is entry 4.
    ui->m_pRecordTypeComboBox->setCurrentIndex(recordType == 255 ? 0 : recordType + 1);
    const QDateTime from = QDateTime::fromSecsSinceEpoch(begin);
    ui->m_pCalendarWidget->SetSelectedDate(from.date(), QDateTime::fromSecsSinceEpoch(end).date());
    QDate cursor = from.date();
    // A playing window shows the day it is playing now, an idle one the first day of its search.
    // Noon is used as a time well inside the day.
    if (remote->GetPlayer().IsPlayback()) {
        cursor = QDateTime::fromSecsSinceEpoch(remote->GetPlayer().GetOSDTime()).date();
    }
    ui->m_pMultiTimeSlider->OnPlayTime(QDateTime(cursor, QTime(12, 0, 0)));
}

void CPlayBackWidget::OnPlaybackWndHandleState(int iIndex) {
    // The six flags are, in order: play, pause, stop, fast, slow and single frame. All false
    // disables every control button.
    QVector<bool> state(6, false);
    if (m_pPrivate->GetPlaybackRemote(iIndex) == nullptr) {
        UpdateHandleButton(state);
        return;
    }
    CPlaybackWnd* selected = m_pPrivate->SelectedWnd();
    if (selected == nullptr) {
        return;
    }
    state.clear();
    selected->GetPlayState(state);
    UpdateHandleButton(state);
}

void CPlayBackWidget::UpdateHandleButton(QVector<bool>& vecShow) {
    // Makes the indexes 0 to 5 below valid even if fewer flags came in; the added ones are false,
    // so their buttons are disabled.
    vecShow.resize(6);
    // Play and pause share one button. It is enabled if either is possible, and shows pause
    // whenever pausing is.
    const bool pause = vecShow[1];
    ui->m_pBtnStartPlay->setEnabled(vecShow[0] || pause);
    ui->m_pBtnStartPlay->setIcon(
        QIcon(pause ? ":/images/MainView/PlayBack/pause.png" : ":/images/MainView/PlayBack/play.png"));
    ui->m_pBtnStartPlay->setToolTip(pause ? tr("Pause") : tr("Play"));
    ui->m_pBtnStopPlay->setEnabled(vecShow[2]);
    ui->m_pBtnFastPlay->setEnabled(vecShow[3]);
    ui->m_pBtnSlowPlay->setEnabled(vecShow[4]);
    ui->m_pBtnFramePlay->setEnabled(vecShow[5]);
}

void CPlayBackWidget::OnHandleStartorStopPlay() {
    CPlaybackWnd* window = m_pPrivate->SelectedWnd();
    CPlaybackRemote* remote = m_pPrivate->GetPlaybackRemote(m_pPrivate->m_iSelectWnd);
    if (window == nullptr || remote == nullptr) {
        return;
    }
    const Kelo7310::CPlayStream& decoder = remote->GetPlayer().GetPlayStream();
    // Paused, stepping frame by frame or not playing at all: in these three cases the button means
    // play, otherwise pause.
    if (decoder.IsPause() || decoder.IsOneByOne() || !remote->GetPlayer().IsPlayback()) {
        window->OnPlay();
    } else {
        window->OnPause();
    }
}

void CPlayBackWidget::OnHandleFastPlay() {
    if (CPlaybackWnd* window = m_pPrivate->SelectedWnd()) {
        window->OnFastPlay();
    }
}

void CPlayBackWidget::OnHandleSlowPlay() {
    if (CPlaybackWnd* window = m_pPrivate->SelectedWnd()) {
        window->OnSlowPlay();
    }
}

void CPlayBackWidget::OnHandleFramePlay() {
    if (CPlaybackWnd* window = m_pPrivate->SelectedWnd()) {
        window->OnSingleFrame();
    }
}

void CPlayBackWidget::OnHandleStopPlay() {
    if (CPlaybackWnd* window = m_pPrivate->SelectedWnd()) {
        window->OnStop();
    }
}

void CPlayBackWidget::OnStartPlayback(int iIndex, time_t tmClick) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    // The window number arrives from signals of the timeline and the windows, so it is checked
    // before it is used as an index.
    if (iIndex < 0 || iIndex >= data.m_vecPlaybackWnd.size()) {
        return;
    }
    Kelo7310::CUserMgr* users = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance();
    const long time = static_cast<long>(tmClick);
    // With synchronous playback on, a click in one of the windows 0 to 3 moves the whole group. A
    // click in a higher row falls through to the single-window case.
    if (ui->m_pSynchronousChkBox->isEnabled() && ui->m_pSynchronousChkBox->isChecked() && iIndex <= 3) {
        int groupSpeed = 0;
        for (auto it = data.m_mapPlaybackRemote.cbegin(); it != data.m_mapPlaybackRemote.cend(); ++it) {
            const int w = static_cast<int>(it.key());
            CPlaybackRemote* remote = it.value();
            if (w >= 4 || remote == nullptr) {
                continue;
            }
            if (remote->GetStreamHandle().Empty()) {
                continue;
            }
            if (w != iIndex) {
                // Takes the speed of another window of the group, the last one in map order if
                // there are several. With no other window it stays 0.
                groupSpeed = remote->GetPlayer().GetPlayStream().GetSpeed();
            }
            // The order of the tests matters: a camera the user may not play or one that plays
            // already does not reach StartPlayback and so raises no error message.
            if (data.MayPlayBack(*remote) && !remote->GetPlayer().IsPlayback() &&
                !remote->StartPlayback(reinterpret_cast<void*>(data.m_vecPlaybackWnd[w]->GetPlayWndId()), time)) {
                data.ShowErrorCode(w);
            }
        }
        // Windows that were already playing have not moved so far; this brings the whole group to
        // the clicked time.
        data.SetSyncPlaybackTime(time);
        if (CPlaybackRemote* remote = data.GetPlaybackRemote(iIndex)) {
            // The clicked window may have just started, so it is brought to the speed the others
            // run at.
            remote->GetPlayer().SetSpeedTo(groupSpeed);
        }
        return;
    }
    CPlaybackRemote* remote = data.GetPlaybackRemote(iIndex);
    if (remote == nullptr) {
        return;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    try {
        if (camera.Empty()) {
            return;
        }
        const Kelo7310::tagStreamData record = camera->GetStreamData();
        // Checked at each click, not just at the search, because windows keep their camera while
        // the user's rights can change.
        if (!users->VerifyCurUserPermis(Kelo7310::tagPermissionData::PlaybackRemoteFile,
                                        static_cast<unsigned>(record.LSH))) {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                qKelo7310::ConvertToUnicode(record.Name, false) + " " + tr("No remote playback privilege."), this,
                false);
            return;
        }
    } catch (const Kelo7310::CHandleException&) {
        // The camera can vanish between the search and the click; nothing is started then.
        return;
    }
    const bool ok =
        remote->GetPlayer().IsPlayback()
            ? remote->SetPlaybackTime(time)
            : remote->StartPlayback(reinterpret_cast<void*>(data.m_vecPlaybackWnd[iIndex]->GetPlayWndId()), time);
    if (!ok) {
        data.ShowErrorCode(iIndex);
    }
}

void CPlayBackWidget::OnOpenVoice(bool open) {
    CPlaybackRemote* remote = m_pPrivate->GetPlaybackRemote(m_pPrivate->m_iSelectWnd);
    if (remote == nullptr) {
        return;
    }
    if (!open) {
        // Sound is closed on the play stream directly but opened through the playback object,
        // whose last error the message below needs.
        remote->GetPlayer().GetPlayStream().CloseSound();
        return;
    }
    if (!remote->OpenSound()) {
        QString name;
        try {
            const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
            name = camera.Empty() ? QString() : QString::fromStdString(camera->GetName());
        } catch (const Kelo7310::CHandleException&) {
        }
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(remote, name, tr("Open sound failed."), this);
    }
}

// Acts on the selected window alone; with no playback object there the change is ignored.
void CPlayBackWidget::OnVolumeChanged(int iValue) {
    CPlaybackRemote* remote = m_pPrivate->GetPlaybackRemote(m_pPrivate->m_iSelectWnd);
    if (remote != nullptr && !remote->SetVolume(static_cast<unsigned short>(iValue))) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(remote, QString(), tr("Set volume failed!"), this);
    }
}

void CPlayBackWidget::OnSynchronous(bool on) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    // The group consists of the four windows of the 2x2 division, so the division cannot be
    // changed while they run together.
    for (QToolButton* button : {ui->m_pOneCutBtn, ui->m_pFourCutBtn, ui->m_pNineBtn, ui->m_pMoreCutBtn}) {
        button->setEnabled(!on);
    }
    if (data.m_pSynPlayback == nullptr) {
        return;
    }
    if (!on) {
        data.m_pSynPlayback->StopSyncPlayback();
        return;
    }
    // The group has to be running before a common time can be set for it.
    if (!data.IsSyncPlayback()) {
        data.m_pSynPlayback->StartSyncPlayback();
    }
    CPlaybackRemote* selected = data.GetPlaybackRemote(data.m_iSelectWnd);
    if (selected == nullptr) {
        return;
    }
    // The selected window leads: its current picture time becomes the time of the group.
    if (!data.SetSyncPlaybackTime(static_cast<long>(selected->GetPlayer().GetOSDTime()))) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(data.m_pSynPlayback, QString(),
                                                             tr("Set Synchronizing playback failed!"), this);
        return;
    }
    const int speed = selected->GetPlayer().GetPlayStream().GetSpeed();
    for (int w = 0; w < 4; ++w) {
        CPlaybackRemote* remote = data.GetPlaybackRemote(w);
        // The selected window's speed is copied to the others; it is skipped itself, as it has
        // that speed already.
        if (w != data.m_iSelectWnd && remote != nullptr) {
            remote->GetPlayer().SetSpeedTo(speed);
        }
    }
}

// ---- record search ----

void CPlayBackWidget::InitSearchCondition() {
    QTreeView* tree = ui->m_pPlayBackTreeView;
    // Makes sure that there is a current row when the tree has any; a row the user has chosen is
    // kept.
    if (!tree->currentIndex().isValid() && tree->model() != nullptr && tree->model()->rowCount() > 0) {
        tree->setCurrentIndex(tree->model()->index(0, 0));
    }
    ui->m_pCardCkBox->setChecked(false);
    ui->m_pCardLEdit->clear();
    ui->m_pRecordTypeComboBox->setCurrentIndex(0);
    // The wall time is in milliseconds while Qt expects seconds here. The default range is today
    // alone.
    const QDate today = QDateTime::fromSecsSinceEpoch(ZUL_GetWallTime() / 1000).date();
    ui->m_pCalendarWidget->SetSelectedDate(today, today);
}

void CPlayBackWidget::OnCheckBoxChanged(QModelIndex, QModelIndex) { InitCardCheckBox(); }

// A card number can be searched for only if all checked cameras belong to ATM devices. With no
// camera checked the condition holds and the box is enabled.
void CPlayBackWidget::InitCardCheckBox() {
    ui->m_pCardCkBox->setEnabled(false);
    ui->m_pCardLEdit->setEnabled(false);
    bool allAtm = true;
    for (const QModelIndex& camera : CheckedCameras()) {
        // Once one camera fails, the remaining ones are not asked any more.
        allAtm = allAtm && IsOnAtmDevice(m_pGroupModel->GetHStreamByIndex(camera));
    }
    if (!allAtm) {
        ui->m_pCardCkBox->setChecked(false);
        ui->m_pCardLEdit->clear();
        // Unchecking re-enabled the edit through the box's toggle.
        ui->m_pCardLEdit->setEnabled(false);
        return;
    }
    ui->m_pCardCkBox->setEnabled(true);
    // The edit follows the box: enabled while the box is checked, disabled while it is not.
    ui->m_pCardLEdit->setEnabled(ui->m_pCardCkBox->isChecked());
}

// A camera without a channel, or one that is gone, counts as not being on an ATM device, which
// disables the card search.
bool CPlayBackWidget::IsOnAtmDevice(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
    try {
        if (camera.Empty() || camera->GetChannelHandle().Empty()) {
            return false;
        }
        const int type = camera->GetChannelHandle()->GetHostDeviceData().DVRType;
        return Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsATMDevice(type);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Collects in tree order, group by group. SearchFrom hands out windows in this order, so the first
// checked camera gets the first window.
QModelIndexList CPlayBackWidget::CheckedCameras() const {
    QModelIndexList checked;
    if (m_pGroupModel == nullptr) {
        return checked;
    }
    for (int group = 0; group < m_pGroupModel->rowCount(); ++group) {
        const QModelIndex groupIndex = m_pGroupModel->index(group, 0);
        for (int row = 0; row < m_pGroupModel->rowCount(groupIndex); ++row) {
            const QModelIndex camera = m_pGroupModel->index(row, 0, groupIndex);
            if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                checked.append(camera);
            }
        }
    }
    return checked;
}

void CPlayBackWidget::OnCheckRemoteFile() {
    const Kelo7310::CHandle<Kelo7310::CStream> camera =
        m_pGroupModel != nullptr ? m_pGroupModel->GetHStreamByIndex(ui->m_pPlayBackTreeView->currentIndex())
                                 : Kelo7310::CHandle<Kelo7310::CStream>();
    // A group row or an empty tree gives no camera, and so no days to tick.
    if (camera.Empty()) {
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::DayTickRecord);
        return;
    }
    const QDate from(ui->m_pCalendarWidget->YearShown(), ui->m_pCalendarWidget->MonthShown(), 1);
    // The last day comes from the first of the next month minus one: for February 2024 that is 1
    // March minus a day, 29 February. The answer arrives later in OnRemoteCheckFinish.
    m_pCheckFileThread->StartCheck(from, from.addMonths(1).addDays(-1), camera, false);
}

void CPlayBackWidget::OnRemoteCheckFinish() {
    // Old ticks go first, or days of the previous camera or month would remain next to the new
    // ones.
    ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::DayTickRecord);
    std::vector<QDate> days;
    m_pCheckFileThread->GetExistFileDate(days);
    for (const QDate& day : days) {
        ui->m_pCalendarWidget->SetDayTick(day, CCalendarWidget::DayTickRecord);
    }
}

void CPlayBackWidget::OnClickedCalendar(QDate date) {
    CPlaybackRemote* remote = m_pPrivate->GetPlaybackRemote(m_pPrivate->m_iSelectWnd);
    if (remote == nullptr || remote->GetStreamHandle().Empty()) {
        return;
    }
    long begin = 0;
    long end = 0;
    StoredSearchSpan(*remote, begin, end);
    qint64 t = QDateTime(date, QTime(12, 0, 0)).toSecsSinceEpoch();
    // Moves the clicked day into the searched span: after a search of 3 to 5 May, a click on 9 May
    // shows 5 May and one on 1 May shows 3 May.
    t = std::max<qint64>(t, begin);
    t = std::min<qint64>(t, end);
    ui->m_pMultiTimeSlider->OnPlayTime(QDateTime(QDateTime::fromSecsSinceEpoch(t).date(), QTime(12, 0, 0)));
}

// Widens the selected days to cover what the other windows were searched for, since all rows share
// one timeline. With 10 May selected and another window holding 8 to 9 May, the range becomes 8 to
// 10 May.
void CPlayBackWidget::GetRangDate(QDate& from, QDate& to) {
    QDate first;
    QDate last;
    ui->m_pCalendarWidget->GetSelectedDate(first, last);
    qint64 start = QDateTime(first, QTime(0, 0, 0)).toSecsSinceEpoch();
    qint64 end = QDateTime(last, QTime(23, 59, 59)).toSecsSinceEpoch();
    for (auto it = m_pPrivate->m_mapPlaybackRemote.cbegin(); it != m_pPrivate->m_mapPlaybackRemote.cend(); ++it) {
        // The selected window's earlier span does not widen the range.
        if (static_cast<int>(it.key()) == m_pPrivate->m_iSelectWnd || it.value() == nullptr) {
            continue;
        }
        long begin = 0;
        long stop = 0;
        StoredSearchSpan(*it.value(), begin, stop);
        // A window that has not been searched reports zeros; taking them in would stretch the
        // timeline back to 1970.
        if (begin != 0 && stop != 0) {
            start = std::min<qint64>(start, begin);
            end = std::max<qint64>(end, stop);
        }
    }
    from = QDateTime::fromSecsSinceEpoch(start).date();
    to = QDateTime::fromSecsSinceEpoch(end).date();
}

// A missing privilege is told to the user by camera name; a camera that can no longer be read
// gives false without a message.
bool CPlayBackWidget::VerifyRemotePlayback(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
    try {
        const Kelo7310::tagStreamData record = camera->GetStreamData();
        if (Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
                Kelo7310::tagPermissionData::PlaybackRemoteFile, static_cast<unsigned>(record.LSH))) {
            return true;
        }
        Toast(qKelo7310::ConvertToUnicode(record.Name, false) + " " + tr("No remote playback privilege."));
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

void CPlayBackWidget::Toast(const QString& text) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

bool CPlayBackWidget::IsCardMissing() {
    // The same two conditions decide in SetSearchCondition whether the card is used, so a disabled
    // box cannot block a search. Blanks alone count as empty.
    if (ui->m_pCardCkBox->isChecked() && ui->m_pCardCkBox->isEnabled() &&
        ui->m_pCardLEdit->text().trimmed().isEmpty()) {
        Toast(tr("Card cannot be empty."));
        return true;
    }
    return false;
}

void CPlayBackWidget::AssignWindow(int window, const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    auto* remote = new CPlaybackRemote();
    // Each assignment gives the window a new playback object, which the page data keeps; the
    // window itself then gets the camera.
    data.SetPlaybackRemote(window, remote);
    CPlaybackWnd* playWnd = data.m_vecPlaybackWnd[window];
    playWnd->SetStream(camera);
    try {
        const Kelo7310::tagStreamData record = camera->GetStreamData();
        const unsigned none = static_cast<unsigned>(-1);
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
            none, static_cast<unsigned>(record.GroupLSH), static_cast<unsigned>(record.LSH),
            static_cast<long>(ZUL_GetWallTime() / 1000), Kelo7310::tagOperationLog::StartRemotePlayback,
            qKelo7310::ConvertFromUnicodeQString(tr("Remote Recording Files Query"), false), g_LoggedInUserKey(), false,
            none, false, none);
    } catch (const Kelo7310::CHandleException&) {
    }
    // Windows 0 to 3 are the ones that can play synchronously, so their playback objects join the
    // group together with the handle to draw on.
    if (window <= 3 && data.m_pSynPlayback != nullptr) {
        data.m_pSynPlayback->AddPlaybackRemote(remote, reinterpret_cast<void*>(playWnd->GetPlayWndId()));
    }
}

// Logs in just when needed. Errors are swallowed here because the search goes on anyway and covers
// the other cameras too.
void CPlayBackWidget::LoginDevice(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
    try {
        Kelo7310::CDevice* device = camera->GetChannelHandle()->GetHostDevice();
        if (device != nullptr && !device->IsLogin()) {
            device->Login();
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// Enlarges the division so that the searched windows can be seen. n is the first window plus the
// number of cameras: 4 cameras from window 3 on give 7 and thus the 3x3 division, 10 or more give
// 4x4.
void CPlayBackWidget::AdjustLayout(int n, int cameras) {
    QCheckBox* sync = ui->m_pSynchronousChkBox;
    CInterfaceSplitManager* split = m_pPrivate->m_pSplitManager;
    int wanted = split->GetSplitType();
    // With synchronous playback on, the page asks for 2x2 however many cameras there are.
    if (sync->isEnabled() && sync->isChecked()) {
        wanted = CInterfaceSplitManager::Split2x2_4;
    } else if (n >= 2 && n <= 4) {
        wanted = CInterfaceSplitManager::Split2x2_4;
    } else if (n >= 5) {
        sync->setEnabled(false);
        wanted = n <= 9 ? CInterfaceSplitManager::Split3x3_9 : CInterfaceSplitManager::Split4x4_16;
    }
    // The division never shrinks here.
    if (cameras != 1 && wanted > split->GetSplitType()) {
        split->ReDisplay(static_cast<CInterfaceSplitManager::SplitType>(wanted));
    }
    // Decided anew from the division really shown, which overrides the value set above if the
    // division did not change.
    sync->setEnabled(split->GetSplitType() == CInterfaceSplitManager::Split2x2_4);
}

void CPlayBackWidget::SetSearchCondition(int firstWindow, int count) {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    QDate from;
    QDate to;
    ui->m_pCalendarWidget->GetSelectedDate(from, to);
    // The selected days are searched whole, from the first one's midnight to the last second of
    // the last one.
    data.m_tmSearchStart = static_cast<time_t>(QDateTime(from, QTime(0, 0, 0)).toSecsSinceEpoch());
    data.m_tmSearchEnd = static_cast<time_t>(QDateTime(to, QTime(23, 59, 59)).toSecsSinceEpoch());
    QDate first;
    QDate last;
    GetRangDate(first, last);
    // The timeline gets the wider range that includes the other windows, while the search itself
    // keeps to the selected days.
    ui->m_pMultiTimeSlider->SetTimeRange(first, last);
    // An empty card means that no card is asked for; text left behind in a disabled edit is not
    // used.
    data.m_strCardNo = ui->m_pCardCkBox->isChecked() && ui->m_pCardCkBox->isEnabled()
                           ? qKelo7310::ConvertFromUnicodeQString(ui->m_pCardLEdit->text(), false)
                           : std::string();
    const QVariant type = ui->m_pRecordTypeComboBox->currentData(Qt::UserRole);
    data.m_iRecordType = type.isValid() ? type.toInt() : CRecordFileTypeModel::kAllTypes;
    // First window and count tell PrepareTimeRows and RunSearch which windows belong to this
    // search, so they must be set before either runs.
    data.m_iSearchFirstWnd = firstWindow;
    data.m_iSearchWndCount = count;
}

// Builds the timeline's levels for the windows just searched. Their cameras have to be assigned
// already, since tag and smart support are asked for by window.
void CPlayBackWidget::PrepareTimeRows() {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    CMultiTimeSlider* line = ui->m_pMultiTimeSlider;
    // A level takes its icon, label and type number from one entry of the record type list, so the
    // timeline and the selection box show the same names.
    auto addRow = [&](int row, int listRow) {
        const QModelIndex entry = m_pRecordTypeModel->index(listRow, 0);
        line->AddTimeLevel(row, entry.data(Qt::DecorationRole).value<QIcon>(), entry.data(Qt::DisplayRole).toString(),
                           entry.data(Qt::UserRole).toInt());
    };
    auto rowOfType = [&](int type) {
        for (int listRow = 0; listRow < m_pRecordTypeModel->rowCount(); ++listRow) {
            if (m_pRecordTypeModel->index(listRow, 0).data(Qt::UserRole).toInt() == type) {
                return listRow;
            }
        }
        return -1;
    };
    for (int i = data.m_iSearchFirstWnd; i < data.m_iSearchFirstWnd + data.m_iSearchWndCount; ++i) {
        // The count is that of the cameras asked for and may reach past the last window.
        if (i >= CPlayBackWidgetPrivate::kWindowCount) {
            break;
        }
        // Levels of an earlier search are removed first, otherwise they would pile up in the row.
        line->ClearTimeLevel(i);
        if (data.m_iRecordType == CRecordFileTypeModel::kAllTypes) {
            // Starts at 1 because entry 0 is the one for all types and has no spans of its own.
            for (int listRow = 1; listRow < m_pRecordTypeModel->rowCount(); ++listRow) {
                addRow(i, listRow);
            }
        } else {
            addRow(i, ui->m_pRecordTypeComboBox->currentIndex());
            // A search for type 1 or 2 also shows levels for types 3 and 4, each only if the list
            // has it; rowOfType gives -1 for a type that is missing.
            if (data.m_iRecordType == 1 || data.m_iRecordType == 2) {
                for (int type : {3, 4}) {
                    if (rowOfType(type) >= 0) {
                        addRow(i, rowOfType(type));
                    }
                }
            }
        }
        if (data.IsSupportTag(i)) {
            line->AddTimeLevel(i, QIcon(":images/public/Timeslider/IconTag.png"), tr("Tag"),
                               CRecordFileTypeModel::kTagSpan);
        }
        if (data.IsSupportSmart(i)) {
            line->AddTimeLevel(i, QIcon(":images/public/Timeslider/IconSmart.png"), tr("Smart Search"),
                               CRecordFileTypeModel::kSmartSpan);
        }
    }
}

bool CPlayBackWidget::RunSearch() {
    bool accepted = false;
    {
        // Declared before the dialog and therefore destroyed after it, so the dialog is gone by
        // the time the thread is waited for.
        CPlaybackSearchThread search(m_pPrivate, CPlaybackSearchThread::SearchAll);
        ChaseDialog busy(this, ":/images/Loading.gif", tr("Search..."), true);
        connect(&search, &CPlaybackSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
        // A direct call makes the cancel reach the search at once, without waiting for an event
        // loop.
        connect(&busy, &ChaseDialog::SignalCancel, &search, &CPlaybackSearchThread::OnStopThread, Qt::DirectConnection);
        // Set before the dialog's loop starts. That loop goes on delivering events, and this mark
        // makes a second search return at once and removed rows wait.
        m_bSearching = true;
        search.StartThread();
        accepted = CModalSeam::ExecDialog(busy) == QDialog::Accepted;
        // The thread object waits for its thread as it goes: after a cancel,
        // until the device call in progress has returned.
    }
    // Cleared after the block, when the thread has ended and the windows' results can be touched
    // again.
    m_bSearching = false;
    // Removals the busy dialog's loop delivered meanwhile were only noted:
    // the thread was writing the windows' results and using their remote
    // playbacks. Applied now, before the results show.
    if (m_bRowsRemovedMeanwhile) {
        m_bRowsRemovedMeanwhile = false;
        ResetWindowsOfRemovedCameras();
    }
    // The searched windows' lists are new: rows of their download dialogs
    // stood for the old ones.
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    // The upper bound is tested against the list as well, since the count can reach past the last
    // window.
    for (int window = data.m_iSearchFirstWnd;
         window < data.m_iSearchFirstWnd + data.m_iSearchWndCount && window < data.m_vecPlaybackWnd.size(); ++window) {
        if (window >= 0) {
            data.m_vecPlaybackWnd[window]->OnListsReplaced();
        }
    }
    // Runs after a cancel too, so that the timeline matches the data the thread left behind.
    OnSearchFinished();
    return accepted;
}

// Stops at the first camera without the privilege. The list is then incomplete, so a caller must
// give up the search on false, as both do here.
bool CPlayBackWidget::PermittedCameras(const QModelIndexList& rows,
                                       std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& cameras) {
    for (const QModelIndex& row : rows) {
        cameras.push_back(m_pGroupModel->GetHStreamByIndex(row));
        if (!VerifyRemotePlayback(cameras.back())) {
            return false;
        }
    }
    return true;
}

// Puts the cameras into consecutive windows and runs the search: three cameras from window 2 on go
// to windows 2, 3 and 4, which makes n 5 and enlarges the layout to 3x3. False when nothing was
// searched or the dialog was not accepted.
bool CPlayBackWidget::SearchFrom(int first, const std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& cameras,
                                 bool dropped) {
    const int count = static_cast<int>(cameras.size());
    int w = first;
    for (const auto& camera : cameras) {
        // A dropped zero channel ends the assignment; alone, the search.
        if (dropped && IsZeroChannel(camera)) {
            if (count == 1) {
                return false;
            }
            break;
        }
        LoginDevice(camera);
        // Cameras beyond the last window are left out of the assignment, while the count below
        // still includes them.
        if (w >= CPlayBackWidgetPrivate::kWindowCount) {
            break;
        }
        AssignWindow(w, camera);
        ++w;
    }
    // The order matters: the time rows read the window range and record type that
    // SetSearchCondition stores, and ask the cameras assigned above what they support.
    AdjustLayout(first + count, count);
    SetSearchCondition(first, count);
    PrepareTimeRows();
    return RunSearch();
}

void CPlayBackWidget::OnSearchPlayback() {
    // The busy dialog still delivers events, so a second request during a search is turned away
    // here.
    if (m_pGroupModel == nullptr || m_bSearching) {
        return;
    }
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    // One camera without the privilege ends the whole request; the user has already been told
    // which one.
    if (!PermittedCameras(CheckedCameras(), cameras)) {
        return;
    }
    if (cameras.empty()) {
        Toast(tr("Please select a camera to search."));
        return;
    }
    if (cameras.size() > static_cast<size_t>(CPlaybackGroupModel::kMaxChecked) || IsCardMissing()) {
        return;
    }
    // After a cancel the check marks stay, so the same search can be started again.
    if (!SearchFrom(m_pPrivate->m_iSelectWnd, cameras, false)) {
        return;
    }
    // The list is a finished copy, so unchecking rows does not disturb the loop. After this the
    // next search starts with no camera chosen.
    for (const QModelIndex& index : CheckedCameras()) {
        m_pGroupModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
}

// Searches the rows selected in the tree, not the checked ones, starting at the window given, and
// starts playing right after an accepted search.
void CPlayBackWidget::OnSearchSelected(int iId) {
    if (m_pGroupModel == nullptr || m_bSearching || iId < 0 || iId >= CPlayBackWidgetPrivate::kWindowCount) {
        return;
    }
    if (IsCardMissing()) {
        return;
    }
    QModelIndexList rows = ui->m_pPlayBackTreeView->selectionModel() != nullptr
                               ? ui->m_pPlayBackTreeView->selectionModel()->selectedRows(0)
                               : QModelIndexList();
    // Only cameras are searched: a group row in the selection is passed over.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QModelIndex& row) { return !row.parent().isValid(); }),
               rows.end());
    // The selection model promises no order; sorting by model index goes by row first, so cameras
    // of one group get their windows in tree order.
    std::sort(rows.begin(), rows.end());
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    if (!PermittedCameras(rows, cameras) || cameras.empty() || !SearchFrom(iId, cameras, true)) {
        return;
    }
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    // Bounded by the number of windows as well, as the count may reach beyond the last one.
    for (int window = iId; window < iId + data.m_iSearchWndCount && window < CPlayBackWidgetPrivate::kWindowCount;
         ++window) {
        data.m_vecPlaybackWnd[window]->OnPlay();
    }
}

// A camera that is empty, has no channel or can no longer be read is treated as an ordinary one.
bool CPlayBackWidget::IsZeroChannel(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
    try {
        return !camera.Empty() && !camera->GetChannelHandle().Empty() &&
               camera->GetChannelHandle()->GetChannelType() == Kelo7310::CChannel::Zero;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

void CPlayBackWidget::OnSearchFinished() {
    CPlayBackWidgetPrivate& data = *m_pPrivate;
    CMultiTimeSlider* line = ui->m_pMultiTimeSlider;
    // Spans of all rows are removed, not just those of the windows searched, so the three maps are
    // drawn again in full and no span shows up twice.
    line->ClearAllTimeRectSeries();
    line->AddTime(data.m_mapRecordTimes);
    line->AddTime(data.m_mapSmartTimes);
    line->AddTime(data.m_mapTagTimes);
}
