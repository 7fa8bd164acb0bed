#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include "CCameraPainter.h"
#include "CFrameSource.h"
#include "CJpegCodec.h"
#include "CStreamParser.h"
#include "CameraMarker.h"
#include "StreamFormat.h"

namespace kelo_stream_format_test {

using namespace kelomedia;

struct SOsdCase {
    SOsdTime time;
    uint32_t packed;
};

TEST(StreamFormat, OsdTimePackingFollowsTheBitLayout) {
    const SOsdCase cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 0x00420000u},
        {{2016, 10, 25, 8, 5, 0}, (16u << 26) | (10u << 22) | (25u << 17) | (8u << 12) | (5u << 6)},
        {{2063, 12, 31, 23, 59, 59}, (63u << 26) | (12u << 22) | (31u << 17) | (23u << 12) | (59u << 6) | 59u},
        {{2024, 2, 29, 12, 30, 45}, (24u << 26) | (2u << 22) | (29u << 17) | (12u << 12) | (30u << 6) | 45u},
    };
    for (const SOsdCase& c : cases) {
        EXPECT_EQ(PackOsdTime(c.time), c.packed) << c.time.year << "-" << c.time.month << "-" << c.time.day;
        SOsdTime back;
        ASSERT_TRUE(UnpackOsdTime(c.packed, &back));
        EXPECT_EQ(back.year, c.time.year);
        EXPECT_EQ(back.month, c.time.month);
        EXPECT_EQ(back.day, c.time.day);
        EXPECT_EQ(back.hour, c.time.hour);
        EXPECT_EQ(back.minute, c.time.minute);
        EXPECT_EQ(back.second, c.time.second);
    }
}

TEST(StreamFormat, OsdTimeOutsideTheFieldsIsUnknown) {
    const SOsdTime bad[] = {{1999, 12, 31, 23, 59, 59}, {2064, 1, 1, 0, 0, 0}, {2020, 13, 1, 0, 0, 0},
                            {2020, 0, 1, 0, 0, 0},      {2020, 1, 0, 0, 0, 0}, {2020, 1, 1, 24, 0, 0}};
    for (const SOsdTime& t : bad) {
        EXPECT_EQ(PackOsdTime(t), kOsdUnknown) << t.year << "-" << t.month << "-" << t.day << " " << t.hour;
    }
    EXPECT_FALSE(UnpackOsdTime(kOsdUnknown, nullptr));
    EXPECT_EQ(TimeFromOsd(kOsdUnknown), -1);
    // Month 0 cannot come out of PackOsdTime; a reader must not accept it.
    EXPECT_EQ(TimeFromOsd(0), -1);
}

TEST(StreamFormat, OsdTimeRoundTripsThroughLocalTime) {
    const time_t t = 1700000000;  // November 2023
    EXPECT_EQ(TimeFromOsd(OsdFromTime(t)), t);
}

TEST(StreamFormat, StreamHeaderRoundTripsAndRejectsDamage) {
    SStreamInfo info;
    info.width = 1920;
    info.height = 1080;
    info.fps = 30;
    info.flags = StreamRecorded;
    info.cameraId = CameraId("DS-SERIAL-0001", 3);
    info.channel = 3;
    info.streamType = 1;
    info.serial = "DS-SERIAL-0001-LONGER-THAN-16";
    uint8_t header[kStreamHeaderSize];
    BuildStreamHeader(info, header);
    EXPECT_NE(header[0], 0);

    SStreamInfo back;
    ASSERT_TRUE(ParseStreamHeader(header, sizeof(header), &back));
    EXPECT_EQ(back.width, 1920);
    EXPECT_EQ(back.height, 1080);
    EXPECT_EQ(back.fps, 30);
    EXPECT_EQ(back.flags, StreamRecorded);
    EXPECT_EQ(back.cameraId, info.cameraId);
    EXPECT_EQ(back.channel, 3);
    EXPECT_EQ(back.streamType, 1);
    EXPECT_EQ(back.serial, "DS-SERIAL-0001-L");  // 16 characters are kept

    EXPECT_FALSE(ParseStreamHeader(header, sizeof(header) - 1, nullptr));
    header[7] ^= 0x10;  // a damaged width no longer matches the check
    EXPECT_FALSE(ParseStreamHeader(header, sizeof(header), nullptr));
}

