/*
 * Builds the frameless main window from a page frame above an alarm strip, and steers the alarm
 * panel, which lies over the strip, floats as its own window or sits in a tab. At the start the
 * constructor wires these parts, then either rebuilds the recorded windows and tabs or shows the
 * first-start layout. Pages are requested from frames through custom events. On closing, the
 * restore file is written before the pages are told to close, and the quit call is queued last.
 */
#include "Frame/CMainWindow.h"

#include "BusinessRelated/OperationLog.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "Frame/CBaseDragFrame.h"
#include "CBaseFrame.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/CClientReaderProperty.h"
#include "DeviceManage/CGuideDialog.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CMainViewContainer.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CCustomEvent.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/GuiUtility.h"
#include "Public/struFrameTypeData.h"
#include "ui_CQuitClass.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMetaObject>
#include <QScreen>
#include <QVBoxLayout>

#include <vector>

using Kelo7310::CSingleton;
using qKelo7310::struFrameTypeData;

namespace {

// The event numbers lie above QEvent::User (1000), so Qt passes them on to customEvent.
constexpr int kMainShowPageEvent = 1102;
constexpr int kMainCurrentPageEvent = 1103;
constexpr int kMainMinimiseEvent = 1105;
constexpr int kMainPageTypeRole = 32;
constexpr int kMainGuideDelayMs = 100;

CViewStoregeManager* MainWindowPages() { return CSingleton<CViewStoregeManager>::Instance(); }

ClientRestoreMgr* MainWindowRestore() { return CUiSingleton<ClientRestoreMgr>::Instance(); }

// Delivered at once, so the frame has handled the page on return and the event can live on the
// stack.
void SendShowPage(QObject* frame, int type) {
    qKelo7310::CCustomEvent event(kMainShowPageEvent);
    event.SetData(QVariant(type), kMainPageTypeRole);
    QApplication::sendEvent(frame, &event);
}

// Delivered later by the event loop, which then deletes the event; it must be on the heap.
void PostCurrentPage(QObject* frame, int type) {
    auto* event = new qKelo7310::CCustomEvent(kMainCurrentPageEvent);
    event->SetData(QVariant(type), kMainPageTypeRole);
    QApplication::postEvent(frame, event);
}

}  // namespace

CMainWindow::CMainWindow(QWidget* parent) : QMainWindow(parent) {
    MainWindowPages()->SetMainWindow(this);
    setWindowTitle(qKelo7310::GetWindowTitle());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);

    auto* central = new QWidget;
    m_pCentralLayout = new QVBoxLayout;
    m_pCentralLayout->setContentsMargins(1, 0, 1, 0);
    m_pCentralLayout->setSpacing(0);

    // The cast gives null if the registry returns no alarm panel, so each later use checks the
    // pointer.
    m_pAlarmEvent = qobject_cast<CAlarmEvent*>(MainWindowPages()->CreatViewByType(struFrameTypeData::AlarmEvent));
    if (m_pAlarmEvent != nullptr) {
        m_pAlarmEvent->setParent(central);
    }
    m_pMainFrame = new CBaseDragFrame(this);
    // The strip only reserves room in the layout. The panel has the same docked height but is not
    // in the layout; OnRaiseAlarm places it over the strip.
    m_pAlarmStrip = new QFrame(this);
    m_pAlarmStrip->setFixedHeight(CAlarmEvent::kDockedHeight);
    if (m_pAlarmEvent != nullptr) {
        m_pAlarmEvent->setFixedHeight(CAlarmEvent::kDockedHeight);
    }
    m_pCentralLayout->addWidget(m_pMainFrame, 0);
    m_pCentralLayout->addWidget(m_pAlarmStrip, 0);
    setStyleSheet(QStringLiteral("CMainWindow{border:1px solid black;}"));

    if (m_pAlarmEvent != nullptr) {
        // Queued because OnRaiseAlarm changes the window flags of the sender, which should not
        // happen while it is still emitting.
        connect(m_pAlarmEvent, &CAlarmEvent::Raise, this, &CMainWindow::OnRaiseAlarm, Qt::QueuedConnection);
        connect(m_pAlarmEvent, &CAlarmEvent::ShowMaxSize, this, &CMainWindow::OnHideAlarmErea);
        connect(m_pAlarmEvent, &CAlarmEvent::ShowAlarmToTab, m_pMainFrame, &CBaseDragFrame::OnShowPage);
        connect(m_pMainFrame, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmEvent, &CAlarmEvent::OnMaxsizeState);
    }
    connect(m_pMainFrame, &CBaseDragFrame::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);

    // Installing the layout also makes central the parent of the frame and the strip, which were
    // created as children of this window.
    central->setLayout(m_pCentralLayout);
    setCentralWidget(central);

    if (MainWindowRestore()->IsLoaded()) {
        RestoreWindows();
    } else {
        ShowFirstStart();
    }
    CSingleton<CMainViewContainer>::Instance()->RestoreState();
    // Delayed so that the modal guide does not hold up the constructor.
    CTimerFactory::SingleShot(kMainGuideDelayMs, this, [this] { OnOpenGuide(); });
}

