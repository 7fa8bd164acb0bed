#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include "Public/CModalSeam.h"
#include "Public/Overlay/CTextFrame.h"
#include "Zul.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "preview/CPreviewDrawPass.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/YKRemWindowTestFixture.h"
#include "sim/MediaTestStreams.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimMediaControl.h"
#include "widgets/ProgramLook.h"

namespace streampreviewplaytest {
namespace {

using YKConfig::CPreviewWndMgr;
using YKConfig::CStreamPreviewWnd;
using ykremwindow::Pair;

// What a host that plays live video itself hears from the preview.
struct SFakeHost {
    std::vector<std::string> calls;
    bool streamAnswer = true;
    bool drawAnswer = true;
    YKRemDrawFunc draw = nullptr;
    unsigned int drawUser = 0;

    static int Stream(void* user, int /*login*/, intptr_t window, int channel, int start) {
        auto* host = static_cast<SFakeHost*>(user);
        host->calls.push_back("stream " + std::to_string(channel) + " " + std::to_string(start) +
                              (window != 0 ? "" : " no window"));
        return host->streamAnswer ? 1 : 0;
    }
    static int Draw(void* user, int /*login*/, intptr_t /*window*/, int channel, YKRemDrawFunc draw, void* drawUser) {
        auto* host = static_cast<SFakeHost*>(user);
        host->calls.push_back("draw " + std::to_string(channel) + (draw != nullptr ? " set" : " null") +
                              (drawUser != nullptr ? "" : " null"));
        if (draw != nullptr) {
            host->draw = draw;
            host->drawUser = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(drawUser));
        }
        return host->drawAnswer ? 1 : 0;
    }
};

// The library on the simulated devices with the clock held; every box is
// noted in m_boxes instead of shown.
class StreamPreviewPlayTest : public ykremwindow::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(kelotest::kMediaTestWallMs);
        // The play property outlives a clean-up: every test starts with the
        // library playing.
        const tagYKRemPlayProperty library{};
        ASSERT_EQ(1, YK_REM_SetPlayProperty(&library));
        m_hooks = std::make_unique<YKConfig::CModalSeam::ScopedHooks>([this](YKConfig::CModalSeam::Kind,
                                                                             const QString& title, const QString& text,
                                                                             QMessageBox::StandardButtons) {
            m_boxes.push_back((title + QStringLiteral(": ") + text).toStdString());
            return QMessageBox::Ok;
        });
        m_host.resize(352, 288);
        m_host.show();
        m_login = Login("192.0.2.10");
        ASSERT_GE(m_login, 0);
    }

    void TearDown() override {
        m_preview.reset();
        const tagYKRemPlayProperty library{};
        YK_REM_SetPlayProperty(&library);
        m_hooks.reset();
        WindowTest::TearDown();
        ZUL_Clock_UseReal();
    }

    CStreamPreviewWnd& Preview(int login, int deviceType = 2201) {
        m_preview = std::make_unique<CStreamPreviewWnd>(nullptr);
        m_preview->SetUserID(login);
        m_preview->SetDeviceType(deviceType);
        return *m_preview;
    }

    static void HostPlays(SFakeHost* host, bool withStream = true, bool withDraw = true) {
        tagYKRemPlayProperty play{};
        play.fnStreamCallBack = withStream ? &SFakeHost::Stream : nullptr;
        play.fnDrawCallBack = withDraw ? &SFakeHost::Draw : nullptr;
        play.pUserData = host;
        play.iPlayMode = 1;
        ASSERT_EQ(1, YK_REM_SetPlayProperty(&play));
    }

    // The preview's SDK calls since the log was cleared, by name and detail.
    static std::vector<std::string> PlayCalls() {
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            for (const char* name : {"NET_DVR_SetSDKSecretKey", "NET_DVR_RealPlay_V30", "NET_DVR_SetPlayerBufNumber",
                                     "NET_DVR_RigisterDrawFun", "NET_DVR_StopRealPlay"}) {
                if (call.function == name) {
                    std::string detail = call.detail;
                    // Handles vary; what was asked for does not.
                    const size_t handle = detail.find("handle=");
                    if (handle != std::string::npos) {
                        const size_t end = detail.find(' ', handle);
                        detail.erase(handle, end == std::string::npos ? std::string::npos : end - handle + 1);
                    }
                    out.push_back(call.function.substr(8) + (detail.empty() ? "" : " " + detail) +
                                  (call.ok ? "" : " refused"));
                }
            }
        }
        return out;
    }

    // Until the preview has drawn `passes` frames more than now.
    static bool DrawsMore(CStreamPreviewWnd& preview, uint64_t passes = 3) {
        const uint64_t from = preview.DrawPasses();
        return kelotest::AdvanceClockUntil([&] {
            QCoreApplication::processEvents();
            return preview.DrawPasses() >= from + passes;
        });
    }

    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            kelotest::StepClock(40);
            simctl::WaitIdle();
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<YKConfig::CModalSeam::ScopedHooks> m_hooks;
    std::vector<std::string> m_boxes;
    QWidget m_host;
    int m_login = -1;
    std::unique_ptr<CStreamPreviewWnd> m_preview;
};

