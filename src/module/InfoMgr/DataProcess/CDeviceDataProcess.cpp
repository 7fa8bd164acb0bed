#include "InfoMgr/DataProcess/CDeviceDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"

namespace Kelo7310 {

ZUL_Mutex CDeviceDataProcess::m_mutex;

namespace {

void DeviceReadRow(const CSQLite3Recordset& rs, tagDeviceData& rec) {
    rec = tagDeviceData();
    rec.LSH = rs.GetInt(0);
    ReadLoginColumns(rs, rec, "TInfo_Device");
    CopyFieldText(rec.MulticastAddr, rs.GetString(8));
    rec.LoginType = rs.GetInt(9);
    rec.InputChanNum = rs.GetInt(10);
    rec.InputIpChanNum = rs.GetInt(11);
    rec.RealChanNum = rs.GetInt(12);
    rec.RealIpChanNum = rs.GetInt(13);
    rec.ZeroChanNum = rs.GetInt(14);
    rec.StarChanNo = rs.GetInt(15);
    rec.DVRType = rs.GetInt(16);
    CopyFieldText(rec.IDForLoginIPServer, rs.GetString(17));
    rec.ServerPort = static_cast<unsigned short>(rs.GetInt(18));
}

// The 18 columns from Name to ServerPort, in table order; false when the
// password is not stored with them.
bool DeviceColumnValues(const tagDeviceData& rec, CSQLite3Params& values) {
    const bool stored = LoginColumnValues(rec, "TInfo_Device", values);
    values.insert(values.end(), {FieldText(rec.MulticastAddr), rec.LoginType, rec.InputChanNum, rec.InputIpChanNum,
                                 rec.RealChanNum, rec.RealIpChanNum, rec.ZeroChanNum, rec.StarChanNo, rec.DVRType,
                                 FieldText(rec.IDForLoginIPServer), rec.ServerPort});
    return stored;
}

}  // namespace

void CDeviceDataProcess::SelectAll(std::vector<tagDeviceData>& out) {
    SelectRows("SELECT * FROM TInfo_Device;", {}, out, DeviceReadRow);
}

bool CDeviceDataProcess::SelectByLSH(tagDeviceData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Device WHERE (LSH = ?);", {lsh}, rs);
    if (rs.m_bEOF) {
        ZeroRecord(rec);
        return false;
    }
    DeviceReadRow(rs, rec);
    return true;
}

bool CDeviceDataProcess::SelectLSHByAddressPort(unsigned int& lsh, const std::string& address, unsigned short port) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ?);", {address, port}, rs);
    if (rs.m_bEOF) {
        lsh = static_cast<unsigned int>(-1);
        return false;
    }
    lsh = static_cast<unsigned int>(rs.GetInt(0));
    return true;
}

bool CDeviceDataProcess::IsNameExistWithoutLSH(const std::string& name, unsigned int lsh) {
    return CBaseProcess::HasRow("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);", {name, lsh});
}

bool CDeviceDataProcess::IsAddressPortExistWithoutLSH(const std::string& address, unsigned short port,
                                                      unsigned int lsh) {
    return CBaseProcess::HasRow("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ? AND LSH != ?);",
                                {address, port, lsh});
}

bool CDeviceDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh) {
    return CBaseProcess::HasRow("SELECT LSH FROM TInfo_Device WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh});
}

bool CDeviceDataProcess::InsertInto(tagDeviceData& rec) {
    CSQLite3Params values;
    if (!DeviceColumnValues(rec, values)) {
        return false;
    }
    return CBaseProcess::InsertAndReadKey(
        m_mutex,
        "INSERT INTO TInfo_Device (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
        "MulticastAddr, LoginType, InputChanNum, InputIpChanNum, RealChanNum, RealIpChanNum, ZeroChanNum, "
        "StarChanNo, DVRType, IDForLoginIPServer, ServerPort) "
        "VALUES (?, ?, ?, COALESCE(?, ''), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        values, "TInfo_Device", rec.LSH);
}

bool CDeviceDataProcess::Update(const tagDeviceData& rec) {
    CSQLite3Params params;
    const bool stored = DeviceColumnValues(rec, params);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_Device SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, UserPwd), Port = ?, "
        "Identifier = ?, IPServerAddr = ?, MulticastAddr = ?, LoginType = ?, InputChanNum = ?, InputIpChanNum = ?, "
        "RealChanNum = ?, RealIpChanNum = ?, ZeroChanNum = ?, StarChanNo = ?, DVRType = ?, "
        "IDForLoginIPServer = ?, ServerPort = ? WHERE (LSH = ?);",
        params);
    return stored;
}

void CDeviceDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Device WHERE (LSH = ?);", {lsh});
}

void CDeviceDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Device;"); }

}  // namespace Kelo7310
