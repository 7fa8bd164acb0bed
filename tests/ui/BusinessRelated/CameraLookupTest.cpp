/*
 * Checks the helpers that lead from a camera handle to its group, channel and device, and the
 * small conversions and placement rules around them. The payload and placement tests need no
 * devices and run without the fixture. The others use its recorder and the group of three cameras,
 * and compare the answers with the objects themselves or with what the device reports. Cycling
 * marks and PTZ flags are set on shared objects, so the tests that set them also take them back.
 */
#include "ui/BusinessRelatedFixture.h"
#include "BusinessRelated/CameraLookup.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "XRNetSDK.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

class CameraLookupTest : public kelotest::BusinessRelatedFixture {
protected:
    // Returns a reference into the process-wide work state, so a mark set through it stays until
    // it is deleted.
    static Kelo7310::CPreviewWorkState& Cycles() {
        return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState();
    }
};

TEST(CameraLookupPayloadTest, PairPayloadsLeaveNegativeKeysOut) {
    // Each row gives the two keys written, the expected size and the two keys read back. A key of
    // zero or more takes four bytes and a negative one none: 7 and 9 give 8 bytes, 7 and -1 give
    // 4, and two negative keys give an empty array.
    const struct {
        int group;
        int camera;
        int bytes;
        int readGroup;
        int readCamera;
    } cases[] = {
        {7, -1, 4, 7, -1}, {-1, 9, 4, 9, -1},  // the reader cannot tell which key was left out
        {7, 9, 8, 7, 9},   {-1, -1, 0, -1, -1}, {0x12345678, 256, 8, 0x12345678, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << ", " << c.camera);
        // Old content must be replaced, not extended. With both keys negative the array has to end
        // up empty in spite of these five bytes.
        QByteArray payload("stale");
        ConvertIntToArray(c.group, c.camera, payload);
        EXPECT_EQ(c.bytes, payload.size());
        // The start value 100 occurs in no case, so a key that reads as -1 must have been written
        // by the reader.
        int group = 100;
        int camera = 100;
        ConvertArrayToInt(payload, group, camera);
        EXPECT_EQ(c.readGroup, group);
        EXPECT_EQ(c.readCamera, camera);
    }
    QByteArray little;
    ConvertIntToArray(0x01020304, little);
    EXPECT_EQ(QByteArray::fromHex("04030201"), little) << "lowest byte first";
}

TEST(CameraLookupPayloadTest, OnlyAFourByteArrayIsReadAsOneValue) {
    // The lengths are five, three and zero bytes. The single-value reader must leave its output
    // alone for each, so the caller keeps 42.
    for (const QByteArray& array : {QByteArray::fromHex("0700000000"), QByteArray::fromHex("070000"), QByteArray()}) {
        QByteArray copy = array;
        int value = 42;
        ConvertArrayToInt(copy, value);
        EXPECT_EQ(42, value) << array.size() << " bytes";
    }
    QByteArray short3 = QByteArray::fromHex("070000");
    int group = 5;
    int camera = 5;
    // The pair reader behaves differently on a bad length: it overwrites both outputs with -1
    // instead of leaving the 5 in place.
    ConvertArrayToInt(short3, group, camera);
    EXPECT_EQ(-1, group);
    EXPECT_EQ(-1, camera);
}

