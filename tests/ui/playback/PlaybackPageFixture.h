#ifndef KELO_TESTS_UI_PLAYBACK_PLAYBACKPAGEFIXTURE_H
#define KELO_TESTS_UI_PLAYBACK_PLAYBACKPAGEFIXTURE_H

#include "ui/LiveViewFixture.h"
#include "ResourceModel/CModelManager.h"
#include "CViewStoregeManager.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Zul.h"
#include "ResourceModel/CEventModel.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "PreviewEx/CWorkState.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "simctl/SimPlayerControl.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackWnd.h"
#include "ui_CPlaybackWidgetClass.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <string>
#include <vector>

namespace kelotest {

// The playback page from the page registry over the live-view fixture's
// recorder "dvr": "Lobby" (channel 1) and "Porch", "Garage", "Attic"
// (channels 2 to 4) in "Hall", each recorded for 8 seconds at 8:00 on the
// first day; the super user logged in. The test gives windows remote
// playbacks as the record search would, and questions go through the seam.
class PlaybackPageFixture : public LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        m_t = LocalTime(2016, 10, 25, 8, 0, 0);
        const auto channels = Channels(m_dvr);
        const char* names[] = {"Porch", "Garage", "Attic"};
        m_recorded.push_back(m_live);
        for (int i = 0; i < 3; ++i) {
            m_recorded.push_back(m_hallGroup->CreateStream(channels[static_cast<size_t>(i + 1)], 0));
            ASSERT_TRUE(m_recorded.back()->SetName(names[i]));
        }
        for (int channel = 2; channel <= 4; ++channel) {
            ASSERT_TRUE(simctl::SetRecordings("dvr", channel, {PlaybackRecording(m_t, m_t + 8)}));
        }
        QCoreApplication::processEvents();
        Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->ClearStreamGroupByGroup(m_hallGroup->GetLSH());
        m_page = dynamic_cast<CPlayBackWidget*>(Registry()->CreatViewByType(5));
        ASSERT_NE(nullptr, m_page);
        m_page->resize(1024, 768);
    }
    void TearDown() override {
        // The stops reach the windows before the page goes, so that every
        // camera marked in use is unmarked; a download ending by itself may
        // still be taking its file's picture on the held clock.
        kelotest::AdvanceClockDuringCall([this]() { m_page->OnStopAllPlayback(); });
        QCoreApplication::processEvents();
        m_page = nullptr;
        // A selected camera's recorded-day search may still be polling the
        // device on the held clock; the page's end joins it.
        kelotest::AdvanceClockDuringCall([]() { Registry()->Clear(); });
        QCoreApplication::processEvents();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        LiveViewFixture::TearDown();
    }

    static CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }
    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

    CPlayBackWidgetPrivate* Data() const { return m_page->Private(); }
    KeloUiForMac::Ui_CPlaybackWidgetClass* Form() const { return m_page->Form(); }
    CPlaybackWnd* Window(int id) const { return Data()->m_vecPlaybackWnd[id]; }
    Kelo7310::CPlaybackRemote* Remote(int id) const { return Data()->GetPlaybackRemote(id); }

    // What the record search does for a window: a new remote playback, the
    // camera, the group of windows 0 to 3, and the camera's records found.
    Kelo7310::CPlaybackRemote* Install(int id, const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        auto* remote = new Kelo7310::CPlaybackRemote();
        // The window's earlier playback ends with the replacement: a download
        // that has just ended by itself is still taking its file's picture,
        // which waits for a frame on the held clock.
        kelotest::AdvanceClockDuringCall([&]() {
            Data()->SetPlaybackRemote(id, remote);
            Window(id)->SetStream(camera);
        });
        if (id <= 3) {
            Data()->m_pSynPlayback->AddPlaybackRemote(remote, reinterpret_cast<void*>(Window(id)->GetPlayWndId()));
        }
        std::vector<Kelo7310::CPlaybackFile*> files;
        const bool found = kelotest::AdvanceClockDuringCall([&]() {
            return remote->FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600), 255,
                                           Kelo7310::LockedType::All, std::string());
        });
        EXPECT_TRUE(found);
        EXPECT_FALSE(files.empty());
        Data()->m_mapRecordFiles.insert(static_cast<unsigned>(id), files);
        QCoreApplication::processEvents();
        return remote;
    }

    // The notices asked for (no event-list rows), once delivered.
    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    // Presses the window's play button and lets its states through.
    bool Play(int id) {
        kelotest::AdvanceClockDuringCall([&]() { Window(id)->OnPlay(); });
        const bool ok = kelotest::AdvanceClockUntil(
            [&]() { return Data()->IsPlaying(id) && Window(id)->PauseAction()->isEnabled(); });
        if (!ok) {
            // What the page told the operator says why (a stream that never
            // came, a refused right).
            std::string told;
            for (const QString& toast : m_toasts) {
                told += " \"" + toast.toStdString() + "\"";
            }
            ADD_FAILURE() << "window " << id << " never played by clock tick " << ZUL_GetTimeTick64()
                          << "; told:" << (told.empty() ? std::string(" nothing") : told);
        }
        return ok;
    }

    static std::vector<bool> PlayState(CPlaybackWnd* window) {
        QVector<bool> state;
        window->GetPlayState(state);
        return std::vector<bool>(state.begin(), state.end());
    }
    bool IsPlayVisible(int id) const { return !Window(id)->Button("playback_pPlayBtn")->isHidden(); }

    // Answers every question box with `confirm` and notes its title and
    // text; a menu is noted by its entries and left without a choice.
    CModalSeam::ScopedHooks Answer(bool confirm) {
        return CModalSeam::ScopedHooks(
            [this](CModalSeam::Kind, const QString& title, const QString& text, QMessageBox::StandardButtons) {
                m_questions.push_back(title + "|" + text);
                return QMessageBox::Cancel;
            },
            [this, confirm](QDialog& dialog) {
                auto* question = qobject_cast<CWarningDlg*>(&dialog);
                QLabel* text = dialog.findChild<QLabel*>("m_pInfoLabel");
                m_questions.push_back((question != nullptr ? question->GetTitle() : QString("dialog")) + "|" +
                                      (text != nullptr ? text->text() : QString()));
                return confirm ? 1 : 0;
            },
            [this](QMenu& menu, const QPoint&) -> QAction* {
                QStringList entries;
                for (QAction* action : menu.actions()) {
                    entries << action->text();
                }
                m_menuEntries.push_back(entries);
                return nullptr;
            });
    }

    time_t m_t = 0;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_recorded;
    CPlayBackWidget* m_page = nullptr;
    std::vector<QString> m_questions;
    std::vector<QStringList> m_menuEntries;
};

}  // namespace kelotest

#endif
