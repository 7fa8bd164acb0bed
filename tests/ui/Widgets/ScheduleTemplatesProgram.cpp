// The program's schedule templates for the editor's tests: a database built
// from the shipped schema behind the database store.
#include "widgets/ScheduleTemplates.h"

#include "DBFixture.h"
#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"

namespace kelotest {

namespace {

struct DatabaseStore : ScheduleTemplates::Store {
    DatabaseStore() { Kelo7310::CRecordScheduleStore::Install(&store); }
    ~DatabaseStore() override { Kelo7310::CRecordScheduleStore::Install(nullptr); }

    TestDatabase database;
    Kelo7310::CRecordScheduleDBStore store;
};

}  // namespace

std::unique_ptr<ScheduleTemplates::Store> ScheduleTemplates::InstallStore() {
    return std::make_unique<DatabaseStore>();
}

}  // namespace kelotest