TEST_F(StreamPreviewPlayTest, LibraryPlaysWithTheKeyThenDrawsEveryFrameUntilStopped) {
    CStreamPreviewWnd& preview = Preview(m_login);
    const std::string key(40, 'k');
    preview.SetStreamKeys({{1, key + "tail"}, {2, std::string()}});
    simctl::ClearCallLog();
    preview.PlayStart(&m_host);
    EXPECT_EQ((std::vector<std::string>{"SetSDKSecretKey length=31", "RealPlay_V30 channel=1 main",
                                        "SetPlayerBufNumber frames=6", "RigisterDrawFun set"}),
              PlayCalls());
    EXPECT_EQ(std::string(31, 'k'), simctl::SdkSecretKey(m_login)) << "cut to 31, the rest zero";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("kkk")) << call.function << " logs the key";
    }
    ASSERT_TRUE(preview.IsPlaying());
    EXPECT_EQ(&m_host, preview.Container()->parentWidget());
    EXPECT_TRUE(preview.Container()->isVisible());
    EXPECT_EQ(m_host.size(), preview.size());
    EXPECT_TRUE(m_boxes.empty());

    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_MOTION);
    ASSERT_TRUE(DrawsMore(preview)) << "the player draws after each frame";
    EXPECT_FALSE(preview.LastDrawn().empty());

    simctl::ClearCallLog();
    preview.PlayStop();
    EXPECT_EQ((std::vector<std::string>{"RigisterDrawFun removed", "StopRealPlay"}), PlayCalls());
    const uint64_t stopped = preview.DrawPasses();
    Settle();
    EXPECT_EQ(stopped, preview.DrawPasses()) << "no draw call after the stop";
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_EQ(nullptr, preview.Container()->parentWidget());
    EXPECT_FALSE(preview.Container()->isVisible());

    // A channel without a key plays without one; an empty key is a key.
    for (const auto& row : {std::make_pair(3, false), std::make_pair(2, true)}) {
        SCOPED_TRACE(row.first);
        preview.SetChannelNo(row.first);
        simctl::ClearCallLog();
        preview.PlayStart(&m_host);
        const std::vector<std::string> calls = PlayCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(row.second, calls.front() == "SetSDKSecretKey length=0") << calls.front();
        preview.PlayStop();
    }
}

TEST_F(StreamPreviewPlayTest, MatrixEncoderWithoutAMainStreamPlaysTheSub) {
    const int login = Login("192.0.2.31");  // type 305, a matrix encoder
    ASSERT_GE(login, 0);
    const std::string entry =
        "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry>"
        "<ChannelNumber>1</ChannelNumber>";
    const std::string main = "<MainChannel><VideoBitrate><Min>9</Min><Max>99</Max></VideoBitrate></MainChannel>";
    const std::string end = "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
    const struct {
        const char* what;
        int deviceType;
        std::string answer;  // empty: the device refuses the request
        const char* stream;
    } rows[] = {
        {"main entry", 305, entry + main + end, "main"},
        {"no main entry", 305, entry + end, "sub"},
        {"refused", 305, std::string(), "main"},
        {"not a matrix encoder", 2201, entry + end, "main"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.answer.empty()) {
            simctl::SetAbilityError("t305", 8, 23);
        } else {
            simctl::SetAbilityAnswer("t305", 8, row.answer);
        }
        CStreamPreviewWnd& preview = Preview(login, row.deviceType);
        simctl::ClearCallLog();
        preview.PlayStart(&m_host);
        EXPECT_EQ(row.deviceType == 305 ? 1u : 0u, simctl::CountCalls("NET_DVR_GetDeviceAbility"));
        const std::vector<std::string> calls = PlayCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(std::string("RealPlay_V30 channel=1 ") + row.stream, calls.front());
        preview.PlayStop();
    }
}

