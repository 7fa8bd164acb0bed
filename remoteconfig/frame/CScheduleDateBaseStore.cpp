/*
 * Serves schedule templates and their recording periods from the template file, holding one mutex
 * through the whole of each public call, so a reader cannot meet a day between its delete and its
 * inserts. File() picks the file anew for each call and takes no lock itself. The mutex is not
 * recursive, so the public methods must not call one another. Loading the library installs a
 * static instance as the store.
 */
#include "CScheduleDateBaseStore.h"

#include <QString>

#include <algorithm>
#include <ctime>

#include "Public/CSingleton.h"
#include "ScheduleDateBase.h"

namespace YKConfig {

namespace {

// Drops the date, so periods saved on different days compare by local clock time alone: 08:30:00
// gives 30600 on any date.
int SecondOfDay(long value) {
    const std::time_t moment = static_cast<std::time_t>(value);
    std::tm parts{};
    localtime_r(&moment, &parts);
    return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
}

}  // namespace

CScheduleDateBaseStore::CScheduleDateBaseStore(ScheduleDateBase* file) : m_pFile(file) {}

ScheduleDateBase& CScheduleDateBaseStore::File() {
    return m_pFile != nullptr ? *m_pFile : *CSingleton<ScheduleDateBase>::Instance();
}

void CScheduleDateBaseStore::SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    File().SelectAllTemplate(out);
}

void CScheduleDateBaseStore::SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    File().SelectByTemplateNo(out, templateNo);
}

void CScheduleDateBaseStore::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) {
    std::lock_guard<std::mutex> lock(m_mutex);
    File().SelectByScheduleNo(out, scheduleLsh);
    // The file keeps the order of the edits; the manager takes a day's
    // periods by clock time, as the program's store gives them.
    std::stable_sort(out.begin(), out.end(), [](const tagRecordingTimeData& a, const tagRecordingTimeData& b) {
        return SecondOfDay(a.BeginTime) < SecondOfDay(b.BeginTime);
    });
}

void CScheduleDateBaseStore::ReplaceRecordingTimes(unsigned int scheduleLsh,
                                                   const std::vector<tagRecordingTimeData>& periods,
                                                   std::vector<tagRecordingTimeData>& stored) {
    std::lock_guard<std::mutex> lock(m_mutex);
    stored.clear();
    ScheduleDateBase& file = File();
    // If the old periods cannot be deleted, nothing is inserted and `stored` stays empty, so new
    // periods are not added on top of old ones.
    if (!file.DeleteByScheduleLSH(static_cast<int>(scheduleLsh))) {
        return;
    }
    for (tagRecordingTimeData period : periods) {
        period.LSH = 0xFFFFFFFFu;
        period.RecordScheduleLSH = scheduleLsh;
        // `stored` gets the periods the file accepted, so it can be shorter than `periods`; a
        // refused one does not stop the rest.
        if (file.InsertIntoTimeData(period)) {
            stored.push_back(period);
        }
    }
}

void CScheduleDateBaseStore::UpdateTemplate(const std::string& name, unsigned int templateNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    File().UpdataTemplate(templateNo, QString::fromLocal8Bit(name.c_str()));
}

namespace {

// The library has no start call before a page first asks for a template;
// the file itself opens on that first request.
const bool g_scheduleStoreInstalled = [] {
    // Static because Install receives its address, and a plain local would be gone once the lambda
    // returns.
    static CScheduleDateBaseStore store;
    CRecordScheduleStore::Install(&store);
    return true;
}();

}  // namespace

}  // namespace YKConfig
