#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_EVENTPAGEFIXTURE_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_EVENTPAGEFIXTURE_H

#include <QString>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {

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