TEST_F(StreamPreviewPlayTest, RefusalsAreReportedOnceAndNeverPlayHalfway) {
    CStreamPreviewWnd& preview = Preview(m_login);
    // The play refused: the SDK's error, one box, nothing plays.
    simctl::FailNextCall("NET_DVR_RealPlay_V30", 17);
    simctl::ClearCallLog();
    preview.PlayStart(&m_host);
    EXPECT_EQ(Pair(1, 17), Error());
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ(0u, m_boxes[0].find("Error: Start preview failed.")) << m_boxes[0];
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_EQ(nullptr, preview.Container()->parentWidget());
    EXPECT_EQ((std::vector<std::string>{"RealPlay_V30 channel=1 main refused"}), PlayCalls());

    // The registration refused: reported, the video plays on.
    m_boxes.clear();
    simctl::FailNextCall("NET_DVR_RigisterDrawFun", 12);
    preview.PlayStart(&m_host);
    EXPECT_EQ(Pair(1, 12), Error());
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ(0u, m_boxes[0].find("Error: Start drawing function failure.")) << m_boxes[0];
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_EQ(&m_host, preview.Container()->parentWidget());

    // Playing: a start only moves the video.
    QWidget other;
    other.resize(400, 240);
    other.show();
    simctl::ClearCallLog();
    preview.PlayStart(&other);
    EXPECT_TRUE(PlayCalls().empty());
    EXPECT_EQ(&other, preview.Container()->parentWidget());
    EXPECT_EQ(15, preview.Shapes().GridRows());
    preview.PlayStop();

    // Played without a host: out of sight.
    m_boxes.clear();
    preview.PlayStart(nullptr);
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_EQ(nullptr, preview.Container()->parentWidget());
    EXPECT_FALSE(preview.Container()->isVisible());
    preview.PlayStop();
    EXPECT_TRUE(m_boxes.empty());

    // Channel -1: a stop does nothing at all, not even hide the text frames.
    preview.SetChannelNo(-1);
    preview.PlayStart(&m_host);
    m_boxes.clear();
    simctl::ClearCallLog();
    const bool shown = preview.Container()->isVisible();
    preview.PlayStop();
    EXPECT_TRUE(PlayCalls().empty());
    EXPECT_EQ(shown, preview.Container()->isVisible());
}

