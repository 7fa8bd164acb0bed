// The program's schedule templates for the editor's tests: a database built
// from the shipped schema behind the database store.
#include "ScheduleTemplates.h"

#include "DBFixture.h"
#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"

namespace kelotest {

struct ScheduleTemplates::Store {
    Store() { Kelo7310::CRecordScheduleStore::Install(&store); }
    ~Store() { Kelo7310::CRecordScheduleStore::Install(nullptr); }

    TestDatabase database;
    Kelo7310::CRecordScheduleDBStore store;
};

ScheduleTemplates::ScheduleTemplates() : m_store(std::make_unique<Store>()), m_manager(std::make_unique<Manager>()) {
    ScheduleFrame::SetTemplateManager(m_manager.get());
}

ScheduleTemplates::~ScheduleTemplates() {
    ScheduleFrame::SetTemplateManager(nullptr);
    m_manager.reset();
    m_store.reset();
}

}  // namespace kelotest