TEST(StreamFormat, CameraIdentityDependsOnSerialAndChannel) {
    EXPECT_EQ(CameraId("A1", 1), CameraId("A1", 1));
    EXPECT_NE(CameraId("A1", 1), CameraId("A1", 2));
    EXPECT_NE(CameraId("A1", 1), CameraId("A2", 1));
    EXPECT_NE(CameraId("", 0), 0u);
}

// A stream of a header and packets cut into blocks of random sizes, with
// junk in front, comes out as the same units.
TEST(StreamParser, CutsBlocksOfAnySizeIntoUnitsAndSkipsJunk) {
    SStreamInfo info;
    info.width = 64;
    info.height = 32;
    info.cameraId = 7;
    std::vector<uint8_t> stream = {0x00, 0x00, 0x01, 0x12, 'K', 'x', 0x55};  // junk
    const size_t junk = stream.size();
    stream.resize(junk + kStreamHeaderSize);
    BuildStreamHeader(info, stream.data() + junk);
    std::vector<std::vector<uint8_t>> payloads;
    std::mt19937 rng(5);
    for (uint32_t i = 0; i < 40; ++i) {
        std::vector<uint8_t> payload(rng() % 3000);
        for (auto& b : payload) {
            b = static_cast<uint8_t>(rng());
        }
        payloads.push_back(payload);
        SPacketInfo p;
        p.type = i % 10 == 0 ? FrameKey : (i % 7 == 0 ? FrameAudio : FrameP);
        p.timestamp = i * 40;
        p.sequence = i;
        AppendPacket(p, payload.data(), payload.size(), &stream);
    }

    CStreamParser parser;
    size_t offset = 0, packets = 0;
    bool sawHeader = false;
    while (offset < stream.size()) {
        const size_t n = std::min<size_t>(1 + rng() % 700, stream.size() - offset);
        parser.Append(stream.data() + offset, n);
        offset += n;
        CStreamParser::SUnit unit;
        while (parser.Next(&unit)) {
            if (unit.kind == CStreamParser::UnitHeader) {
                EXPECT_EQ(unit.header.cameraId, 7u);
                EXPECT_EQ(packets, 0u);
                sawHeader = true;
                continue;
            }
            ASSERT_LT(packets, payloads.size());
            EXPECT_EQ(unit.packet.sequence, packets);
            ASSERT_EQ(unit.packet.length, payloads[packets].size());
            EXPECT_EQ(0, std::memcmp(unit.payload, payloads[packets].data(), payloads[packets].size()));
            // The tail starts at the unit just handed out.
            EXPECT_EQ(parser.Tail()[0], 0x00);
            EXPECT_EQ(parser.TailSize(), unit.size + parser.Pending());
            ++packets;
        }
    }
    EXPECT_TRUE(sawHeader);
    EXPECT_EQ(packets, payloads.size());
    EXPECT_EQ(parser.SkippedBytes(), junk);
    EXPECT_EQ(parser.Pending(), 0u);
}

TEST(StreamParser, StartsInTheMiddleOfAPacket) {
    std::vector<uint8_t> stream;
    std::vector<uint8_t> payload(500, 0xAB);
    for (uint32_t i = 0; i < 3; ++i) {
        SPacketInfo p;
        p.sequence = i;
        AppendPacket(p, payload.data(), payload.size(), &stream);
    }
    CStreamParser parser;
    parser.Append(stream.data() + 100, stream.size() - 100);  // the first packet is cut
    CStreamParser::SUnit unit;
    ASSERT_TRUE(parser.Next(&unit));
    EXPECT_EQ(unit.packet.sequence, 1u);
    ASSERT_TRUE(parser.Next(&unit));
    EXPECT_EQ(unit.packet.sequence, 2u);
    EXPECT_FALSE(parser.Next(&unit));
}