TEST_F(StreamPreviewPlayTest, HostPlaysThroughItsCallbacks) {
    SFakeHost host;
    // No stream callback: invalid parameter and its box.
    HostPlays(&host, false, true);
    CStreamPreviewWnd& preview = Preview(m_login);
    preview.PlayStart(&m_host);
    EXPECT_EQ(Pair(0, 2), Error());
    EXPECT_EQ(1u, m_boxes.size());
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_TRUE(host.calls.empty());

    // A refused stream: nothing, silently.
    m_boxes.clear();
    HostPlays(&host);
    host.streamAnswer = false;
    preview.PlayStart(&m_host);
    EXPECT_EQ((std::vector<std::string>{"stream 1 1"}), host.calls);
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_TRUE(m_boxes.empty());

    // A refused draw: the video plays without shapes.
    host.calls.clear();
    host.streamAnswer = true;
    host.drawAnswer = false;
    preview.PlayStart(&m_host);
    EXPECT_EQ((std::vector<std::string>{"stream 1 1", "draw 1 set"}), host.calls);
    EXPECT_EQ((std::vector<std::string>{"Information: Start drawing function failure."}), m_boxes);
    EXPECT_TRUE(preview.IsPlaying());
    host.calls.clear();
    preview.PlayStop();
    EXPECT_EQ((std::vector<std::string>{"stream 1 0"}), host.calls) << "only the stream was started";

    // Both accepted; the host's frames draw; the stop unregisters first.
    host.calls.clear();
    host.drawAnswer = true;
    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_TAMPER);
    preview.PlayStart(&m_host);
    ASSERT_NE(nullptr, host.draw);
    EXPECT_EQ(preview.DrawUser(), host.drawUser);
    const uint64_t before = preview.DrawPasses();
    host.draw(0, nullptr, host.drawUser);
    EXPECT_EQ(before + 1, preview.DrawPasses());
    host.calls.clear();
    preview.PlayStop();
    EXPECT_EQ((std::vector<std::string>{"draw 1 null null", "stream 1 0"}), host.calls);

    // Deleting a preview stops what plays even on channel -1, where a stop
    // does nothing: the host must not draw into a preview that is gone.
    preview.PlayStart(&m_host);
    preview.SetChannelNo(-1);
    host.calls.clear();
    preview.PlayStop();
    EXPECT_TRUE(host.calls.empty());
    ASSERT_TRUE(preview.IsPlaying());
    const unsigned int gone = preview.DrawUser();
    m_preview.reset();
    EXPECT_EQ((std::vector<std::string>{"draw -1 null null", "stream -1 0"}), host.calls);

    // A host that draws late with a deleted preview's number draws nothing.
    host.draw(0, nullptr, gone);
    CStreamPreviewWnd& next = Preview(m_login);
    EXPECT_NE(gone, next.DrawUser()) << "numbers are not handed out again";
    EXPECT_EQ(0u, next.DrawPasses());
}

TEST_F(StreamPreviewPlayTest, HostHeightSetsTheGridRowsAndChannelChangesRestartInPlace) {
    CStreamPreviewWnd& preview = Preview(m_login);
    for (const auto& row :
         {std::make_pair(240, 15), std::make_pair(241, 18), std::make_pair(288, 18), std::make_pair(480, 18)}) {
        SCOPED_TRACE(row.first);
        QWidget host;
        host.resize(352, row.first);
        preview.SetPlayWinPos(&host);
        EXPECT_EQ(row.second, preview.Shapes().GridRows());
        EXPECT_EQ(row.first, preview.height());
        preview.SetPlayWinPos(nullptr);
    }
    // The video standard sets the reference size and the video's.
    for (const auto& row : {std::make_pair(1, 240), std::make_pair(0, 288)}) {
        preview.SetPreviewSize(row.first);
        EXPECT_EQ(row.second, preview.Shapes().RefHeight());
        EXPECT_EQ(QSize(352, row.second), preview.size());
        EXPECT_EQ(QSize(352, row.second), preview.Container()->size());
        EXPECT_EQ(row.second == 240 ? 15 : 18, preview.Shapes().GridRows());
    }
    preview.PlayStart(&m_host);
    simctl::ClearCallLog();
    EXPECT_EQ(1, preview.SetChannelNo(1));
    EXPECT_TRUE(PlayCalls().empty()) << "the same channel";
    EXPECT_EQ(1, preview.SetChannelNo(2));
    EXPECT_EQ((std::vector<std::string>{"RigisterDrawFun removed", "StopRealPlay", "RealPlay_V30 channel=2 main",
                                        "SetPlayerBufNumber frames=6", "RigisterDrawFun set"}),
              PlayCalls());
    EXPECT_EQ(&m_host, preview.Container()->parentWidget());
    preview.PlayStop();
    simctl::ClearCallLog();
    EXPECT_EQ(1, preview.SetChannelNo(1));
    EXPECT_TRUE(PlayCalls().empty()) << "stopped: only the number";

    // A page deleted with the video still in it leaves the preview alive,
    // playing, in a container of its own.
    auto page = std::make_unique<QWidget>();
    page->resize(352, 288);
    preview.PlayStart(page.get());
    ASSERT_EQ(page.get(), preview.Container()->parentWidget());
    page.reset();
    ASSERT_NE(nullptr, preview.Container());
    EXPECT_EQ(nullptr, preview.Container()->parentWidget());
    EXPECT_EQ(preview.Container(), preview.parentWidget());
    EXPECT_TRUE(preview.IsPlaying());
    preview.PlayStart(&m_host);
    EXPECT_EQ(&m_host, preview.Container()->parentWidget());
    preview.PlayStop();
    EXPECT_EQ(1, preview.GetChannelNo());
}

