#include "InfoMgr/DataProcess/CPermissionDataProcess.h"

#include <string>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

bool tagPermissionData::IsCameraPermission(PermissionType type) {
    const int value = static_cast<int>(type);
    // Bits 1-5, 7-10 and 12-14.
    return value >= 0 && value <= 14 && ((0x77BE >> value) & 1) != 0;
}

bool tagPermissionData::IsDevicePermission(PermissionType type) {
    return type == DeviceParameterConfiguration || type == Broadcast;
}

void CPermissionDataProcess::SelectByUserLSH(std::vector<tagPermissionWrap>& rights, unsigned int userLSH) {
    rights.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute(
        "SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission WHERE (UserLSH = ?) "
        "ORDER BY PermissionType, DeviceLSH, StreamLSH;",
        {userLSH}, rs);
    tagPermissionWrap current;
    for (; !rs.m_bEOF; rs.Next()) {
        const unsigned int device = static_cast<unsigned int>(rs.GetInt(1));
        const unsigned int stream = static_cast<unsigned int>(rs.GetInt(2));
        const PermissionType type = static_cast<PermissionType>(rs.GetInt(3));
        if (type != current.PermissionType) {
            if (current.PermissionType != tagPermissionData::NoPermission) {
                rights.push_back(current);
            }
            current = tagPermissionWrap();
            current.PermissionType = type;
        }
        if (tagPermissionData::IsCameraPermission(type)) {
            current.Targets.push_back(stream);
        } else if (tagPermissionData::IsDevicePermission(type)) {
            current.Targets.push_back(device);
        }
    }
    if (current.PermissionType != tagPermissionData::NoPermission) {
        rights.push_back(current);
    }
}

bool CPermissionDataProcess::HasPermis(unsigned int userLSH, PermissionType type) {
    return CBaseProcess::CountAboveZero(
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);",
        {userLSH, static_cast<int>(type)});
}

bool CPermissionDataProcess::HasPermisWithStreamLSH(unsigned int userLSH, PermissionType type, unsigned int streamLSH) {
    return CBaseProcess::CountAboveZero(
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);",
        {userLSH, static_cast<int>(type), streamLSH});
}

bool CPermissionDataProcess::HasPermisWithDeviceLSH(unsigned int userLSH, PermissionType type, unsigned int deviceLSH) {
    return CBaseProcess::CountAboveZero(
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?);",
        {userLSH, static_cast<int>(type), deviceLSH});
}

bool CPermissionDataProcess::InsertPermis(unsigned int userLSH, PermissionType type) {
    if (HasPermis(userLSH, type)) {
        return false;
    }
    return CBaseProcess::Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?)",
                                 {userLSH, static_cast<int>(type)});
}

bool CPermissionDataProcess::InsertPermisWithStreamLSH(unsigned int userLSH, PermissionType type,
                                                       unsigned int streamLSH) {
    return CBaseProcess::Execute(
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (?, ?, ?)",
        {userLSH, static_cast<int>(type), streamLSH});
}

bool CPermissionDataProcess::InsertPermisWithDeviceLSH(unsigned int userLSH, PermissionType type,
                                                       unsigned int deviceLSH) {
    if (HasPermisWithDeviceLSH(userLSH, type, deviceLSH)) {
        return false;
    }
    return CBaseProcess::Execute(
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES (?, ?, ?)",
        {userLSH, static_cast<int>(type), deviceLSH});
}

void CPermissionDataProcess::DeletePermis(unsigned int userLSH, PermissionType type) {
    CBaseProcess::Execute("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);",
                          {userLSH, static_cast<int>(type)});
}

void CPermissionDataProcess::DeletePermisWithStreamLSH(unsigned int userLSH, PermissionType type,
                                                       unsigned int streamLSH) {
    CBaseProcess::Execute(
        "DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);",
        {userLSH, static_cast<int>(type), streamLSH});
}

void CPermissionDataProcess::DeletePermisWithDeviceLSH(unsigned int userLSH, PermissionType type,
                                                       unsigned int deviceLSH) {
    CBaseProcess::Execute(
        "DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?);",
        {userLSH, static_cast<int>(type), deviceLSH});
}

bool CPermissionDataProcess::Delete(unsigned int userLSH) {
    return CBaseProcess::Execute("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ?);", {userLSH});
}

void CPermissionDataProcess::DeleteByDeviceLSH(unsigned int deviceLSH) {
    CBaseProcess::Execute("DELETE FROM TInfo_UserPermission WHERE (DeviceLSH = ? AND PermissionType IN (?, ?));",
                          {deviceLSH, static_cast<int>(tagPermissionData::DeviceParameterConfiguration),
                           static_cast<int>(tagPermissionData::Broadcast)});
}

namespace {
// The types of tagPermissionData::IsCameraPermission.
const char kCameraRight[] = "PermissionType IN (1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14)";
}  // namespace

void CPermissionDataProcess::DeleteByStreamLSH(unsigned int streamLSH) {
    CBaseProcess::Execute(
        std::string("DELETE FROM TInfo_UserPermission WHERE (StreamLSH = ? AND ") + kCameraRight + ");", {streamLSH});
}

void CPermissionDataProcess::DeleteByGroupLSH(unsigned int groupLSH) {
    CBaseProcess::Execute(std::string("DELETE FROM TInfo_UserPermission WHERE (StreamLSH IN (SELECT LSH FROM "
                                      "TInfo_Stream WHERE GroupLSH = ?) AND ") +
                              kCameraRight + ");",
                          {groupLSH});
}

void CPermissionDataProcess::DeleteAllStreamRights() {
    CBaseProcess::Execute(std::string("DELETE FROM TInfo_UserPermission WHERE (") + kCameraRight + ");");
}

void CPermissionDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_UserPermission;"); }

}  // namespace Kelo7310
