// The defocus and audio exception items on byte fixtures: the fields at the
// device's offsets against the pages' forms, what storing the form writes
// and leaves, when switching a detection on arms the week all day, and the
// live level's condition and messages.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "event/CEventBatchRules.h"

namespace {

using YKConfig::CEventBatchRules;
using YKConfig::CEventLinkageRules;
using Box = CEventLinkageRules::EBox;

// An item as the device sends it: bytes put at their offsets, little-endian,
// so a wrong layout reads a wrong value.
template <typename T>
struct BatchBytes {
    T item;
    // Starts all zero, so a field that a test does not put reads as 0.
    BatchBytes() { std::memset(&item, 0, sizeof(item)); }
    uint8_t* raw() { return reinterpret_cast<uint8_t*>(&item); }
    // Copies the bytes instead of writing through a uint32_t pointer, so any offset can be used
    // whatever its alignment.
    void Put32(size_t at, uint32_t v) { std::memcpy(raw() + at, &v, 4); }
    uint32_t Get32(size_t at) {
        uint32_t v;
        std::memcpy(&v, raw() + at, 4);
        return v;
    }
};

// The offsets fit together: the defocus list of 64 four-byte entries runs from 20 to 276, the
// audio week of 7 days of 32 bytes from 68 to 292, the output list from 304 to 560 and the record
// list from 632 to 888. The tests fill the bytes after the lists to catch a write past their ends.
constexpr size_t kDefocusWord = 8;
constexpr size_t kDefocusCount = 16;
constexpr size_t kDefocusList = 20;
constexpr size_t kAudioWeek = 68;
constexpr size_t kAudioWord = 292;
constexpr size_t kAudioOutCount = 300;
constexpr size_t kAudioOutList = 304;
constexpr size_t kAudioRecCount = 628;
constexpr size_t kAudioRecList = 632;

// Leaves out boxes that are present but unchecked, so a test names just the ones that are on.
std::set<Box> Checked(const CEventLinkageRules::BoxStates& boxes) {
    std::set<Box> checked;
    for (const auto& entry : boxes) {
        if (entry.second) {
            checked.insert(entry.first);
        }
    }
    return checked;
}

TEST(EventBatchRules, DefocusItemReadsItsEnableWordAndOutputs) {
    BatchBytes<NET_VCA_DEFOCUSPARAM> bytes;
    // Any value but 0 reads as on; storing writes 1.
    bytes.raw()[4] = 2;
    bytes.Put32(kDefocusWord, 0x409);
    bytes.Put32(kDefocusCount, 7);  // a count the list need not match
    // Each entry is one above the output's number: 1, 34 and 6 give 0, 33 and 5. The 0 and the end
    // mark between them are skipped without ending the list.
    bytes.Put32(kDefocusList + 0, 1);
    bytes.Put32(kDefocusList + 4, 34);
    bytes.Put32(kDefocusList + 8, 0);
    bytes.Put32(kDefocusList + 12, 0xFFFFFFFF);
    bytes.Put32(kDefocusList + 16, 6);
    const CEventBatchRules::SDefocusForm form = CEventBatchRules::DefocusFormOf(bytes.item);
    EXPECT_TRUE(form.enabled);
    EXPECT_EQ((std::set<Box>{Box::Monitor, Box::AlarmOut, Box::Focus}), Checked(form.boxes));
    EXPECT_EQ((std::set<int>{0, 33, 5}), form.outputs) << "0 and the end mark no output; the list is read past them";
}

TEST(EventBatchRules, DefocusStoreWritesTheFormAndKeepsTheRest) {
    struct Case {
        const char* what;
        bool storageServer;
        uint32_t word;
    };
    // Monitor 1, center 4 and focus 0x400 make 0x405. A storage server has no monitor warning, so
    // the same boxes give 0x404.
    for (const Case& c : {Case{"a camera", false, 0x405}, Case{"a storage server", true, 0x404}}) {
        SCOPED_TRACE(c.what);
        BatchBytes<NET_VCA_DEFOCUSPARAM> bytes;
        bytes.Put32(0, 364);
        bytes.Put32(12, 64);  // the device's maximum: read only
        bytes.Put32(kDefocusCount, 9);
        // All bits are set beforehand, so a bit that the store failed to clear would show in the
        // word.
        bytes.Put32(kDefocusWord, 0xFFFFFFFF);
        // 276 is the first byte after the list and 276 + 88 = 364 the end of the item, so the
        // checks at 276 and 363 cover both ends of what must be kept.
        std::memset(bytes.raw() + 276, 0x5A, 88);
        const CEventLinkageRules::BoxStates boxes{{Box::Monitor, true}, {Box::Center, true}, {Box::Focus, true}};
        CEventBatchRules::StoreDefocus(true, boxes, {2, 5}, c.storageServer, bytes.item);
        EXPECT_EQ(1, bytes.raw()[4]);
        EXPECT_EQ(c.word, bytes.Get32(kDefocusWord)) << "bits outside the page's write 0";
        EXPECT_EQ(2u, bytes.Get32(kDefocusCount));
        EXPECT_EQ(3u, bytes.Get32(kDefocusList));
        EXPECT_EQ(6u, bytes.Get32(kDefocusList + 4));
        // The unused entries get the end mark rather than 0, up to the last of the 64.
        for (size_t i = 2; i < 64; ++i) {
            ASSERT_EQ(0xFFFFFFFFu, bytes.Get32(kDefocusList + 4 * i)) << i;
        }
        EXPECT_EQ(364u, bytes.Get32(0));
        EXPECT_EQ(64u, bytes.Get32(12));
        EXPECT_EQ(0x5A, bytes.raw()[276]);
        EXPECT_EQ(0x5A, bytes.raw()[363]);
    }
    // More checked outputs than the list holds: the first 64.
    BatchBytes<NET_VCA_DEFOCUSPARAM> full;
    // 70 outputs for 64 entries. The last one kept is output 63, stored as 64, and the count says
    // 64 as well.
    std::vector<int> many;
    for (int i = 0; i < 70; ++i) {
        many.push_back(i);
    }
    std::memset(full.raw() + 276, 0x5A, 88);
    CEventBatchRules::StoreDefocus(false, {}, many, false, full.item);
    EXPECT_EQ(64u, full.Get32(kDefocusCount));
    EXPECT_EQ(64u, full.Get32(kDefocusList + 4 * 63));
    EXPECT_EQ(0x5A, full.raw()[276]) << "nothing past the list";
}

TEST(EventBatchRules, AudioItemReadsBothDetectionsAndTheirHandling) {
    BatchBytes<NET_DVR_AUDIO_EXCEPTION> bytes;
    // The two detections are separate bytes, 4 for the exception and 12 for abnormal sound. Giving
    // them different values shows that they are not mixed up.
    bytes.raw()[4] = 0;
    bytes.raw()[10] = 37;
    bytes.raw()[12] = 1;
    bytes.raw()[13] = 88;
    bytes.Put32(kAudioWord, 0x229);  // bit 5 is no box of this page
    bytes.Put32(kAudioOutList, 1);
    bytes.Put32(kAudioOutList + 4, 34);
    for (size_t i = 2; i < 64; ++i) {
        bytes.Put32(kAudioOutList + 4 * i, 0xFFFFFFFF);
    }
    bytes.Put32(kAudioRecList, 1);
    bytes.Put32(kAudioRecList + 4, 0xFFFFFFFF);
    // Channel 5 stands behind the end mark and must not be read. The output list has no such stop.
    bytes.Put32(kAudioRecList + 8, 5);
    const CEventBatchRules::SAudioForm form = CEventBatchRules::AudioFormOf(bytes.item);
    EXPECT_FALSE(form.exception);
    EXPECT_TRUE(form.abnormal);
    EXPECT_EQ(37, form.sensitivity);
    EXPECT_EQ(88, form.threshold);
    EXPECT_EQ((std::set<Box>{Box::Monitor, Box::AlarmOut, Box::Ftp}), Checked(form.boxes));
    EXPECT_EQ((std::set<int>{0, 33}), form.outputs);
    EXPECT_EQ((std::set<int>{1}), form.records) << "the record list ends at its first end mark";
}

TEST(EventBatchRules, AudioStoreWritesTheFormAndKeepsTheWeekAndTheRest) {
    BatchBytes<NET_DVR_AUDIO_EXCEPTION> bytes;
    bytes.Put32(0, 920);
    // Bytes 5 and 11 lie among the fields the form writes but belong to none of them, so they must
    // keep their value.
    bytes.raw()[5] = 0x77;
    bytes.raw()[11] = 0x77;
    bytes.raw()[kAudioWeek] = 8;  // a week the editor left
    bytes.Put32(kAudioWord, 0x20);
    bytes.Put32(kAudioOutCount, 9);
    // Fills the gap from the end of the output list at 560 to the record count at 628; the next
    // line fills from the end of the record list at 888 to the end of the item at 920.
    std::memset(bytes.raw() + 560, 0x5A, 68);
    std::memset(bytes.raw() + 888, 0x5A, 32);
    CEventBatchRules::SAudioForm form;
    form.exception = true;
    form.abnormal = false;
    // The field is one byte wide, so 300 is stored as 300 - 256 = 44.
    form.sensitivity = 300;  // the low 8 bits
    form.threshold = 60;
    form.boxes = {{Box::Monitor, true}, {Box::Ftp, true}};
    // Outputs 2 and 5 are stored as 3 and 6, but channels 1 and 33 as they are: outputs are
    // counted from 0 in the form, channels already carry their number.
    CEventBatchRules::StoreAudio(form, {2, 5}, {1, 33}, false, bytes.item);
    EXPECT_EQ(1, bytes.raw()[4]);
    EXPECT_EQ(0, bytes.raw()[12]);
    EXPECT_EQ(300 & 0xFF, bytes.raw()[10]);
    EXPECT_EQ(60, bytes.raw()[13]);
    EXPECT_EQ(0x201u, bytes.Get32(kAudioWord)) << "bit 5 written 0";
    EXPECT_EQ(2u, bytes.Get32(kAudioOutCount));
    EXPECT_EQ((std::vector<uint32_t>{3, 6, 0xFFFFFFFF}),
              (std::vector<uint32_t>{bytes.Get32(kAudioOutList), bytes.Get32(kAudioOutList + 4),
                                     bytes.Get32(kAudioOutList + 8)}));
    EXPECT_EQ(2u, bytes.Get32(kAudioRecCount));
    EXPECT_EQ((std::vector<uint32_t>{1, 33, 0xFFFFFFFF}),
              (std::vector<uint32_t>{bytes.Get32(kAudioRecList), bytes.Get32(kAudioRecList + 4),
                                     bytes.Get32(kAudioRecList + 8)}));
    EXPECT_EQ(0xFFFFFFFFu, bytes.Get32(kAudioRecList + 4 * 63));
    EXPECT_EQ(8, bytes.raw()[kAudioWeek]);
    EXPECT_EQ(0x77, bytes.raw()[5]);
    EXPECT_EQ(0x77, bytes.raw()[11]);
    EXPECT_EQ(0x5A, bytes.raw()[560]);
    EXPECT_EQ(0x5A, bytes.raw()[627]);
    EXPECT_EQ(0x5A, bytes.raw()[888]);
    EXPECT_EQ(0x5A, bytes.raw()[919]);

    // The same form for a storage server: the monitor's 1 falls away from 0x201 and 0x200 remains.
    CEventBatchRules::StoreAudio(form, {}, {}, true, bytes.item);
    EXPECT_EQ(0x200u, bytes.Get32(kAudioWord)) << "a storage server has no monitor warning";
}

TEST(EventBatchRules, OnlyAnItemWithBothDetectionsOffIsArmedAllDay) {
    struct Case {
        uint8_t exception, abnormal;
        bool armed;
    };
    // The last case has values above 1, which count as on like any other value but 0.
    for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}, Case{3, 2, false}}) {
        BatchBytes<NET_DVR_AUDIO_EXCEPTION> bytes;
        bytes.raw()[4] = c.exception;
        bytes.raw()[12] = c.abnormal;
        EXPECT_EQ(c.armed, CEventBatchRules::ArmsAllDay(bytes.item)) << int(c.exception) << "/" << int(c.abnormal);
    }
    BatchBytes<NET_DVR_AUDIO_EXCEPTION> bytes;
    bytes.raw()[kAudioWeek + 4] = 9;  // a second segment on Monday
    // The third byte of the last segment on the last day, at offset 68 + 222 = 290. With the byte
    // set above it, it checks that the week is cleared from its first day to its last.
    bytes.raw()[kAudioWeek + 6 * 32 + 7 * 4 + 2] = 5;
    // The word starts at 292, right after the week, so it would be the first to change if the week
    // were written too far.
    bytes.Put32(kAudioWord, 0x1234);
    CEventBatchRules::SetAllDay(bytes.item);
    for (int day = 0; day < 7; ++day) {
        const uint8_t* segments = bytes.raw() + kAudioWeek + 32 * day;
        EXPECT_EQ((std::vector<int>{0, 0, 24, 0}),
                  (std::vector<int>{segments[0], segments[1], segments[2], segments[3]}))
            << day;
        EXPECT_TRUE(std::all_of(segments + 4, segments + 32, [](uint8_t b) { return b == 0; })) << day;
    }
    EXPECT_EQ(0x1234u, bytes.Get32(kAudioWord)) << "only the week";
}

