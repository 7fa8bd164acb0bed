/*
 * Holds a live-view page together: it builds the parts, wires the form, the camera tree, the play
 * windows and the record-day checker to slots, and lets those slots hand the work to the part in
 * charge. Control comes in from the container, from a play window or from a button, and goes out
 * to the grid, previews, cycles, tool bar, pictures, playback, full screen or camera menu. The
 * parts share one grid, which knows the windows and the selected one. The page itself keeps the
 * wiring, the model and panel pointers and a few flags. Set-up runs in steps: construct, give the
 * model and the panel, then lend the windows, which are wired as the grid takes them. Closing runs
 * the other way, with the work stopped before the wiring goes.
 */
#include "MainView/CMainViewMulit.h"

#include "MainView/CCyclePreviewParams.h"
#include "MainView/CMainViewCameraMenu.h"
#include "MainView/CMainViewCycles.h"
#include "MainView/CMainViewFullScreen.h"
#include "MainView/CMainViewGrid.h"
#include "MainView/CMainViewInstantPlayback.h"
#include "MainView/CMainViewPictures.h"
#include "MainView/CMainViewPreviews.h"
#include "MainView/CMainViewToolBar.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "MainView/CStreamStateWnd.h"
#include "MainView/MainViewLookups.h"
#include "MainView/PreviewPlayWnd.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CUiSingleton.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "playback/CheckRemoteFileExistThread.h"
#include "ui_CMainViewMulitWndClass.h"

#include <QDebug>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using qKelo7310::struFrameTypeData;