// The pop-up keeps the anchor's top and a gap of 2 px. It goes right if it fits: 100 + 300 + 2 =
// 402. The anchor ending at 1700 leaves 220 px, so a width of 218 just fits at 1702, while 219
// moves it left to 1600 - 219 - 2 = 1379.
TEST(CameraLookupPlacementTest, APopUpGoesLeftOfAnAnchorNearTheRightEdge) {
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect anchor;
        int width;
        QPoint expected;
    } cases[] = {
        {QRect(100, 40, 300, 200), 250, QPoint(402, 40)},
        {QRect(1700, 80, 100, 50), 200, QPoint(1498, 80)},  // 120 px of room
        {QRect(1600, 80, 100, 50), 218, QPoint(1702, 80)},  // exactly the width and the gap
        {QRect(1600, 80, 100, 50), 219, QPoint(1379, 80)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, SuitedPopupPos(screen, c.anchor, c.width)) << c.anchor.x() << " " << c.width;
    }

    QWidget anchor;
    anchor.setGeometry(10, 20, 100, 50);
    QWidget popup;
    popup.resize(80, 30);
    // The same rule applied to real widgets: 10 + 100 + 2 = 112, at the anchor's top of 20. The
    // calls with a null pointer that follow must leave the pop-up there.
    MoveWndAtSuitedPos(&anchor, &popup);
    EXPECT_EQ(QPoint(112, 20), popup.pos());
    MoveWndAtSuitedPos(&anchor, nullptr);
    MoveWndAtSuitedPos(nullptr, &popup);
    EXPECT_EQ(QPoint(112, 20), popup.pos());
    EXPECT_FALSE(IsShowPlayWndToolsBar());
}

TEST_F(CameraLookupTest, TheCameraLeadsToItsGroupChannelAndDevice) {
    CHandle<CStream> gate = m_cameras[0];
    const CHandle<CChannel> channel = gate->GetChannelHandle();
    int device = 0;
    int channelKey = 0;
    EXPECT_TRUE(GetDeviceInfoByHStream(device, channelKey, gate));
    EXPECT_EQ(static_cast<int>(m_recorder->GetLSH()), device);
    EXPECT_EQ(static_cast<int>(channel->GetLSH()), channelKey);

    int group = 0;
    int camera = 0;
    // Reset so that the value left by the first call cannot satisfy the check of the second.
    channelKey = 0;
    EXPECT_TRUE(GetLSHByStream(group, camera, channelKey, gate));
    EXPECT_EQ(static_cast<int>(m_hall->GetLSH()), group);
    EXPECT_EQ(static_cast<int>(gate->GetLSH()), camera);
    EXPECT_EQ(static_cast<int>(channel->GetLSH()), channelKey);

    group = 0;
    device = 0;
    // This overload starts from a camera's key instead of its handle, and its second output is the
    // device, not the camera.
    EXPECT_TRUE(GetLSHByStream(group, device, static_cast<int>(m_cameras[2]->GetLSH())));
    EXPECT_EQ(static_cast<int>(m_hall->GetLSH()), group);
    EXPECT_EQ(static_cast<int>(m_recorder->GetLSH()), device);
    EXPECT_FALSE(GetLSHByStream(group, device, 987654)) << "no such camera";

    EXPECT_TRUE(GetHDeviceByHStream(gate) == m_recorder);
    EXPECT_TRUE(GetHChannelByHStream(gate) == channel);
    EXPECT_TRUE(GetHGroupByHStream(gate) == m_hall);
}

TEST_F(CameraLookupTest, EmptyHandlesGiveFalseAndEmptyResults) {
    CHandle<CStream> none;
    CHandle<CGroup> noGroup;
    int device = 5;
    int channel = 5;
    // The two look-ups fail in different ways: this one sets its outputs to -1, while
    // GetLSHByStream returns false and leaves them as they were. A caller must go by the return
    // value.
    EXPECT_FALSE(GetDeviceInfoByHStream(device, channel, none));
    EXPECT_EQ(-1, device);
    EXPECT_EQ(-1, channel);
    int group = 5;
    int camera = 5;
    channel = 5;
    EXPECT_FALSE(GetLSHByStream(group, camera, channel, none));
    EXPECT_EQ(5, group) << "untouched";
    EXPECT_TRUE(GetGroupStreamName(none, "-").isEmpty());
    EXPECT_TRUE(GetHDeviceByHStream(none).Empty());
    EXPECT_TRUE(GetHChannelByHStream(none).Empty());
    EXPECT_TRUE(GetHGroupByHStream(none).Empty());
    EXPECT_FALSE(StreamIsZeroChannel(none));
    EXPECT_FALSE(ZeroIsFullScreen(none));
    EXPECT_FALSE(ZeroZoom(none, 0.5f, 0.5f, true));
    EXPECT_FALSE(g_IsUsingGroup(noGroup));
    EXPECT_FALSE(g_IsGroupCyclePreview(noGroup));
    EXPECT_FALSE(g_IsUsingStream(none));
    EXPECT_FALSE(IsContainChannel(noGroup, m_cameras[0]->GetChannelHandle()));
    EXPECT_FALSE(IsContainChannel(m_hall, CHandle<CChannel>()));
    EXPECT_FALSE(PTZ_IsAutoTurn(nullptr));
    EXPECT_FALSE(PTZ_Is3DPosition(nullptr));
    // A preview that was never given a camera has no channel to ask, and must answer false just
    // like a null pointer.
    Kelo7310::CPreviewStream unbound;
    EXPECT_FALSE(PTZ_IsAutoTurn(&unbound));

    // A camera deleted under a copy of its handle.
    CHandle<CStream> gone = m_cameras[2];
    m_hall->Delete(m_cameras[2]);
    EXPECT_FALSE(GetDeviceInfoByHStream(device, channel, gone));
    EXPECT_TRUE(GetGroupStreamName(gone, "-").isEmpty());
}

