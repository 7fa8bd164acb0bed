#include "InfoMgr/DataProcess/CRecordingTimeDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CRecordingTimeDataProcess::m_mutex;

namespace {

// BeginTime, EndTime, RecordType, RecordScheduleLSH.
CSQLite3Params RecordingTimeColumnValues(const tagRecordingTimeData& rec) {
    return {FormatTimeOfDayText(static_cast<std::time_t>(rec.BeginTime)),
            FormatTimeOfDayText(static_cast<std::time_t>(rec.EndTime)), static_cast<int>(rec.RecordType),
            rec.RecordScheduleLSH};
}

}  // namespace

void CRecordingTimeDataProcess::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) {
    out.clear();
    CSQLite3Recordset rs;
    // The fixed two-digit "hh:mm:ss" form makes text order the clock order.
    CBaseProcess::Execute("SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY BeginTime;",
                          {scheduleLsh}, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagRecordingTimeData rec;
        rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
        rec.BeginTime = static_cast<long>(rs.GetTime(1));
        rec.EndTime = static_cast<long>(rs.GetTime(2));
        rec.RecordType = static_cast<enum tagRecordingTimeData::RecordType>(rs.GetInt(3));
        rec.RecordScheduleLSH = static_cast<unsigned int>(rs.GetInt(4));
        out.push_back(rec);
    }
}

bool CRecordingTimeDataProcess::InsertInto(tagRecordingTimeData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (!CBaseProcess::InsertAndReadKey(m_mutex,
                                        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, "
                                        "RecordScheduleLSH) VALUES(?, ?, ?, ?);",
                                        RecordingTimeColumnValues(rec), "TCfg_RecordingTime", key)) {
        return false;
    }
    rec.LSH = static_cast<unsigned int>(key);
    return true;
}

void CRecordingTimeDataProcess::Update(const tagRecordingTimeData& rec) {
    CSQLite3Params params = RecordingTimeColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TCfg_RecordingTime SET BeginTime = ?, EndTime = ?, RecordType = ?, "
        "RecordScheduleLSH = ? WHERE LSH = ?;",
        params);
}

void CRecordingTimeDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TCfg_RecordingTime WHERE (LSH = ?);", {lsh});
}

void CRecordingTimeDataProcess::DeleteByScheduleLSH(unsigned int scheduleLsh) {
    CBaseProcess::Execute("DELETE FROM TCfg_RecordingTime WHERE (RecordScheduleLSH = ?);", {scheduleLsh});
}

}  // namespace Kelo7310
