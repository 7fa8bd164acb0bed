#include "MainView/CMainViewFullScreen.h"

#include "MainView/CMainViewGrid.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/struFrameTypeData.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Window flags of the play area alone on the screen, and back in the page.
constexpr Qt::WindowFlags kFullScreenFlags = Qt::Dialog | Qt::FramelessWindowHint;  // 0x803
constexpr Qt::WindowFlags kInPageFlags = Qt::SubWindow;                             // 0x12

}  // namespace

CMainViewFullScreen::CMainViewFullScreen(QFrame* area, QWidget* slot, QGridLayout* layout, CMainViewGrid* grid,
                                         ClientRestoreMgr* frames)
    : m_area(area), m_slot(slot), m_layout(layout), m_grid(grid), m_frames(frames) {}

void CMainViewFullScreen::Toggle(int frameType, QWidget* ptzPanel) {
    if (m_fullScreen) {
        Exit();
    } else {
        Enter(frameType, ptzPanel);
    }
}

void CMainViewFullScreen::Enter(int frameType, QWidget* ptzPanel) {
    const bool ptzShown = ptzPanel != nullptr && ptzPanel->isVisible();
    m_hiddenFrame = m_frames->GetParentWndByValue(static_cast<qKelo7310::struFrameTypeData::FrameType>(frameType));
    if (m_hiddenFrame != nullptr) {
        QWidget* page = m_slot->window();
        QScreen* screen = page->windowHandle() != nullptr ? page->windowHandle()->screen() : nullptr;
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        m_area->setParent(nullptr, kFullScreenFlags);
        m_area->move(screen->geometry().topLeft());
        m_area->showMaximized();
        m_hiddenFrame->hide();
        m_grid->Layout(static_cast<CInterfaceSplitManager::SplitType>(m_grid->LayoutType()));
        m_fullScreen = true;
    }
    if (ptzShown) {
        ptzPanel->show();
    }
}

void CMainViewFullScreen::Exit() {
    if (m_hiddenFrame == nullptr) {
        return;
    }
    m_area->setParent(m_slot, kInPageFlags);
    m_layout->addWidget(m_area, 0, 0);
    m_area->showNormal();
    m_grid->SplitManager()->ShowNormal();
    m_hiddenFrame->show();
    m_hiddenFrame = nullptr;
    m_fullScreen = false;
}