TEST_F(CameraLookupTest, ContainingAChannelRenamesItsCameraEveryTime) {
    const auto channels = Channels(m_recorder);
    const std::string expected = "gate-dvr_" + channels[1]->GetName();
    // The question has a side effect: a match renames the camera to the device name, an underscore
    // and the channel name. A name set by the operator is lost again at the next call, as the
    // second round shows.
    EXPECT_TRUE(IsContainChannel(m_hall, channels[1]));
    EXPECT_EQ(expected, m_cameras[1]->GetName());
    ASSERT_TRUE(m_cameras[1]->SetName("Renamed"));
    EXPECT_TRUE(IsContainChannel(m_hall, channels[1]));
    EXPECT_EQ(expected, m_cameras[1]->GetName());
    EXPECT_EQ("Gate", m_cameras[0]->GetName()) << "the others keep theirs";

    // The channel is in use in the hall, but only the group that was asked about counts.
    CHandle<CGroup> lobby = Groups()->CreateGroup("Lobby");
    EXPECT_FALSE(IsContainChannel(lobby, channels[1]));
}

TEST_F(CameraLookupTest, TheGroupAndCameraNameJoinWithTheSeparatorAlone) {
    CHandle<CGroup> lobby = Groups()->CreateGroup("Lobby");
    // The recorder's first channel already serves a camera in the hall. The second camera on it
    // has its own name and group, and the joined name must follow the camera, not the channel.
    CHandle<CStream> door = lobby->CreateStream(Channels(m_recorder)[0], 0);
    ASSERT_TRUE(door->SetName("Door"));
    EXPECT_EQ(QString("Lobby-Door"), GetGroupStreamName(door, "-"));
    // The spaces come from the separator itself; the function adds none.
    EXPECT_EQ(QString("hall / Gate"), GetGroupStreamName(m_cameras[0], " / "));
}

TEST_F(CameraLookupTest, ACameraOfACyclingGroupIsInUse) {
    CHandle<CStream> yard = m_cameras[1];
    EXPECT_FALSE(g_IsUsingStream(yard));
    EXPECT_FALSE(g_IsUsingGroup(m_hall));
    EXPECT_FALSE(g_IsGroupCyclePreview(m_hall));
    // Only the group is marked here and no camera is previewed by itself. The camera still counts
    // as in use, because its group may show it at any turn of the cycle.
    Cycles().AddGroupCycling(m_hall->GetLSH(), {20, 0, 1});
    EXPECT_TRUE(g_IsUsingStream(yard));
    EXPECT_TRUE(g_IsUsingGroup(m_hall));
    EXPECT_TRUE(g_IsGroupCyclePreview(m_hall));
    CHandle<CGroup> other = Groups()->CreateGroup("other");
    EXPECT_FALSE(g_IsUsingGroup(other));
    // Once the mark is gone the camera is free again. This also keeps the shared state from
    // reaching later tests.
    Cycles().DelGroupCycling(m_hall->GetLSH());
    EXPECT_FALSE(g_IsUsingStream(yard));
}

