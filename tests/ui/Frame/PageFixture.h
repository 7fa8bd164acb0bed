#ifndef KELO_TESTS_UI_FRAME_PAGEFIXTURE_H
#define KELO_TESTS_UI_FRAME_PAGEFIXTURE_H

#include "Frame/CBaseDragFrame.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "MainView/CMainViewContainer.h"

#include "Public/CSingleton.h"

#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>

// Pages, the frame recorded as window 0 and the window-restore records are
// process-wide: every case starts without pages or records and leaves none.
class PageFixture : public ::testing::Test {
protected:
    PageFixture() {
        // The container makes its pages when it is first used: those go too.
        Container()->SetCycleRunning(false);
        Registry()->Clear();
        Restore()->Clear();
        Registry()->ResetNextWndId();
    }
    ~PageFixture() override {
        m_mainFrame.reset();
        Registry()->Clear();
        Restore()->Clear();
        Container()->SetCycleRunning(false);
    }

    static CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }
    static ClientRestoreMgr* Restore() { return CUiSingleton<ClientRestoreMgr>::Instance(); }
    static CMainViewContainer* Container() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }

    // The main window's frame: window 0.
    CBaseDragFrame* MainFrame() {
        if (!m_mainFrame) {
            m_mainFrame = std::make_unique<CBaseDragFrame>(nullptr);
        }
        return m_mainFrame.get();
    }

    // The page types of a frame's tabs, in order.
    static QList<int> TabTypes(CBaseDragFrame* frame);

    std::unique_ptr<CBaseDragFrame> m_mainFrame;
};

#endif
