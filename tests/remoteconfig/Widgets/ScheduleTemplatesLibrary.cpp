// The library's schedule templates for the editor's tests: a fresh
// in-memory store of the shipped templates; the library's own store is put
// back afterwards.
#include "../../ui/Widgets/ScheduleTemplates.h"

#include "CMemoryRecordScheduleStore.h"

namespace kelotest {

struct ScheduleTemplates::Store {
    Store() : previous(&YKConfig::CRecordScheduleStore::Get()) { YKConfig::CRecordScheduleStore::Install(&store); }
    ~Store() { YKConfig::CRecordScheduleStore::Install(previous); }

    YKConfig::CRecordScheduleStore* previous;
    YKConfig::CMemoryRecordScheduleStore store;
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
