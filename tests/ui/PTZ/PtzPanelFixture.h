/*
 * Builds the scene shared by the PTZ panel tests: a simulated dome, five cameras on its three
 * channels, and a running preview for each. Tests create panels on demand with Panel(), which
 * binds them to one of these previews, and then look at the result through the form, the SDK call
 * log or the operation rows. A Camera value serves as the index into both the streams and the
 * previews, so their order must agree. Teardown runs against the order of use: panels, previews,
 * window, then the base fixture.
 */
#ifndef KELO_TESTS_UI_PTZ_PTZPANELFIXTURE_H
#define KELO_TESTS_UI_PTZ_PTZPANELFIXTURE_H

#include "module/PlayerTestHelpers.h"
#include "ui/BusinessRelatedFixture.h"
#include "PTZ/CPTZControlWnd.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "PTZ/CPTZMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CModalSeam.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

#include "ui_CPTZControlClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace kelotest {

// The dome "Dome" (channels 1 and 2 PTZ, 3 fixed), logged in, with the
// cameras "Dome" (channel 1, main stream), "Dome sub" (channel 1, sub
// stream), "Dome again" (channel 1 in a second group) and "Dome 2"
// (channel 2), each previewed into a hidden native window; the super user
// is logged in and the call log is empty.
class PtzPanelFixture : public BusinessRelatedFixture {
protected:
    // Follows the order of the cameras table in SetUp(): kOther is 3 and finds "Dome 2", the
    // fourth entry. A new camera needs its place in both.
    enum Camera { kMain, kSub, kAgain, kOther, kFixed };

    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        // Three channels, of which 1 and 2 are marked as PTZ; channel 3 is left as the fixed one.
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "dome", "address": "192.0.2.40", "password": "Pass1234",
            "deviceType": 31, "analogChannels": 3,
            "channels": [ { "number": 1, "ptz": true }, { "number": 2, "ptz": true } ] })",
                                      &error))
            << error;
        m_dome = AddByIP("Dome", "192.0.2.40");
        ASSERT_TRUE(m_dome->Login());
        const auto channels = Channels(m_dome);
        // The table below indexes channels 0 to 2, so a shorter list must stop here.
        ASSERT_EQ(3u, channels.size());
        m_domes = Groups()->CreateGroup("Domes");
        m_subs = Groups()->CreateGroup("Dome subs");
        m_more = Groups()->CreateGroup("More domes");
        // The channel is an index from 0, so 0 means channel 1. Three entries share it, which lets
        // tests check that panels of one channel affect each other.
        const struct {
            Kelo7310::CHandle<Kelo7310::CGroup>* group;
            size_t channel;
            const char* name;
            bool sub;
        } cameras[] = {{&m_domes, 0, "Dome", false},
                       {&m_subs, 0, "Dome sub", true},
                       {&m_more, 0, "Dome again", false},
                       {&m_domes, 1, "Dome 2", false},
                       {&m_domes, 2, "Fixed", false}};
        for (const auto& camera : cameras) {
            // The running number goes on across the groups: "Fixed" gets 4 although it is the
            // third camera of its group.
            Kelo7310::CHandle<Kelo7310::CStream> stream =
                (*camera.group)->CreateStream(channels[camera.channel], m_streams.size());
            ASSERT_TRUE(stream->SetName(camera.name));
            if (camera.sub) {
                stream->SetStreamType(Kelo7310::tagStreamData::SubStream);
            }
            m_streams.push_back(stream);
        }
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_host = std::make_unique<QWidget>();
        // Gives the widget a native window of its own, whose handle all five previews share. It is
        // never shown.
        m_host->setAttribute(Qt::WA_NativeWindow);
        m_host->resize(160, 96);
        for (const auto& stream : m_streams) {
            m_previews.push_back(std::make_unique<Kelo7310::CPreviewStream>());
            m_previews.back()->SetParem(stream);
            ASSERT_TRUE(m_previews.back()->StartPreview(static_cast<MOVRA_HWND>(m_host->winId())));
        }
        // Comes last, as login and previews make calls of their own. Calling Reported() and
        // dropping the result discards what was reported so far, so tests can expect exact counts.
        simctl::ClearCallLog();
        Reported();
    }

    void TearDown() override {
        // The panels go first because they were given plain pointers to the previews. The previews
        // are then stopped while the window they were started on still exists.
        m_panels.clear();
        for (auto& preview : m_previews) {
            preview->StopPreview();
        }
        m_previews.clear();
        m_host.reset();
        BusinessRelatedFixture::TearDown();
    }

    // A panel bound to the camera's preview.
    CPTZControlWnd* Panel(Camera camera) {
        // Each call makes a new panel, even for the same camera. The fixture owns it, and the
        // pointer stays valid until TearDown(), also when the vector grows.
        m_panels.push_back(std::make_unique<CPTZControlWnd>(nullptr, PTZTYPE_STREAM));
        CPTZControlWnd* panel = m_panels.back().get();
        panel->SetControlHandle(Preview(camera));
        return panel;
    }
    Kelo7310::CPreviewStream* Preview(Camera camera) { return m_previews[static_cast<size_t>(camera)].get(); }
    // kMain, kSub and kAgain lead to the same channel of the dome, so a preset name set through
    // one counts for all three.
    Kelo7310::CHandle<Kelo7310::CChannel> ChannelOf(Camera camera) {
        return m_streams[static_cast<size_t>(camera)]->GetChannelHandle();
    }
    static KeloUiForMac::Ui_CPTZControlClass& Ui(CPTZControlWnd* panel) { return *panel->Form(); }

    // The logged calls of a PTZ function, as "command=.. stop=.. speed=..".
    static std::vector<std::string> Calls(const char* function = "NET_DVR_PTZControlWithSpeed_Other") {
        std::vector<std::string> calls;
        for (const std::string& detail : kelotest::LoggedDetails(function)) {
            // Cuts the first word off the detail, up to and including the first space. Without a
            // space find() gives npos, npos + 1 wraps to 0 and the text stays whole.
            calls.push_back(detail.substr(detail.find(' ') + 1));
        }
        return calls;
    }
    // Every call of the PTZ functions, so the pictures' own traffic does not count.
    static size_t PtzCallCount() {
        size_t count = 0;
        // Reading a route is in the list too, so a count of 0 also means that no route was read. A
        // PTZ function missing here would go unnoticed.
        for (const char* function : {"NET_DVR_PTZControlWithSpeed_Other", "NET_DVR_PTZPreset_Other",
                                     "NET_DVR_PTZCruise_Other", "NET_DVR_PTZTrack_Other", "NET_DVR_GetPTZCruise",
                                     "NET_DVR_PTZSelZoomIn_EX", "NET_DVR_FocusOnePush", "NET_DVR_ResetLens"}) {
            count += simctl::CountCalls(function);
        }
        return count;
    }
    static std::vector<std::string> Contents() {
        std::vector<std::string> contents;
        for (const OperationRow& row : OperationRows()) {
            contents.push_back(row.content);
        }
        return contents;
    }
    static constexpr const char* kLightOn = ":/images/MainView/PTZ/light.png";
    static constexpr const char* kLightOff = ":/images/MainView/PTZ/LightFalse.png";
    // Whether the button shows the picture.
    static bool IconIs(QAbstractButton* button, const char* picture) {
        // QIcon has no comparison, so both are rendered at the same size and compared pixel by
        // pixel.
        return button->icon().pixmap(16, 16).toImage() == QIcon(QString::fromLatin1(picture)).pixmap(16, 16).toImage();
    }
    // Sends the press alone, so a test can look at the state while the button is held. sendEvent()
    // returns after the handlers have run.
    static void Press(QWidget* button, Qt::MouseButton which) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), which, which, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
    }
    static void Release(QWidget* button, Qt::MouseButton which) {
        // No button is listed as still held, since the one released is already up by then.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), which, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
    }

    Kelo7310::CHandle<Kelo7310::CDevice> m_dome;
    Kelo7310::CHandle<Kelo7310::CGroup> m_domes;
    Kelo7310::CHandle<Kelo7310::CGroup> m_subs;
    Kelo7310::CHandle<Kelo7310::CGroup> m_more;
    // In Camera order, as is m_previews.
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_streams;
    std::unique_ptr<QWidget> m_host;
    std::vector<std::unique_ptr<Kelo7310::CPreviewStream>> m_previews;
    std::vector<std::unique_ptr<CPTZControlWnd>> m_panels;
};

}  // namespace kelotest

#endif
