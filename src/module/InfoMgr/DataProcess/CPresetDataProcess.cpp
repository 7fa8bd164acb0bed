#include "InfoMgr/DataProcess/CPresetDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CPresetDataProcess::m_mutex;

namespace {

void PresetReadRow(const CSQLite3Recordset& rs, tagPresetData& rec) {
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.ChannelLSH = rs.GetInt(2);
    rec.PresetNo = rs.GetInt(3);
}

}  // namespace

void CPresetDataProcess::SeletByChannelLSH(std::vector<tagPresetData>& out, unsigned int channelLSH) {
    SelectRows("SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;", {channelLSH}, out, PresetReadRow);
}

void CPresetDataProcess::SelectByDeviceLSH(std::vector<tagPresetData>& out, unsigned int deviceLSH) {
    SelectRows(
        "SELECT * FROM TInfo_Preset WHERE ChannelLSH IN (SELECT LSH FROM TInfo_Channel WHERE DeviceLSH = ?) "
        "ORDER BY ChannelLSH, PresetNo;",
        {deviceLSH}, out, PresetReadRow);
}

void CPresetDataProcess::SelectAll(std::vector<tagPresetData>& out) {
    SelectRows("SELECT * FROM TInfo_Preset ORDER BY ChannelLSH, PresetNo;", {}, out, PresetReadRow);
}

void CPresetDataProcess::InsertInto(tagPresetData& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex, "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES (?, ?, ?);",
                                   {FieldText(rec.Name), rec.ChannelLSH, rec.PresetNo}, "TInfo_Preset", rec.LSH);
}

void CPresetDataProcess::Update(const tagPresetData& rec) {
    CBaseProcess::Execute("UPDATE TInfo_Preset SET Name = ?, ChannelLSH = ?, PresetNo = ? WHERE LSH = ?;",
                          {FieldText(rec.Name), rec.ChannelLSH, rec.PresetNo, rec.LSH});
}

void CPresetDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Preset WHERE (LSH = ?);", {lsh});
}

void CPresetDataProcess::DeleteByChannelLSH(unsigned int channelLSH) {
    CBaseProcess::Execute("DELETE FROM TInfo_Preset WHERE (ChannelLSH = ?);", {channelLSH});
}

void CPresetDataProcess::DeleteByDeviceLSH(unsigned int deviceLSH) {
    CBaseProcess::Execute(
        "DELETE FROM TInfo_Preset WHERE ChannelLSH IN (SELECT LSH FROM TInfo_Channel WHERE DeviceLSH = ?);",
        {deviceLSH});
}

void CPresetDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Preset;"); }

}  // namespace Kelo7310
