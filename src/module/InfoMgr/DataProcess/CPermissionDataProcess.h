#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CPERMISSIONDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CPERMISSIONDATAPROCESS_H

#include <vector>

namespace Kelo7310 {

// The rights of the local users. Each right has a fixed binding: a camera
// right has one row per camera (target in StreamLSH), a device right one row
// per device (target in DeviceLSH), a general right one row without target.
struct tagPermissionData {
    enum PermissionType : int {
        NoPermission = 0,
        // camera rights
        Preview = 1,
        PTZControl = 2,
        Snapshot = 3,
        Record = 4,
        CameraConfiguration = 5,
        PlaybackRemoteFile = 7,
        DownloadRemoteFile = 8,
        RemoteRecord = 9,
        VoiceTalk = 10,
        SynchronizeTime = 12,
        BackupLocalSnapshotFile = 13,
        BackupLocalRecordFile = 14,
        // device rights
        DeviceParameterConfiguration = 100,
        Broadcast = 101,
        // general rights, every level
        SendEmail = 200,
        Reserved201 = 201,
        Reserved202 = 202,
        SetRecordSchedule = 203,
        // general rights, administrators
        DeviceManagement = 300,
        GroupManagement = 301,
        StreamMediaServerManagement = 302,
        NVRManagement = 303,
        Reserved304 = 304,
        CloseSoftware = 400,
        LocalParametersSettings = 401,
        EmapParameterConfiguration = 402,
        Reserved403 = 403,
        ImportExportConfiguration = 404,
        // general rights, the super user
        OperatorAllLogs = 500,
        OperatorAllUsers = 501,
    };

    // Types 1 to 5, 7 to 10 and 12 to 14.
    static bool IsCameraPermission(PermissionType type);
    // Types 100 and 101.
    static bool IsDevicePermission(PermissionType type);
};

// One right of a user with its targets: the cameras of a camera right, the
// devices of a device right, none for a general right.
struct tagPermissionWrap {
    tagPermissionData::PermissionType PermissionType = tagPermissionData::NoPermission;
    std::vector<unsigned int> Targets;
};

// The users' rights (table TInfo_UserPermission).
class CPermissionDataProcess {
public:
    using PermissionType = tagPermissionData::PermissionType;

    CPermissionDataProcess() = delete;

    // The user's rights, one record per type in ascending type order, with
    // its targets in ascending key order; rows of type 0 are left out.
    static void SelectByUserLSH(std::vector<tagPermissionWrap>& rights, unsigned int userLSH);

    // Whether the user holds the right, for any target.
    static bool HasPermis(unsigned int userLSH, PermissionType type);
    static bool HasPermisWithStreamLSH(unsigned int userLSH, PermissionType type, unsigned int streamLSH);
    static bool HasPermisWithDeviceLSH(unsigned int userLSH, PermissionType type, unsigned int deviceLSH);

    // False, and nothing written, when the user already holds the right;
    // every insert is also false when the row could not be written.
    static bool InsertPermis(unsigned int userLSH, PermissionType type);
    // Always adds a row, also when an equal one is there (one delete removes
    // both).
    static bool InsertPermisWithStreamLSH(unsigned int userLSH, PermissionType type, unsigned int streamLSH);
    // False, and nothing written, when the user already holds the right on
    // that device.
    static bool InsertPermisWithDeviceLSH(unsigned int userLSH, PermissionType type, unsigned int deviceLSH);

    // Every row of the right, whatever its target.
    static void DeletePermis(unsigned int userLSH, PermissionType type);
    static void DeletePermisWithStreamLSH(unsigned int userLSH, PermissionType type, unsigned int streamLSH);
    static void DeletePermisWithDeviceLSH(unsigned int userLSH, PermissionType type, unsigned int deviceLSH);
    // Every right of the user; false when the rows could not be deleted.
    static bool Delete(unsigned int userLSH);
    // The device rights of every user on the device.
    static void DeleteByDeviceLSH(unsigned int deviceLSH);
    // The camera rights of every user on the camera.
    static void DeleteByStreamLSH(unsigned int streamLSH);
    // The camera rights on the group's cameras; run before their rows go.
    static void DeleteByGroupLSH(unsigned int groupLSH);
    // Every camera right of every user.
    static void DeleteAllStreamRights();
    static void DeleteAll();
};

}  // namespace Kelo7310

#endif