TEST_F(CameraLookupTest, ZeroChannelZoomIsReadAndSetOnTheDevice) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(dvr->Login());
    const auto channels = Channels(dvr);
    // The later steps rely on the seventh channel being the zero channel, so the test stops here
    // if the device offers another layout.
    ASSERT_EQ(CChannel::Zero, channels[6]->GetChannelType());
    CHandle<CGroup> wall = Groups()->CreateGroup("wall");
    const CHandle<CStream> zero = wall->CreateStream(channels[6], 0);
    const CHandle<CStream> analog = wall->CreateStream(channels[0], 0);
    const int number = channels[6]->GetChannelNo();
    // The device shows four pictures, none of them enlarged.
    NET_DVR_ZERO_ZOOMCFG zoom{};
    DWORD returned = 0;
    // The settings are read first and only two fields are changed, so the rest of the structure
    // goes back as the device gave it.
    ASSERT_TRUE(NET_DVR_GetDVRConfig(dvr->GetUserID(), NET_DVR_GET_ZERO_ZOOM, number, &zoom, sizeof(zoom), &returned));
    zoom.byPreviewNumber = 4;
    zoom.byState = 0;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(dvr->GetUserID(), NET_DVR_SET_ZERO_ZOOM, number, &zoom, sizeof(zoom)));
    // Asks the device afresh each time, so the checks see what was really set there and not a
    // value remembered by the client. It uses EXPECT_TRUE because the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    const auto deviceState = [&]() {
        NET_DVR_ZERO_ZOOMCFG now{};
        EXPECT_TRUE(
            NET_DVR_GetDVRConfig(dvr->GetUserID(), NET_DVR_GET_ZERO_ZOOM, number, &now, sizeof(now), &returned));
        return now.byState;
    };

    EXPECT_TRUE(StreamIsZeroChannel(zero));
    EXPECT_FALSE(StreamIsZeroChannel(analog));
    EXPECT_FALSE(ZeroIsFullScreen(zero));
    // The last argument chooses the direction: true enlarges a picture and the device's state
    // becomes 1, false returns to the overview and it becomes 0.
    EXPECT_TRUE(ZeroZoom(zero, 0.25f, 0.5f, true));
    EXPECT_EQ(1, deviceState());
    EXPECT_TRUE(ZeroIsFullScreen(zero));
    EXPECT_TRUE(ZeroZoom(zero, 0.25f, 0.5f, false));
    EXPECT_EQ(0, deviceState());
    EXPECT_FALSE(ZeroIsFullScreen(zero));
    EXPECT_FALSE(ZeroZoom(analog, 0.25f, 0.5f, true)) << "only a zero channel zooms";
    EXPECT_FALSE(ZeroIsFullScreen(analog));
}

TEST_F(CameraLookupTest, PtzModesAreReadOffThePreviewedChannel) {
    Kelo7310::CPreviewStream preview;
    // The preview is bound before any flag is set. The flags are then changed through the channel,
    // so the functions must read them at each call instead of keeping a copy.
    preview.SetParem(m_cameras[0]);
    CHandle<CChannel> channel = m_cameras[0]->GetChannelHandle();
    EXPECT_FALSE(PTZ_IsAutoTurn(&preview));
    EXPECT_FALSE(PTZ_Is3DPosition(&preview));
    channel->m_bAutoTurn = true;
    EXPECT_TRUE(PTZ_IsAutoTurn(&preview));
    // The two modes are independent: auto turn alone must not be taken for 3D positioning.
    EXPECT_FALSE(PTZ_Is3DPosition(&preview));
    channel->m_b3DPosition = true;
    EXPECT_TRUE(PTZ_Is3DPosition(&preview));
    // The flags belong to the channel and not to the preview, so they are put back by hand.
    channel->m_bAutoTurn = false;
    channel->m_b3DPosition = false;
}

}  // namespace