CMainViewMulit::CMainViewMulit(QWidget* parent) : CBaseFrame(parent), ui(new KeloUiForMac::Ui_CMainViewMulitWndClass) {
    ui->setupUi(this);
    ui->m_pFramePreViewCtrl->show();
    ui->m_pTimeSlider->hide();
    ui->m_pFrameSnapshot->hide();

    // Held by a plain pointer, so the destructor deletes it by hand. SetAvaliablePlayWnd later
    // tells it how many windows there are to divide.
    m_pSelectCutNum = new CSelectCutNum(ui->m_pBtnCutMore);
    ui->m_pDate->GetCalendarWidget()->SetSelectionMode(CCalendarWidget::NoSelection);
    ui->m_pDate->SetDisplayCalenderWidget(false);
    m_pCycleParams = new CCyclePreviewParams(ui->m_pBtnCyclePreviewCtrl);
    ui->m_pGroupTree->SetParentView(this);

    ClientRestoreMgr* frames = CUiSingleton<ClientRestoreMgr>::Instance();
    // The build order matters from here on: the parts keep plain pointers to each other, taken
    // with get(). The grid comes first because most others need it, the cycles come before the
    // previews, and the tool bar waits until the five parts it drives exist. Moving one up would
    // hand a null pointer to its user.
    m_grid = std::make_unique<CMainViewGrid>(ui->m_pFramePlayArea);
    m_fullScreen = std::make_unique<CMainViewFullScreen>(ui->m_pFramePlayArea, ui->m_pPagePlayArea,
                                                         ui->gridLayoutPlayArea, m_grid.get(), frames);
    m_cycles = std::make_unique<CMainViewCycles>(m_grid.get(), m_pCycleParams, this);
    m_previews = std::make_unique<CMainViewPreviews>(m_grid.get(), m_cycles.get(), ui->m_pGroupTree,
                                                     ui->m_pBtnStartPreview, this);
    m_playback = std::make_unique<CMainViewInstantPlayback>(ui->m_pDate, ui->m_pTimeSlider, m_grid.get(), this);
    CMainViewPictures::Widgets pictures;
    pictures.stack = ui->m_pStackedWidget;
    pictures.picturePage = ui->m_pPagePicture;
    pictures.snapshots = ui->m_pDisplayPic;
    pictures.clips = ui->m_pDisplayVideo;
    pictures.timeLine = ui->m_pTimeSlider;
    pictures.previewControls = ui->m_pFramePreViewCtrl;
    pictures.date = ui->m_pDate;
    pictures.pictureBar = ui->m_pFrameSnapshot;
    m_pictures = std::make_unique<CMainViewPictures>(pictures, this);
    m_toolBar = std::make_unique<CMainViewToolBar>(ui, m_pSelectCutNum, m_grid.get(), m_cycles.get(), m_previews.get(),
                                                   m_playback.get(), m_pictures.get(), this);
    // The position is passed as a function, not as a value: it is asked for when the menu needs
    // it, so it follows the page if the page has moved since construction.
    m_menu = std::make_unique<CMainViewCameraMenu>(
        m_fullScreen.get(), frames, [this] { return MainViewPages()->StreamStatePosOn(this); }, this);

    // These two connections must stand before the first SetAvaliablePlayWnd, since they alone wire
    // a window to the page. The panel is read when the signal arrives, and SetPTZWnd does not pass
    // a later panel on to windows already held, so the panel is set before the windows are lent.
    connect(m_grid.get(), &CMainViewGrid::WindowTaken, this, [this](CPreviewPlayWnd* window) {
        ConnectPlayWnd(window);
        window->SetMainviewWnd(this);
        window->SetPTZWnd(m_pPTZControlWnd);
    });
    connect(m_grid.get(), &CMainViewGrid::WindowGiven, this, &CMainViewMulit::DisconnectPlayWnd);
    // Previews start and stop in their own part; this signal is how the bottom bar hears of it and
    // redraws its buttons.
    connect(m_previews.get(), &CMainViewPreviews::WorkChanged, this, &CMainViewMulit::UpdateBottomState);

    ui->m_pFrameBottom->installEventFilter(this);
    // Lets eventFilter see the play area's hide and its Escape key, which would otherwise go to
    // that frame and not to the page.
    ui->m_pFramePlayArea->installEventFilter(this);
    ui->m_pLocationViewWidget->SetView(ui->m_pGroupTree);

    CMainviewGroupView* tree = ui->m_pGroupTree;
    connect(tree, &QAbstractItemView::doubleClicked, this, &CMainViewMulit::OnGroupDoubleClicked);
    connect(tree, &CMainviewGroupView::DropSig, this, &CMainViewMulit::OnGetDropSigFromGroup);
    connect(tree, &CMainviewGroupView::SignalMenuShowState, this, &CMainViewMulit::OnGroupMenuShowState);
    connect(tree, &CMainviewGroupView::SignalMenuShowConfig, this, &CMainViewMulit::OnGroupMenuShowConfig);
    connect(tree, &CMainviewGroupView::SignalMenuCheckTime, this, &CMainViewMulit::OnGroupMenuCheckTime);
    connect(ui->m_pBtnStartPreview, &QToolButton::clicked, this, &CMainViewMulit::OnStartPreviewBtnClicked);
    connect(ui->m_pBtnSnapshot, &QToolButton::clicked, this, &CMainViewMulit::OnSnapshotBtnClicked);
    connect(ui->m_pBtnLocalRecord, &QToolButton::clicked, this, &CMainViewMulit::OnLocalRecordBtnClicked);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CMainViewMulit::OnVolumeChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CMainViewMulit::OnOpenVoice);
    connect(ui->m_pBtnCycle, &QToolButton::clicked, this, &CMainViewMulit::OnCycleBtnClicked);
    connect(ui->m_pBtnCyclePre, &QToolButton::clicked, this, &CMainViewMulit::OnCyclePreBtnClicked);
    connect(ui->m_pBtnCycleNext, &QToolButton::clicked, this, &CMainViewMulit::OnCycleNextBtnClicked);
    connect(ui->m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this, &CMainViewMulit::OnCyclePreviewCtrlBtnClicked);
    connect(ui->m_pBtnCutMore, &QToolButton::clicked, this, &CMainViewMulit::OnCutMoreBtnClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CMainViewMulit::OnCutBtnNumClicked);
    connect(ui->m_pDate, &CCalendarLabel::clicked, this, &CMainViewMulit::OnCalenderClick);
    connect(ui->m_pTimeSlider, &CTimeSlider::MouseEnter, this, &CMainViewMulit::OnEnterTimeSliderArea);
    connect(ui->m_pTimeSlider, &CTimeSlider::MouseLeave, this, &CMainViewMulit::OnLeaveTimeSliderArea);
    // MouseClick is overloaded, so the version that carries a time has to be picked by its
    // argument type for the address to be unambiguous.
    connect(ui->m_pTimeSlider, qOverload<time_t>(&CTimeSlider::MouseClick), this, &CMainViewMulit::OnTimeSliderClicked);
    connect(ui->m_pTimeSlider, &CTagTimeSlider::SignalDelTag, this, &CMainViewMulit::OnSlotDelTag);
    connect(ui->m_pTimeSlider, &CTagTimeSlider::SignalSetTagLable, this, &CMainViewMulit::OnModifyTagName);
    connect(ui->m_pBtnShrink, &QPushButton::clicked, this, &CMainViewMulit::OnShrinkBtnClicked);
    connect(ui->m_pBtnSave, &QToolButton::clicked, this, &CMainViewMulit::OnSaveBtnClicked);
    connect(ui->m_pBtnRemove, &QToolButton::clicked, this, &CMainViewMulit::OnRemoveBtnClicked);
    connect(ui->m_pBtnSendEmail, &QToolButton::clicked, this, &CMainViewMulit::OnSendEmailBtnClicked);
    // The checker belongs to the playback part and runs from its construction, so this line has to
    // come after m_playback is made.
    connect(m_playback->DayChecker(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CMainViewMulit::OnRemoteCheckFinish);
    connect(ui->m_pDate->GetCalendarWidget(), &CCalendarWidget::CurrentPageChanged, this,
            &CMainViewMulit::OnCalcPageChanged);
    // Full screen is reached through the play windows.
    ui->m_pBtnFullScreen->hide();
}