CMainWindow::~CMainWindow() {
    // Unregisters only itself, so a window registered since then stays in place.
    if (MainWindowPages()->GetMainWindow() == this) {
        MainWindowPages()->SetMainWindow(nullptr);
    }
}

// Centres a 1024 by 768 window: a screen of 1920 by 1080 gives (448, 156). A smaller screen gives
// negative values.
QPoint CMainWindow::FirstStartPos(const QRect& screen) {
    return QPoint((screen.width() - 1024) / 2, (screen.height() - 768) / 2);
}

// Record 0 describes the main window and uses the existing frame; each later record gets a new
// detached frame. Null records are skipped.
void CMainWindow::RestoreWindows() {
    for (int i = 0; i < MainWindowRestore()->GetReaderCount(); ++i) {
        CClientReaderProperty* record = MainWindowRestore()->GetAvailableReaderProperty(i);
        if (record == nullptr) {
            continue;
        }
        QWidget* target = this;
        CBaseDragFrame* frame = m_pMainFrame;
        if (i > 0) {
            frame = new CBaseDragFrame(this);
            // Without a parent the frame is a top-level window that this window's destructor no
            // longer deletes.
            frame->setParent(nullptr, Qt::FramelessWindowHint);
            if (m_pAlarmEvent != nullptr) {
                // ShowAlarmToTab is not connected here, so the alarm page opens as a tab in the
                // main frame.
                connect(frame, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmEvent, &CAlarmEvent::OnMaxsizeState);
            }
            connect(frame, &CBaseDragFrame::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);
            target = frame;
        }
        // Each page goes to the front (behind a control panel), so the last
        // goes first and the tabs end in the recorded order.
        const QVector<struFrameTypeData::FrameType>& pages = record->GetValues();
        // Recorded pages 3, 5, 7 are sent as 7, 5, 3.
        for (int p = pages.size() - 1; p >= 0; --p) {
            SendShowPage(frame, pages[p]);
        }
        // Posted, not sent, so the current page is chosen after all tabs have been inserted.
        PostCurrentPage(frame, record->GetCurrentValue());
        // The recorded width and height are not used for such a window; it gets 1024 by 768 before
        // ShowSize is called.
        if (record->IsWindowFullScreen() || record->IsWindowMaximized()) {
            target->move(record->GetXPos(), record->GetYPos());
            target->resize(1024, 768);
            frame->ShowSize(-1, -1);
        } else {
            frame->ShowSize(record->GetWidth(), record->GetHeight());
            target->move(record->GetXPos(), record->GetYPos());
            if (target != this) {
                target->setVisible(true);
            }
        }
    }
}

void CMainWindow::ShowFirstStart() {
    m_pMainFrame->ShowSize(1024, 768);
    SendShowPage(m_pMainFrame, struFrameTypeData::ControlPanel);
    // Falls back to the primary screen; with neither, the window stays where it is.
    QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown != nullptr) {
        move(FirstStartPos(shown->geometry()));
    }
}

// True when no group has a first stream, which includes having no groups at all. Only index 0 is
// looked at, and the first hit ends the search.
bool CMainWindow::IsGuideNeeded() {
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
    CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (auto& group : groups) {
        // Caught inside the loop so that one deleted group does not end the search through the
        // others.
        try {
            if (!group->GetStream(0).Empty()) {
                return false;
            }
        } catch (const Kelo7310::CHandleException&) {
            // A group deleted meanwhile holds nothing.
        }
    }
    return true;
}

void CMainWindow::OnOpenGuide() {
    if (!IsGuideNeeded()) {
        return;
    }
    if (ExecGuideDialog() == QDialog::Accepted) {
        MainWindowPages()->ShowView(struFrameTypeData::ControlPanel);
    }
}

// Switches the panel between a floating tool window, placed in screen coordinates, and a docked
// child, placed in its parent's. Both are inset by one pixel to leave the window border visible.
void CMainWindow::OnRaiseAlarm(bool raise) {
    if (m_pAlarmEvent == nullptr) {
        return;
    }
    const int w = width();
    const int h = height();
    const int strip = m_pAlarmStrip->height();
    if (raise) {
        const int panel = m_pAlarmEvent->height();
        m_pAlarmEvent->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Uses the panel's own height so that a taller panel grows upwards from the window's
        // bottom: heights of 768 and 300 put its top at 467. The strip height passed below is
        // still bounded by the panel's minimum height.
        const QPoint topLeft = mapToGlobal(QPoint(1, h - panel - 1));
        m_pAlarmEvent->move(topLeft);
        m_pAlarmEvent->setGeometry(topLeft.x(), topLeft.y(), w - 2, strip);
    } else {
        // Without a window type among the flags the panel is a child again. In a 1024 by 768
        // window with a strip of 30 it lands at (1, 737), 1022 wide.
        m_pAlarmEvent->setWindowFlags(Qt::FramelessWindowHint);
        m_pAlarmEvent->setGeometry(1, h - strip - 1, w - 2, strip);
        m_pAlarmEvent->raise();
    }
    // Needed in both cases, because setWindowFlags hides the widget.
    m_pAlarmEvent->setVisible(true);
}

