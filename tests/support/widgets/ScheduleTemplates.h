#ifndef KELO_TESTS_UI_WIDGETS_SCHEDULETEMPLATES_H
#define KELO_TESTS_UI_WIDGETS_SCHEDULETEMPLATES_H

#include "Public/CRecordScheduleMgr.h"
#include "Public/Schedule/ScheduleFrame.h"

#include <memory>

namespace kelotest {

using namespace KELO_GUI_NS;

// The 66 shipped schedule templates, fresh for one test, in the store of the
// build under test (the program: a database from the shipped schema; the
// library: a template file laid out alike), with a manager over them that the schedule
// editor uses while this object lives. Each test executable defines
// InstallStore.
class ScheduleTemplates {
public:
    using Manager = KELO_CORE_NS::CRecordScheduleMgr;

    ScheduleTemplates() : m_store(InstallStore()), m_manager(std::make_unique<Manager>()) {
        ScheduleFrame::SetTemplateManager(m_manager.get());
    }
    ~ScheduleTemplates() {
        ScheduleFrame::SetTemplateManager(nullptr);
        m_manager.reset();
        m_store.reset();
    }
    ScheduleTemplates(const ScheduleTemplates&) = delete;
    ScheduleTemplates& operator=(const ScheduleTemplates&) = delete;

    // The editor's manager; a new Manager reads what it wrote.
    Manager& Editors() { return *m_manager; }

    // The store of the build, installed until the result goes.
    struct Store {
        virtual ~Store() = default;
    };
    static std::unique_ptr<Store> InstallStore();

private:
    std::unique_ptr<Store> m_store;
    std::unique_ptr<Manager> m_manager;
};

}  // namespace kelotest

#endif
