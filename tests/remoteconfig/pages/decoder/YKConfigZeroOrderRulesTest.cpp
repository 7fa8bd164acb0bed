// The zero channel's camera order over byte images of the IP channel
// parameters (50,792 bytes) and the zero channel's preview (288 bytes).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "decoder/ZeroOrderRules.h"

namespace {

namespace ZoRules = YKConfig::ZeroOrderRules;

// A record with every byte marked by its position, so a write to the wrong
// place shows.
template <typename Record>
Record ZoMarked() {
    // The record starts uninitialised, and the loop below gives each of its bytes a value, so
    // nothing compared later is indeterminate.
    Record record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        // The marks run from 0x40 to 0x7C and repeat every 61 bytes. None of them equals 0xFF or a
        // camera value the tests expect in the order, so a byte left unwritten cannot pass for a
        // saved one.
        bytes[i] = static_cast<uint8_t>(0x40 + i % 61);
    }
    return record;
}

// IP parameters as bytes: analog enables at 20, stream entries of 496 bytes
// at 19,028 (source at entry byte 0, device id at 5).
struct ZoIPPara {
    // Zeroed, so a fresh block has every analog camera disabled and every stream entry at source 0
    // with device id 0. Source 0 alone therefore does not make an entry a camera; a test has to
    // give it a device id as well.
    NET_DVR_IPPARACFG_V40 record{};
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(&record); }
    ZoIPPara& Analog(int n, bool enabled) {
        // Cameras count from 1: camera 1 is byte 20 and camera 4 is byte 23. There is no range
        // check, so n has to stay within the enables. Returning the object lets calls be chained.
        bytes()[20 + n - 1] = enabled ? 1 : 0;
        return *this;
    }
    ZoIPPara& Entry(int k, uint8_t source, uint8_t deviceId) {
        // Entries count from 1 too. Entry 3 has its source at 19,028 + 2 * 496 = 20,020 and its
        // device id at 20,025; entry 64 ends at byte 50,772, still inside the block.
        bytes()[19028 + (k - 1) * 496] = source;
        bytes()[19028 + (k - 1) * 496 + 5] = deviceId;
        return *this;
    }
};

// Keeps the list's order, so the comparisons below check the order of the cameras and not just
// which ones are there.
std::vector<int> ZoValues(const std::vector<ZoRules::SCamera>& cameras) {
    std::vector<int> values;
    for (const ZoRules::SCamera& camera : cameras) {
        values.push_back(camera.value);
    }
    return values;
}

std::vector<std::string> ZoTexts(const std::vector<ZoRules::SCamera>& cameras) {
    std::vector<std::string> texts;
    for (const ZoRules::SCamera& camera : cameras) {
        texts.push_back(camera.text.toStdString());
    }
    return texts;
}

TEST(ZeroOrderRulesTest, OfferedCamerasFollowTheEnablesTheStreamSourcesAndTheAnalogLimit) {
    ZoIPPara fourAnalog;
    for (int n = 1; n <= 4; ++n) {
        fourAnalog.Analog(n, true);
    }
    // The list opens with the empty item "X", value 0. Index 0 therefore means no camera, and the
    // list is one longer than the number of cameras.
    EXPECT_EQ((std::vector<std::string>{"X", "Camera 01", "Camera 02", "Camera 03", "Camera 04"}),
              ZoTexts(ZoRules::OfferedCameras(fourAnalog.record, true, 4)));

    ZoIPPara disabled = fourAnalog;
    disabled.Analog(2, false);
    // The value stays the camera's number when one before it is missing: camera 3 now sits at
    // index 2 but keeps value 3.
    EXPECT_EQ((std::vector<int>{0, 1, 3, 4}), ZoValues(ZoRules::OfferedCameras(disabled.record, true, 4)));

    // IP entries: only a direct stream (source 0) from a device counts.
    ZoIPPara ip;
    // Entry k becomes value 32 + k. Entries 1, 3 and 64 give 33, 35 and 96; entry 2 drops out for
    // its source 1 and entry 4 for its device id 0.
    ip.Entry(1, 0, 7).Entry(2, 1, 7).Entry(3, 0, 9).Entry(4, 0, 0).Entry(64, 0, 1);
    const std::vector<ZoRules::SCamera> withIP = ZoRules::OfferedCameras(ip.record, true, 0);
    EXPECT_EQ((std::vector<int>{0, 33, 35, 96}), ZoValues(withIP));
    EXPECT_EQ("IP Camera 03", withIP[2].text.toStdString());

    // Without a good read: every analog camera, no IP camera, even with
    // the block's bytes left in place.
    ZoIPPara unread = ip;
    // No enable is set in this block, yet three cameras are offered: after a failed read the
    // analog count alone decides, and entries 1, 3 and 64 are ignored.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), ZoValues(ZoRules::OfferedCameras(unread.record, false, 3)));
    EXPECT_EQ((std::vector<int>{0}), ZoValues(ZoRules::OfferedCameras(unread.record, false, 0)));

    // Values from 33 on are IP cameras: 40 analog cameras offer 32.
    ZoIPPara many;
    for (int n = 1; n <= 64; ++n) {
        many.Analog(n, true);
    }
    const std::vector<ZoRules::SCamera> forty = ZoRules::OfferedCameras(many.record, true, 40);
    // 33 is the empty item plus 32 cameras. The size is asserted first because back() on an empty
    // list is undefined.
    ASSERT_EQ(33u, forty.size());
    EXPECT_EQ(32, forty.back().value);
    EXPECT_EQ(33u, ZoRules::OfferedCameras(many.record, false, 255).size());
}

