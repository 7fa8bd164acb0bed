#include "Frame/CBaseDragFrame.h"

#include "CBaseFrame.h"
#include "Frame/CTabScene.h"
#include "Frame/CTabView.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Frame/CWindowTitle.h"
#include "Public/ClientRestoreMgr.h"
#include "MainView/CMainViewContainer.h"
#include "Public/CCustomEvent.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Frame/StatusWidget.h"
#include "Public/struFrameTypeData.h"

#include "Public/CSingleton.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>

#include <algorithm>
#include <QStackedWidget>

using qKelo7310::struFrameTypeData;

namespace {

constexpr int kShowPageEvent = 1102;
constexpr int kCurrentPageEvent = 1103;
constexpr int kPageTypeRole = 32;

CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }

ClientRestoreMgr* RestoreStore() { return CUiSingleton<ClientRestoreMgr>::Instance(); }

CMainViewContainer* LiveViews() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }

bool IsMainViewType(int type) {
    return type == struFrameTypeData::MainView || type == struFrameTypeData::MainView2 ||
           type == struFrameTypeData::MainView3 || type == struFrameTypeData::MainView4;
}

struFrameTypeData::FrameType AsFrameType(int type) { return static_cast<struFrameTypeData::FrameType>(type); }

}  // namespace

CBaseDragFrame::CBaseDragFrame(QWidget* parent) : QFrame(parent), m_wndId(Registry()->TakeNextWndId()) {
    resize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The main window's geometry is what the restore file keeps for window
    // 0; a detached frame is its own window.
    if (m_wndId != 0) {
        setStyleSheet(QStringLiteral("CBaseDragFrame{border:1px solid black;}"));
    }
    RestoreStore()->RecordWnd(m_wndId, this, m_wndId == 0 ? parent : this);
    CreateTitleBar(layout);

    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("pTopFrame"));
    band->setFixedHeight(42);
    band->setStyleSheet(
        QStringLiteral("QGraphicsView,QFrame#pTopFrame{background-image:url(:/images/Tab/tab_bg.png); border:none;}"));
    layout->addWidget(band, 1, 0);
    m_pageArea = new QStackedWidget(this);
    layout->addWidget(m_pageArea, 2, 0);
    m_tabScene = new CTabScene(this);
    m_tabView = new CTabView(m_tabScene, band);
    auto* bandLayout = new QGridLayout(band);
    bandLayout->setContentsMargins(0, 0, 0, 0);
    bandLayout->addWidget(m_tabView, 0, 0);

    if (m_wndId == 0) {
        m_statusWidget = new StatusWidget(this);
        m_statusWidget->setFixedSize(m_statusWidget->PanelSize());
        bandLayout->addWidget(m_statusWidget, 0, 1);
        m_statusWidget->SetMainWindow(parent);
        connect(m_statusWidget, &StatusWidget::SignalCurrentDateChange, this, &CBaseDragFrame::OnCurrentDateChange);
        connect(m_statusWidget, &StatusWidget::SignalMemNotEnough, this, &CBaseDragFrame::OnMemNotEnough);
        // Out of sight from the start: its clock and meters still tick, so
        // the date change and the memory check keep working.
        m_statusWidget->hide();
    }

    connect(m_tabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_tabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_tabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
}

CBaseDragFrame::~CBaseDragFrame() { RestoreStore()->RemoveWnd(GetWndId()); }

void CBaseDragFrame::CreateTitleBar(QGridLayout* layout) {
    QWidget* controlled = m_wndId == 0 && parentWidget() != nullptr ? parentWidget() : this;
    auto* title = new CWindowTitle(controlled, m_wndId == 0);
    m_titleBar = title;
    if (m_wndId == 0) {
        connect(title, &CWindowTitle::ShowPage, this, &CBaseDragFrame::OnShowPage);
        connect(this, &CBaseDragFrame::SignalCloseWindow, title, &CWindowTitle::OnCloseWindow);
        connect(this, &CBaseDragFrame::SignalOpenSystem, title, &CWindowTitle::OnOpenSystemOption);
    }
    connect(this, &CBaseDragFrame::SignalShowSize, title, &CWindowTitle::OnShowSize);
    layout->addWidget(title, 0, 0);
}

int CBaseDragFrame::TypeAt(int index) const { return m_tabScene->TabData(index).toInt(); }

int CBaseDragFrame::VisibleTabCount() const {
    const int visible = m_tabScene->VisibleCount();
    return visible < 0 ? m_tabScene->TabCount() : visible;
}

void CBaseDragFrame::ShowPageByType(int type) {
    if (IsMainViewType(type)) {
        LiveViews()->OpenMainView(type);
    }
    if (type == struFrameTypeData::SystemOption) {
        emit SignalOpenSystem(0);
        return;
    }
    CBaseFrame* page = Registry()->CreatViewByType(type);
    if (page == nullptr) {
        return;
    }
    if (!page->GetVisible()) {
        page->SetVisibled(true);
        // The control panel stays the first tab.
        const int index = m_tabScene->TabCount() > 0 && TypeAt(0) == struFrameTypeData::ControlPanel ? 1 : 0;
        page->ShowInTab();
        InsertTab(index, type);
        return;
    }
    for (int i = 0; i < m_tabScene->TabCount(); ++i) {
        if (TypeAt(i) == type) {
            m_tabScene->SetCurrentIndex(i);
            return;
        }
    }
}

