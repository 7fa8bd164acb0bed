// The library's schedule templates for the editor's tests: a fresh
// in-memory store of the shipped templates; the library's own store is put
// back afterwards.
#include "../../ui/Widgets/ScheduleTemplates.h"

#include "CMemoryRecordScheduleStore.h"

namespace kelotest {

namespace {

struct MemoryStore : ScheduleTemplates::Store {
    MemoryStore() : previous(&YKConfig::CRecordScheduleStore::Get()) {
        YKConfig::CRecordScheduleStore::Install(&store);
    }
    ~MemoryStore() override { YKConfig::CRecordScheduleStore::Install(previous); }

    YKConfig::CRecordScheduleStore* previous;
    YKConfig::CMemoryRecordScheduleStore store;
};

}  // namespace

std::unique_ptr<ScheduleTemplates::Store> ScheduleTemplates::InstallStore() { return std::make_unique<MemoryStore>(); }

}  // namespace kelotest
