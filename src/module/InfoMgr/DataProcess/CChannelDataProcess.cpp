#include "InfoMgr/DataProcess/CChannelDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CChannelDataProcess::m_mutex;

namespace {

void ChannelReadRow(const CSQLite3Recordset& rs, tagChannelData& rec) {
    rec = tagChannelData();
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.DeviceLSH = rs.GetInt(2);
    rec.ChannelType = rs.GetInt(3);
    rec.ChannelNo = rs.GetInt(4);
    CopyFieldText(rec.PicturePath, rs.GetString(5));
    rec.NVRLSH = rs.GetInt(6);
}

unsigned int ChannelCountOfType(unsigned int deviceLSH, int type) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);",
                          {deviceLSH, type}, rs);
    return rs.m_bEOF ? 0u : static_cast<unsigned int>(rs.GetInt(0));
}

}  // namespace

void CChannelDataProcess::SelectByDeviceLSH(std::vector<tagChannelData>& out, unsigned int deviceLSH) {
    SelectRows("SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", {deviceLSH}, out, ChannelReadRow);
}

void CChannelDataProcess::SelectAllByDevice(std::unordered_map<int, std::vector<tagChannelData>>& out) {
    SelectRowsByOwner("SELECT * FROM TInfo_Channel ORDER BY LSH;", out, ChannelReadRow,
                      [](const tagChannelData& row) { return row.DeviceLSH; });
}

bool CChannelDataProcess::SelectByLSH(tagChannelData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Channel WHERE LSH = ?;", {lsh}, rs);
    if (rs.m_bEOF) {
        ZeroRecord(rec);
        return false;
    }
    ChannelReadRow(rs, rec);
    return true;
}

void CChannelDataProcess::SelectChannelCount(unsigned int& analog, unsigned int& ip, unsigned int& zero,
                                             unsigned int deviceLSH) {
    analog = ChannelCountOfType(deviceLSH, 0);
    ip = ChannelCountOfType(deviceLSH, 1);
    zero = ChannelCountOfType(deviceLSH, 2);
}

void CChannelDataProcess::InsertInto(tagChannelData& rec) {
    CBaseProcess::InsertAndReadKey(
        m_mutex,
        "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath, "
        "NVRLSH) VALUES (?, ?, ?, ?, ?, ?);",
        {FieldText(rec.Name), rec.DeviceLSH, rec.ChannelType, rec.ChannelNo, FieldText(rec.PicturePath), rec.NVRLSH},
        "TInfo_Channel", rec.LSH);
}

void CChannelDataProcess::Update(const tagChannelData& rec) {
    CBaseProcess::Execute(
        "UPDATE TInfo_Channel SET Name = ?, DeviceLSH = ?, ChannelType = ?, ChannelNo = ?, PicturePath = ?, "
        "NVRLSH = ? WHERE LSH = ?;",
        {FieldText(rec.Name), rec.DeviceLSH, rec.ChannelType, rec.ChannelNo, FieldText(rec.PicturePath), rec.NVRLSH,
         rec.LSH});
}

void CChannelDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Channel WHERE (LSH = ?);", {lsh});
}

void CChannelDataProcess::DeleteByDeviceLSH(unsigned int deviceLSH) {
    CBaseProcess::Execute("DELETE FROM TInfo_Channel WHERE (DeviceLSH = ?);", {deviceLSH});
}

void CChannelDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Channel;"); }

}  // namespace Kelo7310