// The windows belong to the container and outlive the page, so they must lose their pointer to it
// here. The parts are then ended by hand rather than by the member order, while the form's
// widgets, which are children of the page, still stand: those go later, in the base class
// destructor.
CMainViewMulit::~CMainViewMulit() {
    delete m_pSelectCutNum;
    m_pSelectCutNum = nullptr;
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        if (window != nullptr) {
            window->SetMainviewWnd(nullptr);
        }
    }
    // The cycle drives the windows' previews: it ends before they go.
    m_cycles->Shutdown();
    // The menu goes before the full-screen part it points to, and the tool bar before the pictures
    // and previews it points to. Leaving this to the implicit order of the members would tie it to
    // their declaration order in the header.
    m_menu.reset();
    m_toolBar.reset();
    m_pictures.reset();
    m_previews.reset();
    m_fullScreen.reset();
    m_grid.reset();
    m_cycles.reset();
    m_playback.reset();
    // Frees only the structure of widget pointers; the widgets it names are destroyed with the
    // page.
    delete ui;
}

// Until this is called both the index and the type are -1. For example, 2 gives index 2 and
// MainView3, while 7 or -1 falls back to index 0 and MainView.
void CMainViewMulit::SetIndex(int index) {
    static const int kTypes[] = {struFrameTypeData::MainView, struFrameTypeData::MainView2,
                                 struFrameTypeData::MainView3, struFrameTypeData::MainView4};
    m_iIndex = index >= 0 && index < 4 ? index : 0;
    m_type = kTypes[m_iIndex];
}

QWidget* CMainViewMulit::GetPlayArea() const { return ui->m_pFramePlayArea; }

// Swaps the camera tree's model: the old model's wiring is undone, the parts and the tree get the
// new one, then the page listens to it. Giving the same model again does nothing, so no signal is
// connected twice.
void CMainViewMulit::SetGroupModel(CMainviewGroupModel* model) {
    if (model == m_pGroupModel) {
        return;
    }
    // The member is a QPointer, so it reads as null when the old model has already been destroyed;
    // Qt has dropped that model's connections by then.
    if (m_pGroupModel != nullptr) {
        // Cuts every signal from the old model to the page. Connections that the parts made with
        // themselves as receiver are not touched by this.
        disconnect(m_pGroupModel, nullptr, this, nullptr);
        if (ui->m_pGroupTree->selectionModel() != nullptr) {
            // Has to happen before setModel below, which gives the tree a different selection
            // model; after that the old one can no longer be reached through the tree.
            disconnect(ui->m_pGroupTree->selectionModel(), nullptr, this, nullptr);
        }
    }
    m_pGroupModel = model;
    m_previews->SetModel(model);
    m_toolBar->SetModel(model);
    ui->m_pGroupTree->setModel(model);
    // A null model gets this far on purpose: the parts and the tree have let go of the old one,
    // and only the wiring is left out.
    if (model == nullptr) {
        return;
    }
    // The first row is made current before currentChanged is connected, so this first choice does
    // not run OnGroupSelectionChanged. ShowFirstGroup is the way to select the row and update the
    // tool bar as well.
    ui->m_pGroupTree->setCurrentIndex(model->index(0, 0));
    connect(ui->m_pGroupTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMainViewMulit::OnGroupSelectionChanged);
    // This signal comes while the rows still exist, which OnGroupRowsAboutToBeRemoved needs in
    // order to find the cameras by row.
    connect(model, &CGroupModel::StreamsAboutToBeRemoved, this, &CMainViewMulit::OnGroupRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CMainViewMulit::OnGroupRowsAdd);
    connect(model, &CGroupModel::SignalUpdateStreamIcon, this, &CMainViewMulit::OnUpdateStreamIcon);
}

