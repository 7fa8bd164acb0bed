#ifndef KELO_TESTS_UI_ALARMEVENT_EVENTPLAYWNDFIXTURE_H
#define KELO_TESTS_UI_ALARMEVENT_EVENTPLAYWNDFIXTURE_H

#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "ui/LiveViewFixture.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "PreviewEx/CWorkState.h"
#include "AlarmEvent/CPlayWndGroup.h"
#include "simctl/SimEventControl.h"
#include "sim/AdvanceClock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace kelotest {

// The four play windows of the event search on the slots of one real event
// playback object, numbered by their window group. "Hall" holds "Lobby" and
// the cameras "Cam2" to "Cam4" on channels 1 to 4 of "dvr"; a motion event
// recorded by channels 1 to 3 runs from 09:00:01 to 09:00:07 of the second
// day, every channel holding recordings around it. "root" is logged in.
class EventPlayWndFixture : public LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_t = kelotest::LocalTime(2016, 10, 26, 9, 0, 0);
        for (int channel = 2; channel <= 4; ++channel) {
            ASSERT_TRUE(simctl::SetRecordings("dvr", channel, {kelotest::PlaybackRecording(m_t, m_t + 8)}));
        }
        simctl::SearchEvent motion;
        motion.begin = m_t + 1;
        motion.end = m_t + 7;
        motion.channels = {1, 2, 3};
        ASSERT_TRUE(simctl::SetEvents("dvr", {motion}));
        m_cameras = {m_live};
        for (size_t i = 1; i < 4; ++i) {
            m_cameras.push_back(m_hallGroup->CreateStream(Channels(m_dvr)[i], i));
            ASSERT_TRUE(m_cameras.back()->SetName("Cam" + std::to_string(i + 1)));
        }
        m_event = std::make_unique<Kelo7310::CPlaybackEvent>();
        m_group = std::make_unique<CPlayWndGroup>();
        std::vector<CEventPlaybackPlayWnd*> windows;
        for (int i = 0; i < 4; ++i) {
            m_windows.push_back(std::make_unique<CEventPlaybackPlayWnd>());
            m_windows.back()->setObjectName("Window" + QString::number(i));
            m_windows.back()->resize(402, 320);
            windows.push_back(m_windows.back().get());
        }
        m_group->AddPlay(windows);
        for (auto& window : m_windows) {
            window->SetPlayBackEvent(m_event.get());
        }
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, m_service,
                         [this](const QString& path, QWidget*) { m_snapshots.push_back(path); });
    }
    void TearDown() override {
        kelotest::AdvanceClockDuringCall([&] {
            m_event->StopPlayback();
            // The windows go before the object whose players they watch.
            m_windows.clear();
        });
        QCoreApplication::processEvents();
        m_group.reset();
        m_event.reset();
        LiveViewFixture::TearDown();
    }

    CEventPlaybackPlayWnd& Window(size_t i) { return *m_windows.at(i); }
    static std::string Title(CEventPlaybackPlayWnd& window) { return window.GetTitleLabel()->text().toStdString(); }
    static bool InUse(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        return Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->IsStreamWork(camera->GetLSH());
    }

    bool Search() {
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = m_live->GetChannelHandle();
        return kelotest::AdvanceClockDuringCall([&] { return m_event->FindEventFiles(channel, m_t - 60, m_t + 3600); });
    }
    // Slots 0 .. n-1 on channels 1 .. n, each window given its camera, as the
    // page does for a new search; every channel of the group is offered.
    bool Prepare(size_t count) {
        std::vector<unsigned> channels;
        std::vector<void*> handles;
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i) {
            channels.push_back(static_cast<unsigned>(i + 1));
            handles.push_back(reinterpret_cast<void*>(Window(i).GetPlayWndId()));
            names.push_back(m_cameras[i]->GetName());
        }
        if (!m_event->SetPlayChannels(channels, handles, names, "Hall")) {
            return false;
        }
        for (size_t i = 0; i < m_windows.size(); ++i) {
            Window(i).Reset();
            if (i < count) {
                Window(i).SetStream(m_cameras[i]);
                Window(i).SetGroupAndStreamName("Hall", QString::fromStdString(m_cameras[i]->GetName()));
            }
        }
        m_group->SetAllPerIndex({1, 2, 3, 4}, m_cameras);
        return true;
    }
    // Plays from the event's start until every prepared window has heard.
    bool Play(size_t count) {
        if (!kelotest::AdvanceClockDuringCall([&] { return m_event->StartPlayback(m_t + 1); })) {
            return false;
        }
        return kelotest::AdvanceClockUntil([&] {
            for (size_t i = 0; i < count; ++i) {
                if (!Window(i).GetRecordBtn()->isEnabled()) {
                    return false;
                }
            }
            return true;
        });
    }
    // New toasts and new event rows, taken apart: some messages are toasts only.
    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }
    std::vector<QString> EventRows() {
        QCoreApplication::processEvents();
        std::vector<QString> rows;
        for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        m_rowsBefore = Events()->rowCount();
        return rows;
    }

    time_t m_t = 0;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_cameras;
    std::unique_ptr<Kelo7310::CPlaybackEvent> m_event;
    std::unique_ptr<CPlayWndGroup> m_group;
    std::vector<std::unique_ptr<CEventPlaybackPlayWnd>> m_windows;
    std::vector<QString> m_snapshots;
};

}  // namespace kelotest

#endif
