/*
 * Reads, adds and removes the rows of the armed set, with the keys passed as statement parameters.
 * Reading and inserting both go by column position, so the table must keep exactly three columns
 * in the order device, storage server, decoder.
 */
#include "InfoMgr/DataProcess/CAlarmGuardDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

void CAlarmGuardDataProcess::Select(std::vector<tagAlarmGuardData>& rows) {
    rows.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_AlarmGuard", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagAlarmGuardData rec;
        // The cast turns a stored -1 into 0xFFFFFFFF, the value that marks an unused key in the
        // record.
        rec.DeviceLSH = static_cast<unsigned int>(rs.GetInt(0));
        rec.NVRLSH = static_cast<unsigned int>(rs.GetInt(1));
        rec.DecoderLSH = static_cast<unsigned int>(rs.GetInt(2));
        rows.push_back(rec);
    }
}

void CAlarmGuardDataProcess::InsertInto(const tagAlarmGuardData& rec) {
    CBaseProcess::Execute("INSERT INTO TInfo_AlarmGuard VALUES(?, ?, ?)", {rec.DeviceLSH, rec.NVRLSH, rec.DecoderLSH});
}

void CAlarmGuardDataProcess::Delete(const tagAlarmGuardData& rec) {
    CBaseProcess::Execute("DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND DecoderLSH = ?)",
                          {rec.DeviceLSH, rec.NVRLSH, rec.DecoderLSH});
}

}  // namespace Kelo7310