// Replaces the shared panel, null meaning none. Just the one signal is disconnected from the old
// panel, so whatever else it is connected to stays. The pointer is a QPointer and turns null by
// itself if the panel is destroyed elsewhere.
void CMainViewMulit::SetPTZWnd(CPTZControlWnd* panel) {
    if (m_pPTZControlWnd != nullptr) {
        disconnect(m_pPTZControlWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
    }
    m_pPTZControlWnd = panel;
    if (panel != nullptr) {
        connect(panel, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
    }
}

void CMainViewMulit::SetStreamStateWnd(CStreamStateWnd* window) { m_menu->SetStateWindow(window); }

// --- opening and closing ---------------------------------------------------

void CMainViewMulit::CloseView() {
    m_bOpened = false;
    m_grid->Unselect();
}

// Runs once for each window the grid takes. The connections are not unique ones, so wiring a
// window twice would run each slot twice per signal. A signal added here needs its pair in
// DisconnectPlayWnd, or a window lent to another page would still report to this one.
void CMainViewMulit::ConnectPlayWnd(CPreviewPlayWnd* window) {
    connect(window, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped);
    connect(window, &CPreviewPlayWnd::LocalRecordSignal, this, &CMainViewMulit::OnReceiveLocalRecord);
    connect(window, &CPreviewPlayWnd::DoubleClickedSignal, this, &CMainViewMulit::OnDoubleClickedPlayWnd);
    connect(window, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewMulit::OnSearchPlayBackFile);
    connect(window, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom);
    connect(window, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewMulit::OnCheckRemoteFile);
    connect(window, &CPreviewPlayWnd::SignalResetCalenderStatus, this, &CMainViewMulit::OnResetCheckResoult);
    connect(window, &CPreviewPlayWnd::SignalDragGroupPreview, this, &CMainViewMulit::OnDragGroupPreview);
}

// Names each connection instead of cutting everything between the two, so a link made elsewhere
// between this window and the page survives.
void CMainViewMulit::DisconnectPlayWnd(CPreviewPlayWnd* window) {
    disconnect(window, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped);
    disconnect(window, &CPreviewPlayWnd::LocalRecordSignal, this, &CMainViewMulit::OnReceiveLocalRecord);
    disconnect(window, &CPreviewPlayWnd::DoubleClickedSignal, this, &CMainViewMulit::OnDoubleClickedPlayWnd);
    disconnect(window, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewMulit::OnSearchPlayBackFile);
    disconnect(window, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom);
    disconnect(window, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewMulit::OnCheckRemoteFile);
    disconnect(window, &CPreviewPlayWnd::SignalResetCalenderStatus, this, &CMainViewMulit::OnResetCheckResoult);
    disconnect(window, &CPreviewPlayWnd::SignalDragGroupPreview, this, &CMainViewMulit::OnDragGroupPreview);
}

// Takes a new set of windows from the container in place of the old one. The wiring is done by the
// grid's WindowTaken and WindowGiven signals, not here.
void CMainViewMulit::SetAvaliablePlayWnd(QVector<CPreviewPlayWnd*> windows) {
    m_grid->Replace(windows);
    // An empty set only takes the windows away. Going on would call first() on an empty list,
    // which is not allowed.
    if (windows.isEmpty()) {
        return;
    }
    m_pSelectCutNum->SetMaxWndNum(m_grid->Count());
    SetSelectedPlayWnd(m_grid->Windows().first(), true);
    qDebug() << "==kjd== CMainViewMulit::SetAvaliablePlayWnd m_typeSplite = " << m_grid->LayoutType()
             << " m_iPlayWndCount = " << m_grid->Count() << " m_iShowPlayWndCount = " << m_grid->ShownCount();
}

// All or nothing: either the full range is returned or `out` is empty, never a shortened piece.
// With 16 windows, first 4 and count 4 give windows 4 to 7, while first 14 and count 4 would need
// 18 and give none.
void CMainViewMulit::GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const {
    out.clear();
    if (count > 0 && first >= 0 && m_grid->Count() >= first + count) {
        out = m_grid->Windows().mid(first, count);
    }
}

// The list is returned by value, so a caller may change its copy without disturbing the grid; the
// windows in it are still the container's.
QVector<CPreviewPlayWnd*> CMainViewMulit::GetAllPlayWnd() const { return m_grid->Windows(); }

int CMainViewMulit::GetPlayWndCount() const { return m_grid->Count(); }

int CMainViewMulit::GetShowPlayWndCount() const { return m_grid->ShownCount(); }

// --- queries ---------------------------------------------------------------

bool CMainViewMulit::IsContainWindow(CPreviewPlayWnd* window) const { return m_grid->Contains(window); }

int CMainViewMulit::GetPlayWndDisplayIndex(int windowNumber) const { return m_grid->DisplayIndex(windowNumber); }

CPreviewPlayWnd* CMainViewMulit::GetNextPlayWnd(CPreviewPlayWnd* window,
                                                CInterfaceSplitManager::Direction direction) const {
    return m_grid->Next(window, direction);
}

CPreviewPlayWnd* CMainViewMulit::GetSelectedPlayWnd() const { return m_grid->Selected(); }

// Selecting a window brings the rest of the page in line with it: the container is told first,
// then the grid, the tree, the bottom bar and the marked record days. When the grid answers false
// the later steps are skipped, but the container has already been told.
void CMainViewMulit::SetSelectedPlayWnd(CPreviewPlayWnd* window, bool force) {
    if (window != nullptr) {
        MainViewPages()->SetPlayWndSelected(0, window->GetWndNOInMaiview());
    }
    if (!m_grid->Select(window, force)) {
        return;
    }
    if (m_pGroupModel != nullptr) {
        const QModelIndex index = m_pGroupModel->GetStreamIndex(window->GetHStream());
        // When the model has no row for the window's camera, the tree keeps its current row. A
        // valid row that differs from the current one also sends currentChanged, and so reaches
        // the tool bar through OnGroupSelectionChanged.
        if (index.isValid()) {
            ui->m_pGroupTree->setCurrentIndex(index);
        }
    }
    UpdateBottomState();
    // The marked days describe the selected window, so a new selection has to ask for them again.
    CheckRemoteFile();
}

int CMainViewMulit::GetLayoutType() const { return m_grid->LayoutType(); }

// `type` has to be a SplitType value; it is converted as it stands. The division pop-up sends the
// same numbers through OnCutBtnNumClicked.
void CMainViewMulit::SetLayoutType(int type) { m_grid->Layout(static_cast<CInterfaceSplitManager::SplitType>(type)); }

// Gives the panel's top left corner in screen coordinates, so that its lower edge rests on the top
// of the play-state frame. With that frame at (100, 900) and a panel 200 high the result is (102,
// 700); without a panel it is (102, 900).
QPoint CMainViewMulit::GetPTZPos() const {
    const QPoint corner = ui->m_pFramePlayState->mapToGlobal(QPoint(0, 0));
    const int height = m_pPTZControlWnd != nullptr ? m_pPTZControlWnd->height() : 0;
    return QPoint(corner.x() + 2, corner.y() - height);
}

bool CMainViewMulit::IsAnyWindowWorking() const { return m_previews->IsAnyWorking(); }

CInterfaceSplitManager* CMainViewMulit::GetSplitManager() const { return m_grid->SplitManager(); }

// --- for the play windows --------------------------------------------------

bool CMainViewMulit::IsFullPlayArea(QFrame* window) const { return m_grid->IsFullWidth(window); }

void CMainViewMulit::FullScreenCtrl() { m_fullScreen->Toggle(GetType(), m_pPTZControlWnd); }

void CMainViewMulit::OnFullScreenBtnClicked() { m_fullScreen->Enter(GetType(), m_pPTZControlWnd); }

bool CMainViewMulit::IsFullScreen() const { return m_fullScreen->IsFullScreen(); }

void CMainViewMulit::ExitFullScreen() { m_fullScreen->Exit(); }

// A missing model or a negative row gives an empty handle instead of an error, so callers test the
// handle. Rows past the end are passed to the model to judge.
CHandle<CStream> CMainViewMulit::GetStream(int groupRow, int cameraRow) const {
    if (m_pGroupModel == nullptr || groupRow < 0 || cameraRow < 0) {
        return CHandle<CStream>();
    }
    return m_pGroupModel->GetStream(groupRow, cameraRow);
}

CHandle<CGroup> CMainViewMulit::GetGroup(int groupRow) const {
    if (m_pGroupModel == nullptr || groupRow < 0) {
        return CHandle<CGroup>();
    }
    return m_pGroupModel->GetGroup(groupRow);
}

// --- pop-ups, maximising, collapsing ---------------------------------------

QWidget* CMainViewMulit::GetOpenPopWnd() const { return m_toolBar->OpenPopup(); }

void CMainViewMulit::SetOpenPopWnd(QWidget* button) { m_toolBar->SetOpenPopup(button); }

void CMainViewMulit::PopWndHided() { m_toolBar->SetOpenPopup(nullptr); }

void CMainViewMulit::OnCutMoreBtnClicked() { m_toolBar->ToggleDivisions(); }

void CMainViewMulit::OnCutBtnNumClicked(int type) { SetLayoutType(type); }

// The window is known only through sender(), so this works as a slot of a window's signal. Called
// directly, it would pass null to the grid.
void CMainViewMulit::OnDoubleClickedPlayWnd() { m_grid->ToggleMaximised(qobject_cast<CPreviewPlayWnd*>(sender())); }

void CMainViewMulit::OnShrinkBtnClicked() {
    // The flag is turned first, and true then means that the group frame is hidden. The frame and
    // the button picture are both set from the new value, so they can't drift apart.
    m_bShrink = !m_bShrink;
    ui->m_pFrameGroup->setVisible(!m_bShrink);
    ui->m_pBtnShrink->setStyleSheet(
        m_bShrink ? QStringLiteral("border-image: url(:/images/public/separate/SepShow.png); border:none;")
                  : QStringLiteral("border-image: url(:/images/public/separate/SepHide.png); border:none;"));
}

bool CMainViewMulit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->m_pFramePlayArea) {
        // The pop-ups belong to the visible play area and are closed with it. The event is not
        // consumed, so the frame still handles its own hide.
        if (event->type() == QEvent::Hide) {
            m_toolBar->HidePopups();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape is consumed whether or not the page is in full screen, so it never travels on
            // from the play area to a parent widget.
            ExitFullScreen();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

// The shared panel is a window of its own, which a page hidden behind
// another tab leaves standing over that tab's controls; the panel goes and
// comes back with the page it stands over. A hide the window system sends
// (the window minimised) is the window manager's, which takes the panel
// along with its window.
void CMainViewMulit::hideEvent(QHideEvent* event) {
    // The panel is shared between pages, so a page may hide it only while the panel is on that
    // page; otherwise hiding one tab would take the panel from another.
    if (!event->spontaneous() && m_pPTZControlWnd != nullptr && MainViewPages()->IsPtzPanelOn(this)) {
        m_pPTZControlWnd->HideWithPage();
    }
    CBaseFrame::hideEvent(event);
}

void CMainViewMulit::showEvent(QShowEvent* event) {
    CBaseFrame::showEvent(event);
    // The same three tests as in hideEvent, so that each hide of the panel has its matching show.
    // Restoring a minimised window is spontaneous and does nothing here, as the panel was not
    // hidden by the page.
    if (!event->spontaneous() && m_pPTZControlWnd != nullptr && MainViewPages()->IsPtzPanelOn(this)) {
        m_pPTZControlWnd->ShowWithPage();
    }
}

// --- the main-window frame ---------------------------------------------------

bool CMainViewMulit::IsEnableSwitch() { return !IsAnyWindowWorking(); }

// More than a question: when work is running and the user agrees, the previews are stopped before
// true is returned. An answer other than 1 counts as a refusal and leaves everything running.
bool CMainViewMulit::IsClose() {
    if (!IsAnyWindowWorking()) {
        return true;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("This operation will stop preview, do you want continue?"),
                                      this) != 1) {
        return false;
    }
    StopWorking();
    return true;
}

void CMainViewMulit::StopWorking() { StopAllPreview(); }

// The order counts. The checker stops first, then the previews, while the windows are still
// connected, so their stop signals can still reach OnPlayBeStopped. Only after that are the panel
// and the connections let go.
void CMainViewMulit::OnClose() {
    m_playback->Close();
    StopAllPreview();
    // Forgets the panel without deleting it, as it is not the page's own. From here on the hide
    // and show events leave it alone.
    m_pPTZControlWnd = nullptr;
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        window->SetPTZWnd(nullptr);
        disconnect(window, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped);
        disconnect(window, &CPreviewPlayWnd::LocalRecordSignal, this, &CMainViewMulit::OnReceiveLocalRecord);
        disconnect(window, &CPreviewPlayWnd::DoubleClickedSignal, this, &CMainViewMulit::OnDoubleClickedPlayWnd);
        disconnect(window, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewMulit::OnSearchPlayBackFile);
        disconnect(window, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom);
        disconnect(window, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewMulit::OnCheckRemoteFile);
    }
    m_grid->Unselect();
}

// --- group and camera preview ------------------------------------------------

void CMainViewMulit::OnGroupDoubleClicked(const QModelIndex& index) { m_previews->ActivateTreeItem(index); }

void CMainViewMulit::OnStartPreviewBtnClicked() { m_previews->StartOrStopFromButton(); }

void CMainViewMulit::OnGetDropSigFromGroup(int groupRow, int cameraRow, void* target) {
    m_previews->DropCamera(groupRow, cameraRow, target);
}

void CMainViewMulit::OnDragGroupPreview(unsigned int groupKey) { m_previews->StartDraggedGroup(groupKey); }

bool CMainViewMulit::UiStartGroupPreview(CHandle<CGroup>& group, bool adjustLayout) {
    return m_previews->StartGroup(group, adjustLayout);
}

bool CMainViewMulit::StartMultiStreamPreview(std::vector<void*>& handles, std::vector<CPreviewStream*>& previews,
                                             std::vector<CHandle<CStream>>& streams, int seconds, bool forceCycle) {
    return m_previews->StartStreams(handles, previews, streams, seconds, forceCycle);
}

bool CMainViewMulit::UiStartStreamPreview(CHandle<CStream> stream, CPreviewPlayWnd* window) {
    return m_previews->StartCamera(stream, window);
}

void CMainViewMulit::StopAllPreview() { m_previews->StopAll(); }

void CMainViewMulit::StopPlayWndPreview(CPreviewPlayWnd* window) { CMainViewPreviews::StopWindow(window); }

// Moves the tree to its first row and shows that row in the tool bar. The tool bar is called
// directly because currentChanged is not sent when the first row is already the current one.
void CMainViewMulit::ShowFirstGroup() {
    if (m_pGroupModel == nullptr) {
        return;
    }
    const QModelIndex first = m_pGroupModel->index(0, 0);
    ui->m_pGroupTree->setCurrentIndex(first);
    m_toolBar->ShowTreeItem(first);
}

// The previews of the doomed rows are stopped while the model can still resolve them, and only
// then does the tree move to the first group. In the other order the page would leave the rows
// with their previews still running.
void CMainViewMulit::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int row) {
    if (m_pGroupModel == nullptr) {
        return;
    }
    m_previews->StopRemovedRows(parent, row);
    ShowFirstGroup();
}

