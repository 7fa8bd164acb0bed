#include "CBaseDragFrame.h"

#include "CBaseFrame.h"
#include "CTabScene.h"
#include "CTabView.h"
#include "CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "ClientRestoreMgr.h"
#include "MainView/CMainViewContainer.h"
#include "struFrameTypeData.h"

#include "Public/CSingleton.h"

#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>

using qKelo7310::struFrameTypeData;

namespace {

CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }

ClientRestoreMgr* RestoreStore() { return CUiSingleton<ClientRestoreMgr>::Instance(); }

bool IsMainViewType(int type) {
    return type == struFrameTypeData::MainView || type == struFrameTypeData::MainView2 ||
           type == struFrameTypeData::MainView3 || type == struFrameTypeData::MainView4;
}

}  // namespace

CBaseDragFrame::CBaseDragFrame(QWidget* parent) : QFrame(parent), m_wndId(Registry()->TakeNextWndId()) {
    resize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's geometry is what the restore file keeps for window
    // 0; a detached frame is its own window.
    RestoreStore()->RecordWnd(m_wndId, this, m_wndId == 0 ? parent : this);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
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
}

CBaseDragFrame::~CBaseDragFrame() { RestoreStore()->RemoveWnd(GetWndId()); }

void CBaseDragFrame::ShowPageByType(int type) {
    if (IsMainViewType(type)) {
        Kelo7310::CSingleton<CMainViewContainer>::Instance()->OpenMainView(type);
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
        const int index = m_tabScene->TabData(0).toInt() == struFrameTypeData::ControlPanel ? 1 : 0;
        page->ShowInTab();
        InsertTab(index, type);
        return;
    }
    for (int i = 0; i < m_tabScene->TabCount(); ++i) {
        if (m_tabScene->TabData(i).toInt() == type) {
            m_tabScene->SetCurrentIndex(i);
            return;
        }
    }
}

void CBaseDragFrame::InsertTab(int index, int type) {
    if (m_tabScene->TabCount() > 0 && m_tabScene->TabData(0).toInt() != struFrameTypeData::ControlPanel) {
        m_tabScene->FixTab(0, false);
    }
    QIcon icon;
    icon.addFile(Registry()->GetTabIconByType(type), QSize(), QIcon::Normal, QIcon::Off);
    index = m_tabScene->InsertTab(index, icon, Registry()->GetTabNameByType(type), QVariant(type));
    if (type == struFrameTypeData::ControlPanel) {
        m_tabScene->FixTab(index, true);
    }
    const auto frameType = static_cast<struFrameTypeData::FrameType>(type);
    RestoreStore()->InsertValue(m_wndId, index, frameType);
    RestoreStore()->SetCurrentValue(m_wndId, frameType);
    m_tabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::OnOpenSystem(int tab) { emit SignalOpenSystem(tab); }