TEST_F(StreamPreviewPlayTest, OsdFramesFollowTheModeTheVideoAndTheClock) {
    CStreamPreviewWnd& preview = Preview(m_login);
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    picture->dwShowOsd = 1;
    picture->wOSDTopLeftX = 40;
    picture->wOSDTopLeftY = 20;
    NET_DVR_SHOWSTRING_V30 strings{};
    strings.struStringInfo[3].wShowString = 1;
    strings.struStringInfo[3].wStringSize = 5;
    std::memcpy(strings.struStringInfo[3].sString, "Gate", 4);
    strings.struStringInfo[3].wShowStringTopLeftX = 100;
    strings.struStringInfo[3].wShowStringTopLeftY = 60;
    NET_DVR_LOGO_OVERLAYCFG logo{};
    preview.DrawAreaOSD(*picture, strings, logo);
    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_OSD);
    preview.SetPlayWinPos(&m_host);
    QCoreApplication::processEvents();
    YKConfig::CTextFrame* gate = preview.OsdFrame(3);
    YKConfig::CTextFrame* clock = preview.OsdFrame(9);
    ASSERT_NE(nullptr, gate);
    ASSERT_NE(nullptr, clock);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_FALSE(preview.OsdFrame(4)->isVisible()) << "an empty line stays hidden";
    EXPECT_EQ(preview.mapToGlobal(QPoint(50, 30)), gate->pos());
    EXPECT_EQ(QString::fromLatin1("\x01"), clock->GetShowText()) << "a placeholder until the first frame";

    // A frame writes the clock's time; the frames follow, queued.
    preview.DrawRectWithOpenGL();
    EXPECT_EQ(QString::fromLatin1("\x01"), clock->GetShowText()) << "not inside the draw pass";
    QCoreApplication::processEvents();
    EXPECT_EQ(YKConfig::CPreviewDrawPass::OsdTimeText(ZUL_GetWallTime()), clock->GetShowText().toLatin1());

    // Dropped at a global point: the slot takes the point inside the preview.
    const QPoint drop = preview.mapToGlobal(QPoint(120, 90));
    emit gate->SignalMousePressed();
    emit gate->SignalMouseRelease(3, drop);
    NET_DVR_SHOWSTRING_V30 written = strings;
    preview.GetShowStringPlace(written, 3);
    EXPECT_EQ(240, written.struStringInfo[3].wShowStringTopLeftX);
    EXPECT_EQ(180, written.struStringInfo[3].wShowStringTopLeftY);

    // Hidden by another mode, by a stop, by hiding; shown again on show.
    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_MOTION);
    EXPECT_FALSE(gate->isVisible());
    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_OSD);
    EXPECT_TRUE(gate->isVisible());
    preview.hide();
    EXPECT_FALSE(gate->isVisible());
    preview.show();
    EXPECT_TRUE(gate->isVisible());
    preview.PlayStop();
    EXPECT_FALSE(gate->isVisible());
    preview.DrawRectWithOpenGL();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gate->isVisible()) << "a stopped preview's frames stay down";

    EXPECT_EQ("Monday", CStreamPreviewWnd::GetDayOfWeekForOSD(1).toStdString());
    EXPECT_EQ("Wensday", CStreamPreviewWnd::GetDayOfWeekForOSD(3).toStdString());
    EXPECT_EQ("Sunday", CStreamPreviewWnd::GetDayOfWeekForOSD(7).toStdString());
    EXPECT_TRUE(CStreamPreviewWnd::GetDayOfWeekForOSD(0).isEmpty());
    EXPECT_TRUE(CStreamPreviewWnd::GetDayOfWeekForOSD(8).isEmpty());
}