void CMainViewMulit::OnGroupRowsAdd(const QModelIndex& parent, int /*first*/, int /*last*/) {
    if (m_pGroupModel == nullptr) {
        return;
    }
    // A valid parent is a group, so cameras were added to it, and a cycle running over that group
    // would go on with its old list; it is stopped instead.
    if (parent.isValid()) {
        // rowsInserted comes after the insertion, so a count of 1 means that the tree was empty
        // before. The first group is then shown, while adding a third one gives 3 and leaves the
        // user's selection alone.
        CMainViewCycles::StopGroupCycles(m_pGroupModel->GetGroup(parent.row()));
    } else if (m_pGroupModel->rowCount() == 1) {
        ShowFirstGroup();
    }
}

void CMainViewMulit::OnUpdateStreamIcon(QStandardItem* item) { m_previews->UpdateIcon(item); }

void CMainViewMulit::OnPlayBeStopped(unsigned int streamKey) { m_previews->CameraStopped(streamKey); }

void CMainViewMulit::ShowStreamState(const CHandle<CStream>& stream) { m_menu->ShowState(stream); }

void CMainViewMulit::OnGroupMenuShowState(unsigned int streamKey) { m_menu->ShowStateOf(streamKey); }

bool CMainViewMulit::IsMainViewAndStreamConfigInSameFrame() const { return m_menu->IsConfigInSameFrame(m_type); }