void CBaseDragFrame::InsertTab(int index, int type) {
    if (m_tabScene->TabCount() > 0 && TypeAt(0) != struFrameTypeData::ControlPanel) {
        m_tabScene->FixTab(0, false);
    }
    QIcon icon;
    icon.addFile(Registry()->GetTabIconByType(type), QSize(), QIcon::Normal, QIcon::Off);
    index = m_tabScene->InsertTab(index, icon, Registry()->GetTabNameByType(type), QVariant(type));
    if (type == struFrameTypeData::ControlPanel) {
        m_tabScene->FixTab(index, true);
    }
    RestoreStore()->InsertValue(m_wndId, index, AsFrameType(type));
    RestoreStore()->SetCurrentValue(m_wndId, AsFrameType(type));
    m_tabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::ShowSize(int width, int height) { emit SignalShowSize(width, height); }

void CBaseDragFrame::CloseManiView(int type) {
    if (IsMainViewType(type)) {
        LiveViews()->CloseMainView(type);
    }
}

void CBaseDragFrame::CloseDragFrame() {
    if (m_statusWidget != nullptr) {
        m_statusWidget->StopGetStatus();
    }
}

void CBaseDragFrame::OnTabChanged(int index) {
    if (index < 0) {
        return;
    }
    const int type = TypeAt(index);
    CBaseFrame* page = Registry()->GetViewByType(type);
    if (page == nullptr) {
        return;
    }
    RestoreStore()->SetCurrentValue(m_wndId, AsFrameType(type));
    page->SetVisibled(true);
    if (QWidget* shown = m_pageArea->currentWidget()) {
        m_pageArea->removeWidget(shown);
    }
    m_pageArea->addWidget(page);
    m_pageArea->setCurrentWidget(page);
    m_pageArea->update();
}

void CBaseDragFrame::OnTabClosed(int index) {
    // The main window always keeps a tab: closing its last one is closing
    // the program, which asks first. A bar not yet laid out counts no tab
    // as visible, yet its only tab is still the last.
    if (m_wndId == 0 && (VisibleTabCount() == 1 || m_tabScene->TabCount() == 1)) {
        emit SignalCloseWindow();
        return;
    }
    const int type = TypeAt(index);
    CBaseFrame* page = Registry()->CreatViewByType(type);
    if (page == nullptr || !page->IsClose()) {
        return;
    }
    page->SetVisibled(false);
    CloseManiView(type);
    if (m_pageArea->indexOf(page) >= 0) {
        m_pageArea->removeWidget(page);
    }
    // A detached frame deletes itself with its children; the page must
    // outlive it.
    if (m_wndId != 0) {
        page->setParent(nullptr);
    }
    RestoreStore()->RemoveValue(m_wndId, AsFrameType(type));
    m_tabScene->RemoveTab(index);
    if (m_wndId == 0 && m_tabScene->TabCount() == 1) {
        m_tabScene->FixTab(0, true);
    }
    if (VisibleTabCount() == 0) {
        close();
    }
    if (type == struFrameTypeData::AlarmEvent) {
        emit SignalCloseAlarmFromTab();
    }
}

void CBaseDragFrame::OnTabMoved(int from, int to) { RestoreStore()->MoveValue(m_wndId, from, to); }

void CBaseDragFrame::OnShowPage(int iPageID) {
    int type = iPageID;
    if (type == struFrameTypeData::MainView) {
        type = Registry()->GetRealMainViewType();
    }
    bool blocked = false;
    if (!LiveViews()->CanOpenMainView(type, blocked)) {
        if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                          tr("This operation will stop all cycle preview, do you want continue?"),
                                          this) != 1) {
            return;
        }
        LiveViews()->StopAllCycle();
    }
    Registry()->ShowView(type);
}

void CBaseDragFrame::OnOpenSystem(int tab) { emit SignalOpenSystem(tab); }

void CBaseDragFrame::OnCurrentDateChange(QDate dateCurrent) { LiveViews()->SetCurrentDate(dateCurrent); }

void CBaseDragFrame::OnMemNotEnough() { LiveViews()->SetMemNotEnoughStopPlay(); }

bool CBaseDragFrame::event(QEvent* e) {
    if (static_cast<int>(e->type()) == kShowPageEvent) {
        const auto* custom = static_cast<qKelo7310::CCustomEvent*>(e);
        const int type = static_cast<int>(custom->GetData(kPageTypeRole).toUInt());
        if (type == struFrameTypeData::AlarmEvent) {
            emit SignalShowMaxAlarm();
        }
        ShowPageByType(type);
        return true;
    }
    return QFrame::event(e);
}

void CBaseDragFrame::customEvent(QEvent* e) {
    if (static_cast<int>(e->type()) != kCurrentPageEvent) {
        return;
    }
    const int type = static_cast<qKelo7310::CCustomEvent*>(e)->GetData(kPageTypeRole).toInt();
    const int count = std::min(VisibleTabCount(), m_tabScene->TabCount());
    for (int i = 0; i < count; ++i) {
        if (TypeAt(i) == type) {
            m_tabScene->SetCurrentIndex(i);
            return;
        }
    }
}

void CBaseDragFrame::closeEvent(QCloseEvent* e) {
    const int count = VisibleTabCount();
    for (int i = 0; i < count; ++i) {
        OnTabClosed(0);
    }
    if (VisibleTabCount() == 0) {
        e->accept();
    } else {
        e->ignore();
    }
}