// Hiding the strip lets the layout give its room to the page frame; OnCloseAlarmFromTab brings it
// back.
void CMainWindow::OnHideAlarmErea() { m_pAlarmStrip->hide(); }

void CMainWindow::OnCloseAlarmFromTab() {
    if (m_pAlarmEvent == nullptr) {
        return;
    }
    // Takes the panel out of the tab. Changing the parent hides it, so it must be shown again, and
    // raised above the central widget that is now its sibling.
    m_pAlarmEvent->setParent(this);
    m_pAlarmStrip->setVisible(true);
    m_pAlarmEvent->setVisible(true);
    m_pAlarmEvent->raise();
    m_pAlarmEvent->OnCloseTab();
}

bool CMainWindow::event(QEvent* e) {
    // A floating panel is a window of its own, so it is hidden explicitly; showEvent shows it
    // again.
    if (static_cast<int>(e->type()) == kMainMinimiseEvent && m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise()) {
        m_pAlarmEvent->hide();
    }
    return QMainWindow::event(e);
}

void CMainWindow::showEvent(QShowEvent* e) {
    if (m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise()) {
        m_pAlarmEvent->setVisible(true);
    }
    QMainWindow::showEvent(e);
}

void CMainWindow::moveEvent(QMoveEvent* e) {
    if (m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise()) {
        // A floating panel does not move along with this window, so its place is worked out anew.
        // A docked one follows as a child.
        OnRaiseAlarm(true);
    }
    QMainWindow::moveEvent(e);
}

void CMainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // -1 means that no frame has the alarm page recorded as a tab. Otherwise the panel belongs to
    // that tab and must not be moved.
    if (m_pAlarmEvent != nullptr && MainWindowRestore()->FindValue(struFrameTypeData::AlarmEvent) == -1) {
        OnRaiseAlarm(m_pAlarmEvent->IsRaise());
    }
}

void CMainWindow::ClosePages() {
    // Saved first, while the open pages are still recorded.
    MainWindowRestore()->SaveXml(qKelo7310::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    // A copy, so the loop is unaffected if closing a page changes the registry.
    const QVector<CBaseFrame*> pages = MainWindowPages()->Views();
    for (CBaseFrame* page : pages) {
        if (page != nullptr) {
            page->OnClose();
        }
    }
}

// A missing privilege or a declined question ignores the event, and nothing has been saved or
// stopped by then. The container's state is saved before ClosePages, while its pages are still
// open.
void CMainWindow::closeEvent(QCloseEvent* e) {
    if (!CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(Kelo7310::tagPermissionData::CloseSoftware,
                                                                         Kelo7310::CUser::s_uNoneParam)) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(tr("No close software privilege."), this);
        }
        e->ignore();
        return;
    }
    CBaseDialog confirm(this, true, true, true, false, true);
    confirm.SetTitle(qKelo7310::GetWindowTitle());
    auto* content = new QWidget;
    KeloUiForMac::Ui_CQuitClass form;
    form.setupUi(content);
    confirm.SetContentWnd(content);
    confirm.setFixedSize(270, 183);
    if (CModalSeam::ExecDialog(confirm) != QDialog::Accepted) {
        e->ignore();
        return;
    }
    CSingleton<CMainViewContainer>::Instance()->SaveState();
    ClosePages();
    StopVoiceTalk();
    m_pMainFrame->CloseDragFrame();
    e->accept();
    // Quits explicitly, since detached frames may still be open as windows, and queued, so that
    // this handler returns first.
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

// Ends the program without the privilege check and the question that closeEvent asks.
void CMainWindow::OnCloseWindow() {
    ClosePages();
    m_pMainFrame->CloseDragFrame();
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

void CMainWindow::StopVoiceTalk() {
    auto* intercom = CSingleton<Kelo7310::CStreamVoiceIntercom>::Instance();
    Kelo7310::CHandle<Kelo7310::CStream> stream = intercom->CurrentStream();
    // Acts only if a stream is set and still in a talk, so no stop is logged when none took place.
    // The local handle keeps the stream for the log entry after the talk has ended.
    if (!stream.Empty() && intercom->IsVoice(stream)) {
        intercom->StopVoice(stream, false);
        g_WriteUserLog(Kelo7310::tagOperationLog::StopVoiceTalk, stream);
    }
}

int CMainWindow::ExecGuideDialog() {
    CGuideDialog guide(this);
    return CModalSeam::ExecDialog(guide);
}