void CMainViewMulit::OnGroupMenuShowConfig(unsigned int streamKey) { m_menu->ShowConfigOf(streamKey, m_type); }

void CMainViewMulit::OnGroupMenuCheckTime(unsigned int streamKey) { m_menu->SyncTimeOf(streamKey); }

// --- cycles ------------------------------------------------------------------

bool CMainViewMulit::StartGroupCyclePreview(CHandle<CGroup> group, int seconds, bool /*multiWindow*/) {
    return m_cycles->StartGroupCycle(group, seconds);
}

void CMainViewMulit::StopMultiCyclePreview() { m_cycles->StopPageCycle(); }

// Wider than StopMultiCyclePreview, which ends the page's own cycle and no other. IsCyclePreview
// and IsMultiCyclePreview differ in the same way.
void CMainViewMulit::StopCyclePreview() { m_cycles->StopAll(); }

bool CMainViewMulit::IsCyclePreview() const { return m_cycles->IsAnyCycle(); }

bool CMainViewMulit::IsMultiCyclePreview() const { return m_cycles->IsPageCycle(); }

bool CMainViewMulit::IsStreamMultiCyclePreview(CHandle<CStream>& stream) const {
    return m_cycles->IsStreamInPageCycle(stream);
}

bool CMainViewMulit::IsWindowInCyclePreview(QFrame* window) const { return m_cycles->IsWindowInCycle(window); }