// Inside the program, under its style sheet and font, each shown frame's
// label is as wide as its text drawn in the label's own font: the date and a
// line as long as a device holds stand whole.
TEST_F(StreamPreviewPlayTest, OsdFramesHoldTheirTextsInTheFontTheyDrawThemIn) {
    kelotest::ScopedProgramLook look;
    ASSERT_TRUE(look.Loaded());
    CStreamPreviewWnd& preview = Preview(m_login);
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    picture->dwShowOsd = 1;
    NET_DVR_SHOWSTRING_V30 strings{};
    const QByteArray longLine("Parking level -1, north gate, lanes 12 to 14");
    ASSERT_EQ(sizeof(strings.struStringInfo[2].sString), static_cast<size_t>(longLine.size()));
    strings.struStringInfo[2].wShowString = 1;
    strings.struStringInfo[2].wStringSize = static_cast<WORD>(longLine.size());
    std::memcpy(strings.struStringInfo[2].sString, longLine.constData(), static_cast<size_t>(longLine.size()));
    NET_DVR_LOGO_OVERLAYCFG logo{};
    preview.DrawAreaOSD(*picture, strings, logo);
    preview.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_OSD);
    preview.SetPlayWinPos(&m_host);
    QCoreApplication::processEvents();
    preview.DrawRectWithOpenGL();
    QCoreApplication::processEvents();
    const struct {
        int slot;
        QString text;
    } shown[] = {{2, QString::fromLatin1(longLine)},
                 {9, QString::fromLatin1(YKConfig::CPreviewDrawPass::OsdTimeText(ZUL_GetWallTime()))}};
    for (const auto& row : shown) {
        SCOPED_TRACE(row.text.toStdString());
        YKConfig::CTextFrame* frame = preview.OsdFrame(row.slot);
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(frame->isVisible());
        const QLabel* label = frame->TextLabel();
        ASSERT_EQ(row.text, label->text());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(row.text));
        EXPECT_GE(label->height(), label->fontMetrics().height());
    }
}

TEST_F(StreamPreviewPlayTest, ManagerGivesEachWindowOnePreviewWithFreshLoginData) {
    CPreviewWndMgr& previews = *YKConfig::Singleton<CPreviewWndMgr>::instance();
    const SOpened first = OpenRecorderWindow();
    const SOpened second = OpenRecorderWindow();
    // A lookup of the play window makes no preview.
    EXPECT_EQ(0, previews.GetPlayWndID(first.handle));
    EXPECT_EQ(0, previews.GetPlayWndID(first.handle));
    EXPECT_TRUE(previews.GetPolygonVector(first.handle).isEmpty());
    CStreamPreviewWnd* a = previews.GetPreWndByHandle(first.handle);
    EXPECT_NE(0, previews.GetPlayWndID(first.handle));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, previews.GetPreWndByHandle(first.handle));
    CStreamPreviewWnd* b = previews.GetPreWndByHandle(second.handle);
    EXPECT_NE(a, b);
    EXPECT_EQ(first.login, a->GetUserID());
    EXPECT_EQ(2201, a->GetDeviceType());

    // A re-login of the window's device reaches the preview at the next lookup.
    YKConfig::CDevConfigUnify* hub = first.window->GetDevConfigUnify();
    const int again = Login("192.0.2.10");
    hub->SetUserID(again);
    YK_REM_SetStreamKey(first.handle, 1, "fresh-key", 0);
    previews.GetPreWndByHandle(first.handle);
    EXPECT_EQ(again, a->GetUserID());
    EXPECT_EQ("fresh-key", a->GetStreamKeys().at(1));

    // A handle of no window: nothing made, nothing answered.
    EXPECT_EQ(-1, previews.GetChannelNo(77));
    EXPECT_EQ(0, previews.SetChannelNo(77, 2));
    EXPECT_EQ(0, previews.InitDrawFunctionAndControl(77, true, CStreamPreviewWnd::DRAW_MODE_MOTION));
    EXPECT_EQ(0, previews.GetPlayWndID(77));
    EXPECT_TRUE(previews.GetLineVector(77).isEmpty());
    QRect untouched(1, 2, 3, 4);
    previews.GetATMRect(77, untouched);
    EXPECT_EQ(QRect(1, 2, 3, 4), untouched);

    // Editing: forced on for the OSD frames, the page's switch for tamper.
    EXPECT_EQ(1, previews.InitDrawFunctionAndControl(first.handle, false, CStreamPreviewWnd::DRAW_MODE_OSD));
    EXPECT_TRUE(a->m_bEditable);
    EXPECT_EQ(CStreamPreviewWnd::DRAW_MODE_OSD, a->DrawMode());
    EXPECT_EQ(1, previews.InitDrawFunctionAndControl(first.handle, false, CStreamPreviewWnd::DRAW_MODE_TAMPER));
    EXPECT_FALSE(a->m_bEditable);
    previews.DrawATMRect(first.handle, QRect(10, 20, 30, 40));
    QRect atm;
    previews.GetATMRect(first.handle, atm);
    EXPECT_EQ(QRect(10, 20, 30, 40), atm);

    // After a clean sweep a lookup makes a fresh preview.
    QPointer<CStreamPreviewWnd> old = a;
    EXPECT_EQ(1, previews.DelAllPreWnd());
    EXPECT_TRUE(old.isNull());
    CStreamPreviewWnd* fresh = previews.GetPreWndByHandle(first.handle);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(CStreamPreviewWnd::DRAW_MODE_NONE, fresh->DrawMode());
    EXPECT_EQ(0, fresh->GetValidRectCount());
}