TEST(EventBatchRules, TheLiveLevelsConditionAndMessages) {
    // The condition has one byte for the channel: of 0x1203 just 0x03 is kept, and the loop below
    // finds 0 where 0x12 would be.
    const auto condition = CEventBatchRules::LevelCondition(0x1203);
    ASSERT_EQ(68u, condition.size());
    uint32_t size = 0;
    std::memcpy(&size, condition.data(), 4);
    EXPECT_EQ(68u, size);
    EXPECT_EQ(0x03, condition[4]) << "the channel's low byte";
    for (size_t i = 5; i < condition.size(); ++i) {
        ASSERT_EQ(0, condition[i]) << i;
    }

    const int32_t level = 151;
    const uint8_t longer[6] = {75, 0, 0, 0, 9, 9};
    // Little-endian 0x012C, which is 300, with the two missing bytes taken as 0.
    const uint8_t shortMessage[2] = {0x2C, 0x01};
    const int32_t negative = -1;
    // 151 and -1 come back unchanged: reading a message does not check the chart's range. An empty
    // message gives 0.
    EXPECT_EQ(151, CEventBatchRules::LevelOf(&level, 4));
    EXPECT_EQ(75, CEventBatchRules::LevelOf(longer, sizeof(longer))) << "bytes past the fourth ignored";
    EXPECT_EQ(300, CEventBatchRules::LevelOf(shortMessage, sizeof(shortMessage))) << "missing bytes are zero";
    EXPECT_EQ(-1, CEventBatchRules::LevelOf(&negative, 4));
    EXPECT_EQ(0, CEventBatchRules::LevelOf(nullptr, 4));

    float fraction = -1.0f;
    EXPECT_TRUE(CEventBatchRules::ThresholdFraction(50, 100, &fraction));
    EXPECT_FLOAT_EQ(0.5f, fraction);
    // Set to -1 again so the check after the call can tell an untouched result from one written as
    // 0.
    fraction = -1.0f;
    EXPECT_FALSE(CEventBatchRules::ThresholdFraction(50, 0, &fraction)) << "no maximum: the chart keeps its line";
    EXPECT_FLOAT_EQ(-1.0f, fraction);
}

}  // namespace