void CMainViewMulit::GetMulitCycleInfo(unsigned int& seconds, unsigned int& groupKey, std::vector<int>& windows) const {
    m_cycles->PageCycleInfo(seconds, groupKey, windows);
}

void CMainViewMulit::OnCycleBtnClicked() { m_toolBar->ToggleCycle(); }

void CMainViewMulit::OnCyclePreBtnClicked() { m_cycles->Step(false); }

void CMainViewMulit::OnCycleNextBtnClicked() { m_cycles->Step(true); }

void CMainViewMulit::OnCyclePreviewCtrlBtnClicked() { m_toolBar->ToggleCycleSettings(); }

// --- tool bar and picture panels ----------------------------------------------

void CMainViewMulit::UpdateBottomState() { m_toolBar->Update(); }

void CMainViewMulit::ShowSnapshotWnd(QString& path) { m_pictures->NotifySnapshot(path); }

void CMainViewMulit::OnGroupSelectionChanged(const QModelIndex& index) { m_toolBar->ShowTreeItem(index); }

void CMainViewMulit::OnReceiveLocalRecord() {
    auto* window = qobject_cast<CPreviewPlayWnd*>(sender());
    // A window without a camera has no recording to show, so its signal is ignored, as is a call
    // that does not come from a window.
    if (window != nullptr && !window->GetHStream().Empty()) {
        UpdateBottomState();
    }
}