TEST_F(StreamPreviewPlayTest, LogoIsReadOnlyWhenTheDeviceHasOne) {
    CPreviewWndMgr& previews = *YKConfig::Singleton<CPreviewWndMgr>::instance();
    const SOpened opened = OpenRecorderWindow();
    WaitFetched(opened.window);
    const std::string withLogo =
        "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><LogoOverlay><logoFormat opt=\"bmp\"/>"
        "<logoWidth min=\"32\" max=\"128\"/></LogoOverlay></VideoPicAbility>";
    const std::string without =
        "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><MotionDetection><alarmTime>8</alarmTime>"
        "</MotionDetection></VideoPicAbility>";
    for (const auto& row : {std::make_pair(without, 0u), std::make_pair(withLogo, 1u)}) {
        SCOPED_TRACE(row.second);
        simctl::SetAbilityAnswer("nvr", 14, row.first);
        previews.DelPreWndByHandle(opened.handle);
        simctl::ClearCallLog();
        previews.DrawAreaOSD(opened.handle);
        size_t logoReads = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            logoReads += call.detail.find("3234") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(row.second, logoReads);
    }
}

// Pages own their styles, as the library's dialogs do: a preview moved from
// one page to another keeps none of the first page's once it is gone, so
// the second page can still be deleted with the video inside.
TEST_F(StreamPreviewPlayTest, APreviewMovedBetweenPagesOutlivesTheStyleOfThePageItLeft) {
    CStreamPreviewWnd& preview = Preview(m_login);
    auto page = [](const char* sheet) {
        auto* widget = new QWidget;
        auto* style = new QProxyStyle;
        style->setParent(widget);
        widget->setStyle(style);
        widget->setStyleSheet(QString::fromLatin1(sheet));
        auto* frame = new QFrame(widget);
        frame->setObjectName(QStringLiteral("frame"));
        frame->resize(352, 288);
        widget->show();
        return widget;
    };
    QPointer<QWidget> first = page("QFrame { background: #202020; }");
    QPointer<QWidget> second = page("QFrame { background: #303030; }");
    preview.SetPlayWinPos(first->findChild<QFrame*>(QStringLiteral("frame")));
    QCoreApplication::processEvents();
    preview.SetPlayWinPos(second->findChild<QFrame*>(QStringLiteral("frame")));
    QCoreApplication::processEvents();
    delete first.data();
    delete second.data();
    ASSERT_NE(nullptr, preview.Container());
    EXPECT_EQ(nullptr, preview.Container()->parentWidget()) << "back in a container of its own";
    EXPECT_NE(nullptr, preview.style());
    preview.SetPlayWinPos(&m_host);
    EXPECT_EQ(&m_host, preview.Container()->parentWidget());
}

}  // namespace
}  // namespace streampreviewplaytest
