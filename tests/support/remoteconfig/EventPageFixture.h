#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_EVENTPAGEFIXTURE_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_EVENTPAGEFIXTURE_H

#include <QString>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleData.h"
#include "RecordSlot.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/PageReaders.h"
#include "simctl/SimControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {

// What the motion, tampering and video loss pages' tests read and write on
// the simulated device alike: the channel's picture settings, which hold
// all three detectors, and the configuration writes the device saw.
namespace eventpage {

constexpr uint32_t kPictureGet = 6179;

// The channel's picture settings as the device `id` stores them.
inline std::unique_ptr<NET_DVR_PICCFG_V40> DevicePicture(const char* id, int channel) {
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    std::memset(picture.get(), 0, sizeof(*picture));
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(id, kPictureGet, channel, &block));
    EXPECT_EQ(sizeof(*picture), block.size());
    std::memcpy(picture.get(), block.data(), std::min(block.size(), sizeof(*picture)));
    return picture;
}

inline void WriteDevicePicture(const char* id, int channel, const NET_DVR_PICCFG_V40& picture) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&picture);
    ASSERT_TRUE(
        simctl::WriteDeviceConfig(id, kPictureGet, channel, std::vector<uint8_t>(bytes, bytes + sizeof(picture))));
}

inline std::vector<uint8_t> DeviceBlock(const char* id, uint32_t command, int channel) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(id, command, channel, &block)) << command;
    return block;
}

// The configuration writes of this command the devices saw.
inline size_t ConfigWrites(uint32_t command) {
    const std::string needle = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetDVRConfig" && call.detail.find(needle) == 0) {
            ++count;
        }
    }
    return count;
}

// Whether a day's eight segments are one segment of the whole day.
inline bool AllDay(const NET_DVR_SCHEDTIME (&day)[8]) {
    NET_DVR_SCHEDTIME expected[8]{};
    expected[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    return std::memcmp(expected, day, sizeof(expected)) == 0;
}

inline bool AllDayWeek(const NET_DVR_SCHEDTIME (&days)[7][8]) {
    for (const auto& day : days) {
        if (!AllDay(day)) {
            return false;
        }
    }
    return true;
}

// A segment of the arm schedule as the schedule widget takes it.
inline YKConfig::ScheduleData ArmSegment(QTime start, QTime stop) {
    YKConfig::ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = YKConfig::ScheduleTimeItem::TypeMotion;
    return segment;
}

}  // namespace eventpage

// A device configuration window shown on one channel event page of class
// Page, with the schedule templates the page's arm schedule reads from (a
// test's own, so no test sees another's). Faults a test sets are cleared
// before the window goes, so its closing reads nothing failed.
template <class Page>
class EventPageFixture : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_templates = std::make_unique<kelotest::ScheduleTemplates>();
    }
    void TearDown() override {
        simctl::ClearFaults();
        DeviceConfigWindowFixture::TearDown();
        m_templates.reset();
    }

    // The device's window on the page of (item, group), or null (a failure)
    // when the window or the page is not there.
    Page* OpenEventPage(const char* address, int item, int group) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(item, group);
        // The channel host of a recorder that lists its IP channels group by
        // group reads them on a reader of its own, which the clock's verbs
        // do not wait for: the page has its channel only once those groups
        // came through, which a busy machine delays past the visit.
        auto* host = m_window->template findChild<YKConfig::CChannelConfig*>();
        if (host != nullptr && host->ChannelReader() != nullptr) {
            EXPECT_TRUE(CallReadingAll([] {}, [host] { return static_cast<QWidget*>(host); }))
                << "the channel host's group reads never ended";
        }
        m_page = m_window->template findChild<Page*>();
        EXPECT_NE(nullptr, m_page);
        return m_page;
    }

    template <class W>
    W* Get(const char* name) const {
        W* widget = m_page->template findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    YKConfig::CDevConfigUnify* Hub() const { return m_window->GetDevConfigUnify(); }

    // The shown channel's picture settings as the hub holds them now.
    std::unique_ptr<NET_DVR_PICCFG_V40> WorkingPicture() const {
        auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
        std::memset(picture.get(), 0, sizeof(*picture));
        EXPECT_NE(0, Hub()->GetConfig(YKConfig::CRecordSlot<YKConfig::PictureV40Config>::ConfigId(),
                                      m_page->GetChannelNo(), picture.get(), 0));
        return picture;
    }

    // The error boxes shown since the last look, each "Error: <text>".
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const std::string& event : TakeEvents()) {
            if (event.rfind("Error: ", 0) == 0) {
                errors.push_back(event);
            }
        }
        return errors;
    }

    Page* m_page = nullptr;
    std::unique_ptr<kelotest::ScheduleTemplates> m_templates;
};

}  // namespace ykremwindow

#endif  // KELO_TESTS_SUPPORT_REMOTECONFIG_EVENTPAGEFIXTURE_H