TEST(ZeroOrderRulesTest, PagingFollowsTheWindowCountTable) {
    struct Case {
        int index;
        int perPage;
        int columns;
        int lastPage;
        std::vector<int> lastPositions;  // 1-based
    };
    // The last page is 32 / perPage rounded up, less one. For index 2, three pages of 9 hold
    // positions 1 to 27, which leaves 28 to 32 for page 3.
    const Case cases[] = {
        {0, 1, 1, 31, {32}},
        {1, 4, 2, 7, {29, 30, 31, 32}},
        {2, 9, 3, 3, {28, 29, 30, 31, 32}},
        {3, 16, 4, 1, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto layout = ZoRules::Layout(c.index);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(c.perPage, layout->perPage);
        EXPECT_EQ(c.columns, layout->columns);
        EXPECT_EQ(c.lastPage, ZoRules::LastPage(c.index));
        std::vector<int> last;
        for (const int position : ZoRules::PagePositions(c.index, c.lastPage)) {
            // PagePositions counts from 0, while the table above counts as the dialog numbers its
            // boxes, from 1.
            last.push_back(position + 1);
        }
        EXPECT_EQ(c.lastPositions, last);
        EXPECT_TRUE(ZoRules::PagePositions(c.index, c.lastPage + 1).empty());
        // Every position on exactly one page.
        std::vector<int> seen(ZoRules::kPositions, 0);
        for (int page = 0; page <= c.lastPage; ++page) {
            for (const int position : ZoRules::PagePositions(c.index, page)) {
                // Counting instead of marking makes a position on two pages show as 2 and a
                // forgotten one as 0. Each position has to lie below kPositions, since it indexes
                // the vector directly.
                ++seen[position];
            }
        }
        EXPECT_EQ(std::vector<int>(ZoRules::kPositions, 1), seen);
    }
    // 3x3's last page: two rows of three columns, five combos.
    EXPECT_EQ(0, ZoRules::Cell(2, 2).row);
    EXPECT_EQ(2, ZoRules::Cell(2, 2).column);
    // The second argument is the place within the page, from 0. Place 4 in three columns is row 4
    // / 3 = 1, column 4 % 3 = 1; on the last page that is position 32.
    EXPECT_EQ(1, ZoRules::Cell(2, 4).row);
    EXPECT_EQ(1, ZoRules::Cell(2, 4).column);
    // An index outside the table gives a last page of -1, so a loop from page 0 up to the last
    // page does not run at all.
    for (const int index : {-1, 4, 7}) {
        EXPECT_FALSE(ZoRules::Layout(index).has_value()) << index;
        EXPECT_EQ(-1, ZoRules::LastPage(index));
        EXPECT_TRUE(ZoRules::PagePositions(index, 0).empty());
    }
}

TEST(ZeroOrderRulesTest, StoredOrderShowsEachCameraOnceAndSaveWritesTheThirtyTwoBytesOnly) {
    ZoIPPara ip;
    for (int n = 1; n <= 8; ++n) {
        ip.Analog(n, true);
    }
    ip.Analog(6, false);
    ip.Entry(3, 0, 4);
    // The list is X, 1, 2, 3, 4, 5, 7, 8, 35. From camera 7 on, the index and the value differ (35
    // is at index 8), which shows up any mix-up of the two.
    const std::vector<ZoRules::SCamera> offered = ZoRules::OfferedCameras(ip.record, true, 8);

    auto preview = ZoMarked<NET_DVR_PREVIEWCFG_V30>();
    auto* bytes = reinterpret_cast<uint8_t*>(&preview);
    // Bytes 8 to 39 are the order, one per position, and 0xFF stands for an empty position. The
    // other bytes keep their marks.
    std::memset(bytes + 8, 0xFF, 32);
    bytes[8] = 5;
    bytes[9] = 5;
    bytes[10] = 6;   // disabled analog channel
    bytes[11] = 34;  // IP channel without a device
    bytes[12] = 200;
    bytes[13] = 35;
    // An order holds indexes into the offered list, not camera values, so it is meaningful only
    // together with the list it was made from.
    ZoRules::Order shown = ZoRules::ShownOrder(preview, offered);
    EXPECT_EQ(0, shown[0]) << "a camera stored twice stays at the later position";
    EXPECT_EQ("Camera 05", offered[shown[1]].text.toStdString());
    EXPECT_EQ(0, shown[2]);
    EXPECT_EQ(0, shown[3]);
    EXPECT_EQ(0, shown[4]);
    EXPECT_EQ("IP Camera 03", offered[shown[5]].text.toStdString());

    // IP Camera 03 chosen at position 7 while shown at 6: 6 becomes empty.
    const int ip3 = shown[5];
    ZoRules::Choose(shown, 6, ip3);
    EXPECT_EQ(0, shown[5]);
    EXPECT_EQ(ip3, shown[6]);
    // Choosing the empty item clears nothing else.
    ZoRules::Choose(shown, 0, 0);
    EXPECT_EQ(ip3, shown[6]);

    const auto before = preview;
    // Saving turns indexes back into values through the same list: index 8 is written as 35.
    ZoRules::SaveOrder(preview, shown, offered);
    for (size_t i = 0; i < sizeof(preview); ++i) {
        const uint8_t was = reinterpret_cast<const uint8_t*>(&before)[i];
        const uint8_t now = bytes[i];
        if (i < 8 || i >= 40) {
            EXPECT_EQ(was, now) << "byte " << i;
        }
    }
    // Positions 3 to 5 held 6, 34 and 200, which are not offered. They were shown as empty and are
    // saved as 0xFF, so the stored values do not survive a save.
    std::vector<uint8_t> expected(32, 0xFF);
    expected[1] = 5;
    expected[6] = 35;
    EXPECT_EQ(expected, std::vector<uint8_t>(bytes + 8, bytes + 40));
}

TEST(ZeroOrderRulesTest, DefaultPutsTheOfferedCamerasInListOrder) {
    ZoIPPara ip;
    for (int n = 1; n <= 4; ++n) {
        ip.Analog(n, true);
    }
    const std::vector<ZoRules::SCamera> four = ZoRules::OfferedCameras(ip.record, true, 4);
    // A zeroed order is all empty. The two cameras placed here show that the default does not
    // build on them: camera 02 moves from position 10 to position 2, and position 32 is emptied.
    ZoRules::Order current{};
    current[9] = 2;  // camera 02 at position 10
    current[31] = 4;
    const ZoRules::Order def = ZoRules::DefaultOrder(current, four);
    auto preview = ZoMarked<NET_DVR_PREVIEWCFG_V30>();
    ZoRules::SaveOrder(preview, def, four);
    std::vector<uint8_t> expected(32, 0xFF);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    expected[3] = 4;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&preview);
    EXPECT_EQ(expected, std::vector<uint8_t>(bytes + 8, bytes + 40));

    // More cameras than positions: all 32 filled, in list order.
    ZoIPPara many;
    for (int n = 1; n <= 20; ++n) {
        many.Analog(n, true);
    }
    // Device id k is never 0 here, so all 20 entries count and the list has 41 items: X, 20 analog
    // and 20 IP cameras.
    for (int k = 1; k <= 20; ++k) {
        many.Entry(k, 0, static_cast<uint8_t>(k));
    }
    const std::vector<ZoRules::SCamera> forty = ZoRules::OfferedCameras(many.record, true, 20);
    const ZoRules::Order full = ZoRules::DefaultOrder(ZoRules::Order{}, forty);
    for (int i = 0; i < ZoRules::kPositions; ++i) {
        EXPECT_EQ(i + 1, full[i]);
    }
    // Position 32 holds index 32. Indexes 1 to 20 are analog, so this is the twelfth IP camera,
    // value 32 + 12 = 44; the last eight cameras find no place.
    EXPECT_EQ(44, forty[full[31]].value);
}

}  // namespace