// Electronic zoom and the panel's 3D positioning exclude each other: this slot ends the panel's
// side when a window opens its zoom, and OnOpen3DPos does the reverse. A hidden panel is left as
// it is.
void CMainViewMulit::OnOpenEZoom() {
    if (m_pPTZControlWnd != nullptr && m_pPTZControlWnd->isVisible()) {
        m_pPTZControlWnd->StopAutoPattern3DPos(false, false, true);
    }
}

void CMainViewMulit::OnOpen3DPos() {
    // The panel's signal names no window, so the selected one is meant. With nothing selected
    // there is no zoom to close.
    if (CPreviewPlayWnd* selected = m_grid->Selected()) {
        selected->CloseEZoom();
        selected->SetPTZOpen(false);
    }
}

void CMainViewMulit::OnSnapshotBtnClicked() { m_toolBar->Snapshot(); }

void CMainViewMulit::OnLocalRecordBtnClicked() { m_toolBar->Record(); }

void CMainViewMulit::OnVolumeChanged(int volume) { m_toolBar->SetVolume(volume); }

void CMainViewMulit::OnOpenVoice(bool open) { m_toolBar->OpenVoice(open); }

void CMainViewMulit::OnSaveBtnClicked() { m_pictures->SaveAs(); }

void CMainViewMulit::OnRemoveBtnClicked() { m_pictures->Remove(); }

void CMainViewMulit::OnSendEmailBtnClicked() { m_pictures->SendEmail(); }

// --- instant playback ----------------------------------------------------------

void CMainViewMulit::SetTimeSlider(time_t time) { m_playback->SetPlayTime(time); }

void CMainViewMulit::SetCurrentDate(QDate date) { m_playback->SetCurrentDate(date); }

void CMainViewMulit::SetCalenderDate(QDate date) { m_playback->SetCalendarDate(date); }

// A click on a day takes the same path as SetCurrentDate, so it can start a new search in a window
// that plays back.
void CMainViewMulit::OnCalenderClick(const QDate& date) { m_playback->SetCurrentDate(date); }

void CMainViewMulit::OnSearchPlayBackFile() { m_playback->SearchSelected(); }

// sender() must be read here, in the slot the signal called: inside the playback object it would
// not give the search. A direct call passes null; SetPlaybackSearchFinishState is the entry that
// needs no sender.
void CMainViewMulit::OnPlaybackSearchFinish(int windowNumber) { m_playback->SearchFinished(windowNumber, sender()); }

void CMainViewMulit::SetPlaybackSearchFinishState(int windowNumber) { m_playback->ShowFinishedSearch(windowNumber); }

void CMainViewMulit::OnTimeSliderClicked(time_t time) { m_playback->PlayFrom(time); }

void CMainViewMulit::OnEnterTimeSliderArea() { m_playback->EnterTimeLine(); }

void CMainViewMulit::OnLeaveTimeSliderArea() { m_playback->LeaveTimeLine(); }

void CMainViewMulit::OnSlotDelTag(time_t time) { m_playback->DeleteTag(time); }

void CMainViewMulit::OnModifyTagName(const QString& name, time_t time) { m_playback->RenameTag(name, time); }

// Only starts the check for the month the calendar shows. The answer comes later, through the
// checker's signal and OnRemoteCheckFinish, so the days are not yet marked when this returns.
void CMainViewMulit::CheckRemoteFile() { m_playback->CheckShownMonth(); }

void CMainViewMulit::OnCheckRemoteFile() { m_playback->CheckShownMonth(); }

// Turning the calendar's page passes the new year and month along, where CheckRemoteFile lets the
// playback part take them from the calendar.
void CMainViewMulit::OnCalcPageChanged(int year, int month) { m_playback->CheckMonth(year, month); }

void CMainViewMulit::OnResetCheckResoult() { m_playback->ClearRecordDays(); }

void CMainViewMulit::OnRemoteCheckFinish() { m_playback->MarkRecordDays(); }