TEST(CameraPicture, MarkerSurvivesJpegAndNamesTheCamera) {
    for (const auto& size : {std::make_pair(160, 90), std::make_pair(640, 360), std::make_pair(1920, 1080)}) {
        SCameraDesc camera;
        camera.serial = "SN-MARK";
        camera.channel = 4;
        camera.name = "Gate 4";
        camera.width = size.first;
        camera.height = size.second;
        camera.ptz = true;
        CFrameSource source(camera);
        std::vector<uint8_t> packet;
        ASSERT_TRUE(source.AppendVideoPacket(0, 1700000000000LL, 17, true, &packet));
        SPacketInfo info;
        ASSERT_TRUE(ParsePacketHeader(packet.data(), packet.size(), &info));
        EXPECT_EQ(info.osd, OsdFromTime(1700000000));

        CJpegCodec codec;
        std::vector<uint8_t> yv12;
        int w = 0, h = 0;
        ASSERT_TRUE(codec.DecodeToYv12(packet.data() + kPacketHeaderSize, info.length, &yv12, &w, &h));
        EXPECT_EQ(w, size.first);
        EXPECT_EQ(h, size.second);
        uint32_t id = 0;
        ASSERT_TRUE(ReadCameraMarker(yv12.data(), w, h, w, &id)) << w << "x" << h;
        EXPECT_EQ(id, CameraId("SN-MARK", 4));
        // The same frame as the picture a window is given.
        QImage shown(w, h, QImage::Format_RGB32);
        ASSERT_TRUE(codec.Yv12ToBgrx(yv12.data(), w, h, shown.bits(), shown.bytesPerLine()));
        uint32_t fromPicture = 0;
        ASSERT_TRUE(ReadCameraMarkerRgb32(shown.constBits(), w, h, shown.bytesPerLine(), &fromPicture))
            << w << "x" << h;
        EXPECT_EQ(fromPicture, CameraId("SN-MARK", 4));
    }
}

TEST(CameraPicture, ThePtzPositionChangesThePicture) {
    SCameraDesc camera;
    camera.serial = "SN-PTZ";
    camera.width = 320;
    camera.height = 180;
    camera.ptz = true;
    CFrameSource source(camera);
    std::vector<uint8_t> first, same, moved;
    ASSERT_TRUE(source.AppendVideoPacket(0, 1700000000000LL, 3, true, &first));
    ASSERT_TRUE(source.AppendVideoPacket(0, 1700000000000LL, 3, true, &same));
    source.SetPtz(120.0f, 20.0f, 4.0f);
    ASSERT_TRUE(source.AppendVideoPacket(0, 1700000000000LL, 3, true, &moved));
    // Only the sequence number in the packet header differs between the first two.
    EXPECT_TRUE(
        std::equal(first.begin() + kPacketHeaderSize, first.end(), same.begin() + kPacketHeaderSize, same.end()));
    EXPECT_FALSE(
        std::equal(first.begin() + kPacketHeaderSize, first.end(), moved.begin() + kPacketHeaderSize, moved.end()));
}

TEST(CameraPicture, APictureWithoutMarkerIsNotRead) {
    std::vector<uint8_t> grey(320 * 180, 128);
    uint32_t id = 0;
    EXPECT_FALSE(ReadCameraMarker(grey.data(), 320, 180, 320, &id));
    QImage greyPicture(320, 180, QImage::Format_RGB32);
    greyPicture.fill(qRgb(128, 128, 128));
    EXPECT_FALSE(ReadCameraMarkerRgb32(greyPicture.constBits(), 320, 180, greyPicture.bytesPerLine(), &id));
}

// Simulated cameras paint on threads of their own until their owner stops
// them, which may come only from an exit handler or never: the exit must not
// destroy the toolkit's shared painting objects under a paint.
TEST(CameraPictureDeathTest, CamerasStillPaintingDoNotBreakTheProcessExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SPictureContent content;
            content.cameraId = 7;
            content.cameraName = "EXIT";
            content.fisheye = true;
            content.fisheyePoint = true;
            static std::atomic<int> started{0};
            for (int i = 0; i < 4; ++i) {
                std::thread([content]() {
                    QImage image(48, 32, QImage::Format_RGB32);
                    CCameraPainter::Paint(&image, content);
                    started.fetch_add(1);
                    for (;;) {
                        CCameraPainter::Paint(&image, content);
                    }
                }).detach();
            }
            while (started.load() < 4) {
                std::this_thread::yield();
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace kelo_stream_format_test
