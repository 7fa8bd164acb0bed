#include "InfoMgr/DataProcess/CStreamDataProcess.h"

#include <algorithm>
#include <new>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Log/logmodule.h"

namespace Kelo7310 {

ZUL_Mutex CStreamDataProcess::m_mutex;

namespace {

void StreamReadRow(const CSQLite3Recordset& rs, tagStreamData& rec) {
    rec = tagStreamData();
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.GroupLSH = rs.GetInt(2);
    rec.ChannelLSH = rs.GetInt(3);
    rec.StreamType = static_cast<enum tagStreamData::StreamType>(rs.GetInt(4));
    rec.Protocol = static_cast<tagStreamData::ProtocolType>(rs.GetInt(5));
    rec.SMSLSH = rs.GetInt(6);
    CopyFieldText(rec.StreamIndex, rs.GetString(7));
    rec.IsInAlarm = rs.GetInt(8) != 0;
    rec.Sequence = rs.GetInt(9);
}

// The nine columns from Name to Sequence, in table order.
CSQLite3Params StreamColumnValues(const tagStreamData& rec) {
    return {FieldText(rec.Name),
            rec.GroupLSH,
            rec.ChannelLSH,
            static_cast<int>(rec.StreamType),
            static_cast<int>(rec.Protocol),
            rec.SMSLSH,
            FieldText(rec.StreamIndex),
            rec.IsInAlarm,
            rec.Sequence};
}

}  // namespace

void CStreamDataProcess::SelectByGroupLSH(std::vector<tagStreamData>& out, unsigned int groupLSH) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;", {groupLSH}, rs);
    try {
        ReadInListOrder(rs, out, StreamReadRow);
    } catch (const std::bad_alloc&) {
        KELO_LOG(
            ERR,
            "[tq][CStreamDataProcess::SelectByGroupLSH]Vector exceeds the maximum limit, max size: %d, real size: %d",
            static_cast<int>(out.max_size() > 0x7FFFFFFF ? 0x7FFFFFFF : out.max_size()), static_cast<int>(out.size()));
    }
}

void CStreamDataProcess::SelectAllByGroup(std::unordered_map<int, std::vector<tagStreamData>>& out) {
    SelectRowsByOwner("SELECT * FROM TInfo_Stream ORDER BY GroupLSH, Sequence, LSH;", out, StreamReadRow,
                      [](const tagStreamData& row) { return row.GroupLSH; });
    // Those without a position sort first; the list has them last.
    for (auto& group : out) {
        std::stable_partition(group.second.begin(), group.second.end(),
                              [](const tagStreamData& row) { return row.Sequence != -1; });
    }
}

void CStreamDataProcess::SelectBySMSLSH(std::vector<unsigned int>& out, unsigned int smsLSH) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT LSH FROM TInfo_Stream WHERE SMSLSH = ?;", {smsLSH}, rs);
    try {
        if (out.capacity() < 128) {
            out.reserve(128);
        }
        for (; !rs.m_bEOF; rs.Next()) {
            out.push_back(static_cast<unsigned int>(rs.GetInt(0)));
        }
    } catch (const std::bad_alloc&) {
        KELO_LOG(
            ERR,
            "[tq][CStreamDataProcess::SelectBySMSLSH]Vector exceeds the maximum limit, max size: %d, real size: %d",
            static_cast<int>(out.max_size() > 0x7FFFFFFF ? 0x7FFFFFFF : out.max_size()), static_cast<int>(out.size()));
    }
}

bool CStreamDataProcess::SelectByLSH(tagStreamData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Stream WHERE LSH = ?;", {lsh}, rs);
    if (rs.m_bEOF) {
        ZeroRecord(rec);
        return false;
    }
    StreamReadRow(rs, rec);
    return true;
}

bool CStreamDataProcess::IsStreamIndexExist(const std::string& index) {
    return CBaseProcess::CountAboveZero("SELECT COUNT(*) FROM TInfo_Stream WHERE StreamIndex = ?;", {index});
}

void CStreamDataProcess::InsertInto(tagStreamData& rec) {
    CBaseProcess::InsertAndReadKey(
        m_mutex,
        "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
        "StreamIndex, IsInAlarm, Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        StreamColumnValues(rec), "TInfo_Stream", rec.LSH);
}

void CStreamDataProcess::Update(const tagStreamData& rec) {
    CSQLite3Params params = StreamColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_Stream SET Name = ?, GroupLSH = ?, ChannelLSH = ?, StreamType = ?, Protocol = ?, "
        "SMSLSH = ?, StreamIndex = ?, IsInAlarm = ?, Sequence = ? WHERE LSH = ?;",
        params);
}

void CStreamDataProcess::UpdateSequence(unsigned int sequence, unsigned int lsh) {
    CBaseProcess::Execute("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

void CStreamDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Stream WHERE (LSH = ?);", {lsh});
}

void CStreamDataProcess::DeleteByGroupLSH(unsigned int groupLSH) {
    CBaseProcess::Execute("DELETE FROM TInfo_Stream WHERE (GroupLSH = ?);", {groupLSH});
}

void CStreamDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Stream;"); }

}  // namespace Kelo7310
